/*
 * Arrow clicks, track presses and thumb drags all end in SetTop, which in this class stores the
 * first visible item and moves the thumb to match. Arrows and track go through Scroll, which
 * limits the index; a drag turns the thumb's pixel offset into an index directly. A destroyed part
 * clears the box's pointer to it, so the pointers are tested before use. The box needs its plane
 * before Init, then a position and size to give the thumb its travel, and EnableScroll before it
 * answers track presses.
 */
#include "framework/controls/qorScrollBox.h"

#include <cmath>

#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"

qorScrollButton::~qorScrollButton() {
  if (!box_) return;
  if (box_->first_ == this) box_->first_ = nullptr;
  if (box_->second_ == this) box_->second_ = nullptr;
}

void qorScrollButton::Activate() {
  if (box_) box_->Scroll(direction_, 1);
}

qorScroller::~qorScroller() {
  if (box_ && box_->thumb_ == this) box_->thumb_ = nullptr;
}

int32_t qorScroller::HandleEvent(qorEvent* event) {
  const qorAxisDrag::Result result = drag_.Handle(this, event, box_ && box_->IsHorizontal(), minimum_, maximum_);
  // The release is converted as well as the moves, so the final position of the thumb decides the
  // item.
  if ((result == qorAxisDrag::kMoved || result == qorAxisDrag::kEnded) && box_) box_->ThumbDragged(event);
  return event->claimed;
}

qorScrollBox::qorScrollBox(int32_t horizontal) : horizontal_(horizontal) {
  // The parts get no plane or picture here; Init hands those over.
  first_ = new qorScrollButton(this, kTowardsStart);
  second_ = new qorScrollButton(this, kTowardsEnd);
  thumb_ = new qorScroller(this);
  first_->SetAutoRepeat(kRepeatDelay, kRepeatInterval);
  second_->SetAutoRepeat(kRepeatDelay, kRepeatInterval);
}

qorScrollBox::~qorScrollBox() {
  qorDeletePart(first_);
  qorDeletePart(second_);
  qorDeletePart(thumb_);
}

// A picture given to SetViews wins; 0 counts as unset and falls back to the default for the box's
// axis.
int32_t qorScrollBox::FirstView() const { return firstView_ ? firstView_ : horizontal_ ? kLeftView : kUpView; }

int32_t qorScrollBox::SecondView() const { return secondView_ ? secondView_ : horizontal_ ? kRightView : kDownView; }

int32_t qorScrollBox::ThumbView() const {
  return thumbView_ ? thumbView_ : horizontal_ ? kHorizontalThumbView : kVerticalThumbView;
}

void qorScrollBox::Init() {
  SetFrameColour(0, 0, 0);
  qorRect::Init();
  qorScrollButton* buttons[] = {first_, second_};
  for (qorScrollButton* button : buttons) {
    if (!button) continue;
    button->SetPlane(plane_);
    button->SetView(button == first_ ? FirstView() : SecondView());
    button->SetCel(0);
    button->InitWithLabel(0, 0);
  }
  if (thumb_) {
    thumb_->SetPlane(plane_);
    thumb_->SetView(ThumbView());
    thumb_->SetCel(0);
    thumb_->Init();
  }
  // This undoes the active state set at construction: the thumb stays hidden and the arrows
  // disabled until EnableScroll.
  DisableScroll();
}

void qorScrollBox::SetViews(int32_t firstView, int32_t secondView, int32_t thumbView) {
  firstView_ = firstView;
  secondView_ = secondView;
  thumbView_ = thumbView;
  if (first_) first_->SetView(FirstView());
  if (second_) second_->SetView(SecondView());
  // The qualified name calls qorView's version directly, past any override. Nothing is laid out
  // again here, so a new picture size counts in the thumb's travel only after the next SetPosition
  // or SetSize.
  if (thumb_) thumb_->qorView::SetView(ThumbView());
}

void qorScrollBox::SetPosition(int32_t x, int32_t y) {
  qorRect::SetPosition(x, y);
  Layout();
}

void qorScrollBox::SetSize(int32_t width, int32_t height) {
  qorRect::SetSize(width, height);
  Layout();
}

// The thumb's limits are absolute positions, so moving the box means computing them afresh. A
// horizontal box at x 0, 100 wide, with parts 16 wide, puts the second arrow at 100 - 15 = 85 and
// lets the thumb run from 16 to 85 - 16 = 69, a track length of 53. The thumb lands at the start
// whatever top_ is; UpdateThumb brings it back to its item.
void qorScrollBox::Layout() {
  if (!first_ || !second_ || !thumb_) return;
  const int32_t x = GetX(), y = GetY();
  if (horizontal_) {
    first_->SetPosition(x, y);
    second_->SetPosition(x + GetWidth() - (second_->GetWidth() - 1), y);
    thumb_->SetPosition(x + first_->GetWidth(), y);
    thumb_->SetRange(thumb_->GetX(), second_->GetX() - thumb_->GetWidth());
  } else {
    first_->SetPosition(x, y);
    second_->SetPosition(x, y + GetHeight() - (second_->GetHeight() - 1));
    thumb_->SetPosition(x, y + first_->GetHeight());
    thumb_->SetRange(thumb_->GetY(), second_->GetY() - thumb_->GetHeight());
  }
  trackLength_ = thumb_->GetMax() - thumb_->GetMin();
}

void qorScrollBox::SetPriority(int32_t priority) {
  qorRect::SetPriority(priority);
  if (first_) first_->SetPriority(priority + 1);
  if (second_) second_->SetPriority(priority + 1);
  if (thumb_) thumb_->SetPriority(priority + 1);
}

void qorScrollBox::Show() {
  qorRect::Show();
  if (first_) first_->Show();
  if (second_) second_->Show();
  if (thumb_) {
    if (active_) thumb_->Show();
    else thumb_->Hide();
  }
}

void qorScrollBox::Hide() {
  qorRect::Hide();
  if (first_) first_->Hide();
  if (second_) second_->Hide();
  if (thumb_) thumb_->Hide();
}

void qorScrollBox::EnableScroll() {
  active_ = 1;
  UseActiveColour();
  // A hidden bar keeps its thumb hidden until it is shown.
  if (thumb_ && IsVisible()) thumb_->Show();
  if (first_) first_->Enable();
  if (second_) second_->Enable();
}

void qorScrollBox::DisableScroll() {
  // The flag also turns track presses away in HandleEvent and makes a later Show leave the thumb
  // hidden.
  active_ = 0;
  UseInactiveColour();
  if (thumb_) thumb_->Hide();
  if (first_) first_->Disable();
  if (second_) second_->Disable();
}

int32_t qorScrollBox::GetCount() { return 0; }

int32_t qorScrollBox::GetVisible() { return 0; }

void qorScrollBox::Scroll(int32_t direction, int32_t n) {
  if (direction == kTowardsStart) {
    top_ -= n;
    if (top_ < 0) top_ = 0;
  } else {
    top_ += n;
    // The limit is the last item, not the last full page: with 20 items and top_ at 18, a step of
    // 4 gives 22, cut to 19.
    const int32_t last = GetCount() - 1;
    if (top_ > last) top_ = last;
  }
  SetTop(top_);
}

void qorScrollBox::SetTop(int32_t index) {
  top_ = index;
  UpdateThumb(top_);
}

int32_t qorScrollBox::ScrollRange() {
  // This is 0 when all items fit, so callers test it before dividing by it.
  const int32_t range = GetCount() - GetVisible();
  return range > 0 ? range : 0;
}

int32_t qorScrollBox::ThumbPosition() const {
  if (!thumb_) return 0;
  return horizontal_ ? thumb_->GetX() : thumb_->GetY();
}

void qorScrollBox::MoveThumbTo(int32_t position) {
  if (!thumb_) return;
  if (horizontal_) thumb_->SetPosition(position, thumb_->GetY());
  else thumb_->SetPosition(thumb_->GetX(), position);
}

void qorScrollBox::UpdateThumb(int32_t top) {
  if (!thumb_) return;
  int32_t position = thumb_->GetMin();
  // From the last full page on the thumb is pinned to the end; a top of 0 stays at the start even
  // when all items fit.
  if (top != 0 && top >= GetCount() - GetVisible()) {
    position = thumb_->GetMin() + trackLength_;
  } else if (const int32_t range = ScrollRange(); range != 0) {
    // Multiplying first limits the rounding loss: track 100, top 5 and range 15 give 500 / 15 =
    // 33, while 100 / 15 * 5 would give 30.
    position = thumb_->GetMin() + trackLength_ * top / range;
  }
  MoveThumbTo(position);
}

void qorScrollBox::PageScroll(qorEvent* event) {
  const int32_t visible = GetVisible();
  // One item of the old page stays in view: 5 visible items give a step of 4. Below 2 visible,
  // visible - 1 would be 0 or negative.
  const int32_t step = visible < 2 ? 1 : visible - 1;
  const int32_t pointer = horizontal_ ? event->x : event->y;
  Scroll(pointer < ThumbPosition() ? kTowardsStart : kTowardsEnd, step);
}

void qorScrollBox::ThumbDragged(qorEvent*) {
  const int32_t offset = ThumbPosition() - (thumb_ ? thumb_->GetMin() : 0);
  const int32_t range = ScrollRange();
  int32_t top = 0;
  // A thumb without travel stays at the start: its one position is the first item.
  if (range != 0 && trackLength_ > 0) {
    // A track of 90 for a range of 15 is 6 pixels an item: offset 33 gives 5.5 and so item 6,
    // offset 32 gives 5.33 and so item 5.
    double v = offset / (static_cast<double>(trackLength_) / range);
    v = std::fmod(v, 1.0) >= 0.5 ? std::ceil(v) : std::floor(v);
    top = static_cast<int32_t>(v);
  }
  // The base SetTop also places the thumb, which snaps it to its item: item 6 in that example sits
  // at offset 36.
  SetTop(top);
}

int32_t qorScrollBox::HandleEvent(qorEvent* event) {
  // The area tested includes the arrows and the thumb; an event they have already claimed stops
  // here.
  if (event->claimed || !active_ || !ContainsEvent(event)) return 0;
  if (event->type == MOUSE_DOWN) {
    if (event->modifiers & MOD_RIGHT_BUTTON) {
      event->claimed = 1;
    } else if (event->modifiers & MOD_LEFT_BUTTON) {
      event->claimed = 1;
      PageScroll(event);
    }
  } else if (event->type == MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON)) {
    event->claimed = 1;
  }
  return event->claimed;
}
