#pragma once
// The pai gow room's sounds and song (made by games/paigow/paigow_sounds_art.cpp);
// the numbers are PaigowResources.h's. Cards dealt and chips use the casino's
// sounds (casino/media/CasinoSounds.h, casino/bets/BetArt.h).

#include "games/paigow/PaigowResources.h"
