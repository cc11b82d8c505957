#pragma once
// The base of the rooms where one person plays alone (the slot machines, video
// poker and the special machines): the gambler of a character or of a name is
// the room's current gambler when it is that one.

#include "casino/CasinoRoom.h"

class OneGamblerRoom : public CasinoRoom {
 public:
  using CasinoRoom::CasinoRoom;

  Gambler* GetGamblerOf(SeatedCharacter* character) override;
  Gambler* GetGamblerByName(const char* name) override;
};
