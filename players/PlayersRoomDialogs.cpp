#include "players/PlayersRoomDialogs.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "players/LoginDialog.h"
#include "players/faces/FaceMakerDialog.h"
#include "players/faces/SaveFaceDialog.h"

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

void PlayersRoomDialogs::ShowSaveFace(CasinoRoom*, int32_t mode) { faces::OpenSaveFaceDialog(mode); }
void PlayersRoomDialogs::CloseSaveFace() { faces::CloseSaveFaceDialog(); }
bool PlayersRoomDialogs::ShowFaceMaker(CasinoRoom*, const char* faceFile) {
  return faces::OpenFaceMaker(faceFile) != nullptr;
}
void PlayersRoomDialogs::CloseFaceMaker() { faces::CloseFaceMaker(); }

PlayersRoomDialogs& GetPlayersRoomDialogs() {
  static PlayersRoomDialogs dialogs;
  return dialogs;
}

}  // namespace players
