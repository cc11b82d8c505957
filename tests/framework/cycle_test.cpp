// Animation cycles, tick by tick: which cel each frame shows, when the caller
// is cued and when the cycle removes itself.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"

namespace world {
namespace {

/// Pictures stay cached: each strip length gets a picture of its own.
constexpr int32_t kStrip = 100;

class CycleTest : public WorldTest {
 protected:
  qorProp* MakeProp(int32_t cels, int32_t startCel, int32_t speed) {
    MakeStrip(kStrip + cels, cels);
    auto* prop = new qorProp();
    prop->SetView(kStrip + cels);
    prop->Init();
    prop->Show();
    prop->SetCel(startCel);
    prop->cycleSpeed = speed;
    return prop;
  }
};

struct CycleCase {
  const char* name;
  std::function<qorCycle*(qorScript* caller)> make;
  int32_t cels;
  int32_t startCel;
  /// The cel after each frame.
  std::vector<int32_t> cels_shown;
  /// Frames (1-based) in which the caller was cued.
  std::vector<int32_t> cueFrames;
  /// Frame in which the cycle removed itself, 0 for never.
  int32_t endFrame;
};

TEST_F(CycleTest, EachKindShowsItsCelsAndCuesOnTime) {
  const CycleCase cases[] = {
      {"forward wraps and never cues", [](qorScript* c) { return new qorForward(c); }, 3, 0,
       {1, 2, 0, 1, 2, 0, 1}, {}, 0},
      {"forward with cue cues at each wrap", [](qorScript* c) { return new qorForwardWithCue(c); }, 3, 0,
       {1, 2, 0, 1, 2, 0}, {3, 6}, 0},
      {"reverse wraps to the last cel", [](qorScript* c) { return new qorReverse(c); }, 3, 0,
       {2, 1, 0, 2, 1, 0}, {}, 0},
      {"reverse with cue", [](qorScript* c) { return new qorReverseWithCue(c); }, 3, 1,
       {0, 2, 1, 0, 2}, {2, 5}, 0},
      {"cycle to, by itself, never moves", [](qorScript* c) { return new qorCycleTo(c); }, 4, 2,
       {2, 2, 2, 2}, {}, 0},
      {"forward to cel 3 from cel 1", [](qorScript* c) { return new qorCycleForwardTo(3, c); }, 4, 1,
       {2, 3, 3, 3}, {2}, 2},
      {"reverse to cel 1 from cel 3", [](qorScript* c) { return new qorCycleReverseTo(1, c); }, 4, 3,
       {2, 1, 1}, {2}, 2},
      {"reverse to its default cel 0", [](qorScript* c) { return new qorCycleReverseTo(c); }, 4, 2,
       {1, 0, 0}, {2}, 2},
      {"beg loop runs back to cel 0", [](qorScript* c) { return new qorBegLoop(c); }, 4, 3,
       {2, 1, 0, 0}, {3}, 3},
      {"end loop runs on to the last cel", [](qorScript* c) { return new qorEndLoop(c); }, 4, 0,
       {1, 2, 3, 3}, {3}, 3},
      {"end loop started on the last cel never ends", [](qorScript* c) { return new qorEndLoop(c); }, 4, 3,
       {3, 3, 3, 3, 3}, {}, 0},
      {"oscillate holds each end cel two periods", [](qorScript*) { return new qorOscillate(); }, 4, 0,
       {1, 2, 3, 3, 2, 1, 0, 0, 1, 2}, {}, 0},
  };
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.name);
    qorProp* prop = MakeProp(c.cels, c.startCel, 1);
    CueCounter caller;
    qorCycle* cycle = c.make(&caller);
    prop->SetCycle(cycle);
    std::vector<int32_t> shown, cues;
    int32_t ended = 0;
    for (int32_t frame = 1; frame <= static_cast<int32_t>(c.cels_shown.size()); ++frame) {
      const int32_t before = caller.cues;
      Frame();
      shown.push_back(prop->GetCel());
      if (caller.cues != before) cues.push_back(frame);
      if (!ended && prop->GetCycle() == nullptr) ended = frame;
    }
    EXPECT_EQ(shown, c.cels_shown);
    EXPECT_EQ(cues, c.cueFrames);
    EXPECT_EQ(ended, c.endFrame);
    delete prop;
  }
}

TEST_F(CycleTest, TheCycleSpeedIsThePeriodInTicks) {
  for (const int32_t speed : {0, 1, 4}) {
    SCOPED_TRACE(speed);
    qorProp* prop = MakeProp(20, 0, speed);
    prop->SetCycle(new qorForward(nullptr));
    std::vector<int32_t> shown;
    for (int i = 0; i < 12; ++i) {
      Frame();
      shown.push_back(prop->GetCel());
    }
    const int32_t period = speed == 0 ? 1 : speed;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], (i + 1) / period) << "frame " << i + 1;
    delete prop;
  }
}

TEST_F(CycleTest, FlashShowsTheClientCountTimesThenHidesItAndGoes) {
  qorProp* prop = MakeProp(1, 0, 1);
  prop->SetCycle(new qorFlash(2, 0, 0));
  std::vector<int32_t> visible;
  for (int i = 0; i < 4; ++i) {
    Frame();
    visible.push_back(prop->IsVisible());
  }
  // Hide, show, hide, show (the count reaches 0) and at once hidden for good.
  EXPECT_EQ(visible, (std::vector<int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(prop->GetCycle(), nullptr);
  delete prop;

  prop = MakeProp(1, 0, 1);
  prop->SetCycle(new qorFlash(1, 1, 0));  // stays visible at the end
  Frames(2);
  EXPECT_TRUE(prop->IsVisible());
  EXPECT_EQ(prop->GetCycle(), nullptr);
  delete prop;

  prop = MakeProp(1, 0, 1);
  prop->SetCycle(new qorFlash(0, 0, 0));  // count 0 ends at its first step
  Frame();
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_FALSE(prop->IsVisible());
  delete prop;

  prop = MakeProp(1, 0, 1);
  prop->SetCycle(new qorFlash(0, 0, 1));  // for ever
  Frames(9);
  EXPECT_NE(prop->GetCycle(), nullptr);
  EXPECT_FALSE(prop->IsVisible());  // odd number of toggles
  delete prop;
}

TEST_F(CycleTest, RandomCyclePicksEveryCelOfTheLoopOncePerPeriod) {
  qorProp* prop = MakeProp(4, 0, 2);
  prop->SetCycle(new qorRandomCycle());
  std::set<int32_t> seen;
  int32_t changesOnOddFrames = 0;
  int32_t previous = prop->GetCel();
  for (int frame = 1; frame <= 200; ++frame) {
    Frame();
    const int32_t cel = prop->GetCel();
    ASSERT_GE(cel, 0);
    ASSERT_LE(cel, 3);
    seen.insert(cel);
    if (cel != previous && frame % 2 == 1) ++changesOnOddFrames;
    previous = cel;
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(changesOnOddFrames, 0);  // a new cel only once a period has passed
  delete prop;
}

TEST_F(CycleTest, TheWrapPointIsTheLoopShownAtAttach) {
  MakeLoops(kStrip, {{{8, 8, 0, 0, 0xff0000}, {8, 8, 0, 0, 0xff0000}},
                       {{8, 8, 0, 0, 0xff}, {8, 8, 0, 0, 0xff}, {8, 8, 0, 0, 0xff}, {8, 8, 0, 0, 0xff}}});
  auto* prop = new qorProp();
  prop->SetView(kStrip);  // two loops, of 2 and 4 cels
  prop->Init();
  prop->cycleSpeed = 1;
  prop->SetCycle(new qorForward(nullptr));
  prop->SetLoop(1);  // four cels now, but the cycle wraps after cel 1
  std::vector<int32_t> shown;
  for (int i = 0; i < 4; ++i) {
    Frame();
    shown.push_back(prop->GetCel());
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 0, 1, 0}));
  delete prop;
}

TEST_F(CycleTest, ACycleReplacedInTheScriptStepsInTheSameFrame) {
  qorProp* prop = MakeProp(4, 0, 0);  // speed 0: a cycle moves at every step
  prop->SetCycle(new qorReverse(nullptr));
  prop->SetScript(new LogScript(&log_, "s", nullptr, [prop](LogScript&, int32_t state) {
    if (state == 0) prop->SetCycle(new qorForward(nullptr));
  }));
  Frame();
  // The reverse cycle was deleted before it ever stepped; the forward one moved.
  EXPECT_EQ(prop->GetCel(), 1);
  delete prop;
}

TEST_F(CycleTest, AHiddenPropStillCycles) {
  qorProp* prop = MakeProp(4, 0, 1);
  prop->Hide();
  prop->SetCycle(new qorForward(nullptr));
  Frames(2);
  EXPECT_EQ(prop->GetCel(), 2);
  delete prop;
}

TEST_F(CycleTest, ACycleWhoseCallerIsGoneFinishesWithoutCueingIt) {
  qorProp* prop = MakeProp(4, 0, 1);
  auto* caller = new CueCounter();
  prop->SetCycle(new qorEndLoop(caller));
  delete caller;
  EXPECT_EQ(prop->GetCycle()->GetCaller(), nullptr);
  Frames(4);  // reaches the end cel and finishes; nothing is cued
  EXPECT_EQ(prop->GetCycle(), nullptr);
  EXPECT_EQ(prop->GetCel(), 3);
  delete prop;
}

}  // namespace
}  // namespace world
