#pragma once
// Where a poker seat's cards, captions and markers stand on the table: the seat
// origins, the hand laid out card by card, the caption plates and texts, the
// result markers beside the plaque and the card markers over the cards. Seats
// 2..5 lay out to the left of the origin with right-aligned texts; every other
// seat, the board included, to the right.

#include <cstdint>

namespace poker {

// Pictures and font of the seat's views.
inline constexpr int32_t kHandPlateRightward = 100005;
inline constexpr int32_t kHandPlateLeftward = 100006;
inline constexpr int32_t kSecondCaptionPlate = 3200;
inline constexpr int32_t kPairCardMarkerPicture = 101003;
inline constexpr int32_t kTripleCardMarkerPicture = 101002;
inline constexpr int32_t kSeatCaptionFont = 56;
/// The hand captions' letters, the seat captions' narrowed: the longest name
/// reads on one line between the plaques.
inline constexpr int32_t kHandCaptionFont = 57;
inline constexpr int32_t kSeatPlatePriority = 400;
inline constexpr int32_t kSeatMarkerPriority = 500;
inline constexpr int32_t kPairCardMarkerPriority = 101;
inline constexpr int32_t kTripleCardMarkerPriority = 121;
/// The size of a result marker's picture (winner, split, winnings).
inline constexpr int32_t kResultMarkerWidth = 58;
inline constexpr int32_t kResultMarkerHeight = 18;

struct SeatPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const SeatPoint&) const = default;
};

struct ViewPlacement {
  int32_t picture = 0;
  SeatPoint at;
  int32_t priority = 0;
};

/// A result marker's place and priority (its picture is the room's).
struct MarkerPlace {
  SeatPoint at;
  int32_t priority = 0;
};

struct TextPlacement {
  int32_t font = kSeatCaptionFont;
  SeatPoint at;  // the box's top-left corner
  int32_t width = 0;
  int32_t height = 0;
  int32_t justify = 0;
  int32_t priority = 0;
};

/// The seat's views, built once at the seat's first full setup.
struct SeatViewLayout {
  ViewPlacement handPlate, secondPlate, actionPlate;
  MarkerPlace winnerMarker, splitMarker, winningsMarker;
  TextPlacement handText, secondText, actionLine1, actionLine2;
};

bool IsLeftwardSeatNumber(int32_t seat);
/// The origin of a seat 0..7 or the board (-1); any other seat keeps `previous`.
SeatPoint SeatOrigin(int32_t seat, SeatPoint previous);
/// Card `index` of a hand of `count` (index 0 dealt last), 13 pixels apart.
SeatPoint CardPlace(int32_t seat, SeatPoint origin, int32_t count, int32_t index);
/// The priority of a laid-out face, and of a card shown in place on top or low.
int32_t LaidOutCardPriority(int32_t count, int32_t index);
int32_t ShownCardPriority(int32_t onTop, int32_t index);
/// From the seat origin and the origin of the character's plaque. The result
/// markers stand in one row along the plaque's top edge, clear of its name and
/// bank and of the hand captions beside it: the winner's marker, or the high
/// hand's winnings marker in the same place (a seat shows one or the other),
/// and the split marker one marker's width to its left.
SeatViewLayout LayoutSeatViews(int32_t seat, SeatPoint origin, SeatPoint plaque);
/// The dealer button's top-left corner when the seat deals: on the felt at the
/// table's side of the seat's hand captions (above them for the bottom row,
/// whose captions stand over the menu bar), clear of every plaque and card.
SeatPoint DealerButtonPlace(int32_t seat, SeatPoint origin);

/// A card marker of a mode 0..3: its picture's cel and its place from the
/// marked card view's origin.
struct CardMarkerPlacement {
  int32_t cel = 0;
  int32_t dx = 0;
  int32_t dy = 0;
};
CardMarkerPlacement CardMarkerForMode(int16_t mode);
/// The picture and priority of marker 0..6 (the two pairs, then the triple).
ViewPlacement CardMarkerView(int16_t marker);

}  // namespace poker
