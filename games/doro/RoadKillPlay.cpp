// The four-reel machine's game actions and settlement: bets, the spin's start,
// its pay, the bonus collection and its clock, credits in and out.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/doro/DoroSounds.h"
#include "games/doro/RoadKill.h"
#include "games/doro/RoadKillRoom.h"
#include "platform/system/Random.h"

using namespace dorores;

namespace {

RoadKillRoomScript* RoomScript() {
  RoadKillRoom* room = TheRoadKillRoom();
  return room ? dynamic_cast<RoadKillRoomScript*>(room->GetScript()) : nullptr;
}

void GoTo(int32_t state) {
  if (RoadKillRoomScript* script = RoomScript()) script->GoTo(state);
}

bool RoomIdle() {
  RoadKillRoomScript* script = RoomScript();
  return script && script->GetState() == RoadKillRoomScript::kIdle;
}

}  // namespace

void RoadKill::BetOne() {
  if (!rules_ || !idle_) return;
  const int32_t before = rules_->CoinsBet();
  rules_->BetOne();
  if (rules_->CoinsBet() > before) {
    StopIdle();
    SetButton(kSpin, true);
    SetButton(kCashOut, true);
  }
  AfterMoneyMoved();
}

void RoadKill::BetMax() {
  if (!rules_ || !idle_) return;
  const int32_t before = rules_->CoinsBet();
  rules_->BetMax();
  if (rules_->CoinsBet() > before) {
    StopIdle();
    SetButton(kSpin, true);
    SetButton(kCashOut, true);
  }
  AfterMoneyMoved();
}

void RoadKill::PlayMax() {
  BetMax();
  Spin();
}

void RoadKill::Spin() {
  // Only from the idle machine: a spin under way has its coins and its result.
  if (!rules_ || !idle_ || rules_->CoinsBet() == 0) return;
  SpinWith(doro::DrawSpin(ApplicationRandom()));
}

bool RoadKill::SpinWith(const doro::SpinResult& decided) {
  if (!rules_ || !idle_ || !rules_->Spin(decided)) return false;
  idle_ = false;
  DisableButtons();
  AfterMoneyMoved();
  GoTo(RoadKillRoomScript::kSpin);
  return true;
}

void RoadKill::CashOut() {
  if (!rules_ || !idle_) return;
  rules_->CashOut();
  SetButton(kSpin, false);
  SetButton(kCashOut, false);
  AfterMoneyMoved();
}

void RoadKill::Press(int32_t button) {
  switch (button) {
    case kPlayMax: PlayMax(); break;
    case kBetMax: BetMax(); break;
    case kBetOne: BetOne(); break;
    case kSpin: Spin(); break;
    default: CashOut(); break;
  }
}

void RoadKill::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) return;
  const bool wasEmpty = rules_->Credits() == 0 && rules_->CoinsBet() == 0;
  if (wasEmpty) StopIdle();
  if (rules_->BuyCredits(n) == 0) {
    if (wasEmpty) StartSymbolIdle(), StartMeterIdle();
    AfterMoneyMoved();
    return;
  }
  if (RoomIdle() && casinoroom::SoundEffectsOn()) PlaySound(RoadKillRoom::kEffectsSound, kSoundCredits);
  AfterMoneyMoved();
  // A spin under way goes on; its end brings the machine back to idle.
  if (idle_) GoTo(RoadKillRoomScript::kIdle);
}

void RoadKill::EnterIdle() {
  idle_ = true;
  EnableButtons();
  if (rules_ && rules_->Credits() == 0) SetButton(kCashOut, false);
  if (rules_ && !rules_->BonusRunning()) PayBonusCollection();
  CheckOutOfMoney();
}

void RoadKill::BeginSpin() {
  idle_ = false;
  StopIdle();
  Sync();
}

void RoadKill::Evaluate() {
  if (!rules_) return;
  const doro::Settlement s = rules_->Settle();
  if (!s.win) {
    StopIdle();
  } else {
    if (s.symbol < doro::kBonusSymbol) ShowWinSymbol(s.symbol);
    if (s.collectedSlot >= 0) ShowCollected(s.collectedSlot, s.symbol);
    if (s.bonusStarted) bonusTimer_->SetScript(new RoadKillTimerScript(bonusTimer_.get()));
  }
  if (s.machineEmpty) {
    StartSymbolIdle();
    if (!rules_->BonusRunning() && !s.bonusEnded) StartMeterIdle();
  }
  AfterMoneyMoved();
  GoTo(RoadKillRoomScript::kIdle);
}

void RoadKill::PayBonusCollection() {
  const int32_t filled = rules_->CollectedCount();
  if (rules_->PayBonusCollection() == 0) return;
  ShowMeterLevel(filled);
  bonusMeter_->SetCycle(new qorFlash(0, 0, 1));
  if (casinoroom::SoundEffectsOn()) PlaySound(RoadKillRoom::kEffectsSound, kSoundBonusPaid);
  AfterMoneyMoved();
}

void RoadKill::OnBonusTimerExpired() {
  for (int32_t i = 0; i < 3; ++i) bonusTimer_->Digit(i)->SetCel(0);
  if (rules_) rules_->BonusTimerExpired();
  bonusTimer_->SetScript(nullptr);  // deletes the countdown
  if (idle_ && RoomIdle()) GoTo(RoadKillRoomScript::kIdle);
}

void RoadKill::CheckOutOfMoney() {
  if (!rules_ || !player_ || !rules_->OutOfMoney() || player_->IsSkipping()) return;
  if (CasinoRoom* room = casinoroom::Room()) room->ShowOutOfMoneyDialog(player_.get());
}

void RoadKill::ResetMeters() {
  if (!rules_) return;
  rules_->ResetMeters();
  AfterMoneyMoved();
}

Money RoadKill::AmountOnTable() const { return rules_ ? rules_->MoneyInMachine() : Money{}; }

void RoadKill::SettleBeforeLeaving() {
  if (!rules_) return;
  if (rules_->SpinPending()) {
    StopReels();
    ShowStopOverlays(false);
  }
  rules_->SettleBeforeLeaving();
  idle_ = true;
  AfterMoneyMoved();
}
