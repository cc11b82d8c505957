// A plane's step: the members of its step list are stepped in list order (the
// last to join first), each once a frame while it has a script, a cycle or a
// motion, or a Step of its own; a member that joins during a step waits for the
// next, one that leaves before its turn is not stepped, one that gets a script
// before its turn is stepped in the same frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorProp.h"

namespace world {
namespace {

using Log = std::vector<std::string>;

/// Logs its prop's name at every step it enters a state, wakes itself for the
/// next frame and runs the test's action (once, at its first step, when given).
class StepLog : public qorScript {
 public:
  StepLog(Log* log, std::string name, std::function<void()> first = {})
      : log_(log), name_(std::move(name)), first_(std::move(first)) {}
  void EnterState(int32_t state) override {
    qorScript::EnterState(state);
    log_->push_back(name_);
    WakeAfter(0);
    if (first_) std::exchange(first_, {})();
  }

 private:
  Log* log_;
  std::string name_;
  std::function<void()> first_;
};

/// A prop whose class steps it: logs every step, with or without a script.
class OwnStepProp : public qorProp {
 public:
  OwnStepProp(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Step() override {
    log_->push_back(name_ + " own");
    qorProp::Step();
  }

 private:
  Log* log_;
  std::string name_;
};

class PlaneStepTest : public WorldTest {
 public:
  qorPlane* Plane() { return BasePlane(); }
  /// An idle prop of the base plane; props made later step before it.
  qorProp* Make() {
    auto* prop = new qorProp();
    prop->Init();
    return prop;
  }
  /// Gives `prop` a script logging `name` (and doing `first` at its first step).
  void Log(qorProp* prop, const std::string& name, std::function<void()> first = {}) {
    prop->SetScript(new StepLog(&log_, name, std::move(first)));
  }
  /// The log of one frame.
  ::world::Log StepOnce() {
    log_.clear();
    Frame();
    return log_;
  }
};

// Idle members between the busy ones, some woken and put to sleep again: the
// busy ones step in list order every frame, and the idle ones are left out of
// the walk once it has found them idle.
TEST_F(PlaneStepTest, BusyMembersStepInListOrderAmongIdleOnes) {
  qorPlane* plane = BasePlane();
  Frame();
  const int32_t before = plane->GetAwakeCount();
  std::vector<qorProp*> props;
  for (int32_t i = 0; i < 12; ++i) props.push_back(Make());
  Log(props[0], "a");
  Log(props[5], "b");
  Log(props[11], "c");
  EXPECT_EQ(StepOnce(), (::world::Log{"c", "b", "a"}));
  EXPECT_EQ(plane->GetAwakeCount(), before + 3);
  props[5]->SetScript(nullptr);
  props[8]->SetCycle(new qorForward());
  Log(props[3], "d");
  EXPECT_EQ(StepOnce(), (::world::Log{"c", "d", "a"}));
  EXPECT_EQ(plane->GetAwakeCount(), before + 4);  // a, d, c and the cycling one
  Log(props[5], "b");
  Log(props[11], "c2");
  EXPECT_EQ(StepOnce(), (::world::Log{"c2", "b", "d", "a"}));
}

// While a member steps it changes the list: the walk goes on from where it
// was, whatever moved. Members are made so that the list reads (first to
// last) f, e, d, c, b, a; f, d and c have scripts, b too when busy, a and e
// none.
TEST_F(PlaneStepTest, ChangesDuringTheWalkKeepItOnCourse) {
  using Props = std::vector<qorProp*>;
  struct Case {
    const char* name;
    bool bBusy;
    /// What "c" does at its first step, given the props a .. f.
    std::function<void(PlaneStepTest&, Props&)> act;
    ::world::Log first, second;
  };
  const Case cases[] = {
      {"a later idle member woken is stepped this frame", false,
       [](PlaneStepTest& t, Props& p) { t.Log(p[0], "a"); },
       {"f", "d", "c", "a"}, {"f", "d", "c", "a"}},
      {"an earlier idle member woken waits for the next frame", false,
       [](PlaneStepTest& t, Props& p) { t.Log(p[4], "e"); },
       {"f", "d", "c"}, {"f", "e", "d", "c"}},
      {"a later member deleted is never stepped", true,
       [](PlaneStepTest&, Props& p) { delete std::exchange(p[1], nullptr); },
       {"f", "d", "c"}, {"f", "d", "c"}},
      {"an earlier member deleted leaves the next one stepped", true,
       [](PlaneStepTest&, Props& p) { delete std::exchange(p[3], nullptr); },
       {"f", "d", "c", "b"}, {"f", "c", "b"}},
      {"the stepping member leaving the list leaves the next one stepped", true,
       [](PlaneStepTest& t, Props& p) { t.Plane()->RemoveFromStepList(p[2]); },
       {"f", "d", "c", "b"}, {"f", "d", "b"}},
      {"a member made meanwhile joins the front and steps from the next frame", true,
       [](PlaneStepTest& t, Props& p) {
         p.push_back(t.Make());
         t.Log(p.back(), "g");
       },
       {"f", "d", "c", "b"}, {"g", "f", "d", "c", "b"}},
      {"a later member with its script taken away is not stepped", true,
       [](PlaneStepTest&, Props& p) { p[1]->SetScript(nullptr); },
       {"f", "d", "c"}, {"f", "d", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Props p;
    for (int32_t i = 0; i < 6; ++i) p.push_back(Make());  // a .. f
    Log(p[5], "f");
    Log(p[3], "d");
    Log(p[2], "c", [this, &c, &p] { c.act(*this, p); });
    if (c.bBusy) Log(p[1], "b");
    EXPECT_EQ(StepOnce(), c.first);
    EXPECT_EQ(StepOnce(), c.second);
    for (qorProp* prop : p) delete prop;
  }
}

// What wakes a member and what its class does: an own Step runs every frame
// with nothing attached, a cycle or a motion alone keeps a prop stepped, and
// one that finishes lets it sleep.
TEST_F(PlaneStepTest, OwnStepsCyclesAndMotionsAreStepped) {
  MakeStrip(300, 4);
  auto* own = new OwnStepProp(&log_, "own");
  own->Init();
  EXPECT_EQ(StepOnce(), (::world::Log{"own own"}));
  EXPECT_EQ(StepOnce(), (::world::Log{"own own"}));

  auto* cycling = new qorProp();
  cycling->SetView(300);
  cycling->Init();
  cycling->cycleSpeed = 0;
  Frame();
  cycling->SetCycle(new qorCycleForwardTo(2, nullptr));
  Frames(2);
  EXPECT_EQ(cycling->GetCel(), 2);  // one cel a step, then the cycle is gone
  EXPECT_EQ(cycling->GetCycle(), nullptr);

  auto* actor = new qorActor();
  actor->Init();
  actor->moveSpeed = 0;
  Frame();
  const int32_t awake = BasePlane()->GetAwakeCount();
  actor->SetMotion(new qorMoveTo(nullptr, 40, 30));
  Frame();
  EXPECT_EQ(actor->GetX(), 40);
  EXPECT_EQ(actor->GetY(), 30);
  Frame();
  EXPECT_EQ(BasePlane()->GetAwakeCount(), awake);  // asleep again once arrived
}

}  // namespace
}  // namespace world
