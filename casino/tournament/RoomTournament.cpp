// The casino room's part in a tournament: starting and ending it, its three
// dialogs, paying the winner and the seats it prepares.

#include <cstring>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/GameLink.h"
#include "casino/RoomNumbers.h"
#include "casino/Tethered.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomRules.h"
#include "casino/tournament/TournamentDialogs.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"

// The tournament dialogs reach the room only through this function, as a TournamentHost, and they
// cope with a null result.
TournamentHost* CurrentTournamentHost() { return GetCasinoRoom(); }

// Both records must change together: with a game object Tournament::IsRunning reads the game's
// flag, and only without one the flag that SetRunning stores. Starting also passes through
// Configure, so a new tournament can be settled again.
void CasinoRoom::SetTournament(bool running, const Money& bankroll) {
  tournament_.SetRunning(running, bankroll);
  if (Game* game = GetCasinoGame()) game->SetTournamentInProgress(running ? 1 : 0);
}

void CasinoRoom::SetTournamentSettings(int32_t rounds, int32_t bankrollDollars, int32_t decks) {
  tournament_.Configure(rounds, bankrollDollars, decks);
}

void CasinoRoom::ShowTournDialog() {
  if (tournDialog_ && !tournDialog_->IsDisposed()) return;
  tournDialog_ = new Tethered<TournDialog>(&tournDialog_, 0, 1);
  tournDialog_->SetPic(kTournDialogPicture);
  tournDialog_->Build();
  tournDialog_->Center(0, 0);
  tournDialog_->Show();
}

// The panel is built on the first call; later calls only change its round text.
void CasinoRoom::ShowTournStatus(int32_t round) {
  if (!tournStatusDialog_) {
    tournStatusDialog_ = new Tethered<TournStatusDialog>(&tournStatusDialog_, 0, 0);
    tournStatusDialog_->SetPic(kTournStatusPicture);
    tournStatusDialog_->Build();
    tournStatusDialog_->MoveTo(0, 0);
  }
  tournStatusDialog_->SetRound(round, tournament_.GetRounds());
  if (!tournStatusDialog_->IsShown()) tournStatusDialog_->Show();
}

void CasinoRoom::ShowTournWinner(const char* name, const Money* amount) {
  if (qorSound* fanfare = GetSound(0)) fanfare->Play(kSoundTournamentWinner, -1, nullptr, -1);
  if (!tournWinnerDialog_ || tournWinnerDialog_->IsDisposed()) {
    tournWinnerDialog_ = new Tethered<TournWinnerDialog>(&tournWinnerDialog_, 0, 1);
    tournWinnerDialog_->SetPic(kTournWinnerPicture);
    tournWinnerDialog_->Build(name, amount);
    // Must follow SetPic: SetPictureCel does nothing while the dialog has no picture view.
    tournWinnerDialog_->SetPictureCel(roomrules::WinnerPictureCel(GetRoomNumber()));
    tournWinnerDialog_->Center(0, 0);
  }
  // Runs a modal loop, so FinishTournament goes on to restore the banks only after it returns.
  tournWinnerDialog_->Show();
}

// Settles a tournament once. The running test comes first, so a call outside a tournament does not
// use up MarkFinished; a second call returns false until Configure clears the mark. Without a
// valid winner nobody is paid or announced, but the banks are still restored and the casino floor
// requested.
bool CasinoRoom::FinishTournament(int32_t winnerSeat) {
  if (!IsTournamentRunning() || !tournament_.MarkFinished()) return false;
  // What lies on the table is tournament money: it goes without a refund.
  ClearAllBets();
  SetTournamentWinner(winnerSeat);
  const int32_t seat = tournament_.GetWinner();
  Gambler* winner = seat >= 0 ? GetGamblerAt(seat) : nullptr;
  // The prize is the starting bankroll, not the winner's chips: a $5,000 tournament pays $5,000. A
  // computer winner is announced but not paid.
  const Money prize = tournament_.GetBankroll();
  const std::string name = winner ? winner->GetName() : "";
  if (winner && winner->IsHuman()) {
    if (Game* game = GetCasinoGame()) game->PayTournamentPrize(name.c_str(), &prize);
  }
  if (winner) ShowTournWinner(name.c_str(), &prize);
  SetTournament(false, prize);
  // Every seat plays from its real bank again (the winner's holds the prize).
  for (int32_t s = 0; s < kMaxSeats; ++s) {
    Gambler* gambler = GetGamblerAt(s);
    if (!gambler || !gambler->IsPresent() || !gambler->GetBank()) continue;
    const Money real = gambler->IsHuman() ? gamelink::GetPlayerBank(gambler->GetName()) : gamelink::GetComputerBankroll();
    gambler->GetBank()->Assign(real);
    UpdateBankDisplay(gambler, true);
  }
  if (qorGame* game = GetGame()) game->RequestRoom(kRoomCasinoFloor);
  return true;
}

// A computer player's bet is hidden, but a person's only when more than one person plays, so
// somebody alone against the computer still sees their own.
int32_t CasinoRoom::IsBetHidden(int32_t seat) {
  if (!IsTournamentRunning() || !CanLeaveNow()) return 0;
  Gambler* gambler = GetGamblerAt(seat);
  if (!gambler) return 0;
  return (!gambler->IsHuman() || gamelink::CountHumans() > 1) ? 1 : 0;
}

void CasinoRoom::PrepareTournamentSeats(BoardCharacter* const* figures, int32_t count) {
  for (int32_t s = 0; s < count; ++s) {
    BoardCharacter* c = figures[s];
    if (!c) continue;
    if (c->GetType() == Character::kOpenSeat) {
      c->SetType(Character::kAnyComputer, 0);
      c->ApplyLook();
      continue;
    }
    // Of figures with the same type and name the first stays and later ones become computer
    // players: with Ann, Bob, Ann the third changes. Looking ahead is enough, since earlier pairs
    // were already compared.
    for (int32_t later = s + 1; later < count; ++later) {
      BoardCharacter* d = figures[later];
      if (d && d->GetType() == c->GetType() && std::strcmp(d->GetName(), c->GetName()) == 0) {
        d->SetType(Character::kAnyComputer, 0);
      }
    }
  }
}
