/*
 * Checks the screen geometry of the seats: where a seat starts, how its cards, captions and result
 * markers are placed from there, and which picture and priority a marker gets. The seat number
 * decides whether a hand extends to the left or the right, and the other positions follow from
 * that side and the origin. The functions are called with plain values and compared with fixed
 * pixel positions, so no call depends on an earlier one.
 */
#include "poker/players/view/SeatLayout.h"

#include <gtest/gtest.h>

namespace poker {
namespace {

// The point {1, 2} passed in is a fallback. Seats 0 to 7 and -1 replace it with their own origin,
// while seat 9 gets it back unchanged.
TEST(SeatLayout, OriginsAndSides) {
  struct Case {
    int32_t seat;
    SeatPoint origin;
    bool leftward;
  } cases[] = {{0, {14, 30}, false},   {1, {218, 30}, false}, {2, {530, 30}, true},  {3, {530, 170}, true},
               {4, {530, 310}, true},  {5, {321, 310}, true}, {6, {14, 310}, false}, {7, {14, 170}, false},
               {-1, {119, 213}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SeatOrigin(c.seat, {1, 2}), c.origin) << c.seat;
    EXPECT_EQ(IsLeftwardSeatNumber(c.seat), c.leftward) << c.seat;
  }
  EXPECT_EQ(SeatOrigin(9, {1, 2}), (SeatPoint{1, 2})) << "another seat keeps the origin";
  EXPECT_EQ(CardPlace(9, {1, 2}, 1, 0), (SeatPoint{87, 10})) << "and lays out to the right";
}

TEST(SeatLayout, HandsAreLaidOut13PixelsApart) {
  const SeatPoint o{100, 50};
  // The index counts back from the last card dealt. Index 2 of 3 stands at 100 + 86 = 186, and
  // index 0 two steps of 13 further right, at 212.
  EXPECT_EQ(CardPlace(0, o, 3, 2), (SeatPoint{186, 58})) << "the first card dealt leftmost";
  EXPECT_EQ(CardPlace(0, o, 3, 0), (SeatPoint{212, 58}));
  // Seat 4 is leftward, so the card falls left of the origin, at 100 - 59.
  EXPECT_EQ(CardPlace(4, o, 3, 0), (SeatPoint{41, 58}));
  EXPECT_EQ(LaidOutCardPriority(5, 0), 95);
  EXPECT_EQ(ShownCardPriority(1, 2), 102);
  EXPECT_EQ(ShownCardPriority(0, 2), 11);
}

TEST(SeatLayout, CaptionsAndMarkersBySide) {
  const SeatPoint o{321, 310}, plaque{300, 400};
  const SeatViewLayout left = LayoutSeatViews(5, o, plaque);
  EXPECT_EQ(left.handPlate.picture, kHandPlateLeftward);
  EXPECT_EQ(left.handPlate.at, (SeatPoint{224, 400}));
  EXPECT_EQ(left.handText.at, (SeatPoint{215, 402})) << "ends 12 left of the origin, clear of the plaque";
  EXPECT_EQ(left.handText.justify, 0x12) << "right-aligned";
  EXPECT_EQ(left.secondPlate.at, (SeatPoint{232, 332}));
  EXPECT_EQ(left.secondText.at, (SeatPoint{215, 420})) << "under the first line";
  EXPECT_EQ(left.actionLine1.at, (SeatPoint{231, 402})) << "+7 on a leftward seat";
  EXPECT_EQ(left.actionLine2.at, (SeatPoint{231, 420}));
  // The markers hang on the plaque and not on the seat: 5 above it, at its own x for a leftward
  // seat and 100 further right for a rightward one.
  EXPECT_EQ(left.winnerMarker.at, (SeatPoint{300, 395}));
  EXPECT_EQ(left.winningsMarker.at, left.winnerMarker.at) << "a seat shows the one or the other";
  EXPECT_EQ(left.splitMarker.at, (SeatPoint{300 - kResultMarkerWidth, 395})) << "beside the winnings, in one row";
  const SeatViewLayout right = LayoutSeatViews(-1, {119, 213}, plaque);
  EXPECT_EQ(right.handPlate.picture, kHandPlateRightward);
  EXPECT_EQ(right.handPlate.at, (SeatPoint{224, 303}));
  EXPECT_EQ(right.handText.at, (SeatPoint{219, 305})) << "100 right of the origin";
  EXPECT_EQ(right.handText.justify, 0x11);
  EXPECT_EQ(right.actionLine1.at, (SeatPoint{229, 305}));
  EXPECT_EQ(right.winnerMarker.at, (SeatPoint{400, 395}));
  EXPECT_EQ(right.winningsMarker.at, right.winnerMarker.at);
  EXPECT_EQ(right.splitMarker.at, (SeatPoint{400 - kResultMarkerWidth, 395}));
  EXPECT_EQ(right.handText.width, 94);
  EXPECT_EQ(right.actionLine2.width, 83);
  EXPECT_EQ(right.handText.priority, 401);
  EXPECT_EQ(right.winningsMarker.priority, 500);
}

// Modes 0 and 3 share a cel and differ only by one pixel in dx, so the cel alone does not identify
// the mode.
TEST(SeatLayout, CardMarkersByMode) {
  struct Case {
    int16_t mode;
    int32_t cel, dx, dy;
  } cases[] = {{0, 2, 4, 35}, {1, 0, 4, 33}, {2, 1, 4, 51}, {3, 2, 5, 35}};
  for (const Case& c : cases) {
    const CardMarkerPlacement m = CardMarkerForMode(c.mode);
    EXPECT_EQ(m.cel, c.cel) << c.mode;
    EXPECT_EQ(m.dx, c.dx) << c.mode;
    EXPECT_EQ(m.dy, c.dy) << c.mode;
  }
  // Markers 0 to 3 use the pair picture and 4 to 6 the triple one, which also has the higher
  // priority.
  for (int16_t k = 0; k < 7; ++k) {
    EXPECT_EQ(CardMarkerView(k).picture, k < 4 ? kPairCardMarkerPicture : kTripleCardMarkerPicture);
    EXPECT_EQ(CardMarkerView(k).priority, k < 4 ? 101 : 121);
  }
}

}  // namespace
}  // namespace poker
