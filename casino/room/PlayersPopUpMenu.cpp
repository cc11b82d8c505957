#include "casino/CasinoRoom.h"
#include "casino/room/SeatMenus.h"

void PlayersPopUpMenu::ChooseItem(qorPopUpMenuItem* item) {
  if (!item) return;
  const int32_t value = item->GetValue();
  Close();
  Dispose();
  if (!CanChoose(value)) return;
  SetSelection(value);
  ItemChosen(GetSelection());
}

void PlayersPopUpMenu::ItemChosen(int32_t command) {
  if (!room_) return;
  // A round that began while the menu was open keeps the seat as it is.
  if (!room_->CanLeaveNow()) {
    // ChooseItem has closed the menu already; a direct call closes it here.
    room_->CloseSeatMenu(false);
    room_->DropSeatEdit();
    return;
  }
  room_->HandleSeatChoice(command);
}
