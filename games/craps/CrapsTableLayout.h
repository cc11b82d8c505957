#pragma once
// Where each bet area of the craps table lies on the table picture: the cel of
// its spot on the area and highlight pictures (an odds area shares the spot of
// the bet it backs) and the point each row's chips stack up from. Made from the
// same layout notes as the rules' area table (tools/craps/make_layout_tables.py).

#include <cstdint>

#include "games/craps/rules/CrapsLayout.h"

namespace craps {

struct ChipAnchor {
  int16_t x;
  int16_t y;
};

/// One area on the picture; only its rows' anchors are set.
struct AreaSpot {
  int32_t cel;
  ChipAnchor anchors[kSeatCount];
};

extern const AreaSpot kAreaSpots[kAreaCount];

/// Pixels from one chip of a stack to the next one up.
inline constexpr int32_t kChipStep = -3;

}  // namespace craps
