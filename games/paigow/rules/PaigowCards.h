#pragma once
// The pai gow card byte: the low nibble is the rank index (0 = ace, 1 = deuce
// ... 12 = king), the high nibble the suit 0..3; 0x50 (the letter "P") is the
// joker and 0xFF no card. The house way, the hand values and settlement all
// exchange cards in this form.

#include <cstdint>

namespace paigow {

using CardByte = uint8_t;

inline constexpr CardByte kJoker = 0x50;
inline constexpr CardByte kNoCard = 0xFF;
inline constexpr int32_t kDeckSize = 53;
inline constexpr int32_t kHoldingSize = 7;
inline constexpr int32_t kAceRank = 14;
inline constexpr int32_t kAceLowRank = 1;
/// The suit slot of the joker in the rank table's suit flags.
inline constexpr int32_t kJokerSuitSlot = 4;

/// The byte of a natural card: rank 2..14 (the ace 14) and suit 0..3.
constexpr CardByte MakeCard(int32_t rank, int32_t suit) {
  return static_cast<CardByte>((suit << 4) | (rank == kAceRank ? 0 : rank - 1));
}

/// 14 for the joker and for an ace, else the low nibble plus one (2..13).
constexpr int32_t CardRank(CardByte card) {
  if (card == kJoker) return kAceRank;
  const int32_t low = card & 0x0F;
  return low == 0 ? kAceRank : low + 1;
}

/// -1 for the joker, else the high nibble.
constexpr int32_t CardSuit(CardByte card) { return card == kJoker ? -1 : card >> 4; }

/// The 53 cards of the deck: the joker, then suit by suit, ace to king.
constexpr CardByte DeckCard(int32_t index) {
  if (index == 0) return kJoker;
  const int32_t i = index - 1;
  return static_cast<CardByte>(((i / 13) << 4) | (i % 13));
}

/// True for a byte that names one of the 53 cards.
constexpr bool IsCardByte(CardByte card) { return card == kJoker || (card >> 4 < 4 && (card & 0x0F) < 13); }

}  // namespace paigow
