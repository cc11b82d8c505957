// The stickman names one winning bet: table A before table B, a random start.

#include "games/craps/rules/StickmanCalls.h"

#include <gtest/gtest.h>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::ScriptedSource;
using test::TestTable;

// The same number is scripted for both draws and swept from 0 to 19, so the answer cannot depend
// on where the search of a table begins. With a pass line and a field bet both down, 2250 must
// come back each time.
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
  // The first scripted number is spent on table A, which finds nothing; the second is table B's
  // start. The entry at the start itself is not tried first, so start 2 passes over the Field at 2
  // and reaches Any Craps at 4, which is group 3100.
  EXPECT_EQ(ChooseStickmanCall(t.table, fromField), 3100);
  ScriptedSource fromAnyCraps({0, 4});
  EXPECT_EQ(ChooseStickmanCall(t.table, fromAnyCraps), 2050);
  // Start 3 lies between the two true entries, so the search meets entry 4 before it could wrap
  // round to 2.
  EXPECT_EQ(CallFromTable(kCallTableB, kCallTableBCount, 3, t.table), 3100);
}

TEST(StickmanCalls, HardwayWinsWithAnyHardwayOnTheTable) {
  TestTable t;
  t.Place(0, 10, 5);  // Hard 4
  t.table.SetDice(3, 3);
  // The bet is on hard 4 but the dice make a hard 6: the check does not ask that the pair rolled
  // be the one bet on. The 2 and 4 below also total six, yet they are no pair, so the same bet
  // then gives false.
  EXPECT_TRUE(HardwayWins(t.table));
  t.table.SetDice(2, 4);
  EXPECT_FALSE(HardwayWins(t.table));
}

TEST(StickmanCalls, NoBetsNoCall) {
  TestTable t;
  t.table.SetDice(3, 4);
  ScriptedSource random({});
  // A seven would decide many bets, but with none down no entry is true, and -1 stands for no call
  // where a group number would otherwise be.
  EXPECT_EQ(ChooseStickmanCall(t.table, random), -1);
}

TEST(StickmanCalls, ComePointWinnersCountSeats) {
  TestTable t(1000, 4);
  t.table.SetPoint(5);
  t.table.SetSeatBet(ComePointArea(8), 0, MakeMoney(5, 0));
  t.table.SetDice(4, 4);
  EXPECT_TRUE(ComePointWinsOne(t.table));
  t.table.SetSeatBet(ComePointArea(8), 2, MakeMoney(5, 0));
  // A second seat with a come bet on the same 8 turns the first check false and the other true.
  // What counts is the number of winning seats, not the money, so the two checks split one case
  // between them.
  EXPECT_FALSE(ComePointWinsOne(t.table));
  EXPECT_TRUE(ComePointWinsMany(t.table));
  EXPECT_TRUE(PassWins(t.table) == false);
}

TEST(StickmanCalls, SevenOutWithOnlyWrongNumberBets) {
  TestTable t;
  t.table.SetPoint(6);
  t.Place(0, 77, 20);  // Lay 4
  t.table.SetDice(3, 4);
  // The seven ends the point of 6 and wins for the lay bet, the only bet down. One losing number
  // bet beside it, the place bet on 8 added next, is enough to make the answer false.
  EXPECT_TRUE(SevenOutWrongWins(t.table));
  t.Place(0, 62, 6);  // Place 8: a number bet loses too
  EXPECT_FALSE(SevenOutWrongWins(t.table));
}

}  // namespace
}  // namespace craps

namespace craps {
namespace {

using test::TestTable;

// One roll and the call group it must give. A point of 0 is the come-out, and comeBet puts a come
// bet down before the roll, which matters for a twelve: with the point on 6 it gives 2500 with the
// bet and 2450 without.
struct RollCallCase {
  const char* name;
  int32_t point, die1, die2;
  bool comeBet;
  int32_t group;
};

const RollCallCase kRollCalls[] = {
    {"come-out 7", 0, 3, 4, false, 2175}, {"7 with the point on", 6, 3, 4, false, 2300},
    {"come-out 11", 0, 5, 6, false, 2200}, {"11 with the point on", 6, 5, 6, false, 3075},
    {"hard 8", 6, 4, 4, false, 2875},     {"easy 8", 6, 3, 5, false, 2800},
    {"12 with a come bet", 6, 6, 6, true, 2500}, {"12 without", 6, 6, 6, false, 2450},
    {"come-out 12", 0, 6, 6, true, 2475}, {"hard 4", 5, 2, 2, false, 2600},
    {"easy 10", 5, 4, 6, false, 2975},    {"come-out 6", 0, 3, 3, false, 2725},
};

TEST(StickmanRollCalls, EveryTotalHasItsCall) {
  for (const RollCallCase& c : kRollCalls) {
    TestTable t;
    t.table.SetPoint(c.point);
    if (c.comeBet) t.Place(0, kAreaCome, 5, true, false);
    t.table.SetDice(c.die1, c.die2);
    EXPECT_EQ(RollCallGroup(t.table), c.group) << c.name;
  }
  TestTable none;
  // The dice of this table were never set, so there is no total to call.
  EXPECT_EQ(RollCallGroup(none.table), -1);
}

TEST(StickmanRollCalls, PromptsAndDiceOut) {
  EXPECT_EQ(DiceOutGroup(0), 2325);
  EXPECT_EQ(DiceOutGroup(9), 2950);
  PromptState s;
  EXPECT_EQ(PromptGroup(s, 0), -1);  // a computer's turn: nothing
  s.humanBetting = true;
  EXPECT_EQ(PromptGroup(s, 0), 2275);  // a new shooter who has not rolled
  s.sameShooter = true;
  s.activePlayers = 2;
  s.lastDecision = 4;
  // The state is built up field by field, so these expectations rest on the assignments above
  // them. The same state gives 3550 with no point and 2000 with a point of 8, until a streak of 3
  // turns the latter into 2225.
  EXPECT_EQ(PromptGroup(s, 0), 3550);
  EXPECT_EQ(PromptGroup(s, 8), 2000);
  s.shooterStreak = 3;
  EXPECT_EQ(PromptGroup(s, 8), 2225);
}

TEST(StickmanRollCalls, HeIsHalfAsTalkativeAsTheSetting) {
  int talks16 = 0, talks0 = 0;
  for (uint32_t draw = 0; draw < 256; ++draw) {
    talks16 += StickmanTalks(true, false, 16, draw) ? 1 : 0;
    talks0 += StickmanTalks(true, false, 0, draw) ? 1 : 0;
    // With the first flag false he is silent even though the second is set; with both set he talks
    // on each draw, even at setting 0.
    EXPECT_FALSE(StickmanTalks(false, true, 16, draw));
    EXPECT_TRUE(StickmanTalks(true, true, 0, draw));
  }
  // All 256 draws are tried, so the counts are exact. They match an inclusive limit of eight per
  // step of the setting: 16 lets draws 0 to 128 through, which is 129, and 0 still lets draw 0
  // through.
  EXPECT_EQ(talks16, 129);
  EXPECT_EQ(talks0, 1);
}

}  // namespace
}  // namespace craps
