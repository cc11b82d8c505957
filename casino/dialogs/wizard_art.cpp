// Art catalogue of the setup wizard: the left side's picture of each page (a
// framed casino scene: the welcome marquee, characters at a table, the spinning
// wheel and a stopwatch, a hand with the strategy card, the winnings) and the
// closing confetti with the casino's rosette.

#include <cmath>
#include <string>

#include "casino/dialogs/WizardArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"
#include "tools/data/PersonFigure.h"

namespace {

using namespace house;

// Shared size of the five page pictures. GiltFrame and Backdrop draw to these bounds, so they fit
// only a canvas of exactly kW by kH; the closing picture has a size of its own and uses neither.
constexpr int32_t kW = kWizardPictureW, kH = kWizardPictureH;
// Width of the gilt border. GiltFrame is painted after the scene and covers this margin, so
// curtains, chips or glows may run under it without being clipped.
constexpr int32_t kFrame = 6;

// Fills one line of text in a flat colour. `x` is the start of the text, or its middle when
// `centred` is set. The current transform applies, which is how Card gets its turned corner ranks.
void Lettering(Canvas& c, const char* face, double size, double x, double y, const std::string& text, uint32_t colour,
               double alpha = 1.0, bool centred = false) {
  // Cairo keeps an unfilled path and its current point between calls; without this reset a
  // leftover outline would be filled together with the letters.
  cairo_new_path(c.cr());
  // Centring moves the start left by half the measured width: a text 60 wide centred on x = 90
  // starts at 60. Face and size must match those given to TextPath or the centre drifts.
  const double dx = centred ? Canvas::TextWidth(face, size, text) / 2 : 0;
  c.TextPath(face, size, x - dx, y, text);
  c.SetColour(colour, alpha);
  cairo_fill(c.cr());
}

/// The scene's backdrop inside a gilt frame: a radial glow from `glow` to
/// `deep`, with the frame's bevels drawn afterwards by Frame().
void Backdrop(Canvas& c, uint32_t glow, uint32_t deep, double gx, double gy) {
  // The fill spans the whole canvas in opaque colours, so it has to come before anything else in a
  // scene. The glow has its centre at (gx, gy) and reaches `deep` at nine tenths of the picture's
  // height.
  c.Rect(0, 0, kW, kH);
  c.SetRadial(gx, gy, kH * 0.9, {{0, glow}, {1, deep}});
  cairo_fill(c.cr());
}

/// A gilt picture frame and a caption plate at the bottom.
void GiltFrame(Canvas& c, const char* caption) {
  cairo_t* cr = c.cr();
  // With the even-odd rule a point inside both rectangles counts as outside, so one fill paints
  // just the 6-pixel ring and leaves the scene visible through the middle.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.Rect(0, 0, kW, kH);
  c.Rect(kFrame, kFrame, kW - 2 * kFrame, kH - 2 * kFrame);
  c.SetGradient(0, 0, kW, kH, {{0, kGoldLight}, {0.35, kGold}, {0.7, kGoldDark}, {1, kGold}});
  cairo_fill(cr);
  // The fill rule stays on the context until it is changed, so the default goes back before the
  // plate and the caption's letters are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  c.Bevel(0, 0, kW, kH, 1, kGoldLight, kGoldDark);
  c.Bevel(kFrame - 1, kFrame - 1, kW - 2 * kFrame + 2, kH - 2 * kFrame + 2, 1, kGoldDark, kGoldLight);
  // A null caption gives a bare frame without a plate.
  if (!caption) return;
  // The plate follows the caption's width with 9 pixels to spare on each side. Nothing wraps or
  // shrinks, so a caption has to fit inside the frame on one line. The plate is 19 high and ends 7
  // pixels above the frame's inner edge.
  const double w = Canvas::TextWidth(kSerifBold, 12, caption) + 18;
  const double x = (kW - w) / 2, y = kH - kFrame - 26;
  c.RoundedRect(x, y, w, 19, 3);
  c.SetGradient(0, y, 0, y + 19, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill_preserve(cr);
  c.SetColour(kGoldDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Lettering(c, kSerifBold, 12, kW / 2.0, y + 14, caption, 0x2a1802, 1.0, true);
}

/// A suit's symbol centred at (x, y), `size` pixels high, filled in `ink`.
void SuitMark(Canvas& c, CardSuit suit, double x, double y, double size, uint32_t ink) {
  cairo_t* cr = c.cr();
  // The path is built under a translation that is undone before the fill. Cairo stores path points
  // already transformed and does not roll the path back on restore, so the shape stays at (x, y)
  // while the drawing state returns to the caller's.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  SuitPath(cr, suit, size);
  cairo_restore(cr);
  c.SetColour(ink);
  cairo_fill(cr);
}

/// A playing card at (x, y) turned by `angle`: rank and suit in the corners
/// and a large suit in the middle.
void Card(Canvas& c, double x, double y, double angle, const char* rank, CardSuit suit, double scale = 1.0) {
  // The origin is moved to the card's middle, so (x, y) is its centre and both the turn and the
  // scale pivot there. A scale of 0.8 makes the 42 by 60 card 33.6 by 48, with its lettering
  // reduced alike.
  cairo_t* cr = c.cr();
  constexpr double kCw = 42, kCh = 60;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  // The shadow goes down first, and in the card's own turned coordinates, so its offset rotates
  // with the card.
  c.RoundedRect(-kCw / 2 + 1.5, -kCh / 2 + 2, kCw, kCh, 4);
  c.SetColour(0x000000, 0.35);
  cairo_fill(cr);
  c.RoundedRect(-kCw / 2, -kCh / 2, kCw, kCh, 4);
  c.SetGradient(0, -kCh / 2, 0, kCh / 2, {{0, 0xffffff}, {1, 0xece8dc}});
  cairo_fill_preserve(cr);
  c.SetColour(0x8a8070);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  const bool red = suit == kSuitHearts || suit == kSuitDiamonds;
  const uint32_t ink = red ? 0xc0101c : 0x141414;
  // The second pass turns the canvas half a circle about the centre, so the same coordinates land
  // in the opposite corner upside down. The small suit at (-13, -11) therefore reappears at (13,
  // 11).
  for (int32_t corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    if (corner) cairo_rotate(cr, M_PI);
    const double w = Canvas::TextWidth(kSansBold, 11, rank);
    // The rank is centred by hand on the column 8 pixels in from the card's edge, so the wider
    // "10" stays in line with the suit below it, just like a single letter.
    Lettering(c, kSansBold, 11, -kCw / 2 + 8 - w / 2, -kCh / 2 + 12, rank, ink);
    SuitMark(c, suit, -kCw / 2 + 8, -kCh / 2 + 19, 8, ink);
    cairo_restore(cr);
  }
  SuitMark(c, suit, 0, 0, 22, ink);
  cairo_restore(cr);
}

/// A stack of `count` chips seen from the side and above, its top at (x, y).
void ChipStack(Canvas& c, double x, double y, double r, int32_t count, uint32_t colour) {
  cairo_t* cr = c.cr();
  // Chips are painted from the bottom up so that each covers the one beneath. They lie 0.32 r
  // apart: with r = 14 and five chips the lowest sits 17.92 below `y`. Since `y` is the top, a
  // larger count grows downwards, and stacks with equal `y` line up at their tops.
  for (int32_t i = count - 1; i >= 0; --i) {
    const double cy = y + i * r * 0.32;
    cairo_save(cr);
    // The underside is a circle squashed to 0.42 of its height, lowered by the chip's thickness of
    // 0.18 r. The scale is dropped before filling, as the path is already fixed.
    cairo_translate(cr, x, cy + r * 0.18);
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetColour(MixColour(colour, 0x000000, 0.35));
    cairo_fill(cr);
    c.Rect(x - r, cy, 2 * r, r * 0.18);
    c.SetColour(MixColour(colour, 0x000000, 0.2));
    cairo_fill(cr);
    // Three light marks on the rim, at the middle and 0.6 r to either side. Their width is a fixed
    // 3 pixels whatever the radius.
    for (int32_t k = -1; k <= 1; ++k) {
      c.Rect(x + k * r * 0.6 - 1.5, cy, 3, r * 0.18);
      c.SetColour(0xffffff, 0.85);
      cairo_fill(cr);
    }
  }
  // The full chip face is drawn once, on top, with the same 0.42 squash as the undersides so that
  // the outlines agree. It is outside the loop, so a count of zero still shows one face.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.0, 0.42);
  DrawChip(c, 0, 0, r, colour);
  cairo_restore(cr);
}

/// Sparkles: four-pointed stars of light.
void Sparkle(Canvas& c, double x, double y, double r, double alpha = 0.9) {
  // Each curve has both control points at the centre, which pulls the sides inwards and leaves
  // four sharp tips at distance `r`.
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x, y, x, y, x + r, y);
  cairo_curve_to(cr, x, y, x, y, x, y + r);
  cairo_curve_to(cr, x, y, x, y, x - r, y);
  cairo_curve_to(cr, x, y, x, y, x, y - r);
  cairo_close_path(cr);
  c.SetColour(0xfffbe0, alpha);
  cairo_fill(cr);
}

// Wraps a finished canvas as a picture of a single image, the form that the page entries declare
// through kPage.
ArtPicture One(const Canvas& c) {
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- welcome: the marquee over the casino's doors -------------------------------------

ArtPicture DrawWelcome() {
  // Shapes are laid from back to front, and later ones cover earlier ones. The sign spans y 70 to
  // 140 and so hides the facade's top edge at 112 and the lowest stars.
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x5b2d8e, 0x12041f, kW / 2.0, 70);
  // Night sky with stars over the building.
  for (int32_t i = 0; i < 26; ++i) {
    // Multiples wrapped by fmod scatter the stars without a random generator, so every run gives
    // the same picture. For i = 3 the height is 87.9 mod 60 = 27.9, plus 12, or 39.9; heights stay
    // between 12 and 72.
    const double x = 12 + std::fmod(i * 53.7, kW - 24), y = 12 + std::fmod(i * 29.3, 60);
    c.Rect(x, y, 1.2, 1.2);
    // The sine of the index varies the brightness between 0.1 and 0.9, so no star vanishes or
    // exceeds full opacity.
    c.SetColour(0xffffff, 0.5 + 0.4 * std::sin(i));
    cairo_fill(cr);
  }
  // The facade, its columns and the doors in warm light.
  c.Rect(14, 112, kW - 28, 150);
  c.SetGradient(0, 112, 0, 262, {{0, 0x3a1a52}, {1, 0x1a0a28}});
  cairo_fill(cr);
  for (int32_t i = 0; i < 4; ++i) {
    const double x = 22 + i * 40;
    c.Rect(x, 150, 9, 112);
    c.SetGradient(x, 0, x + 9, 0, {{0, kGoldDark}, {0.5, kGoldLight}, {1, kGoldDark}});
    cairo_fill(cr);
  }
  // Doors share the columns' pitch of 40. The first spans 34 to 60, between a column ending at 31
  // and the next starting at 62; changing one pitch alone would push doors behind or over columns.
  for (int32_t i = 0; i < 3; ++i) {
    const double x = 34 + i * 40;
    c.RoundedRect(x, 176, 26, 86, 12);
    c.SetGradient(0, 176, 0, 262, {{0, 0xffe9a0}, {1, 0xd98a20}});
    cairo_fill(cr);
    c.Rect(x + 12.5, 182, 1, 80);
    c.SetColour(0x8a5a0a, 0.7);
    cairo_fill(cr);
  }
  // The red carpet down the steps.
  cairo_move_to(cr, 72, 262);
  cairo_line_to(cr, 100, 262);
  cairo_line_to(cr, 118, kH - kFrame);
  cairo_line_to(cr, 54, kH - kFrame);
  cairo_close_path(cr);
  c.SetGradient(0, 262, 0, kH, {{0, 0xc0141f}, {1, 0x6e0e1c}});
  cairo_fill(cr);
  // The marquee: a gilt sign framed in bulbs.
  const double mx = 18, my = 70, mw = kW - 36, mh = 70;
  c.RoundedRect(mx, my, mw, mh, 8);
  c.SetGradient(0, my, 0, my + mh, {{0, 0x7a0e20}, {1, 0x3a0610}});
  cairo_fill_preserve(cr);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Thirteen bulbs in a row, both ends included, since the spacing divides the width by 12. Each
  // glow fades to nothing at radius 4, the radius of its disc, so no hard rim shows; the two
  // values have to change together.
  for (int32_t i = 0; i <= 12; ++i) {
    const double x = mx + 6 + i * (mw - 12) / 12;
    for (double y : {my + 5, my + mh - 5}) {
      c.SetRadial(x, y, 4, {{0, 0xffffff}, {0.4, 0xffe070}, {1, 0xffb000, 0.0}});
      cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  DrawGildedText(c, kSerifBoldItalic, 24, kW / 2.0, my + 34, "Welcome", true, 1.2);
  DrawGildedText(c, kSerifBold, 13, kW / 2.0, my + 53, "TAVLO CASINO", true, 0.8);
  // A fan of aces and chips on the steps.
  Card(c, 46, 226, -0.35, "A", kSuitSpades, 0.8);
  Card(c, 60, 222, -0.1, "A", kSuitHearts, 0.8);
  ChipStack(c, 130, 236, 13, 4, kChipRed);
  ChipStack(c, 110, 248, 11, 3, 0x198a3c);
  Sparkle(c, 40, 40, 7);
  Sparkle(c, 140, 30, 5);
  GiltFrame(c, "Welcome!");
  return One(c);
}

// --- characters: three players at the blackjack table ---------------------------------

figure::Person Gent() {
  // Only the traits that set a player apart are assigned and the rest keep their defaults: this
  // one leaves the eye colour alone, while the other two set it.
  figure::Person p;
  p.skin = 0xeab08e;
  p.hair = 0x6a5040;
  p.hairStyle = figure::Hair::SlickedBack;
  p.age = 0.55;
  p.build = 34;
  p.clothes = figure::Clothes::Tuxedo;
  p.cloth = 0x181820;
  p.bowTie = true;
  p.mustache = true;
  return p;
}
figure::Person Lady() {
  figure::Person p;
  p.skin = 0xf2c8a8;
  p.hair = 0x8a3418;
  p.hairStyle = figure::Hair::LongStraight;
  p.eyes = 0x3a7a4a;
  p.female = true;
  p.build = 27;
  p.faceW = 10.5;
  p.faceH = 14;
  p.clothes = figure::Clothes::Dress;
  p.cloth = 0x107048;
  p.earrings = true;
  p.lips = 0xb01838;
  p.jewel = figure::Jewel::Pendant;
  return p;
}
figure::Person Cowboy() {
  figure::Person p;
  p.skin = 0x8a5a3a;
  p.hair = 0x141010;
  p.hairStyle = figure::Hair::Curly;
  p.eyes = 0x3a2418;
  p.age = 0.25;
  p.build = 36;
  p.clothes = figure::Clothes::Denim;
  p.cloth = 0x3a5a8a;
  p.beard = figure::Beard::Stubble;
  return p;
}

// Draws a figure with its origin at (x, y). The move comes before the scale, so the position is in
// picture pixels; the other way round, x = 78 at scale 0.86 would land at about 67.
void Seat(Canvas& c, const figure::Person& person, const figure::Pose& pose, double x, double y, double scale) {
  cairo_save(c.cr());
  cairo_translate(c.cr(), x, y);
  cairo_scale(c.cr(), scale, scale);
  figure::DrawSeated(c, person, pose);
  cairo_restore(c.cr());
}

// Speech balloon with its tail ending at (tipX, tipY). The text is centred on one line and not
// measured against `w`, so the caller has to choose a box wide enough.
void Balloon(Canvas& c, double x, double y, double w, double h, double tipX, double tipY, const char* text) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x, y, w, h, 8);
  // The tail is left open: filling closes it implicitly, while stroking draws just its two
  // slanting sides.
  cairo_move_to(cr, x + w * 0.3, y + h - 1);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, x + w * 0.5, y + h - 1);
  c.SetColour(0xffffff);
  cairo_fill_preserve(cr);
  c.SetColour(0x303030);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  c.RoundedRect(x + 1, y + 1, w - 2, h - 2, 7);
  c.SetColour(0xffffff);
  cairo_fill(cr);
  Lettering(c, kSansBold, 10, x + w / 2, y + h / 2 + 4, text, 0x202020, 1.0, true);
}

ArtPicture DrawCharacters() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x6a2a3a, 0x14060c, kW / 2.0, 120);
  // A chandelier's glow and draped curtains.
  for (int32_t side = 0; side < 2; ++side) {
    // Both curtains share one set of offsets. `dir` turns them inwards from whichever frame edge
    // `x0` holds, so the right curtain mirrors the left.
    const double x0 = side ? kW - kFrame : kFrame;
    const double dir = side ? -1 : 1;
    cairo_move_to(cr, x0, kFrame);
    cairo_curve_to(cr, x0 + dir * 40, 40, x0 + dir * 10, 120, x0 + dir * 26, 200);
    cairo_line_to(cr, x0, 200);
    cairo_close_path(cr);
    c.SetGradient(x0, 0, x0 + dir * 30, 0, {{0, 0x6e0e1c}, {1, 0x3a0610}});
    cairo_fill(cr);
  }
  c.SetRadial(kW / 2.0, 28, 40, {{0, 0xfff4c0, 0.9}, {1, 0xffd070, 0.0}});
  cairo_arc(cr, kW / 2.0, 28, 40, 0, 2 * M_PI);
  cairo_fill(cr);
  // Three players seated behind the table, one talking.
  figure::Pose talk;
  talk.mouth = figure::kMouthOpen;
  talk.lookX = 0.2;
  figure::Pose smile;
  smile.mouth = figure::kMouthSmile;
  smile.facesRight = false;
  smile.lookX = 0.5;
  figure::Pose think;
  think.arms = figure::Arms::Chin;
  think.t = 1.0;
  // Order gives the depth: the two players at the back come first, then the nearer one, lower and
  // slightly larger, over them. The table is painted afterwards and hides their lower parts.
  Seat(c, Lady(), smile, 8, 122, 0.86);
  Seat(c, Cowboy(), think, 78, 120, 0.86);
  Seat(c, Gent(), talk, 40, 150, 0.95);
  // The table's padded rail and its felt.
  cairo_move_to(cr, kFrame, 220);
  cairo_curve_to(cr, 50, 206, kW - 50, 206, kW - kFrame, 220);
  cairo_line_to(cr, kW - kFrame, kH - kFrame);
  cairo_line_to(cr, kFrame, kH - kFrame);
  cairo_close_path(cr);
  c.SetGradient(0, 210, 0, kH, {{0, kFeltLight}, {1, kFelt}});
  cairo_fill(cr);
  // The rail repeats the felt's upper edge, because the fill used up that path. The curve starts
  // and ends at y 220 and rises to 209.5 in the middle; if the two copies differ, the rail no
  // longer covers the felt's edge.
  cairo_move_to(cr, kFrame, 220);
  cairo_curve_to(cr, 50, 206, kW - 50, 206, kW - kFrame, 220);
  c.SetColour(0x3a1a08);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // The same curve 3 pixels higher. The 9-pixel rail reaches 4.5 pixels above its line, so this
  // 2-pixel highlight falls within its upper half.
  cairo_move_to(cr, kFrame, 217);
  cairo_curve_to(cr, 50, 203, kW - 50, 203, kW - kFrame, 217);
  c.SetColour(0x8a5a30, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Card(c, 50, 246, -0.15, "K", kSuitClubs, 0.6);
  Card(c, 64, 244, 0.1, "7", kSuitDiamonds, 0.6);
  ChipStack(c, 120, 240, 10, 3, 0x1f4fb0);
  Balloon(c, 60, 96, 96, 24, 84, 136, "Hit me, dealer!");
  GiltFrame(c, "Characters");
  return One(c);
}

// --- animations and speed: the spinning wheel and a stopwatch --------------------------

ArtPicture DrawSpeed() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x1f5a3a, 0x04140a, kW / 2.0, 110);
  // A roulette wheel from above, its pockets blurred by the spin.
  const double cx = kW / 2.0, cy = 108, r = 66;
  cairo_arc(cr, cx, cy, r + 6, 0, 2 * M_PI);
  c.SetGradient(cx - r, cy - r, cx + r, cy + r, {{0, 0x8a5a30}, {0.5, 0x5a3418}, {1, 0x2a1408}});
  cairo_fill(cr);
  constexpr int32_t kPockets = 38;
  for (int32_t i = 0; i < kPockets; ++i) {
    const double a0 = i * 2 * M_PI / kPockets, a1 = (i + 1) * 2 * M_PI / kPockets;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    // Slices 0 and 19 are green and lie half a turn apart; of the others, odd ones are red and
    // even ones black, 18 of each. Slice 0 thus has red on both sides and slice 19 has black on
    // both.
    const uint32_t colour = (i == 0 || i == 19) ? 0x188a3a : (i % 2 ? 0xb0101c : 0x141414);
    c.SetColour(colour);
    cairo_fill(cr);
  }
  // The spin: translucent arcs smear the pockets.
  for (int32_t k = 0; k < 6; ++k) {
    // The smears have radii from 62 down to 47, each starting half a radian further round. They
    // stay outside the hub's radius of about 40.9, which is painted next.
    cairo_arc(cr, cx, cy, r - 4 - k * 3, 0.2 + k * 0.5, 1.7 + k * 0.5);
    c.SetColour(0xffffff, 0.10);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // The hub covers the points of the slices, which all run to the centre, so the pockets remain as
  // a ring.
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  c.SetRadial(cx - 10, cy - 10, r * 0.7, {{0, 0xa06a3a}, {1, 0x4a2a10}});
  cairo_fill(cr);
  // Filling cleared the path, so the circle is traced again for its gold outline.
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The turret's spokes.
  for (int32_t k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2 + 0.4;
    cairo_move_to(cr, cx, cy);
    // The four spokes collect in one path and are stroked together after the loop. The knob drawn
    // next hides the point where they meet.
    cairo_line_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
  }
  c.SetColour(kGoldLight);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
  c.SetRadial(cx - 2, cy - 2, 7, {{0, kGoldLight}, {1, kGoldDark}});
  cairo_fill(cr);
  // The ball racing round the rim with its trail.
  for (int32_t k = 0; k < 8; ++k) {
    // The first dot is the ball; later ones step back along the rim, shrinking to 1.75 and fading
    // to 0.13. Y runs downwards, so smaller angles lie anticlockwise and the ball seems to run
    // clockwise. At k = 9 the opacity would drop below zero, so a longer trail needs gentler
    // steps.
    const double a = -0.9 - k * 0.09;
    cairo_arc(cr, cx + std::cos(a) * (r + 1), cy + std::sin(a) * (r + 1), 4.2 - k * 0.35, 0, 2 * M_PI);
    c.SetColour(0xffffff, 0.9 - k * 0.11);
    cairo_fill(cr);
  }
  // A stopwatch under it.
  const double sx = kW / 2.0, sy = 222, sr = 32;
  // The crown is drawn before the case, whose rim then hides its lowest 2 pixels: the crown ends
  // at y 188 and the rim starts at 186.
  c.Rect(sx - 5, sy - sr - 10, 10, 8);
  c.SetColour(0xc0c4cc);
  cairo_fill(cr);
  cairo_arc(cr, sx, sy, sr + 4, 0, 2 * M_PI);
  c.SetGradient(sx - sr, sy - sr, sx + sr, sy + sr, {{0, 0xf4f6fa}, {0.5, 0x9aa0ac}, {1, 0x4a505c}});
  cairo_fill(cr);
  cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
  c.SetColour(0xfdfbf2);
  cairo_fill(cr);
  for (int32_t k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    cairo_move_to(cr, sx + std::cos(a) * (sr - 3), sy + std::sin(a) * (sr - 3));
    // Every third tick is longer, running from radius 29 in to 23 instead of 26, which marks the
    // quarters of the dial.
    cairo_line_to(cr, sx + std::cos(a) * (sr - (k % 3 ? 6 : 9)), sy + std::sin(a) * (sr - (k % 3 ? 6 : 9)));
  }
  c.SetColour(0x202020);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The hand sweeping, with its motion fan.
  cairo_move_to(cr, sx, sy);
  // Zero angle points right, so minus a quarter turn is twelve o'clock. The wedge sweeps 1.1
  // radians, about 63 degrees, clockwise from there. The hand below repeats the same angle and
  // length so that it lies on the wedge's leading edge.
  cairo_arc(cr, sx, sy, sr - 6, -M_PI / 2, -M_PI / 2 + 1.1);
  cairo_close_path(cr);
  c.SetColour(0xc0101c, 0.18);
  cairo_fill(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, sx + std::cos(-M_PI / 2 + 1.1) * (sr - 6), sy + std::sin(-M_PI / 2 + 1.1) * (sr - 6));
  c.SetColour(0xc0101c);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, sx, sy, 2.5, 0, 2 * M_PI);
  c.SetColour(0x202020);
  cairo_fill(cr);
  // Speed lines beside the watch.
  for (int32_t k = 0; k < 4; ++k) {
    c.RoundedRect(16, sy - 16 + k * 10, 26 - k * 4, 3, 1.5);
    c.SetColour(kGoldLight, 0.75);
    cairo_fill(cr);
  }
  GiltFrame(c, "Speed");
  return One(c);
}

// --- tutorials: a hand of blackjack and the strategy card -----------------------------

ArtPicture DrawTutorials() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, kFeltLight, 0x03240f, kW / 2.0, 150);
  // The felt's printed arc.
  cairo_arc(cr, kW / 2.0, -40, 150, 0.3 * M_PI, 0.7 * M_PI);
  c.SetColour(kGoldLight, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Lettering(c, kSerifBold, 10, kW / 2.0, 126, "BLACKJACK PAYS 3 TO 2", kGoldLight, 0.7, true);
  // The strategy card: a grid of hit, stand and double cells.
  const double gx = 22, gy = 24, cell = 12.8;
  // The card's size follows from the cell: 10 x 12.8 + 12 = 140 wide and 6 x 12.8 + 22 = 98.8
  // high. The extra height holds the heading, as the grid starts 8 below `gy`.
  c.RoundedRect(gx - 6, gy - 6, 10 * cell + 12, 6 * cell + 22, 4);
  c.SetColour(0xfbf7ea);
  cairo_fill(cr);
  Lettering(c, kSansBold, 8, gx + 5 * cell, gy + 4, "BASIC STRATEGY", 0x3a2a10, 1.0, true);
  // Each row is ten letters, and the eleventh place holds the string's terminating zero. The loops
  // below rely on six rows of ten.
  static const char kChart[6][11] = {"HHDDDDHHHH", "DDDDDDDDHH", "SSSSSHHHHH",
                                     "HHSSSHHHHH", "SSSSSSSSSS", "SSSSSSSSSS"};
  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t col = 0; col < 10; ++col) {
      const char k = kChart[row][col];
      // Any letter other than H or S takes the blue of D, so a mistyped cell would still be
      // painted without notice.
      const uint32_t colour = k == 'H' ? 0xe85a5a : k == 'S' ? 0xf2d24a : 0x5aa0e8;
      // Cells are one pixel smaller than their pitch, and the cream card showing between them
      // serves as the grid lines.
      c.Rect(gx + col * cell, gy + 8 + row * cell, cell - 1, cell - 1);
      c.SetColour(colour);
      cairo_fill(cr);
      Lettering(c, kSansBold, 7, gx + col * cell + cell / 2 - 0.5, gy + 8 + row * cell + 9, std::string(1, k),
                0x202020, 0.8, true);
    }
  }
  // A hint arrow pointing at a cell.
  const double ax = gx + 6.5 * cell, ay = gy + 8 + 3.5 * cell;
  // The ring is centred at column 6, row 3, counted from zero: 22 + 6.5 x 12.8 = 105.2 across and
  // 32 + 3.5 x 12.8 = 76.8 down. That cell holds an H.
  cairo_arc(cr, ax, ay, 9, 0, 2 * M_PI);
  c.SetColour(0xffffff);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The player's hand: an ace and a king.
  Card(c, 66, 180, -0.18, "A", kSuitSpades);
  Card(c, 96, 176, 0.12, "K", kSuitHearts);
  ChipStack(c, 132, 214, 14, 5, 0x1f4fb0);
  ChipStack(c, 36, 222, 12, 3, kChipRed);
  // A gold star: a winning play.
  cairo_t* s = cr;
  const double stx = 140, sty = 150, so = 14, si = 6;
  // Ten corners 36 degrees apart alternate between radius 14 and radius 6, starting at the top,
  // which makes five points. The first cairo_line_to acts as a move only when there is no current
  // point, so the path must be empty here.
  for (int32_t k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5;
    const double rr = k % 2 ? si : so;
    cairo_line_to(s, stx + std::cos(a) * rr, sty + std::sin(a) * rr);
  }
  cairo_close_path(s);
  c.SetGradient(stx - so, sty - so, stx + so, sty + so, {{0, kGoldLight}, {1, kGoldDark}});
  cairo_fill(s);
  Sparkle(c, 150, 136, 5);
  GiltFrame(c, "Tutorials");
  return One(c);
}

// --- done: the winnings ------------------------------------------------------------------

ArtPicture DrawDone() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x7a4aa8, 0x16062a, kW / 2.0, 150);
  // Spotlight rays.
  for (int32_t k = 0; k < 9; ++k) {
    // Nine rays fan out evenly around straight up, the outermost 0.88 radians to either side. Each
    // is 0.12 wide at a spacing of 0.22, so they never overlap and their faint light does not add
    // up.
    const double a = -M_PI / 2 + (k - 4) * 0.22;
    cairo_move_to(cr, kW / 2.0, 150);
    cairo_line_to(cr, kW / 2.0 + std::cos(a - 0.06) * 260, 150 + std::sin(a - 0.06) * 260);
    cairo_line_to(cr, kW / 2.0 + std::cos(a + 0.06) * 260, 150 + std::sin(a + 0.06) * 260);
    cairo_close_path(cr);
    c.SetColour(0xfff0c0, 0.08);
    cairo_fill(cr);
  }
  // A gold trophy cup.
  const double tx = kW / 2.0;
  cairo_move_to(cr, tx - 34, 70);
  cairo_curve_to(cr, tx - 34, 130, tx - 12, 146, tx - 6, 150);
  cairo_line_to(cr, tx + 6, 150);
  cairo_curve_to(cr, tx + 12, 146, tx + 34, 130, tx + 34, 70);
  cairo_close_path(cr);
  c.SetGradient(tx - 34, 0, tx + 34, 0, {{0, kGoldDark}, {0.3, kGoldLight}, {0.6, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  for (int32_t side = -1; side <= 1; side += 2) {
    cairo_arc(cr, tx + side * 36, 92, 14, 0, 2 * M_PI);
    c.SetColour(kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  c.Rect(tx - 5, 150, 10, 20);
  c.SetGradient(tx - 5, 0, tx + 5, 0, {{0, kGoldDark}, {0.5, kGoldLight}, {1, kGoldDark}});
  cairo_fill(cr);
  c.RoundedRect(tx - 26, 170, 52, 14, 2);
  c.SetGradient(0, 170, 0, 184, {{0, 0x3a2418}, {1, 0x1a0a04}});
  cairo_fill(cr);
  c.Rect(tx - 16, 174, 32, 6);
  c.SetColour(kGold);
  cairo_fill(cr);
  cairo_arc(cr, tx, 66, 34, 0, 2 * M_PI);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 1.0);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  // The cup's mouth: a circle of radius 34 flattened to a quarter gives an ellipse 68 wide and 17
  // high, just as wide as the bowl at y 70, so it covers the bowl's straight top edge.
  cairo_translate(cr, tx, 70);
  cairo_scale(cr, 1.0, 0.25);
  cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetGradient(tx - 34, 0, tx + 34, 0, {{0, 0x8a5a0a}, {1, 0xd9a520}});
  cairo_fill(cr);
  DrawChip(c, tx, 112, 13, 0x330066);
  // The winnings: chips and a royal flush fanned in front.
  ChipStack(c, 34, 222, 14, 6, kChipRed);
  ChipStack(c, 138, 222, 14, 5, 0x198a3c);
  ChipStack(c, 62, 236, 12, 3, 0x1a1a1a);
  const char* ranks[5] = {"10", "J", "Q", "K", "A"};
  // The distance from the middle card sets tilt and drop: x runs from 58 to 114, y goes 216, 214,
  // 212, 214, 216, and the tilt goes from -0.32 to 0.32. Cards are about 30 wide but only 14
  // apart; each covers the right of the one before, leaving its left corner rank in view.
  for (int32_t i = 0; i < 5; ++i)
    Card(c, 58 + i * 14, 212 + std::abs(i - 2) * 2, (i - 2) * 0.16, ranks[i], kSuitHearts, 0.72);
  Sparkle(c, tx - 20, 86, 6);
  Sparkle(c, tx + 24, 124, 4);
  GiltFrame(c, "Good luck!");
  return One(c);
}

// --- the closing picture: confetti and the rosette --------------------------------------

ArtPicture DrawClosing() {
  // The closing picture has its own size and neither backdrop nor frame, so its coordinates must
  // not be taken from kW and kH.
  constexpr int32_t w = kWizardClosingW, h = kWizardClosingH;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Confetti falling over the picture (the top rows stay clear of the title).
  constexpr uint32_t kColours[] = {0xff4a5a, 0xffd23a, 0x4ad0ff, 0x8aff6a, 0xff8ae0, 0xffffff};
  for (int32_t i = 0; i < 46; ++i) {
    const double x = 6 + std::fmod(i * 37.3, w - 12);
    // Wrapping at 150 and adding 34 keeps each piece's centre between y 34 and 184, which leaves
    // the top rows free. For i = 3, 185.1 wraps to 35.1 and gives 69.1.
    const double y = 34 + std::fmod(i * 61.7, 150);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    c.Rect(-3, -1.5, 6, 3);
    // The divisor has to equal the number of colours in the list, or the index would run past its
    // end or skip some.
    c.SetColour(kColours[i % 6], 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Streamers.
  for (int32_t k = 0; k < 3; ++k) {
    const double x0 = 16 + k * 52;
    cairo_move_to(cr, x0, 30);
    cairo_curve_to(cr, x0 + 18, 60, x0 - 14, 90, x0 + 8, 120);
    c.SetColour(kColours[k + 1], 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // The rosette with its ribbons, low on the left.
  const double rx = 26, ry = 226;
  // Left and right ribbons are mirrored by `side` and painted before the rosette, which hides
  // their upper ends. The middle point at 34 lies above its neighbours at 40 and 42 and cuts the
  // notch in the tail.
  for (int32_t side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, rx + side * 4, ry);
    cairo_line_to(cr, rx + side * 16, ry + 40);
    cairo_line_to(cr, rx + side * 9, ry + 34);
    cairo_line_to(cr, rx + side * 2, ry + 42);
    cairo_close_path(cr);
    c.SetColour(kPurpleLight);
    cairo_fill(cr);
  }
  // Each step adds a tip at radius 22 and, 7.5 degrees on, a notch at radius 18, giving 24 teeth.
  // The purple disc of radius 14 drawn over them leaves a gold rim at least about 4 pixels wide.
  for (int32_t k = 0; k < 24; ++k) {
    const double a = k * M_PI / 12;
    cairo_line_to(cr, rx + std::cos(a) * 22, ry + std::sin(a) * 22);
    cairo_line_to(cr, rx + std::cos(a + M_PI / 24) * 18, ry + std::sin(a + M_PI / 24) * 18);
  }
  cairo_close_path(cr);
  c.SetGradient(rx - 22, ry - 22, rx + 22, ry + 22, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  cairo_arc(cr, rx, ry, 14, 0, 2 * M_PI);
  c.SetColour(kPurple);
  cairo_fill(cr);
  // A check mark in the rosette: the setup is done.
  cairo_move_to(cr, rx - 7, ry);
  cairo_line_to(cr, rx - 2, ry + 6);
  cairo_line_to(cr, rx + 8, ry - 7);
  c.SetColour(kGoldLight);
  cairo_set_line_width(cr, 3.2);
  // Cap and join stay set on the context, so a stroke added after this one would have rounded ends
  // too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// Has to agree with what the page functions return: a single image of kW by kH.
constexpr ArtShape kPage{1, 1, kW, kH};

// Ties each picture's identifier to its description, shape and drawing function. A new page needs
// an entry here as well as its function, and the closing picture spells out its shape because its
// size differs.
const ArtEntry kWizardArt[] = {
    ArtPictureEntry(kWizardWelcomePicture, "Setup wizard, welcome: the casino's marquee over its doors", kPage,
                    DrawWelcome),
    ArtPictureEntry(kWizardCharactersPicture, "Setup wizard, characters: three players at the blackjack table",
                    kPage, DrawCharacters),
    ArtPictureEntry(kWizardSpeedPicture, "Setup wizard, animations and speed: a spinning wheel and a stopwatch",
                    kPage, DrawSpeed),
    ArtPictureEntry(kWizardTutorialsPicture, "Setup wizard, tutorials: a blackjack hand and the strategy card",
                    kPage, DrawTutorials),
    ArtPictureEntry(kWizardDonePicture, "Setup wizard, setup complete: the trophy and the winnings", kPage,
                    DrawDone),
    ArtPictureEntry(kWizardClosingPicture, "Setup wizard, closing: confetti and the casino's rosette",
                    {1, 1, kWizardClosingW, kWizardClosingH}, DrawClosing),
};

}  // namespace

// The table is local to this source file, so this registration is what makes it available to the
// art catalogue.
ART_CATALOGUE(wizard, kWizardArt);
