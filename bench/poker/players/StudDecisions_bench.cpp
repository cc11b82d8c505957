// The stud decisions' slowest calls: a seat's first turn on a street, which
// counts every completion of its hand and of each opponent's up cards (seventh
// street: every three unseen cards), for seven players facing a bet; seven-card
// stud, Baseball, the split games and five-card stud.

#include <benchmark/benchmark.h>

#include <string>

#include "tests/poker/players/StudTest_support.h"

namespace poker {
namespace {

// Seven players' seven cards each, in deal order: no card twice.
const char* const kHands[7] = {"Ah Kd 7c 8s Jd Qh 2s", "2h 3d 9c Td 4h 5c 6s", "6h 7d 8c Jh 2c 3s 4d",
                               "9h Td Jc Qs Ks As 3h", "4s 5s 6c 7h 8h 9s Tc", "Qd Kc Ac 2d 3c 4c 5d",
                               "Th Js Qc Kh 5h 6d 7s"};

struct Table {
  test::StudFixture f{17};
  Table(int32_t cards, int32_t wild, int32_t split, int32_t structure = 0) {
    f.Seat(7, 4);
    f.table.wildRule = wild;
    f.table.splitRule = split;
    f.context.structure = structure;
    f.context.wildRule = wild;
    for (int32_t s = 0; s < 7; ++s) f.Deal(f.players[s], std::string(kHands[s]).substr(0, cards * 3 - 1));
    f.NewRound(7, 0, 3);
    f.Act("cb");  // seat 2 faces a bet
    FindHighestUnseenSpade(f.Table());
    EstimateUpCardPotentials(f.Table());
  }
};

void BM_SevenStudFirstTurnOfStreet(benchmark::State& state) {
  const auto street = static_cast<int32_t>(state.range(0));
  Table t(street, state.range(1) ? kStudBaseball : kStudNoWild, kStudNoSplit);
  for (auto _ : state) {
    t.f.Memory().lastStreet = -1;
    benchmark::DoNotOptimize(DecideSevenStudAction(t.f.Table(), street, 7, 7, 5));
  }
}
BENCHMARK(BM_SevenStudFirstTurnOfStreet)
    ->ArgsProduct({{3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_SevenStudLaterTurnOfStreet(benchmark::State& state) {
  Table t(7, kStudNoWild, kStudNoSplit);
  DecideSevenStudAction(t.f.Table(), 7, 7, 7, 5);
  for (auto _ : state) benchmark::DoNotOptimize(DecideSevenStudAction(t.f.Table(), 7, 7, 7, 5));
}
BENCHMARK(BM_SevenStudLaterTurnOfStreet)->Unit(benchmark::kMicrosecond);

void BM_SevenStudVariantFirstTurnOfStreet(benchmark::State& state) {
  const auto street = static_cast<int32_t>(state.range(0));
  const auto split = static_cast<int32_t>(state.range(1));
  Table t(street, split == kStudMurder ? kStudSpadeQueenWild : kStudNoWild, split);
  for (auto _ : state) {
    t.f.Memory().lastStreet = -1;
    benchmark::DoNotOptimize(DecideSevenStudVariantAction(t.f.Table(), street, 7, 7, 5));
  }
}
BENCHMARK(BM_SevenStudVariantFirstTurnOfStreet)
    ->ArgsProduct({{3, 5, 7}, {kStudNoSplit, kStudSpadeQueenSplits, kStudMurder, kStudHighChicago}})
    ->Unit(benchmark::kMicrosecond);

void BM_FiveStudFirstTurnOfStreet(benchmark::State& state) {
  const auto street = static_cast<int32_t>(state.range(0));
  Table t(street, kStudNoWild, kStudNoSplit, kStructureFiveStud);
  for (auto _ : state) {
    t.f.Memory().lastStreet = -1;
    benchmark::DoNotOptimize(DecideFiveStudAction(t.f.Table(), street, 7, 7));
  }
}
BENCHMARK(BM_FiveStudFirstTurnOfStreet)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

void BM_BaseballPotMatch(benchmark::State& state) {
  Table t(5, kStudBaseball, kStudNoSplit);
  for (auto _ : state) benchmark::DoNotOptimize(DecideBaseballPotMatch(t.f.Table(), 5));
}
BENCHMARK(BM_BaseballPotMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace poker
