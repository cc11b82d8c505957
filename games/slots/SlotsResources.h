#pragma once
// Resource numbers and the screen layout of the slot machine room, shared by
// its art catalogues and the room code that shows them.

#include <cstdint>

#include "games/slots/rules/SlotsTypes.h"

namespace slotsres {

// --- pictures ----------------------------------------------------------------
/// The room's backdrop behind the machine: the slot hall's wall and carpet.
inline constexpr int32_t kRoomPicture = 90012;
inline constexpr int32_t kRoomPictureWide = 90050;  // the backdrop of type 10
/// The cabinet's face of each type: chrome, the glass with its pay table, the
/// reel window, the meter windows and the button deck.
inline constexpr int32_t kFaceViews[slots::kTypeCount] = {
    90017, 90006, 90011, 90015, 90046, 90048, 90042, 90045, 90043, 90041, 90047, 90101,
    90121, 90166, 90165, 90167, 90164, 90163, 90168, 90169, 90170, 90162, 90161};
/// The reel symbols of each type: one cel per symbol, a cel as tall as the
/// type's symbol spacing, so three cells stacked fill the reel window.
inline constexpr int32_t kSymbolViews[slots::kTypeCount] = {
    90013, 90009, 90010, 90016, 90019, 90018, 90024, 90020, 90023, 90031, 90032, 90021,
    90021, 90133, 90140, 90136, 90134, 90138, 90137, 90135, 90132, 90139, 90131};
/// A spinning reel of each type, blurred, cycled while the reel turns.
inline constexpr int32_t kSpinViews[slots::kTypeCount] = {
    90193, 90128, 90200, 90188, 90201, 90203, 90189, 90197, 90190, 90187, 90202, 90194,
    90194, 90198, 90196, 90199, 90191, 90192, 90206, 90204, 90195, 90205, 90186};
/// Machine buttons, four cels each (normal, pressed, disabled, hover): index 0
/// Bet Max, 1 Bet One, 2 Play Max, 3 Spin, 4 Cash Out.
inline constexpr int32_t kButtonCount = 5;
inline constexpr int32_t kButtonBase = 90001;  // + index
inline constexpr int32_t kMoneySlot = 90014;
/// The arm at the cabinet's right side, its cels pulling down and back.
inline constexpr int32_t kArm = 90008;
inline constexpr int32_t kArmCels = 12;

inline constexpr int32_t kSymbolCount = 7;  // symbols 0..6 of a classic strip
inline constexpr int32_t kSpinCels = 6;

// --- layout (640 x 480; the menu bar lies along the bottom) -------------------
inline constexpr int32_t kScreenWidth = 640;
inline constexpr int32_t kCabinetHeight = 450;
inline constexpr int32_t kReelXs[3] = {199, 278, 356};
inline constexpr int32_t kReelWidth = 72;
/// The cabinet stands on the hall's floor between x 30 and 596; the arm
/// hangs at its right side.
inline constexpr int32_t kCabinetX = 30, kCabinetW = 566;
/// The reel window runs this many pixels above and below the three rows.
inline constexpr int32_t kWindowX = 186, kWindowW = 256, kWindowMargin = 8;
inline constexpr int32_t kPayX = 58, kPayY = 46, kPayW = 510, kPayH = 124;
inline constexpr int32_t kPayHeaderH = 18, kPayRowH = 21, kPayRowsPerColumn = 5;
inline constexpr int32_t kMeterY = 366, kMeterH = 24, kMeterW = 150;
inline constexpr int32_t kCreditMeterX = 44, kBetMeterX = 238, kWinMeterX = 432;
inline constexpr int32_t kButtonY = 400, kButtonW = 84, kButtonH = 40;
/// Bet Max, Bet One, Play Max, Spin, Cash Out.
inline constexpr int32_t kButtonXs[kButtonCount] = {224, 134, 314, 404, 44};
inline constexpr int32_t kMoneySlotX = 473, kMoneySlotY = 318, kMoneySlotW = 86, kMoneySlotH = 40;
inline constexpr int32_t kTitleY = 6, kTitleH = 34;
inline constexpr int32_t kArmX = 590, kArmY = 96, kArmW = 48, kArmH = 260;

/// Height of a reel's cell for a type (its symbol spacing).
inline int32_t CellHeight(int32_t type) { return slots::MachineTypeOf(type).symbolSpacing; }

}  // namespace slotsres
