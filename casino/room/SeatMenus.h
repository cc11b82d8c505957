#pragma once
// The seat pop-up menu of a casino table: the five menu records (generated
// from tools/room/seat_menus.json into SeatMenu_tables.cpp), their command numbers, and
// the menu itself, which hands a choice to its room.

#include <cstdint>

#include "casino/menus/MenuCommands.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorPopUpMenu.h"

class CasinoRoom;

/// The five seat menus, ended by a record of id kMenuTableEnd.
extern const MenuDefinition kSeatMenus[];

/// The seat menu: a pop-up menu whose choice goes to the room that opened it.
class PlayersPopUpMenu : public qorPopUpMenu {
 public:
  explicit PlayersPopUpMenu(CasinoRoom* room) : qorPopUpMenu(0, 0), room_(room) {}
  /// Closes (and disposes) the menu first, so that nothing the choice opens
  /// finds it still up; then the choice as the base makes it.
  void ChooseItem(qorPopUpMenuItem* item) override;
  /// During a round only closes the menu and drops the edit; otherwise the
  /// command goes to the room.
  void ItemChosen(int32_t command) override;

 private:
  CasinoRoom* room_;
};
