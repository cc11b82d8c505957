// The roulette table's tutorial record: chosen when the game starts and kept
// through the spins, with the panel shown in tutorial mode.

#include <gtest/gtest.h>

#include "casino/dialogs/TutorialDialog.h"
#include "games/roulette/RouletteDialogs.h"
#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

class RouletteTutorial : public RouletteWorld {};

TEST_F(RouletteTutorial, TheRouletteRecordIsChosenAtTheStartAndKeptThroughASpin) {
  Persons({{"Alice", 1000}});
  ReviewDialog(false);
  ASSERT_NE(EnterRoulette(), nullptr);
  ASSERT_NE(GetTutorialDialog(), nullptr);
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kRoulette);
  ASSERT_TRUE(RunToPersonsTurn());
  EXPECT_TRUE(GetTutorialDialog()->IsShown()) << "a new player has tutorial mode on";
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kRoulette);
  R()->CurrentPlayer()->SetBetAmount(10, 0);
  const int32_t spins = R()->SpinsDone();
  R()->GetDoneDialog()->GetButton()->Activate();
  ASSERT_LT(RunUntil([&] { return R()->SpinsDone() > spins; }, 20000), 20000);
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kRoulette);
  ASSERT_TRUE(RunToPersonsTurn());
  EXPECT_EQ(tutorial::CurrentKey(), tutorial::kRoulette);
}

}  // namespace
}  // namespace roulette_test
