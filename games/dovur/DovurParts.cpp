/*
 * Turns meter values, presses and clock time into what the cabinet shows. A new readout value is
 * clamped and handed to a RollingCount, which keeps the two ends and the start time; each Step
 * asks it for the value due at the current frame, ReadoutCels splits that into digit cels, and
 * ShowDigits passes the changes to the views. Buttons run the other way: an event sets the pressed
 * glow, and activation calls the cabinet found through TheDovurCabinet(). The cycles at the end
 * change how the framework's own cycles wrap, count or finish.
 */
#include "games/dovur/DovurParts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "games/dovur/DovurCabinet.h"
#include "games/dovur/DovurResources.h"
#include "games/dovur/DovurRoom.h"
#include "games/dovur/DovurSounds.h"

using namespace dovurres;

namespace {

// Indexed by button, not in command order: Play Max (0) pairs with 543 and Cash Out (3) with 541.
// The order has to match the switch in DovurButton::Activate.
constexpr int32_t kButtonCommands[4] = {543, 544, 542, 541};

uint64_t NowMs() { return GetFrameClock().frameStartMs; }

}  // namespace

// --- rolling digits ------------------------------------------------------------------

void RollingCount::RollTo(int32_t target, uint64_t nowMs) {
  if (target == to_ && !Rolling(nowMs)) return;
  // Read before to_ and startMs_ change, since ShownAt works from them; a roll interrupted halfway
  // goes on from the digits on screen instead of jumping.
  from_ = ShownAt(nowMs);
  to_ = target;
  startMs_ = nowMs;
  // 5 steps take 200 ms; from 30 steps up the time stays at 1200 ms. The 64-bit subtraction keeps
  // distant values from overflowing.
  const int64_t steps = std::abs(int64_t{to_} - from_);
  lengthMs_ = static_cast<uint64_t>(std::min(kMostMs, steps * kMsPerStep));
}

void RollingCount::Jump(int32_t value) {
  from_ = to_ = value;
  lengthMs_ = 0;
}

int32_t RollingCount::ShownAt(uint64_t nowMs, double* turned) const {
  if (turned != nullptr) *turned = 0;
  if (lengthMs_ == 0 || nowMs >= startMs_ + lengthMs_ || from_ == to_) return to_;
  // A clock at or before the start counts as 0, because the unsigned subtraction would otherwise
  // wrap to a huge time.
  const double t = nowMs <= startMs_ ? 0.0 : static_cast<double>(nowMs - startMs_) / static_cast<double>(lengthMs_);
  // Rolling from 10 to 5 takes 200 ms; after 100 ms this is 7.5, so 7 is shown with half a step
  // turned.
  const double at = from_ + (static_cast<double>(to_) - from_) * t;
  // Either way the wheels sit between floor(at) and the step above it.
  const double whole = std::floor(at);
  if (turned != nullptr) *turned = at - whole;
  return static_cast<int32_t>(whole);
}

// Value 199 with 0.6 turned in four digits gives 19, 19, 11, -1: both nines roll over, the 1 rolls
// to 2 and the last digit stays blank.
void ReadoutCels(int32_t value, double turned, int32_t digits, int32_t* cels) {
  const bool rolling = turned >= 0.5;
  bool carry = rolling;  // the step rolls the ones digit, and on through nines
  int32_t n = value < 0 ? 0 : value;
  for (int32_t i = 0; i < digits; ++i) {
    const int32_t d = n % 10;
    // A zero above the ones is blank unless a carry reaches it: 99 rolling to 100 needs the third
    // digit to show cel 10, 0 turning to 1. The ones digit is shown even for 0.
    const bool blank = n == 0 && i > 0 && !(carry && i > 0);
    cels[i] = blank ? -1 : carry ? 10 + d : d;
    carry = carry && d == 9;
    n /= 10;
  }
}

DovurNumbersReadout::DovurNumbersReadout(int32_t digits)
    : digits_(digits < 1 ? 1 : digits), views_(std::make_unique<std::unique_ptr<qorView>[]>(digits_)) {}

DovurNumbersReadout::~DovurNumbersReadout() = default;

void DovurNumbersReadout::Init() {
  qorProp::Init();
  count_.Jump(0);
  SetSize(digits_ * kDigitW, kDigitH);
  for (int32_t i = 0; i < digits_; ++i) {
    auto& v = views_[i];
    v = std::make_unique<qorView>();
    if (GetPlane()) v->SetPlane(GetPlane());
    v->SetView(kDigits);
    v->SetCel(0);
    v->Init();
    // View 0 is the ones digit and sits rightmost: with four digits it is at x + 30 and the
    // thousands at x. SetPosition uses the same formula.
    v->SetPosition(GetX() + (digits_ - i - 1) * kDigitW, GetY());
    v->SetPriority(GetPriority());
    if (IsVisible()) v->Show();
    else v->Hide();
  }
}

void DovurNumbersReadout::SetPriority(int32_t p) {
  qorProp::SetPriority(p);
  for (int32_t i = 0; i < digits_; ++i)
    if (views_[i]) views_[i]->SetPriority(p);
}

void DovurNumbersReadout::Hide() {
  qorProp::Hide();
  for (int32_t i = 0; i < digits_; ++i)
    if (views_[i]) views_[i]->Hide();
}

void DovurNumbersReadout::Show() {
  qorView::Show();
  // The digits are not shown one by one here, because ShowDigits has to leave leading blanks
  // hidden.
  ShowDigits();
}

void DovurNumbersReadout::SetPosition(int32_t x, int32_t y) {
  qorView::SetPosition(x, y);
  for (int32_t i = 0; i < digits_; ++i)
    if (views_[i]) views_[i]->SetPosition(x + (digits_ - i - 1) * kDigitW, y);
}

void DovurNumbersReadout::SetValue(int32_t n) {
  // 64 bits because ten digits already pass the int32 range. Three digits give 1000, so larger
  // values stop at 999, and Value() then reports 999 too.
  int64_t limit = 1;
  for (int32_t i = 0; i < digits_; ++i) limit *= 10;
  if (n < 0) n = 0;
  if (n > limit - 1) n = static_cast<int32_t>(limit - 1);
  count_.RollTo(n, NowMs());
  ShowDigits();
}

int32_t DovurNumbersReadout::Shown() const { return count_.ShownAt(NowMs()); }

void DovurNumbersReadout::Step() {
  qorProp::Step();
  ShowDigits();
}

void DovurNumbersReadout::ShowDigits() {
  double turned = 0;
  const int32_t shown = count_.ShownAt(NowMs(), &turned);
  // Room for 16 digits; the calls below stay within that even for a wider readout.
  int32_t cels[16];
  ReadoutCels(shown, turned, std::min(digits_, 16), cels);
  for (int32_t i = 0; i < digits_ && i < 16; ++i) {
    qorView* v = views_[i].get();
    if (!v) continue;
    if (cels[i] < 0 || !IsVisible()) {
      if (v->IsVisible()) v->Hide();
      continue;
    }
    // Called on every Step, so a view is touched just when its cel or visibility differs.
    if (v->GetCel() != cels[i]) v->SetCel(cels[i]);
    if (!v->IsVisible()) v->Show();
  }
}

// --- buttons -------------------------------------------------------------------------------

DovurButton::DovurButton(int32_t index) : MachineButton(index, kButtonCommands[index]) {}

void DovurButton::Init() {
  qorButton::InitWithLabel(0, 0);
  // The glow pictures run from 90247 to 90249; index 3 would land on the multiplier sign at 90250.
  // Cash Out therefore has no overlay, which is why the other methods test for one.
  if (index_ < 3 && !overlay_) {
    overlay_ = std::make_unique<qorView>();
    if (GetPlane()) overlay_->SetPlane(GetPlane());
    overlay_->SetView(kPressedGlow + index_);
    overlay_->Init();
    overlay_->SetPriority(GetPriority() + 1);
    overlay_->SetPosition(GetX() - kGlowPad, GetY() - kGlowPad);
    overlay_->Hide();
  }
}

void DovurButton::SetPosition(int32_t x, int32_t y) {
  qorButton::SetPosition(x, y);
  if (overlay_) overlay_->SetPosition(x - kGlowPad, y - kGlowPad);
}

void DovurButton::SetPriority(int32_t priority) {
  qorButton::SetPriority(priority);
  if (overlay_) overlay_->SetPriority(priority + 1);
}

void DovurButton::Hide() {
  qorButton::Hide();
  if (overlay_) overlay_->Hide();
}

int32_t DovurButton::HandleEvent(qorEvent* event) {
  // The base handles the event first, so the state read below is the one the event left behind.
  qorButton::HandleEvent(event);
  if (overlay_) {
    if (GetState() == kPressed) overlay_->Show();
    else overlay_->Hide();
  }
  return event ? event->claimed : 0;
}

void DovurButton::Disable() {
  MachineButton::Disable();
  // The glow otherwise changes with events, so a button disabled while pressed would stay lit
  // until the next one.
  if (overlay_) overlay_->Hide();
}

void DovurButton::Activate() {
  if (DovurRoom* room = TheDovurRoom()) room->PlayAlarmSound(kSoundButton, 0);
  DovurCabinet* machine = TheDovurCabinet();
  if (!machine) return;
  switch (index_) {
    case 0: machine->PlayMax(); break;
    case 1: machine->BetOne(); break;
    case 2: machine->Spin(); break;
    default: machine->CashOut(); break;
  }
}

// --- cycles --------------------------------------------------------------------------------

int32_t DovurCycleForwardTo::PickFrame() {
  const int32_t cel = qorCycleForwardTo::PickFrame();
  // The wrap lets the wheel reach an end cel lower than the one it starts from, passing from the
  // last cel to 0.
  return cel > GetLastCel() ? 0 : cel;
}

int32_t DovurCycleReverseTo::PickFrame() {
  const int32_t cel = qorCycleReverseTo::PickFrame();
  return cel < 0 ? GetLastCel() : cel;
}

void DovurFlashCycle::Step() {
  if (!IsActive()) return;
  qorProp* client = GetClient();
  if (TimeToToggle()) {
    if (client->GetView() == kWinLightLit) {
      client->SetView(kWinLight);
      // Counted when the light goes dark, so a count of 2 from dark runs lit, dark, lit, dark and
      // ends on the unlit picture.
      if (!forever_) --count_;
    } else {
      client->SetView(kWinLightLit);
    }
  }
  // Has to stay the last statement, as no member may be touched afterwards.
  if (!forever_ && count_ < 1) FinishCycle();  // deletes this cycle
}

// Does not call the base, so the end of a column restarts the chase at row 0 of the next view:
// 90260, 90261, 90262, then 90260 again.
void DovurPayoutCycle::FinishCycle() {
  qorProp* client = GetClient();
  const int32_t view = client->GetView();
  if (view == kPayLamp) client->SetView(kPayLamp + 1);
  else if (view == kPayLamp + 1) client->SetView(kPayLamp + 2);
  else if (view == kPayLamp + 2) client->SetView(kPayLamp);
  client->SetCel(0);
}
