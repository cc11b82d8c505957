#pragma once
// A playing card of the blackjack shoe as the rules see it: rank and suit, where
// it lies, and the two flags of the count and of a double down. The table's
// card views show them (their cels are the table's: BlackjackResources.h).

#include <cstdint>

namespace bj {

inline constexpr int32_t kAce = 14;   // ranks run 2..13 for deuce to king, 14 for the ace
inline constexpr int32_t kKing = 13;
inline constexpr int32_t kSuits = 4;
inline constexpr int32_t kRanksPerSuit = 13;
inline constexpr int32_t kCardsPerDeck = kSuits * kRanksPerSuit;

/// Owner seats of a card: players 0..3, the dealer 4, or one of these.
inline constexpr int32_t kInShoe = -1;   // in the shoe or in the discards
inline constexpr int32_t kTaken = -2;    // dealt from the shoe, not yet in a hand
inline constexpr int32_t kDealerSeat = 4;
inline constexpr int32_t kPlayerSeats = 4;
inline constexpr int32_t kSeats = 5;

/// No card: what dealing from an exhausted shoe and a failed look-up answer.
inline constexpr int32_t kNoCard = -1;

/// The card byte of the wire: an ace byte 0, deuce 1, ..., king 12 in the low
/// nibble and suit + 1 in the high nibble.
inline constexpr uint8_t kNoCardByte = 0xFF;

struct Card {
  int8_t rank = 2;        // 2..14
  int8_t suit = 0;        // 0..3
  int8_t owner = kInShoe;
  bool faceUp = false;
  bool counted = false;   // the tally has counted it since it was last reset
  bool doubled = false;   // dealt as the one card of a double down
};

/// 11 for an ace, 10 for ten to king, else the rank.
constexpr int32_t PointValue(int32_t rank) { return rank == kAce ? 11 : (rank >= 10 ? 10 : rank); }
constexpr int32_t PointValue(const Card& card) { return PointValue(card.rank); }

/// The rank counted with the ace as 1 (ace 1, deuce 2, ..., king 13).
constexpr int32_t LowRank(int32_t rank) { return rank == kAce ? 1 : rank; }

/// The wire byte of a card: low nibble rank - 1 with 0 for the ace, high nibble suit + 1.
constexpr uint8_t CardByte(const Card& card) {
  return static_cast<uint8_t>(((card.suit + 1) << 4) | (LowRank(card.rank) - 1));
}
/// The hand byte of a card, as the advisor reads it: the card byte with the
/// plain suit (0..3) in the high nibble.
constexpr uint8_t HandByte(const Card& card) {
  return static_cast<uint8_t>((card.suit << 4) | (LowRank(card.rank) - 1));
}
/// Rank and suit of a wire byte; false for a byte that names no card.
bool DecodeCardByte(uint8_t cardByte, int32_t* rank, int32_t* suit);

}  // namespace bj
