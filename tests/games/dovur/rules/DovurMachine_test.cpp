/*
 * Checks the slot machine's rules against a second copy of its tables, kept here as plain counts
 * so that a slip in the rules' own thresholds or pays shows up. The table tests try both ends of
 * each band of draws, then compare the exact return and a long simulation with figures worked out
 * from the same counts. The machine tests follow one cycle: buy credits, bet coins, spin, then
 * settle, which alone pays and arms or clears the multiplier. Most of them hand the reels to Spin
 * directly, so the outcome is fixed and credits, coins and bank can be compared to the cent.
 */
#include "games/dovur/rules/DovurMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/dovur/rules/DovurReturn.h"

namespace {

using namespace dovur;

// The machine's tables as printed on its glass: draws of 100,000 for three of
// symbols 0..7, and the pay of symbols 1..7 by coins.
constexpr int64_t kDraws[8] = {10000, 10000, 4000, 1000, 500, 200, 25, 10};
// The rest of the 100,000 draws: the eight counts above add up to 25,735.
constexpr int64_t kLosingDraws = 74265;
constexpr int64_t kPaid[8][3] = {{0, 0, 0},    {2, 4, 6},    {5, 10, 15},     {14, 28, 42},
                                 {18, 36, 54}, {25, 50, 75}, {100, 250, 500}, {200, 600, 1500}};
// Indexed like kTimes: index 0 is x2 with 40,000 draws, index 3 is x10 with 10,000. The mean is
// 0.8 + 0.9 + 1.0 + 1.0 = 3.7.
constexpr int64_t kMultiplierDraws[4] = {40000, 30000, 20000, 10000};
constexpr int64_t kTimes[4] = {2, 3, 5, 10};

/// A wallet that records every addition.
class Ledger : public Wallet {
 public:
  explicit Ledger(Money m) : money_(m) {}
  Money GetMoney() const override { return money_; }
  void AddMoney(Money delta) override {
    additions.push_back(delta);
    money_ = MoneyAdd(money_, delta);
  }
  // One entry for each AddMoney call, so a test can tell a single bank change from two that add up
  // to the same sum.
  std::vector<Money> additions;

 private:
  Money money_;
};

/// Seeds `random` so that its first Range(100000) lands in [low, high).
void SeedDrawing(Random& random, uint32_t low, uint32_t high) {
  // The search has no upper bound, so [low, high) must hold at least one value below 100,000.
  for (uint32_t seed = 1;; ++seed) {
    random.Seed(seed);
    const uint32_t r = random.Range(100000);
    if (r >= low && r < high) {
      // The trial draw has already moved the generator on; seeding again rewinds it, so the
      // caller's first draw is the one just tested.
      random.Seed(seed);
      return;
    }
  }
}

Reels Three(int32_t s) {
  Reels r;
  r.symbol[0] = r.symbol[1] = r.symbol[2] = s;
  return r;
}

TEST(DovurTables, OutcomeAndMultiplierThresholdsMatchAnIndependentRunningSum) {
  int64_t sum = 0;
  for (int32_t s = 0; s < 8; ++s) {
    const int64_t first = sum;
    sum += kDraws[s];
    // The first and last draw of each band must give its symbol, which pins both edges. Symbol 2,
    // for example, owns 20,000 to 23,999.
    EXPECT_EQ(OutcomeOfDraw(static_cast<int32_t>(first)), s);
    EXPECT_EQ(OutcomeOfDraw(static_cast<int32_t>(sum - 1)), s);
  }
  EXPECT_EQ(sum, 25735);
  EXPECT_EQ(OutcomeOfDraw(25735), -1);
  EXPECT_EQ(OutcomeOfDraw(99999), -1);
  sum = 0;
  for (int32_t m = 0; m < 4; ++m) {
    const int64_t first = sum;
    sum += kMultiplierDraws[m];
    EXPECT_EQ(MultiplierOfDraw(static_cast<int32_t>(first)), m);
    EXPECT_EQ(MultiplierOfDraw(static_cast<int32_t>(sum - 1)), m);
  }
  // Every draw counted: the columns of the table.
  const ExactReturn r = ComputeExactReturn(1);
  for (int32_t s = 0; s < 8; ++s) EXPECT_EQ(r.outcomeCount[s], kDraws[s]) << s;
  // Slot 8, after the eight symbols, counts the draws that lose.
  EXPECT_EQ(r.outcomeCount[8], kLosingDraws);
  for (int32_t m = 0; m < 4; ++m) EXPECT_EQ(r.multiplierCount[m], kMultiplierDraws[m]) << m;
  for (int32_t s = 1; s < 8; ++s) {
    for (int32_t c = 1; c <= 3; ++c) EXPECT_EQ(PayOf(s, c), kPaid[s][c - 1]) << s << " " << c;
  }
  // Three bonus symbols pay nothing themselves, and a coin count outside 1 to 3 pays 0.
  EXPECT_EQ(PayOf(0, 3), 0);
  EXPECT_EQ(PayOf(7, 0), 0);
  EXPECT_EQ(PayOf(7, 4), 0);
}

/// The long-run return per coin, from the tables above: a spin is armed when
/// the spin before it was a bonus, and then pays the mean multiplier.
double ReturnPerCoin(int32_t coins) {
  double base = 0;
  for (int32_t s = 1; s < 8; ++s) base += kDraws[s] * static_cast<double>(kPaid[s][coins - 1]) / 100000.0;
  double meanTimes = 0;
  for (int32_t m = 0; m < 4; ++m) meanTimes += kMultiplierDraws[m] * static_cast<double>(kTimes[m]) / 100000.0;
  const double armed = kDraws[0] / 100000.0;
  // For one coin the base is 0.725 and the factor 0.9 + 0.1 * 3.7 = 1.27, giving 0.92075. Dividing
  // by the coins makes the three bets comparable.
  return base * ((1 - armed) + armed * meanTimes) / coins;
}

TEST(DovurReturn, ExactReturnPerCoinCountMatchesTheTables) {
  const double expected[3] = {0.920750, 0.9413875, 0.98001666};
  for (int32_t c = 1; c <= 3; ++c) {
    const ExactReturn r = ComputeExactReturn(c);
    // The tight bound compares two calculations made in doubles; the looser one below allows for
    // the rounded literals in expected.
    EXPECT_NEAR(r.Percent() / 100.0, ReturnPerCoin(c), 1e-12) << c;
    EXPECT_NEAR(r.Percent() / 100.0, expected[c - 1], 1e-7) << c;
  }
}

TEST(DovurReturn, TenMillionSpinsLandInsideTheExactReturnsInterval) {
  for (int32_t c = 1; c <= 3; ++c) {
    // Mean, variance and the lag-one covariance of one spin's pay (a spin
    // after a bonus pays nothing on the bonus spin itself).
    double base = 0, square = 0;
    for (int32_t s = 1; s < 8; ++s) {
      const double p = kDraws[s] / 100000.0, pay = static_cast<double>(kPaid[s][c - 1]);
      base += p * pay;
      square += p * pay * pay;
    }
    double m1 = 0, m2 = 0;
    for (int32_t m = 0; m < 4; ++m) {
      m1 += kMultiplierDraws[m] / 100000.0 * kTimes[m];
      m2 += kMultiplierDraws[m] / 100000.0 * kTimes[m] * kTimes[m];
    }
    const double armed = 0.1;
    const double mean = base * (1 - armed + armed * m1);
    // Neighbouring spins are not independent, so the variance of the average needs twice their
    // covariance. A spin that pays was no bonus, so the next one is unarmed and averages only
    // base: the expected product is mean * base. As base is below mean, the term is negative and
    // narrows the interval.
    const double variance = square * (1 - armed + armed * m2) - mean * mean + 2 * (mean * base - mean * mean);
    const int64_t spins = 10000000;
    // The fixed seeds make the run repeatable. With a fresh seed each time, a 95% interval would
    // miss about once in twenty runs even with correct rules.
    const SimulationRun run = SimulateSpins(c, spins, 20261219u + static_cast<uint32_t>(c));
    ASSERT_TRUE(run.moneyConserved);
    ASSERT_EQ(run.spins, spins);
    EXPECT_EQ(run.coinsBet, spins * c);
    const double perSpin = static_cast<double>(run.creditsPaid) / spins;
    const double halfWidth = 1.96 * std::sqrt(variance / spins);
    EXPECT_NEAR(perSpin, mean, halfWidth) << c << " coins";
    for (int32_t s = 0; s < 8; ++s) {
      const double p = kDraws[s] / 100000.0;
      // The factor 1.5 widens the band to about 2.9 standard errors, since 24 separate frequencies
      // are checked over the three bets.
      EXPECT_NEAR(static_cast<double>(run.outcomeHits[s]) / spins, p, 1.96 * std::sqrt(p * (1 - p) / spins) * 1.5)
          << "symbol " << s;
    }
  }
}

// credits and bet are the state just before the button under test: credits excludes the coins
// already bet.
struct BetCase {
  const char* name;
  int32_t credits, bet;
  bool max;
  int32_t wantBet, wantCredits;
};

TEST(DovurMachine, BetOneAndBetMaxTakeFromTheCreditsUpToThreeCoins) {
  const BetCase cases[] = {
      {"max from 5 credits", 5, 0, true, 3, 2},
      {"max from 2 credits", 2, 0, true, 2, 0},
      {"max with a coin and a credit", 1, 1, true, 2, 0},
      {"max with three coins", 4, 3, true, 3, 4},
      {"one with three coins", 4, 3, false, 3, 4},
      {"one from the credits", 4, 1, false, 2, 3},
  };
  for (const auto& c : cases) {
    Purse bank(MakeMoney(100, 0));
    Machine m(bank, 3);
    // Buys enough for both, then moves the bet over coin by coin. For 4 credits and 1 coin, 5 are
    // bought and one BetOne leaves 4.
    m.BuyCredits(c.credits + c.bet);
    for (int32_t i = 0; i < c.bet; ++i) m.BetOne();
    ASSERT_EQ(m.Credits(), c.credits) << c.name;
    if (c.max) m.BetMax();
    else m.BetOne();
    EXPECT_EQ(m.CoinsBet(), c.wantBet) << c.name;
    EXPECT_EQ(m.Credits(), c.wantCredits) << c.name;
    // The bank changes only by the purchase. In the row with 2 credits Bet Max stops at two coins,
    // although the bank still holds $98 for a third.
    EXPECT_EQ(bank.GetMoney(), MakeMoney(100 - c.credits - c.bet, 0)) << c.name;
  }
  // From the bank when the machine is empty, only whole coins it covers.
  Purse poor(MakeMoney(0, 3));
  Machine nickel(poor, 0);
  EXPECT_FALSE(nickel.BetOne());
  EXPECT_EQ(nickel.CoinsBet(), 0);
  EXPECT_EQ(poor.GetMoney(), MakeMoney(0, 3));
  Purse some(MakeMoney(0, 12));
  Machine five(some, 0);
  // With no credits the coins come straight from the bank: 12 cents cover two nickels and leave 2
  // cents.
  EXPECT_TRUE(five.BetMax());
  EXPECT_EQ(five.CoinsBet(), 2);
  EXPECT_EQ(some.GetMoney(), MakeMoney(0, 2));
  Random random;
  Machine idle(some, 3);
  EXPECT_FALSE(idle.Spin(random));  // no coins bet
}

TEST(DovurMachine, WinsPayTheTableTimesTheMultiplierArmedByTheBonus) {
  Purse bank(MakeMoney(1000, 0));
  Machine m(bank, 3);
  m.BuyCredits(100);
  Random random;
  random.Seed(1);
  m.BetMax();
  ASSERT_TRUE(m.Spin(Three(7)));
  Settlement s = m.Settle(random);
  EXPECT_EQ(s.pay, 1500);
  EXPECT_EQ(m.WinCredits(), 1500);
  EXPECT_EQ(m.Credits(), 97 + 1500);

  // The bonus pays nothing, leaves the win meter at 0 and arms a multiplier...
  Random tens;
  // Draws from 90,000 up give multiplier index 3. This relies on Settle making the multiplier's
  // draw its first use of the generator.
  SeedDrawing(tens, 90000, 100000);
  m.BetMax();
  m.Spin(Three(kBonusSymbol));
  s = m.Settle(tens);
  EXPECT_TRUE(s.bonus);
  EXPECT_EQ(s.pay, 0);
  EXPECT_EQ(m.WinCredits(), 0);
  EXPECT_EQ(m.MultiplierIndex(), 3);
  // ... which the next spin's three sevens use: x10.
  m.BetMax();
  m.Spin(Three(7));
  s = m.Settle(random);
  EXPECT_TRUE(s.multiplied);
  EXPECT_EQ(s.pay, 15000);
  EXPECT_EQ(m.MultiplierIndex(), -1);

  // A losing spin after a bonus clears the multiplier.
  m.BetOne();
  m.Spin(Three(0));
  m.Settle(random);
  // This generator was not steered to a chosen multiplier, so only its being armed is checked.
  ASSERT_NE(m.MultiplierIndex(), -1);
  Reels lose;
  lose.symbol[0] = 7, lose.symbol[1] = 7, lose.symbol[2] = 6;
  m.BetOne();
  m.Spin(lose);
  s = m.Settle(random);
  EXPECT_EQ(s.pay, 0);
  EXPECT_EQ(s.symbol, -1);
  EXPECT_EQ(m.MultiplierIndex(), -1);
}

TEST(DovurMachine, CreditsPastTheLimitAreCashedOutWhole) {
  Purse bank(MakeMoney(2000000, 0));
  Machine m(bank, 3);
  ASSERT_EQ(m.BuyCredits(999003), 999003);
  m.BetMax();
  m.Spin(Three(7));
  Random random;
  const Settlement s = m.Settle(random);
  EXPECT_TRUE(s.cashedOut);
  EXPECT_EQ(m.Credits(), 0);
  EXPECT_EQ(m.CoinsBet(), 0);
  EXPECT_EQ(m.WinCredits(), 0);
  // The 3 coins leave 999,000 credits and the win lifts them to 1,000,500, past the 999,999 the
  // machine holds. The whole sum goes to the bank, not just the excess.
  EXPECT_EQ(bank.GetMoney(), MakeMoney(2000000 - 999003 + 999000 + 1500, 0));
  // At $1000 a coin those 1,000,500 credits are worth exactly $1,000,000,000.
  EXPECT_EQ(CreditsToMoneyCapped(10, 1000500), MakeMoney(1000000000, 0));
}

TEST(DovurMachine, CashOutAndLeavingPayCreditsAndCoinsBack) {
  Purse quarters(MakeMoney(10, 0));
  Machine q(quarters, 2);
  q.BuyCredits(9);
  q.BetOne();
  q.BetOne();
  // Seven credits and the two coins still bet come back together: 9 * $0.25 = $2.25.
  EXPECT_EQ(q.CashOut(), MakeMoney(2, 25));
  EXPECT_EQ(quarters.GetMoney(), MakeMoney(10, 0));

  Ledger dimes(MakeMoney(10, 0));
  Machine d(dimes, 1);
  d.BuyCredits(42);
  d.BetOne();
  d.BetOne();
  // Forgets what buying and betting recorded, so the count below covers leaving alone.
  dimes.additions.clear();
  Random random;
  d.SettleBeforeLeaving(random);
  // The 40 credits ($4.00) and the 2 coins bet ($0.20) go back in one bank
  // change, with the meters cleared.
  ASSERT_EQ(dimes.additions.size(), 1u);
  EXPECT_EQ(dimes.additions[0], MakeMoney(4, 20));
  EXPECT_EQ(d.MoneyInMachine(), Money{});
}

struct BuyCase {
  int32_t denomination, held;
  Money bank;
  int32_t asked, bought;
  Money left;
};

TEST(DovurMachine, PurchasesAreCutToTheBankAndTheMachine) {
  const BuyCase cases[] = {
      {4, 0, {32, 0}, 10, 6, {2, 0}},
      {3, 999997, {100, 0}, 5, 2, {98, 0}},
      {3, 0, {2000000, 0}, 999999999, 999999, {1000001, 0}},
      {3, 0, {5, 0}, 0, 0, {5, 0}},
  };
  for (const auto& c : cases) {
    Purse bank(c.bank);
    Machine m(bank, c.denomination);
    if (c.held > 0) {
      // Pays for the credits held beforehand, so the bank is back at c.bank when the tested
      // purchase starts. Adding held as dollars fits only denomination 3, at $1 a credit; a row
      // with another denomination must hold 0.
      bank.AddMoney(MakeMoney(c.held, 0));
      ASSERT_EQ(m.BuyCredits(c.held), c.held);
    }
    EXPECT_EQ(m.BuyCredits(c.asked), c.bought);
    EXPECT_EQ(bank.GetMoney(), c.left);
  }
}

TEST(DovurMachine, BetsWaitWhileTheDecidedSpinTurns) {
  Purse bank(MakeMoney(100, 0));
  Machine m(bank, 3);
  m.BuyCredits(10);
  m.BetOne();
  ASSERT_TRUE(m.Spin(Three(7)));
  // Bet Max (it has no button, so the menu reaches it mid-spin) takes nothing
  // for the spin already decided; nor can the coins be cashed out from under it.
  EXPECT_FALSE(m.BetMax());
  EXPECT_FALSE(m.BetOne());
  EXPECT_EQ(m.CashOut(), Money{});
  EXPECT_EQ(m.CoinsBet(), 1);
  EXPECT_EQ(m.Credits(), 9);
  EXPECT_EQ(bank.GetMoney(), MakeMoney(90, 0));
  Random random;
  const Settlement s = m.Settle(random);
  EXPECT_EQ(s.coins, 1);
  // The pay for one coin; had the refused bets counted, it would be 400 or 600.
  EXPECT_EQ(s.pay, 200);
  // Bet Max on an empty machine mid-spin takes no coins from the bank either.
  Purse empty(MakeMoney(50, 0));
  Machine e(empty, 3);
  e.BetOne();
  e.Spin(random);
  EXPECT_FALSE(e.BetMax());
  EXPECT_EQ(empty.GetMoney(), MakeMoney(49, 0));
}

TEST(DovurMachine, LeavingMidSpinPaysTheDecidedSpinFirst) {
  Purse bank(MakeMoney(100, 0));
  Machine m(bank, 3);
  m.BuyCredits(10);
  m.BetMax();
  m.Spin(Three(6));
  Random random;
  Settlement s;
  // The 7 credits left after the bet plus the 500 won. The settlement is also handed out through
  // the pointer, so the caller can still see the result of the spin.
  EXPECT_EQ(m.SettleBeforeLeaving(random, &s), MakeMoney(507, 0));
  EXPECT_TRUE(s.settled);
  EXPECT_EQ(s.pay, 500);
  EXPECT_EQ(bank.GetMoney(), MakeMoney(597, 0));
  EXPECT_FALSE(m.SpinPending());
}

TEST(DovurMachine, LosingLayoutsNeverShowThreeAlike) {
  Random random;
  random.Seed(7);
  int32_t pairs = 0;
  for (int32_t i = 0; i < 200000; ++i) {
    const Reels r = PickLosingReels(random);
    ASSERT_FALSE(r.ThreeAlike());
    for (int32_t s : r.symbol) ASSERT_TRUE(s >= 0 && s < kSymbolCount);
    pairs += r.symbol[0] == r.symbol[1];
  }
  EXPECT_GT(pairs, 200000 / 8 - 1500);  // the first two match one time in eight
  // The band also tells how the layout is drawn. Redrawing all three reels whenever they match
  // would make the first two agree once in nine, about 22,222 times, and fall below it.
  EXPECT_LT(pairs, 200000 / 8 + 1500);
}

TEST(DovurDial, StopsEndOnTheArmedMultiplierAfterRunsOfFourToNine) {
  Random random;
  random.Seed(11);
  for (int32_t i = 0; i < 20000; ++i) {
    // Steps through all 40 pairs of start and multiplier, 500 times each.
    const int32_t start = i % 10, index = (i / 10) % 4;
    const DialStops d = PickDialStops(start, index, random);
    ASSERT_EQ(kDialMultiplier[d.third], index);
    // Adding 10 before the remainder keeps the distance from going negative on the ten-stop dial:
    // from 2 back to 7 is (2 - 7 + 10) % 10 = 5. A full turn would read as 0 and fail the lower
    // bound.
    const int32_t back1 = (start - d.first + 10) % 10;   // backward from start
    const int32_t fwd = (d.second - d.first + 10) % 10;  // forward
    const int32_t back2 = (d.second - d.third + 10) % 10;
    for (const int32_t run : {back1, fwd, back2}) {
      ASSERT_GE(run, 4) << start << " " << d.first << " " << d.second << " " << d.third;
      ASSERT_LE(run, 9);
    }
  }
}

TEST(DovurMachine, MoneyIsConservedOverAHundredThousandSpinsOfMixedPlay) {
  for (const int32_t denomination : {0, 2, 3, 6, 10}) {
    Purse bank(MakeMoney(50000000, 0));
    Machine m(bank, denomination);
    Random random;
    random.Seed(static_cast<uint32_t>(denomination) + 99);
    const int64_t perCredit = MoneyToCents(CreditsToMoney(denomination, 1));
    // The total of bank and machine in cents. Buying, betting and cashing out only move money
    // between the two, so this figure changes only when a spin settles.
    int64_t expected = MoneyToCents(bank.GetMoney());
    for (int32_t i = 0; i < 100000; ++i) {
      switch (random.Range(6)) {
        case 0: m.BuyCredits(static_cast<int32_t>(random.Range(50))); break;
        case 1: m.BetOne(); break;
        case 2: m.BetMax(); break;
        case 3: if (random.Range(8) == 0) m.CashOut(); break;
        default: break;
      }
      if (m.Spin(random)) {
        m.BetMax();  // refused mid-spin
        const Settlement s = m.Settle(random);
        // s.pay already includes any multiplier, so it must not be applied again here. A losing
        // spin lowers the total by its coins.
        expected += int64_t{s.pay - s.coins} * perCredit;
      }
      ASSERT_EQ(MoneyToCents(bank.GetMoney()) + MoneyToCents(m.MoneyInMachine()), expected) << i;
    }
  }
}

}  // namespace
