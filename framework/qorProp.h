#pragma once
// Props and actors. A prop is a view that lives: every frame its plane steps it,
// and it steps its script and then its animation cycle. An actor is a prop that
// also moves: after those it steps its motion. A prop owns its script and its
// cycle, an actor also its motion; giving it a new one deletes the old. A prop
// with none of them has nothing to step: its plane passes it by until it gets
// one (a prop whose class steps it some other way is stepped every frame).

#include <cstdint>

#include "framework/qorView.h"

class qorCycle;
class qorMotion;
class qorScript;

class qorProp : public qorView {
 public:
  static constexpr int32_t kDefaultCycleSpeed = 4;

  qorProp();
  /// Leaves the plane's step list and deletes its script and cycle.
  ~qorProp() override;

  /// Initialises the view and joins the front of the plane's step list.
  void Init() override;
  /// Props ignore input unless a subclass handles it.
  int32_t HandleEvent(qorEvent* event) override;
  /// Moves the prop to another plane, step list membership included.
  void SetPlane(qorPlane* plane) override;
  /// The script's step, then the cycle's.
  virtual void Step();

  /// Deletes the current script and attaches `script` (which enters state 0 at
  /// the prop's next step).
  void SetScript(qorScript* script);
  qorScript* GetScript() const { return script_; }
  /// Deletes the current cycle (the field is cleared first) and attaches `cycle`.
  void SetCycle(qorCycle* cycle);
  qorCycle* GetCycle() const { return cycle_; }

  /// Whether a step would do anything: a script or a cycle (an actor: or a
  /// motion) is attached, or the prop's class has a Step of its own.
  bool HasSomethingToStep() const;

  /// Ticks between two cel changes of the cycle.
  int32_t cycleSpeed = kDefaultCycleSpeed;

 protected:
  /// A script, cycle or motion is attached.
  virtual bool HasParts() const { return script_ || cycle_; }
  /// Tells the plane stepping the prop that it has something to step again.
  void WakeStepping();

  qorScript* script_ = nullptr;
  qorCycle* cycle_ = nullptr;

 private:
  friend class qorPlane;
  /// The plane whose step list holds the prop, and the prop's place in that
  /// list's order (smaller first), both kept by the plane.
  qorPlane* stepPlane_ = nullptr;
  int64_t stepOrder_ = 0;
};

class qorActor : public qorProp {
 public:
  static constexpr int32_t kDefaultMoveSpeed = 4;
  static constexpr int32_t kDefaultStepSize = 25;

  qorActor();
  /// Deletes its motion without cueing anyone.
  ~qorActor() override;

  /// The prop's step, then the motion's.
  void Step() override;

  /// Deletes the current motion and attaches `motion` (which reads the actor's
  /// position, move speed and step size).
  void SetMotion(qorMotion* motion);
  qorMotion* GetMotion() const { return motion_; }

  /// Ticks between two steps of the motion; 0 makes motions jump to their target.
  int32_t moveSpeed = kDefaultMoveSpeed;
  /// Pixels per motion step along the longer axis (0 stands for 25).
  int32_t stepSize = kDefaultStepSize;

 protected:
  bool HasParts() const override { return qorProp::HasParts() || motion_; }

  qorMotion* motion_ = nullptr;
};
