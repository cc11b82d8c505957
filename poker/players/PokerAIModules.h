#pragma once
// The computer players' personalities: ten columns of signed 16-bit parameters in
// twelve blocks (bet sizing and the eleven game families), stored per player and
// read through getters that apply the player's tournament mood, drawing fresh
// random numbers from the application's generator at every call. The values
// live in PokerAIModules_tables.cpp, generated from the personalities' source
// tables by tools/poker/gen_personality_tables.py.

#include <cstdint>

#include "platform/system/Random.h"
#include "poker/players/PokerAIFields.h"

namespace poker {

inline constexpr int16_t kPersonalityCount = 10;

/// The twelve blocks, in the order they are stored.
enum class PokerAIModule : int16_t {
  kBetSize,
  kTexas,
  kOmaha,
  kOmahaHiLo,
  kSevenStud,
  kSevenStudVariant,
  kDraw,
  kLowball,
  kFiveStud,
  kCincinnati,
  kCrissCross,
  kTrash,
};
inline constexpr int16_t kPokerAIModuleCount = 12;

extern const int16_t kBetSizeValues[10][kBetSizeFieldCount];
extern const int16_t kTexasValues[10][kTexasFieldCount];
extern const int16_t kOmahaValues[10][kOmahaFieldCount];
extern const int16_t kOmahaHiLoValues[10][kOmahaHiLoFieldCount];
extern const int16_t kSevenStudValues[10][kSevenStudFieldCount];
extern const int16_t kSevenStudVariantValues[10][kSevenStudVariantFieldCount];
extern const int16_t kDrawValues[10][kDrawFieldCount];
extern const int16_t kLowballValues[10][kLowballFieldCount];
extern const int16_t kFiveStudValues[10][kFiveStudFieldCount];
extern const int16_t kCincinnatiValues[10][kCincinnatiFieldCount];
extern const int16_t kCrissCrossValues[10][kCrissCrossFieldCount];
extern const int16_t kTrashValues[10][kTrashFieldCount];
/// The lowball finished-low weights W(5) .. W(J) and draw scales s1..s3 per
/// personality, from which its drawing classes are computed.
extern const int16_t kLowballFinishedWeights[10][7];
extern const double kLowballDrawScales[10][3];
/// Cincinnati: the holding counts of each of the 27 board classes by category
/// (high card .. straight flush).
extern const int32_t kCincinnatiHoldingCounts[27][9];
/// The source table lines every value above was read from, "## Block"
/// lines between the blocks; null-terminated.
extern const char* const kPersonalitySourceText[];

struct PokerAIModuleInfo {
  const int16_t* values;  // row of personality 1; rows are `size` apart
  int16_t size;
  int16_t offset;  // where the block starts among a player's parameters
};
PokerAIModuleInfo GetModuleInfo(PokerAIModule module);

/// The personality 1..10 of a character id (0..9 the computer characters; any
/// other id, the human's 100 or an open seat's 101, gives 1).
int16_t PersonalityForCharacter(int32_t characterId);

/// The lowball drawing classes 42..68 of a personality, computed from its
/// weights and scales (the values stored are these).
void ComputeLowballDrawingClasses(int16_t personality, int16_t out[27]);

// The mood rules every getter applies to a stored value v; m is the tournament
// mood 0..3; R(n) draws from the application's generator, in the order written,
// 0 without drawing for n = 0. Integer divisions truncate toward zero.
namespace mood {

inline int16_t R(int32_t n) { return static_cast<int16_t>(RandomRange(static_cast<uint32_t>(n))); }

/// m 1: v − R(a), at least 0; m 2: v + R(b); m 3: v + R(c).
inline int16_t Shift(int16_t v, int16_t m, int32_t a, int32_t b, int32_t c) {
  switch (m) {
    case 1: {
      const int32_t r = v - R(a);
      return static_cast<int16_t>(r < 0 ? 0 : r);
    }
    case 2:
      return static_cast<int16_t>(v + R(b));
    case 3:
      return static_cast<int16_t>(v + R(c));
    default:
      return v;
  }
}

/// v / d0, d1, d2, d3 by mood, in floating point.
inline double Divided(int16_t v, int16_t m, double d0, double d1, double d2, double d3) {
  const double d = m == 1 ? d1 : m == 2 ? d2 : m == 3 ? d3 : d0;
  return v / d;
}

inline int16_t HalveInMood1(int16_t v, int16_t m) { return m == 1 ? static_cast<int16_t>(v / 2) : v; }
inline int16_t DoubleInMood1(int16_t v, int16_t m) { return m == 1 ? static_cast<int16_t>(2 * v) : v; }

/// m 1: v / 2; m 2: v + R(a), at most 96; m 3: v + R(b), at most 96.
inline int16_t ChanceCapped(int16_t v, int16_t m, int32_t a, int32_t b) {
  if (m == 1) return static_cast<int16_t>(v / 2);
  if (m != 2 && m != 3) return v;
  const int32_t r = v + R(m == 2 ? a : b);
  return static_cast<int16_t>(r > 96 ? 96 : r);
}

/// m 1: v + R(a) + R(a); m 2: v − R(b) − R(b), at least 1; m 3 likewise with c.
inline int16_t Threshold(int16_t v, int16_t m, int32_t a, int32_t b, int32_t c) {
  if (m == 1) {
    const int32_t r1 = R(a);
    const int32_t r2 = R(a);
    return static_cast<int16_t>(v + r1 + r2);
  }
  if (m != 2 && m != 3) return v;
  const int32_t n = m == 2 ? b : c;
  const int32_t r1 = R(n);
  const int32_t r2 = R(n);
  const int32_t r = v - r1 - r2;
  return static_cast<int16_t>(r < 1 ? 1 : r);
}

/// m 0: v / 100; m 1: (v − R(a) − R(a)) / 100, at least 0; m 2: (v + R(a) +
/// R(a)) / 100, at most 1; m 3: (v + R(b) + R(b)) / 100, at most 1.
inline double FractionWithNoise(int16_t v, int16_t m, int32_t a, int32_t b) {
  if (m < 1 || m > 3) return v / 100.0;
  const int32_t n = m == 3 ? b : a;
  const int32_t r1 = R(n);
  const int32_t r2 = R(n);
  if (m == 1) {
    const double f = (v - r1 - r2) / 100.0;
    return f < 0.0 ? 0.0 : f;
  }
  const double f = (v + r1 + r2) / 100.0;
  return f > 1.0 ? 1.0 : f;
}

/// v, 2v, v / 2, v / 4 by mood.
inline int16_t NoiseScale(int16_t v, int16_t m) {
  switch (m) {
    case 1:
      return static_cast<int16_t>(2 * v);
    case 2:
      return static_cast<int16_t>(v / 2);
    case 3:
      return static_cast<int16_t>(v / 4);
    default:
      return v;
  }
}

/// v + d1, d2, d3 in moods 1..3 (no draw).
inline int16_t Offset(int16_t v, int16_t m, int16_t d1, int16_t d2, int16_t d3) {
  const int16_t d = m == 1 ? d1 : m == 2 ? d2 : m == 3 ? d3 : 0;
  return static_cast<int16_t>(v + d);
}

}  // namespace mood

}  // namespace poker
