/*
 * Turns mouse events into one-axis moves of a feature. Handle is called for each event and runs
 * Begin and End itself; the drag flag they set decides whether moves and releases count, and they
 * take and give back the plane's capture along with it.
 */
#include "framework/controls/qorAxisDrag.h"

#include "framework/qorEvent.h"
#include "framework/qorFeature.h"
#include "framework/qorPlane.h"

void qorAxisDrag::Begin(qorFeature* knob, int32_t horizontal, int32_t pointer) {
  dragging_ = 1;
  grab_ = pointer - (horizontal ? knob->GetX() : knob->GetY());
  if (qorPlane* plane = knob->GetPlane()) plane->SetCaptureFeature(knob);
}

void qorAxisDrag::End(qorFeature* knob) {
  dragging_ = 0;
  // Only the knob's own capture is dropped; one that another feature has taken since stays.
  if (qorPlane* plane = knob->GetPlane(); plane && plane->GetCaptureFeature() == knob)
    plane->SetCaptureFeature(nullptr);
}

qorAxisDrag::Result qorAxisDrag::Handle(qorFeature* knob, qorEvent* event, int32_t horizontal, int32_t minimum,
                                        int32_t maximum) {
  if (event->claimed) return kNothing;
  const int32_t inside = knob->Contains(event->x, event->y);
  if (!inside && !dragging_) return kNothing;
  const int32_t pointer = horizontal ? event->x : event->y;
  switch (event->type) {
    case MOUSE_DOWN:
      if (!inside) return kNothing;
      if (event->modifiers & MOD_RIGHT_BUTTON) {
        event->claimed = 1;
      } else if ((event->modifiers & MOD_LEFT_BUTTON) && !dragging_) {
        Begin(knob, horizontal, pointer);
        event->claimed = 1;
        return kStarted;
      }
      return kNothing;
    case MOUSE_UP:
      if (!(event->modifiers & MOD_LEFT_BUTTON) || !dragging_) return kNothing;
      End(knob);
      event->claimed = 1;
      return kEnded;
    case MOUSE_MOVE: {
      if (!dragging_) return kNothing;
      // Grabbed at pointer 57 with the knob at 50, grab_ is 7; a move to 90 gives 83, which a
      // maximum of 80 cuts to 80.
      int32_t c = pointer - grab_;
      if (c < minimum) c = minimum;
      if (c > maximum) c = maximum;
      if (horizontal) knob->SetPosition(c, knob->GetY());
      else knob->SetPosition(knob->GetX(), c);
      event->claimed = 1;
      return kMoved;
    }
    default:
      return kNothing;
  }
}
