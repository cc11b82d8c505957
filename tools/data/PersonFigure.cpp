/*
 * Paints one person with cairo in layers from back to front, so a later layer covers an earlier
 * one and the order of the Draw calls shapes the picture. Seated and SeatedHead open a Canvas and
 * run DrawSeated on it; Portrait enlarges the same parts in its own sequence, without arms. The
 * parts share one coordinate space with the face near (50, 22). DrawSeated flips that space for a
 * person facing left, so the lighting code needs facesRight to keep the lamp at the picture's
 * upper left. The parts also share the context's current path, source and line settings.
 */
#include "tools/data/PersonFigure.h"

#include <algorithm>
#include <cmath>

#include "tools/data/HouseStyle.h"

namespace figure {
namespace {

constexpr double kPi = 3.14159265358979323846;
/// The face's centre in a seated figure.
constexpr double kFaceX = 50;
// The centre at rest, before a pose adds headDx and headDy. As usual in cairo, y grows downwards,
// so 22 lies above the shoulders at 46.
constexpr double kFaceY = 22;
/// Top of the shoulders.
constexpr double kShoulderY = 46;
/// How far the features sit towards the side the person faces.
constexpr double kTurn = 1.6;

uint32_t Darker(uint32_t c, double t) { return MixColour(c, 0x000000, t); }
uint32_t Lighter(uint32_t c, double t) { return MixColour(c, 0xffffff, t); }

// Unpacks a 0xRRGGBB number into cairo's 0 to 1 range: 0xd8a040 becomes 0.847, 0.627, 0.251. It
// replaces the current source, so a gradient set earlier is lost.
void Colour(cairo_t* cr, uint32_t c, double a = 1.0) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, a);
}

// Adds an ellipse to the current path without painting it, so several can be collected and filled
// together. It draws a unit circle under a scaled matrix. The radii must not be zero, because a
// singular matrix puts the cairo context into an error state that stops later drawing.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without this, cairo would join the current point to the start of the arc with a straight line
  // whenever a path is already open.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path survives the restore, but the scaling does not, so a stroke made afterwards keeps an
  // even width all round instead of being stretched with the ellipse.
  cairo_restore(cr);
}

/// Fills the current path with a vertical gradient of a colour and strokes a
/// thin darker outline.
void FillShaded(Canvas& c, uint32_t colour, double top, double bottom, double outline = 0.7) {
  cairo_t* cr = c.cr();
  // The colour itself sits at 55% of the way down, lighter above and darker below. The top and
  // bottom arguments are user coordinates and need not match the shape's real extent, so callers
  // shift them to tune the shading.
  c.SetGradient(0, top, 0, bottom, {{0.0, Lighter(colour, 0.18)}, {0.55, colour}, {1.0, Darker(colour, 0.3)}});
  cairo_fill_preserve(cr);
  // An outline of 0 leaves a bare fill, which is how skin in an open neckline avoids a hard edge
  // against the neck.
  if (outline > 0) {
    Colour(cr, Darker(colour, 0.55), 0.85);
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
  }
  // Both painting calls above preserve the path, so it has to be dropped here. Otherwise the next
  // shape would be added to this one and both would be painted again.
  cairo_new_path(cr);
}

/// The hair colour with the age's grey mixed in.
uint32_t HairColour(const Person& p) { return MixColour(p.hair, 0xd8d8d8, std::clamp((p.age - 0.45) * 1.6, 0.0, 0.85)); }

// --- body -------------------------------------------------------------------

void TorsoPath(cairo_t* cr, const Person& p) {
  // Used as half the torso's width. With a build of 20 the sides pass through x = 29 and x = 71 at
  // y = 68 and narrow to 32 and 68 at the bottom edge.
  const double b = p.build;
  const double top = kShoulderY - 8;
  cairo_move_to(cr, kFaceX - 7, top);
  // Goes down the left side, across the bottom and up the right side with the same offsets
  // mirrored about kFaceX. A change on one side needs its twin on the other, or the torso turns
  // lopsided.
  cairo_curve_to(cr, kFaceX - b * 0.5, top + 1, kFaceX - b + 5, top + 2, kFaceX - b + 1, kShoulderY + 2);
  cairo_curve_to(cr, kFaceX - b - 2, kShoulderY + 6, kFaceX - b - 2, kShoulderY + 14, kFaceX - b - 1, kShoulderY + 22);
  cairo_curve_to(cr, kFaceX - b, kSeatHeight - 8, kFaceX - b + 1, kSeatHeight - 3, kFaceX - b + 2, kSeatHeight);
  cairo_line_to(cr, kFaceX + b - 2, kSeatHeight);
  cairo_curve_to(cr, kFaceX + b - 1, kSeatHeight - 3, kFaceX + b, kSeatHeight - 8, kFaceX + b + 1, kShoulderY + 22);
  cairo_curve_to(cr, kFaceX + b + 2, kShoulderY + 14, kFaceX + b + 2, kShoulderY + 6, kFaceX + b - 1, kShoulderY + 2);
  cairo_curve_to(cr, kFaceX + b - 5, top + 2, kFaceX + b * 0.5, top + 1, kFaceX + 7, top);
  cairo_close_path(cr);
}

// Lays the hair that hangs behind the shoulders. It has to come before DrawClothes so that the
// torso covers the lengths. It follows headDx and headDy but not the head's tilt, because it runs
// outside the rotation that DrawHead sets up.
void DrawLongHairBack(Canvas& c, const Person& p, const Pose& pose) {
  if (p.hairStyle != Hair::LongStraight && p.hairStyle != Hair::Wavy) return;
  // Wavy hair on a man is short and comes entirely from DrawHairFront.
  if (p.hairStyle == Hair::Wavy && !p.female) return;
  cairo_t* cr = c.cr();
  const double x = kFaceX + pose.headDx, y = kFaceY + pose.headDy;
  // The extra 3 on each side lets the hair show past the cheeks. With the head at rest, straight
  // hair ends at y = 22 + 32 = 54 and wavy hair at 48, both below the shoulder line.
  const double w = p.faceW + 3, len = p.hairStyle == Hair::LongStraight ? 32 : 26;
  cairo_move_to(cr, x - w, y - 6);
  cairo_curve_to(cr, x - w - 2, y + 8, x - w - 1, y + len - 10, x - w + 4, y + len);
  cairo_curve_to(cr, x - 4, y + len - 6, x + 4, y + len - 6, x + w - 4, y + len);
  cairo_curve_to(cr, x + w + 1, y + len - 10, x + w + 2, y + 8, x + w, y - 6);
  cairo_close_path(cr);
  FillShaded(c, Darker(HairColour(p), 0.12), y - 10, y + len);
}

// Floods the torso with cloth, adds the pattern, then paints necklines, shirts and lapels over it
// according to the kind of clothes, all inside a clip of the torso. The outline, bow tie and
// necklace follow after the clip is lifted, as they may reach over its edge.
void DrawClothes(Canvas& c, const Person& p) {
  cairo_t* cr = c.cr();
  const double b = p.build;
  const double top = kShoulderY - 8;
  // The neck and, under open collars, the chest.
  cairo_save(cr);
  TorsoPath(cr, p);
  // Clipping uses up the path, which is why the torso is built a second time for its outline
  // further down.
  cairo_clip(cr);
  uint32_t body = p.cloth;
  switch (p.clothes) {
    case Clothes::Leather: body = p.cloth; break;
    default: break;
  }
  // The rectangle covers the whole seat and the clip gives it the torso's shape, so the cloth
  // reaches the edge without a gap.
  cairo_rectangle(cr, 0, 0, kSeatWidth, kSeatHeight);
  c.SetGradient(kFaceX - b, top, kFaceX + b, kSeatHeight,
                {{0.0, Lighter(body, 0.22)}, {0.45, body}, {1.0, Darker(body, 0.35)}});
  cairo_fill(cr);
  // Fabric patterns.
  if (p.clothes == Clothes::Plaid) {
    // Bands repeat every 9 units in both directions. From i = 0 to 11 the upright ones stand at x
    // = 0 to 99 and the level ones start at y = 38. Those with a negative i fall off the left side
    // or above the torso and are clipped.
    for (int i = -6; i < 12; ++i) {
      Colour(cr, Darker(body, 0.45), 0.55);
      cairo_rectangle(cr, i * 9.0, 0, 2.2, kSeatHeight);
      cairo_fill(cr);
      Colour(cr, Lighter(body, 0.35), 0.3);
      cairo_rectangle(cr, 0, top + i * 9.0, kSeatWidth, 1.6);
      cairo_fill(cr);
    }
  }
  if (p.clothes == Clothes::Tweed) {
    for (int i = 0; i < 60; ++i) {
      // Multiplying by a step and wrapping scatters the flecks without a random source, so the
      // same person gets the same cloth on each run. For i = 3, x is 111 mod 100 = 11 and y is 38
      // + 69 mod 44 = 63.
      const double x = std::fmod(i * 37.0, 100.0), y = top + std::fmod(i * 23.0, 44.0);
      Colour(cr, i % 2 ? Lighter(body, 0.25) : Darker(body, 0.3), 0.35);
      cairo_rectangle(cr, x, y, 1.2, 1.2);
      cairo_fill(cr);
    }
  }
  if (p.clothes == Clothes::Sweater) {
    for (int i = 0; i < 22; ++i) {
      Colour(cr, Darker(body, 0.25), 0.35);
      cairo_set_line_width(cr, 0.8);
      cairo_move_to(cr, i * 5.0, top + 4);
      cairo_line_to(cr, i * 5.0 + 1, kSeatHeight);
      cairo_stroke(cr);
    }
  }
  // The middle of collars, ties and buttons. It lies a little towards +x, the side the figure
  // faces before any mirroring, in keeping with the neck and the features.
  const double nx = kFaceX + 0.8;
  // Open necks and collars.
  switch (p.clothes) {
    case Clothes::Dress: {
      // The neckline begins 2 above the torso's top and the clip trims it. Starting right at the
      // top could leave a sliver of cloth along the edge.
      cairo_move_to(cr, nx - 15, top - 2);
      cairo_curve_to(cr, nx - 12, top + 14, nx + 12, top + 14, nx + 15, top - 2);
      cairo_close_path(cr);
      FillShaded(c, p.skin, top, top + 14, 0);
      // Straps and a sheen.
      Colour(cr, Lighter(body, 0.45), 0.5);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, nx - 14, top + 2);
      cairo_curve_to(cr, nx - 10, top + 15, nx + 10, top + 15, nx + 14, top + 2);
      cairo_stroke(cr);
      break;
    }
    case Clothes::Linen:
    case Clothes::Leather:
    case Clothes::Denim:
    case Clothes::Polo:
    case Clothes::Plaid: {
      // How far the V of skin reaches below the top: to y = 54 for linen and y = 46 for denim,
      // polo and plaid. The leather branch draws no V and does not read it.
      const double depth = p.clothes == Clothes::Linen ? 16 : (p.clothes == Clothes::Leather ? 0 : 8);
      if (p.clothes == Clothes::Leather) {
        // A white tee inside the open jacket.
        cairo_move_to(cr, nx - 12, top - 2);
        cairo_line_to(cr, nx - 9, kSeatHeight);
        cairo_line_to(cr, nx + 9, kSeatHeight);
        cairo_line_to(cr, nx + 12, top - 2);
        cairo_close_path(cr);
        FillShaded(c, p.shirt, top, kSeatHeight, 0.5);
        // Skin goes over the tee to form its round neckline, so it must follow the shirt.
        cairo_move_to(cr, nx - 7, top - 1);
        cairo_curve_to(cr, nx - 5, top + 6, nx + 5, top + 6, nx + 7, top - 1);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + 6, 0);
        // Lapels of the jacket.
        for (int side = -1; side <= 1; side += 2) {
          // With side at -1 and then 1, one set of offsets draws both halves mirrored about nx.
          // The same device serves collars, lapels, ears, brows and lenses below.
          cairo_move_to(cr, nx + side * 12, top - 3);
          cairo_line_to(cr, nx + side * 19, top + 8);
          cairo_line_to(cr, nx + side * 10, kSeatHeight);
          cairo_line_to(cr, nx + side * 8, kSeatHeight);
          cairo_close_path(cr);
          FillShaded(c, Darker(body, 0.25), top, kSeatHeight, 0.6);
        }
        // Highlights of leather.
        Colour(cr, 0xffffff, 0.18);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, kFaceX - b + 4, top + 14);
        cairo_curve_to(cr, kFaceX - b + 6, top + 24, kFaceX - b + 8, top + 30, kFaceX - b + 9, kSeatHeight);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, nx - 9, top - 2);
        cairo_line_to(cr, nx, top + depth);
        cairo_line_to(cr, nx + 9, top - 2);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + depth, 0);
        // Collar points.
        for (int side = -1; side <= 1; side += 2) {
          cairo_move_to(cr, nx + side * 10, top - 4);
          cairo_line_to(cr, nx + side * 3, top + depth * 0.6 + 3);
          cairo_line_to(cr, nx + side * 13, top + 5);
          cairo_close_path(cr);
          FillShaded(c, Lighter(p.clothes == Clothes::Linen ? p.cloth : p.cloth, 0.1), top, top + 10, 0.6);
        }
        // Buttons.
        Colour(cr, Darker(body, 0.5), 0.8);
        for (int i = 0; i < 3; ++i) {
          // The buttons start 6 below the point of the V, so they move with depth: at y = 60, 69
          // and 78 for linen, and at 52, 61 and 70 for the others.
          Ellipse(cr, nx, top + depth + 6 + i * 9, 0.9, 0.9);
          cairo_fill(cr);
        }
        if (p.clothes == Clothes::Denim) {
          for (int side = -1; side <= 1; side += 2) {
            cairo_rectangle(cr, nx + side * 17 - 5, top + 16, 10, 8);
            Colour(cr, Darker(body, 0.3), 0.8);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
          }
          Colour(cr, 0xd8a040, 0.6);
          cairo_set_line_width(cr, 0.5);
          cairo_move_to(cr, nx - 1.5, top + 8);
          cairo_line_to(cr, nx - 1.5, kSeatHeight);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case Clothes::Cardigan:
    case Clothes::Sweater: {
      if (p.clothes == Clothes::Cardigan) {
        // A blouse in the V of the cardigan.
        cairo_move_to(cr, nx - 10, top - 2);
        cairo_line_to(cr, nx, top + 22);
        cairo_line_to(cr, nx + 10, top - 2);
        cairo_close_path(cr);
        FillShaded(c, p.shirt, top, top + 22, 0.5);
        cairo_move_to(cr, nx - 6, top - 2);
        cairo_curve_to(cr, nx - 4, top + 4, nx + 4, top + 4, nx + 6, top - 2);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + 4, 0);
        Colour(cr, Darker(body, 0.4), 0.9);
        cairo_set_line_width(cr, 0.9);
        // Both edges of the opening go into one path and one stroke. The colour is slightly
        // transparent, so separate strokes would show a darker spot where they meet at the point
        // of the V.
        cairo_move_to(cr, nx - 10, top - 2);
        cairo_line_to(cr, nx, top + 22);
        cairo_line_to(cr, nx, kSeatHeight);
        cairo_move_to(cr, nx + 10, top - 2);
        cairo_line_to(cr, nx, top + 22);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
          Ellipse(cr, nx + 2, top + 26 + i * 8, 1.1, 1.1);
          Colour(cr, Lighter(body, 0.5));
          cairo_fill(cr);
        }
      } else {
        cairo_move_to(cr, nx - 8, top - 2);
        cairo_curve_to(cr, nx - 6, top + 5, nx + 6, top + 5, nx + 8, top - 2);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + 5, 0);
        // The thick band is stroked over the rim of the skin, which was filled without an outline,
        // and so hides that edge.
        Colour(cr, Darker(body, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, nx - 9, top - 2);
        cairo_curve_to(cr, nx - 7, top + 6, nx + 7, top + 6, nx + 9, top - 2);
        cairo_stroke(cr);
      }
      break;
    }
    case Clothes::Tweed:
    case Clothes::Tuxedo:
    case Clothes::Blazer:
    case Clothes::Suit: {
      // Shirt, tie and lapels.
      const double v = p.clothes == Clothes::Tuxedo ? 28 : 22;
      // The shirt's V ends at y = 66 under a tuxedo and y = 60 otherwise. Tie or bare neck come
      // next and the lapels last, so that they overlap the sides of all three.
      cairo_move_to(cr, nx - 11, top - 3);
      cairo_line_to(cr, nx, top + v);
      cairo_line_to(cr, nx + 11, top - 3);
      cairo_close_path(cr);
      FillShaded(c, p.shirt, top, top + v, 0.4);
      // A tie colour of 0 means no tie, so a black tie has to be given as a near-black value. With
      // bowTie set, the long tie is left out and the bow is drawn after the clip ends.
      if (p.tie != 0 && !p.bowTie) {
        cairo_move_to(cr, nx - 2.5, top + 1);
        cairo_line_to(cr, nx + 2.5, top + 1);
        cairo_line_to(cr, nx + 3.5, top + v - 2);
        cairo_line_to(cr, nx, top + v + 2);
        cairo_line_to(cr, nx - 3.5, top + v - 2);
        cairo_close_path(cr);
        FillShaded(c, p.tie, top, top + v, 0.5);
        // The knot comes after the blade because it has to cover the blade's square top.
        Ellipse(cr, nx, top + 1.5, 3, 2.2);
        FillShaded(c, p.tie, top - 1, top + 3, 0.5);
      }
      if (p.tie == 0 && !p.bowTie && !p.female) {
        // An open collar.
        cairo_move_to(cr, nx - 6, top - 3);
        cairo_line_to(cr, nx, top + 8);
        cairo_line_to(cr, nx + 6, top - 3);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + 8, 0);
      }
      if (p.female && p.tie == 0) {
        cairo_move_to(cr, nx - 8, top - 3);
        cairo_curve_to(cr, nx - 5, top + 10, nx + 5, top + 10, nx + 8, top - 3);
        cairo_close_path(cr);
        FillShaded(c, p.skin, top, top + 10, 0);
      }
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, nx + side * 9, top - 5);
        cairo_line_to(cr, nx + side * 17, top + 4);
        cairo_line_to(cr, nx + side * 12, top + 9);
        // Each front stops 1.5 short of nx, which leaves a strip 3 wide down the middle where the
        // cloth underneath marks the closure. The 4 added to v puts the crossing just below the
        // tip of the shirt.
        cairo_line_to(cr, nx + side * 1.5, top + v + 4);
        cairo_line_to(cr, nx + side * 1.5, kSeatHeight);
        cairo_line_to(cr, nx + side * 14, kSeatHeight);
        cairo_line_to(cr, nx + side * 16, top + 14);
        cairo_close_path(cr);
        const uint32_t lapel = p.clothes == Clothes::Tuxedo ? Lighter(body, 0.12) : Darker(body, 0.08);
        FillShaded(c, lapel, top, kSeatHeight, 0.6);
      }
      if (p.clothes == Clothes::Tuxedo) {
        Colour(cr, 0xffffff, 0.25);
        cairo_set_line_width(cr, 0.8);
        for (int side = -1; side <= 1; side += 2) {
          cairo_move_to(cr, nx + side * 10, top - 3);
          cairo_line_to(cr, nx + side * 2.5, top + v + 3);
          cairo_stroke(cr);
        }
      }
      // A breast-pocket square.
      if (p.clothes == Clothes::Suit || p.clothes == Clothes::Tuxedo || p.clothes == Clothes::Blazer) {
        cairo_move_to(cr, nx + 19, top + 15);
        cairo_line_to(cr, nx + 22, top + 11);
        cairo_line_to(cr, nx + 25, top + 15);
        cairo_close_path(cr);
        // The square picks up the tie's colour, lightened, or turns off-white when there is no
        // tie.
        FillShaded(c, p.tie ? Lighter(p.tie, 0.3) : 0xf0f0f0, top + 11, top + 15, 0.3);
      }
      break;
    }
  }
  cairo_restore(cr);
  // The torso's outline and a shadow under the head.
  TorsoPath(cr, p);
  // Stroked without the clip, since inside it the outer half of the line would be cut away.
  Colour(cr, Darker(body, 0.6), 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (p.bowTie) {
    const double y = top + 3;
    // Two triangles that meet at nx form one path and get one shaded fill; the ellipse after them
    // covers the meeting point as the knot. If the tie colour is 0, a near-black stands in for it.
    cairo_move_to(cr, nx, y);
    cairo_line_to(cr, nx - 6, y - 3);
    cairo_line_to(cr, nx - 6, y + 3);
    cairo_close_path(cr);
    cairo_move_to(cr, nx, y);
    cairo_line_to(cr, nx + 6, y - 3);
    cairo_line_to(cr, nx + 6, y + 3);
    cairo_close_path(cr);
    FillShaded(c, p.tie ? p.tie : 0x101010, y - 3, y + 3, 0.5);
    Ellipse(cr, nx, y, 1.6, 1.8);
    FillShaded(c, p.tie ? p.tie : 0x101010, y - 2, y + 2, 0.4);
  }
  // Necklaces.
  if (p.jewel == Jewel::Pearls || p.jewel == Jewel::GoldChain || p.jewel == Jewel::Pendant) {
    const uint32_t bead = p.jewel == Jewel::Pearls ? 0xf6f2e8 : 0xe0b040;
    const int n = p.jewel == Jewel::Pearls ? 13 : 18;
    // The beads hang along an arc from 0.15 to 0.85 of a half turn, and since y grows downwards
    // the middle is the lowest part, at y = 35 + 9 = 44. The loop includes n, so there are 14
    // pearls or 19 links.
    for (int i = 0; i <= n; ++i) {
      const double a = kPi * (0.15 + 0.7 * i / n);
      const double x = nx + std::cos(a) * 9.5, y = top - 3 + std::sin(a) * 9;
      Ellipse(cr, x, y, p.jewel == Jewel::Pearls ? 1.2 : 0.7, p.jewel == Jewel::Pearls ? 1.2 : 0.7);
      FillShaded(c, bead, y - 1, y + 1, 0);
    }
    if (p.jewel == Jewel::Pendant) {
      // At y = 45 the pendant sits just under the lowest link of the chain.
      Ellipse(cr, nx, top + 7, 1.8, 2.2);
      FillShaded(c, 0x30a060, top + 5, top + 9, 0.4);
    }
  }
}

// Painted after the clothes and before the head, so it overlaps the collar from above while its
// own upper end disappears behind the face.
void DrawNeck(Canvas& c, const Person& p, const Pose& pose) {
  cairo_t* cr = c.cr();
  const double w = p.female ? 5.5 : 7;
  // The neck follows 30% of the head's sideways shift, bridging a body that stays still and a head
  // that moves: for headDx = 5 the head goes 5 units and the neck 1.5.
  const double x = kFaceX + 0.6 + pose.headDx * 0.3;
  cairo_move_to(cr, x - w, kFaceY + 8);
  cairo_line_to(cr, x - w - 1, kShoulderY - 6);
  cairo_curve_to(cr, x - 4, kShoulderY - 2, x + 4, kShoulderY - 2, x + w + 1, kShoulderY - 6);
  cairo_line_to(cr, x + w, kFaceY + 8);
  cairo_close_path(cr);
  c.SetGradient(x - w, 0, x + w, 0, {{0.0, Darker(p.skin, 0.25)}, {0.6, p.skin}, {1.0, Darker(p.skin, 0.12)}});
  cairo_fill(cr);
  // Shadow of the chin.
  Ellipse(cr, x, kFaceY + p.faceH - 1, w + 1, 4);
  // The shadow's centre is just above the chin's resting height, so the head painted later hides
  // its upper part and the lower part darkens the throat.
  Colour(cr, Darker(p.skin, 0.45), 0.45);
  cairo_fill(cr);
}

/// The casino's light over the clothes (tools/data/ART.md): folds from the
/// shoulders, the lit upper left and the shaded lower right in screen terms,
/// whichever way the figure faces, a rim of back light on the shaded edge and
/// the head's shadow under the collar.
void LightClothes(Canvas& c, const Person& p, bool facesRight) {
  cairo_t* cr = c.cr();
  const double b = p.build;
  // Screen left is user left when facing right, user right when mirrored.
  const double lx = facesRight ? kFaceX - b : kFaceX + b, rx = facesRight ? kFaceX + b : kFaceX - b;
  // The picture's right expressed in user space: +1 as drawn, -1 when DrawSeated has flipped the
  // axes. Multiplying an offset by it makes the shadow fall to the same side of the picture either
  // way.
  const double shadeSide = facesRight ? 1 : -1;
  cairo_save(cr);
  TorsoPath(cr, p);
  cairo_clip(cr);
  // Folds: a crease from each shoulder towards the elbow, lit on its near side.
  const uint32_t deep = house::RampOf(p.cloth).deep;
  for (int side = -1; side <= 1; side += 2) {
    // The creases start at 62% of the half width; a build of 20 puts them at x = 37.6 and 62.4.
    const double sx = kFaceX + side * b * 0.62, ey = kSeatHeight - 6;
    cairo_move_to(cr, sx, kShoulderY + 3);
    cairo_curve_to(cr, sx + side * 3, kShoulderY + 14, sx - side * 1, ey - 12, sx + side * 2, ey);
    Colour(cr, deep, 0.45);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The same curve as the dark crease, with every point moved 1.4 towards the middle of the
    // body. If one curve changes, the other has to change with it or light and crease drift apart.
    cairo_move_to(cr, sx - side * 1.4, kShoulderY + 4);
    cairo_curve_to(cr, sx + side * 1.6, kShoulderY + 14, sx - side * 2.4, ey - 12, sx + side * 0.6, ey);
    Colour(cr, house::kLampTone, 0.14);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // A fold across the middle where the cloth gathers when seated.
  cairo_move_to(cr, kFaceX - b * 0.5, kSeatHeight - 14);
  cairo_curve_to(cr, kFaceX - b * 0.2, kSeatHeight - 11, kFaceX + b * 0.2, kSeatHeight - 11, kFaceX + b * 0.5,
                 kSeatHeight - 14);
  Colour(cr, deep, 0.25);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The light along the body: warm at the upper left, cool at the lower right.
  cairo_rectangle(cr, 0, 0, kSeatWidth, kSeatHeight);
  // Runs diagonally from the lit shoulder to the shaded hem. The warm tone has faded out at 0.45
  // and the cool one starts at 0.6, so the cloth between keeps its own colour. Both tones reach
  // zero alpha before the change, which keeps them from mixing into a muddy band.
  c.SetGradient(lx, kShoulderY - 8, rx, kSeatHeight,
                {{0.0, house::kLampTone, 0.16}, {0.45, house::kLampTone, 0.0}, {0.6, house::kShadeTone, 0.0},
                 {1.0, house::kShadeTone, 0.30}});
  cairo_fill(cr);
  // The head's shadow on the shirt and collar under it.
  Ellipse(cr, kFaceX + shadeSide * house::kShadowDx, kShoulderY - 4 + house::kShadowDy, p.faceW * 0.9, 5);
  // The gradient shares the ellipse's centre and fades out at its side radius, so the shadow has
  // no visible rim to left or right.
  c.SetRadial(kFaceX + shadeSide * house::kShadowDx, kShoulderY - 4 + house::kShadowDy, p.faceW * 0.9,
              {{0.0, house::kShadeTone, 0.35}, {1.0, house::kShadeTone, 0.0}});
  cairo_fill(cr);
  cairo_restore(cr);
  // Rim light on the shaded side.
  cairo_save(cr);
  TorsoPath(cr, p);
  // Keeps the path for the stroke below. The clip then removes the outer half of the 2.2 wide
  // line, leaving a rim of 1.1 within the torso.
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 2.2);
  // The light stays at zero alpha for the first 70% of the width, so of the whole outline just the
  // shaded edge shows a rim.
  c.SetGradient(lx, 0, rx, 0, {{0.0, house::kRimTone, 0.0}, {0.7, house::kRimTone, 0.0}, {1.0, house::kRimTone, house::kRimAlpha}});
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Declared early because LightFace clips to this shape before the head section defines it.
void FacePath(cairo_t* cr, const Person& p, double x, double y);

/// The same light on the face: the cheek towards the lamp warmed, the far side
/// and under the brow cooled, a glint on the lit forehead.
void LightFace(Canvas& c, const Person& p, double x, double y, bool facesRight) {
  cairo_t* cr = c.cr();
  // Points towards the lamp in user space: -1 for a figure drawn as is, +1 for a mirrored one,
  // where the picture's left is user right.
  const double toLight = facesRight ? -1 : 1;
  cairo_save(cr);
  FacePath(cr, p, x, y);
  cairo_clip(cr);
  cairo_rectangle(cr, x - p.faceW - 2, y - p.faceH - 2, p.faceW * 2 + 4, p.faceH * 2 + 4);
  // The ends of the gradient are opposite corners of the face's box, swapped through toLight, so
  // warm and cool keep their places in the picture. The stops follow the same pattern as on the
  // clothes.
  c.SetGradient(x + toLight * p.faceW, y - p.faceH, x - toLight * p.faceW, y + p.faceH,
                {{0.0, house::kLampTone, 0.14}, {0.45, house::kLampTone, 0.0}, {0.62, house::kShadeTone, 0.0},
                 {1.0, house::kShadeTone, 0.26}});
  cairo_fill(cr);
  house::DrawGlint(c, x + toLight * p.faceW * 0.4, y - p.faceH * 0.55, 2.2, 0.22);
  cairo_restore(cr);
}

// --- arms -------------------------------------------------------------------

struct Point {
  double x, y;
};
// Gives a at t = 0 and b at t = 1. It does not clamp, so the gestures limit their lift to 0 to 1
// before calling it; a larger value would carry the hand past its target.
Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

/// One arm: the sleeve from the shoulder through the elbow to the wrist, then
/// the hand. `open` draws a flat hand instead of a loose fist.
void DrawArm(Canvas& c, const Person& p, Point shoulder, Point elbow, Point wrist, double handAngle, bool open,
             bool watch) {
  cairo_t* cr = c.cr();
  // The sleeve's width grows with the build: 20 gives 5.6 + 3 = 8.6.
  const double sleeve = p.build * 0.28 + 3;
  // Cap and join are set outside the save further down, so they stay on the context after the arm
  // is done. In DrawSeated the head is therefore stroked with round ends; Portrait draws no arms
  // and does not get them from here.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A dress has no sleeves, so the arm is painted in skin with the same shape.
  uint32_t cloth = p.clothes == Clothes::Dress ? p.skin : p.cloth;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, shoulder.x, shoulder.y);
    // Both the second control point and the end are the elbow, with the first just above it, so
    // the upper arm bends gently and ends exactly where the forearm starts.
    cairo_curve_to(cr, elbow.x, elbow.y - 2, elbow.x, elbow.y, elbow.x, elbow.y);
    cairo_line_to(cr, wrist.x, wrist.y);
    if (pass == 0) {
      Colour(cr, Darker(cloth, 0.55));
      cairo_set_line_width(cr, sleeve + 1.4);
    } else {
      c.SetGradient(shoulder.x - 10, shoulder.y, wrist.x + 10, wrist.y,
                    {{0.0, Darker(cloth, 0.05)}, {0.5, Lighter(cloth, 0.1)}, {1.0, Darker(cloth, 0.25)}});
      cairo_set_line_width(cr, sleeve);
    }
    cairo_stroke(cr);
  }
  // A cuff.
  if (p.clothes == Clothes::Suit || p.clothes == Clothes::Tuxedo || p.clothes == Clothes::Blazer ||
      p.clothes == Clothes::Tweed) {
    // The cuff sits 92% of the way down the forearm, and a watch at 97% overlaps it towards the
    // hand.
    const Point cuff = Lerp(elbow, wrist, 0.92);
    Ellipse(cr, cuff.x, cuff.y, sleeve * 0.3, sleeve * 0.3);
    FillShaded(c, p.shirt, cuff.y - 3, cuff.y + 3, 0.4);
  }
  if (watch) {
    const Point w = Lerp(elbow, wrist, 0.97);
    Ellipse(cr, w.x, w.y, 2.4, 2.4);
    FillShaded(c, 0xe8c050, w.y - 2, w.y + 2, 0.5);
    Ellipse(cr, w.x, w.y, 1.3, 1.3);
    Colour(cr, 0xf8f8f0);
    cairo_fill(cr);
  }
  // The hand.
  cairo_save(cr);
  // From here the wrist is the origin and the fingers point along +y, so an angle of 0 hangs
  // straight down. A positive angle turns the fingers towards -x; the resting values of -0.4 on
  // the left and 0.4 on the right both turn the hands inwards.
  cairo_translate(cr, wrist.x, wrist.y);
  cairo_rotate(cr, handAngle);
  if (open) {
    cairo_move_to(cr, -3, 0);
    cairo_curve_to(cr, -4.5, 5, -3.5, 10, 0, 10.5);
    cairo_curve_to(cr, 3.5, 10, 4.5, 5, 3, 0);
    cairo_close_path(cr);
    FillShaded(c, p.skin, 0, 10, 0.6);
    Colour(cr, Darker(p.skin, 0.4), 0.6);
    cairo_set_line_width(cr, 0.4);
    // Three short lines divide the flat hand into four fingers.
    for (int f = -1; f <= 1; ++f) {
      cairo_move_to(cr, f * 1.3, 6);
      cairo_line_to(cr, f * 1.3, 10);
    }
    cairo_stroke(cr);
  } else {
    // A loose fist: the back of the hand, four fingers curled under it, the
    // thumb laid along the side; knuckles shaded.
    Ellipse(cr, 0, 3.5, 4, 4.3);
    FillShaded(c, p.skin, 0, 8, 0.6);
    // The thumb is stroked twice along nearly the same curve, 2.0 wide in a dark tone and then 1.3
    // wide in skin, so the first shows as its outline.
    cairo_move_to(cr, 2.6, 0.8);
    cairo_curve_to(cr, 4.6, 2.0, 4.8, 4.6, 3.2, 6.2);
    Colour(cr, Darker(p.skin, 0.3), 0.9);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 2.6, 0.8);
    cairo_curve_to(cr, 4.4, 2.0, 4.5, 4.4, 3.2, 6.0);
    Colour(cr, p.skin);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    Colour(cr, Darker(p.skin, 0.35), 0.65);
    cairo_set_line_width(cr, 0.4);
    for (int f = 0; f < 4; ++f) {
      cairo_move_to(cr, -3.2, 2.2 + f * 1.45);
      cairo_curve_to(cr, -1.8, 2.6 + f * 1.45, 0.2, 2.6 + f * 1.45, 1.6, 2.2 + f * 1.45);
    }
    cairo_stroke(cr);
    for (int f = 0; f < 4; ++f) {
      Ellipse(cr, -2.6 + f * 1.5, 1.2, 0.6, 0.45);
      Colour(cr, Lighter(p.skin, 0.25), 0.6);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Draws the glass around the point where it is held: the rim is 9 above that point and the base 2
// below. The rotation is about the grip, so tilting leaves the glass in the hand.
void DrawGlass(Canvas& c, double x, double y, double tiltRad) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tiltRad);
  // A tumbler of amber drink with ice.
  cairo_move_to(cr, -4, -9);
  cairo_line_to(cr, -3.4, 2);
  cairo_line_to(cr, 3.4, 2);
  cairo_line_to(cr, 4, -9);
  cairo_close_path(cr);
  Colour(cr, 0xe8f0f8, 0.45);
  cairo_fill_preserve(cr);
  Colour(cr, 0xffffff, 0.9);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // The drink starts 5 below the rim. It is drawn in the turned space, so its surface tilts along
  // with the glass.
  cairo_rectangle(cr, -3.4, -4, 6.8, 5.6);
  c.SetGradient(0, -4, 0, 2, {{0.0, 0xe0a030, 0.85}, {1.0, 0x9a5a10, 0.9}});
  cairo_fill(cr);
  cairo_rectangle(cr, -2, -5, 2.5, 2.5);
  Colour(cr, 0xffffff, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Stacks flat discs from the bottom up, so that a higher chip covers part of the one below. A
// count of zero draws nothing.
void DrawChipStack(Canvas& c, double x, double y, int count, double lift) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < count; ++i) {
    // Chips are 1.6 apart, and the last one is raised by lift on top of that: in a stack of 5 it
    // sits at y - 6.4 - lift.
    const double cy = y - i * 1.6 - (i == count - 1 ? lift : 0);
    Ellipse(cr, x, cy, 4.5, 1.6);
    const uint32_t colour = i % 3 == 0 ? 0xb01818 : (i % 3 == 1 ? 0x1838a0 : 0x187830);
    FillShaded(c, colour, cy - 1.6, cy + 1.6, 0.4);
    Colour(cr, 0xffffff, 0.7);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, x - 1.5, cy + 1.4);
    cairo_line_to(cr, x + 1.5, cy + 1.4);
    cairo_stroke(cr);
  }
}

/// Arms below the head (the gestures at the table).
void DrawLowArms(Canvas& c, const Person& p, const Pose& pose) {
  const double b = p.build;
  // With a build of 20 the shoulders are at x = 35 and 65. The elbows and wrists that follow are
  // the resting pose, which a gesture overrides as far as it needs and which stays for a gesture
  // not listed here.
  const Point ls{kFaceX - b + 5, kShoulderY + 5}, rs{kFaceX + b - 5, kShoulderY + 5};
  Point le{kFaceX - b + 3, kSeatHeight - 9}, re{kFaceX + b - 3, kSeatHeight - 9};
  Point lw{kFaceX - 9, kSeatHeight - 7}, rw{kFaceX + 9, kSeatHeight - 7};
  double la = -0.4, ra = 0.4;
  bool lOpen = false, rOpen = false;
  // The gesture's progress t is expected between 0 and 1. Over that range bump climbs from 0 to 1
  // at the halfway point and falls back to 0, so movements scaled by it vanish at both ends.
  const double t = pose.t, bump = std::sin(t * kPi);
  switch (pose.arms) {
    case Arms::Tap: {
      // The right hand lifts and taps the felt twice.
      const double lift = std::abs(std::sin(t * 2 * kPi)) * 18 * (t < 1 ? 1 : 0);
      // The lift peaks at t = 0.25 and 0.75 and is zero at the start, middle and end, which gives
      // the two taps. At a peak it is 18: the wrist rises 18 and moves out 3.6, while the elbow
      // rises 9.
      re = {kFaceX + b - 2, kSeatHeight - 10 - lift * 0.5};
      rw = {kFaceX + 20 + lift * 0.2, kSeatHeight - 9 - lift};
      rOpen = false;
      ra = 0.1;
      break;
    }
    case Arms::Wave: {
      // One sweep out and one back, faded in and out by bump: at t = 0.25 the swing is 9 * 0.71,
      // about 6.4 outwards, and at 0.75 the same inwards.
      const double swing = std::sin(t * 2 * kPi) * 9 * bump;
      re = {kFaceX + b - 4, kSeatHeight - 10 - bump * 6};
      rw = {kFaceX + 16 + swing, kSeatHeight - 14 - bump * 8};
      rOpen = true;
      ra = -1.4 + swing * 0.03;
      break;
    }
    case Arms::Push: {
      // Both hands close in by 3 and slide 2 down the picture at the height of the gesture, palms
      // flat, with the elbows following inwards.
      lw = {kFaceX - 10 + bump * 3, kSeatHeight - 4 + bump * 2};
      rw = {kFaceX + 10 - bump * 3, kSeatHeight - 4 + bump * 2};
      le = {kFaceX - b + 6 + bump * 3, kSeatHeight - 8};
      re = {kFaceX + b - 6 - bump * 3, kSeatHeight - 8};
      lOpen = rOpen = true;
      la = -0.2;
      ra = 0.2;
      break;
    }
    case Arms::Split: {
      // The hands part from 8 to 22 units either side of the middle, then come back together.
      lw = {kFaceX - 8 - bump * 14, kSeatHeight - 5};
      rw = {kFaceX + 8 + bump * 14, kSeatHeight - 5};
      lOpen = rOpen = true;
      la = -0.9;
      ra = 0.9;
      break;
    }
    case Arms::Chips: {
      rw = {kFaceX + 17, kSeatHeight - 7};
      ra = 0.2;
      break;
    }
    case Arms::Stretch: {
      // At full stretch the wrists are at y = 46 - 18 + 8 = 36, above the shoulders, with the
      // elbows spread beyond the body.
      le = {kFaceX - b - 6, kShoulderY - 4 * bump};
      re = {kFaceX + b + 6, kShoulderY - 4 * bump};
      lw = {kFaceX - b + 2, kShoulderY - 18 * bump + 8};
      rw = {kFaceX + b - 2, kShoulderY - 18 * bump + 8};
      // Near the ends the formulas above would leave the hands hovering around y = 54, so for
      // roughly the first and last 6% of the gesture the arms are put back near their resting
      // place.
      if (bump < 0.2) {
        le = {kFaceX - b + 2, kSeatHeight - 6};
        re = {kFaceX + b - 2, kSeatHeight - 6};
        lw = {kFaceX - 10, kSeatHeight - 4};
        rw = {kFaceX + 10, kSeatHeight - 4};
      }
      break;
    }
    default:
      break;
  }
  // Arms that go up to the head are left out here because DrawHighArms paints them after the head.
  // The two lists must match its cases: a gesture missing here would show an extra resting arm,
  // and one missing there would lose its arm.
  const bool highLeft = pose.arms == Arms::Watch || pose.arms == Arms::Glasses;
  const bool highRight = pose.arms == Arms::Drink || pose.arms == Arms::Chin || pose.arms == Arms::Scratch;
  if (!highLeft) DrawArm(c, p, ls, le, lw, la, lOpen, p.watch && !highLeft);
  if (!highRight) DrawArm(c, p, rs, re, rw, ra, rOpen, false);
  // Painted after the hand so the stack stands in front of it. The top chip hops three times, at t
  // = 1/6, 1/2 and 5/6, by up to 3 units.
  if (pose.arms == Arms::Chips) DrawChipStack(c, kFaceX + 17, kSeatHeight - 4, 5, std::abs(std::sin(t * 3 * kPi)) * 3);
}

/// Arms raised to the head (drawn over it).
void DrawHighArms(Canvas& c, const Person& p, const Pose& pose) {
  const double b = p.build;
  // Clamping t keeps bump from going negative, so before and after the gesture the arm is exactly
  // at rest.
  const double t = pose.t, bump = std::sin(std::clamp(t, 0.0, 1.0) * kPi);
  // The same shoulders and resting points as in DrawLowArms. They need to stay equal, or the arm
  // would jump when a raised gesture starts or ends.
  const Point ls{kFaceX - b + 5, kShoulderY + 5}, rs{kFaceX + b - 5, kShoulderY + 5};
  const Point restLE{kFaceX - b + 3, kSeatHeight - 9}, restRE{kFaceX + b - 3, kSeatHeight - 9};
  const Point restLW{kFaceX - 9, kSeatHeight - 7}, restRW{kFaceX + 9, kSeatHeight - 7};
  // About where DrawHead puts the mouth, and it follows the head's nod through headDy, so the
  // glass still meets the lips.
  const double mouthY = kFaceY + pose.headDy + p.faceH * 0.6;
  switch (pose.arms) {
    case Arms::Drink: {
      // Scaling by 1.4 and capping at 1 holds the arm up for a while: lift is 1 once bump passes
      // 0.71, which is from about t = 0.25 to 0.75. Most of the other raised gestures use the same
      // curve.
      const double lift = std::clamp(bump * 1.4, 0.0, 1.0);
      const Point e = Lerp(restRE, {kFaceX + b - 2, kShoulderY + 12}, lift);
      const Point w = Lerp(restRW, {kFaceX + 8, mouthY + 6}, lift);
      DrawArm(c, p, rs, e, w, 0.3 - lift * 0.6, false, false);
      // The glass in front of the hand that holds it.
      DrawGlass(c, w.x - 1, w.y + 2, -0.5 * lift);
      break;
    }
    case Arms::Chin: {
      const double lift = std::clamp(bump * 1.5, 0.0, 1.0);
      const Point e = Lerp(restRE, {kFaceX + 16, kSeatHeight - 10}, lift);
      const Point w = Lerp(restRW, {kFaceX + 6, kFaceY + p.faceH + 2}, lift);
      // The hand turns from 0.4 to -3.1 radians as it rises, close to half a turn, so the fingers
      // end up pointing at the chin from below.
      DrawArm(c, p, rs, e, w, 0.4 - lift * 3.5, false, false);
      break;
    }
    case Arms::Scratch: {
      const double lift = std::clamp(bump * 1.4, 0.0, 1.0);
      // Four quick strokes over the gesture. Multiplying by lift keeps the hand from shaking while
      // it is still down on the table.
      const double wiggle = std::sin(t * 8 * kPi) * 1.5 * lift;
      const Point e = Lerp(restRE, {kFaceX + b + 6, kShoulderY - 8}, lift);
      const Point w = Lerp(restRW, {kFaceX + p.faceW + wiggle, kFaceY - p.faceH + 2}, lift);
      DrawArm(c, p, rs, e, w, 0.4 - lift * 3.4, false, false);
      break;
    }
    case Arms::Watch: {
      const double lift = std::clamp(bump * 1.4, 0.0, 1.0);
      const Point e = Lerp(restLE, {kFaceX - b + 2, kSeatHeight - 14}, lift);
      const Point w = Lerp(restLW, {kFaceX - 4, kShoulderY + 6}, lift);
      // Passes true instead of p.watch, so a person without a watch still has one to look at
      // during this gesture.
      DrawArm(c, p, ls, e, w, -0.4 + lift * 1.6, false, true);
      break;
    }
    case Arms::Glasses: {
      const double lift = std::clamp(bump * 1.4, 0.0, 1.0);
      const Point e = Lerp(restLE, {kFaceX - 14, kShoulderY + 6}, lift);
      // The hand ends over the middle of the face at (51, 26). It is meant to cover part of it,
      // which works because this runs after DrawHead.
      const Point w = Lerp(restLW, {kFaceX + 1, kFaceY + 4}, lift);
      DrawArm(c, p, ls, e, w, -0.4 + lift * 3.2, true, p.watch);
      break;
    }
    default:
      break;
  }
}

// --- head -------------------------------------------------------------------

void FacePath(cairo_t* cr, const Person& p, double x, double y) {
  // Both are half sizes measured from (x, y): the crown is at y - h and the chin near y + h. The
  // outline serves as fill, as clip for light and beard, and as the hole cut by DrawSeated, so a
  // new shape changes all of them together.
  const double w = p.faceW, h = p.faceH;
  // Sets how far out the control points by the jaw lie: a smaller share pulls the lower cheeks in
  // towards the chin.
  const double jaw = p.female ? 0.55 : 0.75;
  cairo_move_to(cr, x, y - h);
  cairo_curve_to(cr, x + w * 0.8, y - h, x + w, y - h * 0.55, x + w, y - h * 0.05);
  cairo_curve_to(cr, x + w, y + h * 0.45, x + w * jaw, y + h * 0.85, x + 1.2, y + h);
  cairo_curve_to(cr, x + 0.4, y + h * 1.02, x - 0.4, y + h * 1.02, x - 1.2, y + h);
  cairo_curve_to(cr, x - w * jaw, y + h * 0.85, x - w, y + h * 0.45, x - w, y - h * 0.05);
  cairo_curve_to(cr, x - w, y - h * 0.55, x - w * 0.8, y - h, x, y - h);
  cairo_close_path(cr);
}

// Adds hair that must lie behind ears and face. Styles without a shape here are complete with
// DrawHairFront, apart from the long lengths that DrawLongHairBack has already put behind the
// body.
void DrawHairBack(Canvas& c, const Person& p, double x, double y) {
  cairo_t* cr = c.cr();
  // Greyed by age already: at 0.7 the share of grey is 0.25 * 1.6 = 0.4, and below 0.45 there is
  // none.
  const uint32_t hair = HairColour(p);
  const double w = p.faceW, h = p.faceH;
  switch (p.hairStyle) {
    case Hair::Bun: {
      Ellipse(cr, x - 1, y - h - 4, 7, 6);
      FillShaded(c, hair, y - h - 10, y - h + 2);
      break;
    }
    case Hair::Ponytail: {
      // Hangs on the -x side, away from the direction the figure faces.
      cairo_move_to(cr, x - w + 2, y - h * 0.3);
      cairo_curve_to(cr, x - w - 8, y - 2, x - w - 9, y + 14, x - w - 4, y + 22);
      cairo_curve_to(cr, x - w - 1, y + 14, x - w, y + 4, x - w + 4, y - h * 0.1);
      cairo_close_path(cr);
      FillShaded(c, hair, y - h, y + 22);
      break;
    }
    case Hair::Curly: {
      for (int i = 0; i < 14; ++i) {
        // Runs from a half turn to a full turn. With y growing downwards that is the arc over the
        // crown, from one ear to the other. All 14 curls are gathered in one path and shaded as a
        // single mass.
        const double a = kPi * (1.0 + i / 13.0);
        Ellipse(cr, x + std::cos(a) * (w + 2), y - 2 + std::sin(a) * (h + 1.5), 4.2, 4.2);
      }
      FillShaded(c, hair, y - h - 6, y + 2, 0.6);
      break;
    }
    default:
      break;
  }
}

// Paints the hair that falls over the forehead and sides. The outlines go up over the crown and
// come back along the hairline, so the face stays free below it. The shape is a fraction of the
// face's size and fits any head.
void DrawHairFront(Canvas& c, const Person& p, double x, double y) {
  cairo_t* cr = c.cr();
  const uint32_t hair = HairColour(p);
  const double w = p.faceW, h = p.faceH;
  auto strands = [&](double x0, double x1, double y0, double y1, int n) {
    Colour(cr, Lighter(hair, 0.3), 0.45);
    cairo_set_line_width(cr, 0.5);
    for (int i = 0; i < n; ++i) {
      // Spaces the strands at the middle of n equal parts: for n = 5 they begin at 10%, 30%, 50%,
      // 70% and 90% of the width, never right at the edge.
      const double sx = x0 + (x1 - x0) * (i + 0.5) / n;
      cairo_move_to(cr, sx, y0);
      cairo_curve_to(cr, sx + 1.5, (y0 + y1) / 2, sx + 2.5, y1 - 2, sx + 2, y1);
    }
    cairo_stroke(cr);
  };
  switch (p.hairStyle) {
    case Hair::Bald: {
      // A fringe of hair round the back of the head and a shine on top.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * (w + 0.5), y - h * 0.45);
        cairo_curve_to(cr, x + side * (w + 3), y - h * 0.3, x + side * (w + 2.5), y + h * 0.2, x + side * (w - 0.5),
                       y + h * 0.15);
        cairo_curve_to(cr, x + side * (w - 1.5), y, x + side * (w - 1), y - h * 0.3, x + side * (w + 0.5),
                       y - h * 0.45);
        cairo_close_path(cr);
        FillShaded(c, hair, y - h * 0.5, y + h * 0.2, 0.5);
      }
      Ellipse(cr, x - 3, y - h * 0.72, 4.5, 2.2);
      Colour(cr, 0xffffff, 0.35);
      cairo_fill(cr);
      break;
    }
    case Hair::ShortCrop:
    case Hair::SlickedBack: {
      // Slicked hair shares the crop's outline but has its hairline further up, at 0.8 of the
      // face's half height instead of 0.62 near the middle, and gets more strands and a shine.
      const bool slick = p.hairStyle == Hair::SlickedBack;
      cairo_move_to(cr, x - w - 0.8, y - h * 0.05);
      cairo_curve_to(cr, x - w - 1.5, y - h * 1.5, x + w + 1.5, y - h * 1.55, x + w + 0.8, y - h * 0.05);
      cairo_curve_to(cr, x + w - 0.5, y - h * 0.45, x + w * 0.6, y - h * (slick ? 0.78 : 0.7), x + 2,
                     y - h * (slick ? 0.8 : 0.62));
      cairo_curve_to(cr, x - w * 0.4, y - h * (slick ? 0.86 : 0.78), x - w + 0.5, y - h * 0.5, x - w - 0.8,
                     y - h * 0.05);
      cairo_close_path(cr);
      FillShaded(c, hair, y - h * 1.2, y - h * 0.3, 0.6);
      strands(x - w + 2, x + w - 2, y - h * 0.98, y - h * 0.72, slick ? 8 : 5);
      if (slick) {
        Colour(cr, 0xffffff, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x - w * 0.5, y - h * 1.0);
        cairo_curve_to(cr, x, y - h * 1.12, x + w * 0.4, y - h * 1.1, x + w * 0.7, y - h * 0.9);
        cairo_stroke(cr);
      }
      break;
    }
    case Hair::Curly: {
      for (int i = 0; i < 9; ++i) {
        const double a = kPi * (1.08 + 0.84 * i / 8.0);
        Ellipse(cr, x + std::cos(a) * w * 0.95, y - h * 0.45 + std::sin(a) * h * 0.62, 3.8, 3.4);
      }
      FillShaded(c, hair, y - h * 1.2, y - h * 0.4, 0.5);
      Colour(cr, Lighter(hair, 0.35), 0.4);
      for (int i = 0; i < 9; ++i) {
        // Repeats the angles of the curls filled above so that each highlight lands on its own
        // curl, shifted slightly up and to the left.
        const double a = kPi * (1.08 + 0.84 * i / 8.0);
        Ellipse(cr, x + std::cos(a) * w * 0.95 - 0.8, y - h * 0.48 + std::sin(a) * h * 0.62 - 0.8, 1.2, 1.0);
        cairo_fill(cr);
      }
      break;
    }
    case Hair::Wavy: {
      // A woman's waves come down to 0.6 of the half height below the centre, where the hair from
      // DrawLongHairBack continues them; a man's end level with the centre.
      cairo_move_to(cr, x - w - 1.5, y + (p.female ? h * 0.6 : 0));
      cairo_curve_to(cr, x - w - 3, y - h * 1.55, x + w + 3, y - h * 1.6, x + w + 1.5, y + (p.female ? h * 0.6 : 0));
      cairo_curve_to(cr, x + w - 1, y - h * 0.2, x + w * 0.5, y - h * 0.55, x + w * 0.1, y - h * 0.62);
      cairo_curve_to(cr, x - w * 0.2, y - h * 0.4, x - w * 0.6, y - h * 0.75, x - w * 0.8, y - h * 0.5);
      cairo_curve_to(cr, x - w + 0.5, y - h * 0.2, x - w, y, x - w - 1.5, y + (p.female ? h * 0.6 : 0));
      cairo_close_path(cr);
      FillShaded(c, hair, y - h * 1.2, y, 0.6);
      strands(x - w + 1, x + w - 1, y - h * 1.0, y - h * 0.6, 6);
      break;
    }
    case Hair::LongStraight: {
      // Parted on one side, falling past the cheeks.
      cairo_move_to(cr, x - w - 2, y + h * 0.9);
      cairo_curve_to(cr, x - w - 3, y - h * 1.55, x + w + 3, y - h * 1.6, x + w + 2, y + h * 0.9);
      cairo_line_to(cr, x + w - 1, y + h * 0.9);
      cairo_curve_to(cr, x + w - 1, y - h * 0.2, x + w * 0.2, y - h * 0.7, x - w * 0.35, y - h * 0.92);
      cairo_curve_to(cr, x - w * 0.5, y - h * 0.5, x - w + 0.8, y - h * 0.3, x - w + 0.8, y + h * 0.9);
      cairo_close_path(cr);
      FillShaded(c, hair, y - h * 1.2, y + h, 0.6);
      strands(x - w + 1, x + w - 1, y - h * 1.0, y + h * 0.5, 7);
      break;
    }
    case Hair::Bob: {
      cairo_move_to(cr, x - w - 2.5, y + h * 0.55);
      cairo_curve_to(cr, x - w - 4, y - h * 1.6, x + w + 4, y - h * 1.6, x + w + 2.5, y + h * 0.55);
      // The inner edge goes straight up beside the cheeks and straight across at 0.45 of the half
      // height, a blunt fringe that stays clear of the brows at about 0.22.
      cairo_line_to(cr, x + w - 1, y + h * 0.55);
      cairo_line_to(cr, x + w - 1, y - h * 0.45);
      cairo_line_to(cr, x - w + 1, y - h * 0.45);
      cairo_line_to(cr, x - w + 1, y + h * 0.55);
      cairo_close_path(cr);
      FillShaded(c, hair, y - h * 1.2, y + h * 0.6, 0.6);
      Colour(cr, 0xffffff, 0.3);
      cairo_set_line_width(cr, 1.2);
      cairo_move_to(cr, x - w * 0.6, y - h * 1.02);
      cairo_curve_to(cr, x - w * 0.1, y - h * 1.12, x + w * 0.4, y - h * 1.1, x + w * 0.8, y - h * 0.85);
      cairo_stroke(cr);
      break;
    }
    case Hair::Bun:
    case Hair::Ponytail:
    case Hair::Pixie: {
      // An older person with a bun gets small open curls in place of the straight strands.
      const bool curls = p.hairStyle == Hair::Bun && p.age > 0.6;
      cairo_move_to(cr, x - w - 1, y - h * 0.1);
      cairo_curve_to(cr, x - w - 2, y - h * 1.5, x + w + 2, y - h * 1.55, x + w + 1, y - h * 0.1);
      cairo_curve_to(cr, x + w - 1, y - h * 0.55, x + w * 0.3, y - h * 0.75, x - w * 0.2, y - h * 0.7);
      cairo_curve_to(cr, x - w * 0.7, y - h * 0.62, x - w + 0.5, y - h * 0.4, x - w - 1, y - h * 0.1);
      cairo_close_path(cr);
      FillShaded(c, hair, y - h * 1.2, y - h * 0.4, 0.6);
      if (curls) {
        Colour(cr, Darker(hair, 0.25), 0.6);
        cairo_set_line_width(cr, 0.6);
        for (int i = 0; i < 8; ++i) {
          const double a = kPi * (1.1 + 0.8 * i / 7.0);
          // Starts a separate piece for each curl; without it cairo would link the arcs with
          // straight lines.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + std::cos(a) * w * 0.85, y - h * 0.4 + std::sin(a) * h * 0.6, 1.6, 0, 1.6 * kPi);
        }
        cairo_stroke(cr);
      } else {
        strands(x - w + 1, x + w - 1, y - h * 1.0, y - h * 0.7, 6);
      }
      break;
    }
  }
}

// Draws one eye centred on (ex, ey), where size is half its width. An open or half-open eye is
// built up inside a clip and then partly covered by a skin-coloured lid; a closed one is a single
// curve.
void DrawEye(Canvas& c, const Person& p, const Pose& pose, double ex, double ey, double size) {
  cairo_t* cr = c.cr();
  const double rx = size, ry = size * 0.62;
  // 0 is open and 1 half shut. Any other value counts as closed.
  const double shut = pose.eyes == 0 ? 0.0 : (pose.eyes == 1 ? 0.55 : 1.0);
  if (shut < 1.0) {
    cairo_save(cr);
    Ellipse(cr, ex, ey, rx, ry);
    // Keeps the ellipse as the path, so the fill below paints the white while the clip stops iris,
    // pupil and lid at the eye's edge.
    cairo_clip_preserve(cr);
    // The white of the eye, in the shadow of the upper lid at the top and
    // greyed towards the corners.
    c.SetRadial(ex, ey + ry * 0.3, rx * 1.1, {{0.0, 0xfbf8f2}, {0.7, 0xece6dc}, {1.0, 0xc8bcb0}});
    cairo_fill(cr);
    // A full sideways glance shifts the iris by 35% of the half width, so for a size of 2.5 by
    // 0.875. Pupil, rim and glint are placed from the same point and move with it.
    const double ix = ex + pose.lookX * rx * 0.35, iy = ey + pose.lookDown * ry * 0.4;
    Ellipse(cr, ix, iy, ry * 0.95, ry * 0.95);
    c.SetRadial(ix, iy - ry * 0.2, ry, {{0.0, Lighter(p.eyes, 0.25)}, {0.75, p.eyes}, {1.0, Darker(p.eyes, 0.55)}});
    cairo_fill(cr);
    // The iris's dark rim.
    cairo_new_path(cr);
    cairo_arc(cr, ix, iy, ry * 0.9, 0, 2 * kPi);
    Colour(cr, Darker(p.eyes, 0.6), 0.7);
    cairo_set_line_width(cr, 0.35);
    cairo_stroke(cr);
    Ellipse(cr, ix, iy, ry * 0.42, ry * 0.42);
    Colour(cr, 0x080808);
    cairo_fill(cr);
    Ellipse(cr, ix - ry * 0.3, iy - ry * 0.35, ry * 0.22, ry * 0.22);
    Colour(cr, 0xffffff, 0.95);
    cairo_fill(cr);
    // The eyelid coming down.
    const double lid = ey - ry + 2 * ry * (0.18 + shut * 0.82) + p.age * 0.3;
    // The skin patch ends exactly at lid. For a size of 2.5 the eye is 3.1 high: open, the lid
    // covers 18% or 0.56 of it, and half shut 63% or 1.96. Age lowers it by up to 0.3 more for an
    // age of 1.
    cairo_rectangle(cr, ex - rx - 1, ey - ry - 1, 2 * rx + 2, lid - (ey - ry) + 1);
    Colour(cr, Darker(p.skin, 0.08));
    cairo_fill(cr);
    cairo_restore(cr);
    // Lid line and lashes.
    cairo_set_line_width(cr, p.female ? 1.0 : 0.7);
    Colour(cr, 0x201410, 0.9);
    cairo_move_to(cr, ex - rx, ey + 0.2);
    // The larger y is the lower one, so the lash line follows the rim of the eye until the lid
    // comes down past it, then rides on the lid.
    cairo_curve_to(cr, ex - rx * 0.5, std::max(ey - ry * 1.05, lid - 0.6), ex + rx * 0.5,
                   std::max(ey - ry * 1.05, lid - 0.6), ex + rx + (p.female ? 0.8 : 0), ey - (p.female ? 0.6 : 0));
    cairo_stroke(cr);
    // The crease of the upper lid above it, and the lower lash line.
    Colour(cr, Darker(p.skin, 0.38), 0.55);
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, ex - rx * 0.85, ey - ry * 0.9);
    cairo_curve_to(cr, ex - rx * 0.4, ey - ry * 1.75, ex + rx * 0.4, ey - ry * 1.75, ex + rx * 0.95, ey - ry * 0.95);
    cairo_stroke(cr);
    Colour(cr, 0x201410, 0.35);
    cairo_move_to(cr, ex - rx * 0.8, ey + ry * 0.55);
    cairo_curve_to(cr, ex - rx * 0.3, ey + ry * 1.05, ex + rx * 0.4, ey + ry * 1.05, ex + rx * 0.9, ey + ry * 0.35);
    cairo_stroke(cr);
  } else {
    Colour(cr, 0x201410, 0.9);
    cairo_set_line_width(cr, p.female ? 1.0 : 0.8);
    cairo_move_to(cr, ex - rx, ey);
    // Bows downwards, as the lashes of a lowered lid do.
    cairo_curve_to(cr, ex - rx * 0.4, ey + ry * 0.55, ex + rx * 0.4, ey + ry * 0.55, ex + rx + (p.female ? 0.8 : 0),
                   ey - (p.female ? 0.4 : 0));
    cairo_stroke(cr);
  }
  // Crow's feet and bags with age.
  if (p.age > 0.45) {
    // The strength starts at 0.07 just above the threshold and reaches its cap of 0.7 at age 0.9,
    // so the marks fade in with age instead of appearing at once.
    Colour(cr, Darker(p.skin, 0.35), std::min(0.7, (p.age - 0.4) * 1.4));
    cairo_set_line_width(cr, 0.45);
    cairo_move_to(cr, ex - rx * 0.7, ey + ry * 1.5);
    cairo_curve_to(cr, ex - rx * 0.2, ey + ry * 2.0, ex + rx * 0.3, ey + ry * 2.0, ex + rx * 0.8, ey + ry * 1.4);
    cairo_stroke(cr);
  }
}

// Draws the mouth for one of the kMouth values around (mx, my). The open shapes share one helper
// and differ in width, height and roundness; closed ones are a line, with full lips under it if
// the person wears lip colour.
void DrawMouth(Canvas& c, const Person& p, int32_t mouth, double mx, double my) {
  cairo_t* cr = c.cr();
  // A lip colour of 0 means none is worn, and a tone is then mixed from the skin.
  const uint32_t lip = p.lips ? p.lips : MixColour(Darker(p.skin, 0.25), 0xb04848, 0.35);
  const double w = p.female ? 4.2 : 4.6;
  // Here hw is half the width and h the depth. A round value near 1 pushes the control points out
  // to the corners and makes the opening fuller.
  auto openMouth = [&](double hw, double h, double round, bool teeth, bool tongue) {
    cairo_move_to(cr, mx - hw, my);
    cairo_curve_to(cr, mx - hw * round, my - h * 0.7, mx + hw * round, my - h * 0.7, mx + hw, my);
    cairo_curve_to(cr, mx + hw * round, my + h, mx - hw * round, my + h, mx - hw, my);
    cairo_close_path(cr);
    Colour(cr, 0x3a0c0c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Uses the path kept by the fill above, so teeth and tongue are simple shapes cut to the
    // opening. It must be undone before the lips, which lie outside it.
    cairo_clip(cr);
    if (teeth) {
      // Reaches down to a quarter of h above the middle, so just a strip under the upper lip shows
      // as teeth.
      cairo_rectangle(cr, mx - hw, my - h, 2 * hw, h * 0.75);
      Colour(cr, 0xf6f2ea);
      cairo_fill(cr);
    }
    if (tongue) {
      Ellipse(cr, mx, my + h * 0.75, hw * 0.7, h * 0.45);
      Colour(cr, 0xc04850);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // Lips round the opening.
    cairo_move_to(cr, mx - hw - 0.6, my);
    cairo_curve_to(cr, mx - hw * round, my - h * 0.7 - 1.1, mx + hw * round, my - h * 0.7 - 1.1, mx + hw + 0.6, my);
    cairo_curve_to(cr, mx + hw * round, my + h + 1.3, mx - hw * round, my + h + 1.3, mx - hw - 0.6, my);
    cairo_close_path(cr);
    Colour(cr, lip, p.lips ? 0.95 : 0.75);
    cairo_set_line_width(cr, p.lips ? 1.2 : 0.9);
    cairo_stroke(cr);
  };
  switch (mouth) {
    case kMouthSmallOpen: openMouth(w * 0.9, 2.2, 0.7, true, false); break;
    case kMouthOpen: openMouth(w, 4.2, 0.75, true, true); break;
    case kMouthRound: openMouth(w * 0.55, 3.6, 0.95, false, true); break;
    case kMouthWide: openMouth(w * 1.15, 1.8, 0.85, true, false); break;
    case kMouthLipBite: {
      openMouth(w * 0.95, 1.6, 0.8, true, false);
      Colour(cr, lip);
      // The lower lip is painted last, over the bottom of the opening, and so looks drawn in.
      Ellipse(cr, mx, my + 1.4, w * 0.8, 1.0);
      cairo_fill(cr);
      break;
    }
    case kMouthPressed:
    case kMouthRest:
    case kMouthSmile:
    default: {
      // Sets how the line curves: at 1.6 the corners rise by 0.8 and the middle sags, while -0.2
      // turns the corners down by 0.1. An unknown mouth value lands here too and gets the resting
      // 0.5.
      const double smile = mouth == kMouthSmile ? 1.6 : (mouth == kMouthPressed ? -0.2 : 0.5);
      if (p.lips) {
        // Full lips.
        cairo_move_to(cr, mx - w, my);
        cairo_curve_to(cr, mx - w * 0.5, my - 1.8, mx - 0.5, my - 1.6, mx, my - 1.0);
        cairo_curve_to(cr, mx + 0.5, my - 1.6, mx + w * 0.5, my - 1.8, mx + w, my);
        cairo_curve_to(cr, mx + w * 0.5, my + 2.4, mx - w * 0.5, my + 2.4, mx - w, my);
        cairo_close_path(cr);
        FillShaded(c, p.lips, my - 1.6, my + 2.2, 0);
      }
      Colour(cr, Darker(p.skin, 0.6), 0.9);
      cairo_set_line_width(cr, mouth == kMouthPressed ? 1.1 : 0.85);
      cairo_move_to(cr, mx - w, my - smile * 0.5);
      cairo_curve_to(cr, mx - w * 0.4, my + smile * 0.6, mx + w * 0.4, my + smile * 0.6, mx + w, my - smile * 0.5);
      cairo_stroke(cr);
      if (!p.lips) {
        Colour(cr, Darker(p.skin, 0.28), 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_move_to(cr, mx - w * 0.5, my + 2.0);
        cairo_curve_to(cr, mx - 1, my + 2.6, mx + 1, my + 2.6, mx + w * 0.5, my + 2.0);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

// Builds the head from the back hair to the glasses, and the order matters: light goes on the bare
// face before the features, the beard before the mouth, the front hair over brow and forehead, the
// glasses over everything.
void DrawHead(Canvas& c, const Person& p, const Pose& pose) {
  cairo_t* cr = c.cr();
  const double x = kFaceX + pose.headDx, y = kFaceY + pose.headDy;
  cairo_save(cr);
  // Moves the origin to the chin, turns, and moves back, so a tilt swings the crown while the chin
  // stays on the neck. The restore at the end undoes it for the arms.
  cairo_translate(cr, x, y + p.faceH);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -x, -(y + p.faceH));
  DrawHairBack(c, p, x, y);
  const double fx = x + kTurn;  // features shifted towards the facing side
  // Ears.
  for (int side = -1; side <= 1; side += 2) {
    // The square of side is 1 for both ears, so both move 0.8 away from the facing side, against
    // the shift of the features, which adds to the impression of a turned head.
    const double ex = x + side * (p.faceW + 0.3) - kTurn * 0.5 * side * side;
    // The face is filled later and covers the inner part of the ear.
    Ellipse(cr, ex, y + 1, 2.4, 4.0);
    FillShaded(c, Darker(p.skin, 0.05), y - 3, y + 5, 0.5);
    if (p.earrings) {
      Ellipse(cr, ex, y + 5.8, 1.3, 1.3);
      FillShaded(c, 0xf0c850, y + 4.5, y + 7, 0.3);
    }
  }
  // Face.
  FacePath(cr, p, x, y);
  c.SetRadial(fx - 3, y - 4, p.faceH * 1.5,
              {{0.0, Lighter(p.skin, 0.12)}, {0.6, p.skin}, {1.0, Darker(p.skin, 0.28)}});
  cairo_fill_preserve(cr);
  Colour(cr, Darker(p.skin, 0.5), 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  LightFace(c, p, x, y, pose.facesRight);
  // Cheeks.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, fx + side * p.faceW * 0.55, y + p.faceH * 0.3, 3.2, 2.2);
    Colour(cr, 0xe05a50, p.female ? 0.22 : 0.1);
    cairo_fill(cr);
  }
  if (p.freckles) {
    Colour(cr, Darker(p.skin, 0.35), 0.55);
    for (int i = 0; i < 12; ++i) {
      const double side = i % 2 ? 1 : -1;
      // Remainders spread the freckles the same way on each run. For i = 3 the side is right, the
      // offset 2.5 + 21 mod 5 = 3.5 and the drop 9 mod 4 = 1.
      Ellipse(cr, fx + side * (2.5 + (i * 7 % 5)), y + p.faceH * 0.12 + (i * 3 % 4), 0.45, 0.45);
      cairo_fill(cr);
    }
  }
  // Stubble and beards under the features.
  if (p.beard == Beard::Stubble || p.beard == Beard::Full || p.beard == Beard::Goatee) {
    cairo_save(cr);
    FacePath(cr, p, x, y);
    cairo_clip(cr);
    const uint32_t beard = HairColour(p);
    if (p.beard == Beard::Goatee) {
      Ellipse(cr, fx, y + p.faceH * 0.92, 4.5, 4);
    } else {
      // The sides and bottom overshoot the face and the clip trims them to the jaw, so the beard
      // needs no outline of its own.
      cairo_move_to(cr, x - p.faceW - 1, y + p.faceH * 0.05);
      cairo_curve_to(cr, x - p.faceW + 2, y + p.faceH * 0.4, fx - 4, y + p.faceH * 0.45, fx, y + p.faceH * 0.42);
      cairo_curve_to(cr, fx + 4, y + p.faceH * 0.45, x + p.faceW - 2, y + p.faceH * 0.4, x + p.faceW + 1,
                     y + p.faceH * 0.05);
      cairo_line_to(cr, x + p.faceW + 1, y + p.faceH + 4);
      cairo_line_to(cr, x - p.faceW - 1, y + p.faceH + 4);
      cairo_close_path(cr);
    }
    // Fills whichever shape was built above. At 0.35 the skin shows through as stubble, and at
    // 0.95 it is nearly hidden.
    Colour(cr, beard, p.beard == Beard::Stubble ? 0.35 : 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
    if (p.beard == Beard::Full) {
      Colour(cr, Lighter(beard, 0.3), 0.4);
      cairo_set_line_width(cr, 0.4);
      for (int i = 0; i < 10; ++i) {
        const double bx = x - p.faceW + 2 + i * p.faceW * 0.2;
        cairo_move_to(cr, bx, y + p.faceH * 0.55);
        cairo_line_to(cr, bx + 0.6, y + p.faceH * 0.9);
      }
      cairo_stroke(cr);
    }
  }
  // Brows: thick at the inner end, tapering outwards, and carrying the mood:
  // raised and arched with a smile, drawn down and together on pressed lips.
  const uint32_t brow = Darker(HairColour(p), 0.15);
  // At most one of lift and knit is above zero, since a pose has a single mouth value. Other
  // mouths leave the brows level.
  const double lift = pose.mouth == kMouthSmile ? 0.7 : 0.0;
  const double knit = pose.mouth == kMouthPressed ? 0.9 : 0.0;
  for (int side = -1; side <= 1; side += 2) {
    const double bx = fx + side * 5.0;
    const double by = y - p.faceH * 0.22 - lift;
    const double inner = bx - side * 3.2 + side * knit * 0.4, outer = bx + side * 3.3;
    const double thick = p.female ? 0.55 : 0.95;
    // Pressed lips lower the inner end by 0.9 * 0.8 = 0.72, giving the frown; a smile lowers
    // nothing and has already raised by.
    const double innerY = by + 0.6 + knit * 0.8 + (side < 0 ? 0.2 : 0), outerY = by + 0.5 - lift * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, inner, innerY - thick);
    cairo_curve_to(cr, bx - side * 1.2, by - 1.1 - thick * 0.6 - lift * 0.4, bx + side * 1.6,
                   by - 1.2 - thick * 0.4 - lift * 0.4, outer, outerY);
    cairo_curve_to(cr, bx + side * 1.6, by - 0.6 - lift * 0.4, bx - side * 1.2, by - 0.2, inner, innerY + thick);
    cairo_close_path(cr);
    Colour(cr, brow, 0.95);
    cairo_fill(cr);
    // A few hairs of the brow catching the light.
    Colour(cr, Lighter(brow, 0.35), 0.35);
    cairo_set_line_width(cr, 0.3);
    cairo_move_to(cr, inner + side * 1.0, innerY - thick * 0.2);
    cairo_line_to(cr, inner + side * 2.2, innerY - thick * 1.2);
    cairo_stroke(cr);
  }
  // Eyes.
  const double eyeY = y - p.faceH * 0.03;
  const double eyeSize = p.female ? 2.7 : 2.5;
  // The spacing of 4.9 and the height eyeY are used again for the lenses of the glasses, so moving
  // the eyes means moving those as well.
  DrawEye(c, p, pose, fx - 4.9, eyeY, eyeSize);
  DrawEye(c, p, pose, fx + 4.9, eyeY, eyeSize);
  // Nose: the plane of its shaded side (away from the lamp, on the right of
  // the picture for a figure facing right), a soft edge, the lit tip.
  const double away = pose.facesRight ? 1.0 : -1.0;
  cairo_new_path(cr);
  cairo_move_to(cr, fx + away * 0.4, y + p.faceH * 0.0);
  cairo_curve_to(cr, fx + away * 1.6, y + p.faceH * 0.2, fx + away * 2.6, y + p.faceH * 0.34, fx + away * 2.2,
                 y + p.faceH * 0.42);
  cairo_line_to(cr, fx + away * 0.6, y + p.faceH * 0.44);
  cairo_curve_to(cr, fx + away * 1.0, y + p.faceH * 0.3, fx + away * 0.4, y + p.faceH * 0.15, fx + away * 0.4,
                 y + p.faceH * 0.0);
  cairo_close_path(cr);
  Colour(cr, house::kShadeTone, 0.16);
  cairo_fill(cr);
  Colour(cr, Darker(p.skin, 0.42), 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, fx + 0.6, y + p.faceH * 0.02);
  cairo_curve_to(cr, fx + 1.6, y + p.faceH * 0.25, fx + 2.2, y + p.faceH * 0.38, fx + 0.8, y + p.faceH * 0.42);
  cairo_stroke(cr);
  Colour(cr, Darker(p.skin, 0.45), 0.6);
  Ellipse(cr, fx - 1.6, y + p.faceH * 0.43, 1.0, 0.6);
  Ellipse(cr, fx + 2.0, y + p.faceH * 0.43, 1.0, 0.6);
  cairo_fill(cr);
  Ellipse(cr, fx + 0.2, y + p.faceH * 0.3, 1.1, 1.4);
  Colour(cr, 0xffffff, 0.22);
  cairo_fill(cr);
  // Laugh lines with age.
  if (p.age > 0.35) {
    // Fades in from 0.06 at the threshold to the cap of 0.75 at an age of about 0.93.
    Colour(cr, Darker(p.skin, 0.4), std::min(0.75, (p.age - 0.3) * 1.2));
    cairo_set_line_width(cr, 0.55);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, fx + side * 3.5, y + p.faceH * 0.42);
      cairo_curve_to(cr, fx + side * 6, y + p.faceH * 0.55, fx + side * 6.2, y + p.faceH * 0.7, fx + side * 5.8,
                     y + p.faceH * 0.78);
    }
    cairo_stroke(cr);
    // Forehead lines.
    if (p.age > 0.6) {
      for (int i = 0; i < 2; ++i) {
        // Two creases, at 0.48 and 0.60 of the half height above the centre. They reuse the colour
        // and width of the laugh lines.
        cairo_move_to(cr, fx - 5, y - p.faceH * (0.48 + i * 0.12));
        cairo_curve_to(cr, fx - 2, y - p.faceH * (0.52 + i * 0.12), fx + 2, y - p.faceH * (0.52 + i * 0.12), fx + 5,
                       y - p.faceH * (0.48 + i * 0.12));
      }
      cairo_stroke(cr);
    }
  }
  // Mouth.
  const double mx = fx + 0.4, my = y + p.faceH * 0.62;
  DrawMouth(c, p, pose.mouth, mx, my);
  if (pose.mouth == kMouthSmile || pose.mouth == kMouthWide) {
    // The smile lifts the cheeks: a soft fold beside each corner of the mouth.
    Colour(cr, Darker(p.skin, 0.35), 0.45);
    cairo_set_line_width(cr, 0.45);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, mx + side * 5.6, my - 2.2);
      cairo_curve_to(cr, mx + side * 6.6, my - 1.0, mx + side * 6.6, my + 0.4, mx + side * 5.8, my + 1.2);
    }
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
      Ellipse(cr, fx + side * p.faceW * 0.5, y + p.faceH * 0.24, 2.6, 1.6);
      Colour(cr, house::kLampTone, 0.14);
      cairo_fill(cr);
    }
  }
  if (p.mustache) {
    const uint32_t m = HairColour(p);
    // Comes after the mouth because it hangs over the upper lip.
    cairo_move_to(cr, mx - 6, my + 0.6);
    cairo_curve_to(cr, mx - 5, my - 3.8, mx - 1, my - 3.6, mx, my - 2.6);
    cairo_curve_to(cr, mx + 1, my - 3.6, mx + 5, my - 3.8, mx + 6, my + 0.6);
    cairo_curve_to(cr, mx + 4, my - 1.2, mx - 4, my - 1.2, mx - 6, my + 0.6);
    cairo_close_path(cr);
    FillShaded(c, m, my - 4, my, 0.4);
  }
  DrawHairFront(c, p, x, y);
  if (p.glasses) {
    Colour(cr, p.glassesColour, 0.95);
    cairo_set_line_width(cr, 0.9);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_sub_path(cr);
      const double gx = fx + side * 4.9;
      // The lens spans 3.8 either side of its centre, so its edges are 1.1 and 8.7 from fx. The
      // bridge and the arms of the glasses begin at exactly these distances, and a wider lens
      // needs them changed too.
      cairo_rectangle(cr, gx - 3.8, eyeY - 2.8, 7.6, 5.4);
    }
    cairo_move_to(cr, fx - 1.1, eyeY - 1);
    cairo_line_to(cr, fx + 1.1, eyeY - 1);
    cairo_move_to(cr, fx - 8.7, eyeY - 1.5);
    cairo_line_to(cr, x - p.faceW, eyeY - 2);
    cairo_move_to(cr, fx + 8.7, eyeY - 1.5);
    cairo_line_to(cr, x + p.faceW, eyeY - 2);
    cairo_stroke(cr);
    Colour(cr, 0xffffff, 0.25);
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, fx + side * 4.9 - 2.5, eyeY + 1.5);
      cairo_line_to(cr, fx + side * 4.9 + 0.5, eyeY - 2.2);
      cairo_line_to(cr, fx + side * 4.9 + 1.8, eyeY - 2.2);
      cairo_line_to(cr, fx + side * 4.9 - 1.2, eyeY + 1.5);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

// The values come from the defaults of HeadBox itself. SeatedHead takes its canvas size and its
// offset from here, so the two cannot disagree.
HeadBox SeatHeadBox() { return HeadBox{}; }

// Gives other code the same arm in whatever space the canvas currently has: it does not mirror,
// draws no watch, and leaves round caps and joins set on the context.
void DrawFigureArm(Canvas& canvas, const Person& person, double sx, double sy, double ex, double ey, double wx,
                   double wy, double handAngle, bool open) {
  DrawArm(canvas, person, {sx, sy}, {ex, ey}, {wx, wy}, handAngle, open, false);
}

void DrawSeated(Canvas& canvas, const Person& person, const Pose& pose) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  if (!pose.facesRight) {
    // Maps x to kSeatWidth - x, so the face's centre at 50 lands at kSeatWidth - 50. The
    // translation has to come first, or the flipped figure would end up left of the canvas.
    cairo_translate(cr, kSeatWidth, 0);
    cairo_scale(cr, -1, 1);
  }
  DrawLongHairBack(canvas, person, pose);
  DrawClothes(canvas, person);
  LightClothes(canvas, person, pose.facesRight);
  DrawNeck(canvas, person, pose);
  DrawLowArms(canvas, person, pose);
  DrawHead(canvas, person, pose);
  DrawHighArms(canvas, person, pose);
  if (pose.cutHead) {
    // The face, the neck and the hair over them become a hole for the head.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The clear operator in force here erases to transparent instead of painting. As this runs
    // last, it also removes whatever a raised arm put over the face. The hole follows headDx and
    // headDy but not tilt, so it matches the drawn face when tilt is 0.
    const double x = kFaceX + pose.headDx, y = kFaceY + pose.headDy;
    FacePath(cr, person, x, y);
    cairo_fill(cr);
    // Takes out the neck from the middle of the face down to y = 37, one unit above the top of the
    // torso, so the collar stays whole.
    cairo_rectangle(cr, x - person.faceW * 0.6, y, person.faceW * 1.2, kShoulderY - 9 - y);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_restore(cr);
}

RgbaImage Seated(const Person& person, const Pose& pose) {
  Canvas canvas(kSeatWidth, kSeatHeight);
  DrawSeated(canvas, person, pose);
  return canvas.ToImage();
}

// Draws the entire figure and lets the smaller canvas crop it to the head.
RgbaImage SeatedHead(const Person& person, const Pose& pose) {
  const HeadBox box = SeatHeadBox();
  Canvas canvas(box.w, box.h);
  // Puts the box's corner at pixel (0, 0), so the picture lines up with the one from Seated when
  // laid at box.x, box.y. Mirroring happens inside DrawSeated, after this shift, so the box
  // applies to the finished picture for either direction.
  cairo_translate(canvas.cr(), -box.x, -box.y);
  DrawSeated(canvas, person, pose);
  return canvas.ToImage();
}

RgbaImage Portrait(const Person& person, int32_t width, int32_t height, uint32_t backdrop) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  canvas.RoundedRect(0.5, 0.5, width - 1, height - 1, 5);
  canvas.SetRadial(width * 0.45, height * 0.35, width * 0.9,
                   {{0.0, Lighter(backdrop, 0.35)}, {0.7, backdrop}, {1.0, Darker(backdrop, 0.5)}});
  cairo_fill(cr);
  cairo_save(cr);
  // Holds the enlarged shoulders inside the frame; the restore further down lifts the clip again
  // before the gilt edge is stroked.
  canvas.RoundedRect(2, 2, width - 4, height - 4, 4);
  cairo_clip(cr);
  // The head and shoulders, enlarged: the face fills the middle of the frame
  // so that eyes, brows and mouth read at the portrait's size.
  const double scale = width / 46.0;
  // Places the face's centre at half the width and 45% of the height. The scale shows 46 units
  // across, so a portrait 92 wide doubles the figure.
  cairo_translate(cr, width / 2.0 - kFaceX * scale, height * 0.45 - kFaceY * scale);
  cairo_scale(cr, scale, scale);
  Pose pose;
  pose.mouth = kMouthSmile;
  pose.lookX = 0.1;
  DrawLongHairBack(canvas, person, pose);
  DrawClothes(canvas, person);
  // Nothing is mirrored here, so user left is the picture's left and the lamp's side is fixed.
  LightClothes(canvas, person, true);
  DrawNeck(canvas, person, pose);
  DrawHead(canvas, person, pose);
  cairo_restore(cr);
  // A gilt frame.
  canvas.RoundedRect(1, 1, width - 2, height - 2, 5);
  cairo_set_line_width(cr, 2);
  canvas.SetGradient(0, 0, 0, height, {{0.0, 0xf4dc8a}, {0.5, 0xc89a30}, {1.0, 0x7a5a18}});
  cairo_stroke(cr);
  return canvas.ToImage();
}

}  // namespace figure
