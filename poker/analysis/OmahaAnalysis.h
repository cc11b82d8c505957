#pragma once
// Judging a four-card Omaha holding under the Omaha rule (exactly two hole cards
// and three board cards): against opposing holdings, what the hole cards offer
// before the flop, the board completions that give it the best or a lesser hand of
// each kind, and its best qualifying low.

#include <cstdint>

#include "poker/eval/CardSet.h"

namespace poker {

/// Stands for "no qualifying low" in every low comparison: (High Card, 9), above
/// every eight-or-better low and below every pair.
inline constexpr HandValue kNoOmahaLow{kHighCard, kHandRankNine};

/// The best eight-or-better low of two of the hole cards and three of the board's,
/// or kNoOmahaLow.
HandValue BestOmahaLow(const CardSet& hole, CardSet board);

/// The holding against every unordered pair of unseen cards as an opposing holding,
/// high (high on) or eight-or-better low.
void RateOmahaHand(const CardSet& hole, CardSet board, int32_t& losses, int32_t& ties,
                   int32_t& wins, int32_t high);

/// What the hole cards offer before the flop: straight flops, pairs, high cards, suits.
void CountOmahaDraws(const CardSet& hole, uint16_t& straightFlops, uint16_t& pairExtra,
                     uint16_t& highPair, uint16_t& secondPair, uint16_t& highCard,
                     uint16_t& secondCard, uint16_t& suitExtra, uint16_t& suitHigh1,
                     uint16_t& suitHigh2);
/// CountOmahaDraws, then the distinct low ranks held and the two lowest of them
/// (lowCount and lowest 0 with fewer than two).
void CountOmahaHiLoDraws(const CardSet& hole, uint16_t& straightFlops, uint16_t& pairExtra,
                         uint16_t& highPair, uint16_t& secondPair, uint16_t& highCard,
                         uint16_t& secondCard, uint16_t& suitExtra, uint16_t& suitHigh1,
                         uint16_t& suitHigh2, uint16_t& lowCount, uint16_t& lowest,
                         uint16_t& secondLowest);

/// The board completions by what they give the holding, weighted by their card
/// combinations (the flush counts by specific cards).
struct OmahaOuts {
  int32_t noQuads = 0, quads = 0, boardTrips = 0;
  int32_t noFullHouse = 0, nutFullHouse = 0, fullHouse = 0, fullHouseAgainst = 0;
  int32_t noFlush = 0, nutFlush = 0, flush = 0, flushAgainst = 0;
  int32_t noStraight = 0, nutStraight = 0, straight = 0, straightAgainst = 0;
};

struct OmahaLowOuts {
  int32_t noLow = 0, nutLow = 0, low = 0, lowAgainst = 0;
};

OmahaOuts CountOmahaOuts(const CardSet& hole, const CardSet& board);
/// The fifteen counters, in the order of OmahaOuts.
void CountOmahaOuts(const CardSet& hole, CardSet board, int32_t& noQuads, int32_t& quads,
                    int32_t& boardTrips, int32_t& noFullHouse, int32_t& nutFullHouse,
                    int32_t& fullHouse, int32_t& fullHouseAgainst, int32_t& noFlush,
                    int32_t& nutFlush, int32_t& flush, int32_t& flushAgainst, int32_t& noStraight,
                    int32_t& nutStraight, int32_t& straight, int32_t& straightAgainst);
OmahaLowOuts CountOmahaLowOuts(const CardSet& hole, const CardSet& board);
/// The four low counters, then the fifteen of CountOmahaOuts.
void CountOmahaHiLoOuts(const CardSet& hole, CardSet board, int32_t& noLow, int32_t& nutLow,
                        int32_t& low, int32_t& lowAgainst, int32_t& noQuads, int32_t& quads,
                        int32_t& boardTrips, int32_t& noFullHouse, int32_t& nutFullHouse,
                        int32_t& fullHouse, int32_t& fullHouseAgainst, int32_t& noFlush,
                        int32_t& nutFlush, int32_t& flush, int32_t& flushAgainst,
                        int32_t& noStraight, int32_t& nutStraight, int32_t& straight,
                        int32_t& straightAgainst);

}  // namespace poker
