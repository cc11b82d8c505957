#pragma once
// A computer character's betting turn at the craps table: the bets its
// character type makes on the come-out and once a point is on (the style
// tables in ComputerBettor_tables.cpp), the size of each bet from its
// personality, the table limits and its tournament standing.

#include <cstdint>

#include "games/craps/rules/RandomSource.h"
#include "games/craps/rules/RoundState.h"

namespace craps {

/// Pseudo kinds of a style step besides the real bet kinds.
enum StyleBet : int32_t {
  kStyleComeOdds = -1,      // odds on every Come point without them
  kStyleDontComeOdds = -2,  // odds on every Don't Come point without them
  kStylePointBet = -3,      // type 5's extra bet, chosen by the point
};

/// When a style step bets: always, or by one fresh draw of Range(range).
enum class StyleChance : int32_t { kAlways, kDrawEquals, kDrawNotEquals, kDrawBelow };

struct StyleStep {
  int32_t bet;  // a kind, or a StyleBet
  StyleChance chance;
  uint32_t range;
  uint32_t value;
};

/// One character type's bets once the point is on.
struct BettingStyle {
  int32_t count;
  StyleStep steps[6];
};

inline constexpr int32_t kCharacterTypes = 10;
extern const BettingStyle kPointOnStyles[kCharacterTypes];

/// The kind type 5 adds for a point of 4, 6, 8 or 10; -1 for other points.
int32_t PointBetOfType5(int32_t point);

/// What a tournament means for a computer's bet.
struct TournamentView {
  bool running = false;
  int32_t rounds = 4;
  int32_t bankroll = 0;
};

class ComputerBettor {
 public:
  ComputerBettor(RoundState& round, RandomSource& random, TournamentView tournament = {});

  /// The current seat's betting turn: its bets by its type; marks it done.
  void PlaceComputerBets();
  /// One bet of the current seat on the first area of the kind (nothing when
  /// the seat has that kind already or cannot pay a Buy or Lay commission).
  void PlaceComputerBet(int32_t kind, bool takeMaxOdds);
  /// The stake of one computer bet in dollars.
  int32_t ComputerBetAmount();
  void BetComePointOdds();
  void BetDontComePointOdds();

 private:
  bool Passes(const StyleStep& step);

  RoundState& round_;
  BetTable& table_;
  RandomSource& random_;
  TournamentView tournament_;
};

}  // namespace craps
