/*
 * Runs the race as a tick-driven state machine over phase_, which goes from -1 through stretches
 * 0, 1 and 2. Step takes the standings when due, then handles the stretch change or the finish,
 * and lets the horses move last, so the checks see the positions the previous step left. Move
 * counts ticks up to a horse's pace and then hands over to SpeedStep, which adds progress and
 * draws the next pace; a small pace means a fast horse. The order of the random draws is part of
 * the result, so an added or skipped draw shifts the ones after it.
 */
#include "games/horse/rules/HorseRace.h"

#include <algorithm>

#include "platform/system/Random.h"

namespace horse {
namespace {

// Draws from 0 up to but not including n, so R(5) gives 0 to 4. A negative n counts as 0, because
// the unsigned cast would turn it into a huge range.
int32_t R(int32_t n) { return static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n < 0 ? 0 : n))); }

}  // namespace

HorseRace::HorseRace() {
  FieldOdds none;
  ClearOdds(none);
  Reset(none);
}

void HorseRace::Reset(const FieldOdds& odds) {
  for (int32_t i = 0; i < kHorseCount; ++i) {
    RaceHorse& h = horses_[i];
    const int32_t pace = h.pace;  // the pace carries over from the last race
    h = RaceHorse{};
    h.pace = pace;
    // The numerators are copied, so later changes to the caller's odds do not reach a race under
    // way.
    win_[i] = odds[i].Win();
  }
  lastPlace_ = -1;
  phase_ = kPhaseNone;
  photo_ = false;
  finished_ = false;
  surgeCalled_ = false;
  tiedLeadersCalled_ = false;
  // Every race counts its own standings steps, so the calls tied to an exact
  // progress are heard in every race alike.
  standingsCounter_ = 0;
  steps_ = 0;
  if (R(10) == 0) horses_[R(kHorseCount)].surge = 1;
  NextPhase();
  for (RaceHorse& h : horses_) h.running = false;  // they start at the first step
}

// Puts each horse on the next picture by its progress. The first horse to reach 80 has progress
// 79, since the last position adds none, so it enters stretch 1 at 79 - 45 = 34; one with progress
// 40 is clamped to 0. Pace and burst carry over. phase_ must be below kHomeStretch on entry, or
// the tables would be read past their end.
void HorseRace::NextPhase() {
  ++phase_;
  for (RaceHorse& h : horses_) {
    const int32_t end = kStretchEnd[phase_];
    h.position = phase_ == 0 ? 0 : std::clamp(h.progress - kStretchOffset[phase_], 0, end);
    h.running = true;
    h.ticks = 0;
  }
}

int32_t HorseRace::DistanceBehindLeader(int32_t horse) const {
  int32_t leader = 0;
  for (int32_t i = 1; i < kHorseCount; ++i)
    if (horses_[i].progress > horses_[leader].progress) leader = i;
  if (leader == horse) return 0;
  return std::max(0, horses_[leader].progress - horses_[horse].progress);
}

void HorseRace::SpeedStep(int32_t i, RaceCaller* caller) {
  RaceHorse& h = horses_[i];
  ++h.progress;
  h.ability = win_[i];
  // Ability is the width of the random part of the pace. A draw of 0 to 4 replaces the win odds
  // here for home stretch leaders, and below for stragglers in stretches 1 and 2.
  if (phase_ == kHomeStretch && DistanceBehindLeader(i) == 0) h.ability = R(5);
  if (phase_ > 0 && DistanceBehindLeader(i) >= kFarBehind) h.ability = R(5);
  if (phase_ == 0) {
    // One horse at position 35 switches the whole field from 12 + R(5) to the win odds: a 3 - 1
    // horse then draws 12 to 14.
    const bool breakAway =
        std::any_of(horses_.begin(), horses_.end(), [](const RaceHorse& o) { return o.position >= kBreakAway; });
    h.pace = 12 + R(breakAway ? h.ability : 5);
  } else if (phase_ == 1) {
    // A burst counts moves, not ticks, and holds the pace unchanged until it is used up.
    if (h.burst > 0) {
      --h.burst;
    } else if (h.surge) {
      if (!surgeCalled_) {
        surgeCalled_ = true;
        if (caller) caller->CallSurge(i);
      }
      // surge stays set, so the burst is renewed whenever it runs out in this stretch. What is
      // left of it lasts into the home stretch, where surge is no longer looked at.
      h.burst = 20;
      h.pace = kSurgePace;
    } else if (R(2) != 0 && DistanceBehindLeader(i) != 0) {
      h.pace = 9 + R(3);
      h.burst = 10 + R(5);
    } else {
      if (DistanceBehindLeader(i) == 0 && R(2) != 0) h.ability = 6 + R(10);
      h.pace = 11 + R(h.ability);
    }
  } else {
    if (h.burst > 0) {
      --h.burst;
    } else if (R(2) != 0 && DistanceBehindLeader(i) >= kFarBehind) {
      h.pace = 9 + R(3);
      h.burst = 5 + R(5);
    } else {
      h.pace = 9 + R(h.ability);
    }
  }
  // A draw of 25 is not cut to 20 but drawn again as 10 to 15, so the slowest draws of a long shot
  // turn into brisk ones.
  if (h.pace > kMaxPace) h.pace = 10 + R(6);
}

void HorseRace::Move(int32_t i, RaceCaller* caller) {
  RaceHorse& h = horses_[i];
  if (!h.running) return;
  if (++h.ticks < h.pace) return;
  h.ticks = 0;
  const int32_t end = kStretchEnd[phase_];
  const int32_t picked = h.position + 1;
  if (picked == end) {
    // Onto the last position: the cycle ends there without a pace step.
    h.position = end;
    // Step sets running again on the next tick, so in the home stretch the horse then goes on
    // through SpeedStep.
    h.running = false;
    return;
  }
  // A horse standing on the end runs on in place, each step still progress.
  SpeedStep(i, caller);
  h.position = std::min(picked, end);
}

std::array<int32_t, kHorseCount> HorseRace::Standings() const {
  std::array<int32_t, kHorseCount> order{0, 1, 2, 3, 4};
  std::stable_sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
    const RaceHorse& x = horses_[a];
    const RaceHorse& y = horses_[b];
    if ((x.place >= 0) != (y.place >= 0)) return x.place >= 0;
    if (x.place >= 0) return x.place < y.place;
    return x.progress > y.progress;
  });
  return order;
}

void HorseRace::UpdateStandings(RaceCaller* caller) {
  const auto o = Standings();
  const int32_t p = horses_[o[0]].progress;
  if (!caller) {
    if (p > 47 && p < 53) R(2);  // the same draws with or without an announcer
    return;
  }
  const std::array<int32_t, 3> three{o[0], o[1], o[2]};
  // Paces drawn in the first stretch are at least 10, so the lead stays at 23 long enough for at
  // least one standings step to see it.
  if (p == 23) caller->CallEarly(three);
  if (p > 47 && p < 53) {
    if (R(2) == 0)
      caller->CallOrder(o);
    else
      caller->CallMidRace(three);
  }
  if (p > 107 && p < 116) caller->CallLate(three);
  // The flag takes the call's own result, so a call the announcer did not make is tried again at
  // the next standings.
  if (!tiedLeadersCalled_ && horses_[o[0]].progress == horses_[o[1]].progress && p > 134 && p < 143)
    tiedLeadersCalled_ = caller->CallTiedLeaders();
}

void HorseRace::CheckFinish() {
  int32_t atEnd = 0;
  for (int32_t i = 0; i < kHorseCount; ++i) {
    RaceHorse& h = horses_[i];
    // Places are given only at exactly 39. A horse stays there for its whole pace and this check
    // runs before the moves of every home stretch step, so it cannot slip past unplaced.
    if (h.position == kFinishLine && h.place < 0) {
      if (lastPlace_ < 0) {
        if (!photo_) {
          // No place is given yet, so another horse on the line arrived in the same step. Such
          // horses are placed by lower index.
          for (int32_t j = 0; j < kHorseCount; ++j) {
            if (j != i && horses_[j].position == kFinishLine) photo_ = true;
          }
          if (photo_)
            for (RaceHorse& o : horses_) o.snapshot = o.progress;
        }
        for (RaceHorse& o : horses_) o.margin = std::max(0, h.progress - o.progress);
      }
      h.place = ++lastPlace_;
    }
    if (h.position == kStretchEnd[kHomeStretch]) ++atEnd;
  }
  if (atEnd == kHorseCount) finished_ = true;
}

bool HorseRace::Step(RaceCaller* caller) {
  if (finished_ || phase_ < 0 || phase_ > kHomeStretch) return finished_;
  ++steps_;
  for (RaceHorse& h : horses_) {
    if (!h.running) {
      h.running = true;
      h.ticks = 0;
    }
  }
  if (++standingsCounter_ >= kStandingsInterval) {
    standingsCounter_ = 0;
    UpdateStandings(caller);
  }
  bool stretchOver = false;
  if (phase_ < kHomeStretch) {
    for (const RaceHorse& h : horses_) stretchOver |= h.position == kStretchEnd[phase_];
    if (stretchOver) NextPhase();
  } else {
    CheckFinish();
    if (finished_) return true;
  }
  // The step that changes the stretch moves no horse.
  if (!stretchOver)
    for (int32_t i = 0; i < kHorseCount; ++i) Move(i, caller);
  return finished_;
}

int32_t HorseRace::RunToEnd(RaceCaller* caller, int32_t maxSteps) {
  int32_t n = 0;
  while (!finished_ && n < maxSteps && Step(caller) == false) ++n;
  // This counts from Reset, so steps taken before this call are included.
  return steps_;
}

int32_t HorseRace::SurgingHorse() const {
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (horses_[i].surge) return i;
  return -1;
}

std::array<int32_t, kHorseCount> HorseRace::FinishingOrder() const {
  std::array<int32_t, kHorseCount> order{-1, -1, -1, -1, -1};
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (horses_[i].place >= 0 && horses_[i].place < kHorseCount) order[horses_[i].place] = i;
  return order;
}

PhotoPositions HorseRace::Photo() const {
  PhotoPositions pos{};
  for (int32_t i = 0; i < kHorseCount; ++i) {
    const int32_t s = horses_[i].snapshot;
    // The finish line lies at progress 105 + 39 = 144, which gives 10 here. Without a photo the
    // snapshots are -1 and come out as -1.
    pos[i] = (s - kPhotoOrigin < 0 || s == kPhotoOutOfPicture) ? -1 : s - kPhotoOrigin;
  }
  return pos;
}

void HorseRace::EnterPhoto() {
  // With this phase Step returns at once, before it could give the horses a new cycle.
  phase_ = kPhotoPhase;
  for (RaceHorse& h : horses_) h.running = false;
}

void HorseRace::Place(int32_t horse, int32_t position, int32_t progress) {
  horses_[horse].position = position;
  horses_[horse].progress = progress;
}

}  // namespace horse
