#pragma once
// The race: five horses move along three stretches of track (the last the home
// stretch) one position at a time; whenever a horse moves on, its pace (the
// ticks until its next move) is drawn anew from its win odds, the stretch, how
// far it lies behind the leader, bursts of speed and, in one race out of ten, a
// surge of one horse. The finishing order is the order in which the horses
// reach the finish line of the home stretch; a tie for first place is decided
// by a photo. Every tenth step the standings are taken and the race asks its
// caller for the announcer's calls.

#include <array>
#include <cstdint>

#include "games/horse/rules/HorseOdds.h"

namespace horse {

/// The stretches: 0 and 1 are the first two track pictures, 2 the home
/// stretch; kPhotoPhase while the photo of the finish is shown.
inline constexpr int32_t kPhaseNone = -1;
inline constexpr int32_t kHomeStretch = 2;
inline constexpr int32_t kPhotoPhase = 3;
/// The last position of each stretch (the stretch ends when a horse gets there).
inline constexpr int32_t kStretchEnd[3] = {80, 75, 45};
/// Where a horse's progress puts it on stretches 1 and 2 (clamped to the stretch).
inline constexpr int32_t kStretchOffset[3] = {0, 45, 105};
/// The finish line of the home stretch.
inline constexpr int32_t kFinishLine = 39;
/// In the first stretch the leaders break away once a horse passes this position.
inline constexpr int32_t kBreakAway = 35;
/// A horse this far behind the leader in stretches 1 and 2 catches up.
inline constexpr int32_t kFarBehind = 6;
/// No pace above this; a larger draw becomes 10 to 15.
inline constexpr int32_t kMaxPace = 20;
/// The pace of a horse that has never run.
inline constexpr int32_t kFirstPace = 4;
/// The pace of a surging horse.
inline constexpr int32_t kSurgePace = 4;
/// The standings are taken every this many steps.
inline constexpr int32_t kStandingsInterval = 10;
/// The photo shows positions relative to this progress; the finish line is at 10.
inline constexpr int32_t kPhotoOrigin = 134;
inline constexpr int32_t kPhotoFinishPosition = 10;
/// A horse at this progress in the photo has run out of the picture.
inline constexpr int32_t kPhotoOutOfPicture = 148;

/// What the race asks of the announcer. Each call returns whether it was made
/// (the announcer speaks only when it is on and silent).
class RaceCaller {
 public:
  virtual ~RaceCaller() = default;
  virtual bool CallEarly(const std::array<int32_t, 3>& horses) = 0;
  virtual bool CallMidRace(const std::array<int32_t, 3>& horses) = 0;
  virtual bool CallOrder(const std::array<int32_t, kHorseCount>& horses) = 0;
  virtual bool CallLate(const std::array<int32_t, 3>& horses) = 0;
  virtual bool CallTiedLeaders() = 0;
  /// Silences whatever is being said, then calls the surging horse.
  virtual void CallSurge(int32_t horse) = 0;
};

/// One horse of the race.
struct RaceHorse {
  int32_t progress = 0;   ///< positions moved on in this race
  int32_t position = 0;   ///< position on the current stretch's picture
  int32_t pace = kFirstPace;
  int32_t ability = 0;
  int32_t burst = 0;
  int32_t surge = 0;
  int32_t place = -1;     ///< 0 first .. 4 last; -1 until it finishes
  int32_t margin = -1;    ///< progress behind the winner when the winner finished
  int32_t snapshot = -1;  ///< progress when the photo was taken
  bool running = false;   ///< has a cycle (moves when its pace has passed)
  int32_t ticks = 0;      ///< ticks since its last move
};

/// Where each horse stands in the photo of the finish: its position in the
/// photo (the finish line at kPhotoFinishPosition), or -1 out of the picture.
using PhotoPositions = std::array<int32_t, kHorseCount>;

class HorseRace {
 public:
  HorseRace();

  /// A new race with the field's win odds: everything of the last race cleared
  /// but each horse's pace, which carries over. One horse in ten races surges.
  void Reset(const FieldOdds& odds);
  /// One tick of the running race: horses without a cycle get one, the
  /// standings every tenth tick, the stretch change or the finish, then every
  /// horse whose pace has passed moves on. Returns true once all five stand at
  /// the end of the home stretch.
  bool Step(RaceCaller* caller);
  /// Runs a whole race (no pictures): Step until it ends; a bound stops a race
  /// that would never end. Returns the number of steps.
  int32_t RunToEnd(RaceCaller* caller, int32_t maxSteps = 100000);

  int32_t Phase() const { return phase_; }
  bool Finished() const { return finished_; }
  bool PhotoFlag() const { return photo_; }
  const RaceHorse& Horse(int32_t i) const { return horses_[i]; }
  int32_t SurgingHorse() const;
  bool SurgeCalled() const { return surgeCalled_; }
  /// The horse in each place (first to last), -1 for a place not given yet.
  std::array<int32_t, kHorseCount> FinishingOrder() const;
  /// The current standings: finished horses by place, then the others by
  /// progress, the greatest first, the lower index among equals.
  std::array<int32_t, kHorseCount> Standings() const;
  /// The leader's progress minus this horse's (0 for the leader and horses
  /// level with it); the leader is the lowest index of the greatest progress.
  int32_t DistanceBehindLeader(int32_t horse) const;
  /// The photo of the finish; only meaningful when PhotoFlag().
  PhotoPositions Photo() const;
  /// Enters the photo phase (the race's horses stop).
  void EnterPhoto();
  /// Steps taken in this race.
  int32_t StepCount() const { return steps_; }

  /// For tests and the simulator: sets a horse's position and progress.
  void Place(int32_t horse, int32_t position, int32_t progress);

 private:
  void NextPhase();
  void Move(int32_t horse, RaceCaller* caller);
  void SpeedStep(int32_t horse, RaceCaller* caller);
  void UpdateStandings(RaceCaller* caller);
  void CheckFinish();

  std::array<RaceHorse, kHorseCount> horses_;
  std::array<int32_t, kHorseCount> win_{};
  int32_t phase_ = kPhaseNone;
  int32_t lastPlace_ = -1;
  bool photo_ = false;
  bool finished_ = false;
  bool surgeCalled_ = false;
  bool tiedLeadersCalled_ = false;
  int32_t standingsCounter_ = 0;
  int32_t steps_ = 0;
};

}  // namespace horse
