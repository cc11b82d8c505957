#pragma once
// Resource numbers of the house dialogs' pictures, shared by the dialogs and
// their art catalogue (house_dialogs_art.cpp). The backgrounds of the game
// options, cashier and setup wizard dialogs are in DialogArt.h.

#include <cstdint>

/// "Can't cover the minimum!" and "Enter number of credits" backgrounds, and
/// the sunken field behind the credit count (the entry frame the sign-in
/// dialog's catalogue draws).
inline constexpr int32_t kOutOfMoneyPicture = 1127;
inline constexpr int32_t kCreditPicture = 1285;
inline constexpr int32_t kCreditFieldPicture = 1064;
/// Pages of the game options dialog: Controls, Setup (blackjack; the other
/// tables) and Stats, and the Stats tab's player list field.
inline constexpr int32_t kControlsPagePicture = 1006;
inline constexpr int32_t kBlackjackSetupPagePicture = 5013;
inline constexpr int32_t kTableSetupPagePicture = 4022;
inline constexpr int32_t kStatsPagePicture = 1230;
inline constexpr int32_t kPlayerListPicture = 1124;
/// The hall of fame's background.
inline constexpr int32_t kHallOfFamePicture = 1254;

/// A group frame of an option page, in the page's own coordinates (the pages
/// lie at (11, 54) in the game options dialog); `y` is where its heading's
/// middle sits. The texts of a group end inside its frame.
struct PageFrame {
  int32_t x, y, w, h;
};
inline constexpr int32_t kOptionPageX = 11, kOptionPageY = 54;
/// Controls: General, Characters, Casino Lighting, Help / Info.
inline constexpr PageFrame kControlsFrames[] = {{5, 16, 214, 104}, {222, 16, 208, 104}, {5, 135, 214, 108}, {222, 135, 208, 108}};
/// Blackjack Setup: the rules on the left, the display options on the right.
inline constexpr PageFrame kBlackjackFrames[] = {{4, 8, 214, 236}, {222, 40, 211, 72}};
/// Players: the four seats' boxes.
inline constexpr PageFrame kPlayersFrames[] = {{2, 4, 213, 116}, {219, 4, 213, 116}, {2, 124, 213, 116}, {219, 124, 213, 116}};
/// The Players tab: its page, the poker page switches, the open seat's
/// marker and the small credit card of a person (one cel per credit level).
inline constexpr int32_t kPlayersPagePicture = 1320;
inline constexpr int32_t kSwapFirstPicture = 1125;
inline constexpr int32_t kSwapSecondPicture = 1126;
inline constexpr int32_t kSeatMarkerPicture = 1326;
inline constexpr int32_t kSmallCreditCardPicture = 1053;
inline constexpr int32_t kSmallCreditCardCels = 8;
/// The hall of fame's music, looped while it is shown: the processional, and
/// its quieter strings when the game options dialog lies under it.
inline constexpr int32_t kHallOfFameSound = 101026;
inline constexpr int32_t kHallOfFameOverOptionsSound = 101020;
