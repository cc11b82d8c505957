// The draw family's computer players on states built by hand: the plans a
// phase starts with, the pot-odds fold, the win chance against what the
// opponents did, the raise chances, the discards of the high-draw and lowball
// classes, and the guards against tables the decisions could read outside of.

#include <gtest/gtest.h>

#include <cmath>

#include "poker/analysis/HighDrawClasses.h"
#include "poker/players/DrawDecisions.h"
#include "tests/poker/players/HomeGameTest_support.h"

namespace poker::test {
namespace {

struct DrawFixture : SeatedTable<DrawTable> {
  explicit DrawFixture(uint32_t seed = 1) : SeatedTable(seed) { table.earlyBet = 1; }
  void Seat(int32_t n, int16_t personality, int16_t mood = 0) {
    SeatWith(n, personality, mood, {PokerAIModule::kDraw, PokerAIModule::kLowball});
    for (auto& p : players) {
      p.SetCardsDrawn(-1);
      p.SetOpenedPot(0);
    }
    for (auto& s : DrawSeats()) s = DrawSeatState{};
  }
  DrawSeatState& Draw() { return DrawSeats()[table.currentSeat]; }
  int32_t Flags(const char* hand, bool lowball, std::array<int32_t, 5>* out = nullptr) {
    Give(players[table.currentSeat], hand);
    std::array<int32_t, 5> flags{};
    if (lowball) {
      ComputerLowballDiscards(table, flags.data(), 5);
    } else {
      ComputerDrawDiscards(table, flags.data(), 5);
    }
    if (out) *out = flags;
    int32_t n = 0;
    for (const int32_t f : flags) n += f;
    return n;
  }
};

TEST(DrawDecisions, StrongClassesStartThePhaseWithTheirPlans) {
  // Over many seeds: the made classes that always take a plan, and the ones
  // that take it only on a draw, high and lowball.
  const struct {
    const char* hand;
    bool lowball;
    int16_t always;      // the plan every seed starts with (0: none)
    int16_t sometimes;   // or the strong plan on some seeds and neutral on others
  } cases[] = {
      {"9h 8h 7h 6h 5h", false, kDrawPlanMonster, 0},  // straight flush
      {"9h 9d 9s 9c 5h", false, kDrawPlanStrong, 0},   // four of a kind
      {"9h 9d 9s 5c 5h", false, kDrawPlanStrong, 0},   // full house
      {"Kh 9h 7h 4h 2h", false, 0, kDrawPlanStrong},   // flush: 4 in 5
      {"9c 8h 7d 6s 5h", false, 0, kDrawPlanStrong},   // straight: 3 in 5
      {"5h 4d 3s 2c Ah", true, kDrawPlanMonster, 0},   // the best low
      {"6h 4d 3s 2c Ah", true, kDrawPlanStrong, 0},    // 6-4
      {"7h 6d 3s 2c Ah", true, 0, kDrawPlanStrong},    // 7-6: half the time
  };
  for (const auto& c : cases) {
    int strong = 0, neutral = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      DrawFixture f(seed);
      f.Seat(3, 1);
      f.Give(f.players[0], c.hand);
      if (c.lowball) {
        DecideLowballAction(f.table, 1, 3, 3);
      } else {
        DecideDrawAction(f.table, 1, 3, 3, 1);
      }
      const int16_t plan = f.Draw().plan;
      if (c.always) {
        EXPECT_EQ(plan, c.always) << c.hand << " seed " << seed;
      } else {
        strong += plan == c.sometimes;
        neutral += plan != c.sometimes;
      }
    }
    if (!c.always) {
      EXPECT_GT(strong, 40) << c.hand;
      EXPECT_GT(neutral, 20) << c.hand;
    }
  }
}

TEST(DrawDecisions, AMonsterBetsWheneverAllOthersCheckedAndTheTightestFoldsByPotOddsAlone) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    DrawFixture f(seed);
    f.Seat(3, 1);
    f.Act("cc");  // seats 0 and 1 check: seat 2 acts with nothing to call
    f.Give(f.players[2], "9h 8h 7h 6h 5h");
    EXPECT_EQ(DecideDrawAction(f.table, 0, 3, 3, 1), kBet) << seed;
  }
  // Personality 6 has no call looseness: before the draw in a fixed-limit
  // game it folds exactly when win chance x pot / amount to call is at most 1.
  int folds = 0, stays = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    DrawFixture f(seed);
    f.Seat(4, 6);
    f.Act("bkk");  // a bet and two calls: seat 3 faces 1 unit to call for a pot of 3
    f.Give(f.players[3], seed % 2 ? "Kh 9d 7s 4c 2h" : "Qh Qd 7s 4c 2h");
    const int32_t action = DecideDrawAction(f.table, 1, 4, 4, 1);
    if (f.Draw().plan != kDrawPlanNeutral) continue;  // a bluff plan folds by its own rule
    const double ratio = f.Draw().winEstimate / (static_cast<double>(f.pot.GetAmountToCall()) / f.pot.GetPot());
    EXPECT_EQ(action == kFold, ratio <= 1.0) << "seed " << seed << " ratio " << ratio;
    (action == kFold ? folds : stays) += 1;
  }
  EXPECT_GT(folds, 0);
  EXPECT_GT(stays, 0);
}

TEST(DrawDecisions, WinChanceFollowsTheOpponentsActionsAndTheOpener) {
  DrawFixture f(5);
  f.Seat(3, 1);
  f.Give(f.players[0], "Jh Jd 7s 4c 2h");  // a pair of jacks: class 14
  draw::RollDrawLuck(f.table);
  draw::ClassifyDrawHand(f.table, 0, 3);
  ASSERT_EQ(f.Draw().handClass, 14);
  const double quiet = draw::DrawWinChance(f.table, 0, 3);
  EXPECT_GT(quiet, 0.0);
  // Standing pat after the draw weighs more than drawing three cards.
  f.players[1].SetCardsDrawn(3);
  f.players[2].SetCardsDrawn(3);
  const double drewThree = draw::DrawWinChance(f.table, 0, 3);
  f.players[1].SetCardsDrawn(0);
  const double stoodPat = draw::DrawWinChance(f.table, 0, 3);
  EXPECT_LT(stoodPat, drewThree);
  // An opponent that opened the pot leaves a pair of jacks no chance after the draw.
  f.players[1].SetOpenedPot(1);
  EXPECT_EQ(draw::DrawWinChance(f.table, 0, 3), 0.0);
  // An all-in opponent is no opponent: with both others all in, only the luck counts.
  f.players[1].SetOpenedPot(0);
  f.players[1].SetPlaying(kAllInPlaying);
  f.players[2].SetPlaying(kAllInPlaying);
  EXPECT_DOUBLE_EQ(draw::DrawWinChance(f.table, 0, 3), f.Draw().handLuck);
}

TEST(DrawDecisions, RaiseChancesByRoundPlayersAndRaises) {
  DrawFixture f(1);
  f.Seat(3, 1);  // raiseChance3 75, stored; mood 0
  f.Give(f.players[0], "Jh Jd 7s 4c 2h");
  EXPECT_EQ(draw::DrawRaiseChance(f.table, 0, 3, 3), 87);  // after the draw, may check: 75 + 25 / 2
  EXPECT_EQ(draw::LowballRaiseChance(f.table, 0, 3), 87);  // lowball, the same personality
  EXPECT_EQ(draw::LowballRaiseChance(f.table, 1, 3), 75);
  const struct {
    int32_t beforeDraw;
    int32_t activePlayers;
    int16_t expected;  // n = active - 2 (no raises of its own yet)
  } cases[] = {
      {1, 2, 75}, {1, 3, 75}, {1, 4, 50}, {1, 5, 37}, {1, 8, 25},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(draw::DrawRaiseChance(f.table, c.beforeDraw, 3, c.activePlayers), c.expected) << c.activePlayers;
  }
  f.Act("b");  // seat 1 faces a bet after the draw: no checking
  const struct {
    int32_t activePlayers;
    int16_t expected;
  } after[] = {{2, 75}, {3, 50}, {4, 37}, {5, 25}, {6, 18}};
  f.Give(f.players[1], "Jh Jd 7s 4c 2h");
  for (const auto& c : after) {
    EXPECT_EQ(draw::DrawRaiseChance(f.table, 0, 3, c.activePlayers), c.expected) << c.activePlayers;
  }
}

TEST(DrawDecisions, HighDiscardsKeepWhatTheClassKeeps) {
  // Personality 6: the smallest bluff range and variation chance, so the
  // standard choice nearly always; counted over seeds, the majority decides.
  const struct {
    const char* hand;
    int32_t discards;
  } cases[] = {
      {"9c 8h 7d 6s 5h", 0},  // straight: stand pat
      {"Kh 9h 7h 4h 2h", 0},  // flush
      {"9h 9d 9s 5c 5h", 0},  // full house
      {"9h 9d 9s Kc 5h", 1},  // three of a kind keeps its highest other card
      {"9h 9d 5s 5c Kh", 1},  // two pair
      {"Qh Qd 7s 4c 2h", 3},  // a pair alone
      {"As Ks 7s 4s 2d", 1},  // four to a flush with four others at the table
      {"Kh Jd 8s 5c 2h", 3},  // no pair: the two highest
  };
  for (const auto& c : cases) {
    int same = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
      DrawFixture f(seed);
      f.Seat(5, 6);
      same += f.Flags(c.hand, false) == c.discards;
    }
    EXPECT_GE(same, 45) << c.hand;
  }
  // Four of a kind stands pat in about half of the draws, else throws its fifth card.
  int pat = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    DrawFixture f(seed);
    f.Seat(5, 6);
    const int32_t n = f.Flags("9h 9d 9s 9c 5h", false);
    EXPECT_TRUE(n == 0 || n == 1) << seed;
    pat += n == 0;
  }
  EXPECT_GT(pat, 150);
  EXPECT_LT(pat, 250);
}

TEST(DrawDecisions, ThreeOfAKindDrawsTwoByThePersonalitysVariationChance) {
  // Each personality's variation chance v (1..6) against a draw of 20: three of
  // a kind throws both other cards v times in 20, else keeps its highest other
  // card. The human's suggested discards come from the same choice.
  constexpr int kTries = 2000;
  for (int16_t personality = 1; personality <= 10; ++personality) {
    DrawFixture f(personality);
    f.Seat(5, personality);
    const double chance = f.players[0].GetDrawVariationChance() / 20.0;
    ASSERT_GT(chance, 0.0) << personality;
    int twoCards = 0;
    for (int i = 0; i < kTries; ++i) {
      std::array<int32_t, 5> flags{};
      const int32_t thrown = f.Flags("9h 9d Kc 9s 5h", false, &flags);
      ASSERT_TRUE(thrown == 1 || thrown == 2) << personality;
      if (thrown == 2) {
        EXPECT_EQ(flags, (std::array<int32_t, 5>{0, 0, 1, 0, 1})) << personality;
        ++twoCards;
      } else {
        EXPECT_EQ(flags, (std::array<int32_t, 5>{0, 0, 0, 0, 1})) << personality;
      }
    }
    const double expected = chance * kTries;
    const double spread = 4.0 * std::sqrt(expected * (1.0 - chance));
    EXPECT_NEAR(twoCards, expected, spread) << "personality " << personality;
  }
}

TEST(DrawDecisions, LowballDiscardsBreakPairsAndHighCards) {
  const struct {
    const char* hand;
    std::array<int32_t, 5> flags;
  } cases[] = {
      {"8h 7c 5d 3s 2h", {0, 0, 0, 0, 0}},  // 8-7: stands pat
      {"Kh Kc 4d 3s 2h", {1, 1, 0, 0, 0}},  // K-K-4-3-2: two to 4-3-2
      {"Qh Jc 4d 3s 2h", {1, 1, 0, 0, 0}},  // queen and jack high: two to 4-3-2
      {"Kh 5c 4d 3s 2h", {1, 0, 0, 0, 0}},  // one to 5-4-3-2
  };
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      DrawFixture f(seed);
      f.Seat(5, 1);
      std::array<int32_t, 5> flags{};
      f.Flags(c.hand, true, &flags);
      EXPECT_EQ(flags, c.flags) << c.hand << " seed " << seed;
    }
  }
  // K-K-4-3-2 before the draw: under 0.2 it takes its best draw (4-3-2, class 51).
  DrawFixture f(3);
  f.Seat(6, 1);
  f.Give(f.players[0], "Kh Kc 4d 3s 2h");
  draw::RollLowballLuck(f.table);
  draw::ClassifyLowballHand(f.table, 1, 6);
  EXPECT_EQ(f.Draw().handClass, 51);
  EXPECT_EQ(f.Draw().drawingFlag, 1);
}

TEST(DrawDecisions, DrawingClassesAndAllInPlayersDiscardTheStandardWay) {
  DrawFixture f(2);
  f.Seat(3, 3);
  f.Give(f.players[0], "Qh Qd 7s 4c 2h");
  f.Draw().drawingFlag = 1;
  EXPECT_EQ(draw::ChooseDrawMode(f.table, f.players[0].GetHandSet()), kDrawNormal);
  f.Draw().drawingFlag = 0;
  f.players[0].SetPlaying(kAllInPlaying);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(draw::ChooseDrawMode(f.table, f.players[0].GetHandSet()), kDrawNormal);
    EXPECT_EQ(f.Draw().patBluff + f.Draw().oneCardBluff, 0);
  }
}

TEST(DrawDecisions, TablesOutsideTheirRangesAreRefusedOrClamped) {
  DrawFixture f(1);
  f.Seat(3, 1);
  f.Give(f.players[0], "Qh Qd 7s 4c 2h");
  // No seat, an empty seat, or no books: a fold and no discards.
  for (const int32_t seat : {-1, 8, 5}) {
    f.table.currentSeat = seat;
    EXPECT_EQ(DecideDrawAction(f.table, 1, 3, 3, 1), kFold) << seat;
    EXPECT_EQ(DecideLowballAction(f.table, 1, 3, 3), kFold) << seat;
    std::array<int32_t, 5> flags{1, 1, 1, 1, 1};
    ComputerDrawDiscards(f.table, flags.data(), 3);
    EXPECT_EQ(flags, (std::array<int32_t, 5>{})) << seat;
  }
  f.table.currentSeat = 0;
  f.table.pot = nullptr;
  EXPECT_EQ(DecideDrawAction(f.table, 1, 3, 3, 1), kFold);
  f.table.pot = &f.pot;
  // A hand of other than five cards throws nothing.
  f.Give(f.players[0], "Qh Qd 7s");
  std::array<int32_t, 5> flags{};
  ComputerLowballDiscards(f.table, flags.data(), 3);
  EXPECT_EQ(flags, (std::array<int32_t, 5>{}));
  // Player counts outside 2..8 count as the nearest: no division by zero.
  f.Give(f.players[0], "Qh Qd 7s 4c 2h");
  for (const int32_t players : {0, -3, 9, 100}) {
    for (const int32_t active : {0, 1, -2}) {
      const int32_t a = DecideDrawAction(f.table, 1, players, active, 1);
      EXPECT_GE(a, kFold);
      EXPECT_LE(a, kRaise);
      EXPECT_TRUE(std::isfinite(f.Draw().winEstimate)) << players;
      const int32_t b = DecideLowballAction(f.table, 0, players, active);
      EXPECT_GE(b, kFold);
      EXPECT_LE(b, kRaise);
      EXPECT_TRUE(std::isfinite(draw::LowballWinChance(f.table, 1, players, 1))) << players;
    }
  }
  // The re-ante's tries: a pair of kings heads up after a passed pot opens it
  // nearly always with a multiplier of 4 (six tries), far less often with none.
  int32_t opened[2] = {0, 0};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    for (const int32_t m : {0, 1}) {
      DrawFixture g(seed);
      g.Seat(2, 3);
      g.Act("c");
      g.Give(g.players[1], "Kh Kd 7s 4c 2h");
      opened[m] += DecideDrawAction(g.table, 1, 2, 2, m ? 4 : 1) == kBet;
    }
  }
  EXPECT_GT(opened[1], 190);
  EXPECT_LT(opened[0], opened[1]);
}

}  // namespace
}  // namespace poker::test
