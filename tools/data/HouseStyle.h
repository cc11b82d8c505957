#pragma once
// The look shared by every catalogue: the interface's colours and the motifs the
// pictures are built from (bevelled panels and title bars, casino chips, gilded
// lettering), so that dialogs, controls and screens drawn by different
// catalogues match.

#include <cstdint>
#include <string>

#include "tools/data/Canvas.h"

namespace house {

// The framework's greys and colours (the drawn rectangles use the same values).
inline constexpr uint32_t kFace = 0xdddddd;
inline constexpr uint32_t kHighlight = 0xfbfbfb;
inline constexpr uint32_t kShadow = 0xa1a1a1;
inline constexpr uint32_t kDark = 0x505050;
inline constexpr uint32_t kMenuHighlight = 0x330066;
inline constexpr uint32_t kListSelection = 0x050582;

// The casino's own colours.
inline constexpr uint32_t kInk = 0x101010;
inline constexpr uint32_t kPurple = 0x330066;
inline constexpr uint32_t kPurpleLight = 0x5b2d8e;
inline constexpr uint32_t kGold = 0xd9a520;
inline constexpr uint32_t kGoldLight = 0xfff0a8;
inline constexpr uint32_t kGoldDark = 0x8a5a0a;
inline constexpr uint32_t kFelt = 0x0d5c2e;
inline constexpr uint32_t kFeltLight = 0x1f8a47;
inline constexpr uint32_t kBurgundy = 0x6e0e1c;
inline constexpr uint32_t kChipRed = 0xb3121f;

// Faces of the lettering (files of the Debian font packages).
inline constexpr const char* kSans = "LiberationSans-Regular.ttf";
inline constexpr const char* kSansBold = "LiberationSans-Bold.ttf";
inline constexpr const char* kSerifBold = "LiberationSerif-Bold.ttf";
inline constexpr const char* kSerifBoldItalic = "LiberationSerif-BoldItalic.ttf";
inline constexpr const char* kMonoBold = "LiberationMono-Bold.ttf";
inline constexpr const char* kDisplayMono = "DejaVuSansMono-Bold.ttf";

/// A casino chip seen from above, centred at (cx, cy) with radius r: a rim in
/// `colour` with six white edge spots, a white inlay ring and a centre in the
/// rim colour.
void DrawChip(Canvas& canvas, double cx, double cy, double r, uint32_t colour);

/// A dialog panel filling the canvas: the face grey with a double raised bevel
/// and, when `titleBar` is set, a purple title strip across the top
/// `titleHeight` rows (the part of a dialog by which it is dragged).
void DrawDialogPanel(Canvas& canvas, bool titleBar, int32_t titleHeight);

/// Lettering in gilt: a gold gradient fill between `top` and `top + height`, a
/// dark outline of `outline` pixels and a soft shadow; `x` is the left end of the
/// baseline, or its centre when `centred`.
void DrawGildedText(Canvas& canvas, const std::string& face, double size, double x, double baseline,
                    const std::string& text, bool centred, double outline);

/// Suits in card order.
enum CardSuit { kSuitClubs = 0, kSuitDiamonds = 1, kSuitHearts = 2, kSuitSpades = 3 };

/// Appends the path of a suit symbol of height `s` centred at the origin (fill
/// it with the winding rule).
void SuitPath(cairo_t* cr, int suit, double s);

}  // namespace house
