#pragma once
// The drag of a slider's knob or a scroll bar's thumb along one axis. A left
// press on the feature starts it and the feature takes the mouse (its plane's
// capture), so that every move and the release reach it first wherever the
// pointer is; each move places the feature at the pointer, less where it was
// grabbed, within its travel; the next left release anywhere ends it. A right
// press on the feature is claimed and does nothing else.

#include <cstdint>

class qorFeature;
struct qorEvent;

class qorAxisDrag {
 public:
  enum Result { kNothing, kStarted, kMoved, kEnded };

  /// Handles one event for `knob` travelling from `minimum` to `maximum` on the
  /// x axis (horizontal) or the y axis, and says what it did.
  Result Handle(qorFeature* knob, qorEvent* event, int32_t horizontal, int32_t minimum, int32_t maximum);
  /// Starts a drag with the knob grabbed at `pointer` (on the axis).
  void Begin(qorFeature* knob, int32_t horizontal, int32_t pointer);
  void End(qorFeature* knob);
  int32_t IsDragging() const { return dragging_; }

 private:
  int32_t dragging_ = 0;
  /// The pointer's distance from the knob's position when it was grabbed.
  int32_t grab_ = 0;
};
