#include "games/blackjack/rules/BjShoe.h"

namespace bj {

Shoe::Shoe(int32_t decks, uint32_t seed) {
  if (decks < 1) decks = 1;
  if (decks > kMaxDecks) decks = kMaxDecks;
  count_ = decks * kCardsPerDeck;
  decks_ = decks;
  // Cards are made deck by deck, suit by suit, ace to king; each new card goes
  // to the front of the list, so the unshuffled list runs from the last made.
  int32_t id = 0;
  for (int32_t deck = 0; deck < decks; ++deck) {
    for (int32_t suit = 0; suit < kSuits; ++suit) {
      for (int32_t low = 1; low <= kRanksPerSuit; ++low) {
        Card& card = cards_[id];
        card = Card{};
        card.rank = static_cast<int8_t>(low == 1 ? kAce : low);
        card.suit = static_cast<int8_t>(suit);
        values_[id] = static_cast<int8_t>(PointValue(card));
        handBytes_[id] = HandByte(card);
        order_[count_ - 1 - id] = id;
        ++id;
      }
    }
  }
  limit_ = count_;
  SetShufflePoint(shufflePercent_);
  random_.Seed(seed);
}

int32_t Shoe::FindCard(uint8_t cardByte) {
  int32_t rank = 0;
  int32_t suit = 0;
  if (!DecodeCardByte(cardByte, &rank, &suit)) return kNoCard;
  for (int32_t i = 0; i < count_; ++i) {
    Card& card = cards_[order_[i]];
    if (card.rank == rank && card.suit == suit && card.owner == kInShoe) {
      card.owner = kTaken;
      return order_[i];
    }
  }
  return kNoCard;
}

bool Shoe::StackNext(const uint8_t* cardBytes, int32_t count) {
  for (int32_t k = 0; k < count; ++k) {
    int32_t rank = 0;
    int32_t suit = 0;
    if (!DecodeCardByte(cardBytes[k], &rank, &suit)) return false;
    const int32_t target = next_ + k;
    int32_t found = -1;
    for (int32_t i = target; i < limit_ && found < 0; ++i) {
      const Card& card = cards_[order_[i]];
      if (card.rank == rank && card.suit == suit && card.owner == kInShoe) found = i;
    }
    if (found < 0) return false;
    const int32_t t = order_[target];
    order_[target] = order_[found];
    order_[found] = t;
  }
  return true;
}

bool Shoe::ReshuffleIfExhausted() {
  if (next_ < limit_) return false;
  // The free cards (in the shoe or discarded) go to the front, keeping their
  // order; the cards of this deal stay behind them, out of reach of dealing.
  int32_t free = 0;
  int32_t kept[kMaxCards];
  int32_t keptCount = 0;
  for (int32_t i = 0; i < count_; ++i) {
    const int32_t id = order_[i];
    if (cards_[id].owner == kInShoe) {
      order_[free++] = id;
    } else {
      kept[keptCount++] = id;
    }
  }
  if (free == 0) {
    for (int32_t i = 0; i < keptCount; ++i) order_[i] = kept[i];
    return false;
  }
  for (int32_t i = 0; i < keptCount; ++i) order_[free + i] = kept[i];
  for (int32_t i = 0; i < free; ++i) {
    Card& card = cards_[order_[i]];
    card.counted = false;
    card.doubled = false;
    card.faceUp = false;
  }
  ShuffleFirst(free);
  next_ = 0;
  limit_ = free;
  reshuffle_ = true;
  return true;
}

void Shoe::Reshuffle() {
  next_ = 0;
  limit_ = count_;
  ResetCards();
  ShuffleFirst(count_);
  reshuffle_ = false;
}

void Shoe::ResetCards() {
  // The size read once: the cards' flags are bytes, which the compiler
  // cannot tell from it.
  const int32_t n = count_;
  for (int32_t id = 0; id < n; ++id) PutBack(cards_[id]);
}

void Shoe::ShuffleFirst(int32_t n) {
  if (n < 2) return;
  const uint32_t partners = static_cast<uint32_t>(n - 1);
  uint32_t drawn[kMaxCards];  // a pass's partners, drawn before its swaps
  for (int32_t pass = 0; pass < kShufflePasses; ++pass) {
    random_.RangeMany(partners, drawn, n);
    for (int32_t i = 0; i < n; ++i) {
      const int32_t j = static_cast<int32_t>(drawn[i]);
      const int32_t t = order_[i];
      order_[i] = order_[j];
      order_[j] = t;
    }
  }
}

}  // namespace bj
