// The blackjack room: drawing a whole frame of the full table (four computer
// characters idling, every seat's cards dealt and chips on the spots), and
// entering the room from another with warm caches. The built data are read
// from $TAVLO_DATA, else from build/data beside this program's folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/RoomTable.h"
#include "casino/Game.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjRoom.h"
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
    char pattern[] = "/tmp/tavlo-blackjack-bench-XXXXXX";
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
