#pragma once
// Sounds of the slot machine room (games/slots/slots_sounds_art.cpp). The
// machine button, the coins into the slot and into the tray and the win
// jingles are the machine hall's own, shared with the video poker machine in
// the same archive.

#include <cstdint>

#include "casino/media/MachineHallSounds.h"

namespace slotsres {

inline constexpr int32_t kSoundButton = kSoundMachineButton;      // a machine button pressed
inline constexpr int32_t kSoundCashOut = kSoundMachineCashOut;    // credits paid out: coins into the tray
inline constexpr int32_t kSoundWin = kSoundMachineWin;            // a win counting up (looped by its size)
inline constexpr int32_t kSoundBigWin = kSoundMachineBigWin;      // a big win's bells
inline constexpr int32_t kSoundCoinIn = kSoundMachineCoinIn;      // credits bought: coins into the slot
inline constexpr int32_t kSoundCoinsIn = 101041;                  // only cents bought: a few coins dropped in
inline constexpr int32_t kSoundArm = 101009;                      // the arm pulled down and springing back
inline constexpr int32_t kSoundSpin = kSoundReelsTurning;         // the reels turning (looped)
inline constexpr int32_t kSoundReelStop = kSoundReelComesToRest;  // a reel coming to rest
inline constexpr int32_t kSoundJackpot = 101015;                  // the jackpot bell

}  // namespace slotsres
