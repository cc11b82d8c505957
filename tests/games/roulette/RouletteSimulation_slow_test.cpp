#include <gtest/gtest.h>

#include <cmath>

#include "games/roulette/rules/RouletteSimulation.h"

namespace roulette {
namespace {

// Every spin stakes the same on every spot, so what a kind gives back over the
// run is fixed by how often each pocket came up: the settlement is checked to
// the dollar against that, whatever the number of spins. The spins themselves
// only have to show the wheel fair and the returns near the house's edge.
constexpr int64_t kSpins = 1000000;

/// For one kind of spot, the return of a spin (dollars back per dollar staked
/// on all its spots) as the pocket varies: its mean and standard deviation over
/// the 38 equally likely pockets.
struct KindReturnLaw {
  int32_t spots = 0;
  double mean = 0, deviation = 0;
};

/// Dollars a kind's spots give back (stakes and winnings) when the ball lands
/// in `pocket`, a dollar on each.
int64_t KindBackOn(int32_t kind, int32_t pocket) {
  int64_t back = 0;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    if (GetBetKind(spot) == kind && SpotCovers(spot, pocket)) back += PayoutOf(spot) + 1;
  }
  return back;
}

KindReturnLaw LawOf(int32_t kind) {
  KindReturnLaw law;
  double back[kPocketCount] = {};
  for (int32_t spot = 0; spot < kSpotCount; ++spot) law.spots += GetBetKind(spot) == kind ? 1 : 0;
  if (law.spots == 0) return law;
  for (int32_t p = 0; p < kPocketCount; ++p) back[p] = static_cast<double>(KindBackOn(kind, p)) / law.spots;
  for (double b : back) law.mean += b / kPocketCount;
  for (double b : back) law.deviation += (b - law.mean) * (b - law.mean) / kPocketCount;
  law.deviation = std::sqrt(law.deviation);
  return law;
}

TEST(RouletteSimulationSlowTest, AMillionSpinsPayWhatThePocketsSayAndReturnWhatTheHouseEdgeLeaves) {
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
    EXPECT_EQ(t.staked, kSpins * law.spots) << BetKindName(kind);
    // Paid to the dollar as the pockets that came up say.
    int64_t owed = 0;
    for (int32_t p = 0; p < kPocketCount; ++p) owed += run.pocketCounts[p] * KindBackOn(kind, p);
    EXPECT_EQ(t.returned, owed) << BetKindName(kind);
    const double observed = static_cast<double>(t.returned) / static_cast<double>(t.staked);
    const double halfWidth = 1.96 * law.deviation / std::sqrt(static_cast<double>(kSpins));
    EXPECT_NEAR(observed, law.mean, halfWidth) << BetKindName(kind) << ": 95% interval " << law.mean - halfWidth
                                               << " .. " << law.mean + halfWidth;
  }
  EXPECT_EQ(kindsSeen, 11);
  // Each pocket came up close to 1 in 38 (binomial 99.9% band), and the counts
  // together fit a fair wheel: chi-square with 37 degrees of freedom under its
  // 99.9% point.
  const double p = 1.0 / kPocketCount;
  const double band = 3.29 * std::sqrt(kSpins * p * (1 - p));
  double chiSquare = 0;
  for (int32_t pocket = 0; pocket < kPocketCount; ++pocket) {
    EXPECT_NEAR(static_cast<double>(run.pocketCounts[pocket]), kSpins * p, band) << "pocket " << pocket;
    const double off = static_cast<double>(run.pocketCounts[pocket]) - kSpins * p;
    chiSquare += off * off / (kSpins * p);
  }
  EXPECT_LT(chiSquare, 69.35);
}

}  // namespace
}  // namespace roulette
