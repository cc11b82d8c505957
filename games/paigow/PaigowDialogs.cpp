/*
 * Asks the person to confirm a chosen two-card hand or the end of a round, through one dialog that
 * is made on first use and then kept. Paigow::OpenDoneDialog builds, places and opens it, and
 * Build runs at each opening so that the title fits the question. Pressing the button runs
 * PaigowDonePlaying::Activate, which goes by the table's state, not by the question shown, to take
 * the low hand or move the round on.
 */
#include "games/paigow/PaigowDialogs.h"

#include "casino/room/RoomHelpers.h"
#include "framework/controls/ControlResources.h"
#include "framework/qorPlane.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"
#include "games/paigow/PaigowOnline.h"
#include "games/paigow/PaigowResources.h"

using namespace paigow;

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kDragBar = 20;
constexpr int32_t kCheckFont = 37;
constexpr int32_t kCheckDisabledFont = 48;
constexpr int32_t kButtonX = 38;
constexpr int32_t kButtonY = 37;
constexpr int32_t kCheckX = 15;
constexpr int32_t kCheckY = 69;
constexpr uint8_t kEnter = 13;

}  // namespace

void PaigowDonePlaying::Activate() {
  SetState(0);
  auto* dialog = dynamic_cast<PaigowDoneDialog*>(GetPlane());
  if (dialog) dialog->Hide();
  Paigow* table = ThePaigow();
  PaigowRoomScript* script = table ? table->Script() : nullptr;
  if (!table || !script || !dialog) return;
  const bool dontAsk = dialog->DontAskAgain();
  if (PaigowNetLink* link = NetLink()) {
    if (link->NetPhase() == kNetPhaseSettingHands && table->HasTwoChosen()) {
      // Saved before AcceptLowHand, so the answer is kept even when the split is then turned down.
      // The low-hand question is number 1 here but 0 in Build.
      table->SaveDontAskAgain(1, dontAsk);
      table->AcceptLowHand();
    } else {
      table->SaveDontAskAgain(0, dontAsk);
      // Online no script state is set here: being ready lets the next server message move the
      // table.
      table->SetReadyForMessages(true);
    }
    return;
  }
  if (script->GetState() == kStateSetHand && table->HasTwoChosen()) {
    table->SaveDontAskAgain(1, dontAsk);
    table->AcceptLowHand();
  } else if (script->GetState() == kStateRoundEnd && table->IsPhase(kPhaseRoundOver)) {
    table->SaveDontAskAgain(0, dontAsk);
    script->GoTo(kStateNextRound);
  }
}

void PaigowDoneDialog::Build(int32_t which) {
  which_ = which;
  Paigow* table = ThePaigow();
  const char* title = which == 0                                  ? "Low Hand Choice"
                      : table && table->IsTournamentDecided()     ? "Tournament Over"
                                                                  : "Next Hand";
  SetTitle(title, kTitleFont);
  SetDragHeight(kDragBar);
  // The controls are made once; a later Build finds them and only sets the title and drag bar
  // again.
  if (!button_) {
    button_ = owned_.Make<PaigowDonePlaying>();
    AddButton(button_, kButtonView, kButtonX, kButtonY, 1, "Continue", kButtonFont, kButtonHighlightFont,
              kButtonDisabledFont);
    button_->SetCels(4, 5, 6, 7);
    button_->SetHotkey(static_cast<char>(kEnter));
  }
  if (!dontAsk_) {
    dontAsk_ = owned_.Make<qorCheckBox>(0);
    AddCheckBox(dontAsk_, kCheckBoxPicture, kCheckX, kCheckY, 1, "Don't ask me again", kCheckFont, kCheckFont,
                kCheckDisabledFont, 0, 1);
  }
}

void PaigowDoneDialog::Open() {
  Show();
  if (button_) {
    button_->SetPosition(kButtonX, kButtonY);
    button_->Show();
  }
  if (dontAsk_) {
    // A tick left from the last time the dialog was shown must not count for this question.
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}

// --- the controller's side --------------------------------------------------------------------

void Paigow::OpenDoneDialog(int32_t which) {
  if (!doneDialog_) {
    doneDialog_ = std::make_unique<PaigowDoneDialog>();
    doneDialog_->SetPic(kDoneDialogPicture);
    doneDialog_->Build(which);
    doneDialog_->Center(0, 0);
    // Lowers the centred dialog by kDoneDialogDrop (185): a centred top of 100 becomes 285.
    doneDialog_->MoveTo(doneDialog_->GetLeft(), doneDialog_->GetTop() + kDoneDialogDrop);
  }
  doneDialog_->Build(which);
  doneDialog_->Open();
}

void Paigow::HideDoneDialog() {
  if (doneDialog_) doneDialog_->Hide();
}
