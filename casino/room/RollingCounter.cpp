/*
 * Shows a number as a row of digit views and rolls them to a new value cel by cel. SetValue clamps
 * the value and hands it to a new script; each pass of the script moves the digits in play by one
 * cel and wakes itself again until none moves. The shown value then takes the target, and the next
 * roll's direction is judged from it. Init has to run before a roll, since it makes the views the
 * script reads.
 */
#include "casino/room/RollingCounter.h"

#include "casino/room/RoomHelpers.h"

namespace casinoroom {
namespace {

constexpr int32_t kRollTicks = 5;
constexpr uint32_t kGrowthMs = 300;

}  // namespace

RollingCounter::RollingCounter(int16_t digits, const DigitWheel& wheel)
    : digits_(digits < 1 ? int16_t{1} : digits), wheel_(wheel),
      digitViews_(std::make_unique<std::unique_ptr<qorView>[]>(digits_)) {}

void RollingCounter::Init() {
  qorProp::Init();
  shown_ = 0;
  SetSize(digits_ * wheel_.width, wheel_.height);
  for (int32_t i = 0; i < digits_; ++i) {
    qorView* d = MakeTableView(digitViews_[i], wheel_.view, GetPriority());
    d->SetCel(0);
    // Digit 0 is the ones, at the right: with the right edge at 100 and digits 10 wide, digit 0
    // stands at 90, digit 1 at 80.
    d->SetPosition(GetRect().right - wheel_.width * (i + 1), GetRect().top);
    if (!IsHidden()) d->Show();
  }
}

void RollingCounter::SetPriority(int32_t priority) {
  qorProp::SetPriority(priority);
  for (int32_t i = 0; i < digits_; ++i) {
    if (digitViews_[i]) digitViews_[i]->SetPriority(priority);
  }
}

void RollingCounter::Hide() {
  qorProp::Hide();
  for (int32_t i = 0; i < digits_; ++i) {
    if (digitViews_[i]) digitViews_[i]->Hide();
  }
}

void RollingCounter::Show() {
  qorProp::Show();
  for (int32_t i = 0; i < digits_; ++i) {
    if (digitViews_[i]) digitViews_[i]->Show();
  }
}

void RollingCounter::SetPosition(int32_t x, int32_t y) {
  const int32_t w = digits_ * wheel_.width, h = wheel_.height;
  qorProp::SetPosition(x, y);
  SetSize(w, h);
  for (int32_t i = 0; i < digits_; ++i) {
    if (digitViews_[i]) digitViews_[i]->SetPosition(x + w - wheel_.width * (i + 1), y);
  }
}

void RollingCounter::SetValue(int32_t value) {
  int64_t most = 1;
  for (int32_t i = 0; i < digits_ && most <= 1000000000; ++i) most *= 10;
  // Three digits give 1000 and a top of 999; ten or more are held to the largest int32_t.
  const int64_t top = most - 1 > 2147483647 ? 2147483647 : most - 1;
  if (value < 0) value = 0;
  if (value > top) value = static_cast<int32_t>(top);
  // target_ starts at -1, which no clamped value equals, so the first call starts a script even
  // for 0.
  if (value == target_ && GetScript() != nullptr) return;  // already rolling (or settled) there
  target_ = value;
  SetScript(new RollingCounterScript(value, this));
}

RollingCounterScript::RollingCounterScript(int32_t target, RollingCounter* counter)
    : target_(target), lastGrowth_(NowMs()), direction_(target < counter->ShownValue() ? 0 : 1), counter_(counter) {}

void RollingCounterScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  const uint32_t now = NowMs();
  const int32_t steps = counter_->Wheel().celsPerDigit;
  const int32_t cels = 10 * steps;
  bool moved = false;
  int32_t rest = target_;
  for (int32_t j = 0; j < active_; ++j) {
    qorView* digit = counter_->Digit(j);
    // With 4 cels per digit, a target of 47 wants cel 28 for the ones and cel 16 for the tens.
    const int32_t want = (rest % 10) * steps;
    if (digit->GetCel() == want) {
      // Only the highest digit in play brings in the next one, which this same loop then handles,
      // so digits already in place are passed in one go.
      if (active_ < counter_->Digits() && j + 1 == active_) {
        ++active_;
        lastGrowth_ = now;
      }
    } else {
      int32_t cel = digit->GetCel() + (direction_ ? 1 : -1);
      if (cel >= cels) cel = 0;
      if (cel < 0) cel = cels - 1;
      digit->SetCel(cel);
      moved = true;
    }
    rest /= 10;
  }
  if (!moved) {
    counter_->SetShownValue(target_);
    return;  // settled: stays attached without waking
  }
  // The unsigned difference stays right when the clock wraps past zero.
  if (now - lastGrowth_ > kGrowthMs && active_ < counter_->Digits()) {
    ++active_;
    lastGrowth_ = now;
  }
  SetNextState(0);
  WakeAfter(kRollTicks);
}

}  // namespace casinoroom
