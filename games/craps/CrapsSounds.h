#pragma once
// The craps room's sounds (made by games/craps/craps_sounds_art.cpp).

#include <cstdint>

/// The dice thrown: shaken, tumbling down the table and hitting the far wall.
inline constexpr int32_t kSoundDiceRoll = 101016;
/// The ON/OFF puck turned over and set down.
inline constexpr int32_t kSoundPuckClick = 101018;
