#pragma once
// Resource numbers and the screen layout of the four-reel machine of room 10,
// shared by its art catalogue and the room code that shows them. Every part
// is placed at its screen position; the pictures' cels carry no offsets.

#include <cstdint>

#include "casino/money/MachineCredits.h"

namespace dorores {

// --- pictures (archive slotsvp.prf) -----------------------------------------
// Each special machine draws its own Cash Out button and bill acceptor in its
// cabinet's style, so this cabinet's two have numbers of their own.
inline constexpr int32_t kStopFlash = 90158;      // a flash over the reels as they begin to stop
inline constexpr int32_t kReelSymbols = 90159;    // one cel per symbol 0..9, a stopped reel
inline constexpr int32_t kStopOverlay = 90160;    // cel 0 the left pair's brake lights, cel 1 the right pair's
inline constexpr int32_t kCabinet = 90171;        // the machine behind everything
inline constexpr int32_t kSymbolDisplay = 90172;  // the win display, 8 cels
inline constexpr int32_t kBonusMeter = 90173;     // the collection's level, 4 cels (0 full .. 3 one tier)
inline constexpr int32_t kCollectionIcon = 90174; // two cels per collectible symbol
inline constexpr int32_t kSpinAnimation = 90175;  // the road rushing by under the win display
inline constexpr int32_t kSpinningReel = 90176;   // a reel turning, blurred
inline constexpr int32_t kCashOutButton = 90179;  // cels: 0 disabled, 1 normal, 2 pressed
inline constexpr int32_t kMoneySlot = 90182;      // the bill acceptor, 4 cels
inline constexpr int32_t kReadoutDigit = 90180;   // 20 cels: digit d at 2d, half-steps between
inline constexpr int32_t kButtons = 90181;        // 4 cels each for Play Max, Bet Max, Bet One, Spin
inline constexpr int32_t kDenominationPlate = 90183;  // one cel per denomination
inline constexpr int32_t kTimerDigit = 90184;     // the bonus clock's digits 0..9
inline constexpr int32_t kDecorations = 90185;    // cel 0 the left neon, cel 1 the right

inline constexpr int32_t kSymbolCount = 10;
inline constexpr int32_t kSymbolDisplayCels = 8;
inline constexpr int32_t kMeterCels = 4;
inline constexpr int32_t kIconCels = 14;
inline constexpr int32_t kSpinCels = 8;
inline constexpr int32_t kSpinningCels = 6;
inline constexpr int32_t kFlashCels = 6;
inline constexpr int32_t kDigitCels = 20;
inline constexpr int32_t kDenominations = kDenominationCount;  // the coin plate's cels

// --- layout (640 x 480; the menu bar lies along the bottom) -----------------
inline constexpr int32_t kScreenWidth = 640, kCabinetHeight = 450;
inline constexpr int32_t kReelXs[4] = {127, 196, 382, 451};
inline constexpr int32_t kReelY = 191, kReelW = 66, kReelH = 96;
/// The brake lights frame each pair of reels.
inline constexpr int32_t kPairXs[2] = {117, 372};
inline constexpr int32_t kPairY = 181, kPairW = 158, kPairH = 116;
inline constexpr int32_t kFlashX = 117, kFlashY = 181, kFlashW = 413, kFlashH = 116;
/// The readouts: 9 pixels a digit, 25 high.
inline constexpr int32_t kDigitW = 9, kDigitH = 25;
inline constexpr int32_t kWinReadoutX = 30, kCreditReadoutX = 527, kReadoutY = 236;
inline constexpr int32_t kBetReadoutX = 607, kBetReadoutY = 273;
inline constexpr int32_t kTimerXs[3] = {418, 434, 444};
inline constexpr int32_t kTimerY = 53, kTimerDigitW = 10, kTimerDigitH = 18;
/// The win display between the reel pairs, the road under it.
inline constexpr int32_t kDisplayX = 278, kDisplayY = 178, kDisplayW = 92, kDisplayH = 78;
inline constexpr int32_t kRoadX = 278, kRoadY = 260, kRoadW = 92, kRoadH = 46;
/// The bonus sign at the top: a diamond of seven lamps on four tiers over
/// the road (slot 0 at the bottom, slot 6 crowning it); a collected badge's
/// top left corner sits at its slot's home point.
inline constexpr int32_t kMeterX = 252, kMeterY = 6, kMeterW = 136, kMeterH = 160;
inline constexpr int32_t kIconSize = 30;
inline constexpr int32_t kIconHomes[7][2] = {{306, 115}, {289, 82}, {320, 82}, {268, 53},
                                             {301, 48},  {337, 53}, {302, 19}};
/// The diamond's corners on the screen: top, right, bottom, left.
inline constexpr int32_t kDiamond[4][2] = {{319, 9}, {386, 68}, {321, 162}, {254, 68}};
/// Buttons along the deck: Play Max, Bet Max, Bet One, Spin, then Cash Out.
inline constexpr int32_t kButtonCount = 5;
inline constexpr int32_t kButtonXs[kButtonCount] = {150, 238, 326, 414, 40};
inline constexpr int32_t kButtonY = 384, kButtonW = 80, kButtonH = 44;
/// The casino's chip buttons (greyed: the machine bets its coins itself),
/// fanned right of Spin on the deck.
inline constexpr int32_t kChipRowLeft = 500, kChipRowTop = 386, kChipRowSpacing = 26;
inline constexpr int32_t kCashOutW = 96;
inline constexpr int32_t kMoneySlotX = 548, kMoneySlotY = 316, kMoneySlotW = 64, kMoneySlotH = 50;
inline constexpr int32_t kPlateX = 26, kPlateY = 318, kPlateW = 90, kPlateH = 40;
inline constexpr int32_t kNeonXs[2] = {6, 616};
inline constexpr int32_t kNeonY = 60, kNeonW = 18, kNeonH = 300;

}  // namespace dorores
