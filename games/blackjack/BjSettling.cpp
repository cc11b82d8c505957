// The end of a blackjack round: each seat settled, the round's books, the
// end-of-hand pause, and the tournament's rounds and standings.

#include "games/blackjack/Bj.h"

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/bets/BetArt.h"
#include "casino/media/CasinoSounds.h"
#include "casino/room/RoomHelpers.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjInternal.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/BlackjackResources.h"

namespace {

constexpr int32_t kSpeedTicks = 20;
// The base wait in ticks before the next round; EndOfRound adds kSpeedTicks for each step of play
// speed, so speed 2 waits 150 + 20 * 2 = 190.
constexpr int32_t kRoundPause = 150;

}  // namespace

using bjtable::PlayRoomSound;

// --- settlement --------------------------------------------------------------------------

void Bj::SettleSeat() {
  BjRoomScript* script = Script();
  const int32_t seat = CurrentSeat();
  bj::Seat& s = table_->GetSeat(seat);
  // The rules must settle first: RefreshSeat draws the plaques and paid chips from the table's
  // state, and RoundNet is read from it below.
  table_->SettleSeat(seat);
  RefreshSeat(seat);
  // A seat that comes out even makes no chip sound.
  if (MoneyToCents(s.RoundNet()) != 0) PlayRoomSound(kChipSound);
  script->SetNextState(kStateRemark);
  dealer_->Announce(3, script);
}

// Leads back to kStateNextTurn after each settled seat. When the dealer has a natural the table
// talk is skipped, so the script has to be woken here instead.
void Bj::AfterSettle() {
  BjRoomScript* script = Script();
  script->SetNextState(kStateNextTurn);
  if (!table_->DealerHasNatural()) {
    TableTalk(3, script);
  } else {
    script->WakeAfter(0);
  }
}

void Bj::EndOfRound() {
  BjRoomScript* script = Script();
  // What the house won this round: every seat's net of the deal, negated.
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) houseNet_ -= MoneyToCents(table_->GetSeat(s).RoundNet());
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    // Only present players have the round entered in their records; a net of zero counts as
    // neither win nor loss.
    if (!p || !p->IsPresent()) continue;
    const int64_t net = MoneyToCents(table_->GetSeat(s).RoundNet());
    if (net > 0) p->CountWin();
    if (net < 0) p->CountLoss();
    Money m = table_->GetSeat(s).RoundNet();
    p->RecordRoundNet(&m);
  }
  Game* game = casinoroom::TheGame();
  bool human = false;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s)
    if (players_[s] && players_[s]->IsHuman()) human = true;
  // The dialog opens only with a person seated. This path returns before a next state or a wake is
  // set, so the script gets neither from this method.
  if (options_.continueButton && human) return OpenDoneDialog();
  const int32_t speed = game ? game->GetPlaySpeed() : 0;
  script->SetNextState(kStateNextRound);
  script->WakeAfter(fastDeal || !AnimationsOn() ? 1 : kRoundPause + kSpeedTicks * speed);
}

void Bj::OpenDoneDialog() {
  if (!doneDialog_) {
    doneDialog_ = std::make_unique<BjDoneDialog>(0);
    doneDialog_->SetPic(bj::kDoneDialogPicture);
  }
  // The dialog object is kept between rounds, but built and centred again for each opening.
  doneDialog_->Build();
  doneDialog_->Center(0, bjtable::kDialogDrop);
  doneDialog_->Open();
}

// --- tournament --------------------------------------------------------------------------

void Bj::BeginTournament() {
  CasinoRoom* room = casinoroom::Room();
  // NextTournamentRound raises roundsPlayed_ to 1, so a second call returns here and doesn't
  // rebuild the shoe in mid-tournament.
  if (roundsPlayed_ >= 1 || !room) return;
  LoadRules();
  table_->RebuildShoe();
  NextTournamentRound();
  // Asked again because NextTournamentRound may just have ended the tournament.
  if (room->IsTournamentRunning()) {
    if (BjRoomScript* script = Script()) script->GoTo(kStateGreeting);
  }
}

void Bj::NextTournamentRound() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  // Counted before the round is played, so roundsPlayed_ is the number of the round about to
  // start. With 10 rounds set, the 11th call ends the tournament, unless there is no sole leader;
  // then an extra round is played.
  ++roundsPlayed_;
  if (roundsPlayed_ > room->GetTournamentRounds() && TournamentLeader() != -1) {
    EndTournament();
  } else {
    room->ShowTournStatus(roundsPlayed_);
  }
}

void Bj::EndTournament() {
  CasinoRoom* room = casinoroom::Room();
  if (!room) return;
  const int32_t canPlay = CountSeatsInRound();
  // Stays -1, no winner, when the tournament ends before its last round is over with more than one
  // seat still able to play. TournamentLeader can also give -1, on a tie.
  int32_t winner = -1;
  if (roundsPlayed_ > room->GetTournamentRounds() || canPlay == 1) {
    if (canPlay == 0) {
      CasinoRoom::ShowMessage("No winner.", "Tournament Over");
    } else {
      winner = TournamentLeader();
    }
  }
  room->FinishTournament(winner);
}

// --- standings ---------------------------------------------------------------------------

int32_t Bj::GetLeaderBank() const {
  int32_t best = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (p && p->IsPresent()) best = std::max(best, p->GetBankDollars());
  }
  return best;
}

// The distance in dollars from the richest seat to its nearest rival. Rivals who can't cover the
// minimum bet are ignored: with banks of 500, 420 and 3 and a minimum of 5, the margin is 80. With
// no rival left it is the leader's whole bank, and with no players 0.
int32_t Bj::GetLeadMargin() const {
  int32_t leader = -1, bank = -1;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (p && p->GetBankDollars() > bank) {
      bank = p->GetBankDollars();
      leader = s;
    }
  }
  if (leader < 0) return 0;
  int32_t margin = bank;
  CasinoRoom* room = casinoroom::Room();
  const int32_t minimum = room ? room->GetMinimumBet() : 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    if (s == leader || !p || p->GetBankDollars() < minimum) continue;
    margin = std::min(margin, bank - p->GetBankDollars());
  }
  return margin;
}

// Gives -1 on a shared first place or when nobody has money. A tie is forgotten as soon as a
// higher bank turns up: 300, 300, 500 gives seat 2, while 500, 500, 300 gives -1.
int32_t Bj::TournamentLeader() const {
  int32_t leader = -1, best = 0;
  bool tie = false;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s) {
    BjPlayer* p = players_[s].get();
    const int32_t bank = p ? p->GetBankDollars() : 0;
    if (bank > best) {
      best = bank;
      leader = s;
      tie = false;
    } else if (bank == best && best != 0) {
      tie = true;
    }
  }
  return tie || best == 0 ? -1 : leader;
}

int32_t Bj::CountSeatsInRound() const {
  int32_t n = 0;
  for (int32_t s = 0; s < bj::kPlayerSeats; ++s)
    if (IsInRound(s)) ++n;
  return n;
}

bool Bj::IsTournamentOver() const {
  CasinoRoom* room = casinoroom::Room();
  if (!room || !room->IsTournamentRunning()) return false;
  if (CountSeatsInRound() == 1) return true;
  // Uses >= where NextTournamentRound uses >, because here the count has not yet been raised for
  // another round.
  return roundsPlayed_ >= room->GetTournamentRounds() && TournamentLeader() != -1;
}
