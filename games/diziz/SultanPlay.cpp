// The three-window machine's game actions and settlement: bets, the spin's
// start, its pay with the held wish, the wish's animations, credits in and out.

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "games/diziz/DizizSounds.h"
#include "games/diziz/Sultan.h"
#include "games/diziz/SultanRoom.h"
#include "platform/system/Random.h"

using namespace dizizres;

namespace {

// Ticks between two cels of the wish picture, in both the granting and the ending animation.
constexpr int32_t kWishStepTicks = 6;
constexpr int32_t kMultiplierCel = 8;  // the wish picture's cel at which the multiplier fades in
// DrawWishGranted shakes the lamp in cels 0 to 3, so a replaced wish starts again just after the
// rubbing.
constexpr int32_t kReplacedRestartCel = 4;

// With no game to ask, animations count as on.
bool AnimationsOn() {
  const ::Game* game = casinoroom::TheGame();
  return !game || game->AnimationsEnabled();
}

SultanRoomScript* RoomScript() {
  SultanRoom* room = TheSultanRoom();
  return room ? dynamic_cast<SultanRoomScript*>(room->GetScript()) : nullptr;
}

void GoTo(int32_t state) {
  if (SultanRoomScript* script = RoomScript()) script->GoTo(state);
}

}  // namespace

void Sultan::OnSpinStarted() { GoTo(SultanRoomScript::kSpin); }

void Sultan::BuyCredits(int32_t n) {
  if (!rules_ || n <= 0) return;
  // Must be read before the purchase, which changes the credits. Only a machine that was empty has
  // its lights stopped; otherwise a win's lights stay as they are.
  const bool wasEmpty = rules_->Credits() == 0 && rules_->Bet() == 0;
  // A purchase that added nothing ends here, with no coins shown and no change of state.
  if (rules_->BuyCredits(n) == 0) return;
  if (wasEmpty) StopLights();
  if (AnimationsOn()) {
    coinDrop_->Show();
    coinDrop_->SetCycle(new SultanOscillateCycle());
  }
  AfterMoneyMoved();
  // A spin or a wish's animation goes on; its end brings the machine back to idle.
  if (idle_) GoTo(SultanRoomScript::kIdle);
}

// Settles the spin and returns the room script's next state. A granted or replaced wish comes
// first, then an ended one, then empty or idle. A paid spin can also end a wish: its kind is
// kPaid, so it passes both wish tests and reaches wishEnded.
int32_t Sultan::Evaluate() {
  if (!rules_) return SultanRoomScript::kIdle;
  const diziz::Settlement s = rules_->Settle();
  if (s.kind == diziz::Settlement::kPaid) {
    ShowWinLights(s.coins, s.symbol);
    if (casinoroom::SoundEffectsOn()) PlaySound(SultanRoom::kEffectsSound, kSoundPay);
    if (AnimationsOn()) {
      coinDrop_->Show();
      coinDrop_->SetCycle(new SultanOscillateCycle());
    }
  } else {
    StopLights();
  }
  AfterMoneyMoved();
  if (s.kind == diziz::Settlement::kWishGranted) return SultanRoomScript::kWishGranted;
  if (s.kind == diziz::Settlement::kWishReplaced) return SultanRoomScript::kWishReplaced;
  if (s.wishEnded) return SultanRoomScript::kWishEnded;
  return rules_->Credits() == 0 ? SultanRoomScript::kEmpty : SultanRoomScript::kIdle;
}

// Called once per cel, coming back through kWishGranted every kWishStepTicks. A hidden picture or
// another view marks the first call, which sets up cel 0 or, without animations, jumps straight to
// the finished scene.
void Sultan::ShowWishGranted(qorScript* script) {
  auto* room = dynamic_cast<SultanRoomScript*>(script);
  if (!room || !rules_) return;
  const int32_t last = kWishGrantedCels - 1;
  if (wishPicture_->IsHidden() || wishPicture_->GetView() != kWishGranted) {
    wishPicture_->SetView(kWishGranted);
    wishPicture_->Show();
    if (casinoroom::SoundEffectsOn()) PlaySound(SultanRoom::kEffectsSound, kSoundWish);
    if (AnimationsOn()) {
      wishPicture_->SetCel(0);
      room->GoTo(SultanRoomScript::kWishGranted, kWishStepTicks);
    } else {
      wishPicture_->SetCel(last);
      // The wish number is used directly as the cel: 0 is x2 in DrawMultipliers, 2 is x5.
      multiplier_->SetCel(rules_->Wish());
      multiplier_->SetOpacity(255);
      multiplier_->Show();
      banner_->Show();
      room->GoTo(SultanRoomScript::kIdle);
    }
    return;
  }
  const int32_t c = wishPicture_->GetCel();
  // Each cel is current for one call only, so the fade starts once, as cel 8 gives way to cel 9.
  if (c == kMultiplierCel) FadeMultiplierIn(rules_->Wish());
  if (c < last) {
    wishPicture_->SetCel(c + 1);
    room->GoTo(SultanRoomScript::kWishGranted, kWishStepTicks);
  } else {
    banner_->Show();
    room->GoTo(SultanRoomScript::kIdle);
  }
}

void Sultan::ShowWishReplaced(qorScript* script) {
  auto* room = dynamic_cast<SultanRoomScript*>(script);
  if (!room || !rules_) return;
  const int32_t last = kWishGrantedCels - 1;
  wishPicture_->SetView(kWishGranted);
  wishPicture_->Show();
  const int32_t c = wishPicture_->GetCel();
  // The last cel is where the earlier wish left the picture. It marks the first call, which goes
  // back to cel 4 and fades the old multiplier out; the later calls step through 5, 6, 7 and, at
  // 8, fade the new one in.
  if (c == last) {
    wishPicture_->SetCel(kReplacedRestartCel);
    room->SetNextState(SultanRoomScript::kWishReplaced);
    multiplier_->SetCycle(new SultanFadeCycle(false, room));  // its end wakes the script
    if (casinoroom::SoundEffectsOn()) PlaySound(SultanRoom::kEffectsSound, kSoundWish);
    return;
  }
  wishPicture_->SetCel(c + 1);
  if (c + 1 == kMultiplierCel) FadeMultiplierIn(rules_->Wish());
  if (c + 1 < last) room->GoTo(SultanRoomScript::kWishReplaced, kWishStepTicks);
  else room->GoTo(SultanRoomScript::kIdle);
}

void Sultan::ShowWishEnded(qorScript* script) {
  auto* room = dynamic_cast<SultanRoomScript*>(script);
  // Evaluate returns kWishEnded before it looks at the credits, so the choice between empty and
  // idle is made below.
  if (!room || !rules_) return;
  // The wish itself ended when its spin was settled; this only animates.
  const int32_t after = rules_->Credits() == 0 ? SultanRoomScript::kEmpty : SultanRoomScript::kIdle;
  if (wishPicture_->GetView() != kWishEnded || wishPicture_->IsHidden()) {
    banner_->Hide();
    if (AnimationsOn()) {
      wishPicture_->SetView(kWishEnded);
      wishPicture_->SetCel(0);
      wishPicture_->Show();
      multiplier_->cycleSpeed = 2;
      // No caller is passed, so this fade wakes no script. The ticks given to GoTo carry the
      // animation on.
      multiplier_->SetCycle(new SultanFadeCycle(false, nullptr));
      room->GoTo(SultanRoomScript::kWishEnded, kWishStepTicks);
    } else {
      wishPicture_->Hide();
      multiplier_->Hide();
      room->GoTo(after);
    }
    return;
  }
  if (wishPicture_->GetCel() < kWishEndedCels - 1) {
    wishPicture_->SetCel(wishPicture_->GetCel() + 1);
    room->GoTo(SultanRoomScript::kWishEnded, kWishStepTicks);
  } else {
    wishPicture_->Hide();
    // Going back to the granted view, hidden, makes the next ending start from its first cel.
    wishPicture_->SetView(kWishGranted);
    room->GoTo(after);
  }
}

// Puts the spin's decided symbols in the windows at once, without the reveal. Needs rules_ to be
// set. Each window's cycle is dropped first so that it cannot change the cel or opacity set after
// it.
void Sultan::ShowDecidedSpin() {
  for (int32_t w = 0; w < 3; ++w) {
    windows_[w]->SetCycle(nullptr);
    windows_[w]->SetCel(rules_->CurrentSpin().windows[w]);
    windows_[w]->SetOpacity(255);
    windows_[w]->Show();
  }
}
