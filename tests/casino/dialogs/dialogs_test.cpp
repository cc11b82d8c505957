// The credit-card and loan dialogs driven through the window procedure: the
// name typed onto the card with a key sound a letter, OK by Enter, the keno
// room's blocking card, the billionaire's Hall of Fame, and the loan letter
// that only "Agreed." (Enter) closes.

#include <gtest/gtest.h>

#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/RepayLoanDialog.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

class DialogTest : public CasinoWorldTest {
 protected:
  DialogTest() {
    MakeStandardFont(32, 64032);
    MakeStandardFont(40, 64040);
    MakeStandardFont(47, 64047);
    MakeStandardFont(37, 64037);
    MakeStandardFont(35, 64035);
    MakePicture(1003, std::vector<CelSpec>(8, CelSpec{62, 23, 0xdddddd}));
    MakePicture(1090, {{200, 196, 0xdddddd}});
    MakePicture(1246, {{470, 330, 0xdddddd}});
    MakePicture(1089, std::vector<CelSpec>(8, CelSpec{176, 120, 0x3c6fd0}));
    Fake().cards["Sophie"] = {"1234 5678 9012 3456", 2};
  }
  /// Runs frames until the dialog's OK shows (or `limit` frames pass); returns the frames run.
  int32_t FramesUntilOk(CreditCardDialog* dialog, int32_t limit) {
    for (int32_t n = 0; n < limit; ++n) {
      if (dialog->GetButton()->IsVisible()) return n;
      Frame();
    }
    return limit;
  }
};

TEST_F(DialogTest, CardTypesTheNameThenOkCloses) {
  MakeWave(100005, 3);
  App().StartSound();
  Table().ShowCreditCardDialog("Sophie");
  CreditCardDialog* dialog = Table().GetCreditCardDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Room()->GetModalPlane(), dialog) << "the card holds the room";
  EXPECT_STREQ(dialog->GetCardText()->GetText(), "1234 5678 9012 3456");
  EXPECT_EQ(dialog->GetCard()->GetCel(), 2) << "the card of the credit level";
  EXPECT_FALSE(dialog->GetButton()->IsVisible());
  // A second promotion while the card is up opens nothing.
  Table().ShowCreditCardDialog("Sophie");
  EXPECT_EQ(Table().GetCreditCardDialog(), dialog);
  Frames(8);
  EXPECT_STREQ(dialog->GetTyped(), "") << "the first letter comes 10 ticks after opening";
  const int32_t frames = FramesUntilOk(dialog, 200);
  EXPECT_STREQ(dialog->GetTyped(), "Sophie");
  EXPECT_STREQ(dialog->GetTypedName()->GetText(), "Sophie");
  EXPECT_LT(frames, 200);
  EXPECT_GE(frames, 6 * 3) << "six key sounds of 3 ticks, each waited for";
  Keys({"enter"});
  Frames(3);
  EXPECT_EQ(Table().GetCreditCardDialog(), nullptr) << "Enter closed the card";
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  EXPECT_TRUE(Fake().log.empty()) << "no Hall of Fame below the top card";
}

TEST_F(DialogTest, KenoShowsTheWholeNameAndBlocks) {
  EnterRoom(kRoomKeno);
  Keys({"esc", "x", "enter"});
  const int32_t time = Now();
  Table().ShowCreditCardDialog("Sophie");
  EXPECT_EQ(Now(), time) << "the wait runs no game step";
  EXPECT_EQ(Table().GetCreditCardDialog(), nullptr) << "Enter closed the card; Esc and letters did nothing";
  DropQueuedInput();
}

TEST_F(DialogTest, TheBillionDollarCardCrownsThePlayer) {
  Fake().cards["Sophie"].creditLevel = CreditCardDialog::kHallOfFameLevel;
  std::string error;
  ASSERT_TRUE(Host().Script().Load("\n\n", "answers.tvs", error)) << error;
  EnterRoom(kRoomKeno);
  // Enter closes the card; Esc then closes the Hall of Fame that follows.
  Keys({"enter", "esc"});
  Table().ShowCreditCardDialog("Sophie");
  EXPECT_EQ(Host().Script().LastMessage(),
            "You have won a billion dollars in Tavlo Casino. You are now in the Hall of Fame. All of your stats will "
            "now be cleared.");
  EXPECT_EQ(Fake().log, (std::vector<std::string>{"hall of fame Sophie", "reset Sophie"}));
  EXPECT_EQ(Fake().banks["Sophie"], MakeMoney(5000, 0));
  // Online no crown.
  Fake().log.clear();
  Fake().online = true;
  Keys({"enter"});
  Table().ShowCreditCardDialog("Sophie");
  EXPECT_TRUE(Fake().log.empty());
}

TEST_F(DialogTest, LoanLetterClosesOnlyWithAgreed) {
  Keys({"esc", "space", "enter"});
  Table().ShowRepayLoanDialog("Max");
  EXPECT_EQ(Table().GetRepayLoanDialog(), nullptr);
  DropQueuedInput();
  // Built again for the next player, with that player's name.
  Keys({"enter"});
  Table().ShowRepayLoanDialog("Sophie");
  EXPECT_EQ(Table().GetRepayLoanDialog(), nullptr);
}

TEST_F(DialogTest, LoanLetterText) {
  RepayLoanDialog dialog(0, 0);
  dialog.SetPic(1246);
  dialog.Build("Max");
  EXPECT_STREQ(dialog.GetHeading()->GetText(), "It's time to repay your loan, Max.");
  EXPECT_NE(std::string(dialog.GetBody()->GetText()).find("pay off your loan.  What do you think?"), std::string::npos);
  EXPECT_STREQ(dialog.GetButton()->GetLabel(), "Agreed.");
  EXPECT_STREQ(dialog.GetTitle()->GetText(), "Loans");
}

}  // namespace
