// The four-reel machine's outcome: the draw's thresholds against a running sum
// of the table's weights kept here, the layouts that show each outcome, the
// win test on hand-made layouts, and the exact return worked out here another
// way (by the last breaker and inclusion-exclusion) for both coin counts.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "games/doro/rules/DoroOutcome.h"
#include "games/doro/rules/DoroReturn.h"
#include "games/doro/rules/DoroTables.h"

namespace doro {
namespace {

// The table as written: weight per 1,000,000 and pay per coin, symbols 0..9.
constexpr int32_t kWeights[10] = {20, 10, 50, 300, 1500, 4000, 10000, 50000, 25000, 30000};
constexpr int32_t kPays[10] = {2500, 5000, 1000, 250, 50, 25, 10, 6, 0, 0};

TEST(DoroOutcome, ThresholdsFollowTheRunningSumOfTheWeights) {
  int32_t below = 0;
  for (int32_t s = 0; s < 10; ++s) {
    const int32_t first = below;
    below += kWeights[s];
    EXPECT_EQ(OutcomeForDraw(static_cast<uint32_t>(first)), s) << "first draw of " << s;
    EXPECT_EQ(OutcomeForDraw(static_cast<uint32_t>(below - 1)), s) << "last draw of " << s;
    EXPECT_EQ(OutcomeWeight(s), kWeights[s]) << s;
  }
  EXPECT_EQ(below, 120880);
  EXPECT_EQ(OutcomeForDraw(120880), kNoOutcome);
  EXPECT_EQ(OutcomeForDraw(999999), kNoOutcome);
  EXPECT_EQ(OutcomeWeight(kNoOutcome), 879120);
  // Every draw once: the counts are the weights.
  int64_t counts[11] = {};
  for (uint32_t r = 0; r < 1000000; ++r) {
    const int32_t o = OutcomeForDraw(r);
    ++counts[o == kNoOutcome ? 10 : o];
  }
  for (int32_t s = 0; s < 10; ++s) EXPECT_EQ(counts[s], kWeights[s]) << s;
  EXPECT_EQ(counts[10], 879120);
}

TEST(DoroOutcome, TheWinTestOnLayouts) {
  struct Case {
    const char* name;
    Reels reels;
    bool win;
    int32_t symbol;
  } cases[] = {
      {"wilds around zeros", {1, 0, 0, 1}, true, 0},
      {"four wilds", {1, 1, 1, 1}, true, 1},
      {"two and three apart", {1, 2, 3, 1}, false, 2},
      {"four sevens", {7, 7, 7, 7}, true, 7},
      {"one wild among bonus symbols", {8, 8, 1, 8}, true, 8},
      {"last reel differs", {9, 9, 9, 4}, false, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWin(c.reels), c.win) << c.name;
    EXPECT_EQ(WinningSymbol(c.reels), c.symbol) << c.name;
  }
}

TEST(DoroOutcome, LayoutsShowTheirOutcomeAndLosingLayoutsNeverWin) {
  Random random;
  random.Seed(77);
  int64_t wildReels = 0, reelsLaid = 0;
  for (int32_t s = 0; s < 10; ++s) {
    for (int32_t i = 0; i < 2000; ++i) {
      const Reels r = LayoutFor(s, random);
      ASSERT_TRUE(IsWin(r)) << s;
      ASSERT_EQ(WinningSymbol(r), s) << s;
      for (int32_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(r[k] == s || r[k] == kWild) << s;
        wildReels += s != kWild && r[k] == kWild;
      }
      reelsLaid += s != kWild ? 4 : 0;
    }
  }
  // Three reels of four are wild one time in five.
  EXPECT_NEAR(static_cast<double>(wildReels) / reelsLaid, 0.75 * 0.2, 0.01);
  int32_t seen[10] = {};
  for (int32_t i = 0; i < 200000; ++i) {
    const Reels r = LayoutFor(kNoOutcome, random);
    ASSERT_FALSE(IsWin(r)) << r[0] << r[1] << r[2] << r[3];
    for (const int32_t x : r) ASSERT_TRUE(x >= 0 && x < 10);
    ++seen[r[3]];
  }
  for (int32_t s = 0; s < 10; ++s) EXPECT_GT(seen[s], 0) << s;
}

/// The bonus collection's expected pay after k spins, worked out from the
/// last breaker: after it, the symbols are drawn from spins without a
/// breaker, and the chance that exactly a set S is collected in j such spins
/// comes from inclusion-exclusion over the subsets of S.
double BonusPayByLastBreaker(int32_t k) {
  const double p9 = kWeights[9] / 1e6;
  const int32_t collectible[7] = {0, 2, 3, 4, 5, 6, 7};
  const int32_t bonusPay[8] = {0, 10, 50, 100, 100, 100, 100, 500};
  double expected = 0.0;
  for (int32_t j = 0; j <= k; ++j) {
    // The last j spins hold no breaker and, unless j = k, the spin before does.
    const double weight = std::pow(1.0 - p9, j) * (j == k ? 1.0 : p9);
    double pay = 0.0;
    for (uint32_t set = 1; set < 128; ++set) {
      double exactly = 0.0;
      for (uint32_t sub = set;; sub = (sub - 1) & set) {
        double inSub = 1.0 - p9;  // a spin's symbol is in sub or not collectible
        for (int32_t b = 0; b < 7; ++b) {
          if (!(sub & (1u << b))) inSub -= kWeights[collectible[b]] / 1e6;
        }
        const double term = std::pow(inSub / (1.0 - p9), j);
        exactly += (std::popcount(set ^ sub) % 2 == 0 ? 1.0 : -1.0) * term;
        if (sub == 0) break;
      }
      pay += exactly * bonusPay[std::popcount(set)];
    }
    expected += weight * pay;
  }
  return expected;
}

TEST(DoroOutcome, ExactReturnPerCoinCount) {
  int64_t reelPay = 0;
  for (int32_t s = 0; s < 10; ++s) reelPay += int64_t{kWeights[s]} * kPays[s];
  EXPECT_EQ(reelPay, 800000);  // 80% from the reels
  for (const int32_t spins : {1, 2, 26}) {
    const double bonusPay = BonusPayByLastBreaker(spins);
    const double spinsPerBonus = 1e6 / kWeights[8] + spins;
    for (const int32_t coins : {1, 2}) {
      const ExactReturn r = ComputeExactReturn(coins, spins);
      EXPECT_EQ(r.reelNumerator, reelPay);
      EXPECT_NEAR(r.bonusPayPerBonus, bonusPay, 1e-9) << spins;
      const double want = 100.0 * reelPay / 1e6 + 100.0 * bonusPay / (coins * spinsPerBonus);
      EXPECT_NEAR(r.Percent(), want, 1e-9) << coins << " coins, " << spins << " bonus spins";
      double total = 0.0;
      for (const double p : r.collectedProbability) total += p;
      EXPECT_NEAR(total, 1.0, 1e-12);
    }
  }
  // One bonus spin collects one symbol with the collectible symbols' chance.
  const double collectible = (20 + 50 + 300 + 1500 + 4000 + 10000 + 50000) / 1e6;
  EXPECT_NEAR(ComputeExactReturn(1, 1).bonusPayPerBonus, 10.0 * collectible, 1e-12);
}

}  // namespace
}  // namespace doro
