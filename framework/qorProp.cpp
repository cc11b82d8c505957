#include "framework/qorProp.h"

#include "framework/qorCycle.h"
#include "framework/qorMotion.h"
#include "framework/qorPlane.h"
#include "framework/qorScript.h"

qorProp::qorProp() = default;

qorProp::~qorProp() {
  if (plane_ && inited_) plane_->RemoveFromStepList(this);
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
  if (plane_ && inited_) plane_->RemoveFromStepList(this);
  qorView::SetPlane(plane);
  if (plane_ && inited_) plane_->AddToStepList(this);
}

void qorProp::Step() {
  if (script_) script_->Step();
  if (cycle_) cycle_->Step();
}

void qorProp::SetScript(qorScript* script) {
  if (qorReplaceOwned(script_, script) && script_) script_->Attach(this);
}

void qorProp::SetCycle(qorCycle* cycle) {
  if (qorReplaceOwned(cycle_, cycle) && cycle_) cycle_->Attach(this);
}

qorActor::qorActor() = default;

qorActor::~qorActor() { SetMotion(nullptr); }

void qorActor::Step() {
  qorProp::Step();
  if (motion_) motion_->Step();
}

void qorActor::SetMotion(qorMotion* motion) {
  if (qorReplaceOwned(motion_, motion) && motion_) motion_->Attach(this);
}
