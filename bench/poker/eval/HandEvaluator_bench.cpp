// Speed of the hand evaluator: random hands, one thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <type_traits>
#include <vector>

#include "poker/eval/CardSet.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandKey.h"
#include "poker/eval/HandTables.h"

namespace poker {
namespace {

// The hands are dealt in advance: 4,096 of them (which stay in the processor's
// caches, as the hands of an analysis loop do) unless a benchmark asks for more.
constexpr int kHands = 1 << 12;

/// The natural card at deck position `i` (0 .. 51: clubs deuce to ace first).
CardCode DeckCard(int i) { return CardCode(CardRank(static_cast<uint8_t>(i % 13)), kNaturalSuits[i / 13]); }

/// `hands` random deals of `cards` distinct cards, one after another.
std::vector<CardCode> RandomDeals(int cards, unsigned seed, int hands = kHands) {
  std::mt19937 random(seed);
  std::array<CardCode, 52> deck;
  for (int i = 0; i < 52; ++i) deck[i] = DeckCard(i);
  std::vector<CardCode> deals;
  deals.reserve(static_cast<size_t>(hands) * cards);
  for (int h = 0; h < hands; ++h) {
    // A partial shuffle: the first `cards` cards of the deck are a fresh deal.
    for (int i = 0; i < cards; ++i)
      std::swap(deck[i], deck[i + std::uniform_int_distribution<int>(0, 51 - i)(random)]);
    deals.insert(deals.end(), deck.begin(), deck.begin() + cards);
  }
  return deals;
}

std::vector<CardSet> RandomSets(int cards, unsigned seed, int hands = kHands) {
  const std::vector<CardCode> deals = RandomDeals(cards, seed, hands);
  std::vector<CardSet> sets(hands);
  for (int h = 0; h < hands; ++h)
    for (int i = 0; i < cards; ++i) sets[h].Add(deals[static_cast<size_t>(h) * cards + i]);
  return sets;
}

/// Keeps a result from being optimised away. A small one is only demanded in a
/// register: DoNotOptimize's memory clobber would make every loop reload the
/// evaluator's table pointers, which a real loop keeps in registers.
template <typename T>
inline void Keep(const T& value) {
  if constexpr (std::is_trivially_copyable_v<T> && (sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8)) {
    using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
    const Bits bits = std::bit_cast<Bits>(value);
    asm volatile("" : : "r"(bits));
  } else {
    benchmark::DoNotOptimize(value);
  }
}

/// Times work(h) on the hands h = 0, 1, ... hands - 1, 0, 1 ... (hands a power of two).
template <typename Work>
void OverHands(benchmark::State& state, Work work, int hands = kHands) {
  size_t h = 0;
  for (auto _ : state) {
    Keep(work(h));
    h = (h + 1) & (hands - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void EvaluateSets(benchmark::State& state, int cards, const HandRules& rules, int hands = kHands) {
  const std::vector<CardSet> sets = RandomSets(cards, 1, hands);
  OverHands(state, [&](size_t h) { return sets[h].EvaluateHand(rules); }, hands);
}

void EvaluateCodes(benchmark::State& state, int cards, const HandRules& rules, int hands = kHands) {
  const std::vector<CardCode> deals = RandomDeals(cards, 2, hands);
  OverHands(state, [&](size_t h) { return EvaluateCards(deals.data() + h * cards, cards, rules); },
            hands);
}

/// The unchecked road for natural, distinct cards, from card codes (the hand size
/// known to the compiler, as it is to an analysis loop).
template <int Cards>
void EvaluateNatural(benchmark::State& state, const HandRules& rules, int hands = kHands) {
  const std::vector<CardCode> deals = RandomDeals(Cards, 2, hands);
  const NaturalEvaluator evaluator(rules);
  OverHands(state, [&](size_t h) { return evaluator.Evaluate(deals.data() + h * Cards, Cards); }, hands);
}

// The speed targets are measured on 10 million random hands dealt in advance (70 MB
// of cards for seven, far more than the caches hold, read in order as a caller's
// array of hands would be), walked with a pointer: each hand is independent of
// the one before, so the processor overlaps them as it would in any caller's loop.
constexpr int kManyHands = 10'000'000;

/// The 10 million deals of `Cards` cards, made once.
template <int Cards>
const std::vector<CardCode>& ManyDeals() {
  static const std::vector<CardCode> deals = RandomDeals(Cards, 7, kManyHands);
  return deals;
}

/// Times work(cards) on every deal of ManyDeals, in order, starting over at the end.
template <int Cards, typename Work>
void OverManyHands(benchmark::State& state, Work work) {
  const std::vector<CardCode>& deals = ManyDeals<Cards>();
  const CardCode* hand = deals.data();
  const CardCode* const end = hand + deals.size();
  for (auto _ : state) {
    Keep(work(hand));
    hand += Cards;
    if (hand == end) [[unlikely]] hand = deals.data();
  }
  state.SetItemsProcessed(state.iterations());
}

template <int Cards>
void EvaluateManyNatural(benchmark::State& state, const HandRules& rules) {
  const NaturalEvaluator evaluator(rules);
  OverManyHands<Cards>(state, [&](const CardCode* hand) { return evaluator.Evaluate(hand, Cards); });
}

void BM_SevenCardNatural10M(benchmark::State& state) { EvaluateManyNatural<7>(state, kHighRules); }
void BM_FiveCardNatural10M(benchmark::State& state) { EvaluateManyNatural<5>(state, kHighRules); }
void BM_SevenCardNaturalNumber10M(benchmark::State& state) {
  const NaturalEvaluator evaluator(kHighRules);
  OverManyHands<7>(state, [&](const CardCode* hand) { return evaluator.Number(hand, 7); });
}
// The walk alone: what the figures above include besides the evaluation.
void BM_LoopOverManyHands(benchmark::State& state) {
  OverManyHands<7>(state, [](const CardCode* hand) { return hand[6].code; });
}

// The loop alone: what every per-hand figure here includes besides the evaluation.
void BM_LoopOverHands(benchmark::State& state) {
  const std::vector<CardCode> deals = RandomDeals(7, 2);
  OverHands(state, [&](size_t h) { return deals[h * 7].code; });
}
void BM_SevenCardNatural(benchmark::State& state) { EvaluateNatural<7>(state, kHighRules); }
void BM_SevenCardNaturalManyHands(benchmark::State& state) {
  EvaluateNatural<7>(state, kHighRules, 1 << 20);
}
void BM_FiveCardNatural(benchmark::State& state) { EvaluateNatural<5>(state, kHighRules); }
void BM_SevenCardNaturalAceToFiveLow(benchmark::State& state) {
  EvaluateNatural<7>(state, kAceToFiveLowRules);
}
// Only the ordering number, without the value it stands for.
void BM_SevenCardNaturalNumber(benchmark::State& state) {
  const std::vector<CardCode> deals = RandomDeals(7, 2);
  const NaturalEvaluator evaluator(kHighRules);
  OverHands(state, [&](size_t h) { return evaluator.Number(deals.data() + h * 7, 7); });
}
// Hands kept as keys, as a fixed board with the players' hole cards added is.
void BM_SevenCardKeys(benchmark::State& state) {
  const std::vector<CardCode> deals = RandomDeals(7, 2);
  std::vector<HandKey> keys(kHands);
  for (int h = 0; h < kHands; ++h) keys[h] = HandKey::Of(deals.data() + h * 7, 7);
  const NaturalEvaluator evaluator(kHighRules);
  OverHands(state, [&](size_t h) { return evaluator.Evaluate(keys[h]); });
}

// All 133,784,560 seven-card hands, each key made from the six cards above it
// with one add; the values are tallied by number (in two tallies, so that equal
// numbers in a row do not wait for each other) and read once at the end.
void BM_EnumerateAllSevenCardHands(benchmark::State& state) {
  const KeyTables keys = NaturalEvaluator(kHighRules).Tables();  // a local copy stays in registers
  HandKey::Card deck[52];  // what each card adds, by deck position
  for (int i = 0; i < 52; ++i) deck[i] = HandKey::kCards[DeckCard(i).code];
  for (auto _ : state) {
    std::vector<uint32_t> tallies(2 << 16, 0);
    uint32_t* const even = tallies.data();
    uint32_t* const odd = even + (1 << 16);
    HandKey k[7];
    for (int a = 0; a < 46; ++a) {
      k[1] = k[0].Plus(deck[a]);
      for (int b = a + 1; b < 47; ++b) {
        k[2] = k[1].Plus(deck[b]);
        for (int c = b + 1; c < 48; ++c) {
          k[3] = k[2].Plus(deck[c]);
          for (int d = c + 1; d < 49; ++d) {
            k[4] = k[3].Plus(deck[d]);
            for (int e = d + 1; e < 50; ++e) {
              k[5] = k[4].Plus(deck[e]);
              for (int f = e + 1; f < 51; ++f) {
                k[6] = k[5].Plus(deck[f]);
                int g = f + 1;
                for (; g + 1 < 52; g += 2) {
                  ++even[keys.Number(k[6].Plus(deck[g]))];
                  ++odd[keys.Number(k[6].Plus(deck[g + 1]))];
                }
                if (g < 52) ++even[keys.Number(k[6].Plus(deck[g]))];
              }
            }
          }
        }
      }
    }
    long hands = 0, straightFlushes = 0;
    for (int n = 0; n < (1 << 16); ++n) {
      const long count = even[n] + odd[n];
      if (count == 0) continue;
      hands += count;
      if (keys.values[n].GetCategory() == kStraightFlush) straightFlushes += count;
    }
    if (hands != 133784560 || straightFlushes != 41584) state.SkipWithError("wrong counts");
    benchmark::DoNotOptimize(hands);
  }
}

void BM_SevenCardHigh(benchmark::State& state) { EvaluateSets(state, 7, kHighRules); }
void BM_SevenCardHighCodes(benchmark::State& state) { EvaluateCodes(state, 7, kHighRules); }
// A million hands, far more than the caches hold: each hand's cards come from memory.
void BM_SevenCardHighManyHands(benchmark::State& state) {
  EvaluateSets(state, 7, kHighRules, 1 << 20);
}
void BM_SevenCardHighCodesManyHands(benchmark::State& state) {
  EvaluateCodes(state, 7, kHighRules, 1 << 20);
}
void BM_FiveCardHigh(benchmark::State& state) { EvaluateSets(state, 5, kHighRules); }
void BM_FiveCardHighCodes(benchmark::State& state) { EvaluateCodes(state, 5, kHighRules); }
void BM_SevenCardAceToFiveLow(benchmark::State& state) { EvaluateSets(state, 7, kAceToFiveLowRules); }
void BM_SevenCardLowStraightsCount(benchmark::State& state) {
  EvaluateSets(state, 7, kLowStraightsFlushesCountRules);
}

void Omaha(benchmark::State& state, const HandRules& rules) {
  const std::vector<CardCode> deals = RandomDeals(9, 3);
  std::vector<CardSet> holes(kHands), boards(kHands);
  for (int h = 0; h < kHands; ++h)
    for (int i = 0; i < 9; ++i) (i < 4 ? holes : boards)[h].Add(deals[static_cast<size_t>(h) * 9 + i]);
  OverHands(state, [&](size_t h) { return holes[h].EvaluateOmahaHand(boards[h], rules); });
}

void BM_OmahaHigh(benchmark::State& state) { Omaha(state, kHighRules); }
void BM_OmahaAceToFiveLow(benchmark::State& state) { Omaha(state, kAceToFiveLowRules); }

void BM_SevenCardBestFive(benchmark::State& state) {
  const std::vector<CardSet> sets = RandomSets(7, 4);
  OverHands(state, [&](size_t h) { return sets[h].BestFiveCards(kHighRules); });
}

// The evaluation steps without tables: what wild-card hands cost.
void BM_SevenCardHighBySteps(benchmark::State& state) {
  const std::vector<CardCode> deals = RandomDeals(7, 5);
  OverHands(state, [&](size_t h) { return detail::EvaluateBySteps(deals.data() + h * 7, 7, kHighRules); });
}

void BM_SevenCardWithWild(benchmark::State& state) {
  std::vector<CardSet> sets = RandomSets(6, 6);
  for (CardSet& s : sets) s.Add(kWildCard);
  OverHands(state, [&](size_t h) { return sets[h].EvaluateHand(kHighRules); });
}

// Building one rule set's tables (done once, on first use).
void BM_BuildHighTables(benchmark::State& state) {
  tables::IndexFor(0);  // the shared multiset maps are built once for all rule sets
  for (auto _ : state) benchmark::DoNotOptimize(tables::BuildTables(kHighRules));
}
void BM_BuildAceToFiveTables(benchmark::State& state) {
  tables::IndexFor(0);
  for (auto _ : state) benchmark::DoNotOptimize(tables::BuildTables(kAceToFiveLowRules));
}
// Everything a session that plays every variant builds: the maps and the four
// rule sets of the game.
void BM_BuildAllGameTables(benchmark::State& state) {
  for (auto _ : state) {
    for (int n = 0; n <= tables::kMaxTableCards; ++n) benchmark::DoNotOptimize(tables::MultisetIndex(n));
    for (const HandRules& rules : {kHighRules, kAceToFiveLowRules, kLowAceEitherRules,
                                   kLowStraightsFlushesCountRules})
      benchmark::DoNotOptimize(tables::BuildTables(rules));
  }
}
void BM_BuildMultisetMaps(benchmark::State& state) {
  for (auto _ : state)
    for (int n = 0; n <= tables::kMaxTableCards; ++n) benchmark::DoNotOptimize(tables::MultisetIndex(n));
}

// POKER_BENCH_ITERATIONS=N runs every benchmark exactly N times: two runs under
// callgrind with different N give the instructions of one iteration.
void Counted(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("POKER_BENCH_ITERATIONS")) b->Iterations(std::atol(n));
}

BENCHMARK(BM_SevenCardNatural10M)->Apply(Counted);
BENCHMARK(BM_FiveCardNatural10M)->Apply(Counted);
BENCHMARK(BM_SevenCardNaturalNumber10M)->Apply(Counted);
BENCHMARK(BM_LoopOverManyHands)->Apply(Counted);
BENCHMARK(BM_LoopOverHands)->Apply(Counted);
BENCHMARK(BM_SevenCardNatural)->Apply(Counted);
BENCHMARK(BM_SevenCardNaturalManyHands)->Apply(Counted);
BENCHMARK(BM_SevenCardNaturalNumber)->Apply(Counted);
BENCHMARK(BM_SevenCardKeys)->Apply(Counted);
BENCHMARK(BM_FiveCardNatural)->Apply(Counted);
BENCHMARK(BM_SevenCardNaturalAceToFiveLow)->Apply(Counted);
BENCHMARK(BM_EnumerateAllSevenCardHands)->Unit(benchmark::kMillisecond)->Apply(Counted);
BENCHMARK(BM_SevenCardHigh)->Apply(Counted);
BENCHMARK(BM_SevenCardHighCodes)->Apply(Counted);
BENCHMARK(BM_SevenCardHighManyHands)->Apply(Counted);
BENCHMARK(BM_SevenCardHighCodesManyHands)->Apply(Counted);
BENCHMARK(BM_FiveCardHigh)->Apply(Counted);
BENCHMARK(BM_FiveCardHighCodes)->Apply(Counted);
BENCHMARK(BM_SevenCardAceToFiveLow)->Apply(Counted);
BENCHMARK(BM_SevenCardLowStraightsCount)->Apply(Counted);
BENCHMARK(BM_OmahaHigh)->Apply(Counted);
BENCHMARK(BM_OmahaAceToFiveLow)->Apply(Counted);
BENCHMARK(BM_SevenCardBestFive)->Apply(Counted);
BENCHMARK(BM_SevenCardHighBySteps)->Apply(Counted);
BENCHMARK(BM_SevenCardWithWild)->Apply(Counted);
BENCHMARK(BM_BuildHighTables)->Unit(benchmark::kMillisecond)->Apply(Counted);
BENCHMARK(BM_BuildAceToFiveTables)->Unit(benchmark::kMillisecond)->Apply(Counted);
BENCHMARK(BM_BuildMultisetMaps)->Unit(benchmark::kMillisecond)->Apply(Counted);
BENCHMARK(BM_BuildAllGameTables)->Unit(benchmark::kMillisecond)->Apply(Counted);

}  // namespace
}  // namespace poker
