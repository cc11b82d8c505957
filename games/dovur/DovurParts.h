#pragma once
// The small pieces of the "Dovur ode Rova" cabinet: the lit digit readouts
// (their digits roll to a new value, paced by the millisecond clock), the
// machine buttons with their pressed glow, the bill feeder, and the cycles of
// the combination wheel, the alarm beacons and the pay-table chase.

#include <cstdint>
#include <memory>

#include "casino/room/MachineRoom.h"
#include "framework/controls/qorButton.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"

/// The value a readout shows while it rolls from one value to the next: it
/// moves over a time that grows with the distance (40 ms a step, at most
/// 1.2 s), so a small change ticks over and a big win counts up.
class RollingCount {
 public:
  static constexpr int64_t kMsPerStep = 40, kMostMs = 1200;
  /// Starts rolling from what is shown at `nowMs` towards `target`.
  void RollTo(int32_t target, uint64_t nowMs);
  /// Shows `value` at once.
  void Jump(int32_t value);
  /// The value shown at `nowMs` (whole steps) and the part of the next step
  /// turned, 0..1.
  int32_t ShownAt(uint64_t nowMs, double* turned = nullptr) const;
  int32_t Target() const { return to_; }
  bool Rolling(uint64_t nowMs) const { return ShownAt(nowMs) != to_; }

 private:
  int32_t from_ = 0, to_ = 0;
  uint64_t startMs_ = 0, lengthMs_ = 0;
};

/// The digit cels a readout shows for `value` while `turned` of the next step
/// has rolled: cels[i] is the cel of digit i (ones first), -1 for a leading
/// blank; the ones digit (and any digit the step carries into) shows its
/// rolling cel 10 + d once it is half way.
void ReadoutCels(int32_t value, double turned, int32_t digits, int32_t* cels);

/// Credits, win or bet in lit digits, one view per digit, right-aligned at the
/// readout's right edge (x + digits x 10).
class DovurNumbersReadout : public qorProp {
 public:
  explicit DovurNumbersReadout(int32_t digits);
  ~DovurNumbersReadout() override;
  void Init() override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;
  void Step() override;
  /// Clamped to 0 .. 10^digits - 1; the digits roll to it.
  void SetValue(int32_t n);
  int32_t Value() const { return count_.Target(); }
  int32_t Digits() const { return digits_; }
  /// The value the digits show now.
  int32_t Shown() const;

 private:
  void ShowDigits();
  int32_t digits_;
  RollingCount count_;
  std::unique_ptr<std::unique_ptr<qorView>[]> views_;
};

class DovurCabinet;

/// A machine button: 0 Play Max, 1 Bet One, 2 Spin, 3 Cash Out. It greys its
/// game-action menu command with itself.
class DovurButton : public MachineButton {
 public:
  explicit DovurButton(int32_t index);
  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Disable() override;
  void Activate() override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  qorView* Overlay() const { return overlay_.get(); }
  int32_t Index() const { return index_; }

 private:
  std::unique_ptr<qorView> overlay_;
};

/// The bill feeder: opens the credit dialog.
class DovurMoneyInsert : public MachineMoneyInsert {};

/// The combination wheel turning up (and wrapping past its last cel) or down
/// to an end cel; it cues its caller there.
class DovurCycleForwardTo : public qorCycleForwardTo {
 public:
  DovurCycleForwardTo(int32_t endCel, qorScript* caller) : qorCycleForwardTo(endCel, caller) {}
  int32_t PickFrame() override;
};

class DovurCycleReverseTo : public qorCycleReverseTo {
 public:
  DovurCycleReverseTo(int32_t endCel, qorScript* caller) : qorCycleReverseTo(endCel, caller) {}
  int32_t PickFrame() override;
};

/// The alarm beacons: between their two pictures; `count` lit phases, or
/// until removed.
class DovurFlashCycle : public qorFlash {
 public:
  DovurFlashCycle(int32_t count, int32_t stayVisible, int32_t forever) : qorFlash(count, stayVisible, forever) {}
  void Step() override;
};

/// The pay table's chase: down each coin column, then on to the next.
class DovurPayoutCycle : public qorForward {
 public:
  DovurPayoutCycle() = default;
  void FinishCycle() override;
};
