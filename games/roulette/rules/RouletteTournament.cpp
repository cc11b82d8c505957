/*
 * Counts tournament rounds and settles the end, working on the tournament record and seats held by
 * the table. StartTournament resets them, the first round raises the counter to 1, and each
 * finished spin goes through TournamentSpinOver to either another round or EndTournament.
 * AfterTournament reads the winner stored by the end, so it has to come after it.
 */
#include "games/roulette/rules/RouletteTournament.h"

#include <algorithm>
#include <cstdio>

namespace roulette {

void StartTournament(RouletteTable& table, int32_t rounds, int32_t bankroll) {
  TournamentInfo& t = table.Tournament();
  t.running = true;
  t.rounds = rounds;
  t.bankroll = bankroll;
  t.roundCounter = 0;
  // Clears the last tournament's winner, which AfterTournament would otherwise still report.
  t.winner = -1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    RouletteSeat* player = table.Seat(s);
    player->SetBank(MakeMoney(bankroll, 0));
    player->stats.chosenBet = MakeMoney(table.Limits().minimum, 0);
    player->stats.lastNet = Money{};
    player->winStreak = 0;
  }
}

TournamentStep StartFirstTournamentRound(RouletteTable& table) {
  if (table.Tournament().roundCounter < 1) return NextTournamentRound(table);
  return TournamentStep{};
}

TournamentStep NextTournamentRound(RouletteTable& table) {
  TournamentInfo& t = table.Tournament();
  ++t.roundCounter;
  // The counter is raised before the test: with 3 planned rounds, the call after the third spin
  // makes it 4. A clear leader then ends the tournament, while a tie goes on as a tie breaker,
  // tested again after each spin.
  if (t.roundCounter > t.rounds && HasClearLeader(table)) return EndTournament(table);
  TournamentStep step;
  if (t.roundCounter > t.rounds) {
    std::snprintf(step.status, sizeof step.status, "Tie Breaker");
  } else {
    std::snprintf(step.status, sizeof step.status, "%d/%d", t.roundCounter, t.rounds);
  }
  return step;
}

TournamentStep TournamentSpinOver(RouletteTable& table) {
  if (table.CountActivePlayers() < 2) return EndTournament(table);
  return NextTournamentRound(table);
}

bool HasClearLeader(const RouletteTable& table) {
  int32_t banks[kSeatCount];
  for (int32_t s = 0; s < kSeatCount; ++s) banks[s] = table.Seat(s)->BankMoney().dollars;
  std::sort(banks, banks + kSeatCount, [](int32_t a, int32_t b) { return a > b; });
  // Banks of 500, 500 and 200 are a tie; 500 and 400 are not. All banks at 0 count as decided,
  // since extra rounds could not separate them.
  return banks[0] == 0 || banks[1] < banks[0];
}

TournamentStep EndTournament(RouletteTable& table) {
  TournamentInfo& t = table.Tournament();
  TournamentStep step;
  step.ended = true;
  const int32_t able = table.CountActivePlayers();
  // If nobody can bet while planned rounds remain uncounted, the step has neither a winner nor the
  // message.
  if (t.roundCounter > t.rounds || able == 1) {
    if (able == 0) {
      step.noWinnerMessage = true;
    } else {
      step.winner = PickTournamentWinner(table);
    }
  }
  t.running = false;
  return step;
}

int32_t PickTournamentWinner(RouletteTable& table) {
  int32_t best = -1;
  int32_t bestBank = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const int32_t bank = table.Seat(s)->BankMoney().dollars;
    // Starting from 0 with a strict comparison keeps empty banks out and leaves a tie to the lower
    // seat.
    if (bank > bestBank) {
      best = s;
      bestBank = bank;
    }
  }
  table.Tournament().winner = best;
  return best;
}

TournamentAward AfterTournament(const RouletteTable& table) {
  TournamentAward award;
  award.winner = table.Tournament().winner;
  const RouletteSeat* player = table.Seat(award.winner);
  if (player == nullptr) {
    award.winner = -1;
    return award;
  }
  award.human = player->IsHuman();
  if (award.human) award.dollars = table.Tournament().bankroll;
  return award;
}

}  // namespace roulette
