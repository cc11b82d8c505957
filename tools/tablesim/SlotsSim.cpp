// tablesim slots --type T --coins C (--pulls N [--seed S] | --exact): one
// slot machine type. Sampled, it plays N pulls through the machine's own bet,
// outcome and settlement code; exact, it scores every stop combination of the
// three reels (classic types) or every value of the outcome draw (video types).

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "games/slots/rules/SlotsReturn.h"
#include "games/slots/rules/SlotsTypes.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

// Gives the name to print for a type whose table entry has an empty one. The name is read at its
// first character, so it may be empty but not null.
const char* TypeName(int32_t type) {
  const char* name = slots::MachineTypeOf(type).name;
  return name[0] != '\0' ? name : "broken fruit";
}

// Prints the pay table with exact probabilities, then the return as a whole-number fraction beside
// its rounded percentage. It has no failure of its own and returns 0.
int RunExact(int32_t type, int32_t coins) {
  const slots::ExactReturn r = slots::ComputeExactReturn(type, coins);
  const int32_t rows = slots::PayRowCount(type);
  std::printf("slots: type %d \"%s\", %d coin%s, exact over %" PRId64 " %s\n", type, TypeName(type), coins,
              coins == 1 ? "" : "s", r.cases, slots::IsVideo(type) ? "outcome draws" : "stop combinations");
  if (type == slots::kProgressiveType) {
    std::printf("(the jackpot row pays the $1 jackpot of $%d)\n", slots::kDefaultJackpotDollars);
  } else if (type == slots::kBrokenFruitType) {
    // The average is the midpoint of the range: (100 + 5099) / 2 = 2599.5.
    std::printf("(the jackpot row pays its 100..5099-credit prize, 2599.5 on average)\n");
  }
  std::printf("%-4s %-34s %8s %14s\n", "row", "shows", "pays", "probability");
  char text[64];
  // Runs one step past the last paying row. With 10 paying rows, rows 0 to 9 pay and row 10 is the
  // losing one. RowText() is told so by -1, RowPay() is not called for it, and RowProbability()
  // takes the index itself.
  for (int32_t row = 0; row <= rows; ++row) {
    const bool lose = row == rows;
    std::printf("%-4s %-34s %8d %14.10f\n", lose ? "-" : std::to_string(row).c_str(),
                slots::RowText(type, lose ? -1 : row, text, sizeof text), lose ? 0 : slots::RowPay(type, row, coins),
                r.RowProbability(row));
  }
  // One pull can win on more than one line, so on these machines the printed probabilities need
  // not add up to 1.
  if (slots::IsThreeLine(type)) std::printf("(rows are counted per winning line; \"no win\" per pull)\n");
  std::printf("return: %" PRId64 " / %" PRId64 " = %.6f%%\n", r.numerator, r.denominator, r.Percent());
  return 0;
}

// Prints the same table as RunExact() with counted hits in place of exact probabilities. The pull
// count is at least 1, held by the option's range in RunSlots(), so the frequencies have a
// divisor.
int RunSampled(int32_t type, int32_t coins, int64_t pulls, int64_t seed) {
  const slots::SimulationRun run = slots::SimulatePulls(type, coins, pulls, static_cast<uint32_t>(seed));
  const int32_t rows = slots::PayRowCount(type);
  std::printf("slots: type %d \"%s\", %d coin%s, %" PRId64 " pulls, seed %" PRId64 "\n", type, TypeName(type), coins,
              coins == 1 ? "" : "s", run.pulls, seed);
  std::printf("%-4s %-34s %8s %12s %12s\n", "row", "shows", "pays", "hits", "frequency");
  char text[64];
  for (int32_t row = 0; row <= rows; ++row) {
    const bool lose = row == rows;
    // The hits of the losing row are stored just after those of the paying rows, so the same index
    // serves both.
    std::printf("%-4s %-34s %8d %12" PRId64 " %12.8f\n", lose ? "-" : std::to_string(row).c_str(),
                slots::RowText(type, lose ? -1 : row, text, sizeof text), lose ? 0 : slots::RowPay(type, row, coins),
                run.rowHits[row], static_cast<double>(run.rowHits[row]) / static_cast<double>(run.pulls));
  }
  std::printf("pulls %" PRId64 ", coins bet %" PRId64 ", coins paid %" PRId64 ", jackpots %" PRId64
              ": return %.4f%%\n",
              run.pulls, run.coinsBet, run.creditsPaid, run.jackpotPulls, run.ReturnPercent());
  // Checked after the table is printed, so the figures of a failed run can still be read. The exit
  // code tells a script that they do not hold.
  if (!run.moneyConserved) {
    std::printf("error: the bank and the machine disagreed after a pull\n");
    return 1;
  }
  return 0;
}

}  // namespace

int RunSlots(const Arguments& args) {
  int64_t type = 0, coins = 1, pulls = 100000, seed = 1;
  std::string error;
  if (!args.Number("--type", 0, slots::kTypeCount - 1, &type, &error)) {
    return Refuse("slots", error);
  }
  // The coin limit differs by machine, so the type has to be read and checked before the coins.
  // Reading them in one condition would test the coins against the wrong limit.
  const int32_t most = slots::MachineTypeOf(static_cast<int32_t>(type)).maxCoins;
  if (!args.Number("--coins", 1, most, &coins, &error)) {
    return Refuse("slots", error);
  }
  if (args.Has("--exact")) {
    // Refused instead of ignored, so nobody takes an exact result for a sampled one. This test
    // must come before the return below, as the sampled options are not looked at on this path.
    if (args.Has("--pulls") || args.Has("--seed")) {
      return Refuse("slots", "--exact takes no --pulls or --seed");
    }
    return RunExact(static_cast<int32_t>(type), static_cast<int32_t>(coins));
  }
  if (!args.Number("--pulls", 1, kMaxRounds, &pulls, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("slots", error);
  }
  return RunSampled(static_cast<int32_t>(type), static_cast<int32_t>(coins), pulls, seed);
}

}  // namespace tablesim
