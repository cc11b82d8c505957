/*
 * Looks the listener up anew at each call, so a room change needs no registration; dynamic_cast
 * turns a null room into null.
 */
#include "casino/BankObserver.h"

#include "framework/qorGame.h"
#include "framework/qorRoom.h"

namespace {

BankObserver* g_observer = nullptr;

}  // namespace

void InstallBankObserver(BankObserver* observer) { g_observer = observer; }

BankObserver* CurrentBankObserver() {
  if (g_observer) return g_observer;
  qorGame* game = GetGame();
  return game ? dynamic_cast<BankObserver*>(game->GetRoom()) : nullptr;
}
