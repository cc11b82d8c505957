#pragma once
// The step answers and numbers a hold'em hand's parts share; inside the
// hold'em family only.

#include <cstdint>

#include "poker/holdem/HoldemHand.h"

namespace poker::holdemstep {

inline constexpr int32_t kTicksPerSecond = 60;
/// The first state of the showdown and the end of the hand.
inline constexpr int32_t kFirstEndState = 23;

// The moments the opponent statistics are recorded.
enum RecordMoment { kRecordDeal, kRecordFlop, kRecordShowdown, kRecordUncontested };

inline HoldemStep Ticks(int32_t ticks) { return {HoldemWait::kTicks, ticks}; }
inline HoldemStep Cue() { return {HoldemWait::kCue, 0}; }

}  // namespace poker::holdemstep
