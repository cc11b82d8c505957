// Art catalogue of the playing cards: the 52 faces and the back of the shared
// deck, and the blackjack table's card views: flat, in perspective for each
// seat and the dealer, and the sideways card of a double down.
//
// A card is drawn once as vector art (white stock with rounded corners, corner
// indices, pips laid out as on a standard deck, court cards as double-ended
// figures in red, blue, yellow and black, a red lattice back) and then laid on
// the felt: the perspective views turn it towards the dealer and foreshorten it
// by a projective warp of a large rendering, sampled 4 x 4 per pixel.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/blackjack/BlackjackResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kCardStock = 0xfdfcf7;
constexpr uint32_t kCardEdge = 0x8e8e88;
constexpr uint32_t kRed = 0xc8102e;
constexpr uint32_t kBlack = 0x141414;
constexpr uint32_t kCourtBlue = 0x1f3f99;
constexpr uint32_t kCourtYellow = 0xf2bf27;
constexpr uint32_t kCourtSkin = 0xf8dcb8;
constexpr uint32_t kBackRed = 0xa3172a;
constexpr uint32_t kBackRedLight = 0xd8455a;

enum Suit { kClubs = house::kSuitClubs, kDiamonds = house::kSuitDiamonds, kHearts = house::kSuitHearts, kSpades = house::kSuitSpades };

bool IsRedSuit(int suit) { return suit == kDiamonds || suit == kHearts; }

// --- suit symbols -------------------------------------------------------------

void FillSuit(cairo_t* cr, int suit, double cx, double cy, double s, bool upsideDown) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (upsideDown) cairo_rotate(cr, kPi);
  cairo_new_path(cr);
  house::SuitPath(cr, suit, s);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

// --- the card face ----------------------------------------------------------

const char* RankText(int rank) {
  static const char* const kTexts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return kTexts[rank];
}

void CardOutline(Canvas& c, double x, double y, double w, double h) {
  c.RoundedRect(x, y, w, h, w * 0.075);
}

/// Lettering of a rank in a box: centred at cx, its cap height `size`.
void IndexText(Canvas& c, const std::string& text, double cx, double top, double size) {
  cairo_t* cr = c.cr();
  const double em = size / 0.72;
  double width = Canvas::TextWidth(house::kSerifBold, em, text);
  const double squeeze = text.size() > 1 ? 0.72 : 1.0;  // "10" is set narrower
  cairo_save(cr);
  cairo_translate(cr, cx, top + size);
  cairo_scale(cr, squeeze, 1.0);
  cairo_new_path(cr);
  c.TextPath(house::kSerifBold, em, -width / 2, 0, text);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// The corner index (rank over a small suit), top-left; drawn again turned
/// half round for the bottom-right corner.
void CornerIndex(Canvas& c, int rank, int suit, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    if (corner == 1) {
      cairo_translate(cr, x + w, y + h);
      cairo_rotate(cr, kPi);
      cairo_translate(cr, -x, -y);
    }
    const double cx = x + w * 0.12;
    IndexText(c, RankText(rank), cx, y + h * 0.045, h * 0.15);
    FillSuit(cr, suit, cx, y + h * 0.28, h * 0.11, false);
    cairo_restore(cr);
  }
}

/// Pip positions of the number cards, in the pip field's units (x 0..1 over
/// three columns, y 0..1 top to bottom).
struct Pip {
  double x;
  double y;
};

std::array<Pip, 10> PipsOf(int rank, int* count) {
  const double L = 0.0;
  const double M = 0.5;
  const double R = 1.0;
  std::array<Pip, 10> p{};
  int n = 0;
  auto add = [&](double px, double py) { p[n++] = Pip{px, py}; };
  switch (rank) {
    case 2: add(M, 0); add(M, 1); break;
    case 3: add(M, 0); add(M, 0.5); add(M, 1); break;
    case 4: add(L, 0); add(R, 0); add(L, 1); add(R, 1); break;
    case 5: add(L, 0); add(R, 0); add(M, 0.5); add(L, 1); add(R, 1); break;
    case 6: add(L, 0); add(R, 0); add(L, 0.5); add(R, 0.5); add(L, 1); add(R, 1); break;
    case 7: add(L, 0); add(R, 0); add(M, 0.25); add(L, 0.5); add(R, 0.5); add(L, 1); add(R, 1); break;
    case 8:
      add(L, 0); add(R, 0); add(M, 0.25); add(L, 0.5); add(R, 0.5); add(M, 0.75); add(L, 1); add(R, 1);
      break;
    case 9:
      add(L, 0); add(R, 0); add(L, 1.0 / 3); add(R, 1.0 / 3); add(M, 0.5);
      add(L, 2.0 / 3); add(R, 2.0 / 3); add(L, 1); add(R, 1);
      break;
    case 10:
      add(L, 0); add(R, 0); add(M, 1.0 / 6); add(L, 1.0 / 3); add(R, 1.0 / 3);
      add(L, 2.0 / 3); add(R, 2.0 / 3); add(M, 5.0 / 6); add(L, 1); add(R, 1);
      break;
    default: break;
  }
  *count = n;
  return p;
}

/// One half of a court figure (the upper half; the lower is this turned half
/// round), drawn in the frame's box x0..x1, y0..ym.
void CourtHalf(Canvas& c, int rank, int suit, double x0, double y0, double x1, double ym) {
  cairo_t* cr = c.cr();
  const double w = x1 - x0;
  const double h = ym - y0;
  const double cx = x0 + w * 0.5;
  const uint32_t ink = IsRedSuit(suit) ? kRed : kBlack;
  // Robe: square shoulders running out to the frame, parted in two colours,
  // with a gilt sash across and an ermine trim at the collar.
  const uint32_t left = rank == 12 ? kCourtBlue : kRed;
  const uint32_t right = rank == 13 ? kCourtBlue : (rank == 12 ? kRed : kCourtYellow);
  for (int side = 0; side < 2; ++side) {
    cairo_new_path(cr);
    const double edge = side == 0 ? x0 : x1;
    const double shoulder = side == 0 ? x0 + w * 0.10 : x1 - w * 0.10;
    cairo_move_to(cr, cx, y0 + h * 0.56);
    cairo_line_to(cr, shoulder, y0 + h * 0.60);
    cairo_curve_to(cr, edge, y0 + h * 0.64, edge, y0 + h * 0.80, edge, ym);
    cairo_line_to(cr, cx, ym);
    cairo_close_path(cr);
    c.SetColour(side == 0 ? left : right);
    cairo_fill_preserve(cr);
    c.SetColour(kBlack);
    cairo_set_line_width(cr, w * 0.015);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0 + h * 0.56, w, ym - y0 - h * 0.56);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + w * 0.12, y0 + h * 0.58);
  cairo_line_to(cr, x0 + w * 0.30, y0 + h * 0.58);
  cairo_line_to(cr, x1, ym - h * 0.06);
  cairo_line_to(cr, x1, ym + h * 0.1);
  cairo_close_path(cr);
  c.SetColour(kCourtYellow);
  cairo_fill_preserve(cr);
  c.SetColour(kBlack);
  cairo_set_line_width(cr, w * 0.012);
  cairo_stroke(cr);
  // Black stitching on the sash and small trefoils on the robe.
  for (int k = 1; k < 5; ++k) {
    const double t = k / 5.0;
    c.SetColour(kBlack);
    cairo_new_path(cr);
    cairo_arc(cr, x0 + w * (0.21 + t * 0.70), y0 + h * (0.58 + t * 0.36), w * 0.018, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.24, y0 + h * 0.585);
  cairo_curve_to(cr, cx - w * 0.12, y0 + h * 0.70, cx + w * 0.12, y0 + h * 0.70, cx + w * 0.24, y0 + h * 0.585);
  cairo_curve_to(cr, cx + w * 0.12, y0 + h * 0.64, cx - w * 0.12, y0 + h * 0.64, cx - w * 0.24, y0 + h * 0.585);
  c.SetColour(0xffffff);
  cairo_fill_preserve(cr);
  c.SetColour(kBlack);
  cairo_set_line_width(cr, w * 0.012);
  cairo_stroke(cr);
  // The face.
  const double fy = y0 + h * 0.40;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, fy);
  cairo_scale(cr, w * 0.17, h * 0.17);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColour(kCourtSkin);
  cairo_fill_preserve(cr);
  c.SetColour(kBlack);
  cairo_set_line_width(cr, w * 0.015);
  cairo_stroke(cr);
  // Eyes, nose and mouth.
  c.SetColour(kBlack);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * w * 0.055, fy - h * 0.03, w * 0.014, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, w * 0.012);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, fy - h * 0.01);
  cairo_line_to(cr, cx - w * 0.015, fy + h * 0.05);
  cairo_stroke(cr);
  c.SetColour(kRed);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.04, fy + h * 0.09);
  cairo_curve_to(cr, cx - w * 0.01, fy + h * 0.11, cx + w * 0.01, fy + h * 0.11, cx + w * 0.04, fy + h * 0.09);
  cairo_stroke(cr);
  // Hair (the queen's falls to the shoulders, the king has a beard).
  c.SetColour(rank == 13 ? 0x7a4a1c : (rank == 12 ? 0xd8a23a : 0x5a3414));
  cairo_new_path(cr);
  if (rank == 13) {
    cairo_move_to(cr, cx - w * 0.15, fy + h * 0.02);
    cairo_curve_to(cr, cx - w * 0.14, fy + h * 0.26, cx + w * 0.14, fy + h * 0.26, cx + w * 0.15, fy + h * 0.02);
    cairo_curve_to(cr, cx + w * 0.08, fy + h * 0.14, cx - w * 0.08, fy + h * 0.14, cx - w * 0.15, fy + h * 0.02);
  } else {
    const double fall = rank == 12 ? 0.22 : 0.10;
    cairo_move_to(cr, cx - w * 0.15, fy - h * 0.04);
    cairo_curve_to(cr, cx - w * 0.22, fy + h * fall, cx - w * 0.20, fy + h * (fall + 0.06), cx - w * 0.13,
                   fy + h * (fall + 0.06));
    cairo_line_to(cr, cx - w * 0.12, fy);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + w * 0.15, fy - h * 0.04);
    cairo_curve_to(cr, cx + w * 0.22, fy + h * fall, cx + w * 0.20, fy + h * (fall + 0.06), cx + w * 0.13,
                   fy + h * (fall + 0.06));
    cairo_line_to(cr, cx + w * 0.12, fy);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // The crown (the jack wears a cap with a feather).
  const double ct = fy - h * 0.34;
  const double cb = fy - h * 0.13;
  cairo_new_path(cr);
  if (rank == 11) {
    cairo_move_to(cr, cx - w * 0.17, cb);
    cairo_curve_to(cr, cx - w * 0.18, ct + h * 0.04, cx + w * 0.18, ct + h * 0.04, cx + w * 0.17, cb);
    cairo_close_path(cr);
    c.SetColour(kRed);
    cairo_fill_preserve(cr);
    c.SetColour(kBlack);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + w * 0.10, cb - h * 0.05);
    cairo_curve_to(cr, cx + w * 0.30, ct - h * 0.02, cx + w * 0.34, ct + h * 0.10, cx + w * 0.30, ct + h * 0.16);
    c.SetColour(kCourtYellow);
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
  } else {
    const int points = rank == 13 ? 5 : 3;
    cairo_move_to(cr, cx - w * 0.17, cb);
    for (int i = 0; i <= 2 * points; ++i) {
      const double t = static_cast<double>(i) / (2 * points);
      const double px = cx - w * 0.17 + t * w * 0.34;
      cairo_line_to(cr, px, i % 2 == 0 ? ct : ct + h * 0.09);
    }
    cairo_line_to(cr, cx + w * 0.17, cb);
    cairo_close_path(cr);
    c.SetColour(kCourtYellow);
    cairo_fill_preserve(cr);
    c.SetColour(kBlack);
    cairo_set_line_width(cr, w * 0.012);
    cairo_stroke(cr);
    c.SetColour(kRed);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cb - h * 0.045, w * 0.03, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The suit the figure holds by its shoulder, and its letter.
  c.SetColour(ink);
  FillSuit(cr, suit, x0 + w * 0.17, y0 + h * 0.16, h * 0.17, false);
  (void)ink;
}

/// A card face into the rectangle (x, y, w, h) of the canvas.
void DrawFace(Canvas& c, double x, double y, double w, double h, int rank, int suit) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  CardOutline(c, x + 0.5, y + 0.5, w - 1, h - 1);
  c.SetColour(kCardStock);
  cairo_fill_preserve(cr);
  c.SetColour(kCardEdge);
  cairo_set_line_width(cr, std::max(1.0, w * 0.012));
  cairo_stroke(cr);
  const uint32_t ink = IsRedSuit(suit) ? kRed : kBlack;
  c.SetColour(ink);
  CornerIndex(c, rank, suit, x, y, w, h);
  c.SetColour(ink);
  if (rank == 1) {
    const double size = suit == kSpades ? h * 0.42 : h * 0.34;
    FillSuit(cr, suit, x + w / 2, y + h / 2, size, false);
    if (suit == kSpades) {  // the ace of spades carries a ring
      cairo_new_path(cr);
      cairo_arc(cr, x + w / 2, y + h / 2, h * 0.27, 0, 2 * kPi);
      cairo_set_line_width(cr, w * 0.012);
      cairo_stroke(cr);
    }
    return;
  }
  if (rank <= 10) {
    int n = 0;
    const std::array<Pip, 10> pips = PipsOf(rank, &n);
    const double left = x + w * 0.33;
    const double right = x + w * 0.67;
    const double top = y + h * 0.2;
    const double bottom = y + h * 0.8;
    const double size = h * (rank >= 9 ? 0.14 : 0.16);
    for (int i = 0; i < n; ++i) {
      const double px = left + pips[i].x * (right - left);
      const double py = top + pips[i].y * (bottom - top);
      FillSuit(cr, suit, px, py, size, pips[i].y > 0.55);
    }
    return;
  }
  // Court cards: a framed, double-ended figure.
  const double fx0 = x + w * 0.245;
  const double fx1 = x + w * 0.755;
  const double fy0 = y + h * 0.115;
  const double fy1 = y + h * 0.885;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
  cairo_clip(cr);
  c.SetColour(0xfff7df);
  cairo_paint(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, kPi);
      cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    }
    CourtHalf(c, rank, suit, fx0, fy0, fx1, y + h / 2);
    cairo_restore(cr);
  }
  // The dividing line between the two heads.
  c.SetColour(kBlack);
  cairo_set_line_width(cr, w * 0.01);
  cairo_new_path(cr);
  cairo_move_to(cr, fx0, y + h * 0.52);
  cairo_line_to(cr, fx1, y + h * 0.48);
  cairo_stroke(cr);
  cairo_restore(cr);
  c.SetColour(ink);
  cairo_set_line_width(cr, std::max(1.0, w * 0.014));
  cairo_new_path(cr);
  cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
  cairo_stroke(cr);
}

/// The back: a white border round a red field with a fine lattice and a
/// medallion in the middle.
void DrawBack(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  CardOutline(c, x + 0.5, y + 0.5, w - 1, h - 1);
  c.SetColour(kCardStock);
  cairo_fill_preserve(cr);
  c.SetColour(kCardEdge);
  cairo_set_line_width(cr, std::max(1.0, w * 0.012));
  cairo_stroke(cr);
  const double m = w * 0.075;
  cairo_save(cr);
  cairo_new_path(cr);
  c.RoundedRect(x + m, y + m, w - 2 * m, h - 2 * m, w * 0.04);
  cairo_clip_preserve(cr);
  c.SetColour(kBackRed);
  cairo_fill(cr);
  // The lattice: two sets of diagonals and a dot at each crossing.
  const double step = w * 0.085;
  c.SetColour(kBackRedLight);
  cairo_set_line_width(cr, w * 0.018);
  for (double d = -h; d < w + h; d += step) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
    cairo_stroke(cr);
  }
  // The medallion: a white oval with a red suit rosette.
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w * 0.26, h * 0.20);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  c.SetColour(kCardStock);
  cairo_fill_preserve(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, w * 0.025);
  cairo_stroke(cr);
  c.SetColour(kBackRed);
  const double s = h * 0.085;
  FillSuit(cr, kSpades, cx, cy - s * 0.55, s, false);
  FillSuit(cr, kHearts, cx, cy + s * 0.55, s, true);
  FillSuit(cr, kDiamonds, cx - s * 0.75, cy, s, false);
  FillSuit(cr, kClubs, cx + s * 0.75, cy, s, false);
  cairo_restore(cr);
  // The inner rule round the field.
  c.SetColour(kBackRed);
  cairo_set_line_width(cr, std::max(1.0, w * 0.012));
  cairo_new_path(cr);
  c.RoundedRect(x + m * 0.55, y + m * 0.55, w - 1.1 * m, h - 1.1 * m, w * 0.05);
  cairo_stroke(cr);
}

/// The card of cel `cel` of a card view (faces 0..51, backs 52 and 53).
void DrawCel(Canvas& c, double x, double y, double w, double h, int cel) {
  if (cel >= bj::kCardFaceCount) {
    DrawBack(c, x, y, w, h);
  } else {
    DrawFace(c, x, y, w, h, cel % bj::kRanksPerSuit + 1, cel / bj::kRanksPerSuit);
  }
}

// --- cards laid on the table --------------------------------------------------

/// A projective map of the plane: (x, y) -> ((a x + b y + c) / (g x + h y + 1), ...).
struct Homography {
  double m[8] = {};
  void Apply(double x, double y, double* u, double* v) const {
    const double d = m[6] * x + m[7] * y + 1.0;
    *u = (m[0] * x + m[1] * y + m[2]) / d;
    *v = (m[3] * x + m[4] * y + m[5]) / d;
  }
};

/// The map taking the four points `from` to the four points `to`.
Homography Solve(const double from[4][2], const double to[4][2]) {
  double a[8][9] = {};
  for (int i = 0; i < 4; ++i) {
    const double x = from[i][0], y = from[i][1], u = to[i][0], v = to[i][1];
    double* r = a[2 * i];
    r[0] = x; r[1] = y; r[2] = 1; r[6] = -u * x; r[7] = -u * y; r[8] = u;
    double* s = a[2 * i + 1];
    s[3] = x; s[4] = y; s[5] = 1; s[6] = -v * x; s[7] = -v * y; s[8] = v;
  }
  for (int col = 0; col < 8; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 8; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    for (int k = 0; k < 9; ++k) std::swap(a[col][k], a[pivot][k]);
    for (int r = 0; r < 8; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (int k = col; k < 9; ++k) a[r][k] -= f * a[col][k];
    }
  }
  Homography hm;
  for (int i = 0; i < 8; ++i) hm.m[i] = a[i][8] / a[i][i];
  return hm;
}

/// How a seat sees its cards: the turn towards the dealer (degrees, positive
/// turns the card's top to the left), the scale, and how strongly the far edge
/// shrinks.
struct Lie {
  double turn;
  double scale;
  double tilt;      // vertical squash of the table plane
  double distance;  // eye distance in card heights (smaller: stronger perspective)
};

/// The corners of a card of width w, height h lying as `lie` says, relative
/// to its centre, in screen pixels: top-left, top-right, bottom-right,
/// bottom-left of the card.
void LieCorners(const Lie& lie, double w, double h, double out[4][2]) {
  const double corners[4][2] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};  // y away
  const double t = lie.turn * kPi / 180.0;
  for (int i = 0; i < 4; ++i) {
    const double x = corners[i][0] * std::cos(t) - corners[i][1] * std::sin(t);
    const double y = corners[i][0] * std::sin(t) + corners[i][1] * std::cos(t);
    const double depth = lie.distance * h + y;
    const double k = lie.distance * h / depth;
    out[i][0] = x * k * lie.scale;
    out[i][1] = -y * k * lie.tilt * lie.scale;
  }
}

constexpr int32_t kSuper = 4;         // samples per pixel each way
constexpr double kRenderScale = 4.0;  // the large rendering the warp reads

struct CardSet {
  Lie lie;
  int32_t width;   // the view's cel size
  int32_t height;
};

/// The cel size of a lie: the turned card's bounding box plus a pixel for the
/// edge's anti-aliasing.
CardSet SetFor(const Lie& lie) {
  double q[4][2];
  LieCorners(lie, bj::kTableCardWidth, bj::kTableCardHeight, q);
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (auto& p : q) {
    x0 = std::min(x0, p[0]);
    x1 = std::max(x1, p[0]);
    y0 = std::min(y0, p[1]);
    y1 = std::max(y1, p[1]);
  }
  // Rounded to whole pixels first, so that a flat card is exactly its size.
  const double w = std::ceil(std::round((x1 - x0) * 1000) / 1000);
  const double h = std::ceil(std::round((y1 - y0) * 1000) / 1000);
  return CardSet{lie, static_cast<int32_t>(w) + 2, static_cast<int32_t>(h) + 2};
}

/// One card of a view: drawn large, then warped onto its lie with a faint
/// shadow below it on the felt.
RgbaImage WarpedCard(const CardSet& set, int cel) {
  const double sw = bj::kTableCardWidth * kRenderScale;
  const double sh = bj::kTableCardHeight * kRenderScale;
  Canvas big(static_cast<int32_t>(sw), static_cast<int32_t>(sh));
  DrawCel(big, 0, 0, sw, sh, cel);
  const RgbaImage src = big.ToImage();

  double q[4][2];
  LieCorners(set.lie, bj::kTableCardWidth, bj::kTableCardHeight, q);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto& p : q) {
    x0 = std::min(x0, p[0]);
    y0 = std::min(y0, p[1]);
    x1 = std::max(x1, p[0]);
    y1 = std::max(y1, p[1]);
  }
  const double ox = (set.width - (x1 - x0)) / 2 - x0;
  const double oy = (set.height - (y1 - y0)) / 2 - y0;
  double to[4][2];
  for (int i = 0; i < 4; ++i) {
    to[i][0] = q[i][0] + ox;
    to[i][1] = q[i][1] + oy;
  }
  const double from[4][2] = {{0, 0}, {sw, 0}, {sw, sh}, {0, sh}};
  const Homography back = Solve(to, from);  // screen -> card

  RgbaImage out(set.width, set.height);
  for (int32_t py = 0; py < set.height; ++py) {
    for (int32_t px = 0; px < set.width; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSuper; ++sy) {
        for (int sx = 0; sx < kSuper; ++sx) {
          double u = 0, v = 0;
          back.Apply(px + (sx + 0.5) / kSuper, py + (sy + 0.5) / kSuper, &u, &v);
          const int iu = static_cast<int>(u);
          const int iv = static_cast<int>(v);
          if (u < 0 || v < 0 || iu >= src.width || iv >= src.height) continue;
          const uint8_t* s = src.At(iu, iv);
          const double sa = s[3] / 255.0;
          r += s[0] * sa;
          g += s[1] * sa;
          b += s[2] * sa;
          a += sa;
        }
      }
      uint8_t* d = out.At(px, py);
      const double n = kSuper * kSuper;
      if (a > 0) {
        d[0] = static_cast<uint8_t>(std::lround(r / a));
        d[1] = static_cast<uint8_t>(std::lround(g / a));
        d[2] = static_cast<uint8_t>(std::lround(b / a));
      }
      d[3] = static_cast<uint8_t>(std::lround(255.0 * a / n));
    }
  }
  return out;
}

// The lies of the seats: seat 0 sits at the right end of the arc and turns its
// cards towards the dealer, seat 3 at the left end; the dealer's cards lie
// square to the players, a little farther off.
constexpr Lie kSeatLies[bj::kSeats] = {
    {24.0, 1.0, 0.80, 5.0}, {8.0, 1.0, 0.80, 5.0}, {-8.0, 1.0, 0.80, 5.0}, {-24.0, 1.0, 0.80, 5.0},
    {0.0, 0.96, 0.78, 5.0}};
constexpr Lie kFlatLie = {0.0, 1.0, 1.0, 1e6};
constexpr Lie kDoubledLie = {90.0, 1.0, 0.80, 5.0};

ArtPicture ViewOf(const Lie& lie) {
  const CardSet set = SetFor(lie);
  ArtPicture p;
  for (int cel = 0; cel < bj::kCardViewCels; ++cel) p.Add(WarpedCard(set, cel));
  return p;
}

template <int Seat>
ArtPicture DrawSeatView() {
  return ViewOf(kSeatLies[Seat]);
}
ArtPicture DrawFlatView() { return ViewOf(kFlatLie); }
ArtPicture DrawDoubledView() { return ViewOf(kDoubledLie); }

template <int Cel>
ArtPicture DrawFacePicture() {
  Canvas c(bj::kCardFaceWidth, bj::kCardFaceHeight);
  DrawCel(c, 0, 0, bj::kCardFaceWidth, bj::kCardFaceHeight, Cel);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawBackPicture() { return DrawFacePicture<bj::kBackCel>(); }

/// The shape of a view: its 54 cels, the size its lie gives.
ArtShape ShapeOf(const Lie& lie) {
  const CardSet set = SetFor(lie);
  return ArtShape{1, bj::kCardViewCels, set.width, set.height};
}

constexpr ArtShape kFaceShape = {1, 1, bj::kCardFaceWidth, bj::kCardFaceHeight};
constexpr const char* kTableArchive = "bjcraps.prf";

const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
const char* const kRankNames[] = {"", "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                  "Eight", "Nine", "Ten", "Jack", "Queen", "King"};

/// "Card face: Queen of hearts", kept for the life of the program.
const char* FaceName(int cel) {
  static std::array<std::string, bj::kCardFaceCount> names;
  std::string& name = names[cel];
  name = std::string("Card face: ") + kRankNames[cel % bj::kRanksPerSuit + 1] + " of " +
         kSuitNames[cel / bj::kRanksPerSuit];
  return name.c_str();
}

template <int... Cels>
void AddFaces(std::vector<ArtEntry>& entries, std::integer_sequence<int, Cels...>) {
  (entries.push_back(ArtPictureEntry(bj::kCardFaceBase + Cels, FaceName(Cels), kFaceShape, DrawFacePicture<Cels>)),
   ...);
}

ArtEntry OnTable(ArtEntry entry) {
  entry.archive = kTableArchive;
  return entry;
}

std::vector<ArtEntry> MakeEntries() {
  std::vector<ArtEntry> entries;
  AddFaces(entries, std::make_integer_sequence<int, bj::kCardFaceCount>{});
  entries.push_back(ArtPictureEntry(bj::kCardBackPicture, "Card back: red lattice with a medallion", kFaceShape,
                                    DrawBackPicture));
  entries.push_back(ArtPictureEntry(bj::kFlatCardView, "Cards lying flat: 52 faces, backs in cels 52 and 53",
                                    ShapeOf(kFlatLie), DrawFlatView));
  ArtPicture (*const seatViews[bj::kSeats])() = {DrawSeatView<0>, DrawSeatView<1>, DrawSeatView<2>,
                                                 DrawSeatView<3>, DrawSeatView<4>};
  static const char* const kSeatNames[bj::kSeats] = {
      "Cards in perspective at seat 0 (right), turned towards the dealer",
      "Cards in perspective at seat 1",
      "Cards in perspective at seat 2",
      "Cards in perspective at seat 3 (left), turned towards the dealer",
      "Cards in perspective in front of the dealer"};
  for (int seat = 0; seat < bj::kSeats; ++seat) {
    entries.push_back(OnTable(ArtPictureEntry(bj::kSeatCardViews[seat], kSeatNames[seat], ShapeOf(kSeatLies[seat]),
                                              seatViews[seat])));
    entries.push_back(ArtPictureEntry(bj::kPreloadCardViews[seat], kSeatNames[seat], ShapeOf(kSeatLies[seat]),
                                      seatViews[seat]));
  }
  entries.push_back(OnTable(ArtPictureEntry(bj::kDoubledCardView, "The card of a double down, lying sideways",
                                            ShapeOf(kDoubledLie), DrawDoubledView)));
  return entries;
}

const std::vector<ArtEntry>& Entries() {
  static const std::vector<ArtEntry> entries = MakeEntries();
  return entries;
}

[[maybe_unused]] const bool kRegistered = RegisterArtCatalogue("blackjack_cards", Entries().data(), Entries().size());

}  // namespace
