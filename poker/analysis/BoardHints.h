#pragma once
// The hint lines the hold'em table shows for a board: two for Texas hold'em and one
// for Omaha, chosen by the board's class, and for Omaha high-low a line naming the
// best low the board allows.

#include <cstdint>
#include <string>

#include "poker/eval/CardSet.h"

namespace poker {

inline constexpr int kBoardClasses = 71;

/// One board class's lines (see BoardHints_tables.cpp).
struct BoardHintRow {
  const char* texasFlushFirst;   // a straight flush possible
  const char* texasFlushSecond;
  const char* texasFirst;        // otherwise
  const char* texasSecond;
  const char* texasFewFirst;     // fewer than three cards of one suit (class 54 only; else null)
  const char* texasFewSecond;
  const char* omahaFlush;        // a straight flush possible
  const char* omaha;             // otherwise
};

extern const BoardHintRow kBoardHintRows[kBoardClasses];

struct BoardHints {
  const char* texasFirst = "";
  const char* texasSecond = "";
  const char* omaha = "";
};

/// The lines for a board (its class from ClassifyBoard); a straight flush counts as
/// possible by StraightFlushPossible with the flag on for Texas hold'em, off for Omaha.
BoardHints BoardHintLines(const CardSet& board);

/// Omaha high-low's added line, "Low Hand Possible (Best: 5-4-3-2-A)" with the best
/// low the board allows, when the board holds three low ranks or more; else empty.
std::string LowHintLine(const CardSet& board);

}  // namespace poker
