/*
 * Builds the 52 cards with their pictures, shuffles them and puts them into a given order. cards_
 * owns each card for the deck's whole life, while order_ is a list of plain pointers that Shuffle
 * and SetOrder rearrange, so card pointers held elsewhere stay valid until the deck goes. A card's
 * value decides its face cel, which its actor keeps ready for ShowFace.
 */
#include "netpoker/KIVPokerDeck.h"

#include <algorithm>
#include <random>
#include <utility>

#include "netpoker/NetPokerArt.h"

namespace netpoker {

uint32_t KIVSystemSeed() {
  std::random_device source;
  return source();
}

// Suit 0x20 with rank index 3 gives 2 x 13 + 4 = 30, and the ace of that suit gives 26.
int16_t KIVFaceCel(uint8_t value) {
  const uint8_t suit = value & kSuitMask;
  const uint8_t rank = value & kRankMask;
  // Blocks of 13 in the order spades, 0x10, 0x20, 0x30; the ace first in each.
  int16_t block = 0;
  if (suit == 0x10) block = 1;
  else if (suit == 0x20) block = 2;
  else if (suit == 0x30) block = 3;
  const int16_t offset = rank == kKIVAce.index ? 0 : static_cast<int16_t>(rank + 1);
  return static_cast<int16_t>(block * kKIVRanksPerSuit + offset);
}

// --- the card's picture --------------------------------------------------------------

KIVPokerCardActor::KIVPokerCardActor(KIVPokerCard* card) : card_(card) {
  Hide();
  Init();
  UpdateCel();
}

// Only records the cel; a face already on show changes at the next ShowFace.
void KIVPokerCardActor::UpdateCel() { faceCel_ = card_ ? KIVFaceCel(card_->GetValue()) : 0; }

void KIVPokerCardActor::ShowFace() {
  UpdateCel();
  SetView(art::kCardPicture);
  SetCel(faceCel_);
  Show();
  faceUp_ = 1;
}

void KIVPokerCardActor::ShowBack(int32_t /*mark*/) {
  SetView(art::kCardPicture);
  SetCel(art::kCardBackCel);
  Show();
  faceUp_ = 0;
}

void KIVPokerCard::SetValue(uint8_t value) {
  value_ = KIVCardValue::FromByte(value);
  if (actor_) actor_->UpdateCel();
}

// --- the deck ------------------------------------------------------------------------

KIVPokerDeck::KIVPokerDeck() : KIVPokerDeck(KIVSystemSeed()) {}

KIVPokerDeck::KIVPokerDeck(uint32_t seed) : random_(std::make_unique<Random>()) {
  random_->Seed(seed);
  Build();
}

KIVPokerDeck::~KIVPokerDeck() { order_.clear(); }

void KIVPokerDeck::Build() {
  size_t made = 0;
  for (int32_t suit = kKIVFirstSuit.value; suit <= kKIVSpades.value; suit += kKIVSuitStep) {
    for (int32_t rank = kKIVDeuce.index; rank <= kKIVAce.index; ++rank) {
      auto card = std::make_unique<KIVPokerCard>(KIVCardRank(static_cast<uint8_t>(rank)),
                                                 KIVCardSuit(static_cast<uint8_t>(suit)));
      card->MakeActor();
      // The pointer is taken before the move below, which leaves card empty.
      order_.insert(order_.begin(), card.get());
      cards_[made++] = std::move(card);
    }
  }
}

void KIVPokerDeck::ShuffleRange(std::vector<KIVPokerCard*>& list, int32_t first) {
  // Fisher-Yates: each place takes one of the cards not yet placed, every one
  // as likely, the card itself included.
  const int32_t size = static_cast<int32_t>(list.size());
  // With 52 cards and first 50, only i = 51 runs, and Range(2) picks place 50 or 51. Places before
  // first are never touched.
  for (int32_t i = size - 1; i > first; --i) {
    const int32_t j = first + static_cast<int32_t>(random_->Range(static_cast<uint32_t>(i - first + 1)));
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

void KIVPokerDeck::Shuffle() { ShuffleRange(order_, 0); }

KIVPokerCard* KIVPokerDeck::FindCard(uint8_t value) const {
  for (KIVPokerCard* card : order_) {
    if (card->GetValue() == value) return card;
  }
  return nullptr;
}

// Builds the new order aside and installs it only when complete, since FindCard searches the
// current one meanwhile. Exactly 52 values, each found and none repeated, must name the whole
// deck.
bool KIVPokerDeck::SetOrder(const uint8_t* values, int32_t count) {
  if (!values || count != kSize) return false;
  std::vector<KIVPokerCard*> order;
  order.reserve(kSize);
  for (int32_t i = 0; i < count; ++i) {
    KIVPokerCard* card = IsDeckCardValue(values[i]) ? FindCard(values[i]) : nullptr;
    if (!card || std::find(order.begin(), order.end(), card) != order.end()) return false;
    order.push_back(card);
  }
  order_ = std::move(order);
  return true;
}

}  // namespace netpoker
