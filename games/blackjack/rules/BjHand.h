#pragma once
// One seat's cards, the dealer's included: up to four sub-hands made by
// splitting, their soft and hard totals, naturals, pairs, what the double-down
// rule allows, the finishing order of split hands and the settlement of a
// sub-hand against the dealer. Cards are held by id; the shoe owns them.

#include <cstdint>
#include <cstring>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjRules.h"

namespace bj {

/// Outcome markers of a sub-hand.
enum OutcomeMarker : int16_t {
  kMarkerNone = -1,
  kMarkerBust = 0,
  kMarkerBlackjack = 1,
  kMarkerLose = 2,
  kMarkerWin = 3,
  kMarkerPush = 4,
  kMarkerSurrender = 5,
};

/// Bet results of a settlement.
enum BetResult : int32_t {
  kResultLose = 0,
  kResultPush = 1,
  kResultWin = 2,
};

class Hand {
 public:
  static constexpr int32_t kBlackjackTotal = 21;
  /// An ace counted 11 instead of 1.
  static constexpr int32_t kAceBonus = 10;
  /// An ace's point value (counted 11).
  static constexpr int32_t kAceValue = 11;
  static constexpr int32_t kMaxSubHands = 4;
  static constexpr int32_t kMaxSubHandCards = 25;
  static constexpr int32_t kMaxCards = kMaxSubHands * kMaxSubHandCards;

  explicit Hand(int32_t seat = 0);

  /// Empty: one sub-hand, current 0, no flags, markers none.
  void Reset();
  int32_t GetOwner() const { return owner_; }

  /// Cards in the whole hand, every sub-hand together, in the order dealt.
  int32_t ListCount() const { return listCount_; }
  /// The ids of the cards of the list, ListCount() of them.
  const int16_t* CardIds() const { return ids_; }
  /// The id of the card at list position i (kNoCard outside the list).
  int32_t CardAt(int32_t i) const { return i >= 0 && i < listCount_ ? ids_[i] : kNoCard; }
  /// Adds a card to the current sub-hand; false (nothing changes) when the
  /// sub-hand or the hand is full.
  bool AddCard(int32_t id, const Card& card) { return AddCard(id, PointValue(card), HandByte(card)); }
  /// AddCard of a card whose point value and hand byte are known.
  bool AddCard(int32_t id, int32_t value, uint8_t handByte) {
    // Read into locals first: the stores below are bytes, which may alias
    // anything as far as the compiler knows.
    const int32_t sub = current_;
    const int32_t count = counts_[sub];
    const int32_t position = listCount_;
    if (count >= kMaxSubHandCards || position >= kMaxCards) return false;
    const bool ace = value == kAceValue;
    hard_[sub] = static_cast<int16_t>(hard_[sub] + (ace ? 1 : value));
    counts_[sub] = count + 1;
    listCount_ = position + 1;
    ids_[position] = static_cast<int16_t>(id);
    values_[position] = static_cast<int8_t>(value);
    subBytes_[sub][count] = handByte;
    hasAce_[sub] = hasAce_[sub] || ace;
    lists_[sub][count] = static_cast<int8_t>(position);
    return true;
  }
  /// Cards in the current sub-hand.
  int32_t CardCount() const { return counts_[current_]; }
  /// Cards in sub-hand `sub` (0 outside 0..3).
  int32_t SubHandCardCount(int32_t sub) const { return IsSubHand(sub) ? counts_[sub] : 0; }
  /// The id of card k of sub-hand `sub` (kNoCard outside).
  int32_t SubHandCard(int32_t sub, int32_t k) const {
    const int32_t position = SubHandPosition(sub, k);
    return position < 0 ? kNoCard : ids_[position];
  }
  /// The list position of card k of sub-hand `sub` (-1 outside).
  int32_t SubHandPosition(int32_t sub, int32_t k) const {
    if (!IsSubHand(sub) || k < 0 || k >= counts_[sub]) return -1;
    return lists_[sub][k];
  }
  /// One byte per card of the current sub-hand (HandByte); returns the count.
  int32_t GetCardBytes(uint8_t* out) const {
    const int32_t n = counts_[current_];
    std::memcpy(out, subBytes_[current_], static_cast<size_t>(n));
    return n;
  }
  /// The hand bytes of the current sub-hand's cards, kNoCardByte after the
  /// last: kMaxSubHandCards of them, as the advisor reads a hand.
  const uint8_t* CardBytes() const { return subBytes_[current_]; }

  // Totals and tests of the current sub-hand (each sub-hand keeps its hard
  // total and whether it holds an ace as its cards come).
  /// Every ace counted 1.
  int32_t HardTotal() const { return hard_[current_]; }
  /// One ace counted 11 when the sub-hand holds one.
  int32_t SoftTotal() const { return hard_[current_] + (hasAce_[current_] ? kAceBonus : 0); }
  /// The soft total while it is at most 21, else the hard total.
  int32_t BestTotal() const {
    const int32_t soft = SoftTotal();
    return soft <= kBlackjackTotal ? soft : HardTotal();
  }
  bool IsBusted() const { return HardTotal() > kBlackjackTotal; }
  bool IsHard() const {
    const int32_t soft = SoftTotal();
    return soft == HardTotal() || soft > kBlackjackTotal;
  }
  bool IsSoft17() const { return BestTotal() == 17 && !IsHard(); }
  bool IsPair() const { return counts_[current_] == 2 && ValueAt(current_, 0) == ValueAt(current_, 1); }
  /// Two cards in the whole hand making 21: a 21 of a split hand is no natural.
  bool IsBlackjack() const { return listCount_ == 2 && counts_[current_] == 2 && SoftTotal() == kBlackjackTotal; }
  /// The second card of the hand is an ace (the dealer's up-card).
  bool UpCardIsAce() const { return listCount_ >= 2 && values_[1] == kAceValue; }
  /// The point value of the hand's second card, 0 without one.
  int32_t UpCardValue() const { return listCount_ >= 2 ? values_[1] : 0; }
  /// Empty, every sub-hand busted or the hand surrendered, or a natural.
  bool IsSettled() const {
    if (listCount_ == 0 || surrendered_ || IsBlackjack()) return true;
    for (int32_t s = 0; s < subCount_; ++s) {
      if (hard_[s] <= kBlackjackTotal) return false;
    }
    return true;
  }
  /// What the table's double-down rule allows for the current total.
  bool CanDoubleDown(int32_t doubleDownRule) const {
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
  /// The text of a sub-hand's total: "soft/hard" (an ace and a six read 17/7)
  /// while the soft total is below 22 and differs, else the hard total. A
  /// `finished` sub-hand (stood, doubled, a natural, the dealer's final hand)
  /// takes no more cards, so only its best total is shown. Writes at most
  /// `size` bytes including the terminator.
  void TotalText(char* out, int32_t size, bool finished = false) const;

  // Sub-hands.
  int32_t SubHandCount() const { return subCount_; }
  int32_t CurrentSubHand() const { return current_; }
  /// Makes sub-hand `sub` current (ignored outside the sub-hands in use).
  void SetCurrentSubHand(int32_t sub) {
    if (sub >= 0 && sub < subCount_) current_ = sub;
  }
  /// Splits the current pair: the second card starts a new sub-hand, which
  /// becomes current. False (nothing changes) unless the current sub-hand holds
  /// exactly two cards and a sub-hand is free.
  bool Split();
  /// Marks the current sub-hand done and steps back to the nearest lower
  /// sub-hand not done (0 at the least).
  void FinishCurrentHand() {
    done_[current_] = true;
    if (done_[0]) return;
    while (current_ > 0) {
      --current_;
      if (!done_[current_]) break;
    }
  }
  bool IsHandDone(int32_t sub) const { return IsSubHand(sub) ? done_[sub] : false; }
  /// Sub-hand 0 is done: the seat's turn is over.
  bool IsTurnOver() const { return done_[0]; }
  int16_t GetMarker() const { return markers_[current_]; }
  int16_t MarkerOf(int32_t sub) const { return IsSubHand(sub) ? markers_[sub] : int16_t{kMarkerNone}; }
  void SetOutcomeMarker(int32_t code) { markers_[current_] = static_cast<int16_t>(code); }
  bool IsSurrendered() const { return surrendered_; }
  void SetSurrendered() { surrendered_ = true; }
  bool HasSplitAces() const { return splitAces_; }
  bool IsSplit() const { return subCount_ > 1; }
  /// The first card of the whole hand is an ace.
  bool FirstCardIsAce() const { return listCount_ > 0 && values_[0] == 11; }

  /// The current sub-hand against the dealer's hand: kResultLose, kResultPush or
  /// kResultWin, with the marker set (none for a bust or a surrender).
  int32_t SettleAgainstDealer(const Hand& dealer) {
    const int32_t player = BestTotal();
    if (player > kBlackjackTotal || surrendered_) return kResultLose;
    if (IsBlackjack()) {
      SetOutcomeMarker(kMarkerBlackjack);
      return dealer.IsBlackjack() ? kResultPush : kResultWin;
    }
    const int32_t house = dealer.BestTotal();
    if (house <= kBlackjackTotal && house > player) {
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

 private:
  bool IsSubHand(int32_t sub) const { return sub >= 0 && sub < kMaxSubHands; }
  int32_t ValueAt(int32_t sub, int32_t k) const { return values_[lists_[sub][k]]; }
  /// Sub-hand `sub`'s hard total and ace from its cards.
  void Retotal(int32_t sub);

  int32_t owner_;
  int32_t listCount_ = 0;
  int16_t ids_[kMaxCards];
  int8_t values_[kMaxCards];   // point value of each card of the list
  int32_t subCount_ = 1;
  int32_t current_ = 0;
  int32_t counts_[kMaxSubHands];
  bool done_[kMaxSubHands];
  int8_t lists_[kMaxSubHands][kMaxSubHandCards];
  // The hand bytes of each sub-hand's cards in its order, kNoCardByte after
  // its last card.
  uint8_t subBytes_[kMaxSubHands][kMaxSubHandCards];
  int16_t markers_[kMaxSubHands];
  int16_t hard_[kMaxSubHands];    // each sub-hand's hard total
  bool hasAce_[kMaxSubHands];     // each sub-hand holds an ace
  bool surrendered_ = false;
  bool splitAces_ = false;
};

/// Whether the dealer draws to this hand by the table's soft-17 rule: below 17,
/// or a soft 17 when the dealer hits soft 17.
inline bool DealerDraws(const Hand& dealer, bool hitsSoft17) {
  constexpr int32_t kDealerStands = 17;
  const int32_t best = dealer.BestTotal();
  if (best < kDealerStands) return true;
  return best == kDealerStands && hitsSoft17 && !dealer.IsHard();
}

}  // namespace bj
