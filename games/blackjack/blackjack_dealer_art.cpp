// The dealer's arms at the blackjack table, from the shoulders of his torso
// painted behind the chip rack: the right arm reaching to the shoe, carrying a
// card to each seat and setting the cut card aside, the left hand steadying
// the shoe, both at rest between deals; and the small dialogs of the table (the
// end-of-hand pause, the card count and its close button).

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "games/blackjack/BjLayout.h"
#include "games/blackjack/BlackjackResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kCels = 9;                 // frames of each arm move
constexpr double kRightShoulderX = bj::kDealerRightShoulderX, kLeftShoulderX = bj::kDealerLeftShoulderX;
constexpr double kShoulderY = bj::kDealerShoulderY;
constexpr double kSleeveHalf = 17;
constexpr double kShoeMouthX = 492, kShoeMouthY = 78;
constexpr double kRestX = 430, kRestY = 40;

constexpr double kTrayX = 118, kTrayY = 80;
constexpr uint32_t kSleeve = 0xf4f1ea, kSleeveShade = 0xb9b4a8;
constexpr uint32_t kVest = 0x1d1a22;
constexpr uint32_t kSkin = 0xe2b48f, kSkinShade = 0xb98563;
constexpr uint32_t kCardBack = 0xa0142a;

struct Pt {
  double x, y;
};

constexpr Pt kSteadyHand{548, 40};

Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

/// Eases a move in and out.
double Ease(double t) { return 0.5 - 0.5 * std::cos(t * 3.14159265358979323846); }

/// One arm from the shoulder to the hand, drawn into a box that holds it.
RgbaImage DrawArm(Pt hand, bool card, int32_t* left, int32_t* top, double kShoulderX = kRightShoulderX) {
  const double minX = std::min(kShoulderX, hand.x) - 40, maxX = std::max(kShoulderX, hand.x) + 40;
  const double minY = std::max(-80.0, std::min(kShoulderY, hand.y) - 40), maxY = std::max(kShoulderY, hand.y) + 40;
  *left = static_cast<int32_t>(minX);
  *top = static_cast<int32_t>(minY);
  Canvas c(static_cast<int32_t>(maxX - minX), static_cast<int32_t>(maxY - minY));
  cairo_t* cr = c.cr();
  cairo_translate(cr, -minX, -minY);
  const double dx = hand.x - kShoulderX, dy = hand.y - kShoulderY;
  const double len = std::max(1.0, std::hypot(dx, dy));
  const double nx = -dy / len, ny = dx / len;
  // The sleeve, wide at the shoulder, narrowing to the cuff.
  const Pt cuff{hand.x - dx / len * 16, hand.y - dy / len * 16};
  // The sleeve, rounded over the shoulder, narrowing to the cuff.
  auto sleevePath = [&](double ox, double oy) {
    const double a = std::atan2(ny, nx);
    cairo_move_to(cr, kShoulderX + nx * kSleeveHalf + ox, kShoulderY + ny * kSleeveHalf + oy);
    cairo_line_to(cr, cuff.x + nx * 10 + ox, cuff.y + ny * 10 + oy);
    cairo_line_to(cr, cuff.x - nx * 10 + ox, cuff.y - ny * 10 + oy);
    cairo_line_to(cr, kShoulderX - nx * kSleeveHalf + ox, kShoulderY - ny * kSleeveHalf + oy);
    cairo_arc_negative(cr, kShoulderX + ox, kShoulderY + oy, kSleeveHalf, a + 3.14159265358979323846, a);
    cairo_close_path(cr);
  };
  // The arm's shadow on the felt below it, down and to the right (the hand
  // moves a hand's breadth above the table).
  {
    constexpr double kLift = 4;
    const double ox = house::kShadowDx * kLift, oy = house::kShadowDy * kLift;
    cairo_new_path(cr);
    sleevePath(ox, oy);
    cairo_save(cr);
    cairo_translate(cr, hand.x + ox, hand.y + oy + (card ? 10 : 0));
    cairo_scale(cr, card ? 15 : 10, card ? 20 : 12);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    cairo_restore(cr);
    c.SetColour(house::kShadeTone, 0.28);
    cairo_fill(cr);
  }
  sleevePath(0, 0);
  c.SetGradient(kShoulderX + nx * kSleeveHalf, kShoulderY + ny * kSleeveHalf, kShoulderX - nx * kSleeveHalf,
                kShoulderY - ny * kSleeveHalf,
                {{0.0, kSleeveShade}, {0.4, kSleeve}, {0.55, 0xfffdf6}, {1.0, kSleeveShade}});
  cairo_fill(cr);
  // Folds of the sleeve along the arm, bunched at the elbow.
  for (double k : {-0.35, 0.3}) {
    cairo_move_to(cr, kShoulderX + nx * kSleeveHalf * k + dx / len * 30, kShoulderY + ny * kSleeveHalf * k + dy / len * 30);
    cairo_curve_to(cr, (kShoulderX + cuff.x) / 2 + nx * 20 * k, (kShoulderY + cuff.y) / 2 + ny * 20 * k,
                   cuff.x + nx * 14 * k, cuff.y + ny * 14 * k, cuff.x + nx * 9 * k - dx / len * 6,
                   cuff.y + ny * 9 * k - dy / len * 6);
  }
  c.SetColour(0x8c877c, 0.45);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  sleevePath(0, 0);
  c.SetColour(0x8c877c);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The black cuff band.
  cairo_set_line_width(cr, 5.0);
  cairo_new_path(cr);
  cairo_move_to(cr, cuff.x + nx * 11, cuff.y + ny * 11);
  cairo_line_to(cr, cuff.x - nx * 11, cuff.y - ny * 11);
  c.SetColour(kVest);
  cairo_stroke(cr);
  // The hand, with the card held between thumb and fingers.
  if (card) {
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y + 4);
    cairo_rotate(cr, std::atan2(dy, dx) - 1.5708);
    cairo_new_path(cr);
    c.RoundedRect(-13, -4, 26, 36, 2.5);
    c.SetColour(0xffffff);
    cairo_fill_preserve(cr);
    c.SetColour(0x505050);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    c.RoundedRect(-11, -2, 22, 32, 2);
    c.SetColour(kCardBack);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The hand: the back of it, four fingers bent over the card or the felt and
  // the thumb on the inner side, shaded from the lamp.
  const double turn = std::atan2(dy, dx) - 1.5708;
  const double inner = kShoulderX < 450 ? 1.0 : -1.0;  // the thumb's side, towards his body
  auto skin = [&] {
    c.SetRadial(hand.x + house::kLightX * 4, hand.y + house::kLightY * 4, 15,
                {{0.0, MixColour(kSkin, house::kLampTone, 0.25)}, {0.55, kSkin}, {1.0, kSkinShade}});
  };
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, turn);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int32_t pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (int32_t k = 0; k < 4; ++k) {
      const double fx = (k - 1.5) * 3.6;
      cairo_move_to(cr, fx, 4);
      cairo_line_to(cr, fx * 1.08, 12.5 - std::fabs(k - 1.5) * 1.3);
    }
    cairo_move_to(cr, inner * 6.5, -1);
    cairo_line_to(cr, inner * 9.5, 6);
    if (pass == 0) {
      c.SetColour(kSkinShade);
      cairo_set_line_width(cr, 4.4);
    } else {
      cairo_restore(cr);
      skin();
      cairo_save(cr);
      cairo_translate(cr, hand.x, hand.y);
      cairo_rotate(cr, turn);
      cairo_set_line_width(cr, 3.2);
    }
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_scale(cr, 1.0, 1.15);
  cairo_arc(cr, 0, 0, 8, 0, 2 * 3.14159265358979323846);
  cairo_restore(cr);
  skin();
  cairo_fill(cr);
  // The knuckles across the back of the hand.
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  for (int32_t k = 0; k < 4; ++k) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, (k - 1.5) * 3.6, 6, 1.4, 0, 3.14159265358979323846);
  }
  c.SetColour(kSkinShade, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  house::DrawGlint(c, hand.x + house::kLightX * 5, hand.y + house::kLightY * 5, 3, 0.35);
  return c.ToImage();
}

ArtPicture Move(Pt from, Pt to, bool card, bool back = false) {
  ArtPicture p;
  for (int32_t i = 0; i < kCels; ++i) {
    double t = Ease(static_cast<double>(i) / (kCels - 1));
    if (back) t = 1.0 - t;
    int32_t left = 0, top = 0;
    RgbaImage img = DrawArm(back ? Lerp(to, from, 1.0 - t) : Lerp(from, to, t), card, &left, &top);
    p.Add(std::move(img), left, top);
  }
  return p;
}

Pt SeatHand(int32_t seat) {
  const bjlayout::Point b = bjlayout::kHandBase[seat];
  return {b.x + 20.0, b.y + 30.0};
}

ArtPicture DrawSteadyingHand() {
  // The left hand resting on the shoe's lid while the right arm deals.
  ArtPicture p;
  int32_t left = 0, top = 0;
  RgbaImage img = DrawArm(kSteadyHand, false, &left, &top, kLeftShoulderX);
  for (int32_t i = 0; i < kCels; ++i) p.Add(RgbaImage(img), left, top);
  return p;
}

ArtPicture DrawRestingArms() {
  // Both arms between deals: the right hand on the end of the rack, the left
  // on the shoe; one cel, the two arms in their own boxes joined into one.
  int32_t rl = 0, rt = 0, ll = 0, lt = 0;
  const RgbaImage right = DrawArm({kRestX, kRestY}, false, &rl, &rt);
  const RgbaImage leftArm = DrawArm(kSteadyHand, false, &ll, &lt, kLeftShoulderX);
  const int32_t x0 = std::min(rl, ll), y0 = std::min(rt, lt);
  const int32_t x1 = std::max(rl + right.width, ll + leftArm.width), y1 = std::max(rt + right.height, lt + leftArm.height);
  RgbaImage both(x1 - x0, y1 - y0);
  // Straight alpha, the left arm over the right.
  for (const auto& [img, ox, oy] : {std::tuple{&right, rl - x0, rt - y0}, std::tuple{&leftArm, ll - x0, lt - y0}}) {
    for (int32_t y = 0; y < img->height; ++y)
      for (int32_t x = 0; x < img->width; ++x) {
        const uint8_t* s = img->At(x, y);
        uint8_t* d = both.At(x + ox, y + oy);
        const double sa = s[3] / 255.0, da = d[3] / 255.0, oa = sa + da * (1 - sa);
        if (oa <= 0) continue;
        for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da * (1 - sa)) / oa + 0.5);
        d[3] = static_cast<uint8_t>(oa * 255 + 0.5);
      }
  }
  ArtPicture p;
  p.Add(std::move(both), x0, y0);
  return p;
}

ArtPicture DrawReadyReach() { return Move({kRestX, kRestY}, {kShoeMouthX, kShoeMouthY}, false); }
ArtPicture DrawNextReach() { return Move({kShoeMouthX - 40, kShoeMouthY + 30}, {kShoeMouthX, kShoeMouthY}, false); }
template <int Seat>
ArtPicture DrawDealTo() {
  return Move({kShoeMouthX, kShoeMouthY}, SeatHand(Seat), true);
}
ArtPicture DrawRestReach() { return Move({kRestX, kRestY}, {kShoeMouthX, kShoeMouthY}, false, true); }
ArtPicture DrawCutReach() { return Move({kShoeMouthX, kShoeMouthY}, {kTrayX + 40, kTrayY}, false); }

// --- the table's small dialogs ------------------------------------------------------

ArtPicture DrawDoneDialog() {
  Canvas c(bj::kDoneDialogWidth, bj::kDoneDialogHeight);
  DrawDialogPanel(c, true, 20);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawCardCountDialog() {
  Canvas c(bj::kCardCountWidth, bj::kCardCountHeight);
  DrawDialogPanel(c, true, 20);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  c.RoundedRect(6, 28, bj::kCardCountWidth - 12, bj::kCardCountHeight - 34, 3);
  c.SetColour(0xfffbe6);
  cairo_fill_preserve(cr);
  c.SetColour(kGoldDark);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

constexpr int32_t kCloseSize = 14;

ArtPicture DrawCloseButton() {
  // Cels 0-3 and 4-7 alike: normal, pressed, disabled, hover.
  ArtPicture p;
  for (int32_t set = 0; set < 2; ++set) {
    for (int32_t state = 0; state < 4; ++state) {
      Canvas c(kCloseSize, kCloseSize);
      cairo_t* cr = c.cr();
      const uint32_t face = state == 1 ? 0xb8b8b8 : state == 3 ? 0xf0e0a0 : kFace;
      c.Bevel(0, 0, kCloseSize, kCloseSize, 1, state == 1 ? kShadow : kHighlight, state == 1 ? kHighlight : kDark,
              face);
      cairo_set_line_width(cr, 2.0);
      c.SetColour(state == 2 ? kShadow : kInk);
      cairo_move_to(cr, 4, 4);
      cairo_line_to(cr, kCloseSize - 4, kCloseSize - 4);
      cairo_move_to(cr, kCloseSize - 4, 4);
      cairo_line_to(cr, 4, kCloseSize - 4);
      cairo_stroke(cr);
      p.Add(c.ToImage());
    }
  }
  return p;
}

ArtEntry InArchive(ArtEntry entry) {
  entry.archive = "bjcraps.prf";
  return entry;
}

const ArtEntry kDealerArt[] = {
    InArchive(ArtPictureEntry(bj::kDealerReadyBaseView, "Dealer's left hand on the shoe", {1, kCels, 0, 0},
                              DrawSteadyingHand)),
    InArchive(ArtPictureEntry(bj::kDealerReadyReachView, "Dealer's arm reaching from rest to the shoe",
                              {1, kCels, 0, 0}, DrawReadyReach)),
    InArchive(ArtPictureEntry(bj::kDealerNextBaseView, "Dealer's left hand on the shoe, between cards",
                              {1, kCels, 0, 0}, DrawSteadyingHand)),
    InArchive(ArtPictureEntry(bj::kDealerNextReachView, "Dealer's arm back to the shoe for the next card",
                              {1, kCels, 0, 0}, DrawNextReach)),
    InArchive(ArtPictureEntry(bj::kDealerDealBaseView, "Dealer's left hand on the shoe while dealing",
                              {1, kCels, 0, 0}, DrawSteadyingHand)),
    InArchive(ArtPictureEntry(bj::kDealerDealReachView + 0, "Dealer's arm dealing a card to seat 0", {1, kCels, 0, 0},
                              DrawDealTo<0>)),
    InArchive(ArtPictureEntry(bj::kDealerDealReachView + 1, "Dealer's arm dealing a card to seat 1", {1, kCels, 0, 0},
                              DrawDealTo<1>)),
    InArchive(ArtPictureEntry(bj::kDealerDealReachView + 2, "Dealer's arm dealing a card to seat 2", {1, kCels, 0, 0},
                              DrawDealTo<2>)),
    InArchive(ArtPictureEntry(bj::kDealerDealReachView + 3, "Dealer's arm dealing a card to seat 3", {1, kCels, 0, 0},
                              DrawDealTo<3>)),
    InArchive(ArtPictureEntry(bj::kDealerDealReachView + 4, "Dealer's arm dealing a card to the dealer's hand",
                              {1, kCels, 0, 0}, DrawDealTo<4>)),
    InArchive(ArtPictureEntry(bj::kDealerRestBaseView, "Dealer's left hand leaving the shoe", {1, kCels, 0, 0},
                              DrawSteadyingHand)),
    InArchive(ArtPictureEntry(bj::kDealerRestReachView, "Dealer's arm back to rest", {1, kCels, 0, 0},
                              DrawRestReach)),
    InArchive(ArtPictureEntry(bj::kDealerCutBaseView, "Dealer's left hand while the cut card is set aside",
                              {1, kCels, 0, 0}, DrawSteadyingHand)),
    InArchive(ArtPictureEntry(bj::kDealerCutReachView, "Dealer's arm setting the cut card aside", {1, kCels, 0, 0},
                              DrawCutReach)),
    InArchive(ArtPictureEntry(bj::kDealerRestingArmsView, "Dealer's arms at rest, on the rack and the shoe",
                              {1, 1, 0, 0}, DrawRestingArms)),
    InArchive(ArtPictureEntry(bj::kDoneDialogPicture, "Blackjack end-of-hand dialog ('Next Hand')",
                              {1, 1, bj::kDoneDialogWidth, bj::kDoneDialogHeight}, DrawDoneDialog)),
    InArchive(ArtPictureEntry(bj::kCardCountPicture, "Blackjack card-count dialog",
                              {1, 1, bj::kCardCountWidth, bj::kCardCountHeight}, DrawCardCountDialog)),
    InArchive(ArtPictureEntry(bj::kCloseButtonView, "Small close button of the table's dialogs",
                              {1, 8, kCloseSize, kCloseSize}, DrawCloseButton)),
};

}  // namespace

ART_CATALOGUE(blackjack_dealer, kDealerArt);
