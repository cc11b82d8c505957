// The split games' hand ratings on hands built in the tests, and their fixed
// tables against what they count.

#include <gtest/gtest.h>

#include <cmath>

#include "poker/analysis/PartialHoldings.h"
#include "poker/players/HomeGameHands.h"
#include "poker/players/PokerAIModules.h"
#include "tests/poker/players/HomeGameTest_support.h"

namespace poker {
namespace {

using test::HomeGameFixture;
using test::ParseCards;

// Where a hand of category c at share q stands in a class's row, computed here
// from the row itself.
double Position(int16_t boardClass, int c, double q) {
  const int32_t* row = kCincinnatiHoldingCounts[boardClass - 1];
  int64_t below = 0, total = 0;
  for (int i = 0; i < 9; ++i) total += row[i], below += i < c ? row[i] : 0;
  return (below + static_cast<int32_t>(row[c] * q)) / static_cast<double>(total);
}

// A rating the case gives (a negative one is not checked).
void ExpectRating(double got, double want, const char* name) {
  if (want >= 0) {
    EXPECT_DOUBLE_EQ(got, want) << name;
  }
}

// The draw potential of seat 0's cards on the board (Cincinnati: split turn 1,
// clubs) or the cross in the round.
double DrawPotentialOf(bool cross, const char* own, const char* board, int32_t round) {
  HomeGameFixture f;
  f.Seat(2, 1);
  f.Give(f.players[0], own);
  f.Give(f.board, board);
  f.table.splitTurn = 1;
  f.table.splitCardSuit = kSuitClubs;
  if (cross) {
    EstimateCrissCrossHand(f.table, round);
  } else {
    EstimateCincinnatiHand(f.table, round);
  }
  return Decisions().seats[0].drawPotential;
}

TEST(HomeGameTables, TheFirstRowsCountEveryFourAndFiveCardHolding) {
  // Class 1 (no board card): every four-card holding by category, counted here.
  int64_t four[9] = {};
  CardCode deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = CardCode(CardRank(static_cast<uint8_t>(i % 13)), kNaturalSuits[i / 13]);
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d) {
          const CardCode hand[4] = {deck[a], deck[b], deck[c], deck[d]};
          ++four[homegame::CategoryIndex(EvaluateCards(hand, 4, kHighRules).GetCategory())];
        }
  const int64_t five[9] = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(kCincinnatiHoldingCounts[0][c], four[c]) << "category " << c;
    EXPECT_EQ(kCincinnatiHoldingCounts[1][c], five[c]) << "category " << c;
  }
  for (const auto& row : kCincinnatiHoldingCounts) {
    int64_t total = 0;
    for (const int32_t n : row) total += n;
    EXPECT_GT(total, 0);
    EXPECT_LT(total, INT32_MAX) << "the sums are 32-bit";
  }
}

TEST(HomeGameTables, TheLowWeightsFollowFromTheDistributions) {
  const double a[4] = {0.0019867848939903294, 0.008927957435019835, 0.023765971200264066, 0.04841216355609347};
  const double b[4] = {0.0058439030632533384, 0.023555483532628877, 0.05551133852815302, 0.09845082272573158};
  for (int top = 0; top < 5; ++top) {
    double sa = 0.0, sb = 0.0;
    for (int i = 0; i < top; ++i) sa += a[i], sb += b[i];
    EXPECT_DOUBLE_EQ(homegame::kCrossLowWeightsA[top], 1.0 - sa) << "top " << top + 5;
    EXPECT_DOUBLE_EQ(homegame::kCrossLowWeightsB[top], 1.0 - sb) << "top " << top + 5;
  }
}

// --- Cincinnati --------------------------------------------------------------

struct CincinnatiCase {
  const char* name;
  const char* own;
  const char* board;  // board cards by index 0..3 (index 3 turned first)
  int32_t round;
  int16_t splitTurn;
  CardSuit splitSuit;
  int32_t splitHigh;
  double high;   // < 0: not checked
  double split;  // < 0: not checked
  double draw;   // < 0: not checked
};

TEST(CincinnatiHandEstimate, Examples) {
  const double acesRound0 = Position(1, 1, 25 / 26.0);
  const CincinnatiCase cases[] = {
      {"round 0: a pair of aces is 25/26 of the pairs", "As Ad 7c 2h", "Kc Qd Jh 9s", 0, 4, kSuitClubs, 1,
       acesRound0, -1, -1},
      {"the ace of the low split suit is sure", "Ac 9d 7h 2h", "Kc 8d Js 3c", 4, 1, kSuitClubs, 0, -1, 1.0, 0.0},
      {"the ace of the high split suit is sure", "Ac 9d 7h 2h", "Kc 8d Js 3c", 4, 1, kSuitClubs, 1, -1, 1.0, -1},
      {"no card of the split suit: no split chance", "Ad 9d 7h 2h", "Kc 8d Js 3c", 4, 1, kSuitClubs, 1, -1, 0.0,
       -1},
      {"before the split, two aces count four sure halves", "As Ah 5d 4c", "Kc 7h 7d 2s", 3, 4, kSuitSpades, 1, -1,
       -1, 0.5},
  };
  for (const CincinnatiCase& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    f.Seat(3, 1);
    f.Give(f.players[0], c.own);
    f.Give(f.board, c.board);
    f.table.splitTurn = c.splitTurn;
    f.table.splitCardSuit = c.splitSuit;
    f.table.splitCardHigh = c.splitHigh;
    EstimateCincinnatiHand(f.table, c.round);
    const DecisionSeatState& s = Decisions().seats[0];
    ExpectRating(s.highRating, c.high, "highRating");
    ExpectRating(s.splitRating, c.split, "splitRating");
    ExpectRating(s.drawPotential, c.draw, "drawPotential");
  }
}

TEST(CincinnatiHandEstimate, AStraightFlushIsDiscountedByTheBoardsStraights) {
  HomeGameFixture f;
  f.Seat(2, 1);
  f.Give(f.players[0], "As Js Ts 3c");
  f.Give(f.board, "Ks Qs 2h 2d");
  EstimateCincinnatiHand(f.table, 4);
  int32_t boardStraights = 0;
  int16_t suitMax = 0;
  CountStraightCompletions(ParseCards("Ks Qs 2h 2d"), boardStraights, suitMax);
  const int16_t boardClass = PartialHandClass(ParseCards("Ks Qs 2h 2d"));
  EXPECT_DOUBLE_EQ(Decisions().seats[0].highRating,
                   Position(boardClass, 8, (1.0 - boardStraights / 249900.0) * 0.95));
  EXPECT_LT(Decisions().seats[0].highRating, 1.0) << "the straight-flush counts stand above the share";
  EXPECT_DOUBLE_EQ(Decisions().seats[0].drawPotential, 0.0) << "round 4: no draws; from the split turn no sure suit";
}

TEST(CincinnatiHandEstimate, SplitChancesBeforeTheSplitWeighEachSuitAndSideAnEighth) {
  // Round 0, split turn 2: the king of hearts on the high side and as a low card.
  HomeGameFixture f;
  f.Seat(2, 1);
  f.Give(f.players[0], "Kh 9d 9c 2s");
  f.Give(f.board, "Qc Jd 8h 4s");
  f.table.splitTurn = 2;
  EstimateCincinnatiHand(f.table, 0);
  auto high = [](int v) {
    const int h = 13 - v;
    return (45.0 - h) / 45 * ((46.0 - h) / 46) * ((47.0 - h) / 47) * ((48.0 - h) / 48);
  };
  auto low = [](int v) { return std::pow((48.0 - (13 - v)) / 48.0, 4); };
  // Kh: high 12, low 1; 9d: high 8, low 5; 9c likewise; 2s: high 1, low 12.
  const double expected = (high(12) + low(1) + high(8) + low(5) + high(8) + low(5) + high(1) + low(12)) / 8.0;
  EXPECT_NEAR(Decisions().seats[0].splitRating, expected, 1e-15);
}

TEST(CincinnatiHandEstimate, RoundThreeOnAThreeSuitedBoardAddsAFlushBonusWhateverTheSuits) {
  // Below a straight on a board of class 6 the round-3 bonus of 0.2 comes
  // whatever the own suits: the same ranks suited and unsuited rate alike.
  const double draws[2] = {DrawPotentialOf(false, "Kh 9h 6h 2h", "3c Qd Js 4c", 3),
                           DrawPotentialOf(false, "Kh 9d 6c 2s", "3c Qd Js 4c", 3)};
  int32_t straights = 0;
  int16_t suits = 0;
  CountStraightCompletions(ParseCards("Kh 9h 6h 2h 4c Js Qd"), straights, suits);
  EXPECT_DOUBLE_EQ(draws[0], (straights / 45.0 > 0 ? straights / 45.0 : 0.0) + 0.2);
  EXPECT_DOUBLE_EQ(draws[0], draws[1]);
}

// --- Criss Cross -------------------------------------------------------------

// Cross cards by index 0..4: the centre, then column 1, row 2, column 3, row 4.
TEST(CrissCrossHandRatings, Examples) {
  const double aces = Position(1, 1, 25 / 26.0);
  struct Case {
    const char* name;
    const char* own;
    const char* cross;
    int32_t round;
    double high, rowLow, columnLow, draw;  // < 0: not checked
  } cases[] = {
      {"round 0: a pair of aces against the four-card split, no lows", "As Ad 9c 4h", "2c 3d 5h Ts Jc", 0, aces, 0.0,
       0.0, -1},
      {"round 5: no draw", "Ks Qd 9c 4h", "2c 3d 5h Ts Jc", 5, -1, -1, -1, 0.0},
      {"a made low on the row cancels the draws", "As 2d 9c Kh", "Kc Qd 7h Ts 4c", 3, -1, -1, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    f.Seat(3, 1);
    f.Give(f.players[0], c.own);
    f.Give(f.board, c.cross);
    EstimateCrissCrossHand(f.table, c.round);
    const DecisionSeatState& s = Decisions().seats[0];
    ExpectRating(s.highRating, c.high, "highRating");
    ExpectRating(s.rowLowRating, c.rowLow, "rowLowRating");
    ExpectRating(s.columnLowRating, c.columnLow, "columnLowRating");
    ExpectRating(s.drawPotential, c.draw, "drawPotential");
    EXPECT_DOUBLE_EQ(s.splitRating, std::max(s.rowLowRating, s.columnLowRating));
  }
}

TEST(CrissCrossHandRatings, RoundOneRatesTheRowAloneAgainstEveryHolding) {
  HomeGameFixture f;
  f.Seat(2, 1);
  f.Give(f.players[0], "As 2d 3c Kh");
  f.Give(f.board, "9c 8d 7h Ts 4c");
  EstimateCrissCrossHand(f.table, 1);
  const DecisionSeatState& s = Decisions().seats[0];
  EXPECT_DOUBLE_EQ(s.columnLowRating, 0.0);
  EXPECT_DOUBLE_EQ(s.splitRating, s.rowLowRating);
  // Own low A-2-3-4-K against every four-rank holding with the row's four.
  const HandValue own = ParseCards("As 2d 3c Kh 4c").EvaluateHand(kLowAceEitherRules);
  int32_t counts[6];
  CountLowRankCompletions(ParseCards("As 2d 3c Kh"), own, own, ParseCards("4c"), CardSet(), counts);
  const double share = (counts[1] * 0.5 + counts[2]) / (counts[0] + counts[1] + counts[2]);
  EXPECT_DOUBLE_EQ(s.rowLowRating, share);
  EXPECT_GT(s.rowLowRating, 0.0);
}

TEST(CrissCrossHandRatings, FourOwnCardsOfOneSuitAddTheFlushDraw) {
  // Round 0: the same ranks in one suit and in four suits differ by the flush draw alone.
  const double draws[2] = {DrawPotentialOf(true, "Ks 9s 6s 2s", "Ac Qd 8h Tc Jd", 0),
                           DrawPotentialOf(true, "Ks 9d 6c 2h", "Ac Qd 8h Tc Jd", 0)};
  EXPECT_NEAR(draws[0] - draws[1], 0.6637530485240939, 1e-12);
}

TEST(CrissCrossHandRatings, OfTwoEqualHighLinesTheBetterLowKeepsItsFlag) {
  struct Case {
    const char* name;
    const char* own;
    const char* cross;
    uint32_t row, column;
  } cases[] = {
      // Both lines give a pair of kings (own); the column's low (2, 3) is better.
      {"the column has the better low", "Kd Kc 9h 8s", "Qs 2c Ts 3d Jh", 0, 1},
      {"the row has the better low", "Kd Kc 9h 8s", "Qs Tc 2s Jd 3h", 1, 0},
      {"equal lows keep the row", "Kd Kc 9h 8s", "Qs 2c 2s 3d 3h", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeGameFixture f;
    f.Seat(2, 1);
    f.Give(f.players[0], c.own);
    f.Give(f.board, c.cross);
    EstimateCrissCrossHand(f.table, 4);
    EXPECT_EQ(Decisions().seats[0].rowHighUsable, c.row);
    EXPECT_EQ(Decisions().seats[0].columnHighUsable, c.column);
  }
}

}  // namespace
}  // namespace poker
