#include "players/PlayersRoomDialogs.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "players/LoginDialog.h"

namespace players {

void PlayersRoomDialogs::OpenSignInForSeat(CasinoRoom* room, PlayerRecord* seatEditBuffer) {
  if (!room || !seatEditBuffer || GetLoginDialog()) return;
  // The room is asked again at commit time: the dialog lives in it, but the
  // current room is the one whose seats change.
  // (A seat of the game options dialog is brought in line by the dialog.)
  ShowSignInDialog(SignInMode::kChangePlayer, seatEditBuffer, [](PlayerRecord*) {
    if (CasinoRoom* current = GetCasinoRoom()) current->CommitSeatEdit();
  });
}

bool PlayersRoomDialogs::IsSignInDialogOpen() { return GetLoginDialog() != nullptr; }

PlayersRoomDialogs& GetPlayersRoomDialogs() {
  static PlayersRoomDialogs dialogs;
  return dialogs;
}

}  // namespace players
