#pragma once
// The wheel: the order of its pockets, the draw of a spin's starting position
// (which fixes the winning pocket before anything turns), the counters that the
// spin animation runs on and the board of the last 26 winning numbers.

#include <cstdint>

#include "games/roulette/rules/RouletteLayout.h"

namespace roulette {

/// The pockets in wheel-position order (generated table).
extern const int32_t kWheelOrder[kPocketCount];

/// A spin starts at one of 0, 3, ..., 111: three ball positions per pocket.
inline constexpr int32_t kBallPositionsPerPocket = 3;
inline constexpr int32_t kBallPositions = 114;
inline constexpr int32_t kLastWheelStart = 111;
/// The spin runs this many steps (one wheel cel each) before it ends.
inline constexpr int32_t kSpinSteps = 144;

/// The pocket a spin that starts at `wheelStart` ends in; -1 when the start is
/// not one of the 38 valid starts.
int32_t PocketForWheelStart(int32_t wheelStart);
/// The wheel start whose spin ends in the pocket; -1 for a pocket out of range.
int32_t WheelStartForPocket(int32_t pocket);
/// The index of the pocket in kWheelOrder; -1 out of range.
int32_t WheelPositionOf(int32_t pocket);

/// Draws a wheel start with RandomRange: RandomRange(113) again and again until
/// it is a multiple of 3, so each of the 38 starts (and pockets) has chance 1/38.
int32_t DrawWheelStart();

/// The counters the spin animation runs on: the step (the wheel's cel, 0..144)
/// and the ball position (the ball's cel, 0..113).
class SpinCounters {
 public:
  /// Step 0, ball at the start position.
  void Start(int32_t wheelStart);
  /// One step on: the ball moves one position, wrapping past 113 to 0. Returns
  /// true when the spin has reached its last step.
  bool Advance();
  /// Runs the rest of the spin at once (a skipped or unanimated spin).
  void RunToEnd();

  int32_t Step() const { return step_; }
  int32_t BallPosition() const { return ball_; }
  bool Finished() const { return step_ >= kSpinSteps; }

 private:
  int32_t step_ = 0;
  int32_t ball_ = 0;
};

/// The board of the last winning numbers, newest first; -1 marks an empty entry.
class SpinHistory {
 public:
  static constexpr int32_t kEntries = 26;

  SpinHistory();
  /// Every entry empty.
  void Clear();
  /// Entries move one down (the oldest falls off) and the pocket becomes entry
  /// 0. A pocket out of range is refused (false) and nothing moves.
  bool Push(int32_t pocket);
  /// Sets entry i from outside (a table state received); false, and nothing set,
  /// when i or the pocket (other than -1) is out of range.
  bool Set(int32_t i, int32_t pocket);
  /// Entry i, or -1 outside 0..25.
  int32_t At(int32_t i) const;
  /// Number of entries that hold a pocket.
  int32_t Count() const;

 private:
  int32_t entries_[kEntries];
};

}  // namespace roulette
