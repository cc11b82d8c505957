// The machine meters every special machine keeps its money in: a machine's own
// credit limit cuts purchases and cashes a win past it out whole, the bet
// actions say whether a coin was bet, and no mix of actions makes or loses a
// cent between the bank and the meters.

#include "casino/money/MachineMeters.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/system/Random.h"

namespace {

/// A machine with nothing but the meters: `busy` stands for a spin under way,
/// and a spin's pay is handed in by the test.
class BareMachine : public MachineMeters {
 public:
  BareMachine(Wallet& bank, int32_t denomination, int32_t maxCredits)
      : MachineMeters(bank, denomination, 3, 99999, maxCredits) {}
  bool busy = false;
  /// Settles a spin of the coins bet that pays `pay` credits.
  void Pay(int32_t pay) {
    SetBet(0);
    SetWin(pay);
  }

 protected:
  bool Busy() const override { return busy; }
};

int64_t Cents(Money m) { return MoneyToCents(m); }

TEST(MachineMeters, AMachinesOwnCreditLimitCutsPurchasesAndCashesAWinPastItOut) {
  struct Case {
    const char* name;
    int32_t limit, held, asked, bought;
  };
  const Case cases[] = {
      {"a purchase cut at the machine's limit", 999999, 999990, 50, 9},
      {"nothing past a full machine", 999999, 999999, 1, 0},
      {"a limit above the meter's is the meter's", 2000000000, 0, 1000000000, 999999999},
  };
  for (const Case& c : cases) {
    Purse bank(MakeMoney(1000000000, 0));
    BareMachine m(bank, 3, c.limit);
    if (c.held > 0) { ASSERT_EQ(m.BuyCredits(c.held), c.held) << c.name; }
    EXPECT_EQ(m.BuyCredits(c.asked), c.bought) << c.name;
  }
  // A win past the limit: credits and coins bet go back whole, and the
  // machine says what it paid.
  Purse bank(MakeMoney(2000000, 0));
  BareMachine m(bank, 3, 999999);
  ASSERT_EQ(m.BuyCredits(999000), 999000);
  ASSERT_TRUE(m.BetMax());
  m.Pay(1500);
  EXPECT_TRUE(m.LimitCashOutPending());
  EXPECT_EQ(m.LimitCashOutPaid(), MakeMoney(999000 - 3 + 1500, 0));
  EXPECT_EQ(m.Credits(), 0);
  EXPECT_EQ(m.CoinsBet(), 0);
  EXPECT_EQ(bank.GetMoney(), MakeMoney(2000000 - 3 + 1500, 0));
  EXPECT_TRUE(m.TakeLimitCashOut());
  EXPECT_FALSE(m.TakeLimitCashOut());
}

TEST(MachineMeters, BetActionsSayWhetherACoinWasBet) {
  Purse poor(MakeMoney(0, 3));
  BareMachine nickel(poor, 0, MachineMeters::kMaxCredits);
  EXPECT_FALSE(nickel.BetOne()) << "a bank that pays no coin";
  EXPECT_FALSE(nickel.BetMax());
  Purse bank(MakeMoney(10, 0));
  BareMachine m(bank, 3, MachineMeters::kMaxCredits);
  EXPECT_TRUE(m.BetOne()) << "from the bank";
  m.busy = true;
  EXPECT_FALSE(m.BetOne()) << "a spin under way";
  m.busy = false;
  EXPECT_TRUE(m.BetMax());
  EXPECT_EQ(m.CoinsBet(), 3);
  EXPECT_FALSE(m.BetOne()) << "every coin bet";
  EXPECT_EQ(bank.GetMoney(), MakeMoney(7, 0));
}

TEST(MachineMeters, MixedPlayNeverMakesOrLosesACent) {
  Random random;
  random.Seed(11);
  for (const int32_t denomination : {0, 2, 3, 6, 10}) {
    SCOPED_TRACE(denomination);
    Purse bank(MakeMoney(250000, 0));
    BareMachine m(bank, denomination, 999999);
    int64_t paidIn = 0, staked = 0;  // credits won, coins played
    for (int32_t i = 0; i < 20000; ++i) {
      switch (random.Range(6)) {
        case 0: m.BuyCredits(static_cast<int32_t>(random.Range(500))); break;
        case 1: m.BetOne(); break;
        case 2: m.BetMax(); break;
        case 3:
          if (m.CoinsBet() > 0 && !m.busy) {  // a spin is settled once it has stopped
            const int32_t pay = random.Range(4) == 0 ? static_cast<int32_t>(random.Range(3000)) : 0;
            staked += m.CoinsBet();
            paidIn += pay;
            m.Pay(pay);
          }
          break;
        case 4: m.CashOut(); break;
        default: m.busy = !m.busy; break;
      }
      const int64_t net = (paidIn - staked) * Cents(m.WorthOf(1));
      ASSERT_EQ(Cents(bank.GetMoney()) + Cents(m.MoneyInMachine()), 250000 * 100 + net) << "step " << i;
    }
  }
}

}  // namespace
