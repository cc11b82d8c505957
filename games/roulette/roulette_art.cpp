// The roulette table's pictures: the room, the felt with the double-zero layout,
// the spots' click shapes, the players' colour chips, the winning-spot glow, the
// dolly, the history board and its numbers and the croupier's gestures. (The
// table games share the betting and review dialogs and the online done badge,
// drawn by the craps catalogue.) The layout is drawn round the chip points of the
// spots so that chips, dolly and click shapes land where the felt shows them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "games/roulette/rules/RouletteLayout.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace roulette;

// --- the layout's geometry (screen pixels) -------------------------------------
// Twelve columns of three numbers; row 0 is the bottom row (1, 4, 7, ...).
constexpr double kGridLeft = 74.5;
constexpr double kColumnWidth = 33.4;
constexpr double kGridTop = 70.0;
constexpr double kRowHeight = 48.4;
constexpr double kGridRight = kGridLeft + 12 * kColumnWidth;
constexpr double kGridBottom = kGridTop + 3 * kRowHeight;
constexpr double kZeroLeft = 33.0;
constexpr double kZeroTip = 22.0;  // the zero end's point
constexpr double kColumnBetRight = kGridRight + 34.0;
constexpr double kDozenBottom = kGridBottom + 48.4;
constexpr double kEvenBottom = kDozenBottom + 48.4;
constexpr double kZeroSplitY = kGridTop + 1.5 * kRowHeight;
/// The four seats' chips on a spot fill the square this far round its point;
/// the outside boxes keep their lettering beyond it.
constexpr double kChipsClearance = 16;
constexpr double kEvenWordSize = 12;
constexpr double kEvenWordDrop = 6.5;

constexpr int32_t kScreenW = 640;
constexpr int32_t kScreenH = 480;

// Colours of the table.
constexpr uint32_t kFeltCentre = 0x1c8a49;
constexpr uint32_t kFeltMid = 0x0f6a35;
constexpr uint32_t kFeltEdge = 0x06401f;
constexpr uint32_t kLine = 0xf3ecd6;
constexpr uint32_t kNumberRed = 0xc0141f;
constexpr uint32_t kNumberBlack = 0x121212;
constexpr uint32_t kLeather = 0x24140d;
constexpr uint32_t kWood = 0x7a4520;

double ColumnLeft(int32_t c) { return kGridLeft + c * kColumnWidth; }
double RowTop(int32_t r) { return kGridTop + (2 - r) * kRowHeight; }

/// Text centred on (cx, cy) in the colour, with an optional dark halo.
void CentredText(Canvas& c, const char* face, double size, double cx, double cy, const std::string& text,
                 uint32_t colour, double halo = 0) {
  const double w = Canvas::TextWidth(face, size, text);
  cairo_new_path(c.cr());
  c.TextPath(face, size, cx - w / 2, cy + size * 0.36, text);
  if (halo > 0) {
    cairo_set_line_width(c.cr(), halo);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    c.SetColour(0x000000, 0.55);
    cairo_stroke_preserve(c.cr());
  }
  c.SetColour(colour);
  cairo_fill(c.cr());
}

/// A fine weave on the opaque pixels: small deterministic brightness noise.
void AddGrain(Canvas& c, int32_t amplitude, uint32_t seed) {
  cairo_surface_t* s = cairo_get_target(c.cr());
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int32_t stride = cairo_image_surface_get_stride(s);
  uint32_t state = seed;
  for (int32_t y = 0; y < c.Height(); ++y) {
    for (int32_t x = 0; x < c.Width(); ++x) {
      state = state * 1664525u + 1013904223u;
      unsigned char* p = data + y * stride + x * 4;
      if (p[3] != 255) continue;
      const int32_t d = static_cast<int32_t>((state >> 24) % (2 * amplitude + 1)) - amplitude +
                        (((x + y) & 1) ? 1 : -1);
      for (int32_t k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(std::clamp(p[k] + d, 0, 255));
    }
  }
  cairo_surface_mark_dirty(s);
}

// --- the room -------------------------------------------------------------------

ArtPicture DrawRoom() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  // A dim wall with warm light falling from above, then a carpet.
  c.SetGradient(0, 0, 0, kScreenH, {{0.0, 0x2b0d12}, {0.5, 0x1a070b}, {1.0, 0x0c0305}});
  c.Rect(0, 0, kScreenW, kScreenH);
  cairo_fill(cr);
  for (int32_t i = 0; i < 5; ++i) {
    const double x = 64 + i * 128;
    c.SetRadial(x, -10, 150, {{0.0, 0xffcf7a, 0.35}, {0.5, 0xb86a2a, 0.10}, {1.0, 0x000000, 0.0}});
    c.Rect(0, 0, kScreenW, kScreenH);
    cairo_fill(cr);
  }
  // The carpet's pattern: gold lozenges on burgundy.
  cairo_set_line_width(cr, 1.0);
  for (int32_t y = 0; y < kScreenH + 40; y += 40) {
    for (int32_t x = (y / 40) % 2 * 20; x < kScreenW + 40; x += 40) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y - 12);
      cairo_line_to(cr, x + 12, y);
      cairo_line_to(cr, x, y + 12);
      cairo_line_to(cr, x - 12, y);
      cairo_close_path(cr);
      c.SetColour(house::kGold, 0.10);
      cairo_stroke(cr);
    }
  }
  AddGrain(c, 3, 17);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the felt and the layout --------------------------------------------------

/// The table: a padded rail, a wooden chip track and the felt inside.
void DrawTableTop(Canvas& c) {
  cairo_t* cr = c.cr();
  // Shadow under the table.
  c.RoundedRect(2, 30, 636, 470, 70);
  c.SetColour(0x000000, 0.5);
  cairo_fill(cr);
  // The padded leather rail.
  c.SetGradient(0, 24, 0, 90, {{0.0, 0x4a2d1e}, {0.35, kLeather}, {1.0, 0x120905}});
  c.RoundedRect(0, 24, 640, 480, 66);
  cairo_fill(cr);
  c.RoundedRect(1.5, 25.5, 637, 477, 65);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(0x8a5a3c, 0.6);
  cairo_stroke(cr);
  // Stitching along the rail.
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  c.RoundedRect(7, 31, 626, 470, 60);
  cairo_set_line_width(cr, 1);
  c.SetColour(0xb08a60, 0.45);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Wood strip between rail and felt.
  c.SetGradient(0, 40, 0, 60, {{0.0, 0xa4622e}, {0.5, kWood}, {1.0, 0x3e200c}});
  c.RoundedRect(14, 38, 612, 470, 52);
  cairo_fill(cr);
  // The felt, lit in the middle of the layout.
  c.SetRadial(270, 190, 430, {{0.0, kFeltCentre}, {0.55, kFeltMid}, {1.0, kFeltEdge}});
  c.RoundedRect(20, 44, 600, 470, 46);
  cairo_fill(cr);
  // Inner shadow where the felt meets the wood.
  c.RoundedRect(21, 45, 598, 468, 45);
  cairo_set_line_width(cr, 3);
  c.SetColour(0x000000, 0.35);
  cairo_stroke(cr);
}

/// One painted line of the layout.
void LayoutLine(Canvas& c, double x0, double y0, double x1, double y1) {
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  cairo_set_line_width(c.cr(), 2.0);
  c.SetColour(kLine, 0.92);
  cairo_stroke(c.cr());
}

void DrawNumberCell(Canvas& c, int32_t n) {
  const int32_t col = (n - 1) / 3, row = (n - 1) % 3;
  const double x = ColumnLeft(col), y = RowTop(row);
  const double cx = x + kColumnWidth / 2, cy = y + kRowHeight / 2;
  const uint32_t colour = IsRed(n) ? kNumberRed : kNumberBlack;
  // A lacquered lozenge behind the number.
  c.SetGradient(0, cy - 14, 0, cy + 14,
                {{0.0, MixColour(colour, 0xffffff, 0.25)}, {0.5, colour}, {1.0, MixColour(colour, 0x000000, 0.35)}});
  c.RoundedRect(cx - 12.5, cy - 15, 25, 30, 6);
  cairo_fill_preserve(c.cr());
  cairo_set_line_width(c.cr(), 1.2);
  c.SetColour(0xe9d9a8, 0.8);
  cairo_stroke(c.cr());
  CentredText(c, house::kSerifBold, n < 10 ? 17 : 15, cx, cy, std::to_string(n), 0xfbf6e6);
}

void DrawZeroEnd(Canvas& c) {
  cairo_t* cr = c.cr();
  // The zero end: a pointed shape split into 0 (lower) and 00 (upper).
  auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, kGridLeft, kGridTop);
    cairo_line_to(cr, kZeroLeft + 12, kGridTop);
    cairo_line_to(cr, kZeroTip, kZeroSplitY);
    cairo_line_to(cr, kZeroLeft + 12, kGridBottom);
    cairo_line_to(cr, kGridLeft, kGridBottom);
    cairo_close_path(cr);
  };
  shape();
  c.SetColour(0x16a050, 0.45);
  cairo_fill(cr);
  shape();
  cairo_set_line_width(cr, 2.0);
  c.SetColour(kLine, 0.92);
  cairo_stroke(cr);
  LayoutLine(c, kZeroTip, kZeroSplitY, kGridLeft, kZeroSplitY);
  const SpotPoint zero = kSpotChipPoints[kSpotZero];
  const SpotPoint dz = kSpotChipPoints[kSpotDoubleZero];
  CentredText(c, house::kSerifBold, 20, zero.x + 2, zero.y, "0", 0xfbf6e6, 3);
  CentredText(c, house::kSerifBold, 20, dz.x + 2, dz.y, "00", 0xfbf6e6, 3);
}

/// A diamond in the colour for the red and black boxes.
void Diamond(Canvas& c, double cx, double cy, double w, double h, uint32_t colour) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy);
  cairo_line_to(cr, cx, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy);
  cairo_close_path(cr);
  c.SetGradient(0, cy - h / 2, 0, cy + h / 2,
                {{0.0, MixColour(colour, 0xffffff, 0.3)}, {0.5, colour}, {1.0, MixColour(colour, 0x000000, 0.3)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(kLine, 0.9);
  cairo_stroke(cr);
}

void DrawOutsideBets(Canvas& c) {
  cairo_t* cr = c.cr();
  // Column bets.
  for (int32_t r = 0; r < 3; ++r) {
    const double y = RowTop(r);
    cairo_save(cr);
    cairo_translate(cr, kGridRight + 17, y + kRowHeight / 2);
    cairo_rotate(cr, -M_PI / 2);
    CentredText(c, house::kSansBold, 12, 0, 0, "2 to 1", kLine);
    cairo_restore(cr);
    LayoutLine(c, kGridRight, y, kColumnBetRight, y);
  }
  LayoutLine(c, kGridRight, kGridBottom, kColumnBetRight, kGridBottom);
  LayoutLine(c, kColumnBetRight, kGridTop, kColumnBetRight, kGridBottom);
  // Dozens.
  // The two words of a dozen stand either side of the place where its chips
  // lie, so that the bets never hide them.
  const char* dozens[3][2] = {{"1st", "12"}, {"2nd", "12"}, {"3rd", "12"}};
  for (int32_t d = 0; d < 3; ++d) {
    const double x = ColumnLeft(4 * d);
    LayoutLine(c, x, kGridBottom, x, kDozenBottom);
    const double cx = kSpotChipPoints[kSpotFirstDozen + d].x, cy = (kGridBottom + kDozenBottom) / 2;
    const double left = Canvas::TextWidth(house::kSerifBold, 19, dozens[d][0]);
    const double right = Canvas::TextWidth(house::kSerifBold, 19, dozens[d][1]);
    CentredText(c, house::kSerifBold, 19, cx - kChipsClearance - left / 2, cy, dozens[d][0], kLine);
    CentredText(c, house::kSerifBold, 19, cx + kChipsClearance + right / 2, cy, dozens[d][1], kLine);
  }
  LayoutLine(c, kGridRight, kGridBottom, kGridRight, kDozenBottom);
  LayoutLine(c, kGridLeft, kDozenBottom, kGridRight, kDozenBottom);
  // Even money.
  const double ey = (kDozenBottom + kEvenBottom) / 2;
  // The lettered boxes carry their word along the top, clear of their chips.
  const double wordY = kDozenBottom + kEvenWordDrop;
  for (int32_t b = 0; b < 6; ++b) {
    const double x = ColumnLeft(2 * b);
    LayoutLine(c, x, kDozenBottom, x, kEvenBottom);
    const double cx = x + kColumnWidth;
    switch (b) {
      case 0: CentredText(c, house::kSerifBold, kEvenWordSize, cx, wordY, "1 to 18", kLine); break;
      case 1: CentredText(c, house::kSerifBold, kEvenWordSize, cx, wordY, "EVEN", kLine); break;
      case 2: Diamond(c, cx, ey, 46, 28, kNumberRed); break;
      case 3: Diamond(c, cx, ey, 46, 28, kNumberBlack); break;
      case 4: CentredText(c, house::kSerifBold, kEvenWordSize, cx, wordY, "ODD", kLine); break;
      case 5: CentredText(c, house::kSerifBold, kEvenWordSize, cx, wordY, "19 to 36", kLine); break;
    }
  }
  LayoutLine(c, kGridRight, kDozenBottom, kGridRight, kEvenBottom);
  LayoutLine(c, kGridLeft, kEvenBottom, kGridRight, kEvenBottom);
}

void DrawLayout(Canvas& c) {
  DrawZeroEnd(c);
  for (int32_t n = 1; n <= 36; ++n) DrawNumberCell(c, n);
  for (int32_t col = 0; col <= 12; ++col) LayoutLine(c, ColumnLeft(col), kGridTop, ColumnLeft(col), kGridBottom);
  for (int32_t r = 0; r <= 3; ++r) LayoutLine(c, kGridLeft, kGridTop + r * kRowHeight, kGridRight, kGridTop + r * kRowHeight);
  DrawOutsideBets(c);
  // The outer border of the layout, a little heavier.
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, kZeroLeft + 12, kGridTop);
  cairo_line_to(cr, kColumnBetRight, kGridTop);
  cairo_line_to(cr, kColumnBetRight, kGridBottom);
  cairo_line_to(cr, kGridRight, kGridBottom);
  cairo_line_to(cr, kGridRight, kEvenBottom);
  cairo_line_to(cr, kGridLeft, kEvenBottom);
  cairo_line_to(cr, kGridLeft, kGridBottom);
  cairo_line_to(cr, kZeroLeft + 12, kGridBottom);
  cairo_line_to(cr, kZeroTip, kZeroSplitY);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 3.2);
  c.SetColour(kLine);
  cairo_stroke(cr);
}

/// The house's mark on the empty felt at the lower left.
void DrawTableMark(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = 122, cy = 378;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 50, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2);
  c.SetColour(house::kGold, 0.35);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 45, 0, 2 * M_PI);
  cairo_set_line_width(cr, 0.8);
  c.SetColour(house::kGold, 0.3);
  cairo_stroke(cr);
  // Thirty-eight ticks round the ring, like a wheel's pockets.
  for (int32_t i = 0; i < kPocketCount; ++i) {
    const double a = i * 2 * M_PI / kPocketCount;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 45 * std::sin(a), cy - 45 * std::cos(a));
    cairo_line_to(cr, cx + 50 * std::sin(a), cy - 50 * std::cos(a));
    c.SetColour(house::kGold, 0.3);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  house::DrawGildedText(c, house::kSerifBoldItalic, 26, cx, cy + 2, "Tavlo", true, 1.0);
  CentredText(c, house::kSansBold, 9, cx, cy + 17, "R O U L E T T E", 0xd9c48a);
}

ArtPicture DrawTable() {
  Canvas c(kScreenW, kScreenH);
  DrawTableTop(c);
  AddGrain(c, 4, 91);
  DrawTableMark(c);
  // The layout is painted on the felt: drawn apart, then laid down over its own
  // soft shadow.
  Canvas layout(kScreenW, kScreenH);
  DrawLayout(layout);
  cairo_surface_t* painted = cairo_get_target(layout.cr());
  cairo_surface_flush(painted);
  cairo_set_source_rgba(c.cr(), 0, 0, 0, 0.42);
  cairo_mask_surface(c.cr(), painted, 1.0, 1.6);
  cairo_set_source_surface(c.cr(), painted, 0, 0);
  cairo_paint(c.cr());
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the spots' click shapes --------------------------------------------------

struct HitBox {
  int32_t x0, y0, x1, y1;  // x0..x1-1, y0..y1-1
};

/// The layout's lines on whole pixels: column lines 0..12, row lines 0..3 from
/// the top, then the lines under the dozens and the even-money boxes.
int32_t LineX(int32_t c) { return static_cast<int32_t>(std::lround(ColumnLeft(c))); }
int32_t LineY(int32_t k) { return static_cast<int32_t>(std::lround(kGridTop + k * kRowHeight)); }

/// The clickable part of a spot: the inside of a number's cell, a strip along
/// the line two numbers share, the crossing of four, the top edge for streets
/// and lines, the boxes of the outside bets. No two spots share a pixel.
HitBox HitBoxOf(int32_t spot) {
  constexpr int32_t kIn = 5;   // half the width of a line's strip
  constexpr int32_t kBox = 3;  // margin inside the outside bets' boxes
  constexpr int32_t kStreetReach = 14;
  const int32_t zeroLeft = static_cast<int32_t>(kZeroTip) + 4;
  const int32_t split = static_cast<int32_t>(std::lround(kZeroSplitY));
  const int32_t dozenLine = static_cast<int32_t>(std::lround(kDozenBottom));
  const int32_t evenLine = static_cast<int32_t>(std::lround(kEvenBottom));
  const int32_t right = static_cast<int32_t>(std::lround(kColumnBetRight));
  switch (spot) {
    case kSpotZero: return {zeroLeft, split + kIn, LineX(0) - kIn, LineY(3) - kIn};
    case kSpotDoubleZero: return {zeroLeft, LineY(0) + kIn, LineX(0) - kIn, split - kIn};
    case kSpotSplitZero: return {zeroLeft, split - kIn, LineX(0) - kIn, split + kIn};
    case 38: return {LineX(0) - kIn, LineY(2) + kIn, LineX(0) + kIn, LineY(3) - kIn};  // 0 | 1
    case 39: return {LineX(0) - kIn, split, LineX(0) + kIn, LineY(2) - kIn};           // 0 | 2
    case 74: return {LineX(0) - kIn, LineY(1) + kIn, LineX(0) + kIn, split};           // 00 | 2
    case 75: return {LineX(0) - kIn, LineY(0) + kIn, LineX(0) + kIn, LineY(1) - kIn};  // 00 | 3
    default: break;
  }
  const SpotPoint p = kSpotChipPoints[spot];
  // The nearest column line / row line to the chip point, and its cell.
  const int32_t col = std::clamp(static_cast<int32_t>((p.x - kGridLeft) / kColumnWidth), 0, 11);
  const int32_t rowK = std::clamp(static_cast<int32_t>((p.y - kGridTop) / kRowHeight), 0, 2);
  const int32_t nearCol = std::clamp(static_cast<int32_t>(std::lround((p.x - kGridLeft) / kColumnWidth)), 0, 12);
  const int32_t nearRow = std::clamp(static_cast<int32_t>(std::lround((p.y - kGridTop) / kRowHeight)), 0, 3);
  const bool onColumnLine = std::abs(p.x - LineX(nearCol)) < 7;
  switch (GetBetKind(spot)) {
    case kKindNumber:
      return {LineX(col) + kIn, LineY(rowK) + kIn, LineX(col + 1) - kIn, LineY(rowK + 1) - kIn};
    case kKindSplit:
      if (onColumnLine) return {LineX(nearCol) - kIn, LineY(rowK) + kIn, LineX(nearCol) + kIn, LineY(rowK + 1) - kIn};
      return {LineX(col) + kIn, LineY(nearRow) - kIn, LineX(col + 1) - kIn, LineY(nearRow) + kIn};
    case kKindSquare:
      return {LineX(nearCol) - kIn, LineY(nearRow) - kIn, LineX(nearCol) + kIn, LineY(nearRow) + kIn};
    case kKindStreet:
      return {LineX(col) + kIn, LineY(0) - kStreetReach, LineX(col + 1) - kIn, LineY(0) + kIn};
    case kKindSixLine:
    case kKindFiveLine:
      return {LineX(nearCol) - kIn, LineY(0) - kStreetReach, LineX(nearCol) + kIn, LineY(0) + kIn};
    case kKindTwelves:
      if (spot < kSpotFirstDozen) {
        const int32_t k = 2 - (spot - kSpotFirstColumn);
        return {LineX(12) + kBox, LineY(k) + kBox, right - kBox, LineY(k + 1) - kBox};
      } else {
        const int32_t d = spot - kSpotFirstDozen;
        return {LineX(4 * d) + kBox, LineY(3) + kBox, LineX(4 * d + 4) - kBox, dozenLine - kBox};
      }
    case kKindEighteens: {
      const int32_t b = spot - kSpotLow;
      return {LineX(2 * b) + kBox, dozenLine + kBox, LineX(2 * b + 2) - kBox, evenLine - kBox};
    }
    default:
      return {p.x - kIn, p.y - kIn, p.x + kIn, p.y + kIn};
  }
}

ArtPicture DrawSpotShapes() {
  ArtPicture p;
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const HitBox b = HitBoxOf(spot);
    Canvas c(b.x1 - b.x0, b.y1 - b.y0);
    c.FillPixels(0, 0, c.Width(), c.Height(), 0xffffff);
    p.Add(c.ToImage(), b.x0, b.y0);
  }
  return p;
}

// --- chips, glow and dolly -------------------------------------------------------

constexpr uint32_t kSeatChipColourValues[kChipColours] = {
    0xc8202c,  // 0 crimson
    0x1f4fc4,  // 1 royal blue
    0xe07b12,  // 2 orange
    0x0f8f8a,  // 3 teal
    0xe8c21c,  // 4 gold
    0x7a2fb0,  // 5 violet
    0xe0509a,  // 6 rose
    0x8c949c,  // 7 silver
};
constexpr int32_t kChipSize = 20;

ArtPicture DrawChips() {
  ArtPicture p;
  for (int32_t colour = 0; colour < kChipColours; ++colour) {
    for (int32_t turn = 0; turn < kChipCelsPerColour; ++turn) {
      Canvas c(kChipSize, kChipSize + 2);
      cairo_t* cr = c.cr();
      // A soft shadow below, then the chip turned a little.
      cairo_arc(cr, kChipSize / 2.0 + 0.5, kChipSize / 2.0 + 1.8, kChipSize / 2.0 - 0.5, 0, 2 * M_PI);
      c.SetColour(0x000000, 0.45);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, kChipSize / 2.0, kChipSize / 2.0);
      cairo_rotate(cr, turn * M_PI / 9);
      cairo_translate(cr, -kChipSize / 2.0, -kChipSize / 2.0);
      house::DrawChip(c, kChipSize / 2.0, kChipSize / 2.0, kChipSize / 2.0 - 0.6, kSeatChipColourValues[colour]);
      cairo_restore(cr);
      p.Add(c.ToImage());
    }
  }
  return p;
}

ArtPicture DrawWinningSpotMarker() {
  constexpr int32_t kSize = 34;
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  const double m = kSize / 2.0;
  c.SetRadial(m, m, m, {{0.0, 0xfff0a8, 0.0}, {0.55, 0xfff0a8, 0.0}, {0.72, 0xffe27a, 0.75}, {1.0, 0xd9a520, 0.0}});
  c.Rect(0, 0, kSize, kSize);
  cairo_fill(cr);
  cairo_arc(cr, m, m, m - 5.5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.6);
  c.SetColour(0xfff6c8, 0.95);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage(), -kSize / 2, -kSize / 2);
  return p;
}

ArtPicture DrawDolly() {
  constexpr int32_t kW = 62, kH = 44;
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const double fx = kDollyFootX, fy = kDollyFootY;
  // Shadow on the felt.
  cairo_save(cr);
  cairo_translate(cr, fx + 4, fy + 2);
  cairo_scale(cr, 1.0, 0.42);
  cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(0x000000, 0.45);
  cairo_fill(cr);
  // The crystal body: a short cylinder, clear with bright edges.
  const double rx = 9.5, ry = 3.6, top = fy - 22;
  cairo_new_path(cr);
  cairo_move_to(cr, fx - rx, top);
  cairo_line_to(cr, fx - rx, fy);
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, fx + rx, top);
  cairo_close_path(cr);
  c.SetGradient(fx - rx, 0, fx + rx, 0,
                {{0.0, 0xe8f4ff, 0.85}, {0.18, 0xa8c8e8, 0.35}, {0.5, 0xd8ecff, 0.25}, {0.8, 0x88a8c8, 0.4},
                 {1.0, 0xf4fbff, 0.9}});
  cairo_fill(cr);
  // The gold crown on top.
  cairo_save(cr);
  cairo_translate(cr, fx, top);
  cairo_scale(cr, rx + 1.5, ry + 0.6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetGradient(fx - rx, top - 4, fx + rx, top + 4, {{0.0, 0xfff0a8}, {0.5, 0xd9a520}, {1.0, 0x8a5a0a}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, fx, top - 3);
  cairo_scale(cr, 5.5, 2.4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetRadial(fx - 2, top - 4, 6, {{0.0, 0xffffff}, {0.4, 0xfff0a8}, {1.0, 0xb07a10}});
  cairo_fill(cr);
  // A glint on the crystal.
  c.SetColour(0xffffff, 0.8);
  c.Rect(fx - rx + 2, top + 3, 1.5, 14);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the history board --------------------------------------------------------

constexpr int32_t kBoardW = 412, kBoardH = 46;
/// The label's middle in the board, left of the sockets.
constexpr double kBoardLabelX = 41;

ArtPicture DrawHistoryBoard() {
  Canvas c(kBoardW, kBoardH);
  cairo_t* cr = c.cr();
  // A lacquered black panel in a gilt frame.
  c.RoundedRect(0, 0, kBoardW, kBoardH, 7);
  c.SetGradient(0, 0, 0, kBoardH, {{0.0, 0xfff0a8}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
  cairo_fill(cr);
  c.RoundedRect(2.5, 2.5, kBoardW - 5, kBoardH - 5, 5);
  c.SetGradient(0, 2, 0, kBoardH - 2, {{0.0, 0x2a2a30}, {0.5, 0x0c0c10}, {1.0, 0x18181c}});
  cairo_fill(cr);
  // The sheen of the glass.
  c.RoundedRect(4, 4, kBoardW - 8, 14, 4);
  c.SetGradient(0, 4, 0, 18, {{0.0, 0xffffff, 0.16}, {1.0, 0xffffff, 0.0}});
  cairo_fill(cr);
  // The label in the left part.
  house::DrawGildedText(c, house::kSerifBold, 13, kBoardLabelX, 21, "LAST", true, 0.8);
  house::DrawGildedText(c, house::kSerifBold, 13, kBoardLabelX, 36, "NUMBERS", true, 0.8);
  // The sockets of the 26 numbers (drawn by the number tiles over them).
  for (int32_t i = 0; i < 26; ++i) {
    const int32_t x = kHistoryFirstX + kHistoryColumnStep * (i % kHistoryColumns) + kHistoryNumberOffsetX -
                      kHistoryBoardX - kHistoryBoardOffsetX;
    const int32_t y = kHistoryRowOriginY[i / kHistoryColumns] + kHistoryNumberOffsetY - kHistoryBoardY;
    c.RoundedRect(x - 0.5, y - 0.5, kHistoryNumberWidth + 1, kHistoryNumberHeight + 1, 3);
    c.SetColour(0x000000, 0.6);
    cairo_fill(cr);
    c.RoundedRect(x + 0.5, y + 0.5, kHistoryNumberWidth - 1, kHistoryNumberHeight - 1, 2.5);
    c.SetColour(0x3a3a44, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  ArtPicture p;
  p.Add(c.ToImage(), kHistoryBoardOffsetX, 0);
  return p;
}

ArtPicture DrawHistoryNumbers() {
  ArtPicture p;
  for (int32_t pocket = 0; pocket < kPocketCount; ++pocket) {
    Canvas c(kHistoryNumberWidth, kHistoryNumberHeight);
    const uint32_t colour = IsRed(pocket) ? kNumberRed : (IsBlack(pocket) ? 0x2a2a2a : 0x149a48);
    c.RoundedRect(0, 0, kHistoryNumberWidth, kHistoryNumberHeight, 3);
    c.SetGradient(0, 0, 0, kHistoryNumberHeight,
                  {{0.0, MixColour(colour, 0xffffff, 0.35)}, {0.5, colour}, {1.0, MixColour(colour, 0x000000, 0.4)}});
    cairo_fill(c.cr());
    c.RoundedRect(0.5, 0.5, kHistoryNumberWidth - 1, kHistoryNumberHeight - 1, 2.5);
    cairo_set_line_width(c.cr(), 1);
    c.SetColour(0xffffff, 0.25);
    cairo_stroke(c.cr());
    CentredText(c, house::kSansBold, 11.5, kHistoryNumberWidth / 2.0, kHistoryNumberHeight / 2.0, PocketName(pocket),
                0xffffff);
    p.Add(c.ToImage(), kHistoryNumberOffsetX, kHistoryNumberOffsetY);
  }
  return p;
}

// --- the croupier's gestures ------------------------------------------------------

/// The croupier's forearm in a black sleeve with a white cuff, reaching from
/// the left edge to the hand at (hx, hy); with `open` the hand is spread flat
/// (the gesture over the layout), otherwise it grips the rake.
void DrawArm(Canvas& c, double sx, double sy, double hx, double hy, bool open) {
  cairo_t* cr = c.cr();
  const double dx = hx - sx, dy = hy - sy, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  // The sleeve tapers from the shoulder to the wrist and bends a little.
  const double wx = hx - ux * 13, wy = hy - uy * 13;
  const double mx = (sx + wx) / 2 + nx * 10, my = (sy + wy) / 2 + ny * 10;
  cairo_new_path(cr);
  cairo_move_to(cr, sx + nx * 19, sy + ny * 19);
  cairo_curve_to(cr, mx + nx * 14, my + ny * 14, wx + nx * 10, wy + ny * 10, wx + nx * 9, wy + ny * 9);
  cairo_line_to(cr, wx - nx * 9, wy - ny * 9);
  cairo_curve_to(cr, wx - nx * 10, wy - ny * 10, mx - nx * 14, my - ny * 14, sx - nx * 19, sy - ny * 19);
  cairo_close_path(cr);
  c.SetGradient(sx + nx * 19, sy + ny * 19, sx - nx * 19, sy - ny * 19,
                {{0.0, 0x4a4a52}, {0.35, 0x1c1c22}, {1.0, 0x050506}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(0x000000, 0.6);
  cairo_stroke(cr);
  // The cuff with a gold link.
  cairo_new_path(cr);
  cairo_move_to(cr, wx + nx * 9, wy + ny * 9);
  cairo_line_to(cr, wx + ux * 6 + nx * 8, wy + uy * 6 + ny * 8);
  cairo_line_to(cr, wx + ux * 6 - nx * 8, wy + uy * 6 - ny * 8);
  cairo_line_to(cr, wx - nx * 9, wy - ny * 9);
  cairo_close_path(cr);
  c.SetGradient(wx + nx * 9, wy + ny * 9, wx - nx * 9, wy - ny * 9, {{0.0, 0xffffff}, {1.0, 0xc8c8c0}});
  cairo_fill(cr);
  cairo_arc(cr, wx + ux * 3 + nx * 3, wy + uy * 3 + ny * 3, 1.6, 0, 2 * M_PI);
  c.SetColour(house::kGold);
  cairo_fill(cr);
  // The hand.
  const double px = hx + ux * 1, py = hy + uy * 1;
  if (open) {
    for (int32_t f = 0; f < 4; ++f) {  // fingers spread forward
      const double spread = (f - 1.5) * 0.22;
      const double fx = std::cos(spread) * ux - std::sin(spread) * uy;
      const double fy = std::sin(spread) * ux + std::cos(spread) * uy;
      const double fl = f == 0 || f == 3 ? 10 : 12.5;
      cairo_new_path(cr);
      cairo_move_to(cr, px + fx * 4 + nx * (f - 1.5) * 3.2, py + fy * 4 + ny * (f - 1.5) * 3.2);
      cairo_line_to(cr, px + fx * (4 + fl) + nx * (f - 1.5) * 3.6, py + fy * (4 + fl) + ny * (f - 1.5) * 3.6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 3.6);
      c.SetColour(0xc88a60);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 2.4);
      c.SetColour(0xe8b48c);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);  // thumb
    cairo_move_to(cr, px + nx * 6, py + ny * 6);
    cairo_line_to(cr, px + ux * 6 + nx * 12, py + uy * 6 + ny * 12);
    cairo_set_line_width(cr, 4);
    c.SetColour(0xd8a07a);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, std::atan2(dy, dx));
  cairo_scale(cr, 1.15, 0.9);
  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetRadial(px - 2, py - 3, 11, {{0.0, 0xf4cfa8}, {0.7, 0xd8a07a}, {1.0, 0x9a6440}});
  cairo_fill(cr);
}

/// The croupier's rake: a long stick with a crossbar at its head.
void DrawRake(Canvas& c, double hx, double hy, double headX, double headY) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, hx - 8, hy);
  cairo_line_to(cr, headX, headY);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c.SetColour(0x4a2a10);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  c.SetColour(0xb07840, 0.8);
  cairo_stroke(cr);
  // The head: a flat blade at right angles to the stick, bent towards the croupier.
  const double dx = headX - hx, dy = headY - hy, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, nx = -uy * 24, ny = ux * 24;
  cairo_new_path(cr);
  cairo_move_to(cr, headX + nx, headY + ny);
  cairo_curve_to(cr, headX + nx * 0.5 + ux * 3, headY + ny * 0.5 + uy * 3, headX - nx * 0.5 + ux * 3,
                 headY - ny * 0.5 + uy * 3, headX - nx, headY - ny);
  cairo_set_line_width(cr, 7);
  c.SetColour(0x2a1608);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  c.SetGradient(headX + nx, headY + ny, headX - nx, headY - ny, {{0.0, 0x8a5a2a}, {0.5, 0xd09a5a}, {1.0, 0x8a5a2a}});
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

/// One cel of a gesture: the picture is drawn in screen coordinates and cut to
/// its bounds by the encoder.
ArtCel GestureCel(double handX, double handY, bool rake, double headX, double headY) {
  Canvas arm(kScreenW, kScreenH);
  const double shoulderX = -40, shoulderY = 150;
  if (rake) DrawRake(arm, handX, handY, headX, headY);
  DrawArm(arm, shoulderX, shoulderY, handX, handY, !rake);
  // The arm and the rake cast their shadow on the felt under them.
  Canvas c(kScreenW, kScreenH);
  house::PaintWithShadow(c, arm, 3, 0.3);
  return {c.ToImage(), 0, 0};
}

ArtPicture DrawSweepGesture() {
  ArtPicture p;
  // The rake goes out over the layout, reaches its far end at the passing cel,
  // and is drawn back towards the zero end.
  for (int32_t i = 0; i < kDealerSweepCels; ++i) {
    double t;
    if (i <= kDealerSweepPassCel) {
      t = static_cast<double>(i) / kDealerSweepPassCel;
    } else {
      t = 1.0 - static_cast<double>(i - kDealerSweepPassCel) / (kDealerSweepCels - 1 - kDealerSweepPassCel);
    }
    const double ease = t * t * (3 - 2 * t);
    const double handX = 45 + ease * 75, handY = 168 - ease * 10;
    const double headX = 90 + ease * 330, headY = 200 - ease * 60;
    ArtCel cel = GestureCel(handX, handY, true, headX, headY);
    p.Add(std::move(cel.image));
  }
  return p;
}

ArtPicture DrawNoMoreBetsGesture() {
  ArtPicture p;
  // The open hand sweeps once across above the layout and back.
  for (int32_t i = 0; i < kDealerNoMoreBetsCels; ++i) {
    const double t = std::sin(M_PI * i / (kDealerNoMoreBetsCels - 1));
    ArtCel cel = GestureCel(70 + 95 * t, 150 - 38 * t + 6 * std::sin(4 * M_PI * i / (kDealerNoMoreBetsCels - 1)),
                            false, 0, 0);
    p.Add(std::move(cel.image));
  }
  return p;
}

const ArtEntry kRouletteArt[] = {
    ArtPictureEntry(kRoomPicture, "Roulette room: the casino round the table", {1, 1, kScreenW, kScreenH}, DrawRoom),
    ArtPictureEntry(kTablePicture, "Roulette table: rail, felt and the double-zero layout", {1, 1, 0, 0}, DrawTable),
    ArtPictureEntry(kSpotShapesPicture, "Roulette spots' click shapes; cel s is spot s", {1, kSpotCount, 0, 0},
                    DrawSpotShapes),
    ArtPictureEntry(kChipPicture, "Roulette colour chips; cels 3c..3c+2 colour c", {1, kChipColours * kChipCelsPerColour,
                    kChipSize, kChipSize + 2}, DrawChips),
    ArtPictureEntry(kWinningSpotMarkerPicture, "Glow round a winning spot's chips", {1, 1, 0, 0}, DrawWinningSpotMarker),
    ArtPictureEntry(kDollyPicture, "Dolly on the winning number", {1, 1, 0, 0}, DrawDolly),
    ArtPictureEntry(kHistoryBoardPicture, "Board of the last 26 numbers", {1, 1, kBoardW, kBoardH}, DrawHistoryBoard),
    ArtPictureEntry(kHistoryNumberPicture, "History board numbers; cel = pocket, 37 = 00",
                    {1, kPocketCount, kHistoryNumberWidth, kHistoryNumberHeight}, DrawHistoryNumbers),
    ArtPictureEntry(kDealerSweepPicture, "Croupier's rake sweeping the lost chips", {1, kDealerSweepCels, 0, 0},
                    DrawSweepGesture),
    ArtPictureEntry(kDealerNoMoreBetsPicture, "Croupier's hand at no more bets", {1, kDealerNoMoreBetsCels, 0, 0},
                    DrawNoMoreBetsGesture),
};

}  // namespace

ART_CATALOGUE(roulette, kRouletteArt);
