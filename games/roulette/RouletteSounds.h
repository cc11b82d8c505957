#pragma once
// The roulette room's sounds (made by games/roulette/roulette_sounds_art.cpp).

#include <cstdint>

/// The ball circling the wheel's rim: one pass loops seamlessly; the spin plays
/// it with loop count 3.
inline constexpr int32_t kSoundBallSpin = 101007;
/// The ball leaving the rim, rattling over the frets and settling in a pocket.
inline constexpr int32_t kSoundBallDrop = 101006;
/// The winning number's marker lit (internet play).
inline constexpr int32_t kSoundMarkerLit = 6000;
/// The wheel's result arriving from the server (internet play): the ball drops home.
inline constexpr int32_t kSoundSpinResult = 6001;
