#include "net/NetHooks.h"

#include "casino/Game.h"
#include "framework/qorGame.h"
#include "net/GameVELK.h"
#include "net/VELK.h"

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

}  // namespace

void InstallSessionHooks() {
  qorGame::SetPollHook(&PollSession);
  Game::SetSessionEnder(&EndSession);
}

void RemoveSessionHooks() {
  EndSession();
  qorGame::SetPollHook(nullptr);
  Game::SetSessionEnder(nullptr);
}

const char* SessionState() {
  VELK* s = VELK::Current();
  if (!s) return "none";
  if (!s->IsConnected()) return "offline";
  GameVELK* client = s->GetGame();
  if (!client) return "waiting";
  const char* waiting = client->WaitingFor();
  return waiting && *waiting ? waiting : "running";
}

}  // namespace netplay
