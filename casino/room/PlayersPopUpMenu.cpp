#include "casino/CasinoRoom.h"
#include "casino/room/RoomDialogs.h"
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
    room_->CloseSeatMenu(true);
    // Already closed by ChooseItem: the edit is dropped here instead, unless
    // a dialog goes on with it.
    RoomDialogs& dialogs = GetRoomDialogs();
    if (!dialogs.IsGameDialogOpen() && !dialogs.IsSignInDialogOpen()) room_->BeginSeatEdit(nullptr);
    return;
  }
  room_->HandleSeatChoice(command);
}
