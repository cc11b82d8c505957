#include "poker/eval/HandTables.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace poker::tables {

namespace {

constexpr int kRanks = 13;

uint64_t RankIncrement(int rank) { return uint64_t{1} << (3 * rank); }
int RankCount(uint64_t key, int rank) { return static_cast<int>((key >> (3 * rank)) & 7); }

void CollectKeys(int rank, int remaining, uint64_t key, std::vector<uint64_t>& keys) {
  if (rank == kRanks) {
    if (remaining == 0) keys.push_back(key);
    return;
  }
  for (int c = 0; c <= std::min(4, remaining); ++c)
    CollectKeys(rank + 1, remaining - c, key + c * RankIncrement(rank), keys);
}

/// A hand with these rank counts and no three cards of a suit.
int RepresentativeCards(uint64_t key, CardCode cards[kMaxTableCards]) {
  int n = 0;
  for (int rank = 0; rank < kRanks; ++rank)
    for (int c = RankCount(key, rank); c > 0; --c, ++n)
      cards[n] = CardCode(CardRank(static_cast<uint8_t>(rank)), kNaturalSuits[n % 4]);
  return n;
}

uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

MultisetIndex::MultisetIndex(int cards) {
  CollectKeys(0, cards, 0, keys_);
  // The multiplier the search below finds first, tried before it: the search of
  // the larger sizes tries several.
  if (cards >= 0 && cards <= kMaxTableCards && TryBuild(kFoundMultipliers[cards])) return;
  uint64_t state = SearchSeed(cards);
  while (!TryBuild(SplitMix(state) | 1)) {
  }
}

MultisetIndex::MultisetIndex(std::vector<uint64_t> keys, uint64_t seed) : keys_(std::move(keys)) {
  // Equal keys could never be told apart and the search below would not end.
  std::vector<uint64_t> sorted = keys_;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) std::abort();
  uint64_t state = seed;
  while (!TryBuild(SplitMix(state) | 1)) {
  }
}

bool MultisetIndex::TryBuild(uint64_t multiplier) {
  // Slots: the smallest power of two that keeps the load at most 0.8; about three
  // keys a bucket.
  int slotBits = 1;
  while (keys_.size() * 5 > (size_t{1} << slotBits) * 4) ++slotBits;
  const int bucketBits = std::max(1, slotBits - 2);
  const uint32_t slots = 1u << slotBits;
  const uint32_t buckets = 1u << bucketBits;
  multiplier_ = multiplier;
  bucketShift_ = 64 - bucketBits;
  positionShift_ = 64 - bucketBits - slotBits;
  slotMask_ = slots - 1;
  displacement_.assign(buckets, 0);

  // The keys' positions grouped by bucket (counting sort), then the buckets
  // ordered by size, largest first, each taking the first displacement that fits.
  std::vector<uint32_t> bucketOf(keys_.size()), positionOf(keys_.size());
  std::vector<uint32_t> start(buckets + 1, 0);
  for (size_t i = 0; i < keys_.size(); ++i) {
    const uint64_t h = keys_[i] * multiplier_;
    bucketOf[i] = static_cast<uint32_t>(h >> bucketShift_);
    positionOf[i] = static_cast<uint32_t>(h >> positionShift_) & slotMask_;
    ++start[bucketOf[i] + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
  std::vector<uint32_t> positions(keys_.size());
  std::vector<uint32_t> fill(start.begin(), start.end() - 1);
  for (size_t i = 0; i < keys_.size(); ++i) positions[fill[bucketOf[i]]++] = positionOf[i];

  constexpr uint32_t kMostInBucket = 64;
  std::vector<std::vector<uint32_t>> bySize(kMostInBucket + 1);
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t size = start[b + 1] - start[b];
    if (size > kMostInBucket) return false;
    if (size > 0) bySize[size].push_back(b);
  }
  std::vector<uint8_t> taken(slots, 0);
  for (uint32_t size = kMostInBucket; size > 0; --size) {
    for (uint32_t b : bySize[size]) {
      const uint32_t* p = positions.data() + start[b];
      for (uint32_t i = 0; i < size; ++i)  // two keys on one position: no displacement helps
        for (uint32_t j = i + 1; j < size; ++j)
          if (p[i] == p[j]) return false;
      uint32_t d = 0;
      for (; d < slots; ++d) {
        bool fits = true;
        for (uint32_t i = 0; i < size && fits; ++i) fits = !taken[p[i] ^ d];
        if (fits) break;
      }
      if (d == slots) return false;
      for (uint32_t i = 0; i < size; ++i) taken[p[i] ^ d] = 1;
      displacement_[b] = static_cast<uint16_t>(d);
    }
  }
  return true;
}

const MultisetIndex& IndexFor(int cards) {
  static const std::vector<MultisetIndex> indexes = [] {
    std::vector<MultisetIndex> all;
    for (int n = 0; n <= kMaxTableCards; ++n) all.emplace_back(n);
    return all;
  }();
  return indexes[cards];
}

uint64_t RankKeyOfCounts(uint64_t rankCounts, int cards) {
  uint64_t key = static_cast<uint64_t>(cards) * HandKey::kCountUnit;
  for (int rank = 0; rank < kRanks; ++rank) key += RankCount(rankCounts, rank) * uint64_t{RankPart(rank)};
  return key;
}

uint32_t KeySlotCount() { return kKeySlots; }

namespace {

/// Numbers packed values (below 2^24) by their order: mark every value, then
/// each value's number is the count of marked values below it.
class ValueNumbers {
 public:
  ValueNumbers() : marks_(kWords, 0) {}
  void Mark(uint32_t packed) { marks_[packed >> 6] |= uint64_t{1} << (packed & 63); }
  /// After the last Mark: the marked values, ascending.
  const std::vector<uint32_t>& Finish() {
    below_.resize(kWords);
    for (uint32_t w = 0; w < kWords; ++w) {
      below_[w] = static_cast<uint16_t>(values_.size());
      for (uint64_t bits = marks_[w]; bits != 0; bits &= bits - 1)
        values_.push_back(w << 6 | static_cast<uint32_t>(std::countr_zero(bits)));
    }
    return values_;
  }
  uint16_t Number(uint32_t packed) const {
    const uint64_t lower = marks_[packed >> 6] & ((uint64_t{1} << (packed & 63)) - 1);
    return static_cast<uint16_t>(below_[packed >> 6] + std::popcount(lower));
  }

 private:
  static constexpr uint32_t kWords = (1u << 24) / 64;
  std::vector<uint64_t> marks_;
  std::vector<uint16_t> below_;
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
        for (int rank = 0; rank < kRanks; ++rank) {
          if (RankCount(key, rank) == 0) continue;
          const uint32_t fewer = bySlot[n - 1][smaller->Slot(key - RankIncrement(rank))];
          value = high ? std::max(value, fewer) : std::min(value, fewer);
        }
      }
      values[index.Slot(key)] = keyValues[n][i] = value;
      numbers.Mark(value);
    }
  }
  if (rules.StraightsFlushes()) {
    t->byFlushRanks.assign(1u << kRanks, 0);
    const int most = rules.High() ? kMaxTableCards : 5;
    for (unsigned ranks = 0; ranks < (1u << kRanks); ++ranks) {
      const int n = std::popcount(ranks);
      if (n < 5 || n > most) continue;
      CardCode cards[kRanks];
      int k = 0;
      for (int rank = 0; rank < kRanks; ++rank)
        if (ranks >> rank & 1) cards[k++] = CardCode(CardRank(static_cast<uint8_t>(rank)), kSuitSpades);
      t->byFlushRanks[ranks] = detail::EvaluateBySteps(cards, n, rules).Packed();
      numbers.Mark(t->byFlushRanks[ranks]);
    }
    t->flushValues = t->byFlushRanks.data();
    t->flushCards = most;
  }
  // One numbering for every value: the per-size lookups and the hand keys share it.
  t->classValues = numbers.Finish();
  t->keyRankNumbers.assign(KeySlotCount(), 0);
  for (int n = 0; n <= kMaxTableCards; ++n) {
    const MultisetIndex& index = IndexFor(n);
    const std::vector<uint64_t>& keys = index.Keys();
    const std::vector<uint32_t>& slots = KeySlotsOf(n);
    t->classes[n].assign(index.SlotCount(), 0);  // slots that hold no key keep number 0
    for (size_t i = 0; i < keys.size(); ++i) {
      const uint16_t number = numbers.Number(keyValues[n][i]);
      t->classes[n][index.Slot(keys[i])] = number;
      t->keyRankNumbers[slots[i]] = number;
    }
    t->bySize[n] = index.Lookup(t->classes[n].data(), t->classValues.data());
  }
  if (!t->byFlushRanks.empty()) {
    t->keyFlushNumbers.assign(t->byFlushRanks.size(), 0);
    for (size_t ranks = 0; ranks < t->byFlushRanks.size(); ++ranks)
      if (t->byFlushRanks[ranks] != 0) t->keyFlushNumbers[ranks] = numbers.Number(t->byFlushRanks[ranks]);
  }
  t->keys.rankNumbers = t->keyRankNumbers.data();
  t->keys.flushNumbers = t->keyFlushNumbers.empty() ? nullptr : t->keyFlushNumbers.data();
  t->keys.flushBits = t->keyFlushNumbers.empty() ? 0 : HandKey::kFlushBits;
  t->keys.flushCards = t->flushCards;
  for (uint32_t v : t->classValues) t->keyHandValues.push_back(HandValue::FromPacked(v));
  t->keys.values = t->keyHandValues.data();
  t->keys.valueCount = static_cast<uint32_t>(t->keyHandValues.size());
  return t;
}

std::atomic<const RuleTables*> g_builtTables[HandRules::kCombinations];

const RuleTables& BuildTablesOnce(const HandRules& rules) {
  static std::unique_ptr<RuleTables> owned[HandRules::kCombinations];
  static std::mutex building;
  const int id = rules.Bits();
  std::lock_guard<std::mutex> lock(building);
  if (!owned[id]) {
    owned[id] = BuildTables(rules);
    g_builtTables[id].store(owned[id].get(), std::memory_order_release);
  }
  return *owned[id];
}

}  // namespace poker::tables
