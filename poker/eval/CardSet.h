#pragma once
// An ordered, growable list of card codes: a hand, a board, the cards seen so far.
// The evaluations are operations of `CardSet` (the analyses of poker/analysis take
// sets as arguments); none of them changes the set it is called on.

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "poker/eval/CardCode.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/eval/HandValue.h"

namespace poker {

class CardSet {
 public:
  /// A set of up to this many cards holds them in itself, with no allocation.
  static constexpr int kInline = 12;
  /// Beyond kInline cards, storage is allocated and grows in steps of this many.
  static constexpr int kGrowth = 7;
  static constexpr int kMaxCount = INT16_MAX;
  static_assert(kMaxCount % kGrowth == 0, "storage grows in whole steps up to kMaxCount");

  CardSet() = default;
  CardSet(std::initializer_list<CardCode> cards);
  CardSet(const CardSet& other);
  /// Takes the other set's storage; the other set is left empty.
  CardSet(CardSet&& other) noexcept;
  ~CardSet() {
    if (capacity_ != 0) ReleaseStorage(Storage());
  }
  CardSet& operator=(const CardSet& other);
  CardSet& operator=(CardSet&& other) noexcept;

  /// A new set: the other set's cards followed by this set's cards.
  CardSet operator+(const CardSet& other) const;
  /// Appends every card of the other set, in its order.
  CardSet& operator+=(const CardSet& other);
  /// A copy of this set from which each card of the other set is removed once.
  CardSet operator-(const CardSet& other) const;
  CardSet& operator-=(const CardSet& other);

  int16_t GetCount() const { return count_; }
  /// Card i (0 .. count-1); the no-card code 255 outside that range.
  CardCode GetCard(int i) const { return i >= 0 && i < count_ ? Cards()[i] : CardCode(); }
  /// The held cards, in order: inside the set itself up to kInline cards (so the
  /// address changes when the set is moved or grows past them), else its storage.
  const CardCode* Cards() const { return capacity_ == 0 ? inline_ : Storage(); }

  /// Appends one card (duplicates allowed). When storage cannot be had, or the set
  /// already holds kMaxCount cards, the set is unchanged.
  void Add(CardCode card) {
    // The cards of a small set are stored into the set itself, apart from its
    // count and sums: a card stored is known to be neither. Nothing on this road
    // (growing included) hands the set's address to code out of line, and the sums
    // are read before the card is stored and written after it, so that a caller's
    // local set keeps all but its cards in registers: a card stored into storage
    // could be any field.
    const HandKey::Lanes sums = sums_ + HandKey::LanesOf(card);
    const int16_t count = count_;
    if (capacity_ == 0 && static_cast<uint16_t>(count) < kInline) [[likely]] {
      inline_[count] = card;
    } else {
      if (count >= capacity_) {  // the own room or the storage is full
        const Room room = GrownRoom(OwnCards(), capacity_ == 0 ? nullptr : Storage(), count, capacity_);
        if (room.storage == nullptr) [[unlikely]] return;
        SetStorage(room.storage);
        capacity_ = room.capacity;
      }
      Storage()[count] = card;
    }
    count_ = static_cast<int16_t>(count + 1);
    sums_ = sums;
  }
  /// Removes the first card equal to `card`: the last card moves into its place.
  void Remove(CardCode card);
  /// Count 0; the storage stays for reuse.
  void Clear() {
    count_ = 0;
    sums_ = HandKey::kEmptyLanes;
  }
  /// Releases the storage.
  void Free();
  int Contains(CardCode card) const;

  /// Largest number of cards of one natural suit; wild cards count for none.
  int MaxSuitCount() const;
  /// How far the held ranks are from a straight: the fewer of the gaps counting the
  /// ace high or low; a gapless run that needs an ace end counts as one gap.
  int CountStraightGaps() const;
  /// Longest run of consecutive held ranks, the ace at both ends.
  int LongestRun() const;
  /// 1 when at most `maxCount` natural cards rank above `limit` with the ace as 1.
  int HasFewCardsAbove(int limit, int maxCount) const;

  // --- evaluation -----------------------------------------------------------
  HandValue EvaluateHand(const HandRules& rules) const {
    // The set keeps its hand key as cards come and go: at most seven distinct
    // natural cards (each adds one mask bit, without a carry) of a built rule set
    // are valued from it without reading the cards.
    uint32_t packed;
    const int built = kBuiltRuleIndex[rules.Bits()];
    const HandKey k{sums_[0], sums_[1]};
    if (built >= 0 && static_cast<unsigned>(count_ - 1) < 7u && k.SumOfDistinctNatural(count_) &&
        BuiltValues(built, rules).Takes(k)) [[likely]] {
      packed = BuiltValues(built, rules).PackedValueOf(k);
    } else {
      // The set's own cards go out of line as a copy, so that its address does not.
      const OwnRoom own = OwnCards();
      packed = detail::PackedValueOfCards(capacity_ == 0 ? own.cards : Storage(), count_, rules);
    }
    return HandValue::FromPackedValue(packed);
  }
  HandValue EvaluateHand(int high, int aceHigh, int aceLow, int straightsFlushes,
                         int fourFlush, int tiger, int dog) const;
  /// The five cards that give the best value; a set of five or fewer is copied.
  CardSet BestFiveCards(const HandRules& rules) const;
  CardSet BestFiveCards(int high, int aceHigh, int aceLow, int straightsFlushes,
                        int fourFlush, int tiger, int dog) const;
  /// This set holds the hole cards: the best hand of exactly two of them and three
  /// board cards (the whole board when it holds three or fewer).
  CardSet BestOmahaCards(const CardSet& board, const HandRules& rules) const;
  CardSet BestOmahaCards(const CardSet& board, int high, int aceHigh, int aceLow,
                         int straightsFlushes, int fourFlush, int tiger, int dog) const;
  HandValue EvaluateOmahaHand(const CardSet& board, const HandRules& rules) const;
  HandValue EvaluateOmahaHand(const CardSet& board, int high, int aceHigh, int aceLow,
                              int straightsFlushes, int fourFlush, int tiger, int dog) const;

  // --- split-pot values (smaller is better) ------------------------------------
  /// The highest spade: (High Card, 15 - rank), or (Five of a Kind, 14) with none.
  HandValue HighSpadeValue() const;
  /// (High Card, 1) with the queen of spades, else (Five of a Kind, 14).
  HandValue SpadeQueenValue() const;
  /// The highest (aceHigh on) or lowest (ace as 1) card of the suit.
  HandValue SuitHighCardValue(CardSuit suit, int aceHigh) const;

 private:
  void CopyFrom(const CardSet& other);
  /// The cards held, for changing them.
  CardCode* HeldCards() { return capacity_ == 0 ? inline_ : Storage(); }
  /// The allocated storage, whose address inline_ holds while capacity_ > 0.
  CardCode* Storage() const {
    CardCode* storage;
    std::memcpy(&storage, inline_, sizeof storage);
    return storage;
  }
  void SetStorage(CardCode* storage) { std::memcpy(static_cast<void*>(inline_), &storage, sizeof storage); }
  /// Adds (+1) or takes back (-1) a card's part of the key and the mask sum.
  void Tally(CardCode card, int sign) {
    const HandKey::Lanes c = HandKey::LanesOf(card);
    sums_ = sign > 0 ? sums_ + c : sums_ - c;
  }
  /// The set's own room, as a value.
  struct OwnRoom {
    CardCode cards[kInline];
  };
  OwnRoom OwnCards() const {
    OwnRoom own;
    std::memcpy(static_cast<void*>(own.cards), inline_, sizeof own.cards);
    return own;
  }
  /// Room for one card more: new storage holding the `count` cards of the own room
  /// (capacity 0) or of `storage` (which it then releases), or null storage when
  /// the set holds kMaxCount cards or no storage can be had (`storage` is then kept).
  struct Room {
    CardCode* storage;
    int16_t capacity;
  };
  static Room GrownRoom(OwnRoom own, CardCode* storage, int count, int capacity);
  static void ReleaseStorage(CardCode* storage);
  /// The hand key word of the held cards and the sum of their mask bits, as the
  /// two lanes of one add (a card that is no natural card adds nothing to either),
  /// each modulo 2^64: exact for any cards, a key and mask of HandKey for distinct
  /// natural ones.
  HandKey::Lanes sums_ = HandKey::kEmptyLanes;
  /// The cards while capacity_ is 0, else the address of the storage.
  CardCode inline_[kInline];
  int16_t count_ = 0;
  /// 0 while the cards are in inline_, else the room of the storage: a multiple
  /// of kGrowth above kInline.
  int16_t capacity_ = 0;
};
static_assert(sizeof(CardSet) == 32, "a set is its key and mask sum, its first cards and two counts");

}  // namespace poker
