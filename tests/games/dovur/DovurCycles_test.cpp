// The vault cabinet's moving parts, tick by tick: the combination wheel's
// runs wrapping round its ten positions, the beacons' lit phases, the pay
// table's chase down each coin column, and a button's pressed glow.

#include <gtest/gtest.h>

#include <vector>

#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "games/dovur/DovurParts.h"
#include "games/dovur/DovurResources.h"
#include "tests/support/World.h"

namespace world {
namespace {

// A view number of the test's own; each wheel test strip is built for it with MakeStrip.
constexpr int32_t kWheel = 910;

class DovurCyclesTest : public WorldTest {
 protected:
  // Returns a visible prop that the calling test must delete.
  qorProp* MakeProp(int32_t view, int32_t cel) {
    auto* prop = new qorProp();
    prop->SetView(view);
    prop->Init();
    prop->Show();
    prop->SetCel(cel);
    // At speed 1 the cycle steps on each frame, so the frame counts below are also step counts.
    prop->cycleSpeed = 1;
    return prop;
  }
  /// The cels shown over `frames` frames and the frame of the first cue.
  std::vector<int32_t> Run(qorProp* prop, int32_t frames, CueCounter& caller, int32_t* cuedAt) {
    std::vector<int32_t> shown;
    *cuedAt = 0;
    // Frames count from 1, which leaves 0 in cuedAt to mean that no cue came. The cel is read
    // after the frame has run, so the starting cel is not in the list.
    for (int32_t f = 1; f <= frames; ++f) {
      Frame();
      shown.push_back(prop->GetCel());
      if (caller.cues > 0 && *cuedAt == 0) *cuedAt = f;
    }
    return shown;
  }
};

TEST_F(DovurCyclesTest, TheWheelRunsRoundPastItsEndsToTheStopAndCues) {
  MakeStrip(kWheel, 10);
  struct Case {
    bool forward;
    int32_t start, end;
    std::vector<int32_t> shown;
    int32_t cuedAt;
  };
  // Reverse from 2 to 7 passes 1, 0, 9, 8 and reaches 7 on frame 5, the frame of the cue. The
  // repeated last cel checks that the wheel then stays put.
  const Case cases[] = {
      {false, 2, 7, {1, 0, 9, 8, 7, 7}, 5},
      {true, 8, 1, {9, 0, 1, 1}, 3},
      {true, 3, 5, {4, 5, 5}, 2},
  };
  for (const Case& c : cases) {
    qorProp* wheel = MakeProp(kWheel, c.start);
    // A fresh counter for each case: Run looks for cues above zero, so one left from an earlier
    // case would read as a cue on frame 1.
    CueCounter caller;
    if (c.forward) wheel->SetCycle(new DovurCycleForwardTo(c.end, &caller));
    else wheel->SetCycle(new DovurCycleReverseTo(c.end, &caller));
    int32_t cuedAt = 0;
    EXPECT_EQ(Run(wheel, static_cast<int32_t>(c.shown.size()), caller, &cuedAt), c.shown) << c.start << "->" << c.end;
    EXPECT_EQ(cuedAt, c.cuedAt);
    EXPECT_EQ(wheel->GetCycle(), nullptr);
    delete wheel;
  }
}

TEST_F(DovurCyclesTest, TheBeaconsFlashTheirCountOfLitPhasesOrForever) {
  MakeStrip(dovurres::kWinLight, 1);
  MakeStrip(dovurres::kWinLightLit, 1);
  qorProp* light = MakeProp(dovurres::kWinLight, 0);
  light->SetCycle(new DovurFlashCycle(8, 0, 0));
  int32_t lit = 0, frames = 0;
  // The limit of 100 keeps a cycle that never finishes from hanging the test.
  while (light->GetCycle() != nullptr && frames < 100) {
    Frame();
    ++frames;
    if (light->GetView() == dovurres::kWinLightLit) ++lit;
  }
  EXPECT_EQ(lit, 8);
  // Eight lit frames alternate with eight unlit ones, and the light is hidden at the end.
  EXPECT_EQ(frames, 16);
  EXPECT_FALSE(light->IsVisible());
  light->Show();
  // A count of -1 has no end: the cycle is still attached after 200 frames, so the test takes it
  // off itself.
  light->SetCycle(new DovurFlashCycle(-1, 0, 1));
  Frames(200);
  EXPECT_NE(light->GetCycle(), nullptr);
  EXPECT_TRUE(light->IsVisible());
  light->SetCycle(nullptr);
  delete light;
}

TEST_F(DovurCyclesTest, TheChaseRunsDownEachCoinColumnInTurn) {
  for (int32_t k = 0; k < 3; ++k) MakeStrip(dovurres::kPayLamp + k, dovurres::kRows);
  qorProp* lamp = MakeProp(dovurres::kPayLamp, 0);
  lamp->SetCycle(new DovurPayoutCycle());
  std::vector<int32_t> views;
  // The view is noted before each frame, whenever the cel is 0, so the start counts too. The extra
  // pass catches the wrap back to the first column.
  for (int32_t f = 0; f < 3 * dovurres::kRows + 1; ++f) {
    if (lamp->GetCel() == 0) views.push_back(lamp->GetView());
    Frame();
  }
  EXPECT_EQ(views, (std::vector<int32_t>{dovurres::kPayLamp, dovurres::kPayLamp + 1, dovurres::kPayLamp + 2,
                                         dovurres::kPayLamp}));
  lamp->SetCycle(nullptr);
  delete lamp;
}

TEST_F(DovurCyclesTest, AButtonGlowsWhileHeldAndCashOutHasNoGlow) {
  MakeStrip(dovurres::kButtonViews[1], 3, 20);
  MakeStrip(dovurres::kPressedGlow + 1, 1, 30);
  auto* betOne = new DovurButton(1);
  betOne->SetPlane(BasePlane());
  betOne->SetView(dovurres::kButtonViews[1]);
  betOne->Init();
  betOne->SetPosition(100, 100);
  betOne->Show();
  betOne->Enable();
  ASSERT_NE(betOne->Overlay(), nullptr);
  EXPECT_FALSE(betOne->Overlay()->IsVisible());
  Mouse(MOUSE_DOWN, 105, 105);
  EXPECT_TRUE(betOne->Overlay()->IsVisible());
  // Moving off the button puts the glow out before any release.
  Mouse(MOUSE_MOVE, 300, 300, 0);
  EXPECT_FALSE(betOne->Overlay()->IsVisible());
  Mouse(MOUSE_MOVE, 106, 106, MOD_LEFT_BUTTON);
  Mouse(MOUSE_UP, 106, 106);
  EXPECT_FALSE(betOne->Overlay()->IsVisible());
  delete betOne;
  DovurButton cashOut(3);
  cashOut.SetPlane(BasePlane());
  // Only the strip of button 1 was built, so cash out borrows its view; the missing overlay
  // therefore comes from the button's index, 3.
  cashOut.SetView(dovurres::kButtonViews[1]);
  cashOut.Init();
  EXPECT_EQ(cashOut.Overlay(), nullptr);
}

}  // namespace
}  // namespace world
