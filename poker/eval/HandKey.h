#pragma once
// The fast road through the tables: a hand of natural cards, none held twice, as a
// key that cards are added to one at a time, and its value looked up with a few
// loads. An enumeration or a fixed board adds only the new cards to a key kept from
// the level above.
//
// The key word holds the sum of per-rank constants (bits 0..22), the card count
// (bits 23..26) and one counter per suit starting at 3 (bits 32..47, clubs first),
// so that five cards of a suit set the counter's top bit; the mask holds one bit
// per card (16 bits a suit, clubs first), so that a flush suit's ranks are one
// shift away. The rank sums of two different rank multisets of the same size never
// agree; one offset table (a perfect hash of the key's low word) maps it to a 16-bit
// value number.

#include <array>
#include <bit>
#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandValue.h"

namespace poker {

/// Per rank index (deuce .. ace): the constant a card of that rank adds. Chosen so
/// that no two multisets of at most seven cards of the same size (at most four of a
/// rank) have the same sum: each the smallest that keeps it so, given those before.
/// Seven cards sum to less than 2^23.
inline constexpr uint32_t kRankKeyConstants[13] = {
    1, 2, 6, 23, 99, 454, 2032, 8699, 22855, 83662, 262350, 636346, 1479182};

struct HandKey {
  static constexpr uint64_t kCountUnit = uint64_t{1} << 23;
  static constexpr int kSuitShift = 32;
  /// Every suit counter starts at 3: a fifth card of the suit sets its bit 3.
  static constexpr uint64_t kEmpty = uint64_t{0x3333} << kSuitShift;
  static constexpr uint64_t kFlushBits = uint64_t{0x8888} << kSuitShift;

  uint64_t key = kEmpty;
  uint64_t mask = 0;

  /// What one natural card adds.
  struct Card {
    uint64_t key = 0;
    uint64_t mask = 0;
  };
  static constexpr std::array<Card, 256> MakeCards() {
    std::array<Card, 256> cards{};
    for (int code = 0; code < 256; ++code) {
      const CardCode card = CardCode::FromByte(static_cast<uint8_t>(code));
      if (!card.IsNatural()) continue;
      const int suit = (code >> 4) - 1;  // clubs 0 .. spades 3
      const int rank = code & 0x0F;
      cards[code].key = kRankKeyConstants[rank] + kCountUnit + (uint64_t{1} << (kSuitShift + 4 * suit));
      cards[code].mask = uint64_t{1} << (16 * suit + rank);
    }
    return cards;
  }
  static const std::array<Card, 256> kCards;
  /// The key words alone, for the hands that need no mask until they hold a flush.
  static constexpr std::array<uint64_t, 256> MakeCardKeys() {
    std::array<uint64_t, 256> keys{};
    const std::array<Card, 256> cards = MakeCards();
    for (int code = 0; code < 256; ++code) keys[code] = cards[code].key;
    return keys;
  }
  static const std::array<uint64_t, 256> kCardKeys;

  /// This key with one more card; the card must be natural and not in the key.
  constexpr HandKey Plus(CardCode card) const { return Plus(kCards[card.code]); }
  constexpr HandKey Plus(const Card& c) const { return HandKey{key + c.key, mask | c.mask}; }
  constexpr HandKey& Add(CardCode card) { return *this = Plus(card); }
  /// The key of `count` (at most seven) natural, distinct cards.
  static constexpr HandKey Of(const CardCode* cards, int count) {
    HandKey k;
    for (int i = 0; i < count; ++i) k.Add(cards[i]);
    return k;
  }

  constexpr int Count() const { return static_cast<int>(key >> 23 & 0xF); }
  /// Clubs 0 .. spades 3 holding five or more cards, or -1.
  constexpr int FlushSuit() const {
    const uint64_t f = key & kFlushBits;
    return f == 0 ? -1 : (std::countr_zero(f) - kSuitShift) >> 2;
  }
  constexpr unsigned SuitRanks(int suit) const {
    return static_cast<unsigned>(mask >> (16 * suit)) & 0x1FFF;
  }
};

inline constexpr std::array<HandKey::Card, 256> HandKey::kCards = HandKey::MakeCards();
inline constexpr std::array<uint64_t, 256> HandKey::kCardKeys = HandKey::MakeCardKeys();

/// The perfect hash of the rank part of every key: its low word (rank sum and card
/// count, which keeps hands of different sizes apart) is below 2^26. The word's top
/// bits pick a row; the row's offset added to the word gives the key's slot, every
/// key of the row moved by the same offset onto free slots. Rule-independent, built
/// once with the first rule set's tables; each rule set keeps a number per slot.
inline constexpr int kKeyRowShift = 12;
inline constexpr int kKeyRows = 1 << (26 - kKeyRowShift);
alignas(64) inline uint32_t g_keyRowOffsets[kKeyRows];

/// The slot of a key's rank part.
inline uint32_t KeySlot(uint64_t key) {
  const uint32_t low = static_cast<uint32_t>(key);
  return low + g_keyRowOffsets[low >> kKeyRowShift];
}

/// The lookups of one rule set for hand keys (built with the rule set's tables).
struct KeyTables {
  const uint16_t* rankNumbers = nullptr;   // by slot: the value number of a rank multiset
  const uint16_t* flushNumbers = nullptr;  // by suit ranks; null when flushes do not count
  uint64_t flushBits = 0;                  // HandKey::kFlushBits when flushes count, else 0
  int flushCards = 0;                      // most cards whose flush flushNumbers holds
  const HandValue* values = nullptr;       // by value number, ascending

  /// False for a hand these tables cannot value: six or seven cards with a flush
  /// suit under low rules that count flushes (its five-card subsets must be searched).
  bool Takes(const HandKey& k) const {
    return (k.key & flushBits) == 0 || k.Count() <= flushCards;
  }
  /// The number of the hand's ranks alone: its value when it holds no flush.
  uint16_t RankNumber(uint64_t key) const { return rankNumbers[KeySlot(key)]; }
  uint16_t RankNumber(uint64_t key, int /*cards*/) const { return RankNumber(key); }
  /// A number that orders as the values do (greater is a better high hand).
  uint16_t Number(const HandKey& k) const {
    if (k.key & flushBits) [[unlikely]]
      return flushNumbers[k.SuitRanks(k.FlushSuit())];
    return RankNumber(k.key);
  }
  /// The same for a key known to hold `cards` cards (kept for callers that know it).
  uint16_t Number(const HandKey& k, int /*cards*/) const { return Number(k); }
  HandValue ValueOf(const HandKey& k) const { return values[Number(k)]; }

  /// Number() of `count` (at most seven) natural, distinct cards: the key word
  /// summed first, the mask made only for a flush.
  uint16_t NumberOfCards(const CardCode* cards, int count) const {
    uint64_t key = HandKey::kEmpty;
    switch (count) {  // unrolled: the sum is most of the work
      case 7: key += HandKey::kCardKeys[cards[6].code]; [[fallthrough]];
      case 6: key += HandKey::kCardKeys[cards[5].code]; [[fallthrough]];
      case 5: key += HandKey::kCardKeys[cards[4].code]; [[fallthrough]];
      case 4: key += HandKey::kCardKeys[cards[3].code]; [[fallthrough]];
      case 3: key += HandKey::kCardKeys[cards[2].code]; [[fallthrough]];
      case 2: key += HandKey::kCardKeys[cards[1].code]; [[fallthrough]];
      case 1: key += HandKey::kCardKeys[cards[0].code]; [[fallthrough]];
      default: break;
    }
    if (key & flushBits) [[unlikely]]
      return Number(HandKey::Of(cards, count));
    return RankNumber(key);
  }
};

/// Evaluates natural, distinct cards (at most seven) under one rule set whose
/// natural hands have tables (all but those with the four flush, tiger or dog
/// hands). Nothing is checked: the caller vouches for its cards.
class NaturalEvaluator {
 public:
  /// Builds the rule set's tables when they are not built yet. Usable() is false
  /// for rules without tables. The evaluator holds its own copy of the lookups: a
  /// local evaluator keeps them in registers through a loop.
  explicit NaturalEvaluator(const HandRules& rules) {
    if (const KeyTables* t = TablesOf(rules)) t_ = *t;
  }

  bool Usable() const { return t_.values != nullptr; }
  bool Takes(const HandKey& k) const { return t_.Takes(k); }
  uint16_t Number(const HandKey& k) const { return t_.Number(k); }
  uint16_t Number(const HandKey& k, int cards) const { return t_.Number(k, cards); }
  uint16_t Number(const CardCode* cards, int count) const { return t_.NumberOfCards(cards, count); }
  HandValue ValueOfNumber(uint16_t number) const { return t_.values[number]; }
  HandValue Evaluate(const HandKey& k) const { return t_.ValueOf(k); }
  HandValue Evaluate(const CardCode* cards, int count) const {
    return ValueOfNumber(t_.NumberOfCards(cards, count));
  }

  /// The tables themselves (Usable() must hold).
  const KeyTables& Tables() const { return t_; }

 private:
  /// The rule set's lookups, built on first use; null for rules without tables.
  static const KeyTables* TablesOf(const HandRules& rules);

  KeyTables t_;
};

}  // namespace poker
