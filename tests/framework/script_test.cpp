// Scripts: states, waits, next states, sub-scripts, cues, the quit flag, and
// the caller links that must never dangle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"

namespace world {
namespace {

using Log = std::vector<std::string>;

class ScriptTest : public WorldTest {
 protected:
  /// Frames until the log grows or `limit` frames have run; the frames taken.
  int32_t FramesUntilLogged(size_t size, int32_t limit = 200) {
    for (int32_t n = 1; n <= limit; ++n) {
      Frame();
      if (log_.size() >= size) return n;
    }
    return -1;
  }
};

TEST_F(ScriptTest, AttachedScriptEntersStateZeroAtItsOwnersNextStep) {
  auto* script = new LogScript(&log_, "s");
  Room()->SetScript(script);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(script->GetState(), qorScript::kNotStarted);
  EXPECT_EQ(script->GetClient(), Room());
  Frame();
  EXPECT_EQ(log_, (Log{"s 0"}));
  Frames(5);  // no timer: it waits
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(ScriptTest, WakeAfterEndsAtTheFirstFrameAtLeastThatManyTicksLater) {
  int32_t entered[3] = {};
  Room()->SetScript(new LogScript(&log_, "s", nullptr, [&](LogScript& s, int32_t state) {
    entered[state] = Now();
    if (state == 0) s.WakeAfter(10);
    if (state == 1) s.WakeAfterSeconds(1);
  }));
  Frame();
  EXPECT_EQ(FramesUntilLogged(2), 10);
  EXPECT_EQ(FramesUntilLogged(3), 60);
  EXPECT_EQ(entered[1] - entered[0], 10);
  EXPECT_EQ(entered[2] - entered[1], 60);
}

TEST_F(ScriptTest, SetNextStateSkipsStatesAndWaitsForTheTimer) {
  Room()->SetScript(new LogScript(&log_, "s", nullptr, [](LogScript& s, int32_t state) {
    if (state < 2) s.WakeAfter(0);
    if (state == 2) {
      s.SetNextState(5);
      s.WakeAfter(30);
    }
  }));
  Frames(3);
  EXPECT_EQ(log_, (Log{"s 0", "s 1", "s 2"}));
  EXPECT_EQ(FramesUntilLogged(4), 30);
  EXPECT_EQ(log_.back(), "s 5");
}

TEST_F(ScriptTest, CancelTimerAfterWakeAfterLeavesTheScriptWaiting) {
  auto* script = new LogScript(&log_, "s", nullptr, [](LogScript& s, int32_t) {
    s.WakeAfter(0);
    s.CancelTimer();
  });
  Room()->SetScript(script);
  Frames(10);
  EXPECT_EQ(log_, (Log{"s 0"}));
  // Another object cues it: then it goes on.
  script->WakeAfter(0);
  Frame();
  EXPECT_EQ(log_, (Log{"s 0", "s 1"}));
}

TEST_F(ScriptTest, ASubScriptRunsInItsParentsPlaceAndCuesItWhenRemoved) {
  LogScript* parent = nullptr;
  LogScript* child = nullptr;
  parent = new LogScript(&log_, "parent", nullptr, [&](LogScript& s, int32_t state) {
    if (state == 0) {
      s.WakeAfter(1);  // ignored while the sub-script runs
      child = new LogScript(&log_, "child", &s, [](LogScript& c, int32_t) { c.WakeAfter(2); });
      s.SetSubScript(child);
    }
  });
  Room()->SetScript(parent);
  Frame();
  EXPECT_EQ(log_, (Log{"parent 0"}));
  EXPECT_EQ(child->GetClient(), parent);
  Frames(5);
  // The child entered 0 at the first step after it was attached, then every 2 ticks.
  EXPECT_EQ(log_, (Log{"parent 0", "child 0", "child 1", "child 2"}));
  // Advancing the parent advances the innermost script.
  parent->Advance();
  EXPECT_EQ(log_.back(), "child 3");
  log_.clear();
  parent->SetSubScript(nullptr);  // deleting the child cues the parent (its caller)
  EXPECT_EQ(log_, (Log{"child deleted"}));
  Frame();
  EXPECT_EQ(log_, (Log{"child deleted", "parent 1"}));
}

TEST_F(ScriptTest, AdvanceReachesTheInnermostSubScript) {
  auto* outer = new LogScript(&log_, "outer");
  auto* middle = new LogScript(&log_, "middle");
  auto* inner = new LogScript(&log_, "inner");
  Room()->SetScript(outer);
  outer->SetSubScript(middle);
  middle->SetSubScript(inner);
  outer->Advance();
  EXPECT_EQ(log_, (Log{"inner 0"}));
  EXPECT_EQ(outer->GetState(), qorScript::kNotStarted);
  EXPECT_EQ(middle->GetState(), qorScript::kNotStarted);
}

TEST_F(ScriptTest, WhileQuittingTimersRunOutButNoStateIsEntered) {
  auto* script = new LogScript(&log_, "s", nullptr, [](LogScript& s, int32_t) { s.WakeAfter(1); });
  Room()->SetScript(script);
  Frame();
  EXPECT_EQ(log_, (Log{"s 0"}));
  Game().Quit(1);
  ASSERT_TRUE(Game().IsQuitting());
  Frame();
  EXPECT_EQ(log_, (Log{"s 0"}));
  EXPECT_FALSE(script->HasTimer());  // consumed
}

TEST_F(ScriptTest, TheGameScriptStepsBeforeTheRoom) {
  Room()->SetScript(new LogScript(&log_, "room"));
  Game().SetScript(new LogScript(&log_, "game"));
  Frame();
  EXPECT_EQ(log_, (Log{"game 0", "room 0"}));
  Game().SetScript(nullptr);
  EXPECT_EQ(log_.back(), "game deleted");
}

TEST_F(ScriptTest, DeletingAPropWhoseScriptHasACallerCuesTheCaller) {
  auto* waiting = new LogScript(&log_, "room");
  Room()->SetScript(waiting);
  Frame();
  auto* prop = new qorProp();
  prop->Init();
  prop->SetScript(new LogScript(&log_, "prop", waiting));
  Frame();
  EXPECT_EQ(log_, (Log{"room 0", "prop 0"}));
  delete prop;
  Frame();
  EXPECT_EQ(log_, (Log{"room 0", "prop 0", "prop deleted", "room 1"}));
}

// A script may be the caller of several objects at once; only the most recent
// one is its "cued by". Whichever way round they die, nothing keeps a pointer
// to a script that is gone.
TEST_F(ScriptTest, EveryLinkToADeletedCallerIsCleared) {
  auto* caller = new LogScript(&log_, "caller");
  auto* first = new LogScript(&log_, "first", caller);
  auto* second = new LogScript(&log_, "second", caller);
  auto* prop = new qorProp();
  prop->Init();
  prop->SetCycle(new qorForward(caller));
  auto* actor = new qorActor();
  actor->Init();
  actor->SetMotion(new qorMoveTo(caller, 100, 100));
  EXPECT_EQ(first->GetCaller(), caller);
  EXPECT_EQ(second->GetCaller(), caller);

  delete caller;
  EXPECT_EQ(first->GetCaller(), nullptr);
  EXPECT_EQ(second->GetCaller(), nullptr);
  EXPECT_EQ(prop->GetCycle()->GetCaller(), nullptr);
  EXPECT_EQ(actor->GetMotion()->GetCaller(), nullptr);
  delete first;  // would cue the deleted caller without the fix
  delete second;
  Frames(30);  // the motion arrives and cues nobody
  EXPECT_EQ(actor->GetMotion(), nullptr);
  delete prop;
  delete actor;

  // The other way round: the callees go first, the caller is cued by each.
  log_.clear();
  auto* parent = new LogScript(&log_, "parent");
  auto* a = new LogScript(&log_, "a", parent);
  auto* b = new LogScript(&log_, "b", parent);
  delete a;
  EXPECT_TRUE(parent->HasTimer());
  parent->CancelTimer();
  delete b;
  EXPECT_TRUE(parent->HasTimer());
  delete parent;
}

}  // namespace
}  // namespace world
