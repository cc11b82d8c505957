#include "players/SignInRoom.h"

#include "casino/Game.h"
#include "platform/system/Debug.h"
#include "players/LoginDialog.h"

namespace players {

void SignInRoom::Init() {
  qorRoom::Init();
  Game* game = GetCasinoGame();
  const PlayerRecord* seat0 = game ? game->GetPlayerRecord(0) : nullptr;
  if (seat0 && seat0->kind == kRecordPerson && seat0->name[0]) {
    DebugPrint("Signed in as %.16s\n", seat0->name);
    return;
  }
  ShowSignInDialog(SignInMode::kSignIn);
}

qorRoom* BuildSignInRoom() { return new SignInRoom(); }

}  // namespace players
