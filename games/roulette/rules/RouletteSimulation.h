#pragma once
// A long run of the table's own rules for the table simulator and the tests:
// one player stakes the same amount on every one of the 158 spots each spin,
// the wheel is spun, the seat's bets are settled and swept, and what each kind
// of spot took and gave back is added up.

#include <cstdint>

#include "games/roulette/rules/RouletteLayout.h"

namespace roulette {

struct KindTotals {
  int64_t bets = 0;
  int64_t staked = 0;    // dollars put down
  int64_t returned = 0;  // dollars paid back: stake and winnings of the winners
};

struct EverySpotRun {
  int64_t spins = 0;
  KindTotals kinds[kBetKindCount];
  int64_t pocketCounts[kPocketCount] = {};
  /// The player's bank and the table agreed after every spin.
  bool moneyConserved = true;
};

/// Plays `spins` spins with the application's random generator seeded by `seed`
/// (the generator is handed back afterwards), `stake` dollars on every spot.
EverySpotRun RunEverySpot(int64_t spins, uint32_t seed, int32_t stake = 1);

}  // namespace roulette
