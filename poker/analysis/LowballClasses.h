#pragma once
// Five-card draw lowball (aces low, straights and flushes not counted): the class
// of the five cards as they stand (0 .. 41, higher is better), of the best four,
// three and two cards to draw to (42 .. 49, 50 .. 58, 59 .. 68), the discards of a
// kept class, and the best five-card low of a holding of any size.

#include <cstdint>

#include "poker/eval/CardSet.h"
#include "poker/eval/HandKey.h"

namespace poker {

int16_t LowballPatClass(const CardSet& hand);
/// Keeping the four lowest distinct ranks; -1 without four.
int16_t LowballDrawOneClass(const CardSet& hand);
/// Keeping the three lowest distinct ranks; -1 without three.
int16_t LowballDrawTwoClass(const CardSet& hand);
/// Keeping the two lowest distinct ranks; -1 without two.
int16_t LowballDrawThreeClass(const CardSet& hand);
/// Flags (1 discard) for positions 0 .. 4: the cards the kept draw class throws;
/// none for a pat class or -1.
void ChooseLowballDiscards(const CardSet& hand, int16_t drawClass, int32_t flags[5]);
/// The five lowest distinct low ranks, or with fewer than five the ace-to-five low
/// of the whole holding.
HandValue BestLowCards(const CardSet& holding);
/// The same for `count` cards in an array.
HandValue BestLowCards(const CardCode* cards, int count);
/// The ace-to-five low tables: BestLowCards of natural cards, none held twice, at
/// most seven, by their hand key.
const NaturalEvaluator& LowEvaluator();

}  // namespace poker
