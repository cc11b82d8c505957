#pragma once
// Picture numbers of the controls: the controls load them and the art
// catalogue (controls_art.cpp) draws them under the same names.

#include <cstdint>

inline constexpr int32_t kButtonPicture = 1003;
/// The push button's size: every cel of its picture.
inline constexpr int32_t kButtonPictureWidth = 62;
inline constexpr int32_t kButtonPictureHeight = 23;
inline constexpr int32_t kCheckBoxPicture = 1001;
inline constexpr int32_t kRadioButtonPicture = 1063;
inline constexpr int32_t kTabPicture = 1004;
inline constexpr int32_t kSelectedTabPicture = 1060;
inline constexpr int32_t kWideDropButtonPicture = 1048;
inline constexpr int32_t kNarrowDropButtonPicture = 6003;
inline constexpr int32_t kMessageBoxPicture = 1085;
inline constexpr int32_t kScrollUpPicture = 25022;
inline constexpr int32_t kScrollDownPicture = 25019;
inline constexpr int32_t kScrollVerticalThumbPicture = 25021;
inline constexpr int32_t kScrollLeftPicture = 25098;
inline constexpr int32_t kScrollRightPicture = 25099;
inline constexpr int32_t kScrollHorizontalThumbPicture = 25100;
inline constexpr int32_t kMenuArrowPicture = 1055;
inline constexpr int32_t kMenuArrowHighlightedPicture = 1084;
inline constexpr int32_t kMenuArrowDisabledPicture = 1082;
inline constexpr int32_t kMenuCheckPicture = 1248;
inline constexpr int32_t kSliderKnobPicture = 1009;
inline constexpr int32_t kSliderTrackPicture = 1059;
inline constexpr int32_t kCaretHolderPicture = 2;
