#pragma once
// Animation cycles: a cycle changes its prop's cel, one cel per period of the
// prop's cycle speed (ticks). Some loop for ever, some stop at an end cel, cue
// the script that started them and remove themselves, one makes the prop blink.
// The prop owns its cycle and steps it every frame after its script.

#include <cstdint>

#include "framework/qorObject.h"
#include "framework/qorScript.h"

class qorProp;

class qorCycle : public qorObject {
 public:
  /// A cycle that cues `caller` (when not null) when it finishes.
  explicit qorCycle(qorScript* caller = nullptr);
  ~qorCycle() override = default;
  qorCycle(const qorCycle&) = delete;
  qorCycle& operator=(const qorCycle&) = delete;

  /// Client := prop; reads the prop's last cel (the wrap point from now on).
  virtual void Attach(qorProp* prop);
  /// The current cel until a period has passed, then the current cel plus the
  /// direction (one cel per period, however many have passed).
  virtual int32_t PickFrame();
  /// Cues the caller, stops, and removes the cycle from its prop, which deletes
  /// it: nothing of the cycle may be used afterwards.
  virtual void FinishCycle();
  virtual void Step();

  qorProp* GetClient() const { return client_; }
  qorScript* GetCaller() const { return caller_.Get(); }
  int32_t GetDirection() const { return direction_; }
  int32_t IsActive() const { return active_; }
  int32_t GetLastCel() const { return lastCel_; }

 protected:
  /// The game time now (0 without a game).
  static int32_t Now();
  /// The client's cel.
  int32_t CurrentCel() const;
  /// A full period of the client's cycle speed has passed since the last change.
  bool PeriodPassed() const;

  qorProp* client_ = nullptr;
  qorCallerLink caller_;
  int32_t direction_ = 0;
  int32_t lastTick_ = 0;
  int32_t lastCel_ = 0;
  int32_t active_ = 0;
};

/// Cels 0 .. last, then 0 again, for ever; never cues.
class qorForward : public qorCycle {
 public:
  explicit qorForward(qorScript* caller = nullptr);
  void FinishCycle() override;
  void Step() override;
};

/// As qorForward, cueing the caller at every wrap.
class qorForwardWithCue : public qorForward {
 public:
  explicit qorForwardWithCue(qorScript* caller = nullptr) : qorForward(caller) {}
  void FinishCycle() override;
};

/// Cels last .. 0, then last again, for ever; never cues.
class qorReverse : public qorCycle {
 public:
  explicit qorReverse(qorScript* caller = nullptr);
  void FinishCycle() override;
  void Step() override;
};

/// As qorReverse, cueing the caller at every wrap.
class qorReverseWithCue : public qorReverse {
 public:
  explicit qorReverseWithCue(qorScript* caller = nullptr) : qorReverse(caller) {}
  void FinishCycle() override;
};

/// Moves until the end cel, shows it, cues and removes itself. Itself it does not
/// move (direction 0); its subclasses do.
class qorCycleTo : public qorCycle {
 public:
  explicit qorCycleTo(qorScript* caller = nullptr) : qorCycle(caller) {}
  qorCycleTo(int32_t endCel, qorScript* caller) : qorCycle(caller), endCel_(endCel) {}
  void Step() override;
  void SetEndCel(int32_t cel) { endCel_ = cel; }
  int32_t GetEndCel() const { return endCel_; }

 protected:
  int32_t endCel_ = 0;
};

/// Forward to the end cel (0 unless given).
class qorCycleForwardTo : public qorCycleTo {
 public:
  explicit qorCycleForwardTo(qorScript* caller = nullptr);
  qorCycleForwardTo(int32_t endCel, qorScript* caller);
};

/// Backward to the end cel (0 unless given).
class qorCycleReverseTo : public qorCycleTo {
 public:
  explicit qorCycleReverseTo(qorScript* caller = nullptr);
  qorCycleReverseTo(int32_t endCel, qorScript* caller);
};

/// Backward to cel 0, then cue and remove itself.
class qorBegLoop : public qorCycleTo {
 public:
  explicit qorBegLoop(qorScript* caller = nullptr) : qorCycleTo(caller) {}
  void Attach(qorProp* prop) override;
};

/// Forward to the last cel, then cue and remove itself. Set the prop's cel to 0
/// first: attached on the last cel it never ends.
class qorEndLoop : public qorCycleTo {
 public:
  explicit qorEndLoop(qorScript* caller = nullptr) : qorCycleTo(caller) {}
  void Attach(qorProp* prop) override;
};

/// 0 .. last .. 0 for ever, each end cel shown for two periods.
class qorOscillate : public qorCycle {
 public:
  qorOscillate();
  /// Turns round (the cel stays for one more period).
  void FinishCycle() override;
  void Step() override;
};

/// Hides and shows its prop once per period, `count` times (or for ever), then
/// hides it (unless told to stay visible) and removes itself.
class qorFlash : public qorCycle {
 public:
  qorFlash(int32_t count, int32_t stayVisible, int32_t forever);
  void FinishCycle() override;
  void Step() override;
  int32_t GetCount() const { return count_; }

 protected:
  /// A period has passed since the last toggle (and the toggle time is taken).
  bool TimeToToggle();

  int32_t count_;
  int32_t stayVisible_;
  int32_t forever_;
};

/// A random cel of the loop every period (the same one may come again).
class qorRandomCycle : public qorCycle {
 public:
  qorRandomCycle() = default;
  void Step() override;
  /// The current cel until a period has passed, then a random cel 0 .. last.
  int32_t PickRandomFrame();
};
