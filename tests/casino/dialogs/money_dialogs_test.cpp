// The out-of-money, cashier and credit dialogs and the hall of fame, driven
// through the window procedure on a real game: the loan offered or not by the
// bank (and never flagged at credit level 7), the skip preselected, the
// cashier's four letters and what "I Accept" does to the record, the credit
// field taking digits only, and the hall of fame's names from "gne.bin";
// a screenshot of each.

#include <gtest/gtest.h>

#include "casino/HallOfFame.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"
#include "platform/graphics/PixelBuffer.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

// Seats one player with an exact bank. Both getters go through GetHouseDialogs() and return null
// once the dialog has closed, which is how the tests check that a button or key really closed it.
class MoneyDialogs : public HouseDialogsWorld {
 protected:
  room_test::TestTable* Table(int32_t dollars, int32_t cents = 0) {
    Persons({{"Sophie", dollars}});
    // Persons takes whole dollars, so the cents are written into the record afterwards. This comes
    // before EnterTable so that the table starts from the exact amount, which the one-cent limits
    // in the cashier test depend on.
    Record(0)->bank = MakeMoney(dollars, cents);
    room_test::TestTable* t = EnterTable(kRoomBlackjack);
    t->current = 0;
    return t;
  }
  OutOfMoneyDialog* OutOfMoney() { return GetHouseDialogs().GetOutOfMoneyDialog(); }
  CashierDialog* Cashier() { return GetHouseDialogs().GetCashierDialog(); }
};

// The loan is $2,500 added to what is left: $3 becomes $2,503. It also sets loanOut, and the
// record holds both as soon as OK has closed the dialog.
TEST_F(MoneyDialogs, ABrokePlayerTakesTheLoan) {
  room_test::TestTable* t = Table(3);
  t->ShowOutOfMoneyDialog(t->gamblers[0].get());
  OutOfMoneyDialog* dialog = OutOfMoney();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetTitle()->GetText(), "Can't cover the minimum!");
  EXPECT_EQ(dialog->GetGroup()->GetCheckedValue(), OutOfMoneyDialog::kSkip) << "skip is preselected";
  ASSERT_NE(dialog->GetRadio(OutOfMoneyDialog::kLoan), nullptr);
  Shot("out_of_money");
  ClickOn(dialog->GetRadio(OutOfMoneyDialog::kLoan));
  EXPECT_EQ(dialog->GetGroup()->GetCheckedValue(), OutOfMoneyDialog::kLoan);
  ClickOn(dialog->GetOkButton());
  EXPECT_EQ(OutOfMoney(), nullptr);
  EXPECT_EQ(Record(0)->bank, MakeMoney(2503, 0));
  EXPECT_EQ(Record(0)->loanOut, 1);
}

// $1,000 is the first bank too large for a loan, so the loan's radio button is not built at all
// and its getter returns null. Enter then accepts the preselected skip, which marks the gambler
// and leaves the bank alone.
TEST_F(MoneyDialogs, NoLoanFromAThousandAndSkipMarksTheGambler) {
  room_test::TestTable* t = Table(1000);
  t->ShowOutOfMoneyDialog(t->gamblers[0].get());
  ASSERT_NE(OutOfMoney(), nullptr);
  EXPECT_EQ(OutOfMoney()->GetRadio(OutOfMoneyDialog::kLoan), nullptr);
  Key("enter");
  EXPECT_EQ(OutOfMoney(), nullptr);
  EXPECT_EQ(t->gamblers[0]->IsSkipping(), 1);
  EXPECT_EQ(Record(0)->bank, MakeMoney(1000, 0));
  // In a tournament the dialog never opens.
  t->SetTournament(true, MakeMoney(1000, 0));
  // The gambler and the bank are the same as before, so the tournament flag alone keeps the dialog
  // away.
  t->ShowOutOfMoneyDialog(t->gamblers[0].get());
  EXPECT_EQ(OutOfMoney(), nullptr);
  t->SetTournament(false, Money{});
}

// At level 7 the $1,000 limit does not apply: a bank of $50,000 is still offered a loan. The sum
// lent is $100,000,000, giving $100,050,000, and loanOut stays 0.
TEST_F(MoneyDialogs, CreditLevelSevenBorrowsWithoutAFlag) {
  room_test::TestTable* t = Table(50000);
  // The level is written after the table is entered and still counts, so it has to be read when
  // the dialog opens.
  Record(0)->creditLevel = 7;
  t->ShowOutOfMoneyDialog(t->gamblers[0].get());
  ASSERT_NE(OutOfMoney()->GetRadio(OutOfMoneyDialog::kLoan), nullptr);
  ClickOn(OutOfMoney()->GetRadio(OutOfMoneyDialog::kLoan));
  ClickOn(OutOfMoney()->GetOkButton());
  EXPECT_EQ(Record(0)->loanOut, 0);
  EXPECT_EQ(Record(0)->bank, MakeMoney(50000 + 100000000, 0));
}

// A bank and a loan flag as input, then the letter's heading and whether that letter has something
// to accept.
struct CashierCase {
  int32_t dollars, cents;
  int8_t loan;
  const char* heading;
  bool accept;
};

TEST_F(MoneyDialogs, TheCashiersFourLetters) {
  // The amounts sit one cent either side of the two limits. Without a loan, $1,000.00 is refused
  // and $999.99 is offered one; with a loan, $2,499.99 cannot pay it off and $2,500.00 just can.
  const CashierCase cases[] = {
      {1000, 0, 0, "Loan Not Available", false},
      {999, 99, 0, "Loan Available", true},
      {2499, 99, 1, "Unable to Pay Off Loan", false},
      {2500, 0, 1, "Pay Off Loan", true},
  };
  for (const CashierCase& c : cases) {
    room_test::TestTable* t = Table(c.dollars, c.cents);
    Record(0)->loanOut = c.loan;
    ASSERT_TRUE(t->ShowCashierDialog());
    CashierDialog* dialog = Cashier();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetHeading()->GetText(), c.heading) << c.dollars;
    // Button 0 is the accepting one and exists just in the letters that offer something. The two
    // refusals are closed with button 1.
    EXPECT_EQ(dialog->GetButton(0) != nullptr, c.accept) << c.heading;
    if (c.loan == 0 && c.accept) {
      EXPECT_NE(std::string(dialog->GetMessage()->GetText()).find("in the amount of $2,500.00."), std::string::npos);
      Shot("cashier");
    }
    if (c.loan && !c.accept) {
      EXPECT_NE(std::string(dialog->GetMessage()->GetText()).find("the entire $2,500.00 you owe us"), std::string::npos);
    }
    ClickOn(c.accept ? static_cast<qorButton*>(dialog->GetButton(0)) : dialog->GetButton(1));
    EXPECT_EQ(Cashier(), nullptr);
    // A refusal leaves the bank as it was. Accepting a loan turns $999.99 into $3,499.99, and
    // paying one off takes $2,500.00 down to zero.
    const Money expected = !c.accept ? MakeMoney(c.dollars, c.cents)
                           : c.loan  ? MoneySubtract(MakeMoney(c.dollars, c.cents), MakeMoney(2500, 0))
                                     : MoneyAdd(MakeMoney(c.dollars, c.cents), MakeMoney(2500, 0));
    EXPECT_EQ(Record(0)->bank, expected) << c.heading;
    // Accepting flips the flag, 0 to 1 for a new loan and 1 to 0 for a repaid one.
    EXPECT_EQ(Record(0)->loanOut, c.accept ? !c.loan : c.loan) << c.heading;
  }
}

TEST_F(MoneyDialogs, TheCreditFieldTakesDigitsOnly) {
  room_test::TestTable* t = Table(500);
  t->ShowCreditDialog();
  CreditDialog* dialog = GetHouseDialogs().GetCreditDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->GetEditBox()->GetText(), "100");
  Shot("credit");
  // Three presses clear the three digits of "100", so the typed text starts from an empty field.
  Key("backspace");
  Key("backspace");
  Key("backspace");
  Type("2x5!q");
  EXPECT_STREQ(dialog->GetEditBox()->GetText(), "25");
  // The field already holds "25", so seven of these ten digits fit and the rest are dropped,
  // giving 251234567.
  Type("1234567890");
  EXPECT_EQ(std::string(dialog->GetEditBox()->GetText()).size(), 9u) << "at most nine digits";
  Key("enter");
  EXPECT_EQ(GetHouseDialogs().GetCreditDialog(), nullptr);
  EXPECT_EQ(CreditDialog::GetLastCreditCount(), 251234567);
  // An empty field buys nothing and keeps the last count.
  t->ShowCreditDialog();
  // Nine presses are enough to empty the field even when it holds the longest count.
  for (int32_t i = 0; i < 9; ++i) Key("backspace");
  Key("enter");
  EXPECT_EQ(CreditDialog::GetLastCreditCount(), 251234567);
  // The last count is static and outlives the dialog. It is put back to 100 because this test
  // expects "100" on opening, and may be run again in the same process.
  CreditDialog::SetLastCreditCount(100);
}

TEST_F(MoneyDialogs, TheHallOfFameShowsTheFileAndEscCloses) {
  room_test::TestTable* t = Table(500);
  const std::string path = game_->FilePath(halloffame::kFileName);
  for (const char* name : {"Sophie", "ABCDEFGHIJKLMNO", "Max"}) ASSERT_TRUE(halloffame::AddName(path, name));
  // The dialog blocks until Esc: the key waits in the queue; other keys do nothing.
  ASSERT_TRUE(host::PostKeyCombination("x", host_->Queue()));
  ASSERT_TRUE(host::PostKeyCombination("esc", host_->Queue()));
  const int32_t time = game_->GetTime();
  t->ShowHallOfFame();
  EXPECT_EQ(game_->GetTime(), time) << "no game step while it waits";
  EXPECT_EQ(GetHouseDialogs().GetHallOfFameDialog(), nullptr);
  // Built again to look at it.
  HOFDialog look(0, 0);
  look.SetPic(1254);
  look.Build();
  EXPECT_STREQ(look.GetName(0)->GetText(), "Sophie");
  EXPECT_STREQ(look.GetName(2)->GetText(), "Max");
  EXPECT_STREQ(look.GetName(3)->GetText(), "");
  const std::string full = look.GetName(1)->GetText();
  // How many letters fit depends on the font, so the shown text is compared with a beginning of
  // the name of the same length.
  EXPECT_EQ(full, std::string("ABCDEFGHIJKLMNO").substr(0, full.size())) << "cut from the end only";
}

TEST_F(MoneyDialogs, TheHallOfFameOnScreen) {
  Table(500);
  const std::string path = game_->FilePath(halloffame::kFileName);
  for (const char* name : {"Sophie", "Max", "Rebecca", "Carlos", "Anna", "Jasper"}) halloffame::AddName(path, name);
  // Built by hand because ShowHallOfFame does not return until the dialog is closed, which would
  // leave no moment for a screenshot.
  auto* dialog = new HOFDialog(0, 1);
  dialog->SetPic(1254);
  dialog->Build();
  dialog->Center(0, 0);
  // The qualified name calls the plane's Show directly, without virtual dispatch. The names are
  // then shown one by one.
  dialog->qorPlane::Show();
  for (int32_t i = 0; i < HOFDialog::kNames; ++i) dialog->GetName(i)->Show();
  Shot("hall_of_fame");
  // The title strip names the dialog: white lettering on the purple.
  PixelBuffer* frame = app_->GetWindow()->GetFrameBuffer();
  int32_t lettering = 0;
  for (int32_t y = dialog->GetTop() + 3; y < dialog->GetTop() + 18; ++y)
    for (int32_t x = dialog->GetLeft() + 6; x < dialog->GetLeft() + 150; ++x) {
      const uint32_t p = frame->GetPixel(x, y);
      // A pixel counts when all three colour bytes are at least 0xf0, so the order of the channels
      // does not matter and the purple ground adds nothing. The comparison yields 0 or 1, which is
      // added to the sum.
      lettering += (p & 0xff) >= 0xf0 && ((p >> 8) & 0xff) >= 0xf0 && ((p >> 16) & 0xff) >= 0xf0;
    }
  EXPECT_GT(lettering, 30) << "the title strip is not empty";
  qorEvent press;
  press.type = MOUSE_DOWN;
  // The press goes straight to the dialog with no position set, so closing cannot depend on where
  // the click lands. The event must also come back claimed.
  dialog->HandleEvent(&press);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_TRUE(press.claimed);
}

}  // namespace
}  // namespace dialogs_test
