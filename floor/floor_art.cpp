// The casino floor's pictures (floor/FloorResources.h, floor/NavigatorTables.h):
// the eight lit areas of the hall with their tables and machines, the hot-spot
// shapes laid exactly over them (picture number = area number, one cel per hot
// spot), the ambient glints, the race on the screens, the map, and the screens
// around the floor: first choice, credits, end splashes, the intro's black.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "floor/FloorPlan.h"
#include "floor/FloorResources.h"
#include "floor/NavigatorTables.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

using namespace floorplan;

namespace {

// The size of a full-screen picture; coordinates in the hall, the furnishings and the screens
// below are pixels in this frame.
constexpr int32_t kW = 640, kH = 480;

// Gives null for a number that is not in kAreas. The drawing functions use the result without a
// test, so the area numbers in the catalogue must all have a record there.
const AreaRecord* AreaOf(int32_t area) {
  for (const AreaRecord& a : kAreas)
    if (a.area == area) return &a;
  return nullptr;
}

// Filling uses up the current path. A shape that also needs a shine or an outline is therefore
// filled with cairo_fill_preserve, or its path is built a second time.
void Fill(Canvas& c, uint32_t colour, double alpha = 1.0) {
  c.SetColour(colour, alpha);
  cairo_fill(c.cr());
}

// A unit circle drawn under a scaled matrix. The matrix is restored before anything is painted, so
// a later stroke keeps an even line width. Neither radius may be 0, because cairo rejects a matrix
// that cannot be inverted. If a current point exists, the arc is joined to it by a line, so start
// from an empty path.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Text(Canvas& c, const char* face, double size, double x, double y, const std::string& text, uint32_t colour,
          bool centred = true, double alpha = 1.0) {
  if (text.empty()) return;
  // Turns a centre into a left edge: text 60 wide centred on 320 starts at 290. Without `centred`,
  // x is the left edge already.
  if (centred) x -= Canvas::TextWidth(face, size, text) / 2;
  c.TextPath(face, size, x, y, text);
  Fill(c, colour, alpha);
}

void Glow(Canvas& c, double x, double y, double r, uint32_t colour, double alpha) {
  // The colour fades to nothing exactly at the radius of the circle filled below, so the light has
  // no visible rim.
  c.SetRadial(x, y, r, {{0, colour, alpha}, {1, colour, 0}});
  cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
}

// ---- the things of the floor ------------------------------------------------------

/// The outline every thing is drawn in and its hot spot is cut from.
void ThingPath(cairo_t* cr, const Placed& p) {
  // Each case leaves one closed path and paints nothing. Callers fill it, stroke it, clip to it or
  // turn it into a mask, so a change to a case here changes the painted thing and the area that
  // answers the mouse together.
  switch (p.thing) {
    case Thing::Door: {
      // The arch is a half circle as wide as the door, which takes up the top w / 2 of its height.
      // The door must be at least that tall, or the sides would run upwards.
      const double r = p.w / 2;
      cairo_move_to(cr, p.x, p.y + p.h);
      cairo_line_to(cr, p.x, p.y + r);
      cairo_arc(cr, p.x + r, p.y + r, r, M_PI, 2 * M_PI);
      cairo_line_to(cr, p.x + p.w, p.y + p.h);
      cairo_close_path(cr);
      break;
    }
    case Thing::Blackjack: {
      // A kidney: the dealer's straight side at the back, the players' curve in front.
      cairo_move_to(cr, p.x, p.y + p.h * 0.15);
      cairo_line_to(cr, p.x + p.w, p.y + p.h * 0.15);
      cairo_save(cr);
      cairo_translate(cr, p.x + p.w / 2, p.y + p.h * 0.15);
      cairo_scale(cr, p.w / 2, p.h * 0.85);
      // With y pointing down, 0 to pi runs through the bottom of the circle. For a table 100 high
      // the straight side lies at 15 and the curve, 85 deep, ends at 100, the lower edge of the
      // table's box.
      cairo_arc(cr, 0, 0, 1, 0, M_PI);
      cairo_restore(cr);
      cairo_close_path(cr);
      break;
    }
    case Thing::PaiGow:
    case Thing::Poker:
      Ellipse(cr, p.x + p.w / 2, p.y + p.h / 2, p.w / 2, p.h / 2);
      break;
    case Thing::Craps:
    case Thing::Roulette:
    case Thing::HorseTable: {
      const double r = p.h * 0.35;
      // Starts afresh, so that cairo does not draw a line from an earlier point to the first
      // corner. The four arcs then join themselves with the straight sides.
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x + p.w - r, p.y + r, r, -M_PI / 2, 0);
      cairo_arc(cr, p.x + p.w - r, p.y + p.h - r, r, 0, M_PI / 2);
      cairo_arc(cr, p.x + r, p.y + p.h - r, r, M_PI / 2, M_PI);
      cairo_arc(cr, p.x + r, p.y + r, r, M_PI, 1.5 * M_PI);
      cairo_close_path(cr);
      break;
    }
    default: {
      // Machines round their top corners in proportion to their width, other things by 4 pixels.
      // The bottom corners stay square, so the shape stands flat on its lower edge.
      const double r = IsMachine(p.thing) ? p.w * 0.18 : 4;
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x + p.w - r, p.y + r, r, -M_PI / 2, 0);
      cairo_line_to(cr, p.x + p.w, p.y + p.h);
      cairo_line_to(cr, p.x, p.y + p.h);
      cairo_arc(cr, p.x + r, p.y + r, r, M_PI, 1.5 * M_PI);
      cairo_close_path(cr);
      break;
    }
  }
}

uint32_t MachineColour(const HotSpotRecord& r) {
  static const uint32_t kColours[] = {0xc0182c, 0x1d4fb8, 0x1f8a47, 0x7d2bb5, 0xd27a10, 0x0f8a8a,
                                      0xb8266e, 0x5a7d12, 0x9c6b1a, 0x2a6fd6, 0xd43d1c, 0xc49a12};
  // The colour follows a1, except that kinds 6 and 7 are told apart by a2, with 7 shifted by five
  // places: a1 = 7 and a2 = 2 gives colour 7. The double remainder on the next line keeps a
  // negative number in the table, as -1 becomes 11.
  const int32_t k = r.a1 == 6 || r.a1 == 7 ? r.a2 + (r.a1 == 7 ? 5 : 0) : r.a1;
  return kColours[((k % 12) + 12) % 12];
}

void DrawShadow(Canvas& c, const Placed& p) {
  // Centred under the lower edge of the thing. The added 4 pixels keep a shadow visible under low
  // things, whose share of the height would be too thin.
  house::DrawContactShadow(c, p.x + p.w / 2, p.y + p.h, p.w, p.h * 0.16 + 4);
}

/// A seated person's shoulders and chest, `sw` half wide, from `top` to `baseY`.
void ShouldersPath(cairo_t* cr, double cx, double baseY, double sw, double top, double s) {
  // Drops any path left over, so that callers can start a figure without clearing first. The curve
  // rises from the base line to `top` at the middle and falls again as its mirror image.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - sw, baseY);
  cairo_curve_to(cr, cx - sw, top + s * 0.4, cx - sw * 0.6, top, cx, top);
  cairo_curve_to(cr, cx + sw * 0.6, top, cx + sw, top + s * 0.4, cx + sw, baseY);
  cairo_close_path(cr);
}

/// The hair over the crown of a head of size s centred at (cx, hy).
void HairCapPath(cairo_t* cr, double cx, double hy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, hy);
  cairo_scale(cr, s * 0.9, s * 1.02);
  // Runs over the top of the head from just above its left side to just above its right. Closing
  // the path draws the straight hairline between the two ends. The path has to be empty
  // beforehand, or the old point would be joined to the cap.
  cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
  cairo_restore(cr);
  cairo_close_path(cr);
}

/// A patron at the floor's scale: head and shoulders, `s` the size of a head
/// (about 4 px at the back row), seen from the front or, when `back`, from behind.
void DrawPatron(Canvas& c, double cx, double baseY, double s, int32_t who, bool back) {
  cairo_t* cr = c.cr();
  static const uint32_t kCloth[] = {0x2a3550, 0x6e0e1c, 0x1f5a3a, 0x3a3a3a, 0x7d2bb5, 0xd8d0c0, 0x1d4fb8, 0x8a5a2a};
  static const uint32_t kSkin[] = {0xe8b896, 0xc68a62, 0x8a5a3a, 0xf0c8a8, 0xb07850};
  static const uint32_t kHair[] = {0x2a1a10, 0x6a4020, 0xc8a060, 0x101010, 0x9a9a9a, 0x8a3010};
  // Different factors make clothes, skin and hair change out of step, so neighbours with
  // consecutive numbers do not look alike. For who = 3 the indexes are 3, 0 and 5. The number must
  // not be negative, because it goes straight into the tables.
  const uint32_t cloth = kCloth[who % 8], skin = kSkin[(who * 3 + 1) % 5], hair = kHair[(who * 5 + 2) % 6];
  // Shoulders and chest, lit from the upper left.
  const double sw = s * 2.3, sh = s * 2.2, top = baseY - sh;
  ShouldersPath(cr, cx, baseY, sw, top, s);
  house::SetLitGradient(c, cx - sw, top, sw * 2, sh, cloth);
  // Keeps the shoulders' path for the shine that follows; the new path after it makes sure that
  // the collar does not join on to it.
  cairo_fill_preserve(cr);
  house::DrawShine(c, std::max(0.8, s * 0.3), 0.35);
  cairo_new_path(cr);
  if (!back) {
    // The collar's V and a fold down from the shoulder.
    cairo_move_to(cr, cx - s * 0.5, top + 0.2);
    cairo_line_to(cr, cx, top + s * 1.1);
    cairo_line_to(cr, cx + s * 0.5, top + 0.2);
    cairo_close_path(cr);
    // Two patrons in three wear a white shirt; where who is a multiple of 3, the open collar shows
    // skin.
    Fill(c, who % 3 ? 0xf4f1ea : skin);
  }
  cairo_set_line_width(cr, std::max(0.6, s * 0.15));
  cairo_move_to(cr, cx + sw * 0.55, top + s * 0.5);
  cairo_curve_to(cr, cx + sw * 0.5, top + s, cx + sw * 0.6, baseY - s * 0.5, cx + sw * 0.55, baseY);
  c.SetColour(house::RampOf(cloth).deep, 0.7);
  cairo_stroke(cr);
  // The neck's shadow and the head.
  const double hy = top - s * 0.75;
  // Painted before the head, so that the head covers the upper part of the shadow and just the
  // part on the neck and chest remains.
  house::DrawCastShadow(c, cx, top + s * 0.1, s * 0.7, s * 0.3, s / 8);
  Ellipse(cr, cx, hy, s * 0.85, s);
  house::SetLitRadial(c, cx, hy, s, skin);
  cairo_fill(cr);
  // Hair: a cap on the crown, the whole back of the head from behind.
  if (back) {
    Ellipse(cr, cx, hy - s * 0.05, s * 0.88, s * 0.98);
  } else {
    HairCapPath(cr, cx, hy, s);
  }
  house::SetLitRadial(c, cx, hy - s * 0.3, s, hair);
  cairo_fill(cr);
  // Heads under 3 pixels get no face: the eyes would be well below a pixel and show as dirt.
  if (!back && s >= 3) {
    // Eyes and a smile that read at a glance.
    for (int32_t k = -1; k <= 1; k += 2) {
      Ellipse(cr, cx + k * s * 0.35, hy + s * 0.05, s * 0.12, s * 0.14);
      Fill(c, 0x1a1010);
    }
    cairo_set_line_width(cr, std::max(0.5, s * 0.12));
    cairo_arc(cr, cx, hy + s * 0.3, s * 0.3, M_PI * 0.2, M_PI * 0.8);
    c.SetColour(0x6a2a20, 0.8);
    cairo_stroke(cr);
  }
  house::DrawGlint(c, cx - s * 0.35, hy - s * 0.45, s * 0.3, 0.35);
}

/// A person standing on the carpet, `h` tall from the feet at (cx, footY);
/// `who` picks the clothes, and 0 dresses the casino's uniform.
void DrawStanding(Canvas& c, double cx, double footY, double h, int32_t who) {
  cairo_t* cr = c.cr();
  static const uint32_t kCoat[] = {0x1d1a22, 0x2a3550, 0x6e0e1c, 0x1f5a3a, 0x7d2bb5, 0xd8d0c0, 0x8a5a2a};
  static const uint32_t kLegs[] = {0x101014, 0x22222a, 0x2a2018, 0x1a1a30};
  static const uint32_t kSkin[] = {0xe8b896, 0xc68a62, 0x8a5a3a, 0xf0c8a8, 0xb07850};
  static const uint32_t kHair[] = {0x2a1a10, 0x6a4020, 0xc8a060, 0x101010, 0x9a9a9a};
  // `who` must not be negative. Coat, legs, skin and hair come from tables of different lengths or
  // with different factors, so the same coat turns up with other legs and faces.
  const uint32_t coat = kCoat[who % 7], legs = kLegs[who % 4];
  const uint32_t skin = kSkin[(who * 3 + 1) % 5], hair = kHair[(who * 2 + 1) % 5];
  // Everything below is measured in this unit up from the feet. For h = 80 the unit is 10: the
  // shoulders lie 66 above the feet, the middle of the head 71.5, and the crown about 77, so the
  // figure nearly fills the height asked for.
  const double s = h / 8;  // a head's height
  house::DrawContactShadow(c, cx, footY, s * 1.8, s * 0.35);
  // Legs, the far one in shade.
  for (int32_t k = -1; k <= 1; k += 2) {
    c.Rect(cx + k * s * 0.35 - s * 0.28, footY - s * 3.6, s * 0.56, s * 3.5);
    house::SetLitGradient(c, cx + k * s * 0.35 - s * 0.28, footY - s * 3.6, s * 0.56, s * 3.5,
                          k < 0 ? legs : house::RampOf(legs).shade);
    cairo_fill(cr);
    Ellipse(cr, cx + k * s * 0.38, footY - s * 0.08, s * 0.36, s * 0.14);
    Fill(c, 0x0a0808);
  }
  // The body and the arms at its sides.
  const double top = footY - s * 6.6;
  cairo_move_to(cr, cx - s * 0.95, top + s * 0.3);
  cairo_curve_to(cr, cx - s * 0.4, top - s * 0.1, cx + s * 0.4, top - s * 0.1, cx + s * 0.95, top + s * 0.3);
  cairo_line_to(cr, cx + s * 0.75, footY - s * 3.3);
  cairo_line_to(cr, cx - s * 0.75, footY - s * 3.3);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - s, top, s * 2, s * 3.4, coat);
  cairo_fill_preserve(cr);
  house::DrawShine(c, std::max(0.8, s * 0.2), 0.35);
  cairo_new_path(cr);
  // Coat 0 is the dark vest, so the uniform needs just the shirt front and the tie on top of it.
  // Guests must be given other numbers.
  if (who == 0) {
    // The uniform: the shirt's front and the bow tie under the vest.
    cairo_move_to(cr, cx - s * 0.3, top + s * 0.05);
    cairo_line_to(cr, cx, top + s * 1.6);
    cairo_line_to(cr, cx + s * 0.3, top + s * 0.05);
    cairo_close_path(cr);
    Fill(c, 0xf4f1ea);
    Ellipse(cr, cx, top + s * 0.2, s * 0.22, s * 0.1);
    Fill(c, house::kBurgundy);
  }
  for (int32_t k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, cx + k * s * 0.9, top + s * 0.4);
    cairo_line_to(cr, cx + k * s * 1.05, footY - s * 3.5);
    cairo_set_line_width(cr, s * 0.42);
    // Round ends make the shoulder and the cuff. The cap is part of the context's state, so it is
    // set back after the stroke; otherwise later lines in the picture would be rounded too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColour(k < 0 ? house::RampOf(coat).lit : house::RampOf(coat).shade);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Ellipse(cr, cx + k * s * 1.07, footY - s * 3.35, s * 0.2, s * 0.24);
    Fill(c, skin);
  }
  // The head.
  const double hy = top - s * 0.55;
  Ellipse(cr, cx, hy, s * 0.42, s * 0.52);
  house::SetLitRadial(c, cx, hy, s * 0.5, skin);
  cairo_fill(cr);
  HairCapPath(cr, cx, hy - s * 0.02, s * 0.48);
  house::SetLitRadial(c, cx, hy - s * 0.2, s * 0.5, hair);
  cairo_fill(cr);
}

/// The casino's dealer at the floor's scale: white shirt, black vest, bow tie.
void DrawFloorDealer(Canvas& c, double cx, double baseY, double s) {
  cairo_t* cr = c.cr();
  const double sw = s * 2.3, sh = s * 2.4, top = baseY - sh;
  ShouldersPath(cr, cx, baseY, sw, top, s);
  house::SetLitGradient(c, cx - sw, top, sw * 2, sh, 0xf4f1ea);
  cairo_fill(cr);
  // The vest goes over the white shoulders in a narrower shape with a deep V, which leaves the
  // shirt showing as sleeves and as the front under the tie.
  cairo_move_to(cr, cx - sw * 0.62, baseY);
  cairo_line_to(cr, cx - sw * 0.5, top + s * 0.5);
  cairo_line_to(cr, cx, top + s * 1.6);
  cairo_line_to(cr, cx + sw * 0.5, top + s * 0.5);
  cairo_line_to(cr, cx + sw * 0.62, baseY);
  cairo_close_path(cr);
  house::SetLitGradient(c, cx - sw, top, sw * 2, sh, 0x1d1a22);
  cairo_fill(cr);
  Ellipse(cr, cx, top + s * 0.35, s * 0.45, s * 0.22);
  Fill(c, house::kBurgundy);
  const double hy = top - s * 0.75;
  Ellipse(cr, cx, hy, s * 0.85, s);
  house::SetLitRadial(c, cx, hy, s, 0xdcae8c);
  cairo_fill(cr);
  HairCapPath(cr, cx, hy, s);
  Fill(c, 0x2a1a10);
}

// Builds the machine from back to front: glow, shadow, cabinet, topper, screen, buttons and tray.
// Sizes are mostly shares of the box, so the same code serves the small machines at the back and
// the large ones in front. The cabinet is ThingPath() itself, which keeps it equal to the hot
// spot.
void DrawMachine(Canvas& c, const Placed& p, const HotSpotRecord& r) {
  cairo_t* cr = c.cr();
  const uint32_t colour = MachineColour(r);
  const house::Ramp ramp = house::RampOf(colour);
  // The topper's light on the wall or the carpet behind the machine.
  Glow(c, p.x + p.w / 2, p.y + p.h * 0.1, p.w * 0.95, MixColour(colour, 0xfff0c0, 0.5), 0.35);
  DrawShadow(c, p);
  ThingPath(cr, p);
  // The cabinet: its left face towards the light, the right in shade.
  c.SetGradient(p.x, 0, p.x + p.w, 0,
                {{0, ramp.lit}, {0.18, ramp.shine}, {0.4, ramp.base}, {0.8, ramp.shade}, {1, ramp.deep}});
  cairo_fill_preserve(cr);
  house::DrawShine(c, std::max(1.0, p.w * 0.05), 0.45);
  cairo_new_path(cr);
  // The lit topper with the denomination, a row of bulbs along its edge.
  const double th = p.h * 0.22;
  c.RoundedRect(p.x + p.w * 0.08, p.y + p.h * 0.04, p.w * 0.84, th, p.w * 0.12);
  c.SetGradient(0, p.y, 0, p.y + th, {{0, 0xffffff}, {0.4, 0xfff6c8}, {1, MixColour(colour, 0xffe070, 0.6)}});
  cairo_fill(cr);
  for (int32_t k = 0; k < 6; ++k) {
    // Six bulbs from 16% to 84% of the width. Bright and dim ones alternate, and a2 moves the
    // pattern by one, so machines with an odd and an even a2 side by side do not blink in the same
    // places.
    const double bx = p.x + p.w * (0.16 + k * 0.136);
    house::DrawGlint(c, bx, p.y + p.h * 0.04 + 0.8, std::max(1.0, p.w * 0.05), (k + r.a2) % 2 ? 0.95 : 0.5);
  }
  // The second line of the label. If the label has no such line, Text() gets an empty string and
  // the topper stays blank.
  const std::string money = LabelLine(r.label, 1);
  Text(c, house::kSansBold, th * 0.62, p.x + p.w / 2, p.y + p.h * 0.04 + th * 0.74, money, house::kBurgundy);
  // The screen: reels, cards or a wheel.
  const double sx = p.x + p.w * 0.12, sy = p.y + p.h * 0.32, sw = p.w * 0.76, sh = p.h * 0.26;
  c.Rect(sx - 1, sy - 1, sw + 2, sh + 2);
  Fill(c, house::kGoldDark);
  c.Rect(sx, sy, sw, sh);
  Fill(c, 0x0a0a18);
  // Slots show three reels and video poker five cards; what is left, the special machines, gets a
  // wheel of eight wedges. The dark screen and its gilt border are already painted under all
  // three.
  if (p.thing == Thing::Slot) {
    static const uint32_t kSymbols[] = {0xd01020, 0xf0c020, 0x2060d0, 0x20a040};
    for (int32_t k = 0; k < 3; ++k) {
      const double rx = sx + 1 + k * sw / 3, rw = sw / 3 - 2;
      c.SetGradient(0, sy, 0, sy + sh, {{0, 0x9a9a9a}, {0.5, 0xffffff}, {1, 0x9a9a9a}});
      c.Rect(rx, sy + 1, rw, sh - 2);
      cairo_fill(cr);
      Ellipse(cr, rx + rw / 2, sy + sh / 2, rw * 0.3, sh * 0.25);
      // a2 shifts the row of symbols: with a2 = 1 the reels show symbols 1, 2 and 3, with a2 = 2
      // they show 2, 3 and 0.
      Fill(c, kSymbols[(k + r.a2) % 4]);
    }
  } else if (p.thing == Thing::VideoPoker) {
    c.Rect(sx + 1, sy + 1, sw - 2, sh - 2);
    Fill(c, 0x10307a);
    for (int32_t k = 0; k < 5; ++k) {
      // Five equal places share the screen less 2 pixels on either side, and each card is 1 pixel
      // narrower than its place so that a gap remains.
      const double cw = (sw - 4) / 5;
      c.Rect(sx + 2 + k * cw + 0.5, sy + sh * 0.25, cw - 1, sh * 0.55);
      Fill(c, 0xffffff);
      c.Rect(sx + 2 + k * cw + cw * 0.3, sy + sh * 0.38, cw * 0.35, sh * 0.2);
      Fill(c, k % 2 ? 0xc01010 : 0x101010);
    }
  } else {
    for (int32_t k = 0; k < 8; ++k) {
      cairo_move_to(cr, sx + sw / 2, sy + sh / 2);
      cairo_arc(cr, sx + sw / 2, sy + sh / 2, sh * 0.45, k * M_PI / 4, (k + 1) * M_PI / 4);
      cairo_close_path(cr);
      Fill(c, k % 2 ? 0xf0c020 : 0xc01830);
    }
  }
  // The screen's glass catches the light.
  cairo_move_to(cr, sx, sy + sh * 0.6);
  cairo_line_to(cr, sx + sw * 0.35, sy);
  cairo_line_to(cr, sx + sw * 0.55, sy);
  cairo_line_to(cr, sx, sy + sh);
  cairo_close_path(cr);
  Fill(c, 0xffffff, 0.18);
  // Buttons, the coin tray and a chrome edge.
  for (int32_t k = 0; k < 3; ++k) {
    c.Rect(p.x + p.w * (0.18 + k * 0.24), p.y + p.h * 0.64, p.w * 0.16, p.h * 0.04);
    Fill(c, k == 2 ? 0xff4040 : 0xffe060);
  }
  c.Rect(p.x + p.w * 0.2, p.y + p.h * 0.8, p.w * 0.6, p.h * 0.08);
  c.SetGradient(0, p.y + p.h * 0.8, 0, p.y + p.h * 0.88, {{0, 0xf4f4fa}, {0.5, 0x9a9aa6}, {1, 0x50505a}});
  cairo_fill(cr);
  // The outline is built again because the earlier path is gone, and it is stroked last so that
  // the topper, screen and tray do not cover it.
  ThingPath(cr, p);
  cairo_set_line_width(cr, 1);
  c.SetColour(house::kGoldLight, 0.6);
  cairo_stroke(cr);
}

void DrawChairs(Canvas& c, const Placed& p, int32_t count, bool behind) {
  for (int32_t k = 0; k < count; ++k) {
    // Puts each chair in the middle of its share of a half ellipse: three chairs stand at 30, 90
    // and 150 degrees. As y points down, 0 to pi is the near side and pi to 2 pi the far side.
    const double t = (k + 0.5) / count;
    const double a = M_PI * (behind ? 1 + t : t);
    // Shares of 0.56 and 0.62 are more than half the table's size, so the chairs stand just
    // outside the rim.
    const double cx = p.x + p.w / 2 + std::cos(a) * p.w * 0.56;
    const double cy = p.y + p.h / 2 + std::sin(a) * p.h * 0.62;
    c.RoundedRect(cx - p.w * 0.05, cy - p.h * 0.12, p.w * 0.1, p.h * 0.2, 2);
    c.SetGradient(0, cy - p.h * 0.12, 0, cy + p.h * 0.1, {{0, 0x8a1a28}, {1, 0x3a0810}});
    cairo_fill(c.cr());
  }
}

// The order gives the depth: chairs and people on the far side first, then the table, which hides
// their lower parts, then what lies on the felt, and last the near chairs, the players seen from
// behind and the limit sign.
void DrawTable(Canvas& c, const Placed& p, const HotSpotRecord& r) {
  cairo_t* cr = c.cr();
  uint32_t felt = house::kFelt;
  if (p.thing == Thing::PaiGow) felt = 0x8a1420;
  if (p.thing == Thing::Poker) felt = 0x1a4a8a;
  DrawShadow(c, p);
  // Some tables are in play: people on the far side facing us, the dealer at
  // the blackjack table's straight side, one or two players on the near side.
  const int32_t busy = (p.spot * 3 + p.row) % 5;
  // `busy` depends on nothing but spot and row, so a table looks the same in every build. It runs
  // from 0 to 4, and 1 and 4 leave the table empty: spot 2 in row 1 gives 7 % 5 = 2, a table in
  // play.
  const bool inPlay = busy != 1 && busy != 4;
  const double s = p.h * 0.12;
  const int32_t backChairs = p.thing == Thing::Poker ? 5 : 3;
  DrawChairs(c, p, backChairs, true);
  if (inPlay) {
    if (p.thing == Thing::Blackjack) {
      DrawFloorDealer(c, p.x + p.w / 2, p.y + p.h * 0.26, s);
    } else {
      for (int32_t k = 0; k < backChairs; ++k) {
        // Leaves about every third seat free. With busy = 0 seat 2 stays empty; with busy = 2 it
        // is seat 0, and seat 3 too at a poker table.
        if ((k + busy) % 3 == 2) continue;
        // The same angle as in DrawChairs(), so that a person sits at a chair. The smaller radii
        // draw the figure in towards the table, which is painted afterwards and covers it from the
        // chest down.
        const double a = M_PI * (1 + (k + 0.5) / backChairs);
        DrawPatron(c, p.x + p.w / 2 + std::cos(a) * p.w * 0.46, p.y + p.h / 2 + std::sin(a) * p.h * 0.3, s,
                   p.spot * 3 + k, false);
      }
    }
  }
  // The rail, lit along its far edge, then the felt inside it.
  ThingPath(cr, p);
  {
    // The braces let `wood` go before the felt's ramp is made; the gradient set here stays the
    // context's source until the next colour is set.
    const house::Ramp wood = house::RampOf(0x8a5a2a);
    c.SetGradient(0, p.y, 0, p.y + p.h, {{0, wood.shine}, {0.2, wood.lit}, {0.6, wood.base}, {1, wood.deep}});
  }
  cairo_fill_preserve(cr);
  house::DrawShine(c, std::max(1.0, p.h * 0.03), 0.6);
  cairo_new_path(cr);
  cairo_save(cr);
  // The felt is the table's own outline shrunk about its centre, which leaves a rail of this width
  // at the extreme edges. A table of 120 by 60 has an inset of 5.4 and scales of 0.91 and 0.82.
  // The matrix is restored before the fill, so that the lamp's gradient is given in page
  // coordinates.
  const double inset = std::max(2.0, p.h * 0.09);
  cairo_translate(cr, p.x + p.w / 2, p.y + p.h / 2);
  cairo_scale(cr, (p.w - 2 * inset) / p.w, (p.h - 2 * inset) / p.h);
  cairo_translate(cr, -(p.x + p.w / 2), -(p.y + p.h / 2));
  ThingPath(cr, p);
  cairo_restore(cr);
  {
    // The lamp over the table: a pool of light on the felt, off centre towards the light.
    const house::Ramp cloth = house::RampOf(felt);
    c.SetRadial(p.x + p.w * 0.45, p.y + p.h * 0.38, p.w * 0.6,
                {{0, cloth.lit}, {0.5, cloth.base}, {1, cloth.deep}});
  }
  cairo_fill(cr);
  // What lies on the felt.
  const double cx = p.x + p.w / 2, cy = p.y + p.h / 2;
  if (p.thing == Thing::Roulette) {
    const double wr = p.h * 0.3;
    Ellipse(cr, p.x + p.w * 0.2, cy, wr, wr * 0.8);
    Fill(c, 0x4a2a10);
    for (int32_t k = 0; k < 12; ++k) {
      // Starting at the hub and closing the path turns each arc into a wedge. The arc alone is
      // scaled, to lay the round wheel flat on the table; twelve wedges of 30 degrees make the
      // full circle.
      cairo_move_to(cr, p.x + p.w * 0.2, cy);
      cairo_save(cr);
      cairo_translate(cr, p.x + p.w * 0.2, cy);
      cairo_scale(cr, wr * 0.8, wr * 0.64);
      cairo_arc(cr, 0, 0, 1, k * M_PI / 6, (k + 1) * M_PI / 6);
      cairo_restore(cr);
      cairo_close_path(cr);
      Fill(c, k % 2 ? 0xb01020 : 0x101010);
    }
    for (int32_t row = 0; row < 3; ++row)
      for (int32_t col = 0; col < 8; ++col) {
        c.Rect(p.x + p.w * (0.4 + col * 0.065), p.y + p.h * (0.25 + row * 0.16), p.w * 0.06, p.h * 0.14);
        // Adding row and column gives a checkerboard, so no two fields that share a side have the
        // same colour.
        Fill(c, (row + col) % 2 ? 0xb01020 : 0x202020, 0.85);
      }
  } else if (p.thing == Thing::Craps) {
    cairo_set_line_width(cr, 1);
    c.RoundedRect(p.x + p.w * 0.18, p.y + p.h * 0.25, p.w * 0.64, p.h * 0.5, 3);
    c.SetColour(0xffffff, 0.7);
    cairo_stroke(cr);
    Text(c, house::kSansBold, p.h * 0.16, cx, cy + p.h * 0.06, "PASS LINE", 0xffffff, true, 0.8);
    for (int32_t k = 0; k < 2; ++k) {
      c.RoundedRect(cx + p.w * (0.25 + k * 0.06), cy - p.h * 0.05, p.h * 0.12, p.h * 0.12, 1);
      Fill(c, 0xf0f0f0);
    }
  } else {
    cairo_set_line_width(cr, 1);
    Ellipse(cr, cx, cy + p.h * 0.05, p.w * 0.3, p.h * 0.22);
    c.SetColour(house::kGoldLight, 0.55);
    cairo_stroke(cr);
    const char* name = p.thing == Thing::Blackjack ? "BLACKJACK" : p.thing == Thing::PaiGow ? "PAI GOW" : "POKER";
    Text(c, house::kSerifBold, p.h * 0.15, cx, cy + p.h * 0.1, name, house::kGoldLight, true, 0.85);
    for (int32_t k = 0; k < 4; ++k) {
      c.Rect(cx - p.w * 0.14 + k * p.w * 0.08, p.y + p.h * 0.2, p.w * 0.05, p.h * 0.13);
      Fill(c, 0xfafafa);
    }
  }
  house::DrawChip(c, p.x + p.w * 0.82, p.y + p.h * 0.45, std::max(2.5, p.h * 0.06), house::kChipRed);
  house::DrawChip(c, p.x + p.w * 0.76, p.y + p.h * 0.55, std::max(2.5, p.h * 0.06), 0x1d4fb8);
  // The number of chairs also decides who sits at the near side below, as it sets the number of
  // the last chair.
  const int32_t frontChairs = p.thing == Thing::Craps || p.thing == Thing::Roulette ? 4 : 5;
  DrawChairs(c, p, frontChairs, false);
  if (inPlay) {
    // Players at the ends of the near side, seen from behind (the limit sign
    // in the middle stays clear).
    for (int32_t k : {0, frontChairs - 1}) {
      // Chairs 0 and 4 are both even, so at a five-chair table both are taken when busy is 0 or 2,
      // and neither at 3. Chairs 0 and 3 differ, so at a four-chair table exactly one is taken.
      if ((k + busy) % 2) continue;
      const double a = M_PI * (k + 0.5) / frontChairs;
      DrawPatron(c, p.x + p.w / 2 + std::cos(a) * p.w * 0.56, p.y + p.h / 2 + std::sin(a) * p.h * 0.62 + s * 1.4,
                 s * 1.1, p.spot * 5 + k + 1, true);
    }
  }
  // The limit sign on the front rail.
  const std::string limit = LabelLine(r.label, 1);
  // The plaque is as wide as its text plus 4 pixels on either side. A label without a second line
  // gets no plaque at all.
  if (!limit.empty()) {
    const double sw = Canvas::TextWidth(house::kSansBold, p.h * 0.2, limit) + 8;
    c.RoundedRect(cx - sw / 2, p.y + p.h * 0.86, sw, p.h * 0.24, 2);
    Fill(c, 0x1a1a1a);
    Text(c, house::kSansBold, p.h * 0.2, cx, p.y + p.h * 1.04, limit, house::kGoldLight);
  }
}

/// The door signs: their type size, the smallest it is set at, and the margin
/// kept to the arch on either side.
constexpr double kSignSize = 10, kSignSmallest = 8.5, kSignMargin = 5;

// Declared ahead because a door shows the colours of the room beyond it, while the table of looks
// stands further down with the hall. Pointers are enough here, so the type can stay incomplete.
struct AreaLook;
const AreaLook* FindLook(int32_t area);
uint32_t WallOf(const AreaLook* look);
uint32_t CarpetOf(const AreaLook* look);

void DrawDoor(Canvas& c, const Placed& p, const HotSpotRecord& r) {
  cairo_t* cr = c.cr();
  // The room behind the arch: its wall and carpet in its own colours, its
  // chandeliers and tables, seen through a haze of light.
  const AreaLook* beyond = FindLook(r.a1);
  // a1 of a door is the area it leads to. If that area has no look of its own, the door falls back
  // on these plum colours and does not fail.
  const uint32_t wall = beyond ? WallOf(beyond) : 0x40204a, carpet = beyond ? CarpetOf(beyond) : 0x3a0c2a;
  const double floorY = p.y + p.h * 0.66;
  cairo_save(cr);
  ThingPath(cr, p);
  // Keeps the far room inside the arch. The clip must be lifted before the frame is drawn, because
  // a stroke lies half outside its path and its outer half would be cut off.
  cairo_clip(cr);
  c.Rect(p.x, p.y, p.w, floorY - p.y);
  c.SetGradient(0, p.y, 0, floorY, {{0, 0x0a0610}, {0.35, MixColour(wall, 0x000000, 0.3)}, {1, MixColour(wall, 0xffffff, 0.2)}});
  cairo_fill(cr);
  // Gilt columns at 20, 50 and 80 percent of the door's width; the next step, 110 percent, ends
  // the loop.
  for (double x = p.x + p.w * 0.2; x < p.x + p.w; x += p.w * 0.3) {
    c.Rect(x, p.y + p.h * 0.3, 3, floorY - p.y - p.h * 0.3);
    Fill(c, house::kGold, 0.55);
  }
  c.Rect(p.x, floorY, p.w, p.y + p.h - floorY);
  c.SetGradient(0, floorY, 0, p.y + p.h, {{0, MixColour(carpet, 0x000000, 0.3)}, {1, MixColour(carpet, 0xffe0a0, 0.25)}});
  cairo_fill(cr);
  for (int32_t k = 0; k < 2; ++k) {
    const double lx = p.x + p.w * (0.3 + k * 0.4);
    Glow(c, lx, p.y + p.h * 0.34, p.w * 0.28, 0xffe6a0, 0.7);
    Glow(c, lx, p.y + p.h * 0.34, 2.5, 0xffffff, 1);
    // A table in the far room, its felt lit by the lamp.
    Ellipse(cr, lx, floorY + p.h * 0.1, p.w * 0.16, p.h * 0.035);
    Fill(c, 0x3a2008);
    Ellipse(cr, lx, floorY + p.h * 0.095, p.w * 0.13, p.h * 0.025);
    // The right table is green. The left one is blue in a door to the poker room, like the felt
    // DrawTable() gives poker, and red in the others.
    Fill(c, k ? 0x1f8a47 : (r.a1 == 1229 ? 0x1a4a8a : 0x8a1420));
  }
  Glow(c, p.x + p.w / 2, p.y + p.h, p.w * 0.6, 0xffe0a0, 0.55);
  cairo_restore(cr);
  // The arch's gilt frame, lit on its upper left.
  ThingPath(cr, p);
  // A wide dark line under a narrower gold one leaves a dark edge on both sides of the gilt.
  // Keeping the path between the strokes saves building the arch again.
  cairo_set_line_width(cr, 5);
  c.SetColour(house::kGoldDark);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  c.SetColour(house::kGold);
  cairo_stroke_preserve(cr);
  cairo_save(cr);
  cairo_translate(cr, house::kLightX, house::kLightY);
  cairo_set_line_width(cr, 1);
  c.SetColour(house::kGoldLight, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The sign over the way: a dark plaque in the arch, one line per label line,
  // each kept inside the arch (a long name is set smaller, and broken at a
  // blank if it is still too wide).
  std::vector<std::string> lines;
  // Takes at most three lines and stops at the first empty one, so a label with a gap loses what
  // comes after the gap.
  for (int32_t line = 0; line < 3; ++line) {
    const std::string text = LabelLine(r.label, line);
    if (text.empty()) break;
    lines.push_back(text);
  }
  const double room = p.w - 2 * kSignMargin;
  // Sizes 10, 9.5, 9 and 8.5 are tried in turn until the widest line fits. Only if 8.5 is still
  // too wide are lines broken.
  double size = kSignSize;
  // Measures with the current `size` and `lines`, both held by reference, so each call sees the
  // latest shrinking or breaking.
  auto widest = [&] {
    double w = 0;
    for (const std::string& l : lines) w = std::max(w, Canvas::TextWidth(house::kSansBold, size, l));
    return w;
  };
  while (widest() > room && size > kSignSmallest) size -= 0.5;
  if (widest() > room && lines.size() < 3) {
    std::vector<std::string> broken;
    for (const std::string& l : lines) {
      // Breaks at the last blank, so "Craps & Roulette" becomes "Craps &" and "Roulette". A line
      // is broken once at most, and a single long word stays whole.
      const size_t blank = l.rfind(' ');
      if (Canvas::TextWidth(house::kSansBold, size, l) > room && blank != std::string::npos) {
        broken.push_back(l.substr(0, blank));
        broken.push_back(l.substr(blank + 1));
      } else {
        broken.push_back(l);
      }
    }
    lines = broken;
  }
  // Two lines that are both broken make four; the plaque is laid out for three, so the last is
  // dropped.
  if (lines.size() > 3) lines.resize(3);
  if (!lines.empty()) {
    const double pw = std::min(widest() + 8, p.w - 4);
    // Twelve pixels per line and 5 to spare: two lines make a plaque 29 high. The text below uses
    // the same step of 12, so the two must change together.
    const double ph = static_cast<double>(lines.size()) * 12 + 5;
    c.RoundedRect(p.x + (p.w - pw) / 2, p.y + 15, pw, ph, 3);
    Fill(c, 0x120a16, 0.78);
    c.RoundedRect(p.x + (p.w - pw) / 2 + 0.5, p.y + 15.5, pw - 1, ph - 1, 3);
    cairo_set_line_width(cr, 1);
    c.SetColour(house::kGold, 0.9);
    cairo_stroke(cr);
  }
  for (size_t line = 0; line < lines.size(); ++line)
    Text(c, house::kSansBold, size, p.x + p.w / 2, p.y + 26 + line * 12, lines[line], 0xfff0c0);
}

void DrawCashier(Canvas& c, const Placed& p) {
  cairo_t* cr = c.cr();
  c.Rect(p.x, p.y, p.w, p.h);
  c.SetGradient(0, p.y, 0, p.y + p.h, {{0, 0x5a3a18}, {1, 0x2a1808}});
  cairo_fill(cr);
  c.Rect(p.x + 8, p.y + 26, p.w - 16, p.h - 40);
  c.SetGradient(0, p.y + 26, 0, p.y + p.h - 14, {{0, 0xfff0c0}, {1, 0xd0a050}});
  cairo_fill(cr);
  // The teller behind the bars, in the casino's uniform.
  DrawFloorDealer(c, p.x + p.w * 0.62, p.y + p.h - 16, 6.5);
  // The bars stand every 8 pixels and are painted after the teller, who therefore appears behind
  // them. The counter comes next and covers the teller's lower edge and most of the bars' feet.
  for (double x = p.x + 12; x < p.x + p.w - 10; x += 8) {
    c.Rect(x, p.y + 26, 2, p.h - 40);
    Fill(c, house::kGoldDark);
  }
  c.Rect(p.x + 4, p.y + p.h - 16, p.w - 8, 8);
  house::SetLitGradient(c, p.x + 4, p.y + p.h - 16, p.w - 8, 8, 0x8a5a2a);
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5);
  cairo_new_path(cr);
  Glow(c, p.x + p.w / 2, p.y + 14, p.w * 0.5, 0xffe6a0, 0.3);
  Text(c, house::kSerifBold, 14, p.x + p.w / 2, p.y + 19, "CASHIER", house::kGoldLight);
  c.Rect(p.x, p.y, p.w, p.h);
  cairo_set_line_width(cr, 2);
  c.SetColour(house::kGold);
  cairo_stroke(cr);
}

void DrawPainting(Canvas& c, const Placed& p) {
  c.Rect(p.x, p.y, p.w, p.h);
  Fill(c, house::kGoldDark);
  c.Rect(p.x + 3, p.y + 3, p.w - 6, p.h - 6);
  c.SetGradient(0, p.y, 0, p.y + p.h, {{0, 0x3a5a9a}, {0.6, 0xd08a40}, {1, 0x2a3a20}});
  cairo_fill(c.cr());
  // Both radii come from the width, which keeps the sun round whatever the painting's proportions
  // are.
  Ellipse(c.cr(), p.x + p.w * 0.65, p.y + p.h * 0.45, p.w * 0.1, p.w * 0.1);
  Fill(c, 0xfff0a0);
}

void DrawKenoBoard(Canvas& c, const Placed& p) {
  c.RoundedRect(p.x, p.y, p.w, p.h, 6);
  Fill(c, 0x101018);
  Text(c, house::kSerifBold, 16, p.x + p.w / 2, p.y + 18, "KENO", house::kGold);
  for (int32_t n = 0; n < 80; ++n) {
    const int32_t row = n / 10, col = n % 10;
    // 37 and 80 have no common factor, so the 80 numbers give 80 different remainders and exactly
    // 20 of them fall below 20. n = 0 gives 11 and is lit; n = 1 gives 48 and is dark. Another
    // factor could light more or fewer.
    const bool lit = (n * 37 + 11) % 80 < 20;
    // Ten columns and eight rows share what is left after 6 pixels at each side, 24 above for the
    // title and 4 below.
    const double cw = (p.w - 12) / 10, ch = (p.h - 28) / 8;
    c.Rect(p.x + 6 + col * cw + 0.5, p.y + 24 + row * ch + 0.5, cw - 1, ch - 1);
    Fill(c, lit ? 0xffcf30 : 0x2a2a40);
  }
  c.RoundedRect(p.x, p.y, p.w, p.h, 6);
  cairo_set_line_width(c.cr(), 2);
  c.SetColour(house::kGold);
  cairo_stroke(c.cr());
}

/// A race on a screen: four horses across a green track, `phase` moving them on.
void DrawRace(Canvas& c, double x, double y, double w, double h, int32_t phase) {
  cairo_t* cr = c.cr();
  c.Rect(x, y, w, h);
  c.SetGradient(0, y, 0, y + h, {{0, 0x7ab0e0}, {0.3, 0x3a8a3a}, {1, 0x1a5a1a}});
  cairo_fill(cr);
  for (int32_t lane = 0; lane < 4; ++lane) {
    const double ly = y + h * (0.42 + lane * 0.15);
    c.Rect(x, ly + h * 0.06, w, 1);
    Fill(c, 0xffffff, 0.4);
    // Each lane starts 17 pixels ahead of the one before and runs faster, then wraps at 85% of the
    // width. On a screen 120 wide, lane 0 goes from 12 to 18 in one phase and lane 3 from 63 to
    // 75.
    const double hx = x + std::fmod(w * 0.1 + phase * (3 + lane) * w / 60 + lane * 17, w * 0.85);
    const double s = h * 0.06;
    Ellipse(cr, hx + s * 1.5, ly, s * 1.5, s * 0.7);
    Fill(c, 0x4a2a10);
    Ellipse(cr, hx + s * 3.2, ly - s * 0.7, s * 0.6, s * 0.4);
    Fill(c, 0x4a2a10);
    // The sign changes with every phase, so the legs swing together and apart as the cels play;
    // adding the lane keeps neighbouring horses out of step.
    const double kick = (phase + lane) % 2 ? s * 0.5 : -s * 0.5;
    cairo_set_line_width(cr, std::max(1.0, s * 0.3));
    cairo_move_to(cr, hx + s * 0.5, ly);
    cairo_line_to(cr, hx + s * 0.5 - kick, ly + s * 1.4);
    cairo_move_to(cr, hx + s * 2.5, ly);
    cairo_line_to(cr, hx + s * 2.5 + kick, ly + s * 1.4);
    c.SetColour(0x3a2008);
    cairo_stroke(cr);
    Ellipse(cr, hx + s * 1.7, ly - s, s * 0.4, s * 0.4);
    static const uint32_t kSilks[] = {0xe02020, 0xf0d020, 0x2040e0, 0xffffff};
    // One colour of silks per lane, so the table needs as many entries as there are lanes.
    Fill(c, kSilks[lane]);
  }
}

void DrawRaceScreen(Canvas& c, const Placed& p, int32_t index) {
  c.RoundedRect(p.x - 4, p.y - 4, p.w + 8, p.h + 8, 4);
  Fill(c, 0x202028);
  // A different phase for each screen, so that two screens in the room do not show the same
  // moment. Index 0 gives phase 0, the moment that the first cel of DrawRaceCycle() shows.
  DrawRace(c, p.x, p.y, p.w, p.h, index * 7);
  // The race's screen takes its title from the race book as the floor runs.
  if (index != 0) Text(c, house::kSansBold, 9, p.x + p.w / 2, p.y + 11, "ODDS BOARD", 0xffffff);
}

void DrawThing(Canvas& c, const Placed& p, const HotSpotRecord& r) {
  // Machines share one painter, and whatever has no case here is painted as a table. A new kind of
  // thing therefore needs its own case unless it is meant to be one.
  switch (p.thing) {
    case Thing::Door: DrawDoor(c, p, r); break;
    case Thing::Cashier: DrawCashier(c, p); break;
    case Thing::Painting: DrawPainting(c, p); break;
    case Thing::KenoBoard: DrawKenoBoard(c, p); break;
    case Thing::RaceScreen: DrawRaceScreen(c, p, p.spot); break;
    case Thing::Slot:
    case Thing::VideoPoker:
    case Thing::Special: DrawMachine(c, p, r); break;
    default: DrawTable(c, p, r); break;
  }
}

// ---- the hall ---------------------------------------------------------------------

struct AreaLook {
  // Area number first, then the name written over the hall, the wall colour and the carpet colour.
  // DrawDoor() uses the same two colours, so a room seen through an arch matches the room itself.
  int32_t area;
  const char* title;
  uint32_t wall;
  uint32_t carpet;
};
constexpr AreaLook kLooks[] = {
    {1201, "Slots & Video Poker", 0x5a1030, 0x4a0c1c}, {1202, "Race Book", 0x183a2a, 0x2a1a10},
    {1203, "Grand Entrance", 0x4a1a5a, 0x3a0c2a},      {1204, "High Stakes", 0x2a2a3a, 0x1a1a2a},
    {1205, "Craps & Roulette", 0x5a2a10, 0x4a0c14},    {1206, "Keno Lounge", 0x203a5a, 0x3a0c24},
    {1207, "Blackjack & Pai Gow", 0x1a3a2a, 0x4a0c1c}, {1229, "Poker Room", 0x2a1a3a, 0x18243a},
};

const AreaLook& LookOf(int32_t area) {
  for (const AreaLook& l : kLooks)
    if (l.area == area) return l;
  // An area without a look gets the grand entrance's, the third row, so reordering the table would
  // change this fallback.
  return kLooks[2];
}

// The same search as LookOf(), but with null for an unknown area, which lets a door choose its own
// fallback colours.
const AreaLook* FindLook(int32_t area) {
  for (const AreaLook& l : kLooks)
    if (l.area == area) return &l;
  return nullptr;
}
uint32_t WallOf(const AreaLook* look) { return look->wall; }
uint32_t CarpetOf(const AreaLook* look) { return look->carpet; }

// Ceiling, wall and carpet together cover the whole canvas, so this has to come first. Everything
// that stands in the room is painted over it.
void DrawHall(Canvas& c, const AreaLook& look) {
  cairo_t* cr = c.cr();
  // Ceiling and wall.
  c.Rect(0, 0, kW, 54);
  c.SetGradient(0, 0, 0, 54, {{0, 0x06040a}, {1, 0x1a1020}});
  cairo_fill(cr);
  c.Rect(0, 54, kW, kHorizon - 54);
  c.SetGradient(0, 54, 0, kHorizon, {{0, MixColour(look.wall, 0x000000, 0.4)}, {1, MixColour(look.wall, 0xffffff, 0.12)}});
  cairo_fill(cr);
  for (int32_t k = 0; k <= 8; ++k) {
    // Pillars 12 wide are centred on every 80th pixel, so the first and the last are cut in half
    // by the picture's edges.
    const double x = k * 80.0 - 6;
    c.Rect(x, 54, 12, kHorizon - 54);
    c.SetGradient(x, 0, x + 12, 0, {{0, house::kGoldDark}, {0.5, house::kGoldLight}, {1, house::kGoldDark}});
    cairo_fill(cr);
  }
  // The wainscot: darker panels along the foot of the wall under a gilt rail.
  c.Rect(0, kHorizon - 46, kW, 40);
  c.SetGradient(0, kHorizon - 46, 0, kHorizon - 6,
                {{0, house::RampOf(look.wall).deep}, {1, house::RampOf(look.wall).shade}});
  cairo_fill(cr);
  for (int32_t k = 0; k < 8; ++k) {
    // Panels sit midway between pillars: the first runs from 12 to 68, with 6 pixels of wall left
    // to the pillars that end at 6 and begin at 74.
    c.RoundedRect(k * 80.0 + 12, kHorizon - 40, 56, 28, 2);
    cairo_set_line_width(cr, 1);
    c.SetColour(house::kGold, 0.35);
    cairo_stroke(cr);
  }
  c.Rect(0, kHorizon - 48, kW, 3);
  c.SetGradient(0, kHorizon - 48, 0, kHorizon - 45, {{0, house::kGoldLight}, {1, house::kGoldDark}});
  cairo_fill(cr);
  c.Rect(0, 50, kW, 6);
  c.SetGradient(0, 50, 0, 56, {{0, house::kGoldLight}, {0.5, house::kGold}, {1, house::kGoldDark}});
  cairo_fill(cr);
  c.Rect(0, kHorizon - 6, kW, 6);
  Fill(c, house::kGoldDark);
  // The carpet, its pattern narrowing towards the wall.
  c.Rect(0, kHorizon, kW, kH - kHorizon);
  c.SetGradient(0, kHorizon, 0, kH, {{0, MixColour(look.carpet, 0x000000, 0.35)}, {1, look.carpet}});
  cairo_fill(cr);
  for (int32_t row = 0; row < 12; ++row) {
    const double t = row / 11.0;
    // Squaring t crowds the rows near the wall and spreads them towards the viewer. The pattern's
    // scale grows with it from 0.35 to 1.25, which makes the carpet seem to lie flat.
    const double y = kHorizon + 8 + (kH - kHorizon) * t * t * 0.98 + t * 12;
    const double s = 0.35 + t * 0.9;
    // The start is shifted by 17 pixels per row, wrapped to the row's scale, so that the diamonds
    // do not line up in columns. They stand 48 pixels apart times the scale, about 17 at the wall
    // and 60 in front.
    for (double x = std::fmod(row * 17.0, 40 * s); x < kW; x += 48 * s) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Half the scale in height flattens the diamond as if seen at a low angle. The points are
      // fixed when they are added, so the matrix can be restored before the fill.
      cairo_scale(cr, s, s * 0.5);
      cairo_move_to(cr, 0, -8);
      cairo_line_to(cr, 8, 0);
      cairo_line_to(cr, 0, 8);
      cairo_line_to(cr, -8, 0);
      cairo_close_path(cr);
      cairo_restore(cr);
      Fill(c, house::kGold, 0.16 + t * 0.1);
    }
  }
  // The carpet's seams run to one vanishing point above the middle of the wall,
  // and the foot of the wall shades the carpet next to it.
  for (int32_t k = -8; k <= 8; ++k) {
    cairo_move_to(cr, kW / 2.0 + k * 14, kHorizon);
    // The distance from the middle grows by (depth + 200) / 200, so all seams aim at one point 200
    // pixels above the foot of the wall. The middle seam, k = 0, stays upright.
    cairo_line_to(cr, kW / 2.0 + k * 14 * (kH - kHorizon + 200) / 200.0, kH);
  }
  cairo_set_line_width(cr, 1);
  c.SetColour(0x000000, 0.22);
  cairo_stroke(cr);
  c.Rect(0, kHorizon, kW, 14);
  c.SetGradient(0, kHorizon, 0, kHorizon + 14, {{0, 0x000000, 0.5}, {1, 0x000000, 0}});
  cairo_fill(cr);
  // Chandeliers and their light on the wall and the carpet.
  for (int32_t k = 0; k < 4; ++k) {
    // Lamps at 80, 240, 400 and 560. GlintPoints() repeats these positions to place its sparkles,
    // so both must be changed together.
    const double x = 80 + k * 160;
    Glow(c, x, 40, 110, 0xffe6a0, 0.35);
    Glow(c, x, kHorizon + 90, 150, 0xffd080, 0.12);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 22);
    c.SetColour(house::kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Ellipse(cr, x, 30, 22, 8);
    Fill(c, house::kGold);
    for (int32_t b = 0; b < 7; ++b) Glow(c, x - 18 + b * 6, 30 + (b % 2) * 4, 5, 0xffffff, 0.95);
    // Crystal drops under the ring.
    for (int32_t b = 0; b < 9; ++b) {
      // Nine drops 5 pixels apart, their lengths repeating 6, 9 and 12; the glint is set on the
      // lower end of each.
      const double dx = x - 20 + b * 5, len = 6 + (b % 3) * 3;
      cairo_move_to(cr, dx, 36);
      cairo_line_to(cr, dx, 36 + len);
      c.SetColour(0xfff8e0, 0.7);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      house::DrawGlint(c, dx, 36 + len, 1.6, 0.9);
    }
    // The pool of its light on the carpet.
    Ellipse(cr, x, kHorizon + 70, 100, 40);
    c.SetRadial(x, kHorizon + 70, 100, {{0, 0xffe0a0, 0.08}, {1, 0xffe0a0, 0}});
    cairo_fill(cr);
  }
  // The area's name over the hall.
  house::DrawGildedText(c, house::kSerifBoldItalic, 22, kW / 2.0, 50, look.title, true, 1.5);
}

// Declared ahead because the furnishings draw the cords before the function itself is defined.
void DrawHangingLamps(Canvas& c, int32_t area, bool cords);

/// What furnishes an area beyond its hot spots: the race book's desks, the
/// entrance's medallion and welcome stand, velvet ropes in the high-stakes room.
void DrawFurnishings(Canvas& c, int32_t area) {
  // Painted after the hall and before the things of the area, so tables and machines may cover it.
  // Areas 1201 and 1205 have no branch here and get nothing extra.
  cairo_t* cr = c.cr();
  if (area == 1202) {
    for (int32_t row = 0; row < 3; ++row) {
      // Three rows at scales 0.7, 0.88 and 1.06, each 70 pixels lower than the last. Sizes of
      // desks, screens, chairs and bettors all take the row's scale.
      const double s = 0.7 + row * 0.18, y = 250 + row * 70;
      for (int32_t k = 0; k < 6; ++k) {
        // Six equal places share 560 pixels from x = 40, and each desk is centred in its place: at
        // scale 0.7 a desk is 56 wide and the first begins near 59. The columns thus stay in line
        // from row to row.
        const double w = 80 * s, x = 40 + k * (560 / 6.0) + (560 / 6.0 - w) / 2;
        c.RoundedRect(x, y, w, 26 * s, 3);
        c.SetGradient(0, y, 0, y + 26 * s, {{0, 0x6a4420}, {1, 0x2a1808}});
        cairo_fill(cr);
        c.Rect(x + w * 0.3, y - 16 * s, w * 0.4, 16 * s);
        Fill(c, 0x101018);
        c.Rect(x + w * 0.32, y - 14 * s, w * 0.36, 12 * s);
        Fill(c, 0x2a8a3a, 0.9);
        Ellipse(cr, x + w / 2, y + 34 * s, 10 * s, 6 * s);
        Fill(c, 0x8a1a28);
        // A bettor at every other desk, watching the screens.
        if ((k + row) % 2 == 0) DrawPatron(c, x + w / 2, y + 38 * s, 5.5 * s, k * 3 + row, true);
      }
    }
  } else if (area == 1203) {
    const double cx = 170, cy = 380;
    // A flat ellipse stands for a round medallion seen at a low angle; the rays below are
    // flattened in about the same proportion, 120 to 38.
    Ellipse(cr, cx, cy, 150, 48);
    c.SetRadial(cx, cy, 150, {{0, house::kGold, 0.45}, {0.7, house::kGoldDark, 0.35}, {1, house::kGoldDark, 0}});
    cairo_fill(cr);
    for (int32_t k = 0; k < 16; ++k) {
      const double a = k * M_PI / 8;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(a) * 120, cy + std::sin(a) * 38);
    }
    c.SetColour(house::kGoldLight, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The welcome stand on the medallion.
    c.Rect(cx - 3, cy - 70, 6, 70);
    Fill(c, house::kGoldDark);
    c.RoundedRect(cx - 60, cy - 118, 120, 52, 6);
    c.SetGradient(0, cy - 118, 0, cy - 66, {{0, 0x5b2d8e}, {1, 0x240a36}});
    cairo_fill_preserve(cr);
    c.SetColour(house::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    house::DrawGildedText(c, house::kSerifBoldItalic, 20, cx, cy - 86, "Welcome", true, 1);
    Text(c, house::kSans, 9, cx, cy - 72, "Open all night", 0xf0e0ff);
    for (int32_t k = 0; k < 3; ++k) house::DrawChip(c, 460 + k * 40, 400 - k * 4, 14, k == 1 ? 0x1d4fb8 : house::kChipRed);
    // The greeter at the stand, guests arriving and a couple by the doors.
    DrawStanding(c, cx + 84, cy + 4, 96, 0);
    // The higher a guest stands in the picture, the further away and the smaller: 74 tall with the
    // feet at 300, 52 at 250, 44 at 240. Move the feet and the height together. The numbers are
    // not 0, which would dress a guest in the uniform.
    DrawStanding(c, 420, 300, 74, 2);
    DrawStanding(c, 446, 302, 70, 4);
    DrawStanding(c, 560, 250, 52, 1);
    DrawStanding(c, 120, 238, 46, 5);
    DrawStanding(c, 138, 240, 44, 3);
  } else if (area == 1206) {
    // The lounge's bar against the wall between the board and the cashier: the
    // mirror and the lit shelves of bottles, the counter and its stools.
    const double x0 = 262, x1 = 404;
    c.Rect(x0, 84, x1 - x0, 76);
    house::SetLitGradient(c, x0, 84, x1 - x0, 76, 0x3a2412);
    cairo_fill(cr);
    c.Rect(x0 + 6, 100, x1 - x0 - 12, 50);
    c.SetGradient(x0, 100, x1, 150, {{0, 0x6a8aa0}, {0.5, 0x1a2a3a}, {1, 0x0a1018}});
    cairo_fill(cr);
    static const uint32_t kBottles[] = {0x1f6a2a, 0x8a3010, 0xc8a040, 0x2a3a8a, 0x6a1020, 0xd8d0b0};
    for (int32_t shelf = 0; shelf < 2; ++shelf) {
      const double sy = 124 + shelf * 24;
      c.Rect(x0 + 6, sy, x1 - x0 - 12, 2);
      Fill(c, house::kGoldLight, 0.8);
      for (int32_t k = 0; k < 13; ++k) {
        // The second shelf is shifted by half a bottle's spacing. Heights run from 11 to 15 in a
        // fixed pattern, so they look mixed but come out the same in every build: on the first
        // shelf, bottle 1 is 13 high.
        const double bx = x0 + 12 + k * 10 + (shelf ? 5 : 0), bh = 11 + (k * 7 + shelf) % 5;
        const uint32_t glass = kBottles[(k + shelf * 2) % 6];
        c.RoundedRect(bx - 2.5, sy - bh, 5, bh, 1.5);
        house::SetLitGradient(c, bx - 2.5, sy - bh, 5, bh, glass);
        cairo_fill(cr);
        c.Rect(bx - 1, sy - bh - 4, 2, 4);
        Fill(c, glass);
        house::DrawGlint(c, bx - 1, sy - bh + 3, 1.2, 0.8);
      }
    }
    Glow(c, (x0 + x1) / 2, 96, 80, 0xffcf30, 0.25);
    c.RoundedRect(x0 + 30, 86, x1 - x0 - 60, 14, 2);
    Fill(c, 0x120a16);
    Text(c, house::kSerifBoldItalic, 11, (x0 + x1) / 2, 97, "Lounge Bar", 0xffcf30);
    // The counter, its top lit, and the stools.
    c.Rect(x0 - 8, 160, x1 - x0 + 16, 6);
    c.SetGradient(0, 160, 0, 166, {{0, 0xd8a060}, {1, 0x5a3418}});
    cairo_fill(cr);
    c.Rect(x0 - 4, 166, x1 - x0 + 8, 24);
    house::SetLitGradient(c, x0 - 4, 166, x1 - x0 + 8, 24, 0x6a2a14);
    cairo_fill(cr);
    c.Rect(x0 - 4, 176, x1 - x0 + 8, 2);
    Fill(c, house::kGold, 0.8);
    for (int32_t k = 0; k < 5; ++k) {
      // Stools stand at 276, 305, 334, 363 and 392. The two regulars below are placed at x0 + 43
      // and x0 + 101, which are 305 and 363, the second and the fourth stool.
      const double sx = x0 + 14 + k * 29;
      c.Rect(sx - 1, 184, 2, 12);
      Fill(c, 0xb0b0b8);
      Ellipse(cr, sx, 184, 7, 2.5);
      house::SetLitRadial(c, sx, 184, 7, house::kBurgundy);
      cairo_fill(cr);
      house::DrawContactShadow(c, sx, 196, 8, 2);
    }
    // Two regulars at the counter.
    DrawPatron(c, x0 + 43, 186, 5, 4, true);
    DrawPatron(c, x0 + 101, 186, 5, 9, true);
  } else if (area == 1229) {
    // Just the cords at this point: the board is painted next and hides the parts behind it. The
    // lamps themselves follow once the tables are there.
    DrawHangingLamps(c, area, true);
    // The poker room's board of the games in progress, lit from above, and the
    // rail of the room's bar along the wall.
    const double bx = 170, by = 76, bw = 300, bh = 86;
    Glow(c, bx + bw / 2, by, 190, 0xffe6a0, 0.22);
    c.RoundedRect(bx - 4, by - 4, bw + 8, bh + 8, 5);
    c.SetGradient(0, by - 4, 0, by + bh + 4, {{0, house::kGoldLight}, {0.5, house::kGold}, {1, house::kGoldDark}});
    cairo_fill(cr);
    c.RoundedRect(bx, by, bw, bh, 3);
    c.SetGradient(bx, by, bx + bw, by + bh, {{0, 0x1a2a4a}, {1, 0x060a16}});
    cairo_fill(cr);
    Text(c, house::kSerifBoldItalic, 15, bx + bw / 2, by + 19, "Games in Progress", house::kGoldLight);
    c.Rect(bx + 20, by + 25, bw - 40, 1);
    Fill(c, house::kGold, 0.6);
    static const char* const kGames[][2] = {{"Seven Card Stud", "2 SEATS"}, {"Five Card Draw", "FULL"},
                                            {"Hold 'em", "1 SEAT"}};
    for (int32_t k = 0; k < 3; ++k) {
      // Name and seats are set from fixed left edges, not centred, so that the two columns line up
      // whatever the length of the words.
      Text(c, house::kSansBold, 11, bx + 24, by + 43 + k * 15, kGames[k][0], 0xf0f0ff, false);
      Text(c, house::kDisplayMono, 11, bx + bw - 80, by + 43 + k * 15, kGames[k][1], 0xffcf30, false);
    }
    house::DrawGlint(c, bx + 16, by + 6, 4, 0.5);
  }
  if (area == 1207) {
    // A cocktail waitress in the casino's uniform between the rows, her tray up.
    const double wx = 378, wy = 378, wh = 62;
    DrawStanding(c, wx, wy, wh, 0);
    const double tx = wx + wh * 0.2, ty = wy - wh * 0.62;
    // wh / 8 is the head size that DrawStanding() works with. The line starts at 1.05 heads out
    // and 3.4 up, where that function puts the hand, and reaches the tray, so a change to the arm
    // there must be followed here.
    cairo_move_to(cr, wx + wh / 8 * 1.05, wy - wh / 8 * 3.4);
    cairo_line_to(cr, tx, ty + 2);
    cairo_set_line_width(cr, wh / 8 * 0.4);
    c.SetColour(0xe8b896);
    cairo_stroke(cr);
    Ellipse(cr, tx, ty, wh * 0.16, wh * 0.04);
    c.SetGradient(tx - wh * 0.16, 0, tx + wh * 0.16, 0, {{0, 0xf4f4fa}, {1, 0x7a7a86}});
    cairo_fill(cr);
    for (int32_t k = -1; k <= 1; ++k) {
      c.Rect(tx + k * wh * 0.07 - 1.5, ty - 7, 3, 6);
      Fill(c, k ? 0xffcf30 : 0xc01830, 0.9);
      house::DrawGlint(c, tx + k * wh * 0.07 - 0.5, ty - 5, 1.2, 0.8);
    }
  }
  if (area == 1204) {
    // Guests behind the ropes and the room's host before them.
    DrawStanding(c, 588, 228, 50, 2);
    for (int32_t k = 0; k < 7; ++k) {
      const double x = 20 + k * 100;
      c.Rect(x - 3, 200, 6, 34);
      Fill(c, house::kGold);
      Ellipse(cr, x, 200, 6, 4);
      Fill(c, house::kGoldLight);
      // Seven posts need six ropes; the last post has no neighbour to the right. Each rope leaves
      // 3 pixels from the middle of its post and sags between its ends.
      if (k < 6) {
        cairo_move_to(cr, x + 3, 206);
        cairo_curve_to(cr, x + 30, 222, x + 70, 222, x + 97, 206);
        c.SetColour(0x8a0a1a);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }
    }
    DrawStanding(c, 608, 256, 60, 0);
  }
}

/// Lamps hanging low over the poker room's tables, each with its cone of light
/// onto the felt: their cords first (behind the board on the wall), then the
/// lamps over the tables, back row first.
void DrawHangingLamps(Canvas& c, int32_t area, bool cords) {
  if (area != 1229) return;
  cairo_t* cr = c.cr();
  for (const Placed& p : LayOut(*AreaOf(area))) {
    // Skips wall things and machines, which leaves the tables. The positions come from LayOut(),
    // so the lamps follow if a table is moved.
    if (OnWall(p.thing) || IsMachine(p.thing)) continue;
    const double lx = p.x + p.w / 2, ly = p.y - p.h * 0.55;
    if (cords) {
      cairo_move_to(cr, lx, 56);
      cairo_line_to(cr, lx, ly - p.h * 0.12);
      c.SetColour(0x000000, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // In the first pass the cord is all that is drawn for a table; shade and light belong to the
      // second.
      continue;
    }
    cairo_move_to(cr, lx - p.w * 0.2, ly);
    cairo_line_to(cr, lx - p.w * 0.08, ly - p.h * 0.14);
    cairo_line_to(cr, lx + p.w * 0.08, ly - p.h * 0.14);
    cairo_line_to(cr, lx + p.w * 0.2, ly);
    cairo_close_path(cr);
    c.SetGradient(lx - p.w * 0.2, 0, lx + p.w * 0.2, 0, {{0, 0x0f4a2a}, {0.35, 0x2a8a4a}, {1, 0x06200f}});
    cairo_fill(cr);
    Ellipse(cr, lx, ly, p.w * 0.2, p.h * 0.04);
    Fill(c, 0xfff4c0);
    // Its cone of light down onto the felt.
    cairo_move_to(cr, lx - p.w * 0.2, ly);
    cairo_line_to(cr, lx + p.w * 0.2, ly);
    cairo_line_to(cr, lx + p.w * 0.45, p.y + p.h * 0.5);
    cairo_line_to(cr, lx - p.w * 0.45, p.y + p.h * 0.5);
    cairo_close_path(cr);
    // The cone widens from the lamp's 0.2 to 0.45 of the table's width on either side and fades
    // out at the middle of the table, so it has no hard lower edge.
    c.SetGradient(0, ly, 0, p.y + p.h * 0.5, {{0, 0xffe6a0, 0.22}, {1, 0xffe6a0, 0}});
    cairo_fill(cr);
  }
}

// Paints an area in layers: hall, furnishings, the things by row, lamps, and a last glow. Row -1
// is the wall, and rows 0 to 2 come towards the viewer, so that nearer things cover those behind.
// A thing placed in any other row would not be painted.
ArtPicture DrawArea(int32_t area) {
  const AreaRecord* a = AreaOf(area);
  Canvas c(kW, kH);
  const AreaLook& look = LookOf(area);
  DrawHall(c, look);
  DrawFurnishings(c, area);
  // DrawShapes() asks for the same layout, which is what keeps the clickable outlines on top of
  // the painted things.
  const std::vector<Placed> placed = LayOut(*a);
  // Back to front: the wall, then the rows of the carpet.
  for (int32_t row = -1; row < 3; ++row)
    for (const Placed& p : placed)
      if (p.row == row) DrawThing(c, p, a->spots[p.spot]);
  // Comes after the tables because the light falls over them.
  DrawHangingLamps(c, area, false);
  // Light falling on the front of the hall.
  Glow(c, 200, 470, 260, 0xffe0b0, 0.08);
  ArtPicture pic;
  pic.Add(c.ToImage());
  return pic;
}

/// The hot-spot shapes of an area: cel i is spot i's outline, placed where it is painted.
ArtPicture DrawShapes(int32_t area) {
  const AreaRecord* a = AreaOf(area);
  ArtPicture pic;
  // One cel per thing in the order of the layout, so LayOut() has to return the spots in the order
  // of their numbers.
  for (const Placed& p : LayOut(*a)) {
    // The cel leaves a margin for fractions. A thing at x = 100.4 and 50.2 wide starts its cel at
    // 99 and makes it 54 wide, up to 153, while the thing ends at 150.6.
    const int32_t left = static_cast<int32_t>(std::floor(p.x)) - 1;
    const int32_t top = static_cast<int32_t>(std::floor(p.y)) - 1;
    const int32_t w = static_cast<int32_t>(std::ceil(p.w)) + 3;
    const int32_t h = static_cast<int32_t>(std::ceil(p.h)) + 3;
    Canvas c(w, h);
    // Without smoothing, a pixel is either fully in the shape or fully out, so the edge of a hot
    // spot has no half-transparent pixels.
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    // ThingPath() works in page coordinates, so the origin is moved first; the offset given to
    // Add() then puts the cel back in its place on the page.
    cairo_translate(c.cr(), -left, -top);
    ThingPath(c.cr(), p);
    Fill(c, 0xffffff);
    pic.Add(c.ToImage(), left, top);
  }
  return pic;
}

// ---- ambient glints, the race and the surprise ------------------------------------

/// Where the glints of an area shine: the chandeliers and the tops of its things.
std::vector<std::pair<double, double>> GlintPoints(int32_t area) {
  std::vector<std::pair<double, double>> points;
  // The first four points are the chandeliers at the hall's positions, moved 12 pixels left and
  // right in turn so that the glints do not sit on their centres.
  for (int32_t k = 0; k < 4; ++k) points.emplace_back(80 + k * 160 + (k % 2 ? 12 : -12), 30);
  for (const Placed& p : LayOut(*AreaOf(area))) points.emplace_back(p.x + p.w / 2, p.y + 4);
  return points;
}

ArtPicture DrawGlint(int32_t picture) {
  // Finds the area whose prop list names this picture, and the place in that list. The picture has
  // to be listed in some area: otherwise the area stays 0, for which there is no record to lay
  // out.
  int32_t area = 0, index = 0;
  for (const AreaRecord& a : kAreas)
    for (int32_t i = 0; i < a.propCount; ++i)
      if (a.props[i] == picture) area = a.area, index = i;
  const auto points = GlintPoints(area);
  // Steps of five spread successive props over the points: prop 0 takes point 3, the last
  // chandelier, and prop 1 takes point 8 if there are that many. The four chandeliers mean that
  // the list is not empty, so the remainder is defined.
  const auto [px, py] = points[(index * 5 + 3) % points.size()];
  constexpr int32_t kSize = 24, kCels = 6;
  ArtPicture pic;
  for (int32_t cel = 0; cel < kCels; ++cel) {
    Canvas c(kSize, kSize);
    const double t = cel / (kCels - 1.0);
    // Half a sine wave: the first and last cels are faintest and the middle two brightest. The
    // radius grows from 2 to about 10.6, which stays within the 12 pixels from the centre to the
    // cel's edge.
    const double life = std::sin(t * M_PI);
    const double r = 2 + life * 9;
    Glow(c, kSize / 2.0, kSize / 2.0, r, 0xfff4c0, 0.2 + 0.7 * life);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, kSize / 2.0 - r, kSize / 2.0);
    cairo_line_to(cr, kSize / 2.0 + r, kSize / 2.0);
    cairo_move_to(cr, kSize / 2.0, kSize / 2.0 - r);
    cairo_line_to(cr, kSize / 2.0, kSize / 2.0 + r);
    c.SetColour(0xffffff, 0.15 + 0.8 * life);
    cairo_stroke(cr);
    // Subtracts half a cel, so that the middle of the star falls on the chosen point.
    pic.Add(c.ToImage(), static_cast<int32_t>(px) - kSize / 2, static_cast<int32_t>(py) - kSize / 2);
  }
  return pic;
}

template <int32_t N>
ArtPicture Glint() {
  // The catalogue takes functions without arguments, so the number is fixed as a template
  // argument. The other small templates below serve the same purpose.
  return DrawGlint(N);
}

ArtPicture DrawRaceCycle() {
  const AreaRecord* a = AreaOf(1202);
  // Takes the first thing laid out in the race book to be the big screen; its size and place
  // decide where the moving race covers the painted one.
  const Placed screen = LayOut(*a)[0];
  ArtPicture pic;
  for (int32_t cel = 0; cel < 8; ++cel) {
    Canvas c(static_cast<int32_t>(screen.w), static_cast<int32_t>(screen.h));
    // The cel number serves as the phase. The first cel therefore shows the same moment as the
    // still picture, and the race starts without a jump.
    DrawRace(c, 0, 0, screen.w, screen.h, cel);
    pic.Add(c.ToImage(), static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
  }
  return pic;
}

ArtPicture DrawSurprise() {
  const AreaRecord* a = AreaOf(1201);
  // Starts out zeroed; the painting's place is copied in by the loop. With no painting in the area
  // the burst would be centred on the page's top left corner.
  Placed painting{};
  for (const Placed& p : LayOut(*a))
    if (p.thing == Thing::Painting) painting = p;
  constexpr int32_t kSize = 120, kCels = 10;
  ArtPicture pic;
  for (int32_t cel = 0; cel < kCels; ++cel) {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // Runs from 0.1 to 1, so the first cel already shows something. At the end the sparks are 52
    // from the centre with a glow of 3, which still fits within the 60 to the cel's edge.
    const double t = (cel + 1.0) / kCels;
    for (int32_t k = 0; k < 16; ++k) {
      const double ang = k * M_PI / 8;
      const double r = t * 52;
      const double x = kSize / 2.0 + std::cos(ang) * r, y = kSize / 2.0 + std::sin(ang) * r;
      Glow(c, x, y, 6 - t * 3, k % 2 ? 0xffd040 : 0xff6080, 1 - t * 0.6);
    }
    // The chip rises 10 pixels and grows from about 7 to 14 in radius while the sparks fly out.
    house::DrawChip(c, kSize / 2.0, kSize / 2.0 - t * 10, 6 + t * 8, house::kChipRed);
    // The words come with the last cel alone, once the chip has come to its full size.
    if (cel == kCels - 1) {
      Text(c, house::kSerifBold, 16, kSize / 2.0, kSize - 10, "Lucky you!", house::kGoldLight);
      cairo_new_path(cr);
    }
    pic.Add(c.ToImage(), static_cast<int32_t>(painting.x + painting.w / 2) - kSize / 2,
            static_cast<int32_t>(painting.y + painting.h / 2) - kSize / 2);
  }
  return pic;
}

template <int32_t A>
ArtPicture Area() {
  return DrawArea(A);
}
template <int32_t A>
ArtPicture Shapes() {
  return DrawShapes(A);
}

// ---- the map -------------------------------------------------------------------------

// Tall enough that the "You Are Here" label (at y + 117, 11 high) stands clear
// of the frame's lower edge.
constexpr int32_t kMapW = 227, kMapH = 134;
// Plan, region shapes, highlights and markers all use this size, so they fit over one another when
// placed at the same point. The width is three columns of 38 and four gaps of 3.
constexpr int32_t kPlanW = 126, kPlanH = 100;
struct Region {
  // In pixels from the plan's upper left corner, not the panel's.
  double x, y, w, h;
  const char* name;
  uint32_t colour;
};
// In button order: keno, horse racing, poker, slots, craps & roulette, keno lounge,
// blackjack, high stakes, entrance.
constexpr Region kRegions[9] = {
    {3, 3, 38, 30, "Keno", 0x3a6ab0},       {44, 3, 38, 30, "Race", 0x3a8a4a},     {85, 3, 38, 30, "Poker", 0x4a4ab0},
    {3, 36, 38, 30, "Slots", 0xb03a5a},     {44, 36, 38, 30, "Dice", 0xb06a2a},    {85, 36, 38, 30, "Lounge", 0x2a8a9a},
    {3, 69, 38, 28, "Tables", 0x2a8a4a},    {44, 69, 38, 28, "High", 0x6a6a7a},    {85, 69, 38, 28, "Entry", 0xa08a2a},
};

void RegionPath(cairo_t* cr, const Region& r) {
  // Begins a separate outline, so the first corner is not joined to a point left from earlier
  // drawing.
  cairo_new_sub_path(cr);
  const double rad = 4;
  cairo_arc(cr, r.x + r.w - rad, r.y + rad, rad, -M_PI / 2, 0);
  cairo_arc(cr, r.x + r.w - rad, r.y + r.h - rad, rad, 0, M_PI / 2);
  cairo_arc(cr, r.x + rad, r.y + r.h - rad, rad, M_PI / 2, M_PI);
  cairo_arc(cr, r.x + rad, r.y + rad, rad, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// The frame and title alone; the plan, the labels and the marker are pictures of their own that go
// on top.
ArtPicture DrawMapPanel() {
  Canvas c(kMapW, kMapH);
  c.RoundedRect(0.5, 0.5, kMapW - 1, kMapH - 1, 8);
  c.SetGradient(0, 0, 0, kMapH, {{0, 0x2a1038}, {1, 0x12061a}});
  cairo_fill_preserve(c.cr());
  cairo_set_line_width(c.cr(), 2);
  c.SetColour(house::kGold);
  cairo_stroke(c.cr());
  Text(c, house::kSerifBold, 10, 48, 11, "CASINO MAP", house::kGoldLight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawMapPlan() {
  Canvas c(kPlanW, kPlanH);
  c.Rect(0, 0, kPlanW, kPlanH);
  Fill(c, 0x0a0410);
  // Regions, shapes, markers and highlights are all cut from this one table, so moving a region
  // here moves it in all of them.
  for (const Region& r : kRegions) {
    RegionPath(c.cr(), r);
    c.SetGradient(0, r.y, 0, r.y + r.h, {{0, MixColour(r.colour, 0xffffff, 0.15)}, {1, MixColour(r.colour, 0x000000, 0.4)}});
    cairo_fill(c.cr());
    Text(c, house::kSansBold, 8, r.x + r.w / 2, r.y + r.h / 2 + 3, r.name, 0xffffff, true, 0.9);
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawMapRegions() {
  ArtPicture p;
  for (const Region& r : kRegions) {
    // Each cel has the full size of the plan with just one region filled, so the cel number is the
    // region's number and no offsets are needed. Smoothing is off for the same sharp edges as the
    // hot spots.
    Canvas c(kPlanW, kPlanH);
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    RegionPath(c.cr(), r);
    Fill(c, 0xffffff);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawMapHighlight(int32_t button) {
  // The number is a row of kRegions, not a picture number, and the catalogue has to pair them by
  // hand: blackjack's picture 1233 takes row 6, the entrance's 1239 takes row 8.
  const Region& r = kRegions[button];
  ArtPicture p;
  for (int32_t cel = 0; cel < 2; ++cel) {
    Canvas c(kPlanW, kPlanH);
    RegionPath(c.cr(), r);
    // Cel 0 is a light yellow veil and cel 1 a stronger white one; both let the region's name show
    // through.
    c.SetColour(cel ? 0xffffff : 0xfff0a0, cel ? 0.55 : 0.35);
    cairo_fill_preserve(c.cr());
    cairo_set_line_width(c.cr(), 2);
    c.SetColour(house::kGoldLight);
    cairo_stroke(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

template <int32_t B>
ArtPicture Highlight() {
  return DrawMapHighlight(B);
}

ArtPicture DrawMapMarker() {
  ArtPicture p;
  for (const Region& r : kRegions) {
    Canvas c(kPlanW, kPlanH);
    // Near the upper right corner of the region, clear of the name in its middle: for the first
    // region at x = 33, y = 11.
    const double x = r.x + r.w - 8, y = r.y + 8;
    Glow(c, x, y, 7, 0xffffff, 0.8);
    Ellipse(c.cr(), x, y, 3.5, 3.5);
    Fill(c, 0xff2020);
    p.Add(c.ToImage());
  }
  return p;
}

constexpr const char* kLabelNames[10] = {"Blackjack", "Craps",   "Horse Racing",  "Keno",        "Pai Gow Poker",
                                         "Poker",     "Roulette", "Slot Machines", "Video Poker", "You Are Here"};

ArtPicture DrawMapLabel(int32_t label) {
  ArtPicture p;
  // "You Are Here" has a narrower cel than the nine games. The catalogue repeats both widths, so
  // they must be changed there as well.
  const int32_t w = label == 9 ? 70 : 86, h = 11;
  for (int32_t cel = 0; cel < 2; ++cel) {
    Canvas c(w, h);
    // Cel 0 is dim text on nothing, cel 1 bright text on a faint gold bar, in the same place so
    // that the words do not move when the label lights up.
    if (cel) {
      c.RoundedRect(0, 0, w, h, 3);
      Fill(c, house::kGold, 0.3);
    }
    Text(c, house::kSansBold, 9, 2, 9, kLabelNames[label], cel ? 0xfff0a0 : 0x8a7a9a, false);
    p.Add(c.ToImage());
  }
  return p;
}

template <int32_t L>
ArtPicture Label() {
  return DrawMapLabel(L);
}

// ---- first choice, credits, end, intro ------------------------------------------------

void DrawVelvet(Canvas& c) {
  // Covers the whole canvas, so it has to be the first thing painted on a screen. The faint dark
  // stripes over the gradient suggest folds.
  c.Rect(0, 0, kW, kH);
  c.SetRadial(kW / 2.0, kH / 2.0, 420, {{0, 0x4a1a5a}, {1, 0x10041a}});
  cairo_fill(c.cr());
  for (int32_t k = 0; k < 24; ++k) {
    const double x = k * 28.0;
    c.Rect(x, 0, 14, kH);
    Fill(c, 0x000000, 0.08);
  }
}

ArtPicture DrawChoiceScreen() {
  Canvas c(kW, kH);
  DrawVelvet(c);
  house::DrawGildedText(c, house::kSerifBoldItalic, 54, kW / 2.0, 96, "Tavlo Casino", true, 2.5);
  Text(c, house::kSerifBold, 20, kW / 2.0, 140, "Where would you like to play tonight?", 0xf0e0ff);
  for (int32_t k = 0; k < 5; ++k) house::DrawChip(c, 120 + k * 100, 440, 16, k % 2 ? house::kChipRed : 0x1d4fb8);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// Each button's place on the screen is part of its cel. Room0Minus1::Init() can therefore put both
// buttons at 0, 0 although they share one picture.
constexpr int32_t kChoiceX[2] = {80, 340}, kChoiceY = 170, kChoiceW = 220, kChoiceH = 190;

ArtPicture DrawChoiceButtons() {
  // Cels come out as choice * 2 + pressed: 0 and 1 for the casino, 2 and 3 for online play.
  // kChoiceCels in SpecialRooms.cpp counts on this order.
  ArtPicture p;
  for (int32_t choice = 0; choice < 2; ++choice)
    for (int32_t pressed = 0; pressed < 2; ++pressed) {
      Canvas c(kChoiceW, kChoiceH);
      cairo_t* cr = c.cr();
      // Added to nearly everything on the face, so that a pressed button seems to move 2 pixels
      // down and to the right.
      const double d = pressed ? 2 : 0;
      c.RoundedRect(4 + d, 4 + d, kChoiceW - 8, kChoiceH - 8, 14);
      c.SetGradient(0, 0, 0, kChoiceH, {{0, pressed ? 0x3a1a4au : 0x5b2d8eu}, {1, pressed ? 0x12061au : 0x240a36u}});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 3);
      c.SetColour(pressed ? house::kGoldLight : house::kGold);
      cairo_stroke(cr);
      if (choice == 0) {
        // Cards and chips: the casino floor. Three cards fanned from a
        // point below them, each showing its corner index and a large pip.
        static constexpr struct {
          const char* rank;
          int suit;
          uint32_t colour;
        } kFan[3] = {{"Q", house::kSuitDiamonds, 0xc01010}, {"K", house::kSuitClubs, 0x101010},
                     {"A", house::kSuitSpades, 0x101010}};
        for (int32_t k = 0; k < 3; ++k) {
          cairo_save(cr);
          cairo_translate(cr, kChoiceW / 2.0 + d, 122 + d);
          // Cards turn by -0.32, 0 and 0.32 radians about a common point and are then moved 50 up
          // along their own axis, which makes the fan. With the move before the turn they would
          // spin in place on top of each other.
          cairo_rotate(cr, (k - 1) * 0.32);
          cairo_translate(cr, 0, -50);
          c.RoundedRect(-21, -29, 42, 58, 4);
          c.SetColour(0x000000, 0.35);
          cairo_set_line_width(cr, 2.5);
          cairo_stroke_preserve(cr);
          Fill(c, 0xfbf8f0);
          c.RoundedRect(-21, -29, 42, 58, 4);
          cairo_set_line_width(cr, 0.8);
          c.SetColour(0x8a8070);
          cairo_stroke(cr);
          Text(c, house::kSerifBold, 13, -14.5, -15, kFan[k].rank, kFan[k].colour);
          // Place and size of two pips in the card's own coordinates: a small one under the rank
          // in the corner, and a large one near the middle.
          for (const auto& [x, y, size] : {std::array<double, 3>{-14.5, -5, 8}, std::array<double, 3>{3, 8, 22}}) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Clears the path so that the pip's outline does not start from a leftover point.
            cairo_new_path(cr);
            house::SuitPath(cr, kFan[k].suit, size);
            Fill(c, kFan[k].colour);
            cairo_restore(cr);
          }
          cairo_restore(cr);
        }
        house::DrawChip(c, 60 + d, 110 + d, 16, house::kChipRed);
        house::DrawChip(c, 160 + d, 112 + d, 16, 0x1f8a47);
        Text(c, house::kSerifBold, 26, kChoiceW / 2.0 + d, 152 + d, "Casino", house::kGoldLight);
        Text(c, house::kSans, 12, kChoiceW / 2.0 + d, 172 + d, "Walk in and take a seat", 0xe0d0f0);
      } else {
        // A globe of lights: play online.
        Ellipse(cr, kChoiceW / 2.0 + d, 78 + d, 44, 44);
        c.SetRadial(kChoiceW / 2.0 - 12, 64, 60, {{0, 0x6ab0ff}, {1, 0x10307a}});
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        for (int32_t k = -2; k <= 2; ++k) {
          // Narrower ellipses look like meridians of a turning globe. Their half widths are 44,
          // about 36 and about 16; k and -k give the same ellipse, so the outer two are drawn
          // twice and look stronger. The values of k keep the cosine away from 0, which would be
          // an impossible scale.
          Ellipse(cr, kChoiceW / 2.0 + d, 78 + d, 44 * std::cos(k * 0.6), 44);
          c.SetColour(0xffffff, 0.5);
          cairo_stroke(cr);
          c.Rect(kChoiceW / 2.0 - 44 + d, 78 + d + k * 16, 88, 1);
          Fill(c, 0xffffff, 0.4);
        }
        Text(c, house::kSerifBold, 26, kChoiceW / 2.0 + d, 152 + d, "Play Online", house::kGoldLight);
        Text(c, house::kSans, 12, kChoiceW / 2.0 + d, 172 + d, "Meet players at the tables", 0xe0d0f0);
      }
      p.Add(c.ToImage(), kChoiceX[choice], kChoiceY);
    }
  return p;
}

ArtPicture DrawChoiceAnimation() {
  // Marquee bulbs chasing round the title.
  ArtPicture p;
  constexpr int32_t kCels = 6;
  for (int32_t cel = 0; cel < kCels; ++cel) {
    Canvas c(500, 100);
    int32_t n = 0;
    auto bulb = [&](double x, double y) {
      // `n` counts bulbs round the frame across all four loops, and every third is lit. Adding the
      // cel moves the lights back by one bulb per cel: bulbs 0 and 3 in cel 0, bulbs 2 and 5 in
      // cel 1. Six cels run through the pattern twice, so the cycle closes without a jump.
      const bool lit = (n++ + cel) % 3 == 0;
      Glow(c, x, y, lit ? 6 : 3, lit ? 0xfff6c0 : 0xa08040, lit ? 1 : 0.6);
    };
    // The four sides are walked clockwise. The vertical runs start at 22 and 78, one step in from
    // the corners, which the horizontal rows already fill.
    for (double x = 6; x <= 494; x += 16) bulb(x, 6);
    for (double y = 22; y <= 78; y += 16) bulb(494, y);
    for (double x = 494; x >= 6; x -= 16) bulb(x, 94);
    for (double y = 78; y >= 22; y -= 16) bulb(6, y);
    p.Add(c.ToImage(), 70, 32);
  }
  return p;
}

ArtPicture DrawShowAgainBox() {
  // The check box's eight cels: unchecked normal, pressed, disabled, hover; then checked.
  ArtPicture p;
  for (int32_t checked = 0; checked < 2; ++checked)
    for (int32_t state = 0; state < 4; ++state) {
      Canvas c(280, 20);
      // The box is drawn pixel by pixel, then bevelled with the dark side first so that it looks
      // sunken. The tick and the text follow on the same cel, so the words change colour with the
      // box.
      c.FillPixels(1, 2, 16, 16, state == 2 ? 0x808080 : 0xffffff);
      c.Bevel(1, 2, 16, 16, 2, house::kDark, house::kHighlight);
      if (checked) {
        cairo_t* cr = c.cr();
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, 5, 10);
        cairo_line_to(cr, 8, 14);
        cairo_line_to(cr, 14, 5);
        c.SetColour(state == 2 ? 0x505050 : 0x101010);
        cairo_stroke(cr);
      }
      Text(c, house::kSansBold, 13, 24, 15, "Show this screen when the casino opens",
           state == 3 || state == 1 ? house::kGoldLight : 0xf0e0ff, false);
      p.Add(c.ToImage(), 184, 400);
    }
  return p;
}

// The opening through which the roll is seen. RoomCredits puts the 290 wide roll at x = 325, so it
// spans 325 to 615 within the window's 315 to 615, and its start at y = 400 lies 20 above the
// window's lower edge.
constexpr int32_t kRollWindowX = 315, kRollWindowY = 60, kRollWindowW = 300, kRollWindowH = 360;

void DrawCreditsFrame(Canvas& c) {
  // Used for both the room's picture and the mask in front of the roll. Sharing the code makes the
  // two match pixel for pixel, so the mask does not show as a separate layer.
  DrawVelvet(c);
  house::DrawGildedText(c, house::kSerifBoldItalic, 38, 160, 110, "Tavlo", true, 2);
  house::DrawGildedText(c, house::kSerifBoldItalic, 38, 160, 156, "Casino", true, 2);
  for (int32_t k = 0; k < 5; ++k) house::DrawChip(c, 100 + k * 30, 260 - k * 6, 18, k % 2 ? house::kChipRed : 0x1d4fb8);
  Text(c, house::kSans, 12, 160, 430, "Click to return to the casino", 0xc0b0d0);
  c.RoundedRect(kRollWindowX - 6, kRollWindowY - 6, kRollWindowW + 12, kRollWindowH + 12, 10);
  c.SetColour(house::kGold);
  cairo_set_line_width(c.cr(), 4);
  cairo_stroke(c.cr());
}

ArtPicture DrawCreditsBackground() {
  Canvas c(kW, kH);
  DrawCreditsFrame(c);
  // The same dark colour as in the fades, which lets the roll seem to dissolve into the
  // background.
  c.Rect(kRollWindowX, kRollWindowY, kRollWindowW, kRollWindowH);
  Fill(c, 0x0a0410);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawCreditsMask() {
  // The frame again with the window cut out: the roll shows only inside it.
  Canvas c(kW, kH);
  DrawCreditsFrame(c);
  // This operator erases to transparent where other fills add colour. It stays in force on this
  // canvas, so nothing may be painted after the window is cut.
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
  c.Rect(kRollWindowX, kRollWindowY, kRollWindowW, kRollWindowH);
  cairo_fill(c.cr());
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawCreditsFades() {
  Canvas c(kW, kH);
  c.Rect(kRollWindowX, kRollWindowY, kRollWindowW, 40);
  // Opaque at the window's edge and clear 40 pixels inside; the lower strip mirrors it. With
  // priority 20 this layer lies over the roll and under the mask, so lines fade in and out at the
  // edges.
  c.SetGradient(0, kRollWindowY, 0, kRollWindowY + 40, {{0, 0x0a0410, 1}, {1, 0x0a0410, 0}});
  cairo_fill(c.cr());
  c.Rect(kRollWindowX, kRollWindowY + kRollWindowH - 40, kRollWindowW, 40);
  c.SetGradient(0, kRollWindowY + kRollWindowH - 40, 0, kRollWindowY + kRollWindowH,
                {{0, 0x0a0410, 0}, {1, 0x0a0410, 1}});
  cairo_fill(c.cr());
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawCreditsRoll() {
  struct Line {
    const char* text;
    int32_t kind;  // 0 heading, 1 name, 2 gap
  };
  static const Line kLines[] = {
      {"Tavlo Casino 4", 0},          {"", 2},
      {"Game Design", 0},             {"The Tavlo Team", 1},          {"", 2},
      {"Programming", 0},             {"Platform and Framework", 1},  {"Casino Core", 1},
      {"Table Games", 1},             {"Players and the Floor", 1},   {"", 2},
      {"Art", 0},                     {"Drawn by the data build", 1}, {"from our own source", 1},
      {"", 2},                        {"Music", 0},                   {"Composed as note data", 1},
      {"played by the house band", 1}, {"", 2},
      {"Voices", 0},                  {"The casino's characters", 1}, {"", 2},
      {"Testing", 0},                 {"Every script, every table", 1}, {"", 2},
      {"Special Thanks", 0},          {"Everyone who sat down", 1},   {"at our tables", 1},
      {"", 2},                        {"Good luck!", 0},
  };
  constexpr int32_t kRollW = 290;
  int32_t height = 20;
  // Has to agree with the steps in the drawing loop below: a heading moves on 28 + 6 = 34, a name
  // 20 + 4 = 24, a gap 20. If they differ, the last lines are cut off or empty space is left
  // before the roll starts again. Both begin at 20.
  for (const Line& l : kLines) height += l.kind == 0 ? 34 : l.kind == 1 ? 24 : 20;
  Canvas c(kRollW, height);
  double y = 20;
  for (const Line& l : kLines) {
    if (l.kind == 0) {
      // Part of the step comes before the text, since y is where the line stands, and the rest
      // after it as space below.
      y += 28;
      house::DrawGildedText(c, house::kSerifBold, 24, kRollW / 2.0, y, l.text, true, 1);
      y += 6;
    } else if (l.kind == 1) {
      y += 20;
      Text(c, house::kSans, 17, kRollW / 2.0, y, l.text, 0xf0e8ff);
      y += 4;
    } else {
      y += 20;
    }
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawEndSplash(int32_t which) {
  Canvas c(kW, kH);
  DrawVelvet(c);
  cairo_t* cr = c.cr();
  // 0 draws chips, 1 the wheel, and any other number the dice. The words are painted after all
  // three, so they read alike on each splash.
  if (which == 0) {
    for (int32_t k = 0; k < 12; ++k)
      house::DrawChip(c, 120 + (k % 6) * 80, 330 + (k / 6) * 60, 24, k % 3 == 0 ? house::kChipRed : k % 3 ? 0x1d4fb8 : 0x1f8a47);
  } else if (which == 1) {
    const double cx = kW / 2.0, cy = 320;
    for (int32_t k = 0; k < 37; ++k) {
      cairo_move_to(cr, cx, cy);
      cairo_arc(cr, cx, cy, 110, k * 2 * M_PI / 37, (k + 1) * 2 * M_PI / 37);
      cairo_close_path(cr);
      // 37 pockets, as on a wheel with a single zero: pocket 0 is green, then red and black
      // alternate from 1 to 36, which is black, so no two neighbours match.
      Fill(c, k == 0 ? 0x1f8a47 : k % 2 ? 0xb01020 : 0x101010);
    }
    Ellipse(cr, cx, cy, 60, 60);
    c.SetRadial(cx - 10, cy - 10, 70, {{0, 0xc08a40}, {1, 0x5a3a10}});
    cairo_fill(cr);
    Glow(c, cx + 80, cy - 50, 8, 0xffffff, 1);
  } else {
    for (int32_t k = 0; k < 2; ++k) {
      cairo_save(cr);
      cairo_translate(cr, 260 + k * 120, 320);
      // The two dice lean in opposite directions. Body and pips are drawn under the same matrix,
      // so the pips turn with the die.
      cairo_rotate(cr, k ? 0.3 : -0.2);
      c.RoundedRect(-40, -40, 80, 80, 12);
      Fill(c, 0xf0f0f0);
      for (int32_t d = 0; d < (k ? 5 : 6); ++d) {
        static const double kPips[6][2] = {{-20, -20}, {20, 20}, {0, 0}, {20, -20}, {-20, 20}, {-20, 0}};
        Ellipse(cr, kPips[d][0], kPips[d][1], 6, 6);
        Fill(c, 0xb01020);
      }
      cairo_restore(cr);
    }
  }
  house::DrawGildedText(c, house::kSerifBoldItalic, 40, kW / 2.0, 110, "Thank you for playing", true, 2);
  house::DrawGildedText(c, house::kSerifBoldItalic, 52, kW / 2.0, 176, "Tavlo Casino", true, 2.5);
  Text(c, house::kSerifBold, 18, kW / 2.0, 460, "Come back soon - your seat is waiting.", 0xf0e0ff);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

template <int32_t W>
ArtPicture EndSplash() {
  return DrawEndSplash(W);
}

ArtPicture DrawBlack() {
  Canvas c(kW, kH);
  c.Rect(0, 0, kW, kH);
  Fill(c, 0x000000);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawSpeechTestRoom() {
  Canvas c(kW, kH);
  c.Rect(0, 0, kW, kH);
  c.SetGradient(0, 0, 0, kH, {{0, 0x2a3040}, {1, 0x10141c}});
  cairo_fill(c.cr());
  c.Rect(0, 260, kW, 220);
  Fill(c, 0x000000, 0.25);
  house::DrawGildedText(c, house::kSerifBold, 22, kW / 2.0, 34, "Character Speech Test", true, 1.2);
  // The captions belong under the numbers that RoomChar::Init() places at x = 20 and x = 110, y =
  // 425. If those move, the words have to follow.
  Text(c, house::kSans, 12, 60, 446, "Group", 0xc0c8d8);
  Text(c, house::kSans, 12, 150, 446, "Line", 0xc0c8d8);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// A workbench button: normal, pressed, disabled, hover.
ArtPicture DrawBenchButton(uint32_t colour) {
  // The face carries no words, as the room gives each button its label; one picture can thus serve
  // all the grey buttons.
  ArtPicture p;
  constexpr int32_t kBw = 82, kBh = 22;
  for (int32_t state = 0; state < 4; ++state) {
    Canvas c(kBw, kBh);
    const uint32_t face = state == 2 ? 0x808080 : state == 3 ? MixColour(colour, 0xffffff, 0.25) : colour;
    c.FillPixels(0, 0, kBw, kBh, face);
    // Exchanging the light and dark edges makes the pressed button look sunken. The other three
    // states keep the raised edge and differ in the colour of the face.
    if (state == 1) c.Bevel(0, 0, kBw, kBh, 2, house::kDark, house::kHighlight);
    else c.Bevel(0, 0, kBw, kBh, 2, house::kHighlight, house::kDark);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawBenchButtonGrey() { return DrawBenchButton(house::kFace); }
ArtPicture DrawBenchButtonGold() { return DrawBenchButton(house::kGold); }

// ---- the catalogue -----------------------------------------------------------------

#define FLOOR_AREA(area, picture, spots, title)                                                   \
  ArtPictureEntry(picture, "Casino floor: " title, {1, 1, kW, kH}, Area<area>),                   \
      ArtPictureEntry(area, "Hot-spot shapes: " title, {1, spots, 0, 0}, Shapes<area>)
// Number and template argument come from the same n, so the picture listed and the prop searched
// for cannot drift apart.
#define GLINT(n) ArtPictureEntry(n, "Ambient glint", {1, 6, 24, 24}, Glint<n>)

// The second figure in the braces goes with the number of cels that the function adds, such as 6
// for a glint or 9 for the map's regions, and the last two with the cel's size, with 0 where it
// varies or depends on the content. Whoever changes a drawing's cels or size must change its row
// too. The hot-spot shapes of an area are listed under the area's own number.
const ArtEntry kFloorArt[] = {
    FLOOR_AREA(1201, 1182, 44, "slots and video poker"),
    FLOOR_AREA(1202, 90080, 4, "race book"),
    FLOOR_AREA(1203, 1052, 8, "grand entrance"),
    FLOOR_AREA(1204, 1133, 11, "high stakes"),
    FLOOR_AREA(1205, 1166, 14, "craps and roulette"),
    FLOOR_AREA(1206, 1158, 15, "keno lounge"),
    FLOOR_AREA(1207, 1151, 20, "blackjack and pai gow"),
    FLOOR_AREA(1229, 1228, 4, "poker room"),
    GLINT(1183), GLINT(1184), GLINT(1185), GLINT(1186), GLINT(1188), GLINT(1189), GLINT(1190), GLINT(1191),
    GLINT(1192), GLINT(1193), GLINT(1194), GLINT(1195), GLINT(1196), GLINT(1197), GLINT(1198), GLINT(1199),
    GLINT(1200), GLINT(1095), GLINT(1096), GLINT(1097), GLINT(1098), GLINT(1099), GLINT(1100), GLINT(1101),
    GLINT(1102), GLINT(1103), GLINT(1104), GLINT(1105), GLINT(1106), GLINT(1107), GLINT(1108), GLINT(1109),
    GLINT(1110), GLINT(1111), GLINT(1112), GLINT(1113), GLINT(1114), GLINT(1115), GLINT(1116), GLINT(1117),
    GLINT(1118), GLINT(1119), GLINT(1120), GLINT(1121), GLINT(1122), GLINT(1134), GLINT(1135), GLINT(1136),
    GLINT(1137), GLINT(1138), GLINT(1139), GLINT(1140), GLINT(1141), GLINT(1142), GLINT(1143), GLINT(1144),
    GLINT(1145), GLINT(1146), GLINT(1147), GLINT(1148), GLINT(1149), GLINT(1150), GLINT(1167), GLINT(1168),
    GLINT(1169), GLINT(1170), GLINT(1171), GLINT(1172), GLINT(1173), GLINT(1174), GLINT(1175), GLINT(1159),
    GLINT(1160), GLINT(1161), GLINT(1162), GLINT(1163), GLINT(1164), GLINT(1165), GLINT(1152), GLINT(1153),
    GLINT(1154), GLINT(1155), GLINT(1156), GLINT(1157),
    ArtPictureEntry(floorres::kPicHorseRaceCycle, "Race book: the race on the big screen", {1, 8, 0, 0}, DrawRaceCycle),
    ArtPictureEntry(floorres::kPicSurprise, "Slots area: the painting's surprise", {1, 10, 120, 120}, DrawSurprise),
    ArtPictureEntry(floorres::kPicMapPanel, "Map: panel", {1, 1, kMapW, kMapH}, DrawMapPanel),
    ArtPictureEntry(floorres::kPicMapPlan, "Map: floor plan", {1, 1, kPlanW, kPlanH}, DrawMapPlan),
    ArtPictureEntry(floorres::kPicMapRegions, "Map: region shapes", {1, 9, kPlanW, kPlanH}, DrawMapRegions),
    ArtPictureEntry(floorres::kPicMapMarker, "Map: you-are-here marker", {1, 9, kPlanW, kPlanH}, DrawMapMarker),
    ArtPictureEntry(1233, "Map: blackjack highlight", {1, 2, kPlanW, kPlanH}, Highlight<6>),
    ArtPictureEntry(1234, "Map: keno lounge highlight", {1, 2, kPlanW, kPlanH}, Highlight<5>),
    ArtPictureEntry(1235, "Map: craps and roulette highlight", {1, 2, kPlanW, kPlanH}, Highlight<4>),
    ArtPictureEntry(1236, "Map: slots highlight", {1, 2, kPlanW, kPlanH}, Highlight<3>),
    ArtPictureEntry(1237, "Map: poker highlight", {1, 2, kPlanW, kPlanH}, Highlight<2>),
    ArtPictureEntry(1238, "Map: race book highlight", {1, 2, kPlanW, kPlanH}, Highlight<1>),
    ArtPictureEntry(1239, "Map: entrance highlight", {1, 2, kPlanW, kPlanH}, Highlight<8>),
    ArtPictureEntry(1240, "Map: high stakes highlight", {1, 2, kPlanW, kPlanH}, Highlight<7>),
    ArtPictureEntry(1241, "Map: keno room highlight", {1, 2, kPlanW, kPlanH}, Highlight<0>),
    ArtPictureEntry(1217, "Map label: blackjack", {1, 2, 86, 11}, Label<0>),
    ArtPictureEntry(1218, "Map label: craps", {1, 2, 86, 11}, Label<1>),
    ArtPictureEntry(1225, "Map label: horse racing", {1, 2, 86, 11}, Label<2>),
    ArtPictureEntry(1219, "Map label: keno", {1, 2, 86, 11}, Label<3>),
    ArtPictureEntry(1220, "Map label: pai gow poker", {1, 2, 86, 11}, Label<4>),
    ArtPictureEntry(1221, "Map label: poker", {1, 2, 86, 11}, Label<5>),
    ArtPictureEntry(1222, "Map label: roulette", {1, 2, 86, 11}, Label<6>),
    ArtPictureEntry(1223, "Map label: slot machines", {1, 2, 86, 11}, Label<7>),
    ArtPictureEntry(1224, "Map label: video poker", {1, 2, 86, 11}, Label<8>),
    ArtPictureEntry(floorres::kPicMapLabelHere, "Map label: you are here", {1, 2, 70, 11}, Label<9>),
    ArtPictureEntry(floorres::kPicChoiceScreen, "First choice: screen", {1, 1, kW, kH}, DrawChoiceScreen),
    ArtPictureEntry(floorres::kPicChoiceButtons, "First choice: casino and online buttons", {1, 4, kChoiceW, kChoiceH},
                    DrawChoiceButtons),
    ArtPictureEntry(floorres::kPicChoiceAnimation, "First choice: marquee lights", {1, 6, 500, 100}, DrawChoiceAnimation),
    ArtPictureEntry(floorres::kPicChoiceShowAgain, "First choice: show-again box", {1, 8, 280, 20}, DrawShowAgainBox),
    ArtPictureEntry(floorres::kPicCreditsFrame, "Credits: room", {1, 1, kW, kH}, DrawCreditsBackground),
    ArtPictureEntry(floorres::kPicCreditsRoll, "Credits: the roll", {1, 1, 290, 0}, DrawCreditsRoll),
    ArtPictureEntry(floorres::kPicCreditsOverlayTop, "Credits: frame over the roll", {1, 1, kW, kH}, DrawCreditsMask),
    ArtPictureEntry(floorres::kPicCreditsOverlayBottom, "Credits: window fades", {1, 1, kW, kH}, DrawCreditsFades),
    ArtPictureEntry(floorres::kPicEndSplashFirst, "End screen: chips", {1, 1, kW, kH}, EndSplash<0>),
    ArtPictureEntry(floorres::kPicEndSplashFirst + 1, "End screen: wheel", {1, 1, kW, kH}, EndSplash<1>),
    ArtPictureEntry(floorres::kPicEndSplashFirst + 2, "End screen: dice", {1, 1, kW, kH}, EndSplash<2>),
    ArtPictureEntry(floorres::kPicIntroBlack, "Intro: black", {1, 1, kW, kH}, DrawBlack),
    ArtPictureEntry(floorres::kPicSpeechTestRoom, "Speech test room", {1, 1, kW, kH}, DrawSpeechTestRoom),
    ArtPictureEntry(floorres::kPicSpeechTestButton, "Speech test room: button", {1, 4, 82, 22}, DrawBenchButtonGrey),
    ArtPictureEntry(floorres::kPicSpeechTestPlayButton, "Speech test room: Play button", {1, 4, 82, 22},
                    DrawBenchButtonGold),
};

}  // namespace

ART_CATALOGUE(floor, kFloorArt);
