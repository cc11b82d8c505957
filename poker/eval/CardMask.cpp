/*
 * Keeps the cards still unseen as a 13-bit word per natural suit plus two counters for wild cards.
 * Add, Remove and Contains pick a wild counter by rank alone and otherwise turn the rank into a
 * bit of the word SuitMaskFor selects. TakeNext drains that same state one card per call, so a
 * caller that needs the mask afterwards has to walk a copy.
 */
#include "poker/eval/CardMask.h"

#include <bit>

#include "poker/eval/CardSet.h"

namespace poker {

int TakeLowestRankBit(uint16_t& mask, CardCode& card) {
  const unsigned bits = mask & kFullSuitMask;
  if (bits == 0) return 0;
  const int r = std::countr_zero(bits);
  card.SetRank(CardRank(static_cast<uint8_t>(r)));
  mask = static_cast<uint16_t>(mask & ~(1u << r));
  return 1;
}

void CardMask::Fill() {
  spades = hearts = diamonds = clubs = kFullSuitMask;
  wild13 = wild14 = 0;
}

void CardMask::Clear() {
  spades = hearts = diamonds = clubs = 0;
  wild13 = wild14 = 0;
}

void CardMask::Add(CardCode card) {
  const uint8_t rank = card.GetRank().index;
  if (rank == kRankWild.index) {
    // Stops at 255, where one more would wrap the byte to 0 and make the wild cards vanish.
    if (wild14 < 255) ++wild14;
  } else if (rank == kRankWildAce.index) {
    if (wild13 < 255) ++wild13;
  } else if (rank <= kRankAce.index) {
    SuitMaskFor(card) = static_cast<uint16_t>(SuitMaskFor(card) | (1u << rank));
  }
}

void CardMask::AddSet(const CardSet& set) {
  for (int i = 0; i < set.GetCount(); ++i) Add(set.GetCard(i));
}

void CardMask::Remove(CardCode card) {
  const uint8_t rank = card.GetRank().index;
  if (rank == kRankWild.index) {
    if (wild14 > 0) --wild14;
  } else if (rank == kRankWildAce.index) {
    if (wild13 > 0) --wild13;
  } else if (rank <= kRankAce.index) {
    // The subtraction gives all thirteen bits but this one, 0x1FFF - 0x1000 = 0x0FFF for an ace,
    // so removing a card that is already gone changes nothing.
    SuitMaskFor(card) = static_cast<uint16_t>(SuitMaskFor(card) & (kFullSuitMask - (1u << rank)));
  }
}

void CardMask::RemoveSet(const CardSet& set) {
  for (int i = 0; i < set.GetCount(); ++i) Remove(set.GetCard(i));
}

int CardMask::Contains(CardCode card) const {
  const uint8_t rank = card.GetRank().index;
  if (rank == kRankWild.index) return wild14 != 0;
  if (rank == kRankWildAce.index) return wild13 != 0;
  if (rank > kRankAce.index) return 0;  // rank 15 is no card
  return (SuitMaskForConst(card) >> rank) & 1;
}

int CardMask::TakeNext(CardCode& card) {
  // Listed in the order of kNaturalSuits, because s indexes both; a mismatch would hand out cards
  // of the wrong suit.
  uint16_t* const masks[4] = {&spades, &hearts, &diamonds, &clubs};
  for (int s = 0; s < 4; ++s) {
    if ((*masks[s] & kFullSuitMask) == 0) continue;
    card.SetSuit(kNaturalSuits[s]);
    return TakeLowestRankBit(*masks[s], card);
  }
  if (wild13 > 0) {
    --wild13;
    card = kWildAceCard;
    return 1;
  }
  if (wild14 > 0) {
    --wild14;
    card = kWildCard;
    return 1;
  }
  return 0;
}

uint16_t& CardMask::SuitMaskFor(CardCode card) {
  return const_cast<uint16_t&>(SuitMaskForConst(card));
}

const uint16_t& CardMask::SuitMaskForConst(CardCode card) const {
  switch (card.GetSuit().value) {
    case kSuitSpades.value: return spades;
    case kSuitHearts.value: return hearts;
    case kSuitDiamonds.value: return diamonds;
    default: return clubs;
  }
}

}  // namespace poker
