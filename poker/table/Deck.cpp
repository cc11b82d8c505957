#include "poker/table/Deck.h"

#include <ctime>
#include <utility>

namespace poker {

namespace {
constexpr int32_t kShufflePasses = 5;
constexpr int32_t kAceSortsHigh = 13;
}  // namespace

Deck::Deck(int32_t gameType) : Deck(gameType, static_cast<uint32_t>(std::time(nullptr))) {}

Deck::Deck(int32_t gameType, uint32_t seed) : generator_(std::make_unique<Random>()) {
  generator_->Seed(seed);
  for (int32_t p = 0; p < kDeckSize; ++p) order_[p] = &cards_[p];
  AssignCardValues(gameType);
}

void Deck::AssignCardValues(int32_t gameType) {
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 0; rank < kRanksPerSuit; ++rank) {
      const int32_t p = suit * kRanksPerSuit + rank;
      Card* card = order_[p];
      card->SetSortRank(rank == 0 && gameType != kGameTypeDrawLowball ? kAceSortsHigh : rank);
      card->SetValue(p);
    }
  }
}

void Deck::Shuffle() {
  dealPosition_ = 0;
  for (int32_t pass = 0; pass < kShufflePasses; ++pass) {
    for (int32_t i = 0; i < kDeckSize; ++i) {
      const int32_t j = static_cast<int32_t>(generator_->Range(kDeckSize - 1));
      std::swap(order_[i], order_[j]);
    }
  }
}

Card* Deck::At(int32_t position) const {
  return position >= 0 && position < kDeckSize ? order_[position] : nullptr;
}

Card* Deck::DealNext() {
  if (dealPosition_ >= kDeckSize) return nullptr;
  return order_[dealPosition_++];
}

}  // namespace poker
