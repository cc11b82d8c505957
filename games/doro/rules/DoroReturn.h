#pragma once
// The machine's return: exact (the outcome table and the bonus collection
// worked out over every draw) and sampled (spins played through DoroMachine).
// The bonus runs on a clock, so how many spins it covers depends on the
// player's pace; both take that number as an argument.

#include <cstdint>

#include "games/doro/rules/DoroTables.h"

namespace doro {

/// Spins a bonus covers when the player spins again the moment the machine is
/// idle with sound effects off: a spin is settled every 280 ticks, and the
/// bonus runs out in the 26th spin after the one that started it.
inline constexpr int32_t kBonusSpinsAtFullPace = 26;

struct ExactReturn {
  int32_t coins = 1;
  int32_t bonusSpins = kBonusSpinsAtFullPace;
  /// Probability of each outcome symbol per spin (index kSymbolCount: no win).
  double outcomeProbability[kSymbolCount + 1] = {};
  /// The reels' pay per coin: numerator / 1,000,000.
  int64_t reelNumerator = 0;
  /// Probability that a bonus ends with n distinct symbols collected.
  double collectedProbability[kCollectionSlots + 1] = {};
  double bonusPayPerBonus = 0.0;  // credits
  double spinsPerBonus = 0.0;     // spins between bonus starts, the bonus included
  double ReelPercent() const { return static_cast<double>(reelNumerator) / 10000.0; }
  double BonusPercent() const { return 100.0 * bonusPayPerBonus / (coins * spinsPerBonus); }
  double Percent() const { return ReelPercent() + BonusPercent(); }
};

ExactReturn ComputeExactReturn(int32_t coins, int32_t bonusSpins = kBonusSpinsAtFullPace);

struct SimulationRun {
  int64_t pulls = 0;
  int64_t coinsBet = 0;
  int64_t creditsPaid = 0;  // reels and bonus
  int64_t bonusCreditsPaid = 0;
  int64_t outcomeHits[kSymbolCount + 1] = {};  // index kSymbolCount: no win
  int64_t bonuses = 0;                         // bonuses started
  int64_t bonusesPaid[kCollectionSlots + 1] = {};
  double sumSquares = 0.0;  // of each pull's pay per coin, for the interval
  bool moneyConserved = true;
  double ReturnPercent() const {
    return coinsBet == 0 ? 0.0 : 100.0 * static_cast<double>(creditsPaid) / static_cast<double>(coinsBet);
  }
  /// Half-width of the 95% interval of the return, in percent.
  double Interval95() const;
};

/// Plays `pulls` spins of `coins` coins at $1 through the machine's own
/// actions, every bonus running out in its `bonusSpins`-th spin.
SimulationRun SimulatePulls(int32_t coins, int64_t pulls, uint32_t seed,
                            int32_t bonusSpins = kBonusSpinsAtFullPace);

}  // namespace doro
