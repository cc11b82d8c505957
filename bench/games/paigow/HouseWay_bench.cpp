// Speed of the pai gow rules: setting one holding by the house way (the
// table's target is under a microsecond), its hand type, the legality test of
// a split, and the exhaustive check's rate over a slice of the holdings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "games/paigow/rules/PaigowAI.h"
#include "games/paigow/rules/PaigowSettlement.h"
#include "games/paigow/rules/PaigowSweep.h"
#include "platform/system/Random.h"

namespace {

using paigow::CardByte;

// A spread of dealt holdings in hand order; with the joker in a few of them
// as often as the deck deals it.
std::vector<std::array<CardByte, paigow::kHoldingSize>> Holdings(uint32_t seed, size_t count) {
  Random random;
  random.Seed(seed);
  CardByte deck[paigow::kDeckSize];
  for (int32_t i = 0; i < paigow::kDeckSize; ++i) deck[i] = paigow::DeckCard(i);
  std::vector<std::array<CardByte, paigow::kHoldingSize>> out(count);
  for (auto& h : out) {
    for (int32_t i = 0; i < paigow::kHoldingSize; ++i) std::swap(deck[i], deck[i + random.Range(paigow::kDeckSize - i)]);
    paigow::ToHandOrder(deck, h.data());
  }
  return out;
}

void BM_HouseWay(benchmark::State& state) {
  const auto holdings = Holdings(1, 4096);
  paigow::PaigowAI ai;
  size_t i = 0;
  for (auto _ : state) {
    CardByte a, b;
    ai.HouseWay(holdings[i++ & 4095].data(), &a, &b);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HouseWay);

// Holdings with a second joker straight: the rule runs twice and the two
// splits are valued against each other.
void BM_HouseWaySecondStraight(benchmark::State& state) {
  auto all = Holdings(2, 400000);
  paigow::PaigowAI ai;
  std::vector<std::array<CardByte, paigow::kHoldingSize>> holdings;
  for (const auto& h : all) {
    ai.Analyse(h.data());
    if (ai.alternativeRun.length >= 5) holdings.push_back(h);
  }
  if (holdings.empty()) {
    state.SkipWithError("no holding with a second straight");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    CardByte a, b;
    ai.HouseWay(holdings[i++ % holdings.size()].data(), &a, &b);
    benchmark::DoNotOptimize(a);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HouseWaySecondStraight);

// The analysis alone: every value and every rule starts from it.
void BM_Analyse(benchmark::State& state) {
  const auto holdings = Holdings(5, 4096);
  paigow::PaigowAI ai;
  size_t i = 0;
  for (auto _ : state) {
    ai.Analyse(holdings[i++ & 4095].data());
    benchmark::DoNotOptimize(ai.straightRun.length);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Analyse);

void BM_HandType(benchmark::State& state) {
  const auto holdings = Holdings(3, 4096);
  paigow::PaigowAI ai;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ai.HandType(holdings[i++ & 4095].data()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandType);

void BM_IsLegalSplit(benchmark::State& state) {
  const auto holdings = Holdings(4, 4096);
  paigow::PaigowAI ai;
  size_t i = 0;
  for (auto _ : state) {
    const auto& h = holdings[i++ & 4095];
    benchmark::DoNotOptimize(ai.IsLegalSplit(h.data(), h[5], h[6]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsLegalSplit);

// The exhaustive check over the holdings whose lowest card is deck index 20
// (C(32, 6) = 906,192 holdings, each set and checked), on all cores.
void BM_SweepSlice(benchmark::State& state) {
  const int32_t threads = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  int64_t holdings = 0;
  for (auto _ : state) {
    const paigow::SweepReport r = paigow::SweepHoldings(threads, 20, 20);
    holdings += r.holdings;
    benchmark::DoNotOptimize(r.faulty);
  }
  state.SetItemsProcessed(holdings);
  state.counters["threads"] = threads;
}
BENCHMARK(BM_SweepSlice)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
