// The three-window machine of room 9, a palace of the Arabian nights: the
// cabinet of carved gold and lapis with its pay table, the genie floating over
// the three windows (idle, raising his arms, waving, folding them again), the
// symbols (the ruby crown, the golden lamp, the scimitar, the palace dome, the
// flying carpet, the emerald, the gold dinar and the wish's star), the lamp
// granting a wish and taking it back, the multipliers, the banner, the pay
// table's lights, the coins pouring into the tray, the digits, the buttons,
// the bill acceptor and the coin plate.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/diziz/DizizResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace dizizres;

constexpr uint32_t kLapis = 0x1a2a78;      // the cabinet's blue
constexpr uint32_t kNightSky = 0x0c0830;
constexpr uint32_t kRuby = 0xc0102a;
constexpr uint32_t kEmerald = 0x109a50;
constexpr uint32_t kGenieBlue = 0x3a8ae0;
constexpr uint32_t kSmoke = 0xb088ff;
constexpr uint32_t kLed = 0x40e0ff;  // the readouts' digits

constexpr const char* kArchive = "slotsvp.prf";

// Adds the archive's name to an entry. Each row of kDizizArt goes through here, so the whole set
// lands in the same archive.
ArtEntry InRoom(ArtEntry entry) { return InArchive(entry, kArchive); }

/// A band of carved gold along the light.
void Gold(Canvas& c, double x, double y, double w, double h, double r) {
  // The gradient's axis leans to the right by 15% of the width, which slants the bright band
  // instead of laying it flat. The function is also handed to the button, bill acceptor and coin
  // plate styles, so a change here alters their frames too and its parameters must keep their
  // order.
  c.SetGradient(x, y, x + w * 0.15, y + h,
                {{0.0, 0x8a5a0a}, {0.25, 0xfff0a8}, {0.5, 0xd9a520}, {0.8, 0x8a5a0a}, {1.0, 0x4a2a04}});
  c.RoundedRect(x, y, w, h, r);
  cairo_fill(c.cr());
}

/// An onion arch's path over the box (its point at the top).
void ArchPath(cairo_t* cr, double x, double y, double w, double h) {
  // The shoulder depends on the width, not the height, so the box must be taller than 0.55 of its
  // width to have straight sides. The door in Dome is 0.16 by 0.22 of the size, with its shoulder
  // 0.088 down. Only the path is made; the caller fills it.
  const double cx = x + w / 2, shoulder = y + w * 0.55;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, shoulder);
  cairo_curve_to(cr, x, y + w * 0.2, cx - w * 0.05, y + w * 0.25, cx, y);
  cairo_curve_to(cr, cx + w * 0.05, y + w * 0.25, x + w, y + w * 0.2, x + w, shoulder);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
}

// Leaves a closed star path for the caller to fill or stroke, and drops any path still open before
// the call. Corners alternate between r1 and r2, starting at the top because y grows downwards.
// With 5 points there are 10 corners, 36 degrees apart.
void Star(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double turn = 0) {
  cairo_new_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = -M_PI / 2 + turn + i * M_PI / points;
    const double r = i % 2 == 0 ? r1 : r2;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

// --- the symbols -----------------------------------------------------------------

void Crown(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // All measures in the symbol painters are shares of the size s, so the same code serves the
  // windows at 44 and the pay table at 26. At 44 the crown is 35.2 wide and 22 high.
  const double w = 0.8 * s, h = 0.5 * s, x = cx - w / 2, y = cy - h / 2 + 0.05 * s;
  house::DrawCastShadow(c, cx, cy + 0.1 * s, w * 0.45, h * 0.4, 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x - 0.02 * s, y);
  cairo_line_to(cr, x + w * 0.25, y + h * 0.45);
  cairo_line_to(cr, cx, y - h * 0.25);
  cairo_line_to(cr, x + w * 0.75, y + h * 0.45);
  cairo_line_to(cr, x + w + 0.02 * s, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  // The middle point rises a quarter of h above y, so the gradient's box starts there and is 1.25
  // h high. A box starting at y would leave the point outside the shading.
  house::SetLitGradient(c, x, y - h * 0.25, w, h * 1.25, house::kGold);
  // The outline is kept as the current path while DrawShine runs, and dropped afterwards so that
  // it does not join the first gem.
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  struct Gem {
    double x, y, r;
    uint32_t colour;
  };
  const Gem gems[] = {{cx, y + h * 0.7, 0.09 * s, kRuby}, {x + w * 0.2, y + h * 0.75, 0.06 * s, kEmerald},
                      {x + w * 0.8, y + h * 0.75, 0.06 * s, kEmerald}, {cx, y - h * 0.2, 0.05 * s, kRuby}};
  for (const Gem& g : gems) {
    const double gx = g.x, gy = g.y, r = g.r;
    const uint32_t col = g.colour;
    house::SetLitRadial(c, gx, gy, r, col);
    cairo_arc(cr, gx, gy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The lower limit keeps the glint visible on small gems. At size 44 the top gem's radius is
    // 2.2, whose 0.3 share would be 0.66, so 0.8 is used; the large ruby gets 1.19.
    house::DrawGlint(c, gx - r * 0.3, gy - r * 0.3, std::max(0.8, r * 0.3));
  }
}

// Draws the lamp both as a symbol and, at size 80, in the wish scene, so a change of its outline
// shows in both.
void Lamp(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  house::DrawContactShadow(c, cx, cy + 0.26 * s, 0.7 * s, 0.05 * s);
  cairo_new_path(cr);
  // The body, the spout to the right, the handle to the left.
  cairo_move_to(cr, cx - 0.3 * s, cy + 0.05 * s);
  cairo_curve_to(cr, cx - 0.3 * s, cy + 0.25 * s, cx + 0.2 * s, cy + 0.25 * s, cx + 0.22 * s, cy + 0.05 * s);
  cairo_curve_to(cr, cx + 0.32 * s, cy + 0.02 * s, cx + 0.4 * s, cy - 0.08 * s, cx + 0.46 * s, cy - 0.12 * s);
  cairo_line_to(cr, cx + 0.44 * s, cy - 0.06 * s);
  cairo_curve_to(cr, cx + 0.36 * s, cy + 0.02 * s, cx + 0.28 * s, cy + 0.1 * s, cx + 0.18 * s, cy + 0.12 * s);
  cairo_curve_to(cr, cx + 0.1 * s, cy - 0.02 * s, cx - 0.2 * s, cy - 0.04 * s, cx - 0.3 * s, cy + 0.05 * s);
  cairo_close_path(cr);
  // The box runs from the body's left edge to the spout's tip: -0.3 plus 0.76 gives 0.46, the
  // farthest point of the path.
  house::SetLitGradient(c, cx - 0.3 * s, cy - 0.12 * s, 0.76 * s, 0.37 * s, house::kGold);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  c.SetColour(house::kGoldDark);
  // Line widths have a floor for the small pay table symbols: 0.04 of 44 is 1.76, but 0.04 of 26
  // is only 1.04 and becomes 1.5.
  cairo_set_line_width(cr, std::max(1.5, 0.04 * s));
  // From a quarter to three quarters of a turn, the arc passes through the left, so the handle is
  // open towards the body.
  cairo_arc(cr, cx - 0.32 * s, cy + 0.06 * s, 0.08 * s, M_PI * 0.5, M_PI * 1.5);
  cairo_stroke(cr);
  house::SetLitRadial(c, cx - 0.04 * s, cy - 0.04 * s, 0.07 * s, house::kGoldLight);
  cairo_arc(cr, cx - 0.04 * s, cy - 0.04 * s, 0.07 * s, M_PI, 2 * M_PI);
  cairo_fill(cr);
  house::DrawGlint(c, cx - 0.12 * s, cy + 0.06 * s, std::max(1.0, 0.03 * s));
}

void Scimitar(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.3 * s, cy + 0.22 * s);
  // One curve runs out to the tip and the next comes back a little lower, so the blade narrows to
  // nothing at its point.
  cairo_curve_to(cr, cx - 0.05 * s, cy + 0.05 * s, cx + 0.3 * s, cy - 0.05 * s, cx + 0.42 * s, cy - 0.3 * s);
  cairo_curve_to(cr, cx + 0.3 * s, cy + 0.05 * s, cx + 0.0 * s, cy + 0.18 * s, cx - 0.26 * s, cy + 0.3 * s);
  cairo_close_path(cr);
  c.SetGradient(cx - 0.3 * s, cy - 0.3 * s, cx + 0.3 * s, cy + 0.3 * s, {{0.0, 0xffffff}, {0.5, 0xb8c0d0}, {1.0, 0x5a6070}});
  cairo_fill(cr);
  c.SetColour(house::kGoldDark);
  cairo_set_line_width(cr, std::max(2.0, 0.06 * s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 0.38 * s, cy + 0.14 * s);
  cairo_line_to(cr, cx - 0.22 * s, cy + 0.38 * s);
  cairo_stroke(cr);
  c.SetColour(house::kGold);
  cairo_move_to(cr, cx - 0.3 * s, cy + 0.26 * s);
  cairo_line_to(cr, cx - 0.42 * s, cy + 0.36 * s);
  cairo_stroke(cr);
  house::SetLitRadial(c, cx - 0.44 * s, cy + 0.38 * s, 0.05 * s, kRuby);
  cairo_arc(cr, cx - 0.44 * s, cy + 0.38 * s, 0.05 * s, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Dome(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.6 * s, base = cy + 0.32 * s;
  house::DrawContactShadow(c, cx, base, w * 1.2, 0.04 * s);
  house::SetLitGradient(c, cx - w / 2, cy, w, 0.32 * s, 0xf2e6d0);
  c.Rect(cx - w / 2, cy + 0.02 * s, w, 0.3 * s);
  cairo_fill(cr);
  c.SetColour(0x2a1a50);
  ArchPath(cr, cx - 0.08 * s, cy + 0.1 * s, 0.16 * s, 0.22 * s);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The feet stand 0.45 of the width from the centre and the first control points 0.6, so the
  // sides swell outwards before they close at the tip. The dome reaches 0.01 of the size below the
  // top of the wall painted before it, which hides the join.
  cairo_move_to(cr, cx - w * 0.45, cy + 0.03 * s);
  cairo_curve_to(cr, cx - w * 0.6, cy - 0.2 * s, cx - 0.02 * s, cy - 0.25 * s, cx, cy - 0.4 * s);
  cairo_curve_to(cr, cx + 0.02 * s, cy - 0.25 * s, cx + w * 0.6, cy - 0.2 * s, cx + w * 0.45, cy + 0.03 * s);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - w / 2, cy - 0.4 * s, w, 0.43 * s, house::kGold);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  Star(cr, cx, cy - 0.44 * s, 0.05 * s, 0.02 * s, 5);
  c.SetColour(house::kGoldLight);
  cairo_fill(cr);
}

void Carpet(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double w = 0.84 * s, h = 0.34 * s;
  house::DrawCastShadow(c, cx + 0.04 * s, cy + 0.22 * s, w * 0.45, h * 0.2, 1.0);
  // Makes the carpet's outline scaled by k about its centre: 1.0 for the cloth, 0.78 for the gold
  // line inside it. The bends are shares of s and are not scaled, so both lines ripple by the same
  // height.
  auto wave = [&](double k) {
    cairo_new_path(cr);
    const double x0 = cx - w / 2 * k, x1 = cx + w / 2 * k, y0 = cy - h / 2 * k, y1 = cy + h / 2 * k;
    cairo_move_to(cr, x0, y0 + 0.05 * s);
    cairo_curve_to(cr, x0 + w * 0.3 * k, y0 - 0.06 * s, x0 + w * 0.6 * k, y0 + 0.12 * s, x1, y0 - 0.02 * s);
    cairo_line_to(cr, x1, y1 - 0.02 * s);
    cairo_curve_to(cr, x0 + w * 0.6 * k, y1 + 0.12 * s, x0 + w * 0.3 * k, y1 - 0.06 * s, x0, y1 + 0.05 * s);
    cairo_close_path(cr);
  };
  wave(1.0);
  house::SetLitGradient(c, cx - w / 2, cy - h / 2, w, h, 0xb01830);
  cairo_fill(cr);
  wave(0.78);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, std::max(1.0, 0.03 * s));
  cairo_stroke(cr);
  Star(cr, cx, cy + 0.02 * s, 0.09 * s, 0.04 * s, 8);
  c.SetColour(house::kGoldLight);
  cairo_fill(cr);
  c.SetColour(house::kGoldLight);
  cairo_set_line_width(cr, std::max(1.0, 0.015 * s));
  // Six threads at each end, h / 6 apart, are gathered in one path and drawn by the single stroke
  // after the loop.
  for (int i = 0; i < 6; ++i) {
    const double y = cy - h / 2 + 0.03 * s + i * h / 6;
    cairo_move_to(cr, cx - w / 2, y + 0.04 * s);
    cairo_line_to(cr, cx - w / 2 - 0.05 * s, y + 0.05 * s);
    cairo_move_to(cr, cx + w / 2, y);
    cairo_line_to(cr, cx + w / 2 + 0.05 * s, y - 0.01 * s);
  }
  cairo_stroke(cr);
}

void Emerald(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  const double r = 0.36 * s;
  house::DrawCastShadow(c, cx, cy, r * 0.8, r * 0.8, 0.7);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // Starting an eighth of a half turn off the axis puts flat edges, not corners, at the top,
    // bottom and sides. The inner facet uses the same angles at 0.55 of the radius, so its edges
    // stay parallel to the outer ones.
    const double a = M_PI / 8 + i * M_PI / 4;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - r, cy - r, 2 * r, 2 * r, kEmerald);
  cairo_fill(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    else cairo_line_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
  }
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - r, cy - r, 2 * r, 2 * r, 0x50e090);
  cairo_fill(cr);
  house::DrawGlint(c, cx - r * 0.35, cy - r * 0.4, std::max(1.2, r * 0.12));
}

void Dinar(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  for (int i = 2; i >= 0; --i) {
    const double y = cy + 0.14 * s - i * 0.07 * s;
    c.SetColour(house::kGoldDark);
    cairo_save(cr);
    cairo_translate(cr, cx + (i == 1 ? 0.02 * s : 0), y + 0.03 * s);
    // A unit circle is scaled into a flat ellipse. The scale is undone before the fill, so the
    // path keeps its shape while the colours are laid in the picture's own coordinates.
    cairo_scale(cr, 0.34 * s, 0.12 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + (i == 1 ? 0.02 * s : 0), y);
    cairo_scale(cr, 0.34 * s, 0.12 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    house::SetLitGradient(c, cx - 0.34 * s, y - 0.12 * s, 0.68 * s, 0.24 * s, house::kGold);
    cairo_fill(cr);
  }
  Star(cr, cx, cy, 0.06 * s, 0.025 * s, 6);
  c.SetColour(house::kGoldDark);
  cairo_fill(cr);
  house::DrawGlint(c, cx - 0.18 * s, cy - 0.03 * s, std::max(1.0, 0.025 * s));
}

void WishStar(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr();
  // The halo fades to fully transparent at its edge, so no rim shows against the window behind it.
  c.SetRadial(cx, cy, 0.48 * s, {{0.0, kSmoke, 0.7}, {0.6, kSmoke, 0.25}, {1.0, kSmoke, 0.0}});
  cairo_arc(cr, cx, cy, 0.48 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  Star(cr, cx, cy - 0.04 * s, 0.3 * s, 0.13 * s, 5);
  house::SetLitGradient(c, cx - 0.3 * s, cy - 0.34 * s, 0.6 * s, 0.6 * s, 0xfff0a0);
  cairo_fill_preserve(cr);
  c.SetColour(house::kGoldDark);
  cairo_set_line_width(cr, std::max(1.0, 0.02 * s));
  cairo_stroke(cr);
  house::DrawCentredText(c, house::kSansBold, 0.17 * s, cx, cy + 0.42 * s, "WISH", 0xffffff, std::max(1.5, 0.04 * s), 0x3a1a70);
}

// The case numbers are the rules' symbol numbers, because the windows use a spin's symbol directly
// as a cel. Changing the order here would show a symbol other than the one that was settled.
// Numbers past 6 draw the wish's star.
void DrawSymbol(Canvas& c, int32_t s, double cx, double cy, double size) {
  switch (s) {
    case 0: Crown(c, cx, cy, size); break;
    case 1: Lamp(c, cx, cy, size); break;
    case 2: Scimitar(c, cx, cy, size); break;
    case 3: Dome(c, cx, cy, size); break;
    case 4: Carpet(c, cx, cy, size); break;
    case 5: Emerald(c, cx, cy, size); break;
    case 6: Dinar(c, cx, cy, size); break;
    default: WishStar(c, cx, cy, size); break;
  }
}

ArtPicture DrawWindowSymbols() {
  ArtPicture p;
  // One cel per symbol, in number order: cel 3 is the palace dome because symbol 3 is.
  for (int32_t s = 0; s < kSymbolCount; ++s) {
    Canvas c(kWindowW, kWindowH);
    DrawSymbol(c, s, kWindowW / 2.0, kWindowH / 2.0, 44);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the genie ---------------------------------------------------------------------

/// The genie at a pose: `raise` 0 arms folded .. 1 arms up, `wave` the arms'
/// swing, `bob` the float's height.
void Genie(Canvas& c, double raise, double wave, double bob) {
  cairo_t* cr = c.cr();
  // The body is placed from cx and cy, and y grows downwards, so a negative bob lifts the genie. A
  // bob of -4 puts cy at 74.
  const double cx = kFigureW / 2.0, cy = 78 + bob;
  const house::Ramp skin = house::RampOf(kGenieBlue);
  // The smoke tail curling down into the windows' arch.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 30, cy + 50);
  // The tail's top follows the body while its tip stays 6 above the picture's bottom, so it
  // stretches as the genie rises. The wave moves only its lower part.
  cairo_curve_to(cr, cx - 40, cy + 100, cx + 30 + 8 * wave, cy + 90, cx + 4 * wave, kFigureH - 6);
  cairo_curve_to(cr, cx + 10 + 8 * wave, cy + 95, cx + 20, cy + 90, cx + 30, cy + 50);
  cairo_close_path(cr);
  // The smoke is fully transparent by the bottom edge, which keeps the tail from ending in a hard
  // cut.
  c.SetGradient(0, cy + 40, 0, kFigureH, {{0.0, kGenieBlue, 0.95}, {0.6, kSmoke, 0.6}, {1.0, kSmoke, 0.0}});
  cairo_fill(cr);
  // The body and the vest.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 36, cy + 8);
  cairo_curve_to(cr, cx - 44, cy + 40, cx - 30, cy + 58, cx, cy + 60);
  cairo_curve_to(cr, cx + 30, cy + 58, cx + 44, cy + 40, cx + 36, cy + 8);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 44, cy + 8, 88, 52, kGenieBlue);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The vest is two separate shapes in one path, one for each side; the fill closes both.
  cairo_move_to(cr, cx - 36, cy + 8);
  cairo_line_to(cr, cx - 12, cy + 56);
  cairo_line_to(cr, cx - 30, cy + 52);
  cairo_curve_to(cr, cx - 44, cy + 40, cx - 42, cy + 20, cx - 36, cy + 8);
  cairo_move_to(cr, cx + 36, cy + 8);
  cairo_line_to(cr, cx + 12, cy + 56);
  cairo_line_to(cr, cx + 30, cy + 52);
  cairo_curve_to(cr, cx + 44, cy + 40, cx + 42, cy + 20, cx + 36, cy + 8);
  house::SetLitGradient(c, cx - 44, cy + 8, 88, 52, 0x7a1a8a);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  c.Rect(cx - 30, cy + 52, 60, 6);
  cairo_fill(cr);
  // The arms: from the shoulders, folded across the chest or raised and waving.
  for (const double side : {-1.0, 1.0}) {
    const double sx = cx + side * 34, sy = cy + 14;
    // Blends the upper arm's angle between folded and raised. For the left arm it is 0.15 at raise
    // 0, pointing in across the chest, and -2.2 at raise 1, pointing up and out. The swing is
    // multiplied by raise, so folded arms never wave; raised ones move by up to 0.25 either way.
    const double ang = (1 - raise) * (side < 0 ? 0.15 : M_PI - 0.15) + raise * (side < 0 ? -2.2 : -0.94) +
                       side * 0.25 * wave * raise;
    const double ex = sx + std::cos(ang) * 30 * (1 - raise * 0.1), ey = sy + std::sin(ang) * 30;
    // Below half raised, the hand rests on the chest 8 past the centre, so the arms cross. From
    // 0.5 on, it is a forearm's length of 24 beyond the elbow. The hand changes place between two
    // cels instead of gliding.
    const double hx = raise < 0.5 ? cx - side * 8 : ex + std::cos(ang + side * 0.3) * 24,
                 hy = raise < 0.5 ? cy + 34 : ey + std::sin(ang + side * 0.3) * 24;
    c.SetColour(skin.shade);
    cairo_set_line_width(cr, 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    cairo_stroke(cr);
    c.SetColour(skin.lit, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, sx - 2, sy - 3);
    cairo_line_to(cr, ex - 2, ey - 3);
    cairo_stroke(cr);
    c.SetColour(house::kGold);
    cairo_set_line_width(cr, 5);
    // The bracelet sits 70% of the way from elbow to hand and so follows the arm in each pose.
    const double bx = ex + (hx - ex) * 0.7, by = ey + (hy - ey) * 0.7;
    cairo_move_to(cr, bx - 4, by - 3);
    cairo_line_to(cr, bx + 4, by + 3);
    cairo_stroke(cr);
    house::SetLitRadial(c, hx, hy, 7, kGenieBlue);
    cairo_arc(cr, hx, hy, 7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The head, the beard, the turban with its jewel.
  house::SetLitRadial(c, cx, cy - 16, 24, kGenieBlue);
  cairo_arc(cr, cx, cy - 16, 24, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 10, cy - 4);
  cairo_curve_to(cr, cx - 8, cy + 12, cx - 2, cy + 20, cx, cy + 24);
  cairo_curve_to(cr, cx + 2, cy + 20, cx + 8, cy + 12, cx + 10, cy - 4);
  cairo_close_path(cr);
  c.SetColour(0x101830);
  cairo_fill(cr);
  for (const double side : {-1.0, 1.0}) {
    c.SetColour(0xffffff);
    cairo_save(cr);
    cairo_translate(cr, cx + side * 9, cy - 20);
    cairo_scale(cr, 5, 3.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    c.SetColour(0x101010);
    cairo_arc(cr, cx + side * 9 + 1, cy - 20, 2, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColour(0x0a1a40);
    cairo_set_line_width(cr, 2.2);
    // Both ends of the brow move together: at cy - 27 with the arms folded and at cy - 29 with
    // them raised.
    cairo_move_to(cr, cx + side * 4, cy - 27 - raise * 2);
    cairo_line_to(cr, cx + side * 15, cy - 29 + (1 - raise) * 2);
    cairo_stroke(cr);
  }
  c.SetColour(0x0a1a40);
  cairo_set_line_width(cr, 2);
  // The arc passes through the bottom of its circle, as y grows downwards, which makes the mouth a
  // smile.
  cairo_arc(cr, cx, cy - 10, 7, 0.2 * M_PI, 0.8 * M_PI);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The turban is painted after the head and covers the top of it; the folds and the jewel must
  // follow it for the same reason.
  cairo_move_to(cr, cx - 26, cy - 28);
  cairo_curve_to(cr, cx - 30, cy - 58, cx + 30, cy - 58, cx + 26, cy - 28);
  cairo_curve_to(cr, cx + 10, cy - 34, cx - 10, cy - 34, cx - 26, cy - 28);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - 30, cy - 58, 60, 30, 0xf2ecf8);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  c.SetColour(0xc8b8d8);
  cairo_set_line_width(cr, 1.2);
  // Each fold lies 6 higher and is 4 shorter at both ends than the one before: 44 wide at cy - 30,
  // then 36, then 28 at cy - 42.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - 22 + i * 4, cy - 30 - i * 6);
    cairo_curve_to(cr, cx - 8, cy - 36 - i * 6, cx + 8, cy - 36 - i * 6, cx + 22 - i * 4, cy - 30 - i * 6);
  }
  cairo_stroke(cr);
  house::SetLitRadial(c, cx, cy - 36, 6, kRuby);
  cairo_arc(cr, cx, cy - 36, 6, 0, 2 * M_PI);
  cairo_fill(cr);
  house::DrawGlint(c, cx - 2, cy - 38, 1.5);
  Gold(c, cx - 8, cy - 30, 16, 3, 1);
  // Sparkles round the raised hands.
  if (raise > 0.6) {
    for (int i = 0; i < 5; ++i) {
      // The five sparkles are spread by a fixed step of 1.3 radians along a flat ellipse, and the
      // wave shifts them, so they twinkle in the loop and stand still relative to the body in the
      // other animations.
      const double a = i * 1.3 + wave * 2;
      Star(cr, cx + std::cos(a) * 70, cy - 40 + std::sin(a) * 30, 4, 1.5, 4, wave);
      c.SetColour(0xfff4c0, 0.9);
      cairo_fill(cr);
    }
  }
}

// The mode is a template argument so that each animation is a function without parameters, the
// form the catalogue takes. It also indexes kFigureCels, so the mode numbers must keep that
// table's order.
template <int kMode>
ArtPicture DrawFigure() {
  // kMode: 0 spin loop, 1 start, 2 end, 3 idle.
  ArtPicture p;
  const int32_t cels = kFigureCels[kMode];
  for (int32_t i = 0; i < cels; ++i) {
    // The two measures end differently on purpose. With 5 cels, t goes 0, 0.25, 0.5, 0.75, 1 and
    // reaches the final pose, while loop stops at 288 degrees, as a cel at 360 would repeat the
    // first and make the loop stutter. A single cel gives t = 0 instead of dividing by zero.
    const double t = cels > 1 ? static_cast<double>(i) / (cels - 1) : 0.0;
    const double loop = 2 * M_PI * i / cels;
    double raise = 0, wave = 0, bob = 3 * std::sin(loop);
    // The poses meet at their ends: the start goes from folded to raised, the loop stays raised,
    // and the end goes from raised to folded, which is where the idle float begins.
    if (kMode == 0) raise = 1, wave = std::sin(loop);
    if (kMode == 1) raise = house::Ease(t), bob = -4 * house::Ease(t);
    if (kMode == 2) raise = 1 - house::Ease(t), bob = -4 * (1 - house::Ease(t));
    Canvas c(kFigureW, kFigureH);
    Genie(c, raise, wave, bob);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the cabinet ------------------------------------------------------------------------

void Tiles(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  c.Rect(x, y, w, h);
  // The clip cuts the stars at the edge of the area. It lasts until the restore below; without
  // that, the rest of the cabinet would be cut as well.
  cairo_clip(cr);
  for (double ty = y; ty < y + h; ty += 24) {
    // Odd rows start 12 further right, half of the 24 step, which sets the stars in a staggered
    // pattern.
    for (double tx = x + (static_cast<int>((ty - y) / 24) % 2) * 12; tx < x + w; tx += 24) {
      Star(cr, tx, ty, 7, 3, 8);
      c.SetColour(house::kGold, 0.18);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The given box is the dark inside of the panel; the gold frame adds 3 on each side. Callers can
// pass the exact place of the digits.
void Panel(Canvas& c, double x, double y, double w, double h) {
  Gold(c, x - 3, y - 3, w + 6, h + 6, 6);
  c.SetGradient(x, y, x, y + h, {{0.0, 0x020410}, {0.5, 0x081020}, {1.0, 0x020410}});
  c.RoundedRect(x, y, w, h, 4);
  cairo_fill(c.cr());
}

void Label(Canvas& c, double cx, double baseline, const char* text, double size = 11) {
  house::DrawCentredText(c, house::kSerifBold, size, cx, baseline, text, house::kGoldLight, 2.2, 0x140a04);
}

/// The coin tray the winnings pour into: a gold-rimmed basin under a spout.
void CoinTray(Canvas& c) {
  cairo_t* cr = c.cr();
  // The basin starts 20 below the top of the coin picture's place, leaving room for the spout.
  // Both are placed from the kCoinDrop values, so they stay behind the coins when these move.
  const double x = kCoinDropX, y = kCoinDropY + 20, w = kCoinDropW, h = kCoinDropH - 20;
  const double spoutX = kCoinDropX + kCoinDropW / 2.0;
  Gold(c, x - 3, y - 3, w + 6, h + 6, 10);
  c.SetGradient(x, y, x, y + h, {{0.0, 0x04020c}, {0.6, 0x1a1030}, {1.0, 0x3a2650}});
  c.RoundedRect(x, y, w, h, 8);
  cairo_fill(cr);
  // The basin's lip catches the light along its front.
  c.SetGradient(x, y + h - 6, x, y + h, {{0.0, house::kGold, 0.0}, {1.0, house::kGoldLight, 0.5}});
  c.RoundedRect(x + 4, y + h - 6, w - 8, 6, 3);
  cairo_fill(cr);
  // The spout over it, its dark mouth down.
  Gold(c, spoutX - 14, kCoinDropY - 2, 28, 20, 5);
  c.SetColour(0x04020c);
  c.RoundedRect(spoutX - 9, kCoinDropY + 10, 18, 8, 3);
  cairo_fill(cr);
  house::DrawCentredText(c, house::kSerifBold, 9, spoutX, y + h - 10, "WINNINGS", house::kGoldLight, 0, 0, 0.6);
}

// Paints the whole fixed background in one picture, from back to front: a later shape covers an
// earlier one, so the order of the blocks matters. Places shared with the moving parts come from
// the resource constants, which keeps the painted frames under them.
ArtPicture DrawCabinet() {
  Canvas c(kScreenWidth, kCabinetHeight);
  cairo_t* cr = c.cr();
  c.SetGradient(0, 0, 0, kCabinetHeight, {{0.0, kNightSky}, {1.0, 0x1a0a30}});
  c.Rect(0, 0, kScreenWidth, kCabinetHeight);
  cairo_fill(cr);
  Gold(c, 2, 4, kScreenWidth - 4, kCabinetHeight - 4, 22);
  // Set 6 inside the gold on all sides, the blue leaves a gold rim 6 wide.
  house::SetLitGradient(c, 8, 10, kScreenWidth - 16, kCabinetHeight - 16, kLapis);
  c.RoundedRect(8, 10, kScreenWidth - 16, kCabinetHeight - 16, 18);
  cairo_fill(cr);
  Tiles(c, 8, 10, kScreenWidth - 16, kCabinetHeight - 16);
  // The title on the left, the readouts under it.
  house::DrawGildedText(c, house::kSerifBoldItalic, 32, 112, 52, "Diziz Adizid", true, 2);
  house::DrawCentredText(c, house::kSerifBold, 11, 112, 72, "THE GENIE OF THREE WISHES", 0xe8d8ff);
  Label(c, 108, 90, "CREDITS", 12);
  // The panels hold 9 digits for the credits, 1 for the bet and 5 for the win. A readout with more
  // digits would run over its frame.
  Panel(c, kCreditsX, kCreditsY, 9 * kDigitW, kDigitH);
  Label(c, kBetX + 8, kBetY - 6, "BET", 12);
  Panel(c, kBetX, kBetY, kDigitW, kDigitH);
  Label(c, kWinX + 42, kWinY - 6, "WINNER PAID", 12);
  Panel(c, kWinX, kWinY, 5 * kDigitW, kDigitH);
  // The lamp's niche on the left.
  c.SetColour(0x000000, 0.35);
  // The same arch as in LampScene, which draws it 10 above its own picture's top. The two must
  // keep the same size, or the wish picture would not cover the niche and its lettering.
  ArchPath(cr, kWishX, kWishY - 10, kWishW, kWishH + 10);
  cairo_fill(cr);
  Label(c, kWishX + kWishW / 2.0, kWishY + 46, "THREE WISHES", 12);
  Label(c, kWishX + kWishW / 2.0, kWishY + 64, "THE NEXT SPIN x2 TO x25", 10);
  // The genie's arch over the three windows.
  c.SetRadial(320, 110, 160, {{0.0, 0x6a3ab0, 0.6}, {1.0, 0x6a3ab0, 0.0}});
  c.Rect(160, 0, 320, 220);
  cairo_fill(cr);
  Gold(c, kOverlayX - 8, kOverlayY - 8, kOverlayW + 16, kOverlayH + 16, 10);
  c.SetGradient(0, kOverlayY, 0, kOverlayY + kOverlayH, {{0.0, 0x05030f}, {0.5, 0x120a28}, {1.0, 0x05030f}});
  c.RoundedRect(kOverlayX, kOverlayY, kOverlayW, kOverlayH, 6);
  cairo_fill(cr);
  for (int32_t w = 0; w < 3; ++w) {
    c.SetColour(house::kGold, 0.5);
    cairo_set_line_width(cr, 1);
    c.RoundedRect(kWindowX - 2, kWindowYs[w] - 1, kWindowW + 4, kWindowH + 2, 4);
    cairo_stroke(cr);
  }
  // The pay table on the right.
  Gold(c, kPayX - 6, kPayY - 30, kPayW + 12, kPayH + 36, 8);
  c.SetGradient(0, kPayY - 26, 0, kPayY + kPayH, {{0.0, 0x1a0c3a}, {1.0, 0x0a0620}});
  c.RoundedRect(kPayX - 2, kPayY - 26, kPayW + 4, kPayH + 28, 6);
  cairo_fill(cr);
  Label(c, kPayX + kPayW / 2.0, kPayY - 10, "THREE OF A KIND PAYS", 11);
  for (int32_t col = 0; col < 3; ++col) {
    // Centre of a pay column. DrawPayLights and DrawHighlights build their cells from the same
    // widths but without kPayX, since their pictures begin at the table's corner.
    const double cx = kPayX + kPaySymbolW + col * kPayColW + kPayColW / 2.0;
    house::DrawCentredText(c, house::kSansBold, 10, cx, kPayY + 15, std::to_string(col + 1) + (col == 0 ? " COIN" : " COINS"),
           0xe8d8ff);
  }
  // Painted figures only: what a spin pays comes from the rules' Settle, so the two must be kept
  // equal by hand. Rows follow the symbol numbers and columns the coins bet. They are written out
  // because the top rows do not grow evenly: three crowns pay 200, 500 and 1500.
  const int32_t pays[7][3] = {{200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54},
                              {14, 28, 42},     {5, 10, 15},     {2, 4, 6}};
  for (int32_t s = 0; s < 7; ++s) {
    const double y = kPayY + kPayHeaderH + s * kPayRowH;
    // Every other row gets a faint tint; the odd rows are painted with zero opacity and stay as
    // they are.
    c.SetColour(0xffffff, s % 2 == 0 ? 0.05 : 0.0);
    c.Rect(kPayX, y, kPayW, kPayRowH);
    cairo_fill(cr);
    DrawSymbol(c, s, kPayX + kPaySymbolW / 2.0, y + kPayRowH / 2.0, 26);
    for (int32_t col = 0; col < 3; ++col) {
      house::DrawCentredText(c, house::kDisplayMono, 12, kPayX + kPaySymbolW + col * kPayColW + kPayColW / 2.0, y + 20,
             std::to_string(pays[s][col]), house::kGoldLight);
    }
  }
  // The tray for the coins, the bill acceptor's recess, the button deck.
  c.SetColour(0x000000, 0.45);
  c.RoundedRect(kMoneySlotX - 4, kMoneySlotY - 4, kMoneySlotW + 8, kMoneySlotH + 8, 6);
  cairo_fill(cr);
  CoinTray(c);
  Gold(c, 14, 380, kScreenWidth - 28, 6, 3);
  house::SetLitGradient(c, 14, 384, kScreenWidth - 28, 58, 0x10163a);
  c.RoundedRect(14, 384, kScreenWidth - 28, 58, 8);
  cairo_fill(cr);
  for (int32_t i = 0; i < kButtonCount; ++i) {
    c.SetColour(0x000000, 0.55);
    // Button 4 is Cash Out, which has a width of its own. The recess is 4 larger than the button
    // on each side.
    c.RoundedRect(kButtonXs[i] - 4, kButtonY - 4, (i == 4 ? kCashOutW : kButtonW) + 8, kButtonH + 8, 8);
    cairo_fill(cr);
  }
  house::DrawGlint(c, 40, 20, 2.5);
  house::DrawGlint(c, 600, 20, 2);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The glass over the windows at rest: a faint violet tint in the arch's
/// filigree, lit lamps in its corners; the symbols show through it.
ArtPicture DrawOverlay() {
  Canvas c(kOverlayW, kOverlayH);
  cairo_t* cr = c.cr();
  // The tint stays at or below a quarter opacity, so the symbols under the glass can still be
  // read.
  c.SetGradient(0, 0, kOverlayW, kOverlayH, {{0.0, 0xb088ff, 0.22}, {0.5, 0x6a3ab0, 0.12}, {1.0, 0x3a1a70, 0.25}});
  c.RoundedRect(4, 4, kOverlayW - 8, kOverlayH - 8, 6);
  cairo_fill(cr);
  c.SetColour(house::kGold, 0.9);
  cairo_set_line_width(cr, 2);
  c.RoundedRect(4, 4, kOverlayW - 8, kOverlayH - 8, 6);
  cairo_stroke(cr);
  for (const double x : {8.0, kOverlayW - 8.0}) {
    for (const double y : {8.0, kOverlayH - 8.0}) {
      c.SetRadial(x, y, 9, {{0.0, 0xfff4c0, 1.0}, {0.4, 0xffc040, 0.8}, {1.0, 0xffc040, 0.0}});
      cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // A glint across the glass.
  c.SetGradient(0, 0, kOverlayW, kOverlayH, {{0.3, 0xffffff, 0.0}, {0.38, 0xffffff, 0.12}, {0.46, 0xffffff, 0.0}});
  c.RoundedRect(4, 4, kOverlayW - 8, kOverlayH - 8, 6);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the wish -------------------------------------------------------------------------------

/// The lamp in its niche, the smoke `rise` (0..1) out of its spout and the
/// wish's star at `star` (0..1) brightness.
void LampScene(Canvas& c, double rise, double star, double shake) {
  cairo_t* cr = c.cr();
  // The lamp stands left of the middle, which leaves space for its spout on the right. The shake
  // moves lx, and the smoke and star are placed from it, so all three move together.
  const double lx = kWishW / 2.0 - 20 + shake, ly = kWishH - 28;
  // The niche darkens behind the lamp while a wish is shown: its night
  // fills the arch (and covers the niche's lettering), a glow round the lamp.
  ArchPath(cr, 0, -10, kWishW, kWishH + 10);
  c.SetRadial(kWishW / 2.0, kWishH * 0.6, kWishW * 0.55, {{0.0, 0x1c1240}, {1.0, 0x0c0620}});
  cairo_fill(cr);
  if (rise > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, lx + 26, ly - 6);
    // The smoke curls up from the spout, its height and width growing with rise: the line is 6
    // wide at the start and 20 at the end. It is drawn before the lamp, which covers its lower
    // end.
    cairo_curve_to(cr, lx + 40, ly - 30 * rise, lx - 10, ly - 50 * rise, lx - 20, ly - 70 * rise);
    c.SetColour(kSmoke, 0.55);
    cairo_set_line_width(cr, 6 + 14 * rise);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  Lamp(c, lx, ly, 80);
  if (star > 0) {
    const double sx = lx - 24, sy = ly - 66;
    c.SetRadial(sx, sy, 30, {{0.0, 0xfff4c0, 0.8 * star}, {1.0, 0xfff4c0, 0.0}});
    cairo_arc(cr, sx, sy, 30, 0, 2 * M_PI);
    cairo_fill(cr);
    // The star grows as it brightens, from nothing to a radius of 14, near the place where the
    // full smoke ends.
    Star(cr, sx, sy, 14 * star, 6 * star, 5);
    c.SetColour(0xfff0a0, star);
    cairo_fill(cr);
  }
}

// The cels overlap three phases: the lamp shakes in 0 to 3, the smoke climbs from 4 to its full
// height at 8, and the star appears at 8 and is full at 11. ShowWishGranted and ShowWishReplaced
// rely on these numbers for the multiplier's fade and the restart, so they must change together.
ArtPicture DrawWishGranted() {
  ArtPicture p;
  for (int32_t i = 0; i < kWishGrantedCels; ++i) {
    Canvas c(kWishW, kWishH);
    const double shake = i < 4 ? (i % 2 == 0 ? -3 : 3) : 0;  // the lamp rubbed
    const double rise = i < 3 ? 0 : std::min(1.0, (i - 3) / 5.0);
    // Before easing, cel 8 gives 1/4, cel 9 gives 1/2 and cel 11 gives 1. The limit holds later
    // cels at full brightness.
    const double star = i < 8 ? 0 : std::min(1.0, (i - 7) / 4.0);
    LampScene(c, house::Ease(rise), house::Ease(star), shake);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawWishEnded() {
  ArtPicture p;
  for (int32_t i = 0; i < kWishEndedCels; ++i) {
    Canvas c(kWishW, kWishH);
    const double t = static_cast<double>(i) / (kWishEndedCels - 1);
    // Goes from full smoke and star to none. The star runs 1.6 times as fast and is gone at t =
    // 0.625, while the smoke is still sinking.
    LampScene(c, 1 - house::Ease(t), 1 - house::Ease(std::min(1.0, t * 1.6)), 0);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawMultipliers() {
  // The order is the rules' numbering of the wishes, since the multiplier's cel is set straight
  // from Wish(). A new wish needs a name here, as a slot without one would hold a null pointer.
  const char* const names[kWishCount] = {"x2", "x3", "x5", "x7", "x10", "x25"};
  ArtPicture p;
  for (int32_t w = 0; w < kWishCount; ++w) {
    Canvas c(kMultiplierW, kMultiplierH);
    Gold(c, 2, 2, kMultiplierW - 4, kMultiplierH - 4, 12);
    c.SetGradient(0, 5, 0, kMultiplierH - 5, {{0.0, 0x6a1a8a}, {1.0, 0x2a0a4a}});
    c.RoundedRect(5, 5, kMultiplierW - 10, kMultiplierH - 10, 10);
    cairo_fill(c.cr());
    house::DrawGildedText(c, house::kSerifBold, 24, kMultiplierW / 2.0, kMultiplierH - 12, names[w], true, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawBanner() {
  Canvas c(kBannerW, kBannerH);
  cairo_t* cr = c.cr();
  // Both short ends are notched 12 towards the middle, which gives the banner its ribbon shape.
  cairo_move_to(cr, 0, 2);
  cairo_line_to(cr, kBannerW, 2);
  cairo_line_to(cr, kBannerW - 12, kBannerH / 2.0);
  cairo_line_to(cr, kBannerW, kBannerH - 2);
  cairo_line_to(cr, 0, kBannerH - 2);
  cairo_line_to(cr, 12, kBannerH / 2.0);
  cairo_close_path(cr);
  house::SetLitGradient(c, 0, 0, kBannerW, kBannerH, 0x8a1a4a);
  cairo_fill_preserve(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  house::DrawCentredText(c, house::kSerifBold, 13, kBannerW / 2.0, 18, "YOUR WISH IS GRANTED", house::kGoldLight, 1.5,
         0x140a04);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- lights ---------------------------------------------------------------------------------------

void Glow(Canvas& c, double x, double y, double w, double h, double alpha) {
  c.SetColour(0xfff0a0, alpha);
  // The outline is 2 wide and centred on its path, so an inset of 1 keeps all of it inside the
  // cell. Only the fill follows alpha; the border is equally bright for each kind of light.
  c.RoundedRect(x + 1, y + 1, w - 2, h - 2, 4);
  cairo_fill(c.cr());
  c.SetColour(0xffe060, 0.95);
  cairo_set_line_width(c.cr(), 2);
  c.RoundedRect(x + 1, y + 1, w - 2, h - 2, 4);
  cairo_stroke(c.cr());
}

/// Cels (coins - 1) x 7 + symbol light a pay cell; 21..23 the bet's column.
ArtPicture DrawPayLights() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 24; ++cel) {
    Canvas c(kPayW, kPayH);
    if (cel < 21) {
      // Splits the cel number into column and row. Cel 10 gives column 1 and row 3: two coins on
      // the palace dome, the cell painted with 36.
      const int32_t col = cel / 7, row = cel % 7;
      Glow(c, kPaySymbolW + col * kPayColW, kPayHeaderH + row * kPayRowH, kPayColW, kPayRowH, 0.35);
    } else {
      // A bet's column is lit over its full height, header included, and more faintly than a pay
      // cell, so that a win stands out from it.
      Glow(c, kPaySymbolW + (cel - 21) * kPayColW, 0, kPayColW, kPayH, 0.16);
    }
    p.Add(c.ToImage());
  }
  return p;
}

/// Cels 0..6 a pay row, 7..9 a coin column.
ArtPicture DrawHighlights() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 10; ++cel) {
    Canvas c(kPayW, kPayH);
    // Cel 3 lights the dome's row and cel 8 the two-coin column. The row includes the symbol,
    // while the column starts to the right of the symbols.
    if (cel < 7) Glow(c, 0, kPayHeaderH + cel * kPayRowH, kPayW, kPayRowH, 0.12);
    else Glow(c, kPaySymbolW + (cel - 7) * kPayColW, 0, kPayColW, kPayH, 0.12);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawCoinDrop() {
  ArtPicture p;
  for (int32_t i = 0; i < kCoinDropCels; ++i) {
    Canvas c(kCoinDropW, kCoinDropH);
    cairo_t* cr = c.cr();
    const double t = static_cast<double>(i + 1) / kCoinDropCels;
    // The pile grows as the coins pour from the spout above it.
    for (int32_t k = 0; k < 4 + 5 * i; ++k) {
      // Steps of 37 wrapped at 84 scatter the coins without a random draw, so the picture comes
      // out the same each time: x is 18, 55, 92, then 45. The remainder by 3 stacks them in three
      // layers that rise with t.
      const double x = 18 + std::fmod(k * 37.0, 84.0), y = kCoinDropH - 8 - (k % 3) * 4 * t;
      house::SetLitRadial(c, x, y, 7, house::kGold);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 1.0, 0.45);
      cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_fill(cr);
    }
    for (int32_t k = 0; k < 3; ++k) {
      // Three falling coins 14 apart move down 11 per cel and start again at the top after 40.
      // They are at 0, 14 and 28 in the first cel, and at 22, 36 and 10 in the third.
      const double y = std::fmod(i * 11.0 + k * 14.0, 40.0);
      house::SetLitRadial(c, 60 + (k - 1) * 6, y, 6, house::kGoldLight);
      cairo_arc(cr, 60 + (k - 1) * 6, y, 5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    house::DrawGlint(c, 40 + i * 6, kCoinDropH - 14, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

// --- digits, buttons, the bill acceptor, the plate ----------------------------------------------------

/// A drum of digits: digit d at cel 3d, two cels rolling on to d + 1.
ArtPicture DrawCounterDigits() {
  // Digit 4 is cel 12, cels 13 and 14 roll on, and cel 15 shows 5.
  return house::DrawRollingDigits({0x020410, 3, 20, 7.5, kLed, false}, kDigitW, kDigitH, kDigitCels);
}

/// Jewelled buttons in the carved gold.
constexpr house::MachineButtonStyle kButtonStyle = {Gold,     10,       0x2a2a40, 0.15, 0xfff8e0, 0x8a8aa0,
                                                    0x140a04, house::kSerifBold, 16,   12};

// The order of the buttons is the order named in the catalogue's entry: Bet One, Bet Max, Play
// Max, Spin. Cash Out is a separate picture because its width differs and all cels of one picture
// share a size.
ArtPicture DrawButtons() {
  constexpr house::MachineButton kMachineButtons[] = {
      {0x1a5ac0, "BET", "ONE"}, {0x8a1ab0, "BET", "MAX"}, {0xc01a40, "PLAY", "MAX"}, {0x109a50, "SPIN", ""}};
  constexpr house::ButtonLook kLooks[kButtonLooks] = {house::ButtonLook::kNormal, house::ButtonLook::kHover,
                                                      house::ButtonLook::kPressed, house::ButtonLook::kDark};
  return house::DrawMachineButtons(kButtonStyle, kButtonW, kButtonH, kMachineButtons, kLooks);
}

ArtPicture DrawCashOutButton() { return house::DrawCashOutButton(kButtonStyle, kCashOutW, kButtonH); }

ArtPicture DrawMoneySlot() {
  constexpr house::BillAcceptorStyle kStyle = {
      Gold, 8, 0x1a1a3a, 9, 0x3a3a50, 0x40c0ff, 0xa0f0ff, house::kSerifBold, 10, 42, "BILLS", house::kGoldLight, 0x707088};
  return house::DrawBillAcceptor(kStyle, kMoneySlotW, kMoneySlotH);
}

ArtPicture DrawDenominationPlate() {
  // The plates are drawn for the house's list of coin values. If the machine's count differs from
  // that list, the build stops here instead of declaring a wrong number of cels.
  static_assert(kDenominations == house::kCoinValueCount);
  return house::DrawCoinPlates({Gold, 10, 0x5a1a7a, 7, 11, 17, 30}, kPlateW, kPlateH);
}

// Takes the cel count from the table DrawFigure loops over, so the declared and the drawn numbers
// cannot drift apart.
constexpr ArtShape kFigureShape(int32_t mode) { return {1, kFigureCels[mode], kFigureW, kFigureH}; }

// Each row ties a resource number to its painter and declares the picture's cel count and size.
// These must match what the painter adds; the counts 10, 24 and 3 are written here as plain
// numbers, so changing the loops in DrawHighlights or DrawPayLights means changing the row as
// well.
const ArtEntry kDizizArt[] = {
    InRoom(ArtPictureEntry(kCabinet, "Diziz Adizid cabinet", {1, 1, kScreenWidth, kCabinetHeight}, DrawCabinet)),
    InRoom(ArtPictureEntry(kFigureSpinLoop, "Diziz Adizid genie waving", kFigureShape(0), DrawFigure<0>)),
    InRoom(ArtPictureEntry(kFigureSpinStart, "Diziz Adizid genie raising his arms", kFigureShape(1), DrawFigure<1>)),
    InRoom(ArtPictureEntry(kFigureSpinEnd, "Diziz Adizid genie folding his arms", kFigureShape(2), DrawFigure<2>)),
    InRoom(ArtPictureEntry(kFigureIdle, "Diziz Adizid genie floating", kFigureShape(3), DrawFigure<3>)),
    InRoom(ArtPictureEntry(kButtons, "Diziz Adizid buttons: Bet One, Bet Max, Play Max, Spin", {1, 4 * kButtonLooks, kButtonW, kButtonH},
                           DrawButtons)),
    InRoom(ArtPictureEntry(kCounterDigit, "Diziz Adizid readout digit", {1, kDigitCels, kDigitW, kDigitH},
                           DrawCounterDigits)),
    InRoom(ArtPictureEntry(kWindowSymbols, "Diziz Adizid window symbols", {1, kSymbolCount, kWindowW, kWindowH},
                           DrawWindowSymbols)),
    InRoom(ArtPictureEntry(kWishGranted, "Diziz Adizid wish granted", {1, kWishGrantedCels, kWishW, kWishH},
                           DrawWishGranted)),
    InRoom(ArtPictureEntry(kWishEnded, "Diziz Adizid wish ended", {1, kWishEndedCels, kWishW, kWishH}, DrawWishEnded)),
    InRoom(ArtPictureEntry(kMultiplier, "Diziz Adizid wish multipliers", {1, kWishCount, kMultiplierW, kMultiplierH},
                           DrawMultipliers)),
    InRoom(ArtPictureEntry(kWishBanner, "Diziz Adizid wish banner", {1, 1, kBannerW, kBannerH}, DrawBanner)),
    InRoom(ArtPictureEntry(kDenominationPlate, "Diziz Adizid coin plate", {1, kDenominations, kPlateW, kPlateH},
                           DrawDenominationPlate)),
    InRoom(ArtPictureEntry(kHighlights, "Diziz Adizid pay row and column highlights", {1, 10, kPayW, kPayH},
                           DrawHighlights)),
    InRoom(ArtPictureEntry(kCoinDrop, "Diziz Adizid coins into the tray", {1, kCoinDropCels, kCoinDropW, kCoinDropH},
                           DrawCoinDrop)),
    InRoom(ArtPictureEntry(kOverlay, "Diziz Adizid veil over the windows", {1, 1, kOverlayW, kOverlayH}, DrawOverlay)),
    InRoom(ArtPictureEntry(kPayLights, "Diziz Adizid pay table lights", {1, 24, kPayW, kPayH}, DrawPayLights)),
    InRoom(ArtPictureEntry(kCashOutButton, "Diziz Adizid button: Cash Out", {1, 3, kCashOutW, kButtonH},
                           DrawCashOutButton)),
    InRoom(ArtPictureEntry(kMoneySlot, "Diziz Adizid bill acceptor", {1, 4, kMoneySlotW, kMoneySlotH}, DrawMoneySlot)),
};

}  // namespace

ART_CATALOGUE(diziz, kDizizArt);
