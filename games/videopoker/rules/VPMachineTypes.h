#pragma once
// The eleven video poker machine types: their titles, wild cards, decks, pay
// rows and pay tables.

#include <cstdint>

namespace videopoker {

inline constexpr int32_t kMachineTypeCount = 11;
inline constexpr int32_t kMaxPayRows = 11;
inline constexpr int32_t kMaxCoins = 5;

enum class Family : int8_t { kJacksOrBetter, kQuadsByRank, kTensOrBetter, kDeucesWild, kJokerWild, kDeucesAndJoker };

struct MachineType {
  const char* title;
  Family family;
  bool deucesWild;
  bool joker;
  int32_t rowCount;
  const char* const* rowNames;  // rowCount names, row 0 first
  int32_t pays[kMaxPayRows];    // credits per coin by row
  int32_t royalAtFiveCoins;     // row 0 at five coins; 0 when row 0 pays five times its entry
};

/// The type's description; types outside 0..10 get type 0's.
const MachineType& MachineTypeOf(int32_t type);
inline bool IsValidType(int32_t type) { return type >= 0 && type < kMachineTypeCount; }

/// Credits won by a pay row at a number of coins (1..5); 0 for row -1 or a
/// type outside 0..10.
int32_t PayoutCredits(int32_t type, int32_t row, int32_t coins);

/// Dollars per credit of a denomination code (3 -> $1, 4 -> $5, 6 -> $25,
/// 8 -> $100, anything else $1).
int32_t CoinValueOfDenomination(int32_t code);

}  // namespace videopoker
