/*
 * Clears, retotals and splits a seat's hand and formats its total. Card values are stored once in
 * the order dealt, and each sub-hand holds positions into that store. A split therefore moves one
 * position and one hand byte, then works out the totals of both halves again.
 */
#include "games/blackjack/rules/BjHand.h"

#include <cstdio>
#include <cstring>


namespace bj {

namespace {
constexpr int32_t kBlackjack = Hand::kBlackjackTotal;
constexpr int32_t kAceValue = Hand::kAceValue;

/// A card's point value with an ace counted 1.
constexpr int32_t HardValue(int32_t value) { return value == kAceValue ? 1 : value; }
}  // namespace

// Fills every sub-hand row first, because Reset clears only row 0 while subCount_ is 1.
Hand::Hand(int32_t seat) : owner_(seat) {
  std::memset(lists_, -1, sizeof lists_);
  std::memset(subBytes_, kNoCardByte, sizeof subBytes_);
  Reset();
}

void Hand::Reset() {
  listCount_ = 0;
  current_ = 0;
  surrendered_ = false;
  splitAces_ = false;
  // Whole arrays at once (kMarkerNone is every bit set).
  static_assert(kMarkerNone == -1);
  std::memset(counts_, 0, sizeof counts_);
  std::memset(done_, 0, sizeof done_);
  std::memset(markers_, 0xFF, sizeof markers_);
  std::memset(hard_, 0, sizeof hard_);
  std::memset(hasAce_, 0, sizeof hasAce_);
  // Every slot holds list index -1 and no card byte: only the sub-hands in
  // use were written, and mostly that is the one.
  if (subCount_ > 1) {
    std::memset(lists_, -1, sizeof lists_);
    std::memset(subBytes_, kNoCardByte, sizeof subBytes_);
  } else {
    std::memset(lists_[0], -1, sizeof lists_[0]);
    std::memset(subBytes_[0], kNoCardByte, sizeof subBytes_[0]);
  }
  // Set last: the test above needs the old count to know whether rows past the first were written.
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
    // BestTotal falls back to the hard total: ace, six and ten are soft 27, so 17 is shown.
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
  subBytes_[fresh][0] = subBytes_[c][1];
  subBytes_[c][1] = kNoCardByte;
  counts_[fresh] = 1;
  for (int32_t s = 0; s < kMaxSubHands; ++s) markers_[s] = kMarkerNone;
  // Runs after both counts are set, since Retotal sums counts_[sub] cards: a pair of aces, hard 2,
  // becomes two sub-hands of hard 1.
  Retotal(c);
  Retotal(fresh);
  current_ = fresh;
  if (values_[second] == kAceValue) splitAces_ = true;
  return true;
}

}  // namespace bj
