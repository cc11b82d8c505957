// tablesim dovur --coins C (--pulls N [--seed S] | --exact): the "Dovur ode
// Rova" machine. Sampled, it plays N spins through the machine's own bet,
// outcome and settlement code; exact, it scores every value of the outcome
// draw and of the bonus dial's multiplier draw.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "games/dovur/rules/DovurReturn.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

// Returns a string by value because the last case builds its text. The callers use c_str() on the
// temporary inside the printf call, where it lives until the call ends; keeping that pointer for
// later would leave it dangling.
std::string OutcomeName(int32_t row) {
  // The row after the last symbol gathers every losing layout, which is why the loops over
  // outcomes run up to and including kSymbolCount.
  if (row == dovur::kSymbolCount) return "a losing layout";
  if (row == dovur::kBonusSymbol) return "three of symbol 0 (bonus dial)";
  return "three of symbol " + std::to_string(row);
}

int RunExact(int32_t coins) {
  const dovur::ExactReturn r = dovur::ComputeExactReturn(coins);
  std::printf("dovur: %d coin%s, exact over %d outcome draws and %d multiplier draws\n", coins, coins == 1 ? "" : "s",
              dovur::kOutcomeDraws, dovur::kOutcomeDraws);
  std::printf("%-32s %8s %14s\n", "outcome", "pays", "probability");
  for (int32_t row = 0; row <= dovur::kSymbolCount; ++row) {
    // The exact result holds whole counts of draws, and the division into a probability happens
    // only here, for printing.
    std::printf("%-32s %8d %14.10f\n", OutcomeName(row).c_str(), dovur::PayOf(row, coins),
                static_cast<double>(r.outcomeCount[row]) / dovur::kOutcomeDraws);
  }
  std::printf("%-32s %8s %14s\n", "bonus multiplier", "times", "probability");
  for (int32_t m = 0; m < dovur::kMultiplierCount; ++m) {
    // The label and the "times" column both show the factor itself, not its index m.
    std::printf("%-32s %8d %14.10f\n", ("x" + std::to_string(dovur::kMultiplier[m])).c_str(), dovur::kMultiplier[m],
                static_cast<double>(r.multiplierCount[m]) / dovur::kOutcomeDraws);
  }
  std::printf("(a bonus arms its multiplier for the next spin only)\n");
  // The fraction is printed along with the percentage because the percentage is rounded to six
  // decimals.
  std::printf("return: %" PRId64 " / %" PRId64 " = %.6f%%\n", r.numerator, r.denominator, r.Percent());
  return 0;
}

int RunSampled(int32_t coins, int64_t pulls, int64_t seed) {
  const dovur::SimulationRun run = dovur::SimulateSpins(coins, pulls, static_cast<uint32_t>(seed));
  std::printf("dovur: %d coin%s, %" PRId64 " pulls, seed %" PRId64 "\n", coins, coins == 1 ? "" : "s", run.spins, seed);
  std::printf("%-32s %8s %12s %12s\n", "outcome", "pays", "hits", "frequency");
  for (int32_t row = 0; row <= dovur::kSymbolCount; ++row) {
    std::printf("%-32s %8d %12" PRId64 " %12.8f\n", OutcomeName(row).c_str(), dovur::PayOf(row, coins),
                run.outcomeHits[row], static_cast<double>(run.outcomeHits[row]) / static_cast<double>(run.spins));
  }
  // The shares below are of multiplied wins, not of all pulls, so their total is summed first: 30
  // hits among 120 multiplied wins print 0.25. A run without such a win shows 0 in each row.
  int64_t multiplied = 0;
  for (const int64_t h : run.multiplierHits) multiplied += h;
  std::printf("%-32s %8s %12s %12s\n", "multiplied wins", "times", "hits", "share");
  for (int32_t m = 0; m < dovur::kMultiplierCount; ++m) {
    std::printf("%-32s %8d %12" PRId64 " %12.8f\n", ("x" + std::to_string(dovur::kMultiplier[m])).c_str(),
                dovur::kMultiplier[m], run.multiplierHits[m],
                multiplied == 0 ? 0.0 : static_cast<double>(run.multiplierHits[m]) / static_cast<double>(multiplied));
  }
  std::printf("pulls %" PRId64 ", coins bet %" PRId64 ", credits paid %" PRId64 ": return %.4f%%\n", run.spins,
              run.coinsBet, run.creditsPaid, run.ReturnPercent());
  // The flag is tested last, so the tables are already out when the error is printed, and the exit
  // code becomes 1.
  if (!run.moneyConserved) {
    std::printf("error: the bank and the machine disagreed after a pull\n");
    return 1;
  }
  return 0;
}

}  // namespace

// Picks between the two runs and checks their options. Coins are read first, since both need them,
// and the casts to 32 bits rely on the ranges enforced here.
int RunDovur(const Arguments& args) {
  int64_t coins = 1, pulls = 100000, seed = 1;
  std::string error;
  if (!args.Number("--coins", 1, dovur::kMaxCoins, &coins, &error)) {
    return Refuse("dovur", error);
  }
  if (args.Has("--exact")) {
    // Has only looks for the option, so even a malformed --pulls or --seed is refused here with
    // this message before its value is parsed.
    if (args.Has("--pulls") || args.Has("--seed")) {
      return Refuse("dovur", "--exact takes no --pulls or --seed");
    }
    return RunExact(static_cast<int32_t>(coins));
  }
  // The low bound of 1 matters to RunSampled, which divides the hits by the number of spins.
  if (!args.Number("--pulls", 1, kMaxRounds, &pulls, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("dovur", error);
  }
  return RunSampled(static_cast<int32_t>(coins), pulls, seed);
}

}  // namespace tablesim
