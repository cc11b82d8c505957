// Speed of the analysis calls a computer player makes for one decision.

#include <benchmark/benchmark.h>

#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/LowballClasses.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/analysis/PartialHoldings.h"
#include "poker/analysis/StudOutcomes.h"

namespace poker {
namespace {

// Times single calls into the hold'em, Omaha, stud and lowball analysis functions on fixed cards,
// so that runs can be compared with each other. The hold'em and Omaha benchmarks draw on shared
// constants for hole cards and boards, while most of the stud ones build their own hand before the
// timed loop. Each loop passes a result to DoNotOptimize, which makes the compiler treat it as
// used. Registration at the end makes the benchmarks known to the library and sets their unit.
CardCode C(CardRank r, CardSuit s) { return CardCode(r, s); }

// Ace and king of spades pair the king on the flop and share a suit with its seven, so the hand
// holds both a made pair and flush chances.
const CardSet kHoldemHole = {C(kRankAce, kSuitSpades), C(kRankKing, kSuitSpades)};
const CardSet kFlop = {C(kRankSeven, kSuitSpades), C(kRankDeuce, kSuitHearts), C(kRankKing, kSuitDiamonds)};
// Built from kFlop, so it must stay below it: constants in one source file are initialised in
// order of definition.
const CardSet kRiver = kFlop + CardSet{C(kRankNine, kSuitSpades), C(kRankFour, kSuitClubs)};
// On the river board the deuce is paired, so the best low using two hole cards is 9-7-4-2-A.
const CardSet kOmahaHole = {C(kRankAce, kSuitSpades), C(kRankDeuce, kSuitSpades),
                            C(kRankKing, kSuitHearts), C(kRankQueen, kSuitHearts)};

// The mask must be filled before the known cards are removed; the other order would put them back.
CardMask Unseen(const CardSet& known) {
  CardMask m;
  m.Fill();
  m.RemoveSet(known);
  return m;
}

void BM_HoldemRateFlop(benchmark::State& state) {
  for (auto _ : state) {
    int32_t l, t, w;
    // Five known cards leave 47 unseen, which make 1,081 possible two-card holdings.
    RateAgainstAllHoleCards(kHoldemHole, kFlop, l, t, w, 0);
    benchmark::DoNotOptimize(l + t + w);
  }
}
void BM_HoldemRatePreflop(benchmark::State& state) {
  for (auto _ : state) {
    int32_t l, t, w;
    // With no board, 50 cards are unseen and the possible holdings rise to 1,225.
    RateAgainstAllHoleCards(kHoldemHole, CardSet(), l, t, w, 0);
    benchmark::DoNotOptimize(l + t + w);
  }
}
void BM_HoldemNextCard(benchmark::State& state) {
  for (auto _ : state) {
    int32_t a, b, c, d;
    // The nine makes four spades with the hole cards, leaving nine more to complete the flush. The
    // board is joined inside the loop, so that small cost is timed too.
    CountNextCardImprovements(kHoldemHole, kFlop + CardSet{C(kRankNine, kSuitSpades)}, a, b, c, d);
    benchmark::DoNotOptimize(a + b + c + d);
  }
}
void BM_OmahaRateHighRiver(benchmark::State& state) {
  for (auto _ : state) {
    int32_t l, t, w;
    RateOmahaHand(kOmahaHole, kRiver, l, t, w, 1);
    benchmark::DoNotOptimize(l + t + w);
  }
}
void BM_OmahaRateLowRiver(benchmark::State& state) {
  for (auto _ : state) {
    int32_t l, t, w;
    // Only the last argument differs from the high benchmark, so the two timings compare directly.
    RateOmahaHand(kOmahaHole, kRiver, l, t, w, 0);
    benchmark::DoNotOptimize(l + t + w);
  }
}
void BM_OmahaOutsFlop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CountOmahaOuts(kOmahaHole, kFlop));
}
void BM_OmahaLowOutsFlop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CountOmahaLowOuts(kOmahaHole, kFlop));
}
// Before the flop the flush counters walk every five-card board.
void BM_OmahaOutsEmptyBoard(benchmark::State& state) {
  // Four hole cards leave 48 unseen, giving 1,712,304 possible boards.
  for (auto _ : state) benchmark::DoNotOptimize(CountOmahaOuts(kOmahaHole, CardSet()));
}
void BM_SevenStudFiveHeld(benchmark::State& state) {
  const CardSet hand = {C(kRankAce, kSuitSpades), C(kRankKing, kSuitSpades), C(kRankSeven, kSuitHearts),
                        C(kRankSeven, kSuitDiamonds), C(kRankDeuce, kSuitClubs)};
  // Made before the loop so that only the counting is timed.
  const CardMask unseen = Unseen(hand);
  for (auto _ : state) {
    int16_t counts[10];
    CountSevenStudOutcomes(hand, unseen, counts);
    benchmark::DoNotOptimize(counts[0]);
  }
}
void BM_FiveStudTwoHeld(benchmark::State& state) {
  const CardMask unseen = Unseen(kHoldemHole);
  for (auto _ : state) {
    int16_t counts[10];
    CountFiveStudOutcomes(kHoldemHole, unseen, counts);
    benchmark::DoNotOptimize(counts[0]);
  }
}
void BM_StudLowOutcomesFiveHeld(benchmark::State& state) {
  const CardSet hand = {C(kRankAce, kSuitSpades), C(kRankDeuce, kSuitSpades), C(kRankSeven, kSuitHearts),
                        C(kRankNine, kSuitDiamonds), C(kRankKing, kSuitClubs)};
  for (auto _ : state) {
    int16_t counts[10];
    CountLowOutcomesUnseen(hand, counts);
    benchmark::DoNotOptimize(counts[0]);
  }
}
void BM_StudFutureOutcomesThreeToCome(benchmark::State& state) {
  const CardSet hand = {C(kRankAce, kSuitSpades), C(kRankDeuce, kSuitSpades), C(kRankSeven, kSuitHearts),
                        C(kRankNine, kSuitDiamonds)};
  const CardMask unseen = Unseen(hand);
  for (auto _ : state) {
    int32_t grid[9];
    // Four held cards and three to come make a seven-card hand.
    CountFutureOutcomes(hand, unseen, hand, 3, grid);
    benchmark::DoNotOptimize(grid[0]);
  }
}
void BM_LowRankCompletions(benchmark::State& state) {
  // A 7-5-4-3-A low, ranks from highest to lowest with the ace counted low; it is passed for both
  // value arguments.
  const HandValue a(kHighCard, kHandRankSeven, kHandRankFive, kHandRankFour, kHandRankThree, kHandRankLowAce);
  for (auto _ : state) {
    int32_t counts[6];
    CountLowRankCompletions(kHoldemHole, a, a, kFlop, CardSet(), counts);
    benchmark::DoNotOptimize(counts[0]);
  }
}
void BM_StraightCompletionsFourHeld(benchmark::State& state) {
  for (auto _ : state) {
    int32_t count;
    int16_t suits;
    CountStraightCompletions(kFlop + CardSet{C(kRankEight, kSuitClubs)}, count, suits);
    benchmark::DoNotOptimize(count);
  }
}

BENCHMARK(BM_HoldemRateFlop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoldemRatePreflop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoldemNextCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaRateHighRiver)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaRateLowRiver)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaOutsFlop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaLowOutsFlop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaOutsEmptyBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SevenStudFiveHeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveStudTwoHeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudLowOutcomesFiveHeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudFutureOutcomesThreeToCome)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LowRankCompletions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StraightCompletionsFourHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace poker
