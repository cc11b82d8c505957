#pragma once
// Plays whole offline rounds on the roulette rules the way the room's script
// does, without pictures: the tests' stand-in for the room.

#include <functional>
#include <vector>

#include "games/roulette/rules/RouletteTable.h"
#include "platform/system/Random.h"

namespace roulette::test {

/// Installs a seeded application generator for the life of the fixture.
class SeededRandom {
 public:
  explicit SeededRandom(uint32_t seed) {
    random_.Seed(seed);
    SetApplicationRandom(&random_);
  }
  ~SeededRandom() { SetApplicationRandom(nullptr); }

 private:
  Random random_;
};

/// One step of a round: the state entered and the current seat then.
struct Visit {
  int32_t state;
  int32_t seat;
  int32_t phase;
};

struct RoundLog {
  std::vector<Visit> visits;
  /// Seats whose betting turn came, in order.
  std::vector<int32_t> bettingTurns;
  /// Seats settled, in order, with their plaques.
  std::vector<int32_t> checked;
  std::vector<NetPlaque> plaques;
  int32_t pocket = -1;
  bool tournamentEnded = false;
  int32_t tournamentWinner = -1;
  bool noWinnerMessage = false;
  std::vector<std::string> tournamentStatus;
  /// Dollars that came in with the new banks of replaced broke computer players
  /// (less what the broke ones still had).
  int64_t moneyAddedForReplacements = 0;
};

struct RoundOptions {
  /// A human's betting turn; none: the human bets nothing.
  std::function<void(RouletteTable&, int32_t seat)> humanBets;
  /// The pocket the spin must end in; -1 draws it.
  int32_t forcePocket = -1;
  /// A broke computer player is replaced by one with this bank.
  int32_t replacementBank = 1000;
};

/// Plays from BEGIN_BETTING to the end of NEW_GAME; false when nobody could play
/// (the table idles) or the round never ended.
bool PlayRound(RouletteTable& table, const RoundOptions& options, RoundLog* log);

}  // namespace roulette::test
