// Speed of the computer players' parameter getters: a stored value, a mood
// rule with two draws, and a chance capped by the mood.

#include <benchmark/benchmark.h>

#include "platform/system/Random.h"
#include "poker/players/PokerPlayer.h"

namespace poker {
namespace {

struct Player {
  // SetApplicationRandom receives the address of this object's own member, so a Player must stay
  // where it was built: a copy would leave the global pointer aimed at the first one's generator.
  // The fixed seed makes each benchmark start from the same sequence of draws.
  Player(int16_t mood) {
    random.Seed(17);
    SetApplicationRandom(&random);
    player.InitModule(PokerAIModule::kTexas, 4);
    player.InitModule(PokerAIModule::kSevenStud, 4);
    player.InitModule(PokerAIModule::kBetSize, 4);
    player.SetTournamentMood(mood);
    player.SetBetSizeMode(2);
  }
  // This body runs before the members are destroyed, so the global pointer is cleared while random
  // still exists.
  ~Player() { SetApplicationRandom(nullptr); }
  Random random;
  PokerPlayer player;
};

void BM_GetterStored(benchmark::State& state) {
  Player p(2);
  for (auto _ : state) benchmark::DoNotOptimize(p.player.GetTexasStepDownChance());
}
BENCHMARK(BM_GetterStored);

void BM_GetterThresholdTwoDraws(benchmark::State& state) {
  // The range argument is the mood, so Arg(0), Arg(1) and Arg(3) time the same getter under three
  // moods.
  Player p(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(p.player.GetTexasRaiseThreshold(2));
}
BENCHMARK(BM_GetterThresholdTwoDraws)->Arg(0)->Arg(1)->Arg(3);

void BM_GetterPlayChance(benchmark::State& state) {
  Player p(3);
  for (auto _ : state) benchmark::DoNotOptimize(p.player.GetTexasPlayChance(3, 6));
}
BENCHMARK(BM_GetterPlayChance);

void BM_GetterStudBetChance(benchmark::State& state) {
  Player p(2);
  for (auto _ : state) benchmark::DoNotOptimize(p.player.GetSevenStudBetChance(3));
}
BENCHMARK(BM_GetterStudBetChance);

void BM_ChooseSpreadBet(benchmark::State& state) {
  Player p(0);
  for (auto _ : state) benchmark::DoNotOptimize(p.player.ChooseSpreadBet(5, 100));
}
BENCHMARK(BM_ChooseSpreadBet);

}  // namespace
}  // namespace poker
