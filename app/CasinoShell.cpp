/*
 * Fills the platform's hook table, partly with lambdas that look the game object up at each call,
 * so they can be installed before a game exists; without one they do nothing, answer false or read
 * the clock directly. Removal puts an empty hook table back and takes the house dialogs and the
 * window procedure out again.
 */
#include "app/CasinoShell.h"

#include <string>

#include "app/WindowProc.h"
#include "casino/Game.h"
#include "casino/dialogs/HouseDialogs.h"
#include "casino/help/HelpTopics.h"
#include "framework/controls/MBDialog.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Services.h"

namespace {
constexpr const char* kHelpNotShown = "The help could not be shown: no web browser could be started.\nThe page is ";
constexpr const char* kHelpCaption = "Help";
}  // namespace

void InstallCasinoShell() {
  InstallCasinoWindowProc();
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
  // Read before the game object exists too: it then tells the player once it can.
  hooks.settingsUnreadable = &Game::NoteSettingsUnreadable;
  hooks.helpNotShown = [](const char* url) {
    // The page's address ends the text, so the player can still open it by hand.
    const std::string text = std::string(kHelpNotShown) + url;
    ShowMessageBox(nullptr, text.c_str(), kHelpCaption, host::MB_TASKMODAL);
  };
  InstallHouseDialogs();
}

void RemoveCasinoShell() {
  SetRoomDialogs(nullptr);
  Hooks() = GameHooks{};
  RemoveCasinoWindowProc();
}
