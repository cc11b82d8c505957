/*
 * Builds and runs the poker room's deal prompt, betting dialog and discard dialog on a shared view
 * group. For each dialog, Build makes the child views once through owned_, and Open later fills
 * them from the current game state and shows them, so Build has to come first. A click or hotkey
 * reaches a button's Activate, which forwards to its owner dialog; the dialog then calls a
 * callback or the choice object it was opened with. The betting and discard dialogs hold that
 * choice by pointer only, so it must stay alive while they can still use it.
 */
#include "poker/room/PokerDialogs.h"

#include "casino/dialogs/TutorialDialog.h"
#include "casino/dialogs/TutorialRecords.h"
#include "poker/room/PokerRoomArt.h"
#include "poker/table/view/CardView.h"

using namespace pokerroom;

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kDealButtonY = 65;
constexpr int32_t kAmountFont = 47;
constexpr int32_t kLabelTextFont = 2;
constexpr char kEnter = 13;
constexpr char kSpace = ' ';
constexpr int32_t kAmountPriority = 3;
constexpr int32_t kHintPriority = 100;
constexpr uint8_t kOpaque = 100;

// A zero key2 means the button has no second hotkey.
struct ButtonPlace {
  const char* label;
  int32_t y;
  char key1, key2;
};
// Order matters: entry b becomes button number b + 1, so Call is 1, Raise 2 and Fold 3, the
// numbers that Press and GetButton take.
constexpr ButtonPlace kBettingButtons[3] = {{"Call", 40, 'C', 0}, {"Raise", 72, 'R', 'O'}, {"Fold", 104, 'F', 0}};
constexpr int32_t kBettingButtonX = 16;
constexpr int32_t kAmountX = 85;
constexpr int32_t kCardButtonX[poker::kDiscardButtons] = {16, 77, 138, 199, 260};
constexpr int32_t kCardButtonY = 42;
constexpr int32_t kDiscardLabelY = 123;
constexpr int32_t kDiscardLabelWidth = 55;
// Each label stands centred under its card, the fifth well inside the tray.
constexpr int32_t DiscardLabelX(int32_t button) { return kCardButtonX[button] + (kCardWidth - kDiscardLabelWidth) / 2; }

}  // namespace

// --- the base ------------------------------------------------------------------

void PokerOkButton::Activate() {
  SetState(0);
  tutorial::SelectTutorial(tutorial::kNone);
  if (owner_) owner_->OnOK();
}

void PokerViewGroup::PlaceAt(int32_t x, int32_t y) { MoveTo(x, y, 1); }

// Only style 1 adds an OK button, and a second call adds no other because ok_ is already set. The
// deal and betting dialogs pass 0 and supply their own buttons.
void PokerViewGroup::AddButtons(int32_t style) {
  if (style != 1 || ok_) return;
  ok_ = owned_.Make<PokerOkButton>(this);
  AddButton(ok_, kButtonView, 0, 0, kItemPriority, "OK", kLabelFont, kLabelHighlightFont, -1);
  ok_->SetCels(4, 5, 6, 7);
  ok_->SetHotkey(kEnter);
  ok_->SetSecondHotkey(kSpace);
  ok_->Enable();
  // Centred, with the button's bottom edge 38 above the group's: in a group 300 wide and 200 high,
  // an 80 by 20 button lands at (110, 142).
  ok_->SetPosition(GetWidth() / 2 - ok_->GetWidth() / 2, GetHeight() - ok_->GetHeight() - 38);
}

// Puts a view into this group at the common item priority. A caller that wants another priority
// has to set it afterwards, as the discard marks do.
void PokerViewGroup::AddItem(qorFeature* item, bool shown) {
  item->SetPlane(this);
  item->SetPriority(kItemPriority);
  item->Init();
  if (shown) {
    item->Show();
  } else {
    item->Hide();
  }
}

// Records the answer before hiding; the discard dialog extends this with its callback.
void PokerViewGroup::OnOK() {
  answer_ = poker::kAnswerOk;
  Hide();
}

// --- the deal prompt ---------------------------------------------------------------

void PokerDealButton::Activate() {
  SetState(0);
  if (owner_) owner_->Deal();
}

void PokerDealDialog::Build() {
  SetPic(kDealDialogPicture);
  Center(0, 20);
  AddButtons(0);
  deal_ = owned_.Make<PokerDealButton>(this);
  AddButton(deal_, kButtonView, 0, kDealButtonY, kItemPriority, "Deal", kLabelFont, kLabelHighlightFont,
            kLabelDisabledFont);
  deal_->SetCels(4, 5, 6, 7);
  // The button was added at x 0 because its width is needed to centre it; only x changes here.
  deal_->SetPosition((GetWidth() - deal_->GetWidth()) / 2, kDealButtonY);
  deal_->SetHotkey('D');
  deal_->SetSecondHotkey(kSpace);
  deal_->Enable();
  limits_ = owned_.Make<qorText>();
  limits_->SetPlane(this);
  limits_->InitWithText(kAmountFont, "", GetWidth(), 30, -9, 30, kItemPriority,
                        qorText::kJustifyCentre | qorText::kJustifyMiddle);
  limits_->Show();
}

void PokerDealDialog::Open(poker::PokerGame& game, int32_t minimum) {
  const std::string text = poker::OpenDealPrompt(game, minimum);
  SetLimitsText(text.c_str());
  SetTitle(poker::PokerGameName(game.GetSelectedGame()), kTitleFont);
  Show();
  if (deal_) deal_->Show();
}

void PokerDealDialog::SetLimitsText(const char* text) {
  if (limits_) limits_->SetText(text);
}

// Does nothing unless the prompt is showing, so a repeated activation cannot deal twice. Hiding
// comes before the callback, so a prompt reopened by the callback stays open.
void PokerDealDialog::Deal() {
  if (!IsShown()) return;
  Hide();
  if (onDeal_) onDeal_();
}

// --- the play dialog -------------------------------------------------------------------

void PokerBettingButton::Activate() {
  SetState(0);
  if (owner_) owner_->Press(answer_);
}

void PokerPlayDialog::Build() {
  SetPic(kPlayDialogPicture);
  AddButtons(0);
  // Makes one amount text beside the buttons; the "$0" stands until Open writes the real amount.
  auto amount = [&](int32_t y) {
    qorText* text = owned_.Make<qorText>();
    text->SetPlane(this);
    text->InitWithText(kAmountFont, "$0", 84, 19, kAmountX, y, kItemPriority,
                       qorText::kJustifyLeft | qorText::kJustifyMiddle);
    text->SetPriority(kAmountPriority);
    text->Show();
    return text;
  };
  // Each amount starts 2 below the top of its button: 42 against Call's 40, 74 against Raise's 72.
  callText_ = amount(42);
  raiseText_ = amount(74);
  for (int32_t b = 0; b < 3; ++b) {
    PokerBettingButton* button = owned_.Make<PokerBettingButton>(this, b + 1);
    AddButton(button, kButtonView, kBettingButtonX, kBettingButtons[b].y, kItemPriority, kBettingButtons[b].label,
              kLabelFont, kLabelHighlightFont, kLabelDisabledFont);
    button->SetDefaultCels();
    button->SetHotkey(kBettingButtons[b].key1);
    if (kBettingButtons[b].key2) button->SetSecondHotkey(kBettingButtons[b].key2);
    button->Enable();
    buttons_[b] = button;
  }
  frame_ = owned_.Make<qorView>();
  frame_->SetView(kSuggestionFramePicture);
  AddItem(frame_, false);
  hint_ = owned_.Make<qorView>();
  hint_->SetView(kHintHighlightPicture);
  AddItem(hint_, false);
}

// Takes the 1-based button number and gives null for anything outside 1 to 3, which callers use as
// "no such button" or "nothing suggested".
PokerBettingButton* PokerPlayDialog::GetButton(int32_t button) const {
  return button >= 1 && button <= 3 ? buttons_[button - 1] : nullptr;
}

// Keeps a pointer to the choice until Close or the next Open. Labels, amounts and the raise
// button's state are read from it once here, so a later change in the choice shows only after
// another Open.
void PokerPlayDialog::Open(poker::BettingChoice& choice, const std::string& potText) {
  choice_ = &choice;
  SetTitle(("Betting (" + potText + ")").c_str(), kTitleFont);
  tutorial::SelectTutorial(tutorial::kPokerBet);
  buttons_[0]->SetLabel(choice.CheckCallLabel());
  buttons_[1]->SetLabel(choice.RaiseOpenLabel());
  if (choice.IsRaiseEnabled()) {
    buttons_[1]->Enable();
  } else {
    buttons_[1]->Disable();
  }
  buttons_[2]->Enable();
  callText_->SetText(choice.CallAmountText().c_str());
  raiseText_->SetText(choice.RaiseAmountText().c_str());
  // Clears a hint left from an earlier turn; it returns only through ShowHint.
  hint_->Hide();
  if (PokerBettingButton* suggested = GetButton(choice.GetSuggested())) {
    // The frame starts 2 up and left of the suggested button: for Call at (16, 40) that is (14,
    // 38).
    frame_->SetPosition(suggested->GetX() - 2, suggested->GetY() - 2);
    frame_->Show();
  } else {
    frame_->Hide();
  }
  Show();
  tutorial::SetPageText(0, nullptr, choice.ButtonHelp().c_str());
}

// Returns false, leaving the dialog as it is, when no choice is open or the button is unknown or
// disabled. Otherwise the dialog is hidden before the choice handles the press, and the choice's
// own result is returned.
bool PokerPlayDialog::Press(int32_t button) {
  PokerBettingButton* b = GetButton(button);
  if (!choice_ || !choice_->IsOpen() || !b || !b->IsEnabled()) return false;
  tutorial::SelectTutorial(tutorial::kNone);
  Hide();
  return choice_->Press(button);
}

void PokerPlayDialog::ShowHint() {
  PokerBettingButton* b = choice_ && choice_->IsOpen() ? GetButton(choice_->GetSuggested()) : nullptr;
  if (!b) return;
  hint_->SetPosition(b->GetX() + 1, b->GetY() + 1);
  hint_->SetPriority(kHintPriority);
  hint_->SetOpacity(kOpaque);
  hint_->Show();
}

// With the pointer dropped, later calls to Press and ShowHint do nothing until the next Open.
void PokerPlayDialog::Close() {
  Hide();
  choice_ = nullptr;
}

// --- the discard dialog ------------------------------------------------------------------

void PokerCardButton::Activate() {
  SetState(0);
  if (owner_) owner_->Toggle(index_);
}

void PokerDiscardDialog::Build() {
  SetPic(kDiscardDialogPicture);
  Center(0, 20);
  SetTitle("Select Discards", kTitleFont);
  AddButtons(1);
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) {
    qorText* label = owned_.Make<qorText>();
    label->SetPlane(this);
    label->InitWithText(kLabelTextFont, "Hold", kDiscardLabelWidth, 25, DiscardLabelX(k - 1), kDiscardLabelY, kItemPriority,
                        qorText::kJustifyCentre | qorText::kJustifyMiddle);
    label->Show();
    labels_[k - 1] = label;
  }
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) {
    PokerCardButton* card = owned_.Make<PokerCardButton>(this, k);
    card->SetPlane(this);
    card->InitWithView(poker::kCardPicture, kCardButtonX[k - 1], kCardButtonY, kItemPriority);
    // The hotkey is the button's own digit, so k = 3 answers to '3'; this works only while k is a
    // single digit.
    card->SetHotkey(static_cast<char>('0' + k));
    card->Enable();
    card->Show();
    cards_[k - 1] = card;
  }
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) {
    qorView* mark = owned_.Make<qorView>();
    mark->SetView(kDiscardMarkPicture);
    AddItem(mark, false);
    mark->SetPosition(kCardButtonX[k - 1] + 5, kCardButtonY);
    // One above the cards, so that the mark is not level with the card it covers. It must follow
    // AddItem, which sets the plain item priority.
    mark->SetPriority(kItemPriority + 1);
    marks_[k - 1] = mark;
  }
}

void PokerDiscardDialog::Open(poker::DiscardChoice& choice, const poker::PokerPlayer& player) {
  choice_ = &choice;
  tutorial::SelectTutorial(tutorial::kPokerDiscard);
  SetAnswer(poker::kAnswerNone);
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) {
    // Buttons run opposite to hand indices: with five buttons, button 1 shows card 4 and button 5
    // shows card 0. This matches the table layout, where index 0 is the rightmost card.
    const poker::Card* card = player.GetCard(poker::kDiscardButtons - k);
    const int32_t cel = card ? card->GetValue() : poker::kCardBackCel;
    PokerCardButton* b = cards_[k - 1];
    b->SetView(poker::kCardPicture);
    // The same cel for all four button states keeps the card's face unchanged whatever state the
    // button is in.
    b->SetCels(cel, cel, cel, cel);
    b->SetCel(cel);
  }
  Refresh();
  Show();
  tutorial::SetPageText(0, nullptr, poker::kDiscardingTips);
}

// The choice owns the marks and returns the answer that goes with the new selection; the dialog
// stores it and redraws. The pointer is kept after OK, so the IsShown test is what stops toggles
// on a closed dialog.
void PokerDiscardDialog::Toggle(int32_t button) {
  if (!choice_ || !IsShown()) return;
  SetAnswer(choice_->Toggle(button));
  Refresh();
}

void PokerDiscardDialog::ShowHint() {
  if (!choice_ || !IsShown()) return;
  // The hint changes the marks in the choice itself, so Refresh shows it just like the player's
  // own selection.
  choice_->ApplyHint();
  Refresh();
}

// Redraws labels and marks from the choice, the only record of what is marked; without a choice
// every card reads "Hold".
void PokerDiscardDialog::Refresh() {
  for (int32_t k = 1; k <= poker::kDiscardButtons; ++k) {
    const bool marked = choice_ && choice_->IsMarked(k);
    labels_[k - 1]->SetText(marked ? "Discard" : "Hold");
    if (marked) {
      marks_[k - 1]->Show();
    } else {
      marks_[k - 1]->Hide();
    }
  }
}

void PokerDiscardDialog::OnOK() {
  // The base goes first, so the callback already finds the dialog hidden and the answer set to
  // kAnswerOk, replacing whatever Toggle stored.
  PokerViewGroup::OnOK();
  if (onOk_) onOk_();
}
