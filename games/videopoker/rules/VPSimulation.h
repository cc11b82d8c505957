#pragma once
// Plays many hands on one machine through its own bet, deal, hold and draw
// code, holding what the advice says, and keeps the figures of the run.

#include <cstdint>

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {

struct SimulationRun {
  int64_t hands = 0;
  int64_t coinsBet = 0;
  int64_t creditsWon = 0;
  double sumSquares = 0;  // of each hand's win per coin bet
  int64_t rows[kMaxPayRows + 1] = {};  // index rowCount: no win
  bool moneyConserved = true;          // bank + machine always equal start - bets + wins
  double ReturnPercent() const { return coinsBet == 0 ? 0 : 100.0 * creditsWon / coinsBet; }
  /// Half the width of the 95% interval of the return, in percent.
  double HalfInterval95() const;
};

/// Plays `hands` hands of `coins` coins each on a $1 machine of `type`.
SimulationRun SimulateHands(int32_t type, int32_t coins, int64_t hands, uint32_t seed);

}  // namespace videopoker
