#pragma once
// Judges a five-card video poker hand to its pay row and advises which cards
// to hold. The advice is no search: each machine family has a fixed, ordered
// list of tests over the dealt hand and the first that matches decides.

#include <array>
#include <cstdint>

#include "games/videopoker/rules/VPCards.h"

namespace videopoker {

inline constexpr uint8_t kNoHold = 255;
inline constexpr int32_t kAdviceCount = 53;

class VPBestHandAI {
 public:
  /// The pay row of a sorted hand on a machine type; -1 for no win or a type
  /// outside 0..10.
  int32_t Evaluate(int32_t machineType, const VPHand& hand);
  /// Evaluates the dealt hand and fills the hold slots and the advice index.
  /// Returns the advice index.
  int32_t Advise(int32_t machineType, const VPHand& hand);

  int32_t PayRow() const { return payRow_; }
  int32_t AdviceIndex() const { return adviceIndex_; }
  /// Hold slots: hand indices (positions in rank order), kNoHold when empty.
  const std::array<uint8_t, kHandSize>& Holds() const { return holds_; }
  /// The advised holds as a mask of hand indices (bit i: hand card i).
  uint32_t HeldHandMask() const;

  /// Evaluates five card indices (0..52, ascending) without a VPHand; the
  /// exact return counter runs it over every hand of a deck.
  int32_t EvaluateSorted(int32_t machineType, const Card* sorted);

 private:
  void Prepare(int32_t machineType, const Card* cards);
  int32_t EvaluateRow() const;

  // Counting and hand predicates.
  int32_t CountRank(int32_t r) const { return counts_[static_cast<size_t>(r)]; }
  int32_t LowestPairRank() const;
  int32_t NaturalPairRank() const;
  bool IsFlush() const;
  bool IsStraight() const;
  bool IsStraightFlush() const { return IsStraight() && IsFlush(); }
  bool IsRoyalFlush() const { return IsStraightFlush() && rank_[0] == 10; }
  bool IsFourOfAKind() const { return longestRun_ == 4; }
  bool IsFullHouse() const { return longestRun_ == 3 && LowestPairRank() != 0; }
  bool IsThreeOfAKind() const { return longestRun_ == 3; }
  bool IsTwoPair() const { return pairRanks_ == 2; }
  bool IsFourDeuces() const { return CountRank(2) == 4; }
  bool IsFiveOfAKind() const;
  bool IsWildFourOfAKind() const;
  bool IsWildFullHouse() const { return wilds_ == 1 && IsTwoPair(); }
  bool IsWildFlush() const;
  bool IsWildStraight() const;
  bool IsWildStraightFlush() const { return IsWildFlush() && IsWildStraight(); }
  bool IsWildRoyalFlush() const;
  bool IsWildThreeOfAKind() const { return (wilds_ == 1 && LowestPairRank() != 0) || wilds_ == 2; }
  bool IsWild(int32_t i) const { return effective_[static_cast<size_t>(i)] == kJokerRank; }

  // Advice primitives.
  bool HasRank(int32_t r) const { return ((rankBits_ >> r) & 1U) != 0; }
  bool HasSuitedRank(int32_t s, int32_t r) const { return ((suitBits_[static_cast<size_t>(s)] >> r) & 1U) != 0; }
  bool IsSuitCount(int32_t s, int32_t n) const;
  bool HoldStraightFlushDraw(int32_t n, int32_t first, int32_t end);
  bool HoldStraightDraw(int32_t n, int32_t first, int32_t end);
  bool HoldWildDraw(int32_t first);
  bool HoldFourFlush();
  bool HoldLowestPair();
  void HoldAll();
  void HoldRepeated();
  void HoldRepeatedOrWild();
  void HoldWilds();
  void AppendWilds();
  void HoldSuitAndWild(int32_t s);
  void PutFirstWildInSlot(int32_t slot);
  bool AreHeldRanksConsecutive() const;
  bool IsWideThreeCardDraw() const;
  /// A draw just held (`held`) stands as `advice` only when its ranks run on
  /// without a gap (or, for KeepIfNarrow, its three cards are not spread wide);
  /// otherwise it is let go and the next test looks.
  bool KeepIfConsecutive(bool held, int32_t advice);
  bool KeepIfNarrow(bool held, int32_t advice);
  bool HoldHighCards(int32_t above);
  int32_t SlotRank(int32_t slot) const;
  int32_t SlotEffectiveRank(int32_t slot) const;
  void Write(int32_t slot, int32_t handIndex);
  void ClearAdvice();
  void EmptySlots() { holds_.fill(kNoHold); }
  void SetAdvice(int32_t i);
  bool DealtStraightFlushIsPat();

  void AdviseType0();
  void AdviseType1Or2(bool quads);
  void AdviseTypes3And4();
  void AdviseTypes5To7();
  void AdviseType8();
  void AdviseType9();
  void AdviseType10();

  int32_t machineType_ = -1;
  int32_t payRow_ = -1;
  std::array<uint8_t, kHandSize> holds_{kNoHold, kNoHold, kNoHold, kNoHold, kNoHold};
  int32_t adviceIndex_ = 0;

  // The hand as prepared for the predicates.
  std::array<int8_t, kHandSize> rank_{};
  std::array<int8_t, kHandSize> suit_{};
  std::array<int8_t, kHandSize> effective_{};
  std::array<int8_t, 21> counts_{};
  int32_t wilds_ = 0;
  int32_t longestRun_ = 0;
  int32_t pairRanks_ = 0;
  uint32_t rankBits_ = 0;
  std::array<uint32_t, 4> suitBits_{};
};

/// The advice text of an index (0..52) on a machine type: the sentence, a
/// blank line, "Reason:" and why the play pays. Unused indexes give "".
const char* AdviceText(int32_t machineType, int32_t index);

}  // namespace videopoker
