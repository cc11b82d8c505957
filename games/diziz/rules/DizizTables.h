#pragma once
// The fixed data of the three-window machine: the outcome draw's
// probabilities (per spin, out of 100,000 draws), the pay of three of a kind
// by the coins bet, and the wishes' multipliers with their probabilities.

#include <cstdint>

namespace diziz {

inline constexpr int32_t kSymbolCount = 8;  // window symbols 0..7
inline constexpr int32_t kWishSymbol = 7;   // three of them grant a wish, pay nothing
inline constexpr int32_t kWindowCount = 3;
inline constexpr int32_t kMaxCoins = 3;
inline constexpr int32_t kWishCount = 6;
inline constexpr int32_t kDraws = 100000;  // both draws take r in [0, 100,000)

/// Probability of three of each symbol, in the order the draw adds them up.
extern const double kOutcomeProbability[kSymbolCount];
/// Credits paid for three of symbol 0..6 with 1, 2 or 3 coins bet.
extern const int32_t kPay[kWishSymbol][kMaxCoins];
/// The wish's multiplier and its probability, by wish index.
extern const int32_t kWishMultiplier[kWishCount];
extern const double kWishProbability[kWishCount];

}  // namespace diziz
