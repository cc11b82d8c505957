#include "app/WindowProc.h"

#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "framework/GameWindowProc.h"

namespace {

bool AskCasinoQuit(int32_t fromEndScreen) {
  Game* casino = GetCasinoGame();
  if (!casino) return false;
  casino->RequestQuit(fromEndScreen);
  return true;
}

/// The credits play in the mode they started in.
bool KeepsScreenMode(int32_t room) { return room == kRoomCredits; }

/// At a networked table Alt and a digit says a canned chat phrase.
bool SayCannedPhrase(int32_t digit) {
  const Game* casino = GetCasinoGame();
  if (!casino || !casino->IsInternetMode() || !MenuServices().cannedPhrase) return false;
  MenuServices().cannedPhrase(digit);
  return true;
}

}  // namespace

void InstallCasinoWindowProc() {
  InstallGameWindowProc();
  WindowProcHooks& hooks = GameWindowProcHooks();
  hooks.closeRequested = &AskCasinoQuit;
  hooks.keepsScreenMode = &KeepsScreenMode;
  hooks.altDigit = &SayCannedPhrase;
}

void RemoveCasinoWindowProc() { RemoveGameWindowProc(); }
