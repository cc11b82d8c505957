// The face maker's parts, painted with Cairo: torsos and the clothing cut for
// each, heads in four skin tones, eyes, brows, noses, mouths, hair, facial hair
// and glasses. Every part is drawn in the same 100 x 84 face area, in place,
// so that any choice of parts fits together; shading that lies on the skin is
// translucent, so one nose or mouth suits every skin tone.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "players/faces/FaceParts.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"

namespace {

using namespace faces;

// Size of the canvas that each part is painted on. The face maker's stands and frames use the same
// 100 x 84, so a change here has to be made there too.
constexpr int32_t kW = 100;
constexpr int32_t kH = 84;
constexpr double kCx = 50;
/// The centre of the face: eyes at its height, the chin about 21 below.
constexpr double kCy = 31;
// The eyes lie at 50 - 7.5 = 42.5 and 50 + 7.5 = 57.5 and the brows 5.5 above them. The glasses
// are built on the same numbers, so they follow if the eyes are moved.
constexpr double kEyeY = 31;
constexpr double kEyeDx = 7.5;
constexpr double kBrowY = 25.5;

// The position in this list is the cel number of a skin in the head and torso pictures. The values
// are the same as in facemaker_art.cpp, so that the stands and swatches match the faces.
constexpr uint32_t kSkins[kSkinTones] = {0xf4d2b4, 0xe2ac82, 0xb87b50, 0x70462c};
// In these palettes a colour's place is part of the part's index, which is shape * colours +
// colour. Reordering or inserting one gives existing indices another look.
constexpr uint32_t kHairPalette[kHairColours] = {0x1c1816, 0x3e2a1c, 0x6c4a2c, 0x8c3c1e, 0xd4b274, 0xaaa6a2};
constexpr uint32_t kBrowPalette[kBrowColours] = {0x1c1816, 0x3a281c, 0x6a4a30, 0xb09060, 0x9a9692};
constexpr uint32_t kBeardColours[kFacialHairColours] = {0x1e1a18, 0x42301f, 0x74502e, 0xc0a06a, 0xb4b0ac};
constexpr uint32_t kIrisColours[kEyeColours] = {0x5a3a1e, 0x4a7aae, 0x4e8a48, 0x7a8c96};

// --- colours --------------------------------------------------------------------

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  // Blends each channel by itself: t 0 gives a and t 1 gives b. Adding 0.5 before the cast rounds
  // to the nearest value, so black and white at 0.5 give 127.5, which becomes 128.
  auto ch = [&](int32_t shift) {
    const double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
    return static_cast<uint32_t>(std::clamp(x, 0.0, 255.0) + 0.5) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}
uint32_t Dark(uint32_t c, double t) { return Mix(c, 0x000000, t); }
uint32_t Light(uint32_t c, double t) { return Mix(c, 0xffffff, t); }

// Only sets the source for the next fill or stroke and draws nothing. A gradient set before it is
// replaced.
void Rgba(cairo_t* cr, uint32_t c, double alpha = 1) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, alpha);
}

// Adds the path but paints nothing. The matrix is restored before returning, so a later stroke
// keeps an even width instead of being stretched with the ellipse.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

/// A radial shading across a shape: light upper left, dark at the rim.
void Volume(Canvas& c, double cx, double cy, double r, uint32_t colour, double light = 0.18, double dark = 0.3) {
  // Sets the source only; the caller fills its own path with it. With r at 20 the light sits 5
  // left of and 6 above the centre and fades out over 25.
  c.SetRadial(cx - r * 0.25, cy - r * 0.3, r * 1.25,
              {{0, Light(colour, light)}, {0.55, colour}, {1, Dark(colour, dark)}});
}

/// Mirrors the drawing about the face's middle (the right-hand pieces).
void MirrorIf(cairo_t* cr, bool mirror) {
  // Maps x to 100 - x, so an eye painted at 42.5 appears at 57.5. It has to be called before any
  // path is laid, because cairo transforms points as they are added. Highlights are mirrored along
  // with the shape.
  if (!mirror) return;
  cairo_translate(cr, kW, 0);
  cairo_scale(cr, -1, 1);
}

/// The drawn part with its transparent margins cut off; the cel's offset keeps
/// it where it was drawn.
void AddTrimmed(ArtPicture& picture, const RgbaImage& image) {
  // The bounds start inside out, so the first visible pixel sets all four of them. If right is
  // still -1 afterwards, the image was empty.
  int32_t left = image.width, top = image.height, right = -1, bottom = -1;
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      // Tests the alpha byte. A pixel that is only faintly visible counts too, so soft shadows
      // keep their outer edge.
      if (image.At(x, y)[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) std::abort();  // every part draws something
  // Both ends are inclusive, hence the + 1: a part from column 40 to column 59 is 20 wide.
  RgbaImage cut(right - left + 1, bottom - top + 1);
  for (int32_t y = top; y <= bottom; ++y) {
    // Copies one row of four-byte pixels; the end pointer is one pixel past the last column kept.
    std::copy(image.At(left, y), image.At(right, y) + 4, cut.At(0, y - top));
  }
  // The offset gives back what was trimmed, so each part can be laid at the same origin and still
  // land in its place on the face.
  picture.Add(std::move(cut), left, top);
}

// --- heads ------------------------------------------------------------------------

struct HeadShape {
  // hw and hh are half the width and height in pixels. cheek and jaw are fractions of hw that bend
  // the side of the face, and chin is half the width of the flat of the chin, in pixels.
  double hw, hh, cheek, jaw, chin;
};
constexpr HeadShape kHeads[kHeadKinds] = {
    {16.5, 21, 0.98, 0.72, 4.5}, {18, 20, 1.0, 0.86, 6},  {15, 23, 0.95, 0.7, 4},   {17.5, 21, 1.0, 0.95, 8},
    {17.5, 21, 0.96, 0.6, 3},    {17, 21, 1.02, 1.0, 7},  {14.5, 21.5, 0.95, 0.7, 4}, {19, 21.5, 1.03, 0.9, 7}};

// Runs clockwise from the crown down the right side, round the chin and up the left, with the left
// curves repeating the right ones in reverse. Any change has to be made on both sides to keep the
// head even. The first shape spans 10 to about 52.
void HeadPath(cairo_t* cr, const HeadShape& h) {
  const double top = kCy - h.hh, chinY = kCy + h.hh;
  cairo_move_to(cr, kCx, top);
  cairo_curve_to(cr, kCx + h.hw * 0.75, top, kCx + h.hw, kCy - h.hh * 0.55, kCx + h.hw, kCy - 2);
  cairo_curve_to(cr, kCx + h.hw * h.cheek, kCy + 8, kCx + h.hw * h.jaw, chinY - 6, kCx + h.chin, chinY - 1);
  cairo_curve_to(cr, kCx + h.chin * 0.5, chinY + 0.6, kCx - h.chin * 0.5, chinY + 0.6, kCx - h.chin, chinY - 1);
  cairo_curve_to(cr, kCx - h.hw * h.jaw, chinY - 6, kCx - h.hw * h.cheek, kCy + 8, kCx - h.hw, kCy - 2);
  cairo_curve_to(cr, kCx - h.hw, kCy - h.hh * 0.55, kCx - h.hw * 0.75, top, kCx, top);
  cairo_close_path(cr);
}

RgbaImage HeadCel(int32_t kind, int32_t cel) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const HeadShape& h = kHeads[kind];
  // Cels below kSkinTones are the head in that skin; the one at kSkinTones is the layer behind it.
  // This test has to come before kSkins is read, since that number is past its end.
  if (cel == kSkinTones) {
    // The back layer: a dark rim that sets the head off whatever lies behind.
    HeadPath(cr, h);
    Rgba(cr, 0x1a120c, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c.ToImage();
  }
  const uint32_t skin = kSkins[cel];
  // The ears come before the head, which then covers their inner part. On the first head the right
  // ear is centred on 66 and reaches 69.6, while the head ends at 66.5, so about 3 pixels show.
  for (const int32_t side : {-1, 1}) {
    const double ex = kCx + side * (h.hw - 0.5);
    Ellipse(cr, ex, kCy + 3, 3.6, 6);
    c.SetRadial(ex, kCy + 3, 6, {{0, Light(skin, 0.05)}, {1, Dark(skin, 0.28)}});
    cairo_fill(cr);
    cairo_move_to(cr, ex + side * 1.2, kCy - 1);
    cairo_curve_to(cr, ex + side * 2.2, kCy + 2, ex + side * 1.8, kCy + 6, ex + side * 0.4, kCy + 7);
    Rgba(cr, Dark(skin, 0.45), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  HeadPath(cr, h);
  Volume(c, kCx, kCy, h.hw * 1.35, skin, 0.14, 0.26);
  // The path is kept so that the thin darker outline follows the filled shape exactly.
  cairo_fill_preserve(cr);
  Rgba(cr, Dark(skin, 0.5), 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Cheeks, temples and the jaw's turn.
  for (const int32_t side : {-1, 1}) {
    Ellipse(cr, kCx + side * h.hw * 0.55, kCy + 8, 4.5, 3);
    // The blush is translucent red that fades outward, so it tints whatever skin lies below it and
    // one value serves all four tones.
    c.SetRadial(kCx + side * h.hw * 0.55, kCy + 8, 4.5, {{0, 0xd05050, 0.16}, {1, 0xd05050, 0}});
    cairo_fill(cr);
  }
  Ellipse(cr, kCx, kCy + h.hh - 3, h.chin + 2, 2.2);
  Rgba(cr, Light(skin, 0.3), 0.25);
  cairo_fill(cr);
  return c.ToImage();
}

ArtPicture HeadPicture(int32_t kind) {
  ArtPicture p;
  // kSkinLayerCels has to take in the skins and the one back layer, and no more: a higher cel
  // would read past the end of kSkins. CelsOf reports the same count to the catalogue.
  for (int32_t cel = 0; cel < kSkinLayerCels; ++cel) AddTrimmed(p, HeadCel(kind, cel));
  return p;
}

// --- torsos and clothing ------------------------------------------------------------

struct TorsoShape {
  // build is half the width of the shoulders and neck half the width of the neck, both in pixels.
  // female lowers the shoulder line by 2, from 65 to 67.
  double build, neck;
  bool female;
};
constexpr TorsoShape kTorsos[kTorsoKinds] = {{30, 6.5, false}, {35, 7.5, false}, {40, 8.5, false},
                                             {27, 5.5, true},  {31, 6, true},    {37, 8, false}};

// grow widens the shoulders and the neck alike. The clothing uses it to cover the torso's outline
// and the back layer to spread its shadow.
void ShouldersPath(cairo_t* cr, const TorsoShape& t, double grow = 0) {
  const double b = t.build + grow, n = t.neck + grow, top = t.female ? 67 : 65;
  // The neck starts at 44, well above a chin at about 52, so the head laid over it leaves no gap.
  cairo_move_to(cr, kCx - n, 44);
  cairo_line_to(cr, kCx - n, top - 4);
  cairo_curve_to(cr, kCx - n - 4, top - 1, kCx - b + 6, top - 1, kCx - b + 2, top + 3);
  cairo_curve_to(cr, kCx - b - 1, top + 6, kCx - b - 2, 76, kCx - b - 3, kH + 1);
  // The path ends one pixel below the canvas, so the outline stroked round the torso never shows
  // as a line along the bottom edge.
  cairo_line_to(cr, kCx + b + 3, kH + 1);
  cairo_curve_to(cr, kCx + b + 2, 76, kCx + b + 1, top + 6, kCx + b - 2, top + 3);
  cairo_curve_to(cr, kCx + b - 6, top - 1, kCx + n + 4, top - 1, kCx + n, top - 4);
  cairo_line_to(cr, kCx + n, 44);
  cairo_close_path(cr);
}

RgbaImage TorsoCel(int32_t kind, int32_t cel) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const TorsoShape& t = kTorsos[kind];
  if (cel == kSkinTones) {
    // The back layer: a soft shadow of the figure on the backdrop.
    for (int32_t i = 3; i >= 1; --i) {
      cairo_save(cr);
      cairo_translate(cr, 2, 1);
      ShouldersPath(cr, t, i);
      // The three passes overlap and add up. The outermost rim gets 0.12 once, while the middle
      // gets it three times, about 0.32 in all, which makes the edge soft.
      Rgba(cr, 0x000000, 0.12);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    return c.ToImage();
  }
  const uint32_t skin = kSkins[cel];
  ShouldersPath(cr, t);
  c.SetGradient(kCx - t.build, 0, kCx + t.build, 0,
                {{0, Dark(skin, 0.3)}, {0.45, Light(skin, 0.08)}, {0.6, skin}, {1, Dark(skin, 0.35)}});
  cairo_fill_preserve(cr);
  Rgba(cr, Dark(skin, 0.5), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The shadow the jaw throws on the neck, and the collarbones.
  cairo_rectangle(cr, kCx - t.neck, 44, 2 * t.neck, 14);
  // The shadow reaches zero at 58, just where the rectangle ends (44 + 14), so it fades out with
  // no visible lower edge.
  c.SetGradient(0, 48, 0, 58, {{0, 0x2a1408, 0.45}, {1, 0x2a1408, 0}});
  cairo_fill(cr);
  for (const int32_t side : {-1, 1}) {
    // The collarbones start 2 from the middle and end 8 inside the shoulder, so they lengthen with
    // the build: 22 from the middle on the first torso and 32 on the third.
    cairo_move_to(cr, kCx + side * 2, 69);
    cairo_curve_to(cr, kCx + side * 8, 67, kCx + side * 14, 67, kCx + side * (t.build - 8), 66);
    Rgba(cr, Dark(skin, 0.4), 0.4);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

// Same cel order as the heads: one cel per skin and then the back layer, so a single skin number
// serves both pictures.
ArtPicture TorsoPicture(int32_t kind) {
  ArtPicture p;
  for (int32_t cel = 0; cel < kSkinLayerCels; ++cel) AddTrimmed(p, TorsoCel(kind, cel));
  return p;
}

// Chooses the shape of the opening cut into a garment, how far the neck is cleared above it and
// whether collar wings are drawn.
enum class Neck { Crew, Vee, Collar, Turtle, Straps };
// Because 0 means no inner garment, pure black cannot be used for one; a very dark grey has to do
// instead.
struct Garment {
  Neck neck;
  uint32_t colour;
  uint32_t inner;  // shirt or top under the garment, 0 for none
  uint32_t accent; // tie, bow, trim or print
};
// ClothingCel adds ties, prints, straps and seams by row number, so the order is fixed. Moving a
// row would hand its details to another garment; new ones belong at the end.
constexpr Garment kGarments[kClothingStyles] = {
    {Neck::Vee, 0x2c3244, 0xf2f2ee, 0xa02028},    // suit and tie
    {Neck::Vee, 0x141418, 0xfafaf6, 0x101010},    // dinner jacket and bow tie
    {Neck::Vee, 0x7a2434, 0xf4ece0, 0},           // cardigan over a blouse
    {Neck::Collar, 0x24406e, 0, 0xf0f0f0},        // polo shirt
    {Neck::Crew, 0x2e5a3a, 0, 0x24482e},          // crew-neck sweater
    {Neck::Vee, 0xb09060, 0x9ab8dc, 0},           // blazer, open blue shirt
    {Neck::Vee, 0x4a2e1e, 0x303030, 0x8a6a4a},    // leather jacket over a tee
    {Neck::Vee, 0x4a6c9a, 0xf4f4f0, 0xc0a060},    // denim jacket over a tee
    {Neck::Straps, 0xa8182c, 0, 0xe8c070},        // evening dress
    {Neck::Collar, 0xa02a22, 0, 0x1c1c1c},        // plaid shirt
    {Neck::Turtle, 0x3a3a40, 0, 0x2c2c30},        // turtleneck
    {Neck::Collar, 0x1e8a8a, 0, 0xf4d040},        // flowered shirt
};

RgbaImage ClothingCel(int32_t torso, int32_t style) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const TorsoShape& t = kTorsos[torso];
  const Garment& g = kGarments[style];
  const double n = t.neck, b = t.build;
  // Grown by 0.6 to cover the torso's outline, of which 0.4 lies outside its shape.
  ShouldersPath(cr, t, 0.6);
  // Holds for the rest of the function. It lets the prints, stripes and lapels below run past the
  // body without spilling over the shoulders.
  cairo_clip(cr);
  // What the garment leaves open at the neck.
  cairo_new_path(cr);
  // The whole canvas goes into the path first and the opening second. Under the even-odd rule a
  // point inside both counts twice and is left out, so the opening becomes a hole.
  cairo_rectangle(cr, 0, 0, kW, kH);
  switch (g.neck) {
    case Neck::Crew: Ellipse(cr, kCx, 61, n + 2.5, 4.5); break;
    case Neck::Turtle: cairo_rectangle(cr, 0, 0, kW, 52); break;
    case Neck::Collar:
      cairo_move_to(cr, kCx - n - 1, 56);
      cairo_line_to(cr, kCx, 70);
      cairo_line_to(cr, kCx + n + 1, 56);
      cairo_close_path(cr);
      break;
    case Neck::Vee:
      cairo_move_to(cr, kCx - n - 2, 58);
      cairo_line_to(cr, kCx, 80);
      cairo_line_to(cr, kCx + n + 2, 58);
      cairo_close_path(cr);
      break;
    case Neck::Straps:
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 0, 73);
      cairo_curve_to(cr, kCx - b + 8, 74, kCx - 8, 70, kCx, 76);
      cairo_curve_to(cr, kCx + 8, 70, kCx + b - 8, 74, kW, 73);
      cairo_line_to(cr, kW, 0);
      cairo_close_path(cr);
      break;
  }
  if (g.neck == Neck::Turtle) {
    // A turtleneck rises up the neck itself.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 60, kW, kH);
    cairo_rectangle(cr, kCx - n - 1, 50, 2 * n + 2, 12);
  }
  // Needed for the hole at the neck. The winding rule comes back right after the fill, because the
  // shapes that follow are meant to be solid.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.SetGradient(kCx - b, 0, kCx + b, 0,
                {{0, Dark(g.colour, 0.45)}, {0.4, Light(g.colour, 0.14)}, {0.62, g.colour}, {1, Dark(g.colour, 0.5)}});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Above its opening a garment leaves the neck bare (only a turtleneck
  // climbs it): the skin of the torso shows there in every tone.
  const double bareTo = g.neck == Neck::Crew ? 61 : g.neck == Neck::Collar ? 56 : g.neck == Neck::Vee ? 58 : 0;
  // Straps and turtlenecks give 0 and skip this. For the others the column above the opening is
  // wiped, as wide as the neck and down to where the opening starts.
  if (bareTo > 0) {
    cairo_save(cr);
    // CLEAR erases the cloth already painted instead of covering it with a colour, so a single
    // clothing picture works on all four skins. The restore below brings back normal painting.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, kCx - n, 0, 2 * n, bareTo);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // In the table only garments with a Vee neck have an inner colour, so the points here repeat the
  // Vee's 58 at the top and 80 at the bottom. If that opening is moved, this shape, the collar and
  // the lapels have to move too.
  if (g.inner) {
    // The shirt or top in the opening, and its collar.
    cairo_move_to(cr, kCx - n - 2, 58);
    cairo_line_to(cr, kCx, 80);
    cairo_line_to(cr, kCx + n + 2, 58);
    cairo_line_to(cr, kCx + n, 66);
    cairo_line_to(cr, kCx, 70);
    cairo_line_to(cr, kCx - n, 66);
    cairo_close_path(cr);
    c.SetGradient(0, 58, 0, 80, {{0, Light(g.inner, 0.1)}, {1, Dark(g.inner, 0.2)}});
    cairo_fill(cr);
    for (const int32_t side : {-1, 1}) {
      // The two collar wings are the same triangle with side flipping its x, so they stay
      // symmetrical for any neck width n.
      cairo_move_to(cr, kCx + side * (n + 1), 59);
      cairo_line_to(cr, kCx + side * 1, 69);
      cairo_line_to(cr, kCx + side * (n + 3), 67);
      cairo_close_path(cr);
      Rgba(cr, Light(g.inner, 0.15));
      cairo_fill_preserve(cr);
      Rgba(cr, Dark(g.inner, 0.35), 0.8);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    // Lapels.
    for (const int32_t side : {-1, 1}) {
      // Painted after the shirt and its collar so that the jacket's fold lies over both.
      cairo_move_to(cr, kCx + side * (n + 2), 58);
      cairo_line_to(cr, kCx + side * 2.5, 80);
      cairo_line_to(cr, kCx + side * (n + 9), 72);
      cairo_line_to(cr, kCx + side * (n + 5), 66);
      cairo_close_path(cr);
      Rgba(cr, Dark(g.colour, 0.25));
      cairo_fill_preserve(cr);
      Rgba(cr, Light(g.colour, 0.25), 0.6);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  // Details that belong to a single garment. They come after the lapels and lie on top of them.
  if (style == 0) {  // the tie
    cairo_move_to(cr, kCx - 2, 69);
    cairo_line_to(cr, kCx + 2, 69);
    cairo_line_to(cr, kCx + 3, 82);
    cairo_line_to(cr, kCx, kH);
    cairo_line_to(cr, kCx - 3, 82);
    cairo_close_path(cr);
    c.SetGradient(kCx - 3, 0, kCx + 3, 0, {{0, Light(g.accent, 0.2)}, {1, Dark(g.accent, 0.3)}});
    cairo_fill(cr);
  } else if (style == 1) {  // the bow
    cairo_move_to(cr, kCx, 69.5);
    cairo_line_to(cr, kCx - 5, 67);
    cairo_line_to(cr, kCx - 5, 72);
    cairo_close_path(cr);
    cairo_move_to(cr, kCx, 69.5);
    cairo_line_to(cr, kCx + 5, 67);
    cairo_line_to(cr, kCx + 5, 72);
    cairo_close_path(cr);
    Rgba(cr, g.accent);
    cairo_fill(cr);
  } else if (g.neck == Neck::Collar) {
    for (const int32_t side : {-1, 1}) {
      cairo_move_to(cr, kCx + side * (n + 2), 56);
      cairo_line_to(cr, kCx + side * 0.5, 70);
      cairo_line_to(cr, kCx + side * (n + 6), 68);
      cairo_close_path(cr);
      Rgba(cr, Light(g.colour, 0.12));
      cairo_fill_preserve(cr);
      Rgba(cr, Dark(g.colour, 0.45), 0.9);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
  }
  if (style == 9) {  // the plaid
    cairo_set_line_width(cr, 1.4);
    // All the lines of the grid go into one path and are stroked once. With a translucent colour,
    // separate strokes would leave darker spots wherever two lines cross.
    for (double x = kCx - b - 6; x < kCx + b + 6; x += 6) {
      cairo_move_to(cr, x, 56);
      cairo_line_to(cr, x, kH);
    }
    for (double y = 60; y < kH; y += 6) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, kW, y);
    }
    Rgba(cr, g.accent, 0.45);
    cairo_stroke(cr);
  } else if (style == 11) {  // the flowers
    for (int32_t i = 0; i < 14; ++i) {
      // The remainders scatter the flowers in a fixed pattern, so the picture comes out the same
      // each time. On the first torso flower 1 lies at x 50 - 30 + 17.3 = 37.3 and y 64 + 7.7 =
      // 71.7.
      const double x = kCx - b + std::fmod(i * 17.3, 2 * b), y = 64 + std::fmod(i * 7.7, 20);
      // Leaves out flowers that would fall in the open neck, so fewer than 14 may be drawn.
      if (std::abs(x - kCx) < 4 && y < 72) continue;
      for (int32_t k = 0; k < 5; ++k) {
        // 1.2566 is a fifth of a full turn, so the five petals are evenly spaced round the
        // flower's centre.
        Ellipse(cr, x + 1.6 * std::cos(k * 1.2566), y + 1.6 * std::sin(k * 1.2566), 1.1, 1.1);
      }
      // Each third flower, starting with the first, is near white and the others take the accent
      // colour.
      Rgba(cr, i % 3 ? g.accent : 0xf4f4f4, 0.9);
      cairo_fill(cr);
    }
  } else if (style == 8) {  // the dress's straps and a necklace
    for (const int32_t side : {-1, 1}) {
      cairo_move_to(cr, kCx + side * (b - 10), 74);
      cairo_line_to(cr, kCx + side * (b - 7), 64);
      Rgba(cr, g.colour);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    }
    // With y growing downward the arc from 45 to 135 degrees is the lower quarter of the circle,
    // so the necklace hangs. On a neck of 5.5 its lowest point is at 60 + 8.5 = 68.5.
    cairo_arc(cr, kCx, 60, n + 3, 0.25 * M_PI, 0.75 * M_PI);
    Rgba(cr, g.accent);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else if (style == 4 || style == 10) {  // ribbing at the neck
    cairo_set_line_width(cr, 0.6);
    // The ribs span the neck plus one pixel on either side. They run from 51 to 62 on the
    // turtleneck, whose band rises to 50, and only from 59 to 64 on the crew neck.
    for (double x = kCx - n - 1; x <= kCx + n + 1; x += 1.6) {
      cairo_move_to(cr, x, style == 10 ? 51 : 59);
      cairo_line_to(cr, x, style == 10 ? 62 : 64);
    }
    Rgba(cr, g.accent, 0.6);
    cairo_stroke(cr);
  }
  if (style == 7 || style == 6) {  // seams and buttons of the jackets
    for (const int32_t side : {-1, 1}) {
      cairo_move_to(cr, kCx + side * (b - 8), 68);
      cairo_line_to(cr, kCx + side * (b - 7), kH);
    }
    Rgba(cr, g.accent, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

ArtPicture ClothingPicture(int32_t index) {
  ArtPicture p;
  // The index counts through all the garments of one torso before going on to the next. With 12
  // styles, index 27 is torso 2 in style 3. Each torso needs its own cut because the shoulders
  // differ.
  AddTrimmed(p, ClothingCel(index / kClothingStyles, index % kClothingStyles));
  return p;
}

// --- eyes ---------------------------------------------------------------------------

struct EyeShape {
  // w and h are half sizes. tilt shifts the outer corner down and the inner one up, so -0.5 lifts
  // the outer corner to 30.5 and drops the inner one to 31.5. lid lowers and thickens the crease,
  // and lashes above 0 adds lashes and a heavier lid line.
  double w, h, tilt, lid, lashes;
};
constexpr EyeShape kEyes[kEyeShapes] = {{4.3, 2.2, 0, 0.2, 0},   {3.9, 2.8, 0, 0.15, 0},  {4.5, 1.6, 0, 0.3, 0},
                                        {4.3, 2.1, -0.5, 0.2, 0}, {4.2, 2.0, 0.2, 0.7, 0}, {4.3, 2.4, -0.2, 0.2, 1}};

// Used for the white and again as the clip of the iris, so the iris always fits the opening of its
// own eye.
void EyePath(cairo_t* cr, double cx, double cy, const EyeShape& e) {
  cairo_move_to(cr, cx - e.w, cy + e.tilt);
  cairo_curve_to(cr, cx - e.w * 0.5, cy - e.h * 1.3, cx + e.w * 0.5, cy - e.h * 1.3, cx + e.w, cy - e.tilt);
  cairo_curve_to(cr, cx + e.w * 0.5, cy + e.h * 1.1, cx - e.w * 0.5, cy + e.h * 1.1, cx - e.w, cy + e.tilt);
  cairo_close_path(cr);
}

// Paints one of three layers: 2 is the socket and the white, 1 the iris and 0 the lids. They are
// made to be stacked with 2 at the back, and an iris without its white below would float on the
// skin.
RgbaImage EyeLayer(int32_t index, bool right, int32_t layer) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  MirrorIf(cr, right);
  // Splits the index into shape and colour. With 4 colours, index 6 is shape 1 in colour 2.
  const EyeShape& e = kEyes[index / kEyeColours];
  const uint32_t iris = kIrisColours[index % kEyeColours];
  // Both eyes are painted at the left one's place; MirrorIf above has already turned the canvas
  // for the right eye.
  const double cx = kCx - kEyeDx, cy = kEyeY;
  if (layer == 2) {
    // The socket's shadow and the white of the eye.
    Ellipse(cr, cx, cy - 0.5, e.w + 2.5, e.h + 2.2);
    c.SetRadial(cx, cy, e.w + 2.5, {{0, 0x3a1a10, 0.22}, {1, 0x3a1a10, 0}});
    cairo_fill(cr);
    EyePath(cr, cx, cy, e);
    c.SetRadial(cx, cy, e.w, {{0, 0xfbfaf6}, {1, 0xc8c0b8}});
    cairo_fill(cr);
  } else if (layer == 1) {
    EyePath(cr, cx, cy, e);
    cairo_clip(cr);
    // Follows the height of the eye up to a limit: 1.6 gives 1.68, while 2.8 would give 2.94 and
    // is held at 2.3. Without the limit a round eye would be nearly all iris.
    const double r = std::min(e.h * 1.05, 2.3);
    cairo_arc(cr, cx + 0.4, cy, r, 0, 2 * M_PI);
    c.SetRadial(cx + 0.4, cy, r, {{0, Light(iris, 0.3)}, {0.7, iris}, {1, Dark(iris, 0.5)}});
    cairo_fill(cr);
    cairo_arc(cr, cx + 0.4, cy, r * 0.45, 0, 2 * M_PI);
    Rgba(cr, 0x080606);
    cairo_fill(cr);
    // The small catchlight is painted last in this layer so that neither the iris nor the pupil
    // hides it.
    cairo_arc(cr, cx - 0.3, cy - 0.7, 0.55, 0, 2 * M_PI);
    Rgba(cr, 0xffffff, 0.9);
    cairo_fill(cr);
  } else {
    // The upper lid's line, the crease and the lashes.
    cairo_move_to(cr, cx - e.w - 0.3, cy + e.tilt);
    cairo_curve_to(cr, cx - e.w * 0.5, cy - e.h * 1.35, cx + e.w * 0.5, cy - e.h * 1.35, cx + e.w + 0.4,
                   cy - e.tilt - 0.2);
    Rgba(cr, 0x1e120c, 0.95);
    // The lid line is 0.9 wide, or 1.4 when lashes is 1.
    cairo_set_line_width(cr, 0.9 + e.lashes * 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - e.w * 0.8, cy - e.h - 1.2 + e.lid);
    cairo_curve_to(cr, cx - e.w * 0.3, cy - e.h - 2.4 + e.lid, cx + e.w * 0.4, cy - e.h - 2.4 + e.lid, cx + e.w,
                   cy - e.h - 1 + e.lid);
    // A heavier lid makes the crease both darker and wider: lid 0.7 gives an opacity of 0.58 and a
    // width of 1.82, against 0.38 and 1.02 for lid 0.2.
    Rgba(cr, 0x3a1a10, 0.3 + e.lid * 0.4);
    cairo_set_line_width(cr, 0.7 + e.lid * 1.6);
    cairo_stroke(cr);
    if (e.lashes > 0) {
      for (int32_t k = 0; k < 4; ++k) {
        const double x = cx + e.w * (0.1 + 0.28 * k);
        cairo_move_to(cr, x, cy - e.h * 1.0);
        cairo_line_to(cr, x + 1.2, cy - e.h * 1.0 - 1.6);
      }
      Rgba(cr, 0x140c08);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    // A faint line just below the eye, lighter than the upper lid so that the eye does not look
    // ringed.
    cairo_move_to(cr, cx - e.w * 0.6, cy + e.h * 0.95 + 0.4);
    cairo_curve_to(cr, cx - e.w * 0.2, cy + e.h * 1.2 + 0.4, cx + e.w * 0.3, cy + e.h * 1.2 + 0.4, cx + e.w * 0.7,
                   cy + e.h * 0.9 + 0.3);
    Rgba(cr, 0x4a2a1c, 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

// --- brows ----------------------------------------------------------------------------

struct BrowShape {
  // w is half the width, thick the depth at the inner end and arch the rise of the middle. slope
  // lowers the inner end and lifts the outer one by half its value each, so 1.6 gives a stern brow
  // and a negative value a worried one.
  double w, thick, arch, slope;
};
constexpr BrowShape kBrows[kBrowShapes] = {{5.5, 1.4, 0.3, 0},   {5.5, 1.2, 1.6, 0.3}, {6, 2.2, 0.6, 0},
                                           {5.3, 0.8, 1.2, 0.4}, {5.6, 1.5, 0.8, 1.6}, {6.3, 2.6, 0.4, -0.4}};

// The two long curves meet in a point at the outer end, while the inner end keeps the full
// thickness. Drawn for the left brow, whose inner end is on the right.
void BrowPath(cairo_t* cr, double cx, double cy, const BrowShape& b, double grow) {
  const double inner = cx + b.w * 0.9, outer = cx - b.w;
  cairo_move_to(cr, inner, cy + b.slope * 0.5 - grow);
  cairo_curve_to(cr, cx + 1, cy - b.arch - b.thick * 0.7 - grow, cx - 2, cy - b.arch - b.thick * 0.6 - grow, outer,
                 cy + 0.6 - b.slope * 0.5);
  cairo_curve_to(cr, cx - 2, cy - b.arch + 0.4 + grow, cx + 1, cy - b.arch + 0.6 + grow, inner,
                 cy + b.slope * 0.5 + b.thick + grow);
  cairo_close_path(cr);
}

// Layers as for the eyes: 2 is a soft shadow under the brow, 1 its body and 0 the single hairs on
// top. The index splits into shape and colour in the same way.
RgbaImage BrowLayer(int32_t index, bool right, int32_t layer) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  MirrorIf(cr, right);
  const BrowShape& b = kBrows[index / kBrowColours];
  const uint32_t colour = kBrowPalette[index % kBrowColours];
  const double cx = kCx - kEyeDx, cy = kBrowY;
  if (layer == 2) {
    Ellipse(cr, cx, cy + 2.2, b.w + 1, 1.8);
    Rgba(cr, 0x3a1a10, 0.12);
    cairo_fill(cr);
  } else if (layer == 1) {
    BrowPath(cr, cx, cy, b, 0);
    c.SetGradient(cx - b.w, 0, cx + b.w, 0, {{0, Light(colour, 0.1)}, {1, Dark(colour, 0.15)}});
    cairo_fill(cr);
  } else {
    BrowPath(cr, cx, cy, b, 0);
    // The hairs are straight lines taller than the brow, so the clip is what gives them its
    // outline. Their upper ends lean towards the outer end.
    cairo_clip(cr);
    for (double x = cx - b.w; x < cx + b.w; x += 0.9) {
      cairo_move_to(cr, x + 0.9, cy + b.thick);
      cairo_line_to(cr, x - 0.4, cy - b.arch - b.thick);
    }
    Rgba(cr, Dark(colour, 0.45), 0.7);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

// --- noses ------------------------------------------------------------------------------

struct NoseShape {
  // length runs from the bridge to the tip, width is half the spread at the wings and tip half the
  // width of the tip. hook pushes the middle of the bridge to one side, or to the other when
  // negative.
  double length, width, tip, hook;
};
constexpr NoseShape kNoses[kNoseKinds] = {{8, 3.6, 1.6, 0},  {7, 3.2, 1.3, -0.4}, {9.5, 4.2, 2.0, 0.5},
                                          {8, 4.8, 2.3, 0},  {9, 3.4, 1.5, 1.2},  {6.5, 3.0, 1.4, -0.8},
                                          {10, 4.0, 1.8, 0}, {8.5, 5.2, 2.6, 0.2}, {7.5, 3.8, 1.8, -0.2},
                                          {9, 4.4, 2.2, 0.8}};

// All the tones are translucent browns and whites, so the index stands for the shape alone and the
// skin shows through. Layer 2 is the shading, 1 the wings and nostrils, and 0 the light.
RgbaImage NoseLayer(int32_t index, int32_t layer) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const NoseShape& n = kNoses[index];
  // The nose starts one pixel below the eye line, so a length of 8 puts the tip at 40 and the
  // longest, 10, at 42. The mouth line lies at 46.5.
  const double top = kEyeY + 1, tipY = top + n.length;
  if (layer == 2) {
    // The shadowed side of the nose and the shadow under its tip.
    cairo_move_to(cr, kCx + 1.5, top);
    cairo_curve_to(cr, kCx + 2.5 + n.hook, top + n.length * 0.5, kCx + n.width, tipY - 2, kCx + n.width, tipY);
    cairo_line_to(cr, kCx + 0.5, tipY + 1);
    cairo_curve_to(cr, kCx + 1, tipY - 3, kCx + 0.5, top + 3, kCx + 0.5, top);
    cairo_close_path(cr);
    Rgba(cr, 0x3a1a0c, 0.2);
    cairo_fill(cr);
    Ellipse(cr, kCx, tipY + 1.6, n.width + 0.5, 1.4);
    Rgba(cr, 0x3a1a0c, 0.22);
    cairo_fill(cr);
  } else if (layer == 1) {
    // The wings and nostrils.
    for (const int32_t side : {-1, 1}) {
      // The wings follow width, so a broader nose spreads them while the nostrils keep their size
      // and only move apart.
      cairo_move_to(cr, kCx + side * (n.width + 0.3), tipY - 2.4);
      cairo_curve_to(cr, kCx + side * (n.width + 1.4), tipY - 0.6, kCx + side * (n.width + 0.6), tipY + 1.2,
                     kCx + side * (n.width - 1.2), tipY + 0.8);
      Rgba(cr, 0x3a1a0c, 0.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      Ellipse(cr, kCx + side * (n.width * 0.45), tipY + 0.6, 1.1, 0.6);
      Rgba(cr, 0x200a04, 0.6);
      cairo_fill(cr);
    }
    cairo_move_to(cr, kCx - n.tip, tipY + 0.2);
    cairo_curve_to(cr, kCx - n.tip * 0.5, tipY + 1.1, kCx + n.tip * 0.5, tipY + 1.1, kCx + n.tip, tipY + 0.2);
    Rgba(cr, 0x3a1a0c, 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  } else {
    // Light on the bridge and the tip.
    cairo_move_to(cr, kCx - 0.6, top + 1);
    // The light takes half of hook, so it bends to the same side as the shaded edge in layer 2.
    cairo_curve_to(cr, kCx - 0.8 + n.hook * 0.5, top + n.length * 0.5, kCx - 0.8, tipY - 2, kCx - 0.5, tipY - 1);
    Rgba(cr, 0xffffff, 0.28);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    Ellipse(cr, kCx - 0.5, tipY - 0.8, n.tip * 0.6, n.tip * 0.45);
    Rgba(cr, 0xffffff, 0.22);
    cairo_fill(cr);
  }
  return c.ToImage();
}

// --- mouths -------------------------------------------------------------------------------

struct MouthShape {
  // w is half the width and smile lifts both corners, or drops them when negative. upper and lower
  // are the depths of the lips, and open is the gap that pushes the lower lip down. skew raises
  // the left corner and lowers the right one by half its value.
  double w, smile, upper, lower, open;
  uint32_t lips;  // 0: the lips take the skin's own colour, tinted
  double skew;
};
constexpr MouthShape kMouths[kMouthKinds] = {
    {6.5, 0.3, 1.3, 1.8, 0, 0, 0},          {7, 1.6, 1.2, 1.8, 0, 0, 0},       {7.5, 2.0, 1.1, 1.5, 2.2, 0, 0},
    {6.5, 0.8, 1.2, 1.7, 0, 0, 1.2},        {6.5, 0.2, 0.6, 0.9, 0, 0, 0},     {6.5, 0.5, 2.0, 2.6, 0, 0, 0},
    {5.2, -0.2, 1.8, 2.4, 0, 0, 0},         {7, 1.5, 1.5, 2.1, 0, 0xb8182c, 0}, {6.5, 0.4, 1.5, 2.1, 0, 0xd86080, 0},
    {6.5, 0.6, 2.0, 2.6, 0, 0x702040, 0},   {7.5, 2.2, 1.2, 1.6, 3.4, 0, 0},   {6.8, -0.8, 1.0, 1.4, 0, 0, 0}};

RgbaImage MouthLayer(int32_t index, int32_t layer) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const MouthShape& m = kMouths[index];
  const double y = 46.5, l = kCx - m.w, r = kCx + m.w;
  // With smile 0.8 and skew 1.2 the left corner is at 46.5 - 0.8 - 0.6 = 45.1 and the right one at
  // 46.3, a lopsided smile. Each layer uses these corners, so the lines and the lips meet.
  const double ly = y - m.smile - m.skew * 0.5, ry = y - m.smile + m.skew * 0.5;
  if (layer == 2) {
    Ellipse(cr, kCx, y + m.lower + m.open + 2.2, m.w * 0.6, 1.5);
    Rgba(cr, 0x3a1a0c, 0.18);
    cairo_fill(cr);
    for (const double x : {l - 0.8, r + 0.8}) {
      // The comparison tells which corner is being shaded, so a dimple follows its own corner even
      // when the mouth is askew.
      Ellipse(cr, x, (x < kCx ? ly : ry) + 0.3, 0.9, 1.2);
      Rgba(cr, 0x3a1a0c, 0.2);
      cairo_fill(cr);
    }
  } else if (layer == 1) {
    // Upper lip with its bow, lower lip fuller.
    cairo_move_to(cr, l, ly);
    cairo_curve_to(cr, kCx - m.w * 0.6, y - m.upper - 0.5, kCx - 1.2, y - m.upper - 0.8, kCx, y - m.upper + 0.1);
    cairo_curve_to(cr, kCx + 1.2, y - m.upper - 0.8, kCx + m.w * 0.6, y - m.upper - 0.5, r, ry);
    cairo_curve_to(cr, kCx + m.w * 0.6, y + m.lower + m.open + 0.6, kCx - m.w * 0.6, y + m.lower + m.open + 0.6, l,
                   ly);
    cairo_close_path(cr);
    // A lip colour is painted opaque and looks the same on all skins. With 0 the lips are a
    // translucent red instead, through which the skin's tone shows.
    if (m.lips) {
      c.SetGradient(0, y - m.upper, 0, y + m.lower + m.open,
                    {{0, Dark(m.lips, 0.15)}, {0.5, m.lips}, {1, Light(m.lips, 0.12)}});
    } else {
      c.SetGradient(0, y - m.upper, 0, y + m.lower + m.open, {{0, 0x902830, 0.36}, {1, 0xb04848, 0.26}});
    }
    cairo_fill(cr);
    if (m.open > 0) {
      // The open mouth and the upper teeth.
      cairo_move_to(cr, l + 1, ly + 0.3);
      cairo_curve_to(cr, kCx - 2, y + 0.2, kCx + 2, y + 0.2, r - 1, ry + 0.3);
      cairo_curve_to(cr, kCx + 2, y + m.open + 0.6, kCx - 2, y + m.open + 0.6, l + 1, ly + 0.3);
      cairo_close_path(cr);
      Rgba(cr, 0x3a0a0c);
      cairo_fill_preserve(cr);
      // From here on only the inside of the mouth can be painted, so the plain rectangle of teeth
      // takes the curve of the upper lip.
      cairo_clip(cr);
      // The strip of teeth grows more slowly than the gap. With open at 2.2 it is 2.81 high and
      // ends at 47.31, which leaves dark below it.
      cairo_rectangle(cr, l, y - 2, 2 * m.w, m.open * 0.55 + 1.6);
      Rgba(cr, 0xf4efe6);
      cairo_fill(cr);
    }
  } else {
    // The line between the lips and a glint on the lower lip.
    cairo_move_to(cr, l, ly);
    cairo_curve_to(cr, kCx - 2, y + 0.4, kCx + 2, y + 0.4, r, ry);
    Rgba(cr, 0x3a1010, 0.85);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Ellipse(cr, kCx - 0.6, y + m.lower * 0.55 + m.open, m.w * 0.3, 0.45);
    // Painted lips shine twice as strongly as bare ones.
    Rgba(cr, 0xffffff, m.lips ? 0.4 : 0.2);
    cairo_fill(cr);
  }
  return c.ToImage();
}

// --- hair -----------------------------------------------------------------------------------

enum HairStyle : int32_t {
  // The style is the part's index divided by the number of colours, so this order is the order of
  // the choices. New styles go at the end and need a case in the front switch of HairLayer; the
  // back has a default.
  kCrop, kSidePart, kSlick, kCurly, kWavy, kLong, kBob, kBun, kPonytail, kPixie, kBalding, kAfro
};

/// The top of the head's hair: a cap from temple to temple over the crown,
/// its hairline at `line` above the eyes.
void CapPath(cairo_t* cr, double grow, double line, double sideDown) {
  // line is the height of the hairline above the eyes, so 14 puts it at 17. sideDown is where the
  // sides end relative to the eyes: -4 stops at 27, above them, and the long style's 14 reaches
  // 45. grow makes the hair stand off the skull.
  const double hw = 17.5 + grow, top = kCy - 21 - grow;
  cairo_move_to(cr, kCx - hw, kCy + sideDown);
  cairo_curve_to(cr, kCx - hw - 0.5, kCy - 14, kCx - hw * 0.7, top, kCx, top);
  cairo_curve_to(cr, kCx + hw * 0.7, top, kCx + hw + 0.5, kCy - 14, kCx + hw, kCy + sideDown);
  cairo_line_to(cr, kCx + hw - 2.5, kCy + sideDown);
  cairo_curve_to(cr, kCx + hw - 3, kCy - 8, kCx + 8, kCy - line, kCx, kCy - line);
  cairo_curve_to(cr, kCx - 8, kCy - line, kCx - hw + 3, kCy - 8, kCx - hw + 2.5, kCy + sideDown);
  cairo_close_path(cr);
}

// Sets the source only. The gradient runs between the given heights, so each mass of hair is light
// at its top and dark at its bottom, whatever its size.
void HairFill(Canvas& c, uint32_t colour, double top, double bottom) {
  c.SetGradient(0, top, 0, bottom, {{0, Light(colour, 0.16)}, {0.35, colour}, {1, Dark(colour, 0.35)}});
}

// Lays strands over the whole given box without looking at the shape of the hair, so the caller
// has to set a clip first. lean bends the middle of each strand sideways, and its lower end by
// half as much.
void Strands(cairo_t* cr, uint32_t colour, double x0, double x1, double y0, double y1, double lean) {
  cairo_set_line_width(cr, 0.5);
  for (double x = x0; x < x1; x += 1.3) {
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x + lean, (y0 * 2 + y1) / 3, x + lean, (y0 + y1 * 2) / 3, x + lean * 0.5, y1);
  }
  Rgba(cr, Dark(colour, 0.45), 0.35);
  cairo_stroke_preserve(cr);
  cairo_new_path(cr);
  for (double x = x0 + 3; x < x1; x += 4.5) {
    cairo_move_to(cr, x, y0 + 2);
    cairo_curve_to(cr, x + lean, (y0 * 2 + y1) / 3, x + lean, (y0 + y1 * 2) / 3, x + lean * 0.5, y1 - 2);
  }
  Rgba(cr, Light(colour, 0.35), 0.35);
  cairo_stroke(cr);
}

void Curls(Canvas& c, uint32_t colour, double cx, double cy, double rx, double ry, double size) {
  cairo_t* cr = c.cr();
  for (int32_t i = 0; i < 60; ++i) {
    // Each curl turns a fixed angle on from the last while the distance grows with a square root.
    // That spreads the 60 discs evenly over the ellipse instead of crowding its middle. The last
    // one lies at about 0.996 of the radius.
    const double a = i * 2.399963, d = std::sqrt((i + 0.5) / 60.0);
    const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    // The gradient belongs to the single disc, so the source is set and filled inside the loop.
    // Later curls overlap earlier ones, and this gives the hair its depth.
    c.SetRadial(x, y, size, {{0, Light(colour, 0.2)}, {1, Dark(colour, 0.3)}});
    cairo_fill(cr);
  }
}

// The front lies over the forehead and the back behind the head. They are separate cels of one
// picture, so both are built from the same index and share style and colour.
RgbaImage HairLayer(int32_t index, bool back) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const int32_t style = index / kHairColours;
  const uint32_t colour = kHairPalette[index % kHairColours];
  const double top = kCy - 24;
  // Paints a rounded mass down to bottom, reaching about width to either side of the middle, and
  // then its strands. Styles differ only in these two numbers.
  auto backMass = [&](double bottom, double width) {
    cairo_move_to(cr, kCx - width, kCy - 6);
    cairo_curve_to(cr, kCx - width - 1, top - 2, kCx + width + 1, top - 2, kCx + width, kCy - 6);
    cairo_curve_to(cr, kCx + width + 2, bottom - 12, kCx + width - 2, bottom, kCx + width - 5, bottom);
    cairo_line_to(cr, kCx - width + 5, bottom);
    cairo_curve_to(cr, kCx - width + 2, bottom, kCx - width - 2, bottom - 12, kCx - width, kCy - 6);
    cairo_close_path(cr);
    HairFill(c, colour, top, bottom);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Strands(cr, colour, kCx - width, kCx + width, top, bottom, 0);
    // The clip is lifted again because the ponytail goes on to draw its tail outside this mass.
    cairo_reset_clip(cr);
  };
  if (back) {
    switch (style) {
      // Ends at 78, so the long hair falls behind the shoulders and nearly reaches the lower edge
      // at 84.
      case kLong: backMass(78, 21); break;
      case kWavy: backMass(58, 21); break;
      case kBob: backMass(52, 22); break;
      // Curly hair and the afro are built from discs alone, with no solid mass behind them, so
      // their outline stays bumpy.
      case kCurly: Curls(c, colour, kCx, kCy - 8, 23, 19, 3.4); break;
      case kAfro: Curls(c, colour, kCx, kCy - 9, 29, 24, 4.2); break;
      case kPonytail:
        backMass(36, 19);
        cairo_move_to(cr, kCx + 14, kCy - 10);
        cairo_curve_to(cr, kCx + 30, kCy - 4, kCx + 22, kCy + 20, kCx + 26, kCy + 34);
        cairo_curve_to(cr, kCx + 16, kCy + 22, kCx + 20, kCy, kCx + 12, kCy - 4);
        cairo_close_path(cr);
        HairFill(c, colour, kCy - 10, kCy + 34);
        cairo_fill(cr);
        break;
      case kBalding:
        // A ring of hair round the back of the head, showing at the sides.
        cairo_move_to(cr, kCx - 18.5, kCy - 8);
        cairo_curve_to(cr, kCx - 20, kCy + 2, kCx - 18, kCy + 8, kCx - 15, kCy + 10);
        cairo_line_to(cr, kCx + 15, kCy + 10);
        cairo_curve_to(cr, kCx + 18, kCy + 8, kCx + 20, kCy + 2, kCx + 18.5, kCy - 8);
        cairo_close_path(cr);
        HairFill(c, colour, kCy - 8, kCy + 10);
        cairo_fill(cr);
        break;
      // The short styles and the bun share a small mass that ends at 33, just below the eye line.
      // Little more than a rim of it shows round the head.
      default: backMass(kCy + 2, 19); break;
    }
    return c.ToImage();
  }
  switch (style) {
    case kCrop:
      CapPath(cr, 1.5, 14, -4);
      break;
    case kSidePart:
      CapPath(cr, 2.5, 14, -3);
      cairo_move_to(cr, kCx - 6, kCy - 23);
      cairo_curve_to(cr, kCx - 18, kCy - 18, kCx - 16, kCy - 12, kCx - 17, kCy - 8);
      cairo_curve_to(cr, kCx - 8, kCy - 16, kCx + 6, kCy - 16, kCx + 17, kCy - 12);
      cairo_close_path(cr);
      break;
    case kSlick: CapPath(cr, 1.8, 17, -5); break;
    case kCurly: CapPath(cr, 2, 15, -4); break;
    case kWavy:
      CapPath(cr, 2.5, 13, 6);
      break;
    case kLong:
      CapPath(cr, 2.5, 15, 14);
      break;
    case kBob:
      CapPath(cr, 3, 10, 10);
      break;
    case kBun:
      CapPath(cr, 1.5, 16, -3);
      // The bun is centred at 7 and reaches up to 1.5, while the cap's top is at 8.5, so most of
      // its upper half stands above the hair.
      Ellipse(cr, kCx, kCy - 24, 7, 5.5);
      break;
    case kPonytail: CapPath(cr, 1.5, 15, -2); break;
    case kPixie:
      CapPath(cr, 2, 12, -2);
      for (int32_t k = 0; k < 6; ++k) {
        const double x = kCx - 12 + k * 4.5;
        cairo_move_to(cr, x - 2.5, kCy - 15);
        // k % 2 drops the tip of every second point by a pixel, which keeps the fringe from
        // looking ruled.
        cairo_line_to(cr, x + 1.5, kCy - 9 + (k % 2));
        cairo_line_to(cr, x + 2.5, kCy - 15);
        cairo_close_path(cr);
      }
      break;
    // No cap is drawn: two narrow patches above the ears are all that lies in front, and the crown
    // stays bare.
    case kBalding:
      for (const int32_t side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * 18, kCy - 9);
        cairo_curve_to(cr, kCx + side * 19.5, kCy - 3, kCx + side * 18.5, kCy + 2, kCx + side * 16.5, kCy + 3);
        cairo_curve_to(cr, kCx + side * 15.5, kCy - 2, kCx + side * 16, kCy - 6, kCx + side * 17, kCy - 10);
        cairo_close_path(cr);
      }
      break;
    case kAfro: CapPath(cr, 3, 14, -4); break;
  }
  HairFill(c, colour, top, kCy + 14);
  cairo_fill_preserve(cr);
  // Turns the hair's own outline into the clip, so that the strands or curls drawn next keep to
  // it.
  cairo_clip(cr);
  if (style == kCurly || style == kAfro) {
    Curls(c, colour, kCx, kCy - 18, 17, 6, 2.4);
  } else {
    // The lean follows the cut: the side part sweeps over strongly with 5, slick hair runs almost
    // straight with -1 and the others bend slightly with 2.
    Strands(cr, colour, kCx - 22, kCx + 22, top, kCy + 18, style == kSidePart ? 5 : (style == kSlick ? -1 : 2));
  }
  if (style == kSlick) {
    cairo_reset_clip(cr);
    cairo_move_to(cr, kCx - 8, kCy - 20);
    cairo_curve_to(cr, kCx - 2, kCy - 22, kCx + 4, kCy - 22, kCx + 10, kCy - 19);
    Rgba(cr, 0xffffff, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  return c.ToImage();
}

// --- facial hair ------------------------------------------------------------------------------

enum BeardStyle : int32_t { kMoustache, kGoatee, kFullBeard, kStubble, kHandlebar, kChinStrap };

// Both ends are set by two numbers: droop lowers them, while curl carries them outward and up.
// With 1.5 and 0 the left end is at (42, 46); with 0 and 3, as on the handlebar, it is at (39,
// 41.5).
void MoustachePath(cairo_t* cr, double droop, double curl) {
  cairo_move_to(cr, kCx, 42.2);
  cairo_curve_to(cr, kCx - 3, 41.2, kCx - 6.5, 41.8, kCx - 8 - curl, 44.5 + droop - curl);
  cairo_curve_to(cr, kCx - 5, 44.8 + droop * 0.3, kCx - 2.5, 44.6, kCx, 44.4);
  cairo_curve_to(cr, kCx + 2.5, 44.6, kCx + 5, 44.8 + droop * 0.3, kCx + 8 + curl, 44.5 + droop - curl);
  cairo_curve_to(cr, kCx + 6.5, 41.8, kCx + 3, 41.2, kCx, 42.2);
  cairo_close_path(cr);
}

RgbaImage FacialHairCel(int32_t index) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const int32_t style = index / kFacialHairColours;
  const uint32_t colour = kBeardColours[index % kFacialHairColours];
  // Fills the path that was just built, combs it and leaves an empty path. The clip is undone each
  // time, because the goatee and the beards call it twice for pieces in different places.
  auto fill = [&](double alpha = 1) {
    // The shading always spans 40 to 56 and not the single piece, so the moustache and the beard
    // below it match in tone.
    c.SetGradient(0, 40, 0, 56, {{0, Light(colour, 0.12), alpha}, {1, Dark(colour, 0.3), alpha}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Strands(cr, colour, kCx - 18, kCx + 18, 40, 56, 0.5);
    cairo_restore(cr);
    cairo_new_path(cr);
  };
  switch (style) {
    case kMoustache:
      MoustachePath(cr, 1.5, 0);
      fill();
      break;
    case kHandlebar:
      MoustachePath(cr, 0, 3);
      fill();
      break;
    case kGoatee:
      MoustachePath(cr, 2, 0);
      fill();
      cairo_move_to(cr, kCx - 4, 49.5);
      cairo_curve_to(cr, kCx - 4.5, 53, kCx - 2, 55, kCx, 55.5);
      cairo_curve_to(cr, kCx + 2, 55, kCx + 4.5, 53, kCx + 4, 49.5);
      cairo_curve_to(cr, kCx + 2, 50.5, kCx - 2, 50.5, kCx - 4, 49.5);
      cairo_close_path(cr);
      fill();
      break;
    // The two share their outer edge and differ in the inner one, so they are built in a single
    // case.
    case kFullBeard:
    case kChinStrap: {
      const bool full = style == kFullBeard;
      cairo_move_to(cr, kCx - 16.5, kCy + 1);
      cairo_curve_to(cr, kCx - 16, kCy + 12, kCx - 10, kCy + 22, kCx, kCy + 23.5);
      cairo_curve_to(cr, kCx + 10, kCy + 22, kCx + 16, kCy + 12, kCx + 16.5, kCy + 1);
      cairo_line_to(cr, kCx + (full ? 13 : 15), kCy + 1);
      if (full) {
        // The inner edge dips round the mouth to about 48, so the lips stay free in the middle of
        // the beard.
        cairo_curve_to(cr, kCx + 12, kCy + 9, kCx + 8, kCy + 11, kCx + 6, kCy + 13);
        cairo_curve_to(cr, kCx + 5, kCy + 18, kCx - 5, kCy + 18, kCx - 6, kCy + 13);
        cairo_curve_to(cr, kCx - 8, kCy + 11, kCx - 12, kCy + 9, kCx - 13, kCy + 1);
      } else {
        // The inner edge keeps close to the outer one: 1.5 apart at the sides and 3 at the chin,
        // where they lie at 51.5 and 54.5.
        cairo_curve_to(cr, kCx + 14, kCy + 14, kCx + 8, kCy + 20, kCx, kCy + 20.5);
        cairo_curve_to(cr, kCx - 8, kCy + 20, kCx - 14, kCy + 14, kCx - 15, kCy + 1);
      }
      cairo_close_path(cr);
      fill();
      MoustachePath(cr, full ? 2.5 : 1, 0);
      fill();
      break;
    }
    case kStubble:
      cairo_move_to(cr, kCx - 16, kCy + 2);
      cairo_curve_to(cr, kCx - 15, kCy + 14, kCx - 9, kCy + 21, kCx, kCy + 22);
      cairo_curve_to(cr, kCx + 9, kCy + 21, kCx + 15, kCy + 14, kCx + 16, kCy + 2);
      cairo_curve_to(cr, kCx + 10, kCy + 8, kCx + 6, kCy + 10, kCx, kCy + 10);
      cairo_curve_to(cr, kCx - 6, kCy + 10, kCx - 10, kCy + 8, kCx - 16, kCy + 2);
      cairo_close_path(cr);
      // A faint wash for the shadow of the beard. It is translucent so that the cheeks show
      // through, and its path then becomes the clip for the dots.
      Rgba(cr, colour, 0.22);
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      for (int32_t i = 0; i < 260; ++i) {
        // A fixed scatter, so the stubble is the same on each run. Dot 5 lies at x 34 + 36.55 - 32
        // = 38.55 and y 33 + 18.85 = 51.85. Dots outside the beard's area are cut off by the clip.
        const double x = kCx - 16 + std::fmod(i * 7.31, 32), y = kCy + 2 + std::fmod(i * 3.77, 21);
        cairo_rectangle(cr, x, y, 0.6, 0.6);
      }
      Rgba(cr, Dark(colour, 0.2), 0.5);
      cairo_fill(cr);
      break;
  }
  return c.ToImage();
}

// --- glasses ------------------------------------------------------------------------------------

struct GlassesShape {
  // w and h are half the size of a lens, and round is the corner radius as a share of the smaller
  // of the two: 1 with equal sides gives a circle. tintAlpha decides how much of the eye still
  // shows.
  double w, h, round;
  uint32_t frame;
  double frameWidth;
  uint32_t tint;
  double tintAlpha;
  double lift;  // cat-eye corners
};
constexpr GlassesShape kSpectacles[kGlassesKinds] = {
    {4.8, 4.8, 1.0, 0xc09a40, 0.7, 0xd0e4f0, 0.12, 0}, {6, 4, 0.25, 0x141414, 1.3, 0xd0e4f0, 0.12, 0},
    {5.8, 4.3, 0.5, 0x6a3a1a, 1.5, 0xd0e4f0, 0.12, 0}, {6.3, 5.2, 0.7, 0xc8a850, 0.8, 0x604828, 0.4, -0.8},
    {5.6, 2.6, 0.4, 0x8a8a90, 0.8, 0xd0e4f0, 0.1, 0},  {6, 4, 0.5, 0xa01828, 1.4, 0xd0e4f0, 0.12, 1.6},
    {6.3, 4.4, 0.4, 0x101010, 1.4, 0x101418, 0.85, 0}, {6.6, 5.4, 0.6, 0x2a2a3a, 1.1, 0xd8ecf8, 0.15, 0}};

// Starts a new sub-path, because cairo_arc would otherwise draw a line to the lens from wherever
// the last path ended. lift moves only the two upper corners, up when positive and down when
// negative.
void LensPath(cairo_t* cr, double cx, double cy, const GlassesShape& g) {
  const double r = std::min(g.w, g.h) * g.round;
  const double x = cx - g.w, y = cy - g.h, w = 2 * g.w, h = 2 * g.h;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r - g.lift, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r - g.lift, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

RgbaImage GlassesCel(int32_t kind, int32_t cel) {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  const GlassesShape& g = kSpectacles[kind];
  // The narrow lenses of kind 4 sit 2.5 lower on the nose, so the eyes look over them.
  const double cy = kEyeY + (kind == 4 ? 2.5 : 0);
  for (const int32_t side : {-1, 1}) {
    const double cx = kCx + side * kEyeDx;
    LensPath(cr, cx, cy, g);
    Rgba(cr, g.tint, g.tintAlpha);
    // The tint and the frame share one path: the glass is filled first and the frame stroked over
    // its edge.
    cairo_fill_preserve(cr);
    Rgba(cr, g.frame);
    cairo_set_line_width(cr, g.frameWidth);
    cairo_stroke(cr);
    // The glint: a streak across the lens, moving with the cel.
    cairo_save(cr);
    LensPath(cr, cx, cy, g);
    cairo_clip(cr);
    // The lens is divided into kGlintCels + 1 steps and the streak takes the points between them.
    // Cel 0 is one step in from the left edge and the last cel one step short of the right, so the
    // glint never lies on the frame.
    const double at = cx - g.w + (cel + 1) * 2 * g.w / (kGlintCels + 1);
    cairo_move_to(cr, at - 1.5, cy + g.h);
    cairo_line_to(cr, at + 2.5, cy - g.h);
    Rgba(cr, 0xffffff, kind == 6 ? 0.35 : 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The clip has to go before the arm is drawn, since that lies wholly outside the lens.
    cairo_restore(cr);
    // The arm towards the ear.
    cairo_move_to(cr, cx + side * g.w, cy - g.h * 0.5);
    cairo_line_to(cr, kCx + side * 17, cy - g.h * 0.3);
    Rgba(cr, g.frame);
    cairo_set_line_width(cr, g.frameWidth);
    cairo_stroke(cr);
  }
  // The bridge joins the inner edges of the lenses. With w at 6 it runs from 50 - 7.5 + 6 = 48.5
  // to 51.5, so wider lenses get a shorter bridge.
  cairo_move_to(cr, kCx - kEyeDx + g.w, cy - 0.8);
  cairo_curve_to(cr, kCx - 1.5, cy - 2.2, kCx + 1.5, cy - 2.2, kCx + kEyeDx - g.w, cy - 0.8);
  Rgba(cr, g.frame);
  cairo_set_line_width(cr, g.frameWidth);
  cairo_stroke(cr);
  return c.ToImage();
}

ArtPicture GlassesPicture(int32_t kind) {
  ArtPicture p;
  // One pair alone has the moving glint. The others keep a single cel with the streak at its first
  // position.
  const int32_t cels = kind == kGlintingGlasses ? kGlintCels : 1;
  for (int32_t cel = 0; cel < cels; ++cel) AddTrimmed(p, GlassesCel(kind, cels == 1 ? 0 : cel));
  return p;
}

// --- the catalogue ----------------------------------------------------------------------------------

ArtPicture PartPicture(int32_t piece, int32_t index, int32_t layer) {
  ArtPicture p;
  // Torso, clothing, head, hair, facial hair and glasses ignore the layer and put all they have
  // into one picture. Only eyes, brows, nose and mouth use it to choose what is painted.
  switch (piece) {
    case kTorso: return TorsoPicture(index);
    case kClothing: return ClothingPicture(index);
    case kHead: return HeadPicture(index);
    case kLeftEye:
    case kRightEye: AddTrimmed(p, EyeLayer(index, piece == kRightEye, layer)); break;
    case kHair:
      // The order matters: cel 0 is the hair in front and cel 1 the hair behind the head.
      AddTrimmed(p, HairLayer(index, false));
      AddTrimmed(p, HairLayer(index, true));
      break;
    case kNose: AddTrimmed(p, NoseLayer(index, layer)); break;
    case kMouth: AddTrimmed(p, MouthLayer(index, layer)); break;
    case kLeftBrow:
    case kRightBrow: AddTrimmed(p, BrowLayer(index, piece == kRightBrow, layer)); break;
    case kFacialHair: AddTrimmed(p, FacialHairCel(index)); break;
    case kGlasses: return GlassesPicture(index);
    default: std::abort();
  }
  return p;
}

// Has to agree with the number of cels PartPicture adds for the same piece, since this is the
// count given to the catalogue. A style that gains a cel must be changed in both places.
int32_t CelsOf(int32_t piece, int32_t index) {
  if (piece == kTorso || piece == kHead) return kSkinLayerCels;
  if (piece == kHair) return 2;
  if (piece == kGlasses && index == kGlintingGlasses) return kGlintCels;
  return 1;
}

// Fixes piece, index and layer at compile time, so each part gets a plain function without
// arguments whose address can stand in an ArtEntry.
template <int32_t kPiece, int32_t kIndex, int32_t kLayer>
ArtPicture DrawPart() {
  return PartPicture(kPiece, kIndex, kLayer);
}

// Gives a built text a lifetime as long as the program's, so that an entry can point to it. A
// deque is used because adding at its end leaves the earlier strings where they are; in a vector
// they could move and the pointers would dangle.
const char* Keep(std::string text) {
  static std::deque<std::string> names;
  names.push_back(std::move(text));
  return names.back().c_str();
}

// The fold runs the lambda once for each index, in rising order, so the entries of a piece are
// added in the order of their numbers.
template <int32_t kPiece, int32_t... kIndices>
void AddPiece(std::vector<ArtEntry>& entries, std::integer_sequence<int32_t, kIndices...>) {
  (
      [&] {
        constexpr int32_t index = kIndices;
        // Callers pass the same long range for every piece. Indices past a piece's own count are
        // dropped here at compile time, so no DrawPart is made for them.
        if constexpr (index < PartCount(kPiece)) {
          ArtPicture (*const draws[3])() = {DrawPart<kPiece, index, 0>, DrawPart<kPiece, index, 1>,
                                            DrawPart<kPiece, index, 2>};
          // At most three layers can be drawn, because draws holds three functions; a piece with
          // more pictures would read past its end. Pieces with one picture use only the first.
          for (int32_t layer = 0; layer < PartPictures(kPiece); ++layer) {
            const std::string what = std::string("Face part ") + PieceName(kPiece) + " " + std::to_string(index + 1) +
                                     (PartPictures(kPiece) > 1 ? ", layer " + std::to_string(layer + 1) : "");
            // The layers of one part have consecutive picture numbers starting at PartView. The
            // texts count from 1, so index 0 in layer 0 of a layered piece is described as 1,
            // layer 1.
            entries.push_back(ArtPictureEntry(PartView(kPiece, index) + layer, Keep(what),
                                              {1, CelsOf(kPiece, index), 0, 0}, draws[layer]));
          }
        }
      }(),
      ...);
}

// The range has to be at least as long as the largest PartCount. One index per pair of torso and
// garment is used, 72 with six torsos and twelve garments. A piece with more choices than that
// would lose the rest without an error.
template <int32_t... kPieces>
void AddPieces(std::vector<ArtEntry>& entries, std::integer_sequence<int32_t, kPieces...>) {
  (AddPiece<kPieces>(entries, std::make_integer_sequence<int32_t, kTorsoKinds * kClothingStyles>{}), ...);
}

const std::vector<ArtEntry>& Entries() {
  // Built on the first call and never changed afterwards, so the address of its data stays good
  // for as long as the program runs.
  static const std::vector<ArtEntry> entries = [] {
    std::vector<ArtEntry> list;
    AddPieces(list, std::make_integer_sequence<int32_t, kPieceCount>{});
    return list;
  }();
  return entries;
}

// The flag exists only so that its initialiser makes the call while the program starts up. Both
// uses of Entries() return the same list, so pointer and size belong together.
[[maybe_unused]] const bool kRegistered = RegisterArtCatalogue("faces", Entries().data(), Entries().size());

}  // namespace
