/*
 * Checks the roulette table rules in two independent ways: against the chip positions on the drawn
 * table, and against lists and counts written out by hand. PocketsFromPicture turns a spot's
 * coordinates into the set of pockets it ought to cover, and FromBits turns the rules' bit mask
 * into the same kind of set, so the two can be compared directly. The remaining tests fix the
 * number of bets of each size, the winner lists, the kind names and the pocket colours. Values
 * outside the valid ranges are tried as well, since the rules answer them with neutral results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/roulette/RouletteSpotPoints.h"
#include "games/roulette/rules/RouletteLayout.h"

namespace roulette {
namespace {

using Pockets = std::set<int32_t>;

// Bit i of the mask stands for pocket i, with 00 at index 37. There are 38 pockets, so the mask
// needs a 64-bit type; a mask of zero gives an empty set.
Pockets FromBits(uint64_t bits) {
  Pockets p;
  for (int32_t i = 0; i < kPocketCount; ++i) {
    if ((bits >> i) & 1) p.insert(i);
  }
  return p;
}

// The expected pockets of a spot, read off the table picture: where its chips
// lie among the numbers. The numbers stand in twelve columns of three (1, 4, 7,
// ... at the bottom row, 3, 6, 9, ... at the top), the zeros at the left end (0
// in the lower half, 00 in the upper), the street line along the top edge, the
// column bets at the right, the dozens and the even-money boxes below in the
// usual order 1-18, EVEN, RED, BLACK, ODD, 19-36.
Pockets PocketsFromPicture(int32_t spot) {
  const SpotPoint p = kSpotChipPoints[spot];
  const SpotPoint one = kSpotChipPoints[1];
  const SpotPoint three = kSpotChipPoints[3];
  // Number 34 stands at the foot of column 11, so eleven column steps lie between it and number 1.
  // Measuring the grid from the points themselves keeps the pixel size of the number grid out of
  // the code.
  const double columnWidth = (kSpotChipPoints[34].x - one.x) / 11.0;
  const double rowHeight = (one.y - three.y) / 2.0;
  const double u = (p.x - one.x) / columnWidth;  // 0 at the first column
  const double v = (one.y - p.y) / rowHeight;    // 0 at the bottom row, 2 at the top
  // Chips lie on a number or midway between two, so positions are snapped to halves, which absorbs
  // small drawing offsets: u = 2.46 doubles to 4.92, rounds to 5 and becomes 2.5.
  const double half = std::round(u * 2) / 2;
  const double halfRow = std::round(v * 2) / 2;
  Pockets out;
  // Column and row both count from zero, so column 5, row 1 gives 3 * 5 + 1 + 1 = 17.
  auto add = [&](int32_t column, int32_t row) { out.insert(3 * column + row + 1); };
  // A whole position names one column or row, a half names the two beside it: 2.0 gives {2}, 2.5
  // gives {2, 3}.
  auto columnsAt = [&](double at) {
    std::vector<int32_t> c;
    if (std::floor(at) == at) {
      c.push_back(static_cast<int32_t>(at));
    } else {
      c.push_back(static_cast<int32_t>(at - 0.5));
      c.push_back(static_cast<int32_t>(at + 0.5));
    }
    return c;
  };
  // The top row is at v = 2, so a chip clearly above it stands on the street line and takes whole
  // columns, whatever its rounded row would be.
  const bool streetLine = v > 2.3;
  // y grows downwards, so the lowest boxes are tested first; a chip below 270 would also pass the
  // test for the dozens.
  if (p.y > 270) {  // even-money boxes
    // Boxes are 67 wide from x = 75: x = 209 gives 134 / 67 = 2, the red box. The result indexes
    // in[], so it has to stay within 0 to 5.
    const int32_t box = static_cast<int32_t>((p.x - 75) / 67);
    for (int32_t n = 1; n <= 36; ++n) {
      const bool red = n == 1 || n == 3 || n == 5 || n == 7 || n == 9 || n == 12 || n == 14 || n == 16 ||
                       n == 18 || n == 19 || n == 21 || n == 23 || n == 25 || n == 27 || n == 30 || n == 32 ||
                       n == 34 || n == 36;
      const bool in[6] = {n <= 18, n % 2 == 0, red, !red, n % 2 == 1, n >= 19};
      if (in[box]) out.insert(n);
    }
    return out;
  }
  if (p.y > 215) {  // dozens
    // Four columns make a dozen: a chip at u = 5.5 gives 1 after truncation, which means the
    // numbers 13 to 24.
    const int32_t dozen = static_cast<int32_t>(u / 4);
    for (int32_t n = 12 * dozen + 1; n <= 12 * dozen + 12; ++n) out.insert(n);
    return out;
  }
  // The last number column is at u = 11, so anything past 11.5 is beside the grid. Row 1 there
  // collects 2, 5, 8 and so on up to 35.
  if (u > 11.5) {  // column bets: the row they stand beside
    const int32_t row = static_cast<int32_t>(std::round(v));
    for (int32_t c = 0; c < 12; ++c) add(c, row);
    return out;
  }
  if (p.x < 85) {  // the zero end and its edge with the first column
    const bool onEdge = p.x > 65;
    // The codes are 0 for the lower half, 1 for the upper and 2 for the band within 5 of the
    // middle. The two inserts below exclude the opposite half, so code 2 passes both and yields 0
    // and 00 together.
    const int32_t zeroHalf = std::abs(p.y - 143) < 5 ? 2 : (p.y > 143 ? 0 : 1);  // 0, 00, both
    if (zeroHalf != 1) out.insert(kZero);
    if (zeroHalf != 0) out.insert(kDoubleZero);
    if (onEdge && streetLine) {
      out.insert(kZero);
      out.insert(kDoubleZero);
      for (int32_t r = 0; r < 3; ++r) add(0, r);
    } else if (onEdge) {
      // A split between a zero and the first column has exactly one zero. In the middle band both
      // were inserted above, and there 0 is dropped and 00 stays.
      out.erase(zeroHalf == 0 ? kDoubleZero : kZero);
      add(0, static_cast<int32_t>(std::round(v)));
    }
    return out;
  }
  for (int32_t c : columnsAt(half)) {
    if (streetLine) {
      for (int32_t r = 0; r < 3; ++r) add(c, r);
    } else {
      for (int32_t r : columnsAt(halfRow)) add(c, r);
    }
  }
  return out;
}

TEST(RouletteLayoutTest, EverySpotCoversWhatItsPlaceOnTheTableShowsAndPaysByItsNumbers) {
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const Pockets expected = PocketsFromPicture(spot);
    const Pockets got = FromBits(SpotPockets(spot));
    EXPECT_EQ(got, expected) << "spot " << spot;
    EXPECT_EQ(SpotPocketCount(spot), static_cast<int32_t>(expected.size())) << "spot " << spot;
    // A fair bet on n of 36 numbers pays 36/n for 1; the casino pays one less
    // (and the five-number line rounds down to 6).
    const int32_t fair = 36 / static_cast<int32_t>(expected.size());
    // A single number pays 36 / 1 - 1 = 35 and a split 17. For five numbers the integer division
    // gives 7, hence 6. The division needs the picture to yield at least one pocket for the spot.
    EXPECT_EQ(PayoutOf(spot), fair - 1) << "spot " << spot;
    for (int32_t pocket = 0; pocket < kPocketCount; ++pocket) {
      EXPECT_EQ(SpotCovers(spot, pocket), expected.count(pocket) == 1) << "spot " << spot << " pocket " << pocket;
    }
  }
}

TEST(RouletteLayoutTest, EverySpotIsADifferentBetAndTheInsideBetsAreAllThere) {
  std::set<Pockets> seen;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    // Sets are compared by their contents, so insert reports false as soon as a second spot covers
    // the same pockets.
    EXPECT_TRUE(seen.insert(FromBits(SpotPockets(spot))).second) << "spot " << spot << " repeats a bet";
  }
  // Every adjacent pair of numbers on the grid, every 2x2 block, street and six
  // line, and the zeros' own bets.
  std::set<Pockets> inside;
  auto n = [](int32_t column, int32_t row) { return 3 * column + row + 1; };
  for (int32_t c = 0; c < 12; ++c) {
    for (int32_t r = 0; r < 3; ++r) {
      // The bounds keep pairs and blocks inside the grid: no upward neighbour from the top row,
      // none to the right of the last column. This makes 12 * 2 + 11 * 3 = 57 splits among the
      // numbers.
      if (r < 2) inside.insert({n(c, r), n(c, r + 1)});
      if (c < 11) inside.insert({n(c, r), n(c + 1, r)});
      if (r < 2 && c < 11) inside.insert({n(c, r), n(c, r + 1), n(c + 1, r), n(c + 1, r + 1)});
    }
    inside.insert({n(c, 0), n(c, 1), n(c, 2)});
    if (c < 11) inside.insert({n(c, 0), n(c, 1), n(c, 2), n(c + 1, 0), n(c + 1, 1), n(c + 1, 2)});
  }
  // Five of these sets are splits that touch a zero, which brings the 57 grid splits to the 62
  // expected below; the sixth is the five-number line. Pocket 37 is 00.
  for (const Pockets& p : std::vector<Pockets>{{0, 1}, {0, 2}, {2, 37}, {3, 37}, {0, 37}, {0, 37, 1, 2, 3}}) {
    inside.insert(p);
  }
  for (const Pockets& bet : inside) EXPECT_EQ(seen.count(bet), 1u) << "missing a bet of " << bet.size();
  // The expected counts add up to 158, one for each spot: 38 + 62 + 12 + 22 + 1 + 11 + 6 + 6. An
  // extra or lost bet therefore shows up in the row of its size.
  struct Count {
    int32_t size, expected;
  } const counts[] = {{1, 38}, {2, 62}, {3, 12}, {4, 22}, {5, 1}, {6, 11}, {12, 6}, {18, 6}};
  for (const Count& c : counts) {
    int32_t got = 0;
    for (int32_t spot = 0; spot < kSpotCount; ++spot) got += SpotPocketCount(spot) == c.size;
    EXPECT_EQ(got, c.expected) << "spots covering " << c.size;
  }
}

TEST(RouletteLayoutTest, WinningSpotListsAreTheSpotsCoveringEachPocket) {
  for (int32_t pocket = 0; pocket < kPocketCount; ++pocket) {
    std::vector<int32_t> expected;
    for (int32_t spot = 0; spot < kSpotCount; ++spot) {
      // Spots are visited in ascending order and vectors compare element by element, so the rules'
      // list must be sorted too, not merely hold the same spots.
      if (PocketsFromPicture(spot).count(pocket)) expected.push_back(spot);
    }
    std::vector<int32_t> got;
    for (const int32_t* s = WinningSpots(pocket); *s != -1; ++s) got.push_back(*s);
    EXPECT_EQ(got, expected) << "pocket " << pocket;
    EXPECT_LE(got.size(), static_cast<size_t>(kMaxWinningSpots));
  }
  // These lists are written out by hand, so an error shared by the picture and the rules would
  // still be caught. Spots 133 and 157 appear under both zeros because they are the five-number
  // line and the split zero.
  const std::vector<int32_t> zero = {0, 38, 39, 133, 157};
  const std::vector<int32_t> doubleZero = {37, 74, 75, 133, 157};
  const std::vector<int32_t> two = {2, 39, 40, 42, 74, 76, 99, 111, 112, 133, 134, 146, 148, 151, 152, 154};
  struct Case {
    int32_t pocket;
    const std::vector<int32_t>* spots;
  } const cases[] = {{0, &zero}, {37, &doubleZero}, {2, &two}};
  for (const Case& c : cases) {
    std::vector<int32_t> got;
    for (const int32_t* s = WinningSpots(c.pocket); *s != -1; ++s) got.push_back(*s);
    EXPECT_EQ(got, *c.spots) << "pocket " << c.pocket;
  }
  int32_t five = 0;
  // Number 5 has neighbours on all four sides: 1 number, 4 splits, 1 street, 4 squares, 2 six
  // lines, its dozen, its column and 3 even-money boxes make 17 spots. It must fill the limit
  // exactly, so the constant is neither too small nor too generous.
  for (const int32_t* s = WinningSpots(5); *s != -1; ++s) ++five;
  EXPECT_EQ(five, kMaxWinningSpots);
  // A pocket outside 0 to 37 yields a list that starts with the end mark, so a loop over it simply
  // does nothing.
  EXPECT_EQ(*WinningSpots(-1), -1);
  EXPECT_EQ(*WinningSpots(38), -1);
}

TEST(RouletteLayoutTest, KindsAndTheirNames) {
  // The ranges include both ends and run from 0 to 157 without a gap; the last two rows probe
  // spots just outside on either side.
  struct Case {
    int32_t firstSpot, lastSpot, kind;
    const char* name;
  } const cases[] = {
      {0, 0, kKindZero, "Zero"},           {1, 36, kKindNumber, "Number"},
      {37, 37, kKindDoubleZero, "Double-zero"}, {38, 98, kKindSplit, "Split"},
      {99, 110, kKindStreet, "Street"},    {111, 132, kKindSquare, "Square"},
      {133, 133, kKindFiveLine, "5 line"}, {134, 144, kKindSixLine, "6 line"},
      {145, 150, kKindTwelves, "12's"},    {151, 156, kKindEighteens, "18's"},
      {157, 157, kKindSplitZero, "Split zero"}, {-5, -1, kKindNo, "No"},
      {158, 200, kKindNo, "No"},
  };
  for (const Case& c : cases) {
    for (int32_t s = c.firstSpot; s <= c.lastSpot; ++s) {
      EXPECT_EQ(GetBetKind(s), c.kind) << "spot " << s;
      EXPECT_STREQ(BetKindName(GetBetKind(s)), c.name) << "spot " << s;
    }
  }
  // Names are also asked for by index here, because the spot ranges above never lead to "Even" or
  // "Black".
  EXPECT_STREQ(BetKindName(2), "Even");
  EXPECT_STREQ(BetKindName(5), "Black");
  EXPECT_STREQ(BetKindName(16), "*** beyond the end ***");
  EXPECT_STREQ(BetKindName(-1), "*** beyond the end ***");
  EXPECT_EQ(PayoutOf(-1), 0);
  EXPECT_EQ(PayoutOf(kSpotCount), 0);
  EXPECT_FALSE(SpotCovers(kSpotCount, 1));
  EXPECT_FALSE(SpotCovers(1, kPocketCount));
}

TEST(RouletteLayoutTest, PocketColoursAndNames) {
  // The samples mix colour and parity on purpose: 12 and 36 are red and even, 19 red and odd, 10
  // and 28 black and even, 11 black and odd. A rule based on parity alone would fail.
  struct Case {
    int32_t pocket;
    PocketColour colour;
    const char* name;
  } const cases[] = {{0, PocketColour::kGreen, "0"},   {37, PocketColour::kGreen, "00"},
                     {12, PocketColour::kRed, "12"},   {11, PocketColour::kBlack, "11"},
                     {10, PocketColour::kBlack, "10"}, {19, PocketColour::kRed, "19"},
                     {28, PocketColour::kBlack, "28"}, {36, PocketColour::kRed, "36"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ColourOf(c.pocket), c.colour) << c.pocket;
    EXPECT_STREQ(PocketName(c.pocket), c.name);
  }
  int32_t red = 0;
  for (int32_t n = 1; n <= 36; ++n) red += IsRed(n);
  EXPECT_EQ(red, 18);
  // 12 is red and even, 11 black and odd: spots 153 (red) and 152 (even) agree.
  EXPECT_TRUE(SpotCovers(kSpotRed, 12) && SpotCovers(kSpotEven, 12));
  EXPECT_TRUE(SpotCovers(kSpotBlack, 11) && SpotCovers(kSpotOdd, 11));
  EXPECT_TRUE(SpotCovers(kSpotBlack, 10) && SpotCovers(kSpotEven, 10));
  // A pocket outside the wheel is green like the zeros, so green by itself does not prove that a
  // pocket is a valid one.
  EXPECT_EQ(ColourOf(-1), PocketColour::kGreen);
}

}  // namespace
}  // namespace roulette
