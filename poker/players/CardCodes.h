#pragma once
// A table card's number (0..51 = suit x 13 + rank, suit 0 spades, rank 0 the
// ace) as the evaluator's one-byte card code; plain, or with every three and nine
// wild, or with the queen of spades wild (the wild code 0x6E).

#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/table/Deck.h"

namespace poker {

/// Numbers outside 0..51 give the empty code.
CardCode CardNumberToCode(int32_t number);
/// The table card number of a natural card code (-1 for any other code).
int32_t CardCodeToNumber(CardCode code);

CardCode CardToCode(const Card& card);
CardCode CardToCodeThreesNinesWild(const Card& card);
CardCode CardToCodeSpadeQueenWild(const Card& card);

}  // namespace poker
