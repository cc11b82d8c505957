#pragma once
// Every room of the program by number, with what builds it.

#include <cstddef>

#include "casino/Game.h"

extern const RoomTableEntry kRoomTable[];
extern const size_t kRoomTableSize;
