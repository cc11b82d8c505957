// tablesim diziz --coins C (--pulls N [--seed S] | --exact): the three-window
// machine of room 9. Sampled, it plays N spins through the machine's own bet,
// outcome, wish and settlement code; exact, it works out the return over
// every value of the outcome and wish draws.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "games/diziz/rules/DizizReturn.h"
#include "games/diziz/rules/DizizTables.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

// The array has one entry more than there are symbols, and that last index stands for a spin
// without a win. There is no bounds check, so s must lie in 0 through kSymbolCount.
const char* OutcomeName(int32_t s) {
  static const char* const kNames[diziz::kSymbolCount + 1] = {"three 0", "three 1", "three 2", "three 3", "three 4",
                                                              "three 5", "three 6", "three wishes", "no win"};
  return kNames[s];
}

// The pay table's columns count from zero, so 3 coins read column 2. The test on s also keeps the
// wish symbol and the no-win row out of the table; both show a pay of 0.
int32_t Pays(int32_t s, int32_t coins) { return s < diziz::kWishSymbol ? diziz::kPay[s][coins - 1] : 0; }

int RunExact(int32_t coins) {
  const diziz::ExactReturn r = diziz::ComputeExactReturn(coins);
  std::printf("diziz: %d coin%s, exact over %d outcome draws and %d wish draws\n", coins, coins == 1 ? "" : "s",
              diziz::kDraws, diziz::kDraws);
  std::printf("%-14s %8s %14s\n", "outcome", "pays", "probability");
  // The loop includes kSymbolCount itself so that the no-win row is printed and the whole set of
  // outcomes is listed.
  for (int32_t s = 0; s <= diziz::kSymbolCount; ++s) {
    std::printf("%-14s %8d %14.10f\n", OutcomeName(s), Pays(s, coins), r.outcomeProbability[s]);
  }
  std::printf("%-14s %8s %14s\n", "wish", "times", "probability");
  for (int32_t w = 0; w < diziz::kWishCount; ++w) {
    std::printf("%-14d %8d %14.10f\n", w, diziz::kWishMultiplier[w], r.wishProbability[w]);
  }
  std::printf("a wish is held on %.4f%% of spins, multiplying by %.4f on average\n", 100.0 * r.heldChance,
              r.meanMultiplier);
  std::printf("return: %.6f credits a spin without wishes, %.6f with them = %.6f%%\n", r.payWithoutWish,
              r.payPerSpin, r.Percent());
  return 0;
}

// Needs at least one pull, because the frequencies divide by the number of spins; RunDiziz ensures
// it through the low bound of --pulls.
int RunSampled(int32_t coins, int64_t pulls, int64_t seed) {
  const diziz::SimulationRun run = diziz::SimulatePulls(coins, pulls, static_cast<uint32_t>(seed));
  std::printf("diziz: %d coin%s, %" PRId64 " spins, seed %" PRId64 "\n", coins, coins == 1 ? "" : "s", run.pulls,
              seed);
  std::printf("%-14s %8s %12s %12s\n", "outcome", "pays", "hits", "frequency");
  for (int32_t s = 0; s <= diziz::kSymbolCount; ++s) {
    std::printf("%-14s %8d %12" PRId64 " %12.8f\n", OutcomeName(s), Pays(s, coins), run.outcomeHits[s],
                static_cast<double>(run.outcomeHits[s]) / static_cast<double>(run.pulls));
  }
  std::printf("%-14s %8s %12s\n", "wish", "times", "granted");
  for (int32_t w = 0; w < diziz::kWishCount; ++w) {
    std::printf("%-14d %8d %12" PRId64 "\n", w, diziz::kWishMultiplier[w], run.wishesGranted[w]);
  }
  std::printf("wishes replaced %" PRId64 ", wins multiplied %" PRId64 "\n", run.wishesReplaced, run.multipliedWins);
  std::printf("spins %" PRId64 ", coins bet %" PRId64 ", credits paid %" PRId64 ": return %.4f%% (+- %.4f%%)\n",
              run.pulls, run.coinsBet, run.creditsPaid, run.ReturnPercent(), run.Interval95());
  // The report is printed before this check, so the figures of a failed run can still be read. If
  // both checks fail only the money message appears. The exit code 1 differs from the 2 of a
  // refused command line.
  if (!run.moneyConserved || !run.wishHeldOnce) {
    std::printf("error: %s\n", run.moneyConserved ? "a wish was held past its spin"
                                                  : "the bank and the machine disagreed after a spin");
    return 1;
  }
  return 0;
}

}  // namespace

int RunDiziz(const Arguments& args) {
  // These stand when the options are absent, so a call without any plays 100000 one-coin spins
  // from seed 1.
  int64_t coins = 1, pulls = 100000, seed = 1;
  std::string error;
  // The coins are read before the mode is chosen, as both modes need them; the upper bound also
  // keeps the pay table's column in range.
  if (!args.Number("--coins", 1, diziz::kMaxCoins, &coins, &error)) {
    return Refuse("diziz", error);
  }
  if (args.Has("--exact")) {
    // Sampling options have no effect on an exact calculation, so they are refused rather than
    // silently ignored.
    if (args.Has("--pulls") || args.Has("--seed")) {
      return Refuse("diziz", "--exact takes no --pulls or --seed");
    }
    return RunExact(static_cast<int32_t>(coins));
  }
  if (!args.Number("--pulls", 1, kMaxRounds, &pulls, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("diziz", error);
  }
  return RunSampled(static_cast<int32_t>(coins), pulls, seed);
}

}  // namespace tablesim
