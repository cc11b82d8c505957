#include "casino/room/RoomHelpers.h"

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "framework/qorGame.h"

namespace casinoroom {

Game* TheGame() { return dynamic_cast<Game*>(GetGame()); }

CasinoRoom* Room() { return GetCasinoRoom(); }

qorPlane* TablePlane() {
  qorGame* game = GetGame();
  qorRoom* room = game ? game->GetRoom() : nullptr;
  return room ? room->GetBottomPlane() : nullptr;
}

bool Online() {
  Game* game = TheGame();
  return game && game->IsInternetMode();
}

bool TutorialOn() {
  Game* game = TheGame();
  return game && game->IsTutorialMode();
}

}  // namespace casinoroom
