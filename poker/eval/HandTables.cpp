#include "poker/eval/HandTables.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

namespace poker::tables {

namespace {

uint64_t RankIncrement(int rank) { return uint64_t{1} << (3 * rank); }
int RankCount(uint64_t key, int rank) { return static_cast<int>((key >> (3 * rank)) & 7); }

/// Calls f(rank, count) for each rank the rank counts hold, lowest first.
template <typename F>
void ForEachHeldRank(uint64_t rankCounts, F f) {
  while (rankCounts != 0) {
    const int rank = std::countr_zero(rankCounts) / 3;
    f(rank, RankCount(rankCounts, rank));
    rankCounts &= ~(uint64_t{7} << (3 * rank));
  }
}

/// A hand with these rank counts and no three cards of a suit.
int RepresentativeCards(uint64_t key, CardCode cards[kMaxTableCards]) {
  int n = 0;
  for (int rank = 0; rank < kRanks; ++rank)
    for (int c = RankCount(key, rank); c > 0; --c, ++n)
      cards[n] = CardCode(CardRank(static_cast<uint8_t>(rank)), kNaturalSuits[n % 4]);
  return n;
}

}  // namespace

const MultisetIndex& IndexFor(int cards) {
  static const std::vector<MultisetIndex> indexes = [] {
    std::vector<MultisetIndex> all;
    all.reserve(kMaxTableCards + 1);
    for (int n = 0; n <= kMaxTableCards; ++n) all.emplace_back(n, kBuiltMapMultipliers[n], kBuiltMapDisplacements[n]);
    return all;
  }();
  return indexes[cards];
}

uint64_t RankKeyOfCounts(uint64_t rankCounts, int cards) {
  uint64_t key = static_cast<uint64_t>(cards) * HandKey::kCountUnit;
  ForEachHeldRank(rankCounts, [&key](int rank, int count) { key += count * uint64_t{RankPart(rank)}; });
  return key;
}

uint32_t KeySlotCount() { return kKeySlots; }

void RuleTables::PointKeys() {
  keys.rankNumbers = keyRankNumbers.data();
  keys.flushNumbers = keyFlushNumbers.empty() ? nullptr : keyFlushNumbers.data();
  keys.flushBits = keyFlushNumbers.empty() ? 0 : HandKey::kFlushBits;
  keys.flushCards = flushCards;
  keys.flushValues = flushValues;
  keys.values = keyHandValues.data();
  keys.valueCount = static_cast<uint32_t>(keyHandValues.size());
  keys.rankValues = keyRankValues.data();
}

namespace {

/// Numbers packed values (below 2^24) by their order: mark every value, then
/// each value's number is the count of marked values below it. The few thousand
/// values of a rule set touch a small part of the marks: they are kept in zeroed
/// pages the system gives only when touched, and a bit per word of marks tells
/// the words that hold any.
class ValueNumbers {
 public:
  void Mark(uint32_t packed) {
    const uint32_t word = packed >> 6;
    marks_[word] |= uint64_t{1} << (packed & 63);
    usedWords_[word >> 6] |= uint64_t{1} << (word & 63);
  }
  /// After the last Mark: the marked values, ascending.
  const std::vector<uint32_t>& Finish() {
    for (uint32_t u = 0; u < kWords / 64; ++u)
      for (uint64_t used = usedWords_[u]; used != 0; used &= used - 1) {
        const uint32_t w = u << 6 | static_cast<uint32_t>(std::countr_zero(used));
        below_[w] = static_cast<uint16_t>(values_.size());
        for (uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1)
          values_.push_back(w << 6 | static_cast<uint32_t>(std::countr_zero(bits)));
      }
    return values_;
  }
  /// The number of a marked value.
  uint16_t Number(uint32_t packed) const {
    const uint64_t lower = marks_[packed >> 6] & ((uint64_t{1} << (packed & 63)) - 1);
    return static_cast<uint16_t>(below_[packed >> 6] + std::popcount(lower));
  }

 private:
  static constexpr uint32_t kWords = (1u << 24) / 64;
  template <typename T>
  using Zeroed = std::unique_ptr<T[], decltype(&std::free)>;
  template <typename T>
  static Zeroed<T> Allocate() {
    T* p = static_cast<T*>(std::calloc(kWords, sizeof(T)));
    if (p == nullptr) throw std::bad_alloc();
    return Zeroed<T>(p, &std::free);
  }
  Zeroed<uint64_t> marks_ = Allocate<uint64_t>();
  Zeroed<uint16_t> below_ = Allocate<uint16_t>();  // valid for marked words only
  uint64_t usedWords_[kWords / 64] = {};
  std::vector<uint32_t> values_;
};

/// The key slots of each size's rank multisets, in IndexFor's order (shared by all rule sets).
const std::vector<uint32_t>& KeySlotsOf(int cards) {
  static const std::vector<std::vector<uint32_t>> parts = [] {
    std::vector<std::vector<uint32_t>> all(kMaxTableCards + 1);
    for (int n = 0; n <= kMaxTableCards; ++n)
      for (uint64_t counts : IndexFor(n).Keys()) all[n].push_back(KeySlot(RankKeyOfCounts(counts, n)));
    return all;
  }();
  return parts[cards];
}

}  // namespace

namespace {

/// Numbers every value of a rule set (its values by key of each size, in
/// IndexFor's order, and its flush values, all marked in `numbers`), fills the
/// lookups that share the numbering and points the tables at what `owned` holds.
void NumberValues(RuleTables& t, const std::vector<uint32_t> (&keyValues)[kMaxTableCards + 1],
                  ValueNumbers& numbers) {
  RuleTables::Owned& o = t.owned;
  o.classValues = numbers.Finish();
  o.keyRankNumbers.assign(KeySlotCount(), 0);
  for (int n = 0; n <= kMaxTableCards; ++n) {
    const MultisetIndex& index = IndexFor(n);
    const std::vector<uint64_t>& keys = index.Keys();
    const std::vector<uint32_t>& slots = KeySlotsOf(n);
    o.classes[n].assign(index.SlotCount(), 0);  // slots that hold no key keep number 0
    for (size_t i = 0; i < keys.size(); ++i) {
      const uint16_t number = numbers.Number(keyValues[n][i]);
      o.classes[n][index.Slot(keys[i])] = number;
      o.keyRankNumbers[slots[i]] = number;
    }
    t.classes[n] = o.classes[n];
    t.bySize[n] = index.Lookup(o.classes[n].data(), o.classValues.data());
  }
  if (!o.byFlushRanks.empty()) {
    o.keyFlushNumbers.assign(o.byFlushRanks.size(), 0);
    for (size_t ranks = 0; ranks < o.byFlushRanks.size(); ++ranks)
      if (o.byFlushRanks[ranks] != 0) o.keyFlushNumbers[ranks] = numbers.Number(o.byFlushRanks[ranks]);
  }
  for (uint32_t v : o.classValues) o.keyHandValues.push_back(HandValue::FromPacked(v));
  t.classValues = o.classValues;
  t.byFlushRanks = o.byFlushRanks;
  t.flushValues = o.byFlushRanks.empty() ? nullptr : o.byFlushRanks.data();
  t.keyHandValues = o.keyHandValues;
  t.keyRankNumbers = o.keyRankNumbers;
  t.keyFlushNumbers = o.keyFlushNumbers;
  t.keyRankValues = o.keyRankValues;
}

/// Most cards whose flush the flush values hold: all of them for high rules; low
/// rules search the five-card subsets of a larger hand.
int FlushCards(const HandRules& rules) { return rules.High() ? kMaxTableCards : 5; }

}  // namespace

std::unique_ptr<RuleTables> BuildTables(const HandRules& rules, TableBuild build) {
  auto t = std::make_unique<RuleTables>();
  t->rules = rules;
  std::vector<uint32_t> bySlot[kMaxTableCards + 1];  // the values of each size, by slot
  std::vector<uint32_t> keyValues[kMaxTableCards + 1];  // and by key, in IndexFor's order
  ValueNumbers numbers;
  const bool high = rules.High();
  for (int n = 0; n <= kMaxTableCards; ++n) {
    const MultisetIndex& index = IndexFor(n);
    const MultisetIndex* smaller = n > 0 ? &IndexFor(n - 1) : nullptr;
    const std::vector<uint64_t>& keys = index.Keys();
    std::vector<uint32_t>& values = bySlot[n];
    values.assign(index.SlotCount(), 0);
    keyValues[n].resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      const uint64_t key = keys[i];
      uint32_t value;
      if (n <= 5 || build == TableBuild::kEveryHandBySteps) {
        CardCode cards[kMaxTableCards];
        RepresentativeCards(key, cards);
        value = detail::EvaluateBySteps(cards, n, rules).Packed();
      } else {
        // Six or seven natural cards without a flush come to their best (or, low,
        // lowest) five: the best of the hands with one card fewer.
        value = (high ? kWorstHighValue : kWorstLowValue).Packed();
        ForEachHeldRank(key, [&](int rank, int) {
          const uint32_t fewer = bySlot[n - 1][smaller->Slot(key - RankIncrement(rank))];
          value = high ? std::max(value, fewer) : std::min(value, fewer);
        });
      }
      values[index.Slot(key)] = keyValues[n][i] = value;
      numbers.Mark(value);
    }
  }
  if (rules.StraightsFlushes()) {
    std::vector<uint32_t>& byFlushRanks = t->owned.byFlushRanks;
    byFlushRanks.assign(kFlushRankSets, 0);
    const int most = FlushCards(rules);
    for (unsigned ranks = 0; ranks < kFlushRankSets; ++ranks) {
      const int n = std::popcount(ranks);
      if (n < 5 || n > most) continue;
      CardCode cards[kRanks];
      int k = 0;
      for (int rank = 0; rank < kRanks; ++rank)
        if (ranks >> rank & 1) cards[k++] = CardCode(CardRank(static_cast<uint8_t>(rank)), kSuitSpades);
      byFlushRanks[ranks] = detail::EvaluateBySteps(cards, n, rules).Packed();
      numbers.Mark(byFlushRanks[ranks]);
    }
    t->flushCards = most;
  }
  // The packed values by key slot; slots that hold no key keep 0.
  t->owned.keyRankValues.assign(KeySlotCount(), 0);
  for (int n = 0; n <= kMaxTableCards; ++n) {
    const std::vector<uint32_t>& slots = KeySlotsOf(n);
    for (size_t i = 0; i < slots.size(); ++i) t->owned.keyRankValues[slots[i]] = keyValues[n][i];
  }
  // One numbering for every value: the per-size lookups and the hand keys share it.
  NumberValues(*t, keyValues, numbers);
  t->PointKeys();
  return t;
}

}  // namespace poker::tables
