// The four-reel machine's set-up and display parts: the seat, the buttons,
// the rolling readouts, the bonus clock, the reels' spin pieces and the idle
// and win animations (the game actions are in DoroPlay.cpp).

#include "games/doro/DoroCabinet.h"

#include <cstdlib>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "games/doro/DoroRoom.h"
#include "games/doro/DoroSounds.h"
#include "platform/system/Random.h"

using namespace dorores;
using casinoroom::PlaceTableView;

namespace {

// Higher priorities lie in front: the cabinet at 2 is behind the parts at 10 and the reels at 20,
// and Build adds to the part priority to put the stop overlays (25) and the flash (30) over the
// reels.
constexpr int32_t kCabinetPriority = 2, kPartPriority = 10, kReelPriority = 20, kButtonPriority = 1500;
constexpr int32_t kDigitsOfMeters = 9;
constexpr int32_t kTimerTicks = 5;
constexpr int32_t kSymbolCycleSpeed = 11, kMeterCycleSpeed = 13, kFlashCycleSpeed = 8;
/// The win display's cel of each symbol 0..7.
constexpr int32_t kWinCels[8] = {4, 3, 0, 1, 2, 5, 6, 7};
/// The collection icons' first cel of each symbol (the wild is never collected).
constexpr int32_t kIconFirstCel[8] = {0, -1, 2, 4, 6, 8, 10, 12};

}  // namespace

DoroCabinet* TheDoroCabinet() { return DoroCabinet::Current(); }

// --- the bonus clock -------------------------------------------------------------------

void DoroTimer::Init() {
  qorProp::Init();
  for (int32_t i = 0; i < 3; ++i) {
    if (!digits_[i]) PlaceTableView(digits_[i], kTimerDigit, kTimerXs[i], kTimerY, kPartPriority, true)->SetCel(0);
  }
}

// The end is kept as a point in game time, so a late wake-up delays the display but does not
// lengthen the bonus.
DoroTimerScript::DoroTimerScript(DoroTimer* timer)
    : timer_(timer), end_(casinoroom::GameTime() + kBonusTicks) {
  timer_->expired = false;
}

// However the script goes away, its timer is left marked as expired.
DoroTimerScript::~DoroTimerScript() { timer_->expired = true; }

// Redraws the clock from the time left: 3725 ticks are 62 whole seconds, shown as 1, 0 and 2.
// Division drops the part second, so the bonus ends once fewer than 60 ticks remain, just over
// 7200 ticks after a start at 7260.
void DoroTimerScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  const int32_t secs = (end_ - casinoroom::GameTime()) / 60;
  const int32_t shown = secs < 0 ? 0 : secs;
  timer_->Digit(0)->SetCel(shown / 60);
  timer_->Digit(1)->SetCel(shown % 60 / 10);
  timer_->Digit(2)->SetCel(shown % 60 % 10);
  if (secs <= 0) {
    timer_->expired = true;
    if (DoroCabinet* m = TheDoroCabinet()) m->OnBonusTimerExpired();  // removes this script
    // The machine has deleted this object by now, so no member may be touched and no wake-up may
    // be asked for.
    return;
  }
  SetNextState(0);
  WakeAfter(kTimerTicks);
}

// --- the spin's cycles -------------------------------------------------------------------

void DoroAccelerateCycle::Attach(qorProp* prop) {
  qorForward::Attach(prop);
  // The speed lives in the prop and the last cycle left it lowered, so each new cycle must set it
  // back to its start.
  prop->cycleSpeed = start_;
  lastSpeedUp_ = Now();
}

// Speeds up by at most one tick a call, however late the call comes, and only once more than
// interval_ ticks have passed. A reel set to 12, 2 and 10 therefore needs ten steps of at least 11
// ticks each to reach full speed.
int32_t DoroAccelerateCycle::PickFrame() {
  const int32_t now = Now();
  if (std::abs(now - lastSpeedUp_) > interval_) {
    lastSpeedUp_ = now;
    if (client_->cycleSpeed > minimum_) --client_->cycleSpeed;
  }
  return qorCycle::PickFrame();
}

void DoroEndLoop::FinishCycle() {
  client_->Hide();
  qorCycle::FinishCycle();
}

// --- the machine -------------------------------------------------------------------------

DoroCabinet::~DoroCabinet() {
  for (auto& b : buttons_) b.reset();
  // The countdown's destructor writes to its timer, so it is removed while the timer still exists.
  if (bonusTimer_) bonusTimer_->SetScript(nullptr);
}

// The order matters: the rules' machine borrows the wallet, so the player is seated first, and
// Sync uses the rules and the readouts without checking each part, so it comes last. The clear and
// empty counts are copied beforehand so that the first Sync does not take old counts for news.
void DoroCabinet::Setup() {
  SeatPlayer();
  const ::Game* settings = casinoroom::TheGame();
  denomination_ = doro::MachineDenomination(settings ? settings->machineDenomination : doro::kDefaultDenomination);
  rules_ = std::make_unique<doro::DoroMachine>(*wallet_, denomination_);
  idle_ = true;
  seenClears_ = rules_->Clears();
  seenEmpties_ = rules_->Empties();
  Build();
  Sync();
}

void DoroCabinet::Build() {
  MakeButtons([](int32_t i, MachineButton& b) {
    const bool cashOut = i == kCashOut;
    casinoroom::InitTableButton(b, cashOut ? kCashOutButton : kButtons, kButtonXs[i], kButtonY, kButtonPriority);
    // Cash Out has a picture of its own with three cels, so its normal cel 1 is used twice. The
    // other buttons share one picture with four cels each: Spin, button 3, takes cels 12 to 15.
    if (cashOut) b.SetCels(1, 2, 0, 1);
    else b.SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
    b.Disable();
  });
  for (int32_t k = 0; k < 4; ++k) {
    PlaceTableView(reelWindows_[k], kReelSymbols, kReelXs[k], kReelY, kReelPriority, false);
    PlaceTableView(spinningReels_[k], kSpinningReel, kReelXs[k], kReelY, kPartPriority, false);
  }
  MakeMoneySlot(kMoneySlot, kMoneySlotX, kMoneySlotY, kButtonPriority);
  for (int32_t i = 0; i < 2; ++i) {
    PlaceTableView(stopOverlays_[i], kStopOverlay, kPairXs[i], kPairY, kPartPriority + 15, false)->SetCel(i);
    PlaceTableView(decorations_[i], kDecorations, kNeonXs[i], kNeonY, kPartPriority, true)->SetCel(i);
  }
  for (auto* counter : {&creditReadout_, &winReadout_, &betReadout_}) {
    // A readout that already exists is kept, as is the bonus clock below, so building again does
    // not replace them.
    if (*counter) continue;
    const bool bet = counter == &betReadout_;
    *counter = std::make_unique<DoroCounter>(bet ? 1 : kDigitsOfMeters);
    DoroCounter* c = counter->get();
    if (qorPlane* plane = casinoroom::TablePlane()) c->SetPlane(plane);
    c->SetPriority(kPartPriority);
    c->SetPosition(bet ? kBetReadoutX : counter == &creditReadout_ ? kCreditReadoutX : kWinReadoutX,
                   bet ? kBetReadoutY : kReadoutY);
    c->Init();
    c->SetPosition(bet ? kBetReadoutX : counter == &creditReadout_ ? kCreditReadoutX : kWinReadoutX,
                   bet ? kBetReadoutY : kReadoutY);
    c->Show();
  }
  if (!bonusTimer_) {
    bonusTimer_ = std::make_unique<DoroTimer>();
    if (qorPlane* plane = casinoroom::TablePlane()) bonusTimer_->SetPlane(plane);
    bonusTimer_->Init();
  }
  PlaceTableView(stopFlash_, kStopFlash, kFlashX, kFlashY, kPartPriority + 20, false)->cycleSpeed = kFlashCycleSpeed;
  qorProp* display = PlaceTableView(symbolDisplay_, kSymbolDisplay, kDisplayX, kDisplayY, kPartPriority, true);
  display->cycleSpeed = kSymbolCycleSpeed;
  PlaceTableView(bonusMeter_, kBonusMeter, kMeterX, kMeterY, kPartPriority, true)->cycleSpeed = kMeterCycleSpeed;
  StartSymbolIdle();
  StartMeterIdle();
  PlaceTableView(spinAnimation_, kSpinAnimation, kRoadX, kRoadY, kPartPriority, true);
  PlaceTableView(cabinet_, kCabinet, 0, 0, kCabinetPriority, true);
  PlaceTableView(denominationPlate_, kDenominationPlate, kPlateX, kPlateY, kPartPriority, true)->SetCel(denomination_);
  for (auto& icon : collectionIcons_) PlaceTableView(icon, kCollectionIcon, 0, 0, kPartPriority + 5, false);
  // The reels show a losing layout until the first spin.
  Random& random = ApplicationRandom();
  // Keeping this layout in reelSymbols_ also makes ShownWinningSymbol report a loss until a spin
  // replaces it.
  reelSymbols_ = doro::LayoutFor(doro::kNoOutcome, random);
  for (int32_t k = 0; k < 4; ++k) {
    reelWindows_[k]->SetCel(reelSymbols_[k]);
    reelWindows_[k]->Show();
  }
}

void DoroCabinet::PlaySound(int32_t which, int32_t sound, qorScript* caller) {
  DoroRoom* room = TheDoroRoom();
  qorSound* s = room ? room->Sound(which) : nullptr;
  if (s) s->Play(sound, -1, caller, -1);
  else if (caller) caller->WakeAfter(0);
}

// --- the display follows the machine --------------------------------------------------------

void DoroCabinet::Sync() {
  if (!rules_) return;
  creditReadout_->SetValue(rules_->Credits());
  betReadout_->SetValue(rules_->CoinsBet());
  winReadout_->SetValue(rules_->WinCredits());
  // The rules only count clears and empties; comparing with the last counts seen catches a change
  // whichever action caused it. Clears are handled before empties because HideCollection hides the
  // bonus meter, which StartMeterIdle may have to show again.
  if (rules_->Clears() != seenClears_) {
    seenClears_ = rules_->Clears();
    HideCollection();
  }
  if (rules_->Empties() != seenEmpties_) {
    seenEmpties_ = rules_->Empties();
    StartSymbolIdle();
    if (!rules_->BonusRunning()) StartMeterIdle();
  }
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(player_.get(), false);
}

void DoroCabinet::StartSymbolIdle() {
  symbolDisplay_->SetCycle(new qorForward());
  symbolDisplay_->Show();
}

void DoroCabinet::StartMeterIdle() {
  bonusMeter_->SetCycle(new qorForward());
  bonusMeter_->Show();
}

// The meter doubles as the collection's level, so it is left alone while a bonus runs, and it
// stays on screen, without its cycle, while collected symbols remain. The win display is cleared
// in either case.
void DoroCabinet::StopIdle() {
  if (!rules_ || !rules_->BonusRunning()) {
    bonusMeter_->SetCycle(nullptr);
    if (!rules_ || rules_->CollectedCount() == 0) bonusMeter_->Hide();
  }
  symbolDisplay_->SetCycle(nullptr);
  symbolDisplay_->Hide();
}

void DoroCabinet::ShowWinSymbol(int32_t s) {
  // The display has cels for symbols 0 to 7 only, so other symbols leave it unchanged.
  if (s < 0 || s > 7) return;
  symbolDisplay_->SetCel(kWinCels[s]);
  symbolDisplay_->SetCycle(new qorFlash(0, 0, 1));
  symbolDisplay_->Show();
}

// The level changes when the first badge of a tier arrives, at 1, 2, 4 and 7 symbols. Counts such
// as 3, 5 and 6 match no branch and keep the cel already shown. Any running cycle is removed
// first, since it would change the cel again.
void DoroCabinet::ShowMeterLevel(int32_t filled) {
  bonusMeter_->SetCycle(nullptr);
  if (filled == 1) bonusMeter_->SetCel(3);
  else if (filled == 2) bonusMeter_->SetCel(2);
  else if (filled == 4) bonusMeter_->SetCel(1);
  else if (filled == 7) bonusMeter_->SetCel(0);
  bonusMeter_->Show();
}

void DoroCabinet::ShowCollected(int32_t slot, int32_t symbol) {
  // The wild's first cel is -1, so this check also keeps it from being used as an icon.
  if (slot < 0 || slot >= doro::kCollectionSlots || symbol < 0 || symbol > 7 || kIconFirstCel[symbol] < 0) return;
  ShowMeterLevel(slot + 1);
  Random& random = ApplicationRandom();
  qorView* icon = collectionIcons_[slot].get();
  // Each symbol has two icon cels, so symbol 3 shows cel 4 or 5. The offsets below move the badge
  // by up to two pixels each way from its slot's home.
  icon->SetCel(kIconFirstCel[symbol] + static_cast<int32_t>(random.Range(2)));
  const int32_t dy = static_cast<int32_t>(random.Range(5)) - 2;
  const int32_t dx = static_cast<int32_t>(random.Range(5)) - 2;
  icon->SetPosition(kIconHomes[slot][0] + dx, kIconHomes[slot][1] + dy);
  icon->Show();
}

void DoroCabinet::HideCollection() {
  for (auto& icon : collectionIcons_) icon->Hide();
  bonusMeter_->SetCycle(nullptr);
  bonusMeter_->Hide();
}

// --- the spin's pieces ----------------------------------------------------------------------

void DoroCabinet::StartReels() {
  // The decided symbols are copied here; StopReels and ShownWinningSymbol work from this copy, not
  // from the rules.
  if (rules_) reelSymbols_ = rules_->CurrentSpin().reels;
  ShowStopOverlays(false);
  for (int32_t k = 0; k < 4; ++k) {
    // Random first cels keep the four reels from turning in step.
    spinningReels_[k]->SetCel(static_cast<int32_t>(ApplicationRandom().Range(kSpinningCels)));
    spinningReels_[k]->Show();
    spinningReels_[k]->SetCycle(new DoroAccelerateCycle(12, 2, 10));
    reelWindows_[k]->Hide();
  }
  spinAnimation_->SetCycle(new DoroAccelerateCycle(15, 5, 13));
}

void DoroCabinet::ShowStopOverlays(bool on) {
  for (auto& o : stopOverlays_) {
    if (on) o->Show();
    else o->Hide();
  }
}

void DoroCabinet::FlashStop() {
  // The end loop finishes on the last cel, so each flash has to be put back to the first.
  stopFlash_->SetCel(0);
  stopFlash_->Show();
  stopFlash_->SetCycle(new DoroEndLoop());
}

// Needs no spin in progress: it removes the cycles and shows reelSymbols_ whatever the reels were
// doing, so ShowDecidedSpin can use it to cut a spin short.
void DoroCabinet::StopReels() {
  for (int32_t k = 0; k < 4; ++k) {
    spinningReels_[k]->SetCycle(nullptr);
    spinningReels_[k]->Hide();
    reelWindows_[k]->SetCel(reelSymbols_[k]);
    reelWindows_[k]->Show();
  }
  StopSpinAnimation();
}

void DoroCabinet::StopSpinAnimation() { spinAnimation_->SetCycle(nullptr); }

int32_t DoroCabinet::ShownWinningSymbol() const {
  return doro::IsWin(reelSymbols_) ? doro::WinningSymbol(reelSymbols_) : -1;
}

// Picks the sound from the symbols on the reels. A sound of 0 means silence: for a loss, for
// symbol 5, which has no case, and for symbol 8 while a bonus runs.
void DoroCabinet::PlayWinSound() {
  const int32_t s = ShownWinningSymbol();
  int32_t sound = 0;
  switch (s) {
    case 0: case 1: sound = kSoundJackpot; break;
    case 2: sound = kSoundWin2; break;
    case 3: case 4: sound = kSoundWin34; break;
    case 6: sound = kSoundWin6; break;
    case 7: sound = kSoundWin7; break;
    case 8: sound = rules_ && rules_->BonusRunning() ? 0 : kSoundCredits; break;
    case 9: sound = kSoundBreaker; break;
    default: break;
  }
  if (sound != 0) PlaySound(DoroRoom::kWinSound, sound);
}
