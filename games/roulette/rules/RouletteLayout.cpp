/*
 * The table layout is held as one 64-bit pocket mask and one bet type per spot, worked out at
 * compile time. BuildTables expands the compact rows into the spot array and then inverts it into
 * a list of winning spots for each pocket. The functions at the end check their argument and look
 * the answer up, so nothing has to be initialised at run time. GetBetKind stands apart: it sorts
 * spots by the boundary constants instead of the table, so a change to the numbering has to be
 * made in both places.
 */
#include "games/roulette/rules/RouletteLayout.h"

#include <array>

namespace roulette {
namespace {

// The one must be 64 bits wide, because pockets above 31 would not fit a 32-bit shift.
constexpr uint64_t Bit(int32_t pocket) { return uint64_t{1} << pocket; }

// Zero and the double zero also give false, so a caller must rule them out before reading false as
// black.
constexpr bool IsRedNumber(int32_t n) {
  constexpr int32_t kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
  for (int32_t r : kRed) {
    if (r == n) return true;
  }
  return false;
}

/// The numbers 1..36 for which `pick` holds.
template <typename Pick>
constexpr uint64_t NumbersWhere(Pick pick) {
  // The loop leaves out both zeros, which is why the columns, dozens and even-money spots lose on
  // them.
  uint64_t bits = 0;
  for (int32_t n = 1; n <= 36; ++n) {
    if (pick(n)) bits |= Bit(n);
  }
  return bits;
}

struct SpotInfo {
  // A type of -1 marks a spot that no row has filled yet; BuildTables relies on it to find gaps
  // and overlaps.
  uint64_t pockets = 0;
  int32_t type = -1;
};

/// One row of the layout's spot table: `count` spots from `first`, `step` apart;
/// the spot of row index r covers the pockets of `cover(r)`.
struct SpotRow {
  // Rows with a step interleave. The row from 41 with step 3 puts its r = 2 on spot 47, covering 7
  // and 10, while the rows from 42 and 43 fill the spots between, so that the three together span
  // 41 to 73.
  int32_t first, step, count, type;
  uint64_t (*cover)(int32_t r);
};

// The rows of the spot table. Rows with one spot ignore r.
constexpr SpotRow kRows[] = {
    {0, 1, 1, kTypeSingle, [](int32_t) { return Bit(0); }},
    {1, 1, 36, kTypeSingle, [](int32_t r) { return Bit(r + 1); }},
    {37, 1, 1, kTypeSingle, [](int32_t) { return Bit(kDoubleZero); }},
    {38, 1, 1, kTypeSplit, [](int32_t) { return Bit(0) | Bit(1); }},
    {39, 1, 1, kTypeSplit, [](int32_t) { return Bit(0) | Bit(2); }},
    {40, 1, 1, kTypeSplit, [](int32_t) { return Bit(1) | Bit(2); }},
    {41, 3, 11, kTypeSplit, [](int32_t r) { return Bit(3 * r + 1) | Bit(3 * r + 4); }},
    {42, 3, 11, kTypeSplit, [](int32_t r) { return Bit(3 * r + 2) | Bit(3 * r + 5); }},
    {43, 3, 11, kTypeSplit, [](int32_t r) { return Bit(3 * r + 4) | Bit(3 * r + 5); }},
    {74, 1, 1, kTypeSplit, [](int32_t) { return Bit(2) | Bit(kDoubleZero); }},
    {75, 1, 1, kTypeSplit, [](int32_t) { return Bit(3) | Bit(kDoubleZero); }},
    {76, 1, 1, kTypeSplit, [](int32_t) { return Bit(2) | Bit(3); }},
    {77, 2, 11, kTypeSplit, [](int32_t r) { return Bit(3 * r + 3) | Bit(3 * r + 6); }},
    {78, 2, 11, kTypeSplit, [](int32_t r) { return Bit(3 * r + 5) | Bit(3 * r + 6); }},
    {99, 1, 12, kTypeStreet, [](int32_t r) { return Bit(3 * r + 1) | Bit(3 * r + 2) | Bit(3 * r + 3); }},
    {111, 2, 11, kTypeSquare,
     [](int32_t r) { return Bit(3 * r + 1) | Bit(3 * r + 2) | Bit(3 * r + 4) | Bit(3 * r + 5); }},
    {112, 2, 11, kTypeSquare,
     [](int32_t r) { return Bit(3 * r + 2) | Bit(3 * r + 3) | Bit(3 * r + 5) | Bit(3 * r + 6); }},
    {133, 1, 1, kTypeFiveLine,
     [](int32_t) { return Bit(0) | Bit(kDoubleZero) | Bit(1) | Bit(2) | Bit(3); }},
    {134, 1, 11, kTypeSixLine,
     [](int32_t r) {
       // Two neighbouring streets make six numbers: r = 0 gives 1 to 6, and r = 10, on spot 144,
       // gives 31 to 36.
       uint64_t bits = 0;
       for (int32_t n = 3 * r + 1; n <= 3 * r + 6; ++n) bits |= Bit(n);
       return bits;
     }},
    {145, 1, 3, kTypeColumnOrDozen,
     [](int32_t r) { return NumbersWhere([r](int32_t n) { return n % 3 == (r + 1) % 3; }); }},
    {148, 1, 3, kTypeColumnOrDozen,
     [](int32_t r) { return NumbersWhere([r](int32_t n) { return (n - 1) / 12 == r; }); }},
    {151, 1, 1, kTypeEvenMoney, [](int32_t) { return NumbersWhere([](int32_t n) { return n <= 18; }); }},
    {152, 1, 1, kTypeEvenMoney, [](int32_t) { return NumbersWhere([](int32_t n) { return n % 2 == 0; }); }},
    {153, 1, 1, kTypeEvenMoney, [](int32_t) { return NumbersWhere(IsRedNumber); }},
    {154, 1, 1, kTypeEvenMoney,
     [](int32_t) { return NumbersWhere([](int32_t n) { return !IsRedNumber(n); }); }},
    {155, 1, 1, kTypeEvenMoney, [](int32_t) { return NumbersWhere([](int32_t n) { return n % 2 == 1; }); }},
    {156, 1, 1, kTypeEvenMoney, [](int32_t) { return NumbersWhere([](int32_t n) { return n >= 19; }); }},
    {157, 1, 1, kTypeSplit, [](int32_t) { return Bit(0) | Bit(kDoubleZero); }},
};

struct Tables {
  std::array<SpotInfo, kSpotCount> spots{};
  // Each list has one place more than the most winners allowed, for the -1 that ends it.
  std::array<std::array<int32_t, kMaxWinningSpots + 1>, kPocketCount> winners{};
  bool complete = true;  // every spot filled exactly once
};

constexpr Tables BuildTables() {
  Tables t;
  for (const SpotRow& row : kRows) {
    for (int32_t r = 0; r < row.count; ++r) {
      SpotInfo& info = t.spots[row.first + row.step * r];
      // The test has to come before the type is written, or a spot claimed by two rows would go
      // unnoticed.
      if (info.type != -1) t.complete = false;
      info.pockets = row.cover(r);
      info.type = row.type;
    }
  }
  // This pass reads the finished masks, so it must follow the first. Spots are visited in rising
  // order; pocket 0 ends up with 0, 38, 39, 133, 157 and then -1.
  for (int32_t p = 0; p < kPocketCount; ++p) {
    int32_t n = 0;
    for (int32_t s = 0; s < kSpotCount; ++s) {
      if (t.spots[s].type == -1) t.complete = false;
      if ((t.spots[s].pockets & Bit(p)) == 0) continue;
      // Stopping here keeps n within the list, so the closing -1 still has a place, and the
      // cleared flag makes the build fail.
      if (n == kMaxWinningSpots) {
        t.complete = false;
        break;
      }
      t.winners[p][n++] = s;
    }
    t.winners[p][n] = -1;
  }
  return t;
}

// A constexpr table forces the work into the compiler, and the assertion below turns a gap, an
// overlap or too long a winner list into a build error.
constexpr Tables kTables = BuildTables();
static_assert(kTables.complete, "the spot rows must fill every spot exactly once");

// A walk over the winners of an invalid pocket meets the end mark at once and does nothing.
constexpr int32_t kNoWinners[1] = {-1};

// Indexed by bet kind, so the order must follow the kind codes.
constexpr const char* kKindNames[kBetKindCount] = {
    "No",    "Number",     "Even",   "Odd",    "Red",    "Black",  "Zero", "Double-zero",
    "Split", "Split zero", "Street", "Square", "5 line", "6 line", "12's", "18's",
};

// The double zero comes last, at index 37, after the numbers that match their own index.
constexpr const char* kPocketNames[kPocketCount] = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",
    "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
    "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "00",
};

}  // namespace

PocketColour ColourOf(int32_t pocket) {
  // Without this test the zeros would come out black, as IsRedNumber is false for them.
  if (pocket < 1 || pocket > 36) return PocketColour::kGreen;
  return IsRedNumber(pocket) ? PocketColour::kRed : PocketColour::kBlack;
}

const char* PocketName(int32_t pocket) { return IsValidPocket(pocket) ? kPocketNames[pocket] : "?"; }

int32_t SpotTypeOf(int32_t spot) { return IsValidSpot(spot) ? kTables.spots[spot].type : -1; }

int32_t PayoutOf(int32_t spot) {
  const int32_t type = SpotTypeOf(spot);
  // The factor is for the winnings alone; BetBook::Settle adds the stake itself. An invalid spot
  // pays 0.
  return type < 0 ? 0 : kPayoutNumerators[type];
}

// Kind and type are two different sortings. The split of the two zeros has the type of any other
// split, which sets its payout, but a kind of its own here; columns and dozens share kKindTwelves.
int32_t GetBetKind(int32_t spot) {
  if (spot == kSpotZero) return kKindZero;
  if (spot == kSpotDoubleZero) return kKindDoubleZero;
  if (spot == kSpotSplitZero) return kKindSplitZero;
  if (spot == kSpotFiveLine) return kKindFiveLine;
  if (spot >= 1 && spot <= 36) return kKindNumber;
  if (spot >= kSpotFirstSplit && spot < kSpotFirstStreet) return kKindSplit;
  if (spot >= kSpotFirstStreet && spot < kSpotFirstSquare) return kKindStreet;
  if (spot >= kSpotFirstSquare && spot < kSpotFiveLine) return kKindSquare;
  if (spot >= kSpotFirstSixLine && spot < kSpotFirstColumn) return kKindSixLine;
  if (spot >= kSpotFirstColumn && spot < kSpotLow) return kKindTwelves;
  if (spot >= kSpotLow && spot <= kSpotHigh) return kKindEighteens;
  return kKindNo;
}

const char* BetKindName(int32_t kind) {
  if (kind < 0 || kind >= kBetKindCount) return "*** beyond the end ***";
  return kKindNames[kind];
}

bool SpotCovers(int32_t spot, int32_t pocket) {
  // The pocket must be checked before Bit is called, since a shift by a negative count or by 64 or
  // more is undefined.
  return IsValidSpot(spot) && IsValidPocket(pocket) && (kTables.spots[spot].pockets & Bit(pocket)) != 0;
}

uint64_t SpotPockets(int32_t spot) { return IsValidSpot(spot) ? kTables.spots[spot].pockets : 0; }

// Counts the set bits of the mask: 3 for a street, 5 for spot 133, 0 for an invalid spot.
int32_t SpotPocketCount(int32_t spot) { return __builtin_popcountll(SpotPockets(spot)); }

// The pointer leads into static data, so it stays valid and must not be freed; read it up to the
// -1, as no length is given.
const int32_t* WinningSpots(int32_t pocket) {
  return IsValidPocket(pocket) ? kTables.winners[pocket].data() : kNoWinners;
}

}  // namespace roulette
