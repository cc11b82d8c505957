#pragma once
// Resource numbers of the casino room's own pictures, shared by the room and
// its art catalogue.

#include <cstdint>

/// The tab that shows and hides the menu bar: four cels (normal, pressed,
/// disabled, pointer over), each drawn kMenuTabGripX to the right of the
/// tab's position, so that at x -234 only the grip stays on the screen.
inline constexpr int32_t kMenuTabPicture = 1271;
inline constexpr int32_t kMenuTabGripX = 234;
/// Narrow, so that the bank on the plaque hanging over the bar's end (the
/// nearest seat at the chip tables) stays clear of it.
inline constexpr int32_t kMenuTabGripWidth = 12;
inline constexpr int32_t kMenuTabHeight = 30;

/// Pictures the table games share (the craps catalogue draws them): the
/// "Finished Betting" and "Finished Reviewing" dialogs and, online, the badge
/// beside a seat's plaque once it has finished betting.
inline constexpr int32_t kFinishedBettingDialogPicture = 1065;
inline constexpr int32_t kFinishedReviewingDialogPicture = 1045;
inline constexpr int32_t kDoneBettingBadgePicture = 27634;
