// Video poker: one hand dealt, advised and drawn through the machine's rules,
// and the exact return of a machine type counted on one core.

#include <benchmark/benchmark.h>

#include <vector>

#include "games/videopoker/rules/VPExactReturn.h"
#include "games/videopoker/rules/VPGame.h"
#include "games/videopoker/rules/VPMachineTypes.h"

namespace {

void BM_DealAdviseDraw(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  Purse purse(MakeMoney(1000000000, 0));
  videopoker::VPGame game(type, 1, purse, 5);
  game.BuyCredits(100000000);
  for (auto _ : state) {
    if (game.Credits() < 5) game.BuyCredits(1000000);
    game.BetMax();
    game.Deal();
    game.HoldAdvised();
    benchmark::DoNotOptimize(game.Draw());
  }
}
BENCHMARK(BM_DealAdviseDraw)->DenseRange(0, 10);

// The deck's five-pass shuffle is most of a hand; the judgement and the
// advice of a dealt hand alone, over a spread of deals.
void BM_EvaluateAndAdvise(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  videopoker::VPDeck deck(videopoker::MachineTypeOf(type).joker, 9);
  std::vector<videopoker::VPHand> hands(4096);
  for (videopoker::VPHand& hand : hands) {
    deck.Shuffle();
    for (int32_t p = 0; p < videopoker::kHandSize; ++p) hand.AddSorted(deck.Deal(), p);
  }
  videopoker::VPBestHandAI ai;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ai.Advise(type, hands[i]));
    i = (i + 1) % hands.size();
  }
}
BENCHMARK(BM_EvaluateAndAdvise)->DenseRange(0, 10);

void BM_ExactReturnOneCore(benchmark::State& state) {
  const auto type = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    const videopoker::ExactReturn r = videopoker::ComputeExactReturn(type, 5, 1);
    state.counters["return%"] = r.ReturnPercent();
  }
}
BENCHMARK(BM_ExactReturnOneCore)->DenseRange(0, 10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
