#pragma once
// Sounds of the video poker machine (games/videopoker/videopoker_sounds_art.cpp).

#include <cstdint>

namespace vpres {

inline constexpr int32_t kSoundDeal = 100003;      // a card turns up on the screen
inline constexpr int32_t kSoundButton = 100004;    // a machine button pressed
inline constexpr int32_t kSoundHold = 100007;      // a card held or let go
inline constexpr int32_t kSoundCashOut = 101000;   // credits paid out: coins in the tray
inline constexpr int32_t kSoundWin = 101012;       // the win counting up (looped)
inline constexpr int32_t kSoundBigWin = 101013;    // a big win's bells
inline constexpr int32_t kSoundCoinIn = 101014;    // credits bought: coins into the slot

}  // namespace vpres
