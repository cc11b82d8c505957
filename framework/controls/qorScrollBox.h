#pragma once
// Scroll bars. A qorScrollBox is a filled rectangle with an arrow button at
// each end and a draggable thumb between them. It scrolls an abstract run of
// items of which some fit at once; it knows neither the items nor what
// scrolling them means: a subclass supplies the item count, the number visible,
// and what happens when the first visible item changes (GetCount, GetVisible,
// Scroll, SetTop). A box is vertical or horizontal, fixed at construction.

#include <cstdint>

#include "framework/controls/ControlResources.h"
#include "framework/controls/qorAxisDrag.h"
#include "framework/controls/qorButton.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorProp.h"

class qorScrollBox;

/// An arrow of a scroll box: each activation (a click, or the repeat while it
/// is held) scrolls one item in its direction.
class qorScrollButton : public qorButton {
 public:
  /// Direction 1 scrolls towards the start (up or left), 0 towards the end.
  qorScrollButton(qorScrollBox* box, int32_t direction) : box_(box), direction_(direction) {}
  /// The box forgets an arrow its plane deletes first.
  ~qorScrollButton() override;
  void Activate() override;
  int32_t GetDirection() const { return direction_; }

 private:
  qorScrollBox* box_;
  int32_t direction_;
};

/// The thumb: dragged along the box's axis, it moves the first visible item.
class qorScroller : public qorActor {
 public:
  explicit qorScroller(qorScrollBox* box) : box_(box) {}
  ~qorScroller() override;
  /// A left press on the thumb starts a drag; every move until the next left
  /// release anywhere moves the thumb and the first item. A right press on it
  /// is claimed and does nothing else.
  int32_t HandleEvent(qorEvent* event) override;

  /// The thumb's travel along the axis, in the coordinate of its position.
  void SetRange(int32_t minimum, int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
  }
  int32_t GetMin() const { return minimum_; }
  int32_t GetMax() const { return maximum_; }
  int32_t IsDragging() const { return drag_.IsDragging(); }

 private:
  qorScrollBox* box_;
  qorAxisDrag drag_;
  int32_t minimum_ = 0;
  int32_t maximum_ = 0;
};

class qorScrollBox : public qorRect {
 public:
  /// Fill while the box can scroll and while it cannot (shadow and highlight grey).
  static constexpr uint32_t kActiveFill = 0xa1a1a1;
  static constexpr uint32_t kInactiveFill = 0xfbfbfb;
  /// Default pictures.
  static constexpr int32_t kUpView = kScrollUpPicture;
  static constexpr int32_t kDownView = kScrollDownPicture;
  static constexpr int32_t kVerticalThumbView = kScrollVerticalThumbPicture;
  static constexpr int32_t kLeftView = kScrollLeftPicture;
  static constexpr int32_t kRightView = kScrollRightPicture;
  static constexpr int32_t kHorizontalThumbView = kScrollHorizontalThumbPicture;
  /// Arrow auto-repeat: the first repeat after 5 ticks, then one every 10.
  static constexpr int32_t kRepeatDelay = 5;
  static constexpr int32_t kRepeatInterval = 10;
  static constexpr int32_t kTowardsStart = 1;
  static constexpr int32_t kTowardsEnd = 0;

  /// Active, top 0, default pictures; makes the two arrows and the thumb.
  explicit qorScrollBox(int32_t horizontal);
  /// Deletes the arrows and the thumb.
  ~qorScrollBox() override;

  /// A black frame, the parts put in the box's plane with their pictures; the
  /// box starts inactive.
  void Init() override;
  /// Presses on the bare track page; see the source.
  int32_t HandleEvent(qorEvent* event) override;
  /// The box gets `priority`, the arrows and the thumb one more.
  void SetPriority(int32_t priority) override;
  void Hide() override;
  /// The box and its arrows; the thumb only while the box is active.
  void Show() override;
  /// Both lay the parts out along the box.
  void SetPosition(int32_t x, int32_t y) override;
  void SetSize(int32_t width, int32_t height) override;

  /// The number of items; none here.
  virtual int32_t GetCount();
  /// The number of items visible at once; none here.
  virtual int32_t GetVisible();
  /// Direction 1 moves towards the start, any other towards the end, by `n`.
  virtual void Scroll(int32_t direction, int32_t n);
  /// Makes `index` the first visible item and places the thumb for it.
  virtual void SetTop(int32_t index);

  /// Pictures of the first arrow, the second arrow and the thumb (0: default).
  void SetViews(int32_t firstView, int32_t secondView, int32_t thumbView);
  void EnableScroll();
  void DisableScroll();
  void UseActiveColour() { SetFill(kActiveFill); }
  void UseInactiveColour() { SetFill(kInactiveFill); }
  int32_t IsActive() const { return active_; }
  int32_t GetTop() const { return top_; }
  int32_t IsHorizontal() const { return horizontal_; }
  /// max(0, GetCount - GetVisible).
  int32_t ScrollRange();
  /// Places the thumb for first visible item `top`.
  void UpdateThumb(int32_t top);
  /// A left press on the track: a page (the visible count less one, at least
  /// one) towards the press.
  void PageScroll(qorEvent* event);
  /// The thumb was moved: the first item for its position, rounded half up.
  void ThumbDragged(qorEvent* event);
  int32_t GetTrackLength() const { return trackLength_; }

  qorScrollButton* GetFirstButton() const { return first_; }
  qorScrollButton* GetSecondButton() const { return second_; }
  qorScroller* GetThumb() const { return thumb_; }

 private:
  friend class qorScrollButton;
  friend class qorScroller;
  void Layout();
  int32_t FirstView() const;
  int32_t SecondView() const;
  int32_t ThumbView() const;
  /// The thumb's position on the box's axis.
  int32_t ThumbPosition() const;
  void MoveThumbTo(int32_t position);

  qorScrollButton* first_ = nullptr;
  qorScrollButton* second_ = nullptr;
  qorScroller* thumb_ = nullptr;
  int32_t horizontal_;
  int32_t active_ = 1;
  int32_t trackLength_ = 0;
  int32_t top_ = 0;
  int32_t firstView_ = 0;
  int32_t secondView_ = 0;
  int32_t thumbView_ = 0;
};
