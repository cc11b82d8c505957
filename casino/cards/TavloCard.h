#pragma once
// A playing card that is also a sprite on the table: rank, suit, owner, face
// and back views, and a left-button drag. The card games derive their cards
// from it and add their own card bytes.

#include <cstdint>

#include "framework/qorProp.h"

struct qorEvent;

/// Face views: suit s (0..3) runs ace, 2, ..., king at 2800 + 13 s .. 2812 + 13 s.
inline constexpr int32_t kCardFaceViewBase = 2800;
inline constexpr int32_t kCardsPerSuit = 13;
inline constexpr int32_t kCardBackView = 27001;
inline constexpr int32_t kAceLow = 1;
inline constexpr int32_t kAceHigh = 14;
/// Drawing priority of a card being dragged.
inline constexpr int32_t kDragPriority = 100;

/// The face view of a card (an ace given as 1 or 14).
int32_t CardFaceView(int32_t rank, int32_t suit);

class TavloCard : public qorActor {
 public:
  TavloCard();
  ~TavloCard() override;

  void Init() override;
  /// Face down and not selected.
  void Reset();
  /// Lets the player drag the card with the left button; 1 when it claimed the event.
  int32_t HandleEvent(qorEvent* event) override;

  void SetFaceView(int32_t view) { faceView_ = view; }
  void SetBackView(int32_t view) { backView_ = view; }
  int32_t GetFaceView() const { return faceView_; }
  int32_t GetBackView() const { return backView_; }
  void SetRank(int32_t rank) { rank_ = rank; }
  int32_t GetRank() const { return rank_; }
  void SetSuit(int32_t suit) { suit_ = suit; }
  int32_t GetSuit() const { return suit_; }
  void SetOwner(int32_t seat) { owner_ = seat; }
  int32_t GetOwner() const { return owner_; }
  int32_t IsFaceUp() const { return faceUp_; }
  void SetFaceUp(int32_t up) { faceUp_ = up; }
  void SetSelected(int32_t on) { selected_ = on; }
  int32_t IsSelected() const { return selected_; }
  void SetDraggable(int32_t on) { draggable_ = on; }
  int32_t IsDraggable() const { return draggable_; }
  int32_t IsDragging() const { return dragging_; }

 protected:
  int32_t selected_ = 0;
  int32_t savedX_ = 0;
  int32_t savedY_ = 0;
  int32_t dragging_ = 0;
  int32_t faceView_ = 0;
  int32_t backView_ = kCardBackView;
  int32_t grabDx_ = 0;
  int32_t grabDy_ = 0;
  int32_t savedPriority_ = 0;
  int32_t draggable_ = 0;
  int32_t rank_ = 0;
  int32_t suit_ = 0;
  int32_t owner_ = -1;
  int32_t faceUp_ = 0;
};
