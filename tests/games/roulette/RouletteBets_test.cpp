/*
 * Exercises the bet book together with a seat's purse and statistics, from placing a stake through
 * settling it to sweeping the chips. Placing moves money from the purse to a spot, settling pays
 * winners back into the purse and updates net and streak, and the settled chips stay on show until
 * the spot is cleared. The book doesn't own the money, so each call that moves any is handed the
 * seat's statistics and purse. Tables of cases spell out the limits, payouts and streaks in whole
 * dollars.
 */
#include <gtest/gtest.h>

#include "games/roulette/rules/RouletteBets.h"

namespace roulette {
namespace {

Money Dollars(int32_t d) { return MakeMoney(d, 0); }

/// A seat's money and what its bets keep beside it.
struct Account {
  SeatStats stats;
  Purse purse;
};

// Placing and removing stakes under the table's limits: each case starts from a
// spot holding `existing`, a bank and a chosen bet, and asks for one change.
TEST(RouletteBetsTest, PlacementFollowsTheTableRules) {
  // An amount of zero asks for the chosen bet, and a chosen bet of zero becomes the minimum.
  // Adding 10 to 95 under a maximum of 100 moves just 5, so a bank of 500 ends at 495. Taking 10
  // from 12 would leave 2, below the minimum of 5, so all 12 come back and the bank goes from 100
  // to 112.
  struct Case {
    const char* name;
    int32_t min, max;
    int32_t existing;
    Money bank, chosen;
    bool add;
    Money amount;
    bool online;
    PlaceRefusal refusal;
    int32_t after;         // stake after
    int32_t bankAfter;     // bank dollars after
    int32_t chosenAfter;   // chosen bet dollars after
  } const cases[] = {
      {"capped at the maximum", 5, 100, 95, Dollars(500), Dollars(10), true, {}, false, PlaceRefusal::kNone, 100,
       495, 10},
      {"at the maximum", 5, 100, 100, Dollars(500), Dollars(10), true, {}, false, PlaceRefusal::kMaxBet, 100, 500,
       10},
      {"short bank below the minimum", 5, 1000, 0, Dollars(3), {}, true, {}, false, PlaceRefusal::kMinBet, 0, 3, 5},
      {"online all in below the minimum", 5, 1000, 0, Dollars(3), {}, true, {}, true, PlaceRefusal::kNone, 3, 0, 3},
      {"chosen bet below the minimum on an empty spot", 5, 1000, 0, Dollars(100), Dollars(2), true, {}, false,
       PlaceRefusal::kNone, 5, 95, 5},
      {"small chip on a stake already down", 5, 1000, 5, Dollars(100), Dollars(2), true, {}, false,
       PlaceRefusal::kNone, 7, 98, 2},
      {"remove leaving less than the minimum", 5, 1000, 12, Dollars(100), Dollars(10), false, Dollars(10), false,
       PlaceRefusal::kNone, 0, 112, 10},
      {"remove a chip leaving more than the minimum", 5, 1000, 25, Dollars(100), Dollars(10), false, {}, false,
       PlaceRefusal::kNone, 15, 110, 10},
      {"remove with no chip chosen takes the minimum", 5, 1000, 25, Dollars(100), {}, false, {}, false,
       PlaceRefusal::kNone, 20, 105, 5},
      {"remove from an empty spot", 5, 1000, 0, Dollars(100), {}, false, {}, false, PlaceRefusal::kNothingToTake, 0,
       100, 5},
      {"a quarter on an empty spot", 5, 1000, 0, Dollars(100), Dollars(10), true, MakeMoney(0, 25), false,
       PlaceRefusal::kMinBet, 0, 100, 10},
      {"more than the bank", 5, 1000, 0, Dollars(40), Dollars(50), true, {}, false, PlaceRefusal::kBankExceeded, 0,
       40, 50},
      {"cents are not taken", 5, 1000, 0, MakeMoney(40, 50), Dollars(10), true, {}, false, PlaceRefusal::kNone, 10,
       30, 10},
  };
  for (const Case& c : cases) {
    BetBook book;
    Account account;
    // The purse starts with the existing stake on top of the case's bank, because placing that
    // stake takes it out again and leaves exactly c.bank.
    account.purse = Purse(MoneyAdd(c.bank, Dollars(c.existing)));
    account.stats.chosenBet = Dollars(c.existing);
    if (c.existing > 0) {
      // The setup uses limits from 1 up to the money cap, so the case's own limits cannot refuse
      // or trim the existing stake.
      ASSERT_EQ(book.PlaceBet({1, 17, true, Dollars(c.existing), false, false}, {1, kMoneyCap}, account.stats,
                              account.purse)
                    .refusal,
                PlaceRefusal::kNone);
    }
    // Set after the setup bet, so that the case starts with its own chosen bet and not with the
    // existing stake.
    account.stats.chosenBet = c.chosen;
    const PlaceOutcome outcome =
        book.PlaceBet({1, 17, c.add, c.amount, true, c.online}, {c.min, c.max}, account.stats, account.purse);
    EXPECT_EQ(outcome.refusal, c.refusal) << c.name;
    EXPECT_EQ(book.Bet(1, 17)->amount.dollars, c.after) << c.name;
    EXPECT_EQ(account.purse.GetMoney().dollars, c.bankAfter) << c.name;
    EXPECT_EQ(account.stats.chosenBet.dollars, c.chosenAfter) << c.name;
    // The amount moved is signed: taking back all of a 12 dollar stake gives -12, and a refusal
    // gives 0.
    EXPECT_EQ(outcome.dollarsMoved, c.refusal == PlaceRefusal::kNone ? c.after - c.existing : 0) << c.name;
    // A spot with no money left must forget its bettor and show seat -1.
    EXPECT_EQ(book.Bet(1, 17)->bettorSeat, c.after > 0 ? 1 : -1) << c.name;
  }
}

// The minimum-bet text still contains its %d, so whoever shows it has to format the amount in. No
// refusal gives an empty caption, not a null one.
TEST(RouletteBetsTest, RefusalsHaveTheirMessages) {
  EXPECT_STREQ(RefusalCaption(PlaceRefusal::kMaxBet), "Max Bet");
  EXPECT_STREQ(RefusalText(PlaceRefusal::kMaxBet), "You've bet the maximum amount!");
  EXPECT_STREQ(RefusalCaption(PlaceRefusal::kBankExceeded), "Bank Exceeded");
  EXPECT_STREQ(RefusalText(PlaceRefusal::kBankExceeded), "You don't have enough money to place this bet.");
  EXPECT_STREQ(RefusalCaption(PlaceRefusal::kMinBet), "Min Bet");
  EXPECT_STREQ(RefusalText(PlaceRefusal::kMinBet), "The minimum bet is $%d.");
  EXPECT_STREQ(RefusalCaption(PlaceRefusal::kNone), "");
}

// Seats run from 0 to 3 and spots from 0 to 157; the requests step just outside each end. They
// must be refused without touching the purse, lookups must answer null, and settling an unknown
// seat must do nothing.
TEST(RouletteBetsTest, SeatsAndSpotsOutOfRangeAreRefused) {
  BetBook book;
  Account account;
  account.purse = Purse(Dollars(100));
  const TableLimits limits{5, 1000};
  for (const PlaceRequest& r : {PlaceRequest{-1, 1, true, Dollars(5)}, PlaceRequest{4, 1, true, Dollars(5)},
                                PlaceRequest{0, -1, true, Dollars(5)}, PlaceRequest{0, 158, true, Dollars(5)}}) {
    EXPECT_EQ(book.PlaceBet(r, limits, account.stats, account.purse).refusal, PlaceRefusal::kInvalid);
  }
  EXPECT_EQ(account.purse.GetMoney().dollars, 100);
  EXPECT_EQ(book.Bet(4, 0), nullptr);
  EXPECT_EQ(book.Bet(0, 158), nullptr);
  book.Settle(7, 3, kResultWin, account.stats, account.purse);
  EXPECT_EQ(account.purse.GetMoney().dollars, 100);
}

// Settlement of one stake against a pocket: what the bank gets back, the net
// and the streak.
TEST(RouletteBetsTest, SettlementTable) {
  // A win returns the stake plus the net: 10 on number 17 pays 35 to 1, so the net is 350 and the
  // bank gets 360. The streak counts up for wins and down for losses and restarts when the result
  // changes sides, so -3 followed by a win gives 1, and -1 followed by a loss gives -2.
  struct Case {
    int32_t spot, stake, pocket;
    int32_t result;
    int32_t returned;  // to the bank
    int32_t net;
    int32_t streakBefore, streakAfter;
  } const cases[] = {
      {17, 10, 17, kResultWin, 360, 350, 0, 1},   {153, 10, 12, kResultWin, 20, 10, -3, 1},
      {153, 10, 0, kResultLose, 0, -10, 2, -1},   {153, 10, 37, kResultLose, 0, -10, -1, -2},
      {133, 10, 37, kResultWin, 70, 60, 4, 5},    {157, 10, 0, kResultWin, 180, 170, 0, 1},
      {99, 10, 3, kResultWin, 120, 110, 0, 1},    {111, 10, 5, kResultWin, 90, 80, 0, 1},
      {134, 10, 6, kResultWin, 60, 50, 0, 1},     {145, 10, 34, kResultWin, 30, 20, 0, 1},
      {150, 10, 24, kResultLose, 0, -10, 0, -1},  {0, 10, 37, kResultLose, 0, -10, 0, -1},
      {37, 10, 37, kResultWin, 360, 350, 0, 1},   {156, 10, 19, kResultWin, 20, 10, 0, 1},
  };
  for (const Case& c : cases) {
    BetBook book;
    Account account;
    // The purse holds exactly the stake, so it is empty once the bet is placed and afterwards
    // shows the returned money alone.
    account.purse = Purse(Dollars(c.stake));
    account.stats.streak = c.streakBefore;
    ASSERT_EQ(book.PlaceBet({2, c.spot, true, Dollars(c.stake)}, {5, 1000}, account.stats, account.purse).refusal,
              PlaceRefusal::kNone);
    ASSERT_EQ(account.purse.GetMoney().dollars, 0);
    EXPECT_EQ(book.SettleForNumber(2, c.spot, c.pocket, account.stats, account.purse), c.result) << "spot " << c.spot;
    EXPECT_EQ(account.purse.GetMoney().dollars, c.returned) << "spot " << c.spot;
    EXPECT_EQ(account.stats.lastNet.dollars, c.net) << "spot " << c.spot;
    EXPECT_EQ(account.stats.streak, c.streakAfter) << "spot " << c.spot;
    const SpotBet* bet = book.Bet(2, c.spot);
    EXPECT_EQ(bet->result, c.result);
    EXPECT_EQ(bet->previousAmount.dollars, c.stake);
    // The chips stay on the table until swept: a winner shows stake and winnings.
    EXPECT_EQ(bet->amount.dollars, c.result == kResultWin ? c.returned : c.stake);
    // A decided stake is no longer at risk.
    EXPECT_FALSE(book.HasBetsOnTable(2));
    // Settled chips still count as chips on the table, although the seat no longer has a bet at
    // risk.
    EXPECT_EQ(book.ChipsOnTable(2).dollars, bet->amount.dollars);
  }
}

// The winnings would be 31,500,000,000 dollars, which doesn't fit in 32 bits, so the cap has to
// apply before the result is stored in a field of that size. The bank is capped separately when
// the money is paid in.
TEST(RouletteBetsTest, WinningsAndBankAreCapped) {
  BetBook book;
  Account account;
  account.purse = Purse(Dollars(kMoneyCap));
  ASSERT_EQ(book.PlaceBet({0, 5, true, Dollars(900000000)}, {1, kMoneyCap}, account.stats, account.purse).refusal,
            PlaceRefusal::kNone);
  book.Settle(0, 5, kResultWin, account.stats, account.purse);
  EXPECT_EQ(account.stats.lastNet.dollars, kMoneyCap);  // 35 x 900,000,000 capped
  EXPECT_EQ(account.purse.GetMoney().dollars, kMoneyCap);
  EXPECT_EQ(account.purse.GetMoney().cents, 0);
}

TEST(RouletteBetsTest, MarkersKeepTheWinnersUntilTheyComeOff) {
  BetBook book;
  Account a, b;
  a.purse = b.purse = Purse(Dollars(100));
  book.PlaceBet({0, 17, true, Dollars(10)}, {5, 1000}, a.stats, a.purse);
  book.PlaceBet({1, 17, true, Dollars(5)}, {5, 1000}, b.stats, b.purse);
  book.PlaceBet({0, 153, true, Dollars(10)}, {5, 1000}, a.stats, a.purse);
  book.SettleForNumber(0, 17, 17, a.stats, a.purse);
  book.SettleForNumber(1, 17, 17, b.stats, b.purse);
  book.SettleForNumber(0, 153, 17, a.stats, a.purse);  // 17 is black
  // With the marker standing on 17, clearing that spot must fail and leave the winners' chips,
  // while the losing chips on 153 can already be swept. After the marker is hidden the same call
  // clears both seats' chips from 17.
  book.ShowMarker(17);
  EXPECT_TRUE(book.AnyLosingBet());
  EXPECT_EQ(book.CountWinningChips(0), 1);
  EXPECT_EQ(book.CountLosingChips(0), 1);
  EXPECT_EQ(book.CountWinningChips(1), 1);
  EXPECT_EQ(book.CountLosingChips(1), 0);
  EXPECT_FALSE(book.ClearSpot(17));
  EXPECT_TRUE(book.ClearSpot(153));
  EXPECT_EQ(book.Bet(0, 17)->amount.dollars, 360);
  EXPECT_FALSE(book.AnyLosingBet());
  book.HideMarker(17);
  EXPECT_TRUE(book.ClearSpot(17));
  EXPECT_EQ(book.ChipsOnTable(0).dollars, 0);
  EXPECT_EQ(book.Bet(1, 17)->bettorSeat, -1);
}

TEST(RouletteBetsTest, RemovingASeatsBetsGivesNothingBack) {
  BetBook book;
  Account a;
  a.purse = Purse(Dollars(100));
  book.PlaceBet({3, 1, true, Dollars(10)}, {5, 1000}, a.stats, a.purse);
  book.PlaceBet({3, 152, true, Dollars(20)}, {5, 1000}, a.stats, a.purse);
  EXPECT_EQ(book.AmountOnTable(3).dollars, 30);
  // The call is given no purse, so it cannot refund: 100 less the stakes of 10 and 20 leaves 70
  // before and after.
  book.RemoveBetsOf(3);
  EXPECT_EQ(book.AmountOnTable(3).dollars, 0);
  EXPECT_FALSE(book.HasBetsOnTable(3));
  EXPECT_EQ(a.purse.GetMoney().dollars, 70);
}

}  // namespace
}  // namespace roulette
