#pragma once
// The offline poker table's one deck: 52 cards numbered suit x 13 + rank (suit 0
// spades; rank 0 the ace, 1 the deuce .. 12 the king), shuffled with a generator
// of its own. The deck owns its cards; hands and the discard pile only point at
// them. The card pictures belong to the table's presentation.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/system/Random.h"

namespace poker {

inline constexpr int32_t kDeckSize = 52;
inline constexpr int32_t kRanksPerSuit = 13;
/// The game type of "5 Card Draw Lowball", the one game whose aces sort low.
inline constexpr int32_t kGameTypeDrawLowball = 6;

/// One table card: its number and the rank it sorts by.
class Card {
 public:
  Card() = default;

  void SetValue(int32_t number) { number_ = number; }
  /// The number 0..51: suit = number / 13, rank = number % 13.
  int32_t GetValue() const { return number_; }
  int32_t GetSuitIndex() const { return number_ / kRanksPerSuit; }
  int32_t GetRankIndex() const { return number_ % kRanksPerSuit; }

  void SetSortRank(int32_t rank) { sortRank_ = rank; }
  /// The rank index, except the ace: 13 (above the king) in every game but
  /// lowball, where it stays 0.
  int32_t GetSortRank() const { return sortRank_; }

 private:
  int32_t sortRank_ = 0;
  int32_t number_ = 0;
};

class Deck {
 public:
  /// How the deck shuffles: every order equally likely (Fisher-Yates), or the
  /// table's own five passes, which seeded play keeps so that a seed deals
  /// the cards it always dealt.
  enum class Shuffling { kUniform, kTablePasses };

  /// The 52 cards in number order, for the game type given; the generator is
  /// seeded once from the system's random source and the shuffle is uniform.
  explicit Deck(int32_t gameType);
  /// The same with a chosen seed (tests, the simulator, scripted play),
  /// shuffled by the table's passes unless asked otherwise.
  Deck(int32_t gameType, uint32_t seed, Shuffling shuffling = Shuffling::kTablePasses);

  /// A seed from the system's random source (the clock only where it has none).
  static uint32_t SystemSeed();

  /// Gives every card its sort rank and number by its place: position p =
  /// suit x 13 + rank holds card p.
  void AssignCardValues(int32_t gameType);

  /// Uniform: from the last position down, each swaps with a partner drawn
  /// from itself and the positions before it. The table's passes: five
  /// passes; in each, every position i in turn swaps with a partner drawn from
  /// the first 51 positions only (never the last). The next card dealt is the
  /// one at position 0 again.
  void Shuffle();
  Shuffling GetShuffling() const { return shuffling_; }

  int32_t Size() const { return kDeckSize; }
  /// The card at a position 0..51 (null outside).
  Card* At(int32_t position) const;

  /// Where the next card is dealt from; Shuffle starts it at 0.
  int32_t GetDealPosition() const { return dealPosition_; }
  void ResetDealPosition() { dealPosition_ = 0; }
  /// The card at the deal position, which then moves on; null once all 52 are out.
  Card* DealNext();

  Random& Generator() { return *generator_; }

 private:
  std::array<Card, kDeckSize> cards_{};
  std::array<Card*, kDeckSize> order_{};
  std::unique_ptr<Random> generator_;
  Shuffling shuffling_;
  int32_t dealPosition_ = 0;
};

}  // namespace poker
