// The turn order of the roulette table and the computer players' part in it:
// whose turn comes next, a broke computer replaced, the computer players' bets
// and table talk, the end of a round and the tournament's rounds.

#include "games/roulette/Roulette.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/NetResultPlaque.h"
#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/rules/RouletteComputer.h"
#include "games/roulette/rules/RouletteTalk.h"
#include "games/roulette/rules/RouletteTournament.h"

using namespace roulette;
using namespace roulettetable;

// --- the turn ------------------------------------------------------------------------------------

void Roulette::AdvanceTurn() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = casinoroom::Room();
  if (!script) return;
  // The stakes follow the tournament's bankroll once it is chosen.
  if (IsPhase(kPhaseBetting)) LoadLimits();
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  if (RoulettePlayer* p = CurrentPlayer()) p->ClearChipPile();
  const int32_t phaseBefore = table_.GetPhase();
  const TurnStep step = table_.AdvanceTurn();
  if (step.kind == TurnStep::kIdle) RedrawAllChips();  // an open seat's leftovers went
  switch (step.kind) {
    case TurnStep::kIdle:
      if (room) room->SetActiveGambler(nullptr, false);
      if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) controls->Disable();
      script->SetNextState(kStateAdvanceTurn);
      script->WakeAfter(1);
      return;
    case TurnStep::kSkipSeat:
      script->GoTo(kStateAdvanceTurn);
      return;
    case TurnStep::kOutOfMoney: {
      RoulettePlayer* p = GetPlayer(step.seat);
      if (p && p->IsHuman() && room) {
        room->ShowOutOfMoneyDialog(p);
      } else {
        ReplaceBrokeComputer(step.seat);
      }
      return;
    }
    case TurnStep::kTurn:
      break;
  }
  if (step.passEnded) {
    if (room) room->SetActiveGambler(nullptr, false);
    if (phaseBefore == kPhaseBetting) {
      if (room) room->CloseSeatMenu(true);
      if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) controls->Disable();
    }
    if (phaseBefore == kPhaseNoMoreBets || phaseBefore == kPhaseSweepLosers) {
      if (dealer_) dealer_->Hide();
    }
  }
  RoulettePlayer* p = CurrentPlayer();
  if (p && room) {
    const int32_t phase = table_.GetPhase();
    room->SetActiveGambler(p, phase == kPhaseBetting || phase == kPhaseCheckBets);
    if (phase == kPhaseBetting) room->UpdateBetDisplay(p);
  }
  switch (table_.GetPhase()) {
    case kPhaseBetting:
      if (p && p->IsHuman()) {
        casinoroom::OpenBettingTurn(*p);
      }
      break;
    case kPhaseNoMoreBets:
      if (room && room->IsTournamentRunning()) room->RefreshAllChips();
      break;
    case kPhaseSweepLosers:
      Talk(kTalkBeforeSweep, kStateSweepBets);
      return;
    case kPhaseNewGame: {
      script->SetNextState(kStateNewGame);
      bool first = true;
      for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
        RoulettePlayer* q = GetPlayer(s);
        if (!q || !q->IsPresent() || !q->GetNetPlaque() || !q->GetNetPlaque()->IsVisible()) continue;
        q->UnflipNetPlaque(first ? script : nullptr);
        first = false;
      }
      if (marker_) marker_->Hide();
      for (auto& g : winGlow_)
        if (g) g->Hide();
      if (!first) return;
      script->WakeAfter(0);
      return;
    }
    case kPhaseSweepWinners:
      script->SetNextState(kStateSweepWinningBets);
      if (options_.continueButton) {
        if (!GetContinueDialog()) {
          continueDialog_ = std::make_unique<RoulContinueDialog>(0);
          continueDialog_->SetPic(kReviewDialogPicture);
          continueDialog_->Build();
          continueDialog_->Center(0, 0);
          continueDialog_->MoveTo(kContinueDialogX, kContinueDialogY);
        }
        continueDialog_->Open();
        return;
      }
      script->WakeAfter(casinoroom::TheGame() ? casinoroom::TheGame()->GetPlaySpeed() : 0);
      return;
    default:
      break;
  }
  script->SetNextState(step.nextState);
  script->WakeAfter(step.wait);
}

void Roulette::ReplaceBrokeComputer(int32_t seat) {
  RoulettePlayer* p = GetPlayer(seat);
  RouletteSeat* s = table_.Seat(seat);
  CasinoRoom* room = casinoroom::Room();
  if (!p || !s || !p->GetBank()) return;
  // The replacement gives the gambler a bank of its own, deleting the one it
  // held: only the seat's wallet, which reads the bank held now, is asked after it.
  const Money before = s->BankMoney();
  if (room && BoardOf(p)) {
    room->ReplaceComputerPlayer(BoardOf(p));  // resumes the turn
  } else {
    if (GamblersBank* bank = p->GetBank()) bank->Load();
    if (room) room->ResumeTurn();
  }
  injected_ += MoneyToCents(s->BankMoney()) - MoneyToCents(before);
  PullSeat(seat);
}

void Roulette::PlaceComputerBets(int32_t seat) {
  PullSeat(seat);
  const int32_t event = MakeComputerBets(table_, seat);
  PushSeat(seat);
  RedrawAllChips();
  PlayEffect(kChipSound);
  Talk(event, kStateAdvanceTurn);
}

void Roulette::NewGame() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = casinoroom::Room();
  SetCurrentSeat(-1);
  table_.SetPhase(kPhaseBetting);
  if (!room || !room->IsTournamentRunning()) {
    script->GoTo(kStateBeginBetting);
    return;
  }
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  const TournamentStep step = TournamentSpinOver(table_);
  if (step.ended) {
    if (step.noWinnerMessage) CasinoRoom::ShowMessage("No winner.", "Tournament Over");
    room->SetTournamentWinner(step.winner);
    Talk(kTalkTournamentOver, kStateAfterTournament);
    return;
  }
  room->ShowTournStatus(table_.Tournament().roundCounter);
  script->GoTo(kStateAdvanceTurn);
}

// --- tournament ----------------------------------------------------------------------------------

void Roulette::StartTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  Money bankroll;
  room->GetTournamentBankroll(&bankroll);
  BoardCharacter* figures[roulette::kSeatCount] = {};
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) figures[s] = BoardOf(GetPlayer(s));
  CasinoRoom::PrepareTournamentSeats(figures, roulette::kSeatCount);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) {
    RoulettePlayer* p = GetPlayer(s);
    if (!p) continue;
    if (GamblersBank* bank = p->GetBank()) bank->Load();
    p->SetBetAmount(room->GetMinimumBet(), 0);
    PullSeat(s);
  }
  roulette::StartTournament(table_, room->GetTournamentRounds(), bankroll.dollars);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
}

void Roulette::StartFirstTournamentRound() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  if (!table_.Tournament().running) {
    Money bankroll;
    room->GetTournamentBankroll(&bankroll);
    table_.Tournament().running = true;
    table_.Tournament().rounds = room->GetTournamentRounds();
    table_.Tournament().bankroll = bankroll.dollars;
  }
  const TournamentStep step = roulette::StartFirstTournamentRound(table_);
  if (step.status[0] == 0) return;  // under way already
  room->ShowTournStatus(table_.Tournament().roundCounter);
  if (auto* script = static_cast<RouletteRoomScript*>(Script())) script->GoTo(kStateAdvanceTurn);
}

void Roulette::AfterTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  room->FinishTournament(room->GetTournamentWinner());
}

// --- table talk ----------------------------------------------------------------------------------

void Roulette::Talk(int32_t event, int32_t next) {
  qorScript* script = Script();
  script->SetNextState(next);
  for (int32_t s = 0; s < roulette::kSeatCount; ++s) PullSeat(s);
  const TalkChoice choice = ChooseTalk(table_, event);
  BoardCharacter* speaker = choice.speaks ? BoardOf(GetPlayer(choice.speaker)) : nullptr;
  if (!speaker || choice.situation < 0) {
    script->WakeAfter(0);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.genericSituation, choice.genericChance, choice.importance,
                             script, 0);
}
