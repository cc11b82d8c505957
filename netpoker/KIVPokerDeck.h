#pragma once
// The networked table's 52 cards with their pictures, and the deck that owns
// them. A card is its value byte (the same byte the server's messages carry)
// and the sprite that shows its face or back; hands, the muck and the board
// point at the deck's cards.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/qorProp.h"
#include "netpoker/cards/KIVCards.h"
#include "platform/system/Random.h"

namespace netpoker {

class KIVPokerCard;

/// A card's picture: the face cel of its value or the back. It never claims
/// an event, so clicks reach what lies below it.
class KIVPokerCardActor : public qorActor {
 public:
  explicit KIVPokerCardActor(KIVPokerCard* card);
  int32_t HandleEvent(qorEvent*) override { return 0; }
  /// Face cel = suit block x 13 + offset (the ace first in each block).
  void UpdateCel();
  void ShowFace();
  void ShowBack(int32_t mark = 0);
  int32_t IsFaceUp() const { return faceUp_; }
  int16_t GetFaceCel() const { return faceCel_; }
  KIVPokerCard* GetCard() const { return card_; }

 private:
  int32_t faceUp_ = 0;
  int16_t faceCel_ = 0;
  KIVPokerCard* card_;
};

/// The face cel of a card value in the card picture.
int16_t KIVFaceCel(uint8_t value);

class KIVPokerCard {
 public:
  KIVPokerCard() = default;
  KIVPokerCard(KIVCardRank rank, KIVCardSuit suit) : value_(rank, suit) {}
  /// Gives the card its picture (the deck's cards only).
  void MakeActor() { actor_ = std::make_unique<KIVPokerCardActor>(this); }
  KIVPokerCardActor* GetActor() const { return actor_.get(); }
  void SetValue(uint8_t value);
  uint8_t GetValue() const { return value_.code; }
  KIVCardValue Value() const { return value_; }
  KIVCardSuit GetSuit() const { return value_.GetSuit(); }
  KIVCardRank GetRank() const { return value_.GetRank(); }
  bool operator==(const KIVPokerCard& o) const { return value_ == o.value_; }

 private:
  KIVCardValue value_;
  std::unique_ptr<KIVPokerCardActor> actor_;
};

inline KIVCardValue KIVCardToCode(const KIVPokerCard& card) { return KIVCardToCode(card.Value()); }

class KIVPokerDeck {
 public:
  static constexpr int32_t kSize = 52;
  /// The 52 cards, built suit by suit from 0x10 and rank by rank from the
  /// deuce, each put at the front, so an unshuffled deck deals the ace of
  /// spades first. The generator is seeded once from the system's random source.
  KIVPokerDeck();
  /// A deck whose generator starts at a seed of the caller's (a scripted run, tests).
  explicit KIVPokerDeck(uint32_t seed);
  ~KIVPokerDeck();

  /// A uniform shuffle of the order (every one of the 52! orders equally likely).
  void Shuffle();
  /// A uniform shuffle of list[first..end) with the deck's generator.
  void ShuffleRange(std::vector<KIVPokerCard*>& list, int32_t first);
  /// The first card of the order with that value byte, null when none.
  KIVPokerCard* FindCard(uint8_t value) const;
  int32_t Size() const { return static_cast<int32_t>(order_.size()); }
  KIVPokerCard* At(int32_t i) const { return i >= 0 && i < Size() ? order_[static_cast<size_t>(i)] : nullptr; }
  /// Puts the cards in this order of values (a server's shuffle); false, and the
  /// order unchanged, unless the values are the 52 deck cards once each.
  bool SetOrder(const uint8_t* values, int32_t count);
  Random& Generator() { return *random_; }

 private:
  void Build();
  std::array<std::unique_ptr<KIVPokerCard>, kSize> cards_;
  std::vector<KIVPokerCard*> order_;
  std::unique_ptr<Random> random_;
};

/// A seed from the system's random source (each table its own).
uint32_t KIVSystemSeed();

}  // namespace netpoker
