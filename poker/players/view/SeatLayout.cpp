#include "poker/players/view/SeatLayout.h"

namespace poker {

namespace {
constexpr int32_t kJustifyLeftMiddle = 0x11;
constexpr int32_t kJustifyRightMiddle = 0x12;
constexpr int32_t kCardSpacing = 13;
constexpr int32_t kHandCaptionWidth = 94;
constexpr int32_t kCaptionStart = 100;
constexpr int32_t kCaptionClearance = 12;
// The dealer button from the seat origin: rightward seats at the inner end of
// the captions, leftward ones mirrored; below the captions' lines, or above
// them on the bottom row.
constexpr int32_t kButtonRightwardDx = 192;
constexpr int32_t kButtonLeftwardDx = -116;
constexpr int32_t kButtonBelowDy = 134;
constexpr int32_t kButtonAboveDy = 66;
bool IsBottomRowSeat(int32_t seat) { return seat >= 4 && seat <= 6; }
}  // namespace

bool IsLeftwardSeatNumber(int32_t seat) { return seat >= 2 && seat <= 5; }

SeatPoint SeatOrigin(int32_t seat, SeatPoint previous) {
  static constexpr SeatPoint kOrigins[8] = {{14, 30},   {218, 30}, {530, 30}, {530, 170},
                                            {530, 310}, {321, 310}, {14, 310}, {14, 170}};
  if (seat == -1) return {119, 213};
  return seat >= 0 && seat < 8 ? kOrigins[seat] : previous;
}

SeatPoint CardPlace(int32_t seat, SeatPoint origin, int32_t count, int32_t index) {
  const int32_t side = IsLeftwardSeatNumber(seat) ? -85 : 86;
  return {origin.x + kCardSpacing * (count - 1 - index) + side, origin.y + 8};
}

int32_t LaidOutCardPriority(int32_t count, int32_t index) { return 90 + (count - index); }

int32_t ShownCardPriority(int32_t onTop, int32_t index) { return onTop ? 104 - index : 13 - index; }

SeatViewLayout LayoutSeatViews(int32_t seat, SeatPoint o, SeatPoint plaque) {
  const bool left = IsLeftwardSeatNumber(seat);
  const int32_t justify = left ? kJustifyRightMiddle : kJustifyLeftMiddle;
  const int32_t plate = left ? kHandPlateLeftward : kHandPlateRightward;
  SeatViewLayout l;
  l.handPlate = {plate, {o.x + (left ? -97 : 105), o.y + 90}, kSeatPlatePriority};
  l.actionPlate = l.handPlate;
  l.secondPlate = {kSecondCaptionPlate, {o.x + (left ? -89 : 102), o.y + 22}, kSeatPlatePriority};
  // The hand captions stand a few pixels clear of the seat's plaque (its
  // shadow included) and end before the next seat's: a rightward box starts
  // 100 right of the origin, a leftward one ends 12 left of it.
  const int32_t textX = left ? o.x - kCaptionClearance - kHandCaptionWidth : o.x + kCaptionStart;
  l.handText = {kHandCaptionFont, {textX, l.handPlate.at.y + 2}, kHandCaptionWidth, 20, justify,
                kSeatPlatePriority + 1};
  // The second line stands under the first, on the hand plate.
  l.secondText = {kHandCaptionFont, {textX, l.handPlate.at.y + 20}, kHandCaptionWidth, 20, justify,
                  kSeatPlatePriority + 1};
  // A leftward seat's action lines sit 7 to the right of the plate's origin,
  // not 5 to the left as its caption texts do: the table has always shown them so.
  l.actionLine1 = {kSeatCaptionFont, {l.actionPlate.at.x + (left ? 7 : 5), l.actionPlate.at.y + 2}, 83, 20,
                   justify, kSeatPlatePriority + 1};
  l.actionLine2 = l.actionLine1;
  l.actionLine2.at.y += 18;
  l.winnerMarker = {{plaque.x + (left ? 0 : 100), plaque.y - 5}, kSeatMarkerPriority};
  // Lower down, beside the plaque or on it, the hi-lo markers would cover the
  // hand captions of a rightward seat and the name and bank of a leftward one.
  l.winningsMarker = {l.winnerMarker.at, kSeatMarkerPriority};
  l.splitMarker = {{l.winnerMarker.at.x - kResultMarkerWidth, l.winnerMarker.at.y}, kSeatMarkerPriority};
  return l;
}

SeatPoint DealerButtonPlace(int32_t seat, SeatPoint o) {
  return {o.x + (IsLeftwardSeatNumber(seat) ? kButtonLeftwardDx : kButtonRightwardDx),
          o.y + (IsBottomRowSeat(seat) ? kButtonAboveDy : kButtonBelowDy)};
}

CardMarkerPlacement CardMarkerForMode(int16_t mode) {
  switch (mode) {
    case 0:
      return {2, 4, 35};
    case 1:
      return {0, 4, 33};
    case 2:
      return {1, 4, 51};
    case 3:
      return {2, 5, 35};
    default:
      return {};
  }
}

ViewPlacement CardMarkerView(int16_t marker) {
  if (marker >= 4) return {kTripleCardMarkerPicture, {}, kTripleCardMarkerPriority};
  return {kPairCardMarkerPicture, {}, kPairCardMarkerPriority};
}

}  // namespace poker
