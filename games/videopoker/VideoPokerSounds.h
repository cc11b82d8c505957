#pragma once
// Sounds of the video poker machine (games/videopoker/videopoker_sounds_art.cpp):
// its own, and the machine hall's shared ones under the machine's names.

#include <cstdint>

#include "casino/media/MachineHallSounds.h"

namespace vpres {

inline constexpr int32_t kSoundDeal = 100003;                   // a card turns up on the screen
inline constexpr int32_t kSoundButton = kSoundMachineButton;    // a machine button pressed
inline constexpr int32_t kSoundHold = 100007;                   // a card held or let go
inline constexpr int32_t kSoundCashOut = kSoundMachineCashOut;  // credits paid out: coins in the tray
inline constexpr int32_t kSoundWin = kSoundMachineWin;          // the win counting up (looped)
inline constexpr int32_t kSoundBigWin = kSoundMachineBigWin;    // a big win's bells
inline constexpr int32_t kSoundCoinIn = kSoundMachineCoinIn;    // credits bought: coins into the slot

}  // namespace vpres
