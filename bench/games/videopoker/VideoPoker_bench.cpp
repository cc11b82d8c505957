// Video poker: one hand dealt, advised and drawn through the machine's rules,
// and the exact return of a machine type counted on one core.

#include <benchmark/benchmark.h>

#include "games/videopoker/rules/VPExactReturn.h"
#include "games/videopoker/rules/VPGame.h"

namespace {

void BM_DealAdviseDraw(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  Purse purse(MakeMoney(1000000000, 0));
  videopoker::VPGame game(type, 1, purse, 5);
  game.InsertCredits(100000000);
  for (auto _ : state) {
    if (game.Credits() < 5) game.InsertCredits(1000000);
    game.BetMax();
    game.Deal();
    game.HoldAdvised();
    benchmark::DoNotOptimize(game.Draw());
  }
}
BENCHMARK(BM_DealAdviseDraw)->DenseRange(0, 10);

void BM_ExactReturnOneCore(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    const videopoker::ExactReturn r = videopoker::ComputeExactReturn(type, 5, 1);
    state.counters["return%"] = r.ReturnPercent();
  }
}
BENCHMARK(BM_ExactReturnOneCore)->DenseRange(0, 10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
