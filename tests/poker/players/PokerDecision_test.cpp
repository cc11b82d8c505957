/*
 * Checks the step between a decision function and the table: who gets to decide, whether the
 * result is an action or only advice, and when a bet size is chosen. DispatchTurn takes the
 * decision as a callable, so the tests pass lambdas with fixed answers. Advice is read back from
 * the shared Decisions() state and the size from the player. The last test covers
 * DidAllOthersCheck, which combines the betting record of the pot with the state of the seats.
 */
#include "poker/players/PokerDecision.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/system/Random.h"
#include "tests/poker/players/PlayersTest_support.h"

namespace poker {
namespace {

TEST(DecisionContract, AnEmptySeatFoldsWithoutADecision) {
  PokerPlayer empty;
  empty.SetKind(kEmptySeat);
  int calls = 0;
  // Counts its calls, since the returned kFold alone wouldn't show that the decision was never
  // asked for.
  auto decide = [&calls] {
    ++calls;
    return int32_t{kRaise};
  };
  EXPECT_EQ(DispatchTurn(DecisionFamily::kHoldem, &empty, SpreadLimit{}, false, decide), kFold);
  EXPECT_EQ(DispatchTurn(DecisionFamily::kHoldem, nullptr, SpreadLimit{}, false, decide), kFold);
  EXPECT_EQ(calls, 0);
}

TEST(DecisionContract, TheHumansDecisionIsAdviceWithItsSpreadBet) {
  Random app;
  app.Seed(5);
  // The generator is installed by address, so it has to be taken out again before app goes out of
  // scope at the end of the test.
  SetApplicationRandom(&app);
  FakeTable table;
  PokerPlayer human;
  human.SetTable(&table);
  human.Setup(0);
  human.SetBetSizeMode(4);  // always the maximum: no draw
  // The last two numbers are the maximum of the early and of the late stage; the fourth argument
  // of DispatchTurn picks between them.
  const SpreadLimit spread{true, 5, 50, 100};
  EXPECT_EQ(DispatchTurn(DecisionFamily::kStud, &human, spread, true, [] { return int32_t{kBet}; }),
            kHumanToChoose);
  EXPECT_EQ(Decisions().Advice(DecisionFamily::kStud), kBet);
  EXPECT_EQ(human.GetChosenBet(), 100) << "the late stage's maximum";
  EXPECT_EQ(DispatchTurn(DecisionFamily::kStud, &human, spread, false, [] { return int32_t{kRaise}; }),
            kHumanToChoose);
  EXPECT_EQ(human.GetChosenBet(), 50);
  // An arbitrary size that differs from both maxima, so any resizing by the call below would be
  // seen.
  human.SetChosenBet(7);
  EXPECT_EQ(DispatchTurn(DecisionFamily::kStud, &human, spread, false, [] { return int32_t{kCall}; }),
            kHumanToChoose);
  EXPECT_EQ(Decisions().Advice(DecisionFamily::kStud), kCall);
  EXPECT_EQ(human.GetChosenBet(), 7) << "a call sizes nothing";
  SetApplicationRandom(nullptr);
}

TEST(DecisionContract, AComputerActsAndSizesOnlyInSpreadLimit) {
  PokerPlayer computer;
  computer.SetKind(kComputerPlayer);
  computer.InitBetSizeAI(1);
  computer.SetBetSizeMode(4);
  EXPECT_EQ(DispatchTurn(DecisionFamily::kDraw, &computer, SpreadLimit{}, false, [] { return int32_t{kRaise}; }),
            kRaise);
  // The raise is returned all the same; only the sizing is skipped, and the chosen bet keeps its
  // initial 0.
  EXPECT_EQ(computer.GetChosenBet(), 0) << "fixed limit: no size";
  EXPECT_EQ(DispatchTurn(DecisionFamily::kDraw, &computer, SpreadLimit{true, 2, 20, 40}, false,
                         [] { return int32_t{kBet}; }),
            kBet);
  EXPECT_EQ(computer.GetChosenBet(), 20);
}

// Positions 0..3 sit at seats 1, 2, 4 and 6.
TEST(DecisionContract, DidAllOthersCheck) {
  enum Act { kC, kB, kF };
  struct Case {
    const char* name;
    std::vector<Act> acts;        // from position 0 on
    // The playing states are given by hand, because folding in the pot doesn't touch the
    // PokerPlayer objects.
    std::array<int32_t, 4> playing;
    int32_t want;
  } cases[] = {
      {"every other checked", {kC, kC, kC}, {kInHand, kInHand, kInHand, kInHand}, 1},
      {"one has not acted yet", {kC, kC}, {kInHand, kInHand, kInHand, kInHand}, 0},
      {"one bet", {kC, kB, kF}, {kInHand, kInHand, kFoldedPlaying, kInHand}, 0},
      {"the one left out is all in", {kC, kC}, {kInHand, kInHand, kInHand, kAllInPlaying}, 1},
      {"the one that folded is out", {kC, kF, kC}, {kInHand, kFoldedPlaying, kInHand, kInHand}, 1},
  };
  // Seats differ from positions on purpose, so an answer that mixes up the two indexes fails.
  const int seatOf[4] = {1, 2, 4, 6};
  for (const Case& c : cases) {
    PotManager pot;
    pot.Init(4);
    pot.StartBettingRound(0, 3);
    for (Act a : c.acts) {
      if (a == kC) pot.Check();
      if (a == kB) pot.Bet(2);
      if (a == kF) pot.Fold();
    }
    std::array<PokerPlayer, 4> players;
    // Seats 0, 3, 5 and 7 stay null, which DidAllOthersCheck has to skip.
    std::array<const PokerPlayer*, 8> seats{};
    for (int pos = 0; pos < 4; ++pos) {
      players[pos].SetBettingPosition(pos);
      players[pos].SetPlaying(c.playing[pos]);
      seats[seatOf[pos]] = &players[pos];
    }
    // The player to decide is the one whose turn it is after the acts: three checks lead to
    // position 3 at seat 6, two checks to position 2 at seat 4. In the second case position 3
    // still has to act, so the answer is 0, but it becomes 1 when that player is all in.
    const int deciding = seatOf[pot.GetCurrentPosition()];
    EXPECT_EQ(DidAllOthersCheck(seats, deciding, pot), c.want) << c.name;
  }
}

}  // namespace
}  // namespace poker
