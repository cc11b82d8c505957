// The three-window machine's game actions and settlement: bets, the spin's
// start, its pay with the held wish, the wish's animations, credits in and out.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/diziz/DizizCabinet.h"
#include "games/diziz/DizizRoom.h"
#include "games/diziz/DizizSounds.h"
#include "platform/system/Random.h"

using namespace dizizres;

namespace {

constexpr int32_t kWishStepTicks = 6;
constexpr int32_t kMultiplierCel = 8;  // the wish picture's cel at which the multiplier fades in
constexpr int32_t kReplacedRestartCel = 4;

bool AnimationsOn() {
  // Without a game object animations count as on.
  const ::Game* game = casinoroom::TheGame();
  return !game || game->AnimationsEnabled();
}

DizizRoomScript* RoomScript() {
  DizizRoom* room = TheDizizRoom();
  // Null when there is no room or it runs another kind of script; GoTo then does nothing.
  return room ? dynamic_cast<DizizRoomScript*>(room->GetScript()) : nullptr;
}

void GoTo(int32_t state) {
  if (DizizRoomScript* script = RoomScript()) script->GoTo(state);
}

}  // namespace

void DizizCabinet::OnSpinStarted() { GoTo(DizizRoomScript::kSpin); }

void DizizCabinet::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) return;
  // Must be read before the purchase, which changes the credits. A machine with coins still bet
  // does not count as empty, so its bet lights stay on.
  const bool wasEmpty = rules_->Credits() == 0 && rules_->Bet() == 0;
  // When nothing was bought, the lights, the coins and the script are left alone.
  if (rules_->BuyCredits(n) == 0) return;
  if (wasEmpty) StopLights();
  if (AnimationsOn()) {
    coinDrop_->Show();
    coinDrop_->SetCycle(new DizizOscillateCycle());
  }
  AfterMoneyMoved();
  // A spin or a wish's animation goes on; its end brings the machine back to idle.
  if (idle_) GoTo(DizizRoomScript::kIdle);
}

int32_t DizizCabinet::Evaluate() {
  if (!rules_) return DizizRoomScript::kIdle;
  const diziz::Settlement s = rules_->Settle();
  if (s.kind == diziz::Settlement::kPaid) {
    ShowWinLights(s.coins, s.symbol);
    if (casinoroom::SoundEffectsOn()) PlaySound(DizizRoom::kEffectsSound, kSoundPay);
    if (AnimationsOn()) {
      coinDrop_->Show();
      coinDrop_->SetCycle(new DizizOscillateCycle());
    }
  } else {
    StopLights();
  }
  AfterMoneyMoved();
  // A wish's animation comes before the test for empty credits. When a wish ends on the last
  // credit, ShowWishEnded makes that test again and goes on to the empty state itself.
  if (s.kind == diziz::Settlement::kWishGranted) return DizizRoomScript::kWishGranted;
  if (s.kind == diziz::Settlement::kWishReplaced) return DizizRoomScript::kWishReplaced;
  if (s.wishEnded) return DizizRoomScript::kWishEnded;
  return rules_->Credits() == 0 ? DizizRoomScript::kEmpty : DizizRoomScript::kIdle;
}

// Runs once per script step and keeps no counter: the picture's view, hidden flag and cel tell how
// far it has come. The first call shows cel 0, later ones advance one cel every 6 ticks up to 13,
// and one more call shows the banner and goes idle.
void DizizCabinet::ShowWishGranted(qorScript* script) {
  auto* room = dynamic_cast<DizizRoomScript*>(script);
  if (!room || !rules_) return;
  const int32_t last = kWishGrantedCels - 1;
  if (wishPicture_->IsHidden() || wishPicture_->GetView() != kWishGranted) {
    wishPicture_->SetView(kWishGranted);
    wishPicture_->Show();
    if (casinoroom::SoundEffectsOn()) PlaySound(DizizRoom::kEffectsSound, kSoundWish);
    if (AnimationsOn()) {
      wishPicture_->SetCel(0);
      room->GoTo(DizizRoomScript::kWishGranted, kWishStepTicks);
    } else {
      // With animations off, this one call sets the end state that the steps would have reached.
      wishPicture_->SetCel(last);
      multiplier_->SetCel(rules_->Wish());
      multiplier_->SetOpacity(255);
      multiplier_->Show();
      banner_->Show();
      room->GoTo(DizizRoomScript::kIdle);
    }
    return;
  }
  const int32_t c = wishPicture_->GetCel();
  // Tests the cel on show before it advances, so the fade starts one step after cel 8 appears.
  if (c == kMultiplierCel) FadeMultiplierIn(rules_->Wish());
  if (c < last) {
    wishPicture_->SetCel(c + 1);
    room->GoTo(DizizRoomScript::kWishGranted, kWishStepTicks);
  } else {
    banner_->Show();
    room->GoTo(DizizRoomScript::kIdle);
  }
}

void DizizCabinet::ShowWishReplaced(qorScript* script) {
  auto* room = dynamic_cast<DizizRoomScript*>(script);
  if (!room || !rules_) return;
  const int32_t last = kWishGrantedCels - 1;
  wishPicture_->SetView(kWishGranted);
  wishPicture_->Show();
  const int32_t c = wishPicture_->GetCel();
  // The last cel is where a held wish rests, so finding it means the replacement has just begun.
  // The picture goes back to cel 4, and the old multiplier fades out completely before the steps
  // continue.
  if (c == last) {
    wishPicture_->SetCel(kReplacedRestartCel);
    room->SetNextState(DizizRoomScript::kWishReplaced);
    multiplier_->SetCycle(new DizizFadeCycle(false, room));  // its end wakes the script
    if (casinoroom::SoundEffectsOn()) PlaySound(DizizRoom::kEffectsSound, kSoundWish);
    return;
  }
  wishPicture_->SetCel(c + 1);
  // The new wish's value is first put on the multiplier here, when the old one is already hidden.
  // From cel 4 this takes four steps.
  if (c + 1 == kMultiplierCel) FadeMultiplierIn(rules_->Wish());
  // Goes idle in the same call that reaches the last cel. Another call in this state would find
  // that cel and start the replacement again.
  if (c + 1 < last) room->GoTo(DizizRoomScript::kWishReplaced, kWishStepTicks);
  else room->GoTo(DizizRoomScript::kIdle);
}

void DizizCabinet::ShowWishEnded(qorScript* script) {
  auto* room = dynamic_cast<DizizRoomScript*>(script);
  if (!room || !rules_) return;
  // The wish itself ended when its spin was settled; this only animates.
  const int32_t after = rules_->Credits() == 0 ? DizizRoomScript::kEmpty : DizizRoomScript::kIdle;
  // True on the first call only: afterwards the ending picture is on show and the steps below take
  // over.
  if (wishPicture_->GetView() != kWishEnded || wishPicture_->IsHidden()) {
    banner_->Hide();
    if (AnimationsOn()) {
      wishPicture_->SetView(kWishEnded);
      wishPicture_->SetCel(0);
      wishPicture_->Show();
      multiplier_->cycleSpeed = 2;
      // The fade hides the multiplier at its end. It cues nobody, because the script is already
      // timed by the picture's steps.
      multiplier_->SetCycle(new DizizFadeCycle(false, nullptr));
      room->GoTo(DizizRoomScript::kWishEnded, kWishStepTicks);
    } else {
      wishPicture_->Hide();
      multiplier_->Hide();
      room->GoTo(after);
    }
    return;
  }
  if (wishPicture_->GetCel() < kWishEndedCels - 1) {
    wishPicture_->SetCel(wishPicture_->GetCel() + 1);
    room->GoTo(DizizRoomScript::kWishEnded, kWishStepTicks);
  } else {
    wishPicture_->Hide();
    // Put back so that the next ending is again seen as a first call.
    wishPicture_->SetView(kWishGranted);
    room->GoTo(after);
  }
}

void DizizCabinet::ShowDecidedSpin() {
  for (int32_t w = 0; w < 3; ++w) {
    // Any running fade is dropped first, or its next step would change the opacity set below.
    windows_[w]->SetCycle(nullptr);
    windows_[w]->SetCel(rules_->CurrentSpin().windows[w]);
    windows_[w]->SetOpacity(255);
    windows_[w]->Show();
  }
}
