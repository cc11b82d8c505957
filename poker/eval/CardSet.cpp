/*
 * Stores a list of cards and keeps two running sums beside it, from which EvaluateHand can value a
 * small hand without reading the cards. Up to twelve cards sit in inline_; beyond that the same
 * bytes hold the address of allocated storage, and capacity_ tells which of the two applies. Code
 * that changes the cards must therefore keep count_, capacity_ and sums_ in step. A failed
 * allocation throws nothing: growth leaves the set as it was, and a copy comes out empty.
 */
#include "poker/eval/CardSet.h"

#include <algorithm>
#include <new>
#include <utility>

namespace poker {

namespace {

/// Fresh storage for `cards` cards, every entry the no-card code; null when the
/// allocator has none.
CardCode* AllocateCards(int cards) { return new (std::nothrow) CardCode[cards]; }

// Gives the next multiple of 7 at or above count: 13 gives 19 / 7 * 7 = 14, 14 stays 14 and 15
// gives 21.
int RoundUpToGrowth(int count) {
  return (count + CardSet::kGrowth - 1) / CardSet::kGrowth * CardSet::kGrowth;
}

}  // namespace

CardSet::CardSet(std::initializer_list<CardCode> cards) {
  for (CardCode c : cards) Add(c);
}

static_assert(CardSet::kInline >= static_cast<int>(sizeof(CardCode*)),
              "a set's own room holds the address of its storage");

CardSet::CardSet(const CardSet& other) { CopyFrom(other); }

// Setting the other capacity to 0 hands over ownership: the other set's destructor then releases
// nothing, and the address bytes left in its inline_ are not read as cards because its count is 0.
CardSet::CardSet(CardSet&& other) noexcept
    : sums_(std::exchange(other.sums_, HandKey::kEmptyLanes)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {
  // The cards themselves, or the address of their storage, which this set takes.
  std::copy(other.inline_, other.inline_ + kInline, inline_);
}

CardSet& CardSet::operator=(const CardSet& other) {
  if (this == &other) return *this;
  // Comes first because CopyFrom overwrites inline_, which would lose the address of storage still
  // held.
  Free();
  CopyFrom(other);
  return *this;
}

CardSet& CardSet::operator=(CardSet&& other) noexcept {
  if (this == &other) return *this;
  Free();
  std::copy(other.inline_, other.inline_ + kInline, inline_);
  count_ = std::exchange(other.count_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  sums_ = std::exchange(other.sums_, HandKey::kEmptyLanes);
  return *this;
}

void CardSet::CopyFrom(const CardSet& other) {
  // Expects this set to hold no storage.
  if (other.count_ == 0) return;
  CardCode* cards = inline_;
  // The count decides, not the other set's capacity, so a set that grew and shrank back to 12
  // cards is copied without an allocation.
  if (other.count_ > kInline) {
    const int capacity = RoundUpToGrowth(other.count_);
    cards = AllocateCards(capacity);
    if (cards == nullptr) return;
    SetStorage(cards);
    capacity_ = static_cast<int16_t>(capacity);
  }
  const CardCode* from = other.Cards();
  std::copy(from, from + other.count_, cards);
  count_ = other.count_;
  sums_ = other.sums_;
}

void CardSet::Free() {
  if (capacity_ != 0) ReleaseStorage(Storage());
  capacity_ = 0;
  Clear();
}

CardSet CardSet::operator+(const CardSet& other) const {
  CardSet sum(other);
  sum += *this;
  return sum;
}

CardSet& CardSet::operator+=(const CardSet& other) {
  // Reads the other set afresh for each card: it may be this set, whose cards
  // move as it grows.
  const int n = other.count_;
  // n was read before the loop because in a += a each Add raises the count, and a live bound would
  // run until the set is full.
  for (int i = 0; i < n; ++i) Add(other.Cards()[i]);
  return *this;
}

CardSet CardSet::operator-(const CardSet& other) const {
  CardSet difference(*this);
  difference -= other;
  return difference;
}

CardSet& CardSet::operator-=(const CardSet& other) {
  // Removing a set from itself card by card would miss some: with {A, B}, taking A moves B to
  // position 0 and cuts the count to 1, so the loop ends with B still held.
  if (this == &other) {
    Clear();
    return *this;
  }
  for (int i = 0; i < other.count_; ++i) Remove(other.Cards()[i]);
  return *this;
}

CardSet::Room CardSet::GrownRoom(OwnRoom own, CardCode* storage, int count, int capacity) {
  if (count >= kMaxCount) return Room{nullptr, 0};
  // kMaxCount is a multiple of kGrowth, so that a room never grows past it.
  const int grown = capacity == 0 ? RoundUpToGrowth(kInline + 1) : capacity + kGrowth;
  CardCode* room = AllocateCards(grown);
  // Returns before the old storage is deleted, so Add can leave the set with the cards it had.
  if (room == nullptr) return Room{nullptr, 0};
  const CardCode* from = capacity == 0 ? own.cards : storage;
  std::copy(from, from + count, room);
  if (capacity != 0) delete[] storage;
  return Room{room, static_cast<int16_t>(grown)};
}

void CardSet::ReleaseStorage(CardCode* storage) { delete[] storage; }

void CardSet::Remove(CardCode card) {
  CardCode* cards = HeldCards();
  for (int i = 0; i < count_; ++i) {
    if (cards[i] != card) continue;
    // Order is not kept: removing B from {A, B, C, D} leaves {A, D, C}. Of several equal cards,
    // one goes per call.
    cards[i] = cards[count_ - 1];
    --count_;
    Tally(card, -1);
    return;
  }
}

int CardSet::Contains(CardCode card) const {
  for (int i = 0; i < count_; ++i)
    if (Cards()[i] == card) return 1;
  return 0;
}

int CardSet::MaxSuitCount() const {
  int most = 0;
  for (CardSuit suit : kNaturalSuits) {
    int n = 0;
    for (int i = 0; i < count_; ++i) n += Cards()[i].GetSuit() == suit;
    most = std::max(most, n);
  }
  return most;
}

int CardSet::CountStraightGaps() const {
  bool held[15] = {};  // HandRank positions 1 .. 14
  for (int i = 0; i < count_; ++i) {
    const CardRank rank = Cards()[i].GetRank();
    // HighValue would turn index 15 into 14, and a no-card code would then count as an ace.
    if (rank.index > kRankWild.index) continue;  // no card
    held[rank.HighValue().value] = true;         // both wild ranks tally as an ace
    if (rank == kRankAce) held[1] = true;
  }
  // Sums the empty positions between neighbouring held ranks, with nothing added before the first
  // or after the last; previous stays 0 until a rank is found.
  auto gaps = [&held](int from, int to) {
    int sum = 0, previous = 0;
    for (int q = from; q <= to; ++q) {
      if (!held[q]) continue;
      if (previous != 0) sum += q - previous - 1;
      previous = q;
    }
    return sum;
  };
  // Each range leaves out one of the ace's two places. For 9, jack, ace the high count is 1 + 2 =
  // 3 and the low one 7 + 1 = 8, so 3 is taken.
  const int result = std::min(gaps(2, 14), gaps(1, 13));
  // A run that ends at an ace can be completed at one end only.
  return result == 0 && held[1] ? 1 : result;
}

int CardSet::LongestRun() const {
  if (count_ == 0) return 0;
  bool marked[15] = {};
  for (int i = 0; i < count_; ++i) {
    const CardRank rank = Cards()[i].GetRank();
    if (rank == kRankAce) {
      marked[1] = marked[14] = true;
    } else if (rank.index < kRankAce.index) {
      marked[rank.index + 2] = true;
    }
  }
  int longest = 0, run = 0;
  for (int q = 1; q <= 14; ++q) {
    if (marked[q]) {
      ++run;
    } else {
      longest = std::max(longest, run);
      run = 0;
    }
  }
  // A run that reaches the ace at 14 meets no unmarked place after it, so it is compared here.
  return std::max(longest, run);
}

int CardSet::HasFewCardsAbove(int limit, int maxCount) const {
  int above = 0;
  for (int i = 0; i < count_; ++i) {
    if (!Cards()[i].IsNatural()) continue;
    above += Cards()[i].GetRank().LowValue().value > limit;
  }
  return above <= maxCount;
}

// --- evaluation -------------------------------------------------------------

namespace {

HandRules MakeRules(int high, int aceHigh, int aceLow, int straightsFlushes, int fourFlush,
                    int tiger, int dog) {
  return HandRules(high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog);
}

}  // namespace

HandValue CardSet::EvaluateHand(int high, int aceHigh, int aceLow, int straightsFlushes,
                                int fourFlush, int tiger, int dog) const {
  return EvaluateHand(MakeRules(high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog));
}

CardSet CardSet::BestFiveCards(const HandRules& rules) const {
  if (count_ <= 5) return *this;
  CardSet best;
  int positions[5];
  // The positions are read only when the search succeeds; otherwise an empty set is returned.
  if (FindBestFive(Cards(), count_, rules, positions))
    for (int p : positions) best.Add(Cards()[p]);
  return best;
}

CardSet CardSet::BestFiveCards(int high, int aceHigh, int aceLow, int straightsFlushes,
                               int fourFlush, int tiger, int dog) const {
  return BestFiveCards(MakeRules(high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog));
}

CardSet CardSet::BestOmahaCards(const CardSet& board, int high, int aceHigh, int aceLow,
                                int straightsFlushes, int fourFlush, int tiger, int dog) const {
  return BestOmahaCards(board,
                        MakeRules(high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog));
}

HandValue CardSet::EvaluateOmahaHand(const CardSet& board, int high, int aceHigh, int aceLow,
                                     int straightsFlushes, int fourFlush, int tiger,
                                     int dog) const {
  return EvaluateOmahaHand(
      board, MakeRules(high, aceHigh, aceLow, straightsFlushes, fourFlush, tiger, dog));
}

// --- split-pot values -----------------------------------------------------------

HandValue CardSet::HighSpadeValue() const { return SuitHighCardValue(kSuitSpades, 1); }

HandValue CardSet::SpadeQueenValue() const {
  if (Contains(CardCode(kRankQueen, kSuitSpades))) return HandValue(kHighCard, kHandRankLowAce);
  return kWorstLowValue;
}

HandValue CardSet::SuitHighCardValue(CardSuit suit, int aceHigh) const {
  int best = 0;  // the HandRank held: highest with the ace high, else lowest
  for (int i = 0; i < count_; ++i) {
    const CardCode card = Cards()[i];
    if (card.GetSuit() != suit || card.GetRank().index > kRankWild.index) continue;
    if (aceHigh) {
      best = std::max<int>(best, card.GetRank().HighValue().value);
    } else {
      const int low = card.GetRank().LowValue().value;
      if (best == 0 || low < best) best = low;
    }
  }
  if (best == 0) return kWorstLowValue;
  // Smaller is better, so high ranks are turned round: an ace becomes 15 - 14 = 1 and a deuce 13.
  // A low search already has the ace at 1.
  const int top = aceHigh ? 15 - best : best;
  return HandValue(kHighCard, HandRank(static_cast<uint8_t>(top)));
}

}  // namespace poker
