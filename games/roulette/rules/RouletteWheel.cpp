/*
 * Turns wheel starts into pockets and back, draws the start of a spin, steps the animation
 * counters and keeps the board of results. The drawn start alone fixes the pocket, through
 * kWheelOrder; SpinCounters merely plays the spin out and has no say in the result.
 */
#include "games/roulette/rules/RouletteWheel.h"

#include "platform/system/Random.h"

namespace roulette {

int32_t PocketForWheelStart(int32_t wheelStart) {
  if (wheelStart < 0 || wheelStart > kLastWheelStart || wheelStart % kBallPositionsPerPocket != 0) return -1;
  return kWheelOrder[wheelStart / kBallPositionsPerPocket];
}

int32_t WheelPositionOf(int32_t pocket) {
  for (int32_t i = 0; i < kPocketCount; ++i) {
    if (kWheelOrder[i] == pocket) return i;
  }
  return -1;
}

int32_t WheelStartForPocket(int32_t pocket) {
  const int32_t position = WheelPositionOf(pocket);
  return position < 0 ? -1 : position * kBallPositionsPerPocket;
}

int32_t DrawWheelStart() {
  int32_t start;
  do {
    // The draw covers 0 to 112 and rejects about two values in three, so the loop takes about
    // three draws on average.
    start = static_cast<int32_t>(RandomRange(kLastWheelStart + 2));
  } while (start % kBallPositionsPerPocket != 0);
  return start;
}

void SpinCounters::Start(int32_t wheelStart) {
  step_ = 0;
  ball_ = wheelStart;
}

bool SpinCounters::Advance() {
  if (step_ < kSpinSteps) {
    ++step_;
    // A full spin of 144 steps leaves the ball 30 positions past its start: from 111 it ends at
    // 27.
    ball_ = ball_ + 1 >= kBallPositions ? 0 : ball_ + 1;
  }
  return Finished();
}

void SpinCounters::RunToEnd() {
  while (!Advance()) {
  }
}

SpinHistory::SpinHistory() { Clear(); }

void SpinHistory::Clear() {
  for (int32_t& e : entries_) e = -1;
}

bool SpinHistory::Push(int32_t pocket) {
  if (!IsValidPocket(pocket)) return false;
  // Runs from the oldest entry up, so each value is copied before it is overwritten.
  for (int32_t i = kEntries - 1; i > 0; --i) entries_[i] = entries_[i - 1];
  entries_[0] = pocket;
  return true;
}

bool SpinHistory::Set(int32_t i, int32_t pocket) {
  if (i < 0 || i >= kEntries || (pocket != -1 && !IsValidPocket(pocket))) return false;
  entries_[i] = pocket;
  return true;
}

int32_t SpinHistory::At(int32_t i) const { return i >= 0 && i < kEntries ? entries_[i] : -1; }

int32_t SpinHistory::Count() const {
  int32_t n = 0;
  for (int32_t e : entries_) n += e >= 0;
  return n;
}

}  // namespace roulette
