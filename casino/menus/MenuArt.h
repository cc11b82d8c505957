#pragma once
// Picture numbers of the casino's menu bar: the bar loads them and the art
// catalogue (menus_art.cpp) draws them under the same names.

#include <cstdint>

/// The bar of the table rooms and of the machine rooms (with the name panel).
inline constexpr int32_t kMenuBarTablePicture = 1272;
inline constexpr int32_t kMenuBarMachinePicture = 1273;
/// The bar's buttons offline: each picture spans the bar from (0, 449) and
/// shows its button at its own place; cels normal, pressed, disabled.
inline constexpr int32_t kBarExitButtonPicture = 1266;
inline constexpr int32_t kBarGamesButtonPicture = 1267;
inline constexpr int32_t kBarOptionsButtonPicture = 1268;
inline constexpr int32_t kBarActionsButtonPicture = 1269;
inline constexpr int32_t kBarHelpButtonPicture = 1270;
/// The small square buttons of internet mode, placed one by one.
inline constexpr int32_t kNetOptionsButtonPicture = 1040;
inline constexpr int32_t kNetPreferencesButtonPicture = 1041;
inline constexpr int32_t kNetChatButtonPicture = 1215;
inline constexpr int32_t kNetHelpButtonPicture = 1043;
inline constexpr int32_t kNetExitButtonPicture = 1044;
/// The bar's clock (never shown).
inline constexpr int32_t kMenuBarClockPicture = 6021;

/// Where the offline buttons lie on the bar (x from the bar's left, width),
/// shared by the pictures and the bar's layout.
struct BarButtonPlace {
  int32_t x;
  int32_t width;
  const char* label;
};
inline constexpr BarButtonPlace kBarButtonPlaces[5] = {
    {3, 31, "Exit"}, {35, 44, "Games"}, {80, 54, "Options"}, {135, 54, "Actions"}, {190, 38, "Help"}};
inline constexpr int32_t kBarWidth = 640;
/// In the table rooms the bar ends under the menu tab's grip (x 235..246):
/// the felt beyond stays open for the plaque of the seat nearest the bar and,
/// at the right, the chip buttons and the "Bet:" display.
inline constexpr int32_t kTableBarLength = 247;
inline constexpr int32_t kBarHeight = 30;
/// The bar buttons' pictures are one row taller (they sit at y 449).
inline constexpr int32_t kBarButtonHeight = 31;
/// The panel of the machine rooms' name and bank texts.
inline constexpr int32_t kNamePanelX = 226;
inline constexpr int32_t kNamePanelWidth = 132;
/// The internet buttons' size.
inline constexpr int32_t kNetButtonSize = 26;
