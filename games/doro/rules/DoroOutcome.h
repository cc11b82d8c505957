#pragma once
// One spin's result: the outcome drawn from the table and the four-reel layout
// that shows it. A winning layout shows the outcome's symbol on one reel and,
// on each other reel, the symbol or a wild; a losing layout is drawn so that
// it never passes the win test.

#include <array>
#include <cstdint>

#include "platform/system/Random.h"

namespace doro {

using Reels = std::array<int32_t, 4>;

inline constexpr int32_t kNoOutcome = -1;

/// The outcome for a draw r in [0, 1,000,000): the first symbol whose running
/// sum of probability x 1,000,000 lies above r, kNoOutcome past the last.
int32_t OutcomeForDraw(uint32_t r);
/// The number of draws that give each symbol (the table's weights).
int32_t OutcomeWeight(int32_t symbol);

/// Either is wild or both are equal.
constexpr bool SymbolsMatch(int32_t a, int32_t b) { return a == 1 || b == 1 || a == b; }
/// Every pair of the four reels matches.
bool IsWin(const Reels& reels);
/// The leftmost reel that is not wild; the wild when all four are.
int32_t WinningSymbol(const Reels& reels);

/// The layout of an outcome (kNoOutcome: a losing layout).
Reels LayoutFor(int32_t outcome, Random& random);

struct SpinResult {
  int32_t outcome = kNoOutcome;
  Reels reels{};
};

/// Draws the outcome and lays it out.
SpinResult DrawSpin(Random& random);

}  // namespace doro
