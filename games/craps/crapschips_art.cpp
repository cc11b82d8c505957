// Art catalogue of what lies on the craps table besides the layout: the chips
// of the bets (view 4006), the Buy and Lay buttons on Buy and Lay stakes, the
// win, return and lose markers, the ON/OFF puck, the shooter's mark, the odds
// pointer and the "done" tag of internet play.

#include <cmath>
#include <string>

#include "games/craps/CrapsResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void Label(Canvas& c, const char* face, double size, double cx, double baseline, const std::string& text,
           uint32_t colour) {
  cairo_new_path(c.cr());
  c.TextPath(face, size, cx - Canvas::TextWidth(face, size, text) / 2, baseline, text);
  c.SetColour(colour);
  cairo_fill(c.cr());
}

// --- chips --------------------------------------------------------------------

// Chips lie flat on the felt, seen from the players' side: an ellipse with two
// pixels of edge, so that a stack stepping 2 pixels up reads as a column.
constexpr int32_t kChipW = 18, kChipH = 14;
constexpr double kChipRx = 8, kChipRy = 5, kChipEdge = 2.5;
constexpr int32_t kChipOffsetX = -9, kChipOffsetY = -7;

struct Denomination {
  int32_t value;
  uint32_t colour;
  uint32_t spots;
};

// $1 first, as the chip cels run (three faces per denomination).
constexpr Denomination kDenominations[17] = {
    {1, 0xe8e4da, 0x2a4a9a},          {5, 0xc0141e, 0xf8f4ec},        {10, 0x1d4fb0, 0xf8f4ec},
    {25, 0x16803a, 0xf8f4ec},         {50, 0xe07a10, 0xf8f4ec},       {100, 0x1c1c1c, 0xf8f4ec},
    {500, 0x6a2b9a, 0xf6d44a},        {1000, 0xe9c21a, 0x6a3a06},     {5000, 0x8a5a32, 0xf8f4ec},
    {10000, 0x5ab4e0, 0x0c2a58},      {25000, 0xe870a8, 0xf8f4ec},    {50000, 0x0f8a8a, 0xf8f4ec},
    {100000, 0xc8a040, 0x3a2404},     {500000, 0x9a1040, 0xf6d44a},   {1000000, 0x30343c, 0xe8c24a},
    {10000000, 0xb8bcc4, 0x7a1010},   {100000000, 0xf0d878, 0x1a1a8a},
};

void DrawFlatChip(Canvas& c, const Denomination& d, int32_t face) {
  cairo_t* cr = c.cr();
  const double cx = kChipW / 2.0, cy = kChipRy + 1.5;
  // The edge: the lower half of the chip's side, darker, with the edge spots.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + kChipEdge);
  cairo_scale(cr, kChipRx, kChipRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(MixColour(d.colour, 0x000000, 0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, cx - kChipRx, cy, 2 * kChipRx, kChipEdge);
  c.SetColour(MixColour(d.colour, 0x000000, 0.3));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = cx - kChipRx * 0.75 + i * kChipRx * 0.75 + (face - 1) * 1.2;
    cairo_rectangle(cr, x - 1, cy + 0.8, 2, kChipEdge + 1.5);
  }
  c.SetColour(d.spots, 0.85);
  cairo_fill(cr);
  // The top face.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, kChipRx, kChipRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetRadial(cx - 3, cy - 2.5, kChipRx * 1.4,
              {{0.0, MixColour(d.colour, 0xffffff, 0.35)}, {0.7, d.colour}, {1.0, MixColour(d.colour, 0x000000, 0.25)}});
  cairo_fill(cr);
  // Six edge spots round the rim, turned a little per face.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + face * 0.35;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, kChipRx, kChipRy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.98, a - 0.22, a + 0.22);
    cairo_arc_negative(cr, 0, 0, 0.7, a + 0.22, a - 0.22);
    cairo_close_path(cr);
    cairo_restore(cr);
    c.SetColour(d.spots, 0.95);
    cairo_fill(cr);
  }
  // The inlay.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, kChipRx * 0.55, kChipRy * 0.55);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(MixColour(d.spots, d.colour, 0.25));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, kChipRx, kChipRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_line_width(cr, 0.8);
  c.SetColour(MixColour(d.colour, 0x000000, 0.6), 0.9);
  cairo_stroke(cr);
}

ArtPicture DrawChips() {
  ArtPicture p;
  for (const Denomination& d : kDenominations) {
    for (int32_t face = 0; face < 3; ++face) {
      Canvas c(kChipW, kChipH);
      DrawFlatChip(c, d, face);
      p.Add(c.ToImage(), kChipOffsetX, kChipOffsetY);
    }
  }
  return p;
}

// --- markers on the stakes -----------------------------------------------------

// A small round button lying on top of a stack (drawn at the chip's place).
void DrawButton(Canvas& c, uint32_t face, uint32_t ink, const char* text, double size) {
  cairo_t* cr = c.cr();
  const double cx = c.Width() / 2.0, cy = c.Height() / 2.0 - 1;
  const double rx = c.Width() / 2.0 - 1, ry = c.Height() / 2.0 - 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 1.5);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(0x000000, 0.5);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetRadial(cx - rx * 0.3, cy - ry * 0.4, rx * 1.3, {{0.0, MixColour(face, 0xffffff, 0.4)}, {1.0, face}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  c.SetColour(MixColour(face, 0x000000, 0.55));
  cairo_stroke(cr);
  Label(c, kSansBold, size, cx, cy + size * 0.36, text, ink);
}

ArtPicture DrawMarker(uint32_t face, uint32_t ink, const char* text, int32_t w, int32_t h, int32_t dx, int32_t dy,
                      double size) {
  Canvas c(w, h);
  DrawButton(c, face, ink, text, size);
  ArtPicture p;
  p.Add(c.ToImage(), dx, dy);
  return p;
}

// Buy and Lay buttons sit beside the top chip (at its x + 2).
ArtPicture DrawBuyMarker() { return DrawMarker(0xf6d44a, 0x201000, "BUY", 20, 11, -4, -6, 6.5); }
ArtPicture DrawLayMarker() { return DrawMarker(0x1c1c1c, 0xf6d44a, "LAY", 20, 11, -4, -6, 6.5); }

// Result markers: one step above the stack.
ArtPicture DrawResultMarker(uint32_t face, uint32_t ink, const char* text) {
  Canvas c(24, 13);
  DrawButton(c, face, ink, text, 7);
  ArtPicture p;
  p.Add(c.ToImage(), -12, -8);
  return p;
}
ArtPicture DrawWinMarker() { return DrawResultMarker(0x2fbf4a, 0xffffff, "WIN"); }
ArtPicture DrawReturnMarker() { return DrawResultMarker(0x3a78d8, 0xffffff, "PUSH"); }
ArtPicture DrawLoseMarker() { return DrawResultMarker(0xd02028, 0xffffff, "LOSE"); }

// --- the puck ------------------------------------------------------------------

// The puck's centre lies 9 right of and 11 above its position, on the top of
// the number's box (or of its own box when OFF).
constexpr int32_t kPuckSize = 30;
constexpr int32_t kPuckOffsetX = 9 - kPuckSize / 2, kPuckOffsetY = -11 - kPuckSize / 2;

void DrawPuckFace(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  const double cx = kPuckSize / 2.0, cy = kPuckSize / 2.0, r = kPuckSize / 2.0 - 2.5;
  Circle(cr, cx + 1.2, cy + 1.8, r);
  c.SetColour(0x000000, 0.5);
  cairo_fill(cr);
  // The edge and the face.
  Circle(cr, cx, cy, r);
  c.SetColour(on ? 0x9a9a9a : 0x050505);
  cairo_fill(cr);
  Circle(cr, cx, cy - 0.8, r - 1.2);
  c.SetRadial(cx - 4, cy - 5, r * 1.4,
              on ? std::initializer_list<ColourStop>{{0.0, 0xffffff}, {1.0, 0xd4d2cc}}
                 : std::initializer_list<ColourStop>{{0.0, 0x4a4a4a}, {1.0, 0x0c0c0c}});
  cairo_fill(cr);
  Circle(cr, cx, cy - 0.8, r - 3.5);
  cairo_set_line_width(cr, 1);
  c.SetColour(on ? 0x1a1a1a : 0xf0f0f0, 0.6);
  cairo_stroke(cr);
  Label(c, kSansBold, on ? 11 : 9.5, cx, cy + 3.2, on ? "ON" : "OFF", on ? 0x101010 : 0xffffff);
}

ArtPicture DrawPuck() {
  ArtPicture p;
  for (bool on : {true, false}) {
    Canvas c(kPuckSize, kPuckSize);
    DrawPuckFace(c, on);
    p.Add(c.ToImage(), kPuckOffsetX, kPuckOffsetY);
  }
  return p;
}

// --- marks and pointers ------------------------------------------------------

// The shooter's mark: a pair of dice on a gilt tab above the plaque's corner.
ArtPicture DrawShooterMarker() {
  Canvas c(62, 16);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, 61, 15, 4);
  c.SetGradient(0, 0, 0, 16, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(0x3a2204);
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    const double x = 4 + i * 9, y = 3;
    c.RoundedRect(x, y, 8, 8, 1.5);
    c.SetColour(0xffffff);
    cairo_fill(cr);
    Circle(cr, x + 2.5, y + 2.5, 0.9);
    Circle(cr, x + 5.5, y + 5.5, 0.9);
    if (i == 1) Circle(cr, x + 4, y + 4, 0.9);
    c.SetColour(0x101010);
    cairo_fill(cr);
  }
  Label(c, kSansBold, 8.5, 40, 11.5, "SHOOTER", 0x2a1402);
  ArtPicture p;
  p.Add(c.ToImage(), 0, -17);
  return p;
}

// The odds pointer: a gold ring with an arrow that flashes round the chips
// where the odds go (it is centred on the stake by its own size).
ArtPicture DrawOddsPointer() {
  Canvas c(36, 36);
  cairo_t* cr = c.cr();
  Circle(cr, 18, 20, 11);
  cairo_set_line_width(cr, 3.5);
  c.SetColour(0x000000, 0.45);
  cairo_stroke(cr);
  Circle(cr, 18, 19, 11);
  cairo_set_line_width(cr, 2.5);
  c.SetColour(0xffd23a);
  cairo_stroke(cr);
  // Arrow from the top.
  cairo_move_to(cr, 18, 10);
  cairo_line_to(cr, 12, 2);
  cairo_line_to(cr, 24, 2);
  cairo_close_path(cr);
  c.SetColour(0xffd23a);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(0x3a2204);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// "Done" beside the plaque of a player who has finished betting online.
ArtPicture DrawDoneIndicator() {
  Canvas c(44, 15);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, 43, 14, 7);
  c.SetGradient(0, 0, 0, 15, {{0.0, 0x4fd86a}, {1.0, 0x14802a}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(0x0a3a12);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 7.5);
  cairo_line_to(cr, 9, 11);
  cairo_line_to(cr, 14, 4);
  cairo_set_line_width(cr, 2);
  c.SetColour(0xffffff);
  cairo_stroke(cr);
  Label(c, kSansBold, 9, 28, 11, "DONE", 0xffffff);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtEntry InArchive(ArtEntry e) {
  e.archive = craps::kCrapsArchive;
  return e;
}

const ArtEntry kCrapsChipsArt[] = {
    InArchive(ArtPictureEntry(craps::kChipView, "Craps chips on the felt: three faces for each of 17 denominations, $1 first",
                              {1, 51, kChipW, kChipH}, DrawChips)),
    InArchive(ArtPictureEntry(craps::kBuyMarkerView, "Craps Buy button on a Buy stake", {1, 1, 20, 11}, DrawBuyMarker)),
    InArchive(ArtPictureEntry(craps::kLayMarkerView, "Craps Lay button on a Lay stake", {1, 1, 20, 11}, DrawLayMarker)),
    InArchive(ArtPictureEntry(craps::kWinMarkerView, "Craps result marker: win", {1, 1, 24, 13}, DrawWinMarker)),
    InArchive(ArtPictureEntry(craps::kReturnMarkerView, "Craps result marker: stake returned", {1, 1, 24, 13},
                              DrawReturnMarker)),
    InArchive(ArtPictureEntry(craps::kLoseMarkerView, "Craps result marker: lose", {1, 1, 24, 13}, DrawLoseMarker)),
    InArchive(ArtPictureEntry(craps::kPuckView, "Craps puck: cel 0 ON (white), cel 1 OFF (black)",
                              {1, 2, kPuckSize, kPuckSize}, DrawPuck)),
    InArchive(ArtPictureEntry(craps::kShooterMarkerView, "Craps shooter's mark above his plaque", {1, 1, 62, 16},
                              DrawShooterMarker)),
    InArchive(ArtPictureEntry(craps::kOddsPointerView, "Craps odds pointer: a gold ring and arrow", {1, 1, 36, 36},
                              DrawOddsPointer)),
    InArchive(ArtPictureEntry(craps::kDoneIndicatorView, "Craps 'done betting' tag of internet play", {1, 1, 44, 15},
                              DrawDoneIndicator)),
};

}  // namespace

ART_CATALOGUE(crapschips, kCrapsChipsArt);
