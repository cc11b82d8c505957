/*
 * Dragging the knob reports positions through OnSlide, while value_ changes only in SetValue,
 * called when the drag ends. A press on the gauge joins the same path: it sets the value, shows
 * the knob there and begins a drag. The slider needs its plane before a gauge or label is made,
 * and its range before a value is set, because values are limited against it.
 */
#include "framework/controls/qorSlider.h"

#include <cstdlib>

#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"

qorSliderGauge::~qorSliderGauge() {
  if (slider_ && slider_->gauge_ == this) slider_->gauge_ = nullptr;
}

int32_t qorSliderGauge::HandleEvent(qorEvent* event) {
  if (event->claimed || !qorView::Contains(event->x, event->y)) return event->claimed;
  // A press on the knob itself is left to the slider, so the knob does not jump under the pointer.
  if (event->type != MOUSE_DOWN || !slider_->IsEnabled() || slider_->Contains(event->x, event->y)) {
    return event->claimed;
  }
  if (event->modifiers & MOD_RIGHT_BUTTON) {
    event->claimed = 1;
    return event->claimed;
  }
  if (!(event->modifiers & MOD_LEFT_BUTTON)) return event->claimed;
  const int32_t pointer = slider_->PointerOf(event);
  const int32_t knob = slider_->IsHorizontal() ? slider_->GetWidth() : slider_->GetHeight();
  // With the minimum at 100, a knob of 20 and the pointer at 160, the value is 60 - 10 = 50, so
  // the knob covers 150 to 170.
  slider_->SetValue(pointer - slider_->GetMin() - knob / 2);
  // The pointer's own offset, not the knob's: owners that act live see where
  // the player pressed.
  slider_->OnSlide(pointer - slider_->GetMin(), pointer);
  // This must follow SetValue: StartDragAt shows the knob at the stored value before the drag
  // takes hold of it.
  slider_->StartDragAt(pointer);
  return event->claimed;
}

qorSlider::qorSlider(int32_t horizontal) : horizontal_(horizontal) {}

qorSlider::~qorSlider() {
  qorDeletePart(gauge_);
  qorDeletePart(label_);
}

int32_t qorSlider::PointerOf(const qorEvent* event) const { return horizontal_ ? event->x : event->y; }

void qorSlider::MoveKnobTo(int32_t position) {
  if (horizontal_) SetPosition(position, GetY());
  else SetPosition(GetX(), position);
}

void qorSlider::StartDragAt(int32_t pointer) {
  Show();
  drag_.Begin(this, horizontal_, pointer);
}

int32_t qorSlider::HandleEvent(qorEvent* event) {
  if (!enabled_) return 0;
  switch (drag_.Handle(this, event, horizontal_, minimum_, maximum_)) {
    case qorAxisDrag::kMoved:
      OnSlide(Position() - minimum_, Position());
      break;
    case qorAxisDrag::kEnded:
      SetValue(Position() - minimum_);
      break;
    default:
      break;
  }
  return event->claimed;
}

void qorSlider::Show() {
  qorActor::Show();
  if (label_) label_->Show();
  if (gauge_) {
    // The stored value decides the place, so a Show during a drag puts the knob back where the
    // last SetValue left it.
    MoveKnobTo(minimum_ + value_);
    gauge_->Show();
  }
}

void qorSlider::Hide() {
  qorActor::Hide();
  if (label_) label_->Hide();
  if (gauge_) gauge_->Hide();
}

void qorSlider::OnSlide(int32_t, int32_t) {}

void qorSlider::SetGauge(int32_t view, int32_t x, int32_t y, int32_t priority) {
  qorDeletePart(gauge_);
  auto* gauge = new qorSliderGauge(this);
  gauge_ = gauge;
  gauge->SetPlane(plane_);
  gauge->Init();
  gauge->SetView(view);
  gauge->SetPosition(x, y);
  gauge->SetPriority(priority);
}

void qorSlider::SetLabel(const char* text) {
  qorDeletePart(label_);
  auto* label = new qorPart<qorText>(&label_);
  label_ = label;
  label->SetPlane(plane_);
  label->SetText(text);
  label->Init();
}

void qorSlider::SetValue(int32_t value) {
  // A range of 100 to 300 has a span of 200: 250 is stored as 200 and -5 as 0.
  const int32_t span = std::abs(maximum_ - minimum_);
  value_ = value < 0 ? 0 : value > span ? span : value;
}
