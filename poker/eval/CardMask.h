#pragma once
// The cards still unseen: one 13-bit mask per natural suit and a counter for each
// kind of wild card. A plain value, copied and assigned freely.

#include <cstdint>

#include "poker/eval/CardCode.h"

namespace poker {

class CardSet;

/// A full suit: bits 0 .. 12, deuce .. ace.
inline constexpr uint16_t kFullSuitMask = 0x1FFF;

/// Finds the lowest set bit r among bits 0 .. 12 of `mask`, writes r into the
/// card's rank (keeping its suit) and clears the bit: 1. No such bit: nothing
/// changes, 0.
int TakeLowestRankBit(uint16_t& mask, CardCode& card);

class CardMask {
 public:
  uint16_t spades = 0;
  uint16_t hearts = 0;
  uint16_t diamonds = 0;
  uint16_t clubs = 0;
  uint8_t wild13 = 0;  // unseen ace-like wild cards (0x5D)
  uint8_t wild14 = 0;  // unseen fully wild cards (0x6E)

  /// All 52 natural cards unseen, no wild card.
  void Fill();
  /// Nothing unseen.
  void Clear();

  /// A code whose rank is 15 (no card) changes nothing.
  void Add(CardCode card);
  void AddSet(const CardSet& set);
  /// Removing a wild card whose counter is already 0 leaves the counter at 0.
  void Remove(CardCode card);
  void RemoveSet(const CardSet& set);
  int Contains(CardCode card) const;

  /// Hands out one unseen card and removes it: spades, hearts, diamonds, clubs,
  /// each deuce first, then the 0x5D cards, then the 0x6E cards. 1, or 0 when the
  /// mask is empty (the card is then left as it was).
  int TakeNext(CardCode& card);

  /// The mask word of the card's suit: spades, hearts, diamonds; any other suit clubs.
  uint16_t& SuitMaskFor(CardCode card);
  const uint16_t& SuitMaskForConst(CardCode card) const;

  bool operator==(const CardMask&) const = default;
};

}  // namespace poker
