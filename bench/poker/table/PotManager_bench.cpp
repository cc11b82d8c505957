// Speed of the pot manager: one action of a betting round, and a whole hand's
// books from the deal to the last level paid.

#include <benchmark/benchmark.h>

#include "poker/table/PotManager.h"

namespace poker {
namespace {

// A round of eight: a bet, calls and raises up to the cap, then calls to the
// end; about 20 actions. The time per action is the round's time / actions.
int PlayRound(PotManager& pm) {
  pm.Init(8);
  pm.StartBettingRound(0, 3);
  int actions = 0;
  int16_t answer = pm.Bet(2);
  ++actions;
  while (answer >= 0) {
    if (pm.CanRaise() && (answer & 1)) {
      answer = pm.Raise(2);
    } else {
      answer = pm.Call();
    }
    ++actions;
  }
  return actions;
}

void BM_PotManagerAction(benchmark::State& state) {
  PotManager pm;
  int64_t actions = 0;
  for (auto _ : state) {
    actions += PlayRound(pm);
    benchmark::DoNotOptimize(pm.GetPot());
  }
  state.counters["ns/action"] =
      benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PotManagerAction);

void BM_PotManagerCheck(benchmark::State& state) {
  PotManager pm;
  pm.Init(8);
  pm.StartBettingRound(0, 3);
  for (auto _ : state) {
    // Eight checks end a round; open the next one right away.
    if (pm.Check() < 0) pm.StartBettingRound(0, 3);
    benchmark::DoNotOptimize(pm.GetCurrentPosition());
  }
}
BENCHMARK(BM_PotManagerCheck);

// Side pots: all in at three heights, then every level shown down and split.
void BM_PotManagerShowdownWithSidePots(benchmark::State& state) {
  PotManager pm;
  for (auto _ : state) {
    pm.Init(6);
    pm.StartBettingRound(0, 8);
    pm.BetAllIn(10);
    pm.RaiseAllIn(10);
    pm.RaiseAllIn(20);
    pm.Raise(20);
    pm.Call();
    pm.Call();
    while (pm.StartShowdown()) {
      for (int16_t p = pm.NextShowdownSeat(); p >= 0; p = pm.NextShowdownSeat()) {
        pm.SetShownHand(p, HandValue(kPair, HandRank(static_cast<uint8_t>(2 + p % 3))));
      }
      benchmark::DoNotOptimize(pm.FindPotWinner(kHighSide));
    }
  }
}
BENCHMARK(BM_PotManagerShowdownWithSidePots);

}  // namespace
}  // namespace poker
