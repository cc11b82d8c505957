// Placement and settlement on the table: the Don't Pass halves, free odds,
// Horn, Buy and Lay commission, the come-bet moves and the payouts into the banks.

#include "games/craps/rules/BetTable.h"

#include <gtest/gtest.h>

#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps {
namespace {

using test::TestTable;

constexpr int32_t kPlace8Area = 62;
constexpr int32_t kBuy4Area = 71;
constexpr int32_t kLay4Area = 77;
constexpr int32_t kHornArea = 34;
constexpr int32_t kComeOdds6Area = 40;

TEST(BetTablePlacement, DontPassHalvesFollowTheSeat) {
  TestTable t;
  PlacementOutcome o = t.Place(0, kAreaDontPassHigh, 10);
  EXPECT_EQ(o.code, Placement::kPlaced);
  EXPECT_EQ(o.area, kAreaDontPassLow);
  EXPECT_EQ(t.Stake(kAreaDontPassLow, 0), 10);
  EXPECT_EQ(t.Stake(kAreaDontPassHigh, 0), 0);
  o = t.Place(3, kAreaDontPassLow, 10);
  EXPECT_EQ(o.area, kAreaDontPassHigh);
  EXPECT_EQ(t.Bank(0), 990);
}

TEST(BetTablePlacement, TakeMaxOddsPlacesTheWholeLimitOnce) {
  TestTable t;
  t.Place(0, kAreaPassLine, 10);
  t.Roll(2, 4);  // point 6
  ASSERT_EQ(t.table.GetPoint(), 6);
  t.table.SetCurrentSeat(0);
  EXPECT_TRUE(t.table.IsAreaOpen(kAreaPassLineOdds));
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).code, Placement::kPlaced);
  EXPECT_EQ(t.Stake(kAreaPassLineOdds, 0), 25);  // 2X on $10, raised to pay 6:5 whole
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).code, Placement::kNothing);
  EXPECT_EQ(t.Stake(kAreaPassLineOdds, 0), 25);
  EXPECT_EQ(t.Bank(0), 1000 - 10 - 25);
}

TEST(BetTablePlacement, OddsByChosenBetFillUpToTheLimit) {
  TestTable t;
  t.table.SetOptions({1, false, false});
  t.Place(0, kAreaPassLine, 5);
  t.Roll(1, 4);  // point 5, 1X limit $6
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).change.dollars, 5);
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).change.dollars, 1);
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).code, Placement::kNothing);
  // Point made: the line pays 1:1, the $6 odds 3:2.
  t.Roll(2, 3);
  EXPECT_EQ(t.Bank(0), 1000 - 11 + 10 + 6 + 9);
}

TEST(BetTablePlacement, OddsIgnoreTheTableMaximumButNotTheirLimit) {
  TestTable t(100000, 1, 0, {5, 1000});
  t.table.SetOptions({10, true, false});
  t.Place(0, kAreaPassLine, 1000);
  t.Roll(2, 2);
  t.Place(0, kAreaPassLineOdds, 0);
  EXPECT_EQ(t.Stake(kAreaPassLineOdds, 0), 10000);
}

TEST(BetTableSettlement, OddsOffTheWholeDollarLimitPayTruncated) {
  // 3X odds with the chosen bet: $7 behind a $5 line on the 5 would pay $10.50;
  // the table pays whole dollars, $10. Taken at the 1X limit ($6) it pays $9 exactly.
  TestTable t;
  t.table.SetOptions({3, false, false});
  t.table.Seat(0).chosenBet = MakeMoney(7, 0);
  t.Place(0, kAreaPassLine, 5);
  t.Roll(1, 4);
  EXPECT_EQ(t.Place(0, kAreaPassLineOdds, 0).change.dollars, 7);
  t.Roll(2, 3);
  EXPECT_EQ(t.Bank(0), 1000 - 12 + 10 + 7 + 10);

  TestTable u;
  u.table.SetOptions({1, true, false});
  u.Place(0, kAreaPassLine, 5);
  u.Roll(1, 4);
  u.Place(0, kAreaPassLineOdds, 0);
  EXPECT_EQ(u.Stake(kAreaPassLineOdds, 0), 6);
  u.Roll(2, 3);
  EXPECT_EQ(u.Bank(0), 1000 - 11 + 10 + 6 + 9);
}

TEST(BetTablePlacement, HornStakesInFours) {
  TestTable t;
  t.table.Seat(0).chosenBet = MakeMoney(6, 0);
  t.Place(0, kHornArea, 0);
  EXPECT_EQ(t.Stake(kHornArea, 0), 8);
}

TEST(BetTablePlacement, BuyCommissionFollowsThePlacedStake) {
  TestTable t(1000, 1, 0, {5, 30});
  t.Roll(2, 2);  // point 4: Buy bets work
  PlacementOutcome o = t.Place(0, kBuy4Area, 25);
  EXPECT_EQ(o.commission, 2);
  EXPECT_EQ(t.Bank(0), 1000 - 25 - 2);
  // Capped at the $30 maximum: $5 more is placed and its commission is $1.
  o = t.Place(0, kBuy4Area, 25);
  EXPECT_EQ(o.change.dollars, 5);
  EXPECT_EQ(o.commission, 1);
  EXPECT_EQ(t.Bank(0), 1000 - 30 - 3);
  // At the maximum nothing is placed and no commission is taken.
  EXPECT_EQ(t.Place(0, kBuy4Area, 25).code, Placement::kMaxBet);
  EXPECT_EQ(t.Bank(0), 1000 - 30 - 3);
  // Below the minimum on an empty spot: refused, nothing charged.
  EXPECT_EQ(t.Place(0, kLay4Area, 3).code, Placement::kMinBet);
  EXPECT_EQ(t.Bank(0), 967);
  // Taken down: the stake comes back, the commission does not.
  EXPECT_EQ(t.Place(0, kBuy4Area, 30, false).code, Placement::kRemoved);
  EXPECT_EQ(t.Bank(0), 997);
}

TEST(BetTablePlacement, BuyWithoutMoneyForTheCommissionIsRefused) {
  TestTable t(20);
  t.Roll(3, 3);
  EXPECT_EQ(t.Place(0, kBuy4Area, 20).code, Placement::kBankExceeded);
  EXPECT_EQ(t.Bank(0), 20);
}

TEST(BetTablePlacement, RemovingLeavesAtLeastTheMinimum) {
  TestTable t;
  t.Place(0, kAreaField, 12);
  t.table.Seat(0).chosenBet = MakeMoney(5, 0);
  t.Place(0, kAreaField, 0, false);
  EXPECT_EQ(t.Stake(kAreaField, 0), 7);
  t.Place(0, kAreaField, 0, false);  // $2 would remain: all of it comes back
  EXPECT_EQ(t.Stake(kAreaField, 0), 0);
  EXPECT_EQ(t.Bank(0), 1000);
}

TEST(BetTablePlacement, OneRowCirclesBelongToTheirHolder) {
  TestTable t(1000, 2);
  t.Place(1, 17, 5);
  t.table.SetCurrentSeat(0);
  EXPECT_FALSE(t.table.IsOpenToCurrentSeat(17));
  EXPECT_TRUE(t.table.IsOpenToCurrentSeat(18));
  t.table.SetCurrentSeat(1);
  EXPECT_TRUE(t.table.IsOpenToCurrentSeat(17));
  EXPECT_EQ(t.Stake(17, 1), 5);
  EXPECT_EQ(t.Stake(17, 0), 0);
}

TEST(BetTableAvailability, LineComeAndNumberBetsOpenWithThePoint) {
  TestTable t;
  t.table.SetCurrentSeat(0);
  EXPECT_TRUE(t.table.IsAreaOpen(kAreaPassLine));
  EXPECT_TRUE(t.table.IsAreaOpen(kAreaDontPassLow));
  EXPECT_FALSE(t.table.IsAreaOpen(kAreaCome));
  EXPECT_FALSE(t.table.IsAreaOpen(kPlace8Area));
  EXPECT_FALSE(t.table.IsAreaOpen(kAreaPassLineOdds));
  EXPECT_FALSE(t.table.IsAreaOpen(kAreaComePoint4));
  t.table.SetOptions({2, true, true});
  EXPECT_TRUE(t.table.IsAreaOpen(kPlace8Area));
  t.table.SetPoint(8);
  EXPECT_TRUE(t.table.IsAreaOpen(kAreaCome));
  EXPECT_FALSE(t.table.IsAreaOpen(kAreaDontPassLow));
  t.table.SetCurrentSeat(1);  // a computer takes no clicks
  t.table.Seat(1).character = 3;
  EXPECT_FALSE(t.table.IsAreaOpen(kAreaField));
}

TEST(BetTableSettlement, HornPaysOnAQuarterOfItsStake) {
  TestTable t;
  t.Place(0, kHornArea, 4, true, false);  // below the $5 minimum: placed unchecked
  t.round.Roll(1, 2);
  t.table.SettleSeat(0);
  EXPECT_EQ(t.Bank(0), 1000 - 4 + 16);
  EXPECT_EQ(t.table.Area(kHornArea).rows[0].previous.dollars, 1);
  EXPECT_EQ(t.table.Seat(0).lastNet.dollars, 12);  // 15 won, three quarters lost

  TestTable u;
  u.Place(0, kHornArea, 4, true, false);
  u.Roll(6, 6);
  EXPECT_EQ(u.Bank(0), 1000 - 4 + 31);

  TestTable v;
  v.Place(0, kHornArea, 5);
  v.Roll(1, 2);
  EXPECT_EQ(v.Bank(0), 1000 - 5 + 16);
}

TEST(BetTableSettlement, PassLineOddsAndLayPayTheirRatios) {
  TestTable t;
  t.Place(0, kAreaPassLine, 10);
  t.Roll(1, 4);
  t.table.SetOptions({1, false, false});
  t.Place(0, kAreaPassLineOdds, 10, true, false);
  t.Place(0, kLay4Area, 20);  // commission $1
  int32_t before = t.Bank(0);
  t.Roll(3, 4);  // seven-out: line and odds lose, the lay wins 1:2
  EXPECT_EQ(t.Bank(0), before + 20 + 10);

  TestTable u;
  u.Place(0, kAreaPassLine, 10);
  u.Roll(1, 4);
  u.Place(0, kAreaPassLineOdds, 10, true, false);
  u.Roll(2, 3);
  EXPECT_EQ(u.Bank(0), 1000 - 20 + 20 + 25);
}

TEST(BetTableSettlement, ComeBetsMoveToTheirNumbers) {
  TestTable t;
  t.Roll(3, 3);  // point 6
  t.Place(0, kAreaCome, 10);
  t.Place(0, kAreaDontCome, 15);
  t.Roll(4, 5);
  EXPECT_EQ(t.Stake(kAreaCome, 0), 0);
  EXPECT_EQ(t.Stake(ComePointArea(9), 0), 10);
  EXPECT_EQ(ComePointArea(9), 43);
  EXPECT_EQ(t.Stake(DontComePointArea(9), 0), 15);
  EXPECT_EQ(DontComePointArea(9), 55);
  // A further Come bet on 9 wins the come point 9 and takes its place.
  t.Place(0, kAreaCome, 5);
  int32_t before = t.Bank(0);
  t.Roll(4, 5);
  EXPECT_EQ(t.Bank(0), before + 20);  // come point 9 paid; don't come point 9 lost
  EXPECT_EQ(t.Stake(43, 0), 5);
  EXPECT_EQ(t.Stake(55, 0), 0);
}

TEST(BetTableSettlement, DontComeStaysOnTheBarOnTwelve) {
  TestTable t;
  t.Roll(2, 2);
  t.Place(0, kAreaDontCome, 10);
  t.Roll(6, 6);
  EXPECT_EQ(t.Stake(kAreaDontCome, 0), 10);
  EXPECT_EQ(t.Bank(0), 990);
}

TEST(BetTableSettlement, ComeOddsAreOffOnTheComeOut) {
  TestTable t;
  t.Roll(2, 2);  // point 4
  t.Place(0, kAreaCome, 10);
  t.Roll(3, 3);  // come point 6
  t.Place(0, kComeOdds6Area, 0);
  EXPECT_EQ(t.Stake(kComeOdds6Area, 0), 25);
  t.Roll(1, 3);  // point made: the come-out follows
  ASSERT_EQ(t.table.GetPoint(), 0);
  int32_t before = t.Bank(0);
  t.table.SetDice(3, 4);
  EXPECT_TRUE(t.table.AreComeOddsReturned());
  t.Roll(3, 4);  // the come point loses, its odds come back
  EXPECT_EQ(t.Bank(0), before + 25);
  EXPECT_EQ(t.Stake(ComePointArea(6), 0), 0);
  EXPECT_EQ(t.Stake(kComeOdds6Area, 0), 0);
}

TEST(BetTableSettlement, NumberBetsSitOutTheComeOut) {
  TestTable t;
  t.Roll(2, 2);
  t.Place(0, kPlace8Area, 6);
  t.Roll(1, 3);  // point made
  t.Roll(4, 4);  // come-out 8: the place bet is off
  EXPECT_EQ(t.Stake(kPlace8Area, 0), 6);
  EXPECT_EQ(t.Bank(0), 994);
  t.Roll(4, 4);  // point 8 made: it wins 7:6
  EXPECT_EQ(t.Bank(0), 994 + 6 + 7);
}

TEST(BetTableQueries, SeatTotalCarriesCents) {
  TestTable t;
  t.table.SetCurrentSeat(0);
  t.table.PlaceBet(kAreaField, true, MakeMoney(5, 60), true);
  t.table.PlaceBet(kAreaPassLine, true, MakeMoney(5, 70), true);
  Money total;
  t.table.GetSeatTotal(0, &total);
  EXPECT_EQ(total.dollars, 11);
  EXPECT_EQ(total.cents, 30);
}

}  // namespace
}  // namespace craps

namespace craps {
namespace {

TEST(BetTablePlacement, RefusalsCarryTheirMessages) {
  char text[64];
  PlacementText(Placement::kMinBet, 25, text, sizeof text);
  EXPECT_STREQ(text, "The minimum bet is $25.");
  EXPECT_STREQ(PlacementCaption(Placement::kMinBet), "Min Bet");
  PlacementText(Placement::kBankExceeded, 5, text, sizeof text);
  EXPECT_STREQ(text, "You don't have enough money to place this bet.");
  EXPECT_STREQ(PlacementCaption(Placement::kMaxBet), "Max Bet");
  EXPECT_EQ(PlacementCaption(Placement::kPlaced), nullptr);
}

}  // namespace
}  // namespace craps
