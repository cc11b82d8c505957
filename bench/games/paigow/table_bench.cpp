// The pai gow room: drawing a whole frame of the full table (four computer
// characters, the seven cards of all five places on the felt, chips on the
// spots), and a computer place setting its seven cards by the house way as the
// table does it (the cards' bytes, the split, the cards laid out). The built
// data are read from $TAVLO_DATA, else from build/data beside this program.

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
#include "games/paigow/Paigow.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace {

class TableApplication : public Application {
 public:
  TableApplication() {
    StartServices(false);
    window_->Create();
  }
  ~TableApplication() override { StopServices(); }
};

std::string TableData() {
  if (const char* d = std::getenv("TAVLO_DATA")) return std::string(d) + "/";
  for (const char* candidate : {"data", "../data", "../../data"})
    if (std::filesystem::exists(std::string(candidate) + "/quarro4.prf")) return std::string(candidate) + "/";
  return "data/";
}

/// The casino with four computer characters at the pai gow table, played on
/// until every place holds its seven cards.
struct PaigowTable {
  PaigowTable() {
    char pattern[] = "/tmp/tavlo-paigow-bench-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    Startup().programFolder = folder + "/";
    Startup().dataFolder = TableData();
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = 1;
    host::Host::Install(std::make_unique<host::HeadlessHost>());
    GetFrameClock() = FrameClock{};
    app = std::make_unique<TableApplication>();
    Game::SetRoomTable(kRoomTable, kRoomTableSize);
    ApplicationRandom().Seed(2024);
    game = std::make_unique<Game>();
    for (int32_t i = 0; i < kSeatCount; ++i) game->InitPlayer(i, nullptr);
    PlayerRecord* me = game->GetPlayerRecord(0);
    me->attitude = 0;
    me->speed = 0;
    me->charactersOn = 1;
    GameBlock* block = game->GetGameBlock(kRoomPaiGow, 0);
    block->SetByte(paigow::Options::kContinueByte, 0);
    block->SetByte(paigow::Options::kDealerVoiceByte, 0);
    game->SetTableStakes(5);
    game->RequestRoom(kRoomPaiGow);
    for (int32_t i = 0; i < 20000; ++i) {
      Paigow* p = ThePaigow();
      if (p && p->IsPhase(paigow::kPhaseSettingHands)) break;
      Timer::SleepUntilNextTick();
      game->Step();
    }
  }
  ~PaigowTable() {
    game.reset();
    Game::SetRoomTable(nullptr, 0);
    speechvolume::Close();
    app.reset();
    host::Host::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
  std::unique_ptr<TableApplication> app;
  std::unique_ptr<Game> game;
};

void BM_PaigowFullTableFrame(benchmark::State& state) {
  PaigowTable table;
  VWindow* window = table.app->GetWindow();
  window->FlushDirty();
  qorRoom* room = table.game->GetRoom();
  for (auto _ : state) {
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    window->FlushDirty();
  }
  int32_t cards = 0;
  if (Paigow* p = ThePaigow())
    for (int32_t s = 0; s < paigow::kPlaces; ++s) cards += p->GetPlayer(s)->GetHand().Size();
  state.counters["cards"] = cards;
}
BENCHMARK(BM_PaigowFullTableFrame)->Unit(benchmark::kMicrosecond);

void BM_PaigowComputerSetsHand(benchmark::State& state) {
  PaigowTable table;
  Paigow* p = ThePaigow();
  if (!p) {
    state.SkipWithError("no pai gow table");
    return;
  }
  int32_t seat = 0;
  for (auto _ : state) {
    p->SetHandByHouseWay(seat);
    seat = (seat + 1) % paigow::kPlaces;
  }
}
BENCHMARK(BM_PaigowComputerSetsHand)->Unit(benchmark::kMicrosecond);

}  // namespace
