#include "casino/Game.h"

#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "platform/runtime/Application.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/StartupValues.h"

namespace {
const RoomTableEntry* g_rooms = nullptr;
size_t g_roomCount = 0;
}  // namespace

Game* GetCasinoGame() { return dynamic_cast<Game*>(GetGame()); }

void Game::SetRoomTable(const RoomTableEntry* entries, size_t count) {
  g_rooms = entries;
  g_roomCount = entries ? count : 0;
}

const RoomTableEntry* Game::FindRoom(int32_t number) {
  for (size_t i = 0; i < g_roomCount; ++i) {
    if (g_rooms[i].number == number) return &g_rooms[i];
  }
  return nullptr;
}

Game::Game() {
  // The intro movie opens the program, unless the settings skip it or the
  // program was started for internet play.
  int32_t skipMovie = 0;
  if (VApplication* app = GetApplication(); app && app->GetSettings()) {
    skipMovie = app->GetSettings()->GetInt("SkipMovie", 0);
  }
  qorSound::SetEffectsQuery([] {
    const Game* game = GetCasinoGame();
    return game == nullptr || game->SoundEffectsEnabled() != 0;
  });
  const bool floorFirst = skipMovie != 0 || Startup().autoReturnRoom != 0;
  RequestRoom(floorFirst ? kRoomCasinoFloor : kRoomIntroMovie);
}

Game::~Game() { qorSound::SetEffectsQuery(nullptr); }

void Game::RequestRoom(int32_t room) {
  if (room >= 0 && room_ != nullptr && !HasRoom(room)) {
    DebugPrint("There is no room %d; staying in room %d\n", room, currentRoom_);
    return;
  }
  qorGame::RequestRoom(room);
}

void Game::BuildRoom(int32_t room) {
  BeginBusy();
  qorGame::BuildRoom(room);
  if (room < 0) return;
  const RoomTableEntry* entry = FindRoom(room);
  room_ = entry && entry->build ? entry->build() : nullptr;
  if (room_ == nullptr) {
    // A room of the table that is not built yet (or a first room the table
    // lacks) is an empty room, so the window still answers.
    DebugPrint("Room %d (%s) is not built; an empty room stands in\n", room, entry ? entry->name : "unknown");
    room_ = new qorRoom();
  }
  room_->Init();
}

void OnWindowCommand(uintptr_t) {}
