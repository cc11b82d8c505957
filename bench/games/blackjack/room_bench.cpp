// The blackjack room: drawing a whole frame of the full table (four computer
// characters idling, every seat's cards dealt and chips on the spots), and
// entering the room from another with warm caches. The built data are read
// from $TAVLO_DATA, else from build/data beside this program's folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/RoomBenchWorld.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjRoom.h"
#include "games/craps/CrapsRoom.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomBlackjack, "blackjack", &BuildBlackjackRoom},
    {kRoomCraps, "craps", &BuildCrapsRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

using benchworld::World;

void BM_FullTableFrameDraw(benchmark::State& state) {
  World world;
  world.Enter(kRoomBlackjack);
  // Play on until every seat holds its cards and the players' turns are under way.
  for (int32_t i = 0; i < 20000; ++i) {
    Bj* bj = TheBj();
    if (bj && bj->IsPhase(bj::kPhasePlayersTurns)) break;
    world.Frame();
  }
  VWindow* window = world.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = world.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  state.counters["cards"] = static_cast<double>(TheBj() ? TheBj()->GetTable().CardsOnTable() : 0);
}
BENCHMARK(BM_FullTableFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_EnterRoom(benchmark::State& state) {
  World world;
  world.Enter(kRoomBlackjack);  // the caches warm up
  world.Enter(kRoomCraps);
  for (auto _ : state) {
    world.Enter(kRoomBlackjack);
    state.PauseTiming();
    world.Enter(kRoomCraps);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterRoom)->Unit(benchmark::kMillisecond);

}  // namespace
