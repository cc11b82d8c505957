// tablesim keno --games N [--seed S]: every kind of ticket at every price it
// can be bought at plays N games through the keno rules' drawing and pay
// table; prints what each staked, what came back and the return per dollar
// with its 95% interval and the exact value.
// tablesim keno --exact: the exact return per dollar of each from the
// hypergeometric odds, as a reduced fraction and a percentage.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "games/keno/rules/KenoOdds.h"
#include "tools/tablesim/Arguments.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

/// The most games one run plays: a plan's purse stays within its dollars.
constexpr int64_t kMaxKenoGames = 10000000;

int RunExact() {
  std::printf("keno: exact return per dollar of one game, C(80,20) = %s drawings\n",
              keno::Int128Text(keno::AllDrawings()).c_str());
  std::printf("%-22s %10s  %s\n", "ticket", "return%", "return per dollar");
  for (int32_t i = 0; i < keno::kPlanCount; ++i) {
    const keno::TicketPlan& plan = keno::AllPlans()[i];
    const keno::ExactReturn r = keno::ExactPlanReturn(plan);
    std::printf("%-22s %10.4f  %s/%s\n", keno::PlanName(plan).c_str(), 100.0 * r.Value(),
                keno::Int128Text(r.numerator).c_str(), keno::Int128Text(r.denominator).c_str());
  }
  return 0;
}

int RunGames(int64_t games, int64_t seed) {
  const keno::SimulationRun run = keno::Simulate(games, static_cast<uint32_t>(seed));
  std::printf("keno: %" PRId64 " games, seed %" PRId64 ", one ticket of each kind at each price every game\n",
              run.games, seed);
  std::printf("%-22s %14s %14s %9s %19s %9s\n", "ticket", "staked", "returned", "return%", "95% interval",
              "exact%");
  int64_t outside = 0;
  for (int32_t i = 0; i < keno::kPlanCount; ++i) {
    const keno::TicketPlan& plan = keno::AllPlans()[i];
    const keno::PlanTotals& t = run.plans[i];
    const keno::ExactReturn exact = keno::ExactPlanReturn(plan);
    const double ret = static_cast<double>(t.returned) / static_cast<double>(t.staked);
    const double half = 1.96 * std::sqrt(exact.variance / static_cast<double>(run.games));
    const bool within = std::fabs(ret - exact.Value()) <= half;
    if (!within) ++outside;
    std::printf("%-22s %14" PRId64 " %14" PRId64 " %9.3f %8.3f..%-8.3f %9.3f%s\n", keno::PlanName(plan).c_str(),
                t.staked, t.returned, 100.0 * ret, 100.0 * (exact.Value() - half), 100.0 * (exact.Value() + half),
                100.0 * exact.Value(), within ? "" : "  (outside)");
  }
  // The kinds share every drawing and their picks overlap (1, 2, ...), so a
  // lucky or unlucky run moves many of them at once: misses come in groups.
  std::printf("%" PRId64 " of %d outside their 95%% interval (one in twenty on average; the kinds share their "
              "drawings, so misses come in groups)\n",
              outside, keno::kPlanCount);
  if (!run.moneyConserved) {
    std::printf("error: a ticket's purse disagreed with what it staked and won\n");
    return 1;
  }
  return 0;
}

}  // namespace

int RunKeno(const Arguments& args) {
  if (args.Has("--exact")) {
    if (args.Has("--games") || args.Has("--seed")) return Refuse("keno", "--exact takes no --games or --seed");
    return RunExact();
  }
  int64_t games = 100000, seed = 1;
  std::string error;
  if (!args.Number("--games", 1, kMaxKenoGames, &games, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("keno", error);
  }
  return RunGames(games, seed);
}

}  // namespace tablesim
