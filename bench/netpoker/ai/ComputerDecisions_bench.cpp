// The local table's computer players run on the game loop's thread: each
// decision must stay far inside a frame. The heaviest cases: eight players,
// the first decision of the round before the draw (luck, the class with a
// drawing class weighed against the made hand, the win chance against seven
// opponents with observations), a seat starting over after a fold, and the
// discard choice; and the slowest of many decisions on random tables.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "netpoker/ai/ComputerDecisions.h"
#include "platform/system/Random.h"

namespace {

using namespace netpoker;
using namespace netpoker::ai;

struct BenchTable {
  Random random;
  std::array<std::unique_ptr<KIVComputerPlayer>, 8> players;
  KIVPotManager pot;
  KIVDrawTable table;
  std::mt19937 mt{8};

  BenchTable() {
    random.Seed(17);
    SetApplicationRandom(&random);
    for (auto& p : players) {
      p = std::make_unique<KIVComputerPlayer>();
      p->InitAI();
      for (int16_t seat = 0; seat < 8; ++seat) {
        for (int i = 0; i < 30; ++i) p->RecordDrawDeal(seat, 8);
        for (int i = 0; i < 4; ++i) p->RecordDrawUncontestedWin(seat, 8);
      }
    }
    table.pot = &pot;
  }
  ~BenchTable() { SetApplicationRandom(nullptr); }

  /// Eight in, antes posted, the first six have checked, called or raised;
  /// seat 6 to act with four hearts and king high.
  void Deal() {
    pot.Init(8);
    pot.StartBlinds(5, 0);
    for (int i = 0; i < 8; ++i) pot.PostBlind();
    pot.StartBettingRound(0, 3);
    pot.Check();
    pot.Bet(20);
    pot.Call();
    pot.Raise(20);
    pot.Call();
    pot.Call();
    for (int32_t i = 0; i < 8; ++i) table.seats[static_cast<size_t>(i)] = KIVSeatView{1, 1, i, 1, 0};
    Act(6);
  }
  void Act(int32_t seat) {
    table.currentSeat = seat;
    table.player = players[static_cast<size_t>(seat)].get();
    table.hand = KIVCardSet();
    for (uint8_t code : {0x20, 0x23, 0x27, 0x2B, 0x11}) table.hand.Add(KIVCardValue::FromByte(code));
  }
};

void BM_FirstDecisionBeforeTheDraw(benchmark::State& state) {
  BenchTable b;
  b.Deal();
  for (auto _ : state) {
    KIVResetDrawSeat(6);
    benchmark::DoNotOptimize(KIVDecideComputerTurn(b.table, KIVBetLimits{5, 50, 100}, 1, 8, 8));
  }
}
BENCHMARK(BM_FirstDecisionBeforeTheDraw);

void BM_StartingOverAfterAFold(benchmark::State& state) {
  BenchTable b;
  b.Deal();
  KIVDecideDrawBet(b.table, 1, 8, 8);
  for (auto _ : state) {
    draw::MutableSeat(6).plan = kKIVPlanWeighOdds;
    draw::MutableSeat(6).playersIn = 8;
    benchmark::DoNotOptimize(KIVDecideDrawBet(b.table, 1, 8, 7));
  }
}
BENCHMARK(BM_StartingOverAfterAFold);

void BM_DiscardChoice(benchmark::State& state) {
  BenchTable b;
  b.Deal();
  int32_t flags[5];
  for (auto _ : state) {
    KIVResetDrawSeat(6);
    KIVChooseDrawDiscards(b.table, flags, 8);
    benchmark::DoNotOptimize(flags[0]);
  }
}
BENCHMARK(BM_DiscardChoice);

/// Random hands of eight seats, random counts in the books: the slowest single
/// decision (betting or discards, with the table built for it) in microseconds.
void BM_SlowestOfRandomDecisions(benchmark::State& state) {
  BenchTable b;
  double slowest = 0.0;
  std::vector<uint8_t> deck;
  for (int s = 0x10; s <= 0x40; s += 0x10)
    for (int r = 0; r < 13; ++r) deck.push_back(static_cast<uint8_t>(s | r));
  for (auto _ : state) {
    std::shuffle(deck.begin(), deck.end(), b.mt);
    b.Deal();
    const int32_t seat = static_cast<int32_t>(b.mt() % 8);
    const auto start = std::chrono::steady_clock::now();
    KIVDrawTable t = b.table;
    t.currentSeat = seat;
    t.player = b.players[static_cast<size_t>(seat)].get();
    t.hand = KIVCardSet();
    for (int i = 0; i < 5; ++i) t.hand.Add(KIVCardValue::FromByte(deck[static_cast<size_t>(i)]));
    if (b.mt() % 2) {
      KIVResetDrawSeat(seat);
      benchmark::DoNotOptimize(KIVDecideComputerTurn(t, KIVBetLimits{5, 50, 100}, static_cast<int32_t>(b.mt() % 2), 8, 8));
    } else {
      int32_t flags[5];
      KIVChooseDrawDiscards(t, flags, 8);
      benchmark::DoNotOptimize(flags[0]);
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, us);
  }
  state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_SlowestOfRandomDecisions)->Iterations(200000);

}  // namespace
