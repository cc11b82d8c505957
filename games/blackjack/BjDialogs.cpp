/*
 * Turns clicks, keys and mouse drags at the blackjack table into calls on the Bj controller, which
 * makes the decisions and moves the script on. Buttons reach their dialog through GetPlane() and
 * the controller through TheBj(), and do nothing useful without them. Each dialog is filled by
 * Build, which adds just the missing controls and so may run again, and is then shown by Open. The
 * controls belong to the dialog's owned_ list, and the plain pointers kept beside it are for
 * access. Action codes are shared by the buttons, the flick pad and Bj::ChooseAction, so their
 * numbering must stay the same in all three.
 */
#include "games/blackjack/BjDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "casino/Game.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjOnline.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BlackjackResources.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kDragBar = 20;
constexpr int32_t kButtonPriority = 2;
constexpr int32_t kCheckFont = 37;
constexpr int32_t kCheckDisabledFont = 48;
constexpr int32_t kQuestionFont = 47;
constexpr int32_t kRowFont = 37;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
/// The casino menu bar's top edge: gestures never start on it.
constexpr int32_t kMenuBarTop = 450;

struct ButtonPlace {
  const char* label;
  int32_t x, y;
};
// The position in this table is the action code given to the button: 0 stand, 1 hit, 2 double, 3
// split, 4 surrender. Reordering the rows would change what the buttons do.
constexpr ButtonPlace kActionButtons[ActionDialog::kButtons] = {
    {"Stand", 75, 35}, {"Hit", 8, 35}, {"Double", 75, 62}, {"Split", 8, 62}, {"Surrender", 8, 90}};
/// The insurance question's buttons; the hint frame goes over "No".
constexpr int32_t kYesX = 45;
constexpr int32_t kNoX = 115;
constexpr int32_t kAnswerY = 135;
constexpr int32_t kInsuranceHintPriority = 3;

/// A hint frame in the plane, hidden; the caller keeps it.
std::unique_ptr<qorView> MakeOverlay(qorPlane* plane, int32_t view, int32_t x, int32_t y, int32_t priority) {
  auto v = std::make_unique<qorView>();
  v->SetPlane(plane);
  v->SetView(view);
  v->Init();
  v->SetPosition(x, y);
  v->SetPriority(priority);
  v->SetOpacity(ActionButton::kHintOpacity);
  v->Hide();
  return v;
}

}  // namespace

// --- action buttons ---------------------------------------------------------------

ActionButton::ActionButton(int32_t code) : code_(static_cast<int16_t>(code)) { SetPixelHit(1); }

ActionButton::~ActionButton() = default;

void ActionButton::Init() {
  qorButton::Init();
  // The frame needs a plane to be drawn in, so it is made once the button has one; the test for an
  // existing frame keeps a repeated Init from making a second.
  if (!highlight_ && GetPlane()) {
    // One priority step above the button, so the frame is ordered apart from it; SetPriority and
    // SetPosition keep both in step afterwards.
    highlight_ = MakeOverlay(GetPlane(), bj::kActionHintView, GetX() + kHintDx, GetY() + kHintDy, GetPriority() + 1);
  }
}

void ActionButton::SetPriority(int32_t priority) {
  qorButton::SetPriority(priority);
  if (highlight_) highlight_->SetPriority(priority + 1);
}

void ActionButton::SetPosition(int32_t x, int32_t y) {
  qorButton::SetPosition(x, y);
  if (highlight_) highlight_->SetPosition(x + kHintDx, y + kHintDy);
}

// The button makes no test of its own; ChooseAction drops a click that comes at the wrong time.
void ActionButton::Activate() {
  SetState(0);
  if (Bj* bj = TheBj()) bj->ChooseAction(code_);
}

void ActionButton::ShowHighlight() {
  if (highlight_) highlight_->Show();
}

void ActionButton::HideHighlight() {
  if (highlight_) highlight_->Hide();
}

// --- the actions dialog --------------------------------------------------------------

void ActionDialog::Build() {
  SetDragHeight(kDragBar);
  SetTitle("Actions", kTitleFont);
  for (int32_t code = 0; code < kButtons; ++code) {
    if (buttons_[code]) continue;
    buttons_[code] = owned_.Make<ActionButton>(code);
    AddButton(buttons_[code], kButtonView, kActionButtons[code].x, kActionButtons[code].y, kButtonPriority,
              kActionButtons[code].label, kButtonFont, kButtonHighlightFont, kButtonDisabledFont);
    buttons_[code]->SetPosition(kActionButtons[code].x, kActionButtons[code].y);
    buttons_[code]->Enable();
    buttons_[code]->Hide();
  }
}

// Asks CanAct for every button at each opening, so buttons closed for the last hand come back when
// they are allowed again. Without a controller all buttons are enabled.
void ActionDialog::Open() {
  Bj* bj = TheBj();
  Show();
  for (ActionButton* b : buttons_) {
    if (!b) continue;
    b->Show();
    if (bj && !bj->CanAct(b->GetCode())) {
      b->Disable();
    } else {
      b->Enable();
    }
  }
}

void ActionDialog::Close() {
  Hide();
  for (ActionButton* b : buttons_) {
    if (!b) continue;
    b->Hide();
    // The hint is taken away too, otherwise the frame for this decision would still mark a button
    // at the next one.
    b->HideHighlight();
    b->Enable();
  }
}

int32_t ActionDialog::HandleEvent(qorEvent* event) {
  if (event->claimed || IsHidden()) return event->claimed;
  // Away from online play, H frames the recommended button. The key is not claimed here and still
  // goes on to the plane.
  if (!casinoroom::Online() && event->type == KEY_CHAR && (event->key == 'h' || event->key == 'H')) {
    if (Bj* bj = TheBj()) {
      if (ActionButton* b = GetButton(bj->RecommendedAction(bj->CurrentSeat()))) b->ShowHighlight();
    }
  }
  return qorPlane::HandleEvent(event);
}

// --- the flick pad ---------------------------------------------------------------------

FlickPad::FlickPad() { SetSize(qorPlane::kScreenWidth, qorPlane::kScreenHeight); }

int32_t FlickPad::GestureAction(int32_t mask, int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
  // The sideways distance has no sign, so left and right count alike, while the vertical one keeps
  // its sign and an upward drag drops to 0 below.
  int32_t dx = std::abs(endX - startX);
  int32_t dy = endY - startY;
  if (dx < kMinimumMove) dx = 0;
  if (dy < kMinimumMove) dy = 0;
  // Equal distances give no clear direction. This catches moves under 50 both ways, which are now
  // 0 and 0, and exact diagonals such as 70 by 70.
  if (dx == dy) return -1;
  // A left drag 80 sideways and 20 down becomes 80 and 0 and stands (0). A right drag 60 sideways
  // and 90 down doubles (2).
  if (mask == MOD_LEFT_BUTTON) return dy < dx ? 0 : 1;
  return dy < dx ? 3 : 2;
}

// Watches for a press and the release after it while the players take their turns. It returns 0 on
// every path and does not claim the event, so the pad covering the whole screen does not take
// clicks from the buttons.
int32_t FlickPad::HandleEvent(qorEvent* event) {
  if (event->claimed) return 0;
  if (event->y >= kMenuBarTop) return 0;
  Bj* bj = TheBj();
  if (!bj || !bj->IsPhase(bj::kPhasePlayersTurns)) return 0;
  if (event->type == MOUSE_DOWN && !tracking_ && (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON))) {
    startX_ = event->x;
    startY_ = event->y;
    tracking_ = true;
    // The button is remembered at the press, since it decides which pair of actions the drag
    // stands for. With both buttons down the left one counts.
    mask_ = (event->modifiers & MOD_LEFT_BUTTON) ? MOD_LEFT_BUTTON : MOD_RIGHT_BUTTON;
  } else if (event->type == MOUSE_UP && tracking_) {
    endX_ = event->x;
    endY_ = event->y;
    EvaluateGesture();
    tracking_ = false;
  }
  return 0;
}

void FlickPad::EvaluateGesture() {
  Bj* bj = TheBj();
  BjPlayer* p = bj ? bj->CurrentPlayer() : nullptr;
  // Tested again at the release, because the turn may have changed since the button went down.
  if (!p || !p->IsHuman() || !bj->IsPhase(bj::kPhasePlayersTurns) || p->Rules().IsDecided()) return;
  const int32_t action = GestureAction(mask_, startX_, startY_, endX_, endY_);
  if (action < 0 || !bj->CanAct(action)) return;
  bj->ChooseAction(action);
}

// --- insurance -------------------------------------------------------------------------

void BjInsuranceButton::Activate() {
  // The dialog is found through the button's plane, so the button works just inside a
  // BjInsuranceDialog. Code 0 is "Yes", any other code "No".
  auto* dialog = dynamic_cast<BjInsuranceDialog*>(GetPlane());
  Bj* bj = TheBj();
  if (!dialog || !bj) return;
  const bool yes = code_ == 0;
  Game* game = casinoroom::TheGame();
  if (yes && game && game->IsTutorialOptionOn() && !dialog->hintShown) {
    // Insurance is a bad bet: the first "Yes" opens the Strategy page instead,
    // and the room's hint marks "No"; a second "Yes" takes it.
    dialog->hintShown = true;
    tutorial::ShowHint();
    return;
  }
  SetState(0);
  // Hidden before the answer is passed on, since InsuranceAnswered sends the script to its next
  // state.
  dialog->Hide();
  bj->InsuranceAnswered(yes);
}

void BjInsuranceDialog::Build() {
  SetDragHeight(kDragBar);
  SetTitle("Insurance?", kTitleFont);
  if (!question_) {
    question_ = owned_.Make<qorText>();
    AddText(question_, "Do you want to take insurance?", kQuestionFont, 187, 85, 18, 38, 1, 0x11);
  }
  if (!yes_) {
    yes_ = owned_.Make<BjInsuranceButton>(0);
    AddButton(yes_, kButtonView, kYesX, kAnswerY, kButtonPriority, "Yes", kButtonFont, kButtonHighlightFont,
              kButtonDisabledFont);
    yes_->SetHotkey('Y');
    yes_->SetSecondHotkey('y');
    yes_->Hide();
  }
  if (!no_) {
    no_ = owned_.Make<BjInsuranceButton>(1);
    AddButton(no_, kButtonView, kNoX, kAnswerY, kButtonPriority, "No", kButtonFont, kButtonHighlightFont,
              kButtonDisabledFont);
    // Escape and a small n both answer "No", so dismissing the question by key declines the
    // insurance.
    no_->SetHotkey(static_cast<char>(kEscape));
    no_->SetSecondHotkey('n');
    no_->Hide();
  }
  if (!hint_) {
    // The list takes over the frame from the unique_ptr, and hint_ merely points to it.
    hint_ = owned_.Own(MakeOverlay(this, bj::kInsuranceHintView, kNoX + bj::kHintShiftX,
                                   kAnswerY + bj::kHintShiftY, kInsuranceHintPriority));
  }
  // Cleared at every Build, so a new question holds back its first "Yes" again.
  hintShown = false;
}

void BjInsuranceDialog::Open() {
  Show();
  if (question_) question_->Show();
  if (yes_) yes_->Show();
  if (no_) no_->Show();
}

void BjInsuranceDialog::ShowHint() {
  if (hint_) hint_->Show();
}

// --- end of hand -------------------------------------------------------------------------

void BjDonePlaying::Activate() {
  Bj* bj = TheBj();
  auto* dialog = dynamic_cast<BjDoneDialog*>(GetPlane());
  if (!bj || !dialog) return;
  BjRoomScript* script = bj->Script();
  // During betting the button serves as "done": with a bet on the current seat it moves the script
  // on and leaves the dialog and its check box alone. Without a bet it falls through to the phase
  // test below.
  if (script && script->GetState() == kStateBetting && bj->GetTable().GetSeat(bj->CurrentSeat()).HasBet()) {
    script->GoTo(kStateNextTurn);
    return;
  }
  if (!bj->IsPhase(bj::kPhaseRoundOver) || !script) return;
  SetState(0);
  dialog->Hide();
  // Online, the table is told just when the box is ticked. Offline the option is saved either way,
  // so an empty box is stored as well.
  if (BjOnlineTable* online = TheBjOnline()) {
    if (dialog->DontAskAgain()) online->StopAskingAtEndOfHand();
  } else {
    bj->SaveContinueOption(dialog->DontAskAgain());
  }
  script->GoTo(kStateNextRound);
}

void BjDoneDialog::Build() {
  SetDragHeight(kDragBar);
  Bj* bj = TheBj();
  // The title is set at every Build, even when the controls exist, so it follows the state of the
  // tournament at that moment.
  SetTitle(bj && bj->IsTournamentOver() ? "Tournament Over" : "Next Hand", kTitleFont);
  if (!continue_) {
    continue_ = owned_.Make<BjDonePlaying>();
    AddButton(continue_, kButtonView, 38, 37, 1, "Continue", kButtonFont, kButtonHighlightFont, kButtonFont);
    continue_->SetCels(4, 5, 6, 7);
    continue_->SetHotkey(static_cast<char>(kEnter));
  }
  if (!dontAsk_) {
    dontAsk_ = owned_.Make<qorCheckBox>(0);
    AddCheckBox(dontAsk_, kCheckBoxPicture, 15, 69, 1, "Don't ask me again", kCheckFont, kCheckFont,
                kCheckDisabledFont, 0, 1);
  }
}

void BjDoneDialog::Open() {
  Show();
  if (continue_) continue_->Show();
  if (dontAsk_) {
    // The tick is removed at each opening, so "don't ask" has to be chosen afresh and an old tick
    // cannot carry over.
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}

// Gives false as long as Build has not made the check box.
bool BjDoneDialog::DontAskAgain() const { return dontAsk_ && dontAsk_->IsChecked(); }

// --- card count --------------------------------------------------------------------------

void CardCountLines(int32_t running, int32_t trueCount, int32_t acesLeft, int32_t aceVerdict, char rows[4][48]) {
  std::snprintf(rows[0], 48, "Running Count: %d", running);
  std::snprintf(rows[1], 48, "True Count: %d", trueCount);
  // The limits themselves count as rich: 2 is "High Card Rich", -2 is "Low Card Rich", and -1 to 1
  // is "Neutral".
  std::snprintf(rows[2], 48, "%s",
                trueCount >= 2 ? "Deck: High Card Rich" : trueCount <= -2 ? "Deck: Low Card Rich" : "Deck: Neutral");
  // The sign of the verdict picks the format, and all three formats take the same single number. A
  // new wording must keep exactly one %d.
  std::snprintf(rows[3], 48, aceVerdict > 0 ? "Aces: Rich (%d left)" : aceVerdict < 0 ? "Aces: Poor (%d left)"
                                                                                   : "Aces: Neutral (%d left)",
                acesLeft);
}

// Closing the window also switches the card count off in the saved options, and the plane is
// hidden even when there is no controller.
void BjCardCountCancelButton::Activate() {
  SetState(0);
  if (Bj* bj = TheBj()) bj->SaveCardCountOff();
  if (qorPlane* plane = GetPlane()) plane->Hide();
}

void BjCardCountDialog::Build() {
  SetTitle("Card Count", kTitleFont);
  if (!close_) {
    close_ = owned_.Make<BjCardCountCancelButton>();
    AddButton(close_, bj::kCloseButtonView, 100, 9, 1, "", -1, -1, -1);
    close_->SetCels(4, 5, 6, 7);
    close_->SetHotkey(static_cast<char>(kEnter));
  }
  for (int32_t i = 0; i < kRows; ++i) {
    if (rows_[i]) continue;
    rows_[i] = owned_.Make<qorText>();
    // The rows start empty and get their text from Refresh. They are set 12 apart, at 34, 46, 58
    // and 70.
    AddText(rows_[i], "", kRowFont, 100, 15, 14, 34 + 12 * i, 1, 5);
  }
}

void BjCardCountDialog::Refresh() {
  Bj* bj = TheBj();
  if (!bj) return;
  const bj::CardCount& count = bj->GetTable().GetCount();
  // Four aces for each deck, less those already seen: six decks hold 24, so after 5 aces 19 are
  // left.
  const int32_t acesLeft = bj->GetTable().GetShoe().DeckCount() * 4 - count.AcesSeen();
  char rows[kRows][48];
  CardCountLines(count.RunningCount(), count.TrueCount(), acesLeft, count.AceVerdict(), rows);
  for (int32_t i = 0; i < kRows; ++i)
    if (rows_[i]) rows_[i]->SetText(rows[i]);
}

// Shows the rows as Refresh last wrote them; Open does not read the count itself.
void BjCardCountDialog::Open() {
  Show();
  if (close_) close_->Show();
  for (qorText* row : rows_)
    if (row) row->Show();
}
