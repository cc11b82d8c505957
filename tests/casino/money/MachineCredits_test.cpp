/*
 * Checks the arithmetic between money and machine credits: conversions both ways, the one-coin
 * test, two ways to plan a purchase and the worth of a cash-out. A denomination is an index: the
 * tables tie 0 to a five-cent coin and 10 to a $1,000 coin, while -1 and 11 have no coin and
 * convert to nothing. The expected values are exact dollars and cents, and no state passes from
 * one test to another.
 */
#include "casino/money/MachineCredits.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
  int32_t denomination;
  int32_t credits;
  Money worth;        // capped worth
  int32_t back;       // MoneyToCreditsCapped of `worth` with the limit 999,999
};

TEST(MachineCredits, CappedConversionsFollowTheCoin) {
  const Conversion cases[] = {
      {0, 27, {1, 35}, 27},
      {1, 40, {4, 0}, 40},
      {2, 7, {1, 75}, 7},
      {3, 999999, {999999, 0}, 999999},
      {4, 6, {30, 0}, 6},
      {9, 1999999, {999999500, 0}, 1999999},
      {9, 2000000, {1000000000, 0}, 2000000},
      {9, 3000000, {1000000000, 0}, 2000000},
      {10, 1000500, {1000000000, 0}, 1000000},
      {11, 5, {0, 0}, 0},
      {-1, 5, {0, 0}, 0},
  };
  // The worth stops at $1,000,000,000: 3,000,000 coins of $500 come to $1.5 billion, are cut to
  // that sum and read back as 2,000,000 credits, not the 3,000,000 put in.
  for (const auto& c : cases) {
    const Money m = CreditsToMoneyCapped(c.denomination, c.credits);
    EXPECT_EQ(m, c.worth) << c.denomination << " " << c.credits;
    EXPECT_EQ(MoneyToCreditsCapped(c.denomination, m.dollars, m.cents, 999999), c.back) << c.denomination;
  }
  // A bank worth a million coins and more reads as the limit below $5 only.
  EXPECT_EQ(MoneyToCreditsCapped(0, 49999, 95, 999999), 999999);
  // $50,000 is 1,000,000 nickels, one more than the limit.
  EXPECT_EQ(MoneyToCreditsCapped(0, 50000, 0, 999999), 999999);
  EXPECT_EQ(MoneyToCreditsCapped(0, 49998, 95, 999999), 999979);
  EXPECT_EQ(MoneyToCreditsCapped(3, 2000000, 0, 999999), 999999);
  EXPECT_EQ(MoneyToCreditsCapped(3, 2000000, 0, 999999999), 2000000);
  EXPECT_EQ(MoneyToCreditsCapped(0, 50000000, 0, 999999999), 999999999);
  EXPECT_EQ(MoneyToCreditsCapped(4, 20000000, 0, 999999), 4000000);
}

TEST(MachineCredits, OneCoinTestComparesTheCoinsWorth) {
  EXPECT_FALSE(CanBuyOneCredit(0, {0, 4}));
  EXPECT_TRUE(CanBuyOneCredit(0, {0, 5}));
  EXPECT_TRUE(CanBuyOneCredit(2, {1, 0}));
  EXPECT_FALSE(CanBuyOneCredit(2, {0, 24}));
  EXPECT_FALSE(CanBuyOneCredit(10, {999, 99}));
  EXPECT_TRUE(CanBuyOneCredit(10, {1000, 0}));
  // Index 11 has no coin, so no bank is large enough.
  EXPECT_FALSE(CanBuyOneCredit(11, {5000, 0}));
}

// `bought` is the smallest of the coins asked for, the room left (`limit - held`) and the whole
// coins the bank pays. With $1.07 in nickels that is 21 coins for $1.05, and two cents stay in the
// bank.
struct CappedBuy {
  const char* name;
  int32_t denomination, wanted, held;
  Money bank;
  int32_t limit, bought;
  Money cost;
};

TEST(MachineCredits, CappedPurchaseCutsToTheBankAndTheLimit) {
  const CappedBuy cases[] = {
      {"bank short at $5", 4, 10, 0, {32, 0}, 999999, 6, {30, 0}},
      {"near the limit", 3, 5, 999997, {100, 0}, 999999, 2, {2, 0}},
      {"nine digits asked", 3, 999999999, 0, {2000000, 0}, 999999, 999999, {999999, 0}},
      {"nothing asked", 3, 0, 0, {10, 0}, 999999, 0, {0, 0}},
      {"full machine", 3, 5, 999999, {10, 0}, 999999, 0, {0, 0}},
      {"cents coins", 0, 100, 0, {1, 7}, 999999, 21, {1, 5}},
      {"empty bank", 3, 10, 0, {0, 0}, 999999, 0, {0, 0}},
      {"nine-digit machine", 3, 1000, 999999900, {5000, 0}, 999999999, 99, {99, 0}},
  };
  for (const auto& c : cases) {
    const Purchase p = PlanCappedPurchase(c.denomination, c.wanted, c.held, c.bank, c.limit);
    EXPECT_EQ(p.credits, c.bought) << c.name;
    EXPECT_EQ(p.cost, c.cost) << c.name;
    EXPECT_EQ(p.result, c.bought > 0 ? BuyResult::kBought : BuyResult::kNothing) << c.name;
    EXPECT_FALSE(MoneyLess(c.bank, p.cost)) << c.name;
  }
}

TEST(MachineCredits, RefusingPurchaseRefusesPastItsLimits) {
  Purchase p = PlanRefusingPurchase(3, 10, 999990, {100, 0}, 999999, 100000000);
  EXPECT_EQ(p.result, BuyResult::kTooManyCredits);
  p = PlanRefusingPurchase(3, 9, 999990, {100, 0}, 999999, 100000000);
  EXPECT_EQ(p.result, BuyResult::kBought);
  EXPECT_EQ(p.credits, 9);
  // The last argument limits the machine's worth in dollars, and it cuts where the credit limit
  // refuses: 99,999 coins of $1,000 leave room for one more below $100,000,000.
  p = PlanRefusingPurchase(10, 5, 99999, {1000000, 0}, 999999, 100000000);
  EXPECT_EQ(p.credits, 1);
  p = PlanRefusingPurchase(10, 5, 100000, {1000000, 0}, 999999, 100000000);
  EXPECT_EQ(p.result, BuyResult::kMachineFull);
  EXPECT_EQ(p.credits, 0);
}

TEST(MachineCredits, CashOutWorthCapsTheCreditsOnly) {
  EXPECT_EQ(CashOutWorth(2, 7, 2), (Money{2, 25}));
  EXPECT_EQ(CashOutWorth(1, 40, 2), (Money{4, 20}));
  // The credits are cut to $1,000,000,000 first, then the three coins bet add $3,000 on top.
  EXPECT_EQ(CashOutWorth(10, 1000500, 3), (Money{1000003000, 0}));
}

}  // namespace
