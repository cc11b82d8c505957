/*
 * Runs the marquee as a cycle: a caption scrolls through, the jackpot flashes, then stands in the
 * middle while it grows, and two random greetings follow. Step drives it by game time, either
 * blinking the text or moving it left, and calls NextMessage when a line is done. NextMessage
 * advances step_ and sets up the next line; a broken marquee scrolls random lines instead.
 * ShowFlashing breaks in with a text of its own and sets step_ to 0, so a working marquee goes on
 * with the caption.
 */
#include "games/slots/SlotsTextScroller.h"

#include <cstdlib>

#include "casino/Game.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "platform/system/Random.h"
#include "platform/system/Utilities.h"

namespace {

int32_t Now() {
  qorGame* game = GetGame();
  return game ? game->GetTime() : 0;
}

int32_t Denomination() {
  const ::Game* game = casinoroom::TheGame();
  return game ? game->slotDenomination : 3;
}

/// The jackpot (0..4) of each denomination index, and the growth that ends
/// its live display.
constexpr int32_t kJackpotOf[11] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4};
constexpr int32_t kGrowthOf[5] = {250, 750, 1000, 2500, 7500};

/// The marquee's line: drawn only inside the crown's window. The line is as
/// wide as its text and scrolls through the window, so most of it lies
/// outside; there the face covers it only where the cabinet stands, and beside
/// the cabinet it would show on the wall.
class WindowText : public qorText {
 public:
  explicit WindowText(const qorRECT& window) : window_(window) {}
  void Draw(const qorRECT& dirty) override { qorText::Draw(dirty.Intersection(window_)); }

 private:
  qorRECT window_;
};

}  // namespace

const char* const SlotsTextScroller::kGreetings[kGreetingCount] = {
    "Welcome to Tavlo Casino!",
    "Looking for no-limit tables? Enter our High Stakes gaming area!",
    "Try our Tournament Play for a new and exciting way to win money!",
    "Jack's Back! Visit our Video Poker machines and let him make you a winner!",
    "Visit our Pai Gow tables for gaming fun!",
    "Try your luck at Keno.",
};

const char* const SlotsTextScroller::kBrokenTexts[kBrokenTextCount] = {
    "*!..@#.$#@.@@$$ %$##@#", "********** * ** * *", "Testing... abcdefghijklmnopqrstuvwxyz1234567890",
    "Maintenance required....", "     ",
};

SlotsTextScroller::SlotsTextScroller(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t priority)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
  // IsFlashDue measures by cycleSpeed, so this is how long a flashing text stays shown, and then
  // hidden.
  cycleSpeed = kFlashPeriod;
  qorPlane* plane = casinoroom::TablePlane();
  text_ = std::make_unique<WindowText>(qorRECT(left, top, right, bottom));
  if (plane) text_->SetPlane(plane);
  text_->SetFont(kFont);
  text_->Init();
  text_->SetPriority(priority);
  text_->SetHeight(bottom - top);
  text_->SetJustify(qorText::kJustifyLeft | qorText::kJustifyTop);
  text_->SetPosition(right + 30, top);
  text_->Hide();
  if (plane) SetPlane(plane);
  SetView(0);
  qorProp::Init();
  SetPriority(priority);
  // Step does nothing while the prop is hidden; the marquee starts when NextMessage or ShowCentred
  // shows it.
  qorProp::Hide();
}

SlotsTextScroller::~SlotsTextScroller() = default;

const char* SlotsTextScroller::Text() const { return text_ ? text_->GetText() : ""; }

bool SlotsTextScroller::TextShown() const { return text_ && !text_->IsHidden(); }

void SlotsTextScroller::Hide() {
  qorProp::Hide();
  if (text_) text_->Hide();
}

int32_t SlotsTextScroller::CurrentJackpot() {
  const ::Game* game = casinoroom::TheGame();
  const int32_t d = Denomination();
  if (!game || d < 0 || d > 10) return 0;
  return game->GetJackpot(kJackpotOf[d]);
}

int32_t SlotsTextScroller::JackpotGrowth() {
  const int32_t d = Denomination();
  return d < 0 || d > 10 ? 0 : kGrowthOf[kJackpotOf[d]];
}

void SlotsTextScroller::SetLine(const char* text) {
  text_->SetText(text);
  // Measured after the text is set, as scrolling and centring both go by textWidth_. A new line
  // must therefore come through here.
  textWidth_ = text_->GetRawTextWidth() + 3;
  text_->SetWidth(textWidth_);
}

void SlotsTextScroller::PlaceText(int32_t x) {
  textX_ = x;
  text_->SetPosition(x, top_);
}

bool SlotsTextScroller::IsFlashDue() {
  const int32_t now = Now();
  if (std::abs(now - flashClock_) < cycleSpeed) return false;
  // A true answer also starts the next period, so ask once per step.
  flashClock_ = now;
  return true;
}

void SlotsTextScroller::FormatJackpot() { FormatMoney(CurrentJackpot(), jackpotText_); }

void SlotsTextScroller::Step() {
  qorProp::Step();
  if (IsHidden()) return;
  if (flashing_) {
    // A flash is counted when the text comes back, not when it goes. With 4 wanted, the text is
    // hidden and shown four times over eight periods, and the fourth return leads straight to the
    // next message.
    if (IsFlashDue()) {
      if (text_->IsHidden()) {
        text_->Show();
        ++flashCount_;
      } else {
        text_->Hide();
      }
    }
    if (flashCount_ >= flashesWanted_) {
      flashing_ = false;
      flashCount_ = 0;
      NextMessage();
    }
    return;
  }
  if (Now() % kScrollTicks != 0) return;
  // At denomination 4 the growth is 1000: a jackpot first shown at 50000 stays centred and up to
  // date until it reaches 51000, then scrolls out to the left from where it stands.
  if (!broken_ && step_ == 3 && CurrentJackpot() < jackpotStart_ + jackpotGrowth_) {
    FormatJackpot();
    SetLine(jackpotText_);
    PlaceText((right_ - left_ - textWidth_) / 2 + left_);
    text_->Show();
  } else if (textX_ + textWidth_ > left_) {
    PlaceText(textX_ - kScrollStep);
  } else {
    NextMessage();
  }
}

void SlotsTextScroller::NextMessage() {
  ++step_;
  if (broken_) {
    text_->Hide();
    PickRandomMessage();
    PlaceText(right_ + 10);
    text_->Show();
  } else {
    switch (step_) {
      case 1:
        text_->Hide();
        SetLine("Current Jackpot...");
        PlaceText(right_ + 10);
        text_->Show();
        break;
      case 2: FlashJackpot(4); break;
      case 3:
        text_->Show();
        jackpotStart_ = CurrentJackpot();
        jackpotGrowth_ = JackpotGrowth();
        break;
      case 4:
      case 5:
        PickRandomMessage();
        PlaceText(right_ + 10);
        text_->Show();
        if (step_ == 5) step_ = 0;
        break;
      // While broken_ is set, step_ counts on past 5. Such a value sets up no line here; it goes
      // back to 0, and the next call begins with the caption.
      default: step_ = 0; break;
    }
  }
  qorProp::Show();
}

void SlotsTextScroller::PickRandomMessage() {
  Random& random = ApplicationRandom();
  // A broken marquee still shows a greeting about half the time. A working one stops at the first
  // test and draws no extra random number.
  if (broken_ && random.Range(2) == 1) {
    messageIndex_ = static_cast<int32_t>(random.Range(kBrokenTextCount));
    SetLine(kBrokenTexts[messageIndex_]);
  } else {
    messageIndex_ = static_cast<int32_t>(random.Range(kGreetingCount));
    SetLine(kGreetings[messageIndex_]);
  }
}

void SlotsTextScroller::FlashJackpot(int32_t count) {
  FormatJackpot();
  flashing_ = true;
  flashesWanted_ = count;
  ShowCentred(jackpotText_);
}

void SlotsTextScroller::ShowFlashing(const char* text, int32_t count) {
  flashing_ = true;
  flashesWanted_ = count;
  ShowCentred(text);
  step_ = 0;
}

void SlotsTextScroller::ShowCentred(const char* text) {
  text_->Hide();
  messageIndex_ = -1;
  SetLine(text);
  // In a window from 146 to 482, a text 100 wide starts at (336 - 100) / 2 + 146 = 264. One 400
  // wide starts at 114 and is cut at both ends by the window.
  PlaceText((right_ - left_ - textWidth_) / 2 + left_);
  text_->Show();
  qorProp::Show();
  // The clock starts afresh, so the text stays up for a whole period before it first blinks.
  flashClock_ = Now();
}
