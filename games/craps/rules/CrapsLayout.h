#pragma once
// The craps table's bet kinds and its 84 bet areas: the numbers every other part
// of the game (placement, resolution, the table picture, the internet client)
// uses to name a bet, and each area's kind and rows. Where an area lies on the
// table picture is the room's (games/craps/CrapsTableLayout.h).

#include <cstdint>

namespace craps {

inline constexpr int kKindCount = 68;
inline constexpr int kAreaCount = 84;
inline constexpr int kSeatCount = 4;

/// Bet kinds; a family of six runs over the numbers 4, 5, 6, 8, 9, 10.
enum BetKind : int32_t {
  kPassLine = 0,
  kPassLineOdds = 1,
  kDontPass = 2,
  kDontPassOdds = 3,
  kCome = 4,
  kDontCome = 5,
  kBig6 = 6,
  kBig8 = 7,
  kHard4 = 8,
  kHard6 = 9,
  kHard8 = 10,
  kHard10 = 11,
  kTwo = 12,
  kThree = 13,
  kEleven = 14,
  kTwelve = 15,
  kAnySeven = 16,
  kAnyCraps = 17,
  kHorn = 18,
  kComePoint4 = 19,   // .. 24 Come point 10
  kComeOdds4 = 25,    // .. 30
  kDontComePoint4 = 31,  // .. 36
  kDontComeOdds4 = 37,   // .. 42
  kPlace4 = 43,       // .. 48
  kDontPlace4 = 49,   // .. 54
  kBuy4 = 55,         // .. 60
  kLay4 = 61,         // .. 66
  kField = 67,
};

/// Area indices the rules name directly.
enum AreaIndex : int32_t {
  kAreaPassLine = 0,
  kAreaPassLineOdds = 1,
  kAreaDontPassHigh = 2,  // seats 2 and 3
  kAreaDontPassOddsHigh = 3,
  kAreaDontPassLow = 4,   // seats 0 and 1
  kAreaDontPassOddsLow = 5,
  kAreaCome = 6,
  kAreaDontCome = 7,
  kAreaComePoint4 = 35,      // Come point N at 35 + 2i, its odds one above
  kAreaDontComePoint4 = 47,  // Don't Come point N at 47 + 2i, its odds one above
  kAreaField = 83,
};

/// What a roll did to an area or a stake.
enum RollResult : int32_t {
  kResultNone = -1,  // never settled, or cleared
  kResultLose = 0,
  kResultWin = 2,
  kResultReturn = 3,
  kResultNoDecision = 4,
};

/// The six numbers of a family, in the order of the kinds.
inline constexpr int32_t kFamilyNumbers[6] = {4, 5, 6, 8, 9, 10};

/// 0..5 for a total of 4, 5, 6, 8, 9, 10; -1 for any other.
constexpr int32_t FamilySlot(int32_t total) {
  for (int32_t i = 0; i < 6; ++i) {
    if (kFamilyNumbers[i] == total) return i;
  }
  return -1;
}

constexpr bool InKinds(int32_t kind, int32_t first, int32_t last) { return kind >= first && kind <= last; }
constexpr bool IsComePointKind(int32_t kind) { return InKinds(kind, 19, 24); }
constexpr bool IsComeOddsKind(int32_t kind) { return InKinds(kind, 25, 30); }
constexpr bool IsDontComePointKind(int32_t kind) { return InKinds(kind, 31, 36); }
constexpr bool IsDontComeOddsKind(int32_t kind) { return InKinds(kind, 37, 42); }
constexpr bool IsPlaceKind(int32_t kind) { return InKinds(kind, 43, 48); }
constexpr bool IsDontPlaceKind(int32_t kind) { return InKinds(kind, 49, 54); }
constexpr bool IsBuyKind(int32_t kind) { return InKinds(kind, 55, 60); }
constexpr bool IsLayKind(int32_t kind) { return InKinds(kind, 61, 66); }
constexpr bool IsHardKind(int32_t kind) { return InKinds(kind, 8, 11); }
/// Pass Line odds and Come odds: bets on the number against the seven.
constexpr bool IsDoOddsKind(int32_t kind) { return kind == kPassLineOdds || IsComeOddsKind(kind); }
/// Don't Pass odds and Don't Come odds: bets on the seven against the number.
constexpr bool IsDontOddsKind(int32_t kind) { return kind == kDontPassOdds || IsDontComeOddsKind(kind); }
constexpr bool IsOddsKind(int32_t kind) { return IsDoOddsKind(kind) || IsDontOddsKind(kind); }
/// Place, Don't Place, Buy and Lay: off on the come-out unless all bets work.
constexpr bool IsNumberBetKind(int32_t kind) { return InKinds(kind, 43, 66); }

/// The number (4, 5, 6, 8, 9, 10) of a kind of one of the six-number families,
/// and of Big 6 / Big 8 and the hard ways; 0 for any other kind.
constexpr int32_t NumberOfKind(int32_t kind) {
  if (InKinds(kind, 19, 66)) return kFamilyNumbers[(kind - 19) % 6];
  if (kind == kBig6) return 6;
  if (kind == kBig8) return 8;
  if (IsHardKind(kind)) return 4 + 2 * (kind - kHard4);
  return 0;
}

/// Area where a Come bet moves when the total rolls: 4 -> 35 ... 10 -> 45; -1 else.
constexpr int32_t ComePointArea(int32_t total) {
  int32_t slot = FamilySlot(total);
  return slot < 0 ? -1 : kAreaComePoint4 + 2 * slot;
}
/// Area where a Don't Come bet moves: 4 -> 47 ... 10 -> 57; -1 else.
constexpr int32_t DontComePointArea(int32_t total) {
  int32_t slot = FamilySlot(total);
  return slot < 0 ? -1 : kAreaDontComePoint4 + 2 * slot;
}

/// One area of the table: its kind and its rows (4 = one per seat, 1 = one
/// stake shared by the seats in turn).
struct AreaLayout {
  int32_t kind;
  int32_t rows;
};

extern const AreaLayout kAreaLayouts[kAreaCount];
extern const char* const kKindNames[kKindCount];

/// The areas of one kind, lowest index first (Eleven and Any Craps have eight).
struct KindAreas {
  int32_t count;
  int8_t areas[8];
};
const KindAreas& AreasOfKind(int32_t kind);

/// The lowest area index of a kind (every kind has one); -1 outside 0..67.
int32_t FirstAreaOfKind(int32_t kind);

}  // namespace craps
