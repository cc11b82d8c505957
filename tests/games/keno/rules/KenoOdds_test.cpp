// Keno odds: the exact return of every ticket kind at every price against a
// computation of its own from the hypergeometric odds and the rows the payout
// display shows, the caps that lower some columns, the simulator within its
// intervals, and the drawing's numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/keno/rules/KenoOdds.h"
#include "games/keno/rules/KenoPay.h"
#include "platform/system/Random.h"

namespace {

long double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long double r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

/// P(exactly k of the 20 drawn numbers lie in a set of `size` of the 80).
long double Hypergeometric(int size, int k) { return Choose(size, k) * Choose(80 - size, 20 - k) / Choose(80, 20); }

int RegionSize(int kind) { return kind == kKenoEdge ? 32 : 40; }

/// The return per dollar from the display's rows: every row not shown pays 0.
long double ReturnFromRows(const keno::TicketPlan& plan) {
  keno::PayRow rows[21];
  const int n = keno::PayRows(plan.kind, plan.picks, plan.special, plan.price, rows);
  const int size = plan.kind <= kKenoQuickPick20 ? plan.picks : RegionSize(plan.kind);
  long double ret = 0;
  for (int r = 0; r < n; ++r) ret += Hypergeometric(size, rows[r].catches) * rows[r].amount;
  return ret / plan.price;
}

unsigned __int128 Gcd(unsigned __int128 a, unsigned __int128 b) {
  while (b != 0) {
    const unsigned __int128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

TEST(KenoExactReturns, EveryKindAndPriceAgreesWithItsOwnOddsAndRows) {
  ASSERT_EQ(keno::kPlanCount, 77);
  int plans[7][21] = {};
  for (int i = 0; i < keno::kPlanCount; ++i) {
    const keno::TicketPlan& plan = keno::AllPlans()[i];
    SCOPED_TRACE(keno::PlanName(plan));
    ++plans[plan.kind][plan.picks];
    const keno::ExactReturn exact = keno::ExactPlanReturn(plan);
    EXPECT_NEAR(exact.Value(), static_cast<double>(ReturnFromRows(plan)), 1e-12);
    EXPECT_EQ(Gcd(exact.numerator, exact.denominator), 1u) << "the fraction is reduced";
    EXPECT_GT(exact.variance, 0.0);
    // Every kind returns between half and four fifths of a dollar.
    EXPECT_GT(exact.Value(), 0.5);
    EXPECT_LT(exact.Value(), 0.8);
  }
  for (int picks = 1; picks <= 15; ++picks) EXPECT_EQ(plans[kKenoPicked][picks], picks >= 4 && picks <= 6 ? 8 : 4);
  EXPECT_EQ(plans[kKenoPicked][20], 2);
  for (int kind = kKenoEdge; kind <= kKenoLeftRight; ++kind) EXPECT_EQ(plans[kind][0], 1);
}

TEST(KenoExactReturns, FractionsWorkedByHand) {
  struct Case {
    keno::TicketPlan plan;
    unsigned long long numerator, denominator;
  };
  // 1 spot: caught with chance 20/80, paid 3 for 1. 2 spots: both caught with
  // chance (20*19)/(80*79) = 19/316, paid 12 for 1: 57/79. 3 spots: 42 for
  // three catches (chance 57/4108) and 1 for two (chance 855/4108): 57/79 too.
  const Case cases[] = {
      {{kKenoPicked, 1, false, 1}, 3, 4},
      {{kKenoPicked, 1, false, 20}, 3, 4},
      {{kKenoPicked, 2, false, 5}, 57, 79},
      {{kKenoPicked, 3, false, 10}, 57, 79},
  };
  for (const Case& c : cases) {
    const keno::ExactReturn r = keno::ExactPlanReturn(c.plan);
    EXPECT_EQ(keno::Int128Text(r.numerator), std::to_string(c.numerator)) << keno::PlanName(c.plan);
    EXPECT_EQ(keno::Int128Text(r.denominator), std::to_string(c.denominator)) << keno::PlanName(c.plan);
  }
}

TEST(KenoExactReturns, CappedTopPrizesLowerTheirColumnsByExactlyTheCap) {
  // Where the $100,000 cap (or the Special $70 column's) cuts a top prize, the
  // column returns what the $1 (or $7) column returns less the cut part of
  // the prize times its chance; the rows below the top scale exactly.
  struct Case {
    int picks;
    bool special;
    int price, basePrice;
    long double uncapped;  // the top prize at this price without the cap
  };
  const Case cases[] = {
      {7, false, 20, 1, 140000}, {8, false, 20, 1, 400000},  {8, false, 10, 1, 200000},
      {9, false, 5, 1, 125000},  {6, true, 70, 7, 200000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.picks) + " spots at $" + std::to_string(c.price));
    const long double top = Hypergeometric(c.picks, c.picks);
    const double capped = keno::ExactPlanReturn({kKenoPicked, c.picks, c.special, c.price}).Value();
    const double base = keno::ExactPlanReturn({kKenoPicked, c.picks, c.special, c.basePrice}).Value();
    const long double cut = (c.uncapped - 100000) / c.price * top;
    EXPECT_GT(cut, 0);
    EXPECT_NEAR(capped, static_cast<double>(base - cut), 1e-12);
    EXPECT_LT(capped, base);
  }
  // The same kind at an uncapped price returns the same.
  EXPECT_DOUBLE_EQ(keno::ExactPlanReturn({kKenoPicked, 7, false, 10}).Value(),
                   keno::ExactPlanReturn({kKenoPicked, 7, false, 1}).Value());
}

TEST(KenoSimulation, EveryKindWithinItsIntervalAndMoneyKept) {
  constexpr int64_t kGames = 100000;
  const keno::SimulationRun run = keno::Simulate(kGames, 20261219);
  EXPECT_TRUE(run.moneyConserved);
  // 77 intervals at once: each at 99.93% (z = 3.2) keeps the family at 95%.
  constexpr double kZ = 3.2;
  for (int i = 0; i < keno::kPlanCount; ++i) {
    const keno::TicketPlan& plan = keno::AllPlans()[i];
    SCOPED_TRACE(keno::PlanName(plan));
    EXPECT_EQ(run.plans[i].staked, kGames * plan.price);
    const keno::ExactReturn exact = keno::ExactPlanReturn(plan);
    const double ret = static_cast<double>(run.plans[i].returned) / static_cast<double>(run.plans[i].staked);
    EXPECT_NEAR(ret, exact.Value(), kZ * std::sqrt(exact.variance / kGames));
  }
  // The same seed plays the same games.
  const keno::SimulationRun again = keno::Simulate(1000, 5);
  const keno::SimulationRun twin = keno::Simulate(1000, 5);
  for (int i = 0; i < keno::kPlanCount; ++i) EXPECT_EQ(again.plans[i].returned, twin.plans[i].returned);
}

TEST(KenoDrawing, TwentyDistinctNumbersEachDrawnWithChanceOneQuarter) {
  constexpr int kDrawings = 10000;
  Random random;
  random.Seed(4242);
  int counts[81] = {};
  for (int d = 0; d < kDrawings; ++d) {
    uint8_t drawn[20] = {};
    keno::DrawGame(random, drawn);
    bool seen[81] = {};
    for (uint8_t n : drawn) {
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 80);
      ASSERT_FALSE(seen[n]) << "number " << int{n} << " twice in drawing " << d;
      seen[n] = true;
      ++counts[n];
    }
  }
  // Each count has mean N/4 and variance N(1/4)(3/4); the counts sum to 20N,
  // so the statistic scaled by 79/80 follows chi-square with 79 degrees of
  // freedom: below 122 but in 1 of 1000 runs.
  const double expected = kDrawings / 4.0;
  double chi = 0;
  for (int n = 1; n <= 80; ++n) chi += (counts[n] - expected) * (counts[n] - expected) / (expected * 0.75);
  chi *= 79.0 / 80.0;
  EXPECT_LT(chi, 122.0);
  EXPECT_GT(chi, 45.0) << "too even to be random";
}

TEST(KenoPayRows, WhatTheDisplayShows) {
  struct Case {
    const char* name;
    int kind, picks;
    bool special;
    int price;
    std::vector<std::pair<int, int>> rows;  // the first rows, and the count below
    int count;
  };
  const Case cases[] = {
      {"1 pick at $10", 0, 1, false, 10, {{1, 30}}, 1},
      {"4 picks at $5", 0, 4, false, 5, {{4, 600}, {3, 15}, {2, 5}}, 3},
      {"4 picks special at $14", 0, 4, true, 14, {{4, 2720}, {3, 40}}, 2},
      {"12 picks at $2", 0, 12, false, 2,
       {{12, 50000}, {11, 25000}, {10, 5000}, {9, 1200}, {8, 500}, {7, 60}, {6, 10}}, 7},
      {"20 picks at $10", 0, 20, false, 10, {{20, 100000}}, 21},
      {"a price of 0 counts as 1", 0, 1, false, 0, {{1, 3}}, 1},
      {"The Edge", 4, 0, false, 5, {{20, 250000}, {19, 100000}}, 21},
      {"Left/Right", 6, 0, false, 5, {{20, 250000}}, 21},
      {"17 picks show nothing", 0, 17, false, 5, {}, 0},
      {"no picks show nothing", 0, 0, false, 1, {}, 0},
  };
  for (const Case& c : cases) {
    keno::PayRow rows[21];
    const int n = keno::PayRows(c.kind, c.picks, c.special, c.price, rows);
    ASSERT_EQ(n, c.count) << c.name;
    for (size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(rows[r].catches, c.rows[r].first) << c.name;
      EXPECT_EQ(rows[r].amount, c.rows[r].second) << c.name;
    }
  }
  keno::PayRow rows[21];
  ASSERT_EQ(keno::PayRows(0, 20, false, 10, rows), 21);
  EXPECT_EQ(rows[20].catches, 0);
  EXPECT_EQ(rows[20].amount, 1000);
  for (int c : {4, 5, 6}) EXPECT_EQ(rows[20 - c].amount, 0);
  // Below the smallest paying catch every kind pays nothing.
  for (int picks = 1; picks <= 15; ++picks) {
    for (int c = 0; c < keno::SmallestPayingCatch(picks, false); ++c) {
      for (int price : {1, 2, 5, 10, 20}) EXPECT_EQ(keno::Payout(0, picks, c, 0, price), 0) << picks << " " << c;
    }
    EXPECT_GT(keno::Payout(0, picks, keno::SmallestPayingCatch(picks, false), 0, 5), 0) << picks;
  }
}

}  // namespace
