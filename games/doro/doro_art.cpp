// The four-reel machine of room 10, a night-highway cabinet: the cabinet with
// its neon marquee, the bonus clock and the pay glass, the reel symbols (the
// gold hubcap, the wild road sign, the convertible, the pickup, the
// motorbike, the traffic cone, the gas pump, the highway shield, the green
// light of the bonus and the road-closed barrier), the reels spinning, the
// brake lights and the flash as they stop, the win display, the bonus
// pyramid and its collected badges, the road rushing by, the odometer and
// clock digits, the buttons, the bill acceptor and the coin plate.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/doro/DoroResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace dorores;

constexpr uint32_t kNight = 0x0b0a24;       // the sky behind the marquee
constexpr uint32_t kAsphalt = 0x1c1c24;     // the cabinet's body
constexpr uint32_t kNeonPink = 0xff3ca0;
constexpr uint32_t kNeonCyan = 0x38e8ff;
constexpr uint32_t kAmber = 0xffb020;       // lamps, the clock
constexpr uint32_t kLaneYellow = 0xffd21e;
constexpr uint32_t kPaper = 0xf4eedc;       // the reel strips
constexpr uint32_t kMeterRed = 0xff4020;

constexpr const char* kArchive = "slotsvp.prf";

// Each entry of kDoroArt is wrapped in this, so the room's pictures go into one archive.
ArtEntry InRoom(ArtEntry entry) { return InArchive(entry, kArchive); }

/// Neon lettering: a wide soft glow, the tube and its white-hot core.
void NeonText(Canvas& c, const char* face, double size, double cx, double baseline, const std::string& s,
              uint32_t colour) {
  cairo_t* cr = c.cr();
  // Text is placed by its left end, so half the measured width is taken off to centre it on cx.
  const double x = cx - Canvas::TextWidth(face, size, s) / 2;
  // Widest and faintest first, so the strokes build up towards the letter's edge. Where all three
  // overlap the cover is 1 - 0.90 * 0.84 * 0.70, about 0.47, while the outer rim has just 0.10.
  // Half of each stroke lies outside the outline, so the glow reaches 4.5 pixels beyond it.
  for (const auto& [w, a] : {std::pair{9.0, 0.10}, std::pair{6.0, 0.16}, std::pair{3.5, 0.3}}) {
    cairo_new_path(cr);
    c.TextPath(face, size, x, baseline, s);
    c.SetColour(colour, a);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  c.TextPath(face, size, x, baseline, s);
  c.SetColour(colour);
  // The path is kept, because the thin white stroke below runs along the same outline.
  cairo_fill_preserve(cr);
  c.SetColour(0xffffff, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

/// A chrome band along the light.
void Chrome(Canvas& c, double x, double y, double w, double h, double r) {
  // The gradient's axis moves right by 15% of the width while it goes down the full height. A
  // square plate is shaded mostly from top to bottom; a band 200 wide and 6 high has an axis 30
  // across and 6 down, so it is shaded mostly along its length.
  c.SetGradient(x, y, x + w * 0.15, y + h,
                {{0.0, 0x60606c}, {0.25, 0xf6f6fc}, {0.5, 0xa8a8b8}, {0.78, 0x5a5a68}, {1.0, 0x23232c}});
  c.RoundedRect(x, y, w, h, r);
  cairo_fill(c.cr());
}

/// A sunken dark window with a chrome bezel of `bezel` pixels.
void Window(Canvas& c, double x, double y, double w, double h, double bezel, uint32_t inside) {
  // x, y, w and h give the opening; the bezel lies outside it. The chrome is a full plate that the
  // inside then covers: an opening of 44 by 22 with a bezel of 3 takes up 50 by 28, so neighbours
  // must leave that room.
  Chrome(c, x - bezel, y - bezel, w + 2 * bezel, h + 2 * bezel, bezel + 3);
  c.SetGradient(x, y, x, y + h, {{0.0, house::RampOf(inside).deep}, {0.5, inside}, {1.0, house::RampOf(inside).deep}});
  c.RoundedRect(x, y, w, h, 3);
  cairo_fill(c.cr());
  // The inner shadow under the bezel's top edge.
  c.SetGradient(x, y, x, y + 8, {{0.0, 0x000000, 0.55}, {1.0, 0x000000, 0.0}});
  // As high as the gradient above, which has faded to nothing at 8 pixels, so the shadow shows no
  // lower edge.
  c.Rect(x, y, w, 8);
  cairo_fill(c.cr());
}

// --- the symbols ----------------------------------------------------------------

void Wheel(Canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  // Three discs painted over one another, largest first: the tyre at r, the metal at 0.55 r and
  // the axle at 0.18 r.
  c.SetColour(0x121216);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  house::SetLitRadial(c, cx, cy, r * 0.55, 0xc8c8d4);
  cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
  cairo_fill(cr);
  c.SetColour(0x3a3a44);
  cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * M_PI);
  cairo_fill(cr);
  // The floor of one pixel keeps the glint visible on the small wheels of the pay glass and the
  // badges.
  house::DrawGlint(c, cx - r * 0.25, cy - r * 0.25, std::max(1.0, r * 0.12));
}

void Hubcap(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The symbols measure themselves in parts of s, the side of the square they are drawn for, so
  // one drawing serves the sizes 58, 52, 26 and 24. Here the cap is 84% of s across.
  const double r = 0.42 * s;
  house::DrawCastShadow(c, cx, cy, r, r, 0.8);
  house::SetLitRadial(c, cx, cy, r, house::kGold);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  c.SetColour(house::kGoldDark);
  // Thin lines have a floor. At size 24 this would be 0.72 pixels and becomes 1; at size 58 it is
  // 1.74.
  cairo_set_line_width(cr, std::max(1.0, 0.03 * s));
  cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Eight spokes 45 degrees apart, turned by 22.5 degrees so that none points straight up. They go
  // into one path and are stroked together after the loop.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.85, cy + std::sin(a) * r * 0.85);
  }
  c.SetColour(house::kGoldDark, 0.8);
  cairo_set_line_width(cr, std::max(1.0, 0.05 * s));
  cairo_stroke(cr);
  // A five-pointed star at the hub.
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    // Even points are the tips and odd ones the notches, 36 degrees apart from the top. The tips
    // end at 0.3 r, just where the spokes begin, so the star fills the hub without covering them.
    const double rr = (i % 2 == 0 ? 0.3 : 0.13) * r;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - r * 0.3, cy - r * 0.3, r * 0.6, r * 0.6, house::kGoldLight);
  cairo_fill(cr);
  house::DrawGlint(c, cx - r * 0.45, cy - r * 0.45, std::max(1.5, r * 0.1));
}

void WildSign(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = 0.46 * s;
  // Traces the diamond about the same centre at scale k, dropping any earlier path. The three
  // calls give the black plate, the yellow face inside it and the thin line inside that, so they
  // must be painted from large to small.
  auto diamond = [&](double k) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * k);
    cairo_line_to(cr, cx + r * k, cy);
    cairo_line_to(cr, cx, cy + r * k);
    cairo_line_to(cr, cx - r * k, cy);
    cairo_close_path(cr);
  };
  house::DrawCastShadow(c, cx, cy, r * 0.7, r * 0.7, 0.8);
  diamond(1.0);
  c.SetColour(0x16161a);
  cairo_fill(cr);
  diamond(0.9);
  house::SetLitGradient(c, cx - r, cy - r, 2 * r, 2 * r, kLaneYellow);
  cairo_fill(cr);
  diamond(0.8);
  c.SetColour(0x16161a);
  cairo_set_line_width(cr, std::max(1.0, 0.025 * s));
  cairo_stroke(cr);
  // Text is placed by its baseline, so it goes 0.085 s below the centre to look centred in height.
  house::DrawCentredText(c, house::kSansBold, 0.24 * s, cx, cy + 0.085 * s, "WILD", 0x16161a);
}

void Convertible(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The car faces right: the driver's head at 0.38 of the width is behind the windshield, whose
  // foot begins at 0.55. y is the top of the body, and the glass and the head rise above it.
  const double w = 0.9 * s, h = 0.26 * s, x = cx - w / 2, y = cy - 0.02 * s;
  house::DrawContactShadow(c, cx, y + h + 0.08 * s, w * 0.9, 0.05 * s);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h * 0.8);
  cairo_curve_to(cr, x, y + h * 0.2, x + w * 0.1, y, x + w * 0.3, y);
  cairo_line_to(cr, x + w * 0.78, y + h * 0.05);
  cairo_curve_to(cr, x + w * 0.95, y + h * 0.1, x + w, y + h * 0.4, x + w, y + h * 0.8);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  house::SetLitGradient(c, x, y, w, h, 0xd0141c);
  // The fill keeps the body's outline for DrawShine, which is given no shape of its own. The
  // cairo_new_path after it drops that outline, so it can't become part of the windshield's fill.
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  // The windshield and a chrome stripe.
  cairo_move_to(cr, x + w * 0.55, y + h * 0.04);
  cairo_line_to(cr, x + w * 0.47, y - h * 0.6);
  cairo_line_to(cr, x + w * 0.51, y - h * 0.6);
  cairo_line_to(cr, x + w * 0.62, y + h * 0.05);
  c.SetColour(0x9ad8ff, 0.85);
  cairo_fill(cr);
  c.SetColour(0xf0f0f8);
  c.Rect(x + w * 0.08, y + h * 0.45, w * 0.84, std::max(1.0, h * 0.08));
  cairo_fill(cr);
  // The driver's head above the door.
  house::SetLitRadial(c, x + w * 0.38, y - h * 0.35, h * 0.32, 0x3a2414);
  cairo_arc(cr, x + w * 0.38, y - h * 0.35, h * 0.32, 0, 2 * M_PI);
  cairo_fill(cr);
  // Painted last and centred on the body's lower edge, so the upper half of each wheel covers the
  // body and the lower half stands on the road.
  Wheel(c, x + w * 0.22, y + h, h * 0.55);
  Wheel(c, x + w * 0.8, y + h, h * 0.55);
}

void Pickup(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.88 * s, h = 0.3 * s, x = cx - w / 2, y = cy - 0.05 * s;
  house::DrawContactShadow(c, cx, y + h + 0.08 * s, w * 0.9, 0.05 * s);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + h * 0.25);
  cairo_line_to(cr, x + w * 0.5, y + h * 0.25);
  cairo_line_to(cr, x + w * 0.55, y - h * 0.45);
  cairo_line_to(cr, x + w * 0.8, y - h * 0.45);
  cairo_line_to(cr, x + w * 0.9, y + h * 0.15);
  cairo_line_to(cr, x + w, y + h * 0.3);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  // The cab rises 0.45 h above y, so the gradient starts there and is 1.45 h high; with the plain
  // y and h the cab would fall outside its range.
  house::SetLitGradient(c, x, y - h * 0.45, w, h * 1.45, 0x1e5ab4);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.6, y - h * 0.32);
  cairo_line_to(cr, x + w * 0.77, y - h * 0.32);
  cairo_line_to(cr, x + w * 0.85, y + h * 0.12);
  cairo_line_to(cr, x + w * 0.6, y + h * 0.12);
  cairo_close_path(cr);
  c.SetColour(0x9ad8ff, 0.9);
  cairo_fill(cr);
  c.SetColour(0xf0f0f8);
  c.Rect(x + w * 0.93, y + h * 0.55, w * 0.07, h * 0.15);
  cairo_fill(cr);
  Wheel(c, x + w * 0.2, y + h, h * 0.5);
  Wheel(c, x + w * 0.78, y + h, h * 0.5);
}

void Motorbike(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = 0.17 * s, y = cy + 0.16 * s;
  // The hubs are 0.56 s apart and the wheels 0.34 s across, which leaves a gap of 0.22 s between
  // the tyres for the frame.
  const double ax = cx - 0.28 * s, bx = cx + 0.28 * s;
  house::DrawContactShadow(c, cx, y + r, 0.85 * s, 0.05 * s);
  Wheel(c, ax, y, r);
  Wheel(c, bx, y, r);
  c.SetColour(0xb8b8c8);
  cairo_set_line_width(cr, std::max(1.5, 0.04 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, ax, y);
  cairo_line_to(cr, cx - 0.05 * s, y - 0.14 * s);
  cairo_line_to(cr, cx + 0.18 * s, y - 0.16 * s);
  cairo_line_to(cr, bx, y);
  // Starts a second line in the same path: the fork and the handlebar, stroked together with the
  // frame from hub to hub.
  cairo_move_to(cr, cx + 0.18 * s, y - 0.16 * s);
  cairo_line_to(cr, cx + 0.14 * s, y - 0.34 * s);
  cairo_line_to(cr, cx + 0.04 * s, y - 0.36 * s);
  cairo_stroke(cr);
  // The tank and the seat.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.12 * s, y - 0.16 * s);
  // The curve is closed by a straight line from its end back to its start, which makes the tank's
  // lower edge.
  cairo_curve_to(cr, cx - 0.08 * s, y - 0.3 * s, cx + 0.12 * s, y - 0.3 * s, cx + 0.14 * s, y - 0.18 * s);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 0.12 * s, y - 0.3 * s, 0.26 * s, 0.14 * s, 0xff7a10);
  cairo_fill(cr);
  c.SetColour(0x1a1a1e);
  c.RoundedRect(cx - 0.28 * s, y - 0.21 * s, 0.18 * s, 0.05 * s, 0.02 * s);
  cairo_fill(cr);
  house::SetLitRadial(c, cx + 0.2 * s, y - 0.3 * s, 0.04 * s, 0xfff0a0);
  cairo_arc(cr, cx + 0.2 * s, y - 0.3 * s, 0.04 * s, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Cone(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The cone is 0.76 s high; its half-width grows evenly from 0.05 s at the top to 0.27 s at the
  // base. The stripes below rely on these numbers.
  const double top = cy - 0.42 * s, base = cy + 0.34 * s;
  house::DrawContactShadow(c, cx, base + 0.04 * s, 0.8 * s, 0.06 * s);
  c.SetColour(0x2a1a10);
  c.RoundedRect(cx - 0.36 * s, base - 0.02 * s, 0.72 * s, 0.08 * s, 0.02 * s);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.05 * s, top);
  cairo_line_to(cr, cx + 0.05 * s, top);
  cairo_line_to(cr, cx + 0.27 * s, base);
  cairo_line_to(cr, cx - 0.27 * s, base);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 0.27 * s, top, 0.54 * s, base - top, 0xff6a00);
  cairo_fill(cr);
  for (const double t : {0.33, 0.62}) {
    const double y0 = top + (base - top) * t, y1 = y0 + 0.1 * s;
    // The stripe's corners follow the cone's slanting sides. At s = 100 and t = 0.33 the
    // half-width is 5 + 22 * 0.33 = 12.3 at the upper edge; the lower edge, 10 pixels further
    // down, has t = 0.46 and a half-width of 15.2. A change of the cone's outline needs the same
    // change here.
    const double w0 = 0.05 * s + 0.22 * s * t, w1 = 0.05 * s + 0.22 * s * (t + 0.1 * s / (base - top));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w0, y0);
    cairo_line_to(cr, cx + w0, y0);
    cairo_line_to(cr, cx + w1, y1);
    cairo_line_to(cr, cx - w1, y1);
    cairo_close_path(cr);
    c.SetColour(0xf6f6f6);
    cairo_fill(cr);
  }
  c.SetGradient(cx - 0.27 * s, 0, cx + 0.27 * s, 0, {{0.0, 0xffffff, 0.0}, {0.3, 0xffffff, 0.35}, {0.45, 0xffffff, 0.0}});
  // The cone is traced again, so that the gloss covers the stripes too but nothing beside the
  // cone. The light is strongest at 0.3 of the width, left of the middle.
  cairo_move_to(cr, cx - 0.05 * s, top);
  cairo_line_to(cr, cx + 0.05 * s, top);
  cairo_line_to(cr, cx + 0.27 * s, base);
  cairo_line_to(cr, cx - 0.27 * s, base);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void GasPump(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The pump is moved left by 0.06 s to make room for the nozzle. Its body runs from 0.27 s left
  // of cx to 0.15 s right of it, and the nozzle ends 0.28 s to the right, so the whole looks
  // centred.
  const double w = 0.42 * s, h = 0.78 * s, x = cx - w / 2 - 0.06 * s, y = cy - h / 2;
  house::DrawContactShadow(c, cx - 0.04 * s, y + h, w * 1.3, 0.05 * s);
  house::SetLitGradient(c, x, y, w, h, 0x18a048);
  c.RoundedRect(x, y, w, h, 0.05 * s);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  c.SetColour(0x0c1a10);
  c.RoundedRect(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.22, 0.02 * s);
  cairo_fill(cr);
  c.SetColour(kAmber);
  c.Rect(x + w * 0.22, y + h * 0.17, w * 0.56, h * 0.05);
  cairo_fill(cr);
  c.Rect(x + w * 0.22, y + h * 0.25, w * 0.4, h * 0.04);
  cairo_fill(cr);
  c.SetColour(0xf4f4f4);
  c.Rect(x, y + h * 0.5, w, h * 0.08);
  cairo_fill(cr);
  // The hose and the nozzle hung on the side.
  c.SetColour(0x141418);
  cairo_set_line_width(cr, std::max(1.5, 0.04 * s));
  cairo_move_to(cr, x + w, y + h * 0.4);
  // The two control points lie further out than either end, which makes the hose bulge to the
  // right and hang down before it comes back up.
  cairo_curve_to(cr, x + w + 0.2 * s, y + h * 0.5, x + w + 0.16 * s, y + h * 0.9, x + w + 0.08 * s, y + h * 0.55);
  cairo_stroke(cr);
  c.SetColour(0xb8b8c4);
  c.RoundedRect(x + w + 0.03 * s, y + h * 0.32, 0.1 * s, 0.14 * s, 0.02 * s);
  cairo_fill(cr);
}

void Shield(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.72 * s, h = 0.8 * s, x = cx - w / 2, y = cy - h / 2;
  // Traces the shield at scale k about its centre, the left half mirroring the right. Black at
  // 1.0, white at 0.9 and blue at 0.8 are laid over one another, and what each leaves uncovered
  // becomes a border.
  auto path = [&](double k) {
    const double ww = w * k, hh = h * k, xx = cx - ww / 2, yy = cy - hh / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, xx, yy + hh * 0.1);
    cairo_curve_to(cr, xx + ww * 0.25, yy + hh * 0.14, xx + ww * 0.4, yy + hh * 0.05, cx, yy);
    cairo_curve_to(cr, xx + ww * 0.6, yy + hh * 0.05, xx + ww * 0.75, yy + hh * 0.14, xx + ww, yy + hh * 0.1);
    cairo_curve_to(cr, xx + ww * 1.02, yy + hh * 0.6, xx + ww * 0.7, yy + hh * 0.85, cx, yy + hh);
    cairo_curve_to(cr, xx + ww * 0.3, yy + hh * 0.85, xx - ww * 0.02, yy + hh * 0.6, xx, yy + hh * 0.1);
    cairo_close_path(cr);
  };
  house::DrawCastShadow(c, cx, cy, w * 0.45, h * 0.45, 0.8);
  path(1.0);
  c.SetColour(0x16161a);
  cairo_fill(cr);
  path(0.9);
  house::SetLitGradient(c, x, y, w, h, 0xf2f2f2);
  cairo_fill(cr);
  path(0.8);
  // Uses the full shield's box, not the smaller one, so the light falls across blue and white
  // alike.
  house::SetLitGradient(c, x, y, w, h, 0x1a3aa0);
  cairo_fill(cr);
  c.SetColour(0xc8102e);
  c.Rect(x + w * 0.14, y + h * 0.16, w * 0.72, h * 0.16);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSansBold, 0.38 * s, cx, cy + 0.24 * s, "77", 0xffffff);
}

void GreenLight(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.34 * s, h = 0.62 * s, x = cx - w / 2, y = cy - 0.46 * s;
  house::DrawCastShadow(c, cx, cy - 0.15 * s, w * 0.6, h * 0.55, 0.8);
  house::SetLitGradient(c, x, y, w, h, 0x2a2a30);
  c.RoundedRect(x, y, w, h, 0.06 * s);
  cairo_fill(cr);
  const uint32_t lamps[3] = {0x4a0a0a, 0x4a3a0a, 0x30ff70};
  for (int i = 0; i < 3; ++i) {
    // Lamp centres at 0.18, 0.50 and 0.82 of the housing's height; the glint after the loop uses
    // 0.82 again to land on the green lamp.
    const double ly = y + h * (0.18 + 0.32 * i), r = w * 0.3;
    // Only the last lamp is lit. Its halo is 2.4 times the lamp's radius and is painted first, so
    // that it lies behind the lamp.
    if (i == 2) {
      c.SetRadial(cx, ly, r * 2.4, {{0.0, 0x60ff90, 0.6}, {1.0, 0x60ff90, 0.0}});
      cairo_arc(cr, cx, ly, r * 2.4, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    house::SetLitRadial(c, cx, ly, r, lamps[i]);
    cairo_arc(cr, cx, ly, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  house::DrawGlint(c, cx - w * 0.1, y + h * 0.82 - w * 0.1, std::max(1.0, 0.02 * s));
  house::DrawCentredText(c, house::kSansBold, 0.2 * s, cx, cy + 0.38 * s, "BONUS", 0x30ff70, std::max(1.5, 0.04 * s), 0x06200c);
}

void Barrier(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.86 * s, h = 0.3 * s, x = cx - w / 2, y = cy - 0.2 * s;
  house::DrawContactShadow(c, cx, cy + 0.36 * s, w, 0.05 * s);
  c.SetColour(0x9a9aa8);
  c.Rect(x + w * 0.12, y + h, w * 0.06, 0.3 * s);
  c.Rect(x + w * 0.82, y + h, w * 0.06, 0.3 * s);
  cairo_fill(cr);
  // The stripes lean and run past the board, so they are clipped to it. The matching restore lifts
  // the clip again; without it the sign above the board would not show.
  cairo_save(cr);
  c.RoundedRect(x, y, w, h, 0.03 * s);
  cairo_clip(cr);
  house::SetLitGradient(c, x, y, w, h, 0xf4f4f4);
  c.Rect(x, y, w, h);
  cairo_fill(cr);
  // Starts two stripes to the left because each leans right by h. At s = 100 the stripe for -2
  // begins 28.7 pixels left of the board and its top comes 1.3 inside, so the upper left corner
  // isn't left bare. Each stripe is half of its spacing wide.
  for (int i = -2; i < 8; ++i) {
    const double sx = x + i * w / 6;
    cairo_move_to(cr, sx, y + h);
    cairo_line_to(cr, sx + w / 12, y + h);
    cairo_line_to(cr, sx + w / 12 + h, y);
    cairo_line_to(cr, sx + h, y);
    cairo_close_path(cr);
  }
  house::SetLitGradient(c, x, y, w, h, 0xd0101c);
  cairo_fill(cr);
  cairo_restore(cr);
  c.SetColour(0x16161a);
  c.RoundedRect(x + w * 0.18, y - 0.2 * s, w * 0.64, 0.18 * s, 0.02 * s);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSansBold, 0.13 * s, cx, y - 0.06 * s, "CLOSED", 0xffd21e);
  // A soft amber light at either end of the board's upper edge, painted over the board because the
  // clip is gone by now.
  for (const double lx : {x + w * 0.1, x + w * 0.9}) {
    c.SetRadial(lx, y - 0.04 * s, 0.1 * s, {{0.0, kAmber, 0.9}, {1.0, kAmber, 0.0}});
    cairo_arc(cr, lx, y - 0.04 * s, 0.1 * s, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The number picks the same symbol throughout: it is the cel in the reel picture and the value in
// the tables of the pay glass, the win display and the badges. Renumbering here means changing
// those tables too. Numbers without a case, 9 among them, draw the barrier.
void DrawSymbol(Canvas& c, int32_t s, double cx, double cy, double size) {
  switch (s) {
    case 0: Hubcap(c, cx, cy, size); break;
    case 1: WildSign(c, cx, cy, size); break;
    case 2: Convertible(c, cx, cy, size); break;
    case 3: Pickup(c, cx, cy, size); break;
    case 4: Motorbike(c, cx, cy, size); break;
    case 5: Cone(c, cx, cy, size); break;
    case 6: GasPump(c, cx, cy, size); break;
    case 7: Shield(c, cx, cy, size); break;
    case 8: GreenLight(c, cx, cy, size); break;
    default: Barrier(c, cx, cy, size); break;
  }
}

/// The reel strip's curve: bright across the middle, dark at top and bottom.
void ReelStrip(Canvas& c, double w, double h) {
  c.SetGradient(0, 0, 0, h,
                {{0.0, 0x4a4436}, {0.18, 0xcfc7b0}, {0.45, kPaper}, {0.6, kPaper}, {0.85, 0xb4ac96}, {1.0, 0x3a3428}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
}

void ReelShade(Canvas& c, double w, double h) {
  // Painted over the symbol, while ReelStrip goes under it, so the symbol darkens towards the
  // edges with its strip. The middle, from 0.2 to 0.8 of the height and 0.12 to 0.88 of the width,
  // stays clear.
  c.SetGradient(0, 0, 0, h, {{0.0, 0x000000, 0.55}, {0.2, 0x000000, 0.0}, {0.8, 0x000000, 0.0}, {1.0, 0x000000, 0.6}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  c.SetGradient(0, 0, w, 0, {{0.0, 0x000000, 0.35}, {0.12, 0x000000, 0.0}, {0.88, 0x000000, 0.0}, {1.0, 0x000000, 0.4}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
}

ArtPicture DrawReelSymbols() {
  ArtPicture p;
  // Cel s holds symbol s, so a symbol's number can serve as the cel to show.
  for (int32_t s = 0; s < kSymbolCount; ++s) {
    Canvas c(kReelW, kReelH);
    ReelStrip(c, kReelW, kReelH);
    DrawSymbol(c, s, kReelW / 2.0, kReelH / 2.0, 58);
    ReelShade(c, kReelW, kReelH);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawSpinningReel() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kSpinningCels; ++cel) {
    Canvas c(kReelW, kReelH);
    ReelStrip(c, kReelW, kReelH);
    // Symbols smeared down the strip: each drawn several times, faint and offset.
    const double pitch = 64;
    // Four symbols one pitch apart. The one for k = -1 begins a pitch above the picture and moves
    // into view as the cels go on.
    for (int32_t k = -1; k < 3; ++k) {
      // The 20 keeps the sum from going negative, which would give a negative remainder: at cel 0
      // and k = -1 it is 13. The steps of 3 and 7 mix the symbols from cel to cel.
      const int32_t s = (cel * 3 + k * 7 + 20) % kSymbolCount;
      // Each cel moves the symbols down by an equal part of the pitch, which adds up to one pitch
      // of 64 over a full round.
      const double y = k * pitch + cel * (pitch / kSpinningCels);
      // The six copies, 5 pixels apart, are drawn at full strength into a layer of their own,
      // which is then painted once at 40%. Painted faintly one by one, they would build up to a
      // darker patch where they overlap.
      cairo_push_group(c.cr());
      for (int32_t i = 0; i < 6; ++i) DrawSymbol(c, s, kReelW / 2.0, y + i * 5.0, 52);
      cairo_pop_group_to_source(c.cr());
      cairo_paint_with_alpha(c.cr(), 0.4);
    }
    // A haze of the paper's colour, strongest at mid-height, that washes out the smeared symbols
    // further. The shade goes on afterwards, so the reel's edges stay dark.
    c.SetGradient(0, 0, 0, kReelH, {{0.0, kPaper, 0.0}, {0.5, kPaper, 0.35}, {1.0, kPaper, 0.0}});
    c.Rect(0, 0, kReelW, kReelH);
    cairo_fill(c.cr());
    ReelShade(c, kReelW, kReelH);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the cabinet -----------------------------------------------------------------

void Stars(Canvas& c, double w, double h) {
  // A fixed seed gives the same sky each time the art is drawn. The multiplication is meant to
  // overflow: unsigned arithmetic wraps around.
  uint32_t seed = 12345;
  for (int i = 0; i < 90; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so they are shifted away. The
    // size is cut to a whole number for the remainder and must be at least 1.
    const double x = (seed >> 8) % static_cast<uint32_t>(w);
    seed = seed * 1103515245u + 12345u;
    const double y = (seed >> 8) % static_cast<uint32_t>(h);
    seed = seed * 1103515245u + 12345u;
    // From 0.25 to 0.84 in steps of 0.01. The radius below takes other bits of the same number and
    // comes out as 0.6, 0.9 or 1.2.
    const double a = 0.25 + ((seed >> 10) % 60) / 100.0;
    c.SetColour(0xfff8e8, a);
    cairo_arc(c.cr(), x, y, 0.6 + ((seed >> 16) % 3) * 0.3, 0, 2 * M_PI);
    cairo_fill(c.cr());
  }
}

void Label(Canvas& c, double cx, double baseline, const char* text, double size = 11) {
  house::DrawCentredText(c, house::kSansBold, size, cx, baseline, text, house::kGoldLight, 2.2, 0x140a04);
}

/// The diamond's outline, offset by (dx, dy).
void DiamondPath(cairo_t* cr, double dx, double dy) {
  // Adds to the current path without clearing it, so the caller must have none open. kDiamond is
  // in the cabinet's coordinates; a smaller picture passes its own origin negated, as
  // DrawBonusMeter does.
  cairo_move_to(cr, kDiamond[0][0] + dx, kDiamond[0][1] + dy);
  for (int32_t i = 1; i < 4; ++i) cairo_line_to(cr, kDiamond[i][0] + dx, kDiamond[i][1] + dy);
  cairo_close_path(cr);
}

ArtPicture DrawCabinet() {
  // Painted from back to front in one picture, with the layout constants used as they stand. What
  // the machine shows over it has to fit the windows and recesses painted here, so both take their
  // places from the same constants.
  Canvas c(kScreenWidth, kCabinetHeight);
  cairo_t* cr = c.cr();
  // The night behind, seen round the cabinet's top.
  c.SetGradient(0, 0, 0, kCabinetHeight, {{0.0, 0x05041a}, {0.5, kNight}, {1.0, 0x1a0c2a}});
  c.Rect(0, 0, kScreenWidth, kCabinetHeight);
  cairo_fill(cr);
  Stars(c, kScreenWidth, 170);
  // The cabinet's body: asphalt black with a chrome edge.
  Chrome(c, 2, 4, kScreenWidth - 4, kCabinetHeight - 4, 22);
  // Six pixels smaller on each side than the chrome plate under it; that rim is what remains of
  // the chrome.
  house::SetLitGradient(c, 8, 10, kScreenWidth - 16, kCabinetHeight - 16, kAsphalt);
  c.RoundedRect(8, 10, kScreenWidth - 16, kCabinetHeight - 16, 18);
  cairo_fill(cr);
  // The marquee: a night road under the stars, the title in neon.
  c.SetGradient(0, 14, 0, 168, {{0.0, 0x080628}, {0.7, 0x24104a}, {1.0, 0x5a1848}});
  c.RoundedRect(30, 14, kScreenWidth - 60, 154, 12);
  cairo_fill(cr);
  cairo_save(cr);
  // Keeps the stars, hills and road inside the marquee's rounded corners.
  c.RoundedRect(30, 14, kScreenWidth - 60, 154, 12);
  cairo_clip(cr);
  Stars(c, kScreenWidth, 110);
  // The moon and the road running to the horizon behind the pyramid.
  house::SetLitRadial(c, 560, 42, 16, 0xf4ecc8);
  cairo_arc(cr, 560, 42, 16, 0, 2 * M_PI);
  cairo_fill(cr);
  c.SetColour(0x100c1c);
  cairo_move_to(cr, 30, 168);
  // A ridge of 21 points, 29 pixels apart, from 30 to 610. The sine makes the long hills, and the
  // remainder lifts the points by 0, 4 and 8 in turn to roughen them.
  for (int i = 0; i <= 20; ++i) cairo_line_to(cr, 30 + i * 29, 140 - 14 * std::sin(i * 0.9) - (i % 3) * 4);
  cairo_line_to(cr, kScreenWidth - 30, 168);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The road is 40 pixels wide at the horizon and 200 at the marquee's foot, centred on 320 like
  // the lane line below.
  cairo_move_to(cr, 300, 136);
  cairo_line_to(cr, 340, 136);
  cairo_line_to(cr, 420, 168);
  cairo_line_to(cr, 220, 168);
  cairo_close_path(cr);
  c.SetColour(0x2a2a34);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // t runs from 0 at the horizon to 1 at the foot, and the dashes widen with it. The last goes
    // from t = 0.75 to 0.87: y from 160 to 163.84, half-width from 2.5 to 2.74.
    const double t0 = i / 4.0, t1 = t0 + 0.12;
    c.SetColour(kLaneYellow, 0.8);
    cairo_move_to(cr, 320 - 1 - 2 * t0, 136 + 32 * t0);
    cairo_line_to(cr, 320 + 1 + 2 * t0, 136 + 32 * t0);
    cairo_line_to(cr, 320 + 1 + 2 * t1, 136 + 32 * t1);
    cairo_line_to(cr, 320 - 1 - 2 * t1, 136 + 32 * t1);
    cairo_fill(cr);
  }
  // The clip has to go before the two chrome bands, which overlap the marquee's upper and lower
  // edges and reach beyond them.
  cairo_restore(cr);
  Chrome(c, 26, 10, kScreenWidth - 52, 6, 3);
  Chrome(c, 26, 166, kScreenWidth - 52, 6, 3);
  NeonText(c, house::kSerifBoldItalic, 40, 140, 72, "Doro Vezad", kNeonPink);
  NeonText(c, house::kSansBold, 13, 140, 100, "FOUR-REEL HIGHWAY", kNeonCyan);
  house::DrawCentredText(c, house::kSansBold, 11, 140, 126, "COLLECT THE ROAD FOR A BONUS PAY", house::kGoldLight);
  // The bonus clock's panel.
  c.SetColour(0x000000, 0.5);
  c.RoundedRect(398, 26, 88, 62, 8);
  cairo_fill(cr);
  Window(c, 414, 50, 44, 22, 3, 0x1a0c04);
  Label(c, 442, 42, "BONUS TIME", 12);
  c.SetColour(kAmber, 0.9);
  // The colon of the clock, two dots in one path. Cairo joins them with a line, but it runs down
  // and back up along the same x, so it encloses nothing and doesn't show.
  cairo_arc(c.cr(), 431, 57, 1.4, 0, 2 * M_PI);
  cairo_arc(c.cr(), 431, 65, 1.4, 0, 2 * M_PI);
  cairo_fill(c.cr());
  house::DrawCentredText(c, house::kSans, 10, 442, 84, "bonus lasts 2:01", 0xd8c8e8);
  // The bonus sign's dark backing.
  c.SetColour(0x000000, 0.45);
  // The path takes no offset here, as the cabinet is drawn in the diamond's own coordinates.
  DiamondPath(cr, 0, 0);
  cairo_fill(cr);

  // The reel deck: two pairs of reels in chrome, the win display and the road
  // between them, the meters at either end.
  house::SetLitGradient(c, 14, 176, kScreenWidth - 28, 200, 0x2a1a3a);
  c.RoundedRect(14, 176, kScreenWidth - 28, 200, 10);
  cairo_fill(cr);
  for (int32_t i = 0; i < 2; ++i) {
    // The opening is 8 pixels inside the pair's rectangle, the same inset as the frame in
    // DrawStopOverlay, so the brake lights follow the window's edge. Change both together.
    Window(c, kPairXs[i] + 8, kPairY + 8, kPairW - 16, kPairH - 16, 6, 0x0c0c10);
  }
  Window(c, kDisplayX, kDisplayY, kDisplayW, kDisplayH, 4, 0x08060e);
  // The win display unlit, as it stands between wins: its glass dim, the
  // neon tube of its word dark.
  c.SetRadial(kDisplayX + kDisplayW / 2.0, kDisplayY + kDisplayH / 2.0, kDisplayW * 0.6,
              {{0.0, 0x2a1444}, {0.7, 0x160a2c}, {1.0, 0x0a0418}});
  // The same corner radius, gradient size and word position as in DrawSymbolDisplay, so that a lit
  // cel covers this unlit glass without a visible jump.
  c.RoundedRect(kDisplayX, kDisplayY, kDisplayW, kDisplayH, 4);
  cairo_fill(cr);
  for (int32_t lane = 0; lane < 3; ++lane) {
    c.SetColour(kLaneYellow, 0.16);
    c.Rect(kDisplayX + kDisplayW / 2.0 - 2, kDisplayY + 10 + lane * 16, 4, 9);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // Centred by hand, because only the outline is wanted: NeonText would also fill the letters and
  // light them.
  c.TextPath(house::kSansBold, 12, kDisplayX + (kDisplayW - Canvas::TextWidth(house::kSansBold, 12, "WINNER")) / 2,
             kDisplayY + kDisplayH - 6, "WINNER");
  c.SetColour(kNeonCyan, 0.22);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Window(c, kRoadX, kRoadY, kRoadW, kRoadH, 4, 0x08060e);
  // The gap between the two reels of a pair.
  for (const int32_t x : {kReelXs[0] + kReelW, kReelXs[2] + kReelW}) {
    // The width comes from the gap in the first pair and is used for the second as well, so both
    // pairs must have their reels equally far apart.
    Chrome(c, x, kReelY - 2, kReelXs[1] - kReelXs[0] - kReelW, kReelH + 4, 1);
  }
  // The meters.
  Label(c, kWinReadoutX + 41, kReadoutY - 8, "WIN", 13);
  // Room for nine digits with 4 pixels to spare at either side. The window grows with kDigitW, but
  // the label's offset of 41 is a fixed number and would have to be moved by hand.
  Window(c, kWinReadoutX - 4, kReadoutY - 3, 9 * kDigitW + 8, kDigitH + 6, 3, 0x140404);
  Label(c, kCreditReadoutX + 41, kReadoutY - 8, "CREDITS", 13);
  Window(c, kCreditReadoutX - 4, kReadoutY - 3, 9 * kDigitW + 8, kDigitH + 6, 3, 0x140404);
  Label(c, kBetReadoutX - 24, kBetReadoutY + 18, "BET", 13);
  Window(c, kBetReadoutX - 3, kBetReadoutY - 3, kDigitW + 6, kDigitH + 6, 3, 0x140404);
  Label(c, kWinReadoutX + 41, 292, "PAYS 1 OR 2 COINS", 8);
  house::DrawCentredText(c, house::kSans, 9, kWinReadoutX + 41, 306, "any 4 alike wins", 0xc8b8d8);
  house::DrawCentredText(c, house::kSans, 9, kWinReadoutX + 41, 316, "wild matches all", 0xc8b8d8);

  // The pay glass: every paying symbol, four on a reel, its pay per coin.
  house::SetLitGradient(c, 124, 304, 414, 72, 0x120a22);
  c.RoundedRect(124, 304, 414, 72, 8);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, 2);
  c.RoundedRect(125, 305, 412, 70, 8);
  cairo_stroke(cr);
  // Read in step with pays: the symbol at a place in this table earns the text at the same place
  // in the other. The first pair is the wild sign, symbol 1, with 5000. The pays are painted text,
  // so a change in the machine's rules doesn't reach them.
  const int32_t order[10] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
  const char* const pays[10] = {"5000", "2500", "1000", "250", "50", "25", "10", "6", "BONUS", "CLEAR"};
  for (int32_t i = 0; i < 10; ++i) {
    // Two rows of five. Entry 7 is in column 2 of the second row: cx = 146 + 160 = 306, cy = 322 +
    // 34 = 356. The division must stay a whole-number one, or the rows would slope.
    const double cx = 146 + (i % 5) * 80, cy = 322 + (i / 5) * 34;
    DrawSymbol(c, order[i], cx, cy, 26);
    // The last two entries are words rather than amounts and get the other neon colour.
    house::DrawCentredText(c, house::kDisplayMono, 12, cx + 34, cy + 5, pays[i], i >= 8 ? kNeonCyan : kAmber);
  }
  // The button deck, its edge lit, the road's lane line along it.
  Chrome(c, 14, 376, kScreenWidth - 28, 6, 3);
  house::SetLitGradient(c, 14, 380, kScreenWidth - 28, 62, 0x18181e);
  c.RoundedRect(14, 380, kScreenWidth - 28, 62, 8);
  cairo_fill(cr);
  for (int32_t i = 0; i < kButtonCount; ++i) {
    // The button at index 4 is Cash Out, which has a width of its own. Each recess is 4 pixels
    // larger than its button on every side.
    const double w = i == 4 ? kCashOutW : kButtonW;
    c.SetColour(0x000000, 0.6);
    c.RoundedRect(kButtonXs[i] - 4, kButtonY - 4, w + 8, kButtonH + 8, 8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    c.SetColour(kLaneYellow, 0.55);
    c.Rect(150 + i * 60, 434, 30, 3);
    cairo_fill(cr);
  }
  // The bill acceptor's and the coin plate's recesses.
  c.SetColour(0x000000, 0.55);
  c.RoundedRect(kMoneySlotX - 4, kMoneySlotY - 4, kMoneySlotW + 8, kMoneySlotH + 8, 6);
  cairo_fill(cr);
  Label(c, kMoneySlotX + kMoneySlotW / 2.0, kMoneySlotY - 8, "BILLS", 10);
  house::DrawGlint(c, 40, 20, 2.5);
  house::DrawGlint(c, 600, 20, 2);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the pieces round the reels ---------------------------------------------------------

ArtPicture DrawStopOverlay() {
  ArtPicture p;
  // Both cels are drawn alike; kDoroArt declares two for this picture.
  for (int32_t cel = 0; cel < 2; ++cel) {
    Canvas c(kPairW, kPairH);
    cairo_t* cr = c.cr();
    // Red brake lights round the pair: a glowing frame, hollow inside.
    for (const auto& [w, a] : {std::pair{7.0, 0.2}, std::pair{4.5, 0.35}, std::pair{2.5, 0.9}}) {
      // Broad and faint to narrow and strong, which makes the glow. The frame is stroked and never
      // filled, so the reels show through the middle.
      c.SetColour(0xff1a1a, a);
      cairo_set_line_width(cr, w);
      c.RoundedRect(8, 8, kPairW - 16, kPairH - 16, 8);
      cairo_stroke(cr);
    }
    c.SetColour(0xffd0d0, 0.9);
    cairo_set_line_width(cr, 1);
    c.RoundedRect(8, 8, kPairW - 16, kPairH - 16, 8);
    cairo_stroke(cr);
    // A brake lamp in the middle of the frame's top and bottom edges.
    for (const double y : {8.0, kPairH - 8.0}) {
      // Centred on the frame's own line, 8 pixels in from the edge, with the gradient fading out
      // exactly at the arc's radius of 10.
      c.SetRadial(kPairW / 2.0, y, 10, {{0.0, 0xffe0e0, 1.0}, {0.4, 0xff2020, 0.9}, {1.0, 0xff2020, 0.0}});
      cairo_arc(cr, kPairW / 2.0, y, 10, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawStopFlash() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kFlashCels; ++cel) {
    Canvas c(kFlashW, kFlashH);
    // Taken at the middle of each cel's share, so the sine below never falls to zero and no cel is
    // blank. With four cels t would be 0.125, 0.375, 0.625 and 0.875, and the strength 0.38, 0.92,
    // 0.92 and 0.38.
    const double t = (cel + 0.5) / kFlashCels;
    const double x = t * kFlashW;
    const double a = std::sin(M_PI * t);
    // A band of light 180 pixels wide that moves from left to right with x. Its ends have no
    // opacity, so it has no hard sides even where the picture cuts it off.
    c.SetGradient(x - 90, 0, x + 90, 0,
                  {{0.0, 0xfff4dc, 0.0}, {0.45, 0xfff4dc, 0.35 * a}, {0.5, 0xffffff, 0.6 * a}, {0.55, 0xfff4dc, 0.35 * a},
                   {1.0, 0xfff4dc, 0.0}});
    c.Rect(0, 0, kFlashW, kFlashH);
    cairo_fill(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

/// The win display: one cel per symbol in its own order, lit from behind.
ArtPicture DrawSymbolDisplay() {
  // The cels are not in the symbols' order: cel 0 shows symbol 2, cel 3 the wild sign and cel 4
  // the hubcap; from 5 on the numbers agree. Code that shows a win has to turn the symbol into its
  // cel. Symbols 8 and 9 have none.
  constexpr int32_t kSymbolOfCel[kSymbolDisplayCels] = {2, 3, 4, 1, 0, 5, 6, 7};
  ArtPicture p;
  for (int32_t cel = 0; cel < kSymbolDisplayCels; ++cel) {
    Canvas c(kDisplayW, kDisplayH);
    c.SetRadial(kDisplayW / 2.0, kDisplayH / 2.0, kDisplayW * 0.6,
                {{0.0, 0x5a2a8a}, {0.7, 0x2a1050}, {1.0, 0x10062a}});
    c.RoundedRect(0, 0, kDisplayW, kDisplayH, 4);
    cairo_fill(c.cr());
    // Raised by 6 pixels to leave the foot of the glass to the word.
    DrawSymbol(c, kSymbolOfCel[cel], kDisplayW / 2.0, kDisplayH / 2.0 - 6, 52);
    NeonText(c, house::kSansBold, 12, kDisplayW / 2.0, kDisplayH - 6, "WINNER", kNeonCyan);
    p.Add(c.ToImage());
  }
  return p;
}

/// The bonus sign: seven sockets on four tiers inside a neon diamond, lit
/// from the bottom tier up (cel 3 one tier .. cel 0 all four). Each socket
/// lies under its slot's badge.
ArtPicture DrawBonusMeter() {
  ArtPicture p;
  // One slot on the first tier, two on the second, three on the third and one on the last, in the
  // order of kIconHomes.
  const int32_t tierOf[7] = {0, 1, 1, 2, 2, 2, 3};
  constexpr double kSocket = kIconSize / 2.0 + 1;  // the chrome ring round a badge
  for (int32_t cel = 0; cel < kMeterCels; ++cel) {
    // Cel 3 lights one tier, which is slot 0 alone; cel 1 lights three, slots 0 to 5; cel 0 lights
    // all seven. No cel shows the sign with every tier dark.
    const int32_t litTiers = 4 - cel;
    Canvas c(kMeterW, kMeterH);
    cairo_t* cr = c.cr();
    // Moves the diamond from the cabinet's coordinates into this picture's, so that its outline
    // falls on the dark backing painted on the cabinet.
    DiamondPath(cr, -kMeterX, -kMeterY);
    c.SetColour(kNeonPink, 0.85);
    cairo_set_line_width(cr, 3);
    // The outline is kept for the second stroke, a wider and fainter one that gives the glow.
    cairo_stroke_preserve(cr);
    c.SetColour(kNeonPink, 0.2);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int32_t slot = 0; slot < 7; ++slot) {
      // The homes are the badges' upper left corners on the cabinet. Half a badge leads to the
      // centre, and the sign's origin is taken off to get this picture's coordinates.
      const double x = kIconHomes[slot][0] + kIconSize / 2.0 - kMeterX;
      const double y = kIconHomes[slot][1] + kIconSize / 2.0 - kMeterY;
      const bool lit = tierOf[slot] < litTiers;
      if (lit) {
        // Reaches 6 pixels beyond the ring and is painted before it, so that just the rim of light
        // outside the ring shows.
        c.SetRadial(x, y, kSocket + 6, {{0.0, kAmber, 0.7}, {1.0, kAmber, 0.0}});
        cairo_arc(cr, x, y, kSocket + 6, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      // A corner radius of half the side turns the plate into a disc. The face below is 3 pixels
      // smaller, which leaves the chrome ring.
      Chrome(c, x - kSocket, y - kSocket, 2 * kSocket, 2 * kSocket, kSocket);
      house::SetLitRadial(c, x, y, kSocket - 3, lit ? 0xffc850 : 0x2a2030);
      cairo_arc(cr, x, y, kSocket - 3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    p.Add(c.ToImage());
  }
  return p;
}

/// A collected badge: the symbol on a round plate, two looks per symbol.
ArtPicture DrawCollectionIcons() {
  // The symbols that can be collected; the wild sign, the bonus light and the barrier have no
  // badge. Two cels follow each other for each: cels 2 and 3 are both symbol 2. The table serves
  // 14 cels, so kIconCels may not be larger.
  constexpr int32_t kSymbols[7] = {0, 2, 3, 4, 5, 6, 7};
  ArtPicture p;
  for (int32_t i = 0; i < kIconCels; ++i) {
    const int32_t s = kSymbols[i / 2];
    Canvas c(kIconSize, kIconSize);
    cairo_t* cr = c.cr();
    const double r = kIconSize / 2.0 - 1;
    house::SetLitRadial(c, r + 1, r + 1, r, i % 2 == 0 ? 0xfff0c0 : 0xffe090);
    cairo_arc(cr, r + 1, r + 1, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    // Moves the origin to the badge's centre, turns, and moves it back, so the symbol tilts on the
    // spot; a plain rotation would swing it round the picture's corner. The tilt is about 7
    // degrees, to the left for even cels and to the right for odd ones.
    cairo_translate(cr, r + 1, r + 1);
    cairo_rotate(cr, i % 2 == 0 ? -0.12 : 0.12);
    cairo_translate(cr, -(r + 1), -(r + 1));
    DrawSymbol(c, s, r + 1, r + 1, 24);
    // Ends the tilt before the rim and the glint, so the light falls from the same side on both
    // looks.
    cairo_restore(cr);
    c.SetColour(house::kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, r + 1, r + 1, r - 0.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    house::DrawGlint(c, r - 5, r - 6, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

/// The road rushing towards the player: lane stripes and roadside posts move
/// one eighth of their spacing a cel, the headlights' beams on the asphalt.
ArtPicture DrawRoad() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kSpinCels; ++cel) {
    Canvas c(kRoadW, kRoadH);
    cairo_t* cr = c.cr();
    const double hx = kRoadW / 2.0, hy = 2;
    c.SetGradient(0, 0, 0, kRoadH, {{0.0, 0x201838}, {1.0, 0x0a0a10}});
    c.Rect(0, 0, kRoadW, kRoadH);
    cairo_fill(cr);
    // The road narrows to 8 pixels at the horizon and runs 20 past either side at the bottom, so
    // the lower corners are all asphalt.
    cairo_move_to(cr, hx - 4, hy);
    cairo_line_to(cr, hx + 4, hy);
    cairo_line_to(cr, kRoadW + 20, kRoadH);
    cairo_line_to(cr, -20, kRoadH);
    cairo_close_path(cr);
    c.SetGradient(0, hy, 0, kRoadH, {{0.0, 0x24242c}, {1.0, 0x3a3a44}});
    cairo_fill(cr);
    // The headlights' beams.
    c.SetRadial(hx, kRoadH + 10, 40, {{0.0, 0xfff4c0, 0.45}, {1.0, 0xfff4c0, 0.0}});
    c.Rect(0, 0, kRoadW, kRoadH);
    cairo_fill(cr);
    for (int32_t i = 0; i < 6; ++i) {
      // The place of each stripe between the horizon, 0, and the player, 1. In one round of cels a
      // stripe moves exactly to where the next one began, so the animation repeats without a jump.
      // With 8 cels the last stripe stands at 5/6 + 7/48 = 0.98 in cel 7, and one step more would
      // be 1, which is stripe 0 at the horizon.
      const double u = std::fmod(i / 6.0 + cel / (6.0 * kSpinCels), 1.0);
      // Squaring gives the perspective: stripes crowd and creep near the horizon, then spread and
      // speed up. At u = 0.5 the stripe covers 0.25 to 0.32 of the depth, at u = 0.9 already 0.81
      // to 0.94. The cap keeps the near end inside the picture.
      const double t0 = u * u, t1 = std::min(1.0, (u + 0.07) * (u + 0.07));
      const double y0 = hy + (kRoadH - hy) * t0, y1 = hy + (kRoadH - hy) * t1;
      const double w0 = 0.5 + 3 * t0, w1 = 0.5 + 3 * t1;
      c.SetColour(kLaneYellow, 0.5 + 0.5 * t0);
      cairo_move_to(cr, hx - w0, y0);
      cairo_line_to(cr, hx + w0, y0);
      cairo_line_to(cr, hx + w1, y1);
      cairo_line_to(cr, hx - w1, y1);
      cairo_close_path(cr);
      cairo_fill(cr);
      // Posts at the roadside, red reflectors on top.
      for (const double side : {-1.0, 1.0}) {
        // The posts start 2 pixels outside the road's edge at the horizon and meet it at the
        // bottom, where both are 20 pixels past the picture's side. They grow from 1 to 9 pixels
        // in height.
        const double px = hx + side * (6 + (kRoadW / 2.0 + 14) * t0), ph = 1 + 8 * t0;
        c.SetColour(0xe8e8ec, 0.4 + 0.6 * t0);
        c.Rect(px - 0.5 - t0, y0 - ph, 1 + 2 * t0, ph);
        cairo_fill(cr);
        c.SetColour(0xff3030, 0.5 + 0.5 * t0);
        // Painted over the top of the post at the same width, so the reflector covers its upper
        // end.
        c.Rect(px - 0.5 - t0, y0 - ph, 1 + 2 * t0, 1 + t0);
        cairo_fill(cr);
      }
    }
    p.Add(c.ToImage());
  }
  return p;
}

// --- the digits --------------------------------------------------------------------------

/// An odometer wheel: digit d at cel 2d, the odd cels half-way to the next.
ArtPicture DrawReadoutDigits() {
  return house::DrawRollingDigits({0x140404, 2, 15, 6.5, kMeterRed, true}, kDigitW, kDigitH, kDigitCels);
}

/// The bonus clock's amber seven-segment digits.
ArtPicture DrawTimerDigits() {
  // Segments a, b, c, d, e, f, g of each digit.
  constexpr uint8_t kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  ArtPicture p;
  for (int32_t d = 0; d < 10; ++d) {
    Canvas c(kTimerDigitW, kTimerDigitH);
    cairo_t* cr = c.cr();
    // The segments' lines are inset by 1.5 pixels, enough for half the stroke of 2.2 and its round
    // ends to stay inside the cel.
    const double l = 1.5, r = kTimerDigitW - 1.5, t = 1.5, m = kTimerDigitH / 2.0, b = kTimerDigitH - 1.5;
    const double seg[7][4] = {{l + 1, t, r - 1, t}, {r, t + 1, r, m - 1}, {r, m + 1, r, b - 1}, {l + 1, b, r - 1, b},
                              {l, m + 1, l, b - 1}, {l, t + 1, l, m - 1}, {l + 1, m, r - 1, m}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int32_t i = 0; i < 7; ++i) {
      // Bit i of the digit's mask belongs to row i of seg, so the two tables must keep the same
      // order of segments.
      const bool on = kSegments[d] & (1 << i);
      // Unlit segments are drawn too, dim and partly transparent, so the digit keeps its full
      // figure-eight shape as on a real display.
      c.SetColour(on ? kAmber : 0x3a2408, on ? 1.0 : 0.6);
      cairo_set_line_width(cr, 2.2);
      cairo_move_to(cr, seg[i][0], seg[i][1]);
      cairo_line_to(cr, seg[i][2], seg[i][3]);
      cairo_stroke(cr);
    }
    p.Add(c.ToImage());
  }
  return p;
}

// --- buttons, the bill acceptor, the plate, the neon ---------------------------------------

/// Lit buttons in chrome.
constexpr house::MachineButtonStyle kButtonStyle = {Chrome,   8,        0x3a3a40, 0.18, 0xffffff, 0x8a8a90,
                                                    0x1a0a0a, house::kSansBold, 15,   10};

ArtPicture DrawButtons() {
  // Four buttons in four looks make the 16 cels that kDoroArt declares. The order of the buttons
  // is the order of their cels, so a new button or look changes both the count and the places.
  constexpr house::MachineButton kMachineButtons[] = {
      {0xd01838, "PLAY", "MAX"}, {0xe07010, "BET", "MAX"}, {0x1a70d0, "BET", "ONE"}, {0x18a048, "SPIN", ""}};
  constexpr house::ButtonLook kLooks[] = {house::ButtonLook::kNormal, house::ButtonLook::kPressed,
                                          house::ButtonLook::kDark, house::ButtonLook::kHover};
  return house::DrawMachineButtons(kButtonStyle, kButtonW, kButtonH, kMachineButtons, kLooks);
}

// A picture of its own because it is wider than the other four; the cels of one picture share a
// size.
ArtPicture DrawCashOutButton() { return house::DrawCashOutButton(kButtonStyle, kCashOutW, kButtonH); }

ArtPicture DrawMoneySlot() {
  constexpr house::BillAcceptorStyle kStyle = {
      Chrome, 6, 0x24242c, 10, 0x3a3a40, 0x30e070, 0x80ffb0, house::kSansBold, 9, 40, "INSERT $", 0xffffff, 0x707078};
  return house::DrawBillAcceptor(kStyle, kMoneySlotW, kMoneySlotH);
}

ArtPicture DrawDenominationPlate() {
  // The house style draws one plate for each of its coin values. Should the two counts ever
  // differ, the build stops here rather than leaving the machine with a plate too few or too many.
  static_assert(kDenominations == house::kCoinValueCount);
  return house::DrawCoinPlates({Chrome, 8, house::kBurgundy, 8, 13, 18, 33}, kPlateW, kPlateH);
}

ArtPicture DrawNeon() {
  ArtPicture p;
  for (int32_t side = 0; side < 2; ++side) {
    Canvas c(kNeonW, kNeonH);
    cairo_t* cr = c.cr();
    const uint32_t colour = side == 0 ? kNeonPink : kNeonCyan;
    // The tube ends 8 pixels from the top and bottom, and the widest glow reaches 7 beyond its
    // ends with the round caps, so the light isn't cut off.
    for (const auto& [w, a] : {std::pair{14.0, 0.12}, std::pair{8.0, 0.25}, std::pair{4.0, 0.9}}) {
      c.SetColour(colour, a);
      cairo_set_line_width(cr, w);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, kNeonW / 2.0, 8);
      cairo_line_to(cr, kNeonW / 2.0, kNeonH - 8);
      cairo_stroke(cr);
    }
    c.SetColour(0xffffff, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, kNeonW / 2.0, 8);
    cairo_line_to(cr, kNeonW / 2.0, kNeonH - 8);
    cairo_stroke(cr);
    p.Add(c.ToImage());
  }
  return p;
}

// In each entry's braces the second number is the count of cels and the last two are their size.
// They must agree with what the draw function adds: ten cels for the clock digits, two for the
// neon tubes. A change in a loop's length or a canvas's size has to be made here as well.
const ArtEntry kDoroArt[] = {
    InRoom(ArtPictureEntry(kCabinet, "Doro Vezad cabinet", {1, 1, kScreenWidth, kCabinetHeight}, DrawCabinet)),
    InRoom(ArtPictureEntry(kReelSymbols, "Doro Vezad reel symbols", {1, kSymbolCount, kReelW, kReelH}, DrawReelSymbols)),
    InRoom(ArtPictureEntry(kSpinningReel, "Doro Vezad reel spinning", {1, kSpinningCels, kReelW, kReelH},
                           DrawSpinningReel)),
    InRoom(ArtPictureEntry(kStopOverlay, "Doro Vezad brake lights round a reel pair", {1, 2, kPairW, kPairH},
                           DrawStopOverlay)),
    InRoom(ArtPictureEntry(kStopFlash, "Doro Vezad flash as the reels stop", {1, kFlashCels, kFlashW, kFlashH},
                           DrawStopFlash)),
    InRoom(ArtPictureEntry(kSymbolDisplay, "Doro Vezad win display", {1, kSymbolDisplayCels, kDisplayW, kDisplayH},
                           DrawSymbolDisplay)),
    InRoom(ArtPictureEntry(kBonusMeter, "Doro Vezad bonus sign", {1, kMeterCels, kMeterW, kMeterH}, DrawBonusMeter)),
    InRoom(ArtPictureEntry(kCollectionIcon, "Doro Vezad collected badges", {1, kIconCels, kIconSize, kIconSize},
                           DrawCollectionIcons)),
    InRoom(ArtPictureEntry(kSpinAnimation, "Doro Vezad road rushing by", {1, kSpinCels, kRoadW, kRoadH}, DrawRoad)),
    InRoom(ArtPictureEntry(kReadoutDigit, "Doro Vezad odometer digit", {1, kDigitCels, kDigitW, kDigitH},
                           DrawReadoutDigits)),
    InRoom(ArtPictureEntry(kTimerDigit, "Doro Vezad bonus clock digit", {1, 10, kTimerDigitW, kTimerDigitH},
                           DrawTimerDigits)),
    InRoom(ArtPictureEntry(kButtons, "Doro Vezad buttons: Play Max, Bet Max, Bet One, Spin", {1, 16, kButtonW, kButtonH},
                           DrawButtons)),
    InRoom(ArtPictureEntry(kCashOutButton, "Doro Vezad button: Cash Out", {1, 3, kCashOutW, kButtonH},
                           DrawCashOutButton)),
    InRoom(ArtPictureEntry(kMoneySlot, "Doro Vezad bill acceptor", {1, 4, kMoneySlotW, kMoneySlotH}, DrawMoneySlot)),
    InRoom(ArtPictureEntry(kDenominationPlate, "Doro Vezad coin plate", {1, kDenominations, kPlateW, kPlateH},
                           DrawDenominationPlate)),
    InRoom(ArtPictureEntry(kDecorations, "Doro Vezad neon tubes", {1, 2, kNeonW, kNeonH}, DrawNeon)),
};

}  // namespace

// The draw functions are local to this source and reached only through the table, so a picture
// left out of kDoroArt is never drawn.
ART_CATALOGUE(doro, kDoroArt);
