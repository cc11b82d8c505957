#pragma once
// The 23 slot machine types: their names and reel geometry, the reel strips,
// win patterns and pay tables of the classic machines (types 0..12) and the
// strips and outcome tables of the video machines (types 13..22). The data are
// in SlotsTypes_tables.cpp, made from tools/slots/machines.json by
// tools/slots/gen_slots_tables.py.

#include <cstdint>

namespace slots {

inline constexpr int32_t kTypeCount = 23;
inline constexpr int32_t kClassicTypeCount = 13;  // types 0..12
inline constexpr int32_t kVideoTypeCount = 10;    // types 13..22
inline constexpr int32_t kFirstVideoType = 13;
inline constexpr int32_t kProgressiveType = 11;
inline constexpr int32_t kBrokenFruitType = 12;
inline constexpr int32_t kClassicStops = 20;
inline constexpr int32_t kMaxVideoStops = 7;
inline constexpr int32_t kMaxClassicRows = 9;
inline constexpr int32_t kMaxOutcomeRows = 10;
inline constexpr int32_t kMaxPayRows = 10;
inline constexpr int32_t kMaxCoins = 5;
inline constexpr int32_t kAny = -1;  // a pattern entry that accepts every symbol
inline constexpr int32_t kOutcomeChances = 100000;  // the outcome draw is RandomRange(100000)

struct MachineType {
  const char* name;  // the games menu's entry; empty for the broken fruit machine
  int32_t stopsPerReel;
  int32_t maxCoins;
  int32_t symbolSpacing;  // pixels between two symbols on a reel
  int32_t reelY;
};

struct ClassicRules {
  int32_t rows;        // pay rows
  int32_t jackpotRow;  // the row of 6 6 6
  bool perLine;        // types 11 and 12: one pay per winning line, whatever the coins
  int8_t patterns[kMaxClassicRows][3];      // symbol per reel, kAny for any
  int32_t pays[kMaxCoins][kMaxClassicRows];  // [coins - 1][row]; per-line types use [0]
  int8_t strips[3][kClassicStops];
  int32_t hitJackpotStops[3];  // line-0 stops showing 6 6 6
};

/// How the middle row shows an outcome of a video machine.
enum class Placement : int8_t {
  kExact,                // a b c
  kMixed,                // each reel one of {a, b, c}, not all three alike
  kMixedNoSequence,      // as kMixed, and not a b c in reel order
  kTwoOf,                // two reels a, the third any symbol but b
  kExactlyOne,           // one reel a, the others anything but a
  kOneAndTwoDifferent,   // one reel a, the others two different symbols
  kAtLeastOne,           // one reel a, a second reel any symbol, the third not a
};

struct Layout {
  Placement kind;
  int8_t a, b, c;
};

struct OutcomeRow {
  double probability;
  int32_t chances;  // of kOutcomeChances: probability x 100000, exactly
  bool half;        // half the time `first`, else `second`
  Layout first;
  Layout second;
  int32_t pays[3];  // [coins - 1]
};

struct VideoRules {
  int32_t stops;
  int32_t jackpotRows;  // rows 0 .. jackpotRows - 1 are jackpot rows
  int32_t rows;
  int8_t strips[3][kMaxVideoStops];
  OutcomeRow row[kMaxOutcomeRows];
};

extern const MachineType kMachineTypes[kTypeCount];
extern const ClassicRules kClassicRules[kClassicTypeCount];
extern const VideoRules kVideoRules[kVideoTypeCount];

inline bool IsValidType(int32_t type) { return type >= 0 && type < kTypeCount; }
inline bool IsClassic(int32_t type) { return type >= 0 && type < kClassicTypeCount; }
inline bool IsVideo(int32_t type) { return type >= kFirstVideoType && type < kTypeCount; }
inline bool IsThreeLine(int32_t type) { return type == kProgressiveType || type == kBrokenFruitType; }

/// The type's description; types outside 0..22 get type 0's.
inline const MachineType& MachineTypeOf(int32_t type) { return kMachineTypes[IsValidType(type) ? type : 0]; }
inline const ClassicRules& ClassicRulesOf(int32_t type) { return kClassicRules[IsClassic(type) ? type : 0]; }
inline const VideoRules& VideoRulesOf(int32_t type) {
  return kVideoRules[IsVideo(type) ? type - kFirstVideoType : 0];
}

/// Pay rows (classic) or outcome rows (video) of a type; 0 outside 0..22.
int32_t PayRowCount(int32_t type);
/// Credits a row pays at a number of coins (classic per-line types: per line,
/// whatever the coins); 0 for row -1, a row, coin count or type out of range.
int32_t RowPay(int32_t type, int32_t row, int32_t coins);
/// Whether the row is a jackpot row of the type.
bool IsJackpotRow(int32_t type, int32_t row);
/// A short text of the row for reports: "1 1 any", "mixed 2 3 4".
const char* RowText(int32_t type, int32_t row, char* buffer, int32_t size);

}  // namespace slots
