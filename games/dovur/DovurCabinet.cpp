// The "Dovur ode Rova" cabinet: its set-up, the game actions, the spin and
// its settlement, and the vault scene's win animations.

#include "games/dovur/DovurCabinet.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "games/dovur/DovurResources.h"
#include "games/dovur/DovurRoom.h"
#include "games/dovur/DovurSounds.h"
#include "platform/system/Random.h"

using namespace dovurres;

namespace {

// The one cabinet that TheDovurCabinet hands out; the constructor sets it and the destructor
// clears it.
DovurCabinet* gMachine = nullptr;

constexpr int32_t kBodyPriority = 2, kReelPriority = 5, kReadoutPriority = 10, kOverlayPriority = 15,
                  kLampPriority = 20, kButtonPriority = 1500;
constexpr int32_t kLampSpeed = 10, kDialSpeed = 5, kWinLightSpeed = 15, kSceneSpeed = 8;
constexpr int32_t kReelSpeed = 4;
/// The step of the win animations, and the jackpot's pause with the vault open.
constexpr int32_t kAnimationTicks = 8, kJackpotHoldTicks = 600, kBonusPauseTicks = 45;
// Passed to the room's GoTo and handed back through nextState, so these must equal the state
// numbers of the room script.
constexpr int32_t kScriptIdle = 1, kScriptSpin = 2, kScriptBonus = 4, kScriptShortWin = 5, kScriptFullWin = 6,
                  kScriptJackpot = 7, kScriptJackpotClose = 8;

// The room's sound 1, shared by the reel loop, the coins and the vault door; null while there is
// no room, and the helpers below then do nothing.
qorSound* MachineSound() {
  CasinoRoom* room = casinoroom::Room();
  return room ? room->GetSound(1) : nullptr;
}

void PlayMachineSound(int32_t sound, int32_t loops = 0) {
  if (qorSound* s = MachineSound()) {
    // Set on each call because the sound object is shared: the reels ask for -1, and the coins
    // that follow need 0 again.
    s->SetLoop(loops);
    s->Play(sound, -1, nullptr, -1);
  }
}

void StopMachineSound() {
  if (qorSound* s = MachineSound()) s->Stop();
}

// Fills the owning slot and returns a plain pointer for further set-up; the view lives as long as
// the slot holds it.
template <class T>
T* MakeView(std::unique_ptr<T>& slot, int32_t view, int32_t x, int32_t y, int32_t priority, bool shown) {
  T* v = casinoroom::MakeTableView(slot, view, priority);
  v->SetPosition(x, y);
  v->SetCel(0);
  if (shown) v->Show();
  return v;
}

}  // namespace

DovurCabinet* TheDovurCabinet() { return gMachine; }

DovurCabinet::DovurCabinet() { gMachine = this; }

DovurCabinet::~DovurCabinet() {
  // The buttons go first, while TheDovurCabinet still returns this object.
  for (auto& b : buttons_) b.reset();
  gMachine = nullptr;
}

// --- set-up ----------------------------------------------------------------------------

void DovurCabinet::SetUp() {
  // Built in the order of dependence: the wallet works on the player, and the rules work on the
  // wallet. Each part is made once, so a second SetUp keeps the credits and coins in the machine
  // and just restarts the idle display.
  if (!player_) {
    player_ = std::make_unique<DovurPlayer>();
    player_->LoadBank();
    wallet_ = std::make_unique<GamblerWallet>(player_.get());
  }
  if (!rules_) {
    const ::Game* settings = casinoroom::TheGame();
    denomination_ = settings ? settings->machineDenomination : dovur::kDefaultDenomination;
    // The setting is checked here because denomination_ also picks the cel of the denomination
    // sign in Build.
    if (!ValidDenomination(denomination_)) denomination_ = dovur::kDefaultDenomination;
    rules_ = std::make_unique<dovur::Machine>(*wallet_, denomination_);
    Build();
  }
  idle_ = true;
  StartAttract();
  Refresh();
}

void DovurCabinet::Build() {
  Random& random = ApplicationRandom();
  for (int32_t i = 0; i < 4; ++i) {
    DovurButton* b = (buttons_[i] = std::make_unique<DovurButton>(i)).get();
    if (qorPlane* plane = casinoroom::TablePlane()) b->SetPlane(plane);
    b->SetView(kButtonViews[i]);
    b->SetPriority(kButtonPriority);
    b->Init();
    b->SetPosition(kButtonXs[i], kButtonY);
    b->SetPriority(kButtonPriority);
    b->SetCels(1, 2, 0, 1);
    b->SetPixelHit(1);
    if (i <= kBetOne) b->Enable();
    else b->Disable();
    b->Show();
  }
  for (int32_t i = 0; i < 3; ++i) {
    qorProp* reel = MakeView(reels_[i], kReelStopped + i, kReelXs[i], kReelY, kReelPriority, true);
    // In the stopped views the cel number is the symbol number, as StopReel also assumes, so the
    // opening picture is a random symbol on each reel.
    reel->SetCel(static_cast<int32_t>(random.Range(dovur::kSymbolCount)));
    reel->cycleSpeed = kReelSpeed;
  }
  MakeView(payLamp_, kPayLamp, kPayX, kPayY, kLampPriority, false)->cycleSpeed = kLampSpeed;
  MakeView(rowLamp_, kRowLamp, kPayX, kPayY, kLampPriority, false)->cycleSpeed = kLampSpeed;
  MakeView(body_, kBody, 0, 0, kBodyPriority, true);
  moneyInsert_ = std::make_unique<DovurMoneyInsert>();
  casinoroom::InitTableButton(*moneyInsert_, kBillFeeder, kFeederX, kFeederY, kButtonPriority);
  moneyInsert_->Enable();
  MakeView(multiplierSign_, kMultiplierSign, kSignX, kSignY, kReelPriority + 1, false);
  MakeView(multiplierLight_, kMultiplierLight, kSignLightX, kSignLightY, kReelPriority, false);
  qorProp* dial = MakeView(dial_, kDial, kDialX, kDialY, kReelPriority, true);
  // LastCel is an index, so one is added to let the last cel be drawn too.
  dial->SetCel(static_cast<int32_t>(random.Range(static_cast<uint32_t>(dial->LastCel() + 1))));
  dial->cycleSpeed = kDialSpeed;
  MakeView(winLight_, kWinLight, kLightX, kLightY, kLampPriority, false)->cycleSpeed = kWinLightSpeed;
  MakeView(winScene_, kSceneIdle, kSceneX, kSceneY, kLampPriority, true)->cycleSpeed = kSceneSpeed;
  MakeView(jackpotOverlay_, kJackpotBanner6, kSceneX, kSceneY, kLampPriority + 1, false)->cycleSpeed = kSceneSpeed;
  MakeView(denominationSign_, kDenominationSign, kDenomX, kDenomY, kLampPriority, true)->SetCel(denomination_);
  // Places a readout by its right edge and centres it in the meter's height. With a right edge of
  // 200 and six digits 10 wide, it starts at 200 - 60 = 140.
  const auto readout = [](std::unique_ptr<DovurNumbersReadout>& slot, int32_t digits, int32_t right) {
    slot = std::make_unique<DovurNumbersReadout>(digits);
    if (qorPlane* plane = casinoroom::TablePlane()) slot->SetPlane(plane);
    slot->Init();
    slot->SetPriority(kReadoutPriority);
    slot->SetPosition(right - digits * kDigitW, kMeterY + (kMeterH - kDigitH) / 2);
    slot->Show();
  };
  readout(creditsReadout_, 6, kCreditsX + kCreditsW - kMeterPad);
  readout(winReadout_, 5, kWinX + kWinW - kMeterPad);
  readout(betReadout_, 1, kBetX + kBetW - kMeterPad);
}

// --- buttons and readouts ------------------------------------------------------------------

void DovurCabinet::Refresh() {
  if (!rules_) return;
  if (creditsReadout_) creditsReadout_->SetValue(rules_->Credits());
  if (betReadout_) betReadout_->SetValue(rules_->CoinsBet());
  if (winReadout_) winReadout_->SetValue(rules_->WinCredits());
  if (CasinoRoom* room = casinoroom::Room()) room->UpdateBankDisplay(player_.get(), false);
}

void DovurCabinet::SetButton(int32_t i, bool on) {
  DovurButton* b = buttons_[i].get();
  if (!b) return;
  if (on) b->Enable();
  else b->Disable();
}

void DovurCabinet::EnableButtons() {
  for (int32_t i = 0; i < 4; ++i) SetButton(i, true);
  // Spin stays off until a coin is bet; BetOne and BetMax turn it on.
  if (rules_ && rules_->CoinsBet() == 0) SetButton(kSpin, false);
}

void DovurCabinet::DisableButtons() {
  for (int32_t i = 0; i < 4; ++i) SetButton(i, false);
}

// --- lamps, beacons and the multiplier ----------------------------------------------------

void DovurCabinet::StartAttract() {
  // Build makes both lamps together, so testing one covers the other. The same test guards the
  // lamp methods below.
  if (!payLamp_) return;
  rowLamp_->SetCycle(nullptr);
  rowLamp_->Hide();
  payLamp_->SetView(kPayLamp);
  payLamp_->SetCel(0);
  payLamp_->Show();
  payLamp_->SetCycle(new DovurPayoutCycle());
}

void DovurCabinet::StopLamps() {
  if (!payLamp_) return;
  for (qorProp* lamp : {payLamp_.get(), rowLamp_.get()}) {
    lamp->SetCycle(nullptr);
    lamp->Hide();
  }
}

void DovurCabinet::ShowWinLamps(int32_t coins, int32_t symbol) {
  if (!payLamp_ || coins < 1 || coins > 3 || symbol < 1) return;
  StopLamps();
  // The pay lamp has one view for each number of coins, in a row from kPayLamp. Cels run from the
  // highest symbol down: symbol 7 is cel 0 and symbol 1 is cel 6.
  payLamp_->SetView(kPayLamp + coins - 1);
  payLamp_->SetCel(7 - symbol);
  rowLamp_->SetCel(7 - symbol);
  payLamp_->Show();
  rowLamp_->Show();
  // The pay lamp flashes while the row lamp stays lit.
  payLamp_->SetCycle(new qorFlash(-1, 0, 1));
}

void DovurCabinet::ShowMultiplier(int32_t index) {
  if (!multiplierSign_) return;
  if (index < 0) {
    multiplierSign_->Hide();
    multiplierLight_->Hide();
    return;
  }
  multiplierSign_->SetCel(index);
  multiplierSign_->Show();
  multiplierLight_->Show();
}

// Takes 0 to put the light out and silence the alarm, and -1 to flash with the alarm looping. A
// positive number, such as the 8 of a short win, flashes without the alarm.
void DovurCabinet::SetWinLight(int32_t n) {
  if (!winLight_) return;
  DovurRoom* room = TheDovurRoom();
  if (n == 0) {
    winLight_->SetCycle(nullptr);
    winLight_->Hide();
    if (room) room->StopAlarmSound();
    return;
  }
  winLight_->SetView(kWinLight);
  winLight_->Show();
  winLight_->SetCycle(new DovurFlashCycle(n, 0, n == -1 ? 1 : 0));
  if (n == -1 && room) room->PlayAlarmSound(kSoundAlarm, -1);
}

// --- the game actions ----------------------------------------------------------------------

void DovurCabinet::AfterCreditsTaken() {
  // Goes back to the attract display when neither credits nor bet coins remain. A coin still bet
  // keeps the lamps as they are.
  if (rules_->Credits() == 0 && rules_->CoinsBet() == 0) {
    StartAttract();
    if (winLight_) {
      winLight_->SetCycle(nullptr);
      winLight_->Hide();
    }
  }
}

void DovurCabinet::BetOne() {
  if (!rules_) return;
  // Noted before the bet, which may change the credits. EnterIdle turns Cash Out off at zero
  // credits, so a bet made from there has to turn it on again.
  const bool fromBank = rules_->Credits() == 0;
  if (!rules_->BetOne()) return;
  StopLamps();
  SetButton(kSpin, true);
  if (fromBank) SetButton(kCashOut, true);
  Refresh();
}

void DovurCabinet::BetMax() {
  if (!rules_) return;
  const bool fromBank = rules_->Credits() == 0;
  if (!rules_->BetMax()) return;
  StopLamps();
  SetButton(kSpin, true);
  if (fromBank) SetButton(kCashOut, true);
  Refresh();
}

void DovurCabinet::PlayMax() {
  BetMax();
  // Tried whether or not BetMax placed anything, so coins already bet are still played.
  Spin();
}

void DovurCabinet::Spin() {
  // Not while the reels or the wheel turn: the room script would lose the
  // spin's state to the one that sub-script hands back when it ends.
  DovurRoom* room = TheDovurRoom();
  qorScript* script = room ? room->GetScript() : nullptr;
  if (!rules_ || (script && script->GetSubScript())) return;
  // Draws the result before any reel moves. StopReel later shows what was drawn here, so the
  // animation has no influence on it.
  if (!rules_->Spin(ApplicationRandom())) return;
  // The spin is decided now: leaving from here on settles it.
  idle_ = false;
  DisableButtons();
  // Also ends an alarm left over from the last win.
  SetWinLight(0);
  Refresh();
  if (room) room->GoTo(kScriptSpin);
}

void DovurCabinet::CashOut() {
  // A pending spin has to be settled first, so its bet cannot be taken back once the result is
  // drawn.
  if (!rules_ || rules_->SpinPending()) return;
  const Money worth = rules_->CashOut();
  SetButton(kSpin, false);
  SetButton(kCashOut, false);
  AfterCreditsTaken();
  if (MoneyToCents(worth) > 0) PlayMachineSound(kSoundCoins);
  Refresh();
}

bool DovurCabinet::BuyCredits(int32_t n) {
  if (!rules_) return false;
  // Noted before buying, since the purchase changes it. The attract lamps stop with the first
  // credits, while later purchases leave the lamps alone.
  const bool empty = rules_->Credits() == 0 && rules_->CoinsBet() == 0;
  const int32_t bought = rules_->BuyCredits(n);
  if (bought <= 0) return false;
  if (empty) StopLamps();
  Refresh();
  return true;
}

Money DovurCabinet::AmountOnTable() const { return rules_ ? rules_->MoneyInMachine() : Money{}; }

void DovurCabinet::ResetMeters() {
  if (!rules_) return;
  rules_->ResetMeters();
  AfterCreditsTaken();
  Refresh();
}

void DovurCabinet::CheckOutOfMoney() {
  if (!rules_ || !player_ || !rules_->OutOfMoney() || player_->IsSkipping()) return;
  if (CasinoRoom* room = casinoroom::Room()) room->ShowOutOfMoneyDialog(player_.get());
}

void DovurCabinet::EnterIdle() {
  idle_ = true;
  EnableButtons();
  // Any other view means a win animation has just played. The scene goes back to its first cel,
  // the banner is hidden, and the light and alarm are stopped.
  if (winScene_ && winScene_->GetView() != kSceneIdle) {
    winScene_->SetView(kSceneIdle);
    winScene_->SetCel(0);
    winScene_->SetCycle(nullptr);
    jackpotOverlay_->SetCycle(nullptr);
    jackpotOverlay_->Hide();
    SetWinLight(0);
  }
  // Comes after EnableButtons, which turns all four on.
  if (rules_ && rules_->Credits() == 0) SetButton(kCashOut, false);
  Refresh();
  // Last, so the dialog appears over a machine that is idle and already shows its final meters.
  CheckOutOfMoney();
}

// --- the spin --------------------------------------------------------------------------------

void DovurCabinet::StartReels() {
  for (int32_t i = 0; i < 3; ++i) {
    qorProp* reel = reels_[i].get();
    reel->SetView(kReelSpinning + i);
    // A random starting cel for each reel keeps the three from turning in step.
    reel->SetCel(static_cast<int32_t>(ApplicationRandom().Range(kSpinCels)));
    reel->SetCycle(new qorForward());
  }
  PlayMachineSound(kSoundReelsTurn, -1);
}

void DovurCabinet::StopReel(int32_t i) {
  if (i < 0 || i > 2 || !rules_) return;
  // Played through the room and not on the machine's sound, where the turning loop runs until reel
  // 2 stops.
  if (DovurRoom* room = TheDovurRoom()) room->PlayStopSound(kSoundReelStop);
  if (i == 2) StopMachineSound();
  qorProp* reel = reels_[i].get();
  reel->SetCycle(nullptr);
  reel->SetView(kReelStopped + i);
  reel->SetCel(rules_->Result().symbol[i]);
}

void DovurCabinet::ShowCashedOutMessage() {
  CasinoRoom::ShowMessage("You have exceeded the maximum number of credits for this machine and will now be cashed out.",
                          "Dovur ode Rova", 0x2000);
}

// Pays the decided spin and tells the room script what comes next through the two out values,
// which start as idle with no wait. Symbols 2 to 4 lead to the short win, 5 to the full win and 6
// or above to the jackpot; symbol 1 keeps the idle state and gets lamps but no scene.
void DovurCabinet::SettleSpin(int32_t* nextState, int32_t* wakeTicks) {
  *nextState = kScriptIdle;
  *wakeTicks = 0;
  if (!rules_) return;
  const dovur::Settlement s = rules_->Settle(ApplicationRandom());
  // Kept for StepJackpotAnimation, which picks its banner from it in a later state.
  winSymbol_ = s.symbol;
  if (s.cashedOut) {
    ShowCashedOutMessage();
    SetButton(kSpin, false);
    SetButton(kCashOut, false);
    // Done before the win light is set below, because it hides that light; the other way round a
    // big win would lose its light.
    AfterCreditsTaken();
  }
  if (s.symbol < 0 || s.bonus) StopLamps();
  else if (rules_->Credits() != 0) ShowWinLamps(s.coins, s.symbol);
  Refresh();
  ShowMultiplier(-1);
  // The bonus has its own state, so this returns before a win light or scene is chosen.
  if (s.bonus) {
    *nextState = kScriptBonus;
    *wakeTicks = kBonusPauseTicks;
    return;
  }
  if (s.symbol >= 2 && s.symbol <= 4) {
    SetWinLight(8);
    *nextState = kScriptShortWin;
  } else if (s.symbol == 5) {
    SetWinLight(-1);
    *nextState = kScriptFullWin;
  } else if (s.symbol >= 6) {
    SetWinLight(-1);
    *nextState = kScriptJackpot;
  }
}

void DovurCabinet::SettleBeforeLeaving() {
  if (!rules_) return;
  // Asked before settling, which ends the pending state. The reels are then set straight to the
  // settled symbols, as the room script will not stop them any more.
  const bool spinning = rules_->SpinPending();
  rules_->SettleBeforeLeaving(ApplicationRandom());
  if (spinning) {
    for (int32_t i = 0; i < 3; ++i) StopReel(i);
  }
  StopMachineSound();
  Refresh();
}

// --- the vault scene -------------------------------------------------------------------------

int32_t DovurCabinet::Advance() {
  const int32_t c = winScene_->GetCel() + 1;
  winScene_->SetCel(c);
  return c;
}

void DovurCabinet::StepShortWinAnimation(int32_t* nextState, int32_t* wakeTicks) {
  *wakeTicks = kAnimationTicks;
  *nextState = kScriptShortWin;
  // The script enters this state again every 8 ticks, and each call shows one cel. The view tells
  // the first call from the rest: it switches to the scene at cel 0, and the calls after it
  // advance.
  if (winScene_->GetView() != kSceneWin) {
    winScene_->SetView(kSceneWin);
    winScene_->SetCel(0);
    return;
  }
  const int32_t c = Advance();
  // From cel 7 on, each step has a one in ten chance of ending the scene, and cel 18 ends it for
  // certain, 18 * 8 = 144 ticks after cel 0.
  if (c == 18 || (c > 6 && ApplicationRandom().Range(10) == 0)) *nextState = kScriptIdle;
}

void DovurCabinet::StepFullWinAnimation(int32_t* nextState, int32_t* wakeTicks) {
  *wakeTicks = kAnimationTicks;
  *nextState = kScriptFullWin;
  if (winScene_->GetView() != kSceneWin) {
    winScene_->SetView(kSceneWin);
    winScene_->SetCel(0);
    return;
  }
  const int32_t c = Advance();
  // Shares its view with the short win but runs on to the last cel, with the coins heard from cel
  // 18.
  if (c == 18) PlayMachineSound(kSoundCoins);
  if (c >= winScene_->LastCel()) *nextState = kScriptIdle;
}

void DovurCabinet::StepJackpotAnimation(int32_t* nextState, int32_t* wakeTicks) {
  *wakeTicks = kAnimationTicks;
  *nextState = kScriptJackpot;
  if (winScene_->GetView() != kSceneJackpot) {
    winScene_->SetView(kSceneJackpot);
    winScene_->SetCel(0);
    // Symbol 7 has its own banner, and other jackpots use the one for 6. The banner cycles by
    // itself until EnterIdle hides it.
    jackpotOverlay_->SetView(winSymbol_ == 7 ? kJackpotBanner7 : kJackpotBanner6);
    jackpotOverlay_->SetCel(0);
    jackpotOverlay_->SetCycle(new qorForward());
    jackpotOverlay_->Show();
    return;
  }
  const int32_t c = Advance();
  if (c == 18) PlayMachineSound(kSoundCoins);
  if (c >= winScene_->LastCel()) {
    // The hold view stays up for 600 ticks. Because it differs from the closing view, the first
    // StepJackpotClose call starts that one at cel 0.
    winScene_->SetView(kSceneJackpotHold);
    winScene_->SetCel(0);
    *nextState = kScriptJackpotClose;
    *wakeTicks = kJackpotHoldTicks;
  }
}

void DovurCabinet::StepJackpotClose(int32_t* nextState, int32_t* wakeTicks) {
  *wakeTicks = kAnimationTicks;
  *nextState = kScriptJackpotClose;
  if (winScene_->GetView() != kSceneJackpotClose) {
    winScene_->SetView(kSceneJackpotClose);
    winScene_->SetCel(0);
    return;
  }
  const int32_t c = Advance();
  if (c == 7) PlayMachineSound(kSoundVaultDoor);
  if (c == 9) {
    // Goes through the room's stop sound, apart from the machine's sound on which the vault door
    // began two cels earlier.
    if (DovurRoom* room = TheDovurRoom()) room->PlayStopSound(kSoundCoins);
  }
  // Idle follows, where EnterIdle puts the scene back and stops the light and alarm.
  if (c >= winScene_->LastCel()) *nextState = kScriptIdle;
}
