// The craps table's dialogs own their controls: "Finished Betting", "Select a
// pair of dice" and "Finished Reviewing", answered by clicks roll after roll
// and left up as the person leaves the table, leave the live-object count
// where it stood.

#include <gtest/gtest.h>

#include <functional>

#include "games/craps/CrapsDialogs.h"
#include "tests/games/craps/room/CrapsWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/LiveObjects.h"

namespace craps_test {
namespace {

/// Alice alone, every dialog of the table switched on, nothing bet.
class CrapsDialogsTest : public CrapsWorld {
 protected:
  CrapsDialogsTest() {
    Seat(1, false);
    GameBlock* block = game_->GetGameBlock(kRoomCraps, 0);
    block->SetByte(Craps::kContinueByte, 1);
    block->SetByte(Craps::kDiceSelectionByte, 1);
  }
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    liveobjects::ExpectNothingLeftBy(what, round, [this] { Frame(); });
  }
  /// A left click at the middle of a shown dialog's item, as the window hands it over.
  void ClickOn(qorView* item) {
    ASSERT_TRUE(item && item->IsVisible());
    harness::ClickView(*game_, *item, [this] { Frame(); });
  }
  template <class Dialog>
  Dialog* WaitFor(Dialog* (Craps::*dialog)() const) {
    RunUntil([&] { return TheCraps() && (TheCraps()->*dialog)() && (TheCraps()->*dialog)()->IsShown(); }, 3000);
    return TheCraps() ? (TheCraps()->*dialog)() : nullptr;
  }
  /// "Done" clicked in "Finished Betting".
  void FinishBetting() {
    CrapsDoneDialog* done = WaitFor(&Craps::GetBettingDialog);
    ASSERT_TRUE(done && done->IsShown());
    ClickOn(done->GetButton());
    ASSERT_FALSE(done->IsShown());
  }
  /// Two of the six dice clicked: the dialog goes and the hand comes.
  void ChooseDice() {
    CrapsDiceDialog* dice = WaitFor(&Craps::GetDiceDialog);
    ASSERT_TRUE(dice && dice->IsShown());
    ClickOn(dice->GetDie(1));
    ASSERT_EQ(TheCraps()->GetDiceDialog(), dice) << "one die is not a pair";
    ClickOn(dice->GetDie(4));
    ASSERT_EQ(TheCraps()->GetDiceDialog(), nullptr);
  }
  /// The dice thrown by the R key; the roll settled, "Finished Reviewing" up.
  void RollToReview() {
    ASSERT_LT(RunUntil([&] { return TheCraps()->GetHand()->IsVisible(); }, 3000), 3000);
    harness::SendKey(*game_, KEY_CHAR, 'r', 0);
    CrapsContinueDialog* review = WaitFor(&Craps::GetContinueDialog);
    ASSERT_TRUE(review && review->IsShown());
  }
  void LeaveTheTable() {
    game_->RequestRoom(kRoomCasinoFloor);
    ASSERT_LT(RunUntil([&] { return TheCraps() == nullptr && game_->GetCurrentRoom() == kRoomCasinoFloor; }, 600),
              600);
  }
};

TEST_F(CrapsDialogsTest, AnsweredByClicksRollAfterRoll) {
  ASSERT_NE(Enter(), nullptr);
  FinishBetting();
  ChooseDice();
  ExpectNothingLeftBy("Continue, then Done", [&] {
    RollToReview();
    CrapsContinueDialog* review = TheCraps()->GetContinueDialog();
    ClickOn(review->GetButton());
    ASSERT_EQ(TheCraps()->GetContinueDialog(), nullptr);
    FinishBetting();
  });
  EXPECT_EQ(MoneyToCents(TheCraps()->GetCurrentPlayer()->GetBank()->GetMoney()), 100000) << "nothing was bet";
}

TEST_F(CrapsDialogsTest, TheTableLeftWhileADialogIsUp) {
  const std::vector<liveobjects::Visit> visits = {
      {"finished betting", [&] { ASSERT_NE(WaitFor(&Craps::GetBettingDialog), nullptr); }},
      {"the dice",
       [&] {
         FinishBetting();
         ASSERT_NE(WaitFor(&Craps::GetDiceDialog), nullptr);
       }},
      {"finished reviewing, the dice chosen before",
       [&] {
         FinishBetting();
         ChooseDice();
         RollToReview();
       }},
  };
  liveobjects::ExpectVisitsLeaveNothing(
      visits, [&] { ASSERT_NE(Enter(), nullptr); }, [&] { LeaveTheTable(); }, [this] { Frame(); });
}

}  // namespace
}  // namespace craps_test
