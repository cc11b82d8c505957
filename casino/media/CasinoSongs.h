#pragma once
// The casino floor's theme: a "WAVE" song streamed by Sounder::PlaySong. The
// floor plays it, and the keno lounge and the options dialog's Controls tab
// (background audio turned on) start it too; the floor's catalogue
// (floor/floor_sounds_art.cpp) composes it.

#include <cstdint>

inline constexpr int32_t kSongCasinoFloor = 101001;
