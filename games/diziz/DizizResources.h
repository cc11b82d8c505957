#pragma once
// Resource numbers and the screen layout of the three-window machine of
// room 9, shared by its art catalogue and the room code that shows them.
// Every part is placed at its screen position; the pictures' cels carry no
// offsets.

#include <cstdint>

#include "casino/money/MachineCredits.h"

namespace dizizres {

// --- pictures (archive slotsvp.prf) -----------------------------------------
inline constexpr int32_t kFigureSpinLoop = 90141;   // the genie waving over the windows
inline constexpr int32_t kFigureSpinStart = 90142;  // the genie raising his arms
inline constexpr int32_t kFigureSpinEnd = 90143;    // the genie folding his arms again
inline constexpr int32_t kFigureIdle = 90144;       // the genie floating, arms folded
inline constexpr int32_t kCabinet = 90145;
inline constexpr int32_t kButtons = 90146;          // Bet One, Bet Max, Play Max, Spin: kButtonLooks cels each
inline constexpr int32_t kCounterDigit = 90147;     // 30 cels: digit d at 3d, two between
inline constexpr int32_t kWindowSymbols = 90148;    // cel = symbol 0..7
inline constexpr int32_t kWishGranted = 90149;      // the lamp rubbed, the smoke, the wish's star
inline constexpr int32_t kWishEnded = 90150;        // the star going back into the lamp
inline constexpr int32_t kMultiplier = 90151;       // cel = wish index: x2 .. x25
inline constexpr int32_t kWishBanner = 90152;       // shown while a wish is held
inline constexpr int32_t kDenominationPlate = 90153;
inline constexpr int32_t kHighlights = 90154;       // cels 0..6 a pay row, 7..9 a coin column
inline constexpr int32_t kCoinDrop = 90155;         // gold coins pouring into the tray
inline constexpr int32_t kOverlay = 90156;          // the arch's veil over the windows at rest
inline constexpr int32_t kPayLights = 90157;        // cels (coins - 1) x 7 + symbol, 21..23 a bet column
/// This cabinet's own Cash Out button and bill acceptor (the other special
/// machines draw theirs in their own style).
inline constexpr int32_t kCashOutButton = 90210;    // cels: 0 disabled, 1 normal, 2 pressed
inline constexpr int32_t kMoneySlot = 90290;        // 4 cels

inline constexpr int32_t kSymbolCount = 8;
/// A button's cels: normal, hover, pressed, disabled (dark).
inline constexpr int32_t kButtonLooks = 4;
inline constexpr int32_t kButtonNormal = 0, kButtonHover = 1, kButtonPressed = 2, kButtonDark = 3;
inline constexpr int32_t kDigitCels = 30;
inline constexpr int32_t kFigureCels[4] = {8, 6, 6, 8};  // spin loop, start, end, idle
inline constexpr int32_t kWishGrantedCels = 14;          // the multiplier fades in at cel 8
inline constexpr int32_t kWishEndedCels = 8;
inline constexpr int32_t kWishCount = 6;
inline constexpr int32_t kCoinDropCels = 6;
inline constexpr int32_t kDenominations = kDenominationCount;  // the coin plate's cels

// --- layout (640 x 480; the menu bar lies along the bottom) -----------------
inline constexpr int32_t kScreenWidth = 640, kCabinetHeight = 450;
inline constexpr int32_t kWindowX = 296, kWindowYs[3] = {228, 277, 326}, kWindowW = 100, kWindowH = 46;
inline constexpr int32_t kFigureX = 226, kFigureY = 6, kFigureW = 190, kFigureH = 200;
inline constexpr int32_t kOverlayX = 284, kOverlayY = 216, kOverlayW = 124, kOverlayH = 166;
/// The readouts: 17 pixels a digit, 25 high.
inline constexpr int32_t kDigitW = 17, kDigitH = 25;
inline constexpr int32_t kCreditsX = 31, kCreditsY = 95, kWinX = 99, kWinY = 175, kBetX = 48, kBetY = 175;
/// The wish's lamp at the left, its multiplier over it, the banner under the genie.
inline constexpr int32_t kWishX = 24, kWishY = 214, kWishW = 180, kWishH = 122;
inline constexpr int32_t kMultiplierX = 118, kMultiplierY = 230, kMultiplierW = 80, kMultiplierH = 40;
inline constexpr int32_t kBannerX = 212, kBannerY = 192, kBannerW = 216, kBannerH = 26;
inline constexpr int32_t kPlateX = 70, kPlateY = 340, kPlateW = 90, kPlateH = 36;
/// The pay table on the right: 7 rows, 3 coin columns.
inline constexpr int32_t kPayX = 440, kPayY = 64, kPayW = 184, kPayH = 240;
inline constexpr int32_t kPayHeaderH = 22, kPayRowH = 31, kPaySymbolW = 52, kPayColW = 44;
inline constexpr int32_t kCoinDropX = 430, kCoinDropY = 316, kCoinDropW = 120, kCoinDropH = 60;
/// Buttons along the deck: Bet One, Bet Max, Play Max, Spin, then Cash Out.
inline constexpr int32_t kButtonCount = 5;
inline constexpr int32_t kButtonXs[kButtonCount] = {150, 238, 326, 414, 40};
inline constexpr int32_t kButtonY = 392, kButtonW = 80, kButtonH = 44, kCashOutW = 96;
/// The casino's chip buttons (greyed: the machine bets its coins itself),
/// fanned right of Spin on the deck.
inline constexpr int32_t kChipRowLeft = 500, kChipRowTop = 392, kChipRowSpacing = 26;
inline constexpr int32_t kMoneySlotX = 562, kMoneySlotY = 318, kMoneySlotW = 58, kMoneySlotH = 54;

}  // namespace dizizres
