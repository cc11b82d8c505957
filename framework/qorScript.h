#pragma once
// A script: a state machine that drives one client (a prop, a room, the game, a
// text, or the parent of a sub-script) over time. A subclass performs each
// state's actions in EnterState and goes on after a delay or when something it
// started cues it. Cueing a script is calling its WakeAfter.

#include <cstdint>

#include "framework/qorObject.h"

class qorScript;

/// A non-owning link from a cycle, motion, sound or script to the script it cues
/// when it finishes. The script knows every link aimed at it and clears them all
/// when it is deleted, so nothing is ever left cueing a script that is gone.
class qorCallerLink {
 public:
  explicit qorCallerLink(qorScript* script = nullptr) { Set(script); }
  ~qorCallerLink() { Set(nullptr); }
  qorCallerLink(const qorCallerLink&) = delete;
  qorCallerLink& operator=(const qorCallerLink&) = delete;

  /// Aims the link at `script` (or at nothing).
  void Set(qorScript* script);
  qorScript* Get() const { return script_; }
  explicit operator bool() const { return script_ != nullptr; }
  /// Wakes the script after `ticks` when the link is aimed at one.
  void Cue(int32_t ticks = 0) const;

 private:
  friend class qorScript;
  qorScript* script_ = nullptr;
  qorCallerLink* prev_ = nullptr;
  qorCallerLink* next_ = nullptr;
};

class qorScript : public qorObject {
 public:
  /// State before the first one.
  static constexpr int32_t kNotStarted = -1;
  static constexpr int32_t kTicksPerSecond = 60;

  /// A script that cues `caller` (when not null) when it is deleted.
  explicit qorScript(qorScript* caller = nullptr);
  /// Deletes the sub-script, cues the caller, and unlinks everything that was
  /// still aimed at this script.
  ~qorScript() override;
  qorScript(const qorScript&) = delete;
  qorScript& operator=(const qorScript&) = delete;

  /// Stores the state; a subclass calls this and performs the state's actions.
  virtual void EnterState(int32_t state);
  /// Wake tick := game time + ticks (replacing any earlier timer).
  virtual void WakeAfter(int32_t ticks);
  virtual void CancelTimer();
  /// Makes the next advance enter `state`; does not wake the script.
  virtual void SetNextState(int32_t state);

  /// The client becomes `client` and the script enters state 0 at its next step.
  void Attach(qorObject* client);
  /// Enters the next state (or advances the innermost sub-script); nothing once
  /// the game is quitting.
  void Advance();
  /// Replaces (deleting) the sub-script, which runs in this script's place.
  void SetSubScript(qorScript* script);
  qorScript* GetSubScript() const { return subScript_; }
  void WakeAfterSeconds(int32_t seconds) { WakeAfter(seconds * kTicksPerSecond); }
  /// Stores the state without entering it.
  void SetState(int32_t state) { state_ = state; }
  int32_t GetState() const { return state_; }
  /// The tick the timer runs out at, or 0 when no timer is set.
  int32_t GetWakeTick() const { return timerSet_ ? wakeTick_ : 0; }
  bool HasTimer() const { return timerSet_; }
  qorObject* GetClient() const { return client_; }
  template <class T>
  T* GetClientAs() const { return static_cast<T*>(client_); }
  qorScript* GetCaller() const { return caller_.Get(); }

  /// The sub-script's step when there is one; otherwise, when the timer has run
  /// out, it is cleared and the script advances.
  void Step();

 private:
  friend class qorCallerLink;

  qorScript* subScript_ = nullptr;
  qorObject* client_ = nullptr;
  qorCallerLink caller_;
  int32_t state_ = kNotStarted;
  int32_t wakeTick_ = 0;
  /// Kept apart from the wake tick so that a timer for tick 0 still counts.
  bool timerSet_ = false;
  /// Every link aimed at this script (scripts, cycles, motions, sounds).
  qorCallerLink* links_ = nullptr;
};
