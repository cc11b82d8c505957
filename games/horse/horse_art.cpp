// The race track's screens (games/horse/HorseResources.h): the three stretches
// seen from the grandstand with the rail and the crowd in front, the standings
// board, the photo of the finish, the betting screen with its tote board and
// bet box, and the results board with its buttons. The sun stands high on the
// left: shadows fall to the lower right, highlights sit on upper left edges.

#include <cairo.h>

#include <cmath>
#include <string>

#include "games/horse/HorseResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace horseres;

constexpr int32_t kW = 640, kH = 480;

/// A cheap repeatable noise for textures.
double Hash(int32_t x, int32_t y, int32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

/// A picture of one cel, the canvas at the view's place.
ArtPicture One(const Canvas& c) {
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The whole screen filled with a top-to-bottom gradient.
void Backdrop(Canvas& c, uint32_t top, uint32_t bottom) {
  c.SetGradient(0, 0, 0, kH, {{0, top}, {1, bottom}});
  c.Rect(0, 0, kW, kH);
  cairo_fill(c.cr());
}

void Text(Canvas& c, const char* face, double size, double x, double y, const std::string& t, uint32_t colour,
          bool centred = false) {
  const double w = centred ? Canvas::TextWidth(face, size, t) : 0;
  // A soft shadow to the lower right, then the letters.
  c.SetColour(0x000000, 0.55);
  c.TextPath(face, size, x - w / 2 + 1.5, y + 1.5, t);
  cairo_fill(c.cr());
  c.SetColour(colour);
  c.TextPath(face, size, x - w / 2, y, t);
  cairo_fill(c.cr());
}

// --- the track ---------------------------------------------------------------------------

/// Where each stretch's track lies: the far rail's top, the near rail's line.
struct TrackBand {
  double farRail, nearRail;
};
constexpr TrackBand kBands[3] = {{232, 318}, {266, 358}, {300, 412}};

void Sky(Canvas& c, double horizon) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, 0, 0, horizon, {{0, 0x4f8fd6}, {0.7, 0x9cc8ef}, {1, 0xd7e9f5}});
  c.Rect(0, 0, kW, horizon);
  cairo_fill(cr);
  c.SetRadial(60, 20, 170, {{0, 0xffffff, 0.9}, {0.12, 0xfff8dc, 0.8}, {1, 0xfff8dc, 0.0}});
  cairo_arc(cr, 60, 20, 170, 0, 2 * M_PI);
  cairo_fill(cr);
  // Clouds, lit from above left.
  const double clouds[][3] = {{190, 40, 1.0}, {420, 62, 0.8}, {560, 30, 0.6}};
  for (const auto& cl : clouds) {
    for (int i = 0; i < 7; ++i) {
      const double x = cl[0] + (i - 3) * 18 * cl[2], y = cl[1] + std::sin(i * 1.7) * 5 * cl[2];
      c.SetRadial(x - 4, y - 4, 20 * cl[2], {{0, 0xffffff}, {1, 0xdfe8f2}});
      cairo_arc(cr, x, y, 16 * cl[2], 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

void TreeLine(Canvas& c, double y, double height, uint32_t colour, int32_t seed) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 0, y + height);
  for (int x = 0; x <= kW; x += 6) cairo_line_to(cr, x, y + height * (0.35 * Hash(x, 0, seed) + 0.2 * std::sin(x * 0.05 + seed)));
  cairo_line_to(cr, kW, y + height);
  cairo_close_path(cr);
  c.SetGradient(0, y, 0, y + height, {{0, colour}, {1, 0x1d3a1a}});
  cairo_fill(cr);
}

void Grass(Canvas& c, double y0, double y1, int32_t seed) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, y0, 0, y1, {{0, 0x4f8a3a}, {1, 0x2f6a26}});
  c.Rect(0, y0, kW, y1 - y0);
  cairo_fill(cr);
  // Mowing stripes.
  for (int i = 0; i < 12; ++i) {
    cairo_move_to(cr, i * 64 - 40, y1);
    cairo_line_to(cr, i * 64 - 8, y1);
    cairo_line_to(cr, i * 64 + 22, y0);
    cairo_line_to(cr, i * 64 - 10, y0);
    cairo_close_path(cr);
    c.SetColour(0xffffff, 0.045);
    cairo_fill(cr);
  }
  for (int i = 0; i < 500; ++i) {
    const double x = Hash(i, 1, seed) * kW, y = y0 + Hash(i, 2, seed) * (y1 - y0);
    c.SetColour(Hash(i, 3, seed) > 0.5 ? 0x6aa34e : 0x24561d, 0.5);
    c.Rect(x, y, 1, 2);
    cairo_fill(cr);
  }
}

void Dirt(Canvas& c, double y0, double y1, int32_t seed) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, y0, 0, y1, {{0, 0xa77c52}, {0.5, 0x9a6d44}, {1, 0x7e5433}});
  c.Rect(0, y0, kW, y1 - y0);
  cairo_fill(cr);
  // Harrow marks and loose clods.
  for (int k = 0; k < 9; ++k) {
    const double y = y0 + (y1 - y0) * (k + 0.5) / 9;
    c.SetColour(0x6a4428, 0.18);
    c.Rect(0, y, kW, 1);
    cairo_fill(cr);
  }
  for (int i = 0; i < 900; ++i) {
    const double x = Hash(i, 5, seed) * kW, y = y0 + Hash(i, 6, seed) * (y1 - y0);
    const bool light = Hash(i, 7, seed) > 0.5;
    c.SetColour(light ? 0xc79a6c : 0x5c3a22, 0.55);
    c.Rect(x, y, 2, 1);
    cairo_fill(cr);
  }
}

/// A white rail on posts at `y` (its top), posts every `step`; lit from above.
void Rail(Canvas& c, double y, double postHeight, double step, double width) {
  cairo_t* cr = c.cr();
  for (double x = 8; x < kW; x += step) {
    c.SetColour(0x000000, 0.25);
    c.Rect(x + width * 0.8, y + postHeight, width * 1.6, 2);
    cairo_fill(cr);
    c.SetGradient(x, 0, x + width, 0, {{0, 0xffffff}, {1, 0xa8a8a8}});
    c.Rect(x, y, width, postHeight);
    cairo_fill(cr);
  }
  c.SetGradient(0, y - 2, 0, y + width, {{0, 0xffffff}, {0.6, 0xe8e8e8}, {1, 0x9a9a9a}});
  c.Rect(0, y - 2, kW, width + 2);
  cairo_fill(cr);
}

/// The infield's furniture of each stretch.
void Scenery(Canvas& c, int32_t phase) {
  cairo_t* cr = c.cr();
  if (phase == 0) {
    // Stables and a barn on the far side, the starting gate's tractor lane.
    for (int i = 0; i < 4; ++i) {
      const double x = 330 + i * 70;
      c.SetColour(0x8b2b1f);
      c.Rect(x, 150, 56, 26);
      cairo_fill(cr);
      cairo_move_to(cr, x - 4, 152);
      cairo_line_to(cr, x + 28, 136);
      cairo_line_to(cr, x + 60, 152);
      cairo_close_path(cr);
      c.SetGradient(x, 136, x + 60, 152, {{0, 0x9aa0a8}, {1, 0x50545c}});
      cairo_fill(cr);
      c.SetColour(0xf2efe6);
      c.Rect(x + 22, 160, 12, 16);
      cairo_fill(cr);
    }
  } else if (phase == 1) {
    // The infield lake with the tote board beyond it.
    c.SetGradient(0, 190, 0, 232, {{0, 0x6aa8d8}, {1, 0x2c5f8a}});
    cairo_save(cr);
    cairo_translate(cr, 330, 212);
    cairo_scale(cr, 1, 0.18);
    cairo_arc(cr, 0, 0, 190, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    c.SetGradient(230, 120, 430, 180, {{0, 0x3a3a44}, {1, 0x16161c}});
    c.Rect(240, 128, 180, 54);
    cairo_fill(cr);
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 14; ++k) {
        c.SetColour((k + r) % 4 == 0 ? 0xffe04a : 0x6f5f20);
        c.Rect(250 + k * 12, 136 + r * 14, 8, 9);
        cairo_fill(cr);
      }
    c.SetColour(0x2a2a30);
    c.Rect(320, 182, 6, 20);
    cairo_fill(cr);
  } else {
    // Flower beds and the infield's flagpoles across the home stretch.
    for (int i = 0; i < 5; ++i) {
      const double x = 60 + i * 125;
      c.SetColour(0xd8d8d8);
      c.Rect(x, 150, 3, 80);
      cairo_fill(cr);
      const uint32_t flags[5] = {0xc8102e, 0x1747a6, 0x127a3a, 0xf2c200, 0x5a1f8c};
      cairo_move_to(cr, x + 3, 150);
      cairo_curve_to(cr, x + 16, 146, x + 24, 158, x + 34, 154);
      cairo_line_to(cr, x + 34, 170);
      cairo_curve_to(cr, x + 24, 174, x + 16, 162, x + 3, 166);
      cairo_close_path(cr);
      c.SetColour(flags[i]);
      cairo_fill(cr);
    }
    for (int i = 0; i < 260; ++i) {
      const double x = Hash(i, 8, 3) * kW, y = 262 + Hash(i, 9, 3) * 22;
      const uint32_t petals[4] = {0xe8384f, 0xffd23c, 0xffffff, 0xf07fb0};
      c.SetColour(petals[i % 4]);
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

/// The starting gate across the first stretch, seen side on from the stands:
/// a stall for each lane between green steel partitions, their front doors
/// swung open towards the field, the stall numbers on the top beam and the
/// gate's shadow on the dirt. The noses of the field stand at its front.
void StartingGate(Canvas& c) {
  cairo_t* cr = c.cr();
  constexpr int kStalls = 5;
  constexpr double kLane = 14, kGround0 = 309, kHeight = 58;
  const house::Ramp steel = house::RampOf(0x2f8a4a);
  // A partition k stands between lanes k - 1 and k, the nearest at the bottom;
  // further lanes lie a little further right, as the track runs away.
  auto foot = [&](int k, double& x, double& y) {
    x = kStartLineX + 2 + 2.0 * k;
    y = kGround0 - kLane * k;
  };
  double x, y;
  // The shadow of the whole frame on the track.
  c.SetColour(0x0a0618, 0.25);
  for (int k = 0; k <= kStalls; ++k) {
    foot(k, x, y);
    cairo_move_to(cr, x - 34, y);
    cairo_line_to(cr, x + 6, y);
    cairo_line_to(cr, x + 14, y + 5);
    cairo_line_to(cr, x - 26, y + 5);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // Back to front: the far partitions first.
  for (int k = kStalls; k >= 0; --k) {
    foot(k, x, y);
    const double top = y - kHeight;
    // The partition: a padded panel from the back posts to the front post.
    c.SetGradient(x - 36, top, x, y, {{0, steel.lit}, {0.6, steel.base}, {1, steel.shade}});
    c.RoundedRect(x - 36, top + 8, 36, kHeight - 24, 3);
    cairo_fill(cr);
    c.SetColour(steel.deep, 0.6);
    cairo_set_line_width(cr, 1);
    for (double yy = top + 16; yy < y - 16; yy += 8) {
      cairo_move_to(cr, x - 34, yy);
      cairo_line_to(cr, x - 2, yy);
    }
    cairo_stroke(cr);
    // Front and back posts, lit on their left faces.
    for (double px : {x - 38.0, x - 3.0}) {
      c.SetGradient(px, 0, px + 5, 0, {{0, steel.shine}, {0.35, steel.lit}, {1, steel.deep}});
      c.Rect(px, top, 5, kHeight);
      cairo_fill(cr);
    }
    // The open front door, swung out towards the field.
    if (k < kStalls) {
      cairo_move_to(cr, x + 2, top + 10);
      cairo_line_to(cr, x + 16, top + 4);
      cairo_line_to(cr, x + 16, y - 22);
      cairo_line_to(cr, x + 2, y - 14);
      cairo_close_path(cr);
      c.SetGradient(x, top, x + 16, y, {{0, steel.lit, 0.9}, {1, steel.shade, 0.9}});
      cairo_fill(cr);
      c.SetColour(0xfff4dc, 0.5);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, x + 3, top + 11);
      cairo_line_to(cr, x + 15, top + 5);
      cairo_stroke(cr);
    }
  }
  // The gate's header over the far stalls, lettered for the start.
  double xf, yf;
  foot(kStalls, xf, yf);
  const double hx = xf - 44, hy = yf - kHeight - 12, hw = 54, hh = 13;
  c.SetColour(0x0a0618, 0.3);
  c.RoundedRect(hx + house::kShadowDx, hy + house::kShadowDy, hw, hh, 2);
  cairo_fill(cr);
  c.SetGradient(hx, hy, hx + hw, hy + hh, {{0, steel.lit}, {0.5, steel.base}, {1, steel.shade}});
  c.RoundedRect(hx, hy, hw, hh, 2);
  cairo_fill(cr);
  const double size = 8.5;
  c.SetColour(0xf4efe4);
  c.TextPath(house::kSansBold, size, hx + (hw - Canvas::TextWidth(house::kSansBold, size, "START")) / 2, hy + 10,
             "START");
  cairo_fill(cr);
}

template <int Phase>
ArtPicture DrawStretch() {
  Canvas c(kW, kH);
  const TrackBand& b = kBands[Phase];
  const double horizon = 130 + Phase * 8;
  Sky(c, horizon);
  TreeLine(c, horizon - 34, 40, 0x3d6b2e, 11 + Phase);
  // The infield runs on under the far rail to the dirt, so nothing of the
  // screen before shows between the two.
  Grass(c, horizon, b.farRail + 6, Phase);
  Scenery(c, Phase);
  Dirt(c, b.farRail + 6, b.nearRail + 6, 20 + Phase);
  Rail(c, b.farRail, 8 + 2 * Phase, 40 + 6 * Phase, 3 + Phase);
  if (Phase == 0) StartingGate(c);
  if (Phase == 2) {
    // The finish line painted across the track.
    const double x = 20 + 531.0 * 39 / 45;
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x - 2, b.farRail + 6);
    cairo_line_to(cr, x + 2, b.farRail + 6);
    cairo_line_to(cr, x + 10, b.nearRail + 6);
    cairo_line_to(cr, x + 4, b.nearRail + 6);
    cairo_close_path(cr);
    c.SetColour(0xffffff, 0.8);
    cairo_fill(cr);
  }
  // Below the near rail: the lawn in front of the grandstand.
  Grass(c, b.nearRail + 6, kH, 7 + Phase);
  return One(c);
}

/// The crowd's heads and shoulders along the bottom, seen from behind.
void Crowd(Canvas& c, double top, int32_t seed) {
  cairo_t* cr = c.cr();
  const uint32_t coats[8] = {0x2b3a55, 0x6e0e1c, 0x3c3c3c, 0xc9b48a, 0x1f4d2e, 0x5a3b2a, 0x9a9aa8, 0x12324a};
  const uint32_t hair[4] = {0x2a1a10, 0x5c3a1e, 0xb8925a, 0x1a1a1a};
  for (int row = 0; row < 3; ++row) {
    const double y = top + row * 22;
    for (int i = 0; i < 24; ++i) {
      const double x = i * 28 + (row % 2) * 14 + 8 * Hash(i, row, seed) - 10;
      const double s = 1.0 + row * 0.2;
      c.SetGradient(x - 12 * s, y, x + 12 * s, y + 30, {{0, coats[(i + row * 3) % 8]}, {1, 0x0a0a0a}});
      c.RoundedRect(x - 13 * s, y + 10 * s, 26 * s, 40, 8 * s);
      cairo_fill(cr);
      c.SetRadial(x - 2 * s, y, 9 * s, {{0, hair[(i * 7 + row) % 4]}, {1, 0x0a0a0a}});
      cairo_arc(cr, x, y + 3 * s, 7.5 * s, 0, 2 * M_PI);
      cairo_fill(cr);
      if ((i + row) % 5 == 0) {
        // A hat.
        c.SetColour(0xe8dcc0);
        cairo_save(cr);
        cairo_translate(cr, x, y - 2 * s);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, 12 * s, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        c.RoundedRect(x - 6 * s, y - 8 * s, 12 * s, 7 * s, 2);
        cairo_fill(cr);
      }
    }
  }
}

/// In front of the horses: the near rail and the crowd at the bottom; on the
/// home stretch the finish post.
template <int Phase>
ArtPicture DrawRaceOverlay() {
  Canvas c(kW, kH);
  const TrackBand& b = kBands[Phase];
  Rail(c, b.nearRail, 10 + 3 * Phase, 44 + 8 * Phase, 4 + Phase);
  Crowd(c, b.nearRail + 34 + 4 * Phase, 30 + Phase);
  if (Phase == 2) {
    cairo_t* cr = c.cr();
    const double x = 20 + 531.0 * 39 / 45 + 6;
    c.SetGradient(x - 3, 0, x + 3, 0, {{0, 0xffffff}, {1, 0x9a9a9a}});
    c.Rect(x - 3, b.farRail - 70, 6, b.nearRail - b.farRail + 80);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
      c.SetColour(0xc8102e);
      c.Rect(x - 3, b.farRail - 70 + k * 22, 6, 10);
      cairo_fill(cr);
    }
    // The judge's disc: lettering crisp and without a shadow, so that it
    // reads from the grandstand.
    constexpr double kDisc = 23;
    c.SetRadial(x - 7, b.farRail - 85, kDisc + 4, {{0, 0xffffff}, {1, 0xd8d8d8}});
    cairo_arc(cr, x, b.farRail - 80, kDisc, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColour(0xc8102e);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, x, b.farRail - 80, kDisc, 0, 2 * M_PI);
    cairo_stroke(cr);
    const double size = 10;
    c.SetColour(0xa00a22);
    c.TextPath(house::kSansBold, size, x - Canvas::TextWidth(house::kSansBold, size, "FINISH") / 2, b.farRail - 76.5,
               "FINISH");
    cairo_fill(cr);
  }
  return One(c);
}

/// The standings board in the corner: a dark panel for the five markers.
ArtPicture DrawStandingsBoard() {
  Canvas c(142, 136);
  cairo_t* cr = c.cr();
  c.SetColour(0x000000, 0.35);
  c.RoundedRect(5, 5, 136, 130, 7);
  cairo_fill(cr);
  c.SetGradient(0, 0, 0, 130, {{0, 0x2f2f3c}, {1, 0x101016}});
  c.RoundedRect(1, 1, 136, 130, 7);
  cairo_fill(cr);
  c.SetColour(house::kGold);
  cairo_set_line_width(cr, 2);
  c.RoundedRect(2, 2, 134, 128, 6);
  cairo_stroke(cr);
  house::DrawGildedText(c, house::kSerifBold, 14, 69, 22, "STANDINGS", true, 1.0);
  return One(c);
}

// --- the photo -------------------------------------------------------------------------------

ArtPicture DrawPhoto() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x3a3024, 0x1a140e);
  // The print: the grandstand blurred behind, the track in front.
  c.SetGradient(0, 60, 0, 400, {{0, 0xcdbb98}, {0.55, 0xb09a74}, {0.56, 0x8c7452}, {1, 0x6e5a3e}});
  c.Rect(30, 60, 580, 340);
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    c.SetColour(0x5a4a34, 0.25);
    c.Rect(30 + i * 14.5, 80 + 40 * Hash(i, 1, 9), 8, 90);
    cairo_fill(cr);
  }
  for (int i = 0; i < 1500; ++i) {
    c.SetColour(Hash(i, 2, 9) > 0.5 ? 0xe8dcc4 : 0x3a2e20, 0.18);
    c.Rect(30 + Hash(i, 3, 9) * 578, 60 + Hash(i, 4, 9) * 338, 1, 1);
    cairo_fill(cr);
  }
  house::DrawGildedText(c, house::kSerifBold, 26, 320, 44, "PHOTO FINISH", true, 1.5);
  Text(c, house::kMonoBold, 12, 40, 426, "TAVLO DOWNS   OFFICIAL FINISH CAMERA", 0xd8c8a8);
  return One(c);
}

/// Over the photo: its white border and the finish line, which lies in front
/// of the noses it judges.
ArtPicture DrawPhotoOverlay() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  c.SetColour(0xf4efe4);
  cairo_set_line_width(cr, 8);
  c.Rect(26, 56, 588, 348);
  cairo_stroke(cr);
  c.SetColour(0x101010, 0.85);
  c.Rect(430, 60, 2, 340);
  cairo_fill(cr);
  return One(c);
}

// --- the betting screen ----------------------------------------------------------------------

void WoodPanel(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  c.SetGradient(x, y, x, y + h, {{0, 0x6b3a1c}, {1, 0x3a1e0c}});
  c.RoundedRect(x, y, w, h, 8);
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    c.SetColour(0x2a1406, 0.25);
    c.Rect(x + 4, y + 4 + Hash(i, 1, 4) * (h - 8), w - 8, 1);
    cairo_fill(cr);
  }
  c.SetColour(0xffffff, 0.18);
  c.Rect(x + 6, y + 2, w - 12, 1.5);
  cairo_fill(cr);
}

ArtPicture DrawBettingScreen() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  // The track's green behind the boards.
  Backdrop(c, 0x1c4a26, 0x0b2412);
  WoodPanel(c, 6, 6, 628, 60);
  house::DrawGildedText(c, house::kSerifBold, 30, 320, 48, "TAVLO DOWNS", true, 2.0);
  // The tote board: the odds of the field.
  WoodPanel(c, 14, 72, 612, 120);
  c.SetGradient(0, 78, 0, 186, {{0, 0x15151c}, {1, 0x050508}});
  c.Rect(24, 78, 592, 108);
  cairo_fill(cr);
  Text(c, house::kSansBold, 11, 58, 92, "HORSE", 0xffffff);
  Text(c, house::kSansBold, 11, 327, 92, "WIN", 0xffffff, true);
  Text(c, house::kSansBold, 11, 428, 92, "PLACE", 0xffffff, true);
  Text(c, house::kSansBold, 11, 515, 92, "SHOW", 0xffffff, true);
  const char* names[5] = {"1  Copper Kettle", "2  Blue Lagoon", "3  Meadow Lark", "4  Golden Dawn", "5  Royal Velvet"};
  for (int i = 0; i < 5; ++i) {
    const double y = kOddsTop - kOddsStep * i;
    // Unlit bulbs behind each figure of the board.
    for (int k = 0; k < 3; ++k) {
      c.SetColour(0x2a2410);
      c.RoundedRect(kOddsX[k] + 18, y, kOddsW - 20, kOddsH - 1, 3);
      cairo_fill(cr);
    }
    Text(c, house::kSansBold, 11, 58, y + 12, names[i], 0xffe04a);
  }
  // The bet box.
  WoodPanel(c, 4, 196, 632, 240);
  c.SetColour(0x000000, 0.35);
  c.Rect(10, 202, 620, 226);
  cairo_fill(cr);
  Text(c, house::kSansBold, 10, 66, 213, "AMOUNT", 0xffffff, true);
  Text(c, house::kSansBold, 10, 148, 213, "WIN", 0xffffff, true);
  Text(c, house::kSansBold, 10, 201, 213, "PLACE", 0xffffff, true);
  Text(c, house::kSansBold, 10, 257, 213, "SHOW", 0xffffff, true);
  Text(c, house::kSansBold, 10, 400, 213, "HORSE", 0xffffff, true);
  Text(c, house::kSansBold, 10, 481, 213, "ODDS", 0xffffff, true);
  Text(c, house::kSansBold, 10, 570, 213, "TO WIN", 0xffffff, true);
  // Bright enough to read through the row's strip laid over them.
  for (int i = 0; i < 5; ++i) Text(c, house::kSansBold, 11, 300, kRowTextY[i] + 11, names[i], 0xfff4c0);
  Text(c, house::kSansBold, 10, 67, 409, "TOTAL BET", 0xffffff, true);
  Text(c, house::kSansBold, 10, 570, 409, "TOTAL TO WIN", 0xffffff, true);
  for (double x : {17.0, 520.0}) {
    c.SetColour(0x050508);
    c.RoundedRect(x, 413, 100, 17, 3);
    cairo_fill(cr);
  }
  return One(c);
}

/// A row of the bet box: a dark strip with a gilt edge; the amount's box.
ArtPicture DrawRowBackground() {
  Canvas c(kRowBackgroundW, kRowBackgroundH);
  cairo_t* cr = c.cr();
  // Only a sheen on the wood: the horse's name, lettered on the board under
  // the strip, keeps its full brightness.
  c.SetGradient(0, 0, 0, kRowBackgroundH, {{0, 0xfff4dc, 0.07}, {0.5, 0xfff4dc, 0.0}, {1, 0x0a0618, 0.12}});
  c.RoundedRect(0.5, 0.5, kRowBackgroundW - 1, kRowBackgroundH - 1, 5);
  cairo_fill(cr);
  c.SetColour(house::kGoldDark);
  cairo_set_line_width(cr, 1);
  c.RoundedRect(0.5, 0.5, kRowBackgroundW - 1, kRowBackgroundH - 1, 5);
  cairo_stroke(cr);
  // The amount's well (the box itself starts 7 pixels to the left of the strip).
  c.SetGradient(0, 6, 0, 24, {{0, 0x000000}, {1, 0x2a2a2a}});
  c.RoundedRect(4, 7, 92, 18, 3);
  cairo_fill(cr);
  return One(c);
}

/// A Win, Place or Show lamp: normal, pressed, disabled, lit. The cels sit
/// kLampDrop pixels below the lamp's place, so that each lamp stands in the
/// middle of its horse's row; an unlit lamp is dark glass, the chosen one
/// burns bright with a halo and a tick, plain to see at a glance.
constexpr int32_t kLampDrop = 7;

ArtPicture DrawRadio() {
  ArtPicture p;
  for (int cel = 0; cel < 4; ++cel) {
    Canvas c(48, 30);
    cairo_t* cr = c.cr();
    const double cx = 24, cy = 15;
    const bool lit = cel == 3;
    if (lit) {
      c.SetRadial(cx, cy, 15, {{0, 0x7dff6a, 0.75}, {0.55, 0x3cff5a, 0.35}, {1, 0x3cff5a, 0.0}});
      cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    c.SetColour(0x000000, 0.4);
    cairo_arc(cr, cx + house::kShadowDx, cy + house::kShadowDy, 11, 0, 2 * M_PI);
    cairo_fill(cr);
    // The gilt bezel, and the well the glass sits in.
    c.SetGradient(cx - 11, cy - 11, cx + 11, cy + 11,
                  {{0, cel == 2 ? 0xb8b8b8 : house::kGoldLight}, {0.5, cel == 2 ? 0x8a8a8a : house::kGold},
                   {1, cel == 2 ? 0x505050 : house::kGoldDark}});
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColour(0x0a0618, 0.8);
    cairo_arc(cr, cx, cy, 8.4, 0, 2 * M_PI);
    cairo_fill(cr);
    // The glass: dark unless chosen; pressed it warms a little.
    const uint32_t centre = lit ? 0xf4fff0 : cel == 1 ? 0x3f8a48 : cel == 2 ? 0x5a5a5a : 0x2c4a32;
    const uint32_t edge = lit ? 0x18c83a : cel == 1 ? 0x14401c : cel == 2 ? 0x2a2a2a : 0x0c1f10;
    c.SetRadial(cx - 2.5, cy - 2.5, 8, {{0, centre}, {1, edge}});
    cairo_arc(cr, cx, cy, 7.5, 0, 2 * M_PI);
    cairo_fill(cr);
    house::DrawGlint(c, cx - 3, cy - 3.5, 1.6, lit ? house::kGlintAlpha : 0.45);
    if (lit) {
      // The tick of a chosen bet.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_width(cr, 2.6);
      c.SetColour(0x0b5a1c);
      cairo_move_to(cr, cx - 4, cy + 0.5);
      cairo_line_to(cr, cx - 1, cy + 3.5);
      cairo_line_to(cr, cx + 4.5, cy - 3.5);
      cairo_stroke(cr);
    }
    p.Add(c.ToImage(), 0, kLampDrop);
  }
  return p;
}

/// A gilt push button with its label: normal, pressed, disabled, hover.
ArtPicture DrawButton(const char* label, double w, double h) {
  ArtPicture p;
  for (int cel = 0; cel < kButtonCels; ++cel) {
    Canvas c(static_cast<int32_t>(w), static_cast<int32_t>(h));
    cairo_t* cr = c.cr();
    const double d = cel == 1 ? 1.5 : 0;
    c.SetColour(0x000000, 0.45);
    c.RoundedRect(3, 3, w - 4, h - 4, 8);
    cairo_fill(cr);
    const uint32_t top = cel == 2 ? 0x8a8a8a : cel == 3 ? 0x8e3ad0 : 0x6a2aa8;
    const uint32_t bottom = cel == 2 ? 0x4a4a4a : 0x2a0a4e;
    c.SetGradient(0, d, 0, h - 4 + d, {{0, top}, {1, bottom}});
    c.RoundedRect(1 + d, 1 + d, w - 5, h - 5, 8);
    cairo_fill(cr);
    c.SetColour(cel == 2 ? 0xb0b0b0 : house::kGold);
    cairo_set_line_width(cr, 2);
    c.RoundedRect(2 + d, 2 + d, w - 7, h - 7, 7);
    cairo_stroke(cr);
    c.SetColour(0xffffff, 0.25);
    c.RoundedRect(6 + d, 4 + d, w - 15, (h - 8) / 2.5, 5);
    cairo_fill(cr);
    Text(c, house::kSansBold, 14, (w - 3) / 2 + d, h / 2 + 4 + d, label, cel == 2 ? 0xd0d0d0 : 0xffffff, true);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawSubmit() { return DrawButton("Place Bets", 118, 36); }
ArtPicture DrawClear() { return DrawButton("Clear", 110, 36); }
ArtPicture DrawResultButton() { return DrawButton("Results", 118, 36); }
ArtPicture DrawNextRace() { return DrawButton("Next Race", 130, 36); }
ArtPicture DrawExit() { return DrawButton("Exit", 110, 36); }

/// The kind reminder: a glowing frame around the three lamp columns.
ArtPicture DrawKindReminder() {
  Canvas c(160, 180);
  cairo_t* cr = c.cr();
  for (int k = 3; k >= 0; --k) {
    c.SetColour(0xffe04a, 0.18 + 0.2 * (3 - k) / 3);
    cairo_set_line_width(cr, 2 + 2 * k);
    c.RoundedRect(6, 6, 148, 168, 10);
    cairo_stroke(cr);
  }
  // Around the lamps where they stand, in the middle of the rows.
  ArtPicture p;
  p.Add(c.ToImage(), 0, kLampDrop / 2);
  return p;
}

/// The marquee round the title: its bulbs chase round, one cel a step.
ArtPicture DrawMarquee() {
  ArtPicture p;
  for (int cel = 0; cel < kBettingAnimationCels; ++cel) {
    Canvas c(636, 66);
    cairo_t* cr = c.cr();
    int n = 0;
    auto bulb = [&](double x, double y) {
      const bool lit = (n++ + cel) % 4 == 0;
      c.SetRadial(x - 1, y - 1, 4, {{0, lit ? 0xffffffu : 0xa08030u}, {1, lit ? 0xffd23cu : 0x4a3a10u}});
      cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
      cairo_fill(cr);
      if (lit) {
        c.SetRadial(x, y, 8, {{0, 0xffe04a, 0.5}, {1, 0xffe04a, 0}});
        cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
        cairo_fill(cr);
      }
    };
    for (double x = 12; x <= 624; x += 16) bulb(x, 10);
    for (double y = 22; y <= 50; y += 14) bulb(624, y);
    for (double x = 624; x >= 12; x -= 16) bulb(x, 60);
    for (double y = 50; y >= 22; y -= 14) bulb(12, y);
    p.Add(c.ToImage(), 0, 0);
  }
  return p;
}

// --- the results board -------------------------------------------------------------------------

ArtPicture DrawResultsScreen() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  Backdrop(c, 0x1c4a26, 0x0b2412);
  // The winner's circle behind the rosettes, under the title's panel.
  c.SetRadial(320, 190, 170, {{0, 0x3f8a4a}, {1, 0x1c4a26}});
  cairo_arc(cr, 320, 190, 170, 0, 2 * M_PI);
  cairo_fill(cr);
  WoodPanel(c, 6, 6, 628, 54);
  house::DrawGildedText(c, house::kSerifBold, 28, 320, 44, "OFFICIAL RESULTS", true, 2.0);
  // The board of the finishing order.
  WoodPanel(c, 120, 272, 500, 124);
  c.SetGradient(0, 278, 0, 392, {{0, 0x15151c}, {1, 0x050508}});
  c.Rect(130, 296, 482, 94);
  cairo_fill(cr);
  Text(c, house::kSansBold, 11, 150, 290, "HORSE", 0xffffff);
  Text(c, house::kSansBold, 11, 390, 290, "LENGTHS BEHIND", 0xffffff, true);
  Text(c, house::kSansBold, 11, 560, 290, "YOUR TICKET PAID", 0xffffff, true);
  const char* places[5] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (int k = 0; k < 5; ++k) Text(c, house::kSansBold, 11, 100, kResultY[k] + 12, places[k], 0xffe04a);
  return One(c);
}

/// A horseshoe of roses at each side of the board.
ArtPicture DrawDecoration() {
  Canvas c(104, 120);
  cairo_t* cr = c.cr();
  // The horseshoe's line, open at the bottom: t runs from one heel to the other.
  auto along = [](double t, double& x, double& y, double& tangent) {
    const double th = M_PI * (0.65 + 1.7 * t);
    x = 52 + 38 * std::cos(th);
    y = 54 + 44 * std::sin(th);
    tangent = th + M_PI / 2;
  };
  // An oval laid at (x, y), turned by `angle`, lit from the upper left.
  auto oval = [&](double x, double y, double angle, double rx, double ry, uint32_t base, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    const house::Ramp r = house::RampOf(base);
    c.SetGradient(x - rx, y - ry, x + rx, y + ry, {{0, r.lit, alpha}, {0.5, r.base, alpha}, {1, r.shade, alpha}});
    cairo_fill(cr);
  };
  double x, y, tan;
  // The garland's shadow on the backdrop, then its greenery: leaves laid
  // along the line, pointing either way of it.
  for (int k = 0; k <= 40; ++k) {
    along(k / 40.0, x, y, tan);
    c.SetColour(0x0a0618, 0.22);
    cairo_arc(cr, x + house::kShadowDx + 1, y + house::kShadowDy + 1, 8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  const uint32_t greens[3] = {0x2e7a32, 0x1f5a22, 0x3f8f3a};
  for (int k = 0; k <= 56; ++k) {
    along(k / 56.0, x, y, tan);
    const double side = k % 2 == 0 ? 1 : -1;
    const double nx = std::cos(tan - M_PI / 2), ny = std::sin(tan - M_PI / 2);
    oval(x + side * 4.5 * nx, y + side * 4.5 * ny, tan + side * 0.7, 6.5, 2.6, greens[k % 3], 1.0);
  }
  // The roses: a dark cup, three rings of petals opening out, a tight heart.
  constexpr int kRoses = 15;
  const house::Ramp rose = house::RampOf(0xc8102e);
  for (int i = 0; i < kRoses; ++i) {
    along((i + 0.5) / kRoses, x, y, tan);
    const double r = 6.6 + 0.6 * std::sin(i * 1.7);
    c.SetColour(0x0a0618, 0.35);
    cairo_arc(cr, x + house::kShadowDx, y + house::kShadowDy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetRadial(x - r * 0.3, y - r * 0.3, r, {{0, rose.base}, {1, rose.deep}});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    const int petals[3] = {6, 5, 4};
    for (int ring = 0; ring < 3; ++ring) {
      const double rr = r * (0.62 - 0.2 * ring);
      for (int k = 0; k < petals[ring]; ++k) {
        const double phi = 2 * M_PI * k / petals[ring] + ring * 0.55 + i;
        oval(x + rr * std::cos(phi), y + rr * std::sin(phi), phi + M_PI / 2, r * (0.55 - 0.12 * ring),
             r * (0.36 - 0.07 * ring), ring == 2 ? 0xe8384f : 0xc8102e, 0.95);
        c.SetColour(rose.deep, 0.55);
        cairo_set_line_width(cr, 0.5);
        cairo_arc(cr, x + rr * std::cos(phi), y + rr * std::sin(phi), r * (0.36 - 0.07 * ring), phi - 1.2, phi + 1.2);
        cairo_stroke(cr);
      }
    }
    // The heart: a little spiral of the innermost petals.
    c.SetColour(rose.deep, 0.8);
    cairo_set_line_width(cr, 0.8);
    for (double a = 0; a < 4 * M_PI; a += 0.25) {
      const double rr = 0.4 + a * 0.14;
      const double px = x + rr * std::cos(a + i), py = y + rr * std::sin(a + i);
      if (a == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    house::DrawGlint(c, x - r * 0.45, y - r * 0.5, 1.1, 0.45);
  }
  return One(c);
}

/// Confetti falling over the winner, a loop of cels.
ArtPicture DrawConfetti() {
  ArtPicture p;
  const uint32_t colours[5] = {0xc8102e, 0x1747a6, 0xffd23c, 0x127a3a, 0xffffff};
  for (int cel = 0; cel < kWinnerAnimationCels; ++cel) {
    Canvas c(kW, 240);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 90; ++i) {
      const double x = Hash(i, 1, 5) * kW;
      const double y = std::fmod(Hash(i, 2, 5) * 240 + cel * 30.0, 240.0);
      const double a = Hash(i, 3, 5) * M_PI + cel * 0.4;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      c.SetColour(colours[i % 5]);
      c.Rect(-3, -1.5, 6, 3);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    p.Add(c.ToImage(), 0, 140);
  }
  return p;
}

const ArtEntry kHorseArt[] = {
    ArtPictureEntry(kStretchPicture[0], "Race track: the backstretch from the grandstand", {1, 1, kW, kH},
                    DrawStretch<0>),
    ArtPictureEntry(kStretchPicture[1], "Race track: the far turn by the infield lake", {1, 1, kW, kH}, DrawStretch<1>),
    ArtPictureEntry(kStretchPicture[2], "Race track: the home stretch and the finish line", {1, 1, kW, kH},
                    DrawStretch<2>),
    ArtPictureEntry(kRaceOverlayView[0], "Race track: the rail and the crowd in front (backstretch)", {1, 1, kW, kH},
                    DrawRaceOverlay<0>),
    ArtPictureEntry(kRaceOverlayView[1], "Race track: the rail and the crowd in front (turn)", {1, 1, kW, kH},
                    DrawRaceOverlay<1>),
    ArtPictureEntry(kRaceOverlayView[2], "Race track: the rail, the crowd and the finish post", {1, 1, kW, kH},
                    DrawRaceOverlay<2>),
    ArtPictureEntry(kRaceOverlayView[3], "Photo finish: the border and the finish line", {1, 1, kW, kH},
                    DrawPhotoOverlay),
    ArtPictureEntry(kStartOverlayView, "Race track: the standings board", {1, 1, 142, 136}, DrawStandingsBoard),
    ArtPictureEntry(kPhotoPicture, "Photo finish: the print", {1, 1, kW, kH}, DrawPhoto),
    ArtPictureEntry(kBettingPicture, "Betting screen: the tote board and the bet box", {1, 1, kW, kH},
                    DrawBettingScreen),
    ArtPictureEntry(kRowBackgroundView, "Bet box: a horse's row", {1, 1, kRowBackgroundW, kRowBackgroundH},
                    DrawRowBackground),
    ArtPictureEntry(kWinRadioView, "Bet box: the Win lamp", {1, 4, 48, 30}, DrawRadio),
    ArtPictureEntry(kPlaceRadioView, "Bet box: the Place lamp", {1, 4, 48, 30}, DrawRadio),
    ArtPictureEntry(kShowRadioView, "Bet box: the Show lamp", {1, 4, 48, 30}, DrawRadio),
    ArtPictureEntry(kSubmitView, "Bet box: Place Bets button", {1, 4, 118, 36}, DrawSubmit),
    ArtPictureEntry(kClearView, "Bet box: Clear button", {1, 4, 110, 36}, DrawClear),
    ArtPictureEntry(kKindReminderView, "Bet box: choose Win, Place or Show", {1, 1, 160, 180}, DrawKindReminder),
    ArtPictureEntry(kBettingAnimationView, "Betting screen: the marquee's chasing bulbs",
                    {1, kBettingAnimationCels, 636, 66}, DrawMarquee),
    ArtPictureEntry(kResultButtonView, "Photo finish: Results button", {1, 4, 118, 36}, DrawResultButton),
    ArtPictureEntry(kNextRaceView, "Results: Next Race button", {1, 4, 130, 36}, DrawNextRace),
    ArtPictureEntry(kExitView, "Results: Exit button", {1, 4, 110, 36}, DrawExit),
    ArtPictureEntry(kResultsPicture, "Results: the winner's circle and the board", {1, 1, kW, kH}, DrawResultsScreen),
    ArtPictureEntry(kDecorationView, "Results: a horseshoe of roses (left)", {1, 1, 104, 120}, DrawDecoration),
    ArtPictureEntry(kDecorationView + 1, "Results: a horseshoe of roses (right)", {1, 1, 104, 120}, DrawDecoration),
    ArtPictureEntry(kWinnerAnimationView, "Results: confetti over the winner", {1, kWinnerAnimationCels, kW, 240},
                    DrawConfetti),
};

}  // namespace

ART_CATALOGUE(horse, kHorseArt);
