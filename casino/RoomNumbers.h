#pragma once
// Room numbers: every place of the program is a room built by number (the room
// table of the application shell). The intro movie and the end screen are the
// framework's (framework/FrameworkRooms.h); the rest are the casino's.

#include <cstdint>

#include "framework/FrameworkRooms.h"

inline constexpr int32_t kRoomBlackjack = 0;
inline constexpr int32_t kRoomCraps = 1;
inline constexpr int32_t kRoomKeno = 2;
inline constexpr int32_t kRoomPaiGow = 3;
inline constexpr int32_t kRoomPoker = 4;
inline constexpr int32_t kRoomRoulette = 5;
inline constexpr int32_t kRoomSlots = 6;
inline constexpr int32_t kRoomVideoPoker = 7;
inline constexpr int32_t kRoomHorseRacing = 8;
inline constexpr int32_t kRoomDizizAdizid = 9;
inline constexpr int32_t kRoomDoroVezad = 10;
inline constexpr int32_t kRoomDovurOdeRova = 11;
inline constexpr int32_t kRoomSpeechTest = 12;
inline constexpr int32_t kRoomCasinoFloor = 9000;
inline constexpr int32_t kRoomCredits = 9006;
inline constexpr int32_t kRoomNetworkWaiting = 9008;
/// The table server's test table, reached from the network waiting room.
inline constexpr int32_t kRoomNetTestTable = 9010;
inline constexpr int32_t kRoomFirstChoice = 9014;

/// The game rooms are 0..11; the rest are the casino's special places.
inline constexpr bool IsGameRoom(int32_t room) { return room >= kRoomBlackjack && room <= kRoomDovurOdeRova; }
