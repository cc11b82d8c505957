#pragma once
// Lookup tables for natural hands of up to seven cards. Without a flush the value
// of such a hand depends only on how many cards it holds of each rank, so each
// rule set keeps one value per rank multiset, found through a perfect hash of the
// rank counts; a hand with five or more cards of one suit is looked up by that
// suit's ranks. Tables are built once per rule set, on first use, from the
// evaluation steps themselves.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandEvaluator.h"

namespace poker::tables {

inline constexpr int kMaxTableCards = 7;

/// What one card adds to a hand's summary: a 3-bit count per rank (bits 0..38),
/// a 4-bit count per suit (bits 40..55); and the card's own bit, 16 per suit.
/// A code that is no natural card has no bit.
struct CardBits {
  uint64_t counts = 0;
  uint64_t bit = 0;
};

inline constexpr uint64_t kRankCountsMask = (uint64_t{1} << 39) - 1;
inline constexpr int kSuitCountsShift = 40;

constexpr std::array<CardBits, 256> MakeCardBits() {
  std::array<CardBits, 256> table{};
  for (int code = 0; code < 256; ++code) {
    const CardCode card = CardCode::FromByte(static_cast<uint8_t>(code));
    if (!card.IsNatural()) continue;
    const int rank = card.GetRank().index;
    const int suit = (card.GetSuit().value >> 4) - 1;  // clubs 0 .. spades 3
    table[code].counts = (uint64_t{1} << (3 * rank)) |
                         (uint64_t{1} << (kSuitCountsShift + 4 * suit));
    table[code].bit = uint64_t{1} << (16 * suit + rank);
  }
  return table;
}

inline constexpr std::array<CardBits, 256> kCardBits = MakeCardBits();

/// A summary of a hand: the sum of its cards' counts and the union of their bits.
struct HandBits {
  uint64_t counts = 0;
  uint64_t bits = 0;

  void Add(CardCode card) {
    const CardBits& b = kCardBits[card.code];
    counts += b.counts;
    bits |= b.bit;
  }
  HandBits operator+(const HandBits& o) const { return {counts + o.counts, bits | o.bits}; }
  /// Every card natural and none twice.
  bool AllDistinctNatural(int cardCount) const { return std::popcount(bits) == cardCount; }
  /// The suit (clubs 0 .. spades 3) holding five or more of at most seven cards, or -1.
  int FlushSuit() const {
    const uint64_t fives = ((counts >> kSuitCountsShift) + 0x3333) & 0x8888;
    return fives == 0 ? -1 : std::countr_zero(fives) >> 2;
  }
  unsigned SuitRanks(int suit) const { return static_cast<unsigned>(bits >> (16 * suit)) & 0x1FFF; }
};

/// A collision-free map from the rank counts of all hands of one size to table
/// slots (hash and displace: a bucket's displacement moves all its keys at once).
class MultisetIndex {
 public:
  /// Builds the map for every multiset of `cards` ranks (at most four of a rank).
  explicit MultisetIndex(int cards);

  uint32_t Slot(uint64_t rankCounts) const {
    const uint64_t h = rankCounts * multiplier_;
    const uint32_t bucket = static_cast<uint32_t>(h >> bucketShift_);
    const uint32_t position = static_cast<uint32_t>(h >> positionShift_) & slotMask_;
    return position ^ displacement_[bucket];
  }
  uint32_t SlotCount() const { return slotMask_ + 1; }
  /// The rank counts of every multiset of this size.
  const std::vector<uint64_t>& Keys() const { return keys_; }

 private:
  bool TryBuild(uint64_t multiplier);

  std::vector<uint64_t> keys_;
  std::vector<uint16_t> displacement_;
  uint64_t multiplier_ = 0;
  int bucketShift_ = 64;
  int positionShift_ = 64;
  uint32_t slotMask_ = 0;
};

/// The shared maps, one per hand size 0 .. kMaxTableCards.
const MultisetIndex& IndexFor(int cards);

/// Values of natural hands under one rule set.
struct RuleTables {
  HandRules rules;
  const MultisetIndex* index[kMaxTableCards + 1] = {};
  /// [cards][slot]: value of the hand without a flush, as `HandValue::Packed`.
  std::vector<uint32_t> byMultiset[kMaxTableCards + 1];
  /// [suit ranks]: value of a hand with five or more cards of one suit (high rules;
  /// with low rules five cards only). Empty when straights and flushes do not count.
  std::vector<uint32_t> byFlushRanks;
};

/// Whether natural hands under these rules can be looked up: always when straights
/// and flushes do not count (suits then matter not at all), else only without the
/// four flush and the tiger and dog hands.
bool HasTables(const HandRules& rules);
/// The tables of a rule set with HasTables, built on first use (thread-safe).
const RuleTables& TablesFor(const HandRules& rules);

/// Value of a natural hand of at most five cards, or of six or seven with a high
/// rule set or without five cards of a suit.
inline HandValue LookUp(const RuleTables& t, const HandBits& hand, int cardCount) {
  if (!t.byFlushRanks.empty()) {
    const int suit = hand.FlushSuit();
    if (suit >= 0) return HandValue::FromPacked(t.byFlushRanks[hand.SuitRanks(suit)]);
  }
  const uint64_t key = hand.counts & kRankCountsMask;
  return HandValue::FromPacked(t.byMultiset[cardCount][t.index[cardCount]->Slot(key)]);
}

}  // namespace poker::tables
