#pragma once
// Picture numbers of the roulette table, shared by the room's code and the art
// catalogues that draw them (roulette_art.cpp, rouletteWheel_art.cpp; the dialogs
// and the badge the table games share come from the craps catalogue), with the
// layout facts both sides must agree on.

#include <cstdint>

#include "casino/room/RoomArt.h"

namespace roulette {

// --- the table ---------------------------------------------------------------
/// The room behind everything: the casino around the table, its wooden rail.
inline constexpr int32_t kRoomPicture = 110014;
/// The felt with the layout, at (0, 0), priority 1; hidden during a close-up spin.
inline constexpr int32_t kTablePicture = 110003;
/// The clickable shape of each spot: cel s belongs to spot s; drawn with opacity 0.
inline constexpr int32_t kSpotShapesPicture = 110012;
/// Chips: cels 3c..3c+2 show colour c (eight colours), three turns of one chip.
inline constexpr int32_t kChipPicture = 110013;
inline constexpr int32_t kChipColours = 8;
inline constexpr int32_t kChipCelsPerColour = 3;
/// The chip colour of each seat's chips and of the chip beside its plaque.
inline constexpr int32_t kSeatChipColours[4] = {0, 1, 5, 4};
/// The glow round a winning spot's chips, cel 0, put at the spot's chip point.
inline constexpr int32_t kWinningSpotMarkerPicture = 100010;
/// The dolly that lands on the winning number, put at (x - 31, y - 35) of the
/// number's chip point: its foot stands on the point.
inline constexpr int32_t kDollyPicture = 110017;
inline constexpr int32_t kDollyFootX = 31;
inline constexpr int32_t kDollyFootY = 35;

/// Online: the badge beside a seat's plaque once it has finished betting (shared
/// by the table games; the craps catalogue draws it).
inline constexpr int32_t kDoneIndicatorPicture = kDoneBettingBadgePicture;

// --- the history board ---------------------------------------------------------
/// The board of the last numbers, at (2, 3).
inline constexpr int32_t kHistoryBoardPicture = 110020;
inline constexpr int32_t kHistoryBoardX = 2;
inline constexpr int32_t kHistoryBoardY = 3;
/// One number of the board, cel = pocket (37 = 00). The view's origin is
/// (88 + 25 x column, -332 or -315 by row); the cel's offset brings it onto the
/// board.
inline constexpr int32_t kHistoryNumberPicture = 110016;
inline constexpr int32_t kHistoryFirstX = 88;
inline constexpr int32_t kHistoryColumnStep = 25;
inline constexpr int32_t kHistoryColumns = 13;
inline constexpr int32_t kHistoryRowOriginY[2] = {-332, -315};
/// The board's picture is drawn this far right of its place, clear of what
/// takes the top left corner: the folded tutorial tab (130 wide and 32 high
/// with its shadow beyond) and, in a tournament, the round panel (184 wide).
inline constexpr int32_t kHistoryBoardOffsetX = 186;
/// Where a history number's tile lands relative to its origin: in the board's
/// sockets, right of its label.
inline constexpr int32_t kHistoryNumberOffsetX = 182;
inline constexpr int32_t kHistoryNumberOffsetY = 342;
inline constexpr int32_t kHistoryNumberWidth = 23;
inline constexpr int32_t kHistoryNumberHeight = 16;

// --- the spin close-up -----------------------------------------------------------
/// The archive of the table games, where the close-up's pictures live.
inline constexpr const char* kTableGamesArchive = "bjcraps.prf";
/// The wheel's bowl and its surroundings, full screen, priority 5000.
inline constexpr int32_t kWheelBackgroundPicture = 110010;
/// The ball: cel = ball position 0..113, priority 5001.
inline constexpr int32_t kBallPicture = 110001;
/// The turning wheel head: cel = spin step 0..143, priority 5002.
inline constexpr int32_t kWheelPicture = 110015;
/// Where the close-up's wheel turns on the screen.
inline constexpr int32_t kWheelCentreX = 320;
inline constexpr int32_t kWheelCentreY = 240;
/// Ticks between the two states of a spin's step, so one step (one cel of the
/// wheel head) takes twice this.
inline constexpr int32_t kSpinStateTicks = 2;

// --- the croupier ----------------------------------------------------------------
/// The croupier's arm with the rake sweeping the lost chips off; its cel 11
/// passes over the layout. Drawn for a dealer at (0, 0).
inline constexpr int32_t kDealerSweepPicture = 110019;
inline constexpr int32_t kDealerSweepCels = 16;
inline constexpr int32_t kDealerSweepPassCel = 11;
/// The croupier's hand waving over the layout at "No more bets".
inline constexpr int32_t kDealerNoMoreBetsPicture = 110018;
inline constexpr int32_t kDealerNoMoreBetsCels = 10;

// --- dialogs (shared by the table games; the craps catalogue draws them) ----------
/// "Finished Betting" (its button at (38, 37), the online countdown at (30, 54)).
inline constexpr int32_t kBettingDialogPicture = kFinishedBettingDialogPicture;
/// "Finished Reviewing" (its button at (38, 37), a check box at (15, 69)).
inline constexpr int32_t kReviewDialogPicture = kFinishedReviewingDialogPicture;

}  // namespace roulette
