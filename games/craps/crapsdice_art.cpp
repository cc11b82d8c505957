// Art catalogue of the craps dice and the shooter's hand: the two dice at rest
// (views 4036, 4038) and tumbling across the table (4037, 4039), the big dice
// of the close-up (4013, 4014) on their backdrop (4012), and the hand that
// shakes and throws them (4028 and 4029, two looks).
//
// The dice props and the hand stand at (0, 0): each cel carries its place on
// the table plane in its offset. The close-up stands at (0, -410).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/craps/CrapsResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

// --- a die in three dimensions --------------------------------------------------

// Casino dice: translucent red with white pips.
constexpr uint32_t kDieRed = 0xd01a24;
constexpr uint32_t kPipWhite = 0xfafaf6;

struct V3 {
  double x, y, z;
};

V3 RotX(V3 v, double a) { return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)}; }
V3 RotY(V3 v, double a) { return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)}; }
V3 RotZ(V3 v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z}; }

/// An orientation: the die turned first to bring a face up, then by three
/// angles, then seen from the players' side, 50 degrees above the felt.
struct Pose {
  int32_t up = 1;  // the face on top before the turns
  double yaw = 0, roll = 0, pitch = 0;
};

constexpr double kViewTilt = 50 * M_PI / 180;

V3 Orient(V3 v, const Pose& p) {
  // Bring face `up` to +Y (faces: +Y 1, -Y 6, +X 2, -X 5, +Z 3, -Z 4).
  switch (p.up) {
    case 6: v = RotX(v, M_PI); break;
    case 2: v = RotZ(v, M_PI / 2); break;
    case 5: v = RotZ(v, -M_PI / 2); break;
    case 3: v = RotX(v, -M_PI / 2); break;
    case 4: v = RotX(v, M_PI / 2); break;
    default: break;
  }
  v = RotZ(v, p.roll);
  v = RotX(v, p.pitch);
  v = RotY(v, p.yaw);
  return RotX(v, kViewTilt);
}

struct Face {
  V3 normal, u, w;
  int32_t value;
};

constexpr Face kFaces[6] = {
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 6},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 2},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 5},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 3}, {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, 4},
};

// Pip places on a face, in face units (-1..1).
void PipPlaces(int32_t value, double out[6][2], int32_t* count) {
  static const double kAt[7][6][2] = {{},
                                      {{0, 0}},
                                      {{-0.5, -0.5}, {0.5, 0.5}},
                                      {{-0.5, -0.5}, {0, 0}, {0.5, 0.5}},
                                      {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}},
                                      {{-0.5, -0.5}, {0.5, -0.5}, {0, 0}, {-0.5, 0.5}, {0.5, 0.5}},
                                      {{-0.5, -0.55}, {0.5, -0.55}, {-0.5, 0}, {0.5, 0}, {-0.5, 0.55}, {0.5, 0.55}}};
  *count = value;
  for (int32_t i = 0; i < value; ++i) {
    out[i][0] = kAt[value][i][0];
    out[i][1] = kAt[value][i][1];
  }
}

/// Draws a die of half-size `s` centred at (cx, cy): its three visible faces,
/// shaded from the top left, with their pips; a soft shadow on the felt when
/// `shadow` (the die's height above the felt in pixels, or < 0 for none).
void DrawDie3D(Canvas& c, double cx, double cy, double s, const Pose& pose, double lift, uint32_t body = kDieRed,
               uint32_t pip = kPipWhite) {
  cairo_t* cr = c.cr();
  if (lift >= 0) {
    cairo_save(cr);
    cairo_translate(cr, cx + 2 + lift * 0.3, cy + s * 0.95 + lift);
    cairo_scale(cr, s * 1.35, s * 0.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetColour(0x000000, std::max(0.12, 0.42 - lift * 0.01));
    cairo_fill(cr);
  }
  const V3 light = {-0.45, 0.8, 0.4};
  for (const Face& f : kFaces) {
    V3 n = Orient(f.normal, pose);
    if (n.z <= 0.02) continue;
    V3 u = Orient(f.u, pose), w = Orient(f.w, pose);
    // The face's plane in screen space: centre n, axes u and w (y flipped).
    cairo_matrix_t m;
    cairo_matrix_init(&m, u.x * s, -u.y * s, w.x * s, -w.y * s, cx + n.x * s, cy - n.y * s);
    cairo_save(cr);
    cairo_transform(cr, &m);
    const double lum = std::clamp(0.62 + 0.38 * (n.x * light.x + n.y * light.y + n.z * light.z), 0.45, 1.0);
    cairo_new_path(cr);
    // Rounded square of the face.
    const double r = 0.22;
    cairo_move_to(cr, -1 + r, -1);
    cairo_line_to(cr, 1 - r, -1);
    cairo_arc(cr, 1 - r, -1 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, 1, 1 - r);
    cairo_arc(cr, 1 - r, 1 - r, r, 0, M_PI / 2);
    cairo_line_to(cr, -1 + r, 1);
    cairo_arc(cr, -1 + r, 1 - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, -1, -1 + r);
    cairo_arc(cr, -1 + r, -1 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    c.SetColour(MixColour(0x000000, body, lum));
    cairo_fill(cr);
    double at[6][2];
    int32_t count = 0;
    PipPlaces(f.value, at, &count);
    for (int32_t i = 0; i < count; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, at[i][0], at[i][1], 0.19, 0, 2 * M_PI);
      cairo_close_path(cr);
    }
    c.SetColour(MixColour(0x000000, pip, std::min(1.0, lum + 0.15)));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

Pose RestingPose(int32_t face, double yaw) {
  Pose p;
  p.up = face;
  p.yaw = yaw;
  return p;
}

// --- resting and tumbling ----------------------------------------------------------

constexpr int32_t kDieBox = 30;  // each die cel: a 30 x 30 square round its centre
constexpr double kDieHalf = 7.0;
// Where the dice come to rest (centres): on the Come box, clear of its word.
constexpr double kRestX[2] = {392, 416}, kRestY[2] = {157, 165};
constexpr double kRestYaw[2] = {0.35, -0.25};

ArtPicture DrawResting(int32_t die) {
  ArtPicture p;
  for (int32_t face = 1; face <= 6; ++face) {
    Canvas c(kDieBox, kDieBox);
    DrawDie3D(c, kDieBox / 2.0, kDieBox / 2.0 - 2, kDieHalf, RestingPose(face, kRestYaw[die]), 0);
    p.Add(c.ToImage(), static_cast<int32_t>(kRestX[die]) - kDieBox / 2, static_cast<int32_t>(kRestY[die]) - kDieBox / 2);
  }
  return p;
}
ArtPicture DrawResting0() { return DrawResting(0); }
ArtPicture DrawResting1() { return DrawResting(1); }

// The flight: five cels from the shooter's end of the rail to the hand's
// release point, then from the release point up to the back wall and back to
// rest. Points are the centre of die 0; die 1 flies beside it.
struct FlightPoint {
  double x, y, lift;
};
constexpr int32_t kTumbleCels = 17;
constexpr FlightPoint kFlight[kTumbleCels] = {
    {470, 330, 20}, {420, 318, 26}, {372, 306, 30}, {330, 292, 28}, {302, 282, 24},   // from the end rail
    {302, 262, 18}, {314, 224, 26}, {328, 184, 32}, {342, 138, 34}, {356, 94, 28},    // released, up the table
    {366, 58, 12},  {372, 44, 2},   {376, 78, 14},  {382, 110, 16}, {386, 136, 8},    // the back wall, and back
    {389, 150, 3},  {391, 156, 0},
};

ArtPicture DrawTumbling(int32_t die) {
  ArtPicture p;
  const double sideX = die == 0 ? 0 : 22, sideY = die == 0 ? 0 : 5;
  for (int32_t i = 0; i < kTumbleCels; ++i) {
    const FlightPoint& f = kFlight[i];
    Canvas c(60, 70);
    Pose pose;
    pose.up = 1 + (i * 5 + die * 3) % 6;
    pose.yaw = i * 0.9 + die * 1.3;
    pose.roll = i * 1.3 - die * 0.7;
    pose.pitch = i * 0.6 + die;
    const double ox = 30, oy = 30 - f.lift;
    // Settling: the last cels face the way they will rest.
    if (i == kTumbleCels - 1) pose = RestingPose(pose.up, kRestYaw[die] + 0.4);
    DrawDie3D(c, ox, oy, kDieHalf, pose, f.lift);
    const double x = (i == kTumbleCels - 1 ? kRestX[die] - sideX - 1 : f.x) + sideX;
    const double y = (i == kTumbleCels - 1 ? kRestY[die] - sideY : f.y) + sideY;
    p.Add(c.ToImage(), static_cast<int32_t>(x) - 30, static_cast<int32_t>(y) - 30);
  }
  return p;
}
ArtPicture DrawTumbling0() { return DrawTumbling(0); }
ArtPicture DrawTumbling1() { return DrawTumbling(1); }

// --- the close-up ---------------------------------------------------------------

// The close-up stands in the corner above the table's right end, clear of the
// seats and their plaques.
constexpr int32_t kCloseX = 528, kCloseY = 6, kCloseW = 108, kCloseH = 66;
constexpr int32_t kBigDie = 44;
constexpr int32_t kShiftY = -craps::kCloseUpViewY;

ArtPicture DrawCloseUp() {
  Canvas c(kCloseW, kCloseH);
  cairo_t* cr = c.cr();
  c.RoundedRect(1, 2, kCloseW - 2, kCloseH - 2, 9);
  c.SetColour(0x000000, 0.5);
  cairo_fill(cr);
  c.RoundedRect(0, 0, kCloseW - 2, kCloseH - 3, 9);
  c.SetGradient(0, 0, 0, kCloseH, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
  c.RoundedRect(3, 3, kCloseW - 8, kCloseH - 9, 7);
  c.SetRadial(kCloseW / 2.0, kCloseH / 2.0 - 8, kCloseW * 0.7, {{0.0, 0x1b8a48}, {1.0, 0x073a1c}});
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage(), kCloseX, kCloseY + kShiftY);
  return p;
}

void DrawFlatDie(Canvas& c, double x, double y, double size, int32_t face, uint32_t body, uint32_t pipColour) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x + 1.5, y + 2.5, size, size, size * 0.18);
  c.SetColour(0x000000, 0.45);
  cairo_fill(cr);
  c.RoundedRect(x, y, size, size, size * 0.18);
  c.SetRadial(x + size * 0.3, y + size * 0.25, size, {{0.0, MixColour(body, 0xffffff, 0.25)}, {0.6, body}, {1.0, MixColour(body, 0x000000, 0.45)}});
  cairo_fill(cr);
  c.RoundedRect(x + 1, y + 1, size - 2, size - 2, size * 0.16);
  cairo_set_line_width(cr, 1);
  c.SetColour(0xffffff, 0.35);
  cairo_stroke(cr);
  double at[6][2];
  int32_t count = 0;
  PipPlaces(face, at, &count);
  for (int32_t i = 0; i < count; ++i) {
    const double px = x + size / 2 + at[i][0] * size * 0.55, py = y + size / 2 + at[i][1] * size * 0.55;
    cairo_new_sub_path(cr);
    cairo_arc(cr, px, py, size * 0.095, 0, 2 * M_PI);
    cairo_close_path(cr);
    c.SetRadial(px - size * 0.03, py - size * 0.03, size * 0.12, {{0.0, 0xffffff}, {1.0, pipColour}});
    cairo_fill(cr);
  }
}

ArtPicture DrawBigDie(int32_t die) {
  ArtPicture p;
  for (int32_t face = 1; face <= 6; ++face) {
    Canvas c(kBigDie + 4, kBigDie + 4);
    DrawFlatDie(c, 1, 1, kBigDie, face, kDieRed, 0xdcd8d0);
    p.Add(c.ToImage(), kCloseX + 7 + die * 50, kCloseY + 8 + kShiftY);
  }
  return p;
}
ArtPicture DrawBigDie0() { return DrawBigDie(0); }
ArtPicture DrawBigDie1() { return DrawBigDie(1); }

// --- the shooter's hand -----------------------------------------------------------

struct HandLook {
  uint32_t skin, skinShade, sleeve, cuff;
};
constexpr HandLook kLookA = {0xf0c8a0, 0xc08a60, 0x22306a, 0xf4f4f0};
constexpr HandLook kLookB = {0x9a6640, 0x6a4024, 0x6e1420, 0xf4f4f0};

/// One pose of the hand: the wrist's place, its turn, how far the fingers open
/// (0 a closed fist round the dice, 1 flat open) and whether the dice show.
struct HandPose {
  double x, y, angle, open;
  bool dice;
};

constexpr int32_t kHandBoxW = 130, kHandBoxH = 150;

void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, r, a - M_PI / 2, a + M_PI / 2);
  cairo_arc(cr, x0, y0, r, a + M_PI / 2, a + 1.5 * M_PI);
  cairo_close_path(cr);
}

void DrawHandPose(Canvas& c, const HandLook& look, const HandPose& h) {
  cairo_t* cr = c.cr();
  // Local frame: wrist at the origin, the hand pointing up (-y), turned by angle.
  cairo_save(cr);
  cairo_translate(cr, kHandBoxW / 2.0, kHandBoxH - 40);
  cairo_rotate(cr, h.angle);
  // Sleeve and cuff from below the frame.
  c.RoundedRect(-17, 8, 34, 60, 6);
  c.SetGradient(-17, 0, 17, 0, {{0.0, MixColour(look.sleeve, 0x000000, 0.4)}, {0.45, MixColour(look.sleeve, 0xffffff, 0.15)},
                                {1.0, MixColour(look.sleeve, 0x000000, 0.5)}});
  cairo_fill(cr);
  c.RoundedRect(-16, 0, 32, 11, 3);
  c.SetGradient(-16, 0, 16, 0, {{0.0, 0xb8b8b0}, {0.4, look.cuff}, {1.0, 0x9a9a92}});
  cairo_fill(cr);
  cairo_arc(cr, 9, 5.5, 1.6, 0, 2 * M_PI);  // cuff link
  c.SetColour(kGold);
  cairo_fill(cr);
  // Wrist and palm.
  auto skin = [&](double x0, double x1) {
    c.SetGradient(x0, 0, x1, 0, {{0.0, look.skinShade}, {0.45, look.skin}, {1.0, MixColour(look.skinShade, 0x000000, 0.15)}});
  };
  c.RoundedRect(-12, -10, 24, 14, 5);
  skin(-12, 12);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -22);
  cairo_scale(cr, 17, 16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  skin(-17, 17);
  cairo_fill(cr);
  // Four fingers: curled over the dice when closed, reaching out when open.
  for (int32_t i = 0; i < 4; ++i) {
    const double base = -12 + i * 8;
    const double reach = 14 + 22 * h.open - (i == 3 ? 4 : 0) + (i == 1 ? 2 : 0);
    const double bend = (1 - h.open);
    const double x0 = base, y0 = -32;
    const double x1 = base + (i - 1.5) * 2 * h.open, y1 = -32 - reach * (0.55 + 0.45 * h.open);
    const double x2 = x1 + bend * (1.5 - i) * 1.5, y2 = y1 + bend * 16;
    Capsule(cr, x0, y0, x1, y1, 4.4);
    skin(x0 - 5, x0 + 5);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    c.SetColour(look.skinShade, 0.8);
    cairo_stroke(cr);
    if (bend > 0.2) {
      Capsule(cr, x1, y1, x2, y2, 4.0);
      c.SetColour(MixColour(look.skin, look.skinShade, 0.35));
      cairo_fill(cr);
      // knuckle crease
      cairo_arc(cr, x1, y1, 3, 0, 2 * M_PI);
      c.SetColour(look.skinShade, 0.35);
      cairo_fill(cr);
    } else {
      cairo_arc(cr, x1, y1 + 2.5, 2.6, M_PI * 1.1, M_PI * 1.9);  // fingernail
      c.SetColour(0xffffff, 0.45);
      cairo_fill(cr);
    }
  }
  // The dice held at the fingertips, over the curled fingers.
  if (h.dice) {
    Pose a, b;
    a.up = 5;
    a.yaw = 0.5;
    a.pitch = -0.3;
    b.up = 3;
    b.yaw = -0.4;
    b.roll = 0.2;
    DrawDie3D(c, -6, -50, 6.5, a, -1);
    DrawDie3D(c, 7, -48, 6.5, b, -1);
  }
  // Thumb along the left side.
  const double tx = -17 - 8 * h.open, ty = -30 - 10 * h.open;
  Capsule(cr, -12, -14, tx, ty, 5);
  skin(-22, -8);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  c.SetColour(look.skinShade, 0.8);
  cairo_stroke(cr);
  // An outline keeps the hand crisp on the felt.
  cairo_restore(cr);
}

/// The hand's poses by cel: rising (0-3), waiting (4), lifting (5-9), shaking
/// from right to left as the mouse moves (10-18), drawing back (19-21), the
/// release (22) and the follow-through (23-25).
HandPose HandPoseOf(int32_t cel) {
  constexpr double kRestX = 292, kRestY = 330;
  if (cel <= 4) return {kRestX, kRestY + (4 - cel) * 14.0, 0.1, 0.0, true};
  if (cel <= 9) return {kRestX + (cel - 4) * 2.0, kRestY - (cel - 4) * 4.0, 0.1 - (cel - 4) * 0.02, 0.0, true};
  if (cel <= 18) {
    const double t = (cel - 10) / 8.0;  // 0 right .. 1 left
    const double wobble = ((cel % 2) ? 1 : -1) * 0.12;
    return {kRestX + 40 - t * 80, kRestY - 22 + std::sin(t * M_PI) * -8, -0.2 + t * 0.4 + wobble, 0.0, true};
  }
  if (cel <= 21) return {kRestX + (cel - 18) * 8.0, kRestY - 6 + (cel - 18) * 6.0, 0.25 - (cel - 18) * 0.05, 0.05, true};
  if (cel == 22) return {kRestX + 10, kRestY - 36, -0.05, 0.75, false};
  return {kRestX + 12 + (cel - 22) * 3.0, kRestY - 44 - (cel - 22) * 4.0, -0.12, 1.0, false};
}

ArtPicture DrawHand(const HandLook& look) {
  ArtPicture p;
  for (int32_t cel = 0; cel < craps::kHandCelCount; ++cel) {
    Canvas c(kHandBoxW, kHandBoxH);
    const HandPose pose = HandPoseOf(cel);
    DrawHandPose(c, look, pose);
    p.Add(c.ToImage(), static_cast<int32_t>(pose.x) - kHandBoxW / 2, static_cast<int32_t>(pose.y) - (kHandBoxH - 40));
  }
  return p;
}
ArtPicture DrawHandA() { return DrawHand(kLookA); }
ArtPicture DrawHandB() { return DrawHand(kLookB); }

ArtEntry InArchive(ArtEntry e) {
  e.archive = craps::kCrapsArchive;
  return e;
}

const ArtEntry kCrapsDiceArt[] = {
    InArchive(ArtPictureEntry(craps::kRestingDieView[0], "Craps die 0 at rest; cel = face - 1", {1, 6, kDieBox, kDieBox},
                              DrawResting0)),
    InArchive(ArtPictureEntry(craps::kRestingDieView[1], "Craps die 1 at rest; cel = face - 1", {1, 6, kDieBox, kDieBox},
                              DrawResting1)),
    InArchive(ArtPictureEntry(craps::kTumblingDieView[0],
                              "Craps die 0 tumbling: cels 0-4 from the end rail, 5-16 from the hand to rest",
                              {1, kTumbleCels, 60, 70}, DrawTumbling0)),
    InArchive(ArtPictureEntry(craps::kTumblingDieView[1], "Craps die 1 tumbling, beside die 0", {1, kTumbleCels, 60, 70},
                              DrawTumbling1)),
    InArchive(ArtPictureEntry(craps::kCloseUpView, "Craps big dice backdrop: a gilt frame round green felt",
                              {1, 1, kCloseW, kCloseH}, DrawCloseUp)),
    InArchive(ArtPictureEntry(craps::kBigDieView[0], "Craps big die 0; cel = face - 1", {1, 6, kBigDie + 4, kBigDie + 4},
                              DrawBigDie0)),
    InArchive(ArtPictureEntry(craps::kBigDieView[1], "Craps big die 1; cel = face - 1", {1, 6, kBigDie + 4, kBigDie + 4},
                              DrawBigDie1)),
    InArchive(ArtPictureEntry(craps::kHandViewA,
                              "Shooter's hand, fair skin and navy sleeve: rise, wait (4), shake (10-18), throw (22)",
                              {1, craps::kHandCelCount, kHandBoxW, kHandBoxH}, DrawHandA)),
    InArchive(ArtPictureEntry(craps::kHandViewB, "Shooter's hand, dark skin and burgundy sleeve: the same poses",
                              {1, craps::kHandCelCount, kHandBoxW, kHandBoxH}, DrawHandB)),
};

}  // namespace

ART_CATALOGUE(crapsdice, kCrapsDiceArt);
