#pragma once
// Where each bet spot's chips lie on the roulette table picture; the table art
// draws the layout around these points and the room puts the chips on them.

#include <cstdint>

#include "games/roulette/rules/RouletteLayout.h"

namespace roulette {

struct SpotPoint {
  int32_t x, y;
};

/// By spot number (generated table).
extern const SpotPoint kSpotChipPoints[kSpotCount];

}  // namespace roulette
