#pragma once
// Room numbers: the game rooms 0..12 and the special rooms.

#include <cstdint>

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
inline constexpr int32_t kRoomIntroMovie = 9002;
inline constexpr int32_t kRoomEndScreen = 9004;
inline constexpr int32_t kRoomCredits = 9006;
inline constexpr int32_t kRoomNetworkWaiting = 9008;
inline constexpr int32_t kRoomFirstChoice = 9014;
