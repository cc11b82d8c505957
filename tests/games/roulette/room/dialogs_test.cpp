// The roulette table's dialogs own their controls: "Finished Betting" and
// "Finished Reviewing", answered by clicks spin after spin and left up as the
// person leaves the table, leave the live-object count where it stood.

#include <gtest/gtest.h>

#include <functional>

#include "games/roulette/RouletteDialogs.h"
#include "tests/games/roulette/room/RouletteWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/LiveObjects.h"

namespace roulette_test {
namespace {

/// Alice alone with the review dialog on, nothing bet.
class RouletteDialogsTest : public RouletteWorld {
 protected:
  RouletteDialogsTest() {
    Persons({{"Alice", 1000}});
    ReviewDialog(true);
  }
  void ExpectNothingLeftBy(const char* what, const std::function<void()>& round) {
    liveobjects::ExpectNothingLeftBy(what, round, [this] { Frame(); });
  }
  /// A left click at the middle of a shown dialog's button, as the window hands it over.
  void ClickOn(qorButton* button) {
    ASSERT_TRUE(button && button->IsVisible());
    harness::ClickView(*game_, *button, [this] { Frame(); });
  }
  bool ReviewShown() { return R() && R()->GetContinueDialog() && R()->GetContinueDialog()->IsShown(); }
  /// Alice's turn, "Spin" clicked; the spin run until the review is up.
  void SpinToReview() {
    ASSERT_TRUE(RunToPersonsTurn());
    RoulDoneDialog* done = R()->GetDoneDialog();
    ASSERT_TRUE(done && done->IsShown());
    ASSERT_STREQ(done->GetButton()->GetLabel(), "Spin");
    const int32_t spins = R()->SpinsDone();
    ClickOn(done->GetButton());
    ASSERT_LT(RunUntil([&] { return ReviewShown(); }, 20000), 20000);
    ASSERT_EQ(R()->SpinsDone(), spins + 1);
  }
  void LeaveTheTable() {
    game_->RequestRoom(kRoomCasinoFloor);
    ASSERT_LT(RunUntil([&] { return R() == nullptr && game_->GetCurrentRoom() == kRoomCasinoFloor; }, 600), 600);
  }
};

TEST_F(RouletteDialogsTest, AnsweredByClicksSpinAfterSpin) {
  ASSERT_NE(EnterRoulette(), nullptr);
  ExpectNothingLeftBy("Spin, then Continue", [&] {
    SpinToReview();
    RoulContinueDialog* review = R()->GetContinueDialog();
    ClickOn(review->GetButton());
    ASSERT_EQ(R()->GetContinueDialog(), nullptr);
    ASSERT_TRUE(RunToPersonsTurn());
  });
  EXPECT_TRUE(R()->Options().continueButton) << "Don't ask me again was never checked";
}

TEST_F(RouletteDialogsTest, TheTableLeftWhileADialogIsUp) {
  const std::vector<liveobjects::Visit> visits = {
      {"finished betting",
       [&] {
         ASSERT_TRUE(RunToPersonsTurn());
         ASSERT_TRUE(R()->GetDoneDialog()->IsShown());
       }},
      {"finished reviewing", [&] { SpinToReview(); }},
  };
  liveobjects::ExpectVisitsLeaveNothing(
      visits, [&] { ASSERT_NE(EnterRoulette(), nullptr); }, [&] { LeaveTheTable(); }, [this] { Frame(); });
}

}  // namespace
}  // namespace roulette_test
