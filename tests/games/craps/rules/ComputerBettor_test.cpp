// Computer characters bet by their style tables, sized by their personality.

#include "games/craps/rules/ComputerBettor.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::ScriptedSource;
using test::TestTable;

// The kinds seat 0 holds.
std::set<int32_t> KindsOf(const BetTable& table, int32_t seat) {
  // Any seat can be asked about, and every kind is tried. The result is a set, so the comparisons
  // in the tests below ignore the order of betting and fail on a kind too many as well as on one
  // missing.
  std::set<int32_t> kinds;
  for (int32_t kind = 0; kind < kKindCount; ++kind) {
    if (table.PlayerHasBetOfKind(seat, kind)) kinds.insert(kind);
  }
  return kinds;
}

// With an empty script every draw is 0, so nothing but the type can change the bets. Types 1 and 6
// open on Don't Pass, the other types on the Pass Line, and the exact set rules out a second bet
// on the come-out.
TEST(ComputerBettor, ComeOutBetsFollowTheType) {
  for (int32_t type = 0; type < kCharacterTypes; ++type) {
    TestTable t(1000, 0, type);
    ScriptedSource random({});
    ComputerBettor bettor(t.round, random);
    t.table.SetCurrentSeat(0);
    bettor.PlaceComputerBets();
    std::set<int32_t> expected = {(type == 1 || type == 6) ? int32_t{kDontPass} : int32_t{kPassLine}};
    EXPECT_EQ(KindsOf(t.table, 0), expected) << "type " << type;
    // The turn has to end itself: the betting order skips a seat once this flag is set, and the
    // long game in RoundState_test.cpp loops until no seat is left.
    EXPECT_TRUE(t.round.Turn(0).doneBetting);
  }
}

struct StyleCase {
  const char* name;
  int32_t type;
  int32_t point;
  // Must list just the draws whose range is not 3, 5 or 8, since StyleSource answers those as
  // amounts.
  std::vector<uint32_t> chances;  // the style's own draws, in order
  std::set<int32_t> added;        // kinds bet once the point is on (line and come points set up first)
};

// Each computer holds its line bet and a Come point 5 when its turn comes. The
// amount draws (3 then 5 per bet) are zero: every stake is 5 x 1 x risk 2 / 1.
const StyleCase kStyles[] = {
    {"0 odds, come, come odds", 0, 6, {}, {kPassLineOdds, kCome, kComeOdds4 + 1}},
    {"1 don't odds, don't come, don't come odds", 1, 6, {}, {kDontPassOdds, kDontCome, kDontComeOdds4 + 1}},
    {"2 with come and field", 2, 6, {0, 0}, {kPassLineOdds, kComeOdds4 + 1, kCome, kField}},
    {"2 without", 2, 6, {1, 3}, {kPassLineOdds, kComeOdds4 + 1}},
    {"3 places the 6 and 8", 3, 6, {1}, {kPassLineOdds, kComeOdds4 + 1, kPlace4 + 2, kPlace4 + 3}},
    {"4 buys the 4 and 10", 4, 6, {1}, {kPassLineOdds, kComeOdds4 + 1, kCome, kBuy4, kBuy4 + 5}},
    {"5 on point 8 places the 8", 5, 8, {1}, {kPassLineOdds, kComeOdds4 + 1, kCome, kPlace4 + 3}},
    {"5 on point 9 adds nothing", 5, 9, {3}, {kPassLineOdds, kComeOdds4 + 1}},
    {"6 don't come on a zero", 6, 6, {0}, {kDontPassOdds, kDontComeOdds4 + 1, kDontCome}},
    {"7 come on a one", 7, 6, {1}, {kPassLineOdds, kComeOdds4 + 1, kCome}},
    {"8 any craps below 10", 8, 6, {0, 9}, {kPassLineOdds, kComeOdds4 + 1, kAnyCraps}},
    {"9 field and horn", 9, 6, {0, 5}, {kPassLineOdds, kField, kHorn}},
    {"9 neither", 9, 6, {1, 50}, {kPassLineOdds}},
};

// The line bet goes down before the point is set, because the Don't Pass area closes once a point
// is on. The Come bet is then written straight onto the 5, a number that no case uses as its
// point, so its odds (offset 1 in the order 4, 5, 6, 8, 9, 10) stay distinct from the line odds.
TEST(ComputerBettor, PointOnBetsFollowTheStyleTables) {
  for (const StyleCase& c : kStyles) {
    TestTable t(5000, 0, c.type);
    bool wrong = c.type == 1 || c.type == 6;
    t.Place(0, wrong ? kAreaDontPassLow : kAreaPassLine, 10);
    t.table.SetPoint(c.point);
    t.table.SetSeatBet(wrong ? DontComePointArea(5) : ComePointArea(5), 0, MakeMoney(10, 0));
    // Taken before the bettor runs, so that the line bet and the come point drop out of the added
    // kinds.
    std::set<int32_t> before = KindsOf(t.table, 0);

    // Amount draws (ranges 3, 5, 8) answer 0; the chance draws come from the case.
    struct StyleSource : RandomSource {
      std::vector<uint32_t> chances;
      size_t next = 0;
      uint32_t Range(uint32_t n) override {
        if (n == 3 || n == 5 || n == 8) return 0;  // amounts
        // Chances are handed out as written, not reduced to the range, so a case has to list
        // values below the n it expects. Past the end the answer is 0 and next stays put.
        return next < chances.size() ? chances[next++] : 0;
      }
    } source;
    source.chances = c.chances;
    t.table.SetCurrentSeat(0);
    ComputerBettor bettor(t.round, source);
    bettor.PlaceComputerBets();
    std::set<int32_t> added;
    for (int32_t kind : KindsOf(t.table, 0)) {
      if (!before.count(kind)) added.insert(kind);
    }
    EXPECT_EQ(added, c.added) << c.name;
    EXPECT_EQ(source.next, c.chances.size()) << c.name << ": every chance is drawn";
  }
}

TEST(ComputerBettor, AmountFollowsRiskAndClampsToTheTable) {
  TestTable t(1000, 0, 0);
  t.table.SetCurrentSeat(0);
  // (5 + 5 x 0) x 2 / (4 + 1) = 2, raised to the $5 minimum.
  ScriptedSource low({0, 4});
  EXPECT_EQ(ComputerBettor(t.round, low).ComputerBetAmount(), 5);
  // (5 + 5 x 2) x 2 / 1 = 30.
  ScriptedSource high({2, 0});
  EXPECT_EQ(ComputerBettor(t.round, high).ComputerBetAmount(), 30);
  EXPECT_EQ(high.ranges, (std::vector<uint32_t>{3, 5}));

  // With this huge maximum a third draw multiplies the stake: (100 + 100 x 2) x 2 / 1 = 600, times
  // 7 + 1 gives 4800, which the $10,000 bank covers.
  TestTable rich(10000, 0, 0, {100, 1000000000});
  rich.table.SetCurrentSeat(0);
  ScriptedSource unlimited({2, 0, 7});
  EXPECT_EQ(ComputerBettor(rich.round, unlimited).ComputerBetAmount(), 300 * 2 * 8);
  ScriptedSource capped({2, 0, 7});
  // The same draws again ask for 4800, and the smaller bank cuts that to 2000.
  rich.purses[0] = Purse(MakeMoney(2000, 0));
  EXPECT_EQ(ComputerBettor(rich.round, capped).ComputerBetAmount(), 2000);

  // A $4 bank cannot reach the $5 minimum, so the amount is 0 and not the remaining $4.
  TestTable poor(4, 0, 0);
  poor.table.SetCurrentSeat(0);
  ScriptedSource none({});
  EXPECT_EQ(ComputerBettor(poor.round, none).ComputerBetAmount(), 0);
}

TEST(ComputerBettor, NoSecondBetOfAKindAndNoBuyWithoutTheCommission) {
  TestTable t(1000, 0, 9);
  t.table.SetCurrentSeat(0);
  ScriptedSource random({});
  ComputerBettor bettor(t.round, random);
  bettor.PlaceComputerBet(kField, true);
  // Read after the first Field bet: a second stake would lower the bank below this figure.
  int32_t bank = t.Bank(0);
  bettor.PlaceComputerBet(kField, true);
  EXPECT_EQ(t.Bank(0), bank);

  TestTable broke(10, 0, 4);
  // Number bets open with the point. Setting it leaves the missing commission as the reason for
  // the refusal.
  broke.table.SetPoint(4);
  broke.table.SetCurrentSeat(0);
  ScriptedSource draws({2, 0});  // the whole $10 bank: no room for the $1 commission
  ComputerBettor(broke.round, draws).PlaceComputerBet(kBuy4, true);
  EXPECT_EQ(broke.Bank(0), 10);
  EXPECT_FALSE(broke.table.PlayerHasBetOfKind(0, kBuy4));
}

}  // namespace
}  // namespace craps
