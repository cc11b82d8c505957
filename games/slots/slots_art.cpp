// The slot machine cabinet: the hall behind it, the chrome cabinet of each
// machine type with its pay table printed on the glass and its reel window,
// the reel symbols (cherries, bars, bells, sevens) on the curved reels, the
// reels spinning, the machine's buttons and the bill acceptor.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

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

/// Lettering centred on x, filled, with an outline when `edge` > 0.
void Letter(Canvas& c, const char* face, double size, double cx, double baseline, const std::string& s,
            uint32_t fill, double edge = 0, uint32_t edgeColour = 0x000000) {
  cairo_new_path(c.cr());
  c.TextPath(face, size, cx - Canvas::TextWidth(face, size, s) / 2, baseline, s);
  if (edge > 0) {
    c.SetColour(edgeColour);
    cairo_set_line_width(c.cr(), edge);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c.cr());
  }
  c.SetColour(fill);
  cairo_fill(c.cr());
}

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

/// One to three BAR plates stacked.
void Bars(Canvas& c, double cx, double cy, double s, double w, int count) {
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
    house::SetLitGradient(c, x + 2, y + 2, w - 4, h - 4, kBarBlack);
    c.RoundedRect(x + 2, y + 2, w - 4, h - 4, h * 0.15);
    cairo_fill(c.cr());
    Letter(c, house::kSerifBold, h * 0.78, cx, y + h * 0.8, "BAR", 0xfafaf0);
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

void Seven(Canvas& c, double cx, double cy, double s) {
  const double size = 0.95 * s;
  const double baseline = cy + 0.34 * s;
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, cx - Canvas::TextWidth(house::kSerifBoldItalic, size, "7") / 2 + 2,
             baseline + 2, "7");
  c.SetColour(0x000000, 0.35);
  cairo_fill(c.cr());
  Letter(c, house::kSerifBoldItalic, size, cx, baseline, "7", kSevenRed, std::max(2.0, 0.08 * s), kSevenEdge);
  // A lit edge down the seven's stroke.
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, cx - Canvas::TextWidth(house::kSerifBoldItalic, size, "7") / 2, baseline, "7");
  cairo_clip(c.cr());
  c.SetGradient(cx - 0.3 * s, cy - 0.4 * s, cx + 0.2 * s, cy + 0.3 * s,
                {{0.0, 0xffffff}, {0.4, kSevenRed}, {1.0, 0xa00818}});
  cairo_paint_with_alpha(c.cr(), 0.5);
  cairo_reset_clip(c.cr());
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
      PaperBand(c, kReelWidth, h);
      Symbol(c, symbol, kReelWidth / 2.0, h / 2.0, std::min(h - 6.0, kReelWidth - 14.0), kReelWidth - 14.0);
      DrumShade(c, kReelWidth, h, row, row + 1);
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
  constexpr int32_t kOrder[] = {1, 6, 0, 3, 5, 0, 2, 4};
  constexpr int32_t kOrderCount = 8;
  ArtPicture p;
  for (int cel = 0; cel < kSpinCels; ++cel) {
    Canvas c(kReelWidth, tall);
    PaperBand(c, kReelWidth, tall);
    const double period = static_cast<double>(kOrderCount) * h;
    const double offset = cel * period / kSpinCels;
    constexpr int kStreaks = 7;
    for (int k = 0; k < kStreaks; ++k) {
      cairo_push_group(c.cr());
      for (int j = 0; j < kOrderCount; ++j) {
        const double y = std::fmod(j * h + offset + k * 3.0, period);
        for (const double at : {y, y - period}) {
          if (at > -h && at < tall) {
            Symbol(c, kOrder[j], kReelWidth / 2.0, at + h / 2.0, std::min(h - 6.0, kReelWidth - 14.0),
                   kReelWidth - 14.0);
          }
        }
      }
      cairo_pop_group_to_source(c.cr());
      cairo_paint_with_alpha(c.cr(), 0.22);
    }
    DrumShade(c, kReelWidth, tall, 0, 3);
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
      Letter(c, house::kSansBold, cell * 0.42, cx, cy + cell * 0.16, "ANY", 0xfff0c0, 1.5, 0x000000);
    } else {
      Symbol(c, pattern[reel], cx, cy, cell - 2, cell - 3);
    }
  }
}

/// The pay table printed on the glass: the rows in two columns, each with the
/// pays by coins bet (or one pay a line on the three-line machines).
template <int Type>
void PayGlass(Canvas& c, const CabinetLook& look) {
  c.SetGradient(kPayX, kPayY, kPayX, kPayY + kPayH, {{0.0, look.glass}, {1.0, house::RampOf(look.glass).deep}});
  c.RoundedRect(kPayX, kPayY, kPayW, kPayH, 8);
  cairo_fill(c.cr());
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
      Letter(c, house::kSansBold, 10, payX + payW * (k + 0.5), kPayY + 14, head, house::kGoldLight);
    }
    for (int i = 0; i < kPayRowsPerColumn; ++i) {
      const int32_t row = rows - 1 - (half * kPayRowsPerColumn + i);  // the top prize first
      if (row < 0) break;
      const double y = kPayY + kPayHeaderH + i * kPayRowH;
      if (slots::IsClassic(Type)) {
        PatternCell(c, slots::ClassicRulesOf(Type).patterns[row], x0 + 12, y + 1, cell);
      } else {
        char text[48];
        slots::RowText(Type, row, text, sizeof text);
        std::string upper = text;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        Letter(c, house::kSansBold, 10, x0 + 12 + 1.5 * cell, y + cell * 0.7, upper, 0xfff0c0, 1.5);
      }
      for (int k = 0; k < columns; ++k) {
        const int32_t pays = slots::RowPay(Type, row, k + 1);
        const bool top = slots::IsJackpotRow(Type, row);
        Letter(c, house::kSansBold, 13, payX + payW * (k + 0.5), y + cell * 0.78, std::to_string(pays),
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

template <int Type>
ArtPicture DrawFace() {
  const CabinetLook& look = kLooks[Type];
  const int32_t s = CellHeight(Type);
  const int32_t reelY = slots::MachineTypeOf(Type).reelY;
  Canvas c(kScreenWidth, kCabinetHeight);
  cairo_t* cr = c.cr();
  const double x0 = kCabinetX, w = kCabinetW;
  // The cabinet stands on the carpet: its shadow thrown down and to the right.
  c.SetColour(0x000000, house::kShadowAlpha);
  c.RoundedRect(x0 + 6, 8, w, kCabinetHeight - 8, 14);
  cairo_fill(cr);
  // The body, chrome sides and the crown.
  house::SetLitGradient(c, x0, 0, w, kCabinetHeight, 0x2a2a36);
  c.RoundedRect(x0, 0, w, kCabinetHeight, 14);
  cairo_fill(cr);
  ChromeBand(c, x0, 0, 14, kCabinetHeight, 6);
  ChromeBand(c, x0 + w - 14, 0, 14, kCabinetHeight, 6);
  ChromeBand(c, x0, 0, w, kTitleY + kTitleH + 4, 12);
  // The title plate on the crown.
  house::SetLitGradient(c, x0 + 90, kTitleY, w - 180, kTitleH, house::RampOf(look.accent).deep);
  c.RoundedRect(x0 + 90, kTitleY, w - 180, kTitleH, 10);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, 2);
  c.RoundedRect(x0 + 91, kTitleY + 1, w - 182, kTitleH - 2, 10);
  cairo_stroke(cr);
  const slots::MachineType& mt = slots::MachineTypeOf(Type);
  const std::string name = mt.name[0] ? mt.name : "Progressive";
  house::DrawGildedText(c, house::kSerifBoldItalic, 24, x0 + w / 2, kTitleY + 25, name, true, 2.5);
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
  // The pay line: red arrows at both ends of the middle row.
  const double midY = reelY + 1.5 * s;
  for (const double side : {kWindowX - 14.0, kWindowX + kWindowW + 14.0}) {
    const double dir = side < kWindowX ? 1 : -1;
    cairo_move_to(cr, side, midY - 9);
    cairo_line_to(cr, side + dir * 12, midY);
    cairo_line_to(cr, side, midY + 9);
    cairo_close_path(cr);
    c.SetColour(0xff2020);
    cairo_fill_preserve(cr);
    c.SetColour(0x400000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (slots::IsThreeLine(Type)) {
    Letter(c, house::kSansBold, 11, kWindowX - 40, reelY + 8, "2 COINS", 0xffd040);
    Letter(c, house::kSansBold, 11, kWindowX - 40, midY + 4, "1 COIN", 0xffd040);
    Letter(c, house::kSansBold, 11, kWindowX - 40, reelY + 3 * s - 2, "3 COINS", 0xffd040);
  }
  // Side panels beside the window: the machine's coin and line lettering.
  for (const double cx : {x0 + 80.0, x0 + w - 80.0}) {
    house::SetLitRadial(c, cx, midY, 46, look.accent);
    cairo_arc(cr, cx, midY, 44, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColour(house::kGold);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, cx, midY, 44, 0, 2 * M_PI);
    cairo_stroke(cr);
    const std::string coins = std::to_string(mt.maxCoins);
    Letter(c, house::kSerifBold, 38, cx, midY + 8, coins, 0xffffff, 3, 0x000000);
    Letter(c, house::kSansBold, 11, cx, midY + 26, "COIN MAX", 0xffffff, 2, 0x000000);
  }
  // Meters and the button deck.
  MeterWindow(c, kCreditMeterX, "CREDITS");
  MeterWindow(c, kBetMeterX, "COINS BET");
  MeterWindow(c, kWinMeterX, "WINNER PAID");
  ChromeBand(c, x0, kButtonY - 8, w, 5, 2);
  house::SetLitGradient(c, x0 + 8, kButtonY - 3, w - 16, kCabinetHeight - kButtonY + 3, 0x1c1c24);
  c.Rect(x0 + 8, kButtonY - 3, w - 16, kCabinetHeight - kButtonY - 3);
  cairo_fill(cr);
  ChromeBand(c, x0, kCabinetHeight - 6, w, 6, 2);
  // The arm's mount on the right side.
  ChromeBand(c, x0 + w - 4, kArmY + kArmH - 70, 22, 60, 8);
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
      Letter(c, house::kSansBold, 16, kButtonW / 2.0 - 1, kButtonH / 2.0 + 4 + down, look.top, ink, 1.5, edge);
    } else {
      Letter(c, house::kSansBold, 12, kButtonW / 2.0 - 1, kButtonH / 2.0 - 3 + down, look.top, ink, 1.2, edge);
      Letter(c, house::kSansBold, 12, kButtonW / 2.0 - 1, kButtonH / 2.0 + 10 + down, look.bottom, ink, 1.2, edge);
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
    Letter(c, house::kSansBold, 10, kMoneySlotW / 2.0 - 1, 31, "INSERT BILLS", state == 2 ? 0x707070 : 0xffd040);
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
constexpr ArtShape kButtonShape = {1, 4, kButtonW, kButtonH};

#define SLOTS_TYPE(T)                                                                                    \
  InRoom(ArtPictureEntry(kFaceViews[T], "Slot machine cabinet, machine type " #T, kFaceShape, DrawFace<T>)), \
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
