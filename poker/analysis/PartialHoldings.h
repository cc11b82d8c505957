#pragma once
// Holdings of a few cards (a board still being turned, a line of the cross), the
// ways the cards to come complete a straight or a low, and the three cards passed
// on in "Pass the Trash". Every operation reads its sets and changes none of them.

#include <cstdint>

#include "poker/eval/CardSet.h"

namespace poker {

/// Class 1 .. 27 of a holding by its size, pairs and suits (1 empty, 2 one card,
/// 3 .. 5 two cards, 6 .. 11 three, 12 .. 27 four or more).
int16_t PartialHandClass(const CardSet& holding);
/// The same class, under the name the cross analysis uses.
int16_t BoardPartialClass(const CardSet& holding);

/// The ways (weighted by the cards of each rank still available) in which the
/// 8 - held cards still to come (at most four) complete a straight; the largest
/// suit count is written too. Called with at most seven cards held.
void CountStraightCompletions(const CardSet& holding, int32_t& count, int16_t& largestSuitCount);
/// The same with 7 - held cards to come; called with at most six cards held.
void CountStraightCompletionsCross(const CardSet& holding, int32_t& count,
                                   int16_t& largestSuitCount);

/// Weighs every multiset of four low ranks still available (after this holding, c1
/// and c2) by its card combinations, forms with c1's cards the low it gives, and
/// tallies it against `a` (counts[0] lower, [1] equal, [2] higher) and `b`
/// (counts[3] .. counts[5]).
void CountLowRankCompletions(const CardSet& holding, HandValue a, HandValue b, CardSet c1,
                             CardSet c2, int32_t counts[6]);

/// The three cards of a seven-card holding a computer player passes: the three
/// outside its four lowest low cards, or the last three without a five-card low.
/// Positions count from the holding's last card (0) to its first (6) and come out
/// descending; `pass` gets the three cards, `keep` the rest.
void PickCardsToPass(const CardSet& holding, int32_t positions[3], CardSet& pass, CardSet& keep);

}  // namespace poker
