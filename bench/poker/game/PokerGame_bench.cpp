// The table's own work on the game loop's thread: a hand's bookkeeping with
// eight seats (button, positions, seven cards each from a fresh shuffle, the
// clear-up) and the heaviest text the play dialog composes before it opens
// (seven-card stud hi-lo, eight players with seven cards).

#include <benchmark/benchmark.h>

#include <array>

#include "poker/game/PokerGame.h"
#include "poker/game/StrategyHints.h"

namespace {

struct FullTable {
  explicit FullTable(int32_t type) : game(type, 11) {
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      purses[s] = Purse(Money{1000, 0});
      game.SeatPlayer(s, s == poker::kHumanSeat ? poker::kHumanPlayer : poker::kComputerPlayer, s, &purses[s]);
    }
  }
  void DealAround(int32_t cards) {
    game.ClearTable(true);
    game.GetDeck().Shuffle();
    game.RotateButton();
    game.AssignBettingPositions();
    for (int32_t c = 0; c < cards; ++c)
      for (int32_t s = 0; s < poker::kSeatCount - 1; ++s) game.DealCard(*game.GetPlayer(s), c >= 2 && c < 6);
  }
  poker::PokerGame game;
  std::array<Purse, poker::kSeatCount> purses;
};

void BM_HandBookkeeping(benchmark::State& state) {
  FullTable t(poker::kSevenStud);
  for (auto _ : state) {
    t.DealAround(7);
    benchmark::DoNotOptimize(t.game.GetDeckPosition());
  }
}
BENCHMARK(BM_HandBookkeeping);

void BM_StudStrategyText(benchmark::State& state) {
  FullTable t(poker::kSevenStudHiLo);
  t.DealAround(6);
  t.game.SetCurrentSeat(0);
  const poker::SeatNameFn name = [](int32_t seat) { return std::string("Player") + char('0' + seat); };
  for (auto _ : state) benchmark::DoNotOptimize(poker::ComposeStrategyText(t.game, 0, name));
}
BENCHMARK(BM_StudStrategyText);

}  // namespace
