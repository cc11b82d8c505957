#pragma once
// What the roulette controller's files share and nothing else uses: where the
// table's pictures sit and in what order they are drawn, and the small helpers
// that make and place them.

#include <cstdint>
#include <memory>

#include "casino/Gambler.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "games/roulette/rules/RouletteBets.h"

namespace roulettetable {

struct Point {
  int32_t x, y;
};

/// Seat positions of the figures (seat 3, the person's, nearest the wheel end,
/// its plaque clear right of the menu bar's end).
inline constexpr Point kCharacterSeats[roulette::kSeatCount] = {{527, 80}, {527, 242}, {386, 306}, {258, 331}};

inline constexpr int32_t kTablePriority = 1;
inline constexpr int32_t kHistoryBoardPriority = 2;
inline constexpr int32_t kHistoryNumberPriority = 3;
inline constexpr int32_t kChipPriority = 40;
inline constexpr int32_t kGlowPriority = 30;
inline constexpr int32_t kMarkerPriority = 1001;
inline constexpr int32_t kWheelBackgroundPriority = 5000;
inline constexpr int32_t kBallPriority = 5001;
inline constexpr int32_t kWheelPriority = 5002;
inline constexpr int32_t kDealerPriority = 25;
inline constexpr int32_t kDealerCelTicks = 5;
/// A spot's amount tag: one line per seat with chips on it, the label's font,
/// its place against the spot's point and its margins round the text.
inline constexpr int32_t kTagFont = 4;
inline constexpr int32_t kTagPriority = 200;
inline constexpr int32_t kTagFirstWidth = 65;
inline constexpr int32_t kTagLineHeight = 15;
inline constexpr int32_t kTagMargin = 10;
inline constexpr int32_t kTagTextDx = 5;
inline constexpr int32_t kTagDx = 10;
inline constexpr int32_t kTagDy = -25;
/// The chips of the four seats on one spot lie in a small diamond round its
/// point: each chip's corner at the point plus its seat's offset.
inline constexpr Point kSeatChipOffsets[roulette::kSeatCount] = {{-13, -10}, {-10, -13}, {-7, -10}, {-10, -7}};
/// A lost chip slides off the layout beyond the zero end, to its seat's offset
/// plus this.
inline constexpr Point kSweepFromOffset = {20, 140};
/// The dolly's flight.
inline constexpr int32_t kMarkerStartY = 450;
inline constexpr int32_t kMarkerStartXRange = 600;
inline constexpr int32_t kMarkerRadius = 200;
inline constexpr int32_t kMarkerSteps = 20;
inline constexpr float kMarkerTurns = 1.5f;
inline constexpr int32_t kDoneDialogX = 30;
inline constexpr int32_t kDoneDialogY = 355;
inline constexpr int32_t kContinueDialogX = 35;
inline constexpr int32_t kContinueDialogY = 341;
inline constexpr int32_t kColourChipDx = 10;
inline constexpr int32_t kColourChipDy = -14;
inline constexpr int32_t kDoneBadgeDx = 90;
/// The badge's width: a seat on the right edge keeps it whole on the screen,
/// left of where it would stand.
inline constexpr int32_t kDoneBadgeWidth = 44;
inline constexpr int32_t kDoneBadgeDy = -12;

inline BoardCharacter* BoardOf(Gambler* g) { return g ? dynamic_cast<BoardCharacter*>(g->GetCharacter()) : nullptr; }

/// The corner of the seat's chip on the spot.
inline Point ChipPoint(int32_t spot, int32_t seat) {
  const roulette::SpotPoint p = roulette::kSpotChipPoints[spot];
  return {p.x + kSeatChipOffsets[seat].x, p.y + kSeatChipOffsets[seat].y};
}

/// Where the seat's lost chip comes to rest, beyond the zero end.
inline Point SweptChipPoint(int32_t seat) {
  return {kSeatChipOffsets[seat].x + kSweepFromOffset.x, kSeatChipOffsets[seat].y + kSweepFromOffset.y};
}

/// Chips of larger stakes show a fuller stack: the three cels of the colour.
inline int32_t ChipCel(int32_t colour, int32_t dollars) {
  const int32_t turn = dollars >= 100 ? 2 : dollars >= 25 ? 1 : 0;
  return colour * roulette::kChipCelsPerColour + turn;
}

}  // namespace roulettetable
