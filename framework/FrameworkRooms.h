#pragma once
// The two rooms the framework itself knows by number: the intro movie (the
// system message box shows over it) and the end screen (the quit question
// leads to it). The casino numbers every other room (casino/RoomNumbers.h).

#include <cstdint>

inline constexpr int32_t kRoomIntroMovie = 9002;
inline constexpr int32_t kRoomEndScreen = 9004;
