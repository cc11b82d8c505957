// The four-reel machine: one spin bet, drawn and settled through the rules
// (with the bonus collection paid as the room does), and a whole frame of the
// cabinet while its reels, road, readouts and lights animate. The built data
// are read from $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include "bench/support/RoomBenchWorld.h"
#include "casino/money/Wallet.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/doro/RoadKill.h"
#include "games/doro/rules/DoroMachine.h"
#include "platform/graphics/VWindow.h"

namespace {

void BM_DoroPull(benchmark::State& state) {
  Purse purse(MakeMoney(1000000000, 0));
  doro::DoroMachine machine(purse, 3);
  Random random;
  random.Seed(5);
  machine.BuyCredits(100000000);
  int32_t spins = 0;
  for (auto _ : state) {
    if (machine.Credits() < 2 || machine.Credits() > 900000000) {
      machine.CashOut();
      machine.BuyCredits(100000000);
    }
    machine.BetMax();
    machine.Spin(random);
    if (machine.BonusRunning() && ++spins % 26 == 0) machine.BonusTimerExpired();
    benchmark::DoNotOptimize(machine.Settle());
    benchmark::DoNotOptimize(machine.PayBonusCollection());
  }
}
BENCHMARK(BM_DoroPull);

/// Room 10 with credits in the machine, spinning again whenever it is idle.
struct DoroCabinet : benchworld::World {
  DoroCabinet() {
    game->RequestRoom(kRoomDoroVezad);
    for (int32_t i = 0; i < 600 && !TheRoadKill(); ++i) Frame();
    for (int32_t i = 0; i < 60; ++i) Frame();
    if (RoadKill* m = TheRoadKill()) m->BuyCredits(1000);
  }
  void KeepSpinning() {
    RoadKill* m = TheRoadKill();
    if (m && m->IsIdle() && m->IsButtonEnabled(RoadKill::kPlayMax)) m->PlayMax();
  }
};

void BM_DoroCabinetFrame(benchmark::State& state) {
  DoroCabinet cabinet;
  if (!TheRoadKill()) {
    state.SkipWithError("no machine in room 10");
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
BENCHMARK(BM_DoroCabinetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
