#pragma once
// A machine's readout of decimal digits that roll like an odometer: each
// digit is a view whose cels run through the digits with in-between cels
// (digit d at cel d x steps), and a new value rolls every digit the same way,
// one cel every 5 ticks, the ones first; a higher digit joins once those below
// it have settled or 300 ms (of the system's millisecond clock) have passed.

#include <cstdint>
#include <memory>

#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorView.h"

namespace casinoroom {

/// The look of a readout's digits: their picture, size and cels per digit.
struct DigitWheel {
  int32_t view = 0;
  int32_t width = 0, height = 0;
  int32_t celsPerDigit = 1;
};

class RollingCounter : public qorProp {
 public:
  RollingCounter(int16_t digits, const DigitWheel& wheel);
  void Init() override;
  void SetPriority(int32_t priority) override;
  void Hide() override;
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;
  /// Rolls to the value (clamped to what the digits show); a roll under way
  /// goes on from the cels it reached.
  void SetValue(int32_t value);
  int32_t Digits() const { return digits_; }
  int32_t ShownValue() const { return shown_; }
  void SetShownValue(int32_t v) { shown_ = v; }
  qorView* Digit(int32_t i) const { return digitViews_[i].get(); }
  const DigitWheel& Wheel() const { return wheel_; }

 private:
  int16_t digits_;
  DigitWheel wheel_;
  int32_t shown_ = 0;
  int32_t target_ = -1;
  std::unique_ptr<std::unique_ptr<qorView>[]> digitViews_;
};

/// One roll of a readout towards its target.
class RollingCounterScript : public qorScript {
 public:
  RollingCounterScript(int32_t target, RollingCounter* counter);
  void EnterState(int32_t state) override;

 private:
  int32_t target_;
  int32_t active_ = 1;
  uint32_t lastGrowth_;
  int32_t direction_;
  RollingCounter* counter_;
};

}  // namespace casinoroom
