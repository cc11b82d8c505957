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
// agree; one offset table (a perfect hash of the key's low word) maps it to a slot
// that holds the value. Cards are summed two at a time (kPairKeys). Layout choices
// and their measurements: poker/eval/README.md.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
  /// The key words alone: what kPairKeys and kLastCardKeys are made from.
  static constexpr std::array<uint64_t, 256> MakeCardKeys() {
    std::array<uint64_t, 256> keys{};
    const std::array<Card, 256> cards = MakeCards();
    for (int code = 0; code < 256; ++code) keys[code] = cards[code].key;
    return keys;
  }

  /// Two cards side by side as one 16-bit word (the first card in the low byte);
  /// kPairKeys holds the key words of every two natural cards by that word, less
  /// the word of two deuces of clubs. One load then adds two cards: a table of 15,421
  /// words, of which the natural pairs touch some 33 KiB.
  static constexpr uint32_t kFirstPairWord = 0x1010;
  static constexpr uint32_t kPairWords = 0x4C4C - kFirstPairWord + 1;
  static constexpr uint32_t PairWord(const CardCode* cards) {
    return cards[0].code | uint32_t{cards[1].code} << 8;
  }
  static constexpr std::array<uint64_t, kPairWords> MakePairKeys() {
    std::array<uint64_t, kPairWords> pairs{};
    const std::array<uint64_t, 256> keys = MakeCardKeys();
    for (uint32_t w = 0; w < kPairWords; ++w) {
      const uint32_t word = w + kFirstPairWord;
      const CardCode first = CardCode::FromByte(static_cast<uint8_t>(word & 0xFF));
      const CardCode second = CardCode::FromByte(static_cast<uint8_t>(word >> 8));
      if (first.IsNatural() && second.IsNatural()) pairs[w] = keys[first.code] + keys[second.code];
    }
    return pairs;
  }
  static const std::array<uint64_t, kPairWords> kPairKeys;
  /// The key word of the two natural cards at `cards`.
  static uint64_t PairKey(const CardCode* cards) {
    // Subtracted as a size_t, so that the compiler folds it into the address.
    return kPairKeys[std::size_t{PairWord(cards)} - kFirstPairWord];
  }

  /// The card key words with kEmpty added: the last card of an odd number of
  /// cards comes from here, which saves the add of kEmpty.
  static constexpr std::array<uint64_t, 256> MakeLastCardKeys() {
    std::array<uint64_t, 256> keys = MakeCardKeys();
    for (uint64_t& key : keys) key += kEmpty;
    return keys;
  }
  static const std::array<uint64_t, 256> kLastCardKeys;

  /// The key word of `count` (at most seven) natural, distinct cards, summed a
  /// pair at a time.
  static uint64_t KeyOfCards(const CardCode* c, int count) {
    switch (count) {  // spelt out: the sum is most of the work of a lookup
      case 7: return (PairKey(c) + PairKey(c + 2)) + (PairKey(c + 4) + kLastCardKeys[c[6].code]);
      case 6: return (PairKey(c) + PairKey(c + 2)) + (PairKey(c + 4) + kEmpty);
      case 5: return (PairKey(c) + PairKey(c + 2)) + kLastCardKeys[c[4].code];
      case 4: return (PairKey(c) + PairKey(c + 2)) + kEmpty;
      case 3: return PairKey(c) + kLastCardKeys[c[2].code];
      case 2: return PairKey(c) + kEmpty;
      case 1: return kLastCardKeys[c[0].code];
      default: return kEmpty;
    }
  }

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
inline constexpr std::array<uint64_t, 256> HandKey::kLastCardKeys = HandKey::MakeLastCardKeys();
alignas(64) inline constexpr std::array<uint64_t, HandKey::kPairWords> HandKey::kPairKeys =
    HandKey::MakePairKeys();

/// The perfect hash of the rank part of every key: its low word (rank sum and card
/// count, which keeps hands of different sizes apart) is below 2^26. The word's top
/// bits pick a row; the row's offset added to the word gives the key's slot, every
/// key of the row moved by the same offset onto free slots. Rule-independent, built
/// once with the first rule set's tables; each rule set keeps a value and a number
/// per slot. A row is a range of sums, so the keys of hands that differ in a low
/// card lie close together, which an enumeration's neighbouring hands use.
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
  const HandValue* rankValues = nullptr;   // by slot: the value of a rank multiset
  const uint16_t* rankNumbers = nullptr;   // by slot: the number of that value
  const HandValue* flushValues = nullptr;  // by suit ranks; null when flushes do not count
  const uint16_t* flushNumbers = nullptr;  // by suit ranks, likewise
  uint64_t flushBits = 0;                  // HandKey::kFlushBits when flushes count, else 0
  int flushCards = 0;                      // most cards whose flush flushValues holds
  const HandValue* values = nullptr;       // by value number, ascending
  uint32_t valueCount = 0;                 // the numbers: 0 .. valueCount - 1

  /// False for a hand these tables cannot value: six or seven cards with a flush
  /// suit under low rules that count flushes (its five-card subsets must be searched).
  bool Takes(const HandKey& k) const {
    return (k.key & flushBits) == 0 || k.Count() <= flushCards;
  }
  /// Where the value of a hand is: the choice is made on addresses, so that the
  /// value is loaded once, as one word.
  const HandValue* ValueAt(const HandKey& k) const {
    if (k.key & flushBits) [[unlikely]]
      return &flushValues[k.SuitRanks(k.FlushSuit())];
    return &rankValues[KeySlot(k.key)];
  }
  /// The number of the hand's ranks alone.
  uint16_t RankNumber(uint64_t key) const { return rankNumbers[KeySlot(key)]; }
  /// A number that orders as the values do (greater is a better high hand).
  uint16_t Number(const HandKey& k) const {
    if (k.key & flushBits) [[unlikely]]
      return flushNumbers[k.SuitRanks(k.FlushSuit())];
    return RankNumber(k.key);
  }
  HandValue ValueOf(const HandKey& k) const { return *ValueAt(k); }
  /// A table's value as the 32-bit word it is: a value chosen from two loads of
  /// words stays one register, where one chosen between two HandValues is taken
  /// apart into its fields.
  static uint32_t WordAt(const HandValue* at) {
    uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }

  /// Number() of `count` (at most seven) natural, distinct cards: the key word
  /// summed a pair of cards at a time, the mask made only for a flush.
  uint16_t NumberOfCards(const CardCode* cards, int count) const {
    const uint64_t key = HandKey::KeyOfCards(cards, count);
    if (key & flushBits) [[unlikely]]
      return Number(HandKey::Of(cards, count));
    return RankNumber(key);
  }
  /// ValueOf() of `count` (at most seven) natural, distinct cards, likewise.
  HandValue ValueOfCards(const CardCode* cards, int count) const {
    const uint64_t key = HandKey::KeyOfCards(cards, count);
    uint32_t word;
    if (key & flushBits) [[unlikely]]
      word = WordAt(ValueAt(HandKey::Of(cards, count)));
    else
      word = WordAt(rankValues + KeySlot(key));
    return std::bit_cast<HandValue>(word);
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
  uint16_t Number(const CardCode* cards, int count) const { return t_.NumberOfCards(cards, count); }
  HandValue ValueOfNumber(uint16_t number) const { return t_.values[number]; }
  HandValue Evaluate(const HandKey& k) const { return t_.ValueOf(k); }
  HandValue Evaluate(const CardCode* cards, int count) const { return t_.ValueOfCards(cards, count); }

  /// The tables themselves (Usable() must hold).
  const KeyTables& Tables() const { return t_; }

 private:
  /// The rule set's lookups, built on first use; null for rules without tables.
  static const KeyTables* TablesOf(const HandRules& rules);

  KeyTables t_;
};

}  // namespace poker
