#pragma once
// Sounds of the machine hall that more than one machine plays, kept in the
// machines' archive: the video poker catalogue draws the button, the coins and
// the win jingles; the slot machines' catalogue draws the reels.

#include <cstdint>

inline constexpr int32_t kSoundMachineButton = 100004;    // a machine button pressed
inline constexpr int32_t kSoundMachineCashOut = 101000;   // credits paid out: coins into the tray
inline constexpr int32_t kSoundMachineWin = 101012;       // a win counting up (looped by its size)
inline constexpr int32_t kSoundMachineBigWin = 101013;    // a big win's bells
inline constexpr int32_t kSoundMachineCoinIn = 101014;    // credits bought: coins into the slot
inline constexpr int32_t kSoundReelsTurning = 101010;     // the reels turning (looped)
inline constexpr int32_t kSoundReelComesToRest = 101011;  // a reel coming to rest
