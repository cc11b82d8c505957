// The video poker machine's set-up, its pieces on the screen and the room
// script (the phases are in VideoPokerBetting, VideoPokerDeal and
// VideoPokerSettle).

#include "games/videopoker/VideoPoker.h"

#include <cstdio>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "games/videopoker/VPokerRoom.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "games/videopoker/VideoPokerSounds.h"
#include "games/videopoker/rules/VPMachineTypes.h"

using namespace vpres;
using namespace vpscreen;

namespace {

VideoPoker* gMachine = nullptr;

}  // namespace

VideoPoker* TheVideoPoker() { return gMachine; }

// --- the seat --------------------------------------------------------------------

// --- controls --------------------------------------------------------------------

VPButton::VPButton(int32_t index, VideoPoker* machine)
    : MachineButton(index, kButtonCommands[index]), machine_(machine) {}

// The button's index selects the action, and any index not named here cashes out. Each action
// tests the machine's state again itself, so the click sound plays even when the action then does
// nothing.
void VPButton::Activate() {
  if (!IsEnabled() || !machine_) return;
  machine_->PlaySound(1, kSoundButton);
  switch (index_) {
    case VideoPoker::kBetMax: machine_->BetMax(); break;
    case VideoPoker::kBetOne: machine_->BetOne(); break;
    case VideoPoker::kDiscardAll: machine_->DiscardAll(); break;
    case VideoPoker::kHoldAll: machine_->HoldAll(); break;
    case VideoPoker::kDealDraw: machine_->DealOrDraw(); break;
    default: machine_->CashOut(); break;
  }
}

void VPHoldButton::Activate() {
  if (machine_) machine_->ToggleHold(position_);
}

// A click is a left press and a release, both over this card; only the release toggles the hold.
// Each half claims the event, and an event already claimed elsewhere is left alone.
int32_t VPCardView::HandleEvent(qorEvent* event) {
  if (!event || event->claimed || !IsVisible() || !Contains(event->x, event->y)) {
    // A release away from the card, or one already claimed, ends the press, so a later release
    // over the card does not count as a click.
    if (event && event->type == MOUSE_UP) pressed_ = false;
    return 0;
  }
  const bool left = (event->modifiers & MOD_LEFT_BUTTON) != 0;
  if (event->type == MOUSE_DOWN && left && !pressed_) {
    pressed_ = true;
    event->claimed = 1;
  } else if (event->type == MOUSE_UP && pressed_) {
    pressed_ = false;
    event->claimed = 1;
    if (machine_) machine_->ToggleHold(position_);
  }
  return event->claimed;
}

void VPMoneyInsert::Activate() {
  if (machine_) machine_->OpenCreditDialog();
}

// --- the machine -----------------------------------------------------------------

VideoPoker::VideoPoker() {
  gMachine = this;
  tutorial::SelectTutorial(kTutorialBetting);
}

VideoPoker::~VideoPoker() {
  for (auto& b : buttons_) b.reset();
  gMachine = nullptr;
}

// The player and the rules are made on the first call only; a later call just deals the
// demonstration hand again and refreshes the meters. The order matters: the wallet is built on the
// player, the rules on the wallet, and StartChase and UpdateMeters need the pieces Build makes.
void VideoPoker::Start() {
  if (!player_) {
    player_ = std::make_unique<VPPlayer>();
    player_->LoadBank();
    wallet_ = std::make_unique<GamblerWallet>(player_.get());
  }
  if (!game_) {
    const ::Game* settings = casinoroom::TheGame();
    type_ = settings ? settings->videoPokerType : 0;
    // An unknown type falls back to 0 before it is used to pick the rules, the pay table picture
    // and the row count.
    if (!videopoker::IsValidType(type_)) type_ = 0;
    coinValue_ = videopoker::CoinValueOfDenomination(settings ? settings->videoPokerDenomination : 3);
    game_ = std::make_unique<videopoker::VPGame>(type_, coinValue_, *wallet_, ShuffleSeed());
    Build();
    StartChase();
  }
  DealDemonstrationHand();
  UpdateMeters();
}

// Makes each piece of the machine once. It reads type_ and coinValue_, so Start must have settled
// both before calling it.
void VideoPoker::Build() {
  qorPlane* plane = casinoroom::TablePlane();
  casinoroom::MakeTableView(payTable_, kPayTableBase + type_, kPayTablePriority)->SetPosition(kPayX, kPayY);
  payTable_->Show();
  casinoroom::MakeTableView(columnLight_, kColumnLight, kPayLightPriority);
  casinoroom::MakeTableView(rowLight_, kRowLight, kPayLightPriority + 1);
  const int32_t rows = videopoker::MachineTypeOf(type_).rowCount;
  // The chase pictures are ordered by the number of pay table rows: a table with kChaseFewestRows
  // rows takes the first picture, one with two rows more takes the third.
  casinoroom::MakeTableView(chase_, kChaseLightsBase + rows - kChaseFewestRows, kPayLightPriority)
      ->SetPosition(kPayX, kPayY);
  chase_->cycleSpeed = kChaseTicks;
  casinoroom::MakeTableView(coinTray_, kCoinTray, kControlPriority - 1)->SetPosition(kCoinDropX, kCoinDropY);
  coinTray_->Show();
  casinoroom::MakeTableView(coinDrop_, kCoinDrop, kCoinDropPriority)->SetPosition(kCoinDropX, kCoinDropY);
  coinDrop_->cycleSpeed = kCoinDropTicks;
  for (int32_t p = 0; p < videopoker::kHandSize; ++p) {
    cards_[p] = std::make_unique<VPCardView>(p, this);
    if (plane) cards_[p]->SetPlane(plane);
    cards_[p]->SetView(kCardBackView);
    cards_[p]->Init();
    cards_[p]->SetPosition(CardX(p), kCardY);
    cards_[p]->SetPriority(kCardPriority);
    cards_[p]->Show();
    casinoroom::MakeTableView(heldTags_[p], kHeldTag, kCardPriority + 2)->SetPosition(CardX(p), kHeldY);
    // The marker is centred across the card by halving the width left over, and its top sits 20
    // pixels above the card's lower edge.
    casinoroom::MakeTableView(wildMarkers_[p], kWildMarker, kCardPriority + 1)
        ->SetPosition(CardX(p) + (kCardWidth - kWildMarkerWidth) / 2, kCardY + kCardHeight - 20);
    holdButtons_[p] = std::make_unique<VPHoldButton>(p, this);
    casinoroom::InitTableButton(*holdButtons_[p], kHoldButton, CardX(p), kHoldButtonY, kControlPriority);
  }
  for (int32_t i = 0; i < kButtonCount; ++i) {
    // The index i ties together the Button enum, kButtonCommands, kButtonXs and the pictures from
    // kButtonBase, so all four must keep the same order.
    buttons_[i] = std::make_unique<VPButton>(i, this);
    casinoroom::InitTableButton(*buttons_[i], kButtonBase + i, kButtonXs[i], kButtonY, kControlPriority);
  }
  moneySlot_ = std::make_unique<VPMoneyInsert>(this);
  casinoroom::InitTableButton(*moneySlot_, kMoneySlot, kMoneySlotX, kMoneySlotY, kControlPriority);
  // UpdateMeters does not touch the money slot, so it is enabled once here; OpenCreditDialog turns
  // clicks away while the machine is busy or its script is not idle.
  moneySlot_->Enable();
  MakeText(winText_, kWinMeterX + 60, kMeterY, kMeterWidth - 68, kMeterHeight, kMeterFont, qorText::kJustifyRight);
  MakeText(betText_, kBetMeterX + 50, kMeterY, 82, kMeterHeight, kMeterFont, qorText::kJustifyRight);
  MakeText(creditText_, kCreditMeterX + 70, kMeterY, kMeterWidth - 78, kMeterHeight, kMeterFont,
           qorText::kJustifyRight);
  MakeText(resultText_, kResultX, kTitleY - 2, kResultWidth, kBannerHeight + 4, kScreenFont, qorText::kJustifyCentre);
  MakeText(coinValueText_, kCoinValueX, kTitleY - 2, kCoinValueWidth, kBannerHeight + 4, kCaptionFont,
           qorText::kJustifyCentre);
  char value[32] = "$";
  const Money coin = MakeMoney(coinValue_, 0);
  AppendMoneyText(value, &coin, false, true);
  SetText(coinValueText_.get(), value);
  winSound_ = std::make_unique<qorSound>();
  bigWinSound_ = std::make_unique<qorSound>();
}

void VideoPoker::SetText(qorText* text, const char* value) {
  if (!text) return;
  text->SetText(value);
  text->Show();
}

void VideoPoker::SetButtonEnabled(int32_t index, bool on) {
  VPButton* b = buttons_[index].get();
  if (!b) return;
  if (on && !b->IsEnabled()) b->Enable();
  else if (!on && b->IsEnabled()) b->Disable();
  else if (CasinoRoom* room = casinoroom::Room()) room->EnableCommand(kButtonCommands[index], on);
}

// Plays nothing when there is no room or the room has no sound for the channel. With loops at 0
// the channel's loop setting is left as it was.
void VideoPoker::PlaySound(int32_t channel, int32_t sound, int32_t loops) {
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(channel) : nullptr;
  if (!s) return;
  if (loops != 0) s->SetLoop(loops);
  s->Play(sound, -1, nullptr, -1);
}

// Does nothing unless the room exists and is running a VPokerRoomScript, so machine code can call
// it without checking first.
void VideoPoker::GoTo(int32_t state) {
  VPokerRoom* room = TheVPokerRoom();
  if (auto* script = room ? dynamic_cast<VPokerRoomScript*>(room->GetScript()) : nullptr) script->GoTo(state);
}

// The rules add a win or a purchase at once, while the meter waits for the cards or the coins.
// With 120 credits in the rules, 25 of them a win still pending, the meter shows 95.
int32_t VideoPoker::ShownCredits() const {
  return game_ ? game_->Credits() - pendingWin_ - droppingCredits_ : 0;
}

// --- the room script -------------------------------------------------------------

void VPokerRoomScript::GoTo(int32_t state) {
  SetNextState(state);
  WakeAfter(0);
}

// Start leads to idle, and a deal runs from kDealCards to kAnimate and back to idle through the
// machine's FinishDeal. Only some states choose their successor here; the others wait for the
// machine to call GoTo or for a cue.
void VPokerRoomScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  VideoPoker* machine = TheVideoPoker();
  if (!machine) return;
  switch (state) {
    case kStart:
      machine->Start();
      GoTo(kIdle);
      break;
    case kIdle:
      if (machine->Rules()->GetPhase() == videopoker::Phase::kHolding) {
        tutorial::SelectTutorial(kTutorialHolding);
        // Idle with the phase at kHolding means a dealt hand is fully face up, so this is where
        // its advice is put in the tutorial panel.
        machine->ShowAdvice();
      } else {
        tutorial::SelectTutorial(kTutorialBetting);
      }
      machine->CheckOutOfMoney();
      break;
    case kCreditDialog:
      // No next state is set here: the script stays put until BuyCredits sends it on, which it
      // does for a cancelled dialog too.
      if (CasinoRoom* room = casinoroom::Room()) room->ShowCreditDialog();
      break;
    case kMeters:
      machine->CreditsLanded();
      GoTo(kIdle);
      break;
    case kDealCards:
      machine->DealOrDrawCards();
      GoTo(kAnimate);
      break;
    case kAnimate:
      // The sub-script turns the cards and then has itself removed, so this state needs no wake-up
      // of its own.
      SetSubScript(new VPDealScript(this));
      break;
    default:
      break;
  }
}

// State 0 is a pause before the first card; state 1 then repeats, one card each time. A new hand
// takes six passes: five turn a card, and the sixth finds none left and finishes.
void VPDealScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  VideoPoker* machine = TheVideoPoker();
  if (!machine) return;
  if (state == 0) return WakeAfter(kDealPauseTicks);
  if (machine->DealNextCard()) {
    SetNextState(1);
    WakeAfter(kDealCardTicks);
    return;
  }
  // The caller is fetched first and its sub-script cleared last, because clearing it deletes this
  // object; nothing may use a member after that.
  qorScript* parent = GetCaller();
  machine->FinishDeal();
  if (parent) parent->SetSubScript(nullptr);  // deletes this script
}
