// The spin's close-up: the wheel's bowl with the croupier standing behind it
// in the house's uniform, the turning wheel head (one cel per step of the
// spin) and the ball (one cel per ball position).
//
// The head turns counter-clockwise, fast at first and slowing until, in the last
// steps, it turns exactly as fast as the ball moves, so that the ball rides in
// its pocket. Ball cel b is drawn where the pocket of wheel position
// ((b - 143) mod 114) / 3 stands in the last frame: a spin that starts at
// position 3i ends, 143 steps later, with the ball in the pocket of position i.
// The head's pockets are open (the ball lies under the head's frets), so the
// bowl draws the pockets' floor.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "games/roulette/RouletteResources.h"
#include "games/roulette/rules/RouletteLayout.h"
#include "games/roulette/rules/RouletteWheel.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"
#include "tools/data/PersonFigure.h"

namespace {

using namespace roulette;

constexpr int32_t kScreenW = 640;
constexpr int32_t kScreenH = 480;
constexpr double kCx = kWheelCentreX;
constexpr double kCy = kWheelCentreY;

// Radii of the wheel, outside in.
constexpr double kRimOuter = 236;
constexpr double kRimInner = 214;
constexpr double kTrackInner = 176;  // the ball track slopes down to the head
constexpr double kHeadOuter = 171;   // the head: the number ring ...
constexpr double kNumbersInner = 147;
constexpr double kPocketsInner = 117;  // ... the pockets ...
constexpr double kConeInner = 42;      // ... the cone and the turret
constexpr double kBallRadius = 5.6;
constexpr double kBallOrbit = 131;

constexpr int32_t kHeadSize = 346;
constexpr int32_t kHeadLeft = static_cast<int32_t>(kCx) - kHeadSize / 2;
constexpr int32_t kHeadTop = static_cast<int32_t>(kCy) - kHeadSize / 2;
constexpr int32_t kBallCelSize = 14;

constexpr double kPocketAngle = 2 * M_PI / kPocketCount;
constexpr int32_t kLastStep = kSpinSteps - 1;

// The head's turning: counter-clockwise, from kFastTurn per step slowing over
// kSlowingSteps to the ball's own pace (one ball position, 1/114 turn, a step).
constexpr double kBallPace = 2 * M_PI / kBallPositions;
constexpr double kFastTurn = 8 * kBallPace;
constexpr double kSlowingSteps = 118;

constexpr uint32_t kRed = 0xc0141f;
constexpr uint32_t kBlack = 0x141414;
constexpr uint32_t kGreen = 0x0f8a3c;

/// How far the head has turned (clockwise positive, so negative) after `step`.
double HeadAngle(double step) {
  const double k = std::min(step, kSlowingSteps);
  const double slowing = (kFastTurn - kBallPace) * kSlowingSteps / 3 * (1 - std::pow(1 - k / kSlowingSteps, 3));
  return -(kBallPace * step + slowing);
}

/// The head's speed at a step, in radians per step.
double HeadSpeed(double step) {
  const double k = std::min(step, kSlowingSteps);
  return kBallPace + (kFastTurn - kBallPace) * std::pow(1 - k / kSlowingSteps, 2);
}

/// The standard clockwise slot of a wheel position (0 at the zero).
double ClockwiseSlot(double position) { return WheelPositionOf(kZero) - position; }

uint32_t PocketColourValue(int32_t pocket) {
  switch (ColourOf(pocket)) {
    case PocketColour::kRed: return kRed;
    case PocketColour::kBlack: return kBlack;
    default: return kGreen;
  }
}

void Annulus(cairo_t* cr, double cx, double cy, double r0, double r1) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r1, 0, 2 * M_PI);
  cairo_arc_negative(cr, cx, cy, r0, 2 * M_PI, 0);
  cairo_close_path(cr);
}

/// The sector of an annulus between two screen angles (clockwise from the top).
void Sector(cairo_t* cr, double cx, double cy, double r0, double r1, double a0, double a1) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r1, a0 - M_PI / 2, a1 - M_PI / 2);
  cairo_arc_negative(cr, cx, cy, r0, a1 - M_PI / 2, a0 - M_PI / 2);
  cairo_close_path(cr);
}

// --- the bowl ---------------------------------------------------------------------

/// The croupier behind the wheel, at its top right: the room behind the
/// table's far edge, and he stands there watching the ball with his hands on
/// the edge, in the uniform (shirt, black vest, burgundy bow tie, gold badge).
/// The wheel's rim is drawn over the corner of it.
void DrawCroupier(Canvas& c) {
  constexpr double kEdgeX = 430, kEdgeY = 124;
  cairo_t* cr = c.cr();
  // The room behind the table, lit by a lamp over the wheel.
  // (It fades into the table's wood towards the wheel, where no edge is seen.)
  cairo_push_group(cr);
  c.SetGradient(0, 0, 0, kEdgeY, {{0.0, 0x120806}, {1.0, 0x2a140a}});
  c.Rect(kEdgeX, -1, kScreenW - kEdgeX + 1, kEdgeY + 1);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(kEdgeX, 0, kEdgeX + 90, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  c.SetRadial(585, 30, 110, {{0.0, 0xffd890, 0.22}, {1.0, 0xffd890, 0.0}});
  c.Rect(kEdgeX, -1, kScreenW - kEdgeX + 1, kEdgeY + 1);
  cairo_fill(cr);
  figure::Person croupier;
  croupier.skin = 0xe0b08c;
  croupier.hair = 0x3a2a1c;
  croupier.hairStyle = figure::Hair::ShortCrop;
  croupier.eyes = 0x3a5a3a;
  croupier.clothes = figure::Clothes::Tuxedo;
  croupier.cloth = 0x1d1a22;
  croupier.shirt = 0xf4f1ea;
  croupier.tie = house::kBurgundy;
  croupier.bowTie = true;
  croupier.age = 0.45;
  croupier.build = 33;
  figure::Pose pose;
  pose.facesRight = false;
  pose.lookX = 0.8;  // towards the wheel
  pose.lookDown = 0.6;
  pose.mouth = figure::kMouthSmile;
  constexpr double kScale = 1.5, kLeft = 496, kTop = 4;
  cairo_save(cr);
  cairo_translate(cr, kLeft, kTop);
  cairo_scale(cr, kScale, kScale);
  figure::DrawSeated(c, croupier, pose);
  // The gold badge on his left breast (on the left of the picture: he faces us).
  cairo_new_path(cr);
  c.RoundedRect(50 - 24, 56, 11, 3.5, 0.8);
  c.SetGradient(26, 56, 37, 59.5, {{0.0, house::kGoldLight}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
  cairo_fill(cr);
  cairo_restore(cr);
  // The table's far edge in front of him: a polished lip with a gilt strip,
  // and his hands' shadow on it.
  house::DrawContactShadow(c, kLeft + 50 * kScale, kEdgeY + 1, 40 * kScale, 4);
  c.SetGradient(0, kEdgeY, 0, kEdgeY + 11, {{0.0, 0xc07f40}, {0.35, 0x8a4a22}, {1.0, 0x3a1c0c}});
  c.Rect(kEdgeX, kEdgeY, kScreenW - kEdgeX + 1, 11);
  cairo_fill(cr);
  c.SetGradient(kEdgeX, 0, kScreenW, 0, {{0.0, house::kGoldDark}, {0.4, house::kGoldLight}, {1.0, house::kGold}});
  c.Rect(kEdgeX, kEdgeY, kScreenW - kEdgeX + 1, 1.6);
  cairo_fill(cr);
  c.SetGradient(0, kEdgeY + 11, 0, kEdgeY + 19, {{0.0, 0x000000, 0.45}, {1.0, 0x000000, 0.0}});
  c.Rect(kEdgeX, kEdgeY + 11, kScreenW - kEdgeX + 1, 8);
  cairo_fill(cr);
}

ArtPicture DrawBowl() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.cr();
  // The table round the wheel: dark wood in a pool of light.
  c.SetRadial(kCx, kCy, 420, {{0.0, 0x5a3018}, {0.55, 0x2e160a}, {1.0, 0x0a0503}});
  c.Rect(0, 0, kScreenW, kScreenH);
  cairo_fill(cr);
  for (int32_t i = 0; i < 60; ++i) {  // grain of the table's wood
    const double y = i * 8.3 + std::sin(i * 1.7) * 3;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    for (int32_t x = 0; x <= kScreenW; x += 20) cairo_line_to(cr, x, y + 2.5 * std::sin(x * 0.013 + i));
    cairo_set_line_width(cr, 1.2);
    c.SetColour(0x000000, 0.12);
    cairo_stroke(cr);
  }
  DrawCroupier(c);
  // Shadow of the wheel on the table.
  c.SetRadial(kCx + 6, kCy + 10, kRimOuter + 22, {{0.85, 0x000000, 0.6}, {1.0, 0x000000, 0.0}});
  c.Rect(0, 0, kScreenW, kScreenH);
  cairo_fill(cr);
  // The rim: polished mahogany with gilt beads.
  Annulus(cr, kCx, kCy, kRimInner, kRimOuter);
  c.SetGradient(kCx - kRimOuter, kCy - kRimOuter, kCx + kRimOuter, kCy + kRimOuter,
                {{0.0, 0xa4582a}, {0.4, 0x6e3216}, {1.0, 0x2c1006}});
  cairo_fill(cr);
  for (double r : {kRimOuter - 1.5, kRimInner + 1.5}) {
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.2);
    c.SetGradient(kCx - r, kCy - r, kCx + r, kCy + r, {{0.0, 0xfff0a8}, {0.5, house::kGold}, {1.0, house::kGoldDark}});
    cairo_stroke(cr);
  }
  // The ball track, sloping towards the head: lighter wood, then the lower bowl.
  Annulus(cr, kCx, kCy, kTrackInner, kRimInner);
  c.SetRadial(kCx, kCy, kRimInner, {{kTrackInner / kRimInner, 0x3a1c0c}, {0.93, 0x8a4a22}, {1.0, 0xc07a44}});
  cairo_fill(cr);
  Annulus(cr, kCx, kCy, kHeadOuter - 2, kTrackInner);
  c.SetColour(0x1a0c06);
  cairo_fill(cr);
  // Light on the bowl from the upper left.
  Annulus(cr, kCx, kCy, kTrackInner, kRimOuter);
  c.SetGradient(kCx - kRimOuter, kCy - kRimOuter, kCx + kRimOuter * 0.3, kCy + kRimOuter * 0.3,
                {{0.0, 0xffffff, 0.22}, {0.5, 0xffffff, 0.0}, {1.0, 0x000000, 0.25}});
  cairo_fill(cr);
  // Eight chrome deflectors on the track, alternately upright and lying.
  for (int32_t i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    const double r = (kTrackInner + kRimInner) / 2;
    cairo_save(cr);
    cairo_translate(cr, kCx + r * std::sin(a), kCy - r * std::cos(a));
    cairo_rotate(cr, a + (i % 2 ? M_PI / 2 : 0));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -9);
    cairo_line_to(cr, 4.5, 0);
    cairo_line_to(cr, 0, 9);
    cairo_line_to(cr, -4.5, 0);
    cairo_close_path(cr);
    c.SetGradient(-4, -9, 4, 9, {{0.0, 0xffffff}, {0.45, 0xb8c0c8}, {0.55, 0x6a7078}, {1.0, 0xe0e6ec}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    c.SetColour(0x202428);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The pockets' floor under the head, in shadow towards the cone.
  Annulus(cr, kCx, kCy, kPocketsInner - 2, kNumbersInner + 1);
  c.SetRadial(kCx, kCy, kNumbersInner + 1, {{(kPocketsInner - 2) / (kNumbersInner + 1), 0x060606},
                                              {0.9, 0x262220}, {1.0, 0x3a3430}});
  cairo_fill(cr);
  // A quiet word for the player.
  const std::string hint = "Click to skip";
  const double w = Canvas::TextWidth(house::kSans, 12, hint);
  cairo_new_path(cr);
  c.TextPath(house::kSans, 12, kScreenW - w - 14, kScreenH - 12, hint);
  c.SetColour(0xd9c48a, 0.55);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the head ------------------------------------------------------------------------

/// The head at one angle, in head-canvas coordinates (its centre at the middle).
void DrawHeadAt(Canvas& c, double angle) {
  cairo_t* cr = c.cr();
  const double cx = kHeadSize / 2.0, cy = kHeadSize / 2.0;
  // The number ring: one coloured segment per pocket with its number upright
  // towards the rim.
  for (int32_t j = 0; j < kPocketCount; ++j) {
    const int32_t pocket = kWheelOrder[(WheelPositionOf(kZero) - j + kPocketCount) % kPocketCount];
    const double a = angle + j * kPocketAngle;
    const uint32_t colour = PocketColourValue(pocket);
    Sector(cr, cx, cy, kNumbersInner, kHeadOuter, a - kPocketAngle / 2, a + kPocketAngle / 2);
    c.SetRadial(cx, cy, kHeadOuter, {{kNumbersInner / kHeadOuter, MixColour(colour, 0x000000, 0.25)},
                                     {0.93, colour}, {1.0, MixColour(colour, 0xffffff, 0.15)}});
    cairo_fill(cr);
    // The pocket's back wall, in its colour, just inside the ring.
    Sector(cr, cx, cy, kNumbersInner - 7, kNumbersInner, a - kPocketAngle / 2, a + kPocketAngle / 2);
    c.SetColour(MixColour(colour, 0x000000, 0.35));
    cairo_fill(cr);
    const std::string label = PocketName(pocket);
    const double size = label.size() > 1 ? 12.5 : 14;
    const double w = Canvas::TextWidth(house::kSansBold, size, label);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    c.TextPath(house::kSansBold, size, -w / 2, -(kNumbersInner + kHeadOuter) / 2 + size * 0.36, label);
    c.SetColour(0xfaf6ea);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Gilt rings at the edges of the number ring.
  for (double r : {kHeadOuter - 0.8, kNumbersInner + 0.6}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.6);
    c.SetColour(0xe6c25a);
    cairo_stroke(cr);
  }
  // The frets between the pockets: bright metal standing in the open pocket ring.
  for (int32_t j = 0; j < kPocketCount; ++j) {
    const double a = angle + (j + 0.5) * kPocketAngle - M_PI / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + (kPocketsInner - 1) * std::cos(a), cy + (kPocketsInner - 1) * std::sin(a));
    cairo_line_to(cr, cx + (kNumbersInner + 0.5) * std::cos(a), cy + (kNumbersInner + 0.5) * std::sin(a));
    cairo_set_line_width(cr, 2.6);
    c.SetColour(0x5a6068);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    c.SetColour(0xe8eef4);
    cairo_stroke(cr);
  }
  // The cone: turned wood, with a chrome ring at its foot.
  Annulus(cr, cx, cy, kConeInner, kPocketsInner);
  c.SetRadial(cx, cy, kPocketsInner, {{kConeInner / kPocketsInner, 0x3a1a08}, {0.6, 0x7a3e1a}, {0.92, 0x9a5428},
                                       {1.0, 0x4a2410}});
  cairo_fill(cr);
  for (int32_t i = 0; i < 14; ++i) {  // growth rings of the wood
    const double r = kConeInner + 6 + i * 5.3 + std::sin(i * 2.3) * 1.2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 0.7);
    c.SetColour(0x2a1206, 0.22);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, kPocketsInner - 1, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2.5);
  c.SetColour(0xcfd6de);
  cairo_stroke(cr);
  // Four gilt spokes from the turret across the cone, with a little mark at the
  // end of each, so the turning reads even on the plain wood.
  for (int32_t i = 0; i < 4; ++i) {
    const double a = angle + i * M_PI / 2 + kPocketAngle / 2 - M_PI / 2;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + (kConeInner - 4) * ca, cy + (kConeInner - 4) * sa);
    cairo_line_to(cr, cx + (kPocketsInner - 12) * ca, cy + (kPocketsInner - 12) * sa);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    c.SetColour(0x6a4a10);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.6);
    c.SetColour(0xf2cf62);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, cx + (kPocketsInner - 12) * ca, cy + (kPocketsInner - 12) * sa, 4.5, 0, 2 * M_PI);
    c.SetRadial(cx + (kPocketsInner - 13) * ca - 1, cy + (kPocketsInner - 13) * sa - 1, 5,
                {{0.0, 0xfff6c8}, {0.6, 0xd9a520}, {1.0, 0x6a4a10}});
    cairo_fill(cr);
  }
  // The turret: a chrome dome with a cross of handles.
  cairo_arc(cr, cx, cy, kConeInner, 0, 2 * M_PI);
  c.SetRadial(cx - 10, cy - 12, kConeInner * 1.3, {{0.0, 0xffffff}, {0.3, 0xc8d0d8}, {0.7, 0x6a727a}, {1.0, 0x2a2e32}});
  cairo_fill(cr);
  for (int32_t i = 0; i < 4; ++i) {
    const double a = angle + i * M_PI / 2 + kPocketAngle / 2 - M_PI / 2;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 8 * ca, cy + 8 * sa);
    cairo_line_to(cr, cx + 34 * ca, cy + 34 * sa);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    c.SetColour(0x3a4048);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    c.SetColour(0xe8eef4);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, cx + 36 * ca, cy + 36 * sa, 5, 0, 2 * M_PI);
    c.SetRadial(cx + 35 * ca - 2, cy + 35 * sa - 2, 6, {{0.0, 0xffffff}, {0.5, 0xb8c0c8}, {1.0, 0x3a4048}});
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
  c.SetRadial(cx - 3, cy - 3, 12, {{0.0, 0xffffff}, {0.5, 0xd0d8e0}, {1.0, 0x50585e}});
  cairo_fill(cr);
}

/// The light that stays where it is while the head turns: brighter at the upper
/// left, darker at the lower right, only where the head is drawn.
void LightHead(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  c.SetGradient(0, 0, kHeadSize, kHeadSize, {{0.0, 0xffffff, 0.22}, {0.45, 0xffffff, 0.0}, {0.6, 0x000000, 0.0},
                                             {1.0, 0x000000, 0.35}});
  c.Rect(0, 0, kHeadSize, kHeadSize);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// Radians a step from which the head's cel is blurred.
constexpr double kBlurFrom = 2 * kBallPace;

/// One cel of the head: motion blur from several turns of the head across the
/// step's travel while it turns fast, then the fixed light.
ArtCel HeadCel(int32_t step) {
  const double travel = HeadSpeed(step);
  const int32_t samples = travel < kBlurFrom ? 1 : std::clamp(static_cast<int32_t>(std::ceil(travel / 0.03)), 2, 16);
  Canvas c(kHeadSize, kHeadSize);
  cairo_t* cr = c.cr();
  for (int32_t s = 0; s < samples; ++s) {
    const double angle = HeadAngle(step) + travel * s / samples;
    cairo_push_group(cr);
    DrawHeadAt(c, angle);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1.0 / (s + 1));  // a running average of the samples
  }
  LightHead(c);
  return {c.ToImage(), kHeadLeft, kHeadTop};
}

/// The head's cels are drawn on several threads at once (each draws on its
/// own canvas; the blurred fast steps take most of the time).
ArtPicture DrawHead() {
  std::vector<ArtCel> cels(kSpinSteps);
  std::atomic<int32_t> next{0};
  const auto work = [&] {
    for (int32_t step = next++; step < kSpinSteps; step = next++) cels[static_cast<size_t>(step)] = HeadCel(step);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  ArtPicture p;
  for (ArtCel& cel : cels) p.Add(std::move(cel.image), cel.xOffset, cel.yOffset);
  return p;
}

// --- the ball ------------------------------------------------------------------------

/// The screen angle (clockwise from the top) of ball cel b: the pocket of wheel
/// position ((b - 143) mod 114) / 3 in the last frame of the spin.
double BallAngle(int32_t ball) {
  const double position = ((ball - kLastStep) % kBallPositions + kBallPositions) % kBallPositions /
                          static_cast<double>(kBallPositionsPerPocket);
  return HeadAngle(kLastStep) + ClockwiseSlot(position) * kPocketAngle;
}

ArtPicture DrawBall() {
  ArtPicture p;
  for (int32_t b = 0; b < kBallPositions; ++b) {
    const double a = BallAngle(b);
    const double x = kCx + kBallOrbit * std::sin(a), y = kCy - kBallOrbit * std::cos(a);
    const int32_t left = static_cast<int32_t>(std::floor(x)) - kBallCelSize / 2;
    const int32_t top = static_cast<int32_t>(std::floor(y)) - kBallCelSize / 2;
    const double bx = x - left, by = y - top;
    Canvas c(kBallCelSize, kBallCelSize);
    cairo_t* cr = c.cr();
    cairo_arc(cr, bx + 1.2, by + 1.4, kBallRadius, 0, 2 * M_PI);
    c.SetColour(0x000000, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, bx, by, kBallRadius, 0, 2 * M_PI);
    c.SetRadial(bx - 1.8, by - 2.0, kBallRadius * 1.6, {{0.0, 0xffffff}, {0.35, 0xf2f0ea}, {0.8, 0xa8a49c}, {1.0, 0x605c56}});
    cairo_fill(cr);
    p.Add(c.ToImage(), left, top);
  }
  return p;
}

/// The close-up's pictures go with the table games' archive (the head's 144
/// cels are most of its size).
ArtEntry InTableArchive(ArtEntry entry) {
  entry.archive = kTableGamesArchive;
  return entry;
}

const ArtEntry kRouletteWheelArt[] = {
    InTableArchive(ArtPictureEntry(kWheelBackgroundPicture, "Roulette wheel close-up: the bowl and the table round it",
                                   {1, 1, kScreenW, kScreenH}, DrawBowl)),
    InTableArchive(
        ArtPictureEntry(kWheelPicture, "Roulette wheel head turning; cel = spin step", {1, kSpinSteps, 0, 0}, DrawHead)),
    InTableArchive(ArtPictureEntry(kBallPicture, "Roulette ball; cel = ball position", {1, kBallPositions, 0, 0}, DrawBall)),
};

}  // namespace

ART_CATALOGUE(rouletteWheel, kRouletteWheelArt);
