// The race track: one race's simulation from the start to the last horse home
// (the rules alone), and one frame of the room while the race runs (the race
// step, its calls and the drawing of the stretch). The built data are read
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
#include "framework/controls/EditBox.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/horse/HorseGame.h"
#include "games/horse/HorseRoom.h"
#include "games/horse/rules/HorseRace.h"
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
    {kRoomHorseRacing, "horse racing", &BuildHorseRoom},
};
const size_t kBenchRoomCount = sizeof kBenchRooms / sizeof kBenchRooms[0];

}  // namespace benchworld

namespace {

using benchworld::World;

void BM_RaceSimulation(benchmark::State& state) {
  ApplicationRandom().Seed(77);
  horse::HorseRace race;
  int64_t steps = 0;
  for (auto _ : state) {
    horse::FieldOdds odds;
    horse::ClearOdds(odds);
    horse::GenerateHorseOdds(odds);
    race.Reset(odds);
    steps += race.RunToEnd(nullptr);
  }
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaceSimulation)->Unit(benchmark::kMicrosecond);

/// Bets $2 to win on the top row and runs frames until the race is under way.
bool StartRace(World& world) {
  for (int32_t i = 0; i < 600; ++i) {
    horse::HorseGame* g = horse::TheHorseGame();
    if (g && g->State() == horse::kStateBetting && g->AmountBox(4)) {
      g->AmountBox(4)->SetText("2");
      g->ChooseKind(3 * 4 + horse::kWin);
      if (g->SubmitBets())
        if (horse::HorseRoomScript* s = g->Script()) s->GoTo(horse::kStateStart);
    }
    if (g && g->State() == horse::kStateResults) g->NextRaceButton();
    if (g && g->State() == horse::kStateFinish) g->Continue();  // past a photo finish
    if (g && g->State() == horse::kStateRunning && g->Race().Phase() >= 0) return true;
    world.Frame();
  }
  return false;
}

void BM_RaceFrame(benchmark::State& state) {
  World world;
  // A bank that no race's winnings lift to the next credit level (whose
  // dialog would halt the room).
  world.game->GetPlayerRecord(0)->bank = MakeMoney(5000, 0);
  world.Enter(kRoomHorseRacing);
  VWindow* window = world.app->GetWindow();
  if (!StartRace(world)) {
    state.SkipWithError("the race did not start");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    Timer::SleepUntilNextTick();
    horse::HorseGame* g = horse::TheHorseGame();
    if (!g || g->State() != horse::kStateRunning) StartRace(world);
    state.ResumeTiming();
    world.game->Step();
    window->FlushDirty();
  }
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
