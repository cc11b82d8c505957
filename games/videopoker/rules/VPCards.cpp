/*
 * Builds, shuffles and deals the deck and keeps a hand of up to five cards sorted by rank. Dealing
 * removes nothing from the deck: top_ walks from the back of the vector to the front, and Shuffle
 * sets it back. AddSorted stores a card with its screen position, and both arrays move in step, so
 * RemovePosition can find the card again after sorting.
 */
#include "games/videopoker/rules/VPCards.h"

namespace videopoker {

VPDeck::VPDeck(bool withJoker, uint32_t seed) {
  random_.Seed(seed);
  if (withJoker) cards_.push_back(Card{kJokerRank, kJokerSuit});
  for (int8_t suit = 0; suit < 4; ++suit) {
    for (int8_t rank = 1; rank <= 13; ++rank) cards_.push_back(Card{rank == 1 ? int8_t{14} : rank, suit});
  }
  top_ = Count() - 1;
}

void VPDeck::Shuffle() {
  const int32_t n = Count();
  // The generator's Range(n - 1), drawn here with the mask worked out once:
  // the same numbers, without a call per card.
  const auto range = static_cast<uint32_t>(n - 1);
  // With 52 cards range is 51 and the mask 63, so draws of 51 to 63 are repeated and j ends up in
  // 0 to 50.
  uint32_t mask = 1;
  while (mask < range) mask = (mask << 1) | 1;
  for (int32_t pass = 0; pass < 5; ++pass) {
    for (int32_t i = 0; i < n; ++i) {
      uint32_t j;
      do {
        j = random_.Next() & mask;
      } while (j >= range);
      std::swap(cards_[static_cast<size_t>(i)], cards_[j]);
    }
  }
  top_ = n - 1;
}

Card VPDeck::Deal() {
  if (top_ < 0) top_ = Count() - 1;
  return cards_[static_cast<size_t>(top_--)];
}

void VPHand::AddSorted(Card card, int32_t position) {
  if (count_ >= kHandSize) return;
  int32_t at = 0;
  // When 9 is added to 5, 9 it goes last; another 5 goes to the front, where at stays 0.
  if (count_ > 0 && card.rank > cards_[0].rank) {
    at = count_;
    while (at > 0 && cards_[static_cast<size_t>(at - 1)].rank > card.rank) --at;
  }
  for (int32_t i = count_; i > at; --i) {
    cards_[static_cast<size_t>(i)] = cards_[static_cast<size_t>(i - 1)];
    positions_[static_cast<size_t>(i)] = positions_[static_cast<size_t>(i - 1)];
  }
  cards_[static_cast<size_t>(at)] = card;
  positions_[static_cast<size_t>(at)] = static_cast<int8_t>(position);
  ++count_;
}

bool VPHand::RemovePosition(int32_t position) {
  for (int32_t i = 0; i < count_; ++i) {
    if (positions_[static_cast<size_t>(i)] != position) continue;
    for (int32_t j = i; j + 1 < count_; ++j) {
      cards_[static_cast<size_t>(j)] = cards_[static_cast<size_t>(j + 1)];
      positions_[static_cast<size_t>(j)] = positions_[static_cast<size_t>(j + 1)];
    }
    --count_;
    return true;
  }
  return false;
}

VPHand VPHand::Of(std::initializer_list<Card> cards) {
  VPHand hand;
  int32_t position = 0;
  for (const Card& c : cards) hand.AddSorted(c, position++);
  return hand;
}

}  // namespace videopoker
