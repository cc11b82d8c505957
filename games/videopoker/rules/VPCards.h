#pragma once
// The cards of a video poker machine as its rules see them: a rank and a suit
// per card, the deck that deals them and the five-card hand kept in rank order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/Random.h"

namespace videopoker {

inline constexpr int32_t kJokerRank = 20;  // also the effective rank of every wild card
inline constexpr int32_t kJokerSuit = -1;
inline constexpr int32_t kHandSize = 5;

/// One card: natural rank 2..14 (ace 14) or 20 for the joker; suit 0..3, -1
/// for the joker.
struct Card {
  int8_t rank = 0;
  int8_t suit = 0;

  constexpr bool IsJoker() const { return rank == kJokerRank; }
  /// 0..51 for the ranks 2..A in four suits, 52 for the joker: ascending index
  /// is ascending rank.
  constexpr int32_t Index() const { return IsJoker() ? 52 : (rank - 2) * 4 + suit; }
  static constexpr Card FromIndex(int32_t index) {
    return index == 52 ? Card{kJokerRank, kJokerSuit}
                       : Card{static_cast<int8_t>(index / 4 + 2), static_cast<int8_t>(index % 4)};
  }
  constexpr bool operator==(const Card&) const = default;
};

/// The machine's deck: 52 cards, suits 0..3 in turn and in each the ranks ace
/// (as 14), 2 .. king; with the joker a 53rd card at the front.
class VPDeck {
 public:
  explicit VPDeck(bool withJoker, uint32_t seed);

  /// Five passes; in each every card in turn is swapped with one picked among
  /// all but the last. The deal starts again from the top.
  void Shuffle();
  /// The card at the top; the deck never runs dry in play (at most ten cards
  /// a hand), but a call past the bottom starts from the top again.
  Card Deal();
  int32_t Count() const { return static_cast<int32_t>(cards_.size()); }
  Card At(int32_t i) const { return cards_[static_cast<size_t>(i)]; }
  /// Cards dealt since the last shuffle.
  int32_t Dealt() const { return Count() - 1 - top_; }
  Random& Generator() { return random_; }

 private:
  std::vector<Card> cards_;
  int32_t top_ = 0;
  Random random_;
};

/// The five current cards in ascending natural rank; a card of rank at most the
/// lowest goes to the front, any other right after the last card of lower or
/// equal rank.
class VPHand {
 public:
  void Clear() { count_ = 0; }
  int32_t Count() const { return count_; }
  const Card& At(int32_t i) const { return cards_[static_cast<size_t>(i)]; }
  /// The screen position the card at hand index i was dealt to.
  int32_t PositionAt(int32_t i) const { return positions_[static_cast<size_t>(i)]; }
  /// Adds a card dealt to a screen position; ignored when the hand is full.
  void AddSorted(Card card, int32_t position);
  /// Removes the card of a screen position; false when none is there.
  bool RemovePosition(int32_t position);
  /// A hand of exactly these cards, sorted (for the tests and the exact count).
  static VPHand Of(std::initializer_list<Card> cards);
  const Card* Data() const { return cards_.data(); }

 private:
  std::array<Card, kHandSize> cards_{};
  std::array<int8_t, kHandSize> positions_{};
  int32_t count_ = 0;
};

}  // namespace videopoker
