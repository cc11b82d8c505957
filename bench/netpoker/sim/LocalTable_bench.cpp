// The local game among computer players without a window, as tablesim
// netpoker plays it: whole hands of five-card draw at a full table and a
// heads-up one (items = hands), and a thousand-hand run with its checks.

#include <benchmark/benchmark.h>

#include "netpoker/sim/KIVLocalTable.h"
#include "tests/support/SeededRandom.h"

namespace {

using namespace netpoker::sim;

void BM_LocalTableHand(benchmark::State& state) {
  tavlotest::SeededRandom seeded(17);
  const int32_t players = static_cast<int32_t>(state.range(0));
  auto table = std::make_unique<KIVLocalTable>(17, players);
  uint32_t tables = 0;
  for (auto _ : state) {
    KIVHandReport report = table->PlayHand();
    if (!report.played) {
      state.PauseTiming();
      table = std::make_unique<KIVLocalTable>(17 + ++tables, players);
      state.ResumeTiming();
      report = table->PlayHand();
    }
    benchmark::DoNotOptimize(report);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalTableHand)->Arg(8)->Arg(2);

void BM_TablesimThousandHands(benchmark::State& state) {
  uint32_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(KIVRunComputerHands(1000, seed++));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TablesimThousandHands)->Unit(benchmark::kMillisecond);

}  // namespace
