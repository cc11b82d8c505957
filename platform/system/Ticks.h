#pragma once
// Game time: ticks of 1/60 second counted from the millisecond clock.

#include <cstdint>

inline constexpr int32_t kTicksPerSecond = 60;

/// Ticks at a clock reading: milliseconds times 3, divided by 50. The clock is
/// 64-bit, so the product never wraps (a 32-bit one would wrap after 16.6 days
/// and stall every waiting script).
constexpr uint64_t TicksAt(uint64_t ms) { return ms * 3 / 50; }
/// The first clock reading that belongs to `tick`.
constexpr uint64_t MillisecondsAtTick(uint64_t tick) { return (tick * 50 + 2) / 3; }
