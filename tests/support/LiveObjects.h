#pragma once
// What a round of play leaves alive: a dialog opened and closed, a room entered
// and left. The round runs once to load what stays cached (fonts, pictures),
// then again and again, and after each the live-object count must come back to
// where the first left it. The room goes on stepping meanwhile (a click's sound
// lives until it has played), so each round waits, with a generous limit, for
// the count. Cached resources nothing holds are let go before each count: the
// cache frees them in its own time, and that is no one's leak.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/system/Object.h"

namespace liveobjects {

inline constexpr int32_t kRounds = 8;
inline constexpr int32_t kSteadyFrames = 30;

/// The objects alive once the caches have let go of what nothing holds.
inline int32_t LiveCount() {
  if (VApplication* app = GetApplication()) app->PurgeResources(0);
  return Object::GetLiveCount();
}

/// Runs `frame` until `live` objects are alive (-1: until the count stays put
/// over kSteadyFrames frames); false when the limit passes first.
inline bool Settle(int32_t live, const std::function<void()>& frame) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int32_t last = -1, steady = 0;
  while (std::chrono::steady_clock::now() < limit) {
    frame();
    const int32_t now = LiveCount();
    if (live >= 0 && now == live) return true;
    steady = now == last ? steady + 1 : 0;
    last = now;
    if (live < 0 && steady >= kSteadyFrames) return true;
  }
  return false;
}

/// Runs `round` once, then `rounds` times more, each followed by frames until
/// the count is back to the first's; a fatal failure inside a round stops it.
inline void ExpectNothingLeftBy(const char* what, const std::function<void()>& round,
                                const std::function<void()>& frame, int32_t rounds = kRounds) {
  SCOPED_TRACE(what);
  round();
  if (::testing::Test::HasFatalFailure()) return;
  Settle(-1, frame);
  const int32_t live = LiveCount();
  for (int32_t i = 0; i < rounds; ++i) {
    round();
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(Settle(live, frame)) << "round " << i << ": " << LiveCount() << " live, " << live
                                     << " before";
  }
}

/// One way a dialog is up when its room goes: named, and opened once the room
/// is entered.
struct Visit {
  const char* what;
  std::function<void()> open;
};

/// Each visit, time after time: `enter` the room, open the visit's dialog,
/// `leave` the room; the count after leaving must come back each time.
inline void ExpectVisitsLeaveNothing(const std::vector<Visit>& visits, const std::function<void()>& enter,
                                     const std::function<void()>& leave, const std::function<void()>& frame) {
  for (const Visit& visit : visits) {
    ExpectNothingLeftBy(
        visit.what,
        [&] {
          enter();
          if (::testing::Test::HasFatalFailure()) return;
          visit.open();
          if (::testing::Test::HasFatalFailure()) return;
          leave();
        },
        frame);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace liveobjects
