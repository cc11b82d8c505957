#include "games/blackjack/rules/BjHand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>


namespace bj {

namespace {
constexpr int32_t kBlackjack = Hand::kBlackjackTotal;
constexpr int32_t kAceValue = Hand::kAceValue;

/// A card's point value with an ace counted 1.
constexpr int32_t HardValue(int32_t value) { return value == kAceValue ? 1 : value; }
}  // namespace

Hand::Hand(int32_t seat) : owner_(seat) {
  std::memset(lists_, -1, sizeof lists_);
  Reset();
}

void Hand::Reset() {
  listCount_ = 0;
  current_ = 0;
  surrendered_ = false;
  splitAces_ = false;
  std::fill(std::begin(counts_), std::end(counts_), 0);
  std::fill(std::begin(done_), std::end(done_), false);
  std::fill(std::begin(markers_), std::end(markers_), int16_t{kMarkerNone});
  std::fill(std::begin(hard_), std::end(hard_), int16_t{0});
  std::fill(std::begin(hasAce_), std::end(hasAce_), false);
  // Every slot holds list index -1: only the sub-hands in use were written,
  // and mostly that is the one.
  if (subCount_ > 1) {
    std::memset(lists_, -1, sizeof lists_);
  } else {
    std::memset(lists_[0], -1, sizeof lists_[0]);
  }
  subCount_ = 1;
}

void Hand::Retotal(int32_t sub) {
  int32_t hard = 0;
  bool ace = false;
  for (int32_t k = 0; k < counts_[sub]; ++k) {
    const int32_t v = ValueAt(sub, k);
    hard += HardValue(v);
    ace = ace || v == kAceValue;
  }
  hard_[sub] = static_cast<int16_t>(hard);
  hasAce_[sub] = ace;
}

void Hand::TotalText(char* out, int32_t size, bool finished) const {
  const int32_t soft = SoftTotal();
  const int32_t hard = HardTotal();
  if (finished) {
    std::snprintf(out, static_cast<size_t>(size), "%d", BestTotal());
  } else if (soft != hard && soft <= kBlackjack) {
    std::snprintf(out, static_cast<size_t>(size), "%d/%d", soft, hard);
  } else {
    std::snprintf(out, static_cast<size_t>(size), "%d", hard);
  }
}

bool Hand::Split() {
  const int32_t c = current_;
  if (counts_[c] != 2 || subCount_ >= kMaxSubHands) return false;
  const int8_t second = lists_[c][1];
  lists_[c][1] = -1;
  counts_[c] = 1;
  const int32_t fresh = subCount_++;
  lists_[fresh][0] = second;
  counts_[fresh] = 1;
  for (int32_t s = 0; s < kMaxSubHands; ++s) markers_[s] = kMarkerNone;
  Retotal(c);
  Retotal(fresh);
  current_ = fresh;
  if (values_[second] == kAceValue) splitAces_ = true;
  return true;
}

}  // namespace bj
