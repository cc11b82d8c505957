/*
 * Steps a prop through its cels by game time. Step asks PickFrame for a cel, does nothing if it
 * equals the current one, and otherwise sets it or calls FinishCycle at the boundary. Looping
 * cycles override FinishCycle to wrap or turn round; the others reach the base version, which ends
 * in the cycle's own deletion. Attach must come first, since Step does nothing until it sets
 * active_.
 */
#include "framework/qorCycle.h"

#include <cstdlib>

#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "platform/system/Random.h"

int32_t qorCycle::Now() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

// The first period counts from construction, not from Attach.
qorCycle::qorCycle(qorScript* caller) : caller_(caller), lastTick_(Now()) {}

void qorCycle::Attach(qorProp* prop) {
  client_ = prop;
  lastCel_ = prop->LastCel();
  active_ = 1;
}

int32_t qorCycle::CurrentCel() const { return client_->GetCel(); }

// The absolute difference lets a clock that jumped back still count: last tick 500, now 100 and
// speed 6 gives 400, so the period has passed.
bool qorCycle::PeriodPassed() const { return std::abs(Now() - lastTick_) >= client_->cycleSpeed; }

int32_t qorCycle::PickFrame() {
  if (!PeriodPassed()) return CurrentCel();
  // Restarts from now, so lateness is not made up: with speed 6 and last tick 100, a step at 125
  // moves one cel and the next is due at 131.
  lastTick_ = Now();
  return CurrentCel() + direction_;
}

void qorCycle::FinishCycle() {
  caller_.Cue();
  active_ = 0;
  // Must stay last, as no member may be touched after it.
  client_->SetCycle(nullptr);  // deletes this cycle
}

void qorCycle::Step() {}

qorForward::qorForward(qorScript* caller) : qorCycle(caller) { direction_ = 1; }

void qorForward::Step() {
  if (!active_) return;
  const int32_t picked = PickFrame();
  if (picked == CurrentCel()) return;
  // With last cel 3, a pick of 4 is never shown; FinishCycle sets cel 0 in the same step.
  if (picked > lastCel_) FinishCycle();
  else client_->SetCel(picked);
}

void qorForward::FinishCycle() { client_->SetCel(0); }

void qorForwardWithCue::FinishCycle() {
  caller_.Cue();
  client_->SetCel(0);
}

qorReverse::qorReverse(qorScript* caller) : qorCycle(caller) { direction_ = -1; }

void qorReverse::Step() {
  if (!active_) return;
  const int32_t picked = PickFrame();
  if (picked == CurrentCel()) return;
  if (picked < 0) FinishCycle();
  else client_->SetCel(picked);
}

void qorReverse::FinishCycle() { client_->SetCel(lastCel_); }

void qorReverseWithCue::FinishCycle() {
  caller_.Cue();
  client_->SetCel(lastCel_);
}

void qorCycleTo::Step() {
  if (!active_) return;
  const int32_t picked = PickFrame();
  if (picked == CurrentCel()) return;
  // Tests for equality, not for passing the end, so the end cel must lie ahead in the direction of
  // travel.
  if (picked == endCel_) {
    client_->SetCel(endCel_);
    FinishCycle();  // deletes this cycle
  } else {
    client_->SetCel(picked);
  }
}

qorCycleForwardTo::qorCycleForwardTo(qorScript* caller) : qorCycleTo(caller) { direction_ = 1; }

qorCycleForwardTo::qorCycleForwardTo(int32_t endCel, qorScript* caller) : qorCycleTo(endCel, caller) {
  direction_ = 1;
}

qorCycleReverseTo::qorCycleReverseTo(qorScript* caller) : qorCycleTo(caller) { direction_ = -1; }

qorCycleReverseTo::qorCycleReverseTo(int32_t endCel, qorScript* caller) : qorCycleTo(endCel, caller) {
  direction_ = -1;
}

void qorBegLoop::Attach(qorProp* prop) {
  qorCycle::Attach(prop);
  endCel_ = 0;
  direction_ = -1;
}

void qorEndLoop::Attach(qorProp* prop) {
  qorCycle::Attach(prop);
  // Needs the base Attach first, which reads lastCel_. An end cel set before attaching is
  // overwritten.
  endCel_ = lastCel_;
  direction_ = 1;
}

qorOscillate::qorOscillate() { direction_ = 1; }

void qorOscillate::Step() {
  if (!active_) return;
  const int32_t picked = PickFrame();
  if (picked == CurrentCel()) return;
  // With last cel 3, a pick of 4 only flips the direction; the next period picks 2.
  if (picked > lastCel_ || picked < 0) FinishCycle();
  else client_->SetCel(picked);
}

void qorOscillate::FinishCycle() { direction_ = -direction_; }

qorFlash::qorFlash(int32_t count, int32_t stayVisible, int32_t forever)
    : count_(count), stayVisible_(stayVisible), forever_(forever) {}

bool qorFlash::TimeToToggle() {
  if (!PeriodPassed()) return false;
  lastTick_ = Now();
  return true;
}

void qorFlash::Step() {
  if (!active_) return;
  if (TimeToToggle()) {
    if (client_->IsVisible()) {
      client_->Hide();
    } else {
      client_->Show();
      // Only showing counts. A visible prop with count 2 hides, shows (1), hides, shows (0) and
      // finishes after four periods.
      if (!forever_) --count_;
    }
  }
  if (!forever_ && count_ < 1) FinishCycle();  // deletes this cycle
}

void qorFlash::FinishCycle() {
  // Hidden before the base call, which deletes this cycle.
  if (!stayVisible_) client_->Hide();
  qorCycle::FinishCycle();
}

void qorRandomCycle::Step() {
  if (!active_) return;
  client_->SetCel(PickRandomFrame());
}

int32_t qorRandomCycle::PickRandomFrame() {
  if (!PeriodPassed()) return CurrentCel();
  lastTick_ = Now();
  // The argument is the number of cels: last cel 3 gives 4.
  return static_cast<int32_t>(RandomRange(static_cast<uint32_t>(lastCel_ + 1)));
}
