#pragma once
// The blackjack room's sounds (made by games/blackjack/blackjack_sounds_art.cpp).
// Cards dealt use the casino's card sounds (kCardDealtSounds, casino/media/CasinoSounds.h).

#include <cstdint>

/// The shoe shuffled: at the table's opening and whenever the shoe needs it.
inline constexpr int32_t kSoundShoeShuffle = 4019;
