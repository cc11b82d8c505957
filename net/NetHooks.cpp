/*
 * Connects the frame step, the casino's way of ending a session and three menu services to
 * whichever session exists when they are called. The hooks look the session up afresh through
 * VELK::Current(), so they hold no pointer that a deleted session could leave behind.
 */
#include "net/NetHooks.h"

#include "casino/Game.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "framework/qorGame.h"
#include "net/GameVELK.h"
#include "net/VELK.h"
#include "net/chat/ControlsDialog.h"

namespace netplay {
namespace {

void PollSession() {
  if (VELK* session = VELK::Current()) session->Poll();
}

void EndSession() {
  if (VELK* session = VELK::Current()) {
    session->Reset();
    delete session;
  }
}

// False tells the menu that nothing took the command: there is no session, or it has no chat log.
bool ChatCommand(int32_t command) {
  VELK* session = VELK::Current();
  if (!session || !session->GetChatLog()) return false;
  session->HandleChatMenuCommand(command);
  return true;
}

bool OpenPreferences() {
  if (!VELK::Current()) return false;
  ControlsDialog::Open();
  return true;
}

bool CannedPhrase(int32_t digit) {
  VELK* session = VELK::Current();
  if (!session) return false;
  session->SendCannedPhrase(digit);
  return true;
}

}  // namespace

void InstallSessionHooks() {
  qorGame::SetPollHook(&PollSession);
  Game::SetSessionEnder(&EndSession);
  MenuServices().chatCommand = &ChatCommand;
  MenuServices().openPreferences = &OpenPreferences;
  MenuServices().cannedPhrase = &CannedPhrase;
}

void RemoveSessionHooks() {
  // The session ends while the hooks are still installed; they are cleared afterwards.
  EndSession();
  qorGame::SetPollHook(nullptr);
  Game::SetSessionEnder(nullptr);
  MenuServices().chatCommand = nullptr;
  MenuServices().openPreferences = nullptr;
  MenuServices().cannedPhrase = nullptr;
}

const char* SessionState() {
  VELK* s = VELK::Current();
  if (!s) return "none";
  if (!s->IsConnected()) return "offline";
  GameVELK* client = s->GetGame();
  if (!client) return "waiting";
  const char* waiting = client->WaitingFor();
  // Null and empty both read as "running", while "my-bet" passes through unchanged.
  return waiting && *waiting ? waiting : "running";
}

}  // namespace netplay
