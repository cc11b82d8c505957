// Ten thousand hands of the local game among computer players: the table's
// money whole after every hand and no live card in two hands, at full tables
// and short ones, with every seat's money accounted for.

#include <gtest/gtest.h>

#include <numeric>

#include "netpoker/sim/KIVLocalTable.h"

namespace {

using namespace netpoker;
using namespace netpoker::sim;

TEST(KIVLocalTableSlow, TenThousandComputerHandsKeepTheMoneyAndTheCards) {
  struct Case {
    int32_t players;
    uint32_t seed;
    int64_t hands;
  };
  for (const Case& c : {Case{8, 1, 10000}, Case{5, 7, 3000}, Case{2, 11, 3000}}) {
    const KIVSimRun run = KIVRunComputerHands(c.hands, c.seed, c.players);
    EXPECT_EQ(run.hands, c.hands) << c.players;
    EXPECT_TRUE(run.conserved) << c.players << " players: money lost at hand " << run.firstFault;
    EXPECT_TRUE(run.cardsDistinct) << c.players << " players: a card twice at hand " << run.firstFault;
    EXPECT_GT(run.showdowns, 0) << c.players;
    EXPECT_LT(run.showdowns, run.hands) << c.players << " players: every hand went to a showdown";
    EXPECT_EQ(std::accumulate(run.money.begin(), run.money.end(), int64_t{0}), int64_t{c.players} * kStartingBank)
        << c.players;
  }
}

}  // namespace
