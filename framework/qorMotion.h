#pragma once
// Motions move an actor towards a target point (its origin, plane coordinates),
// one step per period of the actor's move speed. On arrival the actor is placed
// exactly on the target, the script that started the motion is cued and the
// motion removes itself. qorMoveTo goes in a straight line, qorOrbitalMotion
// along an inward spiral.

#include <cstdint>

#include "framework/qorObject.h"
#include "framework/qorScript.h"

class qorActor;

class qorMotion : public qorObject {
 public:
  /// Within this many pixels on both axes a motion has arrived.
  static constexpr int32_t kArrivalTolerance = 5;
  /// Step size used when the actor's is 0.
  static constexpr int32_t kDefaultStepSize = 25;

  explicit qorMotion(qorScript* caller = nullptr);
  /// Cues nobody: replacing or deleting a motion is not an arrival.
  ~qorMotion() override = default;
  qorMotion(const qorMotion&) = delete;
  qorMotion& operator=(const qorMotion&) = delete;

  /// A straight-line step once a move-speed period has passed; arrives within
  /// the tolerance.
  virtual void Step();
  /// Cues the caller, places the actor exactly on the target and removes the
  /// motion from it, which deletes it: nothing of it may be used afterwards.
  virtual void Arrive();
  /// Client := actor; plans the steps from its position, move speed and step size.
  virtual void Attach(qorActor* actor);

  void SetTarget(int32_t x, int32_t y) { targetX_ = x, targetY_ = y; }
  int32_t GetTargetX() const { return targetX_; }
  int32_t GetTargetY() const { return targetY_; }
  qorActor* GetClient() const { return client_; }
  qorScript* GetCaller() const { return caller_.Get(); }
  int32_t IsActive() const { return active_; }
  float GetStepX() const { return stepX_; }
  float GetStepY() const { return stepY_; }

 protected:
  static int32_t Now();
  /// A move-speed period has passed since the last step (and its time is taken).
  bool TimeToStep();
  /// Places the actor at (x, y), truncated, and arrives when that is close enough.
  void PlaceAndTest();

  qorActor* client_ = nullptr;
  qorCallerLink caller_;
  int32_t active_ = 0;
  int32_t targetX_ = 0;
  int32_t targetY_ = 0;
  float x_ = 0;
  float y_ = 0;
  float stepX_ = 0;
  float stepY_ = 0;
  int32_t lastTick_ = 0;
};

class qorMoveTo : public qorMotion {
 public:
  qorMoveTo(qorScript* caller, int32_t x, int32_t y) : qorMotion(caller) { SetTarget(x, y); }
};

/// An inward spiral onto its target: it starts ratio x radius to the right of
/// the centre and winds clockwise (on the screen) until the radius term is 0.
class qorOrbitalMotion : public qorMoveTo {
 public:
  static constexpr int32_t kDefaultSteps = 10;

  qorOrbitalMotion(qorScript* caller, int32_t centreX, int32_t centreY, int32_t radius);

  void Step() override;
  /// (1 - t x t) x radius.
  virtual float Radius();

  /// Steps := n and dt := 1 / n.
  void SetSteps(int32_t steps);
  void SetTurns(float turns) { turns_ = turns; }
  void SetRatio(float ratio) { ratio_ = ratio; }
  int32_t GetSteps() const { return steps_; }
  float GetT() const { return t_; }

 protected:
  int32_t radius_;
  float t_ = 0;
  float turns_ = 1.0f;
  int32_t steps_ = kDefaultSteps;
  float dt_ = 1.0f / kDefaultSteps;
  float ratio_ = 1.0f;
};
