#pragma once
// The fast road through the tables: a hand of natural cards, none held twice, as a
// key that cards are added to one at a time, and its value looked up with a few
// loads. An enumeration or a fixed board adds only the new cards to a key kept from
// the level above.
//
// The key word holds the hand's rank part (bits 0..22: the sum of per-rank
// constants times an odd multiplier, modulo 2^23; bits 23..25 take the sum's
// carries), the card count (bits 26..28) and one counter per suit
// starting at 3 (bits 32..47, clubs first), so that five cards of a suit set the
// counter's top bit; the mask holds one bit per card (16 bits a suit, clubs first),
// so that a flush suit's ranks are one shift away. The rank parts of two different
// rank multisets of up to seven cards never agree; one offset table, made when the
// program is built (tools/evalgen), maps each to a slot that holds the value's
// number. Layout choices and their measurements: poker/eval/README.md.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandRules.h"
#include "poker/eval/HandValue.h"

namespace poker {

/// Per rank index (deuce .. ace): the constant a card of that rank adds. Chosen so
/// that no two multisets of at most seven cards of the same size (at most four of a
/// rank) have the same sum: each the smallest that keeps it so, given those before.
/// Seven cards sum to less than 2^23.
inline constexpr uint32_t kRankKeyConstants[13] = {
    1, 2, 6, 23, 99, 454, 2032, 8699, 22855, 83662, 262350, 636346, 1479182};

/// The rank constants' own count unit: the rank sums of up to seven cards stay below it.
inline constexpr uint32_t kRankSumUnit = uint32_t{1} << 23;
/// The odd multiplier that spreads the rank sums evenly over their 23 bits, so that
/// the offset table packs them densely: the sums of two multisets of one size differ
/// modulo 2^23, and so do their products, whose low 23 bits are what the cards' own
/// products add up to (keys stay additive).
inline constexpr uint32_t kRankPartMultiplier = 0x2545F491;
/// What one card of a rank adds to the rank part.
constexpr uint32_t RankPart(int rank) {
  return (kRankKeyConstants[rank] * kRankPartMultiplier) & (kRankSumUnit - 1);
}
/// The rank part with the count above it: what the slot hash reads.
inline constexpr uint32_t kRankPartMask = (uint32_t{1} << 29) - 1;

/// The number of bits set: one instruction where the target has it, else the
/// bits summed in parallel (no call to the compiler's library).
inline int CountBits(uint64_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<int>((x * 0x0101010101010101) >> 56);
#endif
}

struct HandKey {
  static constexpr uint64_t kCountUnit = uint64_t{1} << 26;
  static constexpr int kSuitShift = 32;
  /// Every suit counter starts at 3: a fifth card of the suit sets its bit 3.
  static constexpr uint64_t kEmpty = uint64_t{0x3333} << kSuitShift;
  static constexpr uint64_t kFlushBits = uint64_t{0x8888} << kSuitShift;

  uint64_t key = kEmpty;
  uint64_t mask = 0;

  /// What one natural card adds to the key word and to the mask (nothing for any
  /// other code), side by side so that both come in one 16-byte load.
  struct alignas(16) Card {
    uint64_t key = 0;
    uint64_t mask = 0;
  };
  /// A key word and a mask summed as two 64-bit lanes of one add.
  using Lanes = uint64_t __attribute__((vector_size(16)));
  static constexpr std::array<Card, 256> MakeCards() {
    std::array<Card, 256> cards{};
    for (int code = 0; code < 256; ++code) {
      const CardCode card = CardCode::FromByte(static_cast<uint8_t>(code));
      if (!card.IsNatural()) continue;
      const int suit = (code >> 4) - 1;  // clubs 0 .. spades 3
      const int rank = code & 0x0F;
      cards[code].key = RankPart(rank) + kCountUnit + (uint64_t{1} << (kSuitShift + 4 * suit));
      cards[code].mask = uint64_t{1} << (16 * suit + rank);
    }
    return cards;
  }
  static const std::array<Card, 256> kCards;
  /// The key words, twice over: by code, then (from kLastCard on) with kEmpty
  /// added, for the last card of an odd number of cards, which saves the add of
  /// kEmpty. One table, so that both halves are read from one base register.
  static constexpr int kLastCard = 256;
  static constexpr std::array<uint64_t, 2 * kLastCard> MakeCardKeys() {
    std::array<uint64_t, 2 * kLastCard> keys{};
    const std::array<Card, 256> cards = MakeCards();
    for (int code = 0; code < 256; ++code) {
      keys[code] = cards[code].key;
      keys[kLastCard + code] = cards[code].key + kEmpty;
    }
    return keys;
  }
  static const std::array<uint64_t, 2 * kLastCard> kCardKeys;
  /// The card masks alone: Of loads them beside the key words, eight bytes a card.
  static constexpr std::array<uint64_t, 256> MakeCardMasks() {
    std::array<uint64_t, 256> masks{};
    const std::array<Card, 256> cards = MakeCards();
    for (int code = 0; code < 256; ++code) masks[code] = cards[code].mask;
    return masks;
  }
  static const std::array<uint64_t, 256> kCardMasks;

  /// The key word of `count` (at most seven) natural, distinct cards, summed card
  /// by card from kCardKeys (a table of two cards a load saved loads but
  /// kept too much of the nearest cache from the value lookups).
  static constexpr uint64_t KeyOfCards(const CardCode* c, int count) {
    const auto k = [c](int i) { return kCardKeys[c[i].code]; };
    const auto last = [c](int i) { return kCardKeys[kLastCard + c[i].code]; };
    switch (count) {  // spelt out: the sum is most of the work of a lookup
      case 7: return ((k(0) + k(1)) + (k(2) + k(3))) + ((k(4) + k(5)) + last(6));
      case 6: return ((k(0) + k(1)) + (k(2) + k(3))) + ((k(4) + k(5)) + kEmpty);
      case 5: return ((k(0) + k(1)) + (k(2) + k(3))) + last(4);
      case 4: return ((k(0) + k(1)) + (k(2) + k(3))) + kEmpty;
      case 3: return (k(0) + k(1)) + last(2);
      case 2: return (k(0) + k(1)) + kEmpty;
      case 1: return last(0);
      default: return kEmpty;
    }
  }

  /// This key with one more card; the card must be natural and not in the key.
  constexpr HandKey Plus(CardCode card) const { return Plus(kCards[card.code]); }
  constexpr HandKey Plus(const Card& c) const { return HandKey{key + c.key, mask | c.mask}; }
  constexpr HandKey& Add(CardCode card) { return *this = Plus(card); }
  /// The key of `count` (at most seven) natural, distinct cards.
  static constexpr HandKey Of(const CardCode* cards, int count) {
    const auto m = [cards](int i) { return kCardMasks[cards[i].code]; };
    uint64_t mask = 0;
    switch (count) {  // spelt out, as the key's sum is
      case 7: mask = ((m(0) | m(1)) | (m(2) | m(3))) | ((m(4) | m(5)) | m(6)); break;
      case 6: mask = ((m(0) | m(1)) | (m(2) | m(3))) | (m(4) | m(5)); break;
      case 5: mask = ((m(0) | m(1)) | (m(2) | m(3))) | m(4); break;
      case 4: mask = (m(0) | m(1)) | (m(2) | m(3)); break;
      case 3: mask = (m(0) | m(1)) | m(2); break;
      case 2: mask = m(0) | m(1); break;
      case 1: mask = m(0); break;
      default: break;
    }
    return HandKey{KeyOfCards(cards, count), mask};
  }

  /// The cards' pairs as the lanes of an add (kCards again, typed so that a loop
  /// keeps the sums of the cards that stay), twice over as kCardKeys is: from
  /// kLastCard on with the empty key added to the key lane, for the last card of
  /// SumOf, which saves the add (and the load) of kEmptyLanes.
  static constexpr std::array<Lanes, 2 * kLastCard> MakeCardLanes() {
    std::array<Lanes, 2 * kLastCard> lanes{};
    const std::array<Card, 256> cards = MakeCards();
    for (int code = 0; code < 256; ++code) {
      lanes[code] = Lanes{cards[code].key, cards[code].mask};
      lanes[kLastCard + code] = Lanes{cards[code].key + kEmpty, cards[code].mask};
    }
    return lanes;
  }
  static const std::array<Lanes, 2 * kLastCard> kCardLanes;
  /// A card's pair of key word and mask bit as the two lanes of one add.
  static Lanes LanesOf(CardCode card) { return kCardLanes[card.code]; }
  static constexpr Lanes kEmptyLanes = {kEmpty, 0};
  /// The key word and the sum of the mask bits of `count` (at most seven) cards of
  /// any codes, both from one sum of the cards' pairs: a code that is no natural card
  /// adds nothing, and a card held twice carries into the bit above its own.
  static HandKey SumOf(const CardCode* cards, int count) {
    const auto c = [cards](int i) { return LanesOf(cards[i]); };
    const auto last = [cards](int i) { return kCardLanes[kLastCard + cards[i].code]; };
    Lanes sum;
    switch (count) {  // spelt out, as KeyOfCards is
      case 7: sum = ((c(0) + c(1)) + (c(2) + c(3))) + ((c(4) + c(5)) + last(6)); break;
      case 6: sum = ((c(0) + c(1)) + (c(2) + c(3))) + (c(4) + last(5)); break;
      case 5: sum = ((c(0) + c(1)) + (c(2) + c(3))) + last(4); break;
      case 4: sum = (c(0) + c(1)) + (c(2) + last(3)); break;
      case 3: sum = (c(0) + c(1)) + last(2); break;
      case 2: sum = c(0) + last(1); break;
      case 1: sum = last(0); break;
      default: sum = kEmptyLanes; break;
    }
    return HandKey{sum[0], sum[1]};
  }
  /// Whether `count` cards whose sum (SumOf, or pairs added one by one) this is are
  /// natural and none is held twice, so that the sum is their HandKey: the sum of
  /// the mask bits has one bit a card only without a code that adds none and without
  /// a carry.
  bool SumOfDistinctNatural(int count) const { return CountBits(mask) == count; }

  constexpr int Count() const { return static_cast<int>(key >> 26 & 0x7); }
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
alignas(64) inline constexpr std::array<HandKey::Lanes, 2 * HandKey::kLastCard> HandKey::kCardLanes =
    HandKey::MakeCardLanes();
alignas(64) inline constexpr std::array<uint64_t, 2 * HandKey::kLastCard> HandKey::kCardKeys = HandKey::MakeCardKeys();
alignas(64) inline constexpr std::array<uint64_t, 256> HandKey::kCardMasks = HandKey::MakeCardMasks();

/// The perfect hash of the rank part of every key: the part's top bits pick a row;
/// the row's offset added to the part gives the key's slot, every key of the row
/// moved by the same offset onto free slots. Rule-independent and made when the
/// program is built (tools/evalgen packs the rows, largest first, each at the first
/// start that fits, each size past the slots of the smaller ones, so that a hand of
/// seven cards touches only the seven-card slots, 97% of them used); each rule set
/// keeps a value and a number per slot. Rows of 4,096 columns: the sparser rows of
/// 8,192 left a third of the seven-card stretch unused.
inline constexpr int kKeyRowShift = 12;
inline constexpr int kKeyRows = 1 << (29 - kKeyRowShift);
extern const uint32_t kKeyRowOffsets[kKeyRows];
/// Slots the offset table uses: every rank multiset of 0..7 cards has one of them.
extern const uint32_t kKeySlots;

/// The slot of a key's rank part. The key is of at most seven cards, so that its
/// low word is the rank part and the count alone (bits 29..31 are clear).
inline uint32_t KeySlot(uint64_t key) {
  const uint32_t part = static_cast<uint32_t>(key);
  return part + kKeyRowOffsets[part >> kKeyRowShift];
}

/// `cards` again, as a pointer the compiler cannot see through: a rare road that
/// reads the cards through it reads them from memory again, so that the
/// caller's loop does not keep every card's code in a register for that road.
inline const CardCode* CardsReadAgain(const CardCode* cards) {
#if defined(__GNUC__)
  asm("" : "+r"(cards));
#endif
  return cards;
}

/// The values of one rule set by hand key: a packed value per slot and per flush
/// suit's ranks, so that a value costs the key's sum and two dependent loads.
struct KeyValues {
  const uint32_t* rankValues = nullptr;   // by slot: the packed value of a rank multiset
  const uint32_t* flushValues = nullptr;  // by suit ranks; null when flushes do not count
  uint64_t flushBits = 0;                 // HandKey::kFlushBits when flushes count, else 0
  int flushCards = 0;                     // most cards whose flush flushValues holds

  /// False for a hand these tables cannot value: six or seven cards with a flush
  /// suit under low rules that count flushes (its five-card subsets must be searched).
  bool Takes(const HandKey& k) const {
    return (k.key & flushBits) == 0 || k.Count() <= flushCards;
  }
  HandValue RankValue(uint64_t key) const { return HandValue::FromPackedValue(rankValues[KeySlot(key)]); }
  /// ValueOf(k).Packed(), as the tables hold it.
  uint32_t PackedValueOf(const HandKey& k) const {
    // The ranks' value is looked up for a flush too (its rank multiset has a
    // slot): the flush then replaces it, off the straight road of the others.
    uint32_t value = rankValues[KeySlot(k.key)];
    if (k.key & flushBits) [[unlikely]]
      value = flushValues[k.SuitRanks(k.FlushSuit())];
    return value;
  }
  HandValue ValueOf(const HandKey& k) const { return HandValue::FromPackedValue(PackedValueOf(k)); }
  /// ValueOf() of `count` (at most seven) natural, distinct cards: the key word
  /// summed card by card, the mask made only for a flush.
  HandValue ValueOfCards(const CardCode* cards, int count) const {
    return HandValue::FromPackedValue(PackedValueOfCards(cards, count));
  }
  /// ValueOfCards(...).Packed(): both roads meet as the one word.
  uint32_t PackedValueOfCards(const CardCode* cards, int count) const {
    // As PackedValueOf: a flush replaces the ranks' value. Five cards of a suit
    // are tested whatever the rules (a constant, not the rule set's bits kept in
    // memory through a caller's loop); PackedValueOf then tests the rules.
    const uint64_t key = HandKey::KeyOfCards(cards, count);
    uint32_t value = rankValues[KeySlot(key)];
    if (key & HandKey::kFlushBits) [[unlikely]]
      value = PackedValueOf(HandKey::Of(CardsReadAgain(cards), count));
    return value;
  }
};

/// The lookups of one rule set for hand keys (built with the rule set's tables).
struct KeyTables {
  const uint16_t* rankNumbers = nullptr;   // by slot: the number of a rank multiset's value
  const uint16_t* flushNumbers = nullptr;  // by suit ranks; null when flushes do not count
  uint64_t flushBits = 0;                  // HandKey::kFlushBits when flushes count, else 0
  int flushCards = 0;                      // most cards whose flush flushNumbers holds
  const HandValue* values = nullptr;       // by value number, ascending
  uint32_t valueCount = 0;                 // the numbers: 0 .. valueCount - 1
  const uint32_t* rankValues = nullptr;    // by slot: the packed value (KeyValues)
  const uint32_t* flushValues = nullptr;   // by suit ranks: the packed value (KeyValues)

  bool Takes(const HandKey& k) const { return Values().Takes(k); }
  /// The number of the hand's ranks alone.
  uint16_t RankNumber(uint64_t key) const { return rankNumbers[KeySlot(key)]; }
  /// A number that orders as the values do (greater is a better high hand).
  uint16_t Number(const HandKey& k) const {
    if (k.key & flushBits) [[unlikely]]
      return flushNumbers[k.SuitRanks(k.FlushSuit())];
    return RankNumber(k.key);
  }
  /// The value of a number.
  HandValue ValueOfNumber(uint16_t number) const {
    uint32_t word;  // loaded as the one word it is
    std::memcpy(&word, values + number, sizeof word);
    return std::bit_cast<HandValue>(word);
  }
  /// The values by slot: a value per slot takes one load fewer than the number
  /// and the value by number.
  KeyValues Values() const { return KeyValues{rankValues, flushValues, flushBits, flushCards}; }
  HandValue ValueOf(const HandKey& k) const { return Values().ValueOf(k); }

  /// Number() of `count` (at most seven) natural, distinct cards: the key word
  /// summed card by card, the mask made only for a flush.
  uint16_t NumberOfCards(const CardCode* cards, int count) const {
    const uint64_t key = HandKey::KeyOfCards(cards, count);
    if (key & HandKey::kFlushBits) [[unlikely]]  // as KeyValues::PackedValueOfCards
      return Number(HandKey::Of(CardsReadAgain(cards), count));
    return RankNumber(key);
  }
  HandValue ValueOfCards(const CardCode* cards, int count) const { return Values().ValueOfCards(cards, count); }
};

/// The rule sets whose values by slot are made when the program is built
/// (tools/evalgen/ValueTablesGen.cpp), in the order of kBuiltValues.
inline constexpr int kBuiltRuleSets = 4;
inline constexpr HandRules kBuiltRules[kBuiltRuleSets] = {
    kHighRules, kAceToFiveLowRules, kLowAceEitherRules, kLowStraightsFlushesCountRules};
/// Their packed values by key slot and by flush suit ranks (a rule set without
/// flushes has one entry there, unused), made by tools/evalgen/ValueTablesGen.cpp.
extern const uint32_t kBuiltRankValues0[], kBuiltRankValues1[], kBuiltRankValues2[], kBuiltRankValues3[];
extern const uint32_t kBuiltFlushValues0[], kBuiltFlushValues1[], kBuiltFlushValues2[], kBuiltFlushValues3[];
/// The same by position in kBuiltRules (flush values null without flushes): for a
/// known rule set the table's address is a constant of the program.
inline constexpr const uint32_t* kBuiltRankValues[kBuiltRuleSets] = {
    kBuiltRankValues0, kBuiltRankValues1, kBuiltRankValues2, kBuiltRankValues3};
inline constexpr const uint32_t* kBuiltFlushValues[kBuiltRuleSets] = {
    kBuiltRules[0].StraightsFlushes() ? kBuiltFlushValues0 : nullptr,
    kBuiltRules[1].StraightsFlushes() ? kBuiltFlushValues1 : nullptr,
    kBuiltRules[2].StraightsFlushes() ? kBuiltFlushValues2 : nullptr,
    kBuiltRules[3].StraightsFlushes() ? kBuiltFlushValues3 : nullptr};
/// The lookups of built rule set `b` (rules kBuiltRules[b]): what the flushes come
/// to follows from the rules alone.
inline KeyValues BuiltValues(int b, const HandRules& rules) {
  return KeyValues{kBuiltRankValues[b], kBuiltFlushValues[b],
                   rules.StraightsFlushes() ? HandKey::kFlushBits : 0,
                   rules.StraightsFlushes() ? (rules.High() ? 7 : 5) : 0};
}
/// The position of rules in kBuiltRules, by rule bits; -1 for the others.
inline constexpr std::array<int8_t, HandRules::kCombinations> kBuiltRuleIndex = [] {
  std::array<int8_t, HandRules::kCombinations> index{};
  for (int8_t& i : index) i = -1;
  for (int b = 0; b < kBuiltRuleSets; ++b) index[kBuiltRules[b].Bits()] = static_cast<int8_t>(b);
  return index;
}();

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
  HandValue ValueOfNumber(uint16_t number) const { return t_.ValueOfNumber(number); }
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
