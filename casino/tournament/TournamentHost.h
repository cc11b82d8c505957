#pragma once
// What the tournament set-up dialog asks of the room it opens over: the room's
// number, and the tournament's settings, start and end. The casino room
// implements it.

#include <cstdint>

#include "casino/money/Money.h"

class TournamentHost {
 public:
  virtual ~TournamentHost() = default;
  virtual int32_t TournamentRoomNumber() const = 0;
  /// The set-up dialog's choice: rounds, bankroll and level, blackjack decks.
  virtual void SetTournamentSettings(int32_t rounds, int32_t bankrollDollars, int32_t decks) = 0;
  /// Starts or ends the tournament state with its starting bankroll.
  virtual void SetTournament(bool running, const Money& bankroll) = 0;
  /// The game seats the tournament's players.
  virtual void StartTournament() = 0;
};

/// The room in front as the tournament dialogs see it; null outside a casino room.
TournamentHost* CurrentTournamentHost();
