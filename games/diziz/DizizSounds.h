#pragma once
// Sounds of the three-window machine's room (games/diziz/diziz_sounds_art.cpp).
// The machine button is the machine hall's own.

#include <cstdint>

#include "casino/media/MachineHallSounds.h"

namespace dizizres {

inline constexpr int32_t kSoundButton = kSoundMachineButton;  // a machine button pressed
inline constexpr int32_t kSoundPay = 103000;                  // a spin pays: coins and a flourish
inline constexpr int32_t kSoundWish = 103001;                 // a wish granted or replaced: the genie's chime
inline constexpr int32_t kSoundAmbient = 103002;              // the palace at night, every minute
/// The windows revealing (played three times); its number is its own, the
/// pai gow table's song having 103003.
inline constexpr int32_t kSoundReveal = 103040;

inline constexpr int32_t kAmbientTicks = 3600;

}  // namespace dizizres
