#pragma once
// The cards one seat holds, with the seat and where its cards go. The list does
// not own the cards (they belong to the deck).

#include <cstdint>

#include "casino/cards/TavloCard.h"
#include "framework/qorList.h"

/// Drawing priority of an empty hand's first card.
inline constexpr int32_t kHandBasePriority = 5;

class Hand : public qorListOf<TavloCard> {
 public:
  Hand();
  ~Hand() override;

  void SetOwner(int32_t seat) { owner_ = seat; }
  int32_t GetOwner() const { return owner_; }
  void SetX(int32_t x) { x_ = x; }
  int32_t GetX() const { return x_; }
  void SetY(int32_t y) { y_ = y; }
  int32_t GetY() const { return y_; }
  void SetOrientation(int32_t orientation) { orientation_ = orientation; }
  int32_t GetOrientation() const { return orientation_; }
  /// The number of cards held + 5, so each new card is drawn over the last.
  int32_t NextCardPriority() const { return Size() + kHandBasePriority; }

 protected:
  /// Where the next card goes; the subclasses step it as cards are laid.
  int32_t nextX_ = 0;
  int32_t nextY_ = 0;
  /// The first card's place.
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t orientation_ = 0;
  int32_t owner_ = -1;
};
