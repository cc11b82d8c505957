#pragma once
// The characters' test world: the headless host, an application over the
// built data (figures, character records, voices), the casino's game object
// with its eight player records, and a table room that seats characters at
// given places when it is built.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/BoardRoom.h"
#include "casino/characters/CharacterScript.h"
#include "casino/characters/Plaque.h"
#include "casino/characters/SpeechVolume.h"
#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorRailCycle.h"
#include "framework/qorSound.h"
#include "framework/qorText.h"
#include "platform/system/StartupValues.h"
#include "platform/runtime/Timer.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/system/Random.h"
#include "tests/support/Harness.h"

namespace characters_test {

struct Seat {
  int32_t x, y;
};

/// The felt of a table, for the pictures: a gradient in bands.
class Felt : public qorFeature {
 public:
  void Draw(const qorRECT& dirty) override {
    qorPlane* plane = GetPlane();
    for (int32_t y = dirty.top; y < dirty.bottom; ++y) {
      const double t = y / 480.0;
      const uint32_t g = static_cast<uint32_t>(0x70 - 0x38 * t), r = static_cast<uint32_t>(0x10 + 0x08 * t);
      plane->FillRect(dirty.left, y, dirty.right - 1, y, r | (g << 8) | (0x30u << 16) | 0xff000000u, 4);
    }
  }
};

/// A table that seats a character at every place when it is built; the
/// characters belong to it (as they belong to a game's players).
class TableRoom : public BoardRoom {
 public:
  explicit TableRoom(std::vector<Seat> seats) : seats_(std::move(seats)) {}
  ~TableRoom() override { characters.clear(); }
  void Init() override {
    BoardRoom::Init();
    auto* felt = new Felt();
    felt->SetPriority(0);
    felt->Init();
    felt->SetSize(640, 480);
    felt->Show();
    for (const Seat& s : seats_) characters.push_back(std::make_unique<BoardCharacter>(s.x, s.y));
    for (auto& c : characters) c->ApplyLook();
  }
  std::vector<std::unique_ptr<BoardCharacter>> characters;

 private:
  std::vector<Seat> seats_;
};

/// The seats of the next table built.
inline std::vector<Seat>& NextSeats() {
  static std::vector<Seat> seats;
  return seats;
}
inline qorRoom* BuildTable() { return new TableRoom(NextSeats()); }
/// Every room the tests enter is such a table.
inline const RoomTableEntry kTableRooms[] = {
    {kRoomBlackjack, "Blackjack", BuildTable}, {kRoomCraps, "Craps", BuildTable},
    {kRoomKeno, "Keno", BuildTable},           {kRoomPaiGow, "Pai Gow Poker", BuildTable},
    {kRoomPoker, "Poker", BuildTable},         {kRoomRoulette, "Roulette", BuildTable},
    {kRoomSlots, "Slots", BuildTable},         {kRoomVideoPoker, "Video Poker", BuildTable},
    {kRoomSpeechTest, "Sync Viewer", BuildTable}, {kRoomCasinoFloor, "Casino", BuildTable},
};

/// A script that counts its cues and notes when they came.
class Waiter : public qorScript {
 public:
  void WakeAfter(int32_t ticks) override {
    ++cues;
    lastTicks = ticks;
    cueTime = qorGame::ReadClock();
    qorScript::WakeAfter(ticks);
  }
  int32_t cues = 0;
  int32_t lastTicks = -1;
  int32_t cueTime = -1;
};

class CharacterWorld : public ::testing::Test {
 protected:
  /// Data installed on the hard disk switches the characters' habits off.
  explicit CharacterWorld(std::string data = TAVLO_DATA_DIR "/", bool onHardDisk = true)
      : folder_("tavlo-characters-") {
    Startup().programFolder = folder_.Path() + "/";
    Startup().dataFolder = data;
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = onHardDisk ? 1 : 0;
    Startup().lowMemory = 0;
    harness::InstallHeadlessHost();
    host_ = static_cast<host::HeadlessHost*>(host::Host::Get());
    app_ = std::make_unique<harness::HarnessApplication>(true);
    Game::SetRoomTable(kTableRooms, std::size(kTableRooms));
    game_ = std::make_unique<Game>();
    ApplicationRandom().Seed(12345);
  }
  ~CharacterWorld() override {
    game_.reset();
    Game::SetRoomTable(nullptr, 0);
    speechvolume::Close();
    app_.reset();
    host::Host::Uninstall();
  }

  /// Person records 0..persons-1 (names "Alice", "Bob", ...), the rest empty.
  void People(int32_t persons, int32_t charactersOn = 1) {
    static const char* const kNames[] = {"Alice", "Bob", "Carol", "Dave"};
    for (int32_t i = 0; i < kSeatCount; ++i) {
      PlayerRecord* r = game_->GetPlayerRecord(i);
      game_->InitPlayer(i, nullptr);
      if (i < persons) {
        r->kind = kRecordPerson;
        std::snprintf(r->name, sizeof r->name, "%s", kNames[i % 4]);
        r->look = static_cast<uint8_t>(i == 0 ? 1 : 2 + i);
        r->figureType = Character::kHuman;
      }
    }
    game_->GetPlayerRecord(0)->charactersOn = static_cast<uint8_t>(charactersOn);
  }
  void Talk(int32_t attitude) { game_->GetPlayerRecord(0)->attitude = static_cast<uint8_t>(attitude); }

  /// Builds room `number` as a table with these seats.
  TableRoom* Enter(int32_t number, std::vector<Seat> seats) {
    NextSeats() = std::move(seats);
    game_->RequestRoom(number);
    Frame();
    return dynamic_cast<TableRoom*>(game_->GetRoom());
  }
  void Frame() {
    Timer::SleepUntilNextTick();
    game_->Step();
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
  }
  /// Runs frames until `done` holds or `limit` frames have passed; the frames run.
  int32_t RunUntil(const std::function<bool()>& done, int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
      if (done()) return i;
      Frame();
    }
    return limit;
  }

  harness::TempProgramFolder folder_;
  host::HeadlessHost* host_ = nullptr;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

}  // namespace characters_test
