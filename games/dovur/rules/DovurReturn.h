#pragma once
// The machine's return: exact, from its tables (every value of the outcome
// draw and of the multiplier draw), and sampled, by playing spins through the
// machine itself.

#include <cstdint>

#include "games/dovur/rules/DovurMachine.h"

namespace dovur {

struct ExactReturn {
  int32_t coins = 1;
  int64_t outcomeCount[kSymbolCount + 1] = {};   // three of each symbol; last: a losing layout
  int64_t multiplierCount[kMultiplierCount] = {};
  int64_t numerator = 0, denominator = 1;       // the long-run return per coin bet
  double Percent() const { return 100.0 * static_cast<double>(numerator) / static_cast<double>(denominator); }
};

/// The long-run return with `coins` (1..3) bet on every spin: a spin is armed
/// exactly when the one before it was a bonus.
ExactReturn ComputeExactReturn(int32_t coins);

struct SimulationRun {
  int64_t spins = 0;
  int64_t outcomeHits[kSymbolCount + 1] = {};  // as ExactReturn::outcomeCount
  int64_t multiplierHits[kMultiplierCount] = {};  // armed multipliers that counted
  int64_t coinsBet = 0, creditsPaid = 0;
  bool moneyConserved = true;
  double ReturnPercent() const {
    return coinsBet == 0 ? 0.0 : 100.0 * static_cast<double>(creditsPaid) / static_cast<double>(coinsBet);
  }
};

/// Plays `spins` spins of `coins` coins on a $1 machine fed from a purse,
/// checking after each that no money was made or lost beyond the pay.
SimulationRun SimulateSpins(int32_t coins, int64_t spins, uint32_t seed);

}  // namespace dovur
