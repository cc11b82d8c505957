// tablesim videopoker --type T --coins C (--hands N [--seed S] | --exact
// [--threads K]): plays the hold advice on one machine type. Sampled, it
// plays N hands through the machine's own bet, deal, hold, draw and pay code;
// exact, it counts every deal and every draw of the advised hold.

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <thread>

#include "games/videopoker/rules/VPExactReturn.h"
#include "games/videopoker/rules/VPSimulation.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {
namespace {

// Computes the exact return and prints each row with its probability. The timing covers the
// computation alone, not the printing, so it can be used to compare thread counts.
int RunExact(int32_t type, int32_t coins, int32_t threads) {
  const auto start = std::chrono::steady_clock::now();
  const videopoker::ExactReturn r = videopoker::ComputeExactReturn(type, coins, threads);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(type);
  std::printf("videopoker: type %d \"%s\", %d coin%s, exact over %" PRId64 " deals (%d thread%s, %.2f s)\n", type,
              mt.title, coins, coins == 1 ? "" : "s", r.deals, threads, threads == 1 ? "" : "s", seconds);
  std::printf("%-22s %8s %14s\n", "row", "pays", "probability");
  // The index one past the paying rows stands for a losing hand. It has no entry in the row names
  // and no payout, so both are replaced, while RowProbability() accepts it.
  for (int32_t row = 0; row <= mt.rowCount; ++row) {
    const bool lose = row == mt.rowCount;
    std::printf("%-22s %8d %14.10f\n", lose ? "no win" : mt.rowNames[row],
                lose ? 0 : videopoker::PayoutCredits(type, row, coins), r.RowProbability(row));
  }
  // Both parts of the fraction are turned into text by ToDecimal(), so the exact value is shown
  // next to the rounded percentage.
  std::printf("return: %s / %s = %.6f%%\n", videopoker::ToDecimal(r.returnNumerator).c_str(),
              videopoker::ToDecimal(r.returnDenominator).c_str(), r.ReturnPercent());
  return 0;
}

// Plays the sampled form and prints counted rows in the layout of RunExact(), so the two can be
// compared row by row. The caller's range check keeps the number of hands at 1 or more, which the
// frequencies divide by.
int RunSampled(int32_t type, int32_t coins, long long hands, unsigned long seed) {
  const videopoker::SimulationRun run = videopoker::SimulateHands(type, coins, hands, static_cast<uint32_t>(seed));
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(type);
  std::printf("videopoker: type %d \"%s\", %d coin%s, %" PRId64 " hands, seed %lu\n", type, mt.title, coins,
              coins == 1 ? "" : "s", run.hands, seed);
  std::printf("%-22s %8s %12s %12s\n", "row", "pays", "hands", "frequency");
  for (int32_t row = 0; row <= mt.rowCount; ++row) {
    const bool lose = row == mt.rowCount;
    std::printf("%-22s %8d %12" PRId64 " %12.8f\n", lose ? "no win" : mt.rowNames[row],
                lose ? 0 : videopoker::PayoutCredits(type, row, coins), run.rows[row],
                static_cast<double>(run.rows[row]) / static_cast<double>(run.hands));
  }
  // The figure after +- is half the width of the 95% interval: 99.50% +- 0.20% means 99.30% to
  // 99.70%. More hands narrow it, roughly by half for four times as many.
  std::printf("bet %" PRId64 " coins, won %" PRId64 " credits: return %.4f%% +- %.4f%% (95%%)\n", run.coinsBet,
              run.creditsWon, run.ReturnPercent(), run.HalfInterval95());
  // A disagreement is reported after the full table and makes the exit code 1, so the printed
  // return should not be used when it appears.
  if (!run.moneyConserved) {
    std::printf("error: the bank and the machine disagreed after a hand\n");
    return 1;
  }
  return 0;
}

}  // namespace

int RunVideoPoker(const Arguments& args) {
  int64_t type = 0, coins = 5, threads = 0, hands = 100000, seed = 1;
  const unsigned cores = std::thread::hardware_concurrency();
  // The core count may come back as 0 when it is unknown, and one thread is used then. This is
  // only the default; --threads replaces it.
  threads = cores == 0 ? 1 : cores;
  std::string error;
  // The coin limit is the same for all types here, so both options can be checked in one
  // condition. The test stops at the first failure, so the message names that option.
  if (!args.Number("--type", 0, videopoker::kMachineTypeCount - 1, &type, &error) ||
      !args.Number("--coins", 1, videopoker::kMaxCoins, &coins, &error)) {
    return Refuse("videopoker", error);
  }
  // The exact path returns from inside this block, so the checks below it apply to sampled runs
  // only. Each path refuses the options that belong to the other.
  if (args.Has("--exact")) {
    if (args.Has("--hands") || args.Has("--seed")) return Refuse("videopoker", "--exact takes no --hands or --seed");
    if (!args.Number("--threads", 1, 256, &threads, &error)) return Refuse("videopoker", error);
    return RunExact(static_cast<int32_t>(type), static_cast<int32_t>(coins), static_cast<int32_t>(threads));
  }
  // A sampled run makes no use of the thread count, so giving one is refused instead of being
  // silently dropped.
  if (args.Has("--threads")) return Refuse("videopoker", "--threads goes with --exact");
  if (!args.Number("--hands", 1, kMaxRounds, &hands, &error) || !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("videopoker", error);
  }
  return RunSampled(static_cast<int32_t>(type), static_cast<int32_t>(coins), hands, static_cast<unsigned long>(seed));
}

}  // namespace tablesim
