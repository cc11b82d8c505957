#include "poker/eval/HandTables.h"

#include <algorithm>
#include <cstdlib>

namespace poker::tables {

namespace {

void CollectKeys(int rank, int remaining, uint64_t key, std::vector<uint64_t>& keys) {
  if (rank == kRanks) {
    if (remaining == 0) keys.push_back(key);
    return;
  }
  for (int c = 0; c <= std::min(4, remaining); ++c)
    CollectKeys(rank + 1, remaining - c, key + (static_cast<uint64_t>(c) << (3 * rank)), keys);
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

MultisetIndex::MultisetIndex(int cards, uint64_t multiplier, const uint16_t* displacement) {
  CollectKeys(0, cards, 0, keys_);
  Size(multiplier);
  displacement_.assign(displacement, displacement + displacement_.size());
}

void MultisetIndex::Size(uint64_t multiplier) {
  // Slots: the smallest power of two that keeps the load at most 0.8; about three
  // keys a bucket.
  int slotBits = 1;
  while (keys_.size() * 5 > (size_t{1} << slotBits) * 4) ++slotBits;
  const int bucketBits = std::max(1, slotBits - 2);
  multiplier_ = multiplier;
  bucketShift_ = 64 - bucketBits;
  positionShift_ = 64 - bucketBits - slotBits;
  slotMask_ = (1u << slotBits) - 1;
  displacement_.assign(size_t{1} << bucketBits, 0);
}

bool MultisetIndex::TryBuild(uint64_t multiplier) {
  Size(multiplier);
  const uint32_t slots = slotMask_ + 1;
  const uint32_t buckets = static_cast<uint32_t>(displacement_.size());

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

}  // namespace poker::tables
