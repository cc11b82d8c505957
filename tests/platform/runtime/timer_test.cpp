// Ticks, the frame throttle and window placement arithmetic.

#include <gtest/gtest.h>

#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"

namespace {

TEST(Timer, TicksAtClockValues) {
  const struct {
    uint64_t ms;
    uint64_t ticks;
  } cases[] = {{0, 0}, {16, 0}, {17, 1}, {33, 1}, {34, 2}, {1000, 60}, {60000, 3600}};
  for (const auto& c : cases) EXPECT_EQ(Timer::TicksAt(c.ms), c.ticks) << c.ms;
}

TEST(Timer, NoWrapAfterSixteenDays) {
  // A 32-bit product would fall back to 0 at 1,431,655,766 ms; ours counts on.
  const uint64_t ms = 1431655766;
  EXPECT_EQ(Timer::TicksAt(ms - 1), 85899345u);
  EXPECT_EQ(Timer::TicksAt(ms), 85899345u);
  EXPECT_GT(Timer::TicksAt(ms + 100), 85899345u);
  EXPECT_EQ(Timer::TicksAt(uint64_t{30} * 24 * 3600 * 1000), uint64_t{30} * 24 * 3600 * 60);
}

TEST(Timer, FirstMillisecondOfEachTick) {
  for (uint64_t tick = 0; tick < 500; ++tick) {
    const uint64_t ms = Timer::MillisecondsAtTick(tick);
    EXPECT_EQ(Timer::TicksAt(ms), tick);
    if (ms > 0) {
      EXPECT_EQ(Timer::TicksAt(ms - 1), tick - 1);
    }
  }
}

TEST(Timer, Throttle) {
  const struct {
    uint64_t start, end;
    uint32_t sleep;
  } cases[] = {
      {1000, 1009, 0},   // 1 ms left: no sleep
      {1000, 1003, 7},   // 3 ms in: sleep 7
      {1000, 1015, 0},   // took 15 ms
      {1000, 1008, 2},   // exactly 2 left
      {1000, 1000, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(Timer::ThrottleSleep(c.start, c.end), c.sleep) << c.end - c.start;
}

TEST(WindowPlacement, CentredInWorkArea) {
  const struct {
    const char* name;
    host::ScreenInfo screen;
    int32_t fx, fy;
    WindowPlacement expected;
  } cases[] = {
      {"1024x768", {1024, 768, 32, {0, 0, 1024, 768}}, 8, 30, {false, 188, 129, 648, 510}},
      // An 800x600 screen with a task bar: the work area is too short for frame and
      // 480 lines, so the window sits at the work area's top.
      {"800x600TaskBar", {800, 600, 32, {0, 0, 800, 570}}, 8, 100, {false, 76, 0, 648, 580}},
      {"WorkAreaOffset", {1280, 1024, 32, {0, 40, 1280, 1024}}, 8, 30, {false, 316, 277, 648, 510}},
      {"640x480Popup", {640, 480, 32, {0, 0, 640, 480}}, 8, 30, {true, 0, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    const WindowPlacement p = PlaceWindowed(c.screen, c.fx, c.fy);
    EXPECT_EQ(p.popup, c.expected.popup) << c.name;
    EXPECT_EQ(p.left, c.expected.left) << c.name;
    EXPECT_EQ(p.top, c.expected.top) << c.name;
    EXPECT_EQ(p.width, c.expected.width) << c.name;
    EXPECT_EQ(p.height, c.expected.height) << c.name;
  }
}

TEST(WindowPlacement, ViewportCentredNeverNegative) {
  const struct {
    int32_t w, h, left, top;
  } cases[] = {{640, 480, 0, 0}, {800, 600, 80, 60}, {801, 601, 80, 60}, {600, 400, 0, 0}, {1920, 1080, 640, 300}};
  for (const auto& c : cases) {
    const qorRECT vp = CentreViewport(c.w, c.h);
    EXPECT_EQ(vp.left, c.left);
    EXPECT_EQ(vp.top, c.top);
    EXPECT_EQ(vp.right - vp.left, 640);
    EXPECT_EQ(vp.bottom - vp.top, 480);
  }
}

TEST(WindowPlacement, StartMode) {
  EXPECT_FALSE(StartsWindowed("No", 1, 1024));  // DirectDraw defaults to 1: full screen
  EXPECT_TRUE(StartsWindowed("No", 0, 1024));
  EXPECT_TRUE(StartsWindowed("NO", 0, 1024));
  EXPECT_FALSE(StartsWindowed("Yes", 0, 1024));
  EXPECT_FALSE(StartsWindowed("No", 0, 640));  // a 640-wide desktop is always full screen
  EXPECT_DOUBLE_EQ(ParseGammaSetting("1.234"), 1.23);
  EXPECT_DOUBLE_EQ(ParseGammaSetting("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ParseGammaSetting("junk"), 0.0);
}

}  // namespace
