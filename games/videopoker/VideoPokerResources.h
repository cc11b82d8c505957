#pragma once
// Resource numbers and the screen layout of the video poker machine, shared by
// its art catalogues and the room code that shows them.

#include <cstdint>

#include "games/videopoker/rules/VPMachineTypes.h"

namespace vpres {

/// The archive of the machine's pictures (the slot machines' and video poker's).
inline constexpr const char* kArtArchive = "slotsvp.prf";

// --- pictures ----------------------------------------------------------------
/// The cabinet of each machine type (the room's picture): the bezel, the
/// screen, the meter boxes and the button deck, the title on the screen.
inline constexpr int32_t kCabinetViews[11] = {80021, 80015, 80016, 80014, 80017, 80020,
                                              80022, 80018, 80023, 80024, 80019};
/// The pay table of each type, lit column and row drawn over it.
inline constexpr int32_t kPayTableBase = 80031;  // + type
inline constexpr int32_t kColumnLight = 80025;
inline constexpr int32_t kRowLight = 80027;
/// The pay table's attract chase while the machine stands empty, one picture
/// per number of pay rows (9, 10, 11): cels 0..4 light the coin columns 1..5,
/// cel 5 + 6r lights row r and cel 5 + 6r + c its entry at c coins, each with
/// the light before it fading out behind it.
inline constexpr int32_t kChaseLightsBase = 80043;  // + rows - kChaseFewestRows
inline constexpr int32_t kChaseFewestRows = 9;
/// The coin chute and tray on the cabinet, and the coins dropping from the
/// chute into the lit tray and rolling into the hopper when credits are bought
/// (both pictures cover the same corner of the screen).
inline constexpr int32_t kCoinTray = 80046;
inline constexpr int32_t kCoinDrop = 80011;
inline constexpr int32_t kCoinDropCels = 16;
/// Its timing, shared with the sound of the coins (101014) so that each coin
/// rings as it lands: one cel every 3 ticks; five coins, one let go every
/// second cel, each falling for four cels.
inline constexpr int32_t kCoinDropTicks = 3;
inline constexpr int32_t kCoinsDropped = 5, kCoinReleaseCels = 2, kCoinFallCels = 4;
inline constexpr int32_t CoinLandingCel(int32_t coin) { return coin * kCoinReleaseCels + kCoinFallCels; }
/// The drop's length in seconds (60 ticks a second); its sound lasts as long.
inline constexpr double kCoinDropSeconds = kCoinDropCels * kCoinDropTicks / 60.0;
/// Machine buttons, four cels each (normal, pressed, disabled, hover): index 0
/// Bet Max, 1 Bet One, 2 Discard All, 3 Hold All, 4 Deal, 5 Cash Out; the Draw
/// face of button 4 has its own picture.
inline constexpr int32_t kButtonBase = 80003;
inline constexpr int32_t kDrawButton = 80009;
inline constexpr int32_t kHoldButton = 80010;
inline constexpr int32_t kHeldTag = 80012;
inline constexpr int32_t kMoneySlot = 80013;
inline constexpr int32_t kWildMarker = 80030;
inline constexpr int32_t kJokerFace = 80042;
inline constexpr int32_t kButtonCount = 6;

// --- layout (640 x 480; the menu bar lies along the bottom) -------------------
inline constexpr int32_t kScreenWidth = 640;
inline constexpr int32_t kCabinetHeight = 450;
inline constexpr int32_t kPayX = 20, kPayY = 12, kPayWidth = 600, kPayHeight = 170;
inline constexpr int32_t kPayNameWidth = 230;
inline constexpr int32_t kPayColumnWidth = 74;
inline constexpr int32_t kPayRowHeight = 14;
inline constexpr int32_t kPayFirstRowY = 8;  // inside the table
inline constexpr int32_t kCardWidth = 71, kCardHeight = 96;
/// The cards' panel leaves the cabinet's corner right of it, under the result
/// display and above the coin chute, to the folded tutorial tab.
inline constexpr int32_t kCardX0 = 72, kCardDx = 86, kCardY = 232;
inline constexpr int32_t kHeldY = 212;
inline constexpr int32_t kHoldButtonY = 332, kHoldButtonWidth = 71, kHoldButtonHeight = 20;
inline constexpr int32_t kMeterY = 360, kMeterHeight = 22;
inline constexpr int32_t kWinMeterX = 20, kBetMeterX = 250, kCreditMeterX = 440, kMeterWidth = 180;
inline constexpr int32_t kButtonY = 396, kButtonWidth = 72, kButtonHeight = 42;
inline constexpr int32_t kButtonXs[kButtonCount] = {160, 84, 236, 312, 388, 8};
/// The casino's chip buttons (greyed: the machine bets its coins itself),
/// right of Deal/Draw on the button deck.
inline constexpr int32_t kChipRowLeft = 474, kChipRowTop = 398, kChipRowSpacing = 34;
inline constexpr int32_t kDealButtonWidth = 84;
/// Where the folded tutorial tab stands: right of the cards' panel, clear of
/// the result display above and the coin chute below.
inline constexpr int32_t kTutorialTabX = 501, kTutorialTabY = 211;
inline constexpr int32_t kMoneySlotX = 568, kMoneySlotY = 280, kMoneySlotWidth = 36, kMoneySlotHeight = 52;
inline constexpr int32_t kTitleY = 190, kBannerHeight = 20;
inline constexpr int32_t kTitleX = 20, kTitleWidth = 230;
inline constexpr int32_t kCoinValueX = 256, kCoinValueWidth = 68;
inline constexpr int32_t kResultX = 330, kResultWidth = 290;
/// The coin chute and tray on the right of the screen, between the bill
/// acceptor's column and the credit meter; the coin drop's cels cover the
/// whole corner from the chute's mouth down to the tray's lip.
inline constexpr int32_t kCoinDropX = 516, kCoinDropY = 244, kCoinDropWidth = 118, kCoinDropHeight = 113;
inline constexpr int32_t kChuteX = 528, kChuteY = 247, kChuteWidth = 30, kChuteHeight = 9;
inline constexpr int32_t kTrayX = 520, kTrayY = 335, kTrayWidth = 110, kTrayHeight = 21;
inline constexpr int32_t kTrayLipHeight = 8;

inline constexpr int32_t CardX(int32_t position) { return kCardX0 + position * kCardDx; }
/// Cels of the chase of a pay table of `rows` rows.
inline constexpr int32_t ChaseCels(int32_t rows) { return videopoker::kMaxCoins + (videopoker::kMaxCoins + 1) * rows; }
/// Top of pay row `row` inside the pay table: the rows are centred in the room
/// of the longest table.
inline constexpr int32_t PayRowTop(int32_t rows, int32_t row) {
  return kPayFirstRowY + (videopoker::kMaxPayRows - rows) * kPayRowHeight / 2 + row * kPayRowHeight;
}
/// Left of the coin column of `coins` (1..5) inside the pay table.
inline constexpr int32_t PayColumnLeft(int32_t coins) { return kPayNameWidth + (coins - 1) * kPayColumnWidth; }

}  // namespace vpres
