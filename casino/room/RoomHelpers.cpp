#include "casino/room/RoomHelpers.h"

#include "casino/CasinoRoom.h"
#include "casino/Gambler.h"
#include "casino/Game.h"
#include "casino/bets/BetAmountControls.h"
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

bool ComputersOff() {
  Game* game = TheGame();
  return game && !game->CharactersEnabled();
}

void FollowComputerSetting(bool canLeave, bool& computersOff) {
  CasinoRoom* room = Room();
  if (!room || !TheGame() || !canLeave || room->IsTournamentRunning()) return;
  const bool off = ComputersOff();
  if (off == computersOff) return;
  computersOff = off;
  if (off) room->RemoveComputers();
  else room->FillOpenSeats();
}

void OpenBettingTurn(Gambler& person) {
  CasinoRoom* room = Room();
  if (BetAmountControls* controls = room ? room->GetBetAmountControls() : nullptr) {
    controls->Enable();
    controls->UpdateForGambler(&person);
  }
  Money bet = person.GetBet();
  person.ShowChipPile(&bet, false);
}

}  // namespace casinoroom
