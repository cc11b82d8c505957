#pragma once
// The casino floor's and the credits room's music ("WAVE" songs streamed by
// Sounder::PlaySong; made by floor/floor_sounds_art.cpp).

#include <cstdint>

/// The floor's theme; keno and the options dialog's Controls tab start it too.
inline constexpr int32_t kSongCasinoFloor = 101001;
/// Played while the credits scroll.
inline constexpr int32_t kSongCredits = 102001;
