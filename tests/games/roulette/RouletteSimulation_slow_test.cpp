#include <gtest/gtest.h>

#include <cmath>

#include "games/roulette/rules/RouletteSimulation.h"

namespace roulette {
namespace {

constexpr int64_t kSpins = 10000000;

/// For one kind of spot, the return of a spin (dollars back per dollar staked
/// on all its spots) as the pocket varies: its mean and standard deviation over
/// the 38 equally likely pockets.
struct KindReturnLaw {
  int32_t spots = 0;
  double mean = 0, deviation = 0;
};

KindReturnLaw LawOf(int32_t kind) {
  KindReturnLaw law;
  double back[kPocketCount] = {};
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (GetBetKind(spot) != kind) continue;
    ++law.spots;
    for (int32_t p = 0; p < kPocketCount; ++p) back[p] += SpotCovers(spot, p) ? PayoutOf(spot) + 1 : 0;
  }
  for (double& b : back) b /= law.spots;
  for (double b : back) law.mean += b / kPocketCount;
  for (double b : back) law.deviation += (b - law.mean) * (b - law.mean) / kPocketCount;
  law.deviation = std::sqrt(law.deviation);
  return law;
}

TEST(RouletteSimulationSlowTest, TenMillionSpinsReturnWhatTheHouseEdgeLeaves) {
  const EverySpotRun run = RunEverySpot(kSpins, 1);
  ASSERT_EQ(run.spins, kSpins);
  EXPECT_TRUE(run.moneyConserved);
  int32_t kindsSeen = 0;
  for (int32_t kind = 0; kind < kBetKindCount; ++kind) {
    const KindTotals& t = run.kinds[kind];
    const KindReturnLaw law = LawOf(kind);
    if (law.spots == 0) {
      EXPECT_EQ(t.bets, 0) << BetKindName(kind);
      continue;
    }
    ++kindsSeen;
    // Every kind gives back 36 of 38 (the five-number line 35 of 38) on average.
    const double edge = kind == kKindFiveLine ? 3.0 / 38.0 : 2.0 / 38.0;
    EXPECT_NEAR(law.mean, 1.0 - edge, 1e-12) << BetKindName(kind);
    EXPECT_EQ(t.bets, kSpins * law.spots) << BetKindName(kind);
    const double observed = static_cast<double>(t.returned) / static_cast<double>(t.staked);
    const double halfWidth = 1.96 * law.deviation / std::sqrt(static_cast<double>(kSpins));
    EXPECT_NEAR(observed, law.mean, halfWidth) << BetKindName(kind) << ": 95% interval " << law.mean - halfWidth
                                               << " .. " << law.mean + halfWidth;
  }
  EXPECT_EQ(kindsSeen, 11);
  // Each pocket came up close to 1 in 38 (binomial 99.9% band).
  const double p = 1.0 / kPocketCount;
  const double band = 3.29 * std::sqrt(kSpins * p * (1 - p));
  for (int32_t pocket = 0; pocket < kPocketCount; ++pocket) {
    EXPECT_NEAR(static_cast<double>(run.pocketCounts[pocket]), kSpins * p, band) << "pocket " << pocket;
  }
}

}  // namespace
}  // namespace roulette
