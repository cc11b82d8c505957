// Art catalogue of the craps room around the table: the room picture (4005),
// a casino carpet with the stickman standing at the near rail, seen from
// behind with his stick, clear of the menu bar, of the dialogs' corner and of
// the near seat, and the stickman's sweep (4044), in
// which he reaches over the table and draws the losing chips off with the hook
// of his stick.
//
// The stickman's prop stands at (0, 0); his sweep cels carry their place on
// the table plane, and cover the stickman of the room picture exactly.

#include <cmath>

#include "games/craps/CrapsResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kPlaneW = 640, kPlaneH = 480;

// --- the room ---------------------------------------------------------------------

void DrawCarpet(Canvas& c) {
  cairo_t* cr = c.cr();
  c.SetRadial(320, 200, 520, {{0.0, 0x5a1020}, {0.7, 0x3e0a16}, {1.0, 0x22050c}});
  c.Rect(0, 0, kPlaneW, kPlaneH);
  cairo_fill(cr);
  // A lattice of gold diamonds with teal hearts, the casino's own pattern.
  for (int32_t row = 0; row < 18; ++row) {
    for (int32_t col = 0; col < 22; ++col) {
      const double x = col * 32 + (row % 2) * 16, y = row * 28;
      cairo_move_to(cr, x, y - 9);
      cairo_line_to(cr, x + 9, y);
      cairo_line_to(cr, x, y + 9);
      cairo_line_to(cr, x - 9, y);
      cairo_close_path(cr);
      cairo_set_line_width(cr, 1.2);
      c.SetColour(kGold, 0.28);
      cairo_stroke(cr);
      cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
      c.SetColour(0x1f8a80, 0.45);
      cairo_fill(cr);
      cairo_arc(cr, x + 16, y + 14, 1.3, 0, 2 * M_PI);
      c.SetColour(kGoldLight, 0.22);
      cairo_fill(cr);
    }
  }
  // The table's shadow on the carpet.
  c.RoundedRect(-40, 0, 606, 392, 30);
  c.SetColour(0x000000, 0.35);
  cairo_fill(cr);
}

// --- the stickman -------------------------------------------------------------------

constexpr double kHeadX = 84, kHeadY = 404;        // back of his head
constexpr double kShoulderY = 436;
constexpr double kLeftShoulderX = 40, kRightShoulderX = 128;

struct SweepPose {
  double handX, handY;  // his right hand on the stick
  double hookX, hookY;  // the hook at the stick's end
};

// The stick at rest leans on his right shoulder, its hook above his head.
constexpr SweepPose kRestPose = {138, 446, 216, 352};

void Segment(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void DrawStick(Canvas& c, const SweepPose& p) {
  cairo_t* cr = c.cr();
  const double dx = p.hookX - p.handX, dy = p.hookY - p.handY;
  const double len = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / len, uy = dy / len;
  // The shaft runs a little past his hand.
  const double bx = p.handX - ux * 18, by = p.handY - uy * 18;
  Segment(cr, bx + 1.5, by + 2, p.hookX + 1.5, p.hookY + 2, 4);
  c.SetColour(0x000000, 0.35);
  cairo_stroke(cr);
  Segment(cr, bx, by, p.hookX, p.hookY, 3.2);
  c.SetGradient(bx, by, p.hookX, p.hookY, {{0.0, 0x5a3214}, {0.5, 0xb07a3e}, {1.0, 0x8a5a28}});
  cairo_stroke(cr);
  // The hook: a short bent blade at the tip, turned toward him.
  const double nx = -uy, ny = ux;
  cairo_move_to(cr, p.hookX, p.hookY);
  cairo_curve_to(cr, p.hookX + ux * 6, p.hookY + uy * 6, p.hookX + ux * 6 + nx * 10, p.hookY + uy * 6 + ny * 10,
                 p.hookX + nx * 12 - ux * 2, p.hookY + ny * 12 - uy * 2);
  cairo_set_line_width(cr, 3);
  c.SetColour(0x6a4018);
  cairo_stroke(cr);
}

// He stands a step back from the rail: his figure is drawn at kFigureScale
// about the rail's foot, so that his head, shoulders and arms stay clear of the
// menu bar, while the hook of his stick still reaches its place on the table.
// He stands at kStandX, between the corner the betting and review dialogs
// open in and the near seat's nameplate, so that neither hides him.
constexpr double kFigureScale = 0.6;
constexpr double kAnchorX = kHeadX, kAnchorY = 376;
constexpr double kStandX = 194;

void DrawStickmanBody(Canvas& c, const SweepPose& p);

void DrawStickmanFigure(Canvas& c, const SweepPose& pose) {
  cairo_t* cr = c.cr();
  // His cast shadow on the carpet, down and to the right of him.
  house::DrawCastShadow(c, kStandX + 6, kShoulderY + 2, 44, 24, 3);
  cairo_save(cr);
  cairo_translate(cr, kStandX, kAnchorY);
  cairo_scale(cr, kFigureScale, kFigureScale);
  cairo_translate(cr, -kAnchorX, -kAnchorY);
  // The hand moves with his figure; the hook keeps its place on the table.
  SweepPose body = pose;
  body.hookX = kAnchorX + (pose.hookX - kStandX) / kFigureScale;
  body.hookY = kAnchorY + (pose.hookY - kAnchorY) / kFigureScale;
  DrawStickmanBody(c, body);
  cairo_restore(cr);
}

void DrawStickmanBody(Canvas& c, const SweepPose& p) {
  cairo_t* cr = c.cr();
  // His back: a black vest over a white shirt, the shirt's sleeves.
  cairo_move_to(cr, kLeftShoulderX - 18, kPlaneH);
  cairo_curve_to(cr, kLeftShoulderX - 20, kShoulderY + 10, kLeftShoulderX - 6, kShoulderY - 6, kHeadX, kShoulderY - 10);
  cairo_curve_to(cr, kRightShoulderX + 6, kShoulderY - 6, kRightShoulderX + 20, kShoulderY + 10, kRightShoulderX + 18,
                 kPlaneH);
  cairo_close_path(cr);
  c.SetGradient(kLeftShoulderX - 20, kShoulderY - 10, kRightShoulderX + 20, kPlaneH,
                {{0.0, 0xd8d6d0}, {0.2, 0xfbf9f2}, {0.6, 0xe8e6e0}, {1.0, 0x9a988f}});
  cairo_fill_preserve(cr);
  house::DrawShine(c, 2.5, 0.5);
  cairo_new_path(cr);
  // The vest: a panel down the middle of his back with its strap.
  cairo_move_to(cr, kLeftShoulderX + 4, kPlaneH);
  cairo_curve_to(cr, kLeftShoulderX, kShoulderY + 20, kLeftShoulderX + 14, kShoulderY, kHeadX, kShoulderY - 4);
  cairo_curve_to(cr, kRightShoulderX - 14, kShoulderY, kRightShoulderX, kShoulderY + 20, kRightShoulderX - 4, kPlaneH);
  cairo_close_path(cr);
  c.SetGradient(kLeftShoulderX, kShoulderY, kRightShoulderX, kPlaneH,
                {{0.0, 0x3a3644}, {0.35, 0x24202c}, {1.0, 0x08060c}});
  cairo_fill_preserve(cr);
  house::DrawShine(c, 1.5, 0.3);
  cairo_new_path(cr);
  // The vest's back seam and the folds of the shirt at the armholes.
  Segment(cr, kHeadX, kShoulderY, kHeadX + 1, kPlaneH, 1);
  c.SetColour(0x000000, 0.5);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? kLeftShoulderX - 8 : kRightShoulderX + 8;
    cairo_move_to(cr, x, kShoulderY + 4);
    cairo_curve_to(cr, x - side * 4, kShoulderY + 16, x - side * 2, kShoulderY + 28, x - side * 6, kPlaneH);
    cairo_set_line_width(cr, 1.2);
    c.SetColour(0x6a6860, 0.5);
    cairo_stroke(cr);
  }
  Segment(cr, kHeadX - 22, kPlaneH - 12, kHeadX + 22, kPlaneH - 12, 3);
  c.SetColour(0x3a3a46);
  cairo_stroke(cr);
  // Collar and the back of his neck.
  c.RoundedRect(kHeadX - 12, kHeadY + 14, 24, 14, 5);
  c.SetColour(0xc8986c);
  cairo_fill(cr);
  c.RoundedRect(kHeadX - 14, kHeadY + 22, 28, 9, 3);
  c.SetColour(0xf8f8f4);
  cairo_fill(cr);
  // Head: ears, then the hair seen from behind.
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, kHeadX + side * 17, kHeadY + 2);
    cairo_scale(cr, 4, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetColour(0xd8a47a);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, kHeadX, kHeadY - 2);
  cairo_scale(cr, 17, 20);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetRadial(kHeadX - 6, kHeadY - 12, 26, {{0.0, 0x5a4030}, {0.6, 0x2e2018}, {1.0, 0x140c08}});
  cairo_fill(cr);
  house::DrawGlint(c, kHeadX - 7, kHeadY - 12, 6, 0.18);
  // Comb lines in the hair.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, kHeadX + i * 5, kHeadY - 18);
    cairo_curve_to(cr, kHeadX + i * 6, kHeadY - 6, kHeadX + i * 6.5, kHeadY + 4, kHeadX + i * 5.5, kHeadY + 12);
  }
  cairo_set_line_width(cr, 0.8);
  c.SetColour(0x7a5a40, 0.4);
  cairo_stroke(cr);
  // His left arm hangs at his side; the right one holds the stick.
  Segment(cr, kLeftShoulderX - 4, kShoulderY + 6, kLeftShoulderX - 14, kPlaneH - 2, 16);
  c.SetColour(0xdcdcd8);
  cairo_stroke(cr);
  DrawStick(c, p);
  const double elbowX = (kRightShoulderX + 6 + p.handX) / 2 + 10, elbowY = (kShoulderY + 8 + p.handY) / 2 + 8;
  Segment(cr, kRightShoulderX + 4, kShoulderY + 8, elbowX, elbowY, 15);
  c.SetColour(0xe4e4e0);
  cairo_stroke(cr);
  Segment(cr, elbowX, elbowY, p.handX, p.handY, 13);
  c.SetColour(0xd4d4d0);
  cairo_stroke(cr);
  cairo_arc(cr, p.handX, p.handY, 6, 0, 2 * M_PI);
  c.SetColour(0xd8a47a);
  cairo_fill(cr);
}

ArtPicture DrawRoom() {
  Canvas c(kPlaneW, kPlaneH);
  DrawCarpet(c);
  DrawStickmanFigure(c, kRestPose);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the sweep ------------------------------------------------------------------

// The hook's path: up over the rail onto the centre bets, across them and off
// to the table's middle at the left edge (cel 11, where the lost chips go),
// then back to rest.
constexpr SweepPose kSweep[craps::kStickmanSweepCelCount] = {
    {138, 440, 206, 330}, {136, 432, 150, 296}, {134, 424, 140, 262}, {132, 418, 126, 236},
    {130, 414, 112, 214}, {128, 412, 96, 196}, {126, 412, 80, 180}, {124, 414, 64, 166},
    {122, 416, 48, 154}, {120, 418, 34, 144}, {118, 420, 24, 138}, {118, 420, 18, 134},
    {122, 424, 40, 170}, {126, 428, 80, 220}, {130, 434, 112, 266}, {134, 440, 134, 306},
    {136, 444, 200, 334}, {138, 446, 216, 352},
};

// Each sweep cel covers the stickman's corner of the room and everything the
// stick reaches. Below the table it repeats the carpet, so that the resting
// stickman of the room picture does not show through; over the table only he
// and his stick are drawn.
constexpr int32_t kSweepX = 0, kSweepY = 110, kSweepW = 240, kSweepH = kPlaneH - kSweepY;
constexpr double kBelowTableY = 376;

ArtPicture DrawSweep() {
  ArtPicture p;
  for (const SweepPose& pose : kSweep) {
    Canvas c(kSweepW, kSweepH);
    cairo_translate(c.cr(), -kSweepX, -kSweepY);
    cairo_save(c.cr());
    c.Rect(kSweepX, kBelowTableY, kSweepW, kPlaneH - kBelowTableY);
    cairo_clip(c.cr());
    DrawCarpet(c);
    cairo_restore(c.cr());
    DrawStickmanFigure(c, pose);
    cairo_identity_matrix(c.cr());
    p.Add(c.ToImage(), kSweepX, kSweepY);
  }
  return p;
}

ArtEntry InArchive(ArtEntry e) {
  e.archive = craps::kCrapsArchive;
  return e;
}

const ArtEntry kCrapsStickmanArt[] = {
    InArchive(ArtPictureEntry(craps::kRoomPicture, "Craps room: casino carpet, the stickman at the rail with his stick",
                              {1, 1, kPlaneW, kPlaneH}, DrawRoom)),
    InArchive(ArtPictureEntry(craps::kStickmanSweepView,
                              "Craps stickman sweeping the losing chips with his stick; cel 11 clears them",
                              {1, craps::kStickmanSweepCelCount, kSweepW, kSweepH}, DrawSweep)),
};

}  // namespace

ART_CATALOGUE(crapsstickman, kCrapsStickmanArt);
