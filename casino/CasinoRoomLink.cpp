/*
 * Looks the current room up afresh on each call, and without a casino room no tournament counts as
 * running.
 */
#include "casino/CasinoRoomLink.h"

#include "framework/qorGame.h"
#include "framework/qorRoom.h"

CasinoRoomLink* CurrentRoomLink() {
  qorGame* game = GetGame();
  return game ? dynamic_cast<CasinoRoomLink*>(game->GetRoom()) : nullptr;
}

int32_t IsTournamentRunning() {
  const CasinoRoomLink* room = CurrentRoomLink();
  return room ? room->IsTournamentRunning() : 0;
}
