#pragma once
// What the menu bar and its commands ask of the room that shows it. Every
// casino room implements it (the casino room base for all of them, the games
// overriding what they have); a test implements it with a fake room. An
// operation whose room or dialog does not exist yet answers false, and the
// command is refused with a trace.

#include <cstdint>

#include "casino/money/Money.h"

class Gambler;

class CasinoMenuHost {
 public:
  virtual ~CasinoMenuHost() = default;

  // --- the room's gamblers and round --------------------------------------
  /// The gambler of the current seat or turn (its name and bank show on the bar
  /// of the machine rooms); null for none.
  virtual Gambler* GetCurrentGambler() { return nullptr; }
  /// The gambler at a seat, or null.
  virtual Gambler* GetGamblerAt(int32_t /*seat*/) { return nullptr; }
  /// The gambler of this table signed in under that name, or null.
  virtual Gambler* GetGamblerByName(const char* /*name*/) { return nullptr; }
  /// 1 when the seat's chips are kept from view.
  virtual int32_t IsBetHidden(int32_t /*seat*/) { return 0; }
  /// What the seat has in bets on the table.
  virtual void GetAmountOnTable(int32_t /*seat*/, Money* out) { *out = Money{}; }
  /// 1 when no round is in progress, so that the room can be left without asking.
  virtual int32_t CanLeaveNow() { return 1; }
  /// Settles the table before the room is left.
  virtual void SettleBeforeLeaving() {}
  /// Closes the statistics pop-up, the seat menu and every open menu of the bar.
  virtual void CloseAllPopUps() {}
  /// Shows the menu bar, or hides it when shown.
  virtual void ToggleMenuBar(int32_t /*ignored*/) {}
  /// Puts the game options of the player records into the table.
  virtual void ApplyGameOptions() {}

  // --- the room's dialogs and displays (false: not in this room yet) ------
  /// The game options dialog on tab 0 Controls, 1 Setup, 2 Players, 3
  /// Statistics; the room refuses with its own messages where it must.
  virtual bool OpenGameDialog(int32_t /*tab*/, int32_t /*allowedDuringTournament*/) { return false; }
  virtual bool ShowCashierDialog() { return false; }
  /// Points to unpaid keno winnings outside the keno room, then the tickets.
  virtual bool ShowKenoTickets() { return false; }
  /// The face maker with no face.
  virtual bool ShowFaceMakerDialog() { return false; }
  /// The room's hint (nothing during a tournament).
  virtual bool ShowHint() { return false; }
  /// Brings the tutorial display and the check marks of 108 and 136 in line.
  virtual bool UpdateTutorialMode() { return false; }

  // --- the room's game ------------------------------------------------------
  /// A command of the game-actions menu that the room's game carries out
  /// (hit, stand, hold, spin, roll, place last bets...); false when this room
  /// has no such action.
  virtual bool DoGameAction(int32_t /*command*/) { return false; }
  /// The poker game takes a new tutorial character (0..9) and sets up its
  /// first player's decisions again; false without a poker game.
  virtual bool SetTutorialCharacter(int32_t /*character*/) { return false; }
};

/// The room in front as its menus see it; null outside a casino room.
CasinoMenuHost* CurrentMenuHost();
