#pragma once
// Pieces the two split games' hand ratings share: the category index of a high
// hand, the rank ladders of the decision trees and the position of a hand in the
// opponent-holding table.

#include <cstdint>
#include <initializer_list>

#include "poker/eval/HandValue.h"
#include "poker/players/HomeGameDecisions.h"

namespace poker::homegame {

/// 0 high card .. 8 straight flush; any other category (none arises from
/// natural cards under the high rules) counts as a high card.
int16_t CategoryIndex(HandCategory category);

/// A ladder on a rank: `values` belong to `top`, top - 1, ... in turn; any other
/// rank gives `other`.
inline double Ladder(HandRank rank, int top, std::initializer_list<double> values, double other) {
  int r = top;
  for (const double v : values) {
    if (rank.value == r) return v;
    --r;
  }
  return other;
}

/// (2i + 1) / 26 for the rank's index i (deuce 0 .. ace 12); a deuce or no rank 1/26.
inline double TwentySixths(HandRank rank) {
  return rank.value > 2 && rank.value <= 14 ? (2 * (rank.value - 2) + 1) / 26.0 : 1 / 26.0;
}
/// i / 12 for the rank's index i; a deuce or no rank 0.
inline double Twelfths(HandRank rank) {
  return rank.value > 2 && rank.value <= 14 ? (rank.value - 2) / 12.0 : 0.0;
}

/// The share of the class's holdings below a hand of category index `c` that
/// stands at `share` within its category. A class outside 1..27 reads class 1.
double HoldingPosition(int16_t boardClass, int16_t c, double share);

}  // namespace poker::homegame
