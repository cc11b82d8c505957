// tablesim roulette --spins N [--seed S]: one player stakes $1 on every spot
// each spin through the roulette rules; prints per kind of spot what was staked,
// what came back and the return in percent, with the house's expectation.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/roulette/rules/RouletteSimulation.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunRoulette(const Arguments& args) {
  int64_t spins = 100000, seed = 1;
  std::string error;
  if (!args.Number("--spins", 1, kMaxRounds, &spins, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("roulette", error);
  }

  const roulette::EverySpotRun run = roulette::RunEverySpot(spins, static_cast<uint32_t>(seed));
  std::printf("roulette: %" PRId64 " spins, seed %" PRId64 ", $1 on each of the %d spots every spin\n", run.spins, seed,
              roulette::kSpotCount);
  std::printf("%-12s %6s %16s %16s %9s %9s\n", "kind", "spots", "staked", "returned", "return%", "expected%");
  int64_t staked = 0;
  int64_t returned = 0;
  for (int32_t k = 0; k < roulette::kBetKindCount; ++k) {
    const roulette::KindTotals& t = run.kinds[k];
    if (t.bets == 0) continue;
    staked += t.staked;
    returned += t.returned;
    const double expected = k == roulette::kKindFiveLine ? 1.0 - 3.0 / 38.0 : 1.0 - 2.0 / 38.0;
    std::printf("%-12s %6" PRId64 " %16" PRId64 " %16" PRId64 " %9.3f %9.3f\n", roulette::BetKindName(k),
                t.bets / run.spins, t.staked, t.returned, 100.0 * t.returned / t.staked, 100.0 * expected);
  }
  std::printf("%-12s %6d %16" PRId64 " %16" PRId64 " %9.3f\n", "all", roulette::kSpotCount, staked, returned,
              100.0 * returned / staked);
  if (!run.moneyConserved) {
    std::printf("error: the bank and the table disagreed after a spin\n");
    return 1;
  }
  return 0;
}

}  // namespace tablesim
