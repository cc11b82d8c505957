// The four-reel machine's game actions and settlement: bets, the spin's start,
// its pay, the bonus collection and its clock, credits in and out.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/doro/DoroCabinet.h"
#include "games/doro/DoroRoom.h"
#include "games/doro/DoroSounds.h"
#include "platform/system/Random.h"

using namespace dorores;

namespace {

DoroRoomScript* RoomScript() {
  DoroRoom* room = TheDoroRoom();
  return room ? dynamic_cast<DoroRoomScript*>(room->GetScript()) : nullptr;
}

// Does nothing when there is no room or when the room runs another kind of script.
void GoTo(int32_t state) {
  if (DoroRoomScript* script = RoomScript()) script->GoTo(state);
}

bool RoomIdle() {
  DoroRoomScript* script = RoomScript();
  return script && script->GetState() == DoroRoomScript::kIdle;
}

}  // namespace

void DoroCabinet::OnSpinStarted() { GoTo(DoroRoomScript::kSpin); }

void DoroCabinet::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) return;
  // Read before buying, because the purchase changes the credits. The idle show is stopped first
  // and started again if no credits could be bought.
  const bool wasEmpty = rules_->Credits() == 0 && rules_->CoinsBet() == 0;
  if (wasEmpty) StopIdle();
  if (rules_->BuyCredits(n) == 0) {
    if (wasEmpty) StartSymbolIdle(), StartMeterIdle();
    AfterMoneyMoved();
    return;
  }
  if (RoomIdle() && casinoroom::SoundEffectsOn()) PlaySound(DoroRoom::kEffectsSound, kSoundCredits);
  AfterMoneyMoved();
  // A spin under way goes on; its end brings the machine back to idle.
  if (idle_) GoTo(DoroRoomScript::kIdle);
}

void DoroCabinet::OnIdle() {
  if (rules_ && !rules_->BonusRunning()) PayBonusCollection();
}

void DoroCabinet::BeginSpin() {
  idle_ = false;
  StopIdle();
  Sync();
}

void DoroCabinet::Evaluate() {
  if (!rules_) return;
  const doro::Settlement s = rules_->Settle();
  if (!s.win) {
    StopIdle();
  } else {
    // Symbols from kBonusSymbol up are not shown on the win display.
    if (s.symbol < doro::kBonusSymbol) ShowWinSymbol(s.symbol);
    if (s.collectedSlot >= 0) ShowCollected(s.collectedSlot, s.symbol);
    if (s.bonusStarted) bonusTimer_->SetScript(new DoroTimerScript(bonusTimer_.get()));
  }
  if (s.machineEmpty) {
    StartSymbolIdle();
    // If this spin ended the bonus, the meter is left for the payout on the way back to idle.
    if (!rules_->BonusRunning() && !s.bonusEnded) StartMeterIdle();
  }
  AfterMoneyMoved();
  GoTo(DoroRoomScript::kIdle);
}

void DoroCabinet::PayBonusCollection() {
  // The count is read before paying, so the level shown does not depend on what the payout does to
  // the collection. A payout of 0 leaves the screen as it is.
  const int32_t filled = rules_->CollectedCount();
  if (rules_->PayBonusCollection() == 0) return;
  ShowMeterLevel(filled);
  // This must follow ShowMeterLevel, which removes the meter's cycle.
  bonusMeter_->SetCycle(new qorFlash(0, 0, 1));
  if (casinoroom::SoundEffectsOn()) PlaySound(DoroRoom::kEffectsSound, kSoundBonusPaid);
  AfterMoneyMoved();
}

void DoroCabinet::OnBonusTimerExpired() {
  for (int32_t i = 0; i < 3; ++i) bonusTimer_->Digit(i)->SetCel(0);
  if (rules_) rules_->BonusTimerExpired();
  bonusTimer_->SetScript(nullptr);  // deletes the countdown
  // Entering idle again lets OnIdle pay the finished bonus. During a spin this is skipped, and the
  // payout waits until Evaluate returns the room to idle.
  if (idle_ && RoomIdle()) GoTo(DoroRoomScript::kIdle);
}

void DoroCabinet::ShowDecidedSpin() {
  StopReels();
  ShowStopOverlays(false);
}
