// The computer players' turns: a broke one's fresh bankroll, their bets, and
// what they say at the table.

#include "games/craps/Craps.h"

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/bets/BetArt.h"
#include "casino/room/RoomHelpers.h"
#include "games/craps/CrapsInternal.h"
#include "games/craps/CrapsScripts.h"
#include "games/craps/rules/ComputerBettor.h"

using crapsroom::kTournamentTurns;
using crapsroom::PlayRoomSound;
using crapsroom::TournamentBankroll;

void Craps::ReplaceBrokeComputer(CrapsPlayer* p) {
  GamblersBank* bank = p->GetBank();
  if (!bank) return;
  // A fresh bankroll into the seat's bank, counted as money from outside the
  // table. Load refills this very bank (nobody is reseated), so the pointer
  // stays good; a reseat would replace the bank and must be read after it.
  const Money before = bank->GetMoney();
  bank->Load();
  injected_ += MoneyToCents(bank->GetMoney()) - MoneyToCents(before);
}

void Craps::PlaceComputerBets() {
  CasinoRoom* room = casinoroom::Room();
  craps::TournamentView view;
  view.running = room && room->IsTournamentRunning();
  view.rounds = kTournamentTurns;
  view.bankroll = TournamentBankroll();
  craps::ComputerBettor bettor(round_, random_, view);
  bettor.PlaceComputerBets();
  bool any = false;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    if (table_.HasStake(a, GetCurrentSeat()) || !chips_[a][craps::BetTable::RowOfSeat(a, GetCurrentSeat())].empty()) {
      RedrawArea(a);
      any = true;
    }
  }
  if (any) PlayRoomSound(kChipSound);
}

void Craps::TableTalk(int32_t occasion, int32_t nextState, int32_t wait) {
  CrapsRoomScript* script = Script();
  script->SetNextState(nextState);
  CasinoRoom* room = casinoroom::Room();
  craps::TalkContext context;
  context.tournamentRunning = room && room->IsTournamentRunning();
  context.rounds = kTournamentTurns;
  context.bankroll = TournamentBankroll();
  context.tournamentWinner = room ? room->GetTournamentWinner() : -1;
  const craps::Remark r = craps::ChooseRemark(round_, occasion, random_, context);
  CrapsPlayer* p = GetPlayer(r.talker);
  auto* character = p ? dynamic_cast<BoardCharacter*>(p->GetCharacter()) : nullptr;
  if (r.IsSilent() || !character) {
    script->WakeAfter(wait);
    return;
  }
  character->DoLipSyncComplete(r.specific, r.generic, r.chance, r.importance, script, wait);
}
