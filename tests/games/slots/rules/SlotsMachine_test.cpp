// The slot machine's money: conversions at every denomination, buying
// credits against the machine's limits, betting, settling with every coin
// count, the jackpots, the vehicle, the broken fruit machine's repairman,
// leaving mid-pull, and money kept whole over long runs of every type.

#include <gtest/gtest.h>

#include "casino/money/Wallet.h"
#include "games/slots/rules/SlotsMachine.h"
#include "games/slots/rules/SlotsReturn.h"

namespace slots {
namespace {

// Whole cents in 64 bits, so one comparison covers dollars and cents together and sums such as the
// 10000000000 cents checked below fit.
int64_t Cents(Money m) { return MoneyToCents(m); }

// Both directions work in whole credits and the remainder is dropped: $3.47 at 5 cents gives 347 /
// 5 = 69 credits, worth 345 cents, so 2 cents buy nothing. That is why worthOfCredits is often
// less than the money put in.
TEST(SlotsMoney, ConversionsAtEveryDenomination) {
  struct Case {
    int32_t denomination;
    int32_t dollars, cents, credits;
    int64_t worthOfCredits;  // cents
  } cases[] = {
      {0, 3, 47, 69, 345},    {1, 1, 30, 13, 130},      {2, 1, 75, 7, 175},      {3, 4, 99, 4, 400},
      {4, 12, 0, 2, 1000},    {5, 109, 0, 10, 10000},   {6, 100, 50, 4, 10000},  {7, 149, 0, 2, 10000},
      {8, 250, 0, 2, 20000},  {9, 1499, 0, 2, 100000},  {10, 3000, 0, 3, 300000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyToCredits(c.denomination, c.dollars, c.cents), c.credits) << c.denomination;
    EXPECT_EQ(Cents(CreditsToMoney(c.denomination, c.credits)), c.worthOfCredits) << c.denomination;
  }
  // Denominations run from 0 to 10; an index outside that range converts to nothing in either
  // direction.
  EXPECT_EQ(MoneyToCredits(11, 100, 0), 0);
  EXPECT_EQ(Cents(CreditsToMoney(-1, 5)), 0);
  // The result saturates once the dollars reach INT32_MAX divided by the credits per dollar. At 20
  // credits per dollar that is 107374182, although 2147483640 would still fit; one dollar less is
  // computed exactly. The 25-cent case meets the same edge at 536870911.
  EXPECT_EQ(AffordableCredits(0, MakeMoney(107374182, 0)), INT32_MAX);
  EXPECT_EQ(AffordableCredits(0, MakeMoney(107374181, 0)), 2147483620);
  EXPECT_EQ(AffordableCredits(2, MakeMoney(536870911, 0)), INT32_MAX);
  // out of money: $0.04 cannot buy a 5-cent credit, $0.05 can
  EXPECT_FALSE(CanBuyOneCredit(0, MakeMoney(0, 4)));
  EXPECT_TRUE(CanBuyOneCredit(0, MakeMoney(0, 5)));
  EXPECT_FALSE(CanBuyOneCredit(4, MakeMoney(4, 99)));
  EXPECT_TRUE(CanBuyOneCredit(10, MakeMoney(1000, 0)));
}

TEST(SlotsMoney, BuyingCreditsRespectsTheBankAndTheMachinesLimits) {
  {
    Purse bank(MakeMoney(3, 47));
    SlotsMachine m(bank, 0, 0, false);
    Money worth;
    // A request beyond the bank is cut to what the bank can pay, not refused: 100 asked, 69
    // bought, 2 cents left. Only when not even one credit is affordable does the answer become
    // kNothing.
    EXPECT_EQ(m.BuyCredits(100, &worth), BuyResult::kBought);
    EXPECT_EQ(m.Credits(), 69);
    EXPECT_EQ(Cents(worth), 345);
    EXPECT_EQ(Cents(bank.GetMoney()), 2);
    EXPECT_EQ(m.BuyCredits(5), BuyResult::kNothing) << "the bank cannot pay a credit";
  }
  {
    Purse bank(MakeMoney(5000000, 0));
    SlotsMachine m(bank, 0, 3, false);
    ASSERT_EQ(m.BuyCredits(999990), BuyResult::kBought);
    // The credit count limit refuses the whole request: 999990 + 10 would be one over 999999, and
    // nothing is bought although 9 would fit.
    EXPECT_EQ(m.BuyCredits(10), BuyResult::kTooManyCredits);
    EXPECT_EQ(m.Credits(), 999990);
    EXPECT_EQ(m.BuyCredits(9), BuyResult::kBought);
    EXPECT_EQ(m.Credits(), 999999);
    // Buying only moves money, so bank plus machine must still be the opening $5,000,000.
    EXPECT_EQ(Cents(bank.GetMoney()) + Cents(m.MoneyInMachine()), 500000000);
  }
  {
    Purse bank(MakeMoney(200000000, 0));
    SlotsMachine m(bank, 0, 10, false);
    ASSERT_EQ(m.BuyCredits(99999), BuyResult::kBought);
    // The limit on the machine's worth cuts the request instead. 99999 credits of $1,000 leave
    // room for one more, so 5 asked become 1 and the result is still kBought; at the limit itself
    // it is kMachineFull.
    EXPECT_EQ(m.BuyCredits(5), BuyResult::kBought);
    EXPECT_EQ(m.Credits(), 100000) << "cut to $100,000,000 in the machine";
    EXPECT_EQ(m.BuyCredits(1), BuyResult::kMachineFull);
    EXPECT_EQ(Cents(bank.GetMoney()), 10000000000);
  }
}

TEST(SlotsMoney, BettingTakesCreditsFirstThenTheBank) {
  {
    // Bet Max with 1 credit at a 3-coin $1 machine and $1.00 in the bank.
    Purse bank(MakeMoney(2, 0));
    SlotsMachine m(bank, 0, 3, false);
    m.BuyCredits(1);
    bank.AddMoney(MakeMoney(-0, -0));
    ASSERT_EQ(Cents(bank.GetMoney()), 100);
    // The one credit goes first, then the last dollar straight from the bank. The bet stops at 2
    // of 3 coins for want of money, and the call still returns true.
    EXPECT_TRUE(m.BetMax());
    EXPECT_EQ(m.CoinsBet(), 2);
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(Cents(bank.GetMoney()), 0);
    EXPECT_FALSE(m.BetButtonsEnabled());
  }
  {
    Purse bank(MakeMoney(1, 0));
    SlotsMachine m(bank, 4, 3, false);
    EXPECT_TRUE(m.BetOne());
    EXPECT_EQ(m.CoinsBet(), 1);
    EXPECT_EQ(Cents(bank.GetMoney()), 0);
    // True does not mean a coin was added: running out of money also returns true, while a machine
    // full of credits returns false. Check CoinsBet() to learn what was bet.
    EXPECT_TRUE(m.BetOne());
    EXPECT_EQ(m.CoinsBet(), 1) << "nothing to pay a second coin with";
  }
  {
    Purse bank(MakeMoney(100, 0));
    SlotsMachine m(bank, 2, 3, false);  // two coins at most
    m.BuyCredits(10);
    m.BetOne();
    m.BetOne();
    // A coin past the type's maximum is ignored and costs nothing, hence 8 credits left and not 7.
    m.BetOne();
    EXPECT_EQ(m.CoinsBet(), 2);
    EXPECT_EQ(m.Credits(), 8);
    EXPECT_FALSE(m.BetButtonsEnabled());
    // Cash out keeps the coins bet, and Spin stays enabled.
    EXPECT_EQ(Cents(m.CashOut()), 800);
    EXPECT_EQ(m.CoinsBet(), 2);
    EXPECT_TRUE(m.SpinEnabled());
    EXPECT_FALSE(m.CashOutEnabled());
  }
  {
    // Play Max bets the rest and pulls; a machine without money pulls nothing.
    Random random;
    random.Seed(6);
    OutcomeMemory memory(1000, false);
    Purse bank(MakeMoney(10, 0));
    SlotsMachine m(bank, 7, 3, false);
    EXPECT_TRUE(m.PlayMax(false, memory, random));
    EXPECT_TRUE(m.PullPending());
    EXPECT_EQ(m.CoinsBet(), 5);
    EXPECT_FALSE(m.SpinEnabled());
    m.SettlePull(0, random);
    Purse empty;
    SlotsMachine broke(empty, 7, 3, false);
    EXPECT_FALSE(broke.BetButtonsEnabled());
    // As with BetOne, true is no proof of a pull; PullPending() is.
    EXPECT_TRUE(broke.PlayMax(false, memory, random));
    EXPECT_FALSE(broke.PullPending());
  }
}

TEST(SlotsMoney, AFullMachineRefusesBets) {
  Purse bank(MakeMoney(0, 0));
  SlotsMachine m(bank, 1, 3, false);
  // A Progressive-sized win took the credits past the limit.
  Random random;
  random.Seed(1);
  OutcomeMemory memory(1000, false);
  Purse rich(MakeMoney(2000000, 0));
  SlotsMachine full(rich, 0, 3, false);
  full.BuyCredits(999999);
  full.BetOne();
  // The bet leaves 999998 credits and the win of 1000 makes 1000998. The buying limit does not
  // trim winnings, and the cash out below returns them in full.
  ASSERT_TRUE(full.Spin(true, memory, random));  // 6 6 6 with one coin: 1000
  full.SettlePull(0, random);
  EXPECT_GE(full.Credits(), kFullCredits);
  EXPECT_FALSE(full.BetOne());
  EXPECT_FALSE(full.BetMax());
  const int32_t credits = full.Credits();
  EXPECT_EQ(Cents(full.CashOut()), int64_t{credits} * 100);
  EXPECT_EQ(Cents(rich.GetMoney()), 200000000 - 100 + 100000);
}

TEST(SlotsSettle, EveryCoinCountPaysItsColumnAndClearsTheBet) {
  Random random;
  random.Seed(11);
  OutcomeMemory memory(1000, false);
  for (int32_t type = 0; type < kTypeCount; ++type) {
    for (int32_t coins = 1; coins <= MachineTypeOf(type).maxCoins; ++coins) {
      Purse bank(MakeMoney(100000, 0));
      SlotsMachine m(bank, type, 3, false);
      m.BuyCredits(100);
      for (int32_t c = 0; c < coins; ++c) m.BetOne();
      ASSERT_EQ(m.CoinsBet(), coins);
      // The first argument forces the top prize, so each type and coin count has one known result
      // to compare with.
      ASSERT_TRUE(m.Spin(true, memory, random));
      EXPECT_FALSE(m.BetButtonsEnabled()) << "no bet while the reels spin";
      EXPECT_FALSE(m.Spin(true, memory, random)) << "one pull at a time";
      const Settlement s = m.SettlePull(kDefaultJackpotDollars, random);
      int32_t want = 0;
      if (type == kProgressiveType) {
        // At $1 a credit the jackpot's dollars equal its credits, and the coin count plays no
        // part. The reset key tells the caller which jackpot to start again; -1 below means none.
        want = kDefaultJackpotDollars;
        EXPECT_EQ(s.resetJackpotKey, 1);
      } else if (type == kBrokenFruitType) {
        EXPECT_GE(s.winCredits, 100);
        EXPECT_LE(s.winCredits, 5099);
        EXPECT_EQ(s.resetJackpotKey, -1);
        // This prize is random, so the expected value comes from the settlement itself. The range
        // above checks its size, and the Credits() comparison below checks that it was really
        // paid.
        want = s.winCredits;
      } else if (IsVideo(type)) {
        want = RowPay(type, 0, coins);
      } else {
        want = RowPay(type, ClassicRulesOf(type).jackpotRow, coins);
      }
      EXPECT_EQ(s.winCredits, want) << "type " << type << " coins " << coins;
      EXPECT_EQ(m.Credits(), 100 - coins + want);
      EXPECT_EQ(m.CoinsBet(), 0);
      EXPECT_FALSE(m.PullPending());
    }
  }
}

// Neighbouring denominations share a jackpot: 0 to 2 use index 0, 4 and 5 index 2. The reset key
// is a separate number from the index. Credits round down, so $50,001 at $10 gives 5000.
TEST(SlotsSettle, ProgressiveJackpotsByDenomination) {
  struct Case {
    int32_t denomination, dollars, credits, key, index;
  } cases[] = {{0, 2500, 50000, 0, 0}, {1, 2500, 25000, 0, 0}, {2, 2600, 10400, 0, 0}, {3, 10000, 10000, 1, 1},
               {4, 50000, 10000, 5, 2}, {5, 50001, 5000, 5, 2},  {6, 100000, 4000, 25, 3}, {7, 100010, 2000, 25, 3},
               {8, 1000000, 10000, 100, 4}, {9, 1000000, 2000, 100, 4}, {10, 1000999, 1000, 100, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(JackpotCredits(c.denomination, c.dollars), c.credits) << c.denomination;
    EXPECT_EQ(JackpotResetKey(c.denomination), c.key) << c.denomination;
    EXPECT_EQ(JackpotIndexOf(c.denomination), c.index) << c.denomination;
  }
}

TEST(SlotsSettle, TheVehicleIsWonOnlyWithTheMostCoinsAtAVehicleMachine) {
  Random random;
  random.Seed(2);
  OutcomeMemory memory(1000, false);
  for (int32_t coins : {2, 3}) {
    Purse bank(MakeMoney(1000, 0));
    SlotsMachine m(bank, 0, 3, true);
    m.BuyCredits(10);
    for (int32_t c = 0; c < coins; ++c) m.BetOne();
    ASSERT_TRUE(m.Spin(true, memory, random));
    const Settlement s = m.SettlePull(0, random);
    if (coins == 3) {
      // A won vehicle settles in two steps: SettlePull only marks it pending, with no credits won,
      // and AwardVehicle then pays its worth to the bank and clears the bet. The credits stay at
      // 10 - 3 = 7.
      EXPECT_TRUE(s.vehiclePending);
      EXPECT_EQ(s.winCredits, 0);
      EXPECT_EQ(m.CoinsBet(), 3) << "the coins stay until the prize is paid";
      m.AwardVehicle(25000);
      EXPECT_EQ(m.CoinsBet(), 0);
      EXPECT_EQ(m.Credits(), 7);
      EXPECT_EQ(Cents(bank.GetMoney()), (990 + 25000) * 100);
    } else {
      EXPECT_FALSE(s.vehiclePending);
      EXPECT_EQ(s.winCredits, 2500);
    }
  }
  // Without the flag the top row pays the table.
  Purse bank(MakeMoney(1000, 0));
  SlotsMachine plain(bank, 0, 3, false);
  plain.BuyCredits(10);
  plain.BetMax();
  plain.Spin(true, memory, random);
  EXPECT_EQ(plain.SettlePull(0, random).winCredits, 5000);
}

TEST(SlotsRepair, TheBrokenFruitMachineAndItsRepairman) {
  Random random;
  random.Seed(4);
  int broken = 0;
  for (int32_t i = 0; i < 4000; ++i) {
    Purse bank;
    SlotsMachine m(bank, kProgressiveType, 3, true);
    if (m.ApplyBrokenFruitRule(false, random) == kBrokenFruitType) {
      ++broken;
      EXPECT_GE(m.TimesAllowed(), 30);
      EXPECT_LE(m.TimesAllowed(), 59);
    }
    // A Progressive machine drops the vehicle it was built with, whether or not it turned into the
    // broken one.
    EXPECT_FALSE(m.HasVehiclePrize());
  }
  // With 200 expected, the standard deviation is about 14, so these bounds lie more than five
  // deviations away and tolerate a changed random sequence.
  EXPECT_GT(broken, 120);  // one in 20: about 200
  EXPECT_LT(broken, 300);
  Purse bank;
  SlotsMachine always(bank, kProgressiveType, 3, false);
  EXPECT_EQ(always.ApplyBrokenFruitRule(true, random), kBrokenFruitType);
  SlotsMachine other(bank, 5, 3, true);
  EXPECT_EQ(other.ApplyBrokenFruitRule(true, random), 5);
  EXPECT_TRUE(other.HasVehiclePrize());

  // An allowance of 30: pulls 1 to 31 are played and paid, then the repairman.
  Purse purse(MakeMoney(1000, 0));
  SlotsMachine m(purse, kBrokenFruitType, 3, false);
  m.SetTimesAllowed(30);
  OutcomeMemory memory(1000, false);
  // Enough credits for all 31 one-coin pulls, so no bet draws on the bank and the closing sum only
  // has to subtract this purchase.
  m.BuyCredits(200);
  int32_t pulls = 0;
  while (!m.RepairmanDue()) {
    m.BetOne();
    ASSERT_TRUE(m.Spin(false, memory, random));
    m.SettlePull(0, random);
    ++pulls;
  }
  EXPECT_EQ(pulls, 31);
  // Closing clears the due flag, so the repairman is not called twice, but the machine stays shut
  // to money and bets. Cashing out still works.
  m.CloseForMaintenance();
  EXPECT_FALSE(m.RepairmanDue());
  EXPECT_FALSE(m.CanInsertMoney());
  m.BetOne();
  EXPECT_EQ(m.CoinsBet(), 0) << "a closed machine takes no bet";
  const int32_t left = m.Credits();
  EXPECT_EQ(Cents(m.CashOut()), int64_t{left} * 100);
  EXPECT_EQ(Cents(purse.GetMoney()) + 0, 100000 - 200 * 100 + int64_t{left} * 100);
}

TEST(SlotsLeaving, ADecidedPullIsSettledBeforeTheMoneyGoesBack) {
  Random random;
  random.Seed(8);
  OutcomeMemory memory(1000, false);
  for (bool jackpot : {false, true}) {
    Purse bank(MakeMoney(100, 0));
    SlotsMachine m(bank, 1, 2, false);  // 25 cents
    m.BuyCredits(3);
    m.BetOne();
    m.BetOne();
    // Coins already bet count as money in the machine: 1 credit and 2 coins make 75 cents.
    EXPECT_EQ(Cents(m.MoneyInMachine()), 75);
    ASSERT_TRUE(m.Spin(jackpot, memory, random));
    // Spin has already decided the win, so it can be read here and compared with what leaving
    // pays.
    const int32_t win = m.CurrentPull().winCredits;
    Settlement s;
    const Money back = m.SettleBeforeLeaving(0, 0, random, &s);
    EXPECT_EQ(s.winCredits, win);
    EXPECT_EQ(jackpot, win == 2500);
    EXPECT_EQ(Cents(back), (1 + win) * 25);
    EXPECT_EQ(Cents(bank.GetMoney()), 10000 - 75 + (1 + win) * 25);
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(m.CoinsBet(), 0);
  }
  // A vehicle won and not yet paid is paid on the way out.
  Purse bank(MakeMoney(100, 0));
  SlotsMachine m(bank, 7, 3, true);
  m.BetMax();
  m.Spin(true, memory, random);
  // Settling leaves the vehicle pending with its 5 coins still bet. Leaving must then pay the
  // worth passed in, $30,000, without settling the pull again.
  m.SettlePull(0, random);
  ASSERT_TRUE(m.VehiclePending());
  m.SettleBeforeLeaving(0, 30000, random);
  EXPECT_EQ(Cents(bank.GetMoney()), (100 - 5 + 30000) * 100);
}

TEST(SlotsConservation, HundredThousandPullsOfEveryTypeKeepTheMoneyWhole) {
  for (int32_t type = 0; type < kTypeCount; ++type) {
    // Varies the coin count with the type but keeps it between 1 and the type's maximum.
    const int32_t coins = 1 + type % MachineTypeOf(type).maxCoins;
    const int32_t denomination = type % kDenominationCount;
    const SimulationRun run = SimulatePulls(type, coins, 100000, 1000 + type, denomination);
    EXPECT_TRUE(run.moneyConserved) << "type " << type;
    EXPECT_EQ(run.pulls, 100000);
    EXPECT_EQ(run.coinsBet, 100000LL * coins);
    int64_t hits = 0;
    for (int64_t h : run.rowHits) hits += h;
    // The tally includes pulls that won nothing, so each pull must appear at least once.
    EXPECT_GE(hits, run.pulls);
  }
}

TEST(SlotsConservation, SampledReturnsApproachTheExactOnes) {
  for (int32_t type : {0, 3, 7, 13, 17, 21}) {
    const int32_t coins = MachineTypeOf(type).maxCoins;
    const ExactReturn exact = ComputeExactReturn(type, coins);
    const SimulationRun run = SimulatePulls(type, coins, 400000, 7, 3);
    // Rows that pay little and come often settle fast: compare the no-win share.
    const int32_t rows = PayRowCount(type);
    // The entry after the last paying row counts the no-win results. Over 400000 pulls a share's
    // standard deviation is below 0.0008, so 0.004 leaves about five deviations.
    EXPECT_NEAR(static_cast<double>(run.rowHits[rows]) / run.pulls, exact.RowProbability(rows), 0.004) << type;
  }
}

}  // namespace
}  // namespace slots
