/*
 * Draws shaded shapes, shadows, highlights, lettering and panels with cairo, and builds multi-cel
 * button, bill slot, coin plate and digit pictures from them. RampOf spreads one base colour into
 * tones, which the lit gradient helpers set as the canvas's source for the caller to fill a path
 * with. The helpers share the canvas's current path and source, so order counts: DrawShine needs a
 * path in place, while the shadows and the glint add their shape to a pending path and use it up.
 * The picture makers draw a fresh canvas per cel, so their loop order is the cel order.
 */
#include "tools/data/HouseStyle.h"

#include <algorithm>
#include <cmath>

namespace house {

// The braces fill Ramp by position, so the order here must match the order of its fields. The base
// stays unmixed in the middle, with two mixes towards kShadeTone before it and two towards
// kLampTone after it.
Ramp RampOf(uint32_t base) {
  return {MixColour(base, kShadeTone, 0.60), MixColour(base, kShadeTone, 0.35), base, MixColour(base, kLampTone, 0.22),
          MixColour(base, kLampTone, 0.60)};
}

// Only sets the source: the caller still has to add a path and fill it. The gradient runs along
// the diagonal of the given box, so the box should be that of the shape; a smaller one reaches the
// shade tone before the shape ends.
void SetLitGradient(Canvas& canvas, double x, double y, double w, double h, uint32_t base) {
  const Ramp r = RampOf(base);
  canvas.SetGradient(x, y, x + w, y + h, {{0.0, r.lit}, {0.45, r.base}, {1.0, r.shade}});
}

// The centre moves 0.3 r towards the light and the radius grows to match: with a light vector of
// length 1 the far rim lies 0.3 r + r = 1.3 r from the moved centre, just where the shade tone is
// reached.
void SetLitRadial(Canvas& canvas, double cx, double cy, double r, uint32_t base) {
  const Ramp ramp = RampOf(base);
  canvas.SetRadial(cx + kLightX * r * 0.3, cy + kLightY * r * 0.3, r * 1.3,
                   {{0.0, ramp.lit}, {0.55, ramp.base}, {1.0, ramp.shade}});
}

// Fills an ellipse grown by `soft` on each side with a radial fade. Needs an empty path, since
// cairo_arc would join a pending one with a line, and radii that stay above zero once `soft` is
// added.
void DrawCastShadow(Canvas& canvas, double cx, double cy, double rx, double ry, double scale) {
  cairo_t* cr = canvas.cr();
  const double x = cx + kShadowDx * scale, y = cy + kShadowDy * scale;
  const double soft = 3 * scale;
  // The scale only shapes the arc. The path keeps its place after the restore, so the fill below
  // runs in the canvas's own coordinates.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx + soft, ry + soft);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  // Share of the radius that stays at full strength: rx = 27 with scale 1 gives 1 - 3/30 = 0.9. It
  // is taken from rx alone, so a flat ellipse fades over fewer rows: with ry = 7 the vertical fade
  // is 10 * 0.1 = 1 pixel.
  const double inner = std::max(0.0, 1 - soft / std::max(rx + soft, 1e-6));
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, kShadowAlpha);
  cairo_pattern_add_color_stop_rgba(p, inner, 0, 0, 0, kShadowAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_matrix_t m;
  // A pattern matrix maps canvas points to pattern points, the inverse of the transform used for
  // the arc: first the move to the centre, then the division by the radii, which puts the
  // ellipse's rim on the unit circle.
  cairo_matrix_init_scale(&m, 1 / (rx + soft), 1 / (ry + soft));
  cairo_matrix_translate(&m, -x, -y);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The canvas holds its own reference to the pattern as its source; this drops only the local
  // one.
  cairo_pattern_destroy(p);
}

// Same unit circle technique as DrawCastShadow, but the fade starts at the centre. The ellipse is
// 1.4 w wide, so it shows on both sides of an object of width w, and at least 2 pixels high each
// way, so a depth of 0 still leaves a shadow.
void DrawContactShadow(Canvas& canvas, double cx, double baseY, double w, double depth) {
  cairo_t* cr = canvas.cr();
  const double rx = w * 0.7, ry = std::max(2.0, depth);
  cairo_save(cr);
  cairo_translate(cr, cx + kShadowDx * ry / 4, baseY);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, kContactAlpha);
  // Fuller than a straight fade, which would be down to 0.4 of the strength here.
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, kContactAlpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
  cairo_matrix_translate(&m, -(cx + kShadowDx * ry / 4), -baseY);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Needs the shape as the current path and leaves that path in place, so a caller can go on using
// it or must drop it.
void DrawShine(Canvas& canvas, double width, double alpha) {
  cairo_t* cr = canvas.cr();
  // Clipping and stroking both use up the path, and cairo_restore does not bring it back, hence
  // the copy.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  // Inside the shape only, the outline moved away from the light: what shows of
  // its stroke is a band along the edges that face the light.
  cairo_clip(cr);
  // Half the line width puts the stroke's outer side on the lit edge. With width 2 and an edge
  // squarely facing a light vector of length 1, the stroke covers the 2 pixels inside that edge;
  // on the opposite edge it falls outside the clip.
  cairo_translate(cr, -kLightX * width / 2, -kLightY * width / 2);
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, width);
  canvas.SetColour(kLampTone, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

void DrawGlint(Canvas& canvas, double x, double y, double r, double alpha) {
  canvas.SetRadial(x, y, r, {{0, 0xffffff, alpha}, {0.5, 0xffffff, alpha * 0.6}, {1, 0xffffff, 0}});
  cairo_arc(canvas.cr(), x, y, r, 0, 2 * M_PI);
  cairo_fill(canvas.cr());
}

// `art` is a separate canvas whose alpha gives the shadow its shape, so soft edges cast equally
// soft ones. `lift` scales only the shadow's offset; the shadow gets no extra blur.
void PaintWithShadow(Canvas& canvas, const Canvas& art, double lift, double alpha) {
  cairo_t* cr = canvas.cr();
  // Borrowed from `art`, so it is not destroyed here.
  cairo_surface_t* surface = cairo_get_target(art.cr());
  cairo_surface_flush(surface);
  cairo_save(cr);
  cairo_set_source_rgba(cr, ((kShadeTone >> 16) & 0xff) / 255.0, ((kShadeTone >> 8) & 0xff) / 255.0,
                        (kShadeTone & 0xff) / 255.0, alpha);
  cairo_mask_surface(cr, surface, kShadowDx * lift, kShadowDy * lift);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Half a cosine wave: slow at both ends, fastest in the middle. 0.25 gives about 0.146, 0.5 gives
// 0.5, and values outside 0 to 1 stick to the ends.
double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(t * M_PI);
}

void DrawChip(Canvas& canvas, double cx, double cy, double r, uint32_t colour) {
  cairo_t* cr = canvas.cr();
  // Body with a little depth: lighter towards the top left.
  canvas.SetRadial(cx - r * 0.3, cy - r * 0.35, r * 1.4,
                   {{0.0, MixColour(colour, 0xffffff, 0.35)}, {0.6, colour}, {1.0, MixColour(colour, 0x000000, 0.45)}});
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  // Six white edge spots.
  for (int i = 0; i < 6; ++i) {
    // Each spot spans 30 degrees centred on a multiple of 60, so spots and gaps are equally wide;
    // the first runs from -15 to 15 degrees.
    const double a0 = i * M_PI / 3 - M_PI / 12, a1 = a0 + M_PI / 6;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.97, a0, a1);
    // Running back along the inner radius closes the path into a ring segment instead of a pie
    // slice.
    cairo_arc_negative(cr, cx, cy, r * 0.70, a1, a0);
    cairo_close_path(cr);
    canvas.SetColour(0xf8f4ec);
    cairo_fill(cr);
  }
  // Inlay: a white ring and the centre.
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  canvas.SetColour(0xf8f4ec);
  cairo_fill(cr);
  canvas.SetRadial(cx - r * 0.15, cy - r * 0.2, r * 0.7,
                   {{0.0, MixColour(colour, 0xffffff, 0.25)}, {1.0, MixColour(colour, 0x000000, 0.2)}});
  // Smaller than the white disc below it, which leaves a ring 0.08 r wide showing.
  cairo_arc(cr, cx, cy, r * 0.54, 0, 2 * M_PI);
  cairo_fill(cr);
  // A dark rim line keeps the chip crisp on any background.
  cairo_set_line_width(cr, std::max(1.0, r / 16));
  // The radius is pulled in by half the line width, so the rim ends exactly at r: for r = 32 the
  // line is 2 wide and covers 30 to 32.
  cairo_arc(cr, cx, cy, r - std::max(0.5, r / 32), 0, 2 * M_PI);
  canvas.SetColour(MixColour(colour, 0x000000, 0.6));
  cairo_stroke(cr);
}

// Covers the whole canvas. `titleHeight` counts from the canvas's top, includes the 3 pixels of
// border, and is ignored without a title bar.
void DrawDialogPanel(Canvas& canvas, bool titleBar, int32_t titleHeight) {
  const int32_t w = canvas.Width(), h = canvas.Height();
  canvas.FillPixels(0, 0, w, h, kFace);
  // A subtle sheen on the face: lighter at the top.
  canvas.SetGradient(0, 0, 0, h, {{0.0, 0xffffff, 0.18}, {0.5, 0xffffff, 0.0}, {1.0, 0x000000, 0.06}});
  canvas.Rect(0, 0, w, h);
  cairo_fill(canvas.cr());
  // Double raised bevel: black outside, then white / dark grey, then highlight / shadow.
  canvas.Frame(0, 0, w, h, 0x202020);
  canvas.Bevel(1, 1, w - 2, h - 2, 1, 0xffffff, kDark);
  canvas.Bevel(2, 2, w - 4, h - 4, 1, kHighlight, kShadow);
  if (!titleBar) return;
  // The title strip: purple, lit from above, with a thin gilt rule under it.
  const int32_t x = 3, y = 3, tw = w - 6, th = titleHeight - 3;
  canvas.SetGradient(0, y, 0, y + th, {{0.0, kPurpleLight}, {0.45, kPurple}, {1.0, 0x1c0038}});
  canvas.Rect(x, y, tw, th);
  cairo_fill(canvas.cr());
  canvas.FillPixels(x, y, tw, 1, 0x8a62b8);
  // The rule lies below the title height: with titleHeight 24 the strip fills rows 3 to 23 and
  // these lines take rows 24, 25 and 26, so contents start at titleHeight + 3.
  canvas.FillPixels(x, y + th, tw, 1, kGoldDark);
  canvas.FillPixels(x, y + th + 1, tw, 1, kGold);
  canvas.FillPixels(x, y + th + 2, tw, 1, kShadow);
}

void DrawCentredText(Canvas& canvas, const char* face, double size, double cx, double baseline,
                     const std::string& text, uint32_t fill, double edge, uint32_t edgeColour, double alpha) {
  // Drops any pending path, which would otherwise be stroked and filled along with the letters.
  cairo_new_path(canvas.cr());
  canvas.TextPath(face, size, cx - Canvas::TextWidth(face, size, text) / 2, baseline, text);
  if (edge > 0) {
    canvas.SetColour(edgeColour, alpha);
    cairo_set_line_width(canvas.cr(), edge);
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    // The fill then covers the inner half of this stroke, so an edge of 2.2 shows about 1.1 pixels
    // around the letters.
    cairo_stroke_preserve(canvas.cr());
  }
  canvas.SetColour(fill, alpha);
  cairo_fill(canvas.cr());
}

void DrawGildedText(Canvas& canvas, const std::string& face, double size, double x, double baseline,
                    const std::string& text, bool centred, double outline) {
  cairo_t* cr = canvas.cr();
  if (centred) x -= Canvas::TextWidth(face, size, text) / 2;
  // The gilt spans roughly the height of capitals, not the whole em: size 40 on baseline 50 runs
  // from 20 to 52.
  const double top = baseline - size * 0.75, bottom = baseline + size * 0.05;
  // Shadow.
  cairo_new_path(cr);
  // One pixel more than the outline's reach, or the outline would hide the shadow.
  canvas.TextPath(face, size, x + outline + 1, baseline + outline + 1, text);
  canvas.SetColour(0x000000, 0.55);
  cairo_fill(cr);
  // Outline.
  cairo_new_path(cr);
  canvas.TextPath(face, size, x, baseline, text);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Doubled because the gilt fill covers the inner half.
  cairo_set_line_width(cr, outline * 2);
  canvas.SetColour(0x3a2204);
  cairo_stroke_preserve(cr);
  // Gilt.
  canvas.SetGradient(0, top, 0, bottom, {{0.0, kGoldLight}, {0.45, 0xf2c94c}, {0.55, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
}

// Adds a suit's outline around the origin, about `s` high, without filling it. The caller moves
// the origin, and sets the source and fills. Values other than the three named suits give clubs.
void SuitPath(cairo_t* cr, int suit, double s) {
  constexpr double kPi = M_PI;
  auto C = [&](double a, double b, double c2, double d, double e, double f) {
    cairo_curve_to(cr, a * s, b * s, c2 * s, d * s, e * s, f * s);
  };
  switch (suit) {
    case kSuitHearts:
      cairo_move_to(cr, 0, 0.46 * s);
      C(-0.10, 0.32, -0.52, 0.08, -0.52, -0.17);
      C(-0.52, -0.40, -0.32, -0.50, -0.20, -0.50);
      C(-0.09, -0.50, -0.02, -0.43, 0.0, -0.33);
      C(0.02, -0.43, 0.09, -0.50, 0.20, -0.50);
      C(0.32, -0.50, 0.52, -0.40, 0.52, -0.17);
      C(0.52, 0.08, 0.10, 0.32, 0.0, 0.46);
      cairo_close_path(cr);
      break;
    case kSuitDiamonds:
      cairo_move_to(cr, 0, -0.50 * s);
      C(0.10, -0.33, 0.24, -0.15, 0.38, 0.0);
      C(0.24, 0.15, 0.10, 0.33, 0.0, 0.50);
      C(-0.10, 0.33, -0.24, 0.15, -0.38, 0.0);
      C(-0.24, -0.15, -0.10, -0.33, 0.0, -0.50);
      cairo_close_path(cr);
      break;
    case kSuitSpades:
      cairo_move_to(cr, 0, -0.50 * s);
      C(0.10, -0.34, 0.50, -0.12, 0.50, 0.10);
      C(0.50, 0.30, 0.34, 0.38, 0.22, 0.38);
      C(0.12, 0.38, 0.05, 0.33, 0.03, 0.27);
      C(0.05, 0.40, 0.12, 0.47, 0.22, 0.50);
      cairo_line_to(cr, -0.22 * s, 0.50 * s);
      C(-0.12, 0.47, -0.05, 0.40, -0.03, 0.27);
      C(-0.05, 0.33, -0.12, 0.38, -0.22, 0.38);
      C(-0.34, 0.38, -0.50, 0.30, -0.50, 0.10);
      C(-0.50, -0.12, -0.10, -0.34, 0.0, -0.50);
      cairo_close_path(cr);
      break;
    default: {  // clubs: three leaves and a flared stem
      const double r = 0.205 * s;
      // Without a new sub-path cairo would draw a line from the end of one circle to the start of
      // the next.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, -0.26 * s, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, -0.25 * s, 0.06 * s, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0.25 * s, 0.06 * s, r, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.0, 0.12 * s, 0, 2 * kPi);
      cairo_move_to(cr, -0.045 * s, 0.02 * s);
      C(-0.05, 0.30, -0.12, 0.44, -0.22, 0.50);
      cairo_line_to(cr, 0.22 * s, 0.50 * s);
      C(0.12, 0.44, 0.05, 0.30, 0.045, 0.02);
      cairo_close_path(cr);
      break;
    }
  }
}

void DrawSunkenField(Canvas& canvas, bool ledger) {
  const int32_t w = canvas.Width(), h = canvas.Height();
  canvas.FillPixels(0, 0, w, h, 0xffffff);
  if (ledger) {
    // Lines fall on rows 19, 34, 49 and so on, stopping short of the border: a field 50 high gets
    // only the first two.
    for (int32_t y = 4 + 15; y < h - 2; y += 15) canvas.FillPixels(3, y, w - 22, 1, 0xeeeef4);
  }
  // Shadow comes first here and highlight second, the reverse of the raised panel, which makes the
  // field look sunken. The borders come last so that they lie over the ledger lines.
  canvas.Bevel(0, 0, w, h, 2, kShadow, kHighlight);
  canvas.Frame(1, 1, w - 2, h - 2, kDark);
}


void DrawMachineButton(Canvas& c, double w, double h, const MachineButtonStyle& style, const MachineButton& button,
                       ButtonLook look) {
  cairo_t* cr = c.cr();
  const bool hover = look == ButtonLook::kHover, pressed = look == ButtonLook::kPressed,
             disabled = look == ButtonLook::kDark;
  // Moves the frame, face, text and glint but not the shadow. With h = 40 the frame covers 0 to 37
  // at rest and 2 to 39 when pressed, so the shadow below shrinks from 3 pixels to 1 and the
  // button seems to sink.
  const double dy = pressed ? 2 : 0;
  c.SetColour(0x000000, 0.6);
  c.RoundedRect(1, 3, w - 2, h - 3, style.radius);
  cairo_fill(cr);
  style.frame(c, 0, dy, w, h - 3, style.radius);
  SetLitGradient(c, 3, 3 + dy, w - 6, h - 9, disabled ? style.darkFace : button.colour);
  c.RoundedRect(3, 3 + dy, w - 6, h - 9, style.radius - 2);
  // The path is kept for the glow and then for DrawShine, which needs it.
  cairo_fill_preserve(cr);
  if (!disabled) {
    c.SetRadial(w / 2, h / 2 + dy, w * 0.6, {{0.0, 0xffffff, hover ? 0.35 : style.restingGlow}, {1.0, 0xffffff, 0.0}});
    cairo_fill_preserve(cr);
    DrawShine(c, 2);
  }
  cairo_new_path(cr);
  const uint32_t ink = disabled ? style.darkInk : style.ink;
  // A one-line button has an empty second text, not a null one, since its first character is read.
  if (button.line2[0] == '\0') {
    DrawCentredText(c, style.face, style.oneLineSize, w / 2, h / 2 + 4 + dy, button.line1, ink, disabled ? 0 : 2.2,
                    style.edgeColour);
  } else {
    DrawCentredText(c, style.face, 12, w / 2, h / 2 - 3 + dy, button.line1, ink, disabled ? 0 : 2, style.edgeColour);
    DrawCentredText(c, style.face, 12, w / 2, h / 2 + 10 + dy, button.line2, ink, disabled ? 0 : 2, style.edgeColour);
  }
  if (!disabled) DrawGlint(c, style.glintX, 7 + dy, 1.5);
}

// Cels are grouped by button, with the looks in the given order inside each group: with three
// looks, the second button's middle look is cel 1 * 3 + 1 = 4.
ArtPicture DrawMachineButtons(const MachineButtonStyle& style, int32_t w, int32_t h,
                              std::span<const MachineButton> buttons, std::span<const ButtonLook> looks) {
  ArtPicture p;
  for (const MachineButton& button : buttons) {
    for (const ButtonLook look : looks) {
      Canvas c(w, h);
      DrawMachineButton(c, w, h, style, button, look);
      p.Add(c.ToImage());
    }
  }
  return p;
}

ArtPicture DrawCashOutButton(const MachineButtonStyle& style, int32_t w, int32_t h) {
  constexpr MachineButton kCashOut[] = {{0xb08a18, "CASH", "OUT"}};
  // Sets the cel numbers: 0 dark, 1 normal, 2 pressed.
  constexpr ButtonLook kLooks[] = {ButtonLook::kDark, ButtonLook::kNormal, ButtonLook::kPressed};
  return DrawMachineButtons(style, w, h, kCashOut, kLooks);
}

ArtPicture DrawBillAcceptor(const BillAcceptorStyle& style, int32_t w, int32_t h) {
  ArtPicture p;
  // The cels are 0 normal, 1 with slot, lamp and label one pixel lower inside a fixed frame, 2
  // with dark lamp and label, and 3 with the bright lamp.
  for (int32_t state = 0; state < 4; ++state) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double dy = state == 1 ? 1 : 0;
    style.frame(c, 0, 0, w, h, style.radius);
    SetLitGradient(c, 4, 4, w - 8, h - 8, style.inside);
    c.RoundedRect(4, 4, w - 8, h - 8, style.radius - 2);
    cairo_fill(cr);
    c.SetColour(0x000000);
    c.RoundedRect(style.slotInset, 14 + dy, w - 2 * style.slotInset, 6, 2);
    cairo_fill(cr);
    const uint32_t lamp = state == 2 ? style.lampDark : state == 3 ? style.lampBright : style.lampNormal;
    c.SetGradient(style.slotInset, 0, w - style.slotInset, 0, {{0.0, lamp, 0.2}, {0.5, lamp, 0.9}, {1.0, lamp, 0.2}});
    c.Rect(style.slotInset, 24 + dy, w - 2 * style.slotInset, 3);
    cairo_fill(cr);
    DrawCentredText(c, style.face, style.size, w / 2.0, style.baseline + dy, style.label,
                    state == 2 ? style.darkInk : style.ink);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawCoinPlates(const CoinPlateStyle& style, int32_t w, int32_t h) {
  // The order sets the cel numbers, so "$1" is cel 3. The list must have kCoinValueCount names: a
  // missing one would be a null pointer. \xa2 is the cent sign as a single Latin-1 byte.
  static constexpr const char* kNames[kCoinValueCount] = {"5\xa2", "10\xa2", "25\xa2", "$1",   "$5",   "$10",
                                                          "$25",       "$50",        "$100",       "$500", "$1000"};
  ArtPicture p;
  for (const char* name : kNames) {
    Canvas c(w, h);
    style.frame(c, 0, 0, w, h, style.radius);
    SetLitGradient(c, 3, 3, w - 6, h - 6, style.inside);
    c.RoundedRect(3, 3, w - 6, h - 6, style.radius - 2);
    cairo_fill(c.cr());
    DrawCentredText(c, kSansBold, style.coinSize, w / 2.0, style.coinBaseline, "COIN", kGoldLight);
    DrawGildedText(c, kSerifBold, style.valueSize, w / 2.0, style.valueBaseline, name, true, 1.5);
    p.Add(c.ToImage());
  }
  return p;
}

// Each digit takes `celsPerDigit` cels, which must not be 0, so a full turn of the drum needs ten
// times as many.
ArtPicture DrawRollingDigits(const RollingDigitStyle& style, int32_t w, int32_t h, int32_t cels) {
  ArtPicture p;
  for (int32_t cel = 0; cel < cels; ++cel) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.SetColour(style.drum);
    c.Rect(0, 0, w, h);
    cairo_fill(cr);
    // With h = 20 and 4 cels per digit, cel 6 is 2 steps into digit 1: the shift is 2 * 20 / 4 =
    // 10, so the 1 is half a height above its resting place and the 2 half a height below.
    const double shift = (cel % style.celsPerDigit) * h / static_cast<double>(style.celsPerDigit);
    for (int32_t k = 0; k < 2; ++k) {
      // The remainder by 10 brings 0 up after 9, so the strip can loop.
      const std::string text(1, static_cast<char>('0' + (cel / style.celsPerDigit + k) % 10));
      cairo_new_path(cr);
      c.TextPath(kDisplayMono, style.size, (w - Canvas::TextWidth(kDisplayMono, style.size, text)) / 2,
                 h / 2.0 + style.rise + k * h - shift, text);
      c.SetColour(style.ink);
      cairo_fill(cr);
    }
    // The drum's curve: dark above and below.
    if (style.glint) {
      c.SetGradient(0, 0, 0, h,
                    {{0.0, 0x000000, 0.7}, {0.3, 0x000000, 0.0}, {0.45, 0xffffff, 0.08}, {0.7, 0x000000, 0.0},
                     {1.0, 0x000000, 0.7}});
    } else {
      c.SetGradient(0, 0, 0, h, {{0.0, 0x000000, 0.7}, {0.3, 0x000000, 0.0}, {0.7, 0x000000, 0.0}, {1.0, 0x000000, 0.7}});
    }
    c.Rect(0, 0, w, h);
    cairo_fill(cr);
    p.Add(c.ToImage());
  }
  return p;
}

}  // namespace house
