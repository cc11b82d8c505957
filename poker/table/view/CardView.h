#pragma once
// The table cards' pictures: one view per card, made when the card is first
// shown and kept; a card in flight rides above everything on the table.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/qorMotion.h"
#include "framework/qorProp.h"
#include "poker/table/Deck.h"

namespace poker {

/// The card pictures: cel n is the face of card n, this cel the back.
inline constexpr int32_t kCardPicture = 100001;
inline constexpr int32_t kCardBackCel = 53;
inline constexpr int32_t kCardFacePriority = 100;
inline constexpr int32_t kCardLowBackPriority = 9;
inline constexpr int32_t kCardFlightPriority = 1005;

/// A card's picture; it never claims an event, so clicks reach what lies below.
class CardView : public qorActor {
 public:
  int32_t HandleEvent(qorEvent*) override { return 0; }
};

/// A card's flight: above everything while it moves, back to the priority it
/// had when it set off on arrival.
class CardMotion : public qorMotion {
 public:
  explicit CardMotion(qorScript* cue) : qorMotion(cue) {}
  void Attach(qorActor* view) override;
  void Arrive() override;

 private:
  int32_t savedPriority_ = 0;
};

/// The views of the deck's 52 cards, by card number.
class CardViews {
 public:
  /// The card's view, made (hidden, the card picture, cel 0, initialised) when missing.
  CardView* EnsureView(const Card& card);
  /// The view when the card has been shown before, else null.
  CardView* Find(const Card& card) const;
  void ShowFace(const Card& card);
  /// Priority 100 when frontmost, else 9.
  void ShowBack(const Card& card, int32_t frontmost);
  void HideAll();

 private:
  std::array<std::unique_ptr<CardView>, kDeckSize> views_;
};

}  // namespace poker
