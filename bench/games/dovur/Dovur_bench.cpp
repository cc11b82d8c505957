// "Dovur ode Rova": one spin decided and paid through the machine's rules, the
// exact return of every coin count, and a whole frame of the vault cabinet
// drawn while everything on it moves (the reels turning, the wheel, the vault
// scene opening, the beacons and the readouts rolling). The built data are
// read from $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include "bench/support/MachineBench.h"
#include "casino/RoomNumbers.h"
#include "framework/qorRoom.h"
#include "games/dovur/DovurCabinet.h"
#include "games/dovur/DovurResources.h"
#include "games/dovur/DovurRoom.h"
#include "games/dovur/rules/DovurMachine.h"
#include "games/dovur/rules/DovurReturn.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomDovurOdeRova, "Dovur ode Rova", &BuildDovurRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

void BM_DovurSpinDecidedAndPaid(benchmark::State& state) {
  benchworld::RunSpins<dovur::Machine>(state, 3, 990000, 900000, [](auto& machine, Random& random) {
    benchmark::DoNotOptimize(machine.Settle(random));
  });
}
BENCHMARK(BM_DovurSpinDecidedAndPaid);

void BM_DovurExactEveryCoinCount(benchmark::State& state) {
  for (auto _ : state) {
    for (int32_t coins = 1; coins <= dovur::kMaxCoins; ++coins) benchmark::DoNotOptimize(dovur::ComputeExactReturn(coins));
  }
}
BENCHMARK(BM_DovurExactEveryCoinCount)->Unit(benchmark::kMicrosecond);

/// Room 11 set up, with credits in the machine.
struct VaultMachine : benchworld::World {
  VaultMachine() {
    game->RequestRoom(11);
    for (int32_t i = 0; i < 200 && !(TheDovurCabinet() && TheDovurCabinet()->Rules()); ++i) Frame();
    if (DovurRoom* room = TheDovurRoom()) room->BuyCredits(500);
    Frame();
  }
};

void BM_DovurCabinetFrameAnimated(benchmark::State& state) {
  VaultMachine world;
  DovurCabinet* m = TheDovurCabinet();
  if (!m || !m->Dial() || !m->WinScene()) {
    state.SkipWithError("no vault machine");
    return;
  }
  world.app->GetWindow()->FlushDirty();
  qorRoom* room = world.game->GetRoom();
  m->WinScene()->SetView(dovurres::kSceneWin);
  int32_t tick = 0;
  for (auto _ : state) {
    ++tick;
    // Every moving piece takes its next cel, as a frame of play does.
    m->Dial()->SetCel(tick % 10);
    m->WinScene()->SetCel(tick % dovurres::kWinCels);
    m->CreditsReadout()->SetValue(500 + tick % 1000);
    m->WinReadout()->SetValue(tick % 2000);
    room->Step();
    world.RedrawAll();
  }
}
BENCHMARK(BM_DovurCabinetFrameAnimated)->Unit(benchmark::kMicrosecond);

}  // namespace
