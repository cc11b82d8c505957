/*
 * Builds the table's two dialogs and turns their button presses into calls on the Roulette
 * controller. Build makes the controls, and Open or OpenOnline then labels, places and shows them
 * for the moment at hand. At an online table Step also counts the spin timer down and at zero
 * activates the same button a person would press, so both ways end in DoneBetting. The review
 * dialog hides itself and hands the state of its check box to ReviewDone.
 */
#include "games/roulette/RouletteDialogs.h"

#include <cstdio>

#include "casino/room/RoomHelpers.h"
#include "framework/qorText.h"
#include "framework/controls/ControlResources.h"
#include "framework/qorPlane.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteNet.h"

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
/// Online the button sits higher, over the spin timer, and answers 'd'.
constexpr int32_t kOnlineButtonY = 30;
constexpr char kOnlineHotkey = 'd';
constexpr int32_t kTimerFont = 47;
constexpr int32_t kTimerX = 30;
constexpr int32_t kTimerY = 54;
constexpr int32_t kTimerWidth = 140;
constexpr int32_t kTimerHeight = 16;

}  // namespace

// --- Finished Betting ----------------------------------------------------------------

void RoulDonePlaying::Activate() {
  SetState(0);
  if (Roulette* r = TheRoulette()) r->DoneBetting();
}

void RoulDoneDialog::Build() {
  SetTitle("Finished Betting", kTitleFont);
  SetDragHeight(kDragBar);
  // Each control is guarded by its own pointer, so a second Build adds no duplicates.
  if (!button_) {
    button_ = owned_.Make<RoulDonePlaying>();
    AddButton(button_, kButtonView, kButtonX, kButtonY, 1, "Spin", kButtonFont, kButtonHighlightFont, kButtonFont);
    button_->SetCels(4, 5, 6, 7);
    // The key is chosen here once, so the online client must be installed before Build for the
    // button to answer 'd' and not Enter.
    button_->SetHotkey(TheRouletteNet() ? kOnlineHotkey : static_cast<char>(kEnter));
  }
  if (!timer_) {
    timer_ = owned_.Make<qorText>();
    AddText(timer_, "", kTimerFont, kTimerWidth, kTimerHeight, kTimerX, kTimerY, 2, 0);
    timer_->Hide();
  }
}

void RoulDoneDialog::ShowTimer(int32_t seconds) {
  if (!timer_) return;
  char text[32];
  // The cast matches %ld whatever type int32_t is. The longest text, with -2147483648, takes 24
  // bytes with its terminator and fits.
  std::snprintf(text, sizeof text, "Spin Timer: %ld", static_cast<long>(seconds));
  timer_->SetText(text);
  timer_->Show();
}

void RoulDoneDialog::OpenOnline(int32_t seconds) {
  if (button_) {
    button_->SetLabel("Done");
    button_->SetPosition(kButtonX, kOnlineButtonY);
    button_->SetState(0);
    button_->Show();
  }
  ShowTimer(seconds);
  Show();
}

void RoulDoneDialog::Step() {
  qorDialogBox::Step();
  Roulette* r = TheRoulette();
  // A hidden dialog returns before TickSpinTimer, so it takes no seconds off the count.
  if (!r || !TheRouletteNet() || !IsShown()) return;
  // TickSpinTimer is true only when a second was taken off, so the text is not rewritten every
  // frame.
  if (!r->TickSpinTimer(casinoroom::NowMs())) return;
  ShowTimer(r->SpinSecondsLeft());
  if (r->SpinSecondsLeft() <= 0 && button_) button_->Activate();
}

void RoulDoneDialog::Open() {
  Roulette* r = TheRoulette();
  const char* label = r ? r->Table().BettingButtonLabel(r->GetCurrentSeat()) : "Spin";
  if (button_) {
    button_->SetLabel(label);
    // The place is set on each opening because OpenOnline moves the button up.
    button_->SetPosition(kButtonX, kButtonY);
    button_->Show();
  }
  if (timer_) timer_->Hide();
  Show();
}

void RoulDoneDialog::Close() {
  if (button_) button_->SetState(0);
  Hide();
}

// --- Finished Reviewing ----------------------------------------------------------------

void RoulContinueButton::Activate() {
  SetState(0);
  qorPlane* plane = GetPlane();
  auto* dialog = dynamic_cast<RoulContinueDialog*>(plane);
  // The box is read before the dialog hides and the table moves on. A missing box, as online,
  // counts as not ticked.
  const bool dontAsk = dialog && dialog->GetCheckBox() && dialog->GetCheckBox()->IsChecked();
  if (plane) plane->Hide();
  if (Roulette* r = TheRoulette()) r->ReviewDone(dontAsk);
}

RoulContinueDialog::~RoulContinueDialog() = default;

void RoulContinueDialog::Build() {
  SetTitle("Finished Reviewing", kTitleFont);
  SetDragHeight(kDragBar);
  if (!button_) {
    button_ = owned_.Make<RoulContinueButton>();
    AddButton(button_, kButtonView, kButtonX, kButtonY, 1, "Continue", kButtonFont, kButtonHighlightFont,
              kButtonFont);
    button_->SetCels(4, 5, 6, 7);
    button_->SetHotkey(static_cast<char>(kEnter));
  }
  if (!dontAsk_ && !casinoroom::Online()) {
    dontAsk_ = owned_.Make<qorCheckBox>(0);
    AddCheckBox(dontAsk_, kCheckBoxPicture, kCheckX, kCheckY, 1, "Don't ask me again", kCheckFont, kCheckFont,
                kCheckDisabledFont, 0, 1);
  }
}

void RoulContinueDialog::Open() {
  Show();
  if (button_) button_->Show();
  if (dontAsk_) {
    // A tick never carries over from one review to the next.
    dontAsk_->Uncheck();
    dontAsk_->Show();
  }
}
