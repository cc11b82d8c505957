#include "app/GameApplication.h"

#include <string>

#include "app/RoomTable.h"
#include "app/WindowProc.h"
#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "casino/help/HelpTopics.h"
#include "framework/controls/MBDialog.h"
#include "games/keno/KenoTicketsDialog.h"
#include "net/NetHooks.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Window.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Services.h"
#include "players/PlayersRoomDialogs.h"
#include "players/faces/FaceHooks.h"
#include "poker/draw/DrawFamily.h"
#include "poker/holdem/HoldemFamily.h"
#include "poker/stud/StudFamily.h"

namespace {
constexpr const char* kHelpNotShown = "The help could not be shown: no web browser could be started.\nThe page is ";
constexpr const char* kHelpCaption = "Help";
}  // namespace

void InstallShellHooks() {
  Game::SetRoomTable(kRoomTable, kRoomTableSize);
  InstallGameWindowProc();
  GameHooks& hooks = Hooks();
  hooks.gameTime = [] { return GetGame() ? GetGame()->GetTime() : qorGame::ReadClock(); };
  hooks.fullScreenChanged = [](int32_t fullScreen) {
    if (Game* game = GetCasinoGame()) game->UpdateFillScreenCheck(fullScreen);
  };
  hooks.helpPage = &HelpPageOfContext;
  hooks.musicLoud = [] {
    const Game* game = GetCasinoGame();
    return game != nullptr && game->MusicPlaysLoud();
  };
  hooks.settingsSaved = [](const char* path, bool saved, const char* reason) {
    if (Game* game = GetCasinoGame()) game->ReportSettingsSave(path, saved, reason);
  };
  hooks.settingsUnreadable = [](const char* path, const char* reason) {
    if (Game* game = GetCasinoGame()) game->ReportSettingsUnreadable(path, reason);
  };
  hooks.helpNotShown = [](const char* url) {
    const std::string text = std::string(kHelpNotShown) + url;
    ShowMessageBox(nullptr, text.c_str(), kHelpCaption, host::MB_TASKMODAL);
  };
  // The house dialogs answer the room; signing a person in is the players'.
  GetHouseDialogs().SetSignInDialogs(&players::GetPlayersRoomDialogs());
  GetHouseDialogs().SetKenoDialogs(&keno::GetKenoRoomDialogs());
  InstallHouseDialogs();
  faces::InstallFaceHooks();
  // The poker table's families deal their games from here on.
  poker::InstallHoldemFamily();
  poker::InstallDrawFamily();
  poker::InstallStudFamily();
  netplay::InstallSessionHooks();
}

void RemoveShellHooks() {
  netplay::RemoveSessionHooks();
  faces::RemoveFaceHooks();
  SetRoomDialogs(nullptr);
  GetHouseDialogs().SetSignInDialogs(nullptr);
  GetHouseDialogs().SetKenoDialogs(nullptr);
  Hooks() = GameHooks{};
  Window::SetProcedure(nullptr);
  Game::SetRoomTable(nullptr, 0);
}

int32_t GameApplication::Run() {
  InstallShellHooks();
  StartServices(true);
  auto* game = new Game();
  window_->Create();
  game->TakeWindowGamma();
  // The game came first: it learns now whether the window opened full screen.
  game->UpdateFillScreenCheck(window_->IsFullScreen() ? 1 : 0);
  game->Play();
  sounder_.reset();
  // A session still open ends while the game it restores exists.
  netplay::RemoveSessionHooks();
  delete game;
  StopServices();
  RemoveShellHooks();
  return exitCode_;
}
