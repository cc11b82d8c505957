// The slot machine's lights: the coins falling into the tray on a cash-out,
// the coin lamps of the three-line machines, the lamps that chase round the
// pay glass for a big win, the pay glass's lit coin columns and the marks on
// a winning row's pay and symbols, the jackpot banner over the crown, and the
// marquee's dark panel, and the sign of the machine's coin.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/slots/SlotsPayGlass.h"
#include "games/slots/SlotsResources.h"
#include "games/slots/rules/SlotsTypes.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace slotsres;

/// A cel drawn on a canvas of its own, put where the box stands on the screen.
struct Cel {
  Cel(double x, double y, double w, double h)
      : x0(static_cast<int32_t>(std::floor(x))), y0(static_cast<int32_t>(std::floor(y))),
        canvas(static_cast<int32_t>(std::ceil(w)) + 1, static_cast<int32_t>(std::ceil(h)) + 1) {}
  void AddTo(ArtPicture& p) { p.Add(canvas.ToImage(), x0, y0); }
  int32_t x0, y0;
  Canvas canvas;
};

// --- the coin tray ---------------------------------------------------------------

/// One coin seen from the front and a little above: a gold disc with its rim.
void Coin(Canvas& c, double cx, double cy, double r, double tilt) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, std::max(0.25, tilt));
  c.SetColour(house::kGoldDark);
  cairo_arc(cr, 0, 1.5, r, 0, 2 * M_PI);
  cairo_fill(cr);
  house::SetLitRadial(c, 0, 0, r, 0xe8b41a);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  c.SetColour(house::kGoldLight, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_restore(cr);
  house::DrawGlint(c, cx - r * 0.35, cy - r * 0.25 * tilt, 1.2);
}

/// Coins pour from the chute (top middle) and heap up in the tray: cel k shows
/// the coins dropped so far, the heap rising, and those still falling.
ArtPicture DrawCoinTray() {
  ArtPicture p;
  constexpr int32_t kCoins = 22;
  for (int32_t cel = 0; cel < kCoinTrayCels; ++cel) {
    Canvas c(kTrayW, kTrayH);
    const double t = (cel + 1.0) / kCoinTrayCels;
    const int32_t landed = static_cast<int32_t>(kCoins * t);
    // The heap: landed coins lying in rows on the tray's floor.
    for (int32_t i = 0; i < landed; ++i) {
      const int32_t row = i / 8;
      const double x = 18 + (i % 8) * 12.5 + (row % 2) * 6;
      const double y = kTrayH - 10 - row * 5;
      Coin(c, x, y, 6, 0.35);
    }
    // The coins still in the air, tumbling down from the chute.
    for (int32_t k = 0; k < 4 && cel < kCoinTrayCels - 1; ++k) {
      const double fall = std::fmod(t * 3 + k * 0.25, 1.0);
      const double x = kTrayW / 2.0 - 12 + k * 8;
      const double y = 6 + fall * (kTrayH - 24);
      Coin(c, x, y, 6, 0.5 + 0.5 * std::cos((cel + k) * 1.3));
    }
    p.Add(c.ToImage());
  }
  return p;
}

// --- money going in ------------------------------------------------------------------

/// The acceptor's opening in the insert animation's cels.
constexpr double kSlotLine = kInsertH - kMoneySlotH + 12;

/// A banknote drawn down into the acceptor: less of it shows each cel.
ArtPicture DrawInsertBill() {
  ArtPicture p;
  constexpr double kBillW = 58, kBillH = 40;
  for (int32_t cel = 0; cel < kInsertCels; ++cel) {
    Canvas c(kMoneySlotW, kInsertH);
    const double shown = kBillH * (1.0 - cel / (kInsertCels - 1.0));
    if (shown > 0.5) {
      const double x = (kMoneySlotW - kBillW) / 2, y = kSlotLine - shown;
      cairo_save(c.cr());
      c.Rect(0, 0, kMoneySlotW, kSlotLine);
      cairo_clip(c.cr());
      c.SetColour(0x000000, 0.3);
      c.Rect(x + 2, y + 2, kBillW, kBillH);
      cairo_fill(c.cr());
      house::SetLitGradient(c, x, y, kBillW, kBillH, 0x8ab48a);
      c.Rect(x, y, kBillW, kBillH);
      cairo_fill(c.cr());
      c.SetColour(0x2a5a2a);
      cairo_set_line_width(c.cr(), 1.5);
      c.Rect(x + 3, y + 3, kBillW - 6, kBillH - 6);
      cairo_stroke(c.cr());
      house::SetLitRadial(c, x + kBillW / 2, y + kBillH / 2, 10, 0x4a7a4a);
      cairo_arc(c.cr(), x + kBillW / 2, y + kBillH / 2, 9, 0, 2 * M_PI);
      cairo_fill(c.cr());
      cairo_new_path(c.cr());
      c.TextPath(house::kSerifBold, 11, x + kBillW / 2 - 4, y + kBillH / 2 + 4, "$");
      c.SetColour(0xe8f0e0);
      cairo_fill(c.cr());
      cairo_restore(c.cr());
    }
    p.Add(c.ToImage());
  }
  return p;
}

/// A few coins dropped into the slot one after another.
ArtPicture DrawInsertCoins() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kInsertCels; ++cel) {
    Canvas c(kMoneySlotW, kInsertH);
    cairo_save(c.cr());
    c.Rect(0, 0, kMoneySlotW, kSlotLine);
    cairo_clip(c.cr());
    for (int32_t k = 0; k < 3; ++k) {
      const double t = (cel - 2.0 * k) / (kInsertCels - 5.0);
      if (t < 0 || t > 1) continue;
      const double y = 4 + t * (kSlotLine - 4);
      Coin(c, kMoneySlotW / 2.0 - 8 + 8 * k, y, 7, 0.9);
    }
    cairo_restore(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

// --- the vehicle on offer ------------------------------------------------------------

enum class Vehicle { kBoat, kCar, kTruck };

void Wheel(Canvas& c, double cx, double cy, double r) {
  c.SetColour(0x101010);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  house::SetLitRadial(c, cx, cy, r * 0.55, 0xc8c8d0);
  cairo_arc(c.cr(), cx, cy, r * 0.5, 0, 2 * M_PI);
  cairo_fill(c.cr());
}

/// The vehicle in profile, facing right, standing on y `ground`.
void DrawVehicle(Canvas& c, Vehicle kind, uint32_t paint, double x, double ground, double w) {
  cairo_t* cr = c.cr();
  house::DrawContactShadow(c, x + w / 2, ground, w * 0.9, 5);
  if (kind == Vehicle::kBoat) {
    // The hull on the water, the cabin and its windscreen.
    c.SetGradient(x - 6, ground - 4, x - 6, ground + 6, {{0.0, 0x3a8ad8}, {1.0, 0x0a3a7a}});
    c.Rect(x - 6, ground - 3, w + 12, 9);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, ground - 22);
    cairo_line_to(cr, x + w, ground - 22);
    cairo_curve_to(cr, x + w * 0.9, ground - 8, x + w * 0.7, ground, x + w * 0.55, ground);
    cairo_line_to(cr, x + 8, ground);
    cairo_close_path(cr);
    house::SetLitGradient(c, x, ground - 22, w, 22, 0xf4f4f8);
    cairo_fill(cr);
    c.SetColour(paint);
    c.Rect(x + 4, ground - 14, w * 0.7, 4);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.25, ground - 22);
    cairo_line_to(cr, x + w * 0.35, ground - 36);
    cairo_line_to(cr, x + w * 0.62, ground - 36);
    cairo_line_to(cr, x + w * 0.75, ground - 22);
    cairo_close_path(cr);
    house::SetLitGradient(c, x + w * 0.25, ground - 36, w * 0.5, 14, paint);
    cairo_fill(cr);
    c.SetColour(0x9ad0f0);
    c.Rect(x + w * 0.58, ground - 33, w * 0.1, 8);
    cairo_fill(cr);
    return;
  }
  const bool truck = kind == Vehicle::kTruck;
  const double body = truck ? 20 : 15, roof = truck ? 20 : 16;
  // The body, then the cabin with its windows, then the wheels.
  cairo_new_path(cr);
  cairo_move_to(cr, x, ground - 6);
  cairo_line_to(cr, x, ground - body);
  cairo_line_to(cr, x + w, ground - body + (truck ? 0 : 3));
  cairo_line_to(cr, x + w, ground - 6);
  cairo_close_path(cr);
  house::SetLitGradient(c, x, ground - body, w, body, paint);
  cairo_fill(cr);
  cairo_new_path(cr);
  if (truck) {
    cairo_move_to(cr, x + w * 0.55, ground - body);
    cairo_line_to(cr, x + w * 0.6, ground - body - roof);
    cairo_line_to(cr, x + w * 0.86, ground - body - roof);
    cairo_line_to(cr, x + w * 0.96, ground - body);
  } else {
    cairo_move_to(cr, x + w * 0.18, ground - body);
    cairo_curve_to(cr, x + w * 0.3, ground - body - roof, x + w * 0.62, ground - body - roof, x + w * 0.78,
                   ground - body);
  }
  cairo_close_path(cr);
  house::SetLitGradient(c, x, ground - body - roof, w, roof, paint);
  cairo_fill(cr);
  c.SetColour(0xa8d8f0, 0.9);
  if (truck) {
    c.Rect(x + w * 0.64, ground - body - roof + 4, w * 0.18, roof - 7);
  } else {
    c.Rect(x + w * 0.3, ground - body - roof * 0.7, w * 0.16, roof * 0.55);
    c.Rect(x + w * 0.5, ground - body - roof * 0.7, w * 0.16, roof * 0.55);
  }
  cairo_fill(cr);
  house::DrawGlint(c, x + w * 0.2, ground - body + 3, 1.5);
  Wheel(c, x + w * 0.2, ground - 5, 7);
  Wheel(c, x + w * 0.8, ground - 5, 7);
}

/// A sign's plate in the house style: its shadow, the plate (the source set
/// by `paint` over the plate's box), a 2 px gold frame.
template <class Paint>
void SignPlate(Canvas& c, double w, double h, double r, Paint paint) {
  c.SetColour(0x000000, house::kShadowAlpha);
  c.RoundedRect(2, 3, w - 2, h - 3, r);
  cairo_fill(c.cr());
  paint(w - 2, h - 3);
  c.RoundedRect(0, 0, w - 2, h - 3, r);
  cairo_fill(c.cr());
  c.SetColour(house::kGold);
  cairo_set_line_width(c.cr(), 2);
  c.RoundedRect(1, 1, w - 4, h - 5, r - 1);
  cairo_stroke(c.cr());
}

/// The sign of the vehicle on offer: a lit panel with the vehicle standing on
/// it and what it is.
template <Vehicle Kind, uint32_t Paint>
ArtPicture DrawVehicleSign() {
  Canvas c(kVehicleW, kVehicleH);
  SignPlate(c, kVehicleW, kVehicleH, 9, [&](double w, double h) {
    c.SetRadial(w / 2, h * 0.45, w * 0.6, {{0.0, 0x4a3a7a}, {1.0, 0x120a24}});
  });
  DrawVehicle(c, Kind, Paint, 18, kVehicleH - 26, kVehicleW - 40);
  const char* word = Kind == Vehicle::kBoat ? "WIN A BOAT!" : Kind == Vehicle::kCar ? "WIN A CAR!" : "WIN A TRUCK!";
  house::DrawGildedText(c, house::kSansBold, 12, (kVehicleW - 3) / 2.0, kVehicleH - 10, word, true, 1.5);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the denomination sign ----------------------------------------------------------

constexpr const char* kDenominationWords[11] = {"5\xa2", "10\xa2", "25\xa2", "$1",   "$5",   "$10",
                                                "$25",  "$50",   "$100",   "$500", "$1000"};

/// A lit sign of the machine's coin: a dark plate, gold frame, gilt figures.
template <int Index>
ArtPicture DrawDenominationSign() {
  Canvas c(kDenominationW, kDenominationH);
  SignPlate(c, kDenominationW, kDenominationH, 7,
            [&](double w, double h) { house::SetLitGradient(c, 0, 0, w, h, 0x1a1a1a); });
  const std::string word = kDenominationWords[Index];
  const double size = word.size() > 4 ? 16 : 20;  // (the cent sign is one Latin-1 byte)
  house::DrawGildedText(c, house::kSerifBold, size, (kDenominationW - 2) / 2.0, kDenominationH / 2.0 + size * 0.35 - 1,
                        word, true, 1.5);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- lamps ---------------------------------------------------------------------------

/// A round lamp with its number: dark glass when off, a bright glow when lit.
template <int Light>
ArtPicture DrawCoinLight() {
  ArtPicture p;
  for (int lit = 0; lit < 2; ++lit) {
    Canvas c(kCoinLightSize, kCoinLightSize);
    const double r = kCoinLightSize / 2.0;
    if (lit) {
      c.SetRadial(r, r, r, {{0.0, 0xffffa0}, {0.5, 0xffc020}, {1.0, 0xff6000}});
      cairo_arc(c.cr(), r, r, r, 0, 2 * M_PI);
      cairo_clip(c.cr());
      cairo_paint_with_alpha(c.cr(), 0.55);
      cairo_reset_clip(c.cr());
    }
    house::SetLitRadial(c, r, r, r - 4, lit ? 0xffd040 : 0x5a3a10);
    cairo_arc(c.cr(), r, r, r - 4, 0, 2 * M_PI);
    cairo_fill(c.cr());
    c.SetColour(house::kGoldDark);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_arc(c.cr(), r, r, r - 4, 0, 2 * M_PI);
    cairo_stroke(c.cr());
    const std::string n = std::to_string(Light + 1);
    cairo_new_path(c.cr());
    c.TextPath(house::kSansBold, 14, r - Canvas::TextWidth(house::kSansBold, 14, n) / 2, r + 5, n);
    c.SetColour(lit ? 0x3a1a00 : 0x9a7a40);
    cairo_fill(c.cr());
    house::DrawGlint(c, r - 4, r - 5, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

/// Bulbs round the pay glass (over it and down its sides; the reel window's
/// caption stands under it), every fourth one lit, the lit ones moving on a
/// bulb each cel.
ArtPicture DrawWinnerFlash() {
  ArtPicture p;
  constexpr double kPad = 7, kStep = 17;
  const double x = kPayX - kPad, y = kPayY - kPad, w = kPayW + 2 * kPad, h = kPayH + 2 * kPad;
  // The bulbs' places along the rectangle, clockwise from the top left.
  std::vector<std::pair<double, double>> bulbs;
  for (double d = 0; d < w; d += kStep) bulbs.emplace_back(x + d, y);
  for (double d = 0; d <= h - kStep; d += kStep) bulbs.emplace_back(x + w, y + d);
  for (double d = kStep; d <= h - kStep; d += kStep) bulbs.emplace_back(x, y + h - d);
  for (int32_t cel = 0; cel < kWinnerFlashCels; ++cel) {
    Cel out(x - 6, y - 6, w + 12, h + 12);
    Canvas& c = out.canvas;
    for (size_t i = 0; i < bulbs.size(); ++i) {
      const double bx = bulbs[i].first - out.x0, by = bulbs[i].second - out.y0;
      const bool lit = static_cast<int32_t>(i % kWinnerFlashCels) == cel;
      if (lit) {
        c.SetRadial(bx, by, 6, {{0.0, 0xffffe0}, {0.6, 0xffd040}, {1.0, 0xff8000}});
        cairo_arc(c.cr(), bx, by, 6, 0, 2 * M_PI);
        cairo_fill(c.cr());
      } else {
        house::SetLitRadial(c, bx, by, 3.5, 0xd9a040);
        cairo_arc(c.cr(), bx, by, 3.5, 0, 2 * M_PI);
        cairo_fill(c.cr());
      }
    }
    out.AddTo(p);
  }
  return p;
}

// --- the pay glass's lights -----------------------------------------------------------

/// A lit frame round a box of the glass: a warm glow and a bright edge.
void GlowFrame(Canvas& c, double x, double y, double w, double h, uint32_t colour, double fill) {
  c.SetColour(colour, fill);
  c.RoundedRect(x, y, w, h, 4);
  cairo_fill(c.cr());
  c.SetColour(colour, 0.45);
  cairo_set_line_width(c.cr(), 4);
  c.RoundedRect(x, y, w, h, 4);
  cairo_stroke(c.cr());
  c.SetColour(house::RampOf(colour).shine);
  cairo_set_line_width(c.cr(), 1.5);
  c.RoundedRect(x, y, w, h, 4);
  cairo_stroke(c.cr());
}

constexpr uint32_t kColumnGlow = 0xffe070;
constexpr uint32_t kPayGlow = 0xff4030;
constexpr uint32_t kRowGlow = 0x60ff60;

void AddBox(ArtPicture& p, const GlassBox& b, uint32_t colour, double fill) {
  Cel out(b.x - 3, b.y - 3, b.w + 6, b.h + 6);
  GlowFrame(out.canvas, 3, 3, b.w, b.h, colour, fill);
  out.AddTo(p);
}

/// The coin columns (both halves) and the pay marks: classic one-line types
/// from cel maxCoins on, a coin's rows from the bottom one up; video types a
/// coin's rows from row 0; the three-line machines one mark per row, cel 0
/// the last row.
template <int Type>
ArtPicture DrawBetLights() {
  ArtPicture p;
  const int32_t rows = slots::PayRowCount(Type);
  if (slots::IsThreeLine(Type)) {
    AddBox(p, GlassPayBox(Type, 7, 1), kPayGlow, 0.18);
    for (int32_t cel = 1; cel <= 7; ++cel) AddBox(p, GlassPayBox(Type, 7 - cel, 1), kPayGlow, 0.18);
    return p;
  }
  const int32_t coins = slots::MachineTypeOf(Type).maxCoins;
  for (int32_t k = 1; k <= coins; ++k) {
    const GlassBox a = GlassColumnBox(Type, k, 0), b = GlassColumnBox(Type, k, 1);
    const double right = rows > kPayRowsPerColumn ? b.x + b.w : a.x + a.w;
    Cel out(a.x - 3, a.y - 3, right - a.x + 6, a.h + 6);
    GlowFrame(out.canvas, 3, 3, a.w, a.h, kColumnGlow, 0.12);
    if (rows > kPayRowsPerColumn) GlowFrame(out.canvas, b.x - a.x + 3, 3, b.w, b.h, kColumnGlow, 0.12);
    out.AddTo(p);
  }
  for (int32_t k = 1; k <= coins; ++k) {
    for (int32_t i = 0; i < rows; ++i) {
      const int32_t row = slots::IsVideo(Type) ? i : rows - 1 - i;
      AddBox(p, GlassPayBox(Type, row, k), kPayGlow, 0.2);
    }
  }
  return p;
}

/// The marks on the rows' symbols: classic types from the bottom row up
/// (three-line machines rows 6 down to 0), video types from row 0.
template <int Type>
ArtPicture DrawRowMarks() {
  ArtPicture p;
  const int32_t rows = slots::IsThreeLine(Type) ? 7 : slots::PayRowCount(Type);
  for (int32_t cel = 0; cel < rows; ++cel) {
    const int32_t row = slots::IsVideo(Type) ? cel : rows - 1 - cel;
    AddBox(p, GlassPatternBox(Type, row), kRowGlow, 0.15);
  }
  return p;
}

/// "JACKPOT" over the crown, its lettering and its bulbs changing colour.
template <int Type>
ArtPicture DrawJackpot() {
  ArtPicture p;
  static constexpr uint32_t kColours[kJackpotCels] = {0xff2020, 0xffd020, 0x20d0ff, 0xff40ff};
  for (int32_t cel = 0; cel < kJackpotCels; ++cel) {
    Canvas c(kJackpotW, kJackpotH);
    house::SetLitGradient(c, 2, 2, kJackpotW - 4, kJackpotH - 4, 0x1a0a2a);
    c.RoundedRect(2, 2, kJackpotW - 4, kJackpotH - 4, 12);
    cairo_fill(c.cr());
    c.SetColour(house::kGold);
    cairo_set_line_width(c.cr(), 2.5);
    c.RoundedRect(3, 3, kJackpotW - 6, kJackpotH - 6, 11);
    cairo_stroke(c.cr());
    for (int32_t i = 0; i < 22; ++i) {
      const double bx = 14 + i * (kJackpotW - 28) / 21.0;
      for (const double by : {8.0, kJackpotH - 8.0}) {
        const bool lit = (i + cel) % 2 == 0;
        const uint32_t centre = lit ? 0xffffe0u : 0x806020u, edge = lit ? kColours[cel] : 0x402010u;
        c.SetRadial(bx, by, lit ? 3.5 : 2.5, {{0.0, centre}, {1.0, edge}});
        cairo_arc(c.cr(), bx, by, lit ? 3.5 : 2.5, 0, 2 * M_PI);
        cairo_fill(c.cr());
      }
    }
    const uint32_t ink = kColours[(cel + 1) % kJackpotCels];
    const double size = 26;
    const std::string word = "JACKPOT";
    cairo_new_path(c.cr());
    c.TextPath(house::kSerifBoldItalic, size, kJackpotW / 2.0 - Canvas::TextWidth(house::kSerifBoldItalic, size, word) / 2,
               kJackpotH / 2.0 + 9, word);
    c.SetColour(0x000000);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke_preserve(c.cr());
    c.SetGradient(0, 8, 0, kJackpotH - 8, {{0.0, 0xffffff}, {0.5, ink}, {1.0, house::RampOf(ink).shade}});
    cairo_fill(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

/// The dark panel behind the marquee: a field of unlit amber dots.
ArtPicture DrawMarqueePanel() {
  ArtPicture p;
  const double w = kMarqueeRight - kMarqueeLeft + 12, h = kMarqueeBottom - kMarqueeTop + 10;
  Cel out(kMarqueeLeft - 6, kMarqueeTop - 5, w, h);
  Canvas& c = out.canvas;
  c.SetColour(0x0a0604);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  for (double y = 2; y < h; y += 3) {
    for (double x = 2; x < w; x += 3) c.FillPixels(static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 1, 0x3a1a04);
  }
  out.AddTo(p);
  return p;
}

constexpr const char* kArchive = "slotsvp.prf";

ArtEntry InRoom(ArtEntry entry) {
  entry.archive = kArchive;
  return entry;
}

constexpr ArtShape kVaries = {1, 0, 0, 0};

#define SLOTS_BET_LIGHTS(T)                                                                               \
  InRoom(ArtPictureEntry(kBetIndicatorViews[T], "Slot machine pay glass: coin columns and pay marks, type " #T, \
                         kVaries, DrawBetLights<T>))
#define SLOTS_ROW_MARKS(T) \
  InRoom(ArtPictureEntry(kRowMarkViews[T], "Slot machine pay glass: winning row marks, type " #T, kVaries, DrawRowMarks<T>))
#define SLOTS_JACKPOT(T)                                                                            \
  InRoom(ArtPictureEntry(kJackpotViews[T], "Slot machine jackpot banner, type " #T,                 \
                         {1, kJackpotCels, kJackpotW, kJackpotH}, DrawJackpot<T>))
#define SLOTS_GLASS(T) SLOTS_BET_LIGHTS(T), SLOTS_ROW_MARKS(T), SLOTS_JACKPOT(T)

const ArtEntry kSlotsLightsArt[] = {
    InRoom(ArtPictureEntry(kCoinTray, "Slot machine coins falling into the tray", {1, kCoinTrayCels, kTrayW, kTrayH},
                           DrawCoinTray)),
    InRoom(ArtPictureEntry(kInsertBill, "Slot machine bill fed into the acceptor", {1, kInsertCels, kMoneySlotW, kInsertH},
                           DrawInsertBill)),
    InRoom(ArtPictureEntry(kInsertCoins, "Slot machine coins dropped into the slot",
                           {1, kInsertCels, kMoneySlotW, kInsertH}, DrawInsertCoins)),
#define SLOTS_VEHICLE(ID, KIND, PAINT, WHAT)                                                            \
  InRoom(ArtPictureEntry(ID, "Slot machine vehicle prize: " WHAT, {1, 1, kVehicleW, kVehicleH},            \
                         DrawVehicleSign<Vehicle::KIND, PAINT>))
    SLOTS_VEHICLE(90105, kBoat, 0x1a4ad0, "a blue boat"), SLOTS_VEHICLE(90106, kBoat, 0xd01a1a, "a red boat"),
    SLOTS_VEHICLE(90115, kCar, 0xd01010, "a red sports car"), SLOTS_VEHICLE(90111, kCar, 0x2050c0, "a blue car"),
    SLOTS_VEHICLE(90112, kCar, 0xb8b8c4, "a silver car"), SLOTS_VEHICLE(90113, kCar, 0x1a7a3a, "a green car"),
    SLOTS_VEHICLE(90108, kCar, 0xf0c020, "a yellow car"), SLOTS_VEHICLE(90109, kCar, 0x2a2a32, "a black car"),
    SLOTS_VEHICLE(90110, kCar, 0xf0f0f4, "a white car"), SLOTS_VEHICLE(90114, kTruck, 0x8a2a10, "a truck"),
#undef SLOTS_VEHICLE
#define SLOTS_SIGN(I)                                                                                  \
  InRoom(ArtPictureEntry(kDenominationSigns[I], "Slot machine denomination sign " #I,                    \
                         {1, 1, kDenominationW, kDenominationH}, DrawDenominationSign<I>))
    SLOTS_SIGN(0), SLOTS_SIGN(1), SLOTS_SIGN(2), SLOTS_SIGN(3), SLOTS_SIGN(4), SLOTS_SIGN(5),
    SLOTS_SIGN(6), SLOTS_SIGN(7), SLOTS_SIGN(8), SLOTS_SIGN(9), SLOTS_SIGN(10),
#undef SLOTS_SIGN
    InRoom(ArtPictureEntry(kCoinLights[0], "Slot machine coin lamp 1", {1, 2, kCoinLightSize, kCoinLightSize},
                           DrawCoinLight<0>)),
    InRoom(ArtPictureEntry(kCoinLights[1], "Slot machine coin lamp 2", {1, 2, kCoinLightSize, kCoinLightSize},
                           DrawCoinLight<1>)),
    InRoom(ArtPictureEntry(kCoinLights[2], "Slot machine coin lamp 3", {1, 2, kCoinLightSize, kCoinLightSize},
                           DrawCoinLight<2>)),
    InRoom(ArtPictureEntry(kWinnerFlash, "Slot machine winner's lamps round the pay glass", {1, kWinnerFlashCels, 0, 0},
                           DrawWinnerFlash)),
    InRoom(ArtPictureEntry(kMarqueePanel, "Slot machine marquee panel", {1, 1, 0, 0}, DrawMarqueePanel)),
    // Types sharing a pay glass's layout share its lights.
    SLOTS_GLASS(0), SLOTS_GLASS(2), SLOTS_GLASS(6), SLOTS_GLASS(7), SLOTS_GLASS(11),
    // Type 9 has a glass of its own and type 0's banner.
    SLOTS_BET_LIGHTS(9), SLOTS_ROW_MARKS(9),
    SLOTS_GLASS(13), SLOTS_GLASS(14), SLOTS_GLASS(15), SLOTS_GLASS(16), SLOTS_GLASS(17), SLOTS_GLASS(18),
    SLOTS_GLASS(19), SLOTS_GLASS(20), SLOTS_GLASS(21), SLOTS_GLASS(22),
};

#undef SLOTS_GLASS
#undef SLOTS_JACKPOT
#undef SLOTS_ROW_MARKS
#undef SLOTS_BET_LIGHTS

}  // namespace

ART_CATALOGUE(slots_lights, kSlotsLightsArt);
