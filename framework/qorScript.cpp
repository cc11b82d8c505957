/*
 * Runs scripts on a single timer each: Attach and a cue set it, and Step, once it is due, clears
 * it and enters the next state. While a sub-script exists it is stepped instead, and a script's
 * deletion wakes its caller if it has one. Caller links form a doubly linked list headed by
 * links_, so a dying script can clear them all.
 */
#include "framework/qorScript.h"

#include "framework/qorGame.h"

namespace {
int32_t GameTime() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

bool GameQuitting() {
  qorGame* game = GetGame();
  return game && game->IsQuitting();
}
}  // namespace

void qorCallerLink::Set(qorScript* script) {
  if (script == script_) return;
  if (script_) {
    if (prev_) prev_->next_ = next_;
    else script_->links_ = next_;
    if (next_) next_->prev_ = prev_;
    prev_ = next_ = nullptr;
  }
  script_ = script;
  if (script_) {
    next_ = script_->links_;
    if (next_) next_->prev_ = this;
    script_->links_ = this;
  }
}

void qorCallerLink::Cue(int32_t ticks) const {
  if (script_) script_->WakeAfter(ticks);
}

qorScript::qorScript(qorScript* caller) : caller_(caller) {}

qorScript::~qorScript() {
  SetSubScript(nullptr);
  if (qorScript* caller = caller_.Get()) {
    caller_.Set(nullptr);
    caller->WakeAfter(0);
  }
  // Every cycle, motion, sound or script created with this one as its caller
  // forgets it; they may outlive it.
  while (links_) links_->Set(nullptr);
}

void qorScript::EnterState(int32_t state) { state_ = state; }

void qorScript::WakeAfter(int32_t ticks) {
  wakeTick_ = GameTime() + ticks;
  timerSet_ = true;
}

void qorScript::CancelTimer() {
  wakeTick_ = 0;
  timerSet_ = false;
}

// Advance adds one: asking for state 5 stores 4, and the next advance enters 5.
void qorScript::SetNextState(int32_t state) { state_ = state - 1; }

void qorScript::Attach(qorObject* client) {
  client_ = client;
  WakeAfter(0);
}

void qorScript::Advance() {
  if (GameQuitting()) return;
  if (subScript_) subScript_->Advance();
  else EnterState(state_ + 1);
}

void qorScript::SetSubScript(qorScript* script) {
  if (qorReplaceOwned(subScript_, script) && subScript_) subScript_->Attach(this);
}

void qorScript::Step() {
  if (subScript_) {
    subScript_->Step();
    return;
  }
  if (timerSet_ && wakeTick_ <= GameTime()) {
    // Cleared first, so that a timer set by the state being entered is kept.
    CancelTimer();
    Advance();
  }
}
