// The "Dovur ode Rova" cabinet, a bank vault on the slot floor: the riveted
// steel front with its brass trim and gilded marquee, the pay table on dark
// glass, the three reels of coins, bags, notes, bars, gems, bullion and the
// red seven, the vault's combination wheel (the bonus dial) with its
// multiplier sign, the alarm beacons, the vault scene and its win
// animations, the lit digits of the meters, the buttons and the bill feeder.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/dovur/DovurResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace dovurres;

// Colours here are packed as 0xRRGGBB with no alpha. Glow takes them apart by shifts of 16, 8 and
// 0, and opacity is passed beside them as a number from 0 to 1.
constexpr uint32_t kSteel = 0x68727e;
constexpr uint32_t kGunmetal = 0x2c323a;
constexpr uint32_t kVaultGreen = 0x0f4a34;
constexpr uint32_t kNoteGreen = 0x4f8a4a;
constexpr uint32_t kAlarmRed = 0xe0201c;
constexpr uint32_t kSevenRed = 0xe8141e;
constexpr uint32_t kLedAmber = 0xff8a1a;
constexpr uint32_t kGlass = 0x0c1418;
constexpr uint32_t kHallWall = 0x5a1030;
constexpr uint32_t kHallCarpet = 0x4a0c1c;
constexpr uint32_t kStone = 0x6a6258;

// The position in this array is the multiplier index that kDialFace holds. DrawDial letters its
// segments from it and DrawMultiplierSign draws cel i from entry i, so a segment and a sign cel
// with the same index show the same text.
constexpr const char* kMultiplierText[4] = {"x2", "x3", "x5", "x10"};
/// The multiplier index of each position of the wheel.
constexpr int kDialFace[10] = {3, 0, 2, 0, 1, 0, 1, 2, 0, 1};
// Indexed by multiplier, not by wheel position: position 0 has index 3, so it takes the last
// colour and reads x10. Over the ten positions x2 comes up four times, x3 three times, x5 twice
// and x10 once.
constexpr uint32_t kDialColours[4] = {0x1d6a46, 0x1b4f8a, 0x8a1a8a, 0xb3121f};
// \xa2 is the cent sign as a single Latin-1 byte, not UTF-8. A hex escape swallows all hex digits
// after it, so a letter a to f or a digit straight behind it would change the character. The
// eleven entries are the eleven cels of DrawDenominationSign.
constexpr const char* kDenominationText[11] = {"5\xa2", "10\xa2", "25\xa2", "$1",  "$5",   "$10",
                                               "$25",   "$50",    "$100",  "$500", "$1000"};

// --- drawing helpers ----------------------------------------------------------------------

/// A picture of one cel.
ArtPicture Single(const Canvas& c) {
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// A soft glow of `colour` around (cx, cy).
void Glow(Canvas& c, double cx, double cy, double r, uint32_t colour, double alpha) {
  // The stops fall from alpha at the centre to 45 percent of it at 0.45 of the radius and to
  // nothing at the rim, which is why the filled circle shows no edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // Each channel is scaled to 0..1 for cairo: 0xffa030 gives 1.0, 160/255 = 0.63 and 48/255 =
  // 0.19.
  const double red = ((colour >> 16) & 0xff) / 255.0, green = ((colour >> 8) & 0xff) / 255.0,
               blue = (colour & 0xff) / 255.0;
  cairo_pattern_add_color_stop_rgba(p, 0, red, green, blue, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, red, green, blue, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, red, green, blue, 0);
  cairo_set_source(c.cr(), p);
  // cairo_arc adds to the current path and draws a line to it from an existing current point.
  // Callers therefore have to arrive with an empty path, or their leftovers are filled with the
  // glow.
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  // cairo_set_source took its own reference, so this gives up just the one from the create call.
  // Without it each glow would leak a pattern.
  cairo_pattern_destroy(p);
}

/// Brushed steel along the light, with faint horizontal grain.
void SteelPlate(Canvas& c, double x, double y, double w, double h, double r, uint32_t base = kSteel) {
  house::SetLitGradient(c, x, y, w, h, base);
  c.RoundedRect(x, y, w, h, r);
  // The fill keeps the plate's outline as the current path while DrawShine runs. The new path
  // afterwards drops what is left, so the outline is not filled again with the first grain line.
  cairo_fill_preserve(c.cr());
  house::DrawShine(c, 2);
  cairo_new_path(c.cr());
  // A cairo clip can only shrink, so save and restore bracket it. The clip keeps the square-ended
  // grain lines from showing outside the rounded corners.
  cairo_save(c.cr());
  c.RoundedRect(x, y, w, h, r);
  cairo_clip(c.cr());
  // The step of 3 is odd, so the parity of gy flips at each line and dark and light grain
  // alternate. With y = 10 the lines fall at 12 (black), 15 (white), 18 (black).
  for (double gy = y + 2; gy < y + h; gy += 3) {
    c.SetColour((static_cast<int>(gy) % 2) != 0 ? 0xffffff : 0x000000, 0.035);
    c.Rect(x, gy, w, 1);
    cairo_fill(c.cr());
  }
  cairo_restore(c.cr());
}

/// A gold rail round a box.
void BrassFrame(Canvas& c, double x, double y, double w, double h, double r, double width) {
  c.SetGradient(x, y, x + w * 0.3, y + h, {{0.0, house::kGoldLight}, {0.45, house::kGold}, {1.0, house::kGoldDark}});
  // The stroke is centred on the box, so half the width falls outside it: a rail 3 wide reaches
  // 1.5 beyond x, y, w and h.
  cairo_set_line_width(c.cr(), width);
  c.RoundedRect(x, y, w, h, r);
  cairo_stroke(c.cr());
}

void Rivet(Canvas& c, double x, double y, double r = 2.6) {
  house::DrawCastShadow(c, x + 0.5, y + 0.5, r, r, 0.4);
  house::SetLitRadial(c, x, y, r, 0x9aa4b0);
  cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  house::DrawGlint(c, x - r * 0.35, y - r * 0.35, std::max(0.6, r * 0.3), 0.7);
}

void RivetRow(Canvas& c, double x0, double y0, double x1, double y1, int n) {
  for (int i = 0; i < n; ++i) {
    // A single rivet goes to the middle, which also avoids dividing by n - 1 = 0. Otherwise both
    // ends get one: with n = 24 the steps are 1/23 of the way. With n of 0 or less nothing is
    // drawn.
    const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
    Rivet(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
  }
}

/// A recessed window: dark inside, shaded on its upper-left lip.
void Recess(Canvas& c, double x, double y, double w, double h, double r, uint32_t inside) {
  house::SetLitGradient(c, x, y, w, h, inside);
  c.RoundedRect(x, y, w, h, r);
  cairo_fill(c.cr());
  // The lip is a strip 10 high at the top edge, running from black to the inside colour and
  // painted at half strength over the fill. Its height is fixed, whatever h is.
  c.SetGradient(x, y, x, y + 10, {{0.0, 0x000000}, {1.0, inside}});
  c.RoundedRect(x, y, w, 10, r);
  // The path is not part of the state that cairo_save stores, so the strip built before it is
  // still there to be clipped to, and the restore removes the clip again.
  cairo_save(c.cr());
  cairo_clip(c.cr());
  cairo_paint_with_alpha(c.cr(), 0.5);
  cairo_restore(c.cr());
}

// --- the symbols ------------------------------------------------------------------------

void Coin(Canvas& c, double cx, double cy, double r) {
  // All measures follow from r, with floors on the ring and the glint so that they do not vanish
  // on the coins of radius 4 to 6 in the vault scene.
  house::DrawCastShadow(c, cx + 1, cy + 1, r, r, 0.7);
  house::SetLitRadial(c, cx, cy, r, house::kGold);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  c.SetColour(house::kGoldDark, 0.9);
  cairo_set_line_width(c.cr(), std::max(1.0, r * 0.1));
  cairo_arc(c.cr(), cx, cy, r * 0.78, 0, 2 * M_PI);
  cairo_stroke(c.cr());
  house::DrawCentredText(c, house::kSerifBold, r * 1.2, cx, cy + r * 0.42, "$", house::kGoldDark);
  // The second dollar sign is lighter, half transparent and shifted 0.6 left and 0.8 up, so the
  // dark one beneath shows along its lower right and the sign looks raised.
  house::DrawCentredText(c, house::kSerifBold, r * 1.2, cx - 0.6, cy + r * 0.42 - 0.8, "$", house::kGoldLight, 0, 0,
                         0.55);
  house::DrawGlint(c, cx - r * 0.45, cy - r * 0.5, std::max(1.0, r * 0.14));
}

void MoneyBag(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.42 * s, top = cy - 0.42 * s, bottom = cy + 0.4 * s;
  house::DrawCastShadow(c, cx + 2, bottom - 2, w, 0.08 * s, 0.8);
  cairo_new_path(cr);
  // The body is two mirrored curves that start and end at the mouth, 0.14 s below the top, and
  // meet at the bottom centre. Closing the path draws the short line across the mouth.
  cairo_move_to(cr, cx - 0.1 * s, top + 0.14 * s);
  cairo_curve_to(cr, cx - w * 1.1, cy - 0.05 * s, cx - w * 1.15, bottom, cx, bottom);
  cairo_curve_to(cr, cx + w * 1.15, bottom, cx + w * 1.1, cy - 0.05 * s, cx + 0.1 * s, top + 0.14 * s);
  cairo_close_path(cr);
  house::SetLitRadial(c, cx, cy + 0.05 * s, 0.5 * s, 0x9a7a4a);
  cairo_fill(cr);
  // The tied neck and its ears.
  cairo_new_path(cr);
  // The neck reaches down to 0.15 s, just past the body's mouth at 0.14 s, and the gold band from
  // 0.12 s to 0.18 s is laid over that seam. Moving one of the three means moving the others.
  cairo_move_to(cr, cx - 0.1 * s, top + 0.15 * s);
  cairo_line_to(cr, cx - 0.2 * s, top);
  cairo_line_to(cr, cx + 0.2 * s, top);
  cairo_line_to(cr, cx + 0.1 * s, top + 0.15 * s);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 0.2 * s, top, 0.4 * s, 0.15 * s, 0x8a6a3a);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  c.RoundedRect(cx - 0.13 * s, top + 0.12 * s, 0.26 * s, 0.06 * s, 0.02 * s);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSerifBold, 0.42 * s, cx, cy + 0.27 * s, "$", kVaultGreen, 1.2, 0xe8d8a8);
  house::DrawGlint(c, cx - 0.22 * s, cy - 0.05 * s, std::max(1.0, 0.035 * s), 0.5);
}

void Banknotes(Canvas& c, double cx, double cy, double s) {
  const double w = 0.86 * s, h = 0.42 * s;
  // Counts down so that the rear note is painted first. Note 2 sits 0.06 s to the right and 0.14 s
  // up, which is about 2.8 and 6.4 pixels at s = 46, and note 0 lies unshifted on top in a lighter
  // green.
  for (int i = 2; i >= 0; --i) {
    const double x = cx - w / 2 + i * 0.03 * s, y = cy - h / 2 - i * 0.07 * s;
    c.SetColour(0x000000, 0.3);
    c.Rect(x + 2, y + 2, w, h);
    cairo_fill(c.cr());
    house::SetLitGradient(c, x, y, w, h, i == 0 ? 0x7ab070 : 0x5a9a58);
    c.Rect(x, y, w, h);
    cairo_fill(c.cr());
    c.SetColour(0x1c4a1c, 0.8);
    cairo_set_line_width(c.cr(), 1);
    c.Rect(x + 2.5, y + 2.5, w - 5, h - 5);
    cairo_stroke(c.cr());
  }
  // The corner of the front note, the same values the loop had at i = 0, because the figures in
  // the corners belong on that note.
  const double x = cx - w / 2, y = cy - h / 2;
  house::SetLitRadial(c, cx, cy, 0.14 * s, 0xd8e8c8);
  cairo_arc(c.cr(), cx, cy, 0.13 * s, 0, 2 * M_PI);
  cairo_fill(c.cr());
  house::DrawCentredText(c, house::kSerifBold, 0.2 * s, cx, cy + 0.07 * s, "$", 0x1c4a1c);
  house::DrawCentredText(c, house::kSansBold, 0.13 * s, x + 0.1 * s, y + 0.14 * s, "100", 0x1c4a1c);
  house::DrawCentredText(c, house::kSansBold, 0.13 * s, x + w - 0.1 * s, y + h - 0.04 * s, "100", 0x1c4a1c);
  // The paper band round the bundle.
  c.SetGradient(cx - 0.08 * s, 0, cx + 0.08 * s, 0, {{0.0, 0xb89030}, {0.5, 0xf0d878}, {1.0, 0x987018}});
  c.Rect(cx + 0.22 * s, y - 0.02 * s, 0.12 * s, h + 0.04 * s);
  cairo_fill(c.cr());
}

/// A gold ingot seen from the front and a little above.
void GoldBar(Canvas& c, double cx, double cy, double w, double h) {
  cairo_t* cr = c.cr();
  // The upper face is a trapezoid over the first 38 percent of the height, drawn in by 16 percent
  // of the width at each side. The front face is the plain rectangle below it, and the two share
  // the edge at topH.
  const double inset = w * 0.16, topH = h * 0.38;
  house::DrawCastShadow(c, cx + 2, cy + h / 2, w / 2, h * 0.12, 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2 + inset, cy - h / 2);
  cairo_line_to(cr, cx + w / 2 - inset, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy - h / 2 + topH);
  cairo_line_to(cr, cx - w / 2, cy - h / 2 + topH);
  cairo_close_path(cr);
  c.SetGradient(cx - w / 2, cy - h / 2, cx + w / 2, cy, {{0.0, 0xfff4c0}, {0.5, 0xf0c848}, {1.0, 0xc89020}});
  cairo_fill(cr);
  c.SetGradient(0, cy - h / 2 + topH, 0, cy + h / 2, {{0.0, house::kGold}, {1.0, house::kGoldDark}});
  c.Rect(cx - w / 2, cy - h / 2 + topH, w, h - topH);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSansBold, h * 0.34, cx, cy + h * 0.34, "999.9", 0x7a4a08, 0, 0, 0.8);
  house::DrawGlint(c, cx - w * 0.2, cy - h * 0.3, std::max(1.0, h * 0.06));
}

void Diamond(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.46 * s, top = cy - 0.3 * s, girdle = cy - 0.1 * s, bottom = cy + 0.42 * s;
  Glow(c, cx, cy, 0.55 * s, 0x9ad8ff, 0.35);
  // Five points on the girdle line bound four facets. The crown loop and the pavilion loop both
  // walk the neighbouring pairs xs[i] and xs[i + 1], so the upper and lower facets meet exactly
  // there, and the pavilion's all run to the one point at the bottom.
  const double xs[5] = {cx - w, cx - w * 0.45, cx, cx + w * 0.45, cx + w};
  const uint32_t crown[4] = {0x6ab8f0, 0xc8ecff, 0x8ad0ff, 0x3a88d0};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, xs[i], girdle);
    cairo_line_to(cr, i == 0 ? cx - w * 0.6 : xs[i] * 0.5 + xs[i + 1] * 0.5 - (xs[i + 1] - xs[i]) * 0.2, top);
    cairo_line_to(cr, i == 3 ? cx + w * 0.6 : xs[i] * 0.5 + xs[i + 1] * 0.5 + (xs[i + 1] - xs[i]) * 0.2, top);
    cairo_line_to(cr, xs[i + 1], girdle);
    cairo_close_path(cr);
    c.SetColour(crown[i]);
    cairo_fill(cr);
  }
  const uint32_t pavilion[4] = {0x4a98e0, 0x9ad8ff, 0x2a70c0, 0x1a4a98};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, xs[i], girdle);
    cairo_line_to(cr, xs[i + 1], girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_close_path(cr);
    c.SetColour(pavilion[i]);
    cairo_fill(cr);
  }
  c.SetColour(0xffffff, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, cx - w, girdle);
  cairo_line_to(cr, cx + w, girdle);
  cairo_stroke(cr);
  house::DrawGlint(c, cx - w * 0.35, top + 0.06 * s, std::max(1.2, 0.05 * s));
  house::DrawGlint(c, cx + w * 0.2, girdle + 0.06 * s, std::max(0.8, 0.03 * s), 0.6);
}

void Bullion(Canvas& c, double cx, double cy, double s) {
  const double w = 0.44 * s, h = 0.24 * s;
  // The lower pair comes first so that the top bar covers their upper edge. The pair starts at cy
  // + 0.1 h and the top bar ends at cy + 0.15 h, a slight overlap that makes them look stacked.
  GoldBar(c, cx - w * 0.52, cy + h * 0.6, w, h);
  GoldBar(c, cx + w * 0.52, cy + h * 0.6, w, h);
  GoldBar(c, cx, cy - h * 0.35, w, h);
  house::DrawCentredText(c, house::kSansBold, 0.16 * s, cx, cy + 0.46 * s, "BANK", kVaultGreen, 2, 0xf8e8b0);
}

void RedSeven(Canvas& c, double cx, double cy, double s) {
  const double size = 0.98 * s, baseline = cy + 0.35 * s;
  // TextPath starts at the left edge of the text, so half the measured width is taken off to
  // centre the figure.
  const double x = cx - Canvas::TextWidth(house::kSerifBoldItalic, size, "7") / 2;
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, x + 2, baseline + 3, "7");
  c.SetColour(0x000000, 0.35);
  cairo_fill(c.cr());
  cairo_new_path(c.cr());
  c.TextPath(house::kSerifBoldItalic, size, x, baseline, "7");
  c.SetGradient(0, cy - 0.4 * s, 0, cy + 0.4 * s, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
  // The gold outline is stroked first and the path kept, then the red fill covers the inner half
  // of the stroke. The floor of 3 matters in the pay table, where s = 17 would give 1.7; on the
  // reels s = 46 gives 4.6. Round joins keep the corners of the figure from growing spikes.
  cairo_set_line_width(c.cr(), std::max(3.0, 0.1 * s));
  cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(c.cr());
  c.SetGradient(cx - 0.3 * s, cy - 0.4 * s, cx + 0.2 * s, cy + 0.3 * s, {{0.0, 0xff8a8a}, {0.35, kSevenRed}, {1.0, 0x8a0810}});
  cairo_fill(c.cr());
  house::DrawCentredText(c, house::kSerifBold, 0.26 * s, cx + 0.04 * s, cy + 0.02 * s, "$", 0xfff0c0, 0, 0, 0.9);
}

/// The bonus symbol: the vault's wheel in miniature, lettered BONUS.
void BonusWheel(Canvas& c, double cx, double cy, double s) {
  const double r = 0.42 * s;
  house::DrawCastShadow(c, cx + 1, cy + 1, r, r, 0.7);
  house::SetLitRadial(c, cx, cy, r, kVaultGreen);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  // A square of side 2 r with corner radius r is a circle, so the rail helper also serves for
  // round rims.
  BrassFrame(c, cx - r, cy - r, 2 * r, 2 * r, r, std::max(1.5, 0.06 * s));
  for (int i = 0; i < 10; ++i) {
    // Ten ticks 36 degrees apart, the same division as the segments in DrawDial.
    const double a = i * M_PI / 5;
    c.SetColour(house::kGoldLight, 0.9);
    cairo_set_line_width(c.cr(), 1);
    cairo_move_to(c.cr(), cx + std::cos(a) * r * 0.78, cy + std::sin(a) * r * 0.78);
    cairo_line_to(c.cr(), cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92);
    cairo_stroke(c.cr());
  }
  house::DrawCentredText(c, house::kSansBold, 0.2 * s, cx, cy + 0.07 * s, "BONUS", 0xfff4c0, 2, 0x04140c);
  house::DrawGlint(c, cx - r * 0.45, cy - r * 0.5, std::max(1.0, 0.04 * s));
}

// The number is also the row of kPay, so the pictures and the pays have to keep the same order: 0
// is the bonus wheel, 7 the seven. s is the side of the symbol's cell, 46 on a stopped reel, 40 on
// a spinning one and 17 in the pay table. A number not listed falls through to the seven.
void Symbol(Canvas& c, int symbol, double cx, double cy, double s) {
  switch (symbol) {
    case 0: BonusWheel(c, cx, cy, s); break;
    case 1: Coin(c, cx, cy, 0.36 * s); break;
    case 2: MoneyBag(c, cx, cy, s); break;
    case 3: Banknotes(c, cx, cy, s); break;
    case 4: GoldBar(c, cx, cy, 0.86 * s, 0.42 * s); break;
    case 5: Diamond(c, cx, cy, s); break;
    case 6: Bullion(c, cx, cy, s); break;
    default: RedSeven(c, cx, cy, s); break;
  }
}

// --- the reels -------------------------------------------------------------------------------

/// The drum's ivory band, darker towards the window's top and bottom.
void Drum(Canvas& c, double w, double h) {
  // This gradient runs across the width and darkens the two sides. The darkening towards top and
  // bottom comes from DrumShade, which is laid over the symbols afterwards.
  c.SetGradient(0, 0, w, 0, {{0.0, 0xc8c0ae}, {0.2, 0xf7f1e2}, {0.8, 0xf7f1e2}, {1.0, 0xb8b09e}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
}

void DrumShade(Canvas& c, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  for (int i = 0; i <= 8; ++i) {
    // u runs from -1 at the top to 1 at the bottom, and the shade's alpha is 0.7 u squared: 0.7 at
    // both ends, 0.175 a quarter of the way in, 0 on the pay line. Cairo blends in straight lines
    // between stops, so nine of them stand in for the curve.
    const double u = (i / 8.0 - 0.5) * 2;
    cairo_pattern_add_color_stop_rgba(p, i / 8.0, 0.04, 0.02, 0.09, 0.7 * u * u);
  }
  cairo_set_source(c.cr(), p);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  cairo_pattern_destroy(p);
}

// The cel number is the symbol that stands on the pay line, so showing a result means choosing the
// cel of that symbol. The catalogue uses this function for all three reels.
ArtPicture DrawReelStopped() {
  ArtPicture p;
  const double spacing = 62;
  for (int s = 0; s < 8; ++s) {
    Canvas c(kReelW, kReelH);
    Drum(c, kReelW, kReelH);
    // The strip runs symbol s - 1 above, s on the line, s + 1 below.
    for (int k = -1; k <= 1; ++k) {
      // Adding 8 keeps the remainder from going negative: s = 0 with k = 1 gives 7. k = -1 is the
      // place above the line, so cel 7 has symbol 0 above and symbol 6 below.
      Symbol(c, (s - k + 8) % 8, kReelW / 2.0, kReelH / 2.0 + k * spacing, 46);
    }
    // The shade has to follow the symbols, or they would stay evenly bright while the drum behind
    // them darkens.
    DrumShade(c, kReelW, kReelH);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawReelSpinning() {
  ArtPicture p;
  for (int cel = 0; cel < kSpinCels; ++cel) {
    Canvas c(kReelW, kReelH);
    Drum(c, kReelW, kReelH);
    // Symbols smeared along the drum's turn: several faint passes.
    Canvas strip(kReelW, kReelH);
    for (int k = -2; k <= 2; ++k) {
      // Symbols stand 40 apart and each cel moves them down by 40 / kSpinCels. After the last cel
      // one whole spacing has been covered, so the places in cel 0 follow on without a jump.
      const double y = kReelH / 2.0 + k * 40 + cel * 40.0 / kSpinCels;
      // The smallest sum is 0 - 6 + 16 = 10, so the remainder stays within 0..7. The symbols
      // change from cel to cel as well as moving, which suits a blur rather than a strip one could
      // read.
      Symbol(strip, (cel + k * 3 + 16) % 8, kReelW / 2.0, y, 40);
    }
    // Seven passes at offsets from -9 to 9 pixels, each at 0.2. Where all seven cover a spot with
    // solid paint the result is 1 - 0.8^7, about 0.79, and towards the ends of the smear it thins
    // out.
    for (int pass = -3; pass <= 3; ++pass) {
      cairo_save(c.cr());
      cairo_translate(c.cr(), 0, pass * 3.0);
      // The surface still belongs to the strip's context. cairo_get_target gives no reference of
      // its own, so it must not be destroyed here, and strip has to outlive the passes.
      cairo_surface_t* surface = cairo_get_target(strip.cr());
      // A source is placed by the transform in force at this call, so the translate above has to
      // come first for the copy to shift.
      cairo_set_source_surface(c.cr(), surface, 0, 0);
      cairo_paint_with_alpha(c.cr(), 0.2);
      cairo_restore(c.cr());
    }
    // Streaks of the strip's print.
    for (int i = 0; i < 7; ++i) {
      c.SetColour(i % 2 != 0 ? 0x8a2020 : 0x806020, 0.12);
      c.Rect(8 + i * 7.0, 0, 2, kReelH);
      cairo_fill(c.cr());
    }
    DrumShade(c, kReelW, kReelH);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the combination wheel -------------------------------------------------------------

ArtPicture DrawDial() {
  ArtPicture p;
  // The centre is 2 below the middle of the cel, and DrawBody puts the recess at kDialCY + 2 to
  // match. Changing one offset alone would set the wheel off centre in its recess.
  const double cx = kDialW / 2.0, cy = kDialH / 2.0 + 2, r = kDialR;
  // The cel number is the wheel position under the pointer, so the multiplier shown at the top of
  // cel n is kDialFace[n].
  for (int top = 0; top < 10; ++top) {
    Canvas c(kDialW, kDialH);
    cairo_t* cr = c.cr();
    house::DrawCastShadow(c, cx + 1, cy + 1, r + 2, r + 2, 1.2);
    // Ten segments, the one under the pointer at the top.
    for (int pos = 0; pos < 10; ++pos) {
      // Cairo's y axis points down, so -pi/2 is straight up and angles grow clockwise. With top =
      // 3, position 3 stands at -90 degrees and position 4 at -54, one segment clockwise. Raising
      // top by one therefore turns the wheel 36 degrees anticlockwise.
      const double mid = -M_PI / 2 + (pos - top) * M_PI / 5;
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy);
      cairo_arc(cr, cx, cy, r - 4, mid - M_PI / 10, mid + M_PI / 10);
      cairo_close_path(cr);
      house::SetLitRadial(c, cx, cy, r, kDialColours[kDialFace[pos]]);
      cairo_fill(cr);
      c.SetColour(house::kGoldDark);
      cairo_set_line_width(cr, 1.2);
      // Each segment draws the line on its starting side alone, and the ten together give all the
      // dividers.
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(mid - M_PI / 10) * (r - 4), cy + std::sin(mid - M_PI / 10) * (r - 4));
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx + std::cos(mid) * (r - 19), cy + std::sin(mid) * (r - 19));
      // With the origin moved out along the segment's middle, the turn by mid + pi/2 makes the
      // label stand upright at the top of the wheel (-90 + 90 = 0) and keeps its foot towards the
      // hub everywhere else.
      cairo_rotate(cr, mid + M_PI / 2);
      const std::string label = kMultiplierText[kDialFace[pos]];
      cairo_new_path(cr);
      c.TextPath(house::kSansBold, 13, -Canvas::TextWidth(house::kSansBold, 13, label) / 2, 5, label);
      c.SetColour(0x000000, 0.8);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke_preserve(cr);
      c.SetColour(0xfff4c0);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    // The brass rim with its notches.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 2, 0, 2 * M_PI);
    c.SetGradient(cx - r, cy - r, cx + r, cy + r, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 40; ++i) {
      // Forty notches are 9 degrees apart, four to a segment, so one step of the wheel moves them
      // by four whole notches and the rim looks the same in all ten cels.
      const double a = -M_PI / 2 + (i - top * 4) * M_PI / 20;
      c.SetColour(house::kGoldDark);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4));
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
      cairo_stroke(cr);
    }
    // The hub: a chrome spoked handle turning with the wheel.
    for (int k = 0; k < 5; ++k) {
      // Five spokes 72 degrees apart, turned back 36 degrees for each step like the segments. Two
      // steps bring them onto each other's places, so the hub alternates between two poses.
      const double a = -M_PI / 2 + k * 2 * M_PI / 5 - top * M_PI / 5;
      cairo_new_path(cr);
      c.SetColour(0x2a2a34, 0.5);
      cairo_set_line_width(cr, 6);
      cairo_move_to(cr, cx + 1.5, cy + 2);
      cairo_line_to(cr, cx + 1.5 + std::cos(a) * 30, cy + 2 + std::sin(a) * 30);
      cairo_stroke(cr);
      c.SetGradient(cx - 20, cy - 20, cx + 20, cy + 20, {{0.0, 0xf4f4fa}, {0.5, 0x9a9aa8}, {1.0, 0x4a4a58}});
      cairo_set_line_width(cr, 5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(a) * 30, cy + std::sin(a) * 30);
      cairo_stroke(cr);
      house::SetLitRadial(c, cx + std::cos(a) * 31, cy + std::sin(a) * 31, 4.5, 0xc8c8d4);
      cairo_arc(cr, cx + std::cos(a) * 31, cy + std::sin(a) * 31, 4.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    house::SetLitRadial(c, cx, cy, 13, 0xb8b8c8);
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    cairo_fill(cr);
    BrassFrame(c, cx - 12, cy - 12, 24, 24, 12, 2);
    house::DrawGlint(c, cx - 5, cy - 5, 2.5);
    // The fixed pointer over the top segment.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, 0.5);
    cairo_line_to(cr, cx + 8, 0.5);
    cairo_line_to(cr, cx, 15);
    cairo_close_path(cr);
    c.SetColour(0x000000, 0.35);
    cairo_save(cr);
    cairo_translate(cr, 2, 2);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, 0.5);
    cairo_line_to(cr, cx + 8, 0.5);
    cairo_line_to(cr, cx, 15);
    cairo_close_path(cr);
    // The pointer does not use `top`, so it keeps its place while the wheel changes beneath it.
    // The path is kept after the fill because the gold outline is stroked along it.
    house::SetLitGradient(c, cx - 8, 0, 16, 15, kAlarmRed);
    cairo_fill_preserve(cr);
    c.SetColour(house::kGoldLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawMultiplierSign() {
  ArtPicture p;
  for (int i = 0; i < 4; ++i) {
    Canvas c(kSignW, kSignH);
    house::SetLitGradient(c, 0, 0, kSignW, kSignH, 0x1a0806);
    c.RoundedRect(1, 1, kSignW - 2, kSignH - 2, 6);
    cairo_fill(c.cr());
    Glow(c, kSignW / 2.0, kSignH / 2.0, kSignW * 0.5, 0xff6a10, 0.45);
    house::DrawCentredText(c, house::kSansBold, 24, kSignW / 2.0, 25, kMultiplierText[i], 0xffe8a0, 3, 0xd83a08);
    // A second pass over the same text, without an outline and at 0.6, brightens the face of the
    // characters and leaves the orange edge of the first pass visible.
    house::DrawCentredText(c, house::kSansBold, 24, kSignW / 2.0, 25, kMultiplierText[i], 0xfffff0, 0, 0, 0.6);
    BrassFrame(c, 1, 1, kSignW - 2, kSignH - 2, 6, 2);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawMultiplierLight() {
  Canvas c(kSignLightW, kSignLightH);
  Glow(c, kSignLightW / 2.0, kSignLightH / 2.0, kSignLightW / 2.0, 0xffa030, 0.55);
  return Single(c);
}

// --- the pay table -----------------------------------------------------------------------

constexpr int kPay[8][3] = {{0, 0, 0},    {2, 4, 6},    {5, 10, 15},     {14, 28, 42},
                            {18, 36, 54}, {25, 50, 75}, {100, 250, 500}, {200, 600, 1500}};

// Measured from the top of the pay table itself. DrawPayTable adds kPayY because it draws on the
// whole cabinet, while the lamp cels are just the size of the table and use the value as it is.
double RowTop(int row) { return kPayHeaderH + row * kPayRowH; }

void DrawPayTable(Canvas& c) {
  const double x = kPayX, y = kPayY;
  // The window reaches 4 beyond the table on each side, so the frame stays clear of the kPayW by
  // kPayH area that the lamp cels cover.
  Recess(c, x - 4, y - 4, kPayW + 8, kPayH + 8, 6, kGlass);
  BrassFrame(c, x - 4, y - 4, kPayW + 8, kPayH + 8, 6, 3);
  house::DrawCentredText(c, house::kSansBold, 11, x + kPaySymbolW / 2.0, y + 16, "COINS", house::kGoldLight);
  for (int col = 0; col < 3; ++col) {
    house::DrawCentredText(c, house::kSansBold, 14, x + kPaySymbolW + (col + 0.5) * kPayColumnW, y + 17,
                           std::to_string(col + 1), house::kGoldLight);
  }
  c.SetColour(house::kGold, 0.6);
  c.Rect(x + 4, y + kPayHeaderH - 2, kPayW - 8, 1);
  cairo_fill(c.cr());
  for (int row = 0; row < kRows; ++row) {
    // The best symbol is at the top: row 0 is symbol 7 with 200, 600 and 1500, row 1 is symbol 6.
    // The bonus symbol pays nothing and would be row 7. kRows must not exceed 8, or the number
    // turns negative and kPay is read outside its bounds.
    const int symbol = 7 - row;
    const double top = y + RowTop(row);
    if (row % 2 == 1) {
      c.SetColour(0xffffff, 0.04);
      c.Rect(x + 2, top, kPayW - 4, kPayRowH);
      cairo_fill(c.cr());
    }
    // Three small symbols in the row's first cell.
    for (int k = 0; k < 3; ++k) Symbol(c, symbol, x + 9 + k * 17, top + kPayRowH / 2.0, 17);
    for (int col = 0; col < 3; ++col) {
      // Gold figures mark rows 0 and 1, where three coins pay more than three times what one coin
      // does (500 against 100, 1500 against 200). In the other paying rows the three columns are
      // exactly 1, 2 and 3 times the first.
      house::DrawCentredText(c, house::kDisplayMono, 13, x + kPaySymbolW + (col + 0.5) * kPayColumnW, top + 17,
                             std::to_string(kPay[symbol][col]), row < 2 ? 0xffd040 : 0xf0e8d8);
    }
  }
  for (int col = 0; col < 3; ++col) {
    c.SetColour(house::kGold, 0.35);
    c.Rect(x + kPaySymbolW + col * kPayColumnW, y + 4, 1, kPayH - 8);
    cairo_fill(c.cr());
  }
}

/// The lamp over row `row` of a box (the symbol cell or a coin column).
void LampBox(Canvas& c, double x, double w, int row, uint32_t colour) {
  const double top = RowTop(row);
  Glow(c, x + w / 2, top + kPayRowH / 2.0, w * 0.7, colour, 0.35);
  c.SetColour(colour, 0.9);
  cairo_set_line_width(c.cr(), 2);
  c.RoundedRect(x + 1.5, top + 1.5, w - 3, kPayRowH - 3, 4);
  cairo_stroke(c.cr());
}

// The catalogue takes a draw function without arguments, so the column is a template argument and
// each coin count gets its own function. The win lights, banners, buttons and pressed glows are
// done the same way.
template <int Column>
ArtPicture DrawPayLamp() {
  ArtPicture p;
  for (int row = 0; row < kRows; ++row) {
    // Each cel has the size of the whole table, with the lamp already at its row and column. The
    // cel number picks the row, and no offset per row is needed when it is laid over the table.
    Canvas c(kPayW, kPayH);
    LampBox(c, kPaySymbolW + Column * kPayColumnW, kPayColumnW, row, 0xffd040);
    c.SetColour(0xfff4c0, 0.22);
    c.Rect(kPaySymbolW + Column * kPayColumnW + 3, RowTop(row) + 3, kPayColumnW - 6, kPayRowH - 6);
    cairo_fill(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawRowLamp() {
  ArtPicture p;
  for (int row = 0; row < kRows; ++row) {
    Canvas c(kPayW, kPayH);
    // The symbol cell starts at x = 0 of the table, to the left of the coin columns, and its lamp
    // is red where theirs are gold.
    LampBox(c, 0, kPaySymbolW, row, 0xff5030);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the beacons --------------------------------------------------------------------------

void Beacon(Canvas& c, double cx, double cy, double r, bool lit, double beam) {
  cairo_t* cr = c.cr();
  // The brass base.
  c.SetGradient(cx - r, 0, cx + r, 0, {{0.0, house::kGoldDark}, {0.35, house::kGoldLight}, {1.0, house::kGoldDark}});
  c.RoundedRect(cx - r - 3, cy + r * 0.55, 2 * r + 6, r * 0.55, 3);
  cairo_fill(cr);
  // The red dome.
  cairo_new_path(cr);
  // With y pointing down, the arc from pi to 2 pi is the upper half. Closing it draws the flat
  // underside at cy + 0.55 r, which is also the top edge of the brass base.
  cairo_arc(cr, cx, cy + r * 0.55, r, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  house::SetLitRadial(c, cx, cy, r, lit ? 0xff3020 : 0x7a1010);
  cairo_fill(cr);
  if (lit) {
    Glow(c, cx, cy, r * 2.2, 0xff4020, 0.55);
    // The turning mirror's beam.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // `beam` is in radians from the right, and negative values turn it upwards: -0.5 points about
    // 29 degrees above the right. The gradient is made after the turn and in these coordinates, so
    // it fades along the beam whatever its direction.
    cairo_rotate(cr, beam);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, r * 2.6, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.5, 0.3, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.2, 0.1, 0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 2.6, -r * 0.7);
    cairo_line_to(cr, r * 2.6, r * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    house::SetLitRadial(c, cx, cy + r * 0.1, r * 0.4, 0xfff0c0);
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  house::DrawGlint(c, cx - r * 0.45, cy - r * 0.2, 2.2);
}

template <int Phase>
ArtPicture DrawWinLight() {
  Canvas c(kLightW, kLightH);
  for (int i = 0; i < 2; ++i) {
    // Phase 0 points the first beam up to the left and the second up to the right; phase 1 swaps
    // the sides. Showing the two pictures in turn makes the mirrors seem to rotate.
    const double beam = Phase == 0 ? (i == 0 ? -2.6 : -0.5) : (i == 0 ? -0.9 : -2.2);
    // The centres and radius are those DrawBody uses for the unlit domes. An offset changed here
    // has to be changed there too, or the lit dome no longer covers the dark one.
    Beacon(c, kBeaconCXs[i], kBeaconCY - 10, kBeaconR, true, beam);
  }
  if (Phase == 1) {
    for (int i = 0; i < 2; ++i) Glow(c, kBeaconCXs[i], kBeaconCY - 10, kBeaconR * 3.0, 0xff2010, 0.3);
  }
  return Single(c);
}

// --- the vault scene -------------------------------------------------------------------------

constexpr double kDoorCX = kSceneW / 2.0, kDoorCY = 50, kDoorR = 38;

/// The vault room behind the door: stone blocks, a floor, a lamp.
void VaultRoom(Canvas& c, bool alarm) {
  house::SetLitGradient(c, 0, 0, kSceneW, kSceneH, kStone);
  c.Rect(0, 0, kSceneW, kSceneH);
  cairo_fill(c.cr());
  for (int row = 0; row < 6; ++row) {
    for (int col = -1; col < 8; ++col) {
      // Odd rows are shifted half a block, 16 pixels. Starting at column -1 puts their first block
      // at x = -16, which fills the gap that the shift would leave at the left edge.
      const double bx = col * 32 + (row % 2) * 16, by = row * 14;
      c.SetColour(0x2a2420, 0.5);
      cairo_set_line_width(c.cr(), 1);
      c.Rect(bx + 0.5, by + 0.5, 32, 14);
      cairo_stroke(c.cr());
    }
  }
  c.SetGradient(0, 80, 0, kSceneH, {{0.0, 0x3a3028}, {1.0, 0x1a1410}});
  c.Rect(0, 80, kSceneW, kSceneH - 80);
  cairo_fill(c.cr());
  Glow(c, 30, 12, 40, 0xffe6a0, 0.25);
  // The red veil is the last layer of the room but comes before the door, since callers draw the
  // door after this. The walls and floor redden and the door keeps its steel colour.
  if (alarm) {
    c.SetColour(0xff1010, 0.28);
    c.Rect(0, 0, kSceneW, kSceneH);
    cairo_fill(c.cr());
  }
}

/// The gold behind the door: stacked bars and coins.
void Treasure(Canvas& c, double fill) {
  cairo_save(c.cr());
  // The clip has a radius of 34 against the door's 38, so the bars and coins stay within the round
  // opening although the rows are wider than it.
  cairo_arc(c.cr(), kDoorCX, kDoorCY, kDoorR - 4, 0, 2 * M_PI);
  cairo_clip(c.cr());
  c.SetColour(0x120c08);
  c.Rect(0, 0, kSceneW, kSceneH);
  cairo_fill(c.cr());
  // `fill` changes the brightness of the glow alone, from 0.2 at 0 to 0.7 at 1. The amount of gold
  // is the same at any value.
  Glow(c, kDoorCX, kDoorCY + 6, kDoorR * 1.2, 0xffc040, 0.5 * fill + 0.2);
  for (int row = 0; row < 3; ++row) {
    for (int k = -2; k <= 2; ++k) {
      // Rows are laid from the bottom up, at 26, 15 and 4 below the door's centre, with the middle
      // row shifted by 8. Bars 18 wide at a pitch of 17 overlap by a pixel and leave no gaps.
      GoldBar(c, kDoorCX + k * 17 + (row % 2) * 8, kDoorCY + 26 - row * 11, 18, 10);
    }
  }
  for (int k = 0; k < 5; ++k) Coin(c, kDoorCX - 20 + k * 10, kDoorCY - 10 + (k % 2) * 4, 5);
  cairo_restore(c.cr());
}

/// The round door: `open` 0 shut .. 1 swung wide (seen edge-on to the left),
/// `spin` the handle's turn.
void VaultDoor(Canvas& c, double open, double spin, double shake = 0) {
  cairo_t* cr = c.cr();
  // Swinging is shown by narrowing the disc. The factor 0.45 stops the turn at 81 degrees, where
  // the width is still 0.156 of the full one. At 90 degrees it would be 0, and scaling by 0 puts a
  // cairo context into an error state.
  const double squash = std::cos(open * M_PI * 0.45);
  // The centre moves left as the door narrows, so the hinge side stays where it is. Fully open,
  // the centre is 32.1 left of kDoorCX and the half width is 5.9, which again makes 38.
  const double cx = kDoorCX - kDoorR * (1 - squash) + shake, cy = kDoorCY;
  // The frame in the wall stays put.
  cairo_new_path(cr);
  // The frame uses kDoorCX and not cx, so neither the swing nor the shake moves it.
  cairo_arc(cr, kDoorCX, cy, kDoorR + 3, 0, 2 * M_PI);
  c.SetGradient(kDoorCX - kDoorR, cy - kDoorR, kDoorCX + kDoorR, cy + kDoorR,
                {{0.0, 0xb8c0c8}, {0.5, 0x606870}, {1.0, 0x282c30}});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The gold has to be painted before the door, which hides whatever it still covers. With the
  // door shut it would be covered altogether, so it is left out.
  if (open > 0) Treasure(c, open);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squash, 1);
  // The door's thickness shows as it swings.
  if (open > 0) {
    c.SetColour(0x3a4048);
    // A second disc, 6 to the left and darker, shows as the edge of the door. It is drawn in the
    // scaled coordinates, so the edge narrows together with the face.
    cairo_arc(cr, -6, 0, kDoorR, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  house::DrawCastShadow(c, 2, 3, kDoorR, kDoorR, 0.3);
  cairo_pattern_t* face = cairo_pattern_create_radial(-kDoorR * 0.3, -kDoorR * 0.4, 2, 0, 0, kDoorR);
  cairo_pattern_add_color_stop_rgb(face, 0, 0.80, 0.83, 0.87);
  cairo_pattern_add_color_stop_rgb(face, 0.6, 0.45, 0.49, 0.54);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.20, 0.22, 0.25);
  cairo_set_source(cr, face);
  cairo_arc(cr, 0, 0, kDoorR, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  for (double rr : {kDoorR * 0.82, kDoorR * 0.5}) {
    c.SetColour(0x1a1c20, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    house::SetLitRadial(c, std::cos(a) * kDoorR * 0.91, std::sin(a) * kDoorR * 0.91, 2.2, 0xd8dce0);
    cairo_arc(cr, std::cos(a) * kDoorR * 0.91, std::sin(a) * kDoorR * 0.91, 2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The brass spoked handle.
  for (int k = 0; k < 3; ++k) {
    // Three bars through the centre look like six spokes, and a half turn puts each bar back on
    // its own line. The spins 0.3 and 0.3 + pi therefore look the same, which lets the win and
    // closing scenes join the idle one.
    const double a = spin + k * M_PI / 3;
    c.SetGradient(-16, -16, 16, 16, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -std::cos(a) * 18, -std::sin(a) * 18);
    cairo_line_to(cr, std::cos(a) * 18, std::sin(a) * 18);
    cairo_stroke(cr);
  }
  house::SetLitRadial(c, 0, 0, 6, house::kGold);
  cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore so that the glint itself is not squashed, which is why its place has
  // to allow for `squash` by hand.
  house::DrawGlint(c, cx - kDoorR * 0.4 * squash, cy - kDoorR * 0.5, 2);
}

/// Coins thrown from the vault: `t` 0..1 along their arcs.
void CoinBurst(Canvas& c, double t, int count, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    // The number depends on the seed and i alone, and unsigned multiplication wraps by definition,
    // so a given coin has the same values in each cel.
    const uint32_t h = (seed + i * 2654435761u) >> 7;
    const double vx = ((h % 200) / 100.0 - 1.0) * 90, vy = -40 - (h / 200 % 60);
    const double x = kDoorCX + vx * t, y = kDoorCY + vy * t + 140 * t * t;
    if (y > kSceneH + 6) continue;
    Coin(c, x, y, 4 + (h % 3));
  }
}

void Sparkles(Canvas& c, int cel, int count) {
  for (int i = 0; i < count; ++i) {
    // Each star swells and fades over four cels, and the 0.37 puts neighbours out of step. Star 0
    // is invisible at cel 0, full at cel 2 and gone again at cel 4.
    const double phase = std::sin(M_PI * std::fmod((cel + i * 0.37) / 4.0, 1.0));
    // The places depend on i and not on the cel, so the stars twinkle without wandering. The
    // remainders leave margins of 10 at the sides and 8 above and below.
    const double x = 10 + std::fmod(i * 53.0, kSceneW - 20), y = 8 + std::fmod(i * 29.0, kSceneH - 16);
    c.SetColour(0xfff8d0, 0.9 * phase);
    cairo_set_line_width(c.cr(), 1.2);
    cairo_move_to(c.cr(), x - 4 * phase, y);
    cairo_line_to(c.cr(), x + 4 * phase, y);
    cairo_move_to(c.cr(), x, y - 4 * phase);
    cairo_line_to(c.cr(), x, y + 4 * phase);
    cairo_stroke(c.cr());
  }
}

void ScenePlaque(Canvas& c, const char* text, uint32_t colour) {
  // The scenes draw the plaque last, over the door and the sparkles, so the text stays readable on
  // its dark ground.
  c.SetColour(0x101010, 0.8);
  c.RoundedRect(kSceneW / 2.0 - 44, kSceneH - 15, 88, 13, 3);
  cairo_fill(c.cr());
  house::DrawCentredText(c, house::kSansBold, 9, kSceneW / 2.0, kSceneH - 5, text, colour);
}

ArtPicture DrawSceneIdle() {
  Canvas c(kSceneW, kSceneH);
  VaultRoom(c, false);
  // A shut door with the handle at 0.3 is the pose in which the win scene starts and to which the
  // closing scene returns. A different value here would make the handle jump when the scenes
  // change.
  VaultDoor(c, 0, 0.3);
  ScenePlaque(c, "THE VAULT", house::kGoldLight);
  return Single(c);
}

ArtPicture DrawSceneWin() {
  ArtPicture p;
  for (int cel = 0; cel < kWinCels; ++cel) {
    Canvas c(kSceneW, kSceneH);
    VaultRoom(c, false);
    // The handle turns half round during cels 0 to 5, reaching the end of its easing at 5 / 5, and
    // then stays there.
    const double spin = cel < 6 ? 0.3 + house::Ease(cel / 5.0) * M_PI : 0.3 + M_PI;
    // The door starts once the handle has stopped: cel 6 gives 0 / 7 and cel 13 gives 7 / 7, and
    // from cel 14 it is held open while the plaque changes to the winner's text.
    const double open = cel < 6 ? 0 : cel < 14 ? house::Ease((cel - 6) / 7.0) : 1;
    VaultDoor(c, open, spin);
    if (cel >= 14) CoinBurst(c, (cel - 13) / 10.0, 14, 77);
    if (cel >= 12) Sparkles(c, cel, 8);
    ScenePlaque(c, cel >= 14 ? "WINNER!" : "THE VAULT", cel >= 14 ? 0xffe060 : house::kGoldLight);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawSceneJackpot() {
  ArtPicture p;
  for (int cel = 0; cel < kJackpotCels; ++cel) {
    Canvas c(kSceneW, kSceneH);
    // Two cels on, two cels off. The same flag reddens the room and recolours the plaque, so both
    // blink together, and the loop stays even if kJackpotCels is a multiple of 4.
    const bool flash = cel % 4 < 2;
    VaultRoom(c, flash);
    if (cel < 8) {
      // For eight cels the shut door rattles 1.5 to either side while the handle turns 0.4 per
      // cel. At cel 7 it stands at 3.1, close to the 3.44 at which the next branch holds it.
      VaultDoor(c, 0, 0.3 + cel * 0.4, (cel % 2 == 0 ? 1.5 : -1.5));
    } else {
      // Opens from cel 8 to cel 13, where 5 / 5 is reached. The min holds it there, since later
      // cels would feed Ease values above 1.
      const double open = house::Ease(std::min(1.0, (cel - 8) / 5.0));
      VaultDoor(c, open, 0.3 + M_PI);
      // A flash over the first four open cels that shrinks and fades: radius 70, 60, 50, 40 with
      // alpha 0.9, 0.7, 0.5, 0.3.
      if (cel < 12) Glow(c, kDoorCX, kDoorCY, 70 - (cel - 8) * 10, 0xfff0a0, 0.9 - (cel - 8) * 0.2);
      CoinBurst(c, (cel - 7) / 12.0, 22, 1234);
      // Notes fluttering out.
      for (int i = 0; i < 6; ++i) {
        const double t = (cel - 8) / 16.0;
        // The notes spread sideways from the centre, the outer ones fastest. They rise about 2.5
        // pixels until t = 1/6, are back at their starting height at t = 1/3, between cels 13 and
        // 14, and fall from there. The i % 3 term staggers their heights.
        const double x = kDoorCX + (i - 2.5) * 30 * t * 1.6, y = kDoorCY - 30 * t + 90 * t * t + (i % 3) * 6;
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), (cel + i) * 0.5);
        house::SetLitGradient(c, -7, -3.5, 14, 7, kNoteGreen);
        c.Rect(-7, -3.5, 14, 7);
        cairo_fill(c.cr());
        cairo_restore(c.cr());
      }
    }
    Sparkles(c, cel, 10);
    ScenePlaque(c, "ALARM!", flash ? 0xff4040 : 0xffe0a0);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawSceneJackpotHold() {
  Canvas c(kSceneW, kSceneH);
  VaultRoom(c, false);
  // The same open door and handle angle as at the end of the jackpot scene and in cel 0 of the
  // closing one, so this still picture fits between them.
  VaultDoor(c, 1, 0.3 + M_PI);
  for (int k = 0; k < 16; ++k) Coin(c, 20 + k * 12.0, kSceneH - 14 + (k % 3) * 2, 5);
  Sparkles(c, 2, 12);
  ScenePlaque(c, "VAULT EMPTIED!", 0xffe060);
  return Single(c);
}

ArtPicture DrawSceneJackpotClose() {
  ArtPicture p;
  for (int cel = 0; cel < kCloseCels; ++cel) {
    Canvas c(kSceneW, kSceneH);
    VaultRoom(c, false);
    // Cel 0 begins fully open and cel 7 completes the swing. The shake then jolts the shut door
    // 1.5 right and 1 left on cels 8 and 9, like a heavy door hitting its frame.
    const double open = cel < 8 ? 1 - house::Ease(cel / 7.0) : 0;
    const double shake = cel == 8 ? 1.5 : cel == 9 ? -1 : 0;
    // Once the door is shut the handle turns back by pi over cels 8 to 11, from 0.3 + pi to 0.3,
    // which is the angle of the idle picture.
    VaultDoor(c, open, 0.3 + M_PI - (cel >= 8 ? house::Ease((cel - 8) / 3.0) * M_PI : 0), shake);
    ScenePlaque(c, "THE VAULT", house::kGoldLight);
    p.Add(c.ToImage());
  }
  return p;
}

template <int Symbol7>
ArtPicture DrawJackpotBanner() {
  ArtPicture p;
  const char* title = Symbol7 != 0 ? "GRAND JACKPOT!" : "JACKPOT!";
  for (int cel = 0; cel < kBannerCels; ++cel) {
    // No background is filled: just the bulbs, the dark strip behind the title, the glow and the
    // title are painted, so a scene beneath can show through the rest.
    Canvas c(kSceneW, kSceneH);
    // A border of chasing bulbs.
    const int bulbs = 26;
    for (int i = 0; i < bulbs; ++i) {
      const double t = static_cast<double>(i) / bulbs;
      double x, y;
      // t goes clockwise round the edge from the upper left: 35 percent along the top, 15 down the
      // right, 35 along the bottom, 15 up the left. Bulb 9 (0.346) is the last on top and bulb 13
      // (0.5) starts the bottom at the right corner. The comma joins both assignments into one
      // statement, so the branches need no braces.
      if (t < 0.35) x = 4 + t / 0.35 * (kSceneW - 8), y = 4;
      else if (t < 0.5) x = kSceneW - 4, y = 4 + (t - 0.35) / 0.15 * (kSceneH - 8);
      else if (t < 0.85) x = kSceneW - 4 - (t - 0.5) / 0.35 * (kSceneW - 8), y = kSceneH - 4;
      else x = 4, y = kSceneH - 4 - (t - 0.85) / 0.15 * (kSceneH - 8);
      // One bulb in four is lit, and the lit ones step back by one per cel: 0, 4, 8 in cel 0, then
      // 3, 7, 11. The chase loops without a jump when kBannerCels is a multiple of 4.
      const bool lit = (i + cel) % 4 == 0;
      if (lit) Glow(c, x, y, 6, 0xffe080, 0.8);
      house::SetLitRadial(c, x, y, 2.5, lit ? 0xfff8d0 : 0x8a6a20);
      cairo_arc(c.cr(), x, y, 2.5, 0, 2 * M_PI);
      cairo_fill(c.cr());
    }
    // One full sine wave over the cels, moved into 0..1, so the glow swings between 0.25 and 0.45
    // and the last cel leads back into the first.
    const double pulse = 0.5 + 0.5 * std::sin(M_PI * cel / kBannerCels * 2);
    c.SetColour(0x000000, 0.55);
    c.RoundedRect(14, 10, kSceneW - 28, 26, 6);
    cairo_fill(c.cr());
    Glow(c, kSceneW / 2.0, 23, 90, Symbol7 != 0 ? 0xff3020 : 0xffc020, 0.25 + 0.2 * pulse);
    house::DrawGildedText(c, house::kSerifBoldItalic, Symbol7 != 0 ? 19 : 22, kSceneW / 2.0, 31, title, true, 2);
    p.Add(c.ToImage());
  }
  return p;
}

// --- meters, sign, buttons ------------------------------------------------------------------

void Digit(Canvas& c, int d, double dy, double alpha) {
  // Holds for 0 to 9 only, since a larger d would give the character after '9' and not a second
  // digit.
  const std::string s(1, static_cast<char>('0' + d));
  Glow(c, kDigitW / 2.0, kDigitH / 2.0 + dy, 9, kLedAmber, 0.3 * alpha);
  house::DrawCentredText(c, house::kDisplayMono, 18, kDigitW / 2.0, 19 + dy, s, 0xffd8a0, 1.2, 0xd04808, alpha);
}

ArtPicture DrawDigits() {
  ArtPicture p;
  for (int cel = 0; cel < 20; ++cel) {
    Canvas c(kDigitW, kDigitH);
    // Cels 0 to 9 are the digits at rest and cel 10 + d is the moment between d and the next. A
    // meter rolling from 4 to 5 goes through cels 4, 14, 5.
    if (cel < 10) {
      Digit(c, cel, 0, 1);
    } else {
      // Half way through the roll from d to d + 1: d leaving upward, the next
      // digit coming up from below.
      const int d = cel - 10;
      Digit(c, d, -12, 0.7);
      // The remainder makes 9 roll on to 0 in cel 19. The two digits are 25 apart, so each is
      // partly cut off by the edge of the cel.
      Digit(c, (d + 1) % 10, 13, 0.7);
    }
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawDenominationSign() {
  ArtPicture p;
  for (int d = 0; d < 11; ++d) {
    Canvas c(kDenomW, kDenomH);
    house::SetLitGradient(c, 0, 0, kDenomW, kDenomH, kVaultGreen);
    c.RoundedRect(2, 2, kDenomW - 4, kDenomH - 4, 5);
    cairo_fill(c.cr());
    BrassFrame(c, 2, 2, kDenomW - 4, kDenomH - 4, 5, 2);
    // The longest text, $1000 in cel 10, gets a smaller size so that it fits the same plate.
    house::DrawGildedText(c, house::kSerifBold, d == 10 ? 18 : 21, kDenomW / 2.0, 26, kDenominationText[d], true, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

// Colours and labels share one index, which is also the template argument of DrawButton and
// DrawPressedGlow. The catalogue ties 0, 1 and 2 to kButtonViews and 3 to kCashOutButton, so
// reordering here would put the wrong face on a button.
constexpr uint32_t kButtonColours[4] = {0xc81818, 0xd88a10, 0x1a9a3a, 0x1a5ab8};
constexpr const char* kButtonLabels[4] = {"PLAY MAX", "BET ONE", "SPIN", "CASH OUT"};

/// Cels: 0 dark (disabled), 1 lit, 2 pressed.
template <int Index>
ArtPicture DrawButton() {
  ArtPicture p;
  for (int cel = 0; cel < 3; ++cel) {
    Canvas c(kButtonW, kButtonH);
    // When pressed, the coloured face and its label move down 2 pixels while the housing and the
    // brass frame stay, which makes the button look pushed in.
    const double sink = cel == 2 ? 2 : 0;
    c.SetColour(0x000000, 0.5);
    c.RoundedRect(2, 4, kButtonW - 3, kButtonH - 4, 8);
    cairo_fill(c.cr());
    c.SetGradient(0, 0, 0, kButtonH, {{0.0, 0x3a3a40}, {1.0, 0x101014}});
    c.RoundedRect(0, 0, kButtonW - 2, kButtonH - 3, 8);
    cairo_fill(c.cr());
    // For the dark cel the shift halves all three channels of `deep` at once, and the mask removes
    // the bit each one drops into its neighbour. A deep of 0x640c0c becomes 0x320606 and then
    // 0x4a1e1e. No channel can exceed 0x7f + 0x18 = 0x97, so the addition never carries.
    const house::Ramp ramp = house::RampOf(kButtonColours[Index]);
    // Dark, the button's colour sinks to a grey with a trace of its hue.
    const uint32_t base = cel == 0 ? (((ramp.deep >> 1) & 0x7f7f7f) + 0x181818) : kButtonColours[Index];
    house::SetLitGradient(c, 4, 3 + sink, kButtonW - 10, kButtonH - 11, base);
    c.RoundedRect(4, 3 + sink, kButtonW - 10, kButtonH - 11, 6);
    cairo_fill_preserve(c.cr());
    if (cel != 0) house::DrawShine(c, 2);
    cairo_new_path(c.cr());
    if (cel == 1) Glow(c, kButtonW / 2.0, kButtonH / 2.0, kButtonW * 0.45, 0xffffff, 0.18);
    house::DrawCentredText(c, house::kSansBold, 13, kButtonW / 2.0 - 1, 26 + sink, kButtonLabels[Index],
                           cel == 0 ? 0x808080 : 0xffffff, 2, 0x000000, cel == 0 ? 0.7 : 1);
    BrassFrame(c, 1, 1, kButtonW - 4, kButtonH - 5, 8, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

template <int Index>
ArtPicture DrawPressedGlow() {
  // The canvas is kGlowPad larger on each side than a button because the rings spill over its
  // edge. Whoever places the picture has to set it that much up and to the left.
  Canvas c(kButtonW + 2 * kGlowPad, kButtonH + 2 * kGlowPad);
  const uint32_t colour = house::RampOf(kButtonColours[Index]).shine;
  // Three strokes on the same line, widest and faintest first: 6 wide at 0.18, 4 at 0.36, 2 at
  // 0.54. They add up towards the middle, which gives a soft edge without a blur. The path is
  // built anew each time because a stroke uses it up.
  for (int i = 3; i >= 1; --i) {
    c.SetColour(colour, 0.18 * (4 - i));
    cairo_set_line_width(c.cr(), i * 2.0);
    c.RoundedRect(kGlowPad - 1, kGlowPad - 1, kButtonW, kButtonH - 1, 9);
    cairo_stroke(c.cr());
  }
  return Single(c);
}

/// Cels: normal, pressed, disabled, hover.
ArtPicture DrawBillFeeder() {
  ArtPicture p;
  for (int cel = 0; cel < 4; ++cel) {
    Canvas c(kFeederW, kFeederH);
    SteelPlate(c, 1, 1, kFeederW - 3, kFeederH - 3, 6, 0x3a424c);
    BrassFrame(c, 1, 1, kFeederW - 3, kFeederH - 3, 6, 1.5);
    Recess(c, 10, 12, kFeederW - 22, 12, 3, 0x050808);
    const bool lit = cel != 2;
    // The green slit is dimmest at rest (0.6), brighter under the pointer (0.9) and full when
    // pressed (1.0). In the disabled cel it is not drawn at all and the lettering turns grey.
    const double glow = cel == 3 ? 0.9 : cel == 1 ? 1.0 : 0.6;
    if (lit) {
      c.SetColour(0x30ff60, glow);
      c.Rect(14, 17, kFeederW - 30, 2);
      cairo_fill(c.cr());
      Glow(c, kFeederW / 2.0, 18, 30, 0x30ff60, 0.25 * glow);
    }
    house::DrawCentredText(c, house::kSansBold, 9, kFeederW / 2.0, 38, "INSERT", lit ? 0xf0f0f0 : 0x808080);
    house::DrawCentredText(c, house::kSansBold, 9, kFeederW / 2.0, 49, "BILLS", lit ? 0xf0f0f0 : 0x808080);
    // The pressed cel is darkened last, over the lettering and the slit as well, so the whole
    // plate seems to go down.
    if (cel == 1) {
      c.SetColour(0x000000, 0.2);
      c.RoundedRect(1, 1, kFeederW - 3, kFeederH - 3, 6);
      cairo_fill(c.cr());
    }
    p.Add(c.ToImage());
  }
  return p;
}

// --- the cabinet -------------------------------------------------------------------------------

void Hall(Canvas& c) {
  house::SetLitGradient(c, 0, 0, kScreenW, 480, kHallWall);
  c.Rect(0, 0, kScreenW, 480);
  cairo_fill(c.cr());
  // Marble pilasters either side, gold capitals.
  for (const double x : {4.0, 608.0}) {
    c.SetGradient(x, 0, x + 28, 0, {{0.0, 0xa89a88}, {0.4, 0xe8e0d0}, {1.0, 0x787060}});
    c.Rect(x, 0, 28, 420);
    cairo_fill(c.cr());
    for (int v = 0; v < 6; ++v) {
      c.SetColour(0x6a6050, 0.25);
      cairo_set_line_width(c.cr(), 0.8);
      cairo_move_to(c.cr(), x + 6 + v * 3, 20 + v * 60);
      // Each vein runs 110 down and the next starts 60 lower, so they overlap. The last ends at
      // 430, below the pilaster's foot at 420, and the carpet painted afterwards covers the end.
      cairo_curve_to(c.cr(), x + 20, 60 + v * 60, x + 4, 90 + v * 60, x + 18, 130 + v * 60);
      cairo_stroke(c.cr());
    }
  }
  house::SetLitGradient(c, 0, 420, kScreenW, 60, kHallCarpet);
  c.Rect(0, 420, kScreenW, 60);
  cairo_fill(c.cr());
  for (int i = 0; i < 20; ++i) {
    c.SetColour(house::kGold, 0.12);
    cairo_arc(c.cr(), 16 + i * 32, 440, 5, 0, 2 * M_PI);
    cairo_fill(c.cr());
  }
}

void MeterWindow(Canvas& c, int x, int w, int digits, const char* label) {
  Recess(c, x, kMeterY, w, kMeterH, 4, 0x080404);
  BrassFrame(c, x, kMeterY, w, kMeterH, 4, 1.5);
  c.SetColour(house::kGoldLight, 0.85);
  cairo_new_path(c.cr());
  c.TextPath(house::kSansBold, 9, x + 6, kMeterY + 19, label);
  cairo_fill(c.cr());
  // The unlit segments behind the lit digits.
  for (int i = 0; i < digits; ++i) {
    // Places are counted from the right, i = 0 being the units, so the figures are aligned to the
    // right with kMeterPad beside them.
    const double dx = x + w - kMeterPad - (i + 1) * kDigitW;
    c.SetColour(0x301008, 0.35);
    cairo_new_path(c.cr());
    // The dim 8 uses the font, the size 18 and the baseline 19 that Digit uses, within a digit
    // cell centred in the window. Changing one of these there without doing so here would let the
    // ghost show beside the lit figure.
    c.TextPath(house::kDisplayMono, 18, dx + 0.5, kMeterY + (kMeterH - kDigitH) / 2.0 + 19, "8");
    cairo_fill(c.cr());
  }
}

ArtPicture DrawBody() {
  Canvas c(kScreenW, kCabinetH);
  cairo_t* cr = c.cr();
  // From here on the picture is painted from back to front, each part covering what lies beneath:
  // hall, cabinet, steel face, then windows and fittings. Moving a call can hide what it draws.
  Hall(c);
  // The shadow lies at y = 446, the foot of the cabinet (4 + 442), and has to be there before the
  // cabinet covers its upper part.
  house::DrawContactShadow(c, kScreenW / 2.0, 446, kCabinetW + 30, 14);
  // The cabinet: gunmetal sides, a steel face with a rounded crown.
  house::SetLitGradient(c, kCabinetX, 4, kCabinetW, 442, kGunmetal);
  c.RoundedRect(kCabinetX, 4, kCabinetW, 442, 18);
  cairo_fill(cr);
  // The steel face is 8 narrower on each side than the gunmetal body, which leaves the body
  // visible as a dark rim.
  SteelPlate(c, kCabinetX + 8, 10, kCabinetW - 16, 430, 14);
  BrassFrame(c, kCabinetX + 8, 10, kCabinetW - 16, 430, 14, 3);
  RivetRow(c, kCabinetX + 20, 18, kCabinetX + kCabinetW - 20, 18, 24);
  RivetRow(c, kCabinetX + 20, 432, kCabinetX + kCabinetW - 20, 432, 24);
  RivetRow(c, kCabinetX + 16, 30, kCabinetX + 16, 420, 16);
  RivetRow(c, kCabinetX + kCabinetW - 16, 30, kCabinetX + kCabinetW - 16, 420, 16);
  // The beacons' unlit domes on the crown.
  for (int i = 0; i < 2; ++i) Beacon(c, kBeaconCXs[i], kBeaconCY - 10, kBeaconR, false, 0);
  // The marquee.
  Recess(c, kMarqueeX, kMarqueeY + 6, kMarqueeW, kMarqueeH - 6, 10, 0x06140e);
  Glow(c, kScreenW / 2.0, kMarqueeY + 32, kMarqueeW * 0.45, 0x30a070, 0.25);
  BrassFrame(c, kMarqueeX, kMarqueeY + 6, kMarqueeW, kMarqueeH - 6, 10, 3);
  house::DrawGildedText(c, house::kSerifBoldItalic, 34, kScreenW / 2.0, kMarqueeY + 42, "Dovur ode Rova", true, 2.5);
  house::DrawCentredText(c, house::kSansBold, 8, kScreenW / 2.0, kMarqueeY + 54,
                         "THE VAULT WHEEL MULTIPLIES YOUR NEXT SPIN  x2  x3  x5  x10", 0xb8f0d0);
  DrawPayTable(c);
  // The reel window with its pay line arrows.
  Recess(c, kReelWindowX, kReelWindowY, kReelWindowW, kReelWindowH, 8, 0x101014);
  c.SetColour(0x000000, 0.8);
  // The black slot runs from 2 before the first reel to 2 past the third, which takes for granted
  // that kReelXs goes from left to right.
  c.Rect(kReelXs[0] - 2, kReelY - 2, kReelXs[2] + kReelW - kReelXs[0] + 4, kReelH + 4);
  cairo_fill(cr);
  BrassFrame(c, kReelWindowX, kReelWindowY, kReelWindowW, kReelWindowH, 8, 4);
  for (const double x : {kReelWindowX + 4.0, kReelWindowX + kReelWindowW - 4.0}) {
    // The arrow on the left points right and the one on the right points left. Both are at half
    // the reel height, where DrawReelStopped puts the symbol that counts.
    const double dir = x < kScreenW / 2.0 ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, x, kReelY + kReelH / 2.0 - 6);
    cairo_line_to(cr, x + dir * 7, kReelY + kReelH / 2.0);
    cairo_line_to(cr, x, kReelY + kReelH / 2.0 + 6);
    cairo_close_path(cr);
    c.SetColour(kAlarmRed);
    cairo_fill(cr);
  }
  // The wheel's recess and its plaque.
  cairo_new_path(cr);
  // The extra 2 repeats the offset of the wheel's centre inside its cels, so the recess shows as
  // an even ring of 6 around the wheel.
  cairo_arc(cr, kDialCX, kDialCY + 2, kDialR + 6, 0, 2 * M_PI);
  house::SetLitRadial(c, kDialCX, kDialCY, kDialR + 6, 0x1a1e22);
  cairo_fill(cr);
  BrassFrame(c, kDialCX - kDialR - 6, kDialCY + 2 - kDialR - 6, 2 * kDialR + 12, 2 * kDialR + 12, kDialR + 6, 3);
  // The multiplier window, unlit.
  Recess(c, kSignX, kSignY, kSignW, kSignH, 6, 0x140606);
  BrassFrame(c, kSignX, kSignY, kSignW, kSignH, 6, 2);
  house::DrawCentredText(c, house::kSansBold, 11, kSignX + kSignW / 2.0, kSignY + 20, "MULTIPLIER", 0x603028);
  house::DrawCentredText(c, house::kSansBold, 9, kSignX + kSignW / 2.0, kSignY + kSignH + 14, "BONUS VAULT WHEEL",
                         house::kGoldLight);
  // The vault scene's window.
  Recess(c, kSceneX - 4, kSceneY - 4, kSceneW + 8, kSceneH + 8, 6, 0x101014);
  BrassFrame(c, kSceneX - 4, kSceneY - 4, kSceneW + 8, kSceneH + 8, 6, 3);
  // The rule under the pay table.
  c.SetColour(0x000000, 0.45);
  c.RoundedRect(kPayX - 4, kPayY + kPayH + 12, kPayW + 8, 30, 5);
  cairo_fill(cr);
  BonusWheel(c, kPayX + 16, kPayY + kPayH + 27, 26);
  house::DrawCentredText(c, house::kSansBold, 9, kPayX + 110, kPayY + kPayH + 24, "3 BONUS SYMBOLS SPIN",
                         house::kGoldLight);
  house::DrawCentredText(c, house::kSansBold, 9, kPayX + 110, kPayY + kPayH + 36, "THE WHEEL FOR THE NEXT SPIN",
                         house::kGoldLight);
  // The meters.
  MeterWindow(c, kCreditsX, kCreditsW, 6, "CREDITS");
  // The number of digits sets just how many dim eights are drawn: one for the bet, against six for
  // the credits and five for the win.
  MeterWindow(c, kBetX, kBetW, 1, "BET");
  MeterWindow(c, kWinX, kWinW, 5, "WIN");
  // The button deck.
  c.SetGradient(0, 352, 0, 420, {{0.0, 0x4a525c}, {0.2, 0x2a3038}, {1.0, 0x15181c}});
  c.RoundedRect(kCabinetX + 12, 354, kCabinetW - 24, 68, 8);
  cairo_fill(cr);
  c.SetColour(house::kGoldLight, 0.5);
  c.Rect(kCabinetX + 16, 355, kCabinetW - 32, 1);
  cairo_fill(cr);
  BrassFrame(c, kCabinetX + 12, 354, kCabinetW - 24, 68, 8, 2);
  // The kick plate.
  c.SetGradient(0, 424, 0, 446, {{0.0, 0x2a2e34}, {1.0, 0x0a0c0e}});
  c.Rect(kCabinetX + 10, 424, kCabinetW - 20, 14);
  cairo_fill(cr);
  return Single(c);
}

/// The machine's pictures go with the slot hall's.
ArtEntry InRoom(ArtEntry entry) { return InArchive(entry, "slotsvp.prf"); }

// In these shapes the second number is the count of cels and the last two are their size. They
// have to agree with the loop and the Canvas of the draw function, such as the three passes in
// DrawButton.
constexpr ArtShape kButtonShape = {1, 3, kButtonW, kButtonH};
constexpr ArtShape kGlowShape = {1, 1, kButtonW + 2 * kGlowPad, kButtonH + 2 * kGlowPad};
constexpr ArtShape kReelShape = {1, 8, kReelW, kReelH};
constexpr ArtShape kSpinShape = {1, kSpinCels, kReelW, kReelH};
constexpr ArtShape kLampShape = {1, kRows, kPayW, kPayH};

// Sets of pictures take consecutive ids from a base, such as kReelSpinning + 0 to + 2 and kPayLamp
// + 0 to + 2, where the offset is the reel or the coin count less one. The three reels share their
// draw functions, while lamps and buttons name the template argument that fits the id.
const ArtEntry kDovurArt[] = {
    InRoom(ArtPictureEntry(kBody, "Dovur ode Rova: the vault cabinet", {1, 1, kScreenW, kCabinetH}, DrawBody)),
    InRoom(ArtPictureEntry(kButtonViews[0], "Dovur ode Rova button: Play Max", kButtonShape, DrawButton<0>)),
    InRoom(ArtPictureEntry(kButtonViews[1], "Dovur ode Rova button: Bet One", kButtonShape, DrawButton<1>)),
    InRoom(ArtPictureEntry(kButtonViews[2], "Dovur ode Rova button: Spin", kButtonShape, DrawButton<2>)),
    InRoom(ArtPictureEntry(kCashOutButton, "Dovur ode Rova button: Cash Out", kButtonShape, DrawButton<3>)),
    InRoom(ArtPictureEntry(kPressedGlow + 0, "Dovur ode Rova: Play Max pressed glow", kGlowShape, DrawPressedGlow<0>)),
    InRoom(ArtPictureEntry(kPressedGlow + 1, "Dovur ode Rova: Bet One pressed glow", kGlowShape, DrawPressedGlow<1>)),
    InRoom(ArtPictureEntry(kPressedGlow + 2, "Dovur ode Rova: Spin pressed glow", kGlowShape, DrawPressedGlow<2>)),
    InRoom(ArtPictureEntry(kBillFeeder, "Dovur ode Rova: the bill feeder", {1, 4, kFeederW, kFeederH}, DrawBillFeeder)),
    InRoom(ArtPictureEntry(kMultiplierSign, "Dovur ode Rova: the multiplier sign", {1, 4, kSignW, kSignH},
                           DrawMultiplierSign)),
    InRoom(ArtPictureEntry(kMultiplierLight, "Dovur ode Rova: the multiplier sign's glow",
                           {1, 1, kSignLightW, kSignLightH}, DrawMultiplierLight)),
    InRoom(ArtPictureEntry(kReelSpinning + 0, "Dovur ode Rova: reel 1 spinning", kSpinShape, DrawReelSpinning)),
    InRoom(ArtPictureEntry(kReelSpinning + 1, "Dovur ode Rova: reel 2 spinning", kSpinShape, DrawReelSpinning)),
    InRoom(ArtPictureEntry(kReelSpinning + 2, "Dovur ode Rova: reel 3 spinning", kSpinShape, DrawReelSpinning)),
    InRoom(ArtPictureEntry(kReelStopped + 0, "Dovur ode Rova: reel 1 symbols", kReelShape, DrawReelStopped)),
    InRoom(ArtPictureEntry(kReelStopped + 1, "Dovur ode Rova: reel 2 symbols", kReelShape, DrawReelStopped)),
    InRoom(ArtPictureEntry(kReelStopped + 2, "Dovur ode Rova: reel 3 symbols", kReelShape, DrawReelStopped)),
    InRoom(ArtPictureEntry(kDial, "Dovur ode Rova: the vault's combination wheel", {1, 10, kDialW, kDialH}, DrawDial)),
    InRoom(ArtPictureEntry(kRowLamp, "Dovur ode Rova: pay table row lamp", kLampShape, DrawRowLamp)),
    InRoom(ArtPictureEntry(kPayLamp + 0, "Dovur ode Rova: pay table lamp, 1 coin", kLampShape, DrawPayLamp<0>)),
    InRoom(ArtPictureEntry(kPayLamp + 1, "Dovur ode Rova: pay table lamp, 2 coins", kLampShape, DrawPayLamp<1>)),
    InRoom(ArtPictureEntry(kPayLamp + 2, "Dovur ode Rova: pay table lamp, 3 coins", kLampShape, DrawPayLamp<2>)),
    InRoom(ArtPictureEntry(kWinLight, "Dovur ode Rova: the alarm beacons", {1, 1, kLightW, kLightH}, DrawWinLight<0>)),
    InRoom(ArtPictureEntry(kWinLightLit, "Dovur ode Rova: the alarm beacons turned", {1, 1, kLightW, kLightH},
                           DrawWinLight<1>)),
    InRoom(ArtPictureEntry(kDigits, "Dovur ode Rova: lit meter digits and their rolls", {1, 20, kDigitW, kDigitH},
                           DrawDigits)),
    InRoom(ArtPictureEntry(kSceneIdle, "Dovur ode Rova: the vault shut", {1, 1, kSceneW, kSceneH}, DrawSceneIdle)),
    InRoom(ArtPictureEntry(kSceneWin, "Dovur ode Rova: the vault opening on a win", {1, kWinCels, kSceneW, kSceneH},
                           DrawSceneWin)),
    InRoom(ArtPictureEntry(kSceneJackpotHold, "Dovur ode Rova: the vault emptied", {1, 1, kSceneW, kSceneH},
                           DrawSceneJackpotHold)),
    InRoom(ArtPictureEntry(kSceneJackpot, "Dovur ode Rova: the alarm and the vault blown open",
                           {1, kJackpotCels, kSceneW, kSceneH}, DrawSceneJackpot)),
    InRoom(ArtPictureEntry(kSceneJackpotClose, "Dovur ode Rova: the vault swinging shut",
                           {1, kCloseCels, kSceneW, kSceneH}, DrawSceneJackpotClose)),
    InRoom(ArtPictureEntry(kJackpotBanner6, "Dovur ode Rova: the jackpot banner", {1, kBannerCels, kSceneW, kSceneH},
                           DrawJackpotBanner<0>)),
    InRoom(ArtPictureEntry(kJackpotBanner7, "Dovur ode Rova: the grand jackpot banner",
                           {1, kBannerCels, kSceneW, kSceneH}, DrawJackpotBanner<1>)),
    InRoom(ArtPictureEntry(kDenominationSign, "Dovur ode Rova: the coin's sign", {1, 11, kDenomW, kDenomH},
                           DrawDenominationSign)),
};

}  // namespace

ART_CATALOGUE(dovur, kDovurArt);
