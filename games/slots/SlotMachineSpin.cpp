// The spin of the slot machine: the pull decided the moment it starts, the
// reels turning and stopping left to right on the decided stops.

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "framework/qorCycle.h"
#include "framework/qorSound.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"
#include "platform/system/Random.h"

using namespace slotsres;
using namespace slotsscreen;

void SlotMachine::Spin() {
  if (!rules_ || spinning_ || !rules_->SpinEnabled()) return;
  const int32_t before = rules_->Credits();
  // The pull is decided here, before anything moves: leaving now settles it.
  if (!rules_->Spin(SettingOn("HitJackpot"), memory_, ApplicationRandom())) return;
  spinning_ = true;
  shownCredits_ = before;
  // Coins still falling into the tray from a cash-out stop there: their end
  // must not wake the spin.
  if (coinTray_) {
    coinTray_->SetCycle(nullptr);
    coinTray_->Hide();
  }
  lastWin_ = 0;
  if (messageText_) messageText_->Hide();
  if (CasinoRoom* room = casinoroom::Room()) {
    for (const int32_t command : {kCommandControls, kCommandPlayers, kCommandStatistics}) room->EnableCommand(command, false);
    for (int32_t channel = 0; channel < 2; ++channel) {
      if (qorSound* s = room->GetSound(channel)) s->Stop();
    }
  }
  Refresh();
  GoTo(SlotsRoomScript::kSpin);
}

void SlotMachine::StartReels() {
  for (int32_t k = 0; k < 3; ++k) {
    reels_[k]->Hide();
    qorProp* spinner = spinners_[k].get();
    spinner->SetCel(static_cast<int32_t>(ApplicationRandom().Range(kSpinCels)));
    spinner->SetCycle(new qorForward());
    spinner->Show();
  }
  spinSound_->SetLoop(-1);
  spinSound_->Play(kSoundSpin, -1, nullptr, -1);
}

bool SlotMachine::StopReel(int32_t k) {
  if (k < 0 || k >= 3 || !rules_) return false;
  reels_[k]->ShowAround(rules_->CurrentPull().lineStops[0][k]);
  reels_[k]->Show();
  spinners_[k]->SetCycle(nullptr);
  spinners_[k]->Hide();
  stopSound_->Play(kSoundReelStop, -1, nullptr, -1);
  if (k == 2) spinSound_->Stop();
  return true;
}

void SlotMachine::ShakeReel(int32_t k) {
  if (k >= 0 && k < 3 && reels_[k]) reels_[k]->Shake();
}

bool SlotMachine::ReelsBouncing() const {
  for (const auto& reel : reels_)
    if (reel && reel->Bouncing()) return true;
  return false;
}

void SpinReelsScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  SlotMachine* machine = TheSlotMachine();
  if (!machine) return;
  const ::Game* game = casinoroom::TheGame();
  const int32_t speed = game ? game->GetSpeed() : 1;
  switch (state) {
    case 0:
      machine->StartReels();
      WakeAfter(std::max(1, speed * kFirstStopTicks));
      return;
    case 1:
      // At speed 0 the reels stop on three steps in a row and never bounce.
      machine->StopReel(next_);
      if (speed != 0) machine->ShakeReel(next_);
      ++next_;
      SetNextState(next_ < 3 ? 1 : 2);
      WakeAfter(next_ < 3 ? std::max(1, speed * kNextStopTicks) : kPayTicks);
      return;
    case 2:
      // The pay waits for the last bounce to end.
      if (machine->ReelsBouncing()) SetNextState(2);
      WakeAfter(0);
      return;
    default: {
      qorScript* parent = GetCaller();
      if (parent) parent->SetSubScript(nullptr);  // deletes this script
      if (auto* room = dynamic_cast<SlotsRoomScript*>(parent)) room->GoTo(SlotsRoomScript::kPay);
      return;
    }
  }
}
