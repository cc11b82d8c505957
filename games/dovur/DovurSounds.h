#pragma once
// Sounds of the "Dovur ode Rova" machine (games/dovur/dovur_sounds_art.cpp).
// The machine button, the reels turning and a reel stopping are the machine
// hall's own sounds.

#include <cstdint>

#include "casino/media/MachineHallSounds.h"

namespace dovurres {

inline constexpr int32_t kSoundButton = kSoundMachineButton;      // a machine button pressed
inline constexpr int32_t kSoundReelsTurn = kSoundReelsTurning;    // the reels turning (looped)
inline constexpr int32_t kSoundReelStop = kSoundReelComesToRest;  // a reel coming to rest
inline constexpr int32_t kSoundCoins = 103022;                    // coins pouring out of the vault
inline constexpr int32_t kSoundDial = 103023;                     // the combination wheel's ratchet
inline constexpr int32_t kSoundVaultDoor = 103024;                // the vault door swinging shut
inline constexpr int32_t kSoundAlarm = 103025;                    // the bank's alarm bell (looped)
inline constexpr int32_t kSoundLobby = 103026;                    // the bank hall's murmur, now and then

}  // namespace dovurres
