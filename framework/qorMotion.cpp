#include "framework/qorMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/qorGame.h"
#include "framework/qorProp.h"

namespace {
/// The spiral's full turn: 6.28, not two pi. The places where existing spirals
/// (the roulette marker's) pass depend on it.
constexpr double kTurn = 6.28;
}  // namespace

int32_t qorMotion::Now() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

qorMotion::qorMotion(qorScript* caller) : caller_(caller) {}

void qorMotion::Attach(qorActor* actor) {
  client_ = actor;
  active_ = 1;
  x_ = static_cast<float>(actor->GetX());
  y_ = static_cast<float>(actor->GetY());
  stepX_ = static_cast<float>(targetX_) - x_;
  stepY_ = static_cast<float>(targetY_) - y_;
  const int32_t size = actor->stepSize == 0 ? kDefaultStepSize : std::abs(actor->stepSize);
  const int32_t longer = std::max(std::abs(static_cast<int32_t>(stepX_)), std::abs(static_cast<int32_t>(stepY_)));
  int32_t steps = longer / size;
  if (steps == 0 || actor->moveSpeed == 0) steps = 1;
  stepX_ /= static_cast<float>(steps);
  stepY_ /= static_cast<float>(steps);
  lastTick_ = Now();
}

bool qorMotion::TimeToStep() {
  if (std::abs(Now() - lastTick_) < client_->moveSpeed) return false;
  lastTick_ = Now();
  return true;
}

void qorMotion::PlaceAndTest() {
  const int32_t px = static_cast<int32_t>(x_), py = static_cast<int32_t>(y_);
  client_->SetPosition(px, py);
  if (std::abs(px - targetX_) < kArrivalTolerance && std::abs(py - targetY_) < kArrivalTolerance) Arrive();
}

void qorMotion::Step() {
  if (!active_ || !TimeToStep()) return;
  x_ += stepX_;
  y_ += stepY_;
  PlaceAndTest();
}

void qorMotion::Arrive() {
  caller_.Cue();
  active_ = 0;
  client_->SetPosition(targetX_, targetY_);
  client_->SetMotion(nullptr);  // deletes this motion
}

qorOrbitalMotion::qorOrbitalMotion(qorScript* caller, int32_t centreX, int32_t centreY, int32_t radius)
    : qorMoveTo(caller, centreX, centreY), radius_(radius) {}

void qorOrbitalMotion::SetSteps(int32_t steps) {
  steps_ = steps > 0 ? steps : 1;
  dt_ = 1.0f / static_cast<float>(steps_);
}

float qorOrbitalMotion::Radius() { return (1.0f - t_ * t_) * static_cast<float>(radius_); }

void qorOrbitalMotion::Step() {
  if (!active_ || !TimeToStep()) return;
  if (client_->moveSpeed == 0) t_ = 1.0f - dt_;
  t_ += dt_;
  const float r = Radius();
  const double angle = static_cast<double>(turns_) * kTurn * static_cast<double>(t_);
  x_ = static_cast<float>(std::cos(angle) * static_cast<double>(ratio_ * r) + targetX_);
  y_ = static_cast<float>(std::sin(angle) * static_cast<double>(r) + targetY_);
  // The spiral ends on its centre once t has reached 1, even when float steps
  // leave t a hair short or carry it past; a spiral carried past 1 would wind
  // outwards again and never arrive.
  if (t_ >= 1.0f - dt_ * 1e-3f) {
    x_ = static_cast<float>(targetX_);
    y_ = static_cast<float>(targetY_);
  }
  PlaceAndTest();
}
