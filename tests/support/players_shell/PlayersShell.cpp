// Linked into the test programs of the players and what stands on them: the
// house dialogs sign people in through the players' dialogs, and the faces'
// hooks are in, as the program's shell sets them.

#include "casino/dialogs/HouseDialogs.h"
#include "players/PlayersRoomDialogs.h"
#include "players/faces/FaceHooks.h"
#include "tests/support/Harness.h"

namespace {
void InstallPlayers() {
  GetHouseDialogs().SetSignInDialogs(&players::GetPlayersRoomDialogs());
  faces::InstallFaceHooks();
}
void RemovePlayers() {
  faces::RemoveFaceHooks();
  GetHouseDialogs().SetSignInDialogs(nullptr);
}
const bool kOffered = (harness::OfferShell({&InstallPlayers, &RemovePlayers}, harness::ShellPart::kAbove), true);
}  // namespace
