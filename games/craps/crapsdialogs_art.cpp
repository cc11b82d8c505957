// Art catalogue of the craps table's three small dialogs: the betting dialog
// "Finished Betting" (1065), the review dialog "Finished Reviewing" (1045) and
// the dice dialog "Select a pair of dice" (4023) with its six dice (4024).
// The dialogs draw their titles, buttons and check boxes themselves; these are
// their backgrounds, sized for the controls the dialogs place.

#include <cmath>

#include "games/craps/CrapsResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kTitleHeight = 20;

// A felt inset framed in gilt, where the dialog's controls or dice lie.
void FeltInset(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x - 2, y - 2, w + 4, h + 4, 6);
  c.SetGradient(0, y - 2, 0, y + h + 2, {{0.0, kGoldDark}, {0.5, kGold}, {1.0, kGoldLight}});
  cairo_fill(cr);
  c.RoundedRect(x, y, w, h, 5);
  c.SetRadial(x + w / 2, y + h / 3, std::max(w, h), {{0.0, 0x1b8a48}, {1.0, 0x073a1c}});
  cairo_fill(cr);
}

// A pair of dice in the corner of a panel.
void CornerDice(Canvas& c, double x, double y) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    const double dx = x + i * 11, dy = y + (i ? 2 : 0);
    c.RoundedRect(dx, dy, 10, 10, 2);
    c.SetColour(0xc0141c);
    cairo_fill(cr);
    const int pips = i ? 3 : 2;
    for (int p = 0; p < pips; ++p) {
      const double t = pips == 1 ? 0.5 : p / double(pips - 1);
      cairo_arc(cr, dx + 2.5 + t * 5, dy + 2.5 + t * 5, 1, 0, 2 * M_PI);
      c.SetColour(0xffffff);
      cairo_fill(cr);
    }
  }
}

ArtPicture DrawBettingDialog() {
  Canvas c(138, 76);
  DrawDialogPanel(c, true, kTitleHeight);
  FeltInset(c, 30, 31, 78, 31);
  CornerDice(c, 8, 36);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// Wide enough for its whole title in the dialogs' title font.
constexpr int32_t kReviewDialogW = 172;

ArtPicture DrawReviewDialog() {
  Canvas c(kReviewDialogW, 92);
  DrawDialogPanel(c, true, kTitleHeight);
  FeltInset(c, 30, 31, 78, 31);
  CornerDice(c, 8, 36);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the dice dialog --------------------------------------------------------------

constexpr int32_t kDiceDialogW = 250, kDiceDialogH = 250;
constexpr int32_t kDialogDie = 50;
constexpr int32_t kDieX[3] = {28, 100, 172};
constexpr int32_t kDieY[2] = {44, 122};

ArtPicture DrawDiceDialog() {
  Canvas c(kDiceDialogW, kDiceDialogH);
  DrawDialogPanel(c, true, kTitleHeight);
  FeltInset(c, 14, 30, kDiceDialogW - 28, 172);
  // A rail round the tray, the way dice are offered to the shooter.
  cairo_t* cr = c.cr();
  c.RoundedRect(18, 34, kDiceDialogW - 36, 164, 5);
  cairo_set_line_width(cr, 1);
  c.SetColour(0xffffff, 0.25);
  cairo_stroke(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// A casino die face on: translucent red with white pips and a glint.
void DrawRedDie(Canvas& c, double x, double y, double s, int32_t face) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x + 2, y + 3, s, s, s * 0.16);
  c.SetColour(0x000000, 0.45);
  cairo_fill(cr);
  c.RoundedRect(x, y, s, s, s * 0.16);
  c.SetRadial(x + s * 0.3, y + s * 0.25, s, {{0.0, 0xf04048}, {0.6, 0xb8101a}, {1.0, 0x6a0810}});
  cairo_fill(cr);
  c.RoundedRect(x + 1.5, y + 1.5, s - 3, s - 3, s * 0.14);
  cairo_set_line_width(cr, 1);
  c.SetColour(0xffffff, 0.35);
  cairo_stroke(cr);
  static const double kAt[7][6][2] = {{},
                                      {{0, 0}},
                                      {{-1, -1}, {1, 1}},
                                      {{-1, -1}, {0, 0}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  for (int32_t i = 0; i < face; ++i) {
    const double px = x + s / 2 + kAt[face][i][0] * s * 0.27, py = y + s / 2 + kAt[face][i][1] * s * 0.27;
    cairo_arc(cr, px, py, s * 0.085, 0, 2 * M_PI);
    c.SetRadial(px - 1, py - 1, s * 0.1, {{0.0, 0xffffff}, {1.0, 0xdcd8d0}});
    cairo_fill(cr);
  }
  // Glint.
  cairo_save(cr);
  cairo_translate(cr, x + s * 0.28, y + s * 0.2);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, s * 0.16, s * 0.06);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(0xffffff, 0.45);
  cairo_fill(cr);
}

ArtPicture DrawDialogDice() {
  ArtPicture p;
  for (int32_t i = 0; i < 6; ++i) {
    Canvas c(kDialogDie + 4, kDialogDie + 4);
    DrawRedDie(c, 1, 1, kDialogDie, i + 1);
    p.Add(c.ToImage(), kDieX[i % 3], kDieY[i / 3]);
  }
  return p;
}

ArtEntry InArchive(ArtEntry e) {
  e.archive = craps::kCrapsArchive;
  return e;
}

const ArtEntry kCrapsDialogsArt[] = {
    InArchive(ArtPictureEntry(craps::kBettingDialogPicture, "Craps betting dialog background ('Finished Betting')",
                              {1, 1, 138, 76}, DrawBettingDialog)),
    InArchive(ArtPictureEntry(craps::kReviewDialogPicture, "Craps review dialog background ('Finished Reviewing')",
                              {1, 1, kReviewDialogW, 92}, DrawReviewDialog)),
    InArchive(ArtPictureEntry(craps::kDiceDialogPicture, "Craps dice dialog background: a felt tray for six dice",
                              {1, 1, kDiceDialogW, kDiceDialogH}, DrawDiceDialog)),
    InArchive(ArtPictureEntry(craps::kDialogDiceView, "Craps dice dialog: six red dice, each at its place on the tray",
                              {1, 6, kDialogDie + 4, kDialogDie + 4}, DrawDialogDice)),
};

}  // namespace

ART_CATALOGUE(crapsdialogs, kCrapsDialogsArt);
