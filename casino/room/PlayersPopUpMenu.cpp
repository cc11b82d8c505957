#include "casino/CasinoRoom.h"
#include "casino/room/SeatMenus.h"

void PlayersPopUpMenu::ItemChosen(int32_t command) {
  if (!room_) return;
  // A round that began while the menu was open keeps the seat as it is.
  if (!room_->CanLeaveNow()) {
    room_->CloseSeatMenu(true);
    return;
  }
  room_->HandleSeatChoice(command);
}
