#pragma once
// Lookup tables for natural hands of up to seven cards. Without a flush the value
// of such a hand depends only on how many cards it holds of each rank, so each
// rule set keeps one value per rank multiset, found through a perfect hash of the
// rank counts; a hand with five or more cards of one suit is looked up by that
// suit's ranks. The game's rule sets have their tables made when the program is
// built; any other rule set has them built once, on first use: hands of up to
// five cards and the flushes by the evaluation steps themselves, hands of six and
// seven cards from those of one card fewer.

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandKey.h"

namespace poker::tables {

inline constexpr int kMaxTableCards = 7;
/// The ranks of a suit, and the sets of them a flush table holds: one per bit pattern.
inline constexpr int kRanks = 13;
inline constexpr size_t kFlushRankSets = size_t{1} << kRanks;

/// What one card adds to a hand's summary word: a 3-bit count per rank (bits 0..38)
/// and a 4-bit count per suit (bits 40..55, clubs first). A code that is no natural
/// card adds only a mark in bits 56..63.
constexpr std::array<uint64_t, 256> MakeCardCounts() {
  std::array<uint64_t, 256> table{};
  for (int code = 0; code < 256; ++code) {
    const CardCode card = CardCode::FromByte(static_cast<uint8_t>(code));
    if (!card.IsNatural()) {
      table[code] = uint64_t{1} << 56;
      continue;
    }
    const int suit = (card.GetSuit().value >> 4) - 1;  // clubs 0 .. spades 3
    table[code] = (uint64_t{1} << (3 * card.GetRank().index)) | (uint64_t{1} << (40 + 4 * suit));
  }
  return table;
}

inline constexpr std::array<uint64_t, 256> kCardCounts = MakeCardCounts();
inline constexpr uint64_t kRankCountsMask = (uint64_t{1} << 39) - 1;
inline constexpr uint64_t kLowBitOfEachRank = 0x1249249249;  // bit 0 of each 3-bit count

/// The summary word of at most seven cards.
inline uint64_t SumCounts(const CardCode* cards, int count) {
  uint64_t sum = 0;
  switch (count) {  // unrolled: this is most of the work of a lookup
    case 7: sum += kCardCounts[cards[6].code]; [[fallthrough]];
    case 6: sum += kCardCounts[cards[5].code]; [[fallthrough]];
    case 5: sum += kCardCounts[cards[4].code]; [[fallthrough]];
    case 4: sum += kCardCounts[cards[3].code]; [[fallthrough]];
    case 3: sum += kCardCounts[cards[2].code]; [[fallthrough]];
    case 2: sum += kCardCounts[cards[1].code]; [[fallthrough]];
    case 1: sum += kCardCounts[cards[0].code]; [[fallthrough]];
    default: break;
  }
  return sum;
}

/// Natural cards only, at most four of a rank. (A card held twice does no harm to
/// the rank tables; a flush is checked for it separately.)
inline bool CountsUsable(uint64_t counts) {
  const uint64_t fiveOrMore = (counts >> 2) & (counts | counts >> 1) & kLowBitOfEachRank;
  return (fiveOrMore | (counts >> 56)) == 0;
}

/// Every card natural and none held twice.
inline bool AllDistinctNatural(const CardCode* cards, int count) {
  uint64_t seen = 0;
  for (int i = 0; i < count; ++i) {
    if (!cards[i].IsNatural()) return false;
    const uint64_t bit = uint64_t{1} << (16 * ((cards[i].code >> 4) - 1) + (cards[i].code & 0x0F));
    if (seen & bit) return false;
    seen |= bit;
  }
  return true;
}

/// The suit (clubs 0 .. spades 3) holding five or more of at most seven cards, or -1.
inline int FlushSuit(uint64_t counts) {
  const uint64_t fives = ((counts >> 40) + 0x3333) & 0x8888;
  return fives == 0 ? -1 : std::countr_zero(fives) >> 2;
}

/// The lookup of one hand size: a copy of its map's constants beside its values.
struct SizeTable {
  uint64_t multiplier = 0;
  uint32_t bucketShift = 63;
  uint32_t positionShift = 63;
  uint32_t slotMask = 0;
  const uint16_t* displacement = nullptr;
  const uint16_t* classes = nullptr;     // by slot: the number of the slot's value
  const uint32_t* classValues = nullptr;  // by number, as `HandValue::Packed`

  uint32_t Value(uint64_t rankCounts) const {
    const uint64_t h = rankCounts * multiplier;
    const uint32_t bucket = static_cast<uint32_t>(h >> bucketShift);
    const uint32_t position = static_cast<uint32_t>(h >> positionShift) & slotMask;
    return classValues[classes[position ^ displacement[bucket]]];
  }
};

/// A collision-free map from the rank counts of all hands of one size to table
/// slots (hash and displace: a bucket's displacement moves all its keys at once).
class MultisetIndex {
 public:
  /// Builds the map for every multiset of `cards` ranks (at most four of a rank),
  /// searching multipliers from SearchSeed(cards).
  explicit MultisetIndex(int cards);
  static constexpr uint64_t SearchSeed(int cards) { return 0x7461766C6F ^ static_cast<uint64_t>(cards); }
  /// The multipliers that search finds first, by hand size.
  static constexpr uint64_t kFoundMultipliers[kMaxTableCards + 1] = {
      0x561e80aeb55fcce5, 0x532ea3b6930125ad, 0xbf75d7bda1ffbd77, 0xab2ea5534b29f8ed,
      0x7aaebc9cd107aac7, 0xcf82c1e74e63c2af, 0x12a78cf744532ddf, 0x05e62b10cde93b6b};
  /// Builds the map for the given keys (all different), searching multipliers from
  /// `seed`.
  MultisetIndex(std::vector<uint64_t> keys, uint64_t seed);
  /// The map for every multiset of `cards` ranks as found before: its multiplier
  /// and its displacements (BucketCount of them).
  MultisetIndex(int cards, uint64_t multiplier, const uint16_t* displacement);

  uint32_t Slot(uint64_t rankCounts) const {
    const uint64_t h = rankCounts * multiplier_;
    const uint32_t bucket = static_cast<uint32_t>(h >> bucketShift_);
    const uint32_t position = static_cast<uint32_t>(h >> positionShift_) & slotMask_;
    return position ^ displacement_[bucket];
  }
  uint32_t SlotCount() const { return slotMask_ + 1; }
  /// A lookup through this map into `classes` (SlotCount entries) and `classValues`.
  SizeTable Lookup(const uint16_t* classes, const uint32_t* classValues) const {
    return SizeTable{multiplier_, static_cast<uint32_t>(bucketShift_),
                     static_cast<uint32_t>(positionShift_), slotMask_, displacement_.data(),
                     classes, classValues};
  }
  /// The rank counts of every multiset of this size.
  const std::vector<uint64_t>& Keys() const { return keys_; }
  uint64_t Multiplier() const { return multiplier_; }
  int BucketShift() const { return bucketShift_; }
  int PositionShift() const { return positionShift_; }
  uint32_t SlotMask() const { return slotMask_; }
  const uint16_t* Displacement() const { return displacement_.data(); }
  uint32_t BucketCount() const { return static_cast<uint32_t>(displacement_.size()); }

 private:
  /// Sets the multiplier, shifts and masks for the keys, displacements all 0.
  void Size(uint64_t multiplier);
  bool TryBuild(uint64_t multiplier);

  std::vector<uint64_t> keys_;
  std::vector<uint16_t> displacement_;
  uint64_t multiplier_ = 0;
  int bucketShift_ = 64;
  int positionShift_ = 64;
  uint32_t slotMask_ = 0;
};

/// The shared maps, one per hand size 0 .. kMaxTableCards, made from the maps
/// found when the program was built (tools/evalgen/MultisetMapsGen.cpp).
const MultisetIndex& IndexFor(int cards);
/// Those maps' multipliers and displacements, by hand size.
extern const uint64_t kBuiltMapMultipliers[kMaxTableCards + 1];
extern const uint16_t* const kBuiltMapDisplacements[kMaxTableCards + 1];

/// The hand key's rank part (rank sum and card count) of a multiset's rank counts.
uint64_t RankKeyOfCounts(uint64_t rankCounts, int cards);

/// The number of slots the key hash uses (kKeySlots).
uint32_t KeySlotCount();


/// Values of natural hands under one rule set. The tables lie where they were
/// made: in the program for the rule sets made when it was built, in `owned`
/// for the others.
struct RuleTables {
  HandRules rules = HandRules::FromBits(0);
  SizeTable bySize[kMaxTableCards + 1];
  /// [cards][slot]: number of the value of the hand without a flush; numbering the
  /// values keeps the seven-card table at 128 KiB, in the processor's nearer cache.
  std::span<const uint16_t> classes[kMaxTableCards + 1];
  /// [number]: every value of the rule set (all sizes and the flushes), as
  /// `HandValue::Packed`, ascending; the numbers of `classes` and of the hand keys.
  std::span<const uint32_t> classValues;
  /// [suit ranks]: value of a hand with five or more cards of one suit (high rules;
  /// with low rules five cards only). Empty when straights and flushes do not count.
  std::span<const uint32_t> byFlushRanks;
  /// byFlushRanks' entries, null when it is empty.
  const uint32_t* flushValues = nullptr;
  /// Most cards whose flush byFlushRanks holds (7 for high rules, 5 for low ones).
  int flushCards = 0;

  /// The hand-key road: every value of the rule set in ascending order (its index
  /// is the value's number), the number of each rank multiset by hash slot, and of
  /// each flush by suit ranks, and the packed value of each rank multiset by slot.
  std::span<const HandValue> keyHandValues;
  std::span<const uint16_t> keyRankNumbers;
  std::span<const uint16_t> keyFlushNumbers;
  std::span<const uint32_t> keyRankValues;
  KeyTables keys;
  /// Sets `keys` from the tables above.
  void PointKeys();

  /// The storage of tables built on first use (empty for the rule sets made when
  /// the program was built).
  struct Owned {
    std::vector<uint16_t> classes[kMaxTableCards + 1];
    std::vector<uint32_t> classValues, byFlushRanks, keyRankValues;
    std::vector<HandValue> keyHandValues;
    std::vector<uint16_t> keyRankNumbers, keyFlushNumbers;
  } owned;
};

/// The rest of the tables of the rule sets whose values are made when the program
/// is built (kBuiltRules), made with them (tools/evalgen/ValueTablesGen.cpp): what
/// numbering those values gives, so that first use computes nothing.
struct BuiltTables {
  const uint16_t* classes;  // every size's by slot, size n from kBuiltClassStarts[n]
  const uint32_t* classValues;
  const HandValue* handValues;  // classValues as values
  uint32_t valueCount;
  const uint16_t* rankNumbers;   // by key slot
  const uint16_t* flushNumbers;  // by suit ranks; null when flushes do not count
};
extern const BuiltTables kBuiltTables[kBuiltRuleSets];
/// Where each size's slots start in BuiltTables::classes (the last: their end).
extern const uint32_t kBuiltClassStarts[kMaxTableCards + 2];
/// Each size's map as SizeTable takes it: bucket shift, position shift, slot mask.
extern const uint32_t kBuiltSizeShapes[kMaxTableCards + 1][3];

/// Whether natural hands under these rules can be looked up: always when straights
/// and flushes do not count (suits then matter not at all), else only without the
/// four flush and the tiger and dog hands.
inline bool HasTables(const HandRules& r) {
  return !r.StraightsFlushes() || (r.Bits() & (HandRules::kFourFlush | HandRules::kTiger |
                                               HandRules::kDog)) == 0;
}

/// How the values of six and seven cards are found: from the values of one card
/// fewer (the best, or for low rules the lowest, of them: what a natural hand
/// without a flush comes to), or by running the evaluation steps on each, which
/// the tests compare with.
enum class TableBuild { kFromSmallerHands, kEveryHandBySteps };

/// Builds the tables of a rule set with HasTables anew (what TablesFor does once).
std::unique_ptr<RuleTables> BuildTables(const HandRules& rules,
                                        TableBuild build = TableBuild::kFromSmallerHands);

/// The tables of built rule set `b` (rules kBuiltRules[b]), as the program holds
/// them: nothing is computed or copied.
std::unique_ptr<RuleTables> TablesMadeAtBuild(int b);

/// Tables already built, by rule bits.
extern std::atomic<const RuleTables*> g_builtTables[HandRules::kCombinations];
const RuleTables& BuildTablesOnce(const HandRules& rules);

/// The tables of a rule set with HasTables, built on first use (thread-safe).
inline const RuleTables& TablesFor(const HandRules& rules) {
  const RuleTables* t = g_builtTables[rules.Bits()].load(std::memory_order_acquire);
  return t != nullptr ? *t : BuildTablesOnce(rules);
}

/// The ranks (bit per rank index) of the cards of one suit (clubs 0 .. spades 3).
inline unsigned SuitRanks(const CardCode* cards, int count, int suit) {
  const unsigned suitBits = static_cast<unsigned>(suit + 1) << 4;
  unsigned ranks = 0;
  for (int i = 0; i < count; ++i)
    if ((cards[i].code & 0xF0u) == suitBits) ranks |= 1u << (cards[i].code & 0x0F);
  return ranks;
}

/// Value of at most seven cards with usable counts, as `HandValue::Packed`; 0 when
/// the tables cannot tell: a flush suit holding a card twice, or six or seven cards
/// of a low hand with a flush suit (whose five-card subsets must be searched).
/// suitRanks(suit) gives the ranks held in a suit; it is asked only about a flush.
template <typename SuitRanksOf>
inline uint32_t LookUp(const RuleTables& t, uint64_t counts, int cardCount,
                       SuitRanksOf suitRanks) {
  if (t.flushValues != nullptr) {
    if (const int suit = FlushSuit(counts); suit >= 0) {
      if (cardCount > t.flushCards) return 0;
      const unsigned ranks = suitRanks(suit);
      const int inSuit = static_cast<int>((counts >> (40 + 4 * suit)) & 0xF);
      return std::popcount(ranks) == inSuit ? t.flushValues[ranks] : 0;
    }
  }
  return t.bySize[cardCount].Value(counts & kRankCountsMask);
}

}  // namespace poker::tables
