/*
 * Builds the three dialogs and turns their buttons and dice into calls on the controller and the
 * room script. Build makes each control once, guarded by its pointer, so it can be called again;
 * Open shows the dialog and puts back what the last use changed. A button reaches its dialog
 * through GetPlane and the table through TheCraps. Continue and Ok hide their dialog and wake the
 * script at once, while Done goes through FinishBetting, or to the table server when a link is
 * installed.
 */
#include "games/craps/CrapsDialogs.h"

#include <cstdio>

#include "casino/room/RoomHelpers.h"
#include "framework/controls/ControlResources.h"
#include "framework/qorEvent.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsOnline.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsScripts.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kDragBar = 20;
constexpr int32_t kCheckFont = 37;
constexpr int32_t kButtonX = 38, kButtonY = 37;
constexpr int32_t kCheckX = 15, kCheckY = 69;
constexpr int32_t kOkX = 170, kOkY = 215;
constexpr int32_t kDiceCheckX = 15, kDiceCheckY = 215;
constexpr uint8_t kEnter = 13;
constexpr char kDoneKey = 'd';  // online: 'd' or 'D' ends the betting
constexpr int32_t kOnlineButtonY = 30;
constexpr int32_t kTimerFont = 47, kTimerX = 30, kTimerY = 54, kTimerWidth = 120, kTimerHeight = 14;

// Gives the dialogs' buttons one look and Enter as their key, so the main button of each answers
// the keyboard too.
void AddDialogButton(qorDialogBox* dialog, qorButton* button, int32_t x, int32_t y, const char* label) {
  dialog->AddButton(button, qorDialogBox::kButtonView, x, y, 1, label, qorDialogBox::kButtonFont,
                    qorDialogBox::kButtonHighlightFont, qorDialogBox::kButtonDisabledFont);
  button->SetCels(4, 5, 6, 7);
  button->SetHotkey(static_cast<char>(kEnter));
}

/// Puts the dialog's "Don't ask me again" box at (x, y), unchecked.
qorCheckBox* AddDontAsk(qorDialogBox* dialog, qorCheckBox* box, int32_t x, int32_t y) {
  dialog->AddCheckBox(box, kCheckBoxPicture, x, y, 1, "Don't ask me again", kCheckFont, kCheckFont, kCheckFont, 0, 1);
  return box;
}

}  // namespace

// --- "Finished Betting" ------------------------------------------------------------

void CrapsDonePlaying::Activate() {
  SetState(0);
  Craps* c = TheCraps();
  // The link decides here, not the room's online flag. This path skips FinishBetting, so the
  // tutorial's warning cannot hold back a Done that the server has to hear.
  if (CrapsNetLink* link = CrapsNet(); c && link) {
    // Online the server hears the player is done; the table waits for its roll.
    c->Table().SetBettingOpen(false);
    if (qorPlane* plane = GetPlane()) plane->Hide();
    link->SendDoneBetting();
    return;
  }
  if (c) c->FinishBetting();
  // FinishBetting may refuse, after the tutorial's warning, and then betting is still open. The
  // dialog must stay up in that case, or the player would have no button to end the turn with.
  if (c && !c->Table().IsBettingOpen()) {
    if (qorPlane* plane = GetPlane()) plane->Hide();
  }
}

void CrapsDoneDialog::Build() {
  SetDragHeight(kDragBar);
  SetTitle("Finished Betting", kTitleFont);
  if (!done_) {
    done_ = owned_.Make<CrapsDonePlaying>();
    AddDialogButton(this, done_, kButtonX, kButtonY, "Done");
  }
  // Stands outside the block above so that a button made by an earlier Build gets the online key
  // as well.
  if (casinoroom::Online()) done_->SetHotkey(kDoneKey);
  if (!timer_) {
    timer_ = owned_.Make<qorText>();
    AddText(timer_, "", kTimerFont, kTimerWidth, kTimerHeight, kTimerX, kTimerY, 2, 0);
  }
}

// The same dialog serves both kinds of play. Online the timer line shows and the button stands at
// y 30 instead of 37, further from the text at y 54.
void CrapsDoneDialog::Open() {
  Show();
  const bool online = casinoroom::Online();
  if (timer_) {
    if (online) timer_->Show();
    else timer_->Hide();
  }
  if (done_) {
    done_->SetLabel("Done");
    done_->SetPosition(kButtonX, online ? kOnlineButtonY : kButtonY);
    done_->Show();
  }
}

void CrapsDoneDialog::SetTimerText(int32_t seconds) {
  if (!timer_) return;
  char text[32];
  // The cast matches %ld on platforms where int32_t is not a long.
  std::snprintf(text, sizeof text, "Roll Timer: %ld", static_cast<long>(seconds));
  timer_->SetText(text);
}

// The roll timer has no clock of its own: it is counted from this step, and a count that reaches
// zero presses Done, which hides this very dialog.
void CrapsDoneDialog::Step() {
  qorDialogBox::Step();
  Craps* c = TheCraps();
  if (c && CrapsNet()) c->CountRollTimer();
}

// --- "Finished Reviewing" ------------------------------------------------------------

void CrapsContinueButton::Activate() {
  SetState(0);
  Craps* c = TheCraps();
  auto* dialog = dynamic_cast<CrapsContinueDialog*>(GetPlane());
  if (!c || !dialog) return;
  dialog->Hide();
  // The option is turned off only in offline play, and only when the box was ticked on this
  // Continue.
  if (!casinoroom::Online() && dialog->DontAskAgain()) c->SaveOptionOff(Craps::kContinueByte);
  if (CrapsRoomScript* script = c->Script()) script->WakeAfter(0);
}

void CrapsContinueDialog::Build() {
  SetDragHeight(kDragBar);
  SetTitle("Finished Reviewing", kTitleFont);
  if (!continue_) {
    continue_ = owned_.Make<CrapsContinueButton>();
    AddDialogButton(this, continue_, kButtonX, kButtonY, "Continue");
  }
  // Built online, the dialog has no box. The pointer stays null, and DontAskAgain then answers
  // false.
  if (!dontAsk_ && !casinoroom::Online()) {
    dontAsk_ = AddDontAsk(this, owned_.Make<qorCheckBox>(0), kCheckX, kCheckY);
  }
}

void CrapsContinueDialog::Open() {
  Show();
  if (continue_) continue_->Show();
  if (dontAsk_) {
    // The dialog is kept between payouts, so a tick left from an earlier review is cleared before
    // the player sees it.
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}

// --- "Select a pair of dice" -------------------------------------------------------------

void CrapsDiceButton::Activate() {
  SetState(0);
  Craps* c = TheCraps();
  auto* dialog = dynamic_cast<CrapsDiceDialog*>(GetPlane());
  if (!c || !dialog) return;
  if (dialog->DontAskAgain()) c->SaveOptionOff(Craps::kDiceSelectionByte);
  dialog->Hide();
  if (CrapsRoomScript* script = c->Script()) script->WakeAfter(0);
}

// A clicked die disappears, so it cannot be picked twice, and the controller is told of a pick. It
// learns the state of the box but not which die it was. The event is left unclaimed and the result
// is 0 on every path.
int32_t CrapsDialogDice::HandleEvent(qorEvent* event) {
  if (event->claimed || event->type != MOUSE_DOWN || !IsVisible() || !Contains(event->x, event->y)) return 0;
  Hide();
  auto* dialog = dynamic_cast<CrapsDiceDialog*>(GetPlane());
  if (Craps* c = TheCraps()) c->DiceChosen(dialog && dialog->DontAskAgain());
  return 0;
}

// The count of picks lives in the controller, not in the dialog, so a new dialog starts it at 0.
CrapsDiceDialog::CrapsDiceDialog() : qorDialogBox(0, 0) {
  if (Craps* c = TheCraps()) c->pickedDice = 0;
}

void CrapsDiceDialog::Build() {
  SetDragHeight(kDragBar);
  SetTitle("Select a pair of dice", kTitleFont);
  if (!ok_) {
    ok_ = owned_.Make<CrapsDiceButton>();
    AddDialogButton(this, ok_, kOkX, kOkY, "Ok");
  }
  for (int32_t i = 0; i < kDice; ++i) {
    if (dice_[i]) continue;
    dice_[i] = owned_.Make<CrapsDialogDice>();
    dice_[i]->SetPlane(this);
    dice_[i]->SetView(craps::kDialogDiceView);
    dice_[i]->SetCel(i);
    dice_[i]->Init();
    dice_[i]->SetPriority(1);
    // All six dice share one position because each cel carries its own offset; moving one die
    // means changing its cel, or this line for that die.
    dice_[i]->SetPosition(0, 0);
  }
  if (!dontAsk_ && !casinoroom::Online()) {
    dontAsk_ = AddDontAsk(this, owned_.Make<qorCheckBox>(0), kDiceCheckX, kDiceCheckY);
  }
}

void CrapsDiceDialog::Open() {
  Show();
  if (ok_) ok_->Show();
  // Dice hidden by earlier clicks come back, so the full six are on offer at each opening.
  for (CrapsDialogDice* d : dice_) {
    if (d) d->Show();
  }
  if (dontAsk_) {
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}
