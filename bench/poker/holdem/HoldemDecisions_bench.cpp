// The hold'em family's computer decisions at a full table of eight: the first
// decision of a seat on each street, which runs the street's whole analysis
// (the heaviest a turn can be; later decisions on the street reuse it). Each
// benchmark cycles through sixteen seeded deals; "slowest_deal_us" is the mean
// time of the deal whose decision is the slowest (a mean per deal, so that the
// machine's pauses do not count as the decision's).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/system/Random.h"
#include "poker/game/PokerGame.h"
#include "poker/players/HoldemDecisions.h"

namespace {

using namespace poker;

struct Deal {
  std::unique_ptr<PokerGame> game;
  std::array<Purse, kSeatCount> purses;
  HoldemTable table;
};

std::vector<std::unique_ptr<Deal>> MakeDeals(int32_t type, int32_t boardCards) {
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
    }
    g.GetDeck().Shuffle();
    const int32_t hole = type == kTexasHoldem ? 2 : 4;
    for (int32_t c = 0; c < hole; ++c) {
      for (int32_t s = 0; s < kSeatCount; ++s) g.DealCard(*g.GetPlayer(s), false);
    }
    for (int32_t c = 0; c < boardCards; ++c) g.DealCard(g.GetBoardPlayer(), true);
    g.GetPotManager().Init(kSeatCount);
    g.GetPotManager().StartBettingRound(0, 3);
    for (int32_t s = 0; s < kSeatCount; ++s) d->table.seats[s] = g.GetPlayer(s);
    d->table.board = &g.GetBoardPlayer();
    d->table.pot = &g.GetPotManager();
    d->table.currentSeat = 0;
    deals.push_back(std::move(d));
  }
  return deals;
}

void FirstDecisionOfTheStreet(benchmark::State& state, int32_t type, int32_t boardCards) {
  Random random;
  random.Seed(5);
  SetApplicationRandom(&random);
  const auto deals = MakeDeals(type, boardCards);
  const auto decide = type == kTexasHoldem ? DecideTexasAction : type == kOmahaHoldem ? DecideOmahaAction
                                                                                      : DecideOmahaHiLoAction;
  std::vector<double> spent(deals.size(), 0.0);
  std::vector<int64_t> runs(deals.size(), 0);
  size_t i = 0;
  for (auto _ : state) {
    const size_t k = i++ % deals.size();
    const Deal& d = *deals[k];
    DecisionSeatState& s = Decisions().seats[0];
    s.newHand = static_cast<int16_t>(boardCards == 0 ? -1 : 0);  // a fresh street: the analysis runs
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(decide(d.table, boardCards, kSeatCount, kSeatCount));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    spent[k] += took.count();
    ++runs[k];
  }
  double slowest = 0.0;
  for (size_t k = 0; k < deals.size(); ++k) {
    if (runs[k] > 0) slowest = std::max(slowest, spent[k] / runs[k]);
  }
  state.counters["slowest_deal_us"] = slowest;
  SetApplicationRandom(nullptr);
}

BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, texas_preflop, kTexasHoldem, 0);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, texas_flop, kTexasHoldem, 3);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, texas_turn, kTexasHoldem, 4);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, texas_river, kTexasHoldem, 5);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, omaha_preflop, kOmahaHoldem, 0);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, omaha_flop, kOmahaHoldem, 3);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, omaha_turn, kOmahaHoldem, 4);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, omaha_river, kOmahaHoldem, 5);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, hilo_preflop, kOmahaHiLo, 0);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, hilo_flop, kOmahaHiLo, 3);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, hilo_turn, kOmahaHiLo, 4);
BENCHMARK_CAPTURE(FirstDecisionOfTheStreet, hilo_river, kOmahaHiLo, 5);

}  // namespace
