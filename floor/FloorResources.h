#pragma once
// Picture and sound numbers of the casino floor and the rooms around it (the
// first-choice screen, the intro, the credits, the end screen, the speech test
// room), shared by the rooms and their art catalogue floor/floor_art.cpp.

#include <cstdint>

namespace floorres {

// ---- the floor ---------------------------------------------------------------
/// The entrance area's picture: the floor room's picture before an area is shown.
inline constexpr int32_t kPicEntrance = 1052;
/// The looping race on the screens of the horse racing area.
inline constexpr int32_t kPicHorseRaceCycle = 120063;
/// Played once when the hidden spot of the slot area has been clicked enough.
inline constexpr int32_t kPicSurprise = 90104;
inline constexpr int32_t kSoundKenoCall = 51000;
inline constexpr int32_t kSoundWelcome = 51025;
inline constexpr int32_t kSoundFirstAmbient = 51026;
inline constexpr int32_t kAmbientLineCount = 18;
inline constexpr int32_t kSoundLastAmbient = kSoundFirstAmbient + kAmbientLineCount - 1;

// ---- the map -------------------------------------------------------------------
inline constexpr int32_t kPicMapPanel = 1216;
inline constexpr int32_t kPicMapLabelFirst = 1217;  // 1217..1225: the nine game labels
inline constexpr int32_t kPicMapLabelHere = 1245;
inline constexpr int32_t kPicMapPlan = 1232;
inline constexpr int32_t kPicMapHighlightFirst = 1233;  // 1233..1241
inline constexpr int32_t kPicMapRegions = 1242;
inline constexpr int32_t kPicMapMarker = 1244;

// ---- the first-choice screen ---------------------------------------------------
inline constexpr int32_t kPicChoiceButtons = 1322;
inline constexpr int32_t kPicChoiceAnimation = 1323;
inline constexpr int32_t kPicChoiceScreen = 1324;
inline constexpr int32_t kPicChoiceShowAgain = 1328;

// ---- intro, credits, end, speech test --------------------------------------------
inline constexpr int32_t kPicIntroBlack = 9998;
inline constexpr int32_t kPicCreditsFrame = 1260;
inline constexpr int32_t kPicCreditsRoll = 1327;
inline constexpr int32_t kPicCreditsOverlayTop = 1259;
inline constexpr int32_t kPicCreditsOverlayBottom = 1261;
inline constexpr int32_t kPicEndSplashFirst = 1329;  // 1329..1331
inline constexpr int32_t kEndSplashCount = 3;
inline constexpr int32_t kPicSpeechTestRoom = 100003;
inline constexpr int32_t kPicSpeechTestButton = 25010;
inline constexpr int32_t kPicSpeechTestPlayButton = 25009;

}  // namespace floorres
