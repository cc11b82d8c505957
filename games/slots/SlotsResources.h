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
/// The face's bands just above and below the reel window of each type, in
/// front of the reels: a stopped reel bouncing past the window's edge goes
/// behind the bezel (the rest of each picture is clear).
inline constexpr int32_t kFrontOverlayBase = 90300;  // + type
/// A stopped reel bounces by up to this many pixels less one.
inline constexpr int32_t kBounceAmplitude = 24;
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

/// The sign of the machine's coin on its crown, by denomination index.
inline constexpr int32_t kDenominationSigns[11] = {90207, 90208, 90056, 90052, 90053, 90211,
                                                   90054, 90212, 90055, 90125, 90209};
/// Coins falling from the chute into the tray on a cash-out.
inline constexpr int32_t kCoinTray = 90051;
inline constexpr int32_t kCoinTrayCels = 14;
/// The three coin lamps of the three-line machines, two cels each (off, lit).
inline constexpr int32_t kCoinLights[3] = {90058, 90059, 90060};
/// The winner's lamps around the reel window, chasing.
inline constexpr int32_t kWinnerFlash = 90127;
inline constexpr int32_t kWinnerFlashCels = 4;
/// The dark panel behind the marquee of the three-line machines.
inline constexpr int32_t kMarqueePanel = 90068;
/// The pay glass's lights of each type: the coin columns with the marks on a
/// row's pay (one picture), the marks on a row's symbols, the jackpot banner.
inline constexpr int32_t kBetIndicatorViews[slots::kTypeCount] = {
    90061, 90061, 90064, 90061, 90061, 90061, 90063, 90065, 90061, 90062, 90065, 90103,
    90103, 90218, 90217, 90219, 90216, 90215, 90220, 90221, 90222, 90214, 90213};
inline constexpr int32_t kRowMarkViews[slots::kTypeCount] = {
    90096, 90096, 90100, 90096, 90096, 90096, 90098, 90099, 90096, 90097, 90099, 90102,
    90102, 90238, 90237, 90239, 90236, 90235, 90240, 90241, 90242, 90234, 90233};
inline constexpr int32_t kJackpotViews[slots::kTypeCount] = {
    90118, 90118, 90117, 90118, 90118, 90118, 90123, 90116, 90118, 90118, 90116, 90119,
    90119, 90228, 90227, 90229, 90226, 90225, 90230, 90231, 90232, 90224, 90223};
inline constexpr int32_t kJackpotCels = 4;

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
/// The casino's chip buttons (greyed: the machine bets its coins itself), fanned
/// right of Spin under the arm.
inline constexpr int32_t kChipRowLeft = 492, kChipRowTop = 400, kChipRowSpacing = 28;
inline constexpr int32_t kMoneySlotX = 473, kMoneySlotY = 318, kMoneySlotW = 86, kMoneySlotH = 40;
/// Money going into the machine: a bill drawn into the acceptor, or coins
/// dropped into its slot when only cents were bought. They play over the
/// acceptor and the cabinet above it.
inline constexpr int32_t kInsertBill = 90007, kInsertCoins = 90066;
inline constexpr int32_t kInsertCels = 9;
inline constexpr int32_t kInsertY = kMoneySlotY - 44, kInsertH = 44 + 40;

inline constexpr int32_t kTitleY = 6, kTitleH = 34;
inline constexpr int32_t kArmX = 590, kArmY = 96, kArmW = 48, kArmH = 260;
/// The vehicle on offer at a vehicle machine: its sign over the right side
/// panel (the casino's vehicle picture, one per boat, car and truck it draws).
inline constexpr int32_t kVehicleX = 454, kVehicleY = 206, kVehicleW = 124, kVehicleH = 84;
/// The denomination sign at the crown's right end.
inline constexpr int32_t kDenominationX = 526, kDenominationY = 6, kDenominationW = 64, kDenominationH = 32;
/// The coin tray in the cabinet's lower left, under the side panel.
inline constexpr int32_t kTrayX = 46, kTrayY = 314, kTrayW = 128, kTrayH = 44;
/// The marquee's window in the crown of the three-line machines.
inline constexpr int32_t kMarqueeLeft = 146, kMarqueeTop = 13, kMarqueeRight = 482, kMarqueeBottom = 33;
/// The coin lamps of the three-line machines, beside the lines they play:
/// the middle row, the falling diagonal, the rising one.
inline constexpr int32_t kCoinLightX = 144, kCoinLightSize = 26;
inline int32_t CoinLightY(int32_t type, int32_t light) {
  const int32_t y = slots::MachineTypeOf(type).reelY;
  const int32_t s = slots::MachineTypeOf(type).symbolSpacing;
  const int32_t rowMiddle = light == 0 ? y + s + s / 2 : light == 1 ? y + s / 2 : y + 2 * s + s / 2;
  return rowMiddle - kCoinLightSize / 2;
}
/// The jackpot banner spans the crown.
inline constexpr int32_t kJackpotX = 120, kJackpotY = 2, kJackpotW = 400, kJackpotH = 42;

/// Height of a reel's cell for a type (its symbol spacing).
inline int32_t CellHeight(int32_t type) { return slots::MachineTypeOf(type).symbolSpacing; }

}  // namespace slotsres
