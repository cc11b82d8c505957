#pragma once
// The round count of a tournament at a table, kept by the game that plays it:
// each round that begins is counted and shown on the room's status panel; once
// the regular rounds are played the tournament goes on while two or more
// players share the largest bank (in whole dollars), and ends with the one
// who holds it alone.

#include <cstdint>

class CasinoRoom;

class TournamentRounds {
 public:
  explicit TournamentRounds(CasinoRoom* room) : room_(room) {}
  /// No round played yet (a new tournament).
  void Reset() { played_ = 0; }
  /// A round begins: it is counted and shown ("3/25", "Tie Breaker"). Returns
  /// its number.
  int32_t BeginRound();
  int32_t GetRoundsPlayed() const { return played_; }
  /// The regular rounds are over and the lead is shared.
  bool IsTieBreaker() const;
  /// The seat with the largest bank among the seated players, -1 when two or
  /// more share it.
  int32_t Leader() const;
  /// After a round: the winner's seat once the regular rounds are played and
  /// one player leads alone; -1 while the tournament goes on.
  int32_t Winner() const;

 private:
  CasinoRoom* room_;
  int32_t played_ = 0;
};
