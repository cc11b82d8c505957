#pragma once
// The American double-zero layout: the 38 pockets (37 is the double zero), their
// colours, and the 158 bet spots with the pockets each covers and what it pays.
// Every other roulette class names a spot by its number 0..157.

#include <cstdint>

namespace roulette {

inline constexpr int32_t kPocketCount = 38;
inline constexpr int32_t kZero = 0;
inline constexpr int32_t kDoubleZero = 37;
inline constexpr int32_t kSpotCount = 158;
/// The most spots one pocket can win (pocket 5 and its like).
inline constexpr int32_t kMaxWinningSpots = 17;

// Spot numbers the game names.
inline constexpr int32_t kSpotZero = 0;
inline constexpr int32_t kSpotDoubleZero = 37;
inline constexpr int32_t kSpotFirstSplit = 38;
inline constexpr int32_t kSpotFirstStreet = 99;
inline constexpr int32_t kSpotFirstSquare = 111;
inline constexpr int32_t kSpotFiveLine = 133;
inline constexpr int32_t kSpotFirstSixLine = 134;
inline constexpr int32_t kSpotFirstColumn = 145;
inline constexpr int32_t kSpotFirstDozen = 148;
inline constexpr int32_t kSpotLow = 151;
inline constexpr int32_t kSpotEven = 152;
inline constexpr int32_t kSpotRed = 153;
inline constexpr int32_t kSpotBlack = 154;
inline constexpr int32_t kSpotOdd = 155;
inline constexpr int32_t kSpotHigh = 156;
inline constexpr int32_t kSpotSplitZero = 157;

/// The sixteen kind names of the betting trace and the computer's bet sizing.
enum BetKind : int32_t {
  kKindNo = 0,
  kKindNumber = 1,
  kKindEven = 2,
  kKindOdd = 3,
  kKindRed = 4,
  kKindBlack = 5,
  kKindZero = 6,
  kKindDoubleZero = 7,
  kKindSplit = 8,
  kKindSplitZero = 9,
  kKindStreet = 10,
  kKindSquare = 11,
  kKindFiveLine = 12,
  kKindSixLine = 13,
  kKindTwelves = 14,
  kKindEighteens = 15,
};
inline constexpr int32_t kBetKindCount = 16;

/// The eight payout types; each indexes the table of payout numerators.
enum SpotType : int32_t {
  kTypeSingle = 0,
  kTypeSplit = 1,
  kTypeStreet = 2,
  kTypeSquare = 3,
  kTypeFiveLine = 4,
  kTypeSixLine = 5,
  kTypeColumnOrDozen = 6,
  kTypeEvenMoney = 7,
};
inline constexpr int32_t kSpotTypeCount = 8;
/// Payout numerators by spot type; every denominator is 1.
inline constexpr int32_t kPayoutNumerators[kSpotTypeCount] = {35, 17, 11, 8, 6, 5, 2, 1};

enum class PocketColour : int32_t { kGreen, kRed, kBlack };

constexpr bool IsValidPocket(int32_t pocket) { return pocket >= 0 && pocket < kPocketCount; }
constexpr bool IsValidSpot(int32_t spot) { return spot >= 0 && spot < kSpotCount; }

/// Red for 1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36;
/// black for the rest of 1..36; green for 0 and 00 (and anything out of range).
PocketColour ColourOf(int32_t pocket);
inline bool IsRed(int32_t pocket) { return ColourOf(pocket) == PocketColour::kRed; }
inline bool IsBlack(int32_t pocket) { return ColourOf(pocket) == PocketColour::kBlack; }
/// The pocket's label: "0", "00" or the number.
const char* PocketName(int32_t pocket);

/// The spot's payout type, or -1 for a number outside 0..157.
int32_t SpotTypeOf(int32_t spot);
/// n of the spot's n:1 payout, 0 for a number outside 0..157.
int32_t PayoutOf(int32_t spot);
/// The spot's kind (the mapping the trace and the computer players use); kKindNo
/// for anything outside 0..157. The six even-money spots all read "18's".
int32_t GetBetKind(int32_t spot);
/// The kind's name; "*** beyond the end ***" past the table.
const char* BetKindName(int32_t kind);

/// Whether the spot covers the pocket; false when either is out of range.
bool SpotCovers(int32_t spot, int32_t pocket);
/// The pockets the spot covers as bits (bit p = pocket p); 0 out of range.
uint64_t SpotPockets(int32_t spot);
/// Number of pockets the spot covers.
int32_t SpotPocketCount(int32_t spot);

/// The spots that win when the pocket comes up, in spot order, ended by -1 (so
/// at most kMaxWinningSpots entries before it). Out of range: just the -1.
const int32_t* WinningSpots(int32_t pocket);

}  // namespace roulette
