#pragma once
// Game time in ticks of 1/60 second, from the host's millisecond clock.

#include <cstdint>

#include "platform/system/Object.h"
#include "platform/system/Ticks.h"

class VTimer : public Object {
 public:
  ~VTimer() override = default;
  virtual uint32_t GetTicks() = 0;
};

class Timer : public VTimer {
 public:
  /// The tick count now: milliseconds times 3, divided by 50 — 60 a second.
  uint32_t GetTicks() override;

  static constexpr uint64_t TicksAt(uint64_t ms) { return ::TicksAt(ms); }
  static constexpr uint64_t MillisecondsAtTick(uint64_t tick) { return ::MillisecondsAtTick(tick); }
  /// Milliseconds the throttle sleeps for a frame that began at `frameStart` and
  /// ends at `frameEnd`: what is left of 10, or 0 when under 2 remain.
  static uint32_t ThrottleSleep(uint64_t frameStart, uint64_t frameEnd);
  /// Sleeps until the clock reaches the next tick.
  static void SleepUntilNextTick();
};
