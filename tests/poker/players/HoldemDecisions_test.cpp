// The hold'em family's computer players on states built by hand: the start
// scores, the plans and moves of the rounds, the win estimates, and the guards
// against tables the decisions could otherwise read outside of.

#include <gtest/gtest.h>

#include <cmath>

#include "poker/analysis/OmahaAnalysis.h"
#include "poker/players/HoldemDecisions.h"
#include "tests/poker/players/HomeGameTest_support.h"

namespace poker::test {
namespace {

struct HoldemFixture : SeatedTable<HoldemTable> {
  explicit HoldemFixture(uint32_t seed = 1) : SeatedTable(seed) {}
  void Seat(int32_t n, int16_t personality, int16_t mood = 0) {
    SeatWith(n, personality, mood, {PokerAIModule::kTexas, PokerAIModule::kOmaha, PokerAIModule::kOmahaHiLo});
  }
};

using Decide = int32_t (*)(const HoldemTable&, int32_t, int32_t, int32_t);
constexpr Decide kDecisions[] = {DecideTexasAction, DecideOmahaAction, DecideOmahaHiLoAction};

TEST(HoldemDecisions, OmahaStartScoresValueTheHoleCardsAsTheRulesSay) {
  HoldemFixture f;
  f.Seat(2, 1);
  const struct {
    const char* hole;
    int16_t omaha;  // personality 1's Omaha score
  } cases[] = {
      {"As Ah Ks Kh", 47},  // two suited pairs: 1 + 10 + 8 + 10 + 10 + 5 + 3
      {"9s 9h 9d 9c", 0},   // four of a rank: +2 for the pair, -20 for the extra cards, floor 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(holdem::OmahaStartScore(f.players[0], ParseCards(c.hole)), c.omaha) << c.hole;
  }
  const struct {
    const char* hole;
    int16_t low;  // personality 1's hi-lo low score (lowBonus 2)
  } lows[] = {
      {"As 2h 3d 4c", 30},  // four low ranks, ace and deuce lowest: 10 + 10 + 10
      {"Ad 2c Kh Qs", 25},  // ace-deuce with two high cards: 5 + 10 + 10
      {"Ad Kc Qh Js", 0},   // a single low card counts nothing
  };
  for (const auto& c : lows) {
    int16_t high = 0, low = 0;
    const int16_t t = holdem::OmahaHiLoStartScore(f.players[0], ParseCards(c.hole), &high, &low);
    EXPECT_EQ(low, c.low) << c.hole;
    EXPECT_EQ(t, 2 * high + low) << c.hole;
  }
}

TEST(HoldemDecisions, FirstRoundPlansAnswerAsTheirHandsAllow) {
  // Over many seeds: a weak hand folds to a bet and checks when it may in a
  // fixed-limit game; a calling-down hand never folds before the flop.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    for (const Decide decide : kDecisions) {
      HoldemFixture f(seed);
      f.Seat(3, 6);  // the tightest personality
      const bool texas = decide == DecideTexasAction;
      f.Give(f.players[0], texas ? "7c 2d" : "7c 2d 8h 3s");
      const int32_t facing = decide(f.table, 0, 3, 3);
      if (f.State().plan == kPlanWeak) {
        EXPECT_EQ(facing, kCheck) << seed;  // nothing to call yet in a fresh round
      }
      f.Act("b");  // seat 0 bets: seat 1 faces it
      f.table.currentSeat = 1;
      f.Give(f.players[1], texas ? "7s 2h" : "7s 2h 8d 3c");
      const int32_t a = decide(f.table, 0, 3, 3);
      const int16_t plan = f.State().plan;
      if (plan == kPlanWeak) {
        EXPECT_EQ(a, kFold) << seed;
      }
      if (plan == kPlanCallDown) {
        EXPECT_EQ(a, kCall) << seed;
      }
      EXPECT_NE(a, kCheck) << "a check facing a bet, seed " << seed;
    }
  }
}

TEST(HoldemDecisions, TheNutsOnTheRiverBetsOrRaises) {
  const struct {
    Decide decide;
    const char* hole;
    const char* board;
  } hands[] = {
      {DecideTexasAction, "Ts 3h", "As Ks Qs Js 2c"},
      {DecideOmahaAction, "Js Ts 3h 4h", "As Ks Qs 7d 2c"},
      {DecideOmahaHiLoAction, "Js Ts 3h 4h", "As Ks Qs 7d 2c"},
  };
  for (const auto& h : hands) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      HoldemFixture f(seed);
      f.Seat(3, 1);
      f.Give(f.board, h.board);
      f.Give(f.players[2], h.hole);
      f.Act("cc");  // the others have checked once each
      ASSERT_EQ(f.table.currentSeat, 2);
      EXPECT_EQ(h.decide(f.table, 5, 3, 3), kBet) << h.hole;
      EXPECT_EQ(f.State().plan, kPlanNuts);
      EXPECT_EQ(f.players[2].GetBetSizeMode(), 3);
      // Facing a bet the nuts raise while raises are left, else call.
      f.pot.StartBettingRound(0, 1);
      f.Act("br");
      ASSERT_EQ(f.table.currentSeat, 2);
      ASSERT_EQ(f.pot.CanRaise(), 0);
      EXPECT_EQ(h.decide(f.table, 5, 3, 3), kCall);
      f.pot.StartBettingRound(0, 3);
      f.Act("b");
      f.table.currentSeat = 1;  // seat 1 calls, and seat 2 faces the bet
      f.Act("k");
      ASSERT_EQ(f.table.currentSeat, 2);
      EXPECT_EQ(h.decide(f.table, 5, 3, 3), kRaise);
    }
  }
}

TEST(HoldemDecisions, RiverRaiseChancesRiseHalfwayWhenChecking) {
  HoldemFixture f;
  f.Seat(2, 1);
  // Texas personality 1: raise chances 25, 50, 75; Omaha 50, 65, 80; hi-lo the same.
  EXPECT_EQ(holdem::TexasRaiseChance(f.table, 3, 2), 50);
  EXPECT_EQ(holdem::TexasRaiseChance(f.table, 5, 2), 75);
  EXPECT_EQ(holdem::OmahaRaiseChance(f.table, 5, 3, false), 90);
  EXPECT_EQ(holdem::OmahaRaiseChance(f.table, 4, 3, false), 80);
  f.Act("b");
  EXPECT_EQ(holdem::TexasRaiseChance(f.table, 5, 2), 50);  // facing a bet: unchanged
  f.Seat(2, 2);
  EXPECT_EQ(holdem::OmahaRaiseChance(f.table, 5, 2, false), 77);  // 55 on the river with nothing to call
}

// A river review facing 20 to call into a pot of 100: the win estimate is the
// hand's luck when nothing beats or ties it and the opponent holds random cards.
TEST(HoldemDecisions, RiverReviewFollowsThePotOdds) {
  const struct {
    double luck;
    int32_t expected;
  } cases[] = {{0.3, kCall}, {0.1, kFold}};
  for (const auto& c : cases) {
    for (const Decide decide : kDecisions) {
      HoldemFixture f(3);
      f.Seat(2, 3, 3);  // personality 3 in mood 3: no fold noise
      const bool texas = decide == DecideTexasAction;
      f.Give(f.board, "2c 7d 9h Js Kd");
      f.Give(f.players[0], texas ? "3c 4d" : "3c 4d 5h 8s");
      f.pot.Bet(40);
      f.pot.Call();
      f.pot.StartBettingRound(1, 3);
      f.pot.Bet(20);
      f.table.currentSeat = 0;
      ASSERT_EQ(f.pot.GetAmountToCall(), 20);
      ASSERT_EQ(f.pot.GetPot(), 100);
      DecisionSeatState& s = f.State();
      s.newHand = 5;
      s.lastPlayersLeft = 2;
      s.plan = kPlanReview;
      s.handLuck = c.luck;
      s.opponentLuck.fill(100.0);  // the opponent counts as holding random cards
      s.beats.fill(10);            // nothing beats or ties the hand
      const int32_t a = decide(f.table, 5, 2, 2);
      EXPECT_NEAR(s.winEstimate, c.luck, 1e-9);
      EXPECT_EQ(a, c.expected) << "luck " << c.luck;
    }
  }
}

TEST(HoldemDecisions, ABluffThatCanNeitherCheckNorRaiseFolds) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    for (const Decide decide : kDecisions) {
      HoldemFixture f(seed);
      f.Seat(3, 1);
      f.Give(f.board, "2c 7d 9h Js");
      f.Give(f.players[2], decide == DecideTexasAction ? "3c 4d" : "3c 4d 5h 8s");
      f.pot.StartBettingRound(0, 1);
      f.Act("br");
      ASSERT_EQ(f.table.currentSeat, 2);
      DecisionSeatState& s = f.State();
      s.newHand = 4;
      s.lastPlayersLeft = 3;
      s.plan = static_cast<int16_t>(kPlanBluff1 + seed % 3);
      s.handLuck = s.handLuck2 = 1.0;
      EXPECT_EQ(decide(f.table, 4, 3, 3), kFold) << seed;
    }
  }
}

// Tables a decision could read outside of: a seat beyond the eight, an empty
// seat, a street past the river, no players counted, hole cards missing, and
// groups or board completions with nothing counted in them.
TEST(HoldemDecisions, GuardsHoldOnTablesOutsideTheRules) {
  for (const Decide decide : kDecisions) {
    HoldemFixture f;
    f.Seat(3, 4);
    f.Give(f.board, "2c 7d 9h");
    f.Give(f.players[0], decide == DecideTexasAction ? "3c 4d" : "3c 4d 5h 8s");
    for (int32_t seat : {-1, 8}) {
      f.table.currentSeat = seat;
      EXPECT_EQ(decide(f.table, 3, 3, 3), kFold);
    }
    f.table.currentSeat = 3;  // an empty seat
    EXPECT_EQ(decide(f.table, 3, 3, 3), kFold);
    f.table.currentSeat = 0;
    // A street beyond the river is the river.
    f.Give(f.board, "2c 7d 9h Js Kd");
    const int32_t past = decide(f.table, 7, 3, 3);
    EXPECT_GE(past, kFold);
    EXPECT_LE(past, kRaise);
    EXPECT_EQ(f.State().newHand, 5);
    // No players counted dealt or left: the estimate stays a number.
    f.State().newHand = -1;
    const int32_t none = decide(f.table, 5, 0, 0);
    EXPECT_GE(none, kFold);
    EXPECT_TRUE(std::isfinite(f.State().winEstimate));
  }
  // Texas hole cards short of two: the start group is still one of 1..6.
  HoldemFixture f;
  f.Seat(2, 1);
  f.Give(f.players[0], "As");
  DecideTexasAction(f.table, 0, 2, 2);
  EXPECT_GE(f.State().startGroup, 1);
  EXPECT_LE(f.State().startGroup, 6);
  // Counts left empty (no holding, no completion): the estimates stay numbers.
  f.Give(f.board, "2c 7d 9h Js Kd");
  f.Give(f.players[0], "3c 4d");
  DecisionSeatState& s = f.State();
  s = DecisionSeatState{};
  s.handLuck = 1.0;
  EXPECT_TRUE(std::isfinite(holdem::EstimateTexasWinChance(f.table, 5, 2)));
  EXPECT_TRUE(std::isfinite(holdem::EstimateOmahaWin(f.table, 5, 2)));
  EXPECT_TRUE(std::isfinite(holdem::EstimateOmahaHiLoWin(f.table, 5, 2)));
  EXPECT_GE(holdem::EstimateOmahaWin(f.table, 5, 2), 0.0);
}

}  // namespace
}  // namespace poker::test
