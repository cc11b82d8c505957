// The video poker room: one frame of the machine standing empty while its pay
// table runs the attract chase (the game's step, the chase's lights changing
// every 8 ticks, and the drawing of what changed), and the whole screen of the
// machine drawn again. The built data are read from $TAVLO_DATA, else from
// build/data beside this program's folder.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/support/RoomBenchWorld.h"
#include "casino/RoomNumbers.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorRoom.h"
#include "games/videopoker/VPokerRoom.h"
#include "games/videopoker/VideoPoker.h"
#include "games/videopoker/VideoPokerInternal.h"
#include "platform/graphics/VWindow.h"
#include "platform/runtime/Timer.h"

namespace benchworld {

// The rooms this program builds.
const RoomTableEntry kBenchRooms[] = {
    {kRoomVideoPoker, "video poker", &BuildVideoPokerRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

/// A person at a $1 machine of the type, run until the machine waits with its
/// pay table chasing.
struct IdleMachine : benchworld::World {
  explicit IdleMachine(int32_t type) {
    SeatPerson("Alice", 5000);
    game->SetVideoPokerMachine(type, 3);
    game->RequestRoom(kRoomVideoPoker);
    for (int32_t i = 0; i < 2000 && !Waiting(); ++i) Frame();
  }
  static bool Waiting() {
    VPokerRoom* room = TheVPokerRoom();
    return TheVideoPoker() && room->GetScript() && room->GetScript()->GetState() == VPokerRoomScript::kIdle &&
           !TheVideoPoker()->Busy();
  }
  static bool Chasing() {
    const qorProp* chase = TheVideoPoker() ? TheVideoPoker()->PayTableChase() : nullptr;
    return chase && chase->IsVisible() && chase->GetCycle();
  }
};

void BM_VideoPokerChaseFrame(benchmark::State& state) {
  IdleMachine machine(static_cast<int32_t>(state.range(0)));
  if (!IdleMachine::Chasing()) {
    state.SkipWithError("the pay table is not chasing");
    return;
  }
  VWindow* window = machine.app->GetWindow();
  window->FlushDirty();
  const qorProp* chase = TheVideoPoker()->PayTableChase();
  int64_t lights = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Timer::SleepUntilNextTick();
    const int32_t cel = chase->GetCel();
    state.ResumeTiming();
    machine.game->Step();
    window->FlushDirty();
    if (chase->GetCel() != cel) ++lights;
  }
  state.counters["lights"] = static_cast<double>(lights);
  state.counters["chasing"] = IdleMachine::Chasing() ? 1 : 0;
}
// A nine-row table ("Zavi Dazer"), a ten-row one ("Wild Thing") and an
// eleven-row one ("Joker Poker").
BENCHMARK(BM_VideoPokerChaseFrame)->Arg(0)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

// Only the frames in which the chase moves on to its next light.
void BM_VideoPokerChaseLightChange(benchmark::State& state) {
  IdleMachine machine(static_cast<int32_t>(state.range(0)));
  if (!IdleMachine::Chasing()) {
    state.SkipWithError("the pay table is not chasing");
    return;
  }
  VWindow* window = machine.app->GetWindow();
  const qorProp* chase = TheVideoPoker()->PayTableChase();
  const auto step = [&] {
    Timer::SleepUntilNextTick();
    machine.game->Step();
    window->FlushDirty();
  };
  for (int32_t cel = chase->GetCel(), i = 0; i < 100 && chase->GetCel() == cel; ++i) step();
  int64_t changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i + 1 < vpscreen::kChaseTicks; ++i) step();
    const int32_t cel = chase->GetCel();
    Timer::SleepUntilNextTick();
    state.ResumeTiming();
    machine.game->Step();
    window->FlushDirty();
    if (chase->GetCel() != cel) ++changed;
  }
  state.counters["changed%"] = 100.0 * static_cast<double>(changed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VideoPokerChaseLightChange)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_VideoPokerWholeScreen(benchmark::State& state) {
  IdleMachine machine(0);
  VWindow* window = machine.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = machine.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
}
BENCHMARK(BM_VideoPokerWholeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
