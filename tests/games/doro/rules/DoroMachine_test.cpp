// The four-reel machine's money: conversions at every denomination, buying
// credits against the bank and the meter, the bets, settling with both coin
// counts, the meter's limit, the bonus collection, leaving mid-spin, and the
// money kept whole over long runs of random play.

#include <gtest/gtest.h>

#include "casino/money/Wallet.h"
#include "games/doro/rules/DoroMachine.h"
#include "games/doro/rules/DoroReturn.h"

namespace doro {
namespace {

int64_t Cents(Money m) { return MoneyToCents(m); }

SpinResult Showing(int32_t a, int32_t b, int32_t c, int32_t d) {
  SpinResult s;
  s.reels = {a, b, c, d};
  s.outcome = IsWin(s.reels) ? WinningSymbol(s.reels) : kNoOutcome;
  return s;
}

SpinResult Four(int32_t s) { return Showing(s, s, s, s); }
const SpinResult kLoss = Showing(2, 3, 4, 5);

/// A machine at a denomination over a bank of `dollars`.
struct Fixture {
  Purse bank;
  DoroMachine m;
  explicit Fixture(int32_t denomination, int32_t dollars = 1000, int32_t cents = 0)
      : bank(MakeMoney(dollars, cents)), m(bank, denomination) {}
  /// Bets `coins` and spins the given result, then settles it.
  Settlement Play(int32_t coins, const SpinResult& spin) {
    for (int32_t i = 0; i < coins; ++i) m.BetOne();
    EXPECT_TRUE(m.Spin(spin));
    return m.Settle();
  }
};

TEST(DoroMoney, ConversionsAtEveryDenomination) {
  struct Case {
    int32_t denomination, credits;
    int64_t worth;  // cents
    int32_t dollars, cents, bought;
  } cases[] = {
      {0, 69, 345, 3, 47, 69},           {1, 13, 130, 1, 39, 13},        {2, 7, 175, 1, 99, 7},
      {3, 4, 400, 4, 99, 4},             {4, 2, 1000, 12, 0, 2},         {5, 10, 10000, 109, 0, 10},
      {6, 4, 10000, 100, 50, 4},         {7, 2, 10000, 149, 0, 2},       {8, 2, 20000, 250, 0, 2},
      {9, 1999999, 99999950000, 1499, 0, 2}, {10, 3, 300000, 3000, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cents(WorthOf(c.denomination, c.credits)), c.worth) << c.denomination;
    EXPECT_EQ(CreditsFor(c.denomination, MakeMoney(c.dollars, c.cents)), c.bought) << c.denomination;
  }
  // Worth is capped at a billion dollars; counts beyond the meter read full.
  EXPECT_EQ(Cents(WorthOf(9, 2000000)), 100000000000);
  EXPECT_EQ(Cents(WorthOf(9, 3000000)), 100000000000);
  EXPECT_EQ(Cents(WorthOf(4, 200000000)), 100000000000);
  EXPECT_EQ(CreditsFor(0, MakeMoney(50000000, 0)), kMaxCredits);
  EXPECT_EQ(CreditsFor(0, MakeMoney(49999999, 95)), 999999999);
  EXPECT_EQ(CreditsFor(3, MakeMoney(1000000000, 0)), kMaxCredits);
  // An unknown denomination plays at $1.
  EXPECT_EQ(MachineDenomination(11), 3);
  EXPECT_EQ(MachineDenomination(-1), 3);
  EXPECT_FALSE(CanBuyOneCredit(0, MakeMoney(0, 4)));
  EXPECT_TRUE(CanBuyOneCredit(0, MakeMoney(0, 5)));
  EXPECT_FALSE(CanBuyOneCredit(10, MakeMoney(999, 99)));
  EXPECT_FALSE(CanBuyOneCredit(3, MakeMoney(-5, 0)));
}

TEST(DoroMoney, BuyingCreditsIsCutToTheBankAndTheMeter) {
  {
    Fixture f(3, 300);
    EXPECT_EQ(f.m.BuyCredits(1000), 300);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 0);
  }
  {
    Fixture f(3, 1000000000);
    EXPECT_EQ(f.m.BuyCredits(999999900), 999999900);
    EXPECT_EQ(f.m.BuyCredits(1000), 99);
    EXPECT_EQ(f.m.Credits(), kMaxCredits);
    EXPECT_EQ(f.m.BuyCredits(1), 0);
  }
  {
    Fixture f(2, 1, 99);  // 25 cents: $1.99 buys 7
    EXPECT_EQ(f.m.BuyCredits(50), 7);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 24);
  }
  {
    Fixture f(3, -20);  // a bank in debt buys nothing and is not paid
    EXPECT_EQ(f.m.BuyCredits(5), 0);
    EXPECT_EQ(f.m.BuyCredits(-3), 0);
    EXPECT_EQ(Cents(f.bank.GetMoney()), -2000);
  }
}

TEST(DoroMoney, BetsComeFromTheCreditsOrTheBank) {
  {
    Fixture f(3, 100);
    f.m.BuyCredits(1);
    f.m.BetOne();
    f.m.BuyCredits(1);
    f.m.BetMax();  // one coin and one credit: both coins bet, no credit left
    EXPECT_EQ(f.m.CoinsBet(), 2);
    EXPECT_EQ(f.m.Credits(), 0);
    f.m.BetOne();
    EXPECT_EQ(f.m.CoinsBet(), 2);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 9800);
  }
  {
    Fixture f(0, 0, 4);  // five cents, $0.04: no coin, and out of money
    f.m.BetOne();
    EXPECT_EQ(f.m.CoinsBet(), 0);
    EXPECT_TRUE(f.m.OutOfMoney());
  }
  {
    Fixture f(3, 1);  // Bet Max with a dollar bets the one coin it pays
    f.m.BetMax();
    EXPECT_EQ(f.m.CoinsBet(), 1);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 0);
    EXPECT_FALSE(f.m.OutOfMoney());
    // Cash Out with coins bet and no credits returns the coins.
    EXPECT_EQ(Cents(f.m.CashOut()), 100);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 100);
    EXPECT_EQ(f.m.CoinsBet(), 0);
  }
}

TEST(DoroMoney, ActionsDuringASpinChangeNothing) {
  Fixture f(3, 100);
  f.m.BuyCredits(10);
  f.m.BetOne();
  ASSERT_TRUE(f.m.Spin(Four(7)));
  f.m.BetMax();
  f.m.BetOne();
  EXPECT_EQ(Cents(f.m.CashOut()), 0);
  EXPECT_FALSE(f.m.Spin(kLoss));
  EXPECT_EQ(f.m.CoinsBet(), 1);
  EXPECT_EQ(f.m.Credits(), 9);
  EXPECT_EQ(f.m.BuyCredits(5), 5);  // credits bought during a spin are added
  const Settlement s = f.m.Settle();
  EXPECT_EQ(s.pay, 6);
  EXPECT_EQ(f.m.Credits(), 20);
}

TEST(DoroSettle, PaysByTheTableAndTheCoins) {
  struct Case {
    SpinResult spin;
    int32_t coins, pay;
  } cases[] = {
      {Showing(1, 0, 0, 1), 1, 2500}, {Four(1), 2, 10000}, {Showing(2, 1, 2, 2), 2, 2000},
      {Four(3), 1, 250},              {Four(4), 2, 100},   {Four(5), 1, 25},
      {Four(6), 2, 20},               {Four(7), 1, 6},     {Four(8), 2, 0},
      {Four(9), 1, 0},                {Showing(1, 2, 3, 1), 2, 0},
  };
  for (const Case& c : cases) {
    Fixture f(3, 100);
    f.m.BuyCredits(10);
    const Settlement s = f.Play(c.coins, c.spin);
    EXPECT_EQ(s.pay, c.pay) << c.spin.reels[0] << c.spin.reels[1] << c.spin.reels[2] << c.spin.reels[3];
    EXPECT_EQ(f.m.WinCredits(), c.pay);
    EXPECT_EQ(f.m.Credits(), 10 - c.coins + c.pay);
    EXPECT_EQ(f.m.CoinsBet(), 0);
  }
}

TEST(DoroSettle, AWinAboveTheMeterCashesOut) {
  Fixture f(3, 1000000000);
  f.m.BuyCredits(999995000 + 2);
  const Settlement s = f.Play(2, Four(1));
  EXPECT_TRUE(s.cashedOutAtLimit);
  EXPECT_TRUE(f.m.TakeLimitCashOut());
  EXPECT_FALSE(f.m.TakeLimitCashOut());
  EXPECT_EQ(f.m.Credits(), 0);
  // The bank had $4,998 left and caps itself at a billion; a purse does not.
  EXPECT_EQ(Cents(f.bank.GetMoney()), (int64_t{1000000000} + 4998) * 100);
}

TEST(DoroBonus, TheCollectionDuringABonus) {
  Fixture f(3, 1000);
  f.m.BuyCredits(500);
  EXPECT_TRUE(f.Play(1, Four(8)).bonusStarted);
  EXPECT_TRUE(f.m.BonusRunning());
  // Another bonus symbol neither restarts it nor pays.
  Settlement s = f.Play(1, Four(8));
  EXPECT_FALSE(s.bonusStarted);
  EXPECT_EQ(s.pay, 0);
  // Wilds pay and are not collected; a symbol won twice fills one slot.
  EXPECT_EQ(f.Play(1, Four(1)).collectedSlot, -1);
  EXPECT_EQ(f.Play(1, Four(7)).collectedSlot, 0);
  EXPECT_EQ(f.Play(1, Four(7)).collectedSlot, -1);
  EXPECT_EQ(f.Play(1, Showing(1, 6, 6, 6)).collectedSlot, 1);
  EXPECT_EQ(f.m.CollectedCount(), 2);
  // The breaker empties it; collecting starts again from the first slot.
  EXPECT_TRUE(f.Play(1, Four(9)).collectionCleared);
  EXPECT_EQ(f.m.CollectedCount(), 0);
  EXPECT_EQ(f.Play(1, Four(5)).collectedSlot, 0);
  EXPECT_EQ(f.Play(1, kLoss).collectedSlot, -1);
  EXPECT_EQ(f.m.PayBonusCollection(), 0);  // nothing is paid while it runs
  // The timer runs out during a spin: that spin still collects, then the
  // collection of 3 pays 100 once; more credits bought pay nothing more.
  f.Play(1, Four(4));
  for (int32_t i = 0; i < 1; ++i) f.m.BetOne();
  ASSERT_TRUE(f.m.Spin(Four(3)));
  f.m.BonusTimerExpired();
  EXPECT_TRUE(f.m.BonusRunning());
  s = f.m.Settle();
  EXPECT_EQ(s.collectedSlot, 2);
  EXPECT_TRUE(s.bonusEnded);
  EXPECT_FALSE(f.m.BonusRunning());
  const int32_t credits = f.m.Credits();
  EXPECT_EQ(f.m.CollectedCount(), 3);
  EXPECT_EQ(f.m.PayBonusCollection(), 100);
  EXPECT_EQ(f.m.Credits(), credits + 100);
  EXPECT_EQ(f.m.WinCredits(), 250 + 100);
  f.m.BuyCredits(5);
  EXPECT_EQ(f.m.PayBonusCollection(), 0);
}

TEST(DoroBonus, SevenSymbolsPayFiveHundredAndAnIdleTimeoutEndsAtOnce) {
  Fixture f(3, 100000);
  f.m.BuyCredits(10000);
  f.Play(2, Four(8));
  for (const int32_t s : {0, 2, 3, 4, 5, 6, 7}) f.Play(1, Four(s));
  EXPECT_EQ(f.m.CollectedCount(), 7);
  f.m.BonusTimerExpired();  // idle: the bonus ends now
  EXPECT_FALSE(f.m.BonusRunning());
  EXPECT_EQ(f.m.PayBonusCollection(), 500);
  // The next spin without a bonus starts from an empty collection.
  f.Play(1, Four(7));
  EXPECT_EQ(f.m.CollectedCount(), 0);
}

TEST(DoroLeaving, CreditsCoinsAndTheDecidedSpinGoBack) {
  {
    Fixture f(4, 100);  // $5: 10 credits and 2 coins bet are $60
    f.m.BuyCredits(12);
    f.m.BetMax();
    EXPECT_EQ(Cents(f.m.SettleBeforeLeaving()), 6000);
    EXPECT_EQ(Cents(f.bank.GetMoney()), 10000);
  }
  {
    Fixture f(3, 100);  // leaving mid-spin pays the spin that was decided
    f.m.BetMax();
    ASSERT_TRUE(f.m.Spin(Four(6)));
    Settlement s;
    f.m.SettleBeforeLeaving(&s);
    EXPECT_EQ(s.pay, 20);
    EXPECT_EQ(Cents(f.bank.GetMoney()), (100 - 2 + 20) * 100);
    EXPECT_FALSE(f.m.SpinPending());
  }
  {
    Fixture f(3, 100);  // ... and the collection a last bonus spin completed
    f.m.BuyCredits(10);
    f.Play(1, Four(8));
    f.Play(1, Four(7));
    f.m.BetOne();
    ASSERT_TRUE(f.m.Spin(Four(6)));
    f.m.BonusTimerExpired();
    f.m.SettleBeforeLeaving();
    EXPECT_EQ(Cents(f.bank.GetMoney()), (90 + 10 - 3 + 6 + 10 + 50) * 100);
  }
}

TEST(DoroLeaving, ResetDropsTheMetersUnpaid) {
  Fixture f(3, 100);
  f.m.BuyCredits(10);
  f.m.BetOne();
  f.m.ResetMeters();
  EXPECT_EQ(f.m.Credits(), 0);
  EXPECT_EQ(f.m.CoinsBet(), 0);
  EXPECT_EQ(Cents(f.m.SettleBeforeLeaving()), 0);
  EXPECT_EQ(Cents(f.bank.GetMoney()), 9000);
}

TEST(DoroMoney, RandomPlayKeepsTheMoneyWhole) {
  Random random;
  random.Seed(4242);
  for (int32_t denomination = 0; denomination < kDenominationCount; ++denomination) {
    Purse bank(MakeMoney(5000000, 35));
    DoroMachine m(bank, denomination);
    int64_t expected = Cents(bank.GetMoney());
    for (int32_t i = 0; i < 10000; ++i) {
      switch (random.Range(6)) {
        case 0: m.BuyCredits(static_cast<int32_t>(random.Range(30))); break;
        case 1: m.BetOne(); break;
        case 2: m.BetMax(); break;
        case 3: m.CashOut(); break;
        default: {
          if (m.CoinsBet() == 0) m.BetOne();
          const int32_t coins = m.CoinsBet();
          if (!m.Spin(random)) break;
          if (random.Range(40) == 0) m.BonusTimerExpired();
          const Settlement s = m.Settle();
          const int32_t bonus = m.PayBonusCollection();
          expected += Cents(WorthOf(denomination, s.pay + bonus)) -
                      Cents(WorthOf(denomination, coins));
          break;
        }
      }
      ASSERT_EQ(Cents(bank.GetMoney()) + Cents(m.MoneyInMachine()), expected) << denomination << " step " << i;
    }
  }
  for (const int32_t coins : {1, 2}) {
    const SimulationRun run = SimulatePulls(coins, 100000, 9u + coins);
    EXPECT_TRUE(run.moneyConserved) << coins;
    EXPECT_EQ(run.pulls, 100000);
  }
}

}  // namespace
}  // namespace doro
