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

/// The dealer: the house's uniform, seated behind the chip tray.
figure::Person Dealer() {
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
  return dealer;
}

/// Where the dealer's seated figure sits in the room.
constexpr double kDealerLeft = kTableCx - figure::kSeatWidth / 2.0;
constexpr double kDealerTop = kDealerEdgeY + 4 - figure::kSeatHeight;

void DrawDealer(Canvas& c) {
  const figure::Person dealer = Dealer();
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
  cairo_save(cr);
  cairo_translate(cr, kDealerLeft, kDealerTop);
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
    const paigow::PlaceBox& b = paigow::kPlaceBoxes[s];
    c.RoundedRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 8);
    c.SetColour(0x000000, 0.12);
    cairo_fill_preserve(cr);
    c.SetColour(kPrintGold, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The line between the five-card row and the two-card hand.
    c.SetColour(kPrintGold, 0.45);
    cairo_move_to(cr, b.x + paigow::kPlaceDivider, b.y + 8);
    cairo_line_to(cr, b.x + paigow::kPlaceDivider, b.y + b.h - 8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    c.TextPath(kSansBold, 9, b.x + 8, b.y + b.h + 11, s == 4 ? "HOUSE" : std::string("PLACE ") + kLabels[s]);
    c.SetColour(kPrintWhite, 0.75);
    cairo_fill(cr);
    cairo_new_path(cr);
    c.TextPath(kSans, 8, b.x + paigow::kPlaceDivider + 6, b.y + b.h + 11, "LOW");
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

/// The deck as it lies in its picture's cel, `lift` raising the top half (the
/// riffle); (x, y) is the cel's top-left corner.
void DeckAt(Canvas& c, double x, double y, double lift) {
  cairo_t* cr = c.cr();
  for (int32_t k = 0; k < 6; ++k) {
    c.RoundedRect(x + 6 + k * 0.6, y + 8 + (5 - k) * 1.2 - (k > 2 ? lift : 0), 36, 26, 3);
    c.SetColour(0xf6f2e8);
    cairo_fill_preserve(cr);
    c.SetColour(0x707070, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  c.RoundedRect(x + 9.6, y + 6 - lift, 36, 26, 3);
  c.SetGradient(0, y, 0, y + 30, {{0, 0x8a1020}, {1, 0x5a0814}});
  cairo_fill_preserve(cr);
  c.SetColour(0xf0e0c0);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  c.SetColour(kGold, 0.8);
  cairo_arc(cr, x + 27.6, y + 19 - lift, 5, 0, 2 * kPi);
  cairo_fill(cr);
}

/// The deck: a squared pack, its riffle in four cels.
ArtPicture DrawDeck() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 4; ++cel) {
    Canvas c(52, 40);
    DeckAt(c, 0, 0, cel == 1 || cel == 2 ? 3.0 * (cel == 1 ? 1 : 2) : 0);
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

/// Two dice: cel 0 nothing, cel s + 1 beside place s. Under the far places
/// and the house they lie between the place's name and its "LOW", clear of
/// the printing and of the bet circles.
ArtPicture DrawFirstDealMarker() {
  static constexpr Anchor kAt[5] = {{56, 150}, {120, 336}, {486, 336}, {528, 150}, {290, 150}};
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

/// The house way's mark, set on the face of a recommended card: a gold coin
/// with a dark rim and a white star, plain against any card.
ArtPicture DrawHintMarker() {
  Canvas c(paigow::kHintMarkerSize, paigow::kHintMarkerSize);
  cairo_t* cr = c.cr();
  const double r = paigow::kHintMarkerSize / 2.0;
  cairo_arc(cr, r, r, r - 0.75, 0, 2 * M_PI);
  c.SetGradient(0, 0, 0, paigow::kHintMarkerSize, {{0, kGoldLight}, {1, kGold}});
  cairo_fill_preserve(cr);
  c.SetColour(0x3a2204);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int32_t k = 0; k < 10; ++k) {
    const double angle = -M_PI / 2 + k * M_PI / 5;
    const double len = k % 2 ? r * 0.3 : r * 0.68;
    const double x = r + std::cos(angle) * len, y = r + std::sin(angle) * len;
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  c.SetColour(0xffffff);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}


// --- the dealer's hands while dealing --------------------------------------------
//
// Prop A is the dealer's right hand (on the player's left), which carries each
// place's seven cards out; prop B his left hand, which holds the deck. Both
// join the seated figure's shoulders; every cel is drawn in room coordinates
// and trimmed to what it shows.

struct Pt {
  double x, y;
};

Pt Mix(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

constexpr Pt kRightShoulder{kDealerLeft + 21, kDealerTop + 53};
constexpr Pt kLeftShoulder{kDealerLeft + 79, kDealerTop + 53};
constexpr double kUpperArm = 25, kForearm = 27;
constexpr double kTrayTop = kDealerEdgeY - 12;
/// The deck's cel is drawn at the deck prop's position.
constexpr Pt kDeckCel{paigow::kDeckX, paigow::kDeckY};
/// The hands at rest (behind the tray), raised over it, beside the deck, on it.
constexpr Pt kRightRest{kDealerLeft + 41, kDealerTop + 77}, kLeftRest{kDealerLeft + 59, kDealerTop + 77};
constexpr Pt kRightLift{296, 50}, kLeftLift{352, 50};
constexpr Pt kRightReady{300, 76}, kLeftReady{354, 80};
constexpr Pt kRightGrip{316, 70}, kLeftGrip{346, 80};
/// The deck held up in the left hand (the cel's corner), and the hand under it.
constexpr Pt kDeckHeld{paigow::kDeckX - 2, paigow::kDeckY - 7};
constexpr double kTakeFrames = 3;  // frames from taking the deck to the packet in hand

/// Where a place's packet of seven lands: the middle of its five-card row.
Pt PacketTarget(int32_t seat) {
  const Anchor a = paigow::kFlatAnchors[seat];
  return {a.x + paigow::kFlatSpacing * 2 + paigow::kFlatCardWidth / 2.0, a.y + paigow::kFlatCardHeight / 2.0};
}

/// The elbow of an arm from `s` to the wrist `w` (pulled in to the arm's
/// reach): of the two bends the lower one, the elbow hanging as it does when
/// the forearm comes forward over the table.
Pt Elbow(Pt s, Pt& w) {
  double dx = w.x - s.x, dy = w.y - s.y;
  double d = std::hypot(dx, dy);
  const double reach = kUpperArm + kForearm - 1;
  if (d > reach) {
    w = {s.x + dx / d * reach, s.y + dy / d * reach};
    dx = w.x - s.x;
    dy = w.y - s.y;
    d = reach;
  }
  d = std::max(d, 1.0);
  const double cosA = std::clamp((kUpperArm * kUpperArm + d * d - kForearm * kForearm) / (2 * kUpperArm * d), -1.0, 1.0);
  const double a1 = std::atan2(dy, dx) + std::acos(cosA), a2 = std::atan2(dy, dx) - std::acos(cosA);
  const double a = std::sin(a1) > std::sin(a2) ? a1 : a2;
  return {s.x + std::cos(a) * kUpperArm, s.y + std::sin(a) * kUpperArm};
}

/// The wrist reaching from the shoulder towards `target`, as far as the arm goes.
Pt Reach(Pt shoulder, Pt target) {
  Pt w = target;
  Elbow(shoulder, w);
  return w;
}

/// One arm into the canvas, from room coordinates.
void Arm(Canvas& c, Pt shoulder, Pt wrist, bool open) {
  Pt w = wrist;
  const Pt e = Elbow(shoulder, w);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, kDealerLeft, kDealerTop);
  const double angle = std::atan2(w.y - e.y, w.x - e.x) - kPi / 2;
  figure::DrawFigureArm(c, Dealer(), shoulder.x - kDealerLeft, shoulder.y - kDealerTop, e.x - kDealerLeft,
                        e.y - kDealerTop, w.x - kDealerLeft, w.y - kDealerTop, angle, open);
  cairo_restore(cr);
}

/// A squared packet of `count` face-down cards centred on `at`, at the scale
/// of its distance from the dealer (small by him, full size at the near places).
void Packet(Canvas& c, Pt at, int32_t count, double tilt) {
  if (count <= 0) return;
  cairo_t* cr = c.cr();
  const double scale = std::clamp(0.5 + 0.5 * (at.y - 70) / 230, 0.5, 1.0);
  const double w = paigow::kFlatCardWidth * scale, h = paigow::kFlatCardHeight * scale;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, tilt);
  for (int32_t k = 0; k < count; ++k) {
    const double off = (count - 1 - k) * 0.7;
    c.RoundedRect(-w / 2 + off * 0.4, -h / 2 + off, w, h, 2.5 * scale);
    c.SetColour(k + 1 == count ? 0xf0e0c0 : 0xe8e2d4);
    cairo_fill_preserve(cr);
    c.SetColour(0x6a6a6a, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  c.RoundedRect(-w / 2 + 2 * scale, -h / 2 + 2 * scale, w - 4 * scale, h - 4 * scale, 2 * scale);
  c.SetGradient(-w / 2, -h / 2, w / 2, h / 2, {{0, 0xa01828}, {1, 0x5a0814}});
  cairo_fill(cr);
  c.SetColour(kGold, 0.8);
  cairo_arc(cr, 0, 0, 5 * scale, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// One frame of a hand: the arm, and what it carries.
struct HandFrame {
  Pt wrist;
  bool open = false;
  /// Behind the chip tray: only what shows above it is drawn.
  bool behind = false;
  /// The right hand's packet: cards in hand, and a packet sliding or landed.
  int32_t cardsInHand = 0;
  int32_t cardsOut = 0;
  Pt packet{0, 0};
  /// The left hand's deck: none, lying at its place, or held in the hand.
  int32_t deck = 0;  // 0 none, 1 at its place, 2 held
  Pt deckAt{0, 0};
};

/// Trims a room-sized cel to what it shows and adds it at its place.
void AddTrimmed(ArtPicture& p, const Canvas& c) {
  RgbaImage full = c.ToImage();
  int32_t x0 = full.width, y0 = full.height, x1 = -1, y1 = -1;
  for (int32_t y = 0; y < full.height; ++y)
    for (int32_t x = 0; x < full.width; ++x)
      if (full.At(x, y)[3] != 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    p.Add(RgbaImage(1, 1));
    return;
  }
  RgbaImage cut(x1 - x0 + 1, y1 - y0 + 1);
  for (int32_t y = y0; y <= y1; ++y)
    std::copy(full.At(x0, y), full.At(x1, y) + 4, cut.At(0, y - y0));
  p.Add(std::move(cut), x0, y0);
}

/// Draws one cel of a hand with its shadow on the felt.
void AddHand(ArtPicture& p, const HandFrame& f, bool right) {
  Canvas art(kW, kH);
  cairo_t* cr = art.cr();
  if (f.behind) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_rectangle(cr, 180, kTrayTop, 280, kH);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  if (right) {
    if (f.cardsOut > 0) Packet(art, f.packet, f.cardsOut, 0);
    Arm(art, kRightShoulder, f.wrist, f.open);
    if (f.cardsInHand > 0) Packet(art, {f.wrist.x, f.wrist.y + 5}, f.cardsInHand, -0.25);
  } else {
    if (f.deck == 1) DeckAt(art, f.deckAt.x, f.deckAt.y, 0);
    Arm(art, kLeftShoulder, f.wrist, f.open);
    if (f.deck == 2) {
      DeckAt(art, f.deckAt.x, f.deckAt.y, 0);
      // The thumb over the deck's edge.
      art.SetColour(0xd9a57e);
      cairo_arc(cr, f.wrist.x - 3, f.wrist.y + 2, 2.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
  Canvas cel(kW, kH);
  PaintWithShadow(cel, art, 3, 0.28);
  AddTrimmed(p, cel);
}

/// The hands coming up from rest to the deck (the left brings the deck), over
/// `cels` frames; `back` runs it the other way.
ArtPicture RiseOrFall(bool right, bool back) {
  constexpr int32_t kCels = 8;
  ArtPicture p;
  for (int32_t i = 0; i < kCels; ++i) {
    double t = static_cast<double>(i) / (kCels - 1);
    if (back) t = 1 - t;
    HandFrame f;
    const Pt rest = right ? kRightRest : kLeftRest, lift = right ? kRightLift : kLeftLift,
             ready = right ? kRightReady : kLeftReady;
    // Up from behind the tray over its first half, down beside the deck over the second.
    f.wrist = t < 0.5 ? Mix(rest, lift, Ease(t * 2)) : Mix(lift, ready, Ease(t * 2 - 1));
    f.behind = t < 0.3;
    if (!right) {
      f.deck = t >= 0.999 ? 1 : 2;
      f.deckAt = t >= 0.999 ? kDeckCel : Pt{f.wrist.x - 42, f.wrist.y - 12};
    }
    AddHand(p, f, right);
  }
  return p;
}

ArtPicture DrawBeginA() { return RiseOrFall(true, false); }
ArtPicture DrawBeginB() { return RiseOrFall(false, false); }
ArtPicture DrawEndA() { return RiseOrFall(true, true); }
ArtPicture DrawEndB() { return RiseOrFall(false, true); }

/// The last frame of a place's move.
int32_t DealLastFrame(int32_t seat) { return paigow::kDealToCardsFrame[seat] + 12; }

/// One place's move: the hands take the deck, the right carries the seven
/// cards out and lays them (two a frame from the place's card frame on), and
/// the deck goes back down, both hands ending where they began.
ArtPicture DealTo(int32_t seat, bool right) {
  const int32_t cardsFrame = paigow::kDealToCardsFrame[seat];
  const int32_t take = paigow::kDealTakesDeckFrame;
  const int32_t inHand = take + static_cast<int32_t>(kTakeFrames);
  const int32_t slide = inHand + (cardsFrame - inHand) / 2;
  const int32_t back = cardsFrame + 4;
  const int32_t last = DealLastFrame(seat);
  const Pt target = PacketTarget(seat);
  const Pt out = Reach(kRightShoulder, target);
  ArtPicture p;
  for (int32_t i = 0; i <= last; ++i) {
    HandFrame f;
    auto span = [&](int32_t a, int32_t b) { return Ease(static_cast<double>(i - a) / std::max(1, b - a)); };
    if (right) {
      if (i < take) {
        f.wrist = Mix(kRightReady, kRightGrip, span(0, take - 1));
      } else if (i < inHand) {
        f.wrist = kRightGrip;
        f.cardsInHand = i == inHand - 1 ? 7 : 0;
      } else if (i < slide) {
        f.wrist = Mix(kRightGrip, out, span(inHand, slide));
        f.cardsInHand = 7;
      } else if (i < cardsFrame) {
        // The packet slides from the fingers over the felt to the place.
        f.wrist = out;
        f.open = true;
        const double u = static_cast<double>(i - slide + 1) / (cardsFrame - slide + 1);
        f.cardsOut = 7;
        f.packet = Mix({out.x, out.y + 5}, target, 1 - (1 - u) * (1 - u));
      } else if (i < back) {
        f.wrist = out;
        f.open = true;
        f.cardsOut = 7 - 2 * (i - cardsFrame + 1);
        f.packet = target;
      } else {
        f.wrist = Mix(out, kRightReady, span(back, last));
      }
    } else {
      f.deck = 1;
      f.deckAt = kDeckCel;
      if (i < take) {
        f.wrist = Mix(kLeftReady, kLeftGrip, span(0, take - 1));
      } else if (i < back) {
        // The deck is lifted a little and held while the cards go out.
        const double u = span(take, inHand);
        f.wrist = Mix(kLeftGrip, {kLeftGrip.x - 2, kLeftGrip.y - 7}, u);
        f.deck = 2;
        f.deckAt = Mix(kDeckCel, kDeckHeld, u);
      } else {
        const double u = span(back, last - 2);
        f.wrist = i >= last - 1 ? Mix(kLeftGrip, kLeftReady, span(last - 2, last)) : Mix({kLeftGrip.x - 2, kLeftGrip.y - 7}, kLeftGrip, u);
        f.deck = i >= last - 2 ? 1 : 2;
        f.deckAt = i >= last - 2 ? kDeckCel : Mix(kDeckHeld, kDeckCel, u);
      }
    }
    AddHand(p, f, right);
  }
  return p;
}

template <int Seat>
ArtPicture DrawDealToA() {
  return DealTo(Seat, true);
}
template <int Seat>
ArtPicture DrawDealToB() {
  return DealTo(Seat, false);
}

constexpr int32_t DealCels(int32_t seat) { return paigow::kDealToCardsFrame[seat] + 13; }

/// The dealer on his own, down to the top of the chip tray (which covers the
/// rest of him in the room), for the view drawn over the room.
ArtPicture DrawDealerView() {
  Canvas c(kW, kH);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kW, kDealerEdgeY - 12);
  cairo_clip(cr);
  DrawDealer(c);
  cairo_restore(cr);
  ArtPicture p;
  AddTrimmed(p, c);
  return p;
}

const ArtEntry kPaigowTableArt[] = {
    ArtPictureEntry(paigow::kRoomPicture, "Pai gow room: the kidney table, the dealer, four places and the house",
                    {1, 1, kW, kH}, DrawRoom),
    ArtPictureEntry(paigow::kTableOverlayPicture, "Pai gow felt: the printed title and commission", {1, 1, 300, 56},
                    DrawOverlay),
    ArtPictureEntry(paigow::kDealerPicture, "Pai gow dealer seated behind his chip tray", {1, 1, 0, 0},
                    DrawDealerView),
    ArtPictureEntry(paigow::kDeckPicture, "Pai gow deck on the felt, riffling", {1, 4, 52, 40}, DrawDeck),
    ArtPictureEntry(paigow::kBetRegionsPicture, "Pai gow bet circles (click areas), seat 3 first", {1, 4, 56, 38},
                    DrawBetRegions),
    ArtPictureEntry(paigow::kFirstDealMarkerPicture, "Pai gow first-deal dice beside each place", {1, 6, 0, 0},
                    DrawFirstDealMarker),
    ArtPictureEntry(paigow::kBankerMarkerPicture, "Pai gow banker's puck beside each place", {1, 5, 48, 48},
                    DrawBankerMarker),
    ArtPictureEntry(paigow::kResultMarkerPicture, "Pai gow hand result: won, not won", {1, 2, 22, 22},
                    DrawResultMarker),
    ArtPictureEntry(paigow::kHintMarkerPicture, "Pai gow hint: a gold star coin on a recommended card",
                    {1, 1, paigow::kHintMarkerSize, paigow::kHintMarkerSize}, DrawHintMarker),
    ArtPictureEntry(paigow::kDealBeginPictureA, "Pai gow dealer's right hand rising to the deck", {1, 8, 0, 0},
                    DrawBeginA),
    ArtPictureEntry(paigow::kDealBeginPictureB, "Pai gow dealer's left hand bringing the deck up", {1, 8, 0, 0},
                    DrawBeginB),
    ArtPictureEntry(paigow::kDealEndPictureA, "Pai gow dealer's right hand back to rest", {1, 8, 0, 0}, DrawEndA),
    ArtPictureEntry(paigow::kDealEndPictureB, "Pai gow dealer's left hand taking the deck away", {1, 8, 0, 0},
                    DrawEndB),
    ArtPictureEntry(paigow::kDealToPictureA[0], "Pai gow dealer's right hand dealing place 1", {1, DealCels(0), 0, 0},
                    DrawDealToA<0>),
    ArtPictureEntry(paigow::kDealToPictureA[1], "Pai gow dealer's right hand dealing place 2", {1, DealCels(1), 0, 0},
                    DrawDealToA<1>),
    ArtPictureEntry(paigow::kDealToPictureA[2], "Pai gow dealer's right hand dealing place 3", {1, DealCels(2), 0, 0},
                    DrawDealToA<2>),
    ArtPictureEntry(paigow::kDealToPictureA[3], "Pai gow dealer's right hand dealing place 4", {1, DealCels(3), 0, 0},
                    DrawDealToA<3>),
    ArtPictureEntry(paigow::kDealToPictureA[4], "Pai gow dealer's right hand dealing the house", {1, DealCels(4), 0, 0},
                    DrawDealToA<4>),
    ArtPictureEntry(paigow::kDealToPictureB[0], "Pai gow dealer's left hand with the deck, place 1", {1, DealCels(0), 0, 0},
                    DrawDealToB<0>),
    ArtPictureEntry(paigow::kDealToPictureB[1], "Pai gow dealer's left hand with the deck, place 2", {1, DealCels(1), 0, 0},
                    DrawDealToB<1>),
    ArtPictureEntry(paigow::kDealToPictureB[2], "Pai gow dealer's left hand with the deck, place 3", {1, DealCels(2), 0, 0},
                    DrawDealToB<2>),
    ArtPictureEntry(paigow::kDealToPictureB[3], "Pai gow dealer's left hand with the deck, place 4", {1, DealCels(3), 0, 0},
                    DrawDealToB<3>),
    ArtPictureEntry(paigow::kDealToPictureB[4], "Pai gow dealer's left hand with the deck, the house",
                    {1, DealCels(4), 0, 0}, DrawDealToB<4>),
};

}  // namespace

ART_CATALOGUE(paigow_table, kPaigowTableArt);
