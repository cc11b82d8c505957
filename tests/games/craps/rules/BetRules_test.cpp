// What a roll does to each kind, what it pays, and the free-odds, Horn and
// commission stake rules, against the table rules of the game.

#include "games/craps/rules/BetRules.h"

#include <gtest/gtest.h>

#include "games/craps/rules/CrapsLayout.h"

namespace craps {
namespace {

// Checks the betting rules as plain functions, with no room, player or bank behind them. A roll is
// described by two dice, the point and whether bets work on the come-out; DecideRoll says what
// becomes of a bet and PayoutForRoll gives the ratio of a win, which Winnings turns into whole
// dollars. Two tables of named cases cover decisions and free-odds limits, a sweep over the
// possible rolls covers rules that hold for whole groups of kinds, and the last test ties the
// kinds to their areas on the layout. The short names keep the long case table readable.
constexpr int32_t W = kResultWin, L = kResultLose, R = kResultReturn, N = kResultNoDecision;

// One roll seen by one kind of bet. The name is printed when a check fails, so it has to tell the
// rows apart.
struct DecisionCase {
  const char* name;
  int32_t kind;
  // Both dice are kept and not just their total, because hard ways depend on them: 3 and 3 wins
  // Hard 6 at 9 to 1, while 4 and 2 loses it. A point of 0 means a come-out roll.
  int32_t die1, die2, point;
  // Matters for bets that are otherwise off on a come-out. With point 0 and a total of 8, Place 8
  // has no decision when this is false and wins 7 to 6 when it is true; Come odds on 6 are
  // returned on a 7 when false and lost when true.
  bool working;
  int32_t result;
  Payout payout;  // checked on a win
};

// A family of kinds is reached by an offset from its 4, in the order 4, 5, 6, 8, 9, 10: kPlace4 +
// 3 is Place 8 and kLay4 + 4 is Lay 9. An inserted kind that broke this order would make rows test
// the wrong number. Odds against a number turn the ratio round, so Pass odds on 4 pay 2 to 1 and
// Don't Pass odds on 4 pay 1 to 2. Rows that don't win leave the payout empty, as it is not
// compared.
const DecisionCase kDecisions[] = {
    {"pass come-out 7", kPassLine, 3, 4, 0, false, W, {1, 1}},
    {"pass come-out 11", kPassLine, 5, 6, 0, false, W, {1, 1}},
    {"pass come-out 2", kPassLine, 1, 1, 0, false, L, {}},
    {"pass come-out 12", kPassLine, 6, 6, 0, false, L, {}},
    {"pass come-out 6 sets the point", kPassLine, 2, 4, 0, false, N, {}},
    {"pass point made", kPassLine, 2, 4, 6, false, W, {1, 1}},
    {"pass seven-out", kPassLine, 3, 4, 6, false, L, {}},
    {"pass 11 with a point", kPassLine, 5, 6, 6, false, N, {}},
    {"pass odds on 4", kPassLineOdds, 2, 2, 4, false, W, {2, 1}},
    {"pass odds on 5", kPassLineOdds, 1, 4, 5, false, W, {3, 2}},
    {"pass odds on 8", kPassLineOdds, 3, 5, 8, false, W, {6, 5}},
    {"pass odds seven-out", kPassLineOdds, 3, 4, 8, false, L, {}},
    {"don't pass come-out 2", kDontPass, 1, 1, 0, false, W, {1, 1}},
    {"don't pass come-out 3", kDontPass, 1, 2, 0, false, W, {1, 1}},
    {"don't pass bar 12", kDontPass, 6, 6, 0, false, N, {}},
    {"don't pass come-out 7", kDontPass, 3, 4, 0, false, L, {}},
    {"don't pass come-out 11", kDontPass, 5, 6, 0, false, L, {}},
    {"don't pass seven-out", kDontPass, 3, 4, 9, false, W, {1, 1}},
    {"don't pass point made", kDontPass, 4, 5, 9, false, L, {}},
    {"don't pass odds on 4", kDontPassOdds, 3, 4, 4, false, W, {1, 2}},
    {"don't pass odds on 9", kDontPassOdds, 3, 4, 9, false, W, {2, 3}},
    {"don't pass odds on 6", kDontPassOdds, 3, 4, 6, false, W, {5, 6}},
    {"don't pass odds point made", kDontPassOdds, 3, 3, 6, false, L, {}},
    {"come 7", kCome, 3, 4, 5, false, W, {1, 1}},
    {"come 11", kCome, 5, 6, 5, false, W, {1, 1}},
    {"come 12", kCome, 6, 6, 5, false, L, {}},
    {"come 6 moves", kCome, 3, 3, 5, false, N, {}},
    {"come with the point off", kCome, 3, 4, 0, false, N, {}},
    {"don't come 3", kDontCome, 1, 2, 5, false, W, {1, 1}},
    {"don't come bar 12", kDontCome, 6, 6, 5, false, N, {}},
    {"don't come 11", kDontCome, 5, 6, 5, false, L, {}},
    {"don't come 8 moves", kDontCome, 4, 4, 5, false, N, {}},
    {"big 6", kBig6, 1, 5, 0, false, W, {1, 1}},
    {"big 8 seven", kBig8, 1, 6, 0, false, L, {}},
    {"hard 6 as 3+3", kHard6, 3, 3, 0, false, W, {9, 1}},
    {"hard 6 as 4+2", kHard6, 4, 2, 0, false, L, {}},
    {"hard 4 as 2+2", kHard4, 2, 2, 5, false, W, {7, 1}},
    {"hard 10 seven", kHard10, 2, 5, 5, false, L, {}},
    {"hard 8 on a 9", kHard8, 4, 5, 5, false, N, {}},
    {"two", kTwo, 1, 1, 0, false, W, {30, 1}},
    {"three", kThree, 2, 1, 0, false, W, {15, 1}},
    {"eleven", kEleven, 5, 6, 6, false, W, {15, 1}},
    {"eleven on a 10", kEleven, 5, 5, 6, false, L, {}},
    {"twelve", kTwelve, 6, 6, 0, false, W, {30, 1}},
    {"any seven", kAnySeven, 1, 6, 4, false, W, {4, 1}},
    {"any craps 3", kAnyCraps, 1, 2, 4, false, W, {7, 1}},
    {"any craps 11", kAnyCraps, 5, 6, 4, false, L, {}},
    {"horn 2", kHorn, 1, 1, 0, false, W, {30, 1}},
    {"horn 11", kHorn, 5, 6, 0, false, W, {15, 1}},
    {"horn 7", kHorn, 3, 4, 0, false, L, {}},
    {"come point 4 made", kComePoint4, 1, 3, 6, false, W, {1, 1}},
    {"come point 10 on a come-out 7", kComePoint4 + 5, 3, 4, 0, false, L, {}},
    {"don't come point 9 on 7", kDontComePoint4 + 4, 3, 4, 6, false, W, {1, 1}},
    {"don't come point 9 on 9", kDontComePoint4 + 4, 4, 5, 6, false, L, {}},
    {"come odds 6 off on a come-out 7", kComeOdds4 + 2, 3, 4, 0, false, R, {}},
    {"come odds 6 off on a come-out 6", kComeOdds4 + 2, 3, 3, 0, false, R, {}},
    {"come odds 6 on a come-out 8", kComeOdds4 + 2, 4, 4, 0, false, N, {}},
    {"come odds 6 working on a come-out 7", kComeOdds4 + 2, 3, 4, 0, true, L, {}},
    {"come odds 6 working on a come-out 6", kComeOdds4 + 2, 3, 3, 0, true, W, {6, 5}},
    {"come odds 5 with the point on", kComeOdds4 + 1, 2, 3, 8, false, W, {3, 2}},
    {"don't come odds 4 off on a come-out 7", kDontComeOdds4, 3, 4, 0, false, R, {}},
    {"don't come odds 4 with the point on", kDontComeOdds4, 3, 4, 6, false, W, {1, 2}},
    {"don't come odds 10 on 10", kDontComeOdds4 + 5, 5, 5, 6, false, L, {}},
    {"place 8 off on a come-out 8", kPlace4 + 3, 4, 4, 0, false, N, {}},
    {"place 8 off on a come-out 7", kPlace4 + 3, 3, 4, 0, false, N, {}},
    {"place 8 working on a come-out 8", kPlace4 + 3, 4, 4, 0, true, W, {7, 6}},
    {"place 4", kPlace4, 1, 3, 6, false, W, {9, 5}},
    {"place 9", kPlace4 + 4, 4, 5, 6, false, W, {7, 5}},
    {"place 5 seven-out", kPlace4 + 1, 3, 4, 6, false, L, {}},
    {"don't place 4 on 7", kDontPlace4, 3, 4, 6, false, W, {5, 11}},
    {"don't place 5 on 7", kDontPlace4 + 1, 3, 4, 6, false, W, {5, 8}},
    {"don't place 8 on 7", kDontPlace4 + 3, 3, 4, 6, false, W, {4, 5}},
    {"don't place 6 on 6", kDontPlace4 + 2, 3, 3, 8, false, L, {}},
    {"buy 10", kBuy4 + 5, 4, 6, 6, false, W, {2, 1}},
    {"buy 5 off on a come-out 5", kBuy4 + 1, 1, 4, 0, false, N, {}},
    {"lay 4 on 7", kLay4, 3, 4, 6, false, W, {1, 2}},
    {"lay 9 on 7", kLay4 + 4, 3, 4, 6, false, W, {2, 3}},
    {"lay 6 on 6", kLay4 + 2, 3, 3, 8, false, L, {}},
    {"field 2", kField, 1, 1, 5, false, W, {2, 1}},
    {"field 12", kField, 6, 6, 5, false, W, {2, 1}},
    {"field 3", kField, 1, 2, 5, false, W, {1, 1}},
    {"field 4", kField, 1, 3, 5, false, W, {1, 1}},
    {"field 9", kField, 4, 5, 5, false, W, {1, 1}},
    {"field 10", kField, 4, 6, 5, false, W, {1, 1}},
    {"field 11", kField, 5, 6, 5, false, W, {1, 1}},
    {"field 5", kField, 1, 4, 5, false, L, {}},
    {"field 8", kField, 4, 4, 5, false, L, {}},
};

TEST(BetRules, EveryKindDecidesAndPaysAsTheTableSays) {
  for (const DecisionCase& c : kDecisions) {
    // The values are given by position: first die, second die, point, working.
    CrapsRoll roll{c.die1, c.die2, c.point, c.working};
    EXPECT_EQ(DecideRoll(c.kind, roll), c.result) << c.name;
    // Depends on the expected result, not on the returned one, so a winning row has its payout
    // checked even if its decision came out wrong.
    if (c.result == kResultWin) {
      Payout p = PayoutForRoll(c.kind, roll);
      // The two parts are compared as they stand, so a ratio must come in the same terms as in the
      // table: 4 to 2 would fail against 2 to 1.
      EXPECT_EQ(p.numerator, c.payout.numerator) << c.name;
      EXPECT_EQ(p.denominator, c.payout.denominator) << c.name;
    }
  }
}

TEST(BetRules, EveryRollDecidesOneRollBetsAndOnlyComeOddsAreReturned) {
  // Over all 36 rolls, with the point off and on: one-roll kinds always decide,
  // and only the come and don't-come odds ever give the stake back.
  for (int32_t point : {0, 4, 5, 6, 8, 9, 10}) {
    for (int32_t d1 = 1; d1 <= 6; ++d1) {
      for (int32_t d2 = 1; d2 <= 6; ++d2) {
        // Working stays false in this sweep. That is the setting in which Come odds are handed
        // back on a come-out; the cases with working on are in the table above.
        CrapsRoll roll{d1, d2, point, false};
        for (int32_t kind = 0; kind < kKindCount; ++kind) {
          int32_t r = DecideRoll(kind, roll);
          // Relies on the one-roll kinds from kTwo to kHorn being numbered without a gap or a
          // stranger among them. The Field lies outside that range and is named by itself.
          if ((kind >= kTwo && kind <= kHorn) || kind == kField) { EXPECT_NE(r, N) << kind; }
          // Goes one way only: a returned stake must belong to these odds, but the odds need not
          // be returned. Come odds on 6 come back on a come-out 6 or 7, yet have no decision on an
          // 8.
          if (r == R) { EXPECT_TRUE(IsComeOddsKind(kind) || IsDontComeOddsKind(kind)) << kind; }
        }
      }
    }
  }
}

TEST(BetRules, WinningsTruncateToWholeDollarsAndHornPaysOnAQuarter) {
  EXPECT_EQ(Winnings(10, {3, 2}), 15);
  // 7 x 3 / 2 is 10.5, and the half dollar is dropped. Multiplying has to come before dividing: 3
  // / 2 in whole numbers is 1 and would give 7.
  EXPECT_EQ(Winnings(7, {3, 2}), 10);   // 10.5 truncated
  EXPECT_EQ(Winnings(11, {6, 5}), 13);  // 13.2
  EXPECT_EQ(Winnings(5, {5, 11}), 2);   // 2.27
  EXPECT_EQ(Winnings(20, {1, 2}), 10);
  // The full product is 27,000,000,000, far beyond the 32-bit range, so a cap set only after a
  // 32-bit multiplication would come too late.
  EXPECT_EQ(Winnings(900000000, {30, 1}), 1000000000);  // capped
  // A Horn bet is settled on a quarter of its stake, rounded down: 4 and 5 both give 1, and 28
  // gives 7. The Field, like the $5 here, is settled on the whole stake.
  EXPECT_EQ(SettledStakeDollars(kHorn, 4), 1);
  EXPECT_EQ(SettledStakeDollars(kHorn, 5), 1);
  EXPECT_EQ(SettledStakeDollars(kHorn, 28), 7);
  EXPECT_EQ(SettledStakeDollars(kField, 5), 5);
}

struct OddsCase {
  const char* name;
  // The line is the stake of the bet that the odds back, and the limit is the highest odds stake
  // allowed. The point is 0 for Come and Don't Come odds, because their kind already carries the
  // number.
  int32_t kind, line, point, multiple, limit;
};

// A limit can lie above line times multiple so that the win is in whole dollars. At 1X, $5 on a
// point of 5 allows 6: at 3 to 2 that wins 9, where 5 would win 7.5. Against the point more is
// laid than won: $10 on 4 at 1 to 2 wins 5, and $9 on 5 at 2 to 3 wins 6. With no line bet the
// limit is 0, whatever the multiple.
const OddsCase kOdds[] = {
    {"1X pass $5 on 5", kPassLineOdds, 5, 5, 1, 6},
    {"1X pass $7 on 9", kPassLineOdds, 7, 9, 1, 10},
    {"1X pass $15 on 6", kPassLineOdds, 15, 6, 1, 25},
    {"1X pass $10 on 8", kPassLineOdds, 10, 8, 1, 10},
    {"1X pass $10 on 4", kPassLineOdds, 10, 4, 1, 10},
    {"2X pass $10 on 6", kPassLineOdds, 10, 6, 2, 25},
    {"2X pass $5 on 8", kPassLineOdds, 5, 8, 2, 10},
    {"2X pass $5 on 5", kPassLineOdds, 5, 5, 2, 10},
    {"3X pass $5 on 6", kPassLineOdds, 5, 6, 3, 15},
    {"10X pass $5 on 9", kPassLineOdds, 5, 9, 10, 50},
    {"1X don't pass $5 on 4", kDontPassOdds, 5, 4, 1, 10},
    {"1X don't pass $5 on 5", kDontPassOdds, 5, 5, 1, 9},
    {"1X don't pass $5 on 6", kDontPassOdds, 5, 6, 1, 6},
    {"1X don't pass $7 on 6", kDontPassOdds, 7, 6, 1, 12},
    {"3X don't pass $7 on 6", kDontPassOdds, 7, 6, 3, 25},
    {"1X come odds 5 $5", kComeOdds4 + 1, 5, 0, 1, 6},
    {"2X come odds 8 $10", kComeOdds4 + 3, 10, 0, 2, 25},
    {"1X come odds 10 $7", kComeOdds4 + 5, 7, 0, 1, 7},
    {"1X don't come odds 4 $5", kDontComeOdds4, 5, 0, 1, 10},
    {"1X don't come odds 9 $5", kDontComeOdds4 + 4, 5, 0, 1, 9},
    {"1X don't come odds 8 $7", kDontComeOdds4 + 3, 7, 0, 1, 12},
    {"no line bet", kPassLineOdds, 0, 6, 2, 0},
};

TEST(BetRules, FreeOddsLimitsPayWholeDollars) {
  for (const OddsCase& c : kOdds) {
    // MaxOdds takes line, point, kind and multiple, which is not the order of the fields in
    // OddsCase. All four are integers, so a swapped pair would still compile.
    EXPECT_EQ(MaxOdds(c.line, c.point, c.kind, c.multiple), c.limit) << c.name;
  }
}

TEST(BetRules, CommissionAndHornStakes) {
  // The cases fit one dollar for each $20 begun: 25 and 41 run into a second and a third twenty
  // and cost 2 and 3, exactly 20 costs 1, and even a $1 bet costs 1.
  EXPECT_EQ(BuyLayCommission(25), 2);
  EXPECT_EQ(BuyLayCommission(20), 1);
  EXPECT_EQ(BuyLayCommission(1), 1);
  EXPECT_EQ(BuyLayCommission(41), 3);
  // With 0 asked for, the stake is four times the second argument, 4 x 5 = 20. Otherwise it goes
  // up to the next multiple of four that is not below 5: 3 gives 8, since 4 would be too little,
  // 25 gives 28, and 24 stays.
  EXPECT_EQ(HornStake(0, 5), 20);
  EXPECT_EQ(HornStake(3, 5), 8);
  EXPECT_EQ(HornStake(6, 5), 8);
  EXPECT_EQ(HornStake(25, 5), 28);
  EXPECT_EQ(HornStake(24, 5), 24);
}

TEST(CrapsLayout, AreasCoverEveryKindAsTheLayoutPlacesThem) {
  EXPECT_EQ(FirstAreaOfKind(kPassLine), 0);
  EXPECT_EQ(FirstAreaOfKind(kEleven), 16);
  EXPECT_EQ(AreasOfKind(kEleven).count, 8);
  EXPECT_EQ(AreasOfKind(kAnyCraps).count, 8);
  EXPECT_EQ(AreasOfKind(kDontPass).count, 2);
  // The same index has to mean the same number in kFamilyNumbers and in the kinds, or a moved Come
  // bet would land on another number's area.
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(kAreaLayouts[ComePointArea(kFamilyNumbers[i])].kind, kComePoint4 + i);
    EXPECT_EQ(kAreaLayouts[DontComePointArea(kFamilyNumbers[i])].kind, kDontComePoint4 + i);
    // Points and their odds alternate, each odds area right after the bet it backs: for i = 2, the
    // number 6, the odds lie at offset 5, after the point at offset 4.
    EXPECT_EQ(kAreaLayouts[kAreaComePoint4 + 2 * i + 1].kind, kComeOdds4 + i);
  }
  // 7 can't be a point, so it has no area, and callers must expect -1 before using the result as
  // an index.
  EXPECT_EQ(ComePointArea(7), -1);
  // The literal index pins the Field's place, so adding or removing an area before it breaks this
  // line on purpose.
  EXPECT_EQ(kAreaLayouts[83].kind, kField);
  // One row means a spot shared by the table, and four mean a row for each seat. Of the areas 17
  // to 33 only 24, 25 and 26 have four.
  for (int32_t a = 17; a <= 33; ++a) EXPECT_EQ(kAreaLayouts[a].rows, (a <= 23 || a >= 27) ? 1 : 4) << a;
  EXPECT_STREQ(kKindNames[kHorn], "Horn");
}

}  // namespace
}  // namespace craps
