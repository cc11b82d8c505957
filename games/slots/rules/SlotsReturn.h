#pragma once
// The return of a slot machine type at a number of coins: exactly, from every
// combination of reel stops (classic types) or every value of the outcome draw
// (video types), and sampled, by playing pulls through the machine's own bet,
// outcome and settlement code.

#include <cstdint>
#include <string>

#include "games/slots/rules/SlotsTypes.h"

namespace slots {

/// The Progressive machine's jackpot the figures assume: the second jackpot's
/// starting value, played at a $1 machine.
inline constexpr int32_t kDefaultJackpotDollars = 10000;

struct ExactReturn {
  int64_t cases = 0;                     // stop combinations or outcome draws
  int64_t rowHits[kMaxPayRows + 1] = {};  // per row; [rows]: no win (pulls)
  int64_t jackpotPulls = 0;              // pulls that hit the jackpot row
  int64_t numerator = 0;                 // credits returned ...
  int64_t denominator = 1;               // ... per coin bet, reduced
  double Percent() const { return 100.0 * static_cast<double>(numerator) / static_cast<double>(denominator); }
  double RowProbability(int32_t row) const { return static_cast<double>(rowHits[row]) / static_cast<double>(cases); }
};

/// The exact return of `type` at `coins` coins (1..maxCoins). Type 11 pays
/// `jackpotDollars` at $1 for its jackpot row, type 12 the average of its
/// 100..5099-credit prize.
ExactReturn ComputeExactReturn(int32_t type, int32_t coins, int32_t jackpotDollars = kDefaultJackpotDollars);

struct SimulationRun {
  int64_t pulls = 0;
  int64_t coinsBet = 0;
  int64_t creditsPaid = 0;
  int64_t rowHits[kMaxPayRows + 1] = {};
  int64_t jackpotPulls = 0;
  bool moneyConserved = true;  // bank + credits + coins bet = start - bet + paid, to the cent, every pull
  double ReturnPercent() const { return coinsBet == 0 ? 0 : 100.0 * creditsPaid / coinsBet; }
};

/// Plays `pulls` pulls of `coins` coins at a machine of `denomination`,
/// buying credits from a bank now and then and cashing out at the end.
SimulationRun SimulatePulls(int32_t type, int32_t coins, int64_t pulls, uint32_t seed, int32_t denomination = 3);

}  // namespace slots
