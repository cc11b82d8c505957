#pragma once
// One spin's result, decided before the windows move: three of a kind drawn
// from the outcome table, or a losing layout that never shows three alike;
// three wish symbols also draw the wish they grant.

#include <array>
#include <cstdint>

#include "platform/system/Random.h"

namespace diziz {

using Windows = std::array<int32_t, 3>;

inline constexpr int32_t kNoOutcome = -1;

/// The first symbol whose running sum of probability x 100,000 lies above r
/// (r in [0, 100,000)), kNoOutcome past the last.
int32_t OutcomeForDraw(uint32_t r);
/// The first wish whose running sum lies above r; -1 past the last.
int32_t WishForDraw(uint32_t r);
/// The draws that give each symbol, each wish (the tables' weights).
int32_t OutcomeWeight(int32_t symbol);
int32_t WishWeight(int32_t wish);

/// Three windows that never show three equal symbols.
Windows LosingLayout(Random& random);

struct SpinResult {
  int32_t outcome = kNoOutcome;  // the symbol shown three times, or none
  Windows windows{};
  int32_t wish = -1;  // the wish three wish symbols grant
};

/// Draws the outcome, lays it out and, for three wish symbols, the wish.
SpinResult DrawSpin(Random& random);

}  // namespace diziz
