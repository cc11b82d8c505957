#pragma once
// The casino floor's and the credits room's music ("WAVE" songs streamed by
// Sounder::PlaySong; made by floor/floor_sounds_art.cpp).

#include <cstdint>

#include "casino/media/CasinoSongs.h"

/// Played while the credits scroll.
inline constexpr int32_t kSongCredits = 102001;
