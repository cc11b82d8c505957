// Art catalogue of the pai gow table: the room (a carpeted salon, the kidney
// table with its padded rail and green felt, the dealer seated behind the
// straight edge, the four places and the house's place printed on the felt),
// the printed title over the felt, the deck with its riffle, the bet spots'
// click areas, the first-deal marker (a pair of dice beside the place dealt
// first), the banker's puck, and the result and hint markers of the cards.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "games/paigow/PaigowResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"
#include "tools/data/PersonFigure.h"

namespace {

using namespace house;
using paigow::Anchor;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kW = 640;
constexpr int32_t kH = 480;

constexpr uint32_t kFeltGreen = 0x0f6b3a;
constexpr uint32_t kFeltDeep = 0x06401f;
constexpr uint32_t kPrintGold = 0xe9c463;
constexpr uint32_t kPrintWhite = 0xf4efd8;
constexpr uint32_t kLeather = 0x2b1510;
constexpr uint32_t kLeatherLight = 0x5a2e22;
constexpr uint32_t kWood = 0x7a4620;
constexpr uint32_t kWoodLight = 0xc07f40;

// The table: the felt is an ellipse about (320, 60), cut by the dealer's edge.
constexpr double kTableCx = 320, kTableCy = 72;
constexpr double kFeltRx = 330, kFeltRy = 330;
constexpr double kRail = 30;
constexpr double kDealerEdgeY = 72;

/// The places' boxes on the felt (where the flat cards lie), and the spots.
struct Box {
  double x, y, w, h;
};
constexpr Box kPlaceBoxes[5] = {
    {2, 80, 156, 66}, {153, 265, 156, 66}, {324, 265, 156, 66}, {474, 80, 156, 66}, {236, 80, 156, 66}};
constexpr double kSpotRx = 26, kSpotRy = 17;

double Noise(int32_t x, int32_t y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0 - 0.5;
}

void TablePath(cairo_t* cr, double grow) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kTableCx, kTableCy);
  cairo_scale(cr, kFeltRx + grow, kFeltRy + grow);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void Carpet(Canvas& c) {
  cairo_t* cr = c.cr();
  c.SetGradient(0, 0, 0, kH, {{0, 0x2a0a12}, {1, 0x14050a}});
  cairo_paint(cr);
  // A woven diamond pattern in the carpet.
  c.SetColour(0x4a1420, 0.35);
  cairo_set_line_width(cr, 1);
  for (int32_t k = -kH; k < kW + kH; k += 24) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kH, kH);
    cairo_move_to(cr, k + kH, 0);
    cairo_line_to(cr, k, kH);
  }
  cairo_stroke(cr);
  c.SetColour(kGoldDark, 0.25);
  for (int32_t k = -kH; k < kW + kH; k += 96) {
    for (int32_t y = 12; y < kH; y += 96) {
      cairo_arc(cr, k + y, y, 2.5, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

void DrawDealer(Canvas& c) {
  figure::Person dealer;
  dealer.skin = 0xd9a57e;
  dealer.hair = 0x1c1410;
  dealer.hairStyle = figure::Hair::SlickedBack;
  dealer.clothes = figure::Clothes::Tuxedo;
  dealer.cloth = 0x151518;
  dealer.shirt = 0xf6f4ee;
  dealer.tie = 0x7a0c18;
  dealer.bowTie = true;
  dealer.age = 0.35;
  dealer.build = 34;
  figure::Pose pose;
  pose.lookX = 0;
  pose.lookDown = 0.4;
  const RgbaImage img = figure::Seated(dealer, pose);
  // Cairo paints premultiplied native-endian ARGB; the figure is straight RGBA.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int32_t stride = cairo_image_surface_get_stride(s);
  for (int32_t y = 0; y < img.height; ++y)
    for (int32_t x = 0; x < img.width; ++x) {
      const uint8_t* px = img.At(x, y);
      const uint32_t a = px[3];
      const uint32_t argb = (a << 24) | ((px[0] * a / 255) << 16) | ((px[1] * a / 255) << 8) | (px[2] * a / 255);
      *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = argb;
    }
  cairo_surface_mark_dirty(s);
  cairo_t* cr = c.cr();
  constexpr double kScale = 1.0;
  cairo_save(cr);
  cairo_translate(cr, kTableCx - img.width * kScale / 2, kDealerEdgeY + 4 - img.height * kScale);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

void Felt(Canvas& c) {
  cairo_t* cr = c.cr();
  // The padded rail.
  TablePath(cr, kRail);
  c.SetRadial(kTableCx, kTableCy, kFeltRy + kRail, {{0.85, kLeatherLight}, {0.93, kLeather}, {1, 0x120806}});
  cairo_fill(cr);
  TablePath(cr, 4);
  c.SetColour(kWood);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  TablePath(cr, 4);
  c.SetColour(kWoodLight, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The felt with its weave and a light over the middle.
  TablePath(cr, 0);
  c.SetRadial(kTableCx, 190, 380, {{0, 0x1c8a4c}, {0.55, kFeltGreen}, {1, kFeltDeep}});
  cairo_fill(cr);
  cairo_save(cr);
  TablePath(cr, 0);
  cairo_clip(cr);
  for (int32_t y = 0; y < kH; y += 2)
    for (int32_t x = 0; x < kW; x += 2) {
      const double n = Noise(x, y);
      if (std::fabs(n) < 0.38) continue;
      c.SetColour(n > 0 ? 0xffffff : 0x000000, 0.035);
      cairo_rectangle(cr, x, y, 2, 2);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  // The wall behind the dealer: wood panels, a gilt moulding and two lamps.
  c.SetGradient(0, 0, 0, kDealerEdgeY + 6, {{0, 0x3a2010}, {1, 0x1a0c06}});
  cairo_rectangle(cr, 0, 0, kW, kDealerEdgeY + 2);
  cairo_fill(cr);
  for (int32_t k = 0; k < 8; ++k) {
    const double x = 6 + k * 79.5;
    c.RoundedRect(x, 8, 72, kDealerEdgeY - 14, 3);
    c.SetGradient(x, 0, x + 72, 0, {{0, 0x4a2814}, {0.5, 0x5e3419}, {1, 0x3a1e0e}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDark, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  c.SetColour(kGold, 0.8);
  cairo_rectangle(cr, 0, 3, kW, 1.5);
  cairo_fill(cr);
  for (double lx : {150.0, 490.0}) {
    c.SetRadial(lx, 24, 60, {{0, 0xffd890, 0.55}, {0.4, 0xe0a040, 0.18}, {1, 0x000000, 0}});
    cairo_arc(cr, lx, 24, 60, 0, 2 * kPi);
    cairo_fill(cr);
    c.RoundedRect(lx - 6, 14, 12, 18, 3);
    c.SetGradient(lx - 6, 0, lx + 6, 0, {{0, kGoldDark}, {0.5, kGoldLight}, {1, kGoldDark}});
    cairo_fill(cr);
    c.SetRadial(lx, 20, 8, {{0, 0xfffbe8}, {1, 0xffd070, 0}});
    cairo_arc(cr, lx, 20, 8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  DrawDealer(c);
  c.SetGradient(0, kDealerEdgeY - 14, 0, kDealerEdgeY + 4, {{0, kWoodLight}, {1, kWood}});
  c.RoundedRect(180, kDealerEdgeY - 12, 280, 16, 4);
  cairo_fill(cr);
  static constexpr uint32_t kTrayChips[] = {0xb3121f, 0x1c4fb0, 0x16803a, 0x1a1a1a, 0x6a1a8a, 0xe0d8c8};
  for (int32_t i = 0; i < 12; ++i) {
    const double x = 192 + i * 22.5;
    c.SetColour(0x000000, 0.35);
    cairo_rectangle(cr, x - 1, kDealerEdgeY - 10, 18, 12);
    cairo_fill(cr);
    for (int32_t k = 0; k < 3; ++k) {
      c.SetColour(kTrayChips[i % 6]);
      cairo_rectangle(cr, x, kDealerEdgeY - 10 + k * 4, 16, 3);
      cairo_fill(cr);
      c.SetColour(0xffffff, 0.5);
      cairo_rectangle(cr, x + 5, kDealerEdgeY - 10 + k * 4, 2, 3);
      cairo_rectangle(cr, x + 11, kDealerEdgeY - 10 + k * 4, 2, 3);
      cairo_fill(cr);
    }
  }
}

void PrintedPlaces(Canvas& c) {
  cairo_t* cr = c.cr();
  static const char* const kLabels[5] = {"1", "2", "3", "4", "HOUSE"};
  for (int32_t s = 0; s < 5; ++s) {
    const Box& b = kPlaceBoxes[s];
    c.RoundedRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 8);
    c.SetColour(0x000000, 0.12);
    cairo_fill_preserve(cr);
    c.SetColour(kPrintGold, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The line between the five-card row and the two-card hand.
    c.SetColour(kPrintGold, 0.45);
    cairo_move_to(cr, b.x + 98, b.y + 8);
    cairo_line_to(cr, b.x + 98, b.y + b.h - 8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    c.TextPath(kSansBold, 9, b.x + 8, b.y + b.h + 11, s == 4 ? "HOUSE" : std::string("PLACE ") + kLabels[s]);
    c.SetColour(kPrintWhite, 0.75);
    cairo_fill(cr);
    cairo_new_path(cr);
    c.TextPath(kSans, 8, b.x + 104, b.y + b.h + 11, "LOW");
    c.SetColour(kPrintGold, 0.8);
    cairo_fill(cr);
  }
  // The bet circles of the four places and the house's spot.
  for (int32_t s = 0; s < 5; ++s) {
    const Anchor p = paigow::kChipSpots[s];
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y - 8);
    cairo_scale(cr, kSpotRx, kSpotRy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    c.SetColour(0x000000, 0.15);
    cairo_fill_preserve(cr);
    c.SetColour(s == 4 ? kPrintWhite : kPrintGold, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

ArtPicture DrawRoom() {
  Canvas c(kW, kH);
  Carpet(c);
  Felt(c);
  PrintedPlaces(c);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The title printed across the middle of the felt, with the commission.
ArtPicture DrawOverlay() {
  constexpr int32_t kOw = 300, kOh = 56;
  Canvas c(kOw, kOh);
  DrawGildedText(c, kSerifBold, 26, kOw / 2.0, 28, "PAI GOW POKER", true, 1.5);
  cairo_t* cr = c.cr();
  const std::string line = "53-card deck with one joker  \xB7  5% commission on wins";
  cairo_new_path(cr);
  const double w = Canvas::TextWidth(kSans, 10, line);
  c.TextPath(kSans, 10, (kOw - w) / 2, 46, line);
  c.SetColour(kPrintWhite, 0.8);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage(), 170, 342);
  return p;
}

/// The deck: a squared pack, its riffle in four cels.
ArtPicture DrawDeck() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 4; ++cel) {
    Canvas c(52, 40);
    cairo_t* cr = c.cr();
    const double lift = cel == 1 || cel == 2 ? 3.0 * (cel == 1 ? 1 : 2) : 0;
    for (int32_t k = 0; k < 6; ++k) {
      c.RoundedRect(6 + k * 0.6, 8 + (5 - k) * 1.2 - (k > 2 ? lift : 0), 36, 26, 3);
      c.SetColour(0xf6f2e8);
      cairo_fill_preserve(cr);
      c.SetColour(0x707070, 0.6);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    c.RoundedRect(9.6, 6 - lift, 36, 26, 3);
    c.SetGradient(0, 0, 0, 30, {{0, 0x8a1020}, {1, 0x5a0814}});
    cairo_fill_preserve(cr);
    c.SetColour(0xf0e0c0);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    c.SetColour(kGold, 0.8);
    cairo_arc(cr, 27.6, 19 - lift, 5, 0, 2 * kPi);
    cairo_fill(cr);
    p.Add(c.ToImage());
  }
  return p;
}

/// The bet circles' click areas: cel 3 - s for seat s, each at its spot.
ArtPicture DrawBetRegions() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 4; ++cel) {
    const int32_t seat = 3 - cel;
    const int32_t w = static_cast<int32_t>(kSpotRx * 2 + 4), h = static_cast<int32_t>(kSpotRy * 2 + 4);
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, kSpotRx + 1, kSpotRy + 1);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // Opaque: the clicks find the area where its pixels are solid.
    c.SetColour(0xffffff);
    cairo_fill(cr);
    const Anchor s = paigow::kChipSpots[seat];
    p.Add(c.ToImage(), s.x - w / 2, s.y - 8 - h / 2);
  }
  return p;
}

/// Two dice: cel 0 nothing, cel s + 1 beside place s.
ArtPicture DrawFirstDealMarker() {
  static constexpr Anchor kAt[5] = {{118, 150}, {120, 336}, {486, 336}, {494, 150}, {400, 98}};
  ArtPicture p;
  {
    Canvas c(1, 1);
    p.Add(c.ToImage());
  }
  for (int32_t s = 0; s < 5; ++s) {
    Canvas c(40, 26);
    cairo_t* cr = c.cr();
    static constexpr int32_t kFaces[2] = {5, 3};
    for (int32_t d = 0; d < 2; ++d) {
      const double x = 2 + d * 19, y = 3 + d * 2;
      c.SetColour(0x000000, 0.35);
      c.RoundedRect(x + 1.5, y + 1.5, 16, 16, 3);
      cairo_fill(cr);
      c.RoundedRect(x, y, 16, 16, 3);
      c.SetGradient(x, y, x + 16, y + 16, {{0, 0xfffaf0}, {1, 0xd8d0c0}});
      cairo_fill(cr);
      c.SetColour(d == 0 ? 0xb01020 : 0x202020);
      const int32_t face = kFaces[d];
      const double pip[][2] = {{8, 8}, {4, 4}, {12, 12}, {12, 4}, {4, 12}};
      const int32_t n = face == 5 ? 5 : 3;
      for (int32_t k = 0; k < n; ++k) {
        if (face == 3 && k >= 3) break;
        cairo_arc(cr, x + pip[k][0], y + pip[k][1], 1.8, 0, 2 * kPi);
        cairo_fill(cr);
      }
    }
    p.Add(c.ToImage(), kAt[s].x, kAt[s].y);
  }
  return p;
}

/// The banker's puck: a black disc lettered "BANKER", cel s beside place s.
ArtPicture DrawBankerMarker() {
  static constexpr Anchor kAt[5] = {{96, 172}, {100, 244}, {478, 244}, {478, 172}, {408, 122}};
  ArtPicture p;
  for (int32_t s = 0; s < 5; ++s) {
    Canvas c(48, 48);
    cairo_t* cr = c.cr();
    c.SetColour(0x000000, 0.4);
    cairo_arc(cr, 25.5, 25.5, 21, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 21, 0, 2 * kPi);
    c.SetRadial(20, 18, 24, {{0, 0x4a4a4a}, {1, 0x0e0e0e}});
    cairo_fill(cr);
    cairo_arc(cr, 24, 24, 18, 0, 2 * kPi);
    c.SetColour(kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    const double w = Canvas::TextWidth(kSansBold, 9, "BANKER");
    c.TextPath(kSansBold, 9, 24 - w / 2, 28, "BANKER");
    c.SetColour(kGoldLight);
    cairo_fill(cr);
    p.Add(c.ToImage(), kAt[s].x, kAt[s].y);
  }
  return p;
}

/// A hand's result: cel 0 a green badge with a tick (it beat the banker's),
/// cel 1 a red one with a cross.
ArtPicture DrawResultMarker() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 2; ++cel) {
    Canvas c(22, 22);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 11, 11, 10, 0, 2 * kPi);
    c.SetRadial(8, 7, 12, cel == 0 ? std::initializer_list<ColourStop>{{0, 0x6fe08a}, {1, 0x137a2c}}
                                   : std::initializer_list<ColourStop>{{0, 0xf07070}, {1, 0x8a1010}});
    cairo_fill_preserve(cr);
    c.SetColour(0xffffff, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (cel == 0) {
      cairo_move_to(cr, 6, 11.5);
      cairo_line_to(cr, 9.5, 15);
      cairo_line_to(cr, 16, 7);
    } else {
      cairo_move_to(cr, 7, 7);
      cairo_line_to(cr, 15, 15);
      cairo_move_to(cr, 15, 7);
      cairo_line_to(cr, 7, 15);
    }
    cairo_stroke(cr);
    p.Add(c.ToImage());
  }
  return p;
}

/// A gold arrow pointing up at a recommended card.
ArtPicture DrawHintMarker() {
  Canvas c(18, 14);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 9, 1);
  cairo_line_to(cr, 17, 9);
  cairo_line_to(cr, 12, 9);
  cairo_line_to(cr, 12, 13);
  cairo_line_to(cr, 6, 13);
  cairo_line_to(cr, 6, 9);
  cairo_line_to(cr, 1, 9);
  cairo_close_path(cr);
  c.SetGradient(0, 0, 0, 14, {{0, kGoldLight}, {1, kGold}});
  cairo_fill_preserve(cr);
  c.SetColour(kGoldDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kPaigowTableArt[] = {
    ArtPictureEntry(paigow::kRoomPicture, "Pai gow room: the kidney table, the dealer, four places and the house",
                    {1, 1, kW, kH}, DrawRoom),
    ArtPictureEntry(paigow::kTableOverlayPicture, "Pai gow felt: the printed title and commission", {1, 1, 300, 56},
                    DrawOverlay),
    ArtPictureEntry(paigow::kDeckPicture, "Pai gow deck on the felt, riffling", {1, 4, 52, 40}, DrawDeck),
    ArtPictureEntry(paigow::kBetRegionsPicture, "Pai gow bet circles (click areas), seat 3 first", {1, 4, 56, 38},
                    DrawBetRegions),
    ArtPictureEntry(paigow::kFirstDealMarkerPicture, "Pai gow first-deal dice beside each place", {1, 6, 0, 0},
                    DrawFirstDealMarker),
    ArtPictureEntry(paigow::kBankerMarkerPicture, "Pai gow banker's puck beside each place", {1, 5, 48, 48},
                    DrawBankerMarker),
    ArtPictureEntry(paigow::kResultMarkerPicture, "Pai gow hand result: won, not won", {1, 2, 22, 22},
                    DrawResultMarker),
    ArtPictureEntry(paigow::kHintMarkerPicture, "Pai gow hint arrow under a card", {1, 1, 18, 14}, DrawHintMarker),
};

}  // namespace

ART_CATALOGUE(paigow_table, kPaigowTableArt);
