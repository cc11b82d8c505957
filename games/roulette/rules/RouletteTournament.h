#pragma once
// Tournament rounds at the roulette table: every seat starts with the bankroll,
// a round is one spin, after the last round the richest seat wins and ties at
// the top are played off in extra rounds. The room holds the tournament and its
// dialogs; these operations count the rounds and decide the end and the winner.

#include <cstdint>

#include "games/roulette/rules/RouletteTable.h"

namespace roulette {

/// What the end of a spin (or the tournament's start) decided.
struct TournamentStep {
  bool ended = false;
  /// Ended: the "No winner." message ("Tournament Over") is due.
  bool noWinnerMessage = false;
  /// Ended: the winning seat, -1 none.
  int32_t winner = -1;
  /// Going on: the round to show, "%d/%d" or "Tie Breaker".
  char status[24] = {};
};

/// What the table does after the tournament.
struct TournamentAward {
  int32_t winner = -1;
  bool human = false;
  /// Dollars added to a human winner's own bank (the bankroll); 0 otherwise.
  int32_t dollars = 0;
};

/// Starts the tournament's seats afresh: every bank the bankroll, the chosen bet
/// the minimum, the round counter 0, the winner none, the tournament running.
void StartTournament(RouletteTable& table, int32_t rounds, int32_t bankroll);
/// The first round, unless one has been played already.
TournamentStep StartFirstTournamentRound(RouletteTable& table);
/// The next round, or the end when the planned rounds are over and one seat leads.
TournamentStep NextTournamentRound(RouletteTable& table);
/// The end of a spin in a tournament: the end when fewer than two players can
/// still bet, else the next round.
TournamentStep TournamentSpinOver(RouletteTable& table);
/// The richest bank is 0 or the second richest is below it.
bool HasClearLeader(const RouletteTable& table);
/// Ends the tournament: its winner, or the "No winner." message after extra
/// rounds that left nobody able to bet.
TournamentStep EndTournament(RouletteTable& table);
/// The seat with the highest bank above 0 (the first on ties); -1 when every
/// bank is 0. It becomes the tournament's winner.
int32_t PickTournamentWinner(RouletteTable& table);
/// The award after the tournament.
TournamentAward AfterTournament(const RouletteTable& table);

}  // namespace roulette
