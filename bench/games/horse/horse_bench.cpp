// The race track: one race's simulation from the start to the last horse home
// (the rules alone), and one frame of the room while the race runs (the race
// step, its calls and the drawing of the stretch). The built data are read
// from $TAVLO_DATA, else from build/data beside this program's folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/RoomTable.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/controls/EditBox.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/horse/HorseGame.h"
#include "games/horse/rules/HorseRace.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace {

class BenchApplication : public Application {
 public:
  BenchApplication() {
    StartServices(false);
    window_->Create();
  }
  ~BenchApplication() override { StopServices(); }
};

std::string DataFolder() {
  if (const char* d = std::getenv("TAVLO_DATA")) return std::string(d) + "/";
  for (const char* candidate : {"data", "../data", "../../data"}) {
    if (std::filesystem::exists(std::string(candidate) + "/quarro4.prf")) return std::string(candidate) + "/";
  }
  return "data/";
}

struct World {
  World() {
    char pattern[] = "/tmp/tavlo-horse-bench-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    Startup().programFolder = folder + "/";
    Startup().dataFolder = DataFolder();
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = 1;
    host::Host::Install(std::make_unique<host::HeadlessHost>());
    GetFrameClock() = FrameClock{};
    app = std::make_unique<BenchApplication>();
    Game::SetRoomTable(kRoomTable, kRoomTableSize);
    ApplicationRandom().Seed(2024);
    game = std::make_unique<Game>();
    for (int32_t i = 0; i < kSeatCount; ++i) game->InitPlayer(i, nullptr);
    game->GetPlayerRecord(0)->attitude = 0;
    game->GetPlayerRecord(0)->speed = 0;
    game->SetTableStakes(5);
  }
  ~World() {
    game.reset();
    Game::SetRoomTable(nullptr, 0);
    speechvolume::Close();
    app.reset();
    host::Host::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Frame() {
    Timer::SleepUntilNextTick();
    game->Step();
  }
  void Enter(int32_t room) {
    game->RequestRoom(room);
    Frame();
  }
  std::string folder;
  std::unique_ptr<BenchApplication> app;
  std::unique_ptr<Game> game;
};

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
