// Whole hands by the families' scripts, as the simulator plays them: eight
// computer players at a $10 table, every wait skipped, from the deal to the
// payout and the closing remark. One benchmark per game.

#include <benchmark/benchmark.h>

#include <array>

#include "platform/system/Random.h"
#include "poker/draw/DrawFamily.h"
#include "poker/game/PokerSimulation.h"
#include "poker/holdem/HoldemFamily.h"
#include "poker/stud/StudFamily.h"

namespace {

void BM_ScriptedHand(benchmark::State& state) {
  poker::InstallHoldemFamily();
  poker::InstallDrawFamily();
  poker::InstallStudFamily();
  const auto type = static_cast<int32_t>(state.range(0));
  Random random;
  random.Seed(11);
  SetApplicationRandom(&random);
  poker::PokerGame game(type, 11);
  game.SetLimits(10);
  std::array<Purse, poker::kSeatCount> purses;
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    purses[s] = Purse(Money{1000, 0});
    game.SeatPlayer(s, poker::kComputerPlayer, s, &purses[s]);
  }
  int64_t hands = 0;
  for (auto _ : state) {
    for (Purse& purse : purses) {
      if (purse.GetMoney().dollars < game.GetLateBet()) purse = Purse(Money{1000, 0});
    }
    const poker::HandOutcome outcome = poker::PlayScriptedHand(game);
    if (!outcome.played) {
      state.SkipWithError("the hand did not end");
      break;
    }
    ++hands;
  }
  SetApplicationRandom(nullptr);
  state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedHand)
    ->ArgName("game")
    ->Arg(poker::kTexasHoldem)
    ->Arg(poker::kOmahaHoldem)
    ->Arg(poker::kOmahaHiLo)
    ->Arg(poker::kSevenStud)
    ->Arg(poker::kSevenStudHiLo)
    ->Arg(poker::kFiveDraw)
    ->Arg(poker::kFiveDrawLowball);

}  // namespace
