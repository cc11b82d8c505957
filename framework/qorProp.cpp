#include "framework/qorProp.h"

#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorPlane.h"
#include "framework/qorScript.h"

qorProp::qorProp() = default;

qorProp::~qorProp() {
  if (stepPlane_) stepPlane_->RemoveFromStepList(this);
  SetScript(nullptr);
  SetCycle(nullptr);
}

void qorProp::Init() {
  qorView::Init();
  if (plane_) plane_->AddToStepList(this);
}

int32_t qorProp::HandleEvent(qorEvent*) { return 0; }

void qorProp::SetPlane(qorPlane* plane) {
  // Without this the old plane would go on stepping the prop, and would delete
  // it (or step a freed prop) when one of the two planes goes first.
  if (stepPlane_) stepPlane_->RemoveFromStepList(this);
  qorView::SetPlane(plane);
  if (plane_ && inited_) plane_->AddToStepList(this);
}

void qorProp::Step() {
  if (script_) script_->Step();
  if (cycle_) cycle_->Step();
}

void qorProp::SetScript(qorScript* script) {
  if (!qorReplaceOwned(script_, script) || !script_) return;
  script_->Attach(this);
  WakeStepping();
}

void qorProp::SetCycle(qorCycle* cycle) {
  if (!qorReplaceOwned(cycle_, cycle) || !cycle_) return;
  cycle_->Attach(this);
  WakeStepping();
}

void qorProp::WakeStepping() {
  if (stepPlane_) stepPlane_->WakeProp(this);
}

bool qorProp::HasSomethingToStep() const {
  if (HasParts()) return true;
#if defined(__GNUC__) && !defined(__clang__)
  // The Step the prop's class ends up with, read from its virtual table (a GNU
  // extension): the framework's own steps only the parts, any other may do
  // something every frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
  using StepFunction = void (*)(qorProp*);
  auto* self = const_cast<qorProp*>(this);
  const auto step = reinterpret_cast<StepFunction>(self->*(&qorProp::Step));
  return step != reinterpret_cast<StepFunction>(&qorProp::Step) &&
         step != reinterpret_cast<StepFunction>(&qorActor::Step);
#pragma GCC diagnostic pop
#else
  // Without a way to tell, every prop may have something to do each frame.
  return true;
#endif
}

qorActor::qorActor() = default;

qorActor::~qorActor() { SetMotion(nullptr); }

void qorActor::Step() {
  qorProp::Step();
  if (motion_) motion_->Step();
}

void qorActor::SetMotion(qorMotion* motion) {
  if (!qorReplaceOwned(motion_, motion) || !motion_) return;
  motion_->Attach(this);
  WakeStepping();
}
