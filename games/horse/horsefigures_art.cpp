// The horses of the race track and everything that shows them by their silks
// (games/horse/HorseResources.h): each horse galloping on the three stretches
// and in the photo of the finish, the standings markers, the bet indicators,
// the results board's place badges and rows. The sun stands high on the left:
// every body is lit from the upper left and shades to the lower right.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "games/horse/HorseResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace horseres;

/// A horse's colours: its coat, its jockey's silks (body, sleeves and cap in
/// two colours with a pattern) and its name on the boards.
struct Silks {
  uint32_t coat;
  uint32_t mane;
  uint32_t main;
  uint32_t second;
  int32_t pattern;  // 0 hoops, 1 vertical stripes, 2 diamonds, 3 sash, 4 halves
  const char* name;
};

constexpr Silks kSilks[5] = {
    {0x8a4b22, 0x2b170c, 0xc8102e, 0xffffff, 0, "Copper Kettle"},
    {0x3b2617, 0x120a06, 0x1747a6, 0xffd23c, 1, "Blue Lagoon"},
    {0xb88a55, 0xf0e6d0, 0x127a3a, 0xffffff, 2, "Meadow Lark"},
    {0x5e3a1e, 0x1b0f07, 0xf2c200, 0x151515, 3, "Golden Dawn"},
    {0x1e1a18, 0x0a0808, 0x5a1f8c, 0xe0b040, 4, "Royal Velvet"},
};

void Fill(cairo_t* cr, uint32_t c, double a = 1.0) {
  cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, a);
}

uint32_t Shade(uint32_t c, double f) {
  auto ch = [&](int s) {
    double v = ((c >> s) & 255) * f;
    return static_cast<uint32_t>(v > 255 ? 255 : v);
  };
  return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

/// A body part lit from the upper left: a gradient from light to shade.
void LitFill(cairo_t* cr, uint32_t c, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  const uint32_t hi = Shade(c, 1.45), lo = Shade(c, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, ((hi >> 16) & 255) / 255.0, ((hi >> 8) & 255) / 255.0, (hi & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 0.45, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(p, 1, ((lo >> 16) & 255) / 255.0, ((lo >> 8) & 255) / 255.0, (lo & 255) / 255.0);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

/// One leg from its joint at the body: upper and lower segment by their
/// angles (radians from straight down, positive swinging forward), a hoof.
void Leg(cairo_t* cr, uint32_t coat, double x, double y, double a1, double a2, double len, double width) {
  const double kx = x + std::sin(a1) * len, ky = y + std::cos(a1) * len;
  const double hx = kx + std::sin(a2) * len * 0.95, hy = ky + std::cos(a2) * len * 0.95;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Fill(cr, coat);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, kx, ky);
  cairo_stroke(cr);
  cairo_set_line_width(cr, width * 0.62);
  cairo_move_to(cr, kx, ky);
  cairo_line_to(cr, hx, hy);
  cairo_stroke(cr);
  Fill(cr, 0x1a1a1a);
  cairo_arc(cr, hx, hy, width * 0.42, 0, 2 * M_PI);
  cairo_fill(cr);
}

/// The silks' pattern over the current path (clipped to it).
void Pattern(cairo_t* cr, const Silks& s, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  Fill(cr, s.second);
  switch (s.pattern) {
    case 0:
      for (double yy = y + h * 0.2; yy < y + h; yy += h * 0.4) cairo_rectangle(cr, x, yy, w, h * 0.18);
      break;
    case 1:
      for (double xx = x + w * 0.1; xx < x + w; xx += w * 0.3) cairo_rectangle(cr, xx, y, w * 0.13, h);
      break;
    case 2:
      for (double xx = x; xx < x + w; xx += w * 0.35) {
        cairo_move_to(cr, xx + w * 0.17, y + h * 0.15);
        cairo_line_to(cr, xx + w * 0.3, y + h * 0.5);
        cairo_line_to(cr, xx + w * 0.17, y + h * 0.85);
        cairo_line_to(cr, xx + w * 0.04, y + h * 0.5);
        cairo_close_path(cr);
      }
      break;
    case 3:
      cairo_move_to(cr, x, y + h * 0.15);
      cairo_line_to(cr, x + w * 0.3, y);
      cairo_line_to(cr, x + w, y + h * 0.85);
      cairo_line_to(cr, x + w * 0.7, y + h);
      cairo_close_path(cr);
      break;
    default:
      cairo_rectangle(cr, x + w * 0.5, y, w * 0.5, h);
      break;
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

/// A horse and its jockey galloping to the right, in stride cel `f` of
/// kStrideCels, drawn with its hooves' ground line at (0, 0) and its nose near
/// x = 0: the figure lies left of and above the origin. Scale 1 is 100 pixels
/// from tail to nose.
void DrawHorse(cairo_t* cr, const Silks& s, int32_t f, double scale, bool sepia) {
  const double ph = 2 * M_PI * f / kStrideCels;
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  const double bob = 2.0 * std::sin(2 * ph);
  cairo_translate(cr, -100, -64 + bob);
  const uint32_t coat = sepia ? 0x6b5438 : s.coat;
  const uint32_t far = Shade(coat, 0.7);
  // Its shadow on the track, thrown down and to the right by the sun.
  cairo_save(cr);
  cairo_translate(cr, 59, 63 - bob);
  cairo_scale(cr, 1, 0.12);
  Fill(cr, 0x000000, 0.28);
  cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // The far legs, in the shade.
  const double sw = 0.75;
  Leg(cr, far, 33, 30, sw * std::sin(ph + 0.6) - 0.1, sw * std::sin(ph + 0.6) - 0.5 + 0.5 * std::cos(ph + 0.6), 15, 6);
  Leg(cr, far, 72, 30, sw * std::sin(ph + 3.6) + 0.1, sw * std::sin(ph + 3.6) + 0.2 - 0.4 * std::cos(ph + 3.6), 15,
      5.5);
  // Tail.
  Fill(cr, sepia ? 0x3a2a18 : s.mane);
  cairo_move_to(cr, 22, 18);
  cairo_curve_to(cr, 8, 16 + 3 * std::sin(ph), 2, 30, 6 + 3 * std::cos(ph), 44);
  cairo_curve_to(cr, 12, 34, 16, 28, 25, 24);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Body and neck.
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 22);
  cairo_curve_to(cr, 24, 10, 45, 12, 66, 14);
  cairo_curve_to(cr, 74, 10, 80, 2, 88, -2);
  cairo_curve_to(cr, 93, -5, 98, -2, 100, 4);
  cairo_line_to(cr, 101, 9);
  cairo_curve_to(cr, 97, 11, 92, 9, 88, 11);
  cairo_curve_to(cr, 84, 18, 80, 26, 76, 34);
  cairo_curve_to(cr, 60, 40, 38, 40, 26, 36);
  cairo_curve_to(cr, 20, 32, 20, 28, 22, 22);
  cairo_close_path(cr);
  LitFill(cr, coat, 40, 6, 60, 42);
  cairo_new_path(cr);
  // A gleam along the back.
  Fill(cr, 0xffffff, 0.22);
  cairo_move_to(cr, 30, 17);
  cairo_curve_to(cr, 45, 13, 58, 14, 66, 16);
  cairo_curve_to(cr, 56, 18, 42, 18, 30, 19);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Mane, ear and eye.
  Fill(cr, sepia ? 0x3a2a18 : s.mane);
  cairo_move_to(cr, 70, 12);
  cairo_curve_to(cr, 76, 4, 82, -1, 88, -3);
  cairo_line_to(cr, 86, 2);
  cairo_curve_to(cr, 80, 6, 76, 11, 72, 16);
  cairo_close_path(cr);
  cairo_fill(cr);
  Fill(cr, Shade(coat, 0.8));
  cairo_move_to(cr, 88, -2);
  cairo_line_to(cr, 87, -9);
  cairo_line_to(cr, 91, -3);
  cairo_fill(cr);
  Fill(cr, 0x0a0a0a);
  cairo_arc(cr, 93, 1, 1.3, 0, 2 * M_PI);
  cairo_fill(cr);
  // Bridle and reins.
  Fill(cr, 0x2a1a10);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 89, -1);
  cairo_line_to(cr, 97, 8);
  cairo_stroke(cr);
  cairo_move_to(cr, 97, 8);
  cairo_curve_to(cr, 86, 12, 74, 8, 64, 4);
  cairo_stroke(cr);
  // Saddle cloth with the number.
  cairo_rectangle(cr, 40, 14, 18, 13);
  Fill(cr, sepia ? 0xe8dcc4 : 0xf4f4f4);
  cairo_fill(cr);
  // The near legs, in the light.
  Leg(cr, coat, 30, 30, sw * std::sin(ph) - 0.1, sw * std::sin(ph) - 0.5 + 0.5 * std::cos(ph), 15, 6.5);
  Leg(cr, coat, 74, 30, sw * std::sin(ph + 3.0) + 0.1, sw * std::sin(ph + 3.0) + 0.2 - 0.4 * std::cos(ph + 3.0), 15,
      6);
  // The jockey, crouched forward over the withers.
  const uint32_t silk = sepia ? 0x8a7458 : s.main;
  // Leg and boot.
  Fill(cr, 0xf2efe6);
  cairo_set_line_width(cr, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 56, 6);
  cairo_line_to(cr, 62, 14);
  cairo_stroke(cr);
  Fill(cr, 0x111111);
  cairo_move_to(cr, 62, 14);
  cairo_line_to(cr, 58, 20);
  cairo_stroke(cr);
  // Body.
  cairo_move_to(cr, 50, 6);
  cairo_curve_to(cr, 52, -4, 62, -10, 72, -8);
  cairo_curve_to(cr, 74, -4, 70, 2, 62, 6);
  cairo_curve_to(cr, 58, 8, 52, 9, 50, 6);
  cairo_close_path(cr);
  Fill(cr, silk);
  LitFill(cr, silk, 55, -10, 65, 8);
  if (!sepia) Pattern(cr, s, 48, -11, 27, 20);
  cairo_new_path(cr);
  // Arm to the reins.
  Fill(cr, sepia ? Shade(silk, 0.8) : Shade(s.main, 0.85));
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, 66, -5);
  cairo_line_to(cr, 72, 3 + std::sin(ph));
  cairo_stroke(cr);
  // Cap.
  cairo_arc(cr, 75, -10, 4.6, 0, 2 * M_PI);
  Fill(cr, sepia ? 0x9a8466 : s.second);
  LitFill(cr, sepia ? 0x9a8466 : s.second, 72, -14, 78, -6);
  cairo_new_path(cr);
  Fill(cr, sepia ? 0x706048 : s.main);
  cairo_rectangle(cr, 77, -10.5, 5, 1.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// The saddle cloth's number of horse i (drawn on the cloth after the horse).
void ClothNumber(Canvas& c, int32_t horse, double scale, double bob) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -100, -64 + bob);
  char n[4];
  std::snprintf(n, sizeof n, "%d", horse + 1);
  c.TextPath(house::kSansBold, 10, 46, 25, n);
  Fill(cr, 0x101010);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// The stride cels of a horse at `scale`: each image with its nose at
/// (nx, ny) of the image, the ground line at ny.
struct Stride {
  RgbaImage cel[kStrideCels];
  int32_t nx = 0, ny = 0;
};

Stride DrawStride(int32_t horse, double scale, bool sepia) {
  Stride st;
  const int32_t w = static_cast<int32_t>(std::ceil(112 * scale)) + 4;
  const int32_t h = static_cast<int32_t>(std::ceil(84 * scale)) + 4;
  st.nx = static_cast<int32_t>(std::ceil(104 * scale));
  st.ny = h - 2;
  for (int32_t f = 0; f < kStrideCels; ++f) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_translate(cr, st.nx, st.ny);
    DrawHorse(cr, kSilks[horse], f, scale, sepia);
    ClothNumber(c, horse, scale, 2.0 * std::sin(2 * 2 * M_PI * f / kStrideCels));
    st.cel[f] = c.ToImage();
  }
  return st;
}

/// Where the stretches put a horse: its nose's x at position 0 and at the
/// stretch's end, the ground line of lane 0 (the nearest) and the lanes'
/// spacing, and the horses' scale.
struct StretchLayout {
  double x0, x1;
  double ground, lane;
  double scale;
};
// The lanes lie far enough apart that a horse running level with another in
// the next lane still shows its silks and its number.
constexpr StretchLayout kLayouts[3] = {
    {kStartLineX, 600, 302, 14, 0.62},
    {40, 600, 342, 17, 0.78},
    {20, 551, 394, 21, 1.0},
};

template <int Horse, int Phase>
ArtPicture DrawStretchHorse() {
  const StretchLayout& l = kLayouts[Phase];
  const Stride st = DrawStride(Horse, l.scale * (1.0 - 0.03 * Horse), false);
  ArtPicture p;
  const int32_t cels = kStretchCels[Phase];
  for (int32_t c = 0; c < cels; ++c) {
    const double x = l.x0 + (l.x1 - l.x0) * c / (cels - 1);
    const double y = l.ground - l.lane * Horse;
    p.Add(st.cel[c % kStrideCels], static_cast<int32_t>(x) - st.nx, static_cast<int32_t>(y) - st.ny);
  }
  return p;
}

/// In the photo the finish line stands at x = kPhotoLineX; a cel further from
/// 10 puts the nose kPhotoStep pixels further back or on. The lanes climb the
/// print kPhotoLane pixels apart, so the heads of the far lanes, where a close
/// finish is judged, stand clear above the near horses' backs.
constexpr int32_t kPhotoLineX = 430;
constexpr int32_t kPhotoStep = 17;
constexpr int32_t kPhotoGround = 392;
constexpr int32_t kPhotoLane = 42;
constexpr double kPhotoScale = 1.5;

template <int Horse>
ArtPicture DrawPhotoHorse() {
  const Stride st = DrawStride(Horse, kPhotoScale, true);
  ArtPicture p;
  for (int32_t c = 0; c < kPhotoCels; ++c) {
    const int32_t x = kPhotoLineX + (c - 10) * kPhotoStep;
    const int32_t y = kPhotoGround - kPhotoLane * Horse;
    p.Add(st.cel[(3 + Horse) % kStrideCels], x - st.nx, y - st.ny);
  }
  return p;
}

/// A small silks badge: the jacket in its colours with the horse's number.
void Badge(Canvas& c, int32_t horse, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  const Silks& s = kSilks[horse];
  cairo_new_path(cr);
  cairo_move_to(cr, x + w * 0.2, y);
  cairo_line_to(cr, x + w * 0.8, y);
  cairo_line_to(cr, x + w, y + h * 0.35);
  cairo_line_to(cr, x + w * 0.85, y + h * 0.45);
  cairo_line_to(cr, x + w * 0.8, y + h);
  cairo_line_to(cr, x + w * 0.2, y + h);
  cairo_line_to(cr, x + w * 0.15, y + h * 0.45);
  cairo_line_to(cr, x, y + h * 0.35);
  cairo_close_path(cr);
  Fill(cr, s.main);
  LitFill(cr, s.main, x, y, x + w, y + h);
  Pattern(cr, s, x, y, w, h);
  Fill(cr, 0x000000, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

/// The standings markers: per horse, a plain chip and (the next cel) the chip
/// with the gold ring of a horse carrying the player's bet.
constexpr int32_t kMarkerX = 10, kMarkerY = 30, kMarkerW = 120, kMarkerH = 18;

ArtPicture DrawMarkers() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 10; ++cel) {
    const int32_t horse = 4 - cel / 2;
    const bool bet = cel % 2 == 1;
    Canvas c(kMarkerW, kMarkerH);
    cairo_t* cr = c.cr();
    c.SetGradient(0, 0, 0, kMarkerH, {{0, 0x2a2a36}, {1, 0x0c0c12}});
    c.RoundedRect(0.5, 0.5, kMarkerW - 1, kMarkerH - 1, 4);
    cairo_fill(cr);
    Badge(c, horse, 3, 2, 16, 14);
    char n[40];
    std::snprintf(n, sizeof n, "%d  %s", horse + 1, kSilks[horse].name);
    c.SetColour(bet ? 0xffe04a : 0xf0f0f0);
    c.TextPath(house::kSansBold, 10, 24, 13, n);
    cairo_fill(cr);
    if (bet) {
      c.SetColour(house::kGold);
      cairo_set_line_width(cr, 2);
      c.RoundedRect(1, 1, kMarkerW - 2, kMarkerH - 2, 4);
      cairo_stroke(cr);
    }
    p.Add(c.ToImage(), kMarkerX, kMarkerY);
  }
  return p;
}

/// Beside each row of the odds board: the silks of the horse the player bets on.
ArtPicture DrawBetIndicators() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 5; ++cel) {
    Canvas c(22, 15);
    Badge(c, 4 - cel, 2, 0, 18, 14);
    p.Add(c.ToImage(), 0, 7);  // level with its row of the board
  }
  return p;
}

/// The results board's badges of the first three: a rosette in the place's
/// colour with the horse's silks and name, one cel per horse.
constexpr int32_t kPlaceBadgeX[3] = {250, 90, 410};
constexpr int32_t kPlaceBadgeY[3] = {120, 150, 150};
constexpr uint32_t kPlaceColour[3] = {0x1d4fd8, 0xc8102e, 0xf2c200};
constexpr const char* kPlaceName[3] = {"WIN", "PLACE", "SHOW"};

template <int Place>
ArtPicture DrawPlaceBadge() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 5; ++cel) {
    const int32_t horse = 4 - cel;
    Canvas c(140, 120);
    cairo_t* cr = c.cr();
    // Ribbons.
    for (int k = -1; k <= 1; k += 2) {
      cairo_move_to(cr, 70 + 10 * k, 60);
      cairo_line_to(cr, 70 + 30 * k, 116);
      cairo_line_to(cr, 70 + 18 * k, 108);
      cairo_line_to(cr, 70 + 8 * k, 118);
      cairo_line_to(cr, 70, 64);
      cairo_close_path(cr);
      c.SetColour(Shade(kPlaceColour[Place], 0.8));
      cairo_fill(cr);
    }
    // Rosette.
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * M_PI * i / 24;
      cairo_arc(cr, 70 + 36 * std::cos(a), 46 + 36 * std::sin(a), 9, 0, 2 * M_PI);
    }
    c.SetColour(kPlaceColour[Place]);
    cairo_fill(cr);
    c.SetRadial(62, 38, 36, {{0, Shade(kPlaceColour[Place], 1.5)}, {1, Shade(kPlaceColour[Place], 0.75)}});
    cairo_arc(cr, 70, 46, 34, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColour(0xfdf6e3);
    cairo_arc(cr, 70, 46, 24, 0, 2 * M_PI);
    cairo_fill(cr);
    Badge(c, horse, 56, 26, 28, 24);
    char n[8];
    std::snprintf(n, sizeof n, "%d", horse + 1);
    house::DrawGildedText(c, house::kSerifBold, 13, 70, 64, n, true, 1.0);
    c.SetColour(0xffffff);
    const double tw = Canvas::TextWidth(house::kSansBold, 11, kPlaceName[Place]);
    c.TextPath(house::kSansBold, 11, 70 - tw / 2, 100, kPlaceName[Place]);
    cairo_fill(cr);
    p.Add(c.ToImage(), kPlaceBadgeX[Place], kPlaceBadgeY[Place]);
  }
  return p;
}

/// A row of the results board: the horse's silks, number and name.
ArtPicture DrawResultRows() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 5; ++cel) {
    const int32_t horse = 4 - cel;
    Canvas c(200, 16);
    Badge(c, horse, 2, 1, 16, 14);
    char n[40];
    std::snprintf(n, sizeof n, "%d   %s", horse + 1, kSilks[horse].name);
    c.SetColour(0xffe04a);
    c.TextPath(house::kSansBold, 11, 26, 12, n);
    cairo_fill(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

#define STRETCH(h)                                                                                   \
  ArtPictureEntry(kHorseView[h][0], "Horse " #h " galloping on the backstretch", {1, 81, 0, 0},      \
                  DrawStretchHorse<h, 0>),                                                           \
      ArtPictureEntry(kHorseView[h][1], "Horse " #h " galloping round the turn", {1, 76, 0, 0},      \
                      DrawStretchHorse<h, 1>),                                                       \
      ArtPictureEntry(kHorseView[h][2], "Horse " #h " galloping down the home stretch", {1, 46, 0, 0}, \
                      DrawStretchHorse<h, 2>),                                                       \
      ArtPictureEntry(kHorseView[h][3], "Horse " #h " in the photo of the finish", {1, 16, 0, 0}, DrawPhotoHorse<h>)

const ArtEntry kHorseFigures[] = {
    STRETCH(0),
    STRETCH(1),
    STRETCH(2),
    STRETCH(3),
    STRETCH(4),
    ArtPictureEntry(kMarkerView, "Standings markers: each horse, plain and carrying a bet", {1, 10, kMarkerW, kMarkerH},
                    DrawMarkers),
    ArtPictureEntry(kBetIndicatorView, "Odds board: the silks of a horse bet on", {1, 5, 22, 15}, DrawBetIndicators),
    ArtPictureEntry(kPlaceView, "Results: the winner's rosette", {1, 5, 140, 120}, DrawPlaceBadge<0>),
    ArtPictureEntry(kPlaceView + 1, "Results: the second's rosette", {1, 5, 140, 120}, DrawPlaceBadge<1>),
    ArtPictureEntry(kPlaceView + 2, "Results: the third's rosette", {1, 5, 140, 120}, DrawPlaceBadge<2>),
    ArtPictureEntry(kResultRowView, "Results: a horse's row", {1, 5, 200, 16}, DrawResultRows),
};

}  // namespace

ART_CATALOGUE(horsefigures, kHorseFigures);
