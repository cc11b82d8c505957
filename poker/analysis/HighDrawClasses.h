#pragma once
// Five-card draw played high: the class of the five cards as they stand (0 .. 28),
// the class of the draw they hold (29 .. 31), and the discards a kept class and a
// draw style come to. The class codes index the computer players' parameter tables.

#include <cstdint>

#include "poker/eval/CardSet.h"

namespace poker {

/// Draw styles of ChooseHighDiscards; any other value draws as kDrawOne.
inline constexpr int16_t kStandPat = 0;
inline constexpr int16_t kDrawNormal = -1;
inline constexpr int16_t kDrawTwo = 2;
inline constexpr int16_t kDrawOne = 1;

/// Class 0 .. 28 of five cards before the draw.
int16_t DrawPatClass(const CardSet& hand);
/// 29 four of one suit, 30 an open-ended straight draw, 31 a one-ended or inside
/// one; -1 for none.
int16_t DrawDrawingClass(const CardSet& hand);
/// One flag per position 0 .. 4 (1 discard, 0 keep) for the kept class and the draw
/// style; a class outside 0 .. 31 leaves the flags as passed unless standing pat.
void ChooseHighDiscards(const CardSet& hand, int16_t drawClass, int32_t flags[5], int16_t style);

}  // namespace poker
