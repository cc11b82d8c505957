#pragma once
// Resource numbers and the screen layout of the "Dovur ode Rova" machine
// (room 11), shared by its art catalogue and the room code that shows them.
// The cabinet is a bank vault: a riveted steel front with brass trim, the
// vault's combination wheel as the bonus dial and a little vault scene that
// opens on wins.

#include <cstdint>

namespace dovurres {

// --- pictures ----------------------------------------------------------------
inline constexpr int32_t kCashOutButton = 90177;
inline constexpr int32_t kBillFeeder = 90178;
/// Play Max, Bet One, Spin (the Cash Out button is kCashOutButton); three
/// cels: disabled, lit, pressed.
inline constexpr int32_t kButtonViews[4] = {90243, 90244, 90245, kCashOutButton};
inline constexpr int32_t kBody = 90246;
inline constexpr int32_t kPressedGlow = 90247;  // + button index 0..2
inline constexpr int32_t kMultiplierSign = 90250;  // cels x2, x3, x5, x10
inline constexpr int32_t kMultiplierLight = 90251;
inline constexpr int32_t kReelSpinning = 90252;  // + reel
inline constexpr int32_t kReelStopped = 90255;   // + reel; cel = symbol
inline constexpr int32_t kDial = 90258;          // cel = the position under the pointer
inline constexpr int32_t kRowLamp = 90259;       // cel = row (symbol 7 at row 0)
inline constexpr int32_t kPayLamp = 90260;       // + coins - 1; cel = row
inline constexpr int32_t kWinLight = 90263;      // the alarm beacons, and lit
inline constexpr int32_t kWinLightLit = 90264;
inline constexpr int32_t kDigits = 90265;        // cels 0..9 digits, 10..19 rolling from d to d + 1
inline constexpr int32_t kSceneIdle = 90266;     // the vault shut
inline constexpr int32_t kSceneWin = 90267;      // the vault opening on coins
inline constexpr int32_t kSceneJackpotHold = 90268;
inline constexpr int32_t kSceneJackpot = 90269;  // the alarm and the vault blown open
inline constexpr int32_t kSceneJackpotClose = 90270;
inline constexpr int32_t kJackpotBanner6 = 90271;
inline constexpr int32_t kJackpotBanner7 = 90272;
inline constexpr int32_t kDenominationSign = 90273;  // cel = denomination

inline constexpr int32_t kSpinCels = 6;
inline constexpr int32_t kWinCels = 24;
inline constexpr int32_t kJackpotCels = 24;
inline constexpr int32_t kCloseCels = 12;
inline constexpr int32_t kBannerCels = 8;
inline constexpr int32_t kRows = 7;

// --- layout (640 x 480; the menu bar lies along the bottom) -------------------
inline constexpr int32_t kScreenW = 640, kCabinetH = 450;
inline constexpr int32_t kCabinetX = 36, kCabinetW = 568;
inline constexpr int32_t kMarqueeX = 90, kMarqueeY = 8, kMarqueeW = 460, kMarqueeH = 54;
/// The alarm beacons on the cabinet's top corners (centres).
inline constexpr int32_t kBeaconCXs[2] = {62, 578};
inline constexpr int32_t kBeaconCY = 34, kBeaconR = 18;
inline constexpr int32_t kLightX = 0, kLightY = 0, kLightW = kScreenW, kLightH = 64;
/// The pay table's glass: a header, then seven rows (symbol 7 first).
inline constexpr int32_t kPayX = 48, kPayY = 72, kPayW = 188, kPayH = 192;
inline constexpr int32_t kPayHeaderH = 24, kPayRowH = 24;
inline constexpr int32_t kPaySymbolW = 52, kPayColumnW = 45;
inline constexpr int32_t kReelWindowX = 246, kReelWindowY = 72, kReelWindowW = 216, kReelWindowH = 124;
inline constexpr int32_t kReelXs[3] = {254, 322, 390};
inline constexpr int32_t kReelY = 80, kReelW = 64, kReelH = 108;
inline constexpr int32_t kDialCX = 534, kDialCY = 150, kDialR = 58;
inline constexpr int32_t kDialX = kDialCX - 66, kDialY = kDialCY - 66, kDialW = 132, kDialH = 132;
inline constexpr int32_t kSignX = 486, kSignY = 228, kSignW = 96, kSignH = 32;
inline constexpr int32_t kSignLightX = 474, kSignLightY = 220, kSignLightW = 120, kSignLightH = 48;
inline constexpr int32_t kSceneX = 246, kSceneY = 204, kSceneW = 216, kSceneH = 96;
inline constexpr int32_t kMeterY = 314, kMeterH = 32;
inline constexpr int32_t kCreditsX = 52, kCreditsW = 150;
inline constexpr int32_t kBetX = 222, kBetW = 96;
inline constexpr int32_t kWinX = 338, kWinW = 150;
inline constexpr int32_t kDigitW = 10, kDigitH = 25;
inline constexpr int32_t kDenomX = 508, kDenomY = 312, kDenomW = 84, kDenomH = 36;
inline constexpr int32_t kButtonY = 366, kButtonW = 96, kButtonH = 42;
/// Play Max, Bet One, Spin, Cash Out.
inline constexpr int32_t kButtonXs[4] = {286, 184, 390, 52};
/// The casino's chip buttons (greyed: the machine bets its coins itself),
/// under the bill acceptor along the cabinet's foot.
inline constexpr int32_t kChipRowLeft = 440, kChipRowTop = 410, kChipRowSpacing = 40;
inline constexpr int32_t kGlowPad = 5;
inline constexpr int32_t kFeederX = 508, kFeederY = 358, kFeederW = 84, kFeederH = 58;

/// The right edge of a readout's last digit inside its meter window.
inline constexpr int32_t kMeterPad = 10;

}  // namespace dovurres
