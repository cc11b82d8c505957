// The draw family's computer decisions at a full table of eight: the first
// decision of a seat in each betting phase (luck rolled, hand classified, win
// chance against seven opponents: the heaviest a turn can be), and the choice
// of discards. Each benchmark cycles through sixteen seeded deals;
// "slowest_us" is the slowest single decision met.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/system/Random.h"
#include "poker/game/PokerGame.h"
#include "poker/players/DrawDecisions.h"

namespace {

using namespace poker;

struct Deal {
  std::unique_ptr<PokerGame> game;
  std::array<Purse, kSeatCount> purses;
  DrawTable table;
};

std::vector<std::unique_ptr<Deal>> MakeDeals(int32_t type) {
  std::vector<std::unique_ptr<Deal>> deals;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    auto d = std::make_unique<Deal>();
    d->game = std::make_unique<PokerGame>(type, seed);
    PokerGame& g = *d->game;
    g.SetLimits(10);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      d->purses[s] = Purse(Money{1000, 0});
      g.SeatPlayer(s, kComputerPlayer, s, &d->purses[s]);
      g.GetPlayer(s)->SetPlaying(kInHand);
      g.GetPlayer(s)->SetBettingPosition(s);
      g.GetPlayer(s)->SetCardsDrawn(static_cast<int32_t>(seed + s) % 4);
    }
    g.GetDeck().Shuffle();
    for (int32_t c = 0; c < 5; ++c) {
      for (int32_t s = 0; s < kSeatCount; ++s) g.DealCard(*g.GetPlayer(s), false);
    }
    PotManager& pot = g.GetPotManager();
    pot.Init(kSeatCount);
    pot.StartBettingRound(0, 4);
    // Seven opponents have bet, called and raised before seat 7 acts.
    pot.Bet(1);
    pot.Call();
    pot.Raise(1);
    pot.Call();
    pot.Call();
    pot.Call();
    pot.Call();
    for (int32_t s = 0; s < kSeatCount; ++s) d->table.seats[s] = g.GetPlayer(s);
    d->table.pot = &pot;
    d->table.currentSeat = pot.GetCurrentPosition();
    d->table.earlyBet = g.GetEarlyBet();
    deals.push_back(std::move(d));
  }
  return deals;
}

template <typename F>
void Measure(benchmark::State& state, int32_t type, F&& decide) {
  Random random;
  random.Seed(5);
  SetApplicationRandom(&random);
  const auto deals = MakeDeals(type);
  double slowest = 0.0;
  size_t i = 0;
  for (auto _ : state) {
    const Deal& d = *deals[i++ % deals.size()];
    const auto start = std::chrono::steady_clock::now();
    decide(d.table);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["slowest_us"] = slowest;
  SetApplicationRandom(nullptr);
}

void FirstDecisionOfThePhase(benchmark::State& state, int32_t type, int32_t beforeDraw) {
  Measure(state, type, [&](const DrawTable& t) {
    // A new phase: the seat has not decided in it yet.
    DrawSeats()[t.currentSeat].roundMarker = static_cast<int16_t>(beforeDraw ? 0 : 1);
    if (type == kFiveDraw) {
      benchmark::DoNotOptimize(DecideDrawAction(t, beforeDraw, kSeatCount, kSeatCount, 1));
    } else {
      benchmark::DoNotOptimize(DecideLowballAction(t, beforeDraw, kSeatCount, kSeatCount));
    }
  });
}

void Discards(benchmark::State& state, int32_t type) {
  Measure(state, type, [&](const DrawTable& t) {
    int32_t flags[5] = {};
    DrawSeats()[t.currentSeat].roundMarker = 0;
    if (type == kFiveDraw) {
      ComputerDrawDiscards(t, flags, kSeatCount);
    } else {
      ComputerLowballDiscards(t, flags, kSeatCount);
    }
    benchmark::DoNotOptimize(flags);
  });
}

BENCHMARK_CAPTURE(FirstDecisionOfThePhase, draw_before, kFiveDraw, 1);
BENCHMARK_CAPTURE(FirstDecisionOfThePhase, draw_after, kFiveDraw, 0);
BENCHMARK_CAPTURE(FirstDecisionOfThePhase, lowball_before, kFiveDrawLowball, 1);
BENCHMARK_CAPTURE(FirstDecisionOfThePhase, lowball_after, kFiveDrawLowball, 0);
BENCHMARK_CAPTURE(Discards, draw, kFiveDraw);
BENCHMARK_CAPTURE(Discards, lowball, kFiveDrawLowball);

}  // namespace
