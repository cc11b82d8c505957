// Hand evaluation: the predicates and the row order of each machine family.

#include "games/videopoker/rules/VPBestHandAI.h"

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {

// Fills the state that the predicates read, so it must run before them. The pointer must lead to
// five cards in ascending natural rank: IsStraight, IsWildStraight and IsWildRoyalFlush rely on
// that order.
void VPBestHandAI::Prepare(int32_t machineType, const Card* cards) {
  machineType_ = machineType;
  const bool deuces = IsValidType(machineType) && MachineTypeOf(machineType).deucesWild;
  counts_.fill(0);
  suitBits_.fill(0);
  rankBits_ = 0;
  wilds_ = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    const Card c = cards[i];
    rank_[static_cast<size_t>(i)] = c.rank;
    suit_[static_cast<size_t>(i)] = c.suit;
    // Only the effective rank makes a deuce wild. rank_ and counts_ keep it as 2, so that natural
    // straights and four deuces are still recognised.
    const int8_t eff = (c.rank == 2 && deuces) ? static_cast<int8_t>(kJokerRank) : c.rank;
    effective_[static_cast<size_t>(i)] = eff;
    ++counts_[static_cast<size_t>(c.rank)];
    if (eff == kJokerRank) ++wilds_;
    // An ace also answers for rank 1, where it plays low.
    const uint32_t bits = (1U << eff) | (eff == 14 ? 2U : 0U);
    rankBits_ |= bits;
    if (c.suit >= 0) suitBits_[static_cast<size_t>(c.suit)] |= bits;
  }
  longestRun_ = 0;
  pairRanks_ = 0;
  for (int32_t r = 2; r <= kJokerRank; ++r) {
    const int32_t n = counts_[static_cast<size_t>(r)];
    if (n > longestRun_) longestRun_ = n;
    if (n == 2 && r <= 14) ++pairRanks_;
  }
}

// Works on natural ranks, so two wild deuces count as a pair. For 2 2 9 9 and a joker with deuces
// wild this gives 2, while NaturalPairRank skips the wilds and gives 9. Three of a rank is no pair
// here.
int32_t VPBestHandAI::LowestPairRank() const {
  for (int32_t r = 2; r <= 14; ++r) {
    if (counts_[static_cast<size_t>(r)] == 2) return r;
  }
  return 0;
}

int32_t VPBestHandAI::NaturalPairRank() const {
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (!IsWild(i) && CountRank(rank_[static_cast<size_t>(i)]) == 2) return rank_[static_cast<size_t>(i)];
  }
  return 0;
}

bool VPBestHandAI::IsFlush() const {
  for (int32_t i = 1; i < kHandSize; ++i) {
    if (suit_[static_cast<size_t>(i)] != suit_[0]) return false;
  }
  return true;
}

bool VPBestHandAI::IsStraight() const {
  for (int32_t i = 1; i < kHandSize; ++i) {
    const int32_t expected = rank_[0] + i;
    const int32_t r = rank_[static_cast<size_t>(i)];
    if (r == expected) continue;
    if (i == 4 && expected == 6 && r == 14) continue;  // 2-3-4-5 with the ace sorted last
    return false;
  }
  return true;
}

bool VPBestHandAI::IsFiveOfAKind() const {
  switch (wilds_) {
    case 0: return false;
    case 1: return longestRun_ == 4;
    case 2: return longestRun_ == 3;
    // longestRun_ cannot be used here: three wild deuces bring it to 3 whatever the other two
    // cards are. Those two have to match each other.
    case 3: return NaturalPairRank() != 0;
    default: return true;
  }
}

bool VPBestHandAI::IsWildFourOfAKind() const {
  switch (wilds_) {
    case 0: return false;
    case 1: return longestRun_ == 3;
    case 2:
      for (int32_t i = 0; i < kHandSize; ++i) {
        if (!IsWild(i) && CountRank(rank_[static_cast<size_t>(i)]) == 2) return true;
      }
      return false;
    default: return true;
  }
}

bool VPBestHandAI::IsWildFlush() const {
  if (wilds_ < 1) return false;
  int32_t suit = -2;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) continue;
    if (suit == -2) suit = suit_[static_cast<size_t>(i)];
    if (suit_[static_cast<size_t>(i)] != suit) return false;
  }
  return true;
}

bool VPBestHandAI::IsWildStraight() const {
  if (wilds_ == 0) return false;
  if (wilds_ >= 4) return true;
  int32_t list[kHandSize];
  int32_t m = 0;
  for (int32_t i = 0; i < kHandSize; ++i) {
    if (IsWild(i)) continue;
    if (CountRank(rank_[static_cast<size_t>(i)]) > 1) return false;
    list[m++] = effective_[static_cast<size_t>(i)];
  }
  // One to three wilds leave two to four distinct ranks in ascending order, so m - 2 is a valid
  // index. 3, 5 and an ace with two wilds pass as A-2-3-4-5.
  if (list[m - 1] == 14 && list[m - 2] <= 5) return true;  // the ace plays low
  // The wilds can fill gaps or extend an end as long as the naturals fit in a span of five ranks:
  // 5, 6, 9 passes, 5, 6, 10 does not.
  return list[0] + 4 >= list[m - 1];
}

bool VPBestHandAI::IsWildRoyalFlush() const {
  if (!IsWildStraightFlush()) return false;
  for (int32_t i = 0; i < kHandSize; ++i) {
    // The first natural card is the lowest, so if it is a ten or higher the others are too.
    if (!IsWild(i)) return rank_[static_cast<size_t>(i)] >= 10;
  }
  return false;
}

int32_t VPBestHandAI::EvaluateRow() const {
  const Family family = MachineTypeOf(machineType_).family;
  switch (family) {
    case Family::kJacksOrBetter:
    case Family::kQuadsByRank:
    case Family::kTensOrBetter: {
      int32_t row = -1;
      if (IsRoyalFlush()) row = 0;
      else if (IsStraightFlush()) row = 1;
      else if (IsFourOfAKind()) row = 2;
      else if (IsFullHouse()) row = 3;
      else if (IsFlush()) row = 4;
      else if (IsStraight()) row = 5;
      else if (IsThreeOfAKind()) row = 6;
      else if (IsTwoPair()) row = 7;
      // Matters only while row is -1. Two pair and full house are already taken by then, so at
      // most one pair is left.
      const int32_t pair = LowestPairRank();
      if (family == Family::kTensOrBetter) return row >= 0 ? row : (pair >= 10 ? 8 : -1);
      if (family == Family::kJacksOrBetter) return row >= 0 ? row : (pair >= 11 ? 8 : -1);
      if (row < 0) return pair >= 11 ? 10 : -1;
      if (row < 2) return row;
      if (row == 2) {
        if (CountRank(14) == 4) return 2;
        if (CountRank(13) == 4 || CountRank(12) == 4 || CountRank(11) == 4) return 3;
        return 4;
      }
      // Four of a kind takes rows 2 to 4 in this family, which moves the rest down by two: a full
      // house goes from 3 to 5.
      return row + 2;
    }
    case Family::kDeucesWild:
      // A strong hand also passes weaker tests, so the order decides. Four deuces and a king would
      // pass as a wild royal flush and as five of a kind, hence their place before both.
      if (IsRoyalFlush()) return 0;
      if (IsFourDeuces()) return 1;
      if (IsWildRoyalFlush()) return 2;
      if (IsFiveOfAKind()) return 3;
      if (IsStraightFlush() || IsWildStraightFlush()) return 4;
      if (IsFourOfAKind() || IsWildFourOfAKind()) return 5;
      if (IsFullHouse() || IsWildFullHouse()) return 6;
      if (IsFlush() || IsWildFlush()) return 7;
      if (IsStraight() || IsWildStraight()) return 8;
      if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 9;
      return -1;
    case Family::kJokerWild:
      if (IsRoyalFlush()) return 0;
      if (IsFiveOfAKind()) return 1;
      if (IsWildRoyalFlush()) return 2;
      if (IsStraightFlush() || IsWildStraightFlush()) return 3;
      if (IsFourOfAKind() || IsWildFourOfAKind()) return 4;
      if (IsFullHouse() || IsWildFullHouse()) return 5;
      if (IsFlush() || IsWildFlush()) return 6;
      if (IsStraight() || IsWildStraight()) return 7;
      if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 8;
      if (IsTwoPair()) return 9;
      // Joker, king, 9, 6, 3 of mixed suits reaches row 10, since the joker pairs the king.
      if (machineType_ == 8 &&
          (LowestPairRank() >= 13 || (wilds_ == 1 && (CountRank(13) != 0 || CountRank(14) != 0))))
        return 10;
      return -1;
    case Family::kDeucesAndJoker:
      // Must precede the plain four deuces test, which the same five wild cards would pass.
      if (IsFourDeuces() && wilds_ == 5) return 0;
      if (IsRoyalFlush()) return 1;
      if (IsFourDeuces()) return 2;
      // Three deuces, the joker and a king also make five of a kind; this order gives them row 3.
      if (IsWildRoyalFlush()) return 3;
      if (IsFiveOfAKind()) return 4;
      if (IsStraightFlush() || IsWildStraightFlush()) return 5;
      if (IsFourOfAKind() || IsWildFourOfAKind()) return 6;
      if (IsFullHouse() || IsWildFullHouse()) return 7;
      if (IsFlush() || IsWildFlush()) return 8;
      if (IsStraight() || IsWildStraight()) return 9;
      if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 10;
      return -1;
  }
  return -1;
}

int32_t VPBestHandAI::EvaluateSorted(int32_t machineType, const Card* sorted) {
  if (!IsValidType(machineType)) return -1;
  Prepare(machineType, sorted);
  return EvaluateRow();
}

int32_t VPBestHandAI::Evaluate(int32_t machineType, const VPHand& hand) {
  if (!IsValidType(machineType) || hand.Count() != kHandSize) {
    // Only the type is recorded; the prepared state still belongs to the hand before.
    machineType_ = machineType;
    return -1;
  }
  return EvaluateSorted(machineType, hand.Data());
}

uint32_t VPBestHandAI::HeldHandMask() const {
  uint32_t mask = 0;
  for (uint8_t slot : holds_) {
    // Skips empty slots, whose value 255 would be an invalid shift. Slots 0 and 3 give 1 + 8 = 9.
    if (slot < kHandSize) mask |= 1U << slot;
  }
  return mask;
}

}  // namespace videopoker
