#pragma once
// Sliders: a knob the player drags along one axis between two positions. The
// value is the knob's distance in pixels from the start of its travel; owners
// scale it to their own units. An optional gauge is the track behind the knob:
// a press on it makes the knob jump there and go on dragging. While the knob
// moves, OnSlide reports its live position; the value itself changes when the
// drag ends (or through SetValue).

#include <cstdint>

#include "framework/controls/qorAxisDrag.h"
#include "framework/qorProp.h"

class qorSlider;
class qorText;

/// The track picture behind a slider's knob.
class qorSliderGauge : public qorView {
 public:
  explicit qorSliderGauge(qorSlider* slider) : slider_(slider) {}
  /// The slider forgets a gauge its plane deletes first.
  ~qorSliderGauge() override;

  /// A left press on the track outside the knob centres the knob on the
  /// pointer (as far as its travel allows) and starts a drag. A right press on
  /// the track is claimed and does nothing else; the gauge claims nothing more.
  int32_t HandleEvent(qorEvent* event) override;

 private:
  qorSlider* slider_;
};

class qorSlider : public qorActor {
 public:
  /// Not dragging, value 0, enabled, no gauge, no label. The range is the
  /// owner's to set (SetRange) before use.
  explicit qorSlider(int32_t horizontal);
  /// Deletes the gauge and the label.
  ~qorSlider() override;

  /// Knob presses start a drag; while it lasts every move places the knob and
  /// reports it through OnSlide, and the next left release anywhere stores the
  /// value and ends it.
  int32_t HandleEvent(qorEvent* event) override;
  /// The knob, the label and the gauge; with a gauge the knob is first placed
  /// at minimum + value.
  void Show() override;
  void Hide() override;
  /// The live position during a drag: `offset` from the start of the travel and
  /// the knob's `position` on its axis. Empty here.
  virtual void OnSlide(int32_t offset, int32_t position);

  /// The knob's travel along its axis, in the coordinate of its position.
  void SetRange(int32_t minimum, int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
  }
  int32_t GetMin() const { return minimum_; }
  int32_t GetMax() const { return maximum_; }
  /// Replaces the gauge by a track of picture `view` at (x, y) in the slider's
  /// plane.
  void SetGauge(int32_t view, int32_t x, int32_t y, int32_t priority);
  qorSliderGauge* GetGauge() const { return gauge_; }
  /// Replaces the label by a text in the slider's plane (not positioned).
  void SetLabel(const char* text);
  qorText* GetLabel() const { return label_; }
  /// Kept within [0, |maximum - minimum|]; the knob moves at the next Show.
  void SetValue(int32_t value);
  int32_t GetValue() const { return value_; }
  void Enable() { enabled_ = 1; }
  void Disable() { enabled_ = 0; }
  int32_t IsEnabled() const { return enabled_; }
  int32_t IsDragging() const { return drag_.IsDragging(); }
  int32_t IsHorizontal() const { return horizontal_; }

  /// The knob's position on the slider's axis, and the event's.
  int32_t Position() { return horizontal_ ? GetX() : GetY(); }
  int32_t PointerOf(const qorEvent* event) const;
  /// Moves the knob to `position` on its axis, the other coordinate kept.
  void MoveKnobTo(int32_t position);
  /// The gauge's press: a drag starts with the knob grabbed at `pointer`.
  void StartDragAt(int32_t pointer);

 private:
  friend class qorSliderGauge;

  qorText* label_ = nullptr;
  qorSliderGauge* gauge_ = nullptr;
  qorAxisDrag drag_;
  int32_t horizontal_;
  int32_t minimum_ = 0;
  int32_t maximum_ = 0;
  int32_t value_ = 0;
  int32_t enabled_ = 1;
};
