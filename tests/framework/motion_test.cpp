// Motions: straight-line steps, arrival within the tolerance and the exact
// landing, the cue on arrival, spirals, and the motions that end without one.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"

namespace world {
namespace {

class MotionTest : public WorldTest {
 protected:
  qorActor* MakeActor(int32_t x, int32_t y, int32_t moveSpeed, int32_t stepSize = 25) {
    auto* actor = new qorActor();
    actor->Init();
    actor->Show();
    actor->SetPosition(x, y);
    actor->moveSpeed = moveSpeed;
    actor->stepSize = stepSize;
    return actor;
  }
  /// Runs frames until the actor's motion is gone; the positions after each
  /// frame in which the actor moved.
  std::vector<std::pair<int32_t, int32_t>> Run(qorActor* actor, int32_t limit = 400) {
    std::vector<std::pair<int32_t, int32_t>> path;
    for (int32_t i = 0; i < limit && actor->GetMotion(); ++i) {
      const auto before = std::make_pair(actor->GetX(), actor->GetY());
      Frame();
      const auto now = std::make_pair(actor->GetX(), actor->GetY());
      if (now != before || !actor->GetMotion()) path.push_back(now);
    }
    return path;
  }
};

using Path = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(MotionTest, StraightLineStepsCoverTheStepSizeAlongTheLongerAxis) {
  qorActor* actor = MakeActor(0, 0, 4);
  CueCounter caller;
  actor->SetMotion(new qorMoveTo(&caller, 100, 30));
  EXPECT_FLOAT_EQ(actor->GetMotion()->GetStepX(), 25.0f);
  EXPECT_FLOAT_EQ(actor->GetMotion()->GetStepY(), 7.5f);
  const int32_t start = Now();
  const Path path = Run(actor);
  EXPECT_EQ(path, (Path{{25, 7}, {50, 15}, {75, 22}, {100, 30}}));
  EXPECT_EQ(Now() - start, 16);  // one step per 4 ticks
  EXPECT_EQ(caller.cues, 1);
  delete actor;
}

TEST_F(MotionTest, ArrivalTable) {
  struct Case {
    const char* name;
    int32_t fromX, fromY, toX, toY, moveSpeed, stepSize;
    Path path;
  };
  const Case cases[] = {
      {"a short move is one step", 0, 0, 10, 0, 4, 25, {{10, 0}}},
      {"move speed 0 jumps at the first step", 0, 0, 300, 200, 0, 25, {{300, 200}}},
      {"the target where the actor stands", 40, 40, 40, 40, 4, 25, {{40, 40}}},
      // Steps of 3.33: at 6 the actor is within 5 of 10, so it arrives and lands on 10.
      {"within the tolerance it lands exactly", 0, 0, 10, 0, 4, 3, {{3, 0}, {10, 0}}},
      {"a negative step size counts as its size", 0, 0, 0, 50, 4, -25, {{0, 25}, {0, 50}}},
      {"step size 0 stands for 25", 100, 0, 0, 0, 4, 0, {{75, 0}, {50, 0}, {25, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qorActor* actor = MakeActor(c.fromX, c.fromY, c.moveSpeed, c.stepSize);
    CueCounter caller;
    actor->SetMotion(new qorMoveTo(&caller, c.toX, c.toY));
    EXPECT_EQ(Run(actor), c.path);
    EXPECT_EQ(caller.cues, 1);
    EXPECT_EQ(actor->GetX(), c.toX);
    EXPECT_EQ(actor->GetY(), c.toY);
    delete actor;
  }
}

TEST_F(MotionTest, ThePositionIsTheViewsOriginWhateverItsCelOffset) {
  MakeLoops(300, {{{10, 10, -5, -7, 0xff00}}});
  qorActor* actor = MakeActor(0, 0, 0);
  actor->SetView(300);  // loads at once: the actor is initialised
  CueCounter caller;
  actor->SetMotion(new qorMoveTo(&caller, 50, 60));
  Run(actor);
  EXPECT_EQ(actor->GetX(), 50);
  EXPECT_EQ(actor->GetY(), 60);
  EXPECT_EQ(actor->GetRect(), qorRECT(45, 53, 55, 63));
  delete actor;
}

TEST_F(MotionTest, AnOrbitalMotionSpiralsOntoItsCentre) {
  qorActor* actor = MakeActor(0, 0, 1);
  CueCounter caller;
  auto* orbit = new qorOrbitalMotion(&caller, 320, 240, 200);
  orbit->SetSteps(20);
  orbit->SetTurns(1.5f);
  actor->SetMotion(orbit);
  const Path path = Run(actor);
  ASSERT_FALSE(path.empty());
  EXPECT_LE(path.size(), 20u);
  EXPECT_EQ(path.back(), std::make_pair(320, 240));
  EXPECT_EQ(caller.cues, 1);
  // It starts on the right of the centre and winds inwards.
  EXPECT_GT(path.front().first, 320 + 150);
  double last = 1e9;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const double d = std::hypot(path[i].first - 320, path[i].second - 240);
    EXPECT_LT(d, last + 2.0) << "step " << i;
    last = d;
  }
  delete actor;

  // Ten default steps arrive within ten periods; move speed 0 ends at once.
  for (const int32_t speed : {4, 0}) {
    actor = MakeActor(0, 0, speed);
    CueCounter again;
    actor->SetMotion(new qorOrbitalMotion(&again, 100, 100, 50));
    const int32_t start = Now();
    Run(actor);
    EXPECT_LE(Now() - start, speed == 0 ? 1 : 10 * speed);
    EXPECT_EQ(again.cues, 1);
    EXPECT_EQ(actor->GetX(), 100);
    EXPECT_EQ(actor->GetY(), 100);
    delete actor;
  }
}

TEST_F(MotionTest, ReplacingOrDeletingAMotionCuesNobody) {
  CueCounter caller;
  qorActor* actor = MakeActor(0, 0, 4);
  actor->SetMotion(new qorMoveTo(&caller, 500, 0));
  Frames(8);
  actor->SetMotion(new qorMoveTo(nullptr, 0, 0));
  EXPECT_EQ(caller.cues, 0);
  actor->SetMotion(new qorMoveTo(&caller, 500, 0));
  Frames(4);
  delete actor;  // deleting the actor deletes the motion
  EXPECT_EQ(caller.cues, 0);
}

TEST_F(MotionTest, AnActorWithoutMotionStepsLikeAProp) {
  qorActor* actor = MakeActor(0, 0, 4);
  actor->SetScript(new LogScript(&log_, "actor"));
  Frame();
  EXPECT_EQ(log_, (std::vector<std::string>{"actor 0"}));
  delete actor;
}

}  // namespace
}  // namespace world
