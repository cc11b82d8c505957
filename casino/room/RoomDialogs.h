#pragma once
// The house dialogs the casino room opens but does not build itself: the game
// options, sign-in, out-of-money, cashier, credit, keno tickets, hall of fame,
// statistics pop-up, tutorial panel and face dialogs. The room makes its checks
// and refusals first, then hands the opening to these hooks; the dialogs'
// code installs its own. Until then each opening is refused with a trace and
// nothing else happens.

#include <cstdint>

class CasinoRoom;
class Gambler;
struct PlayerRecord;

class RoomDialogs {
 public:
  virtual ~RoomDialogs() = default;

  // Each opening answers whether a dialog opened.
  /// The game options dialog on tab 0 Controls, 1 Setup, 2 Players, 3 Statistics.
  virtual bool OpenGameDialog(CasinoRoom* room, int32_t tab);
  virtual bool IsGameDialogOpen() { return false; }
  /// The sign-in dialog in change-player mode on the room's seat edit buffer;
  /// a choice there ends in the room's CommitSeatEdit.
  virtual void OpenSignInForSeat(CasinoRoom* room, PlayerRecord* seatEditBuffer);
  virtual bool IsSignInDialogOpen() { return false; }
  virtual void ShowOutOfMoney(CasinoRoom* room, Gambler* gambler);
  virtual bool ShowCashier(CasinoRoom* room);
  /// The credits to put into a machine.
  virtual void ShowCredit(CasinoRoom* room);
  virtual bool OpenKenoTickets(CasinoRoom* room);
  /// The hall-of-fame window (it reads "gne.bin").
  virtual void ShowHallOfFame(CasinoRoom* room);
  /// The statistics pop-up of the gambler at (x, y); its closing.
  virtual void ShowGamblerStats(CasinoRoom* room, Gambler* gambler, int32_t x, int32_t y);
  virtual void CloseGamblerStats() {}
  /// The tutorial panel at (x, y): shown and refreshed, or hidden.
  virtual void UpdateTutorialPanel(CasinoRoom* room, bool shown, int32_t x, int32_t y);
  /// A press or a key releases a panel held open for input.
  virtual void ReleaseTutorialHold() {}
  /// The open keno tickets dialog's "Next Game" and countdown texts (no
  /// dialog: nothing). `newGame` is set when a game was just drawn.
  virtual void ShowKenoClock(int32_t /*gameNumber*/, int32_t /*ticksLeft*/, bool /*newGame*/) {}
  /// After a drawn game the open keno tickets dialog reads its submitted
  /// tickets again; after winnings are paid it redraws (no dialog: nothing).
  virtual void ReloadKenoTickets() {}
  virtual void RefreshKenoTickets() {}
  /// The face dialogs: the saved faces in restore (0) or save (1) mode, and
  /// the face maker on a saved face ("name.fac") or, for null, a new face.
  virtual void ShowSaveFace(CasinoRoom* room, int32_t mode);
  virtual void CloseSaveFace() {}
  virtual bool ShowFaceMaker(CasinoRoom* room, const char* faceFile);
  virtual void CloseFaceMaker() {}
};

/// Installs the dialogs' hooks (null: the refusing defaults again).
void SetRoomDialogs(RoomDialogs* dialogs);
RoomDialogs& GetRoomDialogs();
