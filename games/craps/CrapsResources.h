#pragma once
// Resource numbers of the craps table: the pictures the room, the controller,
// the bet areas and the dialogs load, shared with the art catalogues that draw
// them (crapstable_art.cpp, crapschips_art.cpp, crapsdice_art.cpp,
// crapsstickman_art.cpp, crapsdialogs_art.cpp). Everything lives in the
// table games' archive.

#include <cstdint>

#include "casino/room/RoomArt.h"

namespace craps {

inline constexpr const char* kCrapsArchive = "bjcraps.prf";

// --- the room and the table ----------------------------------------------------
inline constexpr int32_t kRoomPicture = 4005;      // the casino floor around the table
inline constexpr int32_t kTableView = 4025;        // the table and its layout, at (0, -17)
inline constexpr int32_t kAreaView = 4011;         // each bet spot's shape (clicks only), cel per layout cel
inline constexpr int32_t kHighlightView = 4026;    // each spot lit when it wins
inline constexpr int32_t kAreaViewY = -17;         // where the table, spots and highlights stand
inline constexpr int32_t kSpotCelCount = 69;

// --- chips and tokens on the table ----------------------------------------------
inline constexpr int32_t kChipView = 4006;         // 3 faces x 17 denominations, $1 first
inline constexpr int32_t kBuyMarkerView = 4015;
inline constexpr int32_t kLayMarkerView = 4016;
inline constexpr int32_t kWinMarkerView = 4040;
inline constexpr int32_t kReturnMarkerView = 4041;
inline constexpr int32_t kLoseMarkerView = 4042;
inline constexpr int32_t kPuckView = 4018;         // cel 0 ON, cel 1 OFF
inline constexpr int32_t kPuckCelOn = 0;
inline constexpr int32_t kPuckCelOff = 1;
inline constexpr int32_t kShooterMarkerView = 4043;
inline constexpr int32_t kOddsPointerView = 4045;
inline constexpr int32_t kDoneIndicatorView = kDoneBettingBadgePicture;

// --- dice -------------------------------------------------------------------
inline constexpr int32_t kCloseUpView = 4012;      // the big dice's backdrop, at (0, -410)
inline constexpr int32_t kBigDieView[2] = {4013, 4014};  // cel = face - 1, at (0, -410)
inline constexpr int32_t kCloseUpViewY = -410;
inline constexpr int32_t kRestingDieView[2] = {4036, 4038};   // cel = face - 1
inline constexpr int32_t kTumblingDieView[2] = {4037, 4039};
inline constexpr int32_t kTumbleFromHandCel = 5;   // the first cel after the dice leave the hand
inline constexpr int32_t kHandViewA = 4028;        // the shooter's hand, looks of group A
inline constexpr int32_t kHandViewB = 4029;        // other looks
inline constexpr int32_t kHandWaitingCel = 4;
inline constexpr int32_t kHandShakeFirstCel = 10;  // 10..18 by the mouse's x
inline constexpr int32_t kHandShakeLastCel = 18;
inline constexpr int32_t kHandReleaseCel = 22;     // the dice leave the hand
inline constexpr int32_t kHandCelCount = 26;

// --- the stickman -------------------------------------------------------------
inline constexpr int32_t kStickmanSweepView = 4044;  // played at 5 ticks per cel
inline constexpr int32_t kStickmanSweepClearCel = 11;  // the losing bets leave the table
inline constexpr int32_t kStickmanSweepCelCount = 18;

// --- dialogs --------------------------------------------------------------------
inline constexpr int32_t kBettingDialogPicture = kFinishedBettingDialogPicture;
inline constexpr int32_t kReviewDialogPicture = kFinishedReviewingDialogPicture;
inline constexpr int32_t kDiceDialogPicture = 4023;     // "Select a pair of dice"
inline constexpr int32_t kDialogDiceView = 4024;        // six dice, cel i placed by its own origin

// --- positions the pictures are drawn for ------------------------------------
/// The puck's place: OFF in its box, ON over each number 4, 5, 6, 8, 9, 10.
inline constexpr int32_t kPuckOffX = 47, kPuckY = 69;
inline constexpr int32_t kPuckOnX[6] = {101, 154, 208, 264, 320, 375};
/// Where the stickman's sweep carries the losing chips.
inline constexpr int32_t kSweepTargetX = 15, kSweepTargetY = 130;

}  // namespace craps
