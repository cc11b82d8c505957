// Art catalogue of the blackjack table: the room's picture (the felt with its
// printed rules and bet circles, the padded rail, the dealer standing behind
// his chip rack and the shoe, the discard tray), the bet spots' click areas, the printed dealer
// rule for either soft-17 rule, the cut card in the shoe and set aside, the
// "Actions" dialog with its hint frame, and the outcome plaques of a hand.
//
// The table is seen from behind the players: the dealer's straight edge runs
// along the top, the rail curves round the bottom of the screen, and the print
// follows arcs about a point far above the table, as on a real layout.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/controls/ControlResources.h"
#include "games/blackjack/BlackjackResources.h"
#include "games/blackjack/rules/BjAI.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kScreenW = 640;
constexpr int32_t kScreenH = 480;
constexpr const char* kTableArchive = "bjcraps.prf";

// The table's outline: the felt is the inside of a circle about a point above
// the dealer, cut by the dealer's straight edge; the rail runs round it.
constexpr double kTableCx = 320;
constexpr double kTableCy = 24;
constexpr double kFeltRadius = 424;
constexpr double kRailWidth = 34;
constexpr double kDealerEdgeY = 20;

// The print follows arcs about a point high above the table.
constexpr double kArcCx = 320;
constexpr double kArcCy = -470;

constexpr uint32_t kFeltGreen = 0x0e6a35;
constexpr uint32_t kFeltDeep = 0x07401f;
constexpr uint32_t kPrintGold = 0xe9c463;
constexpr uint32_t kPrintWhite = 0xf4efd8;
constexpr uint32_t kLeather = 0x2a1710;
constexpr uint32_t kWood = 0x7a4620;
constexpr uint32_t kWoodLight = 0xb8773a;

// The bet circles, centred on the seats' chip points (seats 0..3, right to left).
struct Spot {
  double x;
  double y;
};
constexpr Spot kBetSpots[bj::kPlayerSeats] = {{495, 239}, {363, 309}, {203, 310}, {70, 238}};
constexpr double kSpotRx = 29;
constexpr double kSpotRy = 20;

// The shoe (right of the dealer) and the discard tray (left of the dealer).
constexpr double kShoeX = 468, kShoeY = 30, kShoeW = 96, kShoeH = 62;
constexpr double kTrayX = 78, kTrayY = 34, kTrayW = 84, kTrayH = 56;
constexpr double kShoeLid = 0.62;  // the lid's share of the shoe's height
constexpr int32_t kCutInShoeW = 68, kCutInShoeH = 4;
// The dealer's chip rack.
constexpr double kRackX = 200, kRackY = 22, kRackW = 240, kRackH = 40;

// The printed dealer rule's box (5049), the same for both cels.
constexpr int32_t kRuleX = 110, kRuleY = 128, kRuleW = 420, kRuleH = 40;
constexpr double kRuleBaseline = 161;

/// A small, fixed noise for the weave of the felt and the grain of the wood.
double Noise(int32_t x, int32_t y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0 - 0.5;
}

/// Letters along an arc about (kArcCx, kArcCy) whose baseline crosses the
/// centre line at `baseline`; `spacing` adds pixels between letters.
void ArcText(Canvas& c, const char* face, double size, double baseline, const std::string& text, double spacing,
             uint32_t colour, double outline = 0) {
  cairo_t* cr = c.cr();
  const double radius = baseline - kArcCy;
  double total = 0;
  for (char ch : text) total += Canvas::TextWidth(face, size, std::string(1, ch)) + spacing;
  total -= spacing;
  double along = -total / 2;
  for (char ch : text) {
    const std::string letter(1, ch);
    const double w = Canvas::TextWidth(face, size, letter);
    const double theta = (along + w / 2) / radius;
    cairo_save(cr);
    cairo_translate(cr, kArcCx + radius * std::sin(theta), kArcCy + radius * std::cos(theta));
    cairo_rotate(cr, -theta);
    cairo_new_path(cr);
    c.TextPath(face, size, -w / 2, 0, letter);
    if (outline > 0) {
      c.SetColour(0x03210f, 0.8);
      cairo_set_line_width(cr, outline);
      cairo_stroke_preserve(cr);
    }
    c.SetColour(colour);
    cairo_fill(cr);
    cairo_restore(cr);
    along += w + spacing;
  }
}

/// An arc line of the print at `baseline` (on the centre line), from
/// `halfAngle` left to right of it.
void ArcLine(Canvas& c, double baseline, double halfAngle, double width, uint32_t colour) {
  cairo_t* cr = c.cr();
  const double radius = baseline - kArcCy;
  cairo_new_path(cr);
  cairo_arc(cr, kArcCx, kArcCy, radius, kPi / 2 - halfAngle, kPi / 2 + halfAngle);
  c.SetColour(colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void DrawBackdrop(Canvas& c) {
  cairo_t* cr = c.cr();
  // The casino behind the table: dark, warm, with the glow of the floor's lights.
  c.SetGradient(0, 0, 0, kScreenH, {{0.0, 0x1a0d0a}, {0.5, 0x2b130f}, {1.0, 0x140806}});
  cairo_paint(cr);
  for (int i = 0; i < 7; ++i) {
    const double x = 40 + i * 95;
    c.SetRadial(x, -10, 90, {{0.0, 0xffd890, 0.22}, {1.0, 0xffd890, 0.0}});
    cairo_paint(cr);
  }
}

void DrawRail(Canvas& c) {
  cairo_t* cr = c.cr();
  // The padded rail: a leather roll with its highlight, on a wooden apron.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, kDealerEdgeY, kScreenW, kScreenH);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_arc(cr, kTableCx, kTableCy, kFeltRadius + kRailWidth + 10, 0, 2 * kPi);
  c.SetColour(0x3a1c0c);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, kTableCx, kTableCy, kFeltRadius + kRailWidth + 6, 0, 2 * kPi);
  c.SetRadial(kTableCx, kTableCy, kFeltRadius + kRailWidth + 6,
              {{0.0, kWood}, {0.95, kWood}, {0.985, kWoodLight}, {1.0, 0x3a1c0c}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, kTableCx, kTableCy, kFeltRadius + kRailWidth, 0, 2 * kPi);
  const double r0 = (kFeltRadius + 2) / (kFeltRadius + kRailWidth);
  c.SetRadial(kTableCx, kTableCy, kFeltRadius + kRailWidth,
              {{0.0, kLeather},
               {r0, 0x1a0d08},
               {r0 + (1 - r0) * 0.35, 0x5a3424},
               {r0 + (1 - r0) * 0.5, 0x7a4a34},
               {r0 + (1 - r0) * 0.7, kLeather},
               {1.0, 0x0e0604}});
  cairo_fill(cr);
  // Stitching along the roll.
  cairo_new_path(cr);
  cairo_arc(cr, kTableCx, kTableCy, kFeltRadius + kRailWidth * 0.82, 0, kPi);
  const double dash[] = {3.0, 3.0};
  cairo_set_dash(cr, dash, 2, 0);
  c.SetColour(0x8a6040, 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
}

void DrawFelt(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, kTableCx, kTableCy, kFeltRadius, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, kDealerEdgeY, kScreenW, kScreenH);
  cairo_clip(cr);
  // The cloth under the table's lamp: bright in the middle, deep at the rail.
  c.SetRadial(320, 200, 430, {{0.0, 0x15834a}, {0.45, kFeltGreen}, {1.0, kFeltDeep}});
  cairo_paint(cr);
  cairo_restore(cr);
}

/// Adds the felt's weave to the pixels of an image inside the felt.
void Weave(RgbaImage& img) {
  for (int32_t y = 0; y < img.height; ++y) {
    for (int32_t x = 0; x < img.width; ++x) {
      const double dx = x - kTableCx;
      const double dy = y - kTableCy;
      if (y < kDealerEdgeY || dx * dx + dy * dy > kFeltRadius * kFeltRadius) continue;
      uint8_t* p = img.At(x, y);
      const double n = Noise(x, y) * 10 + Noise(x / 2, y / 2) * 6;
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::clamp(p[k] + n * (k == 1 ? 1.0 : 0.6), 0.0, 255.0));
    }
  }
}

void DrawDealerEdge(Canvas& c) {
  cairo_t* cr = c.cr();
  // The straight edge on the dealer's side: a wooden lip with a brass strip.
  const double dy = kDealerEdgeY - kTableCy;
  const double half = std::sqrt(std::max(0.0, (kFeltRadius + kRailWidth) * (kFeltRadius + kRailWidth) - dy * dy));
  cairo_new_path(cr);
  cairo_rectangle(cr, kTableCx - half, kDealerEdgeY - 8, 2 * half, 9);
  c.SetGradient(0, kDealerEdgeY - 8, 0, kDealerEdgeY + 1, {{0.0, 0x4a2810}, {0.5, kWoodLight}, {1.0, kWood}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, kTableCx - half, kDealerEdgeY, 2 * half, 2);
  c.SetColour(kGold);
  cairo_fill(cr);
}


/// The dealer in the house's uniform, leaning over his side of the table: the
/// shirt's shoulders (where the arm views join), the black vest with its
/// buttons and gold badge, the collar and the burgundy bow tie under the chin,
/// his head above the picture. The rack and the shoe are drawn over him.
void DrawDealerTorso(Canvas& c) {
  cairo_t* cr = c.cr();
  const double rx = bj::kDealerRightShoulderX, lx = bj::kDealerLeftShoulderX, sy = bj::kDealerShoulderY;
  const double cx = (rx + lx) / 2, bottom = 34;
  constexpr double kCap = 17;
  // His shadow on the felt and the table's edge beneath him.
  DrawContactShadow(c, cx + 4, bottom + 2, lx - rx + 2 * kCap, 10);
  // The shirt: both shoulders and the body between them.
  cairo_new_path(cr);
  cairo_move_to(cr, rx - kCap, sy);
  cairo_curve_to(cr, rx - kCap - 2, sy + 14, rx - kCap + 6, bottom - 6, rx - 4, bottom);
  cairo_line_to(cr, lx + 4, bottom);
  cairo_curve_to(cr, lx + kCap - 6, bottom - 6, lx + kCap + 2, sy + 14, lx + kCap, sy);
  cairo_line_to(cr, lx + kCap, -2);
  cairo_line_to(cr, rx - kCap, -2);
  cairo_close_path(cr);
  SetLitGradient(c, rx - kCap, -2, lx - rx + 2 * kCap, bottom + 2, 0xf4f1ea);
  cairo_fill_preserve(cr);
  c.SetColour(0x8c877c, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Creases of the shirt from the shoulders in towards the vest.
  const Ramp shirt = RampOf(0xf4f1ea);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? rx : lx;
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 10, sy + 6);
    cairo_curve_to(cr, x + side * 4, sy + 14, x - side * 2, sy + 20, x - side * 6, bottom - 4);
    c.SetColour(shirt.deep, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 11.5, sy + 6);
    cairo_curve_to(cr, x + side * 5.5, sy + 14, x - side * 0.5, sy + 20, x - side * 4.5, bottom - 4);
    c.SetColour(shirt.shine, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The vest: from the armholes in to a V at the chest, buttoned below it.
  const double vl = rx + 10, vr = lx - 10;
  cairo_new_path(cr);
  cairo_move_to(cr, vl, -2);
  cairo_curve_to(cr, vl - 4, sy + 12, vl - 2, bottom - 8, vl + 4, bottom);
  cairo_line_to(cr, vr - 4, bottom);
  cairo_curve_to(cr, vr + 2, bottom - 8, vr + 4, sy + 12, vr, -2);
  cairo_line_to(cr, cx + 15, -2);
  cairo_line_to(cr, cx, sy + 22);
  cairo_line_to(cr, cx - 15, -2);
  cairo_close_path(cr);
  SetLitGradient(c, vl, -2, vr - vl, bottom + 2, 0x1d1a22);
  cairo_fill(cr);
  // The lapels' lit edges and the vest's own shadow on the shirt.
  const Ramp vest = RampOf(0x2a2632);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 15, -2);
    cairo_line_to(cr, cx, sy + 22);
    c.SetColour(side < 0 ? vest.shine : vest.lit, side < 0 ? 0.55 : 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, vr + 1, -2);
  cairo_curve_to(cr, vr + 5, sy + 12, vr + 3, bottom - 8, vr - 3, bottom);
  c.SetColour(kShadeTone, 0.3);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Folds across the vest where he leans.
  for (int32_t k = 0; k < 2; ++k) {
    const double y = sy + 24 + k * 5;
    cairo_new_path(cr);
    cairo_move_to(cr, vl + 4, y);
    cairo_curve_to(cr, cx - 20, y + 3, cx + 20, y + 3, vr - 4, y - 1);
    c.SetColour(0x000000, 0.35);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, vl + 4, y - 1);
    cairo_curve_to(cr, cx - 20, y + 2, cx - 5, y + 2, cx, y + 1.5);
    c.SetColour(vest.shine, 0.25);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // The buttons of the vest below the V.
  for (int32_t k = 0; k < 2; ++k) {
    const double y = sy + 26 + k * 5;
    cairo_new_path(cr);
    cairo_arc(cr, cx, y, 1.4, 0, 2 * kPi);
    c.SetColour(kGoldDark);
    cairo_fill(cr);
    DrawGlint(c, cx - 0.5, y - 0.6, 0.6, 0.7);
  }
  // The collar, the bow tie, and the shadow of his chin over them.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 2, -2);
    cairo_line_to(cr, cx + side * 11, -2);
    cairo_line_to(cr, cx + side * 5, sy + 6);
    cairo_close_path(cr);
    c.SetColour(side < 0 ? 0xfffdf6 : 0xd8d3c8);
    cairo_fill(cr);
  }
  const Ramp tie = RampOf(kBurgundy);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, sy + 3);
    cairo_line_to(cr, cx + side * 8, sy);
    cairo_line_to(cr, cx + side * 8, sy + 7);
    cairo_close_path(cr);
    c.SetColour(side < 0 ? tie.lit : tie.shade);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  c.RoundedRect(cx - 2, sy + 1, 4, 4, 1);
  c.SetColour(tie.base);
  cairo_fill(cr);
  c.SetRadial(cx + 3, -6, 18, {{0.0, kShadeTone, 0.45}, {1.0, kShadeTone, 0.0}});
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 20, -2, 40, 16);
  cairo_fill(cr);
  // The gold name badge on his left breast.
  cairo_new_path(cr);
  c.RoundedRect(cx + 17, sy + 12, 16, 5, 1);
  c.SetGradient(cx + 17, sy + 12, cx + 33, sy + 17, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx + 19, sy + 14, 12, 1);
  c.SetColour(kGoldDark, 0.8);
  cairo_fill(cr);
  // The warm back light along his shaded side.
  cairo_new_path(cr);
  cairo_move_to(cr, lx + kCap, sy);
  cairo_curve_to(cr, lx + kCap + 2, sy + 14, lx + kCap - 6, bottom - 6, lx + 4, bottom);
  c.SetColour(kRimTone, kRimAlpha);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DrawRack(Canvas& c) {
  cairo_t* cr = c.cr();
  // A sunken metal tray of ten tubes of chips, the big values in the middle.
  cairo_new_path(cr);
  c.RoundedRect(kRackX - 3, kRackY - 3, kRackW + 6, kRackH + 6, 5);
  c.SetGradient(0, kRackY - 3, 0, kRackY + kRackH + 3, {{0.0, 0x9aa0a6}, {0.5, 0x50565c}, {1.0, 0x2a2e32}});
  cairo_fill(cr);
  cairo_new_path(cr);
  c.RoundedRect(kRackX, kRackY, kRackW, kRackH, 4);
  c.SetColour(0x15181b);
  cairo_fill(cr);
  static const uint32_t kTubeColours[] = {0xf2efe6, 0xc0141f, 0x1d4fb8, 0x198a3c, 0x1b1b1b,
                                          0x6a2c9c, 0x1b1b1b, 0x198a3c, 0xc0141f, 0xf2efe6};
  const double tubeW = kRackW / 10.0;
  for (int t = 0; t < 10; ++t) {
    const double x = kRackX + t * tubeW + 2;
    const double w = tubeW - 4;
    const uint32_t colour = kTubeColours[t];
    // Chips stand on edge in the tube: a column of edges, each with its spots.
    for (double y = kRackY + 3; y < kRackY + kRackH - 4; y += 3.0) {
      cairo_new_path(cr);
      c.RoundedRect(x, y, w, 3.2, 1.2);
      c.SetColour(MixColour(colour, 0x000000, 0.15 + 0.25 * ((static_cast<int>(y) / 3) % 2)));
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, x + w * 0.3, y + 0.6, w * 0.12, 2.0);
      cairo_rectangle(cr, x + w * 0.62, y + 0.6, w * 0.12, 2.0);
      c.SetColour(colour == 0xf2efe6 ? 0x2d4fa8 : 0xf6f2ea, 0.85);
      cairo_fill(cr);
    }
    // The tube's rounded shading.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, kRackY + 2, w, kRackH - 4);
    c.SetGradient(x, 0, x + w, 0, {{0.0, 0x000000, 0.45}, {0.35, 0xffffff, 0.18}, {1.0, 0x000000, 0.5}});
    cairo_fill(cr);
  }
}

/// The stack of cards inside the shoe and the tray: card edges seen from the side.
void CardEdges(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  for (double k = 0; k < h; k += 1.5) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y + k, w, 1.0);
    c.SetColour(MixColour(0xf6f2e6, 0xb8b2a0, Noise(static_cast<int32_t>(k * 7), 3) + 0.5));
    cairo_fill(cr);
  }
}

void DrawShoe(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kShoeX, y = kShoeY, w = kShoeW, h = kShoeH;
  // Shadow on the felt.
  cairo_new_path(cr);
  c.RoundedRect(x - 2, y + 10, w + 10, h, 8);
  c.SetColour(0x000000, 0.4);
  cairo_fill(cr);
  // The side towards the players: the deck's edges behind smoked acrylic.
  const double top = h * kShoeLid;  // depth of the lid seen from above
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 18, y + top, w - 18, h - top);
  c.SetGradient(0, y + top, 0, y + h, {{0.0, 0x2a201e}, {1.0, 0x0e0a09}});
  cairo_fill(cr);
  CardEdges(c, x + 22, y + top + 3, w - 28, h - top - 7);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 22, y + top + 3, w - 28, h - top - 7);
  c.SetColour(0x1a1210, 0.5);
  cairo_fill(cr);
  // The lid: glossy black acrylic, lit from above.
  cairo_new_path(cr);
  cairo_move_to(cr, x + 30, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + top);
  cairo_line_to(cr, x + 18, y + top);
  cairo_close_path(cr);
  c.SetGradient(x, y, x + w * 0.3, y + top, {{0.0, 0x5a5250}, {0.5, 0x2c2624}, {1.0, 0x161110}});
  cairo_fill_preserve(cr);
  c.SetColour(0x8a8280);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 36, y + 4);
  cairo_line_to(cr, x + w - 6, y + 4);
  c.SetColour(0xffffff, 0.35);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The mouth at the front, towards the dealer: the next card's back shows
  // under the weighted plate, with the finger notch cut in the front.
  cairo_new_path(cr);
  cairo_move_to(cr, x + 30, y);
  cairo_line_to(cr, x + 18, y + top);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x + 4, y + h * 0.30);
  cairo_close_path(cr);
  c.SetGradient(x, y, x + 30, y + h, {{0.0, 0x3a3230}, {1.0, 0x0c0908}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 8, y + h * 0.38);
  cairo_line_to(cr, x + 26, y + h * 0.16);
  cairo_line_to(cr, x + 24, y + h * 0.70);
  cairo_line_to(cr, x + 5, y + h * 0.92);
  cairo_close_path(cr);
  c.SetColour(0xa3172a);
  cairo_fill_preserve(cr);
  c.SetColour(0xfdfcf7);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (int k = 1; k < 6; ++k) {  // the back's lattice, a hint of it
    cairo_new_path(cr);
    cairo_move_to(cr, x + 8 + k * 3, y + h * 0.38 - k * 3.6);
    cairo_line_to(cr, x + 6 + k * 3, y + h * 0.90 - k * 3.6);
    c.SetColour(0xd8455a, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The brass plate along the bottom edge.
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 14, y + h - 6, w - 14, 6);
  c.SetGradient(0, y + h - 6, 0, y + h, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
}

void DrawDiscardTray(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = kTrayX, y = kTrayY, w = kTrayW, h = kTrayH;
  cairo_new_path(cr);
  c.RoundedRect(x - 2, y + 8, w + 8, h, 5);
  c.SetColour(0x000000, 0.4);
  cairo_fill(cr);
  // An open box of clear red acrylic seen from above: the floor, then the four
  // walls, the far ones lit, the near one in shade.
  const double wall = 7;
  cairo_new_path(cr);
  cairo_rectangle(cr, x + wall, y + wall, w - 2 * wall, h - 2 * wall);
  c.SetColour(0x4a0a12, 0.75);
  cairo_fill(cr);
  struct Wall {
    double x0, y0, x1, y1, x2, y2, x3, y3;
    uint32_t colour;
    double alpha;
  };
  const Wall walls[] = {
      {x, y, x + w, y, x + w - wall, y + wall, x + wall, y + wall, 0xe8606e, 0.85},              // far
      {x, y, x + wall, y + wall, x + wall, y + h - wall, x, y + h, 0xc83444, 0.8},                // left
      {x + w, y, x + w, y + h, x + w - wall, y + h - wall, x + w - wall, y + wall, 0xa01c2a, 0.8},  // right
      {x, y + h, x + wall, y + h - wall, x + w - wall, y + h - wall, x + w, y + h, 0x7a0e1a, 0.9},  // near
  };
  for (const Wall& wl : walls) {
    cairo_new_path(cr);
    cairo_move_to(cr, wl.x0, wl.y0);
    cairo_line_to(cr, wl.x1, wl.y1);
    cairo_line_to(cr, wl.x2, wl.y2);
    cairo_line_to(cr, wl.x3, wl.y3);
    cairo_close_path(cr);
    c.SetColour(wl.colour, wl.alpha);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  c.SetColour(0xff9aa4, 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 4, y + 2);
  cairo_line_to(cr, x + w - 4, y + 2);
  c.SetColour(0xffffff, 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void DrawBetSpot(Canvas& c, const Spot& s) {
  cairo_t* cr = c.cr();
  for (int ring = 0; ring < 2; ++ring) {
    cairo_save(cr);
    cairo_translate(cr, s.x, s.y);
    cairo_scale(cr, kSpotRx - ring * 4, kSpotRy - ring * 3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    c.SetColour(kPrintGold, ring == 0 ? 0.95 : 0.6);
    cairo_set_line_width(cr, ring == 0 ? 2.2 : 1.0);
    cairo_stroke(cr);
  }
}

void DrawPrint(Canvas& c) {
  // Read from the players' side, below the dealer's cards.
  ArcText(c, kSerifBold, 17, 142, "BLACKJACK PAYS 3 TO 2", 1.2, kPrintGold, 1.2);
  const double band = 193;
  const double half = 0.30;
  ArcLine(c, band - 15, half, 1.4, kPrintGold);
  ArcLine(c, band + 6, half, 1.4, kPrintGold);
  ArcText(c, kSansBold, 10.5, band - 1, "INSURANCE  PAYS  2  TO  1", 1.0, kPrintGold);
  // The casino's name in the middle of the layout, near the rail.
  ArcText(c, kSerifBoldItalic, 21, 400, "Tavlo Casino", 1.0, kPrintWhite, 0.0);
}

ArtPicture DrawTable() {
  Canvas c(kScreenW, kScreenH);
  DrawBackdrop(c);
  DrawRail(c);
  DrawFelt(c);
  RgbaImage felt = c.ToImage();
  Weave(felt);
  Canvas top(kScreenW, kScreenH);
  // The woven felt goes back under everything else drawn on the table.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenW, kScreenH);
  {
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int32_t y = 0; y < kScreenH; ++y) {
      for (int32_t x = 0; x < kScreenW; ++x) {
        const uint8_t* p = felt.At(x, y);
        uint32_t* d = reinterpret_cast<uint32_t*>(data + y * stride) + x;
        *d = 0xff000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
    }
    cairo_surface_mark_dirty(surface);
  }
  cairo_set_source_surface(top.cr(), surface, 0, 0);
  cairo_paint(top.cr());
  cairo_surface_destroy(surface);
  DrawDealerEdge(top);
  DrawPrint(top);
  for (const Spot& s : kBetSpots) DrawBetSpot(top, s);
  DrawDealerTorso(top);
  DrawRack(top);
  DrawShoe(top);
  DrawDiscardTray(top);
  ArtPicture p;
  p.Add(top.ToImage());
  return p;
}

// --- pieces drawn at (0, 0) whose offsets put them in place -----------------------

ArtPicture DrawBetSpots() {
  ArtPicture p;
  const int32_t w = static_cast<int32_t>(2 * kSpotRx) + 2;
  const int32_t h = static_cast<int32_t>(2 * kSpotRy) + 2;
  for (const Spot& s : kBetSpots) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, kSpotRx, kSpotRy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    c.SetColour(kPrintGold);
    cairo_fill(cr);
    p.Add(c.ToImage(), static_cast<int32_t>(s.x) - w / 2, static_cast<int32_t>(s.y) - h / 2);
  }
  return p;
}

ArtPicture DrawDealerRule() {
  ArtPicture p;
  static const char* const kLines[] = {"DEALER MUST DRAW TO 16 AND STAND ON ALL 17'S",
                                       "DEALER MUST HIT SOFT 17 AND STAND ON HARD 17'S"};
  for (const char* line : kLines) {
    // Drawn on a full screen and cut to the rule's box, so that the arc lies
    // where the felt's other print does.
    Canvas c(kScreenW, kScreenH);
    ArcText(c, kSansBold, 9.5, kRuleBaseline, line, 0.8, kPrintWhite);
    RgbaImage full = c.ToImage();
    RgbaImage box(kRuleW, kRuleH);
    for (int32_t y = 0; y < kRuleH; ++y) {
      for (int32_t x = 0; x < kRuleW; ++x) std::copy_n(full.At(kRuleX + x, kRuleY + y), 4, box.At(x, y));
    }
    p.Add(box, kRuleX, kRuleY);
  }
  return p;
}

/// The yellow plastic cut card: standing in the shoe, or lying by the tray.
void CutCard(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  c.RoundedRect(x, y, w, h, 1.5);
  c.SetGradient(x, y, x + w, y + h, {{0.0, 0xfff27a}, {0.6, 0xf2d21c}, {1.0, 0xc9a40c}});
  cairo_fill_preserve(cr);
  c.SetColour(0x8a6a04);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

ArtPicture DrawCutInShoe() {
  // A yellow edge among the cards' edges on the shoe's side.
  Canvas c(kCutInShoeW, kCutInShoeH);
  CutCard(c, 0, 0, kCutInShoeW, kCutInShoeH);
  ArtPicture p;
  p.Add(c.ToImage(), static_cast<int32_t>(kShoeX + 22), static_cast<int32_t>(kShoeY + kShoeH * kShoeLid + 7));
  return p;
}

ArtPicture DrawCutAside() {
  // Lying on the felt in front of the discard tray, turned a little.
  Canvas c(56, 30);
  cairo_t* cr = c.cr();
  cairo_translate(cr, 28, 15);
  cairo_rotate(cr, -0.18);
  cairo_new_path(cr);
  c.RoundedRect(-22 + 2, -9 + 3, 44, 18, 2);
  c.SetColour(0x000000, 0.35);
  cairo_fill(cr);
  CutCard(c, -22, -9, 44, 18);
  ArtPicture p;
  p.Add(c.ToImage(), static_cast<int32_t>(kTrayX + 14), static_cast<int32_t>(kTrayY + kTrayH + 2));
  return p;
}

// --- the controls --------------------------------------------------------------

ArtPicture DrawActionDialog() {
  Canvas c(bj::kActionDialogWidth, bj::kActionDialogHeight);
  DrawDialogPanel(c, true, 20);
  cairo_t* cr = c.cr();
  // A strip of felt behind the buttons, framed in gilt, like the table's edge.
  cairo_new_path(cr);
  c.RoundedRect(4, 28, bj::kActionDialogWidth - 8, bj::kActionDialogHeight - 32, 4);
  c.SetRadial(bj::kActionDialogWidth / 2.0, 70, 90, {{0.0, 0x15834a}, {1.0, kFeltDeep}});
  cairo_fill_preserve(cr);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The hint frame surrounds a push button: a gold ring over the button's rim
/// and a wash over its face, reaching back from the frame's place to the rim.
constexpr int32_t kHintRim = 2;
constexpr int32_t kHintW = kButtonPictureWidth + 2 * kHintRim, kHintH = kButtonPictureHeight + 2 * kHintRim;

ArtPicture DrawActionHint() {
  Canvas c(kHintW, kHintH);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  c.RoundedRect(2.5, 2.5, kHintW - 5, kHintH - 5, 4);
  c.SetColour(0xfff06a, 0.6);
  cairo_fill(cr);
  cairo_new_path(cr);
  c.RoundedRect(1.5, 1.5, kHintW - 3, kHintH - 3, 5);
  c.SetColour(0xffc400);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage(), -(bj::kHintShiftX + kHintRim), -(bj::kHintShiftY + kHintRim));
  return p;
}

constexpr int32_t kMarkerW = 64, kMarkerH = 20;

ArtPicture DrawOutcomeMarkers() {
  struct Plaque {
    const char* text;
    uint32_t fill;
    uint32_t ink;
  };
  // Cel order: win, lose, bust, push, surrender, blackjack.
  static const Plaque kPlaques[] = {{"WIN", 0x1d7a3a, 0xffffff},   {"LOSE", 0x7a0e1e, 0xffffff},
                                    {"BUST", 0xb3121f, 0xffffff},  {"PUSH", 0x2a4a8a, 0xffffff},
                                    {"SURRENDER", 0x505050, 0xffffff}, {"BLACKJACK", 0x1b1b1b, kGoldLight}};
  ArtPicture p;
  for (const Plaque& plaque : kPlaques) {
    Canvas c(kMarkerW, kMarkerH);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.RoundedRect(1, 1, kMarkerW - 2, kMarkerH - 2, 6);
    c.SetColour(plaque.fill, 0.92);
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    double size = 11;
    double width = Canvas::TextWidth(kSansBold, size, plaque.text);
    if (width > kMarkerW - 8) {
      size *= (kMarkerW - 8) / width;
      width = Canvas::TextWidth(kSansBold, size, plaque.text);
    }
    cairo_new_path(cr);
    c.TextPath(kSansBold, size, (kMarkerW - width) / 2, kMarkerH / 2.0 + size * 0.36, plaque.text);
    c.SetColour(plaque.ink);
    cairo_fill(cr);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawChartMarker() {
  Canvas c(bj::kChartCellWidth, bj::kChartCellHeight);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_rectangle(cr, 1, 1, bj::kChartCellWidth - 2, bj::kChartCellHeight - 2);
  c.SetColour(0xffd000, 0.35);
  cairo_fill_preserve(cr);
  c.SetColour(0xe01010);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the strategy charts of the tutorial ---------------------------------------
// Each chart is a grid of cells (14 x 18 pixels), cell (0, 0) 39 right of and 60
// below its origin, one column per dealer up-card 2..A, its rows as the advice
// reads them; the entries come from the advisor's own chart.

enum class ChartKind { kHitStand, kDouble, kPairs, kSurrender };

struct ChartRow {
  const char* label;
  int32_t tableRow;  // the advisor's chart row the entries come from
};

struct Chart {
  const char* title;
  ChartKind kind;
  const ChartRow* rows;
  int32_t rowCount;
};

constexpr ChartRow kSoftDoublingRows[] = {{"19+", bj::kRowStand}, {"17-18", 17}, {"15-16", 15}, {"13-14", 13}};
constexpr ChartRow kHardHitRows[] = {{"17+", bj::kRowStand}, {"13-16", 9}, {"12", 8}, {"4-11", bj::kRowHardLow}};
constexpr ChartRow kSoftHitRows[] = {{"19+", 19}, {"18", bj::kRowSoft18}, {"12-17", 14}};
constexpr ChartRow kPairRows[] = {{"A,A", 30}, {"T,T", 29}, {"9,9", 28}, {"8,8", 27}, {"7,7", 26},
                                  {"6,6", 25}, {"5,5", 24}, {"4,4", 23}, {"3,3", 22}, {"2,2", 21}};
constexpr ChartRow kSurrenderRows[] = {{"17+", bj::kRowStand}, {"16", 12}, {"15", 11}, {"14", 10}};
constexpr ChartRow kHardDoublingRows[] = {{"12+", 8}, {"11", 7}, {"10", 6}, {"9", 5}, {"8", 4}};

template <size_t N>
constexpr Chart MakeChart(const char* title, ChartKind kind, const ChartRow (&rows)[N]) {
  return Chart{title, kind, rows, static_cast<int32_t>(N)};
}

const Chart kCharts[] = {
    MakeChart("Soft Hands: Double Down", ChartKind::kDouble, kSoftDoublingRows),
    MakeChart("Hard Hands: Hit or Stand", ChartKind::kHitStand, kHardHitRows),
    MakeChart("Soft Hands: Hit or Stand", ChartKind::kHitStand, kSoftHitRows),
    MakeChart("Pairs: Split", ChartKind::kPairs, kPairRows),
    MakeChart("Surrender", ChartKind::kSurrender, kSurrenderRows),
    MakeChart("Hard Hands: Double Down", ChartKind::kDouble, kHardDoublingRows),
};

constexpr int32_t kChartW = bj::kChartMarkerX + 10 * bj::kChartCellWidth + 6;

int32_t ChartHeight(const Chart& chart) { return bj::kChartMarkerY + chart.rowCount * bj::kChartCellHeight + 6; }

/// The letter a chart shows in a cell, "" for none, and its colour.
const char* CellLetter(const Chart& chart, bj::StrategyCode code, int32_t tableRow, uint32_t* colour) {
  switch (chart.kind) {
    case ChartKind::kHitStand: {
      const bool stand = code == bj::kStand || (code == bj::kDouble && tableRow == bj::kRowSoft18);
      *colour = stand ? 0xf2c94c : 0x5fbf6a;
      return stand ? "S" : "H";
    }
    case ChartKind::kDouble:
      *colour = 0x4a8ae0;
      return code == bj::kDouble ? "D" : "";
    case ChartKind::kPairs:
      *colour = 0xe07a4a;
      return code == bj::kSplit ? "P" : "";
    case ChartKind::kSurrender:
      *colour = 0xd04a5a;
      return code == bj::kSurrender ? "R" : "";
  }
  return "";
}

void CentredText(Canvas& c, const char* face, double size, double cx, double baseline, const std::string& text,
                 uint32_t colour) {
  const double w = Canvas::TextWidth(face, size, text);
  cairo_new_path(c.cr());
  c.TextPath(face, size, cx - w / 2, baseline, text);
  c.SetColour(colour);
  cairo_fill(c.cr());
}

ArtPicture DrawChart(const Chart& chart) {
  const int32_t h = ChartHeight(chart);
  Canvas c(kChartW, h);
  cairo_t* cr = c.cr();
  c.SetColour(0xfbf8ee);
  cairo_paint(cr);
  c.Frame(0, 0, kChartW, h, kGoldDark);
  CentredText(c, kSansBold, 11, kChartW / 2.0, 15, chart.title, kInk);
  CentredText(c, kSans, 9, bj::kChartMarkerX + 5 * bj::kChartCellWidth, 33, "Dealer's up-card", 0x505050);
  static const char* const kUp[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
  for (int col = 0; col < 10; ++col) {
    const double cx = bj::kChartMarkerX + (col + 0.5) * bj::kChartCellWidth;
    cairo_new_path(cr);
    cairo_rectangle(cr, bj::kChartMarkerX + col * bj::kChartCellWidth, 40, bj::kChartCellWidth, 18);
    c.SetColour(kPurple);
    cairo_fill(cr);
    CentredText(c, kSansBold, col == 8 ? 8 : 10, cx, 53, kUp[col], 0xffffff);
  }
  for (int32_t r = 0; r < chart.rowCount; ++r) {
    const double y = bj::kChartMarkerY + r * bj::kChartCellHeight;
    CentredText(c, kSansBold, 9, bj::kChartMarkerX / 2.0, y + 13, chart.rows[r].label, kInk);
    for (int col = 0; col < 10; ++col) {
      const bj::StrategyCode code = bj::kBasicStrategyTable[chart.rows[r].tableRow][col];
      uint32_t colour = 0xffffff;
      const char* letter = CellLetter(chart, code, chart.rows[r].tableRow, &colour);
      const double x = bj::kChartMarkerX + col * bj::kChartCellWidth;
      cairo_new_path(cr);
      cairo_rectangle(cr, x, y, bj::kChartCellWidth, bj::kChartCellHeight);
      c.SetColour(letter[0] != '\0' ? colour : 0xece6d2);
      cairo_fill_preserve(cr);
      c.SetColour(0x9a9078);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      if (letter[0] != '\0') CentredText(c, kSansBold, 10, x + bj::kChartCellWidth / 2.0, y + 13, letter, kInk);
    }
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

template <int Index>
ArtPicture DrawChartPicture() {
  return DrawChart(kCharts[Index]);
}

ArtEntry OnTable(ArtEntry entry) {
  entry.archive = kTableArchive;
  return entry;
}

const ArtEntry kTableArt[] = {
    OnTable(ArtPictureEntry(bj::kTablePicture,
                            "Blackjack table: felt with its print and bet circles, rail, chip rack, shoe, discard tray",
                            {1, 1, kScreenW, kScreenH}, DrawTable)),
    OnTable(ArtPictureEntry(bj::kBetSpotView, "Bet spots' click areas, one cel per seat", {1, bj::kPlayerSeats, 0, 0},
                            DrawBetSpots)),
    OnTable(ArtPictureEntry(bj::kDealerRuleView, "The dealer's rule printed on the felt: stands on 17s, hits soft 17",
                            {1, 2, kRuleW, kRuleH}, DrawDealerRule)),
    OnTable(ArtPictureEntry(bj::kCutCardInShoeView, "Cut card standing in the shoe", {1, 1, kCutInShoeW, kCutInShoeH}, DrawCutInShoe)),
    OnTable(ArtPictureEntry(bj::kCutCardAsideView, "Cut card set aside by the discard tray", {1, 1, 56, 30},
                            DrawCutAside)),
    OnTable(ArtPictureEntry(bj::kActionDialogPicture, "The Actions dialog",
                            {1, 1, bj::kActionDialogWidth, bj::kActionDialogHeight}, DrawActionDialog)),
    OnTable(ArtPictureEntry(bj::kActionHintView, "Hint frame over the recommended action's button",
                            {1, 1, kHintW, kHintH}, DrawActionHint)),
    OnTable(ArtPictureEntry(bj::kOutcomeMarkerView, "Outcome plaques: win, lose, bust, push, surrender, blackjack",
                            {1, 6, kMarkerW, kMarkerH}, DrawOutcomeMarkers)),
    OnTable(ArtPictureEntry(bj::kChartMarkerView, "Marker of a strategy chart's cell",
                            {1, 1, bj::kChartCellWidth, bj::kChartCellHeight}, DrawChartMarker)),
    OnTable(ArtPictureEntry(bj::kChartSoftDoubling, "Strategy chart: soft doubling", {1, 1, kChartW, 0},
                            DrawChartPicture<0>)),
    OnTable(ArtPictureEntry(bj::kChartHardHitStand, "Strategy chart: hard hands, hit or stand", {1, 1, kChartW, 0},
                            DrawChartPicture<1>)),
    OnTable(ArtPictureEntry(bj::kChartSoftHitStand, "Strategy chart: soft hands, hit or stand", {1, 1, kChartW, 0},
                            DrawChartPicture<2>)),
    OnTable(ArtPictureEntry(bj::kChartPairs, "Strategy chart: pairs", {1, 1, kChartW, 0}, DrawChartPicture<3>)),
    OnTable(ArtPictureEntry(bj::kChartSurrender, "Strategy chart: surrender", {1, 1, kChartW, 0},
                            DrawChartPicture<4>)),
    OnTable(ArtPictureEntry(bj::kChartHardDoubling, "Strategy chart: hard doubling", {1, 1, kChartW, 0},
                            DrawChartPicture<5>)),
};

}  // namespace

ART_CATALOGUE(blackjack_table, kTableArt);
