// The slot machine's set-up, its pieces on the screen and the room script
// (the phases are in SlotMachineBetting, SlotMachineSpin and
// SlotMachineSettle).

#include "games/slots/SlotMachine.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/slots/SlotsInternal.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsSounds.h"
#include "games/slots/SlotsTextScroller.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"

using namespace slotsres;
using namespace slotsscreen;

namespace {

// The machine that exists now, or null; the constructor sets it and the destructor clears it. The
// room script reaches the machine through it.
SlotMachine* gMachine = nullptr;

}  // namespace

SlotMachine* TheSlotMachine() { return gMachine; }

// A missing application, settings file or key reads as off.
bool slotsscreen::SettingOn(const char* key) {
  VApplication* app = GetApplication();
  IniFile* ini = app ? app->GetSettings() : nullptr;
  return ini && ini->GetInt(key, 0) != 0;
}

// --- the seat --------------------------------------------------------------------

// --- controls --------------------------------------------------------------------

SlotsButton::SlotsButton(int32_t index, SlotMachine* machine)
    : MachineButton(index, kButtonCommands[index]), machine_(machine) {}

// Bets and spins call the machine directly, while cashing out goes through the room script, whose
// state can wait for the coins to fall. The click sounds even when the bet is then refused.
void SlotsButton::Activate() {
  if (!IsEnabled() || !machine_) return;
  machine_->PlaySound(1, kSoundButton);
  switch (index_) {
    case SlotMachine::kBetMax:
      if (!machine_->BetMax()) machine_->RefuseFull();
      break;
    case SlotMachine::kBetOne: machine_->BetOne(); break;
    case SlotMachine::kPlayMax: machine_->PlayMax(); break;
    case SlotMachine::kSpin: machine_->Spin(); break;
    default: machine_->GoTo(SlotsRoomScript::kCashOut); break;
  }
}

void SlotsMoneyInsert::Activate() {
  if (machine_) machine_->OpenCreditDialog();
}

// An event that is already claimed or lies outside the arm passes through unchanged, and a null
// event gives 0. The arm works under the same condition as the spin button, so a pull cannot start
// a spin while that button is disabled.
int32_t SlotsArm::HandleEvent(qorEvent* event) {
  if (!event || event->claimed || !machine_ || !ContainsEvent(event)) return event ? event->claimed : 0;
  if (event->type == MOUSE_DOWN && machine_->IsSpinEnabled()) {
    // Claimed before the spin starts, so the same click is not taken by another control that
    // respects the claim.
    event->claimed = 1;
    SetCel(0);
    SetCycle(new qorEndLoop());
    machine_->PlaySound(0, kSoundArm);
    machine_->Spin();
  }
  return event->claimed;
}

// --- a reel ------------------------------------------------------------------------

SlotsReel::SlotsReel(SlotMachine* machine, int32_t index) : machine_(machine), index_(index) {
  for (int32_t row = 0; row < 3; ++row) {
    casinoroom::MakeTableView(cells_[row], 0, kReelPriority);
  }
  // This extra view is the holder of the shake script; the three cells are what the script moves.
  casinoroom::MakeTableView(bounce_, 0, kReelPriority);
}

SlotsReel::~SlotsReel() {
  // The shake script keeps plain pointers to this reel and to bounce_, so it is removed while both
  // still exist.
  if (bounce_) bounce_->SetScript(nullptr);
}

// Moves the cells without touching x_ and y_, so the reel's resting place survives a shake.
// SetPosition is the one that records a new place.
void SlotsReel::MoveCells(int32_t x, int32_t y) {
  for (int32_t row = 0; row < 3; ++row) cells_[row]->SetPosition(x, y + row * cellHeight_);
}

void SlotsReel::Shake() {
  const ::Game* game = casinoroom::TheGame();
  // With animations switched off the reel stays still and Bouncing remains false, so nothing has
  // to wait for it.
  if (!bounce_ || (game && !game->AnimationsEnabled())) return;
  const auto amplitude = static_cast<int32_t>(ApplicationRandom().Range(kBounceAmplitude));
  bounce_->SetScript(new ShakeReelScript(this, bounce_.get(), amplitude));
}

// True as long as the script is attached; ShakeReelScript detaches itself in its last state.
bool SlotsReel::Bouncing() const { return bounce_ && bounce_->GetScript() != nullptr; }

ShakeReelScript::ShakeReelScript(SlotsReel* reel, qorProp* holder, int32_t amplitude)
    : reel_(reel), holder_(holder), x_(reel->X()), y_(reel->Y()), amplitude_(amplitude) {}

// States 0 to 3 are the swings, 4 puts the cells back and the one after removes the script. The
// resting place was taken from the reel when the script was made, so moving the reel during a
// shake would be undone at state 4.
void ShakeReelScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  // Down, up by half, down by a quarter, up by an eighth, home.
  static constexpr int32_t kDivisor[] = {1, -2, 4, -8};
  static constexpr int32_t kTicks[] = {7, 7, 4, 4};
  if (state < 4) {
    // Each offset is measured from the resting place, not from the last swing. An amplitude of 10
    // gives +10, -5, +2 and -1, as integer division drops the fraction; an amplitude of 3 gives
    // +3, -1, 0 and 0.
    reel_->MoveCells(x_, y_ + amplitude_ / kDivisor[state]);
    WakeAfter(kTicks[state]);
  } else if (state == 4) {
    reel_->MoveCells(x_, y_);
    WakeAfter(0);
  } else {
    holder_->SetScript(nullptr);  // deletes this script: nothing of it is used after
  }
}

void SlotsReel::Hide() {
  for (auto& cell : cells_) cell->Hide();
}

void SlotsReel::Show() {
  for (auto& cell : cells_) cell->Show();
}

void SlotsReel::SetPosition(int32_t x, int32_t y) {
  x_ = x, y_ = y;
  for (int32_t row = 0; row < 3; ++row) cells_[row]->SetPosition(x, y + row * cellHeight_);
}

// Each row has its own loop of the symbol view; the cel, set by ShowAround, picks the symbol.
void SlotsReel::SetSymbolView(int32_t view) {
  for (int32_t row = 0; row < 3; ++row) {
    cells_[row]->SetView(view);
    cells_[row]->SetLoop(row);
  }
}

void SlotsReel::Place(int32_t x, int32_t y, int32_t cellHeight) {
  // The height must be stored first, because SetPosition spaces the rows by it: y 100 and height
  // 60 put them at 100, 160 and 220.
  cellHeight_ = cellHeight;
  SetPosition(x, y);
}

void SlotsReel::ShowAround(int32_t middle) {
  const int32_t type = machine_->Type();
  const int32_t stops = slots::MachineTypeOf(type).stopsPerReel;
  for (int32_t row = 0; row < 3; ++row) {
    // Stops run upwards on the glass: middle 5 shows stop 6 on top, 5 in the centre and 4 below.
    // WrapStop is needed at both ends of the strip, where middle + 1 or middle - 1 leaves its
    // range.
    const int32_t stop = slots::WrapStop(middle + 1 - row, stops);
    cells_[row]->SetCel(slots::SymbolAt(type, index_, stop));
  }
}

// --- the machine -----------------------------------------------------------------

SlotMachine::SlotMachine() {
  // Set before Setup has run, so the room script can find the machine in its first state.
  gMachine = this;
  tutorial::SelectTutorial(kTutorialSlots);
}

SlotMachine::~SlotMachine() {
  // The buttons hold a plain pointer to the machine, so they go first, while the rest of it is
  // still whole.
  for (auto& b : buttons_) b.reset();
  if (CasinoRoom* room = casinoroom::Room()) {
    for (const int32_t command : {kCommandControls, kCommandPlayers, kCommandStatistics}) room->EnableCommand(command, true);
  }
  gMachine = nullptr;
}

// Can be called again: the player, wallet, rules and pictures are made once, and later calls just
// refresh the display. The order matters, since the wallet wraps the player and the rules are
// given the wallet.
void SlotMachine::Setup() {
  if (!player_) {
    player_ = std::make_unique<MachineGambler>();
    player_->LoadBank();
    wallet_ = std::make_unique<GamblerWallet>(player_.get());
  }
  if (!rules_) {
    const ::Game* settings = casinoroom::TheGame();
    type_ = settings ? settings->slotMachineType : 0;
    // A type or denomination out of range falls back to 0 or 3, because both are used as table
    // indexes in Build and BuildLights.
    if (!slots::IsValidType(type_)) type_ = 0;
    denomination_ = settings ? settings->slotDenomination : 3;
    if (denomination_ < 0 || denomination_ >= slots::kDenominationCount) denomination_ = 3;
    const bool vehicle = settings && settings->slotMachineArgument != 0;
    rules_ = std::make_unique<slots::SlotsMachine>(*wallet_, type_, denomination_, vehicle);
    // The rule can change the type, so it has to run before Build picks the views by type_. The
    // result is written back to the game so both agree.
    type_ = rules_->ApplyBrokenFruitRule(SettingOn("AlwaysBrokenFruit"), ApplicationRandom());
    if (::Game* game = casinoroom::TheGame()) game->slotMachineType = type_;
    Build();
  }
  Refresh();
}

void SlotMachine::Build() {
  casinoroom::MakeTableView(face_, kFaceViews[type_], kFacePriority)->SetPosition(0, 0);
  face_->Show();
  casinoroom::MakeTableView(frontOverlay_, kFrontOverlayBase + type_, kFrontOverlayPriority)->SetPosition(0, 0);
  frontOverlay_->Show();
  const slots::MachineType& mt = slots::MachineTypeOf(type_);
  for (int32_t k = 0; k < 3; ++k) {
    reels_[k] = std::make_unique<SlotsReel>(this, k);
    reels_[k]->SetSymbolView(kSymbolViews[type_]);
    reels_[k]->Place(kReelXs[k], mt.reelY, mt.symbolSpacing);
    // The symbols seen before the first pull are random and belong to no result.
    reels_[k]->ShowAround(static_cast<int32_t>(ApplicationRandom().Range(mt.stopsPerReel)));
    reels_[k]->Show();
    // The spinning picture lies at the same place as the reel's cells and is not shown here.
    casinoroom::MakeTableView(spinners_[k], kSpinViews[type_], kSpinPriority)->SetPosition(kReelXs[k], mt.reelY);
    spinners_[k]->cycleSpeed = kSpinCycleSpeed;
  }
  for (int32_t i = 0; i < kButtonCount; ++i) {
    buttons_[i] = std::make_unique<SlotsButton>(i, this);
    casinoroom::InitTableButton(*buttons_[i], kButtonBase + i, kButtonXs[i], kButtonY, kControlPriority);
  }
  moneySlot_ = std::make_unique<SlotsMoneyInsert>(this);
  casinoroom::InitTableButton(*moneySlot_, kMoneySlot, kMoneySlotX, kMoneySlotY, kControlPriority);
  // The money slot is enabled at once, so credits can be bought; the five-way button row is left
  // as created.
  moneySlot_->Enable();
  arm_ = std::make_unique<SlotsArm>(this);
  if (qorPlane* plane = casinoroom::TablePlane()) arm_->SetPlane(plane);
  arm_->SetView(kArm);
  arm_->Init();
  arm_->SetPixelHit(1);
  arm_->SetPosition(kArmX, kArmY);
  arm_->SetPriority(kArmPriority);
  arm_->cycleSpeed = kArmCycleSpeed;
  arm_->Show();
  // The text starts right of the meter's caption. The three different offsets still end on the
  // same margin: 60 - 66, 76 - 82 and 84 - 90 all stop 6 short of the meter's width.
  MakeText(creditText_, kCreditMeterX + 60, kMeterY, kMeterW - 66, kMeterH, kMeterFont, qorText::kJustifyRight);
  MakeText(betText_, kBetMeterX + 76, kMeterY, kMeterW - 82, kMeterH, kMeterFont, qorText::kJustifyRight);
  MakeText(winText_, kWinMeterX + 84, kMeterY, kMeterW - 90, kMeterH, kMeterFont, qorText::kJustifyRight);
  MakeText(messageText_, kWindowX, kPayY + kPayH + 2, kWindowW, 18, kCaptionFont, qorText::kJustifyCentre);
  spinSound_ = std::make_unique<qorSound>();
  stopSound_ = std::make_unique<qorSound>();
  winSound_ = std::make_unique<qorSound>();
  bigWinSound_ = std::make_unique<qorSound>();
  BuildLights();
}

// Creates the lamps and signs with their places and speeds, but shows just those that belong to an
// idle machine. It relies on type_, denomination_ and rules_ being final, which Setup sees to
// before Build.
void SlotMachine::BuildLights() {
  const bool threeLine = slots::IsThreeLine(type_);
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t y = CoinLightY(type_, i);
    casinoroom::MakeTableView(coinLights_[i], kCoinLights[i], kLightPriority)->SetPosition(kCoinLightX, y);
    coinLights_[i]->SetCel(0);
    // Machines without three lines get the lights too, but they stay unshown here, so other code
    // can use the pointers for every type.
    if (threeLine) coinLights_[i]->Show();
    // A second copy on the same spot: the steady light stands still on cel 0, this one has a cycle
    // speed for blinking.
    casinoroom::MakeTableView(coinLightBlinks_[i], kCoinLights[i], kLightPriority)->SetPosition(kCoinLightX, y);
    coinLightBlinks_[i]->cycleSpeed = 8;
    casinoroom::MakeTableView(lineLightsA_[i], kBetIndicatorViews[type_], kGlassLightPriority)->SetPosition(0, 0);
    lineLightsA_[i]->cycleSpeed = 8;
    casinoroom::MakeTableView(lineLightsB_[i], kRowMarkViews[type_], kGlassLightPriority)->SetPosition(0, 0);
    lineLightsB_[i]->cycleSpeed = 8;
  }
  casinoroom::MakeTableView(betIndicator_, kBetIndicatorViews[type_], kGlassLightPriority)->SetPosition(0, 0);
  betIndicator_->cycleSpeed = 8;
  casinoroom::MakeTableView(jackpotDisplay_, kJackpotViews[type_], kGlassLightPriority)->SetPosition(kJackpotX, kJackpotY);
  jackpotDisplay_->cycleSpeed = 6;
  // The winner's lamps stand round the pay glass (their cels carry the place).
  casinoroom::MakeTableView(winnerFlash_, kWinnerFlash, kWinnerPriority)->SetPosition(0, 0);
  winnerFlash_->cycleSpeed = 6;
  casinoroom::MakeTableView(coinTray_, kCoinTray, kTrayPriority)->SetPosition(kTrayX, kTrayY);
  coinTray_->cycleSpeed = 2;
  casinoroom::MakeTableView(denominationSign_, kDenominationSigns[denomination_], kSignPriority)
      ->SetPosition(kDenominationX, kDenominationY);
  denominationSign_->Show();
  ShowVehicle();
  casinoroom::MakeTableView(insertAnimation_, kInsertBill, kInsertPriority)->SetPosition(kMoneySlotX, kInsertY);
  insertAnimation_->cycleSpeed = 4;
  if (threeLine) {
    casinoroom::MakeTableView(marqueePanel_, kMarqueePanel, kMarqueePanelPriority)->SetPosition(0, 0);
    marqueePanel_->Show();
  }
  // The scroller is made for every type, but the panel and the first message are for three-line
  // machines. The broken flag is set before that message is requested.
  marquee_ = std::make_unique<SlotsTextScroller>(kMarqueeLeft, kMarqueeTop, kMarqueeRight, kMarqueeBottom,
                                                 kMarqueePriority);
  if (threeLine) {
    marquee_->SetBroken(type_ == slots::kBrokenFruitType);
    marquee_->NextMessage();
  }
}

void SlotMachine::ShowVehicle() {
  const ::Game* game = casinoroom::TheGame();
  // View 0 stands for no picture. The view object is created even then, and is shown when the
  // rules offer a vehicle and there is a picture for it.
  const int32_t view = game ? game->GetVehiclePrize().secondView : 0;
  casinoroom::MakeTableView(vehiclePicture_, view, kVehiclePriority)->SetPosition(kVehicleX, kVehicleY);
  if (rules_ && rules_->HasVehiclePrize() && view != 0) vehiclePicture_->Show();
}

// An undelivered vehicle prize keeps the machine busy after the reels have stopped.
bool SlotMachine::Busy() const { return spinning_ || (rules_ && rules_->VehiclePending()); }

// Gives -1 when there is no room or no script, which no state of the room script should use.
int32_t SlotMachine::RoomState() const {
  SlotsRoom* room = TheSlotsRoom();
  qorScript* script = room ? room->GetScript() : nullptr;
  return script ? script->GetState() : -1;
}

bool SlotMachine::IsSpinEnabled() const {
  return buttons_[kSpin] && buttons_[kSpin]->IsEnabled();
}

void SlotMachine::SetText(qorText* text, const char* value) {
  if (!text) return;
  text->SetText(value);
  text->Show();
}

// A button already in the wanted state is not switched again; instead the room's command is set
// directly, which brings it back in line if something else changed it.
void SlotMachine::SetButtonEnabled(int32_t index, bool on) {
  SlotsButton* b = buttons_[index].get();
  if (!b) return;
  if (on && !b->IsEnabled()) b->Enable();
  else if (!on && b->IsEnabled()) b->Disable();
  else if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kButtonCommands[index], on);
}

void SlotMachine::PlaySound(int32_t channel, int32_t sound, int32_t loops) {
  CasinoRoom* room = casinoroom::Room();
  // Without a room or a sound on that channel the call does nothing, so callers need no check.
  qorSound* s = room ? room->GetSound(channel) : nullptr;
  if (!s) return;
  s->SetLoop(loops);
  s->Play(sound, -1, nullptr, -1);
}

void SlotMachine::GoTo(int32_t state) {
  SlotsRoom* room = TheSlotsRoom();
  // The request is dropped when the room is running some other kind of script, since the state
  // numbers mean something just in SlotsRoomScript.
  if (auto* script = room ? dynamic_cast<SlotsRoomScript*>(room->GetScript()) : nullptr) script->GoTo(state);
}

// --- the room script -------------------------------------------------------------

void SlotsRoomScript::GoTo(int32_t state) {
  // The next state is chosen before the wake-up, so the script goes there and not to the state
  // that would follow in order.
  SetNextState(state);
  WakeAfter(0);
}

// Setup, bought credits and the vehicle award pass on to kReady by themselves. The ready, insert,
// spin and pay states stay put until a dialog, a sub-script or a control moves the script on.
// Without a machine a state does nothing.
void SlotsRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  SlotMachine* machine = TheSlotMachine();
  if (!machine) return;
  switch (state) {
    case kSetup:
      machine->Setup();
      GoTo(kReady);
      break;
    case kReady:
      machine->CheckOutOfMoney();
      break;
    case kInsertMoney:
      if (CasinoRoom* room = casinoroom::Room()) room->ShowCreditDialog();
      break;
    case kCreditsBought:
      // The bought credits are put on display before kReady checks whether the player is out of
      // money.
      machine->Refresh();
      GoTo(kReady);
      break;
    case kSpin:
      // The reels run as a sub-script that is handed this script, so the room remains in kSpin
      // while they turn.
      SetSubScript(new SpinReelsScript(this));
      break;
    case kPay:
      machine->PayPull();
      break;
    case kCashOut:
      // The coins' fall into the tray ends it (or at once when nothing was paid).
      if (!machine->CashOut()) GoTo(kReady);
      break;
    case kVehicle:
      machine->AwardVehicle();
      GoTo(kReady);
      break;
    default:
      break;
  }
}
