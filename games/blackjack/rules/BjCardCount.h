#pragma once
// The card-counting tally of the table: a Hi-Lo running count of the cards
// turned face up since the last shuffle, the cards and aces seen, and the true
// count derived from them. The true count divides by the half decks left, so it
// reads half of the usual true count.

#include <cstdint>

#include "casino/money/Money.h"
#include "games/blackjack/rules/BjCard.h"

namespace bj {

class CardCount {
 public:
  /// Rich and poor verdicts on the aces left.
  enum AceVerdictCode : int32_t { kAcePoor = -1, kAceNeutral = 0, kAceRich = 1 };

  /// The number of decks in the shoe, which the true count divides by.
  void SetDecks(int32_t decks) {
    TrueCount();  // a count already due keeps the decks it was taken with
    decks_ = decks > 0 ? decks : 1;
  }
  int32_t GetDecks() const { return decks_; }

  /// Counts a card turned face up, once until the card's flag is cleared; the
  /// true count is recomputed in either case.
  void CountCard(Card& card) { CountCard(card, PointValue(card)); }
  /// CountCard of a card whose point value is known.
  void CountCard(Card& card, int32_t value) {
    // Without branches: whether a revealed card was counted already follows
    // no pattern a predictor could learn either.
    const int32_t fresh = card.counted ? 0 : 1;
    card.counted = true;
    cardsSeen_ += fresh;
    runningCount_ += fresh * (static_cast<int32_t>(value <= kHighestLowCard) -
                              static_cast<int32_t>(value >= kLowestHighCard));
    acesSeen_ += fresh & static_cast<int32_t>(value == kAceValue);
    trueCountDue_ = true;
  }
  /// Back to zero (a table set-up or a shuffle).
  void ResetCount();
  /// After a reset in the middle of a deal: the cards on the table become the
  /// cards seen, and those already counted count again.
  void RecountTable(const Card* const* cards, int32_t count);

  int32_t ComputeTrueCount() const;
  int32_t AceVerdict() const;

  int32_t CardsSeen() const { return cardsSeen_; }
  int32_t RunningCount() const { return runningCount_; }
  int32_t AcesSeen() const { return acesSeen_; }
  /// The true count as of the last card counted or recount (0 after a reset).
  /// It divides, so it is worked out when asked for, not card by card.
  int32_t TrueCount() const {
    if (trueCountDue_) {
      trueCount_ = ComputeTrueCount();
      trueCountDue_ = false;
    }
    return trueCount_;
  }
  int32_t RoundStartCount() const { return roundStartCount_; }
  /// Copies the true count as the round's starting count.
  void StartRound() { roundStartCount_ = TrueCount(); }

 private:
  static constexpr int32_t kHighestLowCard = 6;   // 2..6 count +1
  static constexpr int32_t kLowestHighCard = 10;  // tens and aces count -1
  static constexpr int32_t kAceValue = 11;

  /// Without branches: low, neutral and high cards come in no order a
  /// predictor could learn.
  void Tally(const Card& card) { TallyValue(PointValue(card)); }
  void TallyValue(int32_t value) {
    runningCount_ += static_cast<int32_t>(value <= kHighestLowCard) - static_cast<int32_t>(value >= kLowestHighCard);
    acesSeen_ += static_cast<int32_t>(value == kAceValue);
  }

  // The three tallies a card changes sit apart: side by side the compiler
  // adds two of them as one vector, and the wide read of a pair written one
  // by one the card before cannot be forwarded from the writes.
  int32_t cardsSeen_ = 0;
  int32_t decks_ = 1;
  int32_t runningCount_ = 0;
  mutable int32_t trueCount_ = 0;
  int32_t acesSeen_ = 0;
  int32_t roundStartCount_ = 0;
  mutable bool trueCountDue_ = false;  // cards or decks changed since trueCount_
};

/// The statistics of a player's blackjack play by the sign of the true count
/// when the bank changed: negative, zero, positive.
struct CountNets {
  int64_t negativeCents = 0;
  int64_t zeroCents = 0;
  int64_t positiveCents = 0;

  /// Books a change of the bank under the sign of `trueCount`.
  void Book(Money delta, int32_t trueCount) { BookCents(MoneyToCents(delta), trueCount); }
  void BookCents(int64_t cents, int32_t trueCount) {
    (trueCount < 0 ? negativeCents : (trueCount == 0 ? zeroCents : positiveCents)) += cents;
  }
};

}  // namespace bj
