#pragma once
// The fixed data of the four-reel machine: the outcome draw's probabilities
// (per spin, out of 1,000,000 draws), the pay per coin of each outcome symbol
// and the bonus collection's pay by the number of distinct symbols collected.

#include <cstdint>

namespace doro {

inline constexpr int32_t kSymbolCount = 10;  // reel symbols 0..9
inline constexpr int32_t kWild = 1;          // matches every symbol
inline constexpr int32_t kBonusSymbol = 8;   // starts the bonus, pays nothing
inline constexpr int32_t kBreakerSymbol = 9; // empties the bonus collection, pays nothing
inline constexpr int32_t kReelCount = 4;
inline constexpr int32_t kCollectionSlots = 7;
inline constexpr int32_t kOutcomeDraws = 1000000;  // the outcome draw takes r in [0, 1,000,000)

/// Probability of each outcome symbol, in the order the draw adds them up.
extern const double kOutcomeProbability[kSymbolCount];
/// Credits paid per coin bet by a win of each symbol (8 and 9 pay nothing).
extern const int32_t kPayPerCoin[kSymbolCount];
/// Bonus pay (not multiplied by the coins bet) for 0..7 distinct symbols.
extern const int32_t kBonusPay[kCollectionSlots + 1];

}  // namespace doro
