#pragma once
// The machine's return: exact (the outcome and wish tables worked out, a
// wish held on the spin after every three wish symbols) and sampled (spins
// played through DizizMachine).

#include <cstdint>

#include "games/diziz/rules/DizizTables.h"

namespace diziz {

struct ExactReturn {
  int32_t coins = 1;
  /// Probability of three of each symbol per spin (index kSymbolCount: a loss).
  double outcomeProbability[kSymbolCount + 1] = {};
  double wishProbability[kWishCount] = {};
  /// The chance that a spin plays with a wish held, and the mean multiplier.
  double heldChance = 0.0;
  double meanMultiplier = 0.0;
  /// Credits paid per spin without a wish, and with the wishes as they come.
  double payWithoutWish = 0.0;
  double payPerSpin = 0.0;
  double Percent() const { return 100.0 * payPerSpin / coins; }
};

ExactReturn ComputeExactReturn(int32_t coins);

struct SimulationRun {
  int64_t pulls = 0;
  int64_t coinsBet = 0;
  int64_t creditsPaid = 0;
  int64_t outcomeHits[kSymbolCount + 1] = {};
  int64_t wishesGranted[kWishCount] = {};  // by wish index, replacements included
  int64_t wishesReplaced = 0;
  int64_t multipliedWins = 0;
  double sumSquares = 0.0;  // of each spin's pay per coin
  bool moneyConserved = true;
  bool wishHeldOnce = true;  // no wish was ever held past the spin after it
  double ReturnPercent() const {
    return coinsBet == 0 ? 0.0 : 100.0 * static_cast<double>(creditsPaid) / static_cast<double>(coinsBet);
  }
  double Interval95() const;
};

SimulationRun SimulatePulls(int32_t coins, int64_t pulls, uint32_t seed);

}  // namespace diziz
