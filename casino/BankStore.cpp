#include "casino/BankStore.h"

#include "casino/CasinoRoomLink.h"
#include "casino/GameLink.h"
#include "casino/Gambler.h"

namespace {

BankStoreRoute g_route = nullptr;

Money LoadOwnBank(const Gambler* owner) {
  if (owner && owner->IsHuman()) return gamelink::GetPlayerBank(owner->GetName());
  return gamelink::GetComputerBankroll();
}

class PlayerFileStore : public BankStore {
 public:
  Money Load(const Gambler* owner, Money*) override { return LoadOwnBank(owner); }
  bool Keep(const Gambler& owner, const Money& amount, bool noStatistics) override {
    if (!owner.IsHuman()) {
      KeepComputerBank(owner, amount);
      return false;
    }
    const CasinoRoomLink* room = CurrentRoomLink();
    const bool toKeno = room && room->IsKenoTicketsDialogOpen();
    gamelink::SetPlayerBank(owner.GetName(), amount, toKeno, noStatistics);
    return true;
  }
};

class OnlineStore : public BankStore {
 public:
  Money Load(const Gambler* owner, Money*) override { return LoadOwnBank(owner); }
  bool Keep(const Gambler&, const Money&, bool) override { return false; }
};

}  // namespace

void KeepComputerBank(const Gambler& owner, const Money& amount) {
  if (!gamelink::IsInternetMode() && owner.GetCharacter()) gamelink::SetCharacterBank(owner.GetCharacter(), amount);
}

BankStore& PlayerFileBankStore() {
  static PlayerFileStore store;
  return store;
}

BankStore& OnlineBankStore() {
  static OnlineStore store;
  return store;
}

void SetBankStoreRoute(BankStoreRoute route) { g_route = route; }

BankStore& BankStoreOf(const Gambler* owner) {
  if (g_route) {
    if (BankStore* routed = g_route(owner)) return *routed;
  }
  if (CasinoRoomLink* room = CurrentRoomLink()) {
    if (BankStore* tournament = room->GetRunningTournament()) return *tournament;
  }
  return gamelink::IsInternetMode() ? OnlineBankStore() : PlayerFileBankStore();
}
