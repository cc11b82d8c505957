#include "poker/game/PokerSimulation.h"

#include <gtest/gtest.h>

namespace poker {
namespace {

// A stand-in hand: the blind of the seat after the dealer goes to the dealer,
// through the seats' money as a family's scripts move it.
HandOutcome PassTheBlind(PokerGame& game) {
  game.RotateButton();
  const int32_t from = (game.GetDealer() + 1) % kSeatCount;
  game.GetPlayer(from)->SubtractMoney(game.GetBlind());
  game.GetPlayer(game.GetDealer())->AddMoney(game.GetBlind());
  game.EndHand();
  return {true, game.GetDealer() % 2 == 0};
}

// The same with a dollar lost on the way at the 37th hand.
int leakyHands = 0;
HandOutcome LeakOnce(PokerGame& game) {
  const HandOutcome outcome = PassTheBlind(game);
  if (++leakyHands == 37) game.GetPlayer(0)->SubtractMoney(1);
  return outcome;
}

TEST(PokerSimulationTest, ComputerHandsKeepTheMoneyAndSumToZero) {
  const SimulationRun run = RunComputerHands(kFiveDraw, 1000, 5, 10, PassTheBlind);
  EXPECT_TRUE(run.dealt);
  EXPECT_EQ(run.hands, 1000);
  EXPECT_GT(run.showdowns, 0);
  EXPECT_LT(run.showdowns, 1000);
  EXPECT_TRUE(run.conserved);
  int64_t total = 0;
  for (int64_t n : run.net) total += n;
  EXPECT_EQ(total, 0);
}

TEST(PokerSimulationTest, AHandThatLosesMoneyIsCaught) {
  leakyHands = 0;
  const SimulationRun run = RunComputerHands(kTexasHoldem, 100, 5, 10, LeakOnce);
  EXPECT_FALSE(run.conserved);
  EXPECT_EQ(run.firstLeak, 36);
  EXPECT_EQ(run.hands, 100);
}

TEST(PokerSimulationTest, AFamilyWithoutScriptsDealsNothing) {
  for (int32_t game = 0; game < kGameTypeCount; ++game) {
    PokerGame g(game, 1);
    const SimulationRun run = RunComputerHands(game, 10, 1);
    EXPECT_EQ(run.dealt, HeadlessHandOf(g.GetFamily()) != nullptr);
    if (!run.dealt) {
      EXPECT_EQ(run.hands, 0);
    }
  }
  EXPECT_EQ(HeadlessHandOf(-1), nullptr);
  EXPECT_EQ(HeadlessHandOf(3), nullptr);
}

}  // namespace
}  // namespace poker
