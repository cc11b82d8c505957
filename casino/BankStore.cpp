/*
 * Chooses the store for a seat's bank afresh at each call, so a tournament starting or internet
 * mode changing takes effect at the next load or change. Both house stores load through
 * LoadOwnBank and differ only in what Keep writes.
 */
#include "casino/BankStore.h"

#include "casino/BankOwner.h"
#include "casino/CasinoRoomLink.h"
#include "casino/GameLink.h"

namespace {

BankStoreRoute g_route = nullptr;

// A null owner counts as a computer seat and gets the computer bankroll.
Money LoadOwnBank(const BankOwner* owner) {
  if (owner && owner->OwnerIsHuman()) return gamelink::GetPlayerBank(owner->OwnerName());
  return gamelink::GetComputerBankroll();
}

class PlayerFileStore : public BankStore {
 public:
  Money Load(const BankOwner* owner, Money*) override { return LoadOwnBank(owner); }
  bool Keep(const BankOwner& owner, const Money& amount, bool noStatistics) override {
    if (!owner.OwnerIsHuman()) {
      KeepComputerBank(owner, amount);
      return false;
    }
    const CasinoRoomLink* room = CurrentRoomLink();
    // Without a current room the amount is not booked to keno.
    const bool toKeno = room && room->IsKenoTicketsDialogOpen();
    gamelink::SetPlayerBank(owner.OwnerName(), amount, toKeno, noStatistics);
    return true;
  }
};

class OnlineStore : public BankStore {
 public:
  Money Load(const BankOwner* owner, Money*) override { return LoadOwnBank(owner); }
  bool Keep(const BankOwner&, const Money&, bool) override { return false; }
};

}  // namespace

void KeepComputerBank(const BankOwner& owner, const Money& amount) {
  if (!gamelink::IsInternetMode() && owner.OwnerCharacter()) gamelink::SetCharacterBank(owner.OwnerCharacter(), amount);
}

BankStore& PlayerFileBankStore() {
  // Built at the first call and kept until the program ends, so returned references stay valid;
  // the store holds no state of its own.
  static PlayerFileStore store;
  return store;
}

BankStore& OnlineBankStore() {
  static OnlineStore store;
  return store;
}

void SetBankStoreRoute(BankStoreRoute route) { g_route = route; }

BankStore& BankStoreOf(const BankOwner* owner) {
  if (g_route) {
    // A null from the route falls through to the tournament and house choices.
    if (BankStore* routed = g_route(owner)) return *routed;
  }
  if (CasinoRoomLink* room = CurrentRoomLink()) {
    if (BankStore* tournament = room->GetRunningTournament()) return *tournament;
  }
  return gamelink::IsInternetMode() ? OnlineBankStore() : PlayerFileBankStore();
}
