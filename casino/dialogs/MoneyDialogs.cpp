/*
 * Runs the three money dialogs: out of money, cashier and credit purchase. Each is built, then
 * shown, and does its work in its button's Activate, which finds its dialog through the plane it
 * sits on. Activate carries out the choice, hides and disposes of the dialog, drops it from the
 * open-dialog record and only then tells the room to go on. The room must come last, since it may
 * continue play and ask for another dialog.
 */
#include "casino/dialogs/MoneyDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/SeatedCharacter.h"
#include "casino/characters/Character.h"
#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OpenDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorEvent.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

using namespace dialoglook;

namespace {

// ---- out of money ---------------------------------------------------------------------
constexpr const char* kOutOfMoneyTitle = "Can't cover the minimum!";
constexpr int32_t kOptionsX = 33, kOptionsY = 54;
constexpr int32_t kOutOfMoneyOkX = 107, kOutOfMoneyOkY = 191;
constexpr int32_t kRadioX = 33;
constexpr int32_t kRadioY[OutOfMoneyDialog::kChoices] = {78, 99, 121};
constexpr const char* kChoiceLabels[OutOfMoneyDialog::kChoices] = {
    "I'll take a loan based on my credit rating", "Reset my character and clear my statistics",
    "Skip me when it's my turn"};

// ---- cashier --------------------------------------------------------------------------
constexpr int32_t kCashierTextX = 199;
constexpr int32_t kCashierHeadingY = 50, kCashierHeadingWidth = 150;
constexpr int32_t kCashierMessageY = 74, kCashierMessageWidth = 245, kCashierMessageHeight = 400;
constexpr int32_t kCashierLineHeight = 14;
constexpr int32_t kCashierPriority = 3;
constexpr int32_t kLeftTop = qorText::kJustifyLeft | qorText::kJustifyTop;
constexpr int32_t kAcceptX = 311, kCancelX = 379, kCashierButtonY = 289;
constexpr const char* kNotAvailableHeading = "Loan Not Available";
constexpr const char* kNotAvailable =
    "Welcome, %s.  I'm sorry but we can not offer you a loan at this time.  In order to qualify for a loan, you "
    "must have under $1,000 in your account.";
constexpr const char* kAvailableHeading = "Loan Available";
constexpr const char* kAvailable =
    "Welcome, %s.  The Tavlo Casino would like to offer you a loan in the amount of %s.  By accepting this loan, "
    "you agree to repay the loan amount in full before you are awarded a new Credit Card.\n\nFeel free to return "
    "here to repay your loan.  Should you inadvertently forget, we will send a reminder to you once you qualify "
    "for the next Credit Card.";
constexpr const char* kCannotRepayHeading = "Unable to Pay Off Loan";
constexpr const char* kCannotRepay =
    "Sorry, %s.  Your account shows you are unable to pay back your loan in full.  Please come back when you can "
    "pay off the entire %s you owe us.";
constexpr const char* kRepayHeading = "Pay Off Loan";
constexpr const char* kRepay =
    "Welcome back, %s.  According to your account balance you are now capable of paying back your loan.";

// ---- credit ---------------------------------------------------------------------------
constexpr int32_t kCreditOkX = 28, kCreditCancelX = 96, kCreditButtonY = 89;
constexpr int32_t kFieldX = 26, kFieldY = 47, kFieldPriority = 2;
constexpr int32_t kEditFont = 4;
constexpr int32_t kEditX = 33, kEditY = 51, kEditWidth = 200, kEditHeight = 15;
constexpr uint8_t kBackspace = 8;
constexpr int32_t kStartCredits = 100;

// Outlives the dialog, so the next credit dialog opens with the last count bought; the first one
// shows 100.
int32_t g_lastCredits = kStartCredits;

DialogHost* Room() { return CurrentDialogHost(); }

}  // namespace

// ---- out of money ---------------------------------------------------------------------

void OutOfMoneyButton::Activate() {
  auto* dialog = dynamic_cast<OutOfMoneyDialog*>(GetPlane());
  if (!dialog) return;
  Game* game = GetCasinoGame();
  Gambler* gambler = dialog->GetGambler();
  // Without a radio group the answer falls back to skipping, the choice that leaves the gambler's
  // money and statistics alone.
  const int32_t choice = dialog->GetGroup() ? dialog->GetGroup()->GetCheckedValue() : OutOfMoneyDialog::kSkip;
  if (game && gambler) {
    switch (choice) {
      case OutOfMoneyDialog::kLoan: {
        // The loan is granted by seat, so the gambler is traced back through the character. If no
        // seat has that character, nothing is granted and the dialog still closes.
        const int32_t seat = game->FindSeatByCharacter(dynamic_cast<Character*>(gambler->GetCharacter()));
        if (seat >= 0) {
          game->GrantLoan(seat);
          if (Room()) Room()->OnLoanGranted();
        }
        break;
      }
      case OutOfMoneyDialog::kReset:
        game->ResetPlayer(gambler->GetName(), 0);
        break;
      // Any value other than loan or reset ends here, so the turn can't resume with the gambler
      // still undecided.
      default:
        gambler->SetSkipping(1);
        break;
    }
  }
  dialog->Hide();
  dialog->Dispose();
  // Must come before ResumeTurn: ShowOutOfMoney drops a request while the old pointer is still
  // recorded, and the resumed turn may need the dialog for the next gambler.
  GetOpenHouseDialogs().Forget(dialog);
  if (Room()) Room()->ResumeTurn();
}

OutOfMoneyDialog::~OutOfMoneyDialog() {
  GetOpenHouseDialogs().Forget(this);
}

// Makes the controls hidden and leaves it to Show to reveal them. The gambler is kept as a bare
// pointer and used again when OK is pressed, so it has to live as long as the dialog.
void OutOfMoneyDialog::Build(Gambler* gambler) {
  SetTitle(kOutOfMoneyTitle, kTitleFont);
  gambler_ = gambler;
  heading_ = MakeText(owned_, this, "Options", kHeadingFont, kOptionsX, kOptionsY, 1);
  ok_ = owned_.Make<OutOfMoneyButton>();
  InitDialogButton(this, ok_, "OK", kOutOfMoneyOkX, kOutOfMoneyOkY, 1, true);
  group_ = owned_.Make<qorButtonGroup>();
  group_->SetPlane(this);
  group_->SetPriority(1);
  DialogHost* room = Room();
  const bool loan = room && gambler && room->CanOfferLoan(gambler->GetName());
  for (int32_t i = 0; i < kChoices; ++i) {
    // A loan that can't be offered leaves a null in radios_, which Show tests for. The other
    // choices keep their own values and rows, so a gap stays where the loan would be.
    if (i == kLoan && !loan) continue;
    radios_[i] = owned_.Make<qorRadioButton>(i, 0);
    AddRadioButton(radios_[i], group_, kRadioPicture, kRadioX, kRadioY[i], 1, kChoiceLabels[i], kBodyFont,
                   kBodyFont, kDisabledBodyFont, 0, 1);
    radios_[i]->Hide();
  }
  // Skipping is preselected, so pressing OK at once takes no loan and resets nothing.
  radios_[kSkip]->Check();
}

void OutOfMoneyDialog::Show() {
  qorPlane::Show();
  heading_->Show();
  group_->Show();
  for (qorRadioButton* radio : radios_)
    if (radio) radio->Show();
  ok_->Show();
}

// ---- cashier --------------------------------------------------------------------------

void CashierButton::Activate() {
  auto* dialog = dynamic_cast<CashierDialog*>(GetPlane());
  if (!dialog) return;
  if (answer_ == kAccept) {
    // The accept button serves both purposes; what it does depends on what the dialog found when
    // it was built.
    if (dialog->CanOffer()) dialog->AcceptLoan();
    if (dialog->CanRepay()) dialog->PayOffLoan();
  }
  dialog->Hide();
  dialog->Dispose();
  GetOpenHouseDialogs().Forget(dialog);
  DialogHost* room = Room();
  // The cashier can also be opened outside the game rooms, where there is no turn to resume.
  if (room && IsGameRoom(room->GetRoomNumber())) room->ResumeTurn();
}

CashierDialog::~CashierDialog() {
  GetOpenHouseDialogs().Forget(this);
}

void CashierDialog::Build() {
  SetTitle("Loans", kTitleFont);
  Game* game = GetCasinoGame();
  DialogHost* room = Room();
  const char* name = "";
  const int32_t number = room ? room->GetRoomNumber() : -1;
  if (game) {
    // Outside the game rooms, and in keno, the customer is the person in seat 0. At the other
    // games it is the gambler whose turn it is, or an empty name if there is none.
    if (!IsGameRoom(number) || number == kRoomKeno) {
      name = game->GetPlayerRecord(0)->name;
    } else if (Gambler* gambler = room->GetCurrentGambler()) {
      name = gambler->GetName();
    }
  }
  // The name is copied into the dialog, so accepting later acts for the customer the text was
  // written for, even if the turn has moved on.
  CopyName(playerName_, sizeof playerName_, name);
  offer_ = room && room->CanOfferLoan(playerName_) ? 1 : 0;
  repay_ = room && room->CanRepayLoan(playerName_) ? 1 : 0;
  const PlayerRecord* record = game ? game->FindRecordByName(playerName_, 1) : nullptr;
  const bool outstanding = record && record->loanOut != 0;
  // The buffer starts with the dollar sign and the figure is appended behind it.
  char amount[32] = "$";
  const Money loan = MakeMoney(game ? game->LoanAmount(playerName_) : 0, 0);
  AppendMoneyText(amount, &loan, false, true);

  const char* heading;
  const char* format;
  // An outstanding loan decides which pair of texts applies, then offer_ or repay_ picks one of
  // the pair. With a loan out and repay_ 0, the heading is "Unable to Pay Off Loan"; with no
  // record found, the customer counts as having no loan.
  if (!outstanding) {
    heading = offer_ ? kAvailableHeading : kNotAvailableHeading;
    format = offer_ ? kAvailable : kNotAvailable;
  } else {
    heading = repay_ ? kRepayHeading : kCannotRepayHeading;
    format = repay_ ? kRepay : kCannotRepay;
  }
  char text[768];
  // Both arguments are passed for all four formats. Two of them use only the name, and printf
  // ignores surplus arguments. A result longer than the buffer is cut off, not overrun.
  std::snprintf(text, sizeof text, format, playerName_, amount);
  heading_ = MakeText(owned_, this, heading, kHeadingFont, kCashierTextX, kCashierHeadingY, kCashierPriority);
  heading_->SetWidth(kCashierHeadingWidth);
  message_ = MakeText(owned_, this, text, kBodyFont, kCashierTextX, kCashierMessageY, kCashierPriority);
  message_->SetLineHeight(kCashierLineHeight);
  message_->SetWidth(kCashierMessageWidth);
  message_->SetHeight(kCashierMessageHeight);
  message_->SetJustify(kLeftTop);
  // With nothing to accept, buttons_[0] stays null and only Cancel appears; Show checks for that.
  if (offer_ || repay_) {
    buttons_[0] = owned_.Make<CashierButton>(CashierButton::kAccept);
    InitDialogButton(this, buttons_[0], "I Accept", kAcceptX, kCashierButtonY, 1, false);
  }
  buttons_[1] = owned_.Make<CashierButton>(CashierButton::kCancel);
  InitDialogButton(this, buttons_[1], "Cancel", kCancelX, kCashierButtonY, 1, true);
}

void CashierDialog::Show() {
  qorPlane::Show();
  for (CashierButton* button : buttons_)
    if (button) button->Show();
  heading_->Show();
  message_->Show();
}

void CashierDialog::AcceptLoan() {
  Game* game = GetCasinoGame();
  const int32_t seat = game ? game->FindSeatByName(playerName_, 1) : -1;
  // A name that no longer has a seat gives a negative number, and the loan is then silently not
  // granted. PayOffLoan handles it the same way.
  if (seat >= 0) game->GrantLoan(seat);
}

void CashierDialog::PayOffLoan() {
  Game* game = GetCasinoGame();
  const int32_t seat = game ? game->FindSeatByName(playerName_, 1) : -1;
  if (seat >= 0) game->NeedsLoanRepayment(seat, 1);
}

// ---- credit ---------------------------------------------------------------------------

int32_t CreditDialogEditBox::HandleEvent(qorEvent* event) {
  // Drops typed characters other than digits before the edit box sees them: '7' goes through, '-'
  // returns 0. Backspace and navigation keys are let through so the number can still be edited.
  if (HasFocus() && event->type == KEY_CHAR && !(event->modifiers & MOD_NAVIGATION_KEY)) {
    const uint8_t key = event->key;
    if (key != kBackspace && (key < '0' || key > '9')) return 0;
  }
  return EditBox::HandleEvent(event);
}

void CreditDialogButton::Activate() {
  auto* dialog = dynamic_cast<CreditDialog*>(GetPlane());
  if (!dialog) return;
  // Stays 0 on Cancel and on an empty field, and the room is told that 0 as well.
  int32_t credits = 0;
  if (answer_ == kOk) {
    // At most nine digits: the value always fits.
    const char* text = dialog->GetEditBox() ? dialog->GetEditBox()->GetText() : "";
    // Builds the number digit by digit: "250" gives 2, then 25, then 250. The digit limit is what
    // keeps the sum within an int32_t.
    for (int32_t i = 0; i < CreditDialog::kMaxDigits && text[i] >= '0' && text[i] <= '9'; ++i)
      credits = credits * 10 + (text[i] - '0');
    // Zero is not remembered, so the next dialog never starts with a useless count.
    if (credits > 0) CreditDialog::SetLastCreditCount(credits);
  }
  dialog->Hide();
  dialog->Dispose();
  GetOpenHouseDialogs().Forget(dialog);
  if (Room()) Room()->BuyCredits(credits);
}

int32_t CreditDialog::GetLastCreditCount() { return g_lastCredits; }
void CreditDialog::SetLastCreditCount(int32_t credits) { g_lastCredits = credits; }

CreditDialog::~CreditDialog() {
  GetOpenHouseDialogs().Forget(this);
}

// Can be called again on an open dialog, as ShowCredit does: each control is made only if it is
// missing, so a number already typed is kept.
void CreditDialog::Build() {
  SetTitle("Enter number of credits", kTitleFont);
  if (!buttons_[0]) {
    buttons_[0] = owned_.Make<CreditDialogButton>(CreditDialogButton::kOk);
    InitDialogButton(this, buttons_[0], "OK", kCreditOkX, kCreditButtonY, 1, true);
  }
  if (!buttons_[1]) {
    buttons_[1] = owned_.Make<CreditDialogButton>(CreditDialogButton::kCancel);
    InitDialogButton(this, buttons_[1], "Cancel", kCreditCancelX, kCreditButtonY, 1, false);
  }
  if (!frame_) frame_ = MakeView(owned_, this, kCreditFieldPicture, kFieldX, kFieldY, kFieldPriority);
  if (!edit_) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", g_lastCredits);
    edit_ = owned_.Make<CreditDialogEditBox>();
    AddEditBox(edit_, text, kEditFont, kEditWidth, kEditHeight, kEditX, kEditY, kFieldPriority + 1, kMaxDigits, 0);
    // Focus is given at once because the digit filter and typing depend on it; the player needn't
    // click the field first.
    edit_->GainFocus();
    edit_->Hide();
  }
}

void CreditDialog::Show() {
  qorPlane::Show();
  // No null tests here, unlike the cashier's Show, since Build makes all of these controls; it
  // must have run first.
  for (CreditDialogButton* button : buttons_) button->Show();
  frame_->Show();
  edit_->Show();
}
