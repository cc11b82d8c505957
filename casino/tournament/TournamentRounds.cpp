/*
 * Counts rounds and reads the seats' banks from the room anew at each query, so leader and winner
 * follow the money of that moment; without a room, no winner is reported.
 */
#include "casino/tournament/TournamentRounds.h"

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/GamblersBank.h"
#include "casino/room/RoomRules.h"

int32_t TournamentRounds::BeginRound() {
  ++played_;
  if (room_) room_->ShowTournStatus(played_);
  return played_;
}

bool TournamentRounds::IsTieBreaker() const { return room_ && played_ > room_->GetTournamentRounds(); }

int32_t TournamentRounds::Leader() const {
  int32_t banks[kSeatCount] = {};
  bool playing[kSeatCount] = {};
  for (int32_t seat = 0; room_ && seat < kSeatCount; ++seat) {
    const Gambler* gambler = room_->GetGamblerAt(seat);
    if (!gambler || !gambler->IsPresent() || !gambler->GetBank()) continue;
    playing[seat] = true;
    banks[seat] = gambler->GetBank()->GetDollars();
  }
  return roomrules::TournamentLeader(banks, playing, kSeatCount);
}

int32_t TournamentRounds::Winner() const {
  // The count rises as a round begins, so with 25 rounds this can already name a seat during the
  // 25th.
  if (!room_ || played_ < room_->GetTournamentRounds()) return -1;
  return Leader();
}
