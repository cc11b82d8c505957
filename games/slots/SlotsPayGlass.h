#pragma once
// Where things stand on a machine's pay glass: each pay row in one of two
// columns (the top prize first), its symbols, and its pays by coins bet. The
// cabinet's face prints the glass by these places and the lights over it mark
// the same places.

#include <cstdint>

#include "games/slots/SlotsResources.h"
#include "games/slots/rules/SlotsTypes.h"

namespace slotsres {

struct GlassBox {
  double x, y, w, h;
};

/// Pay columns: one per coin, or one "a line" column on the three-line machines.
inline int32_t PayColumns(int32_t type) {
  return slots::IsThreeLine(type) ? 1 : slots::MachineTypeOf(type).maxCoins;
}
inline constexpr double kGlassHalfW = kPayW / 2.0;
inline constexpr double kGlassCell = kPayRowH - 3;
inline constexpr double kGlassPatternW = 3 * kGlassCell;

/// The place of a row on the glass, 0 the top left: the top prize first (the
/// classic machines' last row, the video machines' row 0).
inline int32_t GlassPlace(int32_t type, int32_t row) {
  return slots::IsVideo(type) ? row : slots::PayRowCount(type) - 1 - row;
}
inline int32_t GlassHalf(int32_t type, int32_t row) { return GlassPlace(type, row) / kPayRowsPerColumn; }
inline int32_t GlassLine(int32_t type, int32_t row) { return GlassPlace(type, row) % kPayRowsPerColumn; }
inline double GlassHalfX(int32_t half) { return kPayX + half * kGlassHalfW; }
inline double GlassRowY(int32_t type, int32_t row) { return kPayY + kPayHeaderH + GlassLine(type, row) * kPayRowH; }
inline double GlassPayX(int32_t half) { return GlassHalfX(half) + 12 + kGlassPatternW + 10; }
inline double GlassPayW(int32_t type) {
  return (kGlassHalfW - (GlassPayX(0) - GlassHalfX(0)) - 10) / PayColumns(type);
}
/// The row's symbols (or its words on a video machine).
inline GlassBox GlassPatternBox(int32_t type, int32_t row) {
  const int32_t half = GlassHalf(type, row);
  return {GlassHalfX(half) + 7, GlassRowY(type, row) - 1, kGlassPatternW + 10, kPayRowH - 1.0};
}
/// The row's pay at a number of coins (1 on the three-line machines).
inline GlassBox GlassPayBox(int32_t type, int32_t row, int32_t coins) {
  const int32_t half = GlassHalf(type, row);
  return {GlassPayX(half) + GlassPayW(type) * (coins - 1), GlassRowY(type, row) - 1, GlassPayW(type), kPayRowH - 1.0};
}
/// The coin column of one half, header to the last row.
inline GlassBox GlassColumnBox(int32_t type, int32_t coins, int32_t half) {
  return {GlassPayX(half) + GlassPayW(type) * (coins - 1), kPayY + 3.0, GlassPayW(type), kPayH - 6.0};
}

}  // namespace slotsres
