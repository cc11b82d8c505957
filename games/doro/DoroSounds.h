#pragma once
// Sounds of the four-reel machine's room (games/doro/doro_sounds_art.cpp).
// The machine button is the machine hall's own.

#include <cstdint>

#include "casino/media/MachineHallSounds.h"

namespace dorores {

inline constexpr int32_t kSoundButton = kSoundMachineButton;  // a machine button pressed
inline constexpr int32_t kSoundAmbient = 103004;              // the roadside at night, every 45 seconds
inline constexpr int32_t kSoundStopA = 103005;                // the reels come to rest (one of two)
inline constexpr int32_t kSoundWin6 = 103006;                 // a win of the gas pump
inline constexpr int32_t kSoundStopB = 103007;                // the reels come to rest (the other)
inline constexpr int32_t kSoundWin7 = 103008;                 // a win of the highway shield
inline constexpr int32_t kSoundWin2 = 103009;                 // a win of the convertible
inline constexpr int32_t kSoundBrake = 103012;                // the brakes as the reels begin to stop
inline constexpr int32_t kSoundCruise = 103013;               // the engine at speed while the reels turn
inline constexpr int32_t kSoundIgnition = 103014;             // the engine started: a spin begins
inline constexpr int32_t kSoundWin34 = 103015;                // a win of the truck or the motorbike
inline constexpr int32_t kSoundCredits = 103016;              // credits in, and the bonus starting
inline constexpr int32_t kSoundJackpot = 103017;              // a win of the gold hubcap or four wilds
inline constexpr int32_t kSoundBonusPaid = 103018;            // the bonus collection paid
inline constexpr int32_t kSoundBreaker = 103020;              // the road closed: the collection emptied
inline constexpr int32_t kSoundHorn = 103021;                 // the horn: a win of the traffic cone

/// Ticks between two plays of the ambient sound.
inline constexpr int32_t kAmbientTicks = 2700;

}  // namespace dorores
