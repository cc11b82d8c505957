#pragma once
// Room 2, the keno lounge. Keno games do not wait for the player: the casino's
// keno clock draws one every few minutes in every room. Here the drawing is
// shown ball by ball on the board and the seated persons' tickets for the game
// beside it; winnings made elsewhere are reported and paid on entering.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "casino/room/TableQuestions.h"
#include "framework/qorScript.h"

namespace keno {
class KenoAnimator;
class KenoDecoration;
}  // namespace keno

class KenoRoom : public CasinoRoom, public KenoDrawingRoom {
 public:
  /// Tells the casino floor to open at its entrance next time; the shell
  /// installs it, since the lounge cannot see the floor.
  using FloorEntranceHook = void (*)();
  static void SetFloorEntranceHook(FloorEntranceHook hook);

  KenoRoom();
  ~KenoRoom() override;

  void Init() override;
  void Step() override;
  int32_t CanLeaveNow() override { return 1; }
  void ApplyGameOptions() override;
  /// Leaving in the middle of a drawing completes it (in the destructor).
  void SettleBeforeLeaving() override {}

  // --- the casino's keno clock -------------------------------------------------------
  bool IsRunningKenoDrawing() override { return drawing_; }
  /// The clock drew a game while the tickets dialog is closed: the board
  /// shows it; false (the casino completes it at once) before the board exists.
  bool BeginKenoDrawing() override { return BeginDrawing(); }

  bool BeginDrawing();
  /// The drawing is over: winnings paid, clock restarted.
  void EndDrawing();
  /// Completes a running drawing at once (the tickets dialog opens over it).
  void FinishDrawing();
  void ReloadTicketView();
  void SetUpBoard();
  void StartDrawingSound();
  void StopDrawingSound();
  bool IsDrawing() const { return drawing_; }
  keno::KenoAnimator* Board() const { return animator_.get(); }
  /// The caller says number n (1..80) on the room's second channel.
  void CallNumber(int32_t number);
  /// A sound effect of the lounge (the ball's drop, a crayon's mark).
  static void PlayEffect(int32_t sound);

 private:
  void SetOptionsMenus(bool enabled);
  void CollectWinnings();

  std::unique_ptr<keno::KenoDecoration> decoration_;
  std::unique_ptr<keno::KenoAnimator> animator_;
  bool drawing_ = false;
};

/// The room's one script: state 0 sets up the board, then it idles.
class KenoRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

/// The keno room, null when none exists.
KenoRoom* TheKenoRoom();
/// Builds room 2 for the room table.
qorRoom* BuildKenoRoom();

namespace keno {
/// The next background game a full interval from now; works in any room.
void RestartKenoClock();
}  // namespace keno
