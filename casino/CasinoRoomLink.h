#pragma once
// What the casino's game object asks of the room it built. The casino room base
// implements it (every casino room, the floor included, is one); the game object
// finds it by a run-time type test on the current room, so a room that is not a
// casino room simply answers nothing. The defaults are the answers of a room
// without gamblers, dialogs or a tournament.

#include <cstdint>

#include "casino/money/Money.h"

class BankStore;
class Character;

class CasinoRoomLink {
 public:
  virtual ~CasinoRoomLink() = default;

  /// The room's per-frame work offline (the background keno clock).
  virtual void RoomTick() {}
  /// Settles the table before the program quits from the room.
  virtual void SettleBeforeLeaving() {}
  /// The check mark of "Fill Screen" on the room's menu bar.
  virtual void SetFillScreenCheck(int32_t /*on*/) {}

  /// The blocking loan-repayment notice and credit-card dialog.
  virtual void ShowRepayLoanDialog(const char* /*name*/) {}
  virtual void ShowCreditCardDialog(const char* /*name*/) {}

  /// The gambler seated as `character` takes `bank` (without statistics: the
  /// record already holds it); `clearSkip` also clears its sit-out flag.
  virtual void SetGamblerBank(Character* /*character*/, const Money& /*bank*/, bool /*clearSkip*/) {}
  /// The last and session nets of the gambler seated as `character` go to 0.
  virtual void ClearGamblerNets(Character* /*character*/) {}
  /// After a reset of the player `name`: the room's gambler of that name takes
  /// `bank`, its sit-out flag is cleared and a machine's meters are zeroed.
  virtual void ResetGamblerByName(const char* /*name*/, const Money& /*bank*/) {}

  /// 1 while the room plays a tournament.
  virtual int32_t IsTournamentRunning() const { return 0; }
  /// The running tournament's bankroll in dollars (0 when none).
  virtual int32_t GetTournamentLevel() const { return 0; }
  /// Where the seats' banks are kept while the room plays a tournament (the
  /// tournament's bankroll); null when none runs.
  virtual BankStore* GetRunningTournament() { return nullptr; }

  /// The keno room and its tickets dialog.
  virtual bool IsKenoTicketsDialogOpen() const { return false; }
  /// The keno room animates the drawing and calls Game::NextKenoGame when it
  /// ends; true when it took the drawing over.
  virtual bool BeginKenoDrawing() { return false; }
  virtual void ReloadKenoTickets() {}
  virtual void RefreshKenoTickets() {}
};

/// The current room when it is a casino room, else null.
CasinoRoomLink* CurrentRoomLink();
/// 1 while the current room plays a tournament.
int32_t IsTournamentRunning();
