#include "casino/Game.h"

#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "platform/app/Application.h"
#include "platform/app/StartupValues.h"
#include "platform/system/IniFile.h"

Game* GetCasinoGame() { return dynamic_cast<Game*>(GetGame()); }

std::map<int32_t, Game::RoomBuilder>& Game::Builders() {
  static std::map<int32_t, RoomBuilder> builders;
  return builders;
}

void Game::RegisterRoom(int32_t number, RoomBuilder builder) { Builders()[number] = std::move(builder); }

bool Game::HasRoom(int32_t number) { return Builders().count(number) != 0; }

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

void Game::BuildRoom(int32_t room) {
  BeginBusy();
  qorGame::BuildRoom(room);
  if (room < 0) return;
  auto& builders = Builders();
  auto it = builders.find(room);
  if (it == builders.end()) it = builders.find(kRoomCasinoFloor);
  room_ = it != builders.end() ? it->second() : new qorRoom();
  room_->Init();
}

void OnWindowCommand(uintptr_t) {}
