// The keno lounge (games/keno/KenoResources.h): the room with its ball rack,
// blower and ticket counter, the board of 80 numbers and its lit numbers, the
// balls' way from the blower up the tube into the rack, the countdown's
// neighbours (the panels and the game number), and the printed ticket of the
// ticket view with its marks. The lamps hang above and to the left: shadows
// fall to the lower right.

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "games/keno/KenoResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace kenores;

constexpr int32_t kW = 640, kH = 480;
constexpr uint32_t kWall = 0x203a5a, kCarpet = 0x3a0c24, kAmber = 0xffcf30, kNavy = 0x0c1830;
constexpr uint32_t kTicketRed = 0xc8102e, kPaper = 0xfff6e0, kPaperB = 0xffe6ea;
constexpr uint32_t kBallColours[5] = {0xc8102e, 0x1a4ab0, 0x1a8a3a, 0xe08a10, 0x7a2aa0};

double Hash(int32_t x, int32_t y, int32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

ArtPicture One(const Canvas& c, int32_t x = 0, int32_t y = 0) {
  ArtPicture p;
  p.Add(c.ToImage(), x, y);
  return p;
}

void Text(Canvas& c, const char* face, double size, double x, double y, const std::string& t, uint32_t colour,
          bool centred = false, double shadow = 0.5) {
  const double w = centred ? Canvas::TextWidth(face, size, t) : 0;
  if (shadow > 0) {
    c.SetColour(0x000000, shadow);
    c.TextPath(face, size, x - w / 2 + 1, y + 1, t);
    cairo_fill(c.cr());
  }
  c.SetColour(colour);
  c.TextPath(face, size, x - w / 2, y, t);
  cairo_fill(c.cr());
}

/// A lit panel with a gold frame: the box filled along the light.
void FramedPanel(Canvas& c, double x, double y, double w, double h, uint32_t face, double frame = 3) {
  house::DrawCastShadow(c, x + w / 2, y + h / 2, w / 2, h / 2);
  house::SetLitGradient(c, x, y, w, h, house::kGold);
  c.RoundedRect(x, y, w, h, 4);
  cairo_fill(c.cr());
  house::SetLitGradient(c, x + frame, y + frame, w - 2 * frame, h - 2 * frame, face);
  c.RoundedRect(x + frame, y + frame, w - 2 * frame, h - 2 * frame, 2);
  cairo_fill(c.cr());
  c.SetColour(house::kGoldLight, 0.55);
  cairo_set_line_width(c.cr(), 1);
  cairo_move_to(c.cr(), x + 2, y + h - 2);
  cairo_line_to(c.cr(), x + 2, y + 2);
  cairo_line_to(c.cr(), x + w - 2, y + 2);
  cairo_stroke(c.cr());
}

/// A keno ball at (cx, cy): glossy white with a coloured band, lit from the
/// upper left.
void Ball(Canvas& c, double cx, double cy, double r, int32_t colour, double alpha = 1.0) {
  cairo_push_group(c.cr());
  house::SetLitRadial(c, cx, cy, r, 0xf4f0e6);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  cairo_save(c.cr());
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_clip(c.cr());
  const uint32_t band = kBallColours[colour % 5];
  house::SetLitGradient(c, cx - r, cy - r * 0.45, 2 * r, r * 0.9, band);
  c.Rect(cx - r, cy - r * 0.38, 2 * r, r * 0.76);
  cairo_fill(c.cr());
  c.SetColour(0xffffff);
  cairo_arc(c.cr(), cx, cy, r * 0.34, 0, 2 * M_PI);
  cairo_fill(c.cr());
  cairo_restore(c.cr());
  c.SetColour(0x0a0618, 0.35);
  cairo_set_line_width(c.cr(), 0.8);
  cairo_arc(c.cr(), cx, cy, r - 0.4, 0, 2 * M_PI);
  cairo_stroke(c.cr());
  house::DrawGlint(c, cx - r * 0.4, cy - r * 0.45, r * 0.22);
  cairo_pop_group_to_source(c.cr());
  cairo_paint_with_alpha(c.cr(), alpha);
}

// --- the room ------------------------------------------------------------------------------

/// The glass globe of the blower (empty), its brass collar and the tube.
void Globe(Canvas& c, bool withResting) {
  const double cx = kGlobeX, cy = kGlobeY, r = kGlobeR;
  // Stand: a brass column and a wide foot on the carpet.
  house::DrawContactShadow(c, cx, 468, 120, 10);
  house::SetLitGradient(c, cx - 52, 440, 104, 28, house::kGold);
  c.RoundedRect(cx - 52, 440, 104, 28, 6);
  cairo_fill(c.cr());
  house::SetLitGradient(c, cx - 16, cy + r - 6, 32, 440 - (cy + r - 6), house::kGoldDark);
  c.Rect(cx - 16, cy + r - 6, 32, 440 - (cy + r - 6));
  cairo_fill(c.cr());
  // The globe: tinted glass with the room's light on it.
  c.SetRadial(cx - 20, cy - 25, r * 1.2, {{0, 0x6a8ab0}, {0.7, 0x284868}, {1, 0x10203a}});
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_fill(c.cr());
  if (withResting) {
    for (int32_t i = 0; i < 15; ++i) {
      const double a = M_PI * (0.15 + 0.7 * i / 14.0);
      const double d = r - 16 - 14 * (i % 2);
      Ball(c, cx + std::cos(a) * d * 1.0 - 0, cy + std::sin(a) * d * 0.75 + 12, 11, i);
    }
  }
  c.SetColour(0xffffff, 0.18);
  cairo_arc(c.cr(), cx - 22, cy - 24, r * 0.45, 0, 2 * M_PI);
  cairo_fill(c.cr());
  c.SetColour(0xffffff, 0.6);
  cairo_set_line_width(c.cr(), 2);
  cairo_arc(c.cr(), cx, cy, r - 4, M_PI * 1.05, M_PI * 1.45);
  cairo_stroke(c.cr());
  c.SetColour(0x0a0618, 0.5);
  cairo_set_line_width(c.cr(), 2);
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(c.cr());
  // The collar round the globe's top and the glass tube up to the cup.
  house::SetLitGradient(c, cx - 20, cy - r - 8, 40, 14, house::kGold);
  c.RoundedRect(cx - 20, cy - r - 8, 40, 14, 3);
  cairo_fill(c.cr());
  c.SetGradient(cx - 10, 0, cx + 10, 0, {{0, 0x8ab0d0}, {0.4, 0xd8ecff}, {1, 0x4a6a8a}});
  c.Rect(cx - 9, kCupY + 8, 18, cy - r - 8 - (kCupY + 8));
  cairo_fill(c.cr());
  // The cup the balls come out into.
  house::SetLitGradient(c, cx - 22, kCupY - 4, 44, 16, house::kGold);
  c.RoundedRect(cx - 22, kCupY - 4, 44, 16, 6);
  cairo_fill(c.cr());
  c.SetColour(0x1a0c08, 0.8);
  c.RoundedRect(cx - 16, kCupY - 2, 32, 8, 4);
  cairo_fill(c.cr());
}

/// The velvet case of the rack with its 20 cups.
void RackCase(Canvas& c) {
  FramedPanel(c, 6, 6, 164, 196, 0x3a0c24, 4);
  for (int32_t s = 0; s < 20; ++s) {
    const double x = RackX(s) + 0.5, y = RackY(s) + 0.5;
    c.SetRadial(x, y + 2, kBallR + 3, {{0, 0x10040c}, {0.8, 0x2a0818}, {1, 0x5a1a3a}});
    cairo_arc(c.cr(), x, y + 2, kBallR + 3, 0, 2 * M_PI);
    cairo_fill(c.cr());
  }
}

/// A little pile of blank printed tickets and a cup of crayons on the counter.
void TicketPile(Canvas& c) {
  for (int32_t i = 0; i < 5; ++i) {
    const double x = 560 + 3 * i, y = 318 - 4 * i;
    cairo_save(c.cr());
    cairo_translate(c.cr(), x + 30, y + 40);
    cairo_rotate(c.cr(), (i - 2) * 0.06);
    house::DrawCastShadow(c, 0, 0, 30, 40, 0.6);
    c.SetColour(i % 2 ? kPaper : kPaperB);
    c.Rect(-30, -40, 60, 80);
    cairo_fill(c.cr());
    c.SetColour(kTicketRed, 0.8);
    cairo_set_line_width(c.cr(), 0.6);
    for (int32_t r = 0; r <= 8; ++r) {
      cairo_move_to(c.cr(), -26, -22 + r * 7.5);
      cairo_line_to(c.cr(), 26, -22 + r * 7.5);
    }
    for (int32_t col = 0; col <= 10; ++col) {
      cairo_move_to(c.cr(), -26 + col * 5.2, -22);
      cairo_line_to(c.cr(), -26 + col * 5.2, 38);
    }
    cairo_stroke(c.cr());
    Text(c, house::kSansBold, 8, 0, -28, "KENO", kTicketRed, true, 0);
    cairo_restore(c.cr());
  }
  // The crayon cup.
  house::DrawContactShadow(c, 600, 452, 40, 6);
  house::SetLitGradient(c, 582, 404, 36, 48, 0x303848);
  c.RoundedRect(582, 404, 36, 48, 4);
  cairo_fill(c.cr());
  const uint32_t crayons[4] = {0x101010, 0xc8102e, 0x1a4ab0, 0x101010};
  for (int32_t i = 0; i < 4; ++i) {
    const double x = 588 + i * 7;
    house::SetLitGradient(c, x, 384 + (i % 2) * 6, 6, 24, crayons[i]);
    c.Rect(x, 384 + (i % 2) * 6, 6, 24);
    cairo_fill(c.cr());
  }
}

/// The poster of how to play.
void HowToPlay(Canvas& c) {
  FramedPanel(c, 174, 256, 104, 180, 0x18243a, 3);
  Text(c, house::kSerifBold, 13, 226, 278, "HOW TO", house::kGoldLight, true);
  Text(c, house::kSerifBold, 13, 226, 293, "PLAY", house::kGoldLight, true);
  const char* lines[] = {"1. Open Keno", "   Tickets...", "2. Mark 1-15", "   or 20 spots", "3. Pick price", "   and games",
                         "4. Submit and", "   watch the", "   drawing!"};
  for (int32_t i = 0; i < 9; ++i) Text(c, house::kSans, 10, 184, 314 + 13 * i, lines[i], 0xe8e0d0, false, 0.6);
}

ArtPicture DrawRoom() {
  Canvas c(kW, kH);
  // The wall: ocean blue with a soft lamp pool and fine panel lines.
  c.SetGradient(0, 0, 0, kH, {{0, 0x2a4a70}, {0.55, kWall}, {1, 0x101c2e}});
  c.Rect(0, 0, kW, kH);
  cairo_fill(c.cr());
  c.SetRadial(400, 110, 330, {{0, 0xffe6a0}, {1, 0xffe6a0}});
  cairo_paint_with_alpha(c.cr(), 0.0);
  c.SetRadial(400, 90, 360, {{0, 0x3a5a80}, {1, 0x203a5a}});
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_SOFT_LIGHT);
  cairo_paint_with_alpha(c.cr(), 0.7);
  cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
  for (int32_t x = 0; x < kW; x += 64) c.FillPixels(x, 0, 1, 250, 0x16283e, 0.6);
  // Wainscot and the counter under the ticket view.
  house::SetLitGradient(c, 0, 248, kW, 12, house::kGoldDark);
  c.Rect(0, 248, kW, 6);
  cairo_fill(c.cr());
  c.SetGradient(0, 254, 0, kH, {{0, 0x4a2a18}, {1, 0x24140c}});
  c.Rect(170, 254, kW - 170, kH - 254);
  cairo_fill(c.cr());
  for (int32_t y = 262; y < kH; y += 9)
    for (int32_t x = 170; x < kW; x += 2)
      if (Hash(x, y, 3) > 0.7) c.FillPixels(x, y, 2, 1, 0x5a3420, 0.5);
  // The carpet at the foot, plum with a gold diamond pattern.
  c.SetColour(kCarpet);
  c.Rect(0, 440, 170, 40);
  cairo_fill(c.cr());
  for (int32_t x = 0; x < 170; x += 20) {
    c.SetColour(house::kGoldDark, 0.5);
    cairo_move_to(c.cr(), x + 10, 446);
    cairo_line_to(c.cr(), x + 18, 460);
    cairo_line_to(c.cr(), x + 10, 474);
    cairo_line_to(c.cr(), x + 2, 460);
    cairo_close_path(c.cr());
    cairo_fill(c.cr());
  }
  RackCase(c);
  Globe(c, true);
  // The clock's housing and the panels' strip beside it.
  FramedPanel(c, 240, 200, 148, 46, kNavy, 3);
  FramedPanel(c, 390, 200, 242, 34, kNavy, 3);
  // The indicator's mount.
  FramedPanel(c, 120, 204, 114, 40, 0x101018, 2);
  c.SetGradient(0, 208, 0, 240, {{0, 0x3a1014}, {1, 0x1a0608}});
  c.RoundedRect(124, 208, 106, 32, 4);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 15, 177, 230, "NEXT BALL", 0x6a3034, true, 0);
  HowToPlay(c);
  TicketPile(c);
  Text(c, house::kSerifBoldItalic, 14, 596, 470, "Good luck!", house::kGoldLight, true);
  return One(c);
}

// --- the board -------------------------------------------------------------------------------

ArtPicture DrawBackdrop() {
  constexpr int32_t x0 = 170, y0 = 2, w = 460, h = 197;
  Canvas c(w, h);
  cairo_translate(c.cr(), -x0, -y0);
  FramedPanel(c, x0, y0, w, h, 0x0a1426, 4);
  house::DrawGildedText(c, house::kSerifBold, 20, x0 + w / 2.0, y0 + 24, "K  E  N  O", true, 1.2);
  for (int32_t n = 1; n <= 80; ++n) {
    const double x = BoardCellX(n), y = BoardCellY(n);
    c.SetGradient(x, y, x, y + kCellH, {{0, 0x1a2a48}, {1, 0x0c1830}});
    c.Rect(x + 1, y + 1, kCellW - 2, kCellH - 2);
    cairo_fill(c.cr());
    Text(c, house::kSansBold, 12, x + kCellW / 2.0, y + 14, std::to_string(n), 0x506a90, true, 0);
  }
  return One(c, x0, y0);
}

/// The 80 lit numbers, each a cel on its number's place.
ArtPicture DrawMarkers() {
  ArtPicture p;
  for (int32_t n = 1; n <= 80; ++n) {
    Canvas c(kCellW + 4, kCellH + 4);
    c.SetRadial(kCellW / 2.0 + 2, kCellH / 2.0 + 2, kCellW * 0.7, {{0, 0xfff4c0}, {0.5, kAmber}, {1, 0xc07a10}});
    c.RoundedRect(2, 2, kCellW, kCellH, 3);
    cairo_fill(c.cr());
    c.SetColour(0xffffff, 0.5);
    c.Rect(4, 3, kCellW - 4, 3);
    cairo_fill(c.cr());
    Text(c, house::kSansBold, 13, kCellW / 2.0 + 2, 16, std::to_string(n), 0x301808, true, 0);
    p.Add(c.ToImage(), BoardCellX(n) - 2, BoardCellY(n) - 2);
  }
  return p;
}

/// Chasing bulbs round the rack's case: four cels, every fourth bulb lit.
ArtPicture DrawDecoration() {
  ArtPicture p;
  std::vector<std::pair<double, double>> bulbs;
  for (double x = 12; x <= 164; x += 10) bulbs.push_back({x, 8});
  for (double y = 18; y <= 190; y += 10) bulbs.push_back({168, y});
  for (double x = 164; x >= 12; x -= 10) bulbs.push_back({x, 200});
  for (double y = 190; y >= 18; y -= 10) bulbs.push_back({8, y});
  for (int32_t cel = 0; cel < kDecorationCels; ++cel) {
    Canvas c(176, 210);
    for (size_t i = 0; i < bulbs.size(); ++i) {
      const bool on = static_cast<int32_t>(i % kDecorationCels) == cel;
      const auto [x, y] = bulbs[i];
      if (on) {
        c.SetRadial(x, y, 6, {{0, 0xfff8d0}, {0.4, kAmber}, {1, 0xffcf30}});
        cairo_arc(c.cr(), x, y, 6, 0, 2 * M_PI);
        cairo_save(c.cr());
        cairo_clip(c.cr());
        cairo_paint_with_alpha(c.cr(), 0.9);
        cairo_restore(c.cr());
      }
      c.SetColour(on ? 0xfff4c0 : 0x6a4a18);
      cairo_arc(c.cr(), x, y, 2.2, 0, 2 * M_PI);
      cairo_fill(c.cr());
    }
    p.Add(c.ToImage(), 0, 0);
  }
  return p;
}

/// The globe's inside while the air is on: the balls flying, six cels.
ArtPicture DrawDrawLoop() {
  ArtPicture p;
  const int32_t x0 = kGlobeX - kGlobeR, y0 = kGlobeY - kGlobeR, d = 2 * kGlobeR;
  for (int32_t cel = 0; cel < kDrawLoopCels; ++cel) {
    Canvas c(d, d);
    cairo_translate(c.cr(), -x0, -y0);
    c.SetRadial(kGlobeX - 20, kGlobeY - 25, kGlobeR * 1.2, {{0, 0x7a9ac0}, {0.7, 0x2c4c6c}, {1, 0x10203a}});
    cairo_arc(c.cr(), kGlobeX, kGlobeY, kGlobeR - 1, 0, 2 * M_PI);
    cairo_fill(c.cr());
    cairo_save(c.cr());
    cairo_arc(c.cr(), kGlobeX, kGlobeY, kGlobeR - 2, 0, 2 * M_PI);
    cairo_clip(c.cr());
    for (int32_t i = 0; i < 16; ++i) {
      const double a = 2 * M_PI * (i / 16.0 + cel / static_cast<double>(kDrawLoopCels) * (i % 2 ? 0.35 : -0.25));
      const double rr = 18 + 36 * Hash(i, 1, 7);
      const double wob = 8 * std::sin(cel * 1.1 + i);
      Ball(c, kGlobeX + std::cos(a) * rr + wob, kGlobeY + std::sin(a) * rr * 0.9, 10, i);
    }
    cairo_restore(c.cr());
    c.SetColour(0xffffff, 0.18);
    cairo_arc(c.cr(), kGlobeX - 22, kGlobeY - 24, kGlobeR * 0.45, 0, 2 * M_PI);
    cairo_fill(c.cr());
    c.SetColour(0xffffff, 0.6);
    cairo_set_line_width(c.cr(), 2);
    cairo_arc(c.cr(), kGlobeX, kGlobeY, kGlobeR - 4, M_PI * 1.05, M_PI * 1.45);
    cairo_stroke(c.cr());
    p.Add(c.ToImage(), x0, y0);
  }
  return p;
}

/// A ball's cel at (x, y): a small canvas round it.
void AddBall(ArtPicture& p, double x, double y, int32_t colour) {
  const int32_t s = 2 * kBallR + 8;
  Canvas c(s, s);
  const int32_t left = static_cast<int32_t>(std::floor(x)) - s / 2, top = static_cast<int32_t>(std::floor(y)) - s / 2;
  house::DrawCastShadow(c, x - left, y - top, kBallR, kBallR, 0.7);
  Ball(c, x - left, y - top, kBallR, colour);
  p.Add(c.ToImage(), left, top);
}

/// The ball rising up the tube from the globe into the cup.
ArtPicture DrawFirstBall() {
  ArtPicture p;
  const double from = kGlobeY - kGlobeR + 6, to = kCupY;
  for (int32_t cel = 0; cel < kFirstBallCels; ++cel) {
    const double t = house::Ease(cel / static_cast<double>(kFirstBallCels - 1));
    AddBall(p, kGlobeX, from + (to - from) * t, 0);
  }
  return p;
}

/// The rack's region: the balls racked so far, and ball k on its way.
constexpr int32_t kRackLeft = 6, kRackTop = 6, kRackW = 172, kRackH = kCupY + 24 - 6;

void RackedBalls(Canvas& c, int32_t count, double alpha = 1.0, double sink = 0) {
  for (int32_t s = 0; s < count; ++s) Ball(c, RackX(s) - kRackLeft, RackY(s) - kRackTop + sink, kBallR, s, alpha);
}

template <int32_t K>
ArtPicture DrawSecondBall() {
  ArtPicture p;
  const int32_t slot = K - 1;
  for (int32_t cel = 0; cel < kSecondBallCels; ++cel) {
    Canvas c(kRackW, kRackH);
    RackedBalls(c, slot);
    const double t = house::Ease(cel / static_cast<double>(kSecondBallCels - 1));
    const double x = kCupX + (RackX(slot) - kCupX) * t - kRackLeft;
    const double y = kCupY + (RackY(slot) - kCupY) * t - kRackTop - 18 * std::sin(M_PI * t);
    house::DrawCastShadow(c, x, y, kBallR, kBallR, 1.0 - 0.6 * t);
    Ball(c, x, y, kBallR, slot);
    p.Add(c.ToImage(), kRackLeft, kRackTop);
  }
  return p;
}

/// After the twentieth: the racked balls sink away into their cups.
ArtPicture DrawRackClear() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kRackClearCels; ++cel) {
    Canvas c(kRackW, kRackH);
    const double t = cel / static_cast<double>(kRackClearCels - 1);
    if (cel < kRackClearCels - 1) RackedBalls(c, 20, 1.0 - t, 6 * t);
    p.Add(c.ToImage(), kRackLeft, kRackTop);
  }
  return p;
}

/// The "next ball" lamp, dark or lit.
template <bool Lit>
ArtPicture DrawIndicator() {
  constexpr int32_t x0 = 124, y0 = 208, w = 106, h = 32;
  Canvas c(w, h);
  if (Lit) {
    c.SetRadial(w / 2.0, h / 2.0, w * 0.6, {{0, 0xff6a50}, {0.6, 0xc81020}, {1, 0x500810}});
  } else {
    c.SetGradient(0, 0, 0, h, {{0, 0x3a1014}, {1, 0x1a0608}});
  }
  c.RoundedRect(0, 0, w, h, 4);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 15, w / 2.0, 22, "NEXT BALL", Lit ? 0xfff0e0 : 0x6a3034, true, Lit ? 0.4 : 0);
  if (Lit) house::DrawGlint(c, 10, 7, 2);
  return One(c, x0, y0);
}

/// The two panels that take turns with the game number in the strip.
ArtPicture DrawPanel(const char* line) {
  constexpr int32_t x0 = 394, y0 = 204, w = 234, h = 26;
  Canvas c(w, h);
  c.SetColour(kNavy);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 14, w / 2.0, 18, line, kAmber, true, 0);
  return One(c, x0, y0);
}
ArtPicture DrawFirstPanel() { return DrawPanel("TOP PRIZE $250,000"); }
ArtPicture DrawSecondPanel() { return DrawPanel("20 BALLS EVERY GAME"); }

ArtPicture DrawGameLabel() {
  constexpr int32_t x0 = 394, y0 = 204, w = 234, h = 26;
  Canvas c(w, h);
  c.SetColour(kNavy);
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 14, 50, 18, "GAME No.", kAmber, true, 0);
  return One(c, x0, y0);
}

/// One digit's ten cels (1..9, then 0) at its place in the strip.
template <int32_t Which>
ArtPicture DrawDigit() {
  ArtPicture p;
  const int32_t x0 = 500 + Which * 30, y0 = 205;
  for (int32_t cel = 0; cel < 10; ++cel) {
    Canvas c(26, 24);
    c.SetGradient(0, 0, 0, 24, {{0, 0x181008}, {1, 0x302010}});
    c.RoundedRect(0, 0, 26, 24, 3);
    cairo_fill(c.cr());
    const int32_t digit = cel == 9 ? 0 : cel + 1;
    Text(c, house::kDisplayMono, 20, 13, 19, std::to_string(digit), kAmber, true, 0);
    p.Add(c.ToImage(), x0, y0);
  }
  return p;
}

// --- the ticket view ----------------------------------------------------------------------

template <bool GroupB>
ArtPicture DrawTicketPanel() {
  constexpr int32_t x0 = kPanelLeft, y0 = kPanelTop, w = kPanelW, h = kPanelH;
  Canvas c(w, h);
  cairo_translate(c.cr(), -x0, -y0);
  house::DrawCastShadow(c, x0 + w / 2.0, y0 + h / 2.0, w / 2.0 - 4, h / 2.0 - 4);
  c.SetColour(GroupB ? kPaperB : kPaper);
  c.Rect(x0 + 2, y0 + 2, w - 6, h - 6);
  cairo_fill(c.cr());
  const uint32_t ink = GroupB ? 0x1a4ab0 : kTicketRed;
  c.SetColour(ink);
  c.Rect(x0 + 2, y0 + 2, w - 6, 22);
  cairo_fill(c.cr());
  Text(c, house::kSerifBold, 13, x0 + w / 2.0, y0 + 18, "TAVLO CASINO  KENO", 0xffffff, true, 0.3);
  auto label = [&](double x, double y, const char* t) { Text(c, house::kSansBold, 8, x, y, t, ink, false, 0); };
  auto box = [&](double x, double y, double bw, double bh) {
    c.SetColour(ink, 0.9);
    cairo_set_line_width(c.cr(), 1);
    c.Rect(x + 0.5, y + 0.5, bw, bh);
    cairo_stroke(c.cr());
  };
  // Each label stands on its figure's baseline, right of the widest figure
  // (a three-digit games count, a four-digit cost); the spots box and the
  // name box hold their figures centred from top to bottom.
  label(300, 264, "SPOTS");
  box(300, 266, 40, 19);
  box(343, 259, 72, 20);
  label(396, 299, "GAMES");
  label(500, 275, "PRICE");
  label(500, 299, "COST");
  for (int32_t n = 1; n <= 80; ++n) {
    const double x = PickMarkX(n) - 3, y = PickMarkY(n);
    c.SetColour(ink, 0.85);
    cairo_set_line_width(c.cr(), 0.8);
    c.Rect(x + 0.5, y + 0.5, 21, 19);
    cairo_stroke(c.cr());
    Text(c, house::kSans, 9, x + 11, y + 13, std::to_string(n), MixColour(ink, 0xffffff, 0.35), true, 0);
  }
  label(306, 387, "GAME No.");  // clear of the row of 41 under it
  // Serrated edges, as torn from the pad.
  c.SetColour(0x000000, 0.0);
  for (int32_t x = x0 + 4; x < x0 + w - 6; x += 6) {
    c.SetColour(0x24140c);
    cairo_move_to(c.cr(), x, y0 + h - 4);
    cairo_line_to(c.cr(), x + 3, y0 + h - 8);
    cairo_line_to(c.cr(), x + 6, y0 + h - 4);
    cairo_close_path(c.cr());
    cairo_fill(c.cr());
  }
  return One(c, x0, y0);
}

/// The region kinds over the small card: Top/Bottom, Left/Right, The Edge.
/// The ticket view places the picture at (kOverlayX, kOverlayY); its cels
/// start a little left of that, where the card's first column begins.
ArtPicture DrawOverlay() {
  ArtPicture p;
  constexpr int32_t left = kOverlayLeft, top = kOverlayY, w = 216, h = 232;
  for (int32_t cel = 0; cel < 3; ++cel) {
    Canvas c(w, h);
    cairo_translate(c.cr(), -left, -top);
    const int32_t kind = cel == 0 ? 5 : cel == 1 ? 6 : 4;
    for (int32_t n = 1; n <= 80; ++n) {
      const int32_t col = (n - 1) % 10, row = (n - 1) / 10;
      const bool in = kind == 5 ? n <= 40 : kind == 6 ? (n % 10 >= 1 && n % 10 <= 5) : (row == 0 || row == 7 || col == 0 || col == 9);
      if (!in) continue;
      c.SetColour(0x2a8a3a, 0.45);
      c.Rect(PickMarkX(n) - 2, PickMarkY(n) + 1, 20, 18);
      cairo_fill(c.cr());
    }
    p.Add(c.ToImage(), left - kOverlayX, top - kOverlayY);
  }
  return p;
}

/// The Special stamp, in the strip between the card's two blocks at the
/// right, clear of the game numbers and of the numbers 49 and 50.
ArtPicture DrawSpecialBet() {
  constexpr int32_t x0 = 456, y0 = 378, w = 60, h = 11;
  Canvas c(w, h);
  c.SetColour(0x1a8a3a, 0.9);
  c.RoundedRect(0.5, 0.5, w - 1, h - 1, 3);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 8.5, w / 2.0, 8.5, "SPECIAL", 0xffffff, true, 0);
  return One(c, x0, y0);
}

ArtPicture DrawDrawnMark() {
  Canvas c(20, 16);
  c.SetColour(0x1a4ab0, 0.85);
  cairo_set_line_width(c.cr(), 2);
  cairo_save(c.cr());
  cairo_translate(c.cr(), 10, 8);
  cairo_scale(c.cr(), 9, 7);
  cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(c.cr());
  cairo_stroke(c.cr());
  return One(c);
}

/// An arrow button, four cels (normal, pressed, disabled, hover), pointing
/// up (0), down (1), left (2) or right (3).
template <int32_t Direction>
ArtPicture DrawArrow() {
  ArtPicture p;
  const bool vertical = Direction < 2;
  const int32_t w = vertical ? 15 : 18, h = vertical ? 15 : 14;
  for (int32_t state = 0; state < 4; ++state) {
    Canvas c(w, h);
    const uint32_t face = state == 2 ? 0x808080 : state == 3 ? 0xe8b830 : house::kGold;
    house::SetLitGradient(c, 0, 0, w, h, face);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 3);
    cairo_fill(c.cr());
    c.SetColour(state == 2 ? 0xb0b0b0 : 0x301808);
    const double cx = w / 2.0 + (state == 1 ? 1 : 0), cy = h / 2.0 + (state == 1 ? 1 : 0);
    const double a[4][6] = {{0, -4, 4, 3, -4, 3}, {0, 4, 4, -3, -4, -3}, {-4, 0, 3, -4, 3, 4}, {4, 0, -3, -4, -3, 4}};
    cairo_move_to(c.cr(), cx + a[Direction][0], cy + a[Direction][1]);
    cairo_line_to(c.cr(), cx + a[Direction][2], cy + a[Direction][3]);
    cairo_line_to(c.cr(), cx + a[Direction][4], cy + a[Direction][5]);
    cairo_close_path(c.cr());
    cairo_fill(c.cr());
    p.Add(c.ToImage());
  }
  return p;
}

const ArtEntry kKenoArt[] = {
    ArtPictureEntry(kRoomPicture, "Keno lounge: rack case, blower, clock and ticket counter", {1, 1, kW, kH}, DrawRoom),
    ArtPictureEntry(kBackdropView, "Keno board: the 80 numbers unlit", {1, 1, 460, 197}, DrawBackdrop),
    ArtPictureEntry(kBallMarkerView, "Keno board: each number lit on its place", {1, 80, 0, 0},
                    DrawMarkers),
    ArtPictureEntry(kDecorationView, "Keno lounge: bulbs chasing round the rack", {1, kDecorationCels, 176, 210},
                    DrawDecoration),
    ArtPictureEntry(kDrawLoopView, "Keno blower: the balls flying in the air", {1, kDrawLoopCels, 0, 0},
                    DrawDrawLoop),
    ArtPictureEntry(kFirstBallView, "Keno blower: a ball rising up the tube", {1, kFirstBallCels, 0, 0},
                    DrawFirstBall),
    ArtPictureEntry(kRackClearView, "Keno rack: the balls sinking away", {1, kRackClearCels, 0, 0}, DrawRackClear),
    ArtPictureEntry(kIndicatorView, "Keno blower: the next-ball lamp, dark", {1, 1, 106, 32}, DrawIndicator<false>),
    ArtPictureEntry(kIndicatorLitView, "Keno blower: the next-ball lamp, lit", {1, 1, 106, 32}, DrawIndicator<true>),
    ArtPictureEntry(kFirstPanelView, "Keno strip: the top prize", {1, 1, 234, 26}, DrawFirstPanel),
    ArtPictureEntry(kSecondPanelView, "Keno strip: twenty balls", {1, 1, 234, 26}, DrawSecondPanel),
    ArtPictureEntry(kGameLabelView, "Keno strip: the game number's label", {1, 1, 234, 26}, DrawGameLabel),
    ArtPictureEntry(kDigitView[0], "Keno game number: thousands", {1, 10, 26, 24}, DrawDigit<0>),
    ArtPictureEntry(kDigitView[1], "Keno game number: hundreds", {1, 10, 26, 24}, DrawDigit<1>),
    ArtPictureEntry(kDigitView[2], "Keno game number: tens", {1, 10, 26, 24}, DrawDigit<2>),
    ArtPictureEntry(kDigitView[3], "Keno game number: units", {1, 10, 26, 24}, DrawDigit<3>),
    ArtPictureEntry(kTicketPanelPlainView, "Keno ticket view: a printed ticket in red", {1, 1, kPanelW, kPanelH},
                    DrawTicketPanel<false>),
    ArtPictureEntry(kTicketPanelView, "Keno ticket view: a printed ticket in blue", {1, 1, kPanelW, kPanelH},
                    DrawTicketPanel<true>),
    ArtPictureEntry(kSpecialOverlayView, "Keno ticket view: Top/Bottom, Left/Right and The Edge", {1, 3, 216, 232},
                    DrawOverlay),
    ArtPictureEntry(kSpecialBetView, "Keno ticket view: the Special stamp", {1, 1, 60, 11}, DrawSpecialBet),
    ArtPictureEntry(kDrawnMarkView, "Keno ticket view: a drawn number's ring", {1, 1, 20, 16}, DrawDrawnMark),
    ArtPictureEntry(kUpArrowView, "Keno arrow button: up", {1, 4, 15, 15}, DrawArrow<0>),
    ArtPictureEntry(kDownArrowView, "Keno arrow button: down", {1, 4, 15, 15}, DrawArrow<1>),
    ArtPictureEntry(kLeftArrowView, "Keno arrow button: left", {1, 4, 18, 14}, DrawArrow<2>),
    ArtPictureEntry(kRightArrowView, "Keno arrow button: right", {1, 4, 18, 14}, DrawArrow<3>),
};

/// Ball k's way into the rack, one picture for each of the twenty balls.
constexpr const char* kRackNames[20] = {
    "Keno rack: ball 1 rolling in",  "Keno rack: ball 2 rolling in",  "Keno rack: ball 3 rolling in",
    "Keno rack: ball 4 rolling in",  "Keno rack: ball 5 rolling in",  "Keno rack: ball 6 rolling in",
    "Keno rack: ball 7 rolling in",  "Keno rack: ball 8 rolling in",  "Keno rack: ball 9 rolling in",
    "Keno rack: ball 10 rolling in", "Keno rack: ball 11 rolling in", "Keno rack: ball 12 rolling in",
    "Keno rack: ball 13 rolling in", "Keno rack: ball 14 rolling in", "Keno rack: ball 15 rolling in",
    "Keno rack: ball 16 rolling in", "Keno rack: ball 17 rolling in", "Keno rack: ball 18 rolling in",
    "Keno rack: ball 19 rolling in", "Keno rack: ball 20 rolling in",
};
template <size_t... K>
std::array<ArtEntry, sizeof...(K)> RackEntries(std::index_sequence<K...>) {
  return {ArtPictureEntry(kSecondBallView + static_cast<int32_t>(K), kRackNames[K], {1, kSecondBallCels, 0, 0},
                          DrawSecondBall<static_cast<int32_t>(K) + 1>)...};
}
const std::array<ArtEntry, 20> kRackArt = RackEntries(std::make_index_sequence<20>());

}  // namespace

ART_CATALOGUE(keno, kKenoArt);
[[maybe_unused]] static const bool kRackRegistered = RegisterArtCatalogue("keno_rack", kRackArt.data(), kRackArt.size());
