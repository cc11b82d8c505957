/*
 * Deals from index top_ downwards and shuffles in place. top_ starts at -1, so SetTop must run
 * before the first Deal; shuffling leaves it alone.
 */
#include "casino/cards/TavloDeck.h"

TavloDeck::TavloDeck() : random_(std::make_unique<Random>()) {}
TavloDeck::~TavloDeck() = default;

void TavloDeck::AddCard(TavloCard* card, int32_t rank, int32_t suit, int32_t aceHigh) {
  AddToFront(card);
  card->SetRank(rank);
  card->SetSuit(suit);
  if (aceHigh && rank == kAceLow) card->SetRank(kAceHigh);
  card->SetFaceView(CardFaceView(rank, suit));
  card->SetBackView(kCardBackView);
  card->Init();
}

TavloCard* TavloDeck::Deal() {
  TavloCard* card = At(top_);
  --top_;
  return card;
}

void TavloDeck::Shuffle() { ShuffleFirst(Size()); }

void TavloDeck::ShuffleFirst(int32_t k) {
  const int32_t n = k < Size() ? k : Size();
  // A single card has no partner to swap with: the range drawn from below would be n - 1 = 0.
  if (n < 2) return;
  for (int32_t pass = 0; pass < kShufflePasses; ++pass) {
    for (int32_t i = 0; i < n; ++i) {
      // The partner is one of the first n - 1 cards, never the last.
      const int32_t j = static_cast<int32_t>(random_->Range(static_cast<uint32_t>(n - 1)));
      qorObject* a = qorList::At(i);
      qorObject* b = qorList::At(j);
      SetAt(i, b);
      SetAt(j, a);
    }
  }
}
