// Ten million spins per coin count through the machine's own actions land
// within the 95% interval of the exact return, the money whole after every
// spin and no wish held past its spin.

#include <gtest/gtest.h>

#include <cmath>

#include "games/diziz/rules/DizizReturn.h"

namespace diziz {
namespace {

TEST(DizizReturnSlow, TenMillionSpinsLandInTheExactReturnsInterval) {
  for (const int32_t coins : {1, 2, 3}) {
    const ExactReturn exact = ComputeExactReturn(coins);
    const SimulationRun run = SimulatePulls(coins, 10000000, 20261219u + coins);
    ASSERT_TRUE(run.moneyConserved) << coins;
    EXPECT_TRUE(run.wishHeldOnce) << coins;
    EXPECT_EQ(run.coinsBet, int64_t{10000000} * coins);
    EXPECT_LT(std::fabs(run.ReturnPercent() - exact.Percent()), run.Interval95())
        << coins << " coins: " << run.ReturnPercent() << " against " << exact.Percent();
  }
}

}  // namespace
}  // namespace diziz
