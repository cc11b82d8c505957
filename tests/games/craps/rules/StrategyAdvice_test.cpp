// The tutorial's pages and the Done button's check.

#include "games/craps/rules/StrategyAdvice.h"

#include <gtest/gtest.h>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::TestTable;

TEST(StrategyAdvice, ComeOutGivesTheLineBets) {
  TestTable t;
  AdvicePages pages = BuildAdvice(t.table, 0, true);
  EXPECT_EQ(pages.betting, kAdviceB1);
  EXPECT_EQ(pages.strategy, kAdviceS1);
  EXPECT_TRUE(IsMissingRecommendedBet(t.table, 0));
  // A don't pass bet satisfies the check as a line bet; it need not be the pass line.
  t.Place(0, kAreaDontPassLow, 5);
  EXPECT_FALSE(IsMissingRecommendedBet(t.table, 0));
}

TEST(StrategyAdvice, ComePointWithOddsGetsS2BeforeBettingAndS4) {
  TestTable t;
  t.table.SetPoint(8);
  t.table.SetSeatBet(ComePointArea(6), 0, MakeMoney(10, 0));
  // The area after a come point's own holds its odds, so this puts $25 of odds behind the $10 come
  // bet on 6.
  t.table.SetSeatBet(ComePointArea(6) + 1, 0, MakeMoney(25, 0));
  AdvicePages pages = BuildAdvice(t.table, 0, true);
  EXPECT_EQ(pages.betting, std::string(kAdviceB2) + kAdviceB3);
  EXPECT_EQ(pages.strategy, std::string(kAdviceS2) + kAdviceS4);
  // The last argument decides whether S2 is put in front; the rest of the strategy page stays the
  // same.
  EXPECT_EQ(BuildAdvice(t.table, 0, false).strategy, kAdviceS4);
  // The longest page the panel gets fits its 2,048-character buffer.
  EXPECT_LT(std::string(kAdviceS2).size() + std::string(kAdviceS3).size() + std::string(kAdviceS4).size(), 2048u);
}

TEST(StrategyAdvice, DoneCheckFindsLineOddsMissingWithoutALineBet) {
  TestTable t;
  t.table.SetPoint(5);
  t.table.SetSeatBet(kAreaCome, 0, MakeMoney(10, 0));
  // The come bet does not stand in for a line bet: with the point on 5 and no line bet to back,
  // the line odds still count as missing.
  EXPECT_TRUE(IsMissingRecommendedBet(t.table, 0));
}

TEST(StrategyAdvice, HintFlashesTheFirstComePointWithoutOdds) {
  TestTable t;
  t.table.SetPoint(6);
  t.table.SetSeatBet(ComePointArea(5), 0, MakeMoney(10, 0));
  t.table.SetSeatBet(ComePointArea(9), 0, MakeMoney(10, 0));
  // Offsets from kComePoint4 count the points 4, 5, 6, 8, 9, 10 with the seven left out, so 5 is
  // offset 1 and 9 is offset 4. Giving the 5 its odds moves the hint on to the 9.
  EXPECT_EQ(FirstPointMissingOdds(t.table, 0, false, false), kComePoint4 + 1);
  t.table.SetSeatBet(ComePointArea(5) + 1, 0, MakeMoney(20, 0));
  EXPECT_EQ(FirstPointMissingOdds(t.table, 0, false, false), kComePoint4 + 4);
  // With the last flag set, the 5 is reported again in spite of its $20 odds. The flag before it
  // gives -1 although the 9 still has none.
  EXPECT_EQ(FirstPointMissingOdds(t.table, 0, false, true), kComePoint4 + 1);
  EXPECT_EQ(FirstPointMissingOdds(t.table, 0, true, false), -1);
}

}  // namespace
}  // namespace craps
