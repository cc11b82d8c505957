// The home games' slowest decisions: a seat's first turn in a round, which rates
// the hand anew (Cincinnati, Criss Cross, by round), the declaration after a
// rating for the last round, and the Pass the Trash mix; eight players, facing a
// bet.

#include <benchmark/benchmark.h>

#include "tests/poker/players/HomeGameTest_support.h"

namespace poker {
namespace {

struct Table {
  test::HomeGameFixture f{17};
  explicit Table(int16_t personality = 4) {
    f.Seat(8, personality);
    const char* hands[8] = {"Ac 9d 7h 2h", "Kd Ks 4c 5c", "Qh Jh Th 3s", "8s 8c 6d 6h",
                            "2c 3c 4d 5d", "9s 9h Js Jd", "7c 7d Tc Td", "4s 4h 3d 3h"};
    for (int32_t s = 0; s < 8; ++s) f.Give(f.players[s], hands[s]);
    f.Give(f.board, "Kc 8d Js 3c 6c");
    f.table.splitTurn = 2;
    f.table.splitCardSuit = kSuitDiamonds;
    f.Act("cb");  // seat 2 faces a bet
  }
};

void BM_CincinnatiFirstTurnOfRound(benchmark::State& state) {
  Table t;
  const auto round = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    t.f.State().newHand = -1;
    benchmark::DoNotOptimize(DecideCincinnatiAction(t.f.table, round, 8, 8));
  }
}
BENCHMARK(BM_CincinnatiFirstTurnOfRound)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_CrissCrossFirstTurnOfRound(benchmark::State& state) {
  Table t;
  const auto round = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    t.f.State().newHand = -1;
    benchmark::DoNotOptimize(DecideCrissCrossAction(t.f.table, round, 8, 8));
  }
}
BENCHMARK(BM_CrissCrossFirstTurnOfRound)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_CrissCrossDeclarationWithFreshRating(benchmark::State& state) {
  Table t;
  int32_t decl = 0, line = 0;
  for (auto _ : state) {
    t.f.State().newHand = 4;
    DecideCrissCrossDeclaration(t.f.table, &decl, &line);
    benchmark::DoNotOptimize(decl);
  }
}
BENCHMARK(BM_CrissCrossDeclarationWithFreshRating)->Unit(benchmark::kMicrosecond);

void BM_TrashFacingABet(benchmark::State& state) {
  Table t;
  for (auto _ : state) benchmark::DoNotOptimize(DecideTrashAction(t.f.table, 5, 8, 8));
}
BENCHMARK(BM_TrashFacingABet);

}  // namespace
}  // namespace poker
