#include "games/blackjack/rules/BjCardCount.h"

#include <array>

namespace bj {

namespace {
constexpr double kCardsPerHalfDeck = 26.0;
constexpr double kSmallestDivisor = 0.25;
constexpr double kAcePoorSpacing = 19.5;  // one and a half times a full shoe's 13
constexpr double kAceRichSpacing = 8.67;  // two thirds of it

// The half decks that n cards make (n / 26), for the cards of up to eight
// decks: the true count is taken every round, and this spares it one of its
// two divisions.
constexpr int32_t kTabledCards = 8 * kCardsPerDeck;
constexpr std::array<double, kTabledCards> MakeHalfDecks() {
  std::array<double, kTabledCards> halfDecks{};
  for (int32_t n = 0; n < kTabledCards; ++n) halfDecks[n] = n / kCardsPerHalfDeck;
  return halfDecks;
}
constexpr std::array<double, kTabledCards> kHalfDecksOfCards = MakeHalfDecks();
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
  if (runningCount_ == 0) return 0;
  const double halfDecksSeen =
      cardsSeen_ >= 0 && cardsSeen_ < kTabledCards ? kHalfDecksOfCards[cardsSeen_] : cardsSeen_ / kCardsPerHalfDeck;
  double halfDecksLeft = 2.0 * decks_ - halfDecksSeen;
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

}  // namespace bj
