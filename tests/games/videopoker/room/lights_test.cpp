// The video poker machine's attract mode and coin drop, played through clicks
// and keys: the pay table's chase runs while the machine stands empty (from
// the set-up, and again after a cash-out with nothing bet) and the first bet
// or a purchase puts it out; buying credits drops coins into the tray, the
// machine waits for them and the credit meter counts them when they land.

#include "tests/games/videopoker/room/VPokerWorld.h"

#include <algorithm>
#include <string>

#include "casino/records/CasinoTables.h"
#include "framework/qorCycle.h"
#include "framework/qorText.h"
#include "games/videopoker/VideoPokerInternal.h"

namespace {

using vpoker_test::VideoPokerRoom;
using videopoker::Phase;

class MachineLights : public VideoPokerRoom {
 protected:
  const qorProp* Chase() { return M()->PayTableChase(); }
  bool ChaseRuns() { return Chase()->IsVisible() && Chase()->GetCycle() != nullptr; }
  bool CoinsShown() { return M()->CoinDrop()->IsVisible(); }
  std::string Meter() {
    const char* text = M()->CreditMeter()->GetText();
    return text ? text : "";
  }
  /// Frames until the chase shows another light; its cel then, -1 when none came.
  int32_t NextChaseCel(int32_t limit = 4 * vpscreen::kChaseTicks) {
    const int32_t from = Chase()->GetCel();
    return RunUntil([&] { return Chase()->GetCel() != from; }, limit) < limit ? Chase()->GetCel() : -1;
  }
  /// Buys 100 credits at the bill acceptor and waits for the coins to land.
  void BuyCredits() {
    InsertMoney(true);
    ASSERT_TRUE(RunToIdle());
    ASSERT_EQ(G()->Credits(), 100);
  }
};

struct ChaseCase {
  const char* name;
  int32_t type;
  int32_t rows;
};

class ChaseOfEachTable : public MachineLights, public ::testing::WithParamInterface<ChaseCase> {};

// Each table's chase steps one light at a time, at the props' cycle speed,
// through every light of its own table: the five coin columns, then each row
// and its five entries.
TEST_P(ChaseOfEachTable, RunsAtSetUpThroughEveryLightOfItsTable) {
  const ChaseCase& c = GetParam();
  Enter(c.type, 3, 1000);
  ASSERT_EQ(videopoker::MachineTypeOf(c.type).rowCount, c.rows);
  ASSERT_TRUE(ChaseRuns()) << "the machine stands empty after its demonstration hand";
  EXPECT_FALSE(M()->BetColumnLight()->IsVisible());
  EXPECT_EQ(Chase()->GetView(), vpres::kChaseLightsBase + c.rows - vpres::kChaseFewestRows);
  EXPECT_EQ(Chase()->LastCel() + 1, vpres::ChaseCels(c.rows)) << "a cel for every light of the table";
  int32_t cel = NextChaseCel();  // times from a change of light on
  ASSERT_GE(cel, 0);
  int32_t since = game_->GetTime();
  for (int32_t step = 0; step < 3; ++step) {
    const int32_t next = NextChaseCel();
    ASSERT_EQ(next, (cel + 1) % vpres::ChaseCels(c.rows)) << "step " << step;
    EXPECT_GE(game_->GetTime() - since, vpscreen::kChaseTicks) << "step " << step;
    cel = next;
    since = game_->GetTime();
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ChaseOfEachTable,
                         ::testing::Values(ChaseCase{"NineRows", 0, 9}, ChaseCase{"TenRows", 5, 10},
                                           ChaseCase{"ElevenRows", 2, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BetCase {
  const char* name;
  int32_t button;    // clicked, or -1 for the key
  const char* key;   // the game-action menu's hot key
  int32_t coinsBet;  // after it (Bet Max deals at once)
};

class FirstBet : public MachineLights, public ::testing::WithParamInterface<BetCase> {};

TEST_P(FirstBet, PutsOutTheChaseAndLightsItsColumn) {
  const BetCase& c = GetParam();
  Enter(0, 3, 1000);
  ASSERT_TRUE(ChaseRuns());
  if (c.button >= 0) Press(c.button);
  else Key(c.key);
  EXPECT_EQ(G()->CoinsBet(), c.coinsBet);
  EXPECT_FALSE(Chase()->IsVisible());
  EXPECT_EQ(Chase()->GetCycle(), nullptr);
  EXPECT_TRUE(M()->BetColumnLight()->IsVisible());
  ASSERT_TRUE(RunToIdle());
  EXPECT_FALSE(Chase()->IsVisible()) << "it stays out while a hand is played";
}

INSTANTIATE_TEST_SUITE_P(Ways, FirstBet,
                         ::testing::Values(BetCase{"BetOneButton", VideoPoker::kBetOne, nullptr, 1},
                                           BetCase{"BetMaxButton", VideoPoker::kBetMax, nullptr, 5},
                                           BetCase{"BetOneKey", -1, "b", 1}, BetCase{"BetMaxKey", -1, "m", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SweepCase {
  const char* name;
  int32_t betOnes;  // coins bet one by one before Bet Max
  int32_t from;     // the column lit when Bet Max is pressed
};

class BetMaxSweep : public MachineLights, public ::testing::WithParamInterface<SweepCase> {
 protected:
  /// The coin column the bet column light stands over, 0 over none.
  int32_t LitColumn() {
    qorView* light = M()->BetColumnLight();
    if (!light->IsVisible()) return 0;
    for (int32_t coins = 1; coins <= videopoker::kMaxCoins; ++coins)
      if (light->GetX() == vpres::kPayX + vpres::PayColumnLeft(coins)) return coins;
    return -1;
  }
};

// Bet Max lights the columns in turn, as coins going in, up to the fifth.
TEST_P(BetMaxSweep, RunsTheLitColumnUpToTheCoinsBet) {
  const SweepCase& c = GetParam();
  Enter(0, 3, 1000);
  for (int32_t i = 0; i < c.betOnes; ++i) Press(VideoPoker::kBetOne);
  ASSERT_EQ(G()->CoinsBet(), c.betOnes);
  Press(VideoPoker::kBetMax);
  ASSERT_EQ(G()->CoinsBet(), 5);
  int32_t seen = LitColumn();
  EXPECT_EQ(seen, c.from) << "it starts from the column lit before";
  int32_t since = game_->GetTime();
  while (seen < videopoker::kMaxCoins) {
    ASSERT_LT(RunUntil([&] { return LitColumn() != seen; }, 4 * vpscreen::kChaseTicks), 4 * vpscreen::kChaseTicks)
        << "stuck at column " << seen;
    ASSERT_EQ(LitColumn(), seen + 1) << "one column at a time";
    if (seen > c.from) {
      EXPECT_GE(game_->GetTime() - since, vpscreen::kChaseTicks);
    }
    seen = LitColumn();
    since = game_->GetTime();
  }
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(LitColumn(), videopoker::kMaxCoins) << "the dealt hand keeps its column";
}

INSTANTIATE_TEST_SUITE_P(From, BetMaxSweep,
                         ::testing::Values(SweepCase{"AnEmptyMachine", 0, 1}, SweepCase{"TwoCoinsBet", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MachineLights, CashingOutWithNothingBetStartsTheChaseAgainFromItsFirstLight) {
  Enter(0, 3, 1000);
  BuyCredits();
  Press(VideoPoker::kBetMax);
  ASSERT_TRUE(RunToIdle());
  ASSERT_EQ(G()->GetPhase(), Phase::kHolding);
  Press(VideoPoker::kDealDraw);
  ASSERT_TRUE(RunToIdle());
  ASSERT_EQ(G()->GetPhase(), Phase::kBetting);
  ASSERT_FALSE(Chase()->IsVisible());
  const int64_t credits = G()->Credits();
  Press(VideoPoker::kCashOut);
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(BankDollars(), 900 + credits);
  EXPECT_TRUE(ChaseRuns());
  EXPECT_EQ(Chase()->GetCel(), 0);
  EXPECT_FALSE(M()->BetColumnLight()->IsVisible()) << "the last hand's column goes out";
  EXPECT_EQ(NextChaseCel(), 1);
}

TEST_F(MachineLights, CashingOutWithACoinBetKeepsItsColumnLit) {
  Enter(0, 3, 1000);
  BuyCredits();
  Press(VideoPoker::kBetOne);
  ASSERT_EQ(G()->CoinsBet(), 1);
  Press(VideoPoker::kCashOut);
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(BankDollars(), 999);
  EXPECT_FALSE(Chase()->IsVisible()) << "a coin is still in the machine";
  EXPECT_TRUE(M()->BetColumnLight()->IsVisible());
}

// A win that takes the credits over the machine's cap is paid out at once:
// the machine stands empty and goes back to attract mode.
TEST_F(MachineLights, AWinPaidOutOverTheMachinesCapStartsTheChase) {
  // A $100 machine holds at most 1,000,000 credits; the bank that buys them
  // has the best credit card already (no offer of a new one comes up).
  Persons({{"Alice", 200000000}});
  Record(0)->creditLevel = kGiftCreditLevel;
  game_->SetVideoPokerMachine(0, 8);
  game_->RequestRoom(kRoomVideoPoker);
  ASSERT_TRUE(RunToIdle());
  for (int32_t hand = 0; hand < 60; ++hand) {
    TheVPokerRoom()->BuyCredits(1000000 - G()->Credits());
    ASSERT_TRUE(RunToIdle());
    ASSERT_TRUE(G()->IsFull());
    Press(VideoPoker::kBetMax);
    ASSERT_TRUE(RunToIdle());
    M()->ShowHint();
    Press(VideoPoker::kDealDraw);
    ASSERT_TRUE(RunToIdle());
    if (G()->Credits() == 0) break;  // paid out
    ASSERT_FALSE(ChaseRuns()) << "credits are still in the machine";
  }
  ASSERT_EQ(G()->Credits(), 0) << "no hand won enough to go over the cap";
  EXPECT_TRUE(ChaseRuns());
  EXPECT_FALSE(M()->BetColumnLight()->IsVisible());
}

TEST_F(MachineLights, BuyingCreditsDropsCoinsIntoTheTrayAndTheMeterCountsThemAsTheyLand) {
  Enter(0, 3, 1000);
  ASSERT_TRUE(ChaseRuns());
  EXPECT_FALSE(CoinsShown()) << "hidden except while coins drop";
  InsertMoney(true);
  ASSERT_TRUE(CoinsShown());
  EXPECT_NE(M()->CoinDrop()->GetCycle(), nullptr);
  EXPECT_FALSE(Chase()->IsVisible()) << "a purchase into the empty machine ends its attract mode";
  EXPECT_FALSE(M()->BetColumnLight()->IsVisible());
  EXPECT_EQ(BankDollars(), 900);
  EXPECT_EQ(Meter(), "0") << "the credits show when their coins have landed";
  EXPECT_TRUE(M()->Busy());
  // The machine waits for its coins: a bet meanwhile is refused.
  Press(VideoPoker::kBetOne);
  EXPECT_EQ(G()->CoinsBet(), 0);
  int32_t lastCel = 0;
  const int32_t limit = 4 * vpres::kCoinDropCels * vpres::kCoinDropTicks;
  ASSERT_LT(RunUntil(
                [&] {
                  lastCel = std::max(lastCel, M()->CoinDrop()->GetCel());
                  return !CoinsShown();
                },
                limit),
            limit);
  EXPECT_EQ(lastCel, vpres::kCoinDropCels - 1) << "the drop runs to its last cel";
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(State(), VPokerRoomScript::kIdle);
  EXPECT_EQ(M()->CoinDrop()->GetCel(), 0);
  EXPECT_EQ(Meter(), "100");
  EXPECT_EQ(G()->Credits(), 100);
  EXPECT_EQ(BankDollars(), 900);
  EXPECT_FALSE(Chase()->IsVisible()) << "the pay table stays dark until the first coin";
  Press(VideoPoker::kBetOne);
  EXPECT_EQ(G()->CoinsBet(), 1);
  EXPECT_EQ(G()->Credits(), 99);
  EXPECT_TRUE(M()->BetColumnLight()->IsVisible());
}

TEST_F(MachineLights, BuyingIntoAMachineWithACoinBetLeavesItsColumnLit) {
  Enter(0, 3, 1000);
  Press(VideoPoker::kBetOne);
  ASSERT_EQ(BankDollars(), 999);
  InsertMoney(true);
  EXPECT_TRUE(CoinsShown());
  EXPECT_TRUE(M()->BetColumnLight()->IsVisible());
  ASSERT_TRUE(RunToIdle());
  EXPECT_FALSE(CoinsShown());
  EXPECT_EQ(G()->Credits(), 100);
  EXPECT_EQ(G()->CoinsBet(), 1);
  EXPECT_TRUE(M()->BetColumnLight()->IsVisible());
}

TEST_F(MachineLights, CancellingTheCreditDialogDropsNothingAndTheChaseRunsOn) {
  Enter(0, 3, 1000);
  InsertMoney(false);
  ASSERT_TRUE(RunToIdle());
  EXPECT_FALSE(CoinsShown());
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(BankDollars(), 1000);
  EXPECT_TRUE(ChaseRuns());
  EXPECT_GE(NextChaseCel(), 0);
}

// A change of players settles the machine while the room stays: the coins
// still falling must not leave the room script waiting for them for ever.
TEST_F(MachineLights, SettlingDuringTheDropReturnsTheCreditsAndFreesTheMachine) {
  Enter(0, 3, 1000);
  InsertMoney(true);
  ASSERT_TRUE(CoinsShown());
  TheVPokerRoom()->SettleBeforeLeaving();
  EXPECT_EQ(G()->Credits(), 0);
  EXPECT_EQ(BankDollars(), 1000);
  ASSERT_TRUE(RunToIdle());
  EXPECT_FALSE(CoinsShown());
  EXPECT_EQ(Meter(), "0");
  InsertMoney(true);
  EXPECT_TRUE(CoinsShown()) << "the bill acceptor takes money again";
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(G()->Credits(), 100);
}

}  // namespace
