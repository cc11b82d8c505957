/*
 * Shows the keno board: a countdown to the next game, the game number taking turns with two
 * panels, and the animated drawing of the balls. KenoAnimator owns the views and the ticket view,
 * while KenoDrawing is a script that steps through the drawing and works on the board through
 * board_. StartDrawing sets the script going, its last state calls DrawingDone, and that moves to
 * the next game and brings the clock back through Reset. AbortDrawing takes the drawing down
 * without moving to the next game. The free functions at the top supply text and game data, with
 * fallback values when there is no game.
 */
#include "games/keno/KenoBoard.h"

#include <cstdio>

#include "casino/Game.h"
#include "framework/qorCycle.h"
#include "games/keno/KenoInternal.h"
#include "games/keno/KenoResources.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketView.h"
#include "games/keno/rules/KenoTable.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/runtime/Application.h"

namespace keno {

using namespace kenores;

namespace {

constexpr int32_t kTicksPerSecond = 60;
// The digit 0 has the last cel; cels 0 to 8 stand for 1 to 9.
constexpr int32_t kLastDigitCel = 9;
// The waits of the drawing script: between its steps, after the last ball while the ticket result
// shows, and after the rack is cleared, before DrawingDone.
constexpr int32_t kBallWait = 45;
constexpr int32_t kLastBallWait = 90;
constexpr int32_t kQuietWait = 150;
// The ticket overlay is at half opacity while balls are drawn; DrawingDone and AbortDrawing both
// have to set it back to full.
constexpr uint8_t kHalfOpacity = 128;
constexpr uint8_t kFullOpacity = 255;

/// "%d:%02d" of the minutes and seconds.
void ClockText(qorText* text, int32_t minutes, int32_t seconds) {
  char s[24];
  std::snprintf(s, sizeof s, "%d:%02d", minutes, seconds);
  text->SetText(s);
}

int32_t Now() {
  const Game* game = casinoroom::TheGame();
  return game ? game->GetTime() : 0;
}

}  // namespace

// Null when there is no application yet, so callers must test the result.
ResourceManager* Resources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

// Sets up a text on the given plane, or on the table's plane when plane is null. The text ends up
// hidden, so the caller has to show it.
void InitBoxText(qorText* text, qorPlane* plane, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t priority, int32_t justify, const char* string) {
  if (!plane) plane = casinoroom::TablePlane();
  if (plane) text->SetPlane(plane);
  text->InitWithText(font, string, w, h, x, y, priority, justify);
  text->Hide();
}

// The format must take exactly one int; a result longer than 63 characters is cut off.
void FormatText(qorText* text, const char* format, int32_t value) {
  char s[64];
  std::snprintf(s, sizeof s, format, value);
  text->SetText(s);
}

void SetNameText(qorText* text, int32_t font, const char* name) {
  // Each call starts from the normal font, so a short name set after a long one does not keep the
  // long-name font.
  text->SetFont(font);
  text->SetText(name);
  // A name exactly as wide as the box already counts as too long.
  if (text->GetRawTextWidth() < text->GetBoxWidth()) return;
  text->SetFont(kLongNameFont);
  text->SetTextFitted(name);
}

int32_t CurrentGame() {
  const Game* game = casinoroom::TheGame();
  return game ? game->GetKenoGameNumber() : 1;
}

// Gives the k-th ball of the current game, counting from 1. The result is 0 when there is no game,
// no draw for it, or k is out of range, and the drawing shows no marker for 0. It goes by the
// current game number, so that number must not advance until the last ball is out.
int32_t DrawnNumber(int32_t k) {
  const Game* game = casinoroom::TheGame();
  const uint8_t* row = game ? game->GetKenoDraw(game->GetKenoGameNumber()) : nullptr;
  return row && k >= 1 && k <= kKenoDrawn ? row[k - 1] : 0;
}

// --- the game number ----------------------------------------------------------------

KenoGameNumberDisplay::KenoGameNumberDisplay() {
  MakeView(label_, kGameLabelView, 0, 0, kBoardPriority);
  for (int32_t i = 0; i < 4; ++i) {
    MakeView(digits_[i], kDigitView[i], 0, 0, kBoardPriority);
    digits_[i]->SetCel(kLastDigitCel);
  }
}

KenoGameNumberDisplay::~KenoGameNumberDisplay() { Hide(); }

void KenoGameNumberDisplay::SetNumber(int32_t n) {
  // Split into thousands, hundreds, tens and ones: 1205 gives 1, 2, 0, 5 and so cels 0, 1, 9, 4.
  // Leading zeros are shown, and from 10000 on only the last four digits.
  const int32_t digits[4] = {n / 1000 % 10, n % 1000 / 100, n % 100 / 10, n % 10};
  for (int32_t i = 0; i < 4; ++i) digits_[i]->SetCel(digits[i] == 0 ? kLastDigitCel : digits[i] - 1);
}

void KenoGameNumberDisplay::Show() {
  label_->Show();
  for (auto& d : digits_) d->Show();
}

void KenoGameNumberDisplay::Hide() {
  if (label_) label_->Hide();
  for (auto& d : digits_)
    if (d) d->Hide();
}

int32_t KenoGameNumberDisplay::DigitCel(int32_t which) const { return digits_[which]->GetCel(); }

bool KenoGameNumberDisplay::IsShown() const { return label_->IsVisible() != 0; }

// --- the board ----------------------------------------------------------------------

KenoAnimator::KenoAnimator() {
  clock_ = std::make_unique<qorText>();
  InitBoxText(clock_.get(), nullptr, kClockFont, kClockX, kClockY, kClockW, kClockH, kClockPriority,
              qorText::kJustifyCentre | qorText::kJustifyMiddle);
  MakeView(panels_[0], kFirstPanelView, 0, 0, kBoardPriority);
  MakeView(panels_[1], kSecondPanelView, 0, 0, kBoardPriority);
  for (auto& m : markers_) MakeView(m, kBallMarkerView, 0, 0, kMarkerPriority);
  MakeView(drawLoop_, kDrawLoopView, 0, 0, kBoardPriority);
  drawLoop_->cycleSpeed = kDrawLoopSpeed;
  drawLoop_->SetCycle(new qorForward());
  MakeView(firstBall_, kFirstBallView, 0, 0, kBoardPriority);
  MakeView(indicator_, kIndicatorView, 0, 0, kBoardPriority);
  // The pictures the drawing changes to are in memory before it starts.
  if (ResourceManager* rm = Resources()) {
    rm->Preload(kResTexture, kIndicatorLitView);
    // The ball views have consecutive ids, one for each ball; state 4 of the drawing picks them
    // the same way.
    for (int32_t k = 0; k < kBalls; ++k) rm->Preload(kResTexture, kSecondBallView + k);
  }
  MakeView(secondBall_, kSecondBallView, 0, 0, kBoardPriority);
  MakeView(backdrop_, kBackdropView, 0, 0, kBackdropPriority);
  backdrop_->Show();
  ticketView_ = std::make_unique<KenoTicketHand>();
  if (qorPlane* plane = casinoroom::TablePlane()) SetPlane(plane);
  qorProp::Init();
  ticketView_->Open();
}

KenoAnimator::~KenoAnimator() {
  // The drawing script reaches the views through its pointer to this board, so it is taken off
  // before they go.
  SetScript(nullptr);
  clock_->Hide();
  for (auto& p : panels_) p->Hide();
  gameNumber_.Hide();
  for (auto& m : markers_) m->Hide();
  drawLoop_->SetCycle(nullptr);
  drawLoop_->Hide();
  firstBall_->Hide();
  indicator_->Hide();
  secondBall_->Hide();
  backdrop_->Hide();
  ticketView_.reset();
}

void KenoAnimator::Reset() {
  // Phase 0 is the turn of the game number. The clock reads 0:00 until UpdateClock finds a
  // different time.
  minutes_ = seconds_ = phase_ = 0;
  ClockText(clock_.get(), 0, 0);
  clock_->Show();
  shownGame_ = CurrentGame();
  gameNumber_.SetNumber(shownGame_);
  gameNumber_.Show();
}

void KenoAnimator::HideClock() {
  clock_->Hide();
  minutes_ = seconds_ = phase_ = 0;
  for (auto& p : panels_) p->Hide();
  gameNumber_.Show();
}

void KenoAnimator::UpdateClock() {
  const Game* game = casinoroom::TheGame();
  if (!game) return;
  const int32_t remaining = game->kenoNextGameTime - Now();
  const int32_t minutes = remaining / kTicksPerMinute;
  // Whole seconds, rounded down: 150 ticks left within the minute show as 2.
  const int32_t seconds = remaining % kTicksPerMinute / kTicksPerSecond;
  if (shownGame_ != CurrentGame()) {
    shownGame_ = CurrentGame();
    gameNumber_.SetNumber(shownGame_);
    gameNumber_.Show();
  }
  // Everything below runs only when the displayed time changes, however often this is called;
  // otherwise the panels would switch many times in one second.
  if (minutes == minutes_ && seconds == seconds_) return;
  minutes_ = minutes;
  seconds_ = seconds;
  ClockText(clock_.get(), minutes, seconds);
  if (seconds % 3 != 0) return;
  // Every third second the next of three pictures takes its turn. Starting from the game number,
  // 1:09 shows the first panel, 1:06 the second and 1:03 the number again.
  phase_ = (phase_ + 1) % 3;
  gameNumber_.Hide();
  for (auto& p : panels_) p->Hide();
  if (phase_ == 0) gameNumber_.Show();
  else panels_[phase_ - 1]->Show();
}

void KenoAnimator::StartDrawing() {
  HideClock();
  // DrawingDone does not take the script off, so one may still be there from the last drawing. It
  // is then used again and starts over at state 0.
  if (!GetScript()) SetScript(new KenoDrawing(this));
  if (qorScript* s = GetScript()) {
    s->SetNextState(0);
    s->WakeAfter(0);
  }
}

void KenoAnimator::DrawingDone() {
  for (auto& m : markers_) m->Hide();
  // The number has to advance before Reset, which reads the current game to show it.
  if (Game* game = casinoroom::TheGame()) game->NextKenoGame();
  if (KenoRoom* room = TheKenoRoom()) room->EndDrawing();
  Reset();
  ticketView_->ReloadTickets();
  ticketView_->ClearDrawnMarks();
  ticketView_->SetOverlayOpacity(kFullOpacity);
}

// Stops a drawing at any point. The game number does not advance and the clock stays hidden until
// Reset shows it.
void KenoAnimator::AbortDrawing() {
  // The ball cycles report their end to the script, so they are removed before the script is.
  firstBall_->SetCycle(nullptr);
  secondBall_->SetCycle(nullptr);
  for (auto& m : markers_) m->Hide();
  drawLoop_->Hide();
  firstBall_->Hide();
  indicator_->Hide();
  secondBall_->Hide();
  SetScript(nullptr);
  ticketView_->ClearDrawnMarks();
  ticketView_->SetOverlayOpacity(kFullOpacity);
}

void KenoAnimator::ReloadTickets() { ticketView_->ReloadTickets(); }
void KenoAnimator::MarkDrawnNumber(int32_t number) { ticketView_->MarkDrawnNumber(number); }
void KenoAnimator::ShowTicketResult() { ticketView_->ShowResult(); }
void KenoAnimator::SetTicketOverlayOpacity(uint8_t opacity) { ticketView_->SetOverlayOpacity(opacity); }

// --- the drawing --------------------------------------------------------------------

void KenoDrawing::PlayOnce(qorProp* prop) { prop->SetCycle(new qorEndLoop(this)); }

// The states run in number order, except that state 5 goes back to 1 while balls remain, so states
// 1 to 5 run once for each ball. A state ends either with WakeAfter or with PlayOnce, whose cycle
// is given this script to report to when the animation ends. State 0 prepares the board, 6 and 7
// clear it away, and 8 hands over to DrawingDone.
void KenoDrawing::EnterState(int32_t state) {
  qorScript::EnterState(state);
  KenoAnimator* b = board_;
  switch (state) {
    case 0:
      balls_ = 0;
      b->HideClock();
      b->DrawLoop()->Show();
      b->Indicator()->SetView(kIndicatorView);
      b->Indicator()->Show();
      b->FirstBall()->Hide();
      b->SecondBall()->SetView(kSecondBallView);
      b->SecondBall()->Hide();
      b->SetTicketOverlayOpacity(kHalfOpacity);
      WakeAfter(kBallWait);
      break;
    case 1:
      b->Indicator()->SetView(kIndicatorLitView);
      WakeAfter(kBallWait);
      break;
    case 2:
      b->FirstBall()->SetCel(0);
      b->FirstBall()->Show();
      PlayOnce(b->FirstBall());
      break;
    case 3: {
      // This is the only place that counts balls. States 4 and 5 use the new count, so they must
      // follow this one.
      const int32_t k = ++balls_;
      const int32_t number = DrawnNumber(k);
      b->FirstBall()->SetCycle(nullptr);
      b->FirstBall()->SetCel(0);
      b->FirstBall()->Hide();
      b->Indicator()->SetView(kIndicatorView);
      if (number >= 1 && number <= kKenoNumbers) {
        // Markers go by the order of drawing and their cels by number: if the third ball is 42,
        // marker 2 shows cel 41.
        b->Marker(k - 1)->SetCel(number - 1);
        b->Marker(k - 1)->Show();
      }
      b->MarkDrawnNumber(number);
      if (KenoRoom* room = TheKenoRoom()) room->CallNumber(number);
      WakeAfter(kBallWait);
      break;
    }
    case 4:
      // Each ball has its own animation; the first uses kSecondBallView itself, hence the - 1.
      b->SecondBall()->SetView(kSecondBallView + balls_ - 1);
      b->SecondBall()->SetCel(0);
      b->SecondBall()->Show();
      PlayOnce(b->SecondBall());
      break;
    case 5:
      b->SecondBall()->SetCycle(nullptr);
      KenoRoom::PlayEffect(kSoundBallDrop);
      if (balls_ >= KenoAnimator::kBalls) {
        b->ShowTicketResult();
        WakeAfter(kLastBallWait);
      } else {
        // Back to 1 and not 0, because state 0 would set the ball count to zero and the drawing
        // would not end.
        SetNextState(1);
        WakeAfter(kBallWait);
      }
      break;
    case 6:
      b->SecondBall()->SetView(kRackClearView);
      b->SecondBall()->SetCel(0);
      PlayOnce(b->SecondBall());
      break;
    case 7:
      b->SecondBall()->SetCycle(nullptr);
      b->SecondBall()->SetView(kSecondBallView);
      b->SecondBall()->SetCel(0);
      b->SecondBall()->Hide();
      b->Indicator()->Hide();
      b->DrawLoop()->Hide();
      // The sound runs through all the balls and stops only here, once the moving parts are
      // hidden.
      if (KenoRoom* room = TheKenoRoom()) room->StopDrawingSound();
      WakeAfter(kQuietWait);
      break;
    case 8:
      b->DrawingDone();
      break;
    default:
      break;
  }
}

// --- the decoration -----------------------------------------------------------------

void KenoDecoration::SetUp() {
  // A second call leaves the existing lights alone, so their cycle is not started over.
  if (lights_) return;
  MakeView(lights_, kDecorationView, 0, 0, kDecorationPriority);
  lights_->cycleSpeed = kDecorationSpeed;
  lights_->SetCycle(new qorForward());
  lights_->Show();
}

}  // namespace keno
