// The three-window machine's set-up and display: the seat, the buttons, the
// readouts, the genie, the windows' fades, the pay table's lights and the
// coins pouring in (the game actions are in DizizPlay.cpp).

#include "games/diziz/DizizCabinet.h"

#include <cstdlib>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "games/diziz/DizizRoom.h"
#include "games/diziz/DizizSounds.h"

using namespace dizizres;
using casinoroom::PlaceTableView;

namespace {

constexpr int32_t kButtonPriority = 1500;
constexpr int32_t kFigureSpeed = 6, kWindowSpeed = 2, kLightSpeed = 10, kCoinSpeed = 6;
constexpr int32_t kFadeStep = 16;
// With one to three coins this gives cels 21 to 23.
constexpr int32_t kBetColumnCel = 20;  // + coins: the pay-cell lights' bet column

}  // namespace

DizizCabinet* TheDizizCabinet() { return DizizCabinet::Current(); }

// --- cycles ------------------------------------------------------------------------------

void DizizFadeCycle::Step() {
  if (!active_) return;
  const int32_t now = Now();
  // Steps too early are ignored, so cycleSpeed sets the pace of the fade, not how often Step is
  // called.
  if (std::abs(now - lastTick_) < client_->cycleSpeed) return;
  lastTick_ = now;
  const int32_t next = client_->GetOpacity() + kFadeStep * direction_;
  // The fade starts from the opacity the prop has now, so a fade that replaces another one does
  // not jump. From 0 it climbs to 240 and the next value, 256, ends it; from 255 it falls to 15
  // and -1 ends it.
  if (next >= 1 && next <= 255) client_->SetOpacity(static_cast<uint8_t>(next));
  else FinishCycle();
}

// Sets the exact end value, since steps of 16 do not land on both 0 and 255. A faded-out prop is
// also hidden, so whoever fades it in again must call Show first.
void DizizFadeCycle::FinishCycle() {
  if (direction_ > 0) {
    client_->SetOpacity(255);
  } else {
    client_->SetOpacity(0);
    client_->Hide();
  }
  qorCycle::FinishCycle();  // cues the caller and removes this cycle
}

void DizizOscillateCycle::FinishCycle() {
  // The first end is the top of the swing: it only turns the direction round. The second end, back
  // at the bottom, finishes the cycle.
  if (direction_ > 0) {
    direction_ = -1;
    return;
  }
  // Copied first, because the base call removes this cycle and client_ must not be read after
  // that.
  qorProp* prop = client_;
  qorCycle::FinishCycle();
  prop->Hide();
}

// --- the machine ----------------------------------------------------------------------------


void DizizCabinet::Setup() {
  // The order matters: the rules are built on the seated player's wallet, Build needs the
  // denomination for the plate, and the attract lights need the props Build places.
  SeatPlayer();
  const ::Game* settings = casinoroom::TheGame();
  denomination_ = diziz::MachineDenomination(settings ? settings->machineDenomination : diziz::kDefaultDenomination);
  rules_ = std::make_unique<diziz::DizizMachine>(*wallet_, denomination_);
  idle_ = true;
  shownBet_ = 0;
  // Starts from the machine's own count, so the first Sync does not mistake it for a new emptying.
  seenEmpties_ = rules_->Empties();
  Build();
  StartAttractLights();
}

void DizizCabinet::Build() {
  PlaceTableView(cabinet_, kCabinet, 0, 0, 2, true);
  qorProp* figure = PlaceTableView(figure_, kFigureIdle, kFigureX, kFigureY, 10, false);
  figure->cycleSpeed = kFigureSpeed;
  figure->SetCycle(new qorForward());
  figure->Show();
  PlaceTableView(overlay_, kOverlay, kOverlayX, kOverlayY, 5, true);
  MakeButtons([](int32_t i, MachineButton& b) {
    const bool cashOut = i == kCashOut;
    casinoroom::InitTableButton(b, cashOut ? kCashOutButton : kButtons, kButtonXs[i], kButtonY, kButtonPriority);
    // Each button owns four cels in a row, so Spin (3) starts at 12. SetCels takes normal,
    // pressed, dark, hover, which for Spin is 12, 14, 15, 13.
    const int32_t first = kButtonLooks * i;
    // The Cash Out picture has no hover cel, so the normal one serves twice.
    if (cashOut) b.SetCels(1, 2, 0, 1);
    else b.SetCels(first + kButtonNormal, first + kButtonPressed, first + kButtonDark, first + kButtonHover);
    // The three bet buttons start enabled; Spin and Cash Out start disabled.
    if (i <= kPlayMax) b.Enable();
    else b.Disable();
  });
  MakeMoneySlot(kMoneySlot, kMoneySlotX, kMoneySlotY, kButtonPriority);
  for (auto* counter : {&credits_, &win_, &bet_}) {
    // A counter that already exists is kept as it is when Build runs again.
    if (*counter) continue;
    const int16_t digits = counter == &credits_ ? 9 : counter == &win_ ? 5 : 1;
    const int32_t x = counter == &credits_ ? kCreditsX : counter == &win_ ? kWinX : kBetX;
    const int32_t y = counter == &credits_ ? kCreditsY : counter == &win_ ? kWinY : kBetY;
    *counter = std::make_unique<DizizCounter>(digits);
    DizizCounter* c = counter->get();
    if (qorPlane* plane = casinoroom::TablePlane()) c->SetPlane(plane);
    c->SetPriority(10);
    c->SetPosition(x, y);
    c->Init();
    c->SetPosition(x, y);
    c->Show();
  }
  for (int32_t w = 0; w < 3; ++w) {
    DizizIcon* icon = PlaceTableView(windows_[w], kWindowSymbols, kWindowX, kWindowYs[w], 15, false);
    icon->cycleSpeed = kWindowSpeed;
    // The first reveal fades up from this zero.
    icon->SetOpacity(0);
  }
  PlaceTableView(wishPicture_, kWishGranted, kWishX, kWishY, 15, false)->cycleSpeed = 4;
  PlaceTableView(multiplier_, kMultiplier, kMultiplierX, kMultiplierY, 20, false)->cycleSpeed = 4;
  PlaceTableView(banner_, kWishBanner, kBannerX, kBannerY, 20, false);
  PlaceTableView(plate_, kDenominationPlate, kPlateX, kPlateY, 20, true)->SetCel(denomination_);
  PlaceTableView(coinDrop_, kCoinDrop, kCoinDropX, kCoinDropY, 25, false)->cycleSpeed = kCoinSpeed;
  PlaceTableView(lights_[0], kPayLights, kPayX, kPayY, 20, true)->cycleSpeed = kLightSpeed;
  for (int32_t i = 1; i < 3; ++i) {
    PlaceTableView(lights_[i], kHighlights, kPayX, kPayY, 20, false)->cycleSpeed = kLightSpeed;
  }
}

void DizizCabinet::PlaySound(int32_t which, int32_t sound, int32_t loops) {
  DizizRoom* room = TheDizizRoom();
  qorSound* s = room ? room->Sound(which) : nullptr;
  if (!s) return;
  // Zero leaves the sound's loop setting untouched.
  if (loops != 0) s->SetLoop(loops);
  s->Play(sound, -1, nullptr, -1);
}

// --- lights -----------------------------------------------------------------------------------

void DizizCabinet::StartAttractLights() {
  lights_[1]->Hide();
  lights_[2]->Hide();
  lights_[0]->Show();
  lights_[0]->SetCycle(new qorForward());
}

void DizizCabinet::StopLights() {
  for (auto& l : lights_) {
    l->SetCycle(nullptr);
    l->Hide();
  }
}

void DizizCabinet::ShowBetLights(int32_t oldBet, int32_t n) {
  // A bet that falls to zero leaves the lights as they are.
  if (n == 0) return;
  lights_[1]->Hide();
  lights_[2]->Hide();
  lights_[0]->SetCycle(nullptr);
  lights_[0]->Show();
  // A rise of one coin, or any fall, jumps straight to the column. A larger rise runs through the
  // columns: from 0 to 3 coins it starts at cel 21 and ends at 23.
  if (n <= oldBet + 1) {
    lights_[0]->SetCel(kBetColumnCel + n);
    return;
  }
  if (oldBet == 0) lights_[0]->SetCel(kBetColumnCel + 1);
  lights_[0]->SetCycle(new qorCycleForwardTo(kBetColumnCel + n, nullptr));
}

// Expects coins 1 to 3 and a symbol 0 to 6, the seven pay rows. For 2 coins and symbol 3 the row
// highlight is cel 3, the column highlight cel 8 and the flashing pay cell (2 - 1) * 7 + 3 = 10.
void DizizCabinet::ShowWinLights(int32_t coins, int32_t symbol) {
  lights_[1]->SetCycle(nullptr);
  lights_[1]->SetCel(symbol);
  lights_[2]->SetCycle(nullptr);
  lights_[2]->SetCel(coins + 6);
  lights_[0]->SetCel((coins - 1) * 7 + symbol);
  lights_[0]->SetCycle(new qorFlash(0, 0, 1));
  for (auto& l : lights_) l->Show();
}

// --- the genie and the windows ------------------------------------------------------------------

void DizizCabinet::ShowOverlay(bool on) {
  if (on) overlay_->Show();
  else overlay_->Hide();
}

void DizizCabinet::PlaySpinStart(qorScript* caller) {
  ShowOverlay(false);
  figure_->cycleSpeed = kFigureSpeed;
  figure_->SetView(kFigureSpinStart);
  figure_->SetCel(0);
  figure_->SetCycle(new qorEndLoop(caller));
}

void DizizCabinet::PlaySpinEnd(qorScript* caller) {
  figure_->cycleSpeed = kFigureSpeed;
  figure_->SetView(kFigureSpinEnd);
  figure_->SetCel(0);
  figure_->SetCycle(new qorEndLoop(caller));
}

void DizizCabinet::PlayIdleFigure() {
  figure_->cycleSpeed = kFigureSpeed;
  figure_->SetView(kFigureIdle);
  figure_->SetCycle(new qorForward());
}

void DizizCabinet::FadeOutSymbols() {
  for (auto& w : windows_) {
    w->cycleSpeed = kWindowSpeed;
    // No caller is passed, so no script waits for these fades. A window already at 0 finishes on
    // its first step and is simply hidden.
    w->SetCycle(new DizizFadeCycle(false, nullptr));
  }
}

void DizizCabinet::Reveal(int32_t w, int32_t symbol, bool fadePrevious, qorScript* caller) {
  figure_->cycleSpeed = kFigureSpeed;
  // The view is changed only on the first reveal, so the genie's waving is not restarted for each
  // window.
  if (figure_->GetView() != kFigureSpinLoop) {
    figure_->SetView(kFigureSpinLoop);
    figure_->SetCycle(new qorForward());
  }
  DizizIcon* icon = windows_[w].get();
  icon->SetCel(symbol);
  icon->Show();
  icon->cycleSpeed = kWindowSpeed;
  icon->SetCycle(new DizizFadeCycle(true, caller));
  if (fadePrevious) {
    // The windows form a ring: the one before window 0 is window 2. Its fade cues nobody, so the
    // script is woken once per reveal, by the new window.
    DizizIcon* previous = windows_[w == 0 ? 2 : w - 1].get();
    if (previous->GetOpacity() > 0) previous->SetCycle(new DizizFadeCycle(false, nullptr));
  }
}

void DizizCabinet::FadeMultiplierIn(int32_t wish) {
  multiplier_->cycleSpeed = 4;
  // A negative wish means none is held; cel 0 then stands in for it.
  multiplier_->SetCel(wish < 0 ? 0 : wish);
  multiplier_->SetOpacity(0);
  multiplier_->Show();
  multiplier_->SetCycle(new DizizFadeCycle(true, nullptr));
}

// Rebuilds the wish's pictures from the rules alone, whatever an interrupted animation left
// behind. Without a machine it shows no wish.
void DizizCabinet::SyncWishDisplay() {
  const int32_t wish = rules_ ? rules_->Wish() : -1;
  if (wish >= 0) {
    wishPicture_->SetView(kWishGranted);
    // ShowWishReplaced starts over only from this last cel, so a held wish has to rest on it.
    wishPicture_->SetCel(kWishGrantedCels - 1);
    wishPicture_->SetCycle(nullptr);
    wishPicture_->Show();
    // A multiplier still fading keeps its cycle and is not forced to full opacity.
    if (multiplier_->GetCycle() == nullptr) {
      multiplier_->SetCel(wish);
      multiplier_->SetOpacity(255);
      multiplier_->Show();
    }
    banner_->Show();
  } else {
    wishPicture_->SetCycle(nullptr);
    wishPicture_->Hide();
    multiplier_->SetCycle(nullptr);
    multiplier_->Hide();
    banner_->Hide();
  }
}

// --- the meters on the readouts --------------------------------------------------------------------

void DizizCabinet::Sync() {
  if (!rules_) return;
  credits_->SetValue(rules_->Credits());
  win_->SetValue(rules_->Win());
  if (rules_->Bet() != shownBet_) {
    // shownBet_ must still hold the old bet here, since the lights choose between a jump and a run
    // by comparing the two.
    ShowBetLights(shownBet_, rules_->Bet());
    shownBet_ = rules_->Bet();
  }
  bet_->SetValue(rules_->Bet());
  if (rules_->Empties() != seenEmpties_) {
    // Recorded even when the script is not sent to the empty state, so an emptying during a spin
    // is not acted on later. Evaluate tests the credits itself when that spin ends.
    seenEmpties_ = rules_->Empties();
    if (auto* script = TheDizizRoom() ? dynamic_cast<DizizRoomScript*>(TheDizizRoom()->GetScript()) : nullptr) {
      if (idle_) script->GoTo(DizizRoomScript::kEmpty);
    }
  }
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(player_.get(), false);
}
