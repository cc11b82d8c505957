// The dialogs' shared conventions, the ante question and the make-play dialog.

#include <cstdio>

#include "casino/room/RoomHelpers.h"
#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

constexpr int32_t kItemPriority = 1;
constexpr char kSpace = ' ';
constexpr char kEscape = 27;
constexpr int32_t kLeftTop = qorText::kJustifyLeft | qorText::kJustifyTop;
constexpr int32_t kLeftMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;

struct MakePlayButton {
  const char* label;
  int32_t x;
  char key1, key2;
  int16_t answer;
};
// The order matters: ButtonOfCommand and Press both turn a command or answer into an index here. A
// zero key2 means no second hotkey.
constexpr MakePlayButton kMakePlayButtons[3] = {{"Check", 22, 'c', kSpace, kAnswerCheckCall},
                                                {"Open...", 94, 'r', 'o', kAnswerOpenRaise},
                                                {"Fold", 166, 'f', 0, kAnswerFold}};
constexpr int32_t kButtonRowWithCall = 101, kButtonRowNoCall = 74;

}  // namespace

/// The dialog sound while a network session exists (the room exists only then).
void PlayDialogSound() {
  if (TheKIVRoom()) PlayTableSound(art::kSoundDialog);
}

// --- the conventions ------------------------------------------------------------------------

KIVDialogButton* KIVPokerDialogBox::MakeButton(const char* label, int32_t x, int32_t y, char key, char secondKey,
                                               bool spaceButton, KIVDialogButton::Action action) {
  // owned_ holds the button, so the returned pointer is only borrowed and must not be deleted by
  // the dialogs.
  KIVDialogButton* button = owned_.Make<KIVDialogButton>(std::move(action));
  AddButton(button, kButtonView, x, y, kItemPriority, label, art::kLabelFont, art::kLabelHighlightFont,
            art::kLabelDisabledFont);
  if (spaceButton) button->SetCels(4, 5, 6, 7);
  if (key) button->SetHotkey(key);
  if (secondKey) button->SetSecondHotkey(secondKey);
  button->Enable();
  // Controls start hidden; Open or Setup shows them along with their dialog.
  button->Hide();
  return button;
}

qorText* KIVPokerDialogBox::MakeText(const char* text, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h,
                                     int32_t justify) {
  qorText* t = owned_.Make<qorText>();
  AddText(t, text, font, w, h, x, y, kItemPriority, justify);
  t->Hide();
  return t;
}

// Hiding comes first, and it also blocks a second answer, because the choice handlers ignore input
// while the dialog is not shown.
void KIVPokerDialogBox::Answer(int16_t slot, int16_t answer) {
  Hide();
  answered_ = 1;
  if (KIVRoomPoker* room = TheKIVRoom()) room->SetAnswer(slot, answer);
}

// --- the ante dialog ---------------------------------------------------------------------------

void KIVAnteDialog::Init() {
  // A repeated call keeps the existing buttons instead of adding a second set.
  if (ante_) return;
  ante_ = MakeButton("Ante", 18, 36, 'a', kSpace, true, [this] { Choose(kAnswerAnte); });
  sitOut_ = MakeButton("Sit Out", 18, 62, 's', kEscape, false, [this] { Choose(kAnswerSitOut); });
}

void KIVAnteDialog::Open() {
  Show();
  if (ante_) ante_->Show();
  if (sitOut_) sitOut_->Show();
  PlayDialogSound();
}

void KIVAnteDialog::Choose(int16_t answer) {
  // Without this, a repeated click or hotkey would count the hand twice.
  if (!IsShown()) return;
  Answer(kPhaseAnte, answer);
  KIVDialogButton* button = answer == kAnswerAnte ? ante_ : sitOut_;
  if (button) button->SetState(0);
  KIVPokerGame* game = TheKIVGame();
  // Counted for sitting out as well as for the ante, with or without a client.
  if (game) game->CountHandPlayed();
  // With a client, the answer is sent and the local steps below are skipped. It was stored in the
  // room beforehand, as SendAnte takes no argument.
  if (KIVPokerClient* client = ThePokerClient()) {
    client->SendAnte();
    return;
  }
  if (!game) return;
  // The human's status has to be set before CanDeal is asked, so that the new choice is part of
  // the decision to deal.
  if (KIVPokerPlayer* human = game->GetPlayer(kLocalHumanSeat)) human->SetPlaying(answer == kAnswerAnte ? kInHand : kOutOfHand);
  if (game->CanDeal()) game->StartDeal();
}

// --- the make-play dialog --------------------------------------------------------------------

void KIVMakePlayDialog::Init() {
  if (buttons_[0]) return;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const MakePlayButton& b = kMakePlayButtons[i];
    buttons_[i] = MakeButton(b.label, b.x, kButtonRowWithCall, b.key1, b.key2, i == 0,
                             [this, answer = b.answer] { Press(answer); });
  }
  bankText_ = MakeText("", art::kAmountFont, 150, 44, 80, 15, kLeftMiddle);
  callText_ = MakeText("", art::kAmountFont, 150, 70, 80, 15, kLeftMiddle);
  bankLabel_ = MakeText("Bankroll:", art::kSmallLabelFont, 98, 45, 55, 15, kLeftTop);
  callLabel_ = MakeText("Amount to Call:", art::kSmallLabelFont, 64, 71, 90, 15, kLeftTop);
}

// The commands must be consecutive from check/call to fold, as the offset is used directly as the
// index.
KIVDialogButton* KIVMakePlayDialog::ButtonOfCommand(int32_t command) const {
  if (command < kCommandCheckCall || command > kCommandFold) return nullptr;
  return buttons_[static_cast<size_t>(command - kCommandCheckCall)];
}

// callUnits and the game's minimum bet are in bet units and are multiplied here, while bank is
// already money. A call of 4 units at a unit of 5 is 20; with a bank of 15 it is cut to 15, and
// that is the amount shown beside "Call".
void KIVMakePlayDialog::Setup(int32_t bank, int32_t callUnits, uint32_t raiseAllowed, uint32_t nothingToCall,
                              int32_t raiseAmount, uint32_t raiseWording, uint32_t openBarred, int32_t /*ignored*/,
                              int32_t minRaise, int32_t maxRaise) {
  KIVPokerGame* game = TheKIVGame();
  const int32_t unit = game ? game->GetBetUnit() : 1;
  int32_t toCall = callUnits * unit;
  const int32_t minimumBet = (game ? game->GetMinimumBet() : 0) * unit;
  if (game) game->SetPlayCommands(1, toCall == 0);
  minRaise_ = minRaise;
  maxRaise_ = maxRaise;
  // Facing more than the bank, the person can only call all in.
  if (bank < toCall) toCall = bank;
  if (KIVRoomPoker* room = TheKIVRoom()) room->SetAnswer(kPhaseMakePlay, 0);
  // Before Init there are no controls to set up, though the limits and the cleared answer are
  // already stored.
  if (!buttons_[0]) return;
  buttons_[1]->SetLabel("Raise...");
  buttons_[2]->Enable();
  // Decides the picture, the height of the button row, the first button's label and whether the
  // call texts appear, so these change together.
  const bool noCall = toCall <= 0;
  SetPic(noCall ? art::kMakePlayNoCallPicture : art::kMakePlayPicture, 0);
  for (size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->SetPosition(kMakePlayButtons[i].x, noCall ? kButtonRowNoCall : kButtonRowWithCall);
  buttons_[0]->SetLabel(noCall ? "Check" : "Call");
  if (!noCall) {
    char text[32];
    KIVAmountText(toCall, text, sizeof text);
    callText_->SetText(text);
  }
  bankText_->SetText(FormatMoney(bank).c_str());
  buttons_[1]->SetLabel(toCall == 0 && raiseWording == 0 ? "Open..." : "Raise...");
  bool raiseOn;
  // With a raiseAmount of -1, what remains after the call must cover the minimum bet. A bank of 30
  // facing a call of 20 keeps 10, so a minimum of 15 disables the button.
  if (raiseAmount == -1 && bank - toCall < minimumBet) {
    raiseOn = false;
  } else if (nothingToCall) {
    // With nothing to call, only the opening bar counts; raiseAllowed and raiseAmount matter in
    // the branch below, when there is a bet to answer.
    raiseOn = openBarred == 0;
  } else {
    raiseOn = raiseAmount != 0 && raiseAllowed != 0;
  }
  if (raiseOn) buttons_[1]->Enable();
  else buttons_[1]->Disable();
  Show();
  for (KIVDialogButton* b : buttons_) b->Show();
  bankText_->Show();
  bankLabel_->Show();
  if (noCall) {
    callLabel_->Hide();
    callText_->Hide();
  } else {
    callLabel_->Show();
    callText_->Show();
  }
  PlayDialogSound();
}

void KIVMakePlayDialog::HideControls() {
  for (KIVDialogButton* b : buttons_) {
    if (b) b->Hide();
  }
  if (bankText_) bankText_->Hide();
}

// Without a client, any answer wakes the hand script, which reads it from the room. With a client,
// check, call and fold are sent at once, while open or raise first goes on to the bet dialog for
// an amount.
void KIVMakePlayDialog::Press(int16_t answer) {
  if (!IsShown()) return;
  KIVPokerGame* game = TheKIVGame();
  if (game) game->SetPlayCommands(0, 0);
  HideControls();
  Answer(kPhaseMakePlay, answer);
  // Answers are numbered from 1 in button order, hence the offset.
  buttons_[static_cast<size_t>(answer - 1)]->SetState(0);
  KIVPokerClient* client = ThePokerClient();
  KIVRoomPoker* room = TheKIVRoom();
  if (answer != kAnswerOpenRaise || !client) {
    if (client) client->SendBet();
    else if (room) room->WakeHandScript();
    return;
  }
  // Online the bet dialog chooses the amount; its OK sends the bet.
  if (!room) return;
  room->ShowPhaseDialog(kPhaseBet);
  KIVBetDialog* bet = room->BetDialog();
  const KIVTableMirror& m = client->Mirror();
  // If the mirror names no valid seat to act, the client's own seat is used; the check below then
  // guards the array lookups.
  const int32_t seat = m.seatToAct >= 0 && m.seatToAct < kTableSeats ? m.seatToAct : client->OwnSeat();
  if (!bet || seat < 0 || seat >= kTableSeats) return;
  const int32_t bank = m.bank[static_cast<size_t>(seat)];
  const int32_t seatBet = m.roundBet[static_cast<size_t>(seat)];
  if (m.betToCall > seatBet) {
    bet->SetRaiseMode();
    // The cost of calling is set aside first: with a bank of 100, a bet to call of 20 and 5
    // already in, the dialog opens with 85.
    bet->Open(bank - (m.betToCall - seatBet), minRaise_, maxRaise_, 0);
  } else {
    bet->SetBetMode();
    bet->Open(bank, minRaise_, maxRaise_, 0);
  }
}

}  // namespace netpoker
