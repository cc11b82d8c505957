// The three-window machine: the draws' thresholds against running sums of
// the tables kept here, losing layouts, the exact return per coin count
// worked out here over pairs of spins, conversions and bets, and the wish:
// held for exactly the one spin after it, whatever happens in between.

#include <gtest/gtest.h>

#include <cmath>

#include "casino/money/Wallet.h"
#include "games/diziz/rules/DizizMachine.h"
#include "games/diziz/rules/DizizReturn.h"

namespace diziz {
namespace {

// The tables as written: weights per 100,000, pays by coins, wishes.
constexpr int32_t kWeights[8] = {10, 20, 100, 500, 1000, 3500, 8500, 20000};
constexpr int32_t kPays[7][3] = {{200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54},
                                 {14, 28, 42},     {5, 10, 15},     {2, 4, 6}};
constexpr int32_t kWishWeights[6] = {52000, 30000, 10000, 5000, 2000, 1000};
constexpr int32_t kMultipliers[6] = {2, 3, 5, 7, 10, 25};

int64_t Cents(Money m) { return MoneyToCents(m); }

SpinResult Three(int32_t s, int32_t wish = -1) {
  SpinResult r;
  r.outcome = s;
  r.windows = {s, s, s};
  r.wish = wish;
  return r;
}
const SpinResult kLoss = [] {
  SpinResult r;
  r.windows = {2, 2, 5};
  return r;
}();

TEST(DizizOutcome, ThresholdsFollowTheRunningSumsOfTheTables) {
  int32_t below = 0;
  for (int32_t s = 0; s < 8; ++s) {
    EXPECT_EQ(OutcomeForDraw(static_cast<uint32_t>(below)), s) << s;
    below += kWeights[s];
    EXPECT_EQ(OutcomeForDraw(static_cast<uint32_t>(below - 1)), s) << s;
    EXPECT_EQ(OutcomeWeight(s), kWeights[s]) << s;
  }
  EXPECT_EQ(OutcomeForDraw(9), 0);
  EXPECT_EQ(OutcomeForDraw(10), 1);
  EXPECT_EQ(OutcomeForDraw(33629), 7);
  EXPECT_EQ(OutcomeForDraw(33630), kNoOutcome);
  EXPECT_EQ(OutcomeWeight(kNoOutcome), 66370);
  below = 0;
  for (int32_t w = 0; w < 6; ++w) {
    below += kWishWeights[w];
    EXPECT_EQ(WishForDraw(static_cast<uint32_t>(below - 1)), w) << w;
    EXPECT_EQ(WishWeight(w), kWishWeights[w]) << w;
  }
  EXPECT_EQ(below, 100000);  // a wish is always drawn
  Random random;
  random.Seed(3);
  for (int32_t i = 0; i < 100000; ++i) {
    const Windows w = LosingLayout(random);
    ASSERT_FALSE(w[0] == w[1] && w[1] == w[2]);
    for (const int32_t s : w) ASSERT_TRUE(s >= 0 && s < 8);
  }
}

TEST(DizizReturn, ExactReturnOverPairsOfSpins) {
  // The spin before decides the multiplier: three wish symbols then hold a
  // wish drawn from the wish table; anything else none.
  for (int32_t coins = 1; coins <= 3; ++coins) {
    int64_t num = 0;  // credits x 100,000^3
    int64_t paySum = 0;
    for (int32_t s = 0; s < 7; ++s) paySum += int64_t{kWeights[s]} * kPays[s][coins - 1];
    int64_t wishSum = 0;
    for (int32_t w = 0; w < 6; ++w) wishSum += int64_t{kWishWeights[w]} * kMultipliers[w];
    const int64_t notWish = 100000 - kWeights[7];
    num = notWish * paySum * 100000 + int64_t{kWeights[7]} * paySum * wishSum / 1;
    const double want = 100.0 * static_cast<double>(num) / 1e15 / coins;
    EXPECT_NEAR(ComputeExactReturn(coins).Percent(), want, 1e-9) << coins;
  }
  EXPECT_NEAR(ComputeExactReturn(1).Percent(), 92.672, 1e-9);
  EXPECT_NEAR(ComputeExactReturn(3).Percent(), 98.946666666666, 1e-9);
}

struct Fixture {
  Purse bank;
  DizizMachine m;
  explicit Fixture(int32_t denomination = 3, int32_t dollars = 1000, int32_t cents = 0)
      : bank(MakeMoney(dollars, cents)), m(bank, denomination) {}
  Settlement Play(int32_t coins, const SpinResult& spin) {
    for (int32_t i = 0; i < coins; ++i) m.BetOne();
    EXPECT_TRUE(m.Spin(spin));
    return m.Settle();
  }
};

TEST(DizizMoney, ConversionsBetsAndCashOut) {
  EXPECT_EQ(Cents(WorthOf(2, 7)), 175);
  EXPECT_EQ(CreditsFor(2, MakeMoney(3, 30)), 13);
  EXPECT_EQ(CreditsFor(4, MakeMoney(3, 30)), 0);
  EXPECT_EQ(MachineDenomination(11), 3);
  EXPECT_EQ(MachineDenomination(-1), 3);
  {
    Fixture f;
    f.m.BuyCredits(2);
    f.m.BetMax();  // 2 credits, no bet: both go on
    EXPECT_EQ(f.m.Bet(), 2);
    EXPECT_EQ(f.m.Credits(), 0);
  }
  {
    Fixture f;
    f.m.BuyCredits(2);
    f.m.BetOne();
    f.m.BetMax();  // 1 credit and a bet of 1
    EXPECT_EQ(f.m.Bet(), 2);
    EXPECT_EQ(f.m.Credits(), 0);
    f.m.BetOne();
    f.m.BetOne();
    EXPECT_EQ(f.m.Bet(), 3);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 99700);
  }
  {
    Fixture f(0, 0, 4);  // less than one 5-cent coin
    f.m.BetOne();
    EXPECT_EQ(f.m.Bet(), 0);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 4);
    EXPECT_TRUE(f.m.OutOfMoney());
  }
  {
    Fixture f(4, 100);  // Cash Out with a bet of 2 at $5 returns $10
    f.m.BetOne();
    f.m.BetOne();
    const uint32_t empties = f.m.Empties();
    EXPECT_EQ(Cents(f.m.CashOut()), 1000);
    EXPECT_EQ(f.m.Empties(), empties + 1);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 10000);
  }
  {
    Fixture f(3, 300);
    EXPECT_EQ(f.m.BuyCredits(0), 0);
    EXPECT_EQ(f.m.BuyCredits(-4), 0);
    EXPECT_EQ(f.m.BuyCredits(1000), 300);
  }
}

TEST(DizizSettle, PaysThreeOfAKindByTheCoins) {
  for (int32_t s = 0; s < 7; ++s) {
    for (int32_t coins = 1; coins <= 3; ++coins) {
      Fixture f;
      f.m.BuyCredits(10);
      const Settlement r = f.Play(coins, Three(s));
      EXPECT_EQ(r.kind, Settlement::kPaid);
      EXPECT_EQ(r.pay, kPays[s][coins - 1]) << s << " " << coins;
      EXPECT_EQ(f.m.Credits(), 10 - coins + kPays[s][coins - 1]);
    }
  }
  Fixture f;
  f.m.BuyCredits(10);
  EXPECT_EQ(f.Play(3, kLoss).kind, Settlement::kLoss);
  EXPECT_EQ(f.m.Win(), 0);
}

TEST(DizizWish, HeldForExactlyOneSpin) {
  {
    // Three 0s with 3 coins and the 25-times wish: 37,500 credits.
    Fixture f;
    f.m.BuyCredits(10);
    EXPECT_EQ(f.Play(1, Three(7, 5)).kind, Settlement::kWishGranted);
    EXPECT_EQ(f.m.Wish(), 5);
    const Settlement r = f.Play(3, Three(0));
    EXPECT_EQ(r.pay, 37500);
    EXPECT_EQ(r.multiplier, 25);
    EXPECT_TRUE(r.wishEnded);
    EXPECT_EQ(f.m.Wish(), -1);
    EXPECT_EQ(f.m.Win(), 37500);
    // The wish is gone: the next win pays plainly.
    EXPECT_EQ(f.Play(1, Three(6)).pay, 2);
  }
  {
    // A losing spin ends the wish; credits bought while it was held change
    // nothing about that.
    Fixture f;
    f.m.BuyCredits(10);
    f.Play(1, Three(7, 2));
    f.m.BuyCredits(5);
    const Settlement r = f.Play(1, kLoss);
    EXPECT_TRUE(r.wishEnded);
    EXPECT_EQ(r.pay, 0);
    EXPECT_EQ(f.m.Wish(), -1);
    f.m.BuyCredits(5);
    EXPECT_EQ(f.Play(1, Three(5)).pay, 5);
  }
  {
    // Three wish symbols with a wish held replace it, even by a smaller one.
    Fixture f;
    f.m.BuyCredits(10);
    f.Play(1, Three(7, 4));
    const Settlement r = f.Play(1, Three(7, 0));
    EXPECT_EQ(r.kind, Settlement::kWishReplaced);
    EXPECT_FALSE(r.wishEnded);
    EXPECT_EQ(f.m.Wish(), 0);
    EXPECT_EQ(f.Play(2, Three(4)).pay, 28 * 2);
    EXPECT_EQ(f.m.Wish(), -1);
  }
  {
    // Leaving with a wish held settles the spin under way and drops the wish.
    Fixture f;
    f.m.BuyCredits(10);
    f.Play(1, Three(7, 1));
    f.m.BetOne();
    ASSERT_TRUE(f.m.Spin(Three(3)));
    Settlement r;
    f.m.SettleBeforeLeaving(&r);
    EXPECT_EQ(r.pay, 18 * 3);
    EXPECT_EQ(Cents(f.bank.GetMoney()), (990 + 8 + 54) * 100);
    EXPECT_EQ(f.m.Wish(), -1);
  }
}

TEST(DizizMoney, AWinAboveTheMeterCashesOutAndPlayKeepsTheMoneyWhole) {
  {
    Fixture f(3, 1000000000);
    f.m.BuyCredits(999999000 + 3);
    const Settlement r = f.Play(3, Three(0));
    EXPECT_TRUE(r.cashedOutAtLimit);
    EXPECT_EQ(f.m.Credits(), 0);
    EXPECT_EQ(Cents(f.bank.GetMoney()), (int64_t{1000000000} + 997) * 100);
  }
  for (const int32_t coins : {1, 2, 3}) {
    const SimulationRun run = SimulatePulls(coins, 100000, 40u + coins);
    EXPECT_TRUE(run.moneyConserved) << coins;
    EXPECT_TRUE(run.wishHeldOnce) << coins;
    EXPECT_EQ(run.pulls, 100000);
  }
}

}  // namespace
}  // namespace diziz
