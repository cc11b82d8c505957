// The roulette table's round at the server: which bet messages move money and
// which are refused (a refusal leaves the whole table state as it was), what a
// spin pays back, the history, and the money the record and the store agree on.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "games/roulette/rules/RouletteLayout.h"
#include "server/tables/RouletteRound.h"

namespace {

using tabled::RouletteRefusal;
using tabled::RouletteRound;

bool SameState(const net::RouletteTableState& a, const net::RouletteTableState& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

/// A $25 table (stakes $25 to $1,000 a spot) with seats 0 and 1 asked, seat 0
/// holding $2,000 and seat 1 $30, seat 2 present but not asked.
struct Table {
  RouletteRound round{{25, 1000}};
  Table() {
    round.SetStoreBank(0, 2000);
    round.SetStoreBank(1, 30);
    round.SetStoreBank(2, 500);
    round.ResetRound();
    round.OpenBetting({true, true, false, false});
  }
  int32_t Bank(int seat) const { return round.Seat(seat).bank; }
};

struct BetCase {
  const char* what;
  int seat;
  int32_t area, amount;
  RouletteRefusal refusal;
  int32_t moved;
};

TEST(RouletteRound, EachBetMessageMovesWhatTheHouseRulesAllowOrNothing) {
  const BetCase cases[] = {
      {"a chip on a number", 0, 17, 100, RouletteRefusal::kNone, 100},
      {"a chip on the split of 0 and 00", 0, roulette::kSpotSplitZero, 25, RouletteRefusal::kNone, 25},
      {"below the minimum is raised to it", 0, 5, 10, RouletteRefusal::kNone, 25},
      {"above the maximum is cut to it", 0, 153, 1500, RouletteRefusal::kNone, 1000},
      {"a seat not asked", 2, 17, 100, RouletteRefusal::kNotAsked, 0},
      {"a spot past the layout", 0, 158, 100, RouletteRefusal::kArea, 0},
      {"a negative spot", 0, -1, 100, RouletteRefusal::kArea, 0},
      {"an amount of nothing", 0, 17, 0, RouletteRefusal::kAmount, 0},
      {"an amount past any money", 0, 17, INT_MIN, RouletteRefusal::kAmount, 0},
      {"more than the bank", 1, 17, 31, RouletteRefusal::kBank, 0},
      {"the whole bank", 1, 17, 30, RouletteRefusal::kNone, 30},
      {"taking back what was never bet", 0, 20, -25, RouletteRefusal::kNothingToTake, 0},
      {"a seat number past the table", 7, 17, 25, RouletteRefusal::kPhase, 0},
  };
  for (const BetCase& c : cases) {
    SCOPED_TRACE(c.what);
    Table t;
    const auto before = t.round.State();
    const int32_t bank = c.seat < 4 ? t.Bank(c.seat) : 0;
    const auto out = t.round.Bet(c.seat, c.area, c.amount);
    EXPECT_EQ(out.refusal, c.refusal) << tabled::RefusalName(out.refusal);
    EXPECT_EQ(out.moved, c.moved);
    if (c.refusal != RouletteRefusal::kNone) {
      EXPECT_TRUE(SameState(before, t.round.State()));
      continue;
    }
    EXPECT_EQ(t.Bank(c.seat), bank - c.moved);
    const auto& r = t.round.Seat(c.seat);
    EXPECT_EQ(r.area[0], c.area);
    EXPECT_EQ(r.amount[0], c.moved);
  }
}

TEST(RouletteRound, TakingBackAndAddingFollowTheStakeOnTheSpot) {
  Table t;
  ASSERT_EQ(t.round.Bet(0, 17, 1000).moved, 1000);
  // At the maximum a further chip is refused and moves nothing.
  auto before = t.round.State();
  EXPECT_EQ(t.round.Bet(0, 17, 25).refusal, RouletteRefusal::kMaxBet);
  EXPECT_TRUE(SameState(before, t.round.State()));
  // Taking back more than the stake gives back the stake, never more.
  EXPECT_EQ(t.round.Bet(0, 17, -400).moved, -400);
  EXPECT_EQ(t.round.Bet(0, 17, -5000).moved, -600);
  EXPECT_EQ(t.Bank(0), 2000);
  EXPECT_EQ(t.round.Seat(0).area[0], net::kEmptySlot);
  // What would be left below the minimum comes back whole.
  ASSERT_EQ(t.round.Bet(0, 17, 40).moved, 40);
  EXPECT_EQ(t.round.Bet(0, 17, -20).moved, -40);
  EXPECT_EQ(t.Bank(0), 2000);
}

TEST(RouletteRound, ASeatHasTwentyFiveSpotsAndATwentySixthIsRefused) {
  RouletteRound round({25, 1000});
  round.SetStoreBank(0, 100000);
  round.ResetRound();
  round.OpenBetting({true, false, false, false});
  for (int spot = 0; spot < net::kBetSlots; ++spot) ASSERT_EQ(round.Bet(0, spot, 25).moved, 25) << spot;
  const auto before = round.State();
  EXPECT_EQ(round.Bet(0, 100, 25).refusal, RouletteRefusal::kSlots);
  EXPECT_TRUE(SameState(before, round.State()));
  // A spot already held still takes more, and a freed slot takes a new spot.
  EXPECT_EQ(round.Bet(0, 3, 25).moved, 25);
  EXPECT_EQ(round.Bet(0, 3, -50).moved, -50);
  EXPECT_EQ(round.Bet(0, 100, 25).moved, 25);
  EXPECT_EQ(round.Seat(0).area[3], 100);
}

TEST(RouletteRound, DoneClosesTheSeatAndBetsOutsideBettingMoveNothing) {
  Table t;
  const auto out = t.round.Bet(0, tabled::kRouletteDoneArea, 0);
  EXPECT_EQ(out.refusal, RouletteRefusal::kNone);
  EXPECT_NE(out.moved, 0) << "a done with amount 0 would not count at the clients";
  EXPECT_EQ(t.round.Seat(0).head.didIt, 1);
  EXPECT_EQ(t.round.Bet(0, 17, 25).refusal, RouletteRefusal::kDone);
  EXPECT_FALSE(t.round.AllDone());
  EXPECT_EQ(t.round.CloseBetting(), 1);
  EXPECT_TRUE(t.round.AllDone());

  t.round.Spin(17);
  const auto before = t.round.State();
  EXPECT_EQ(t.round.Bet(1, 17, 25).refusal, RouletteRefusal::kPhase);
  EXPECT_TRUE(SameState(before, t.round.State()));
}

struct SpinCase {
  int32_t pocket;
  int64_t delta;  // seat 0: $100 on 17, $25 on red, $50 on the 0/00 split, $25 on the third dozen
  int32_t slots[4];
};

TEST(RouletteRound, ASpinPaysEachWinningSlotItsStakeAndWinningsAndTheLosersNothing) {
  const SpinCase cases[] = {
      {17, 3600 - 200, {3600, 0, 0, 0}},          // 17 is black, second dozen
      {0, 900 - 200, {0, 0, 900, 0}},              // the split of the zeros pays 17 to 1
      {roulette::kDoubleZero, 900 - 200, {0, 0, 900, 0}},
      {30, 50 + 75 - 200, {0, 50, 0, 75}},        // red and in the third dozen
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.pocket);
    Table t;
    t.round.Bet(0, 17, 100);
    t.round.Bet(0, roulette::kSpotRed, 25);
    t.round.Bet(0, roulette::kSpotSplitZero, 50);
    t.round.Bet(0, roulette::kSpotFirstDozen + 2, 25);
    const auto s = t.round.Spin(c.pocket);
    EXPECT_TRUE(s.played[0]);
    EXPECT_FALSE(s.played[1]);
    EXPECT_EQ(s.stakedDollars[0], 200);
    EXPECT_EQ(s.deltaCents[0], c.delta * 100);
    EXPECT_EQ(s.deltaCents[1], 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.round.Seat(0).amount[i], c.slots[i]) << i;
    EXPECT_EQ(t.round.LastPocket(), c.pocket);
    EXPECT_EQ(t.round.State().phase, tabled::kRoulettePhaseSpun);
    t.round.Settled(0, int32_t(2000 + c.delta));
    EXPECT_EQ(t.Bank(0), 2000 + c.delta);
  }
}

TEST(RouletteRound, TheHistoryKeepsTheLastTwentySixOldestFirst) {
  RouletteRound round({100, 5000});
  EXPECT_EQ(round.LastPocket(), -1);
  for (int i = 0; i < 27; ++i) {
    round.ResetRound();
    round.OpenBetting({});
    round.Spin(i % roulette::kPocketCount);
  }
  const auto& h = round.State().history;
  EXPECT_EQ(h[0], 1) << "the first spin fell off";
  EXPECT_EQ(h[25], 26);
  EXPECT_EQ(round.LastPocket(), 26);
}

TEST(RouletteRound, RandomBetsKeepRecordAndStoreInStep) {
  // The record's bank plus the stakes on the table is the store's bank while
  // betting; after the spin the store's bank plus the settlement is the record's
  // bank plus every slot's pay-back.
  std::mt19937 random(7);
  RouletteRound round({25, 1000});
  int64_t store[4] = {5000, 800, 40, 25000};
  for (int s = 0; s < 4; ++s) round.SetStoreBank(s, int32_t(store[s]));
  for (int spin = 0; spin < 300; ++spin) {
    round.ResetRound();
    round.OpenBetting({true, true, true, true});
    for (int n = 0; n < 40; ++n) {
      const int seat = int(random() % 4);
      const int32_t area = int32_t(random() % 160);
      const int32_t amount = int32_t(random() % 1400) - 400;
      round.Bet(seat, area, amount);
    }
    for (int s = 0; s < 4; ++s) {
      int64_t staked = 0;
      for (int i = 0; i < net::kBetSlots; ++i)
        if (round.Seat(s).area[i] != net::kEmptySlot) staked += round.Seat(s).amount[i];
      ASSERT_EQ(round.Seat(s).bank + staked, store[s]) << "seat " << s << " spin " << spin;
      ASSERT_GE(round.Seat(s).bank, 0);
    }
    const auto settled = round.Spin(int32_t(random() % roulette::kPocketCount));
    for (int s = 0; s < 4; ++s) {
      int64_t returned = 0;
      for (int i = 0; i < net::kBetSlots; ++i)
        if (round.Seat(s).area[i] != net::kEmptySlot) returned += round.Seat(s).amount[i];
      ASSERT_EQ(store[s] * 100 + settled.deltaCents[s], (round.Seat(s).bank + returned) * 100);
      store[s] += settled.deltaCents[s] / 100;
      round.Settled(s, int32_t(store[s]));
    }
  }
}

}  // namespace
