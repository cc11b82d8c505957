/*
 * Maps rank and suit to a face view and runs the left-button drag: a press lifts the card, moves
 * carry it, the release restores its priority.
 */
#include "casino/cards/TavloCard.h"

#include "framework/qorEvent.h"

int32_t CardFaceView(int32_t rank, int32_t suit) {
  // An ace given as 14 would otherwise get the next suit's ace: 2799 + 14 = 2813 for suit 0.
  if (rank == kAceLow || rank == kAceHigh) return kCardFaceViewBase + kCardsPerSuit * suit;
  return kCardFaceViewBase - 1 + kCardsPerSuit * suit + rank;
}

TavloCard::TavloCard() = default;
TavloCard::~TavloCard() = default;

void TavloCard::Init() { qorProp::Init(); }

void TavloCard::Reset() {
  faceUp_ = 0;
  selected_ = 0;
}

int32_t TavloCard::HandleEvent(qorEvent* event) {
  if (event->claimed) return 0;
  // A dragged card still takes events when the pointer outruns it.
  if (!dragging_ && !Contains(event->x, event->y)) return 0;
  switch (event->type) {
    case MOUSE_DOWN:
      if (event->modifiers & MOD_RIGHT_BUTTON) {
        event->claimed = 1;
        return 1;
      }
      if ((event->modifiers & MOD_LEFT_BUTTON) && !dragging_) {
        savedPriority_ = GetPriority();
        savedX_ = GetX();
        savedY_ = GetY();
        SetPriority(kDragPriority);
        dragging_ = 1;
        // Pressed at 110 with the card at x 100, the offset is 10; a pointer at 150 then puts it
        // at 140.
        grabDx_ = event->x - GetX();
        grabDy_ = event->y - GetY();
        event->claimed = 1;
        return 1;
      }
      return 0;
    case MOUSE_UP:
      if (dragging_ && (event->modifiers & MOD_LEFT_BUTTON)) {
        SetPriority(savedPriority_);
        SetPosition(event->x - grabDx_, event->y - grabDy_);
        dragging_ = 0;
        event->claimed = 1;
        return 1;
      }
      return 0;
    case MOUSE_MOVE:
      if (dragging_) SetPosition(event->x - grabDx_, event->y - grabDy_);
      return 0;
    default: return 0;
  }
}
