// The three-window machine: one spin bet, drawn and settled through the
// rules (the wish moved on as it comes), and a whole frame of the cabinet
// while the genie, the windows' fades, the readouts and the lights animate.
// The built data are read from $TAVLO_DATA, else from build/data beside this
// program.

#include <benchmark/benchmark.h>

#include "bench/support/RoomBenchWorld.h"
#include "casino/money/Wallet.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/diziz/Sultan.h"
#include "games/diziz/rules/DizizMachine.h"
#include "platform/graphics/VWindow.h"

namespace {

void BM_DizizPull(benchmark::State& state) {
  Purse purse(MakeMoney(1000000000, 0));
  diziz::DizizMachine machine(purse, 3);
  Random random;
  random.Seed(5);
  machine.BuyCredits(100000000);
  for (auto _ : state) {
    if (machine.Credits() < 3 || machine.Credits() > 900000000) {
      machine.CashOut();
      machine.BuyCredits(100000000);
    }
    machine.BetMax();
    machine.Spin(random);
    benchmark::DoNotOptimize(machine.Settle());
  }
}
BENCHMARK(BM_DizizPull);

/// Room 9 with credits in the machine, spinning again whenever it is idle.
struct DizizCabinet : benchworld::World {
  DizizCabinet() {
    game->RequestRoom(kRoomDizizAdizid);
    for (int32_t i = 0; i < 600 && !TheSultan(); ++i) Frame();
    for (int32_t i = 0; i < 60; ++i) Frame();
    if (Sultan* m = TheSultan()) m->BuyCredits(1000);
  }
  void KeepSpinning() {
    Sultan* m = TheSultan();
    if (m && m->IsIdle() && m->IsButtonEnabled(Sultan::kPlayMax)) m->PlayMax();
  }
};

void BM_DizizCabinetFrame(benchmark::State& state) {
  DizizCabinet cabinet;
  if (!TheSultan()) {
    state.SkipWithError("no machine in room 9");
    return;
  }
  VWindow* window = cabinet.app->GetWindow();
  qorRoom* room = cabinet.game->GetRoom();
  for (int32_t i = 0; i < 120; ++i) {
    cabinet.KeepSpinning();
    cabinet.Frame();
  }
  for (auto _ : state) {
    cabinet.KeepSpinning();
    cabinet.Frame();  // one tick of the game: scripts, cycles and readouts move
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
}
BENCHMARK(BM_DizizCabinetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
