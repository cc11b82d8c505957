/*
 * Drives a table through one round as a state machine: each pass logs the state, makes that
 * state's calls on the table and picks the next state. The turn-advancing state is the hub, since
 * betting, spinning, settling and sweeping lead back to it and the table's own step then says
 * where to go. The options feed in human bets, a fixed pocket and the bank for replaced players,
 * while the log collects what happened for the test to examine.
 */
#include "tests/games/roulette/RouletteRound_support.h"

#include "games/roulette/rules/RouletteComputer.h"
#include "games/roulette/rules/RouletteTalk.h"
#include "games/roulette/rules/RouletteTournament.h"

namespace roulette::test {

// The log may be null, in which case a local one takes the entries. Entries are appended and
// nothing is cleared, so a caller who wants one round by itself passes a fresh log.
bool PlayRound(RouletteTable& table, const RoundOptions& options, RoundLog* log) {
  RoundLog scratch;
  RoundLog& out = log != nullptr ? *log : scratch;
  int32_t state = kStateBeginBetting;
  // The bound turns a cycle of states that never reaches the new-game state into a false result
  // instead of a hanging test.
  for (int32_t guard = 0; guard < 10000; ++guard) {
    out.visits.push_back({state, table.GetCurrentSeat(), table.GetPhase()});
    const int32_t seat = table.GetCurrentSeat();
    switch (state) {
      case kStateBeginBetting:
        state = kStateAdvanceTurn;
        break;
      case kStateAdvanceTurn: {
        const TurnStep step = table.AdvanceTurn();
        if (step.kind == TurnStep::kIdle) return false;
        if (step.kind == TurnStep::kOutOfMoney) {
          RouletteSeat* player = table.Seat(step.seat);
          if (player->IsHuman()) {
            player->skip = true;  // "Skip me when it's my turn"
          } else {
            // The broke player's few dollars leave with it.
            out.moneyAddedForReplacements += options.replacementBank - player->BankMoney().dollars;
            // The money difference is booked before SetBank overwrites the old bank: with $3 left
            // and a new bank of $1,000, $997 came in. The type wraps round within the computer
            // characters.
            player->SeatCharacter((player->characterType + 1) % kComputerCharacters, player->name + "'");
            player->SetBank(MakeMoney(options.replacementBank, 0));
          }
          // This moves the current seat back by one, so the next advance meets the same seat
          // again, now marked as skipped or holding a fresh bank.
          table.ResumeTurn();
          break;
        }
        // Other kinds of step, such as a skipped seat, leave the state as it is, and the loop
        // advances again.
        if (step.kind == TurnStep::kTurn) state = step.nextState;
        break;
      }
      case kStatePlaceBets:
        out.bettingTurns.push_back(seat);
        if (table.Seat(seat)->IsHuman()) {
          if (options.humanBets) options.humanBets(table, seat);
          table.RememberBets(seat);
        } else {
          ChooseTalk(table, MakeComputerBets(table, seat));
        }
        state = kStateAdvanceTurn;
        break;
      case kStateNoMoreBets:
        state = kStateAdvanceTurn;
        break;
      case kStateSpinWheel:
        table.StartSpin();
        table.Spin().RunToEnd();
        out.pocket = table.FinishSpin();
        // The spin still runs to its end before the forced pocket replaces its result, so a forced
        // round goes through the same spin calls as a drawn one.
        if (options.forcePocket >= 0) {
          table.SetWinningNumber(options.forcePocket);
          out.pocket = options.forcePocket;
        }
        state = kStateAdvanceTurn;
        break;
      case kStateCheckBets:
        table.CheckBets(seat);
        state = kStateEndSweepBets;
        break;
      case kStateEndSweepBets:
        // The seat was read at the top of this pass and is the one just checked. The guard keeps
        // an invalid seat out of both lists, which stay parallel.
        if (IsValidSeat(seat)) {
          out.checked.push_back(seat);
          out.plaques.push_back(table.EndCheck(seat));
        }
        state = kStateAdvanceTurn;
        break;
      case kStateSweepBets:
        ChooseTalk(table, kTalkBeforeSweep);
        table.SweepLosingBets();
        state = kStateAdvanceTurn;
        break;
      case kStateSweepWinningBets:
        table.SweepWinningBets();
        state = kStateEndSweepWinningBets;
        break;
      case kStateEndSweepWinningBets:
        table.EndSweepWinningBets();
        state = kStateAdvanceTurn;
        break;
      case kStateNewGame: {
        table.ResetRound();
        if (table.Tournament().running) {
          // Runs once for each finished round of a tournament, so a log kept over several rounds
          // gathers one status line for each round that did not end it.
          const TournamentStep t = TournamentSpinOver(table);
          if (t.ended) {
            out.tournamentEnded = true;
            out.tournamentWinner = t.winner;
            out.noWinnerMessage = t.noWinnerMessage;
            ChooseTalk(table, kTalkTournamentOver);
          } else {
            out.tournamentStatus.push_back(t.status);
          }
        }
        return true;
      }
      default:
        return false;
    }
  }
  return false;
}

}  // namespace roulette::test
