#include "games/blackjack/rules/BjHand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "games/blackjack/rules/BjRules.h"

namespace bj {

namespace {
constexpr int32_t kBlackjack = Hand::kBlackjackTotal;
constexpr int32_t kAceValue = Hand::kAceValue;
constexpr int32_t kDealerStands = 17;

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

int32_t Hand::GetCardBytes(uint8_t* out) const {
  const int32_t n = counts_[current_];
  for (int32_t k = 0; k < n; ++k) out[k] = bytes_[lists_[current_][k]];
  return n;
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

bool Hand::IsHard() const {
  const int32_t soft = SoftTotal();
  return soft == HardTotal() || soft > kBlackjack;
}

bool Hand::IsPair() const {
  return counts_[current_] == 2 && ValueAt(current_, 0) == ValueAt(current_, 1);
}

bool Hand::UpCardIsAce() const { return listCount_ >= 2 && values_[1] == kAceValue; }

int32_t Hand::UpCardValue() const { return listCount_ >= 2 ? values_[1] : 0; }

bool Hand::IsSettled() const {
  if (listCount_ == 0 || surrendered_ || IsBlackjack()) return true;
  for (int32_t s = 0; s < subCount_; ++s) {
    if (hard_[s] <= kBlackjack) return false;
  }
  return true;
}

bool Hand::CanDoubleDown(int32_t doubleDownRule) const {
  const int32_t soft = SoftTotal();
  const int32_t hard = HardTotal();
  switch (doubleDownRule) {
    case kDoubleOn11:
      return soft == 11;
    case kDoubleOn10And11:
      return soft == 11 || soft == 10 || hard == 10;
    case kDoubleOn9To11:
      return soft == 11 || soft == 10 || soft == 9 || hard == 10 || hard == 9;
    case kDoubleHardOnly:
      return IsHard();
    case kDoubleAnything:
      return true;
    default:
      return false;
  }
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

void Hand::SetCurrentSubHand(int32_t sub) {
  if (sub >= 0 && sub < subCount_) current_ = sub;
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

void Hand::FinishCurrentHand() {
  done_[current_] = true;
  if (done_[0]) return;
  while (current_ > 0) {
    --current_;
    if (!done_[current_]) break;
  }
}

int32_t Hand::SettleAgainstDealer(const Hand& dealer) {
  const int32_t player = BestTotal();
  if (player > kBlackjack || surrendered_) return kResultLose;
  if (IsBlackjack()) {
    SetOutcomeMarker(kMarkerBlackjack);
    return dealer.IsBlackjack() ? kResultPush : kResultWin;
  }
  const int32_t house = dealer.BestTotal();
  if (house <= kBlackjack && house > player) {
    SetOutcomeMarker(kMarkerLose);
    return kResultLose;
  }
  if (house == player) {
    SetOutcomeMarker(kMarkerPush);
    return kResultPush;
  }
  SetOutcomeMarker(kMarkerWin);
  return kResultWin;
}

bool DealerDraws(const Hand& dealer, bool hitsSoft17) {
  const int32_t best = dealer.BestTotal();
  if (best < kDealerStands) return true;
  return best == kDealerStands && hitsSoft17 && !dealer.IsHard();
}

}  // namespace bj
