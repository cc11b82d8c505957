// The slot machine room: drawing a whole frame of a machine while its three
// reels spin (the cabinet, the pay glass and its lights, the blurred reels,
// the meters and buttons), for a classic and a video machine. The built data
// are read from $TAVLO_DATA, else from build/data beside this program.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/support/RoomBenchWorld.h"
#include "casino/RoomNumbers.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsRoom.h"
#include "platform/graphics/VWindow.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomSlots, "slot machines", &BuildSlotsRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

/// A machine of the type with credits bought and a pull of the most coins
/// under way, run until its reels turn.
struct SpinningMachine : benchworld::World {
  explicit SpinningMachine(int32_t type) {
    PlayerRecord* person = SeatPerson("Alice", 5000);
    person->speed = 4;  // the reels turn long enough to look at
    game->SetSlotMachine(type, 3, 0);
    game->RequestRoom(kRoomSlots);
    for (int32_t i = 0; i < 2000 && !(TheSlotMachine() && TheSlotsRoom()->GetScript() &&
                                       TheSlotsRoom()->GetScript()->GetState() == SlotsRoomScript::kReady);
         ++i)
      Frame();
    if (SlotsRoom* room = TheSlotsRoom()) room->BuyCredits(100);
    for (int32_t i = 0; i < 200; ++i) Frame();
    if (SlotMachine* m = TheSlotMachine()) {
      m->BetMax();
      m->Spin();
    }
    for (int32_t i = 0; i < 3; ++i) Frame();
  }
};

void BM_SlotsSpinningFrame(benchmark::State& state) {
  SpinningMachine machine(static_cast<int32_t>(state.range(0)));
  SlotMachine* m = TheSlotMachine();
  if (!m || !m->Spinning()) {
    state.SkipWithError("the reels are not turning");
    return;
  }
  VWindow* window = machine.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = machine.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  state.counters["spinning"] = m->Spinning() ? 1 : 0;
}
// A classic chrome machine ("Shoes"), the Progressive machine with its
// marquee, and a video machine ("Wild Peppers").
BENCHMARK(BM_SlotsSpinningFrame)->Arg(4)->Arg(11)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
