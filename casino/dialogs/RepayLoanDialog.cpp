/*
 * Puts up a message that the player can answer only with "Agreed.", and holds the caller until
 * that answer is given. Build makes the heading, body and button hidden, and Run shows them and
 * waits on done_. Build has to come first, because Run uses all three pointers directly. The loan
 * itself is not touched here.
 */
#include "casino/dialogs/RepayLoanDialog.h"

#include <cstdio>
#include <cstring>

#include "casino/dialogs/ModalLoop.h"
#include "framework/qorText.h"

namespace {

constexpr int32_t kTitleFont = 32;
constexpr int32_t kHeadingFont = 47;
constexpr int32_t kBodyFont = 37;
constexpr int32_t kTextX = 199;
constexpr int32_t kHeadingY = 50;
constexpr int32_t kHeadingWidth = 250;
constexpr int32_t kBodyY = 74;
constexpr int32_t kBodyWidth = 235;
constexpr int32_t kBodyHeight = 400;
constexpr int32_t kBodyLineHeight = 12;
constexpr int32_t kTextPriority = 3;
constexpr int32_t kButtonX = 379;
constexpr int32_t kButtonY = 289;

constexpr const char* kBody =
    "We're so glad we could help you in your time of financial crisis. We knew we could count on you to pay us "
    "back once your luck changed for the better. In fact, we heard you've been doing very well at the tables "
    "lately. We think now would be the best time for you to pay off your loan.  What do you think?";

}  // namespace

void RepayLoanButton::Activate() {
  // The cast gives null when the button sits on no plane or on another kind of plane, and the
  // press then does nothing.
  auto* dialog = dynamic_cast<RepayLoanDialog*>(GetPlane());
  if (!dialog) return;
  dialog->Hide();
  dialog->SetDone();
}

RepayLoanDialog::RepayLoanDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}

RepayLoanDialog::~RepayLoanDialog() = default;

void RepayLoanDialog::Build(const char* playerName) {
  SetTitle("Loans", kTitleFont);
  // Copies at most 15 characters. The array starts zeroed, so its last byte stays the terminator:
  // a 20-letter name is cut to 15. A null name becomes an empty one.
  std::strncpy(playerName_, playerName ? playerName : "", kNameLength - 1);
  // Each control is made only while its pointer is null, so a second Build adds no duplicates, and
  // the heading keeps the name it was first made with.
  if (!heading_) {
    char text[96];
    std::snprintf(text, sizeof text, "It's time to repay your loan, %s.", playerName_);
    heading_ = owned_.Make<qorText>();
    heading_->SetPlane(this);
    heading_->SetText(text);
    heading_->SetFont(kHeadingFont);
    heading_->InitAt(kTextX, kHeadingY, kTextPriority);
    heading_->SetWidth(kHeadingWidth);
    heading_->Hide();
  }
  if (!body_) {
    body_ = owned_.Make<qorText>();
    body_->SetPlane(this);
    body_->SetText(kBody);
    body_->SetLineHeight(kBodyLineHeight);
    body_->SetFont(kBodyFont);
    body_->InitAt(kTextX, kBodyY, kTextPriority);
    body_->SetWidth(kBodyWidth);
    body_->SetHeight(kBodyHeight);
    body_->Hide();
  }
  if (!button_) {
    button_ = owned_.Make<RepayLoanButton>();
    button_->SetPlane(this);
    button_->SetView(kButtonView);
    button_->SetLabelFonts(kButtonFont, kButtonHighlightFont, kButtonDisabledFont);
    button_->SetLabel("Agreed.");
    button_->InitWithLabel(0, 0);
    button_->SetPosition(kButtonX, kButtonY);
    button_->SetPriority(1);
    button_->SetHotkey(13);
    button_->Hide();
  }
}

void RepayLoanDialog::Run() {
  Show();
  button_->Show();
  heading_->Show();
  body_->Show();
  // If the loop returns zero with done_ still clear, the button is pressed from code, so the
  // dialog is hidden and marked done the same way as by a click.
  if (!RunModalLoop(done_) && !done_) button_->Activate();
}
