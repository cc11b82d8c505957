#pragma once
// A headless casino for the rooms' benchmarks: the application with its
// window, the rooms the benchmark program builds (its own table, kBenchRooms)
// and a game of eight fresh players at $5 stakes, its
// frames run one tick each. The built data are read from $TAVLO_DATA, else
// from build/data beside the benchmark program's folder.

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "casino/Game.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorPlane.h"
#include "framework/qorRoom.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace benchworld {

/// The rooms a benchmark program builds: each program defines its table once.
extern const RoomTableEntry kBenchRooms[];
extern const size_t kBenchRoomCount;

class BenchApplication : public Application {
 public:
  BenchApplication() {
    StartServices(false);
    window_->Create();
  }
  ~BenchApplication() override { StopServices(); }
};

inline std::string DataFolder() {
  if (const char* d = std::getenv("TAVLO_DATA")) return std::string(d) + "/";
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = program.parent_path().parent_path() / "data";
    if (std::filesystem::exists(beside / "quarro4.prf")) return beside.string() + "/";
  }
  for (const char* candidate : {"data", "../data", "../../data"}) {
    if (std::filesystem::exists(std::string(candidate) + "/quarro4.prf")) return std::string(candidate) + "/";
  }
  // Without the data every room is empty and its figures mean nothing: say so.
  std::fprintf(stderr, "room benchmarks: no built data found (set TAVLO_DATA); the figures are of empty rooms\n");
  return "data/";
}

struct World {
  World() {
    char pattern[] = "/tmp/tavlo-room-bench-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    Startup().programFolder = folder + "/";
    Startup().dataFolder = DataFolder();
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = 1;
    host::Host::Install(std::make_unique<host::HeadlessHost>());
    GetFrameClock() = FrameClock{};
    app = std::make_unique<BenchApplication>();
    Game::SetRoomTable(kBenchRooms, kBenchRoomCount);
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
  /// Draws the whole screen again, as if every plane of the room had changed.
  void RedrawAll() {
    qorRoom* room = game->GetRoom();
    for (int32_t i = 0; i < room->GetPlanes().Size(); ++i) room->GetPlanes().At(i)->InvalidateAll();
    app->GetWindow()->FlushDirty();
  }
  void Enter(int32_t room) {
    game->RequestRoom(room);
    Frame();
  }
  /// Seat 0 becomes the person `name` with `dollars` in the bank.
  PlayerRecord* SeatPerson(const char* name, int32_t dollars) {
    PlayerRecord* person = game->GetPlayerRecord(0);
    person->kind = kRecordPerson;
    std::snprintf(person->name, sizeof person->name, "%s", name);
    person->bank = MakeMoney(dollars, 0);
    return person;
  }
  std::string folder;
  std::unique_ptr<BenchApplication> app;
  std::unique_ptr<Game> game;
};

}  // namespace benchworld
