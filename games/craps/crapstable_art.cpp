// Art catalogue of the craps table: the table with its layout (view 4025), the
// shape of every bet spot (view 4011, never shown, only hit-tested) and the
// spots lit when they win (view 4026).
//
// Everything is drawn in the coordinates of the 640 x 480 table plane; the
// three views stand at (0, -17), so every cel carries 17 more in its y offset.
// The chip anchors of the bet areas lie inside the spots drawn here.

#include <cmath>
#include <string>

#include "games/craps/CrapsResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kPlaneW = 640, kPlaneH = 480;
constexpr int32_t kViewShift = -craps::kAreaViewY;  // cels sit 17 lower in the view

// Felt and ink.
constexpr uint32_t kTableFelt = 0x0f6a35;
constexpr uint32_t kTableFeltDark = 0x0a4d26;
constexpr uint32_t kLine = 0xf4f1e4;
constexpr uint32_t kYellow = 0xf6d44a;
constexpr uint32_t kRed = 0xd8262c;
constexpr uint32_t kRail = 0x3b1d0e;

// --- the layout's geometry (table plane) -------------------------------------

struct Box {
  double x, y, w, h;
};

// The six number columns (4, 5, 6, 8, 9, 10) and their strips, top to bottom.
constexpr double kNumberX = 82, kNumberW = 55;
constexpr double kLayY = 36, kDontComeY = 52, kDontPlaceY = 72, kBuyY = 86, kComePointY = 100, kPlaceY = 124,
                 kNumbersBottom = 142;
constexpr double kFeltTop = 28, kFeltBottom = 352, kFeltRight = 530;

constexpr Box kPuckBox = {2, 36, 80, 106};
constexpr Box kDontComeBar = {412, 36, 38, 106};
constexpr Box kDontPassSide = {450, 36, 34, 148};
constexpr Box kCome = {184, 142, 266, 42};
constexpr Box kField = {184, 184, 226, 42};
constexpr Box kDontPassBar = {184, 226, 226, 40};
constexpr Box kBigCorner = {410, 184, 74, 82};
constexpr Box kPassSide = {484, 36, 44, 282};   // along the end of the table
constexpr Box kPassFront = {184, 266, 344, 52};  // along the players' rail
constexpr Box kHard6 = {2, 158, 62, 36}, kHard8 = {66, 158, 62, 36};
constexpr Box kHard4 = {2, 194, 62, 36}, kHard10 = {66, 194, 62, 36};
constexpr Box kSeven = {2, 232, 126, 26};
constexpr Box kTwo = {2, 258, 62, 36}, kTwelve = {66, 258, 62, 36};
constexpr Box kThree = {2, 294, 62, 34}, kEleven = {64, 294, 64, 34};
constexpr Box kAnyCraps = {2, 328, 126, 22};
constexpr double kHornX = 64, kHornY = 292, kHornR = 17;
constexpr double kCircleR = 8;
constexpr double kCrapsCircleX = 152, kElevenCircleX = 169;
constexpr int32_t kCrapsCircleY[7] = {167, 189, 212, 233, 255, 277, 298};
constexpr int32_t kElevenCircleY[7] = {160, 184, 209, 233, 258, 282, 306};

Box NumberStrip(int32_t column, double top, double bottom) {
  return {kNumberX + kNumberW * column, top, kNumberW, bottom - top};
}

void BoxPath(Canvas& c, const Box& b) { c.Rect(b.x, b.y, b.w, b.h); }

void CirclePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

// The two halves of the Big 6 / Big 8 corner, split by its diagonal.
void BigPath(Canvas& c, bool eight) {
  cairo_t* cr = c.cr();
  const Box& b = kBigCorner;
  if (eight) {
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, b.x + b.w, b.y);
    cairo_line_to(cr, b.x + b.w, b.y + b.h - 3);
    cairo_line_to(cr, b.x, b.y + 5);
  } else {
    cairo_move_to(cr, b.x, b.y + 5);
    cairo_line_to(cr, b.x + b.w, b.y + b.h - 3);
    cairo_line_to(cr, b.x + b.w, b.y + b.h);
    cairo_line_to(cr, b.x, b.y + b.h);
  }
  cairo_close_path(cr);
}

// The path of the spot of a picture cel (the layout's cel numbers), and whether
// the Horn circle is cut out of it.
bool SpotPath(Canvas& c, int32_t cel) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  switch (cel) {
    case 0:  // Pass Line: the end and the front, one band
      cairo_move_to(cr, kPassSide.x, kPassSide.y);
      cairo_line_to(cr, kPassSide.x + kPassSide.w, kPassSide.y);
      cairo_line_to(cr, kPassFront.x + kPassFront.w, kPassFront.y + kPassFront.h);
      cairo_line_to(cr, kPassFront.x, kPassFront.y + kPassFront.h);
      cairo_line_to(cr, kPassFront.x, kPassFront.y);
      cairo_line_to(cr, kPassSide.x, kPassFront.y);
      cairo_close_path(cr);
      return false;
    case 1: BoxPath(c, kDontPassBar); return false;
    case 2: BoxPath(c, kDontPassSide); return false;
    case 3: BoxPath(c, kCome); return false;
    case 4: BoxPath(c, kDontComeBar); return false;
    case 5: BigPath(c, false); return false;
    case 6: BigPath(c, true); return false;
    case 7: BoxPath(c, kHard4); return false;
    case 8: BoxPath(c, kHard6); return false;
    case 9: BoxPath(c, kHard8); return false;
    case 10: BoxPath(c, kHard10); return false;
    case 11: BoxPath(c, kTwo); return true;
    case 12: BoxPath(c, kThree); return true;
    case 13: BoxPath(c, kEleven); return true;
    case 21: BoxPath(c, kTwelve); return true;
    case 22: BoxPath(c, kSeven); return false;
    case 23: BoxPath(c, kAnyCraps); return false;
    case 31: CirclePath(cr, kHornX, kHornY, kHornR); return false;
    case 68: BoxPath(c, kField); return false;
    default: break;
  }
  if (cel >= 14 && cel <= 20) {
    CirclePath(cr, kElevenCircleX, kElevenCircleY[cel - 14] - 3, kCircleR);
  } else if (cel >= 24 && cel <= 30) {
    CirclePath(cr, kCrapsCircleX, kCrapsCircleY[cel - 24] - 3, kCircleR);
  } else if (cel >= 32 && cel <= 37) {
    BoxPath(c, NumberStrip(cel - 32, kComePointY, kPlaceY));
  } else if (cel >= 38 && cel <= 43) {
    BoxPath(c, NumberStrip(cel - 38, kDontComeY, kDontPlaceY));
  } else if (cel >= 44 && cel <= 49) {
    // A place bet is made on the big number itself (whose middle also holds the
    // come points, which never take clicks) and on its payout strip.
    BoxPath(c, NumberStrip(cel - 44, kComePointY, kNumbersBottom));
  } else if (cel >= 50 && cel <= 55) {
    BoxPath(c, NumberStrip(cel - 50, kDontPlaceY, kBuyY));
  } else if (cel >= 56 && cel <= 61) {
    BoxPath(c, NumberStrip(cel - 56, kBuyY, kComePointY));
  } else if (cel >= 62 && cel <= 67) {
    BoxPath(c, NumberStrip(cel - 62, kLayY, kDontComeY));
  }
  return false;
}

// --- lettering ---------------------------------------------------------------

void Text(Canvas& c, const char* face, double size, double x, double baseline, const std::string& text,
          uint32_t colour, bool centred = true, double shadow = 0.45) {
  cairo_t* cr = c.cr();
  if (centred) x -= Canvas::TextWidth(face, size, text) / 2;
  if (shadow > 0) {
    cairo_new_path(cr);
    c.TextPath(face, size, x + 1, baseline + 1, text);
    c.SetColour(0x000000, shadow);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  c.TextPath(face, size, x, baseline, text);
  c.SetColour(colour);
  cairo_fill(cr);
}

// Text turned a quarter to the left (reading bottom to top), centred on (cx, cy).
void TextUp(Canvas& c, const char* face, double size, double cx, double cy, const std::string& text,
            uint32_t colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 2);
  Text(c, face, size, 0, size * 0.36, text, colour);
  cairo_restore(cr);
}

// A die seen from above: white with rounded corners and its pips.
void DrawSmallDie(Canvas& c, double x, double y, double s, int32_t face) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x + 0.8, y + 1.2, s, s, s * 0.2);
  c.SetColour(0x000000, 0.35);
  cairo_fill(cr);
  c.RoundedRect(x, y, s, s, s * 0.2);
  c.SetGradient(x, y, x + s, y + s, {{0.0, 0xffffff}, {1.0, 0xd8d4cc}});
  cairo_fill(cr);
  static const int kPips[7][6][2] = {{},
                                     {{1, 1}},
                                     {{0, 0}, {2, 2}},
                                     {{0, 0}, {1, 1}, {2, 2}},
                                     {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                     {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                     {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
  const double step = s * 0.28, r = s * 0.1;
  for (int i = 0; i < face; ++i) {
    CirclePath(cr, x + s * 0.22 + kPips[face][i][0] * step, y + s * 0.22 + kPips[face][i][1] * step, r);
  }
  c.SetColour(face == 1 ? 0xb01018 : 0x1a1a1a);
  cairo_fill(cr);
}

void DicePair(Canvas& c, double cx, double y, double s, int32_t a, int32_t b) {
  DrawSmallDie(c, cx - s - 1.5, y, s, a);
  DrawSmallDie(c, cx + 1.5, y, s, b);
}

void StrokeLines(Canvas& c, double width = 2.0) {
  cairo_set_line_width(c.cr(), width);
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_MITER);
  c.SetColour(kLine, 0.92);
  cairo_stroke(c.cr());
}

void OutlineBox(Canvas& c, const Box& b, double width = 2.0) {
  c.Rect(b.x, b.y, b.w, b.h);
  StrokeLines(c, width);
}

// --- the table -----------------------------------------------------------------

void DrawRailAndFelt(Canvas& c) {
  cairo_t* cr = c.cr();
  // The padded rail: dark leather over a wooden edge, with a chip trough.
  const double railOut = 24;
  c.RoundedRect(-60, kFeltTop - railOut, kFeltRight + railOut + 60, kFeltBottom - kFeltTop + 2 * railOut, 26);
  c.SetColour(0x000000, 0.45);
  cairo_fill(cr);
  c.RoundedRect(-60, kFeltTop - railOut - 2, kFeltRight + railOut + 58, kFeltBottom - kFeltTop + 2 * railOut, 24);
  c.SetGradient(0, kFeltTop - railOut, 0, kFeltBottom + railOut,
                {{0.0, 0x5a2c14}, {0.1, 0x2a1208}, {0.5, kRail}, {0.92, 0x2a1208}, {1.0, 0x140803}});
  cairo_fill(cr);
  // Leather sheen along the rail's crown.
  cairo_set_line_width(cr, 3);
  c.RoundedRect(-60, kFeltTop - railOut + 6, kFeltRight + railOut + 46, kFeltBottom - kFeltTop + 2 * railOut - 14, 20);
  c.SetColour(0xc08a5a, 0.28);
  cairo_stroke(cr);
  // Brass studs along the top rail.
  for (double x = 30; x < kFeltRight + 10; x += 42) {
    CirclePath(cr, x, kFeltTop - railOut / 2 - 1, 1.6);
    c.SetColour(kGoldLight, 0.8);
    cairo_fill(cr);
  }
  // The inner wall and the felt.
  c.RoundedRect(-40, kFeltTop - 4, kFeltRight + 4 + 40, kFeltBottom - kFeltTop + 8, 12);
  c.SetColour(0x1a0a04);
  cairo_fill(cr);
  c.RoundedRect(-40, kFeltTop, kFeltRight + 40, kFeltBottom - kFeltTop, 10);
  c.SetRadial(250, 190, 420, {{0.0, 0x178a45}, {0.55, kTableFelt}, {1.0, kTableFeltDark}});
  cairo_fill(cr);
  // The felt's nap: a faint diagonal weave.
  cairo_save(cr);
  c.RoundedRect(-40, kFeltTop, kFeltRight + 40, kFeltBottom - kFeltTop, 10);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  for (double d = -400; d < 900; d += 4) {
    cairo_move_to(cr, d, kFeltTop);
    cairo_line_to(cr, d + 330, kFeltBottom);
  }
  c.SetColour(0x000000, 0.035);
  cairo_stroke(cr);
  // The diamond rubber of the end wall, seen along the top and the right.
  cairo_restore(cr);
  for (double x = 10; x < kFeltRight - 6; x += 12) {
    cairo_move_to(cr, x, kFeltTop - 3.5);
    cairo_line_to(cr, x + 4, kFeltTop - 1);
    cairo_line_to(cr, x + 8, kFeltTop - 3.5);
    cairo_line_to(cr, x + 4, kFeltTop - 6);
    cairo_close_path(cr);
  }
  for (double y = kFeltTop + 8; y < kFeltBottom - 8; y += 12) {
    cairo_move_to(cr, kFeltRight + 3.5, y);
    cairo_line_to(cr, kFeltRight + 1, y + 4);
    cairo_line_to(cr, kFeltRight + 3.5, y + 8);
    cairo_line_to(cr, kFeltRight + 6, y + 4);
    cairo_close_path(cr);
  }
  c.SetColour(0x6b5a48, 0.9);
  cairo_fill(cr);
}

const char* const kNumberNames[6] = {"4", "5", "SIX", "8", "NINE", "10"};
const char* const kPlacePays[6] = {"9 TO 5", "7 TO 5", "7 TO 6", "7 TO 6", "7 TO 5", "9 TO 5"};

void DrawNumbers(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int32_t i = 0; i < 6; ++i) {
    const double x = kNumberX + kNumberW * i, cx = x + kNumberW / 2;
    // The number's box: a slightly darker field with the big numeral.
    c.Rect(x, kDontComeY, kNumberW, kPlaceY - kDontComeY);
    c.SetColour(0x000000, 0.06);
    cairo_fill(cr);
    const bool word = i == 2 || i == 4;
    Text(c, kSerifBold, word ? 17 : 30, cx, word ? 120 : 125, kNumberNames[i], kYellow, true, 0.55);
    // Strip labels.
    Text(c, kSansBold, 8.5, cx, kLayY + 11, "LAY", kLine, true, 0.3);
    Text(c, kSansBold, 7.5, cx, kBuyY + 10.5, "BUY", kLine, true, 0.3);
    Text(c, kSansBold, 8, cx, kPlaceY + 12.5, kPlacePays[i], kLine, true, 0.3);
    // Thin rules between the strips.
    for (double y : {kDontComeY, kDontPlaceY, kBuyY, kPlaceY}) {
      cairo_move_to(cr, x + 3, y);
      cairo_line_to(cr, x + kNumberW - 3, y);
    }
    cairo_set_line_width(cr, 1);
    c.SetColour(kLine, 0.45);
    cairo_stroke(cr);
    OutlineBox(c, NumberStrip(i, kLayY, kNumbersBottom));
  }
}

void DrawLineBets(Canvas& c) {
  cairo_t* cr = c.cr();
  // The Pass Line band along the end and the front, with its odds room behind.
  SpotPath(c, 0);
  c.SetColour(0x000000, 0.05);
  cairo_fill_preserve(cr);
  StrokeLines(c, 2.5);
  Text(c, kSerifBoldItalic, 26, 334, 302, "PASS LINE", kLine, true, 0.55);
  TextUp(c, kSerifBoldItalic, 22, 506, 210, "PASS LINE", kLine);
  TextUp(c, kSerifBoldItalic, 22, 506, 78, "PASS", kLine);
  // Don't Pass bar along the front and along the end.
  OutlineBox(c, kDontPassBar);
  Text(c, kSansBold, 15, 276, 252, "DON'T PASS BAR", kLine, true, 0.5);
  DicePair(c, 372, 239, 11, 6, 6);
  TextUp(c, kSansBold, 11, kDontPassSide.x + kDontPassSide.w / 2, 92, "DON'T PASS BAR", kLine);
  DrawSmallDie(c, kDontPassSide.x + 10, 150, 13, 6);
  DrawSmallDie(c, kDontPassSide.x + 10, 165, 13, 6);
  OutlineBox(c, kDontPassSide);
  // Don't Come bar beside the ten.
  OutlineBox(c, kDontComeBar);
  TextUp(c, kSansBold, 11, kDontComeBar.x + 14, 90, "DON'T COME BAR", kLine);
  DrawSmallDie(c, kDontComeBar.x + 25, 62, 10, 6);
  DrawSmallDie(c, kDontComeBar.x + 25, 74, 10, 6);
  // Come.
  OutlineBox(c, kCome);
  Text(c, kSerifBoldItalic, 34, kCome.x + kCome.w / 2 - 10, kCome.y + 34, "COME", kRed, true, 0.0);
  cairo_new_path(cr);
  c.TextPath(kSerifBoldItalic, 34, kCome.x + kCome.w / 2 - 10 - Canvas::TextWidth(kSerifBoldItalic, 34, "COME") / 2,
             kCome.y + 34, "COME");
  cairo_set_line_width(cr, 1.5);
  c.SetColour(0xffffff, 0.9);
  cairo_stroke_preserve(cr);
  c.SetColour(kRed);
  cairo_fill(cr);
}

void DrawField(Canvas& c) {
  cairo_t* cr = c.cr();
  OutlineBox(c, kField);
  Text(c, kSerifBoldItalic, 22, kField.x + kField.w / 2, kField.y + 39, "FIELD", kYellow, true, 0.5);
  const char* nums[] = {"2", "3", "4", "9", "10", "11", "12"};
  for (int i = 0; i < 7; ++i) {
    const double x = kField.x + 18 + i * 31.5, y = kField.y + 16;
    const bool doubled = i == 0 || i == 6;
    if (doubled) {
      CirclePath(cr, x, y - 4, 9.5);
      cairo_set_line_width(cr, 1.5);
      c.SetColour(kLine, 0.9);
      cairo_stroke(cr);
    }
    Text(c, kSerifBold, doubled ? 13 : 15, x, y + 1, nums[i], doubled ? kLine : kYellow, true, 0.45);
  }
  Text(c, kSansBold, 6.5, kField.x + 18, kField.y + 32, "PAYS", kLine, true, 0.2);
  Text(c, kSansBold, 6.5, kField.x + 18, kField.y + 39, "DOUBLE", kLine, true, 0.2);
  Text(c, kSansBold, 6.5, kField.x + kField.w - 18, kField.y + 32, "PAYS", kLine, true, 0.2);
  Text(c, kSansBold, 6.5, kField.x + kField.w - 18, kField.y + 39, "DOUBLE", kLine, true, 0.2);
}

void DrawBigSixEight(Canvas& c) {
  cairo_t* cr = c.cr();
  for (bool eight : {false, true}) {
    BigPath(c, eight);
    c.SetColour(eight ? 0xb51d24 : 0xc8262c, 0.9);
    cairo_fill_preserve(cr);
    StrokeLines(c, 2);
  }
  // The big red numerals, outlined in white.
  for (bool eight : {false, true}) {
    const double x = eight ? 462 : 430, y = eight ? 222 : 259;
    const char* n = eight ? "8" : "6";
    cairo_new_path(cr);
    c.TextPath(kSerifBold, 34, x - Canvas::TextWidth(kSerifBold, 34, n) / 2, y, n);
    cairo_set_line_width(cr, 2);
    c.SetColour(0xffffff);
    cairo_stroke_preserve(cr);
    c.SetColour(0x7a0c10);
    cairo_fill(cr);
  }
  Text(c, kSansBold, 7, 426, 220, "BIG", kLine, true, 0.3);
  Text(c, kSansBold, 7, 468, 196, "BIG", kLine, true, 0.3);
}

void DrawPuckBox(Canvas& c) {
  cairo_t* cr = c.cr();
  OutlineBox(c, kPuckBox);
  // The house medallion under the OFF puck.
  CirclePath(cr, kPuckBox.x + kPuckBox.w / 2, 104, 24);
  c.SetRadial(kPuckBox.x + kPuckBox.w / 2 - 6, 98, 30, {{0.0, 0x7a1420}, {1.0, 0x3c060c}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  c.SetColour(kGold);
  cairo_stroke(cr);
  DrawGildedText(c, kSerifBoldItalic, 13, kPuckBox.x + kPuckBox.w / 2, 108, "Tavlo", true, 0.8);
}

void DrawHardWay(Canvas& c, const Box& b, int32_t half, const char* pays) {
  cairo_t* cr = c.cr();
  c.Rect(b.x, b.y, b.w, b.h);
  c.SetColour(0x000000, 0.12);
  cairo_fill(cr);
  DicePair(c, b.x + b.w / 2, b.y + 4, 13, half, half);
  Text(c, kSansBold, 8, b.x + b.w / 2, b.y + 30, pays, kLine, true, 0.35);
  OutlineBox(c, b, 1.5);
}

// A one-roll box; its dice and odds keep clear of the Horn ring on the
// centre side (`left`: the box lies left of the ring).
void DrawProposition(Canvas& c, const Box& b, int32_t a, int32_t d, const char* pays, bool left) {
  const double cx = left ? b.x + 24 : b.x + b.w - 24;
  DicePair(c, cx, b.y + 4, 12, a, d);
  Text(c, kSansBold, 7.5, cx, b.y + 28, pays, kLine, true, 0.35);
  OutlineBox(c, b, 1.5);
}

void DrawCenterBets(Canvas& c) {
  cairo_t* cr = c.cr();
  // The centre's frame and its heading.
  c.Rect(2, 142, 128, 16);
  c.SetColour(0x000000, 0.12);
  cairo_fill(cr);
  Text(c, kSansBold, 8.5, 66, 154, "HARDWAYS", kYellow, true, 0.4);
  DrawHardWay(c, kHard6, 3, "9 TO 1");
  DrawHardWay(c, kHard8, 4, "9 TO 1");
  DrawHardWay(c, kHard4, 2, "7 TO 1");
  DrawHardWay(c, kHard10, 5, "7 TO 1");
  // Any Seven: the red bar.
  c.Rect(kSeven.x, kSeven.y, kSeven.w, kSeven.h);
  c.SetColour(0xb51d24);
  cairo_fill(cr);
  Text(c, kSerifBold, 13, 66, kSeven.y + 13, "SEVEN", kLine, true, 0.45);
  Text(c, kSansBold, 7.5, 66, kSeven.y + 23, "4 TO 1", kLine, true, 0.3);
  OutlineBox(c, kSeven, 1.5);
  DrawProposition(c, kTwo, 1, 1, "30 TO 1", true);
  DrawProposition(c, kTwelve, 6, 6, "30 TO 1", false);
  DrawProposition(c, kThree, 1, 2, "15 TO 1", true);
  DrawProposition(c, kEleven, 5, 6, "15 TO 1", false);
  // Any Craps: the red bar.
  c.Rect(kAnyCraps.x, kAnyCraps.y, kAnyCraps.w, kAnyCraps.h);
  c.SetColour(0xb51d24);
  cairo_fill(cr);
  Text(c, kSerifBold, 11, 56, kAnyCraps.y + 15, "ANY CRAPS", kLine, true, 0.45);
  Text(c, kSansBold, 7, 112, kAnyCraps.y + 14, "7 TO 1", kLine, true, 0.3);
  OutlineBox(c, kAnyCraps, 1.5);
  // The Horn: a gold ring over the four proposition boxes.
  CirclePath(cr, kHornX, kHornY, kHornR);
  c.SetRadial(kHornX - 4, kHornY - 5, kHornR * 1.3, {{0.0, 0x1d7f46}, {1.0, 0x0b4a25}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  c.SetColour(kGold);
  cairo_stroke(cr);
  Text(c, kSansBold, 9, kHornX, kHornY + 3.5, "HORN", kYellow, true, 0.5);
  // The C and E circles for every player's spot.
  for (int i = 0; i < 7; ++i) {
    for (bool craps : {true, false}) {
      const double x = craps ? kCrapsCircleX : kElevenCircleX;
      const double y = (craps ? kCrapsCircleY[i] : kElevenCircleY[i]) - 3;
      CirclePath(cr, x, y, kCircleR);
      c.SetColour(craps ? 0xf4f1e4 : 0xb51d24);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1);
      c.SetColour(craps ? 0xb51d24 : 0xf4f1e4);
      cairo_stroke(cr);
      Text(c, kSerifBold, 10, x, y + 3.6, craps ? "C" : "E", craps ? 0xb51d24 : 0xffffff, true, 0.0);
    }
  }
  // The frame of the centre.
  c.Rect(1, 141, 130, 210);
  StrokeLines(c, 2);
}

void DrawApron(Canvas& c) {
  // Below the pass line: the house's name in gilt along the players' rail.
  DrawGildedText(c, kSerifBoldItalic, 17, 356, 341, "Tavlo Casino", true, 1.0);
  Text(c, kSansBold, 7.5, 230, 337, "DICE MUST HIT", kLine, true, 0.3);
  Text(c, kSansBold, 7.5, 230, 346, "THE BACK WALL", kLine, true, 0.3);
  Text(c, kSansBold, 7.5, 480, 337, "NO CALL BETS", kLine, true, 0.3);
  Text(c, kSansBold, 7.5, 480, 346, "$1,000,000 LIMIT", kLine, true, 0.3);
}

// Only the table's own rows: the plane below the rail stays the room's.
constexpr int32_t kTableHeight = static_cast<int32_t>(kFeltBottom) + 30;

ArtPicture DrawTable() {
  Canvas c(kPlaneW, kTableHeight);
  DrawRailAndFelt(c);
  DrawNumbers(c);
  DrawPuckBox(c);
  DrawLineBets(c);
  DrawField(c);
  DrawBigSixEight(c);
  DrawCenterBets(c);
  DrawApron(c);
  ArtPicture p;
  p.Add(c.ToImage(), 0, kViewShift);
  return p;
}

// --- spots and their highlights --------------------------------------------------

struct Extents {
  int32_t x, y, w, h;
};

Extents SpotExtents(int32_t cel) {
  Canvas probe(kPlaneW, kPlaneH);
  SpotPath(probe, cel);
  double x0, y0, x1, y1;
  cairo_fill_extents(probe.cr(), &x0, &y0, &x1, &y1);
  const int32_t pad = 3;
  int32_t x = static_cast<int32_t>(std::floor(x0)) - pad, y = static_cast<int32_t>(std::floor(y0)) - pad;
  return {x, y, static_cast<int32_t>(std::ceil(x1)) + pad - x, static_cast<int32_t>(std::ceil(y1)) + pad - y};
}

// Fills the spot in a canvas of its extents; the Horn's ring is cut out of the
// boxes under it so that a click there reaches the Horn.
void FillSpot(Canvas& c, const Extents& e, int32_t cel) {
  cairo_t* cr = c.cr();
  cairo_translate(cr, -e.x, -e.y);
  bool cut = SpotPath(c, cel);
  cairo_fill(cr);
  if (cut) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    CirclePath(cr, kHornX, kHornY, kHornR + 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_identity_matrix(cr);
}

ArtPicture DrawSpots() {
  ArtPicture p;
  for (int32_t cel = 0; cel < craps::kSpotCelCount; ++cel) {
    Extents e = SpotExtents(cel);
    Canvas c(e.w, e.h);
    c.SetColour(0xffffff);
    FillSpot(c, e, cel);
    p.Add(c.ToImage(), e.x, e.y + kViewShift);
  }
  return p;
}

ArtPicture DrawHighlights() {
  ArtPicture p;
  for (int32_t cel = 0; cel < craps::kSpotCelCount; ++cel) {
    Extents e = SpotExtents(cel);
    Canvas c(e.w, e.h);
    cairo_t* cr = c.cr();
    // A warm wash over the spot and a bright gold rim.
    c.SetColour(0xffe680, 0.38);
    FillSpot(c, e, cel);
    cairo_translate(cr, -e.x, -e.y);
    SpotPath(c, cel);
    cairo_set_line_width(cr, 3);
    c.SetColour(0xffd23a, 0.95);
    cairo_stroke(cr);
    cairo_identity_matrix(cr);
    p.Add(c.ToImage(), e.x, e.y + kViewShift);
  }
  return p;
}

ArtEntry InArchive(ArtEntry e) {
  e.archive = craps::kCrapsArchive;
  return e;
}

const ArtEntry kCrapsTableArt[] = {
    InArchive(ArtPictureEntry(craps::kTableView, "Craps table: padded rail, felt and the full layout",
                              {1, 1, kPlaneW, kTableHeight}, DrawTable)),
    InArchive(ArtPictureEntry(craps::kAreaView, "Craps bet spots: the shape of each of the 69 spots, for clicks",
                              {1, craps::kSpotCelCount, 0, 0}, DrawSpots)),
    InArchive(ArtPictureEntry(craps::kHighlightView, "Craps bet spots lit in gold when they win",
                              {1, craps::kSpotCelCount, 0, 0}, DrawHighlights)),
};

}  // namespace

ART_CATALOGUE(crapstable, kCrapsTableArt);
