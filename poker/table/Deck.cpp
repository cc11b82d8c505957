/*
 * Keeps the cards in cards_ and shuffles only the pointers in order_, which At and DealNext read.
 * Shuffle rewinds dealPosition_ but starts from the order the last shuffle left, so what a seed
 * deals depends also on the shuffles made before.
 */
#include "poker/table/Deck.h"

#include <ctime>
#include <exception>
#include <random>
#include <utility>

namespace poker {

namespace {
constexpr int32_t kShufflePasses = 5;
constexpr int32_t kAceSortsHigh = 13;
}  // namespace

Deck::Deck(int32_t gameType) : Deck(gameType, SystemSeed(), Shuffling::kUniform) {}

Deck::Deck(int32_t gameType, uint32_t seed, Shuffling shuffling)
    : generator_(std::make_unique<Random>()), shuffling_(shuffling) {
  generator_->Seed(seed);
  for (int32_t p = 0; p < kDeckSize; ++p) order_[p] = &cards_[p];
  AssignCardValues(gameType);
}

void Deck::AssignCardValues(int32_t gameType) {
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 0; rank < kRanksPerSuit; ++rank) {
      const int32_t p = suit * kRanksPerSuit + rank;
      // Numbers follow the place in order_, not in cards_, so a call after a shuffle puts the deck
      // back in number order. Suit 2, rank 5 is position 31.
      Card* card = order_[p];
      card->SetSortRank(rank == 0 && gameType != kGameTypeDrawLowball ? kAceSortsHigh : rank);
      card->SetValue(p);
    }
  }
}

uint32_t Deck::SystemSeed() {
  // The generator's seeds run 1 .. 2^31 - 2 (a Park-Miller state).
  constexpr uint32_t kSeeds = 0x7ffffffe;
  try {
    std::random_device source;
    // Adding 1 keeps out 0, a state a Park-Miller generator could never leave.
    return source() % kSeeds + 1;
  } catch (const std::exception&) {
    // No random source on this system: the clock.
    return static_cast<uint32_t>(std::time(nullptr)) % kSeeds + 1;
  }
}

void Deck::Shuffle() {
  dealPosition_ = 0;
  if (shuffling_ == Shuffling::kUniform) {
    for (int32_t i = kDeckSize - 1; i > 0; --i) {
      // A draw of i itself leaves the card in place; without it some orders could never come up.
      const int32_t j = static_cast<int32_t>(generator_->Range(static_cast<uint32_t>(i + 1)));
      std::swap(order_[i], order_[j]);
    }
    return;
  }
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
