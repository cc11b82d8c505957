#pragma once
// The casino rooms' way into the sign-in dialog: "Real Person" on a seat's
// menu opens it in change-player mode on the room's seat edit buffer, and the
// choice ends in the room's CommitSeatEdit.

#include "casino/room/RoomDialogs.h"

namespace players {

class PlayersRoomDialogs : public RoomDialogs {
 public:
  void OpenSignInForSeat(CasinoRoom* room, PlayerRecord* seatEditBuffer) override;
  bool IsSignInDialogOpen() override;
  void ShowSaveFace(CasinoRoom* room, int32_t mode) override;
  void CloseSaveFace() override;
  bool ShowFaceMaker(CasinoRoom* room, const char* faceFile) override;
  void CloseFaceMaker() override;
};

/// The one instance the shell installs.
PlayersRoomDialogs& GetPlayersRoomDialogs();

}  // namespace players
