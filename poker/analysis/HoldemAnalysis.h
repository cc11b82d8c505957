#pragma once
// Summaries of a hold'em holding and of the shared board: starting groups and how
// often they are dealt, the holding against every opposing holding, the next cards
// that improve it, board textures, and the low a high-low board allows.

#include <cstdint>

#include "poker/eval/CardSet.h"

namespace poker {

/// Group 1 .. 6 (6 the strongest) of two hole cards.
int16_t HoldemStartingGroup(const CardSet& hole);
/// The fraction of the 1,326 two-card holdings dealt in a group; 0.0 for any other.
double HoldemGroupFrequency(int16_t group);

/// Our hole cards and the board against every unordered pair of unseen cards (only
/// those of starting group `group` when it is above 0), by high value.
void RateAgainstAllHoleCards(const CardSet& hole, CardSet board, int32_t& losses, int32_t& ties,
                             int32_t& wins, int16_t group);

/// Every unseen card added to the board and hole: how many lift the hand to a
/// greater category that is a straight or better, to any greater category, to a
/// greater value of the same category, or not at all.
void CountNextCardImprovements(const CardSet& hole, CardSet board, int32_t& toStraightOrBetter,
                               int32_t& betterCategory, int32_t& betterSameCategory,
                               int32_t& noGain);

/// 1 when some five-rank window holds three or more of the board's cards of one
/// suit (atLeastThree on) or exactly three (off).
int StraightFlushPossible(const CardSet& board, int32_t atLeastThree);

/// Texture class 0 .. 70 of a flop, turn or river board; 0 for other sizes.
int16_t ClassifyBoard(const CardSet& board);

/// Distinct low ranks ace .. eight on the board.
int16_t CountLowBoardRanks(const CardSet& board);

/// The lowest five distinct ranks that two hole cards and three of the board's
/// cards could make (called when the board holds three low ranks or more).
HandValue BestPossibleLow(const CardSet& board);

}  // namespace poker
