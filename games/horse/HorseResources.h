#pragma once
// The race track's pictures, sounds and places on the screen, shared by the
// room and its art catalogues (horse_art.cpp, horse_sounds_art.cpp).

#include <cstdint>

namespace horseres {

// --- screens -------------------------------------------------------------------------
/// The track pictures of the three stretches (the last the home stretch), the
/// betting screen, the results screen and the photo of the finish.
inline constexpr int32_t kStretchPicture[3] = {120001, 120002, 120003};
inline constexpr int32_t kBettingPicture = 120010;
inline constexpr int32_t kResultsPicture = 120022;
inline constexpr int32_t kPhotoPicture = 120031;

// --- horses ----------------------------------------------------------------------------
/// Each horse's view per stretch and in the photo; a cel per position, each
/// cel carrying its place on the screen.
inline constexpr int32_t kHorseView[5][4] = {
    {120004, 120005, 120006, 120019}, {120016, 120017, 120018, 120020}, {120025, 120026, 120027, 120032},
    {120033, 120034, 120035, 120036}, {120037, 120038, 120039, 120040},
};
/// Cels of the stretch views (positions 0 .. end) and of the photo views.
inline constexpr int32_t kStretchCels[3] = {81, 76, 46};
inline constexpr int32_t kPhotoCels = 16;
/// The cels of a stride: a horse shows stride cel (position mod this).
inline constexpr int32_t kStrideCels = 8;
/// Where the noses stand at the start of the first stretch: the front of the
/// starting gate drawn on its picture.
inline constexpr int32_t kStartLineX = 80;
/// Over the track: the rail and the crowd in front, per stretch and in the photo.
inline constexpr int32_t kRaceOverlayView[4] = {120041, 120028, 120029, 120030};
/// The standings board's frame, shown while the race runs.
inline constexpr int32_t kStartOverlayView = 120047;
inline constexpr int32_t kOverlayPriority = 25;
/// The standings markers: cel 8 - 2i for horse i, the next cel when it carries a bet.
inline constexpr int32_t kMarkerView = 120057;
inline constexpr int32_t kMarkerPriority = 26;
inline constexpr int32_t kMarkerStep = 20;

// --- betting screen ----------------------------------------------------------------
inline constexpr int32_t kSubmitView = 120012;
inline constexpr int32_t kClearView = 120011;
inline constexpr int32_t kRowBackgroundView = 120024;
inline constexpr int32_t kWinRadioView = 120009;
inline constexpr int32_t kPlaceRadioView = 120007;
inline constexpr int32_t kShowRadioView = 120021;
inline constexpr int32_t kBetIndicatorView = 120052;
inline constexpr int32_t kKindReminderView = 120048;
inline constexpr int32_t kBettingAnimationView = 120058;
inline constexpr int32_t kBettingAnimationCels = 12;
inline constexpr int32_t kAmountFont = 61;
inline constexpr int32_t kOddsFont = 62;
/// Rows by horse (horse 4 on top): the row's top and its text line.
inline constexpr int32_t kRowY[5] = {357, 323, 290, 256, 224};
inline constexpr int32_t kRowTextY[5] = {372, 339, 305, 271, 238};
inline constexpr int32_t kSubmitX = 480, kSubmitY = 439;
inline constexpr int32_t kClearX = 355, kClearY = 439;
inline constexpr int32_t kRowX = 18;
inline constexpr int32_t kAmountX = 11, kAmountDy = 10, kAmountW = 110, kAmountH = 15;
inline constexpr int32_t kRadioX[3] = {124, 177, 233};
inline constexpr int32_t kRadioTop = 216, kRadioStep = 33;
inline constexpr int32_t kOddsX[3] = {285, 386, 473};
inline constexpr int32_t kOddsTop = 161, kOddsStep = 16, kOddsW = 85, kOddsH = 15;
inline constexpr int32_t kChosenOddsX = 456, kChosenOddsW = 50;
inline constexpr int32_t kPossibleWinX = 520, kPossibleWinW = 100;
inline constexpr int32_t kIndicatorX = 30, kIndicatorTop = 154;
inline constexpr int32_t kTotalBetX = 17, kTotalY = 414;
inline constexpr int32_t kKindReminderX = 128, kKindReminderY = 211;
inline constexpr int32_t kBettingAnimationX = 2;
inline constexpr int32_t kRowBackgroundW = 600, kRowBackgroundH = 31;

// --- photo and results ---------------------------------------------------------------
inline constexpr int32_t kResultButtonView = 120049;
inline constexpr int32_t kExitView = 120051;
inline constexpr int32_t kNextRaceView = 120050;
inline constexpr int32_t kPlaceView = 120053;  // + place 0..2
inline constexpr int32_t kDecorationView = 120061;  // + 0, 1
inline constexpr int32_t kWinnerAnimationView = 120056;
inline constexpr int32_t kWinnerAnimationCels = 8;
inline constexpr int32_t kResultRowView = 120023;
inline constexpr int32_t kResultButtonX = 480, kResultButtonY = 439;
inline constexpr int32_t kExitX = 488, kExitY = 434;
inline constexpr int32_t kNextRaceX = 428, kNextRaceY = 396;
inline constexpr int32_t kDecorationX = 37, kDecorationDx = 463, kDecorationY = 67;
inline constexpr int32_t kWinnerX = 0, kWinnerY = -140;
inline constexpr int32_t kResultRowX = 139;
inline constexpr int32_t kResultY[5] = {304, 321, 338, 355, 372};
inline constexpr int32_t kMarginX = 340, kMarginW = 100;
inline constexpr int32_t kWinningsX = 415, kWinningsW = 180;
inline constexpr int32_t kResultTextH = 15;
/// Buttons: 0 normal, 1 pressed, 2 disabled, 3 hover.
inline constexpr int32_t kButtonCels = 4;

// --- sounds ------------------------------------------------------------------------------
/// The bell that starts a race, the crowd's roar at the off, the hooves
/// (looped) and the crowd through the race (looped).
inline constexpr int32_t kSoundStartBell = 101030;
inline constexpr int32_t kSoundStartRoar = 101031;
inline constexpr int32_t kSoundHooves = 101032;
inline constexpr int32_t kSoundCrowd = 101033;
/// The announcer's recorded lines: line n of voice v is this + 10000 v + n.
inline constexpr int32_t kAnnouncerSounds = 150000;
inline constexpr int32_t kAnnouncerVoiceStride = 10000;

}  // namespace horseres
