#include "games/blackjack/rules/BjCardCount.h"

namespace bj {

namespace {
constexpr double kCardsPerHalfDeck = 26.0;
constexpr double kSmallestDivisor = 0.25;
constexpr double kAcePoorSpacing = 19.5;  // one and a half times a full shoe's 13
constexpr double kAceRichSpacing = 8.67;  // two thirds of it
}  // namespace

void CardCount::ResetCount() {
  cardsSeen_ = 0;
  runningCount_ = 0;
  trueCount_ = 0;
  trueCountDue_ = false;
  acesSeen_ = 0;
}

void CardCount::RecountTable(const Card* const* cards, int32_t count) {
  cardsSeen_ = count;
  for (int32_t i = 0; i < count; ++i) {
    if (cards[i]->counted) Tally(*cards[i]);
  }
  trueCountDue_ = true;
}

int32_t CardCount::ComputeTrueCount() const {
  if (cardsSeen_ >= kCardsPerDeck * decks_) return 0;
  double halfDecksLeft = 2.0 * decks_ - cardsSeen_ / kCardsPerHalfDeck;
  if (halfDecksLeft < kSmallestDivisor) halfDecksLeft = kSmallestDivisor;
  const double q = runningCount_ / halfDecksLeft;
  return static_cast<int32_t>(q >= 0 ? q + 0.5 : q - 0.5);
}

int32_t CardCount::AceVerdict() const {
  if (cardsSeen_ == 0) return kAceNeutral;
  const int32_t acesLeft = kSuits * decks_ - acesSeen_;
  if (acesLeft <= 0) return kAcePoor;
  const double cardsPerAce = static_cast<double>(kCardsPerDeck * decks_ - cardsSeen_) / acesLeft;
  if (cardsPerAce >= kAcePoorSpacing) return kAcePoor;
  if (cardsPerAce <= kAceRichSpacing) return kAceRich;
  return kAceNeutral;
}

void CountNets::Book(Money delta, int32_t trueCount) {
  Money& net = trueCount < 0 ? negative : (trueCount == 0 ? zero : positive);
  net = MoneyAdd(net, delta);
}

}  // namespace bj
