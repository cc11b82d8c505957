#include "casino/tournament/Tournament.h"

#include "casino/BankOwner.h"
#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/room/RoomRules.h"
#include "platform/system/Debug.h"

int32_t Tournament::IsRunning() const {
  const Game* game = GetCasinoGame();
  if (!game) return runningFlag_;
  return IsGameRoom(game->GetCurrentRoom()) && game->IsTournamentInProgress() ? 1 : 0;
}

void Tournament::SetRunning(bool running, const Money& bankroll) {
  runningFlag_ = running ? 1 : 0;
  // The limits follow the level: only the five bankrolls have limits.
  if (running) Configure(rounds_, bankroll.dollars, decks_);
  else bankroll_ = bankroll;
}

void Tournament::Configure(int32_t rounds, int32_t bankrollDollars, int32_t decks) {
  if (!roomrules::IsTournamentBankroll(bankrollDollars)) {
    DebugPrint("Tournament bankroll %d is not one of the choices; $%d instead\n", bankrollDollars,
               roomrules::kBankrolls[0]);
    bankrollDollars = roomrules::kBankrolls[0];
  }
  rounds_ = rounds > 0 ? rounds : 0;
  bankroll_ = MakeMoney(bankrollDollars, 0);
  level_ = bankrollDollars;
  decks_ = decks == 2 ? 2 : 1;
  finished_ = false;
}

bool Tournament::MarkFinished() {
  if (finished_) return false;
  finished_ = true;
  return true;
}

Money Tournament::Load(const BankOwner* owner, Money* savedBank) {
  if (owner && owner->OwnerIsHuman() && savedBank) *savedBank = gamelink::GetPlayerBank(owner->OwnerName());
  return bankroll_;
}

bool Tournament::Keep(const BankOwner& owner, const Money& amount, bool) {
  // The real bank stays aside while the bankroll is played; the tournament
  // pays its winner once, at its end. So no result of a round is booked to
  // the real bank, and no loan or credit prompt comes up.
  if (!owner.OwnerIsHuman()) KeepComputerBank(owner, amount);
  return false;
}
