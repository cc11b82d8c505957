// Art catalogue of the poker room: the room (the poker room's navy carpet and
// aubergine panelling, the oval table for eight under its lamp with a padded
// rail, the blue felt and the eight chairs), the cards (faces, and the back in
// the room's blue and gold), the pot's chips in fifteen values and three looks
// each, the dealer button, the three dialogs' panels, the hint highlight and
// the suggestion frame of the play dialog, and the X over a discarded card.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "poker/players/view/SeatLayout.h"
#include "poker/room/PokerRoomArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;
using namespace pokerroom;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kW = 640;
constexpr int32_t kH = 480;

// The poker room's palette (tools/data/ART.md).
constexpr uint32_t kWall = 0x2a1a3a;
constexpr uint32_t kCarpet = 0x18243a;
constexpr uint32_t kFeltBlue = 0x1a4a8a;
constexpr uint32_t kWood = 0x8a5a2a;
constexpr uint32_t kLeather = 0x24161c;
constexpr uint32_t kChairCloth = 0x5a1830;

// The table: an ellipse about the middle of the play area.
constexpr double kTableCx = 320, kTableCy = 222;
constexpr double kFeltRx = 250, kFeltRy = 160;
constexpr double kRail = 22;

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

double Noise(int32_t x, int32_t y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>(h & 0xffff) / 32768.0 - 1.0;
}

void Carpet(Canvas& c) {
  cairo_t* cr = c.cr();
  const Ramp carpet = RampOf(kCarpet);
  c.SetGradient(0, 0, kW, kH, {{0, carpet.base}, {1, carpet.deep}});
  cairo_paint(cr);
  // A woven pattern of small gold-edged diamonds.
  c.SetColour(carpet.lit, 0.35);
  cairo_set_line_width(cr, 1);
  for (int32_t k = -kH; k < kW + kH; k += 28) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kH, kH);
    cairo_move_to(cr, k + kH, 0);
    cairo_line_to(cr, k, kH);
  }
  cairo_stroke(cr);
  c.SetColour(kGoldDark, 0.35);
  for (int32_t y = 14; y < kH; y += 56)
    for (int32_t x = (y / 56 % 2) * 28; x < kW; x += 56) {
      cairo_arc(cr, x, y, 2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  // The aubergine wall along the top: a fluted band under a thin gold bead,
  // with the gold moulding below it (no panels, which would read as frames
  // waiting for something to show).
  const Ramp wall = RampOf(kWall);
  c.SetGradient(0, 0, 0, 26, {{0, wall.shade}, {1, wall.base}});
  cairo_rectangle(cr, 0, 0, kW, 24);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  for (int32_t x = 3; x < kW; x += 6) {
    c.SetColour(kShadeTone, 0.22);
    cairo_move_to(cr, x + 0.5, 7);
    cairo_line_to(cr, x + 0.5, 22);
    cairo_stroke(cr);
    c.SetColour(wall.lit, 0.18);
    cairo_move_to(cr, x + 1.5, 7);
    cairo_line_to(cr, x + 1.5, 22);
    cairo_stroke(cr);
  }
  c.SetColour(kGoldDark, 0.85);
  cairo_rectangle(cr, 0, 4, kW, 1);
  cairo_fill(cr);
  c.SetColour(kGold);
  cairo_rectangle(cr, 0, 24, kW, 2);
  cairo_fill(cr);
  c.SetColour(kShadeTone, 0.5);
  cairo_rectangle(cr, 0, 26, kW, 4);
  cairo_fill(cr);
}

/// A chair seen from above behind a seat: its rounded back and the seat.
void Chair(Canvas& c, double cx, double cy, double angle) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  DrawCastShadow(c, 0, 0, 34, 30, 2);
  const Ramp cloth = RampOf(kChairCloth);
  // The back: a padded arc of the chair's cloth in a wooden frame.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 34, kPi * 1.05, kPi * 1.95);
  cairo_arc_negative(cr, 0, 0, 24, kPi * 1.95, kPi * 1.05);
  cairo_close_path(cr);
  SetLitGradient(c, -34, -34, 68, 24, kWood);
  cairo_fill_preserve(cr);
  c.SetColour(RampOf(kWood).deep);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Ellipse(cr, 0, 4, 28, 22);
  c.SetRadial(-8, -4, 32, {{0, cloth.lit}, {0.6, cloth.base}, {1, cloth.shade}});
  cairo_fill_preserve(cr);
  c.SetColour(cloth.deep);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Buttons of the upholstery.
  for (double bx : {-10.0, 0.0, 10.0}) {
    cairo_arc(cr, bx, 2, 1.5, 0, 2 * kPi);
    c.SetColour(cloth.deep);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Chairs(Canvas& c) {
  // Behind each seat's figure (its seat view is 100 x 84 from the origin).
  static constexpr Spot kOrigins[8] = {{14, 30}, {218, 30}, {530, 30}, {530, 170},
                                       {530, 310}, {321, 310}, {14, 310}, {14, 170}};
  for (const Spot& o : kOrigins) {
    const double cx = o.x + 50, cy = o.y + 42;
    Chair(c, cx, cy, std::atan2(cy - kTableCy, cx - kTableCx) + kPi / 2);
  }
}

void Table(Canvas& c) {
  cairo_t* cr = c.cr();
  // The table's shadow on the carpet, then the wooden apron and the padded rail.
  DrawCastShadow(c, kTableCx, kTableCy, kFeltRx + kRail + 6, kFeltRy + kRail + 6, 3);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx + kRail + 5, kFeltRy + kRail + 5);
  SetLitGradient(c, kTableCx - kFeltRx - kRail, kTableCy - kFeltRy - kRail, 2 * (kFeltRx + kRail),
                 2 * (kFeltRy + kRail), kWood);
  cairo_fill_preserve(cr);
  DrawShine(c, 1.5);
  cairo_new_path(cr);
  const Ramp leather = RampOf(kLeather);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx + kRail, kFeltRy + kRail);
  c.SetRadial(kTableCx - 60, kTableCy - 80, kFeltRx + kRail + 80,
              {{0, leather.shine}, {0.55, leather.lit}, {0.8, leather.base}, {1, leather.deep}});
  cairo_fill_preserve(cr);
  DrawShine(c, 2, 0.3);
  cairo_new_path(cr);
  // The rail's stitching.
  c.SetColour(leather.shine, 0.5);
  cairo_set_line_width(cr, 0.8);
  const double dashes[] = {3, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx + kRail / 2, kFeltRy + kRail / 2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The felt, lit by the lamp over the middle, with its weave.
  const Ramp felt = RampOf(kFeltBlue);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx, kFeltRy);
  c.SetRadial(kTableCx - 30, kTableCy - 40, kFeltRx * 1.05,
              {{0, felt.lit}, {0.45, felt.base}, {0.85, felt.shade}, {1, felt.deep}});
  cairo_fill(cr);
  cairo_save(cr);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx, kFeltRy);
  cairo_clip(cr);
  for (int32_t y = 40; y < 400; y += 2)
    for (int32_t x = 60; x < 580; x += 2) {
      const double n = Noise(x, y);
      if (std::fabs(n) < 0.4) continue;
      c.SetColour(n > 0 ? 0xffffff : 0x000000, 0.03);
      cairo_rectangle(cr, x, y, 2, 2);
      cairo_fill(cr);
    }
  // The rail's shadow falling on the felt's lower right edge.
  Ellipse(cr, kTableCx + 3, kTableCy + 4, kFeltRx, kFeltRy);
  Ellipse(cr, kTableCx - 2, kTableCy - 3, kFeltRx - 10, kFeltRy - 10);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  c.SetColour(kShadeTone, 0.35);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
  // The printed betting line, the room's name above the pot's text, and the
  // table's rules under the game's name (the table's texts stand at the
  // middle of the felt, clear of every seat's cards and figure).
  c.SetColour(kGoldLight, 0.55);
  cairo_set_line_width(cr, 1.5);
  Ellipse(cr, kTableCx, kTableCy, kFeltRx - 46, kFeltRy - 40);
  cairo_stroke(cr);
  DrawGildedText(c, kSerifBoldItalic, 17, kTableCx, kTableCy - 48, "Tavlo Poker Room", true, 1.1);
  cairo_new_path(cr);
  const std::string line = "Fixed limit  \xB7  Table stakes  \xB7  Cards speak";
  const double w = Canvas::TextWidth(kSans, 9, line);
  c.TextPath(kSans, 9, kTableCx - w / 2, kTableCy + 10, line);
  c.SetColour(felt.shine, 0.6);
  cairo_fill(cr);
}

/// The lamp's warm pool over the table, brightest at its middle.
void LampLight(Canvas& c) {
  cairo_t* cr = c.cr();
  c.SetRadial(kTableCx - 20, kTableCy - 30, 320, {{0, kLampTone, 0.16}, {0.5, 0xffe6a0, 0.07}, {1, 0x000000, 0}});
  cairo_paint(cr);
  c.SetRadial(kW, kH, 420, {{0, kShadeTone, 0.35}, {1, kShadeTone, 0}});
  cairo_paint(cr);
}

ArtPicture DrawRoom() {
  Canvas c(kW, kH);
  Carpet(c);
  Chairs(c);
  Table(c);
  LampLight(c);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the cards --------------------------------------------------------------------------------

constexpr uint32_t kRed = 0xc8141e;
constexpr uint32_t kBlack = 0x141414;
const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// The table's suits by index: spades, clubs, diamonds, hearts.
constexpr int32_t kSuits[4] = {kSuitSpades, kSuitClubs, kSuitDiamonds, kSuitHearts};

void Suit(cairo_t* cr, int32_t suit, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_new_path(cr);
  SuitPath(cr, suit, size);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CardEdge(Canvas& c) {
  c.RoundedRect(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 3);
  c.SetColour(0x3a3a3a, 0.9);
  cairo_set_line_width(c.cr(), 1);
  cairo_stroke(c.cr());
}

RgbaImage CardFace(int32_t rank, int32_t suitIndex) {
  Canvas c(kCardWidth, kCardHeight);
  cairo_t* cr = c.cr();
  const int32_t suit = kSuits[suitIndex];
  const uint32_t ink = suit == kSuitDiamonds || suit == kSuitHearts ? kRed : kBlack;
  c.RoundedRect(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 3);
  c.SetGradient(0, 0, kCardWidth, kCardHeight, {{0, 0xffffff}, {1, 0xece8de}});
  cairo_fill(cr);
  // The index in the left strip, which shows when the cards overlap.
  c.SetColour(ink);
  cairo_new_path(cr);
  const double iw = Canvas::TextWidth(kSansBold, rank == 9 ? 9 : 11, kRanks[rank]);
  c.TextPath(kSansBold, rank == 9 ? 9 : 11, 7 - iw / 2, 12, kRanks[rank]);
  cairo_fill(cr);
  Suit(cr, suit, 7, 19, 7);
  if (rank >= 10) {
    // A court card: a framed gold panel, a crown over the letter.
    c.RoundedRect(14, 5, kCardWidth - 19, kCardHeight - 10, 2);
    c.SetGradient(0, 5, 0, kCardHeight - 5, {{0, 0xdfe8fb}, {1, 0xa8bce6}});
    cairo_fill_preserve(cr);
    c.SetColour(ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double mid = 14 + (kCardWidth - 19) / 2.0;
    cairo_move_to(cr, mid - 6, 17);
    cairo_line_to(cr, mid - 6, 11);
    cairo_line_to(cr, mid - 3, 14);
    cairo_line_to(cr, mid, 9);
    cairo_line_to(cr, mid + 3, 14);
    cairo_line_to(cr, mid + 6, 11);
    cairo_line_to(cr, mid + 6, 17);
    cairo_close_path(cr);
    c.SetColour(kGold);
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDark);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    const double lw = Canvas::TextWidth(kSerifBold, 17, kRanks[rank]);
    c.TextPath(kSerifBold, 17, mid - lw / 2, 35, kRanks[rank]);
    c.SetColour(ink);
    cairo_fill(cr);
    Suit(cr, suit, mid, 43, 8);
  } else {
    c.SetColour(ink);
    Suit(cr, suit, kCardWidth / 2.0 + 4, kCardHeight / 2.0, rank == 0 ? 20 : 15);
    cairo_new_path(cr);
    const double w = Canvas::TextWidth(kSansBold, 9, kRanks[rank]);
    c.TextPath(kSansBold, 9, kCardWidth / 2.0 + 4 - w / 2, kCardHeight - 6, kRanks[rank]);
    cairo_fill(cr);
  }
  CardEdge(c);
  return c.ToImage();
}

RgbaImage CardBack() {
  Canvas c(kCardWidth, kCardHeight);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 3);
  c.SetColour(0xf6f2e8);
  cairo_fill(cr);
  const Ramp blue = RampOf(0x1c3f8a);
  c.RoundedRect(3, 3, kCardWidth - 6, kCardHeight - 6, 2);
  c.SetGradient(0, 0, kCardWidth, kCardHeight, {{0, blue.lit}, {1, blue.shade}});
  cairo_fill(cr);
  cairo_save(cr);
  c.RoundedRect(3, 3, kCardWidth - 6, kCardHeight - 6, 2);
  cairo_clip(cr);
  c.SetColour(kGoldLight, 0.4);
  cairo_set_line_width(cr, 0.7);
  for (int32_t k = -kCardHeight; k < kCardWidth + kCardHeight; k += 4) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kCardHeight, kCardHeight);
    cairo_move_to(cr, k + kCardHeight, 0);
    cairo_line_to(cr, k, kCardHeight);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // A gold medallion with a diamond in the middle.
  cairo_arc(cr, kCardWidth / 2.0, kCardHeight / 2.0, 9, 0, 2 * kPi);
  c.SetColour(blue.deep);
  cairo_fill_preserve(cr);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  c.SetColour(kGoldLight);
  Suit(cr, kSuitDiamonds, kCardWidth / 2.0, kCardHeight / 2.0, 9);
  CardEdge(c);
  return c.ToImage();
}

ArtPicture DrawCards() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kCardCels; ++cel) p.Add(cel < 52 ? CardFace(cel % 13, cel / 13) : CardBack());
  return p;
}

// --- chips and the dealer button --------------------------------------------------------------------

/// The chip colours by value, as the casino's racks show them.
constexpr uint32_t kChipColours[15] = {0xe8e4da, 0xb3121f, 0x1c4fb0, 0x16803a, 0xe08a1a, 0x1a1a1a, 0x6a1a8a,
                                       0xd9a520, 0x9a5a2a, 0x2a8a8a, 0xc02a7a, 0x4a4a9a, 0x7a0e1e, 0x2a2a2a,
                                       0xc9ccd2};

/// A chip lying on the felt seen from the players' height: its top and its edge.
RgbaImage PotChip(int32_t value, int32_t look) {
  Canvas c(kPotChipWidth, kPotChipHeight);
  cairo_t* cr = c.cr();
  const Ramp ramp = RampOf(kChipColours[value]);
  const double cx = kPotChipWidth / 2.0 - 1, rx = kPotChipWidth / 2.0 - 2, ry = 4.5;
  Ellipse(cr, cx + 1.5, 9.5, rx, ry);
  c.SetColour(kShadeTone, kShadowAlpha);
  cairo_fill(cr);
  // The edge, with its white inserts.
  cairo_rectangle(cr, cx - rx, 5.5, 2 * rx, 3);
  c.SetColour(ramp.shade);
  cairo_fill(cr);
  Ellipse(cr, cx, 8.5, rx, ry);
  c.SetColour(ramp.shade);
  cairo_fill(cr);
  c.SetColour(0xffffff, 0.8);
  for (int32_t k = 0; k < 3; ++k) {
    const double x = cx - rx + 3 + k * (2 * rx - 6) / 2 + (look - 1) * 1.5;
    cairo_rectangle(cr, x - 1, 7, 2, 3);
  }
  cairo_fill(cr);
  // The top: lit, with the inlay ring and spots turned by the look.
  Ellipse(cr, cx, 5.5, rx, ry);
  SetLitGradient(c, cx - rx, 1, 2 * rx, 2 * ry, ramp.base);
  cairo_fill_preserve(cr);
  DrawShine(c, 1, 0.4);
  cairo_new_path(cr);
  for (int32_t k = 0; k < 6; ++k) {
    const double a = k * kPi / 3 + look * 0.35;
    Ellipse(cr, cx + (rx - 1.5) * std::cos(a), 5.5 + (ry - 1) * std::sin(a), 1.4, 0.8);
    c.SetColour(0xffffff, 0.85);
    cairo_fill(cr);
  }
  Ellipse(cr, cx, 5.5, rx - 3.5, ry - 1.6);
  c.SetColour(0xffffff, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  return c.ToImage();
}

ArtPicture DrawPotChips() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kPotChipCels; ++cel) p.Add(PotChip(cel / kPotChipLooks, cel % kPotChipLooks));
  return p;
}

ArtPicture DrawDealerButton() {
  constexpr int32_t s = kDealerButtonSize;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  DrawCastShadow(c, s / 2.0, s / 2.0, s / 2.0 - 2, s / 2.0 - 2, 0.7);
  cairo_arc(cr, s / 2.0 - 1, s / 2.0 - 1, s / 2.0 - 2, 0, 2 * kPi);
  SetLitRadial(c, s / 2.0 - 1, s / 2.0 - 1, s / 2.0 - 2, 0xf4f1ea);
  cairo_fill_preserve(cr);
  c.SetColour(0x6a665c);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, s / 2.0 - 1, s / 2.0 - 1, s / 2.0 - 5, 0, 2 * kPi);
  c.SetColour(kBurgundy, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  const double w = Canvas::TextWidth(kSansBold, 6.5, "DEALER");
  c.TextPath(kSansBold, 6.5, s / 2.0 - 1 - w / 2, s / 2.0 + 1.5, "DEALER");
  c.SetColour(kBurgundy);
  cairo_fill(cr);
  DrawGlint(c, s / 2.0 - 6, s / 2.0 - 7, 1.5);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the result markers -------------------------------------------------------------------------------

/// A ribbon badge with its word: the winner's gold, a split's silver, the
/// winnings' green.
ArtPicture DrawMarker(uint32_t colour, const char* word) {
  Canvas c(kMarkerWidth, kMarkerHeight);
  cairo_t* cr = c.cr();
  const Ramp ramp = RampOf(colour);
  DrawCastShadow(c, kMarkerWidth / 2.0, kMarkerHeight / 2.0, kMarkerWidth / 2.0 - 4, kMarkerHeight / 2.0 - 4, 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 1, 2);
  cairo_line_to(cr, kMarkerWidth - 3, 2);
  cairo_line_to(cr, kMarkerWidth - 8, kMarkerHeight / 2.0);
  cairo_line_to(cr, kMarkerWidth - 3, kMarkerHeight - 3);
  cairo_line_to(cr, 1, kMarkerHeight - 3);
  cairo_line_to(cr, 6, kMarkerHeight / 2.0);
  cairo_close_path(cr);
  SetLitGradient(c, 0, 2, kMarkerWidth, kMarkerHeight - 4, ramp.base);
  cairo_fill_preserve(cr);
  DrawShine(c, 1);
  c.SetColour(ramp.deep);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  const double w = Canvas::TextWidth(kSansBold, 9, word);
  c.TextPath(kSansBold, 9, (kMarkerWidth - 2) / 2.0 - w / 2, 12.5, word);
  c.SetColour(ramp.deep);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawWinnerMarker() { return DrawMarker(kGold, "WINNER"); }
ArtPicture DrawSplitMarker() { return DrawMarker(0xc8c8d8, "SPLIT"); }
ArtPicture DrawWinningsMarker() { return DrawMarker(0x3aa05a, "WINS"); }

/// The marks over the cards that make the hand: three cels (the high hand's
/// gold, the low hand's green, a pair's blue) for the pairs' marker and the
/// triple's; a small lit bead on the card's index strip.
ArtPicture DrawCardMarker(bool triple) {
  static constexpr uint32_t kBeads[3] = {kGold, 0x2a9a4a, 0x2a62c8};
  ArtPicture p;
  for (int32_t cel = 0; cel < 3; ++cel) {
    Canvas c(8, 8);
    cairo_t* cr = c.cr();
    const uint32_t colour = triple && cel == 2 ? 0xc8202a : kBeads[cel];
    cairo_arc(cr, 3.8, 3.8, 3.2, 0, 2 * kPi);
    SetLitRadial(c, 3.8, 3.8, 3.2, colour);
    cairo_fill_preserve(cr);
    c.SetColour(RampOf(colour).deep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    DrawGlint(c, 2.8, 2.6, 0.8);
    p.Add(c.ToImage());
  }
  return p;
}
ArtPicture DrawPairMarker() { return DrawCardMarker(false); }
ArtPicture DrawTripleMarker() { return DrawCardMarker(true); }

// --- the dialogs ------------------------------------------------------------------------------------------

template <int32_t W, int32_t H>
ArtPicture DrawPanel() {
  Canvas c(W, H);
  DrawDialogPanel(c, true, 20);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The play dialog: the panel with a recessed strip where the amounts stand.
ArtPicture DrawPlayPanel() {
  Canvas c(kPlayDialogWidth, kPlayDialogHeight);
  DrawDialogPanel(c, true, 20);
  for (int32_t y : {42, 74}) c.Bevel(83, y, 86, 19, 1, kShadow, kHighlight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The discard dialog: the panel with a sunken felt tray under the five cards.
ArtPicture DrawDiscardPanel() {
  Canvas c(kDiscardDialogWidth, kDiscardDialogHeight);
  cairo_t* cr = c.cr();
  DrawDialogPanel(c, true, 20);
  c.RoundedRect(kDiscardTrayInset, 36, kDiscardDialogWidth - 2 * kDiscardTrayInset, 116, 4);
  const Ramp felt = RampOf(kFeltBlue);
  c.SetGradient(0, 36, 0, 152, {{0, felt.shade}, {1, felt.base}});
  cairo_fill(cr);
  c.Bevel(kDiscardTrayInset, 36, kDiscardDialogWidth - 2 * kDiscardTrayInset, 116, 1, kShadow, kHighlight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The hint's glow over a push button: a gold ring inside the button's edge.
ArtPicture DrawHintHighlight() {
  Canvas c(60, 21);
  cairo_t* cr = c.cr();
  c.RoundedRect(1, 1, 58, 19, 3);
  c.SetColour(0xffe070, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  c.RoundedRect(3, 3, 54, 15, 2);
  c.SetColour(0xfff4b0, 0.18);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The frame round the suggested button: a thin gilt line.
ArtPicture DrawSuggestionFrame() {
  Canvas c(66, 27);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.75, 0.75, 64.5, 25.5, 4);
  c.SetGradient(0, 0, 66, 27, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The X over a card marked for discard: two red brush strokes with a shadow.
ArtPicture DrawDiscardMark() {
  Canvas c(30, kCardHeight);
  Canvas art(30, kCardHeight);
  cairo_t* cr = art.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  art.SetGradient(0, 0, 30, kCardHeight, {{0, 0xe8303a}, {1, 0x9a0c16}});
  cairo_move_to(cr, 5, 10);
  cairo_line_to(cr, 25, 44);
  cairo_move_to(cr, 25, 10);
  cairo_line_to(cr, 5, 44);
  cairo_stroke(cr);
  PaintWithShadow(c, art, 0.7);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The hand captions: the table captions' white letters with their black
/// outline, narrowed so that "Straight Flush" reads on one line between two
/// plaques.
FontSpec HandCaptionFont() {
  FontSpec s;
  s.glyphPicture = kHandCaptionGlyphs;
  s.face = kSansBold;
  s.size = 13;
  s.widthScale = 0.86;
  s.top = 0xffffff;
  s.bottom = 0xe0e0e0;
  s.outline = 1;
  s.outlineColour = 0x000000;
  return s;
}

const ArtEntry kPokerTableArt[] = {
    ArtFontEntry(poker::kHandCaptionFont, "Poker hand captions: narrowed table captions, white with a black outline",
                 HandCaptionFont()),
    ArtPictureEntry(kRoomPicture, "Poker room: the table for eight under its lamp, blue felt, padded rail, chairs",
                    {1, 1, kW, kH}, DrawRoom),
    ArtPictureEntry(100001, "Poker cards: 52 faces by number, the back in cels 52 and 53",
                    {1, kCardCels, kCardWidth, kCardHeight}, DrawCards),
    ArtPictureEntry(kPotChipPicture, "Poker pot chips: fifteen values, three looks each",
                    {1, kPotChipCels, kPotChipWidth, kPotChipHeight}, DrawPotChips),
    ArtPictureEntry(kDealerButtonPicture, "Poker dealer button", {1, 1, kDealerButtonSize, kDealerButtonSize},
                    DrawDealerButton),
    ArtPictureEntry(kWinnerMarkerPicture, "Poker winner's marker beside the plaque",
                    {1, 1, kMarkerWidth, kMarkerHeight}, DrawWinnerMarker),
    ArtPictureEntry(kSplitMarkerPicture, "Poker split pot marker beside the plaque", {1, 1, kMarkerWidth, kMarkerHeight},
                    DrawSplitMarker),
    ArtPictureEntry(kWinningsMarkerPicture, "Poker winnings marker beside the plaque",
                    {1, 1, kMarkerWidth, kMarkerHeight}, DrawWinningsMarker),
    ArtPictureEntry(poker::kPairCardMarkerPicture, "Poker card marker of the pairs: high, low and pair beads", {1, 3, 8, 8}, DrawPairMarker),
    ArtPictureEntry(poker::kTripleCardMarkerPicture, "Poker card marker of a triple", {1, 3, 8, 8}, DrawTripleMarker),
    ArtPictureEntry(kDiscardDialogPicture, "Poker discard dialog panel with its card tray",
                    {1, 1, kDiscardDialogWidth, kDiscardDialogHeight}, DrawDiscardPanel),
    ArtPictureEntry(kPlayDialogPicture, "Poker play dialog panel", {1, 1, kPlayDialogWidth, kPlayDialogHeight},
                    DrawPlayPanel),
    ArtPictureEntry(kDealDialogPicture, "Poker deal dialog panel", {1, 1, kDealDialogWidth, kDealDialogHeight},
                    DrawPanel<kDealDialogWidth, kDealDialogHeight>),
    ArtPictureEntry(kHintHighlightPicture, "Poker hint highlight over the suggested button", {1, 1, 60, 21},
                    DrawHintHighlight),
    ArtPictureEntry(kSuggestionFramePicture, "Poker suggestion frame round a betting button", {1, 1, 66, 27},
                    DrawSuggestionFrame),
    ArtPictureEntry(kDiscardMarkPicture, "Poker discard mark: a red X over the card", {1, 1, 30, kCardHeight},
                    DrawDiscardMark),
};

}  // namespace

ART_CATALOGUE(poker_table, kPokerTableArt);
