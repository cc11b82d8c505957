/*
 * Maps colours to palette indexes through one shared table of 32768 entries, filled by a
 * nearest-colour search for each combination of five-bit channels. The table starts as zeros, so
 * lookups give index 0 until it is built, and it must be rebuilt when the palette changes.
 */
#include <cstdint>

#include "platform/resources/PixelOps.h"

namespace {
uint8_t gInverseTable[kInverseTableSize];
}

uint8_t NearestColour(const uint8_t palette[256][3], int red, int green, int blue, int reach) {
  int best = 0;
  // Negative until some entry is within reach.
  int bestSum = -1;
  for (int i = 0; i < 256; ++i) {
    const int dr = palette[i][0] - red;
    const int dg = palette[i][1] - green;
    const int db = palette[i][2] - blue;
    if (dr > reach || dr < -reach || dg > reach || dg < -reach || db > reach || db < -reach) continue;
    const int sum = dr * dr + dg * dg + db * db;
    if (bestSum < 0 || sum < bestSum) {
      bestSum = sum;
      best = i;
      if (sum == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

void BuildInverseColourTable(const uint8_t palette[256][3]) {
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; ++g)
      for (int b = 0; b < 32; ++b)
        gInverseTable[r * 1024 + g * 32 + b] = NearestColour(palette, r * 8, g * 8, b * 8);
}

uint8_t InverseLookup(uint8_t red, uint8_t green, uint8_t blue) {
  // Red 207 becomes 25, the cell searched for red 200.
  return gInverseTable[(red >> 3) * 1024 + (green >> 3) * 32 + (blue >> 3)];
}

const uint8_t* InverseColourTable() { return gInverseTable; }
