// tablesim craps --rolls N [--seed S] [--unit D] [--odds M] [--working]: one
// player keeps a bet of every kind on the craps table for N rolls; prints each
// kind's staked and returned money and its return.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/craps/rules/BetSurvey.h"
#include "tools/tablesim/Modes.h"

int tablesim::RunCraps(int argc, char** argv) {
  craps::SurveyOptions options;
  options.rolls = std::strtoll(tablesim::FlagValue(argc, argv, "--rolls", "1000000"), nullptr, 10);
  options.seed = static_cast<uint32_t>(std::strtoul(tablesim::FlagValue(argc, argv, "--seed", "1"), nullptr, 10));
  options.unit = std::atoi(tablesim::FlagValue(argc, argv, "--unit", "1320"));
  options.freeOddsMultiple = std::atoi(tablesim::FlagValue(argc, argv, "--odds", "2"));
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--working") == 0) options.allBetsWorking = true;
  }
  if (options.rolls <= 0 || options.unit < 100) {
    std::fprintf(stderr, "tablesim craps: --rolls must be positive and --unit at least the $100 minimum\n");
    return 2;
  }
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
