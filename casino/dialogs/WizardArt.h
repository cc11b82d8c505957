#pragma once
// Resource numbers of the setup wizard's pictures, shared by the wizard and its
// art catalogue (wizard_art.cpp). Its background is kWizardPicture in
// DialogArt.h.

#include <cstdint>

/// The left side's picture of each page: the welcome, the characters, the
/// animations and game speed, the tutorials and the finished setup.
inline constexpr int32_t kWizardWelcomePicture = 1077;
inline constexpr int32_t kWizardCharactersPicture = 1074;
inline constexpr int32_t kWizardSpeedPicture = 1243;
inline constexpr int32_t kWizardTutorialsPicture = 1075;
inline constexpr int32_t kWizardDonePicture = 1078;
/// Shown over the last page's picture: confetti and the casino's rosette.
inline constexpr int32_t kWizardClosingPicture = 1315;
/// Where the page pictures stand in the dialog, and their size.
inline constexpr int32_t kWizardPictureX = 14;
inline constexpr int32_t kWizardPictureY = 34;
inline constexpr int32_t kWizardPictureW = 172;
inline constexpr int32_t kWizardPictureH = 290;
/// The closing picture's place and size (its top rows stay clear of the title).
inline constexpr int32_t kWizardClosingX = 24;
inline constexpr int32_t kWizardClosingY = 10;
inline constexpr int32_t kWizardClosingW = 152;
inline constexpr int32_t kWizardClosingH = 300;
