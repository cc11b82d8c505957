#pragma once
// The keno board: between games it counts down to the next one and shows the
// current game's number in turn with two panels; when a game is drawn in the
// room it plays the drawing, the 20 numbers the casino stored for the game
// coming out of the blower one at a time, each lit on the board and marked on
// the ticket view beside it, until the game is completed and paid.

#include <cstdint>
#include <memory>

#include "framework/qorProp.h"
#include "framework/qorScript.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

namespace keno {

class KenoTicketHand;

/// The game number: a label and four digit views (cel d - 1 shows digit d,
/// cel 9 the digit 0).
class KenoGameNumberDisplay {
 public:
  KenoGameNumberDisplay();
  ~KenoGameNumberDisplay();
  void SetNumber(int32_t number);
  void Show();
  void Hide();
  /// The cel each digit view shows (for tests).
  int32_t DigitCel(int32_t which) const;
  bool IsShown() const;

 private:
  std::unique_ptr<qorView> label_;
  std::unique_ptr<qorView> digits_[4];
};

/// The board. It has no picture of its own; stepped with the room's props, it
/// runs its drawing script.
class KenoAnimator : public qorProp {
 public:
  static constexpr int32_t kBalls = 20;

  KenoAnimator();
  ~KenoAnimator() override;

  void Reset();
  void HideClock();
  /// Every frame between drawings: the countdown and the turns of the panels.
  void UpdateClock();
  void StartDrawing();
  /// The drawing's last state: the game completed and paid.
  void DrawingDone();
  void AbortDrawing();
  void ReloadTickets();
  void MarkDrawnNumber(int32_t number);
  /// The last ball is in: the ticket view shows its ticket's result.
  void ShowTicketResult();
  void SetTicketOverlayOpacity(uint8_t opacity);

  // The drawing's parts (the script works them).
  qorProp* DrawLoop() const { return drawLoop_.get(); }
  qorProp* FirstBall() const { return firstBall_.get(); }
  qorProp* SecondBall() const { return secondBall_.get(); }
  qorView* Indicator() const { return indicator_.get(); }
  qorView* Marker(int32_t k) const { return markers_[k].get(); }
  KenoTicketHand* TicketView() const { return ticketView_.get(); }
  qorText* Clock() const { return clock_.get(); }
  KenoGameNumberDisplay& GameNumber() { return gameNumber_; }
  qorView* Panel(int32_t which) const { return panels_[which].get(); }
  int32_t ShownGame() const { return shownGame_; }
  int32_t Phase() const { return phase_; }

 private:
  std::unique_ptr<qorText> clock_;
  std::unique_ptr<qorView> panels_[2];
  KenoGameNumberDisplay gameNumber_;
  std::unique_ptr<qorView> markers_[kBalls];
  std::unique_ptr<qorProp> drawLoop_;
  std::unique_ptr<qorProp> firstBall_;
  std::unique_ptr<qorView> indicator_;
  std::unique_ptr<qorProp> secondBall_;
  std::unique_ptr<qorView> backdrop_;
  std::unique_ptr<KenoTicketHand> ticketView_;
  int32_t minutes_ = 0;
  int32_t seconds_ = 0;
  int32_t phase_ = 0;
  int32_t shownGame_ = 0;
};

/// The drawing: nine states, ball by ball (see KenoDrawing::EnterState).
class KenoDrawing : public qorScript {
 public:
  explicit KenoDrawing(KenoAnimator* board) : board_(board) {}
  void EnterState(int32_t state) override;
  int32_t Balls() const { return balls_; }

 private:
  /// Plays the prop's cels from the current one to the last, then the next state.
  void PlayOnce(qorProp* prop);
  KenoAnimator* board_;
  int32_t balls_ = 0;
};

/// The room's decoration: the marquee lights chasing round the board.
class KenoDecoration {
 public:
  void SetUp();
  qorProp* Lights() const { return lights_.get(); }

 private:
  std::unique_ptr<qorProp> lights_;
};

/// The number of ball k (1..20) of the game being drawn: the casino's history
/// row of the current game (0 when there is none).
int32_t DrawnNumber(int32_t k);

}  // namespace keno
