// The stickman names one winning bet: table A before table B, a random start.

#include "games/craps/rules/StickmanCalls.h"

#include <gtest/gtest.h>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::ScriptedSource;
using test::TestTable;

TEST(StickmanCalls, PassLineWinBeatsTheFieldOnAComeOutSeven) {
  for (uint32_t start = 0; start < 20; ++start) {
    TestTable t;
    t.Place(0, kAreaPassLine, 5);
    t.Place(0, kAreaField, 5);
    t.table.SetDice(3, 4);
    ScriptedSource random({start, start});
    EXPECT_EQ(ChooseStickmanCall(t.table, random), 2250) << start;
  }
}

TEST(StickmanCalls, RandomStartPicksAmongTheTrueEntries) {
  TestTable t;
  t.Place(0, kAreaField, 5);
  t.Place(0, 26, 5);  // Any Craps
  t.table.SetDice(6, 6);
  // Table A says nothing; table B holds Field (2), Any Craps (4) and Twelve? no
  // bet on it. From start 2 the next true entry is 4; from start 4 it wraps to 2.
  ScriptedSource fromField({0, 2});
  EXPECT_EQ(ChooseStickmanCall(t.table, fromField), 3100);
  ScriptedSource fromAnyCraps({0, 4});
  EXPECT_EQ(ChooseStickmanCall(t.table, fromAnyCraps), 2050);
  EXPECT_EQ(CallFromTable(kCallTableB, kCallTableBCount, 3, t.table), 3100);
}

TEST(StickmanCalls, HardwayWinsWithAnyHardwayOnTheTable) {
  TestTable t;
  t.Place(0, 10, 5);  // Hard 4
  t.table.SetDice(3, 3);
  EXPECT_TRUE(HardwayWins(t.table));
  t.table.SetDice(2, 4);
  EXPECT_FALSE(HardwayWins(t.table));
}

TEST(StickmanCalls, NoBetsNoCall) {
  TestTable t;
  t.table.SetDice(3, 4);
  ScriptedSource random({});
  EXPECT_EQ(ChooseStickmanCall(t.table, random), -1);
}

TEST(StickmanCalls, ComePointWinnersCountSeats) {
  TestTable t(1000, 4);
  t.table.SetPoint(5);
  t.table.SetSeatBet(ComePointArea(8), 0, MakeMoney(5, 0));
  t.table.SetDice(4, 4);
  EXPECT_TRUE(ComePointWinsOne(t.table));
  t.table.SetSeatBet(ComePointArea(8), 2, MakeMoney(5, 0));
  EXPECT_FALSE(ComePointWinsOne(t.table));
  EXPECT_TRUE(ComePointWinsMany(t.table));
  EXPECT_TRUE(PassWins(t.table) == false);
}

TEST(StickmanCalls, SevenOutWithOnlyWrongNumberBets) {
  TestTable t;
  t.table.SetPoint(6);
  t.Place(0, 77, 20);  // Lay 4
  t.table.SetDice(3, 4);
  EXPECT_TRUE(SevenOutWrongWins(t.table));
  t.Place(0, 62, 6);  // Place 8: a number bet loses too
  EXPECT_FALSE(SevenOutWrongWins(t.table));
}

}  // namespace
}  // namespace craps
