// tablesim craps --rolls N [--seed S] [--unit D] [--odds M] [--working]: one
// player keeps a bet of every kind on the craps table for N rolls; prints each
// kind's staked and returned money and its return.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/craps/rules/BetSurvey.h"
#include "tools/tablesim/Modes.h"

namespace {
/// The high-stakes table's minimum, and the largest unit the survey stakes.
constexpr int64_t kMinUnit = 100;
constexpr int64_t kMaxUnit = 1000000;
}  // namespace

int tablesim::RunCraps(const Arguments& args) {
  craps::SurveyOptions options;
  int64_t rolls = options.rolls, seed = options.seed, unit = options.unit, odds = options.freeOddsMultiple;
  std::string error;
  // The unit and the odds multiple are held where every stake and payout of
  // the table (odds up to the multiple, lay bets at up to 2 to 1) stays far
  // inside 32-bit dollars.
  const bool ok = args.Number("--rolls", 1, tablesim::kMaxRounds, &rolls, &error) &&
                  args.Number("--seed", 0, tablesim::kMaxSeed, &seed, &error) &&
                  args.Number("--unit", kMinUnit, kMaxUnit, &unit, &error) &&
                  args.Choice("--odds", {1, 2, 3, 5, 10}, &odds, &error);
  if (!ok) {
    return Refuse("craps", error);
  }
  options.rolls = rolls;
  options.seed = static_cast<uint32_t>(seed);
  options.unit = static_cast<int32_t>(unit);
  options.freeOddsMultiple = static_cast<int32_t>(odds);
  if (args.Has("--working")) options.allBetsWorking = true;
  craps::SurveyResult result = craps::RunBetSurvey(options);
  std::printf("craps: %" PRId64 " rolls, seed %u, unit $%d, %dX odds, bets %s on the come-out\n", result.rolls,
              options.seed, options.unit, options.freeOddsMultiple, options.allBetsWorking ? "working" : "off");
  std::printf("%-4s %-20s %12s %18s %18s %9s\n", "kind", "name", "decisions", "staked", "returned", "return");
  int64_t staked = 0;
  int64_t returned = 0;
  for (int32_t kind = 0; kind < craps::kKindCount; ++kind) {
    const craps::KindTally& t = result.kinds[kind];
    double percent = t.staked > 0 ? 100.0 * static_cast<double>(t.returned) / static_cast<double>(t.staked) : 0.0;
    std::printf("%-4d %-20s %12" PRId64 " %18.2f %18.2f %8.3f%%\n", kind, craps::kKindNames[kind], t.decisions,
                static_cast<double>(t.staked) / 100.0, static_cast<double>(t.returned) / 100.0, percent);
    staked += t.staked;
    returned += t.returned;
  }
  std::printf("%-25s %12s %18.2f %18.2f %8.3f%%\n", "all kinds", "", static_cast<double>(staked) / 100.0,
              static_cast<double>(returned) / 100.0,
              staked > 0 ? 100.0 * static_cast<double>(returned) / static_cast<double>(staked) : 0.0);
  return 0;
}
