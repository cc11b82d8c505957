#include "players/PlayersRoomDialogs.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "players/LoginDialog.h"

namespace players {

namespace {

/// A person chosen on the Players tab goes into the game options dialog's
/// working records only (the dialog's Apply or OK seats them): the other
/// working seats of that person are brought in line and the tabs reload.
/// Answers whether the target was one of the dialog's records.
bool UpdateGameDialog(PlayerRecord* target) {
  CasinoGameDialog* dialog = GetCasinoGameDialog();
  PlayerRecord* records = dialog ? dialog->GetPlayerRecord(0) : nullptr;
  int32_t seat = -1;
  for (int32_t i = 0; records && i < kSeatCount; ++i) {
    if (&records[i] == target) seat = i;
  }
  if (seat < 0) return false;
  for (int32_t i = 0; i < kSeatCount; ++i) Game::SyncSameNamedRecord(i, seat, records);
  dialog->Reload();
  return true;
}

}  // namespace

void PlayersRoomDialogs::OpenSignInForSeat(CasinoRoom* room, PlayerRecord* seatEditBuffer) {
  if (!room || !seatEditBuffer || GetLoginDialog()) return;
  // The room is asked again at commit time: the dialog lives in it, but the
  // current room is the one whose seats change.
  ShowSignInDialog(SignInMode::kChangePlayer, seatEditBuffer, [](PlayerRecord* target) {
    if (UpdateGameDialog(target)) return;
    if (CasinoRoom* current = GetCasinoRoom()) current->CommitSeatEdit();
  });
}

bool PlayersRoomDialogs::IsSignInDialogOpen() { return GetLoginDialog() != nullptr; }

PlayersRoomDialogs& GetPlayersRoomDialogs() {
  static PlayersRoomDialogs dialogs;
  return dialogs;
}

}  // namespace players
