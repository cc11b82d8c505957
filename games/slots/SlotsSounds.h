#pragma once
// Sounds of the slot machine room (games/slots/slots_sounds_art.cpp). The
// machine button, the coins into the slot and into the tray and the win
// jingles are the machine hall's own, shared with the video poker machine in
// the same archive.

#include <cstdint>

namespace slotsres {

inline constexpr int32_t kSoundButton = 100004;    // a machine button pressed
inline constexpr int32_t kSoundCashOut = 101000;   // credits paid out: coins into the tray
inline constexpr int32_t kSoundWin = 101012;       // a win counting up (looped by its size)
inline constexpr int32_t kSoundBigWin = 101013;    // a big win's bells
inline constexpr int32_t kSoundCoinIn = 101014;    // credits bought: coins into the slot
inline constexpr int32_t kSoundCoinsIn = 101041;   // only cents bought: a few coins dropped in
inline constexpr int32_t kSoundArm = 101009;       // the arm pulled down and springing back
inline constexpr int32_t kSoundSpin = 101010;      // the reels turning (looped)
inline constexpr int32_t kSoundReelStop = 101011;  // a reel coming to rest
inline constexpr int32_t kSoundJackpot = 101015;   // the jackpot bell

}  // namespace slotsres
