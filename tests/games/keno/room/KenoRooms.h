#pragma once
// The rooms of the keno room tests: the keno lounge, and a test table standing
// in for blackjack and for the casino floor.

#include "games/keno/KenoRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace keno {

inline const RoomTableEntry kKenoTestRooms[] = {
    {kRoomKeno, "Keno", BuildKenoRoom},
    {kRoomBlackjack, "Blackjack", room_test::BuildTestTable},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

}  // namespace keno
