// The machine's money: bets from the credits or the bank, the caps, cash-out,
// leaving with a hand dealt, and conservation over many hands.

#include <gtest/gtest.h>

#include "games/videopoker/rules/VPGame.h"
#include "games/videopoker/rules/VPSimulation.h"

namespace {

using videopoker::Phase;
using videopoker::VPGame;

// Whole dollars only: the division drops any odd cents, so the tests keep their purses to
// whole-dollar amounts.
int64_t Dollars(const Wallet& w) { return MoneyToCents(w.GetMoney()) / 100; }

TEST(Betting, BetMaxTakesCreditsThenWholeCoinsFromTheBank) {
  Purse purse(MakeMoney(7, 0));
  VPGame game(0, 1, purse, 3);
  ASSERT_EQ(game.BuyCredits(2), 2);
  EXPECT_EQ(Dollars(purse), 5);
  purse.AddMoney(MakeMoney(-3, 0));  // a bank of two coin values
  // Two credits and the last $2 in the bank make four coins, one short of the five BetMax aims
  // for. It returns false, yet the four coins stay bet and can be dealt.
  EXPECT_FALSE(game.BetMax());
  EXPECT_EQ(game.CoinsBet(), 4);
  EXPECT_EQ(game.Credits(), 0);
  EXPECT_EQ(Dollars(purse), 0);
  EXPECT_FALSE(game.CanBet());
  EXPECT_TRUE(game.CanDeal());
}

TEST(Betting, TheFifthCoinDealsEvenWhenItEmptiesTheBank) {
  Purse purse(MakeMoney(25, 0));
  VPGame game(3, 5, purse, 3);
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(game.BetOne());
  // BetOne returns true on the fifth coin alone. Five $5 coins use up the whole $25, so Deal must
  // go by the coins already bet and not by whether the bank could cover another.
  EXPECT_TRUE(game.BetOne());
  EXPECT_EQ(Dollars(purse), 0);
  EXPECT_FALSE(game.BankCoversCoin());
  EXPECT_TRUE(game.Deal());
  EXPECT_EQ(game.GetPhase(), Phase::kHolding);
}

TEST(Betting, NothingMovesWhileHolding) {
  Purse purse(MakeMoney(100, 0));
  VPGame game(0, 1, purse, 3);
  game.BuyCredits(20);
  game.BetMax();
  ASSERT_TRUE(game.Deal());
  EXPECT_FALSE(game.BetOne());
  // The result is not looked at here; the 15 credits and five coins checked below show that
  // nothing moved. Twenty were bought and five bet before the deal.
  game.BetMax();
  EXPECT_FALSE(game.CanCashOut());
  EXPECT_FALSE(game.BuyCredits(0));
  EXPECT_EQ(game.Credits(), 15);
  EXPECT_EQ(game.CoinsBet(), 5);
  EXPECT_FALSE(game.Deal());
}

TEST(Credits, CapAndBankLimitWhatIsBought) {
  struct Case {
    const char* name;
    int32_t coinValue;
    int64_t bank;
    int32_t before;
    int32_t asked;
    int32_t bought;
  } cases[] = {
      {"NearTheCapOnAQuarterMachine", 25, 100000, 3999990, 100, 10},
      {"FullMachine", 25, 100000, 4000000, 5, 0},
      {"BankCoversOnlyWholeCoins", 5, 23, 0, 10, 4},
      {"EmptyBank", 100, 99, 0, 1, 0},
      {"Plain", 1, 500, 0, 100, 100},
  };
  for (const Case& c : cases) {
    // The purse starts with the price of the earlier credits on top, so the bank holds exactly
    // c.bank once they are bought. The product is taken in 64 bits; the largest sum, 100,100,000,
    // fits the cast back.
    Purse purse(MakeMoney(static_cast<int32_t>(c.bank + int64_t{c.before} * c.coinValue), 0));
    VPGame game(0, c.coinValue, purse, 1);
    ASSERT_EQ(game.BuyCredits(c.before), c.before) << c.name;
    // The smallest of three limits wins: what was asked, the room under 4,000,000 credits, and the
    // whole coins in the bank. A bank of $23 buys four $5 credits and keeps $3.
    EXPECT_EQ(game.BuyCredits(c.asked), c.bought) << c.name;
    EXPECT_EQ(Dollars(purse), c.bank - int64_t{c.bought} * c.coinValue) << c.name;
  }
}

TEST(CashOut, AWinPastTheCapCashesTheCreditsOutWhole) {
  // A full $25 machine ($100,000,000 in credits) bets five of them; a hand
  // paying more than the five takes the credits past the cap, and the machine
  // pays every credit into the bank.
  int32_t checked = 0;
  for (uint32_t seed = 1; seed <= 400 && checked < 3; ++seed) {
    Purse purse(MakeMoney(100000000, 0));
    VPGame game(0, 25, purse, seed);
    ASSERT_EQ(game.BuyCredits(4000000), 4000000);
    ASSERT_TRUE(game.IsFull());
    EXPECT_EQ(game.BuyCredits(1), 0) << "a full machine takes no more";
    game.BetMax();
    ASSERT_TRUE(game.Deal());
    game.HoldAdvised();
    const videopoker::HandResult result = game.Draw();
    // A win of five or less brings the credits back to the cap at most, so they stay in the
    // machine.
    if (result.win <= 5) {
      EXPECT_FALSE(result.cashedOut);
      EXPECT_EQ(game.Credits(), 4000000 - 5 + result.win);
      continue;
    }
    ++checked;
    EXPECT_TRUE(result.cashedOut) << "seed " << seed;
    EXPECT_EQ(game.Credits(), 0);
    // The bank was emptied to fill the machine, so it now holds the cashed credits and nothing
    // else. A win of 10 would give 4,000,005 credits, or $100,000,125.
    EXPECT_EQ(Dollars(purse), int64_t{4000000 - 5 + result.win} * 25) << "seed " << seed;
  }
  // Without this the test would pass even if no seed ever went past the cap.
  EXPECT_EQ(checked, 3);
}

TEST(CashOut, MovesTheCreditsAndNeedsSome) {
  Purse purse(MakeMoney(1000, 0));
  VPGame game(5, 5, purse, 1);
  EXPECT_FALSE(game.CanCashOut());
  game.BuyCredits(100);
  EXPECT_TRUE(game.CanCashOut());
  // The result counts credits, not dollars: 100 credits at $5 put $500 back.
  EXPECT_EQ(game.CashOut(), 100);
  EXPECT_EQ(Dollars(purse), 1000);
  EXPECT_FALSE(game.CanCashOut());
}

TEST(Leaving, AHeldHandIsDrawnAndPaidBeforeTheCreditsGoHome) {
  // Every seed's hand is drawn with the holds as they stand and paid; the
  // bank ends with what it had, less the bet, plus the win.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Purse purse(MakeMoney(1000, 0));
    VPGame game(0, 1, purse, seed);
    game.BuyCredits(50);
    game.BetMax();
    ASSERT_TRUE(game.Deal());
    game.HoldAdvised();
    const videopoker::HandResult result = game.SettleBeforeLeaving();
    EXPECT_EQ(result.coins, 5);
    EXPECT_EQ(result.win, videopoker::PayoutCredits(0, result.row, 5));
    // The bank kept $950 after the purchase, and the 45 credits left after the bet come home with
    // the win.
    EXPECT_EQ(Dollars(purse), 1000 - 5 + result.win) << "seed " << seed;
    EXPECT_EQ(game.Credits(), 0);
    EXPECT_EQ(game.GetPhase(), Phase::kBetting);
  }
}

TEST(Leaving, CoinsBetBeforeTheDealGoBack) {
  Purse purse(MakeMoney(10, 0));
  VPGame game(0, 1, purse, 1);
  game.BetOne();
  game.BetOne();
  EXPECT_EQ(Dollars(purse), 8);
  const videopoker::HandResult result = game.SettleBeforeLeaving();
  // Zero coins tells the caller that no hand was played, only a bet returned.
  EXPECT_EQ(result.coins, 0);
  EXPECT_EQ(Dollars(purse), 10);
}

TEST(Draw, ReplacesOnlyTheCardsNotHeld) {
  Purse purse(MakeMoney(100, 0));
  VPGame game(8, 1, purse, 5);
  game.BetMax();
  ASSERT_TRUE(game.Deal());
  const videopoker::Card first = game.CardAt(0);
  const videopoker::Card third = game.CardAt(2);
  game.ToggleHold(0);
  game.ToggleHold(2);
  game.Draw();
  EXPECT_EQ(game.CardAt(0), first);
  EXPECT_EQ(game.CardAt(2), third);
  // Five cards for the deal and three for the places not held.
  EXPECT_EQ(game.Deck().Dealt(), 8);
}

TEST(Money, IsConservedOverAHundredThousandHands) {
  for (int32_t type : {0, 7, 10}) {
    const videopoker::SimulationRun run = videopoker::SimulateHands(type, 5, 100000, 17);
    EXPECT_TRUE(run.moneyConserved) << "type " << type;
    EXPECT_EQ(run.hands, 100000);
    EXPECT_EQ(run.coinsBet, 500000);
  }
}

}  // namespace
