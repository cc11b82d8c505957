// The machine played for ten million spins per coin count through its own
// actions lands within the 95% interval of the exact return, with the money
// whole after every spin.

#include <gtest/gtest.h>

#include <cmath>

#include "games/doro/rules/DoroReturn.h"

namespace doro {
namespace {

TEST(DoroReturnSlow, TenMillionSpinsLandInTheExactReturnsInterval) {
  for (const int32_t coins : {1, 2}) {
    const ExactReturn exact = ComputeExactReturn(coins);
    const SimulationRun run = SimulatePulls(coins, 10000000, 20261219u + coins);
    ASSERT_TRUE(run.moneyConserved) << coins;
    EXPECT_EQ(run.pulls, 10000000);
    const double interval = run.Interval95();
    EXPECT_GT(interval, 0.0);
    EXPECT_LT(std::fabs(run.ReturnPercent() - exact.Percent()), interval)
        << coins << " coins: " << run.ReturnPercent() << " against " << exact.Percent() << " +- " << interval;
    // Bonuses start with the bonus symbol's chance outside a bonus.
    const double expectedBonuses = 1e7 / exact.spinsPerBonus;
    EXPECT_NEAR(static_cast<double>(run.bonuses), expectedBonuses, 5.0 * std::sqrt(expectedBonuses));
  }
}

}  // namespace
}  // namespace doro
