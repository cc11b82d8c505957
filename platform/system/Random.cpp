#include "platform/system/Random.h"

#include <cstring>
#include <ctime>

Random::Random() { Seed(0); }

uint32_t Random::NextLcg(uint32_t state) {
  constexpr uint32_t q = 127773;
  constexpr uint32_t r = 2836;
  const int32_t next = static_cast<int32_t>(16807u * (state % q) - r * (state / q));
  return next < 0 ? static_cast<uint32_t>(next + 2147483647) : static_cast<uint32_t>(next);
}

void Random::Seed(uint32_t seed) {
  seed_ = seed;
  lcg_ = seed;
  index_ = kWords;
  for (uint32_t& word : words_) {
    const uint32_t a = lcg_ = NextLcg(lcg_);
    const uint32_t b = lcg_ = NextLcg(lcg_);
    word = a ^ (b << 8);
  }
  // Words 3, 8, ..., 158 get bit 31 - k set and the bits above it cleared, which
  // makes them linearly independent whatever the seed.
  for (int k = 0; k < 32; ++k) {
    uint32_t& word = words_[5 * k + 3];
    word = (word & (0xFFFFFFFFu >> k)) | (0x80000000u >> k);
  }
}

namespace {

// Four words at a time: the two halves of a turn have no dependence shorter
// than the tap, so four neighbours never read what the four write.
using Words4 = uint32_t __attribute__((vector_size(16)));
constexpr int32_t kLanes = 4;

/// words[j] ^= words[j + offset] for j in [from, to), four at a time, then one by one.
void MixRange(uint32_t* words, int32_t from, int32_t to, int32_t offset) {
  int32_t j = from;
  for (; j + kLanes <= to; j += kLanes) {
    Words4 a, b;
    std::memcpy(&a, words + j, sizeof a);
    std::memcpy(&b, words + j + offset, sizeof b);
    a ^= b;
    std::memcpy(words + j, &a, sizeof a);
  }
  for (; j < to; ++j) words[j] ^= words[j + offset];
}

}  // namespace

void Random::Refill() {
  // Word j + kTap is still the old one for j below kWords - kTap, and already
  // the new one above.
  MixRange(words_, 0, kWords - kTap, kTap);
  MixRange(words_, kWords - kTap, kWords, -(kWords - kTap));
  index_ = 0;
}

void Random::RangeMany(uint32_t n, uint32_t* out, int32_t count) {
  if (n == 0) {
    for (int32_t i = 0; i < count; ++i) out[i] = 0;
    return;
  }
  const uint32_t mask = RangeMask(n);
  // Every word is written to the next place and kept only when below n, so a
  // rejection costs no mispredicted branch.
  int32_t kept = 0;
  while (kept < count) {
    if (index_ == kWords) Refill();
    // The words of this turn, at most as many as are still wanted.
    const int32_t end = index_ + (count - kept < kWords - index_ ? count - kept : kWords - index_);
    int32_t j = index_;  // kept in a register: the stores to `out` do not reload it
    for (; j < end; ++j) {
      const uint32_t value = words_[j] & mask;
      out[kept] = value;
      kept += value < n ? 1 : 0;
    }
    index_ = j;
  }
}

namespace {
Random* gApplicationRandom = nullptr;

Random& FallbackRandom() {
  static Random* fallback = [] {
    auto* r = new Random;
    r->Seed(static_cast<uint32_t>(std::time(nullptr)));
    return r;
  }();
  return *fallback;
}
}  // namespace

void SetApplicationRandom(Random* random) { gApplicationRandom = random; }

Random& ApplicationRandom() { return gApplicationRandom ? *gApplicationRandom : FallbackRandom(); }

uint32_t RandomRangeChecked(uint32_t n) { return n == 0 ? 0 : ApplicationRandom().Range(n); }

uint32_t RandomRange(uint32_t n) { return RandomRangeChecked(n); }

int32_t RandomBetween(int32_t a, int32_t b) {
  if (b < a) {
    const int32_t t = a;
    a = b;
    b = t;
  }
  const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
  // A span of 0 is the whole 32-bit range.
  const uint32_t offset = span == 0 ? ApplicationRandom().Next() : RandomRangeChecked(span);
  return static_cast<int32_t>(static_cast<uint32_t>(a) + offset);
}

int32_t RandomBetweenExcept(int32_t a, int32_t b, int32_t c) {
  if (c < a || c > b) return 0;
  int32_t value = RandomBetween(a, b);
  while (b > a && value == c) value = RandomBetween(a, b);
  return value;
}
