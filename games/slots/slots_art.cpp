// The slot machine cabinet: the hall behind it, the chrome cabinet of each
// machine type with its pay table printed on the glass and its reel window,
// the reel symbols (cherries, bars, bells, sevens) on the curved reels, the
// reels spinning, the machine's buttons and the bill acceptor.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "casino/dialogs/TutorialArt.h"
#include "games/slots/SlotsPayGlass.h"
#include "games/slots/SlotsResources.h"
#include "games/slots/rules/SlotsTypes.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace slotsres;

constexpr uint32_t kPaper = 0xf7f1e2;     // the reel strips' printed band
constexpr uint32_t kCherryRed = 0xc8102e;
constexpr uint32_t kLeafGreen = 0x2e8a2a;
constexpr uint32_t kBarBlack = 0x16161c;
constexpr uint32_t kSevenRed = 0xee1c24;
constexpr uint32_t kSevenEdge = 0x10186a;
constexpr uint32_t kMeterRed = 0xff3a20;
constexpr uint32_t kHallWall = 0x5a1030;  // the slot hall's raspberry wall
constexpr uint32_t kHallCarpet = 0x4a0c1c;

/// A chrome band along the light: bright near the top, a dark crease below.
void ChromeBand(Canvas& c, double x, double y, double w, double h, double r) {
  c.SetGradient(x, y, x + w * 0.2, y + h,
                {{0.0, 0x5a5a66}, {0.3, 0xf4f4fa}, {0.5, 0xb4b4c2}, {0.75, 0x6a6a78}, {1.0, 0x2a2a34}});
  c.RoundedRect(x, y, w, h, r);
  cairo_fill(c.cr());
}

// --- the reel symbols ----------------------------------------------------------

void Cherries(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = 0.2 * s;
  const double ax = cx - 0.17 * s, ay = cy + 0.16 * s, bx = cx + 0.17 * s, by = cy + 0.21 * s;
  const double tx = cx + 0.06 * s, ty = cy - 0.36 * s;
  c.SetColour(0x3a5a10);
  cairo_set_line_width(cr, std::max(1.5, 0.05 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, ax, ay - r * 0.8);
  cairo_curve_to(cr, ax, ay - 0.3 * s, tx - 0.1 * s, ty + 0.05 * s, tx, ty);
  cairo_move_to(cr, bx, by - r * 0.8);
  cairo_curve_to(cr, bx + 0.02 * s, by - 0.3 * s, tx + 0.02 * s, ty + 0.15 * s, tx, ty);
  cairo_stroke(cr);
  // The leaf, lit on its upper edge.
  cairo_new_path(cr);
  cairo_move_to(cr, tx, ty);
  cairo_curve_to(cr, tx + 0.12 * s, ty - 0.16 * s, tx + 0.32 * s, ty - 0.1 * s, tx + 0.38 * s, ty + 0.02 * s);
  cairo_curve_to(cr, tx + 0.26 * s, ty + 0.1 * s, tx + 0.1 * s, ty + 0.08 * s, tx, ty);
  house::SetLitGradient(c, tx, ty - 0.16 * s, 0.38 * s, 0.26 * s, kLeafGreen);
  cairo_fill(cr);
  for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    house::DrawCastShadow(c, x + 0.03 * s, y + 0.04 * s, r, r * 0.9, 0.6);
    house::SetLitRadial(c, x, y, r, kCherryRed);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    house::DrawGlint(c, x - r * 0.4, y - r * 0.45, std::max(1.0, r * 0.2));
  }
}

/// One to three BAR plates stacked, on plates of `plate` (black on the classic
/// strips).
void Bars(Canvas& c, double cx, double cy, double s, double w, int count, uint32_t plate = kBarBlack) {
  const double gap = 0.05 * s;
  const double h = count == 1 ? 0.32 * s : count == 2 ? 0.25 * s : 0.2 * s;
  const double total = count * h + (count - 1) * gap;
  for (int i = 0; i < count; ++i) {
    const double y = cy - total / 2 + i * (h + gap);
    const double x = cx - w / 2;
    c.SetColour(0x000000, 0.35);
    c.RoundedRect(x + 2, y + 2, w, h, h * 0.2);
    cairo_fill(c.cr());
    c.SetGradient(x, y, x, y + h, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
    c.RoundedRect(x, y, w, h, h * 0.2);
    cairo_fill(c.cr());
    house::SetLitGradient(c, x + 2, y + 2, w - 4, h - 4, plate);
    c.RoundedRect(x + 2, y + 2, w - 4, h - 4, h * 0.15);
    cairo_fill(c.cr());
    const bool light = (((plate >> 16) & 0xff) + ((plate >> 8) & 0xff) + (plate & 0xff)) > 500;
    house::DrawCentredText(c, house::kSerifBold, h * 0.78, cx, y + h * 0.8, "BAR", light ? 0x101018 : 0xfafaf0);
  }
}

void Bell(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double top = cy - 0.4 * s, bottom = cy + 0.26 * s, half = 0.4 * s;
  house::DrawCastShadow(c, cx + 0.05 * s, bottom + 0.03 * s, half, 0.08 * s, 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half, bottom);
  cairo_curve_to(cr, cx - half * 0.7, bottom - 0.12 * s, cx - half * 0.62, top + 0.3 * s, cx - half * 0.5, top + 0.12 * s);
  cairo_curve_to(cr, cx - half * 0.35, top - 0.02 * s, cx + half * 0.35, top - 0.02 * s, cx + half * 0.5, top + 0.12 * s);
  cairo_curve_to(cr, cx + half * 0.62, top + 0.3 * s, cx + half * 0.7, bottom - 0.12 * s, cx + half, bottom);
  cairo_close_path(cr);
  house::SetLitRadial(c, cx, cy - 0.05 * s, 0.5 * s, 0xe8b41a);
  cairo_fill_preserve(cr);
  c.SetColour(house::kGoldDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The lip and the clapper under it.
  c.SetGradient(cx - half, 0, cx + half, 0, {{0.0, house::kGoldDark}, {0.35, house::kGoldLight}, {1.0, house::kGoldDark}});
  c.RoundedRect(cx - half - 1, bottom - 0.05 * s, 2 * half + 2, 0.09 * s, 0.04 * s);
  cairo_fill(cr);
  house::SetLitRadial(c, cx, bottom + 0.08 * s, 0.08 * s, 0xb88a10);
  cairo_arc(cr, cx, bottom + 0.08 * s, 0.07 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  // The knob on top.
  house::SetLitRadial(c, cx, top, 0.06 * s, 0xe8b41a);
  cairo_arc(cr, cx, top + 0.01 * s, 0.055 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  house::DrawGlint(c, cx - half * 0.3, top + 0.2 * s, std::max(1.0, 0.04 * s));
}

void SevenOf(Canvas& c, double cx, double cy, double s, uint32_t fill, uint32_t edge) {
  const double size = 0.95 * s;
  const double baseline = cy + 0.34 * s;
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, cx - Canvas::TextWidth(house::kSerifBoldItalic, size, "7") / 2 + 2,
             baseline + 2, "7");
  c.SetColour(0x000000, 0.35);
  cairo_fill(c.cr());
  house::DrawCentredText(c, house::kSerifBoldItalic, size, cx, baseline, "7", fill, std::max(2.0, 0.08 * s), edge);
  // A lit edge down the seven's stroke.
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, cx - Canvas::TextWidth(house::kSerifBoldItalic, size, "7") / 2, baseline, "7");
  cairo_clip(c.cr());
  c.SetGradient(cx - 0.3 * s, cy - 0.4 * s, cx + 0.2 * s, cy + 0.3 * s,
                {{0.0, 0xffffff}, {0.4, fill}, {1.0, house::RampOf(fill).deep}});
  cairo_paint_with_alpha(c.cr(), 0.5);
  cairo_reset_clip(c.cr());
}

void Seven(Canvas& c, double cx, double cy, double s) { SevenOf(c, cx, cy, s, kSevenRed, kSevenEdge); }

// --- the video machines' own symbols ------------------------------------------------

/// A cut gem seen from above: the table, the crown's facets lit from the upper
/// left, a glint.
void Diamond(Canvas& c, double cx, double cy, double s, uint32_t colour) {
  cairo_t* cr = c.cr();
  const double w = 0.44 * s, top = cy - 0.3 * s, girdle = cy - 0.08 * s, tip = cy + 0.4 * s;
  const house::Ramp ramp = house::RampOf(colour);
  house::DrawCastShadow(c, cx + 0.04 * s, tip - 0.04 * s, w * 0.6, 0.06 * s, 0.8);
  const double pts[][2] = {{cx - w * 0.55, top}, {cx + w * 0.55, top}, {cx + w, girdle}, {cx, tip}, {cx - w, girdle}};
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (int i = 1; i < 5; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - w, top, 2 * w, tip - top, colour);
  cairo_fill(cr);
  // Facets: the crown's band and the pavilion's two halves.
  auto facet = [&](std::initializer_list<std::pair<double, double>> poly, uint32_t tone, double alpha) {
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [x, y] : poly) {
      if (first) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
      first = false;
    }
    cairo_close_path(cr);
    c.SetColour(tone, alpha);
    cairo_fill(cr);
  };
  facet({{cx - w * 0.55, top}, {cx - w * 0.2, girdle}, {cx - w, girdle}}, ramp.shine, 0.7);
  facet({{cx - w * 0.2, girdle}, {cx + w * 0.2, girdle}, {cx, top}}, ramp.lit, 0.6);
  facet({{cx + w * 0.55, top}, {cx + w, girdle}, {cx + w * 0.2, girdle}}, ramp.shade, 0.6);
  facet({{cx - w, girdle}, {cx - w * 0.2, girdle}, {cx, tip}}, ramp.lit, 0.45);
  facet({{cx + w, girdle}, {cx + w * 0.2, girdle}, {cx, tip}}, ramp.deep, 0.55);
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  for (int i = 1; i < 5; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  c.SetColour(ramp.deep);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  house::DrawGlint(c, cx - w * 0.45, top + 0.05 * s, std::max(1.0, 0.05 * s));
}

/// A five-pointed star, domed by its light.
void Star(Canvas& c, double cx, double cy, double s, uint32_t colour) {
  cairo_t* cr = c.cr();
  const double outer = 0.46 * s, inner = 0.2 * s;
  house::DrawCastShadow(c, cx + 0.04 * s, cy + 0.38 * s, outer * 0.7, 0.06 * s, 0.8);
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  house::SetLitRadial(c, cx, cy, outer, colour);
  cairo_fill_preserve(cr);
  c.SetColour(house::RampOf(colour).deep);
  cairo_set_line_width(cr, std::max(1.0, 0.03 * s));
  cairo_stroke(cr);
  house::DrawGlint(c, cx - 0.1 * s, cy - 0.16 * s, std::max(1.0, 0.05 * s));
}

/// A round gold token with a word on it ("2X", "3X").
void Token(Canvas& c, double cx, double cy, double s, const char* word, uint32_t colour) {
  cairo_t* cr = c.cr();
  const double r = 0.44 * s;
  house::DrawCastShadow(c, cx + 0.03 * s, cy + 0.05 * s, r, r * 0.95, 0.8);
  c.SetGradient(cx - r, cy - r, cx + r, cy + r, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  house::SetLitRadial(c, cx, cy, r * 0.82, colour);
  cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * M_PI);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSansBold, 0.5 * s, cx, cy + 0.18 * s, word, 0xffffff, std::max(1.5, 0.05 * s), 0x101010);
  house::DrawGlint(c, cx - r * 0.5, cy - r * 0.5, std::max(1.0, 0.04 * s));
}

/// A playing card standing on the reel: its rank and suit.
void CardFace(Canvas& c, double cx, double cy, double s, const char* rank, int suit) {
  cairo_t* cr = c.cr();
  const double w = 0.62 * s, h = 0.86 * s, x = cx - w / 2, y = cy - h / 2;
  c.SetColour(0x000000, 0.35);
  c.RoundedRect(x + 2, y + 2, w, h, 0.08 * s);
  cairo_fill(cr);
  c.SetGradient(x, y, x + w, y + h, {{0.0, 0xffffff}, {1.0, 0xdcd6c8}});
  c.RoundedRect(x, y, w, h, 0.08 * s);
  cairo_fill(cr);
  const bool red = suit == house::kSuitHearts || suit == house::kSuitDiamonds;
  const uint32_t ink = red ? 0xc8102e : 0x101018;
  house::DrawCentredText(c, house::kSerifBold, 0.42 * s, cx, cy + 0.02 * s, rank, ink);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 0.25 * s);
  cairo_new_path(cr);
  house::SuitPath(cr, suit, 0.24 * s);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  c.SetColour(ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// A big suit on its own (the flush's heart).
void Suit(Canvas& c, double cx, double cy, double s, int suit, uint32_t colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_new_path(cr);
  house::SuitPath(cr, suit, 0.8 * s);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  house::SetLitRadial(c, 0, 0, 0.45 * s, colour);
  cairo_fill_preserve(cr);
  c.SetColour(house::RampOf(colour).deep);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  house::DrawGlint(c, cx - 0.14 * s, cy - 0.14 * s, std::max(1.0, 0.05 * s));
}

/// A chili pepper leaning to the right, its green stalk on top.
void Pepper(Canvas& c, double cx, double cy, double s, uint32_t colour) {
  cairo_t* cr = c.cr();
  house::DrawCastShadow(c, cx + 0.05 * s, cy + 0.36 * s, 0.3 * s, 0.05 * s, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.2 * s, cy - 0.28 * s);
  cairo_curve_to(cr, cx + 0.05 * s, cy - 0.36 * s, cx + 0.3 * s, cy - 0.2 * s, cx + 0.22 * s, cy + 0.05 * s);
  cairo_curve_to(cr, cx + 0.14 * s, cy + 0.3 * s, cx - 0.02 * s, cy + 0.42 * s, cx - 0.24 * s, cy + 0.44 * s);
  cairo_curve_to(cr, cx - 0.08 * s, cy + 0.26 * s, cx - 0.02 * s, cy + 0.05 * s, cx - 0.12 * s, cy - 0.1 * s);
  cairo_curve_to(cr, cx - 0.2 * s, cy - 0.18 * s, cx - 0.26 * s, cy - 0.22 * s, cx - 0.2 * s, cy - 0.28 * s);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 0.26 * s, cy - 0.36 * s, 0.56 * s, 0.8 * s, colour);
  cairo_fill_preserve(cr);
  c.SetColour(house::RampOf(colour).deep);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  c.SetColour(kLeafGreen);
  cairo_set_line_width(cr, std::max(2.0, 0.07 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 0.16 * s, cy - 0.28 * s);
  cairo_curve_to(cr, cx - 0.2 * s, cy - 0.4 * s, cx - 0.1 * s, cy - 0.46 * s, cx - 0.02 * s, cy - 0.44 * s);
  cairo_stroke(cr);
  house::DrawGlint(c, cx + 0.06 * s, cy - 0.18 * s, std::max(1.0, 0.05 * s));
}

constexpr uint32_t kFlagRed = 0xd41020, kFlagWhite = 0xf4f4f8, kFlagBlue = 0x1a3aa8;

/// The symbols of the video machines, by type and symbol (the top prize is
/// symbol 0 on every one of them).
void VideoSymbol(Canvas& c, int32_t type, int32_t symbol, double cx, double cy, double s, double width) {
  auto bars = [&](int count, uint32_t plate = kBarBlack) { Bars(c, cx, cy, s, width, count, plate); };
  switch (type) {
    case 13: {  // Red Cherry: the cherry, the seven, three, two and one bars
      if (symbol == 0) Cherries(c, cx, cy + 0.04 * s, s * 1.1);
      else if (symbol == 1) Seven(c, cx, cy, s);
      else bars(5 - symbol);
      break;
    }
    case 14: {  // Tavlo Flush: ace down to nine, and the heart
      static const char* const kRanks[] = {"A", "K", "Q", "J", "10", "9"};
      static const int kSuits[] = {house::kSuitSpades, house::kSuitHearts, house::kSuitDiamonds, house::kSuitClubs,
                                   house::kSuitSpades, house::kSuitHearts};
      if (symbol < 6) CardFace(c, cx, cy, s, kRanks[symbol], kSuits[symbol]);
      else Suit(c, cx, cy, s, house::kSuitHearts, 0xd41020);
      break;
    }
    case 15:  // Red, White & Blue: the three sevens, the three bars
    case 16: {  // the same, under the double token
      static const uint32_t kColours[] = {kFlagRed, kFlagWhite, kFlagBlue};
      const int32_t k = type == 16 ? symbol - 1 : symbol;
      if (type == 16 && symbol == 0) Token(c, cx, cy, s, "2X", kFlagBlue);
      else if (k < 3) SevenOf(c, cx, cy, s, kColours[k], k == 1 ? 0xc8102e : 0x0a0a3a);
      else if (k < 6) bars(1, kColours[k - 3]);
      // Type 15's strip has six symbols: its seventh cel stays a bare band.
      break;
    }
    case 17: {  // Double Diamond: the token, the seven, one to three bars, the cherry
      if (symbol == 0) {
        Diamond(c, cx - 0.16 * s, cy, s * 0.7, 0x3aa0ff);
        Diamond(c, cx + 0.16 * s, cy, s * 0.7, 0x3aa0ff);
      } else if (symbol == 1) Seven(c, cx, cy, s);
      else if (symbol <= 4) bars(symbol - 1);
      else Cherries(c, cx, cy, s);
      break;
    }
    case 18: {  // Triple Diamond
      if (symbol == 0) {
        Diamond(c, cx, cy - 0.14 * s, s * 0.55, 0x3aa0ff);
        Diamond(c, cx - 0.22 * s, cy + 0.1 * s, s * 0.55, 0x3aa0ff);
        Diamond(c, cx + 0.22 * s, cy + 0.1 * s, s * 0.55, 0x3aa0ff);
      } else if (symbol == 1) Seven(c, cx, cy, s);
      else bars(symbol - 1);
      break;
    }
    case 19: {  // Triple Play: the seven, the triple token, three to one bars, the cherry
      if (symbol == 0) Seven(c, cx, cy, s);
      else if (symbol == 1) Token(c, cx, cy, s, "3X", 0x2a8a2a);
      else if (symbol <= 4) bars(5 - symbol);
      else Cherries(c, cx, cy, s);
      break;
    }
    case 20: {  // Wild Peppers: the red chili, the green, yellow and orange, one to three bars
      static const uint32_t kPeppers[] = {0xe01a10, 0x2aa02a, 0xf0c810, 0xff7a10};
      if (symbol < 4) Pepper(c, cx, cy, s, kPeppers[symbol]);
      else bars(symbol - 3, 0x5a1a08);
      break;
    }
    case 21: {  // Diamond Frenzy: the diamond, the gold seven, the bell, one to three bars
      if (symbol == 0) Diamond(c, cx, cy, s * 1.1, 0x3aa0ff);
      else if (symbol == 1) SevenOf(c, cx, cy, s, 0xf0c020, 0x5a3a00);
      else if (symbol == 2) Bell(c, cx, cy, s);
      else bars(symbol - 2, 0x1a2a5a);
      break;
    }
    default: {  // All Stars: gold, silver, red and blue stars, three to one bars
      static const uint32_t kStars[] = {0xf0c020, 0xd8d8e4, 0xe02030, 0x2a5ae0};
      if (symbol < 4) Star(c, cx, cy, s, kStars[symbol]);
      else bars(7 - symbol, 0x0a1a4a);
      break;
    }
  }
}

/// Symbol 0 is the strip's blank; 1 cherries, 2..4 one to three bars, 5 the
/// bell, 6 the red seven.
void Symbol(Canvas& c, int32_t symbol, double cx, double cy, double s, double width) {
  switch (symbol) {
    case 1: Cherries(c, cx, cy, s); break;
    case 2:
    case 3:
    case 4: Bars(c, cx, cy, s, width, symbol - 1); break;
    case 5: Bell(c, cx, cy, s); break;
    case 6: Seven(c, cx, cy, s); break;
    default: break;
  }
}

/// A symbol of a type: the classic strip's for types 0..12, the video
/// machine's own for the others.
void TypeSymbol(Canvas& c, int32_t type, int32_t symbol, double cx, double cy, double s, double width) {
  if (slots::IsVideo(type)) VideoSymbol(c, type, symbol, cx, cy, s, width);
  else Symbol(c, symbol, cx, cy, s, width);
}

/// The drum's curve over one cell: the cell spans rows `from`..`to` of the
/// three visible rows (0 top), darkening towards the window's edges.
void DrumShade(Canvas& c, double w, double h, double from, double to) {
  auto alpha = [](double row) {
    const double u = (row - 1.5) / 1.5;
    return 0.62 * u * u;
  };
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    cairo_pattern_add_color_stop_rgba(p, t, 0.04, 0.02, 0.09, alpha(from + (to - from) * t));
  }
  cairo_set_source(c.cr(), p);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  // The lamp above the glass lights the drums' left side a little.
  c.SetGradient(0, 0, w, 0, {{0.0, house::kLampTone}, {1.0, house::kShadeTone}});
  c.Rect(0, 0, w, h);
  cairo_clip(c.cr());
  cairo_paint_with_alpha(c.cr(), 0.08);
  cairo_reset_clip(c.cr());
}

void PaperBand(Canvas& c, double w, double h) {
  c.SetGradient(0, 0, w, 0, {{0.0, 0xd8d0be}, {0.2, kPaper}, {0.8, kPaper}, {1.0, 0xc8c0ae}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
}

/// The look of a video machine: its screen's colours, the neon of its trim,
/// and what its screen's backdrop shows.
enum class Backdrop { kRays, kFelt, kStripes, kStarField, kSparkles, kFlames, kSpots };
struct VideoLook {
  uint32_t screen;  // the screen's backdrop
  uint32_t neon;    // the trim and the title's glow
  Backdrop backdrop;
};
constexpr VideoLook kVideoLooks[slots::kVideoTypeCount] = {
    {0x6a0610, 0xff3040, Backdrop::kRays},      {0x0d5c2e, 0xffd040, Backdrop::kFelt},
    {0x0a1a6a, 0xff3030, Backdrop::kStripes},   {0x0a1a6a, 0xffffff, Backdrop::kStarField},
    {0x101828, 0x60d0ff, Backdrop::kSparkles},  {0x1a1030, 0x80e0ff, Backdrop::kSparkles},
    {0x0a3a2a, 0xffd040, Backdrop::kSpots},     {0x7a1a00, 0xffa020, Backdrop::kFlames},
    {0x3a0a4a, 0xff60ff, Backdrop::kRays},      {0x0a0a3a, 0xffd040, Backdrop::kStarField},
};
const VideoLook& VideoLookOf(int32_t type) { return kVideoLooks[slots::IsVideo(type) ? type - slots::kFirstVideoType : 0]; }

/// Mixes two colours: t 0 is a, 1 is b.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
    return static_cast<uint32_t>(std::lround(x)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

/// A video reel: a lit panel on the screen, pale in the middle, the screen's
/// colour at its sides.
void ScreenBand(Canvas& c, int32_t type, double w, double h) {
  const uint32_t screen = VideoLookOf(type).screen;
  const uint32_t pale = Mix(screen, 0xffffff, 0.88);
  c.SetGradient(0, 0, w, 0, {{0.0, Mix(screen, 0xffffff, 0.45)}, {0.18, pale}, {0.82, pale}, {1.0, Mix(screen, 0xffffff, 0.35)}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
}

void ReelBand(Canvas& c, int32_t type, double w, double h) {
  if (slots::IsVideo(type)) ScreenBand(c, type, w, h);
  else PaperBand(c, w, h);
}

/// The screen's glass over a video reel: its rows fading into the screen's
/// colour at the window's top and bottom, fine scan lines.
void ScreenShade(Canvas& c, int32_t type, double w, double h, double from, double to) {
  const uint32_t screen = VideoLookOf(type).screen;
  const double r = ((screen >> 16) & 0xff) / 255.0, g = ((screen >> 8) & 0xff) / 255.0, b = (screen & 0xff) / 255.0;
  auto alpha = [](double row) {
    const double u = (row - 1.5) / 1.5;
    return 0.45 * u * u * u * u;
  };
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    cairo_pattern_add_color_stop_rgba(p, t, r * 0.5, g * 0.5, b * 0.5, alpha(from + (to - from) * t));
  }
  cairo_set_source(c.cr(), p);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
  for (int y = 1; y < h; y += 3) c.FillPixels(0, y, static_cast<int32_t>(w), 1, 0x000000, 0.05);
}

/// What a video screen shows behind its tables and reels (below).
void DrawBackdrop(Canvas& c, int32_t type, double x, double y, double w, double h);

void CellShade(Canvas& c, int32_t type, double w, double h, double from, double to) {
  if (slots::IsVideo(type)) ScreenShade(c, type, w, h, from, to);
  else DrumShade(c, w, h, from, to);
}

/// The symbols of a type: one loop per row of the window (the drum's curve
/// differs), one cel per symbol.
template <int Type>
ArtPicture DrawSymbols() {
  const int32_t h = CellHeight(Type);
  ArtPicture p;
  for (int row = 0; row < 3; ++row) {
    p.NewLoop();
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
      Canvas c(kReelWidth, h);
      ReelBand(c, Type, kReelWidth, h);
      TypeSymbol(c, Type, symbol, kReelWidth / 2.0, h / 2.0, std::min(h - 6.0, kReelWidth - 14.0), kReelWidth - 14.0);
      CellShade(c, Type, kReelWidth, h, row, row + 1);
      p.Add(c.ToImage());
    }
  }
  return p;
}

/// A reel turning: the symbols streaked down the drum, a cel further each time.
template <int Type>
ArtPicture DrawSpin() {
  const int32_t h = CellHeight(Type);
  const int32_t tall = 3 * h;
  constexpr int32_t kClassicOrder[] = {1, 6, 0, 3, 5, 0, 2, 4};
  constexpr int32_t kVideoOrder[] = {0, 3, 1, 4, 2, 5, 6, 1};
  const int32_t* kOrder = slots::IsVideo(Type) ? kVideoOrder : kClassicOrder;
  constexpr int32_t kOrderCount = 8;
  ArtPicture p;
  for (int cel = 0; cel < kSpinCels; ++cel) {
    Canvas c(kReelWidth, tall);
    ReelBand(c, Type, kReelWidth, tall);
    const double period = static_cast<double>(kOrderCount) * h;
    const double offset = cel * period / kSpinCels;
    constexpr int kStreaks = 7;
    for (int k = 0; k < kStreaks; ++k) {
      cairo_push_group(c.cr());
      for (int j = 0; j < kOrderCount; ++j) {
        const double y = std::fmod(j * h + offset + k * 3.0, period);
        for (const double at : {y, y - period}) {
          if (at > -h && at < tall) {
            const int32_t symbol = kOrder[j] % (slots::IsVideo(Type) ? slots::MachineTypeOf(Type).stopsPerReel : 7);
            TypeSymbol(c, Type, symbol, kReelWidth / 2.0, at + h / 2.0, std::min(h - 6.0, kReelWidth - 14.0),
                       kReelWidth - 14.0);
          }
        }
      }
      cairo_pop_group_to_source(c.cr());
      cairo_paint_with_alpha(c.cr(), 0.22);
    }
    CellShade(c, Type, kReelWidth, tall, 0, 3);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the cabinet ------------------------------------------------------------------

struct CabinetLook {
  uint32_t glass;   // the pay glass's backing
  uint32_t accent;  // the trim around the reel window and the title
};
constexpr CabinetLook kLooks[slots::kTypeCount] = {
    {0x0c2a7a, 0xc8102e}, {0x5a0a10, 0xd9a520}, {0x1a4a18, 0xe8b000}, {0x3a1a5a, 0x40c040},
    {0x5a0a3a, 0xe85aa0}, {0x0a3a4a, 0xe8b000}, {0x2a0a5a, 0x30a0ff}, {0x1a5a1a, 0xa040e0},
    {0x0a4a2a, 0xe8d040}, {0x0a2a5a, 0xe8e8f0}, {0x4a2a0a, 0xff6a20}, {0x100a40, 0xffd040},
    {0x100a40, 0xffd040}, {0x6a0a0a, 0xffffff}, {0x0a0a4a, 0xd9a520}, {0x0a1a6a, 0xd41020},
    {0x0a1a6a, 0xd41020}, {0x1a1a2a, 0x60d0ff}, {0x1a1a2a, 0x80e0ff}, {0x2a0a4a, 0xffd040},
    {0x1a3a0a, 0xe83010}, {0x2a0a3a, 0x80e0ff}, {0x0a0a3a, 0xffd040},
};

/// The pattern of a classic row as three small symbols ("any" printed).
void PatternCell(Canvas& c, const int8_t pattern[3], double x, double y, double cell) {
  for (int reel = 0; reel < 3; ++reel) {
    const double cx = x + reel * cell + cell / 2, cy = y + cell / 2;
    if (pattern[reel] == slots::kAny) {
      house::DrawCentredText(c, house::kSansBold, cell * 0.42, cx, cy + cell * 0.16, "ANY", 0xfff0c0, 1.5, 0x000000);
    } else {
      Symbol(c, pattern[reel], cx, cy, cell - 2, cell - 3);
    }
  }
}

/// A video machine's row as its screen shows it: the symbols of an exact row,
/// the set of a mixed one marked "MIX", "ANY" where any symbol goes; a row of
/// two layouts shows both, small.
void VideoPatternCell(Canvas& c, int32_t type, int32_t row, double x, double y, double cell) {
  const slots::OutcomeRow& r = slots::VideoRulesOf(type).row[row];
  auto layout = [&](const slots::Layout& l, double left, double width) {
    const double w = width / 3, size = std::min(w, cell);
    auto sym = [&](int reel, int symbol) {
      VideoSymbol(c, type, symbol, left + reel * w + w / 2, y + cell / 2, size - 2, size - 3);
    };
    auto any = [&](int reel) {
      house::DrawCentredText(c, house::kSansBold, size * 0.42, left + reel * w + w / 2, y + cell / 2 + size * 0.16, "ANY", 0xfff0c0,
             1.5, 0x000000);
    };
    switch (l.kind) {
      case slots::Placement::kExact: sym(0, l.a), sym(1, l.b), sym(2, l.c); break;
      case slots::Placement::kMixed:
      case slots::Placement::kMixedNoSequence:
        sym(0, l.a), sym(1, l.b), sym(2, l.c);
        house::DrawCentredText(c, house::kSansBold, cell * 0.4, left + width / 2, y + cell - 1, "MIX", 0x80ffff, 2, 0x000000);
        break;
      case slots::Placement::kTwoOf: sym(0, l.a), sym(1, l.a), any(2); break;
      default: sym(0, l.a), any(1), any(2); break;
    }
  };
  const double width = 3 * cell;
  if (r.half) {
    layout(r.first, x, width / 2);
    layout(r.second, x + width / 2, width / 2);
  } else {
    layout(r.first, x, width);
  }
}

/// The pay table printed on the glass: the rows in two columns, each with the
/// pays by coins bet (or one pay a line on the three-line machines).
template <int Type>
void PayGlass(Canvas& c, const CabinetLook& look) {
  if constexpr (Type >= slots::kFirstVideoType) {
    DrawBackdrop(c, Type, kPayX, kPayY, kPayW, kPayH);
    c.SetColour(0x000000, 0.45);
    c.RoundedRect(kPayX, kPayY, kPayW, kPayH, 8);
    cairo_fill(c.cr());
  } else {
    c.SetGradient(kPayX, kPayY, kPayX, kPayY + kPayH, {{0.0, look.glass}, {1.0, house::RampOf(look.glass).deep}});
    c.RoundedRect(kPayX, kPayY, kPayW, kPayH, 8);
    cairo_fill(c.cr());
  }
  c.SetColour(house::kGold);
  cairo_set_line_width(c.cr(), 2);
  c.RoundedRect(kPayX + 1, kPayY + 1, kPayW - 2, kPayH - 2, 8);
  cairo_stroke(c.cr());
  const slots::MachineType& mt = slots::MachineTypeOf(Type);
  const int32_t rows = slots::PayRowCount(Type);
  const bool perLine = slots::IsThreeLine(Type);
  const int32_t columns = perLine ? 1 : mt.maxCoins;
  const double colW = kPayW / 2.0;
  const double cell = kPayRowH - 3;
  for (int half = 0; half < 2; ++half) {
    const double x0 = kPayX + half * colW;
    const double payX = x0 + 12 + 3 * cell + 10;
    const double payW = (colW - (payX - x0) - 10) / columns;
    for (int k = 0; k < columns; ++k) {
      const std::string head = perLine ? "A LINE" : std::to_string(k + 1) + (k == 0 ? " COIN" : " COINS");
      house::DrawCentredText(c, house::kSansBold, 10, payX + payW * (k + 0.5), kPayY + 14, head, house::kGoldLight);
    }
    for (int i = 0; i < kPayRowsPerColumn; ++i) {
      const int32_t place = half * kPayRowsPerColumn + i;  // the top prize first
      if (place >= rows) break;
      const int32_t row = slots::IsVideo(Type) ? place : rows - 1 - place;
      const double y = kPayY + kPayHeaderH + i * kPayRowH;
      if (slots::IsClassic(Type)) {
        PatternCell(c, slots::ClassicRulesOf(Type).patterns[row], x0 + 12, y + 1, cell);
      } else {
        VideoPatternCell(c, Type, row, x0 + 12, y + 1, cell);
      }
      for (int k = 0; k < columns; ++k) {
        const int32_t pays = slots::RowPay(Type, row, k + 1);
        const bool top = slots::IsJackpotRow(Type, row);
        house::DrawCentredText(c, house::kSansBold, 13, payX + payW * (k + 0.5), y + cell * 0.78, std::to_string(pays),
               top ? 0xff4040 : 0xfff23a, 2, 0x000000);
      }
    }
  }
  // The glass's sheen across the upper left.
  c.SetColour(0xffffff);
  cairo_move_to(c.cr(), kPayX + 20, kPayY + 2);
  cairo_line_to(c.cr(), kPayX + 150, kPayY + 2);
  cairo_line_to(c.cr(), kPayX + 60, kPayY + kPayH - 2);
  cairo_line_to(c.cr(), kPayX + 4, kPayY + kPayH - 2);
  cairo_close_path(c.cr());
  cairo_clip(c.cr());
  cairo_paint_with_alpha(c.cr(), 0.07);
  cairo_reset_clip(c.cr());
}

void MeterWindow(Canvas& c, double x, const char* caption) {
  ChromeBand(c, x - 3, kMeterY - 3, kMeterW + 6, kMeterH + 6, 5);
  c.SetGradient(x, kMeterY, x, kMeterY + kMeterH, {{0.0, 0x0c0202}, {1.0, 0x2a0808}});
  c.RoundedRect(x, kMeterY, kMeterW, kMeterH, 4);
  cairo_fill(c.cr());
  cairo_new_path(c.cr());
  c.TextPath(house::kSansBold, 10, x + 7, kMeterY + 15, caption);
  c.SetColour(0xffd040);
  cairo_fill(c.cr());
}

/// The pattern each classic cabinet's body carries, in its accent colour.
enum class Motif { kStars, kDiamonds, kZebra, kDots, kChecks, kChevrons, kWaves, kSpots, kDollars, kFeathers, kBolts, kRays };
constexpr Motif kMotifs[slots::kClassicTypeCount] = {
    Motif::kStars, Motif::kDiamonds, Motif::kZebra,   Motif::kDots,     Motif::kChecks, Motif::kChevrons, Motif::kWaves,
    Motif::kSpots, Motif::kDollars,  Motif::kFeathers, Motif::kBolts,   Motif::kRays,   Motif::kRays};

void BodyPattern(Canvas& c, Motif motif, double x, double y, double w, double h, uint32_t colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.RoundedRect(x, y, w, h, 14);
  cairo_clip(cr);
  cairo_push_group(cr);
  c.SetColour(colour);
  cairo_set_line_width(cr, 3);
  switch (motif) {
    case Motif::kStars:
      for (double yy = y + 20; yy < y + h; yy += 40)
        for (double xx = x + 20 + std::fmod(yy, 80) / 2; xx < x + w; xx += 40) Star(c, xx, yy, 22, colour);
      break;
    case Motif::kDiamonds:
      for (double yy = y; yy < y + h; yy += 30)
        for (double xx = x + std::fmod(yy, 60) / 2; xx < x + w; xx += 30) {
          cairo_move_to(cr, xx, yy - 12), cairo_line_to(cr, xx + 9, yy), cairo_line_to(cr, xx, yy + 12);
          cairo_line_to(cr, xx - 9, yy), cairo_close_path(cr);
        }
      cairo_fill(cr);
      break;
    case Motif::kZebra:
      for (double xx = x - h; xx < x + w; xx += 34) {
        cairo_move_to(cr, xx, y + h);
        cairo_curve_to(cr, xx + h * 0.3, y + h * 0.6, xx + h * 0.2, y + h * 0.3, xx + h * 0.55, y);
        cairo_line_to(cr, xx + h * 0.55 + 14, y);
        cairo_curve_to(cr, xx + h * 0.2 + 14, y + h * 0.3, xx + h * 0.3 + 10, y + h * 0.6, xx + 12, y + h);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    case Motif::kDots:
    case Motif::kSpots:
      for (double yy = y + 12; yy < y + h; yy += 26)
        for (double xx = x + 12 + std::fmod(yy, 52) / 2; xx < x + w; xx += 26) {
          const double r = motif == Motif::kDots ? 5 : 4 + std::fmod(xx * 7 + yy * 3, 7);
          cairo_new_sub_path(cr);
          cairo_arc(cr, xx, yy, r, 0, 2 * M_PI);
        }
      cairo_fill(cr);
      break;
    case Motif::kChecks:
      for (double yy = y; yy < y + h; yy += 20)
        for (double xx = x + (static_cast<int>((yy - y) / 20) % 2) * 20; xx < x + w; xx += 40) c.Rect(xx, yy, 20, 20);
      cairo_fill(cr);
      break;
    case Motif::kChevrons:
    case Motif::kFeathers:
      for (double yy = y; yy < y + h + 30; yy += 22)
        for (double xx = x; xx < x + w; xx += 44) {
          cairo_move_to(cr, xx, yy), cairo_line_to(cr, xx + 22, yy - (motif == Motif::kFeathers ? 16 : 11));
          cairo_line_to(cr, xx + 44, yy);
        }
      cairo_stroke(cr);
      break;
    case Motif::kWaves:
      for (double yy = y; yy < y + h; yy += 18) {
        cairo_move_to(cr, x, yy);
        for (double xx = x; xx < x + w; xx += 24) cairo_curve_to(cr, xx + 6, yy - 7, xx + 18, yy + 7, xx + 24, yy);
      }
      cairo_stroke(cr);
      break;
    case Motif::kDollars:
      for (double yy = y + 28; yy < y + h; yy += 38)
        for (double xx = x + 16 + std::fmod(yy, 76) / 2; xx < x + w; xx += 38) {
          cairo_new_path(cr);
          c.TextPath(house::kSerifBold, 26, xx - 7, yy, "$");
          cairo_fill(cr);
        }
      break;
    case Motif::kBolts:
      for (double yy = y; yy < y + h; yy += 46)
        for (double xx = x + std::fmod(yy, 92) / 2; xx < x + w; xx += 46) {
          cairo_move_to(cr, xx + 8, yy), cairo_line_to(cr, xx, yy + 18), cairo_line_to(cr, xx + 8, yy + 18);
          cairo_line_to(cr, xx + 2, yy + 36), cairo_line_to(cr, xx + 16, yy + 14), cairo_line_to(cr, xx + 8, yy + 14);
          cairo_line_to(cr, xx + 14, yy), cairo_close_path(cr);
        }
      cairo_fill(cr);
      break;
    case Motif::kRays:
      for (int i = 0; i < 36; i += 2) {
        const double a0 = i * M_PI / 18, a1 = (i + 1) * M_PI / 18, cx = x + w / 2, cy = y + h * 0.55, r = w;
        cairo_move_to(cr, cx, cy), cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1)), cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.16);
  cairo_restore(cr);
}

/// The coin tray in the cabinet's lower left: a chrome lip round a dark well,
/// the chute's mouth at its top.
void CoinTrayWell(Canvas& c) {
  ChromeBand(c, kTrayX - 4, kTrayY - 4, kTrayW + 8, kTrayH + 8, 10);
  c.SetGradient(0, kTrayY, 0, kTrayY + kTrayH, {{0.0, 0x040406}, {0.7, 0x1a1a22}, {1.0, 0x3a3a46}});
  c.RoundedRect(kTrayX, kTrayY, kTrayW, kTrayH, 8);
  cairo_fill(c.cr());
  c.SetColour(0x000000);
  c.RoundedRect(kTrayX + kTrayW / 2.0 - 26, kTrayY + 2, 52, 8, 3);
  cairo_fill(c.cr());
  c.SetColour(0xffffff, 0.18);
  c.RoundedRect(kTrayX + 4, kTrayY + kTrayH - 9, kTrayW - 8, 5, 2);
  cairo_fill(c.cr());
}

/// A transparent window cut through the picture (what lies under it shows).
void CutWindow(Canvas& c, double x, double y, double w, double h) {
  cairo_save(c.cr());
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
  c.Rect(x, y, w, h);
  cairo_fill(c.cr());
  cairo_restore(c.cr());
}

/// A round side panel with its lettering.
void Medallion(Canvas& c, double cx, double cy, double r, uint32_t accent, const std::string& big,
               const std::string& small) {
  house::SetLitRadial(c, cx, cy, r + 2, accent);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  c.SetColour(house::kGold);
  cairo_set_line_width(c.cr(), 3);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(c.cr());
  if (!big.empty()) house::DrawCentredText(c, house::kSerifBold, big.size() > 2 ? 18 : 34, cx, cy + 8, big, 0xffffff, 3, 0x000000);
  if (!small.empty()) house::DrawCentredText(c, house::kSansBold, 10, cx, cy + 24, small, 0xffffff, 2, 0x000000);
}

/// The neon letters of a video machine's title: a wide soft glow, then a
/// white-hot core.
void NeonText(Canvas& c, double size, double cx, double baseline, const std::string& text, uint32_t neon) {
  cairo_t* cr = c.cr();
  const char* face = house::kSerifBoldItalic;
  const double x = cx - Canvas::TextWidth(face, size, text) / 2;
  for (const auto& [width, alpha] : {std::pair{9.0, 0.18}, std::pair{5.0, 0.35}, std::pair{2.5, 0.9}}) {
    cairo_new_path(cr);
    c.TextPath(face, size, x, baseline, text);
    c.SetColour(neon, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  c.TextPath(face, size, x, baseline, text);
  c.SetColour(Mix(neon, 0xffffff, 0.75));
  cairo_fill(cr);
}

/// What a video screen shows behind its tables and reels.
void DrawBackdrop(Canvas& c, int32_t type, double x, double y, double w, double h) {
  const VideoLook& look = VideoLookOf(type);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.RoundedRect(x, y, w, h, 8);
  cairo_clip(cr);
  c.SetRadial(x + w / 2, y + h / 2, std::max(w, h) * 0.7,
              {{0.0, house::RampOf(look.screen).lit}, {0.6, look.screen}, {1.0, house::RampOf(look.screen).deep}});
  c.Rect(x, y, w, h);
  cairo_fill(cr);
  cairo_push_group(cr);
  const uint32_t ink = Mix(look.screen, 0xffffff, 0.5);
  c.SetColour(ink);
  switch (look.backdrop) {
    case Backdrop::kRays:
      for (int i = 0; i < 48; i += 2) {
        const double a0 = i * M_PI / 24, a1 = (i + 1) * M_PI / 24, cx = x + w / 2, cy = y + h / 2, r = w;
        cairo_move_to(cr, cx, cy), cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1)), cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    case Backdrop::kFelt:
      for (int i = 0; i < 4; ++i) {
        for (double yy = y + 14; yy < y + h; yy += 34)
          for (double xx = x + 14 + i * 24 + std::fmod(yy, 68); xx < x + w; xx += 96) {
            cairo_save(cr);
            cairo_translate(cr, xx, yy);
            cairo_new_path(cr);
            house::SuitPath(cr, i, 14);
            cairo_fill(cr);
            cairo_restore(cr);
          }
      }
      break;
    case Backdrop::kStripes:
      for (double yy = y; yy < y + h; yy += 24) {
        c.SetColour(yy - y < 0 || static_cast<int>((yy - y) / 24) % 2 ? 0xffffff : kFlagRed);
        c.Rect(x, yy, w, 12);
        cairo_fill(cr);
      }
      break;
    case Backdrop::kStarField:
    case Backdrop::kSparkles:
      for (int i = 0; i < 90; ++i) {
        const double sx = x + std::fmod(i * 97.3, w), sy = y + std::fmod(i * 53.7, h);
        const double r = 1.2 + std::fmod(i * 0.37, 2.2);
        if (look.backdrop == Backdrop::kStarField) {
          Star(c, sx, sy, r * 6, ink);
        } else {
          cairo_move_to(cr, sx, sy - r * 3), cairo_line_to(cr, sx + r * 0.6, sy), cairo_line_to(cr, sx, sy + r * 3);
          cairo_line_to(cr, sx - r * 0.6, sy), cairo_close_path(cr);
          cairo_move_to(cr, sx - r * 3, sy), cairo_line_to(cr, sx, sy + r * 0.6), cairo_line_to(cr, sx + r * 3, sy);
          cairo_line_to(cr, sx, sy - r * 0.6), cairo_close_path(cr);
          cairo_fill(cr);
        }
      }
      break;
    case Backdrop::kFlames:
      for (double xx = x - 10; xx < x + w; xx += 26) {
        cairo_move_to(cr, xx, y + h);
        cairo_curve_to(cr, xx - 6, y + h * 0.6, xx + 18, y + h * 0.5, xx + 8, y + h * 0.15);
        cairo_curve_to(cr, xx + 26, y + h * 0.45, xx + 30, y + h * 0.7, xx + 26, y + h);
        cairo_close_path(cr);
      }
      c.SetColour(0xffb020);
      cairo_fill(cr);
      break;
    case Backdrop::kSpots:
      for (double yy = y + 10; yy < y + h; yy += 22)
        for (double xx = x + 10 + std::fmod(yy, 44) / 2; xx < x + w; xx += 22) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, xx, yy, 3, 0, 2 * M_PI);
        }
      cairo_fill(cr);
      break;
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.22);
  // The screen's glass: scan lines and a sheen.
  for (int yy = static_cast<int>(y); yy < y + h; yy += 2) c.FillPixels(static_cast<int32_t>(x), yy, static_cast<int32_t>(w), 1, 0x000000, 0.12);
  c.SetGradient(x, y, x, y + h * 0.5, {{0.0, 0xffffff}, {1.0, look.screen}});
  c.Rect(x, y, w, h * 0.35);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, 0.06);
  cairo_restore(cr);
}

/// The pay line's arrows at both ends of the middle row.
void PayLineArrows(Canvas& c, double midY, uint32_t colour) {
  cairo_t* cr = c.cr();
  for (const double side : {kWindowX - 14.0, kWindowX + kWindowW + 14.0}) {
    const double dir = side < kWindowX ? 1 : -1;
    cairo_move_to(cr, side, midY - 9);
    cairo_line_to(cr, side + dir * 12, midY);
    cairo_line_to(cr, side, midY + 9);
    cairo_close_path(cr);
    c.SetColour(colour);
    cairo_fill_preserve(cr);
    c.SetColour(house::RampOf(colour).deep);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

/// What every cabinet has below its reels: meters, the button deck, the coin
/// tray, the arm's mount.
void LowerCabinet(Canvas& c) {
  const double x0 = kCabinetX, w = kCabinetW;
  MeterWindow(c, kCreditMeterX, "CREDITS");
  MeterWindow(c, kBetMeterX, "COINS BET");
  MeterWindow(c, kWinMeterX, "WINNER PAID");
  ChromeBand(c, x0, kButtonY - 8, w, 5, 2);
  house::SetLitGradient(c, x0 + 8, kButtonY - 3, w - 16, kCabinetHeight - kButtonY + 3, 0x1c1c24);
  c.Rect(x0 + 8, kButtonY - 3, w - 16, kCabinetHeight - kButtonY - 3);
  cairo_fill(c.cr());
  ChromeBand(c, x0, kCabinetHeight - 6, w, 6, 2);
  CoinTrayWell(c);
  ChromeBand(c, x0 + w - 4, kArmY + kArmH - 70, 22, 60, 8);
}

/// The folded tutorial tab stands in the room's top left corner, as at the
/// tables: the cabinet leaves that corner (and the tab's own shadow) to the
/// hall behind it, and its crown begins right of it.
constexpr double kTabCornerW = tutorial::kPanelWidth - tutorial::kShadowMargin + 6;
constexpr double kTabCornerH = tutorial::kTabBodyHeight + 2;
constexpr double kCrownLeft = kTabCornerW + 2;

void LeaveTutorialCorner(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, kScreenWidth, kCabinetHeight);
  c.RoundedRect(-20, -20, kTabCornerW + 20, kTabCornerH + 20, 10);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

/// The chrome lip round the corner the cabinet leaves to the tab.
void TutorialCornerLip(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_reset_clip(cr);
  c.RoundedRect(-20, -20, kTabCornerW + 20, kTabCornerH + 20, 10);
  cairo_save(cr);
  cairo_rectangle(cr, kCabinetX, 0, kScreenWidth, kCabinetHeight);
  cairo_clip(cr);
  c.SetColour(0xd8d8e0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

template <int Type>
ArtPicture DrawFace() {
  const CabinetLook& look = kLooks[Type];
  const int32_t s = CellHeight(Type);
  const int32_t reelY = slots::MachineTypeOf(Type).reelY;
  const bool threeLine = slots::IsThreeLine(Type);
  Canvas c(kScreenWidth, kCabinetHeight);
  cairo_t* cr = c.cr();
  const double x0 = kCabinetX, w = kCabinetW;
  LeaveTutorialCorner(c);
  // The cabinet stands on the carpet: its shadow thrown down and to the right.
  c.SetColour(0x000000, house::kShadowAlpha);
  c.RoundedRect(x0 + 6, 8, w, kCabinetHeight - 8, 14);
  cairo_fill(cr);
  // The body with its pattern, chrome sides and the crown.
  house::SetLitGradient(c, x0, 0, w, kCabinetHeight, 0x2a2a36);
  c.RoundedRect(x0, 0, w, kCabinetHeight, 14);
  cairo_fill(cr);
  BodyPattern(c, kMotifs[Type], x0, 0, w, kCabinetHeight, look.accent);
  ChromeBand(c, x0, 0, 14, kCabinetHeight, 6);
  ChromeBand(c, x0 + w - 14, 0, 14, kCabinetHeight, 6);
  ChromeBand(c, x0, 0, w, kTitleY + kTitleH + 4, 12);
  // The title plate on the crown; on the three-line machines it holds the
  // marquee's window, the scrolling text seen through it.
  const double plateX = kCrownLeft + 4, plateW = x0 + w - 90 - plateX;
  house::SetLitGradient(c, plateX, kTitleY, plateW, kTitleH, house::RampOf(look.accent).deep);
  c.RoundedRect(plateX, kTitleY, plateW, kTitleH, 10);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, 2);
  c.RoundedRect(plateX + 1, kTitleY + 1, plateW - 2, kTitleH - 2, 10);
  cairo_stroke(cr);
  const slots::MachineType& mt = slots::MachineTypeOf(Type);
  if (threeLine) {
    const double mx = kMarqueeLeft - 4, my = kMarqueeTop - 3;
    const double mw = kMarqueeRight - kMarqueeLeft + 8, mh = kMarqueeBottom - kMarqueeTop + 6;
    ChromeBand(c, mx - 3, my - 3, mw + 6, mh + 6, 5);
    CutWindow(c, mx, my, mw, mh);
  } else {
    house::DrawGildedText(c, house::kSerifBoldItalic, 24, plateX + plateW / 2, kTitleY + 25, mt.name, true, 2.5);
  }
  PayGlass<Type>(c, look);
  // The reel window: an accent frame, a chrome bezel and the dark recess.
  const double wy = reelY - kWindowMargin, wh = 3 * s + 2 * kWindowMargin;
  ChromeBand(c, kWindowX - 10, wy - 10, kWindowW + 20, wh + 20, 12);
  house::SetLitGradient(c, kWindowX - 5, wy - 5, kWindowW + 10, wh + 10, look.accent);
  c.RoundedRect(kWindowX - 5, wy - 5, kWindowW + 10, wh + 10, 9);
  cairo_fill(cr);
  c.SetGradient(0, wy, 0, wy + wh, {{0.0, 0x000000}, {0.5, 0x1a1620}, {1.0, 0x000000}});
  c.RoundedRect(kWindowX, wy, kWindowW, wh, 6);
  cairo_fill(cr);
  const double midY = reelY + 1.5 * s;
  PayLineArrows(c, midY, 0xff2020);
  const double panelY = midY - 16;
  if (threeLine) {
    // The coin lamps' panel beside the lines they play, and the machine's name.
    house::SetLitGradient(c, kCoinLightX - 5, reelY - 2, kCoinLightSize + 10, 3 * s + 4, 0x1a1420);
    c.RoundedRect(kCoinLightX - 5, reelY - 2, kCoinLightSize + 10, 3 * s + 4, 8);
    cairo_fill(cr);
    for (int light = 0; light < 3; ++light) {
      static const char* const kWords[] = {"1 COIN", "2 COINS", "3 COINS"};
      const double y = CoinLightY(Type, light) + kCoinLightSize / 2.0 + 4;
      house::DrawCentredText(c, house::kSansBold, 12, kCoinLightX - 42, y, kWords[light], 0xffd040, 2.5, 0x000000);
    }
    Medallion(c, x0 + w - 80, panelY, 40, house::RampOf(look.accent).deep, "", "");
    house::DrawGildedText(c, house::kSerifBoldItalic, 15, x0 + w - 80, panelY - 2, "Progressive", true, 1.5);
    house::DrawCentredText(c, house::kSansBold, 10, x0 + w - 80, panelY + 16, "3 LINES", 0xffffff, 2, 0x000000);
    if (Type == slots::kBrokenFruitType) {
      // The broken machine: the repair crew's tape across its panel.
      cairo_save(cr);
      cairo_translate(cr, x0 + w - 80, panelY);
      cairo_rotate(cr, -0.5);
      c.SetColour(0xf0c010);
      c.Rect(-58, -9, 116, 18);
      cairo_fill(cr);
      for (double k = -58; k < 58; k += 14) {
        c.SetColour(0x101010);
        cairo_move_to(cr, k, -9), cairo_line_to(cr, k + 7, -9), cairo_line_to(cr, k + 1, 9), cairo_line_to(cr, k - 6, 9);
        cairo_fill(cr);
      }
      house::DrawCentredText(c, house::kSansBold, 10, 0, 4, "OUT OF ORDER", 0xffffff, 3, 0x000000);
      cairo_restore(cr);
    }
  } else {
    const std::string coins = std::to_string(mt.maxCoins);
    for (const double cx : {x0 + 80.0, x0 + w - 80.0}) Medallion(c, cx, panelY, 40, look.accent, coins, "COIN MAX");
  }
  LowerCabinet(c);
  TutorialCornerLip(c);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// A video machine: a glossy black cabinet with neon trim, its title in neon
/// over a lit header, the pay table and the reels on screens showing the
/// machine's backdrop, and its top prize's symbol beside the reels.
template <int Type>
ArtPicture DrawVideoFace() {
  const VideoLook& look = VideoLookOf(Type);
  const int32_t s = CellHeight(Type);
  const int32_t reelY = slots::MachineTypeOf(Type).reelY;
  const slots::MachineType& mt = slots::MachineTypeOf(Type);
  Canvas c(kScreenWidth, kCabinetHeight);
  cairo_t* cr = c.cr();
  const double x0 = kCabinetX, w = kCabinetW;
  LeaveTutorialCorner(c);
  c.SetColour(0x000000, house::kShadowAlpha);
  c.RoundedRect(x0 + 6, 8, w, kCabinetHeight - 8, 18);
  cairo_fill(cr);
  house::SetLitGradient(c, x0, 0, w, kCabinetHeight, 0x16161c);
  c.RoundedRect(x0, 0, w, kCabinetHeight, 18);
  cairo_fill(cr);
  // Neon tubes along the sides and over the crown.
  for (const auto& [width, alpha] : {std::pair{10.0, 0.15}, std::pair{5.0, 0.35}, std::pair{2.0, 1.0}}) {
    c.SetColour(width < 3 ? Mix(look.neon, 0xffffff, 0.6) : look.neon, alpha);
    cairo_set_line_width(cr, width);
    c.RoundedRect(x0 + 6, 4, w - 12, kCabinetHeight - 10, 16);
    cairo_stroke(cr);
  }
  // The header: the title in neon over the backdrop.
  const double headerX = kCrownLeft + 4, headerW = x0 + w - 70 - headerX;
  DrawBackdrop(c, Type, headerX, kTitleY, headerW, kTitleH + 2);
  c.SetColour(0x000000);
  cairo_set_line_width(cr, 3);
  c.RoundedRect(headerX, kTitleY, headerW, kTitleH + 2, 8);
  cairo_stroke(cr);
  NeonText(c, 24, headerX + headerW / 2, kTitleY + 26, mt.name, look.neon);
  // The pay table's screen.
  const CabinetLook screen = {look.screen, look.neon};
  PayGlass<Type>(c, screen);
  // The reel screen: a black bezel, the backdrop round the three reels.
  const double wy = reelY - kWindowMargin, wh = 3 * s + 2 * kWindowMargin;
  c.SetGradient(0, wy - 12, 0, wy + wh + 12, {{0.0, 0x2a2a34}, {0.5, 0x08080c}, {1.0, 0x2a2a34}});
  c.RoundedRect(kWindowX - 12, wy - 12, kWindowW + 24, wh + 24, 10);
  cairo_fill(cr);
  DrawBackdrop(c, Type, kWindowX - 4, wy - 4, kWindowW + 8, wh + 8);
  for (int k = 0; k < 3; ++k) {
    c.SetColour(0x000000, 0.6);
    c.RoundedRect(kReelXs[k] - 3, reelY - 3, kReelWidth + 6, 3 * s + 6, 4);
    cairo_fill(cr);
  }
  const double midY = reelY + 1.5 * s;
  PayLineArrows(c, midY, look.neon);
  // Beside the reels: the top prize's symbol, and the coins the machine takes.
  const double panelY = midY - 16;
  DrawBackdrop(c, Type, x0 + 36, panelY - 44, 90, 88);
  VideoSymbol(c, Type, 0, x0 + 81, panelY - 4, 62, 70);
  house::DrawCentredText(c, house::kSansBold, 10, x0 + 81, panelY + 38, "TOP PRIZE", 0xffffff, 2, 0x000000);
  Medallion(c, x0 + w - 80, panelY, 40, house::RampOf(look.screen).lit, std::to_string(mt.maxCoins), "COIN MAX");
  LowerCabinet(c);
  TutorialCornerLip(c);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The hall behind the machine: the raspberry wall lit from above, the carpet.
ArtPicture DrawHall() {
  Canvas c(kScreenWidth, 480);
  house::SetLitGradient(c, 0, 0, kScreenWidth, 380, kHallWall);
  c.Rect(0, 0, kScreenWidth, 380);
  cairo_fill(c.cr());
  for (int x = 20; x < kScreenWidth; x += 80) {
    c.SetRadial(x, 40, 60, {{0.0, 0xffe6a0}, {1.0, kHallWall}});
    cairo_arc(c.cr(), x, 40, 60, 0, 2 * M_PI);
    cairo_clip(c.cr());
    cairo_paint_with_alpha(c.cr(), 0.25);
    cairo_reset_clip(c.cr());
  }
  house::SetLitGradient(c, 0, 380, kScreenWidth, 100, kHallCarpet);
  c.Rect(0, 380, kScreenWidth, 100);
  cairo_fill(c.cr());
  c.FillPixels(0, 378, kScreenWidth, 3, house::kGoldDark);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- buttons and the bill acceptor --------------------------------------------------

struct ButtonLook {
  const char* top;
  const char* bottom;
  uint32_t colour;
};
constexpr ButtonLook kButtonLooks[kButtonCount] = {
    {"BET", "MAX", 0xd01818}, {"BET", "ONE", 0xe8b000}, {"PLAY", "MAX", 0x2a7ad8}, {"SPIN", "", 0x18a838},
    {"CASH", "OUT", 0xe8e8e8}};

/// Cels: 0 normal, 1 pressed, 2 disabled, 3 hover.
template <int Index>
ArtPicture DrawButton() {
  const ButtonLook& look = kButtonLooks[Index];
  ArtPicture p;
  for (int state = 0; state < 4; ++state) {
    Canvas c(kButtonW, kButtonH);
    const double down = state == 1 ? 2 : 0;
    const uint32_t base = state == 2 ? 0x4a4a52 : look.colour;
    c.SetColour(0x000000, house::kShadowAlpha);
    c.RoundedRect(3, 4, kButtonW - 4, kButtonH - 4, 8);
    cairo_fill(c.cr());
    ChromeBand(c, 0, down, kButtonW - 2, kButtonH - 3, 8);
    house::SetLitGradient(c, 3, 3 + down, kButtonW - 8, kButtonH - 9, base);
    c.RoundedRect(3, 3 + down, kButtonW - 8, kButtonH - 9, 6);
    cairo_fill(c.cr());
    if (state != 2) {
      c.SetColour(0xffffff, state == 3 ? 0.45 : 0.25);
      c.RoundedRect(7, 5 + down, kButtonW - 16, (kButtonH - 10) / 2.0, 5);
      cairo_fill(c.cr());
    }
    const bool darkInk = look.colour == 0xe8e8e8 || look.colour == 0xe8b000;
    const uint32_t ink = state == 2 ? 0x8a8a92 : darkInk ? 0x1a1a1a : 0xffffff;
    const uint32_t edge = ink == 0xffffff ? 0x000000 : 0xffffff;
    if (look.bottom[0] == '\0') {
      house::DrawCentredText(c, house::kSansBold, 16, kButtonW / 2.0 - 1, kButtonH / 2.0 + 4 + down, look.top, ink, 1.5, edge);
    } else {
      house::DrawCentredText(c, house::kSansBold, 12, kButtonW / 2.0 - 1, kButtonH / 2.0 - 3 + down, look.top, ink, 1.2, edge);
      house::DrawCentredText(c, house::kSansBold, 12, kButtonW / 2.0 - 1, kButtonH / 2.0 + 10 + down, look.bottom, ink, 1.2, edge);
    }
    p.Add(c.ToImage());
  }
  return p;
}

/// The bill acceptor: a chrome plate with its lit slot and the bills it takes.
ArtPicture DrawMoneySlot() {
  ArtPicture p;
  for (int state = 0; state < 4; ++state) {
    Canvas c(kMoneySlotW, kMoneySlotH);
    ChromeBand(c, 0, 0, kMoneySlotW - 2, kMoneySlotH - 2, 6);
    house::SetLitGradient(c, 4, 4, kMoneySlotW - 10, kMoneySlotH - 10, 0x1a1a22);
    c.RoundedRect(4, 4, kMoneySlotW - 10, kMoneySlotH - 10, 4);
    cairo_fill(c.cr());
    const uint32_t glow = state == 2 ? 0x3a3a3a : state == 3 ? 0x80ff80 : 0x30d040;
    c.SetGradient(0, 10, 0, 16, {{0.0, glow}, {1.0, house::RampOf(glow).deep}});
    c.RoundedRect(12, 10 + (state == 1 ? 1 : 0), kMoneySlotW - 26, 5, 2);
    cairo_fill(c.cr());
    house::DrawCentredText(c, house::kSansBold, 10, kMoneySlotW / 2.0 - 1, 31, "INSERT BILLS", state == 2 ? 0x707070 : 0xffd040);
    p.Add(c.ToImage());
  }
  return p;
}

/// The arm: the chrome lever and its red ball, swung down and back up over
/// its cels (eased), its shadow on the cabinet side going with it.
ArtPicture DrawArm() {
  ArtPicture p;
  const double pivotX = kArmW / 2.0, pivotY = kArmH - 40;
  for (int cel = 0; cel < kArmCels; ++cel) {
    const double t = cel < kArmCels / 2 ? cel / (kArmCels / 2.0) : (kArmCels - cel) / (kArmCels / 2.0);
    const double pull = house::Ease(t);
    const double length = (pivotY - 24) * (1 - 1.7 * pull);  // foreshortened as it swings forward
    const double tipY = pivotY - length;
    Canvas c(kArmW, kArmH);
    for (int shadow = 1; shadow >= 0; --shadow) {
      const double dx = shadow ? house::kShadowDx * 2 : 0, dy = shadow ? house::kShadowDy * 2 : 0;
      if (shadow) c.SetColour(house::kShadeTone, 0.3);
      else c.SetGradient(pivotX - 4, 0, pivotX + 4, 0, {{0.0, 0x6a6a78}, {0.4, 0xf4f4fa}, {1.0, 0x3a3a46}});
      c.RoundedRect(pivotX - 4 + dx, std::min(tipY, pivotY) + dy, 8, std::fabs(pivotY - tipY) + 4, 3);
      cairo_fill(c.cr());
      const double r = 13 + 3 * pull;
      if (shadow) {
        c.SetColour(house::kShadeTone, 0.3);
      } else {
        house::SetLitRadial(c, pivotX, tipY, r, 0xd01818);
      }
      cairo_arc(c.cr(), pivotX + dx, tipY + dy, r, 0, 2 * M_PI);
      cairo_fill(c.cr());
    }
    house::DrawGlint(c, pivotX - 5, tipY - 5, 2.5);
    ChromeBand(c, pivotX - 12, pivotY - 12, 24, 28, 10);
    p.Add(c.ToImage());
  }
  return p;
}

constexpr const char* kArchive = "slotsvp.prf";

ArtEntry InRoom(ArtEntry entry) {
  entry.archive = kArchive;
  return entry;
}

constexpr ArtShape kFaceShape = {1, 1, kScreenWidth, kCabinetHeight};

/// The classic chrome cabinet for types 0..12, the video cabinet for the rest.
template <int Type>
constexpr ArtPicture (*FaceOf())() {
  if constexpr (Type >= slots::kFirstVideoType) return DrawVideoFace<Type>;
  else return DrawFace<Type>;
}
constexpr ArtShape kButtonShape = {1, 4, kButtonW, kButtonH};

/// The face's bands over and under the reel window, as far as a stopped reel
/// bounces past the window's edges; clear everywhere else.
template <int Type>
ArtPicture DrawFrontOverlay() {
  const ArtPicture face = FaceOf<Type>()();
  const RgbaImage& from = face.loops[0][0].image;
  RgbaImage band(from.width, from.height);
  const int32_t reelY = slots::MachineTypeOf(Type).reelY, strip = 3 * CellHeight(Type);
  const int32_t left = kReelXs[0] - 2, right = kReelXs[2] + kReelWidth + 2;
  const int32_t rows[2][2] = {{reelY - kBounceAmplitude, reelY - kWindowMargin},
                              {reelY + strip + kWindowMargin, reelY + strip + kBounceAmplitude}};
  for (const auto& r : rows) {
    for (int32_t y = std::max(r[0], 0); y < std::min(r[1], from.height); ++y) {
      for (int32_t x = left; x < right; ++x) std::copy_n(from.At(x, y), 4, band.At(x, y));
    }
  }
  ArtPicture p;
  p.Add(std::move(band));
  return p;
}

#define SLOTS_TYPE(T)                                                                                    \
  InRoom(ArtPictureEntry(kFaceViews[T], "Slot machine cabinet, machine type " #T, kFaceShape,               \
                         FaceOf<T>())),                                                                   \
      InRoom(ArtPictureEntry(kFrontOverlayBase + T, "Slot machine reel window's bezel, machine type " #T,   \
                             kFaceShape, DrawFrontOverlay<T>)),                                           \
      InRoom(ArtPictureEntry(kSpinViews[T], "Slot machine reel spinning, machine type " #T,               \
                             {1, kSpinCels, kReelWidth, 3 * kSymbolSpacings[T]}, DrawSpin<T>))
#define SLOTS_SYMBOLS(T)                                                                              \
  InRoom(ArtPictureEntry(kSymbolViews[T], "Slot machine reel symbols, machine type " #T,             \
                         {3, kSymbolCount, kReelWidth, kSymbolSpacings[T]}, DrawSymbols<T>))

/// The symbol spacing of each type, as the shapes need them at compile time.
constexpr int32_t kSymbolSpacings[slots::kTypeCount] = {45, 55, 45, 55, 55, 55, 55, 55, 55, 55, 55, 42,
                                                         42, 45, 45, 45, 46, 45, 45, 49, 45, 45, 47};

const ArtEntry kSlotsArt[] = {
    InRoom(ArtPictureEntry(kRoomPicture, "Slot machine hall behind the machine", {1, 1, kScreenWidth, 480}, DrawHall)),
    InRoom(ArtPictureEntry(kRoomPictureWide, "Slot machine hall behind the wide machine", {1, 1, kScreenWidth, 480},
                           DrawHall)),
    SLOTS_TYPE(0), SLOTS_TYPE(1), SLOTS_TYPE(2), SLOTS_TYPE(3), SLOTS_TYPE(4), SLOTS_TYPE(5), SLOTS_TYPE(6),
    SLOTS_TYPE(7), SLOTS_TYPE(8), SLOTS_TYPE(9), SLOTS_TYPE(10), SLOTS_TYPE(11),
    InRoom(ArtPictureEntry(kFaceViews[12], "Slot machine cabinet, machine type 12", kFaceShape, DrawFace<12>)),
    InRoom(ArtPictureEntry(kFrontOverlayBase + 12, "Slot machine reel window's bezel, machine type 12", kFaceShape,
                           DrawFrontOverlay<12>)),
    SLOTS_TYPE(13),
    SLOTS_TYPE(14), SLOTS_TYPE(15), SLOTS_TYPE(16), SLOTS_TYPE(17), SLOTS_TYPE(18), SLOTS_TYPE(19), SLOTS_TYPE(20),
    SLOTS_TYPE(21), SLOTS_TYPE(22),
    // Types 11 and 12 share their symbols and their spinning reels.
    SLOTS_SYMBOLS(0), SLOTS_SYMBOLS(1), SLOTS_SYMBOLS(2), SLOTS_SYMBOLS(3), SLOTS_SYMBOLS(4), SLOTS_SYMBOLS(5),
    SLOTS_SYMBOLS(6), SLOTS_SYMBOLS(7), SLOTS_SYMBOLS(8), SLOTS_SYMBOLS(9), SLOTS_SYMBOLS(10), SLOTS_SYMBOLS(11),
    SLOTS_SYMBOLS(13), SLOTS_SYMBOLS(14), SLOTS_SYMBOLS(15), SLOTS_SYMBOLS(16), SLOTS_SYMBOLS(17), SLOTS_SYMBOLS(18),
    SLOTS_SYMBOLS(19), SLOTS_SYMBOLS(20), SLOTS_SYMBOLS(21), SLOTS_SYMBOLS(22),
    InRoom(ArtPictureEntry(kButtonBase + 0, "Slot machine button: Bet Max", kButtonShape, DrawButton<0>)),
    InRoom(ArtPictureEntry(kButtonBase + 1, "Slot machine button: Bet One", kButtonShape, DrawButton<1>)),
    InRoom(ArtPictureEntry(kButtonBase + 2, "Slot machine button: Play Max", kButtonShape, DrawButton<2>)),
    InRoom(ArtPictureEntry(kButtonBase + 3, "Slot machine button: Spin", kButtonShape, DrawButton<3>)),
    InRoom(ArtPictureEntry(kButtonBase + 4, "Slot machine button: Cash Out", kButtonShape, DrawButton<4>)),
    InRoom(ArtPictureEntry(kMoneySlot, "Slot machine bill acceptor", {1, 4, kMoneySlotW, kMoneySlotH}, DrawMoneySlot)),
    InRoom(ArtPictureEntry(kArm, "Slot machine arm, pulled and springing back", {1, kArmCels, kArmW, kArmH}, DrawArm)),
};

#undef SLOTS_TYPE
#undef SLOTS_SYMBOLS

}  // namespace

ART_CATALOGUE(slots, kSlotsArt);
