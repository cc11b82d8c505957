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

// Null outside the room or when the room runs no script of this type, so callers test the result.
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

void RoadKill::OnSpinStarted() { GoTo(RoadKillRoomScript::kSpin); }

void RoadKill::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) return;
  // Read before the purchase changes the credits. The idle animations are stopped only for an
  // empty machine, and only then restarted if nothing was bought.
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

void RoadKill::OnIdle() {
  // While the bonus clock runs the collection is kept and can still grow; it is paid at an idle
  // after the clock has stopped.
  if (rules_ && !rules_->BonusRunning()) PayBonusCollection();
}

void RoadKill::BeginSpin() {
  idle_ = false;
  StopIdle();
  Sync();
}

void RoadKill::Evaluate() {
  if (!rules_) return;
  // Settles the books first; the display below only follows the returned Settlement, and the room
  // goes back to idle whether the spin won or lost.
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
    // The bonus sign's idle animation stays off while a bonus runs and also on the spin that ended
    // one.
    if (!rules_->BonusRunning() && !s.bonusEnded) StartMeterIdle();
  }
  AfterMoneyMoved();
  GoTo(RoadKillRoomScript::kIdle);
}

void RoadKill::PayBonusCollection() {
  // Counted before the pay, so the sign shows the level that was paid for.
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
  // A spin under way is left alone, since Evaluate brings the room back to idle by itself.
  if (idle_ && RoomIdle()) GoTo(RoadKillRoomScript::kIdle);
}

void RoadKill::ShowDecidedSpin() {
  StopReels();
  ShowStopOverlays(false);
}
