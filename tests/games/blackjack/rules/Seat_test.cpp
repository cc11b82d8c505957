// Seats: stakes, insurance, surrender and payouts to the cent, and the tests
// of which actions are open by the table's rules.

#include <gtest/gtest.h>

#include "RulesTest_support.h"
#include "games/blackjack/rules/BjRules.h"
#include "games/blackjack/rules/BjSeat.h"

using bjtest::AddRanks;
using bjtest::kA;
using bjtest::kT;

namespace {

Money Dollars(int32_t d, int32_t c = 0) { return MakeMoney(d, c); }

TEST(SeatMoneyTest, HalvesAndWinsOnTheTotalOfCents) {
  struct Case {
    int64_t stake;
    int64_t half;
    int64_t natural;  // 3:2
  };
  // Halves and 3:2 wins round down on the total in cents: 525 gives 262 and 787, and 999 gives 499
  // and 1498. A stake of one cent has no half but still wins a cent.
  const Case cases[] = {
      {2500, 1250, 3750}, {1000, 500, 1500}, {525, 262, 787}, {2400, 1200, 3600},
      {1, 0, 1},          {3, 1, 4},         {999, 499, 1498},
  };
  for (const Case& c : cases) {
    const Money stake = MoneyFromCents(c.stake);
    EXPECT_EQ(MoneyToCents(bj::HalfStake(stake)), c.half) << c.stake;
    EXPECT_EQ(MoneyToCents(bj::WinAmount(stake, 3, 2)), c.natural) << c.stake;
    EXPECT_EQ(MoneyToCents(bj::WinAmount(stake, 1, 1)), c.stake) << c.stake;
    // An insurance win is twice the rounded half, not the stake: 999 pays 998.
    EXPECT_EQ(MoneyToCents(bj::WinAmount(bj::HalfStake(stake), 2, 1)), 2 * c.half) << c.stake;
  }
  // The caps: a win and a payout are at most a billion dollars.
  const Money huge = Dollars(900000000);
  // Uncapped, this win would be 1,350 million dollars and the payout below 1,800 million, so both
  // have to stop at the limit.
  EXPECT_EQ(bj::WinAmount(huge, 3, 2), Dollars(bj::kMaxPayoutDollars));
  EXPECT_EQ(bj::PayoutAmount(huge, huge), Dollars(bj::kMaxPayoutDollars));
}

// Gives each test a present seat with a fresh bank of $100. The seat works on the bank through a
// pointer, so the bank is declared first and outlives it.
class SeatTest : public testing::Test {
 protected:
  SeatTest() : bank_(Dollars(100)) {
    seat_.SetWallet(&bank_);
    seat_.SetPresent(true);
  }
  int64_t Bank() const { return MoneyToCents(bank_.GetMoney()); }

  Purse bank_;
  bj::Seat seat_{0};
  // The tests count on these defaults to allow three splits, surrender and a double after a split,
  // and to refuse splitting aces again.
  bj::Rules rules_;
};

TEST_F(SeatTest, InsuranceOnAQuarterBet) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(25)));
  EXPECT_EQ(seat_.InsuranceAmount(), Dollars(12, 50));
  ASSERT_TRUE(seat_.TakeInsurance());
  // 10000 less the 2500 bet and the 1250 insurance.
  EXPECT_EQ(Bank(), 6250);
  EXPECT_FALSE(seat_.TakeInsurance()) << "once";
  // A winning $12.50 insurance pays $25.00 of winnings, $37.50 into the bank.
  EXPECT_EQ(seat_.SettleInsurance(true), Dollars(37, 50));
  EXPECT_EQ(Bank(), 10000);
  // The bank is level again only because the main bet is still on the table. The net leaves that
  // open bet out and shows the insurance win alone.
  EXPECT_EQ(MoneyToCents(seat_.RoundNet()), 2500);
}

TEST_F(SeatTest, LostInsuranceAndAnOddCentBet) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(5, 25)));
  EXPECT_EQ(seat_.InsuranceAmount(), Dollars(2, 62)) << "half of 525 cents, the odd cent to the house";
  ASSERT_TRUE(seat_.TakeInsurance());
  EXPECT_EQ(seat_.SettleInsurance(false), Dollars(0));
  // Settling takes the lost stake off the seat, so it cannot be settled a second time.
  EXPECT_FALSE(seat_.HasInsurance());
  EXPECT_EQ(Bank(), 10000 - 525 - 262);
}

TEST_F(SeatTest, InsuranceNeedsTheBankToCoverIt) {
  // After the $25 bet this leaves 1249 cents, one short of the insurance. The refusal must leave
  // those cents untouched.
  Purse small(Dollars(37, 49));
  seat_.SetWallet(&small);
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(25)));
  EXPECT_FALSE(seat_.CanCover(seat_.InsuranceAmount())) << "$12.49 left for a $12.50 insurance";
  EXPECT_FALSE(seat_.TakeInsurance());
  EXPECT_EQ(MoneyToCents(small.GetMoney()), 1249);
}

TEST_F(SeatTest, SurrenderReturnsHalf) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(25)));
  AddRanks(seat_.GetHand(), {kT, 6});
  // The bet took the bank to 7500, and the 1250 handed back makes 8750. The other half is the
  // round's loss, and nothing stays on the table.
  EXPECT_EQ(seat_.Surrender(), Dollars(12, 50));
  EXPECT_EQ(Bank(), 8750);
  EXPECT_EQ(MoneyToCents(seat_.RoundNet()), -1250);
  EXPECT_EQ(MoneyToCents(seat_.MoneyOnTable()), 0);
}

TEST_F(SeatTest, NaturalsAndSettlements) {
  struct Case {
    const char* name;
    Money bet;
    int result;
    int num;
    int den;
    // What goes back to the bank, stake included: a natural on 2500 returns 2500 + 3750, a push
    // just the 733 staked, and a loss nothing.
    int64_t paid;
  };
  const Case cases[] = {
      {"natural_on_25", Dollars(25), bj::kResultWin, 3, 2, 6250},
      {"natural_on_10", Dollars(10), bj::kResultWin, 3, 2, 2500},
      {"even_money_with_cents", Dollars(7, 33), bj::kResultWin, 1, 1, 1466},
      {"push", Dollars(7, 33), bj::kResultPush, 1, 1, 733},
      {"lose", Dollars(7, 33), bj::kResultLose, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Purse bank(Dollars(100));
    bj::Seat seat(1);
    seat.SetWallet(&bank);
    ASSERT_TRUE(seat.PlaceMainBet(c.bet));
    EXPECT_EQ(MoneyToCents(seat.Settle(0, c.result, c.num, c.den)), c.paid) << c.name;
    EXPECT_EQ(MoneyToCents(bank.GetMoney()), 10000 - MoneyToCents(c.bet) + c.paid) << c.name;
    EXPECT_EQ(MoneyToCents(seat.MoneyOnTable()), 0) << c.name;
    EXPECT_EQ(MoneyToCents(seat.Settle(0, 7)), 0) << "a result outside 0..2 does nothing";
  }
}

TEST_F(SeatTest, BetsBeyondTheBankAreRefused) {
  // One cent more than the bank holds. None of the three refusals may take any money, or the $60
  // bet below would not leave exactly 4000.
  EXPECT_FALSE(seat_.PlaceMainBet(Dollars(100, 1)));
  EXPECT_FALSE(seat_.PlaceMainBet(Dollars(0)));
  EXPECT_FALSE(seat_.PlaceMainBet(Dollars(-5)));
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(60)));
  EXPECT_FALSE(seat_.MatchMainBet(1)) << "$40 left does not cover another $60";
  EXPECT_EQ(Bank(), 4000);
  // A bank of $10.20 does not cover a $10.50 double, though the dollars match.
  Purse cents(Dollars(20, 70));
  bj::Seat seat(2);
  seat.SetWallet(&cents);
  ASSERT_TRUE(seat.PlaceMainBet(Dollars(10, 50)));
  // Five and six make an 11 that the default rules let double, so it is the missing 30 cents that
  // refuse it.
  AddRanks(seat.GetHand(), {5, 6});
  EXPECT_FALSE(seat.CanDouble(rules_));
  EXPECT_FALSE(seat.MatchMainBet(0));
  EXPECT_GE(MoneyToCents(cents.GetMoney()), 0);
}

TEST_F(SeatTest, SplitLimits) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(5)));
  bj::Hand& hand = seat_.GetHand();
  AddRanks(hand, {8, 8});
  bj::Rules once = rules_;
  once.splitLimit = bj::kSplitOnce;
  bj::Rules never = rules_;
  never.splitLimit = bj::kSplitNever;
  EXPECT_TRUE(seat_.CanSplit(rules_));
  EXPECT_TRUE(seat_.CanSplit(once));
  EXPECT_FALSE(seat_.CanSplit(never));
  // Splitting the hand directly takes no second stake, so the bank stays at $95 and never stands
  // in the way. What closes the action below is the number of splits already made.
  ASSERT_TRUE(hand.Split());
  // Another eight makes the current sub-hand a pair again. Without it CanSplit would refuse for
  // want of a pair and say nothing about the limit.
  AddRanks(hand, {8});
  EXPECT_FALSE(seat_.CanSplit(once)) << "one time";
  EXPECT_TRUE(seat_.CanSplit(rules_));
  ASSERT_TRUE(hand.Split());
  AddRanks(hand, {8});
  EXPECT_TRUE(seat_.CanSplit(rules_));
  ASSERT_TRUE(hand.Split());
  AddRanks(hand, {8});
  EXPECT_FALSE(seat_.CanSplit(rules_)) << "three times: four hands";
}

TEST_F(SeatTest, ResplittingAces) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(5)));
  bj::Hand& hand = seat_.GetHand();
  AddRanks(hand, {kA, kA});
  EXPECT_TRUE(seat_.CanSplit(rules_));
  ASSERT_TRUE(hand.Split());
  AddRanks(hand, {kA});
  EXPECT_FALSE(seat_.CanSplit(rules_)) << "split aces are not split again";
  bj::Rules resplit = rules_;
  resplit.resplitAces = true;
  EXPECT_TRUE(seat_.CanSplit(resplit));
  // Never a double on split aces, even with double after split.
  hand.SetCurrentSubHand(0);
  // Ace and nine are a hard 10 on two cards, and these rules allow a double after a split, so the
  // refusal comes from the split aces alone.
  AddRanks(hand, {9});
  EXPECT_FALSE(seat_.CanDouble(resplit));
}

TEST_F(SeatTest, DoubleAndSurrenderConditions) {
  ASSERT_TRUE(seat_.PlaceMainBet(Dollars(5)));
  bj::Hand& hand = seat_.GetHand();
  AddRanks(hand, {3, 3});
  EXPECT_TRUE(seat_.CanDouble(rules_));
  EXPECT_TRUE(seat_.CanSurrender(rules_));
  bj::Rules noSurrender = rules_;
  noSurrender.surrender = false;
  EXPECT_FALSE(seat_.CanSurrender(noSurrender));
  // The third card makes 8, not a bust, so it is the number of cards that rules out both actions.
  AddRanks(hand, {2});
  EXPECT_FALSE(seat_.CanDouble(rules_)) << "three cards never double";
  EXPECT_FALSE(seat_.CanSurrender(rules_)) << "surrender on the first two cards only";

  // A second seat is needed because the first one's hand already has three cards. Both draw on the
  // same bank, which still holds enough for a double.
  bj::Seat split(3);
  split.SetWallet(&bank_);
  ASSERT_TRUE(split.PlaceMainBet(Dollars(5)));
  AddRanks(split.GetHand(), {4, 4});
  ASSERT_TRUE(split.GetHand().Split());
  // Four and seven make 11 on the current sub-hand, so only the double-after-split rule decides
  // the next two checks.
  AddRanks(split.GetHand(), {7});
  EXPECT_TRUE(split.CanDouble(rules_));
  bj::Rules noDas = rules_;
  noDas.doubleAfterSplit = false;
  EXPECT_FALSE(split.CanDouble(noDas));
  EXPECT_FALSE(split.CanSurrender(rules_)) << "not on a split hand";
}

TEST(RulesTest, PresetsAndTheBlock) {
  struct Case {
    const char* name;
    int decks;
    int doubleRule;
    bool surrender;
    int splits;
    bool das;
    bool h17;
  };
  const Case cases[] = {
      {"Las Vegas Strip", 4, bj::kDoubleAnything, true, 3, true, false},
      {"Downtown Vegas", 1, bj::kDoubleAnything, false, 3, false, true},
      {"Atlantic City", 6, bj::kDoubleAnything, false, 1, true, false},
      {"Reno", 1, bj::kDoubleOn10And11, false, 3, false, true},
  };
  for (const Case& c : cases) {
    const int preset = bj::FindPreset(c.name);
    // An unknown name gives -1, so the test stops here before that is used to look up a preset.
    ASSERT_GE(preset, 0) << c.name;
    const bj::Rules r = bj::PresetRules(preset);
    EXPECT_EQ(r.decks, c.decks) << c.name;
    EXPECT_EQ(r.doubleDownRule, c.doubleRule) << c.name;
    EXPECT_EQ(r.surrender, c.surrender) << c.name;
    EXPECT_EQ(r.splitLimit, c.splits) << c.name;
    EXPECT_EQ(r.doubleAfterSplit, c.das) << c.name;
    EXPECT_EQ(r.dealerHitsSoft17, c.h17) << c.name;
    EXPECT_FALSE(r.resplitAces) << c.name;
    EXPECT_TRUE(r.insurance) << c.name;
  }
  EXPECT_EQ(bj::FindPreset("Custom"), bj::kPresetCustom);
  EXPECT_EQ(bj::FindPreset("Monte Carlo"), -1);
  // A new record's block: 0, 4, 80, 1, 1, 0, 3, 1, 0, 4 are the Strip rules.
  const uint8_t fresh[10] = {0, 4, 80, 1, 1, 0, 3, 1, 0, 4};
  const bj::Rules fromBlock = bj::RulesFromBlock(fresh);
  uint8_t back[10] = {};
  bj::RulesToBlock(fromBlock, back);
  // Every byte has to survive the trip through Rules and back, so a field dropped by either
  // conversion shows up by its index.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(back[i], fresh[i]) << i;
  const bj::Rules strip = bj::PresetRules(bj::kPresetLasVegasStrip);
  EXPECT_EQ(fromBlock.decks, strip.decks);
  EXPECT_EQ(fromBlock.surrender, strip.surrender);
  // A damaged block keeps the fallback's values.
  const uint8_t damaged[10] = {9, 3, 200, 1, 1, 0, 2, 1, 0, 9};
  // Reading reports no error for a bad block: the caller gets a complete set of rules, with the
  // preset given as custom.
  const bj::Rules safe = bj::RulesFromBlock(damaged);
  EXPECT_EQ(safe.preset, bj::kPresetCustom);
  EXPECT_EQ(safe.decks, 4);
  EXPECT_EQ(safe.shufflePoint, 80.0);
  EXPECT_EQ(safe.splitLimit, bj::kSplitThreeTimes);
  EXPECT_EQ(safe.doubleDownRule, bj::kDoubleAnything);
}

}  // namespace
