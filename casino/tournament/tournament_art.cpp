// Art catalogue of the tournament dialogs: the set-up dialog, the round panel
// and the winner's announcement with one picture of each tournament game.

#include <cmath>
#include <string>

#include "casino/tournament/TournamentDialogs.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kTitleHeight = 20;
// Each size serves both the canvas and the catalogue entry at the end, so the drawn picture and
// its declared size change together.
constexpr int32_t kSetupW = 320, kSetupH = 325;
constexpr int32_t kStatusW = 184, kStatusH = 28;
constexpr int32_t kWinnerW = 420, kWinnerH = 250;

// cairo_fill uses up the current path, so a shape that also needs a border has to be traced again
// afterwards.
void Fill(Canvas& c, uint32_t colour, double alpha = 1.0) {
  c.SetColour(colour, alpha);
  cairo_fill(c.cr());
}

// --- the set-up dialog --------------------------------------------------------------

ArtPicture DrawSetup() {
  Canvas c(kSetupW, kSetupH);
  DrawDialogPanel(c, true, kTitleHeight);
  cairo_t* cr = c.cr();
  // A sunken field behind the bankroll choices, with its heading.
  c.FillPixels(16, 48, kSetupW - 32, 132, 0xe9e9e9);
  // The bevel lies one pixel outside the field on every side: 290 by 134 around 288 by 132.
  c.Bevel(15, 47, kSetupW - 30, 134, 1, kShadow, kHighlight);
  // Starts from an empty path, because the fill would also paint any outline still pending.
  cairo_new_path(cr);
  c.TextPath(kSansBold, 11, 20, 42, "Starting bankroll");
  Fill(c, kInk);
  // A trophy in the lower right, gilt on a purple plinth.
  const double tx = 248, ty = 200;
  c.Rect(tx - 26, ty + 48, 52, 14);
  c.SetGradient(0, ty + 48, 0, ty + 62, {{0, kPurpleLight}, {1, kPurple}});
  cairo_fill(cr);
  // Cup, stem and foot are one closed outline, mirrored about tx. The foot ends at y 248, exactly
  // where the plinth begins, so moving one without the other opens a gap.
  cairo_move_to(cr, tx - 30, ty - 4);
  cairo_curve_to(cr, tx - 30, ty + 26, tx - 8, ty + 30, tx - 6, ty + 34);
  cairo_line_to(cr, tx - 6, ty + 40);
  cairo_line_to(cr, tx - 16, ty + 48);
  cairo_line_to(cr, tx + 16, ty + 48);
  cairo_line_to(cr, tx + 6, ty + 40);
  cairo_line_to(cr, tx + 6, ty + 34);
  cairo_curve_to(cr, tx + 8, ty + 30, tx + 30, ty + 26, tx + 30, ty - 4);
  cairo_close_path(cr);
  c.SetGradient(tx - 30, 0, tx + 30, 0, {{0, kGoldDark}, {0.35, kGoldLight}, {0.6, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  // The handles are rings centred at x 218 and 278, below the two ends of the rim. They are
  // stroked after the cup is filled, so their inner halves show on top of it.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, tx + side * 30, ty + 8, 10, 0, 2 * M_PI);
    c.SetColour(kGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // A short stack of chips at the bottom left, clear of the deck choices.
  DrawChip(c, 34, 298, 13, kChipRed);
  DrawChip(c, 62, 302, 13, 0x1d3f9a);
  DrawChip(c, 90, 298, 13, 0x101010);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the round panel ----------------------------------------------------------------

ArtPicture DrawStatus() {
  Canvas c(kStatusW, kStatusH);
  // The title height passed here is the panel's whole height, 28, not the 20 of the set-up dialog.
  DrawDialogPanel(c, true, kStatusH);
  // A recessed gold-rimmed counter under the round text.
  c.FillPixels(86, 4, 92, 20, 0x1c0636);
  c.Bevel(85, 3, 94, 22, 1, kGoldDark, kGoldLight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the winner's announcement --------------------------------------------------------

void Card(Canvas& c, double x, double y, double angle, const char* rank, bool red) {
  cairo_t* cr = c.cr();
  // From here the card is drawn around its own centre at (0, 0). The save and the restore at the
  // end keep this shift and rotation from adding up over the cards of a hand.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.RoundedRect(-28, -40, 56, 80, 5);
  Fill(c, 0xffffff);
  // The fill consumed the first outline, so the same rectangle is traced again for the border.
  c.RoundedRect(-28, -40, 56, 80, 5);
  c.SetColour(0x606060);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const uint32_t ink = red ? 0xc8102e : 0x101010;
  cairo_new_path(cr);
  c.TextPath(kSerifBold, 16, -23, -22, rank);
  Fill(c, ink);
  // The pip: a heart for red, a spade for black.
  cairo_new_path(cr);
  if (red) {
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -22, 4, -14, -16, 0, -6);
    cairo_curve_to(cr, 14, -16, 22, 4, 0, 20);
  } else {
    cairo_move_to(cr, 0, -18);
    cairo_curve_to(cr, 22, 0, 14, 16, 0, 8);
    cairo_curve_to(cr, -14, 16, -22, 0, 0, -18);
    // The stem overlaps the spade's body between y 6 and 8. Both outlines run the same way round,
    // so under cairo's default winding rule the overlap is filled instead of cut out; keep the
    // direction when changing points.
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 6, 18);
    cairo_line_to(cr, -6, 18);
    cairo_close_path(cr);
  }
  Fill(c, ink);
  cairo_restore(cr);
}

void Die(Canvas& c, double x, double y, double angle, int pips) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  c.RoundedRect(-24, -24, 48, 48, 8);
  c.SetGradient(-24, -24, 24, 24, {{0, 0xe8202e}, {1, 0x8a0a14}});
  cairo_fill(cr);
  static const double kSpots[7][2] = {{0, 0}, {-12, -12}, {12, 12}, {12, -12}, {-12, 12}, {-12, 0}, {12, 0}};
  // Row n names the entries of kSpots that face n shows: 3 takes the centre and one diagonal, 6
  // the four corners and the two side spots. Places left out are zero, which is also the centre's
  // index, so only the loop's limit keeps them from being drawn. The row is chosen by pips, which
  // must stay within 0 to 6.
  static const int kFaces[7][7] = {{0}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  for (int i = 0; i < pips; ++i) {
    const double* s = kSpots[kFaces[pips][i]];
    cairo_new_path(cr);
    cairo_arc(cr, s[0], s[1], 4.5, 0, 2 * M_PI);
    Fill(c, 0xffffff);
  }
  cairo_restore(cr);
}

void Wheel(Canvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r + 8, 0, 2 * M_PI);
  c.SetRadial(x, y, r + 8, {{0, 0x7a4a1a}, {1, 0x3a1a05}});
  cairo_fill(cr);
  constexpr int kPockets = 38;
  for (int i = 0; i < kPockets; ++i) {
    const double a0 = 2 * M_PI * i / kPockets, a1 = 2 * M_PI * (i + 1) / kPockets;
    cairo_new_path(cr);
    // Starting at the centre makes each arc a closed wedge of about 9.5 degrees; the hub drawn
    // later covers the inner part, leaving a ring of pockets.
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, r, a0, a1);
    cairo_close_path(cr);
    // Pockets 0 and 19, directly opposite each other, are green; the other 36 alternate by parity,
    // giving 18 red and 18 black.
    Fill(c, i % 19 == 0 ? 0x0c8a3a : (i % 2 ? 0xc8102e : 0x101010));
  }
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
  c.SetRadial(x, y, r * 0.55, {{0, kGoldLight}, {1, kGoldDark}});
  cairo_fill(cr);
  cairo_new_path(cr);
  // The ball sits about 0.84 r from the centre, between the hub's edge at 0.55 r and the rim; for
  // r = 46 that is some 38 pixels out.
  cairo_arc(cr, x + r * 0.78, y - r * 0.3, 4, 0, 2 * M_PI);
  Fill(c, 0xffffff);
}

/// The announcement's panel with the game's picture `game` (0 blackjack,
/// 1 craps, 2 pai gow poker, 3 poker, 4 roulette).
RgbaImage DrawWinner(int32_t game) {
  Canvas c(kWinnerW, kWinnerH);
  cairo_t* cr = c.cr();
  // Velvet with a gilt double frame.
  c.Rect(0, 0, kWinnerW, kWinnerH);
  c.SetRadial(kWinnerW / 2.0, 90, kWinnerW * 0.7, {{0, 0x5b2d8e}, {1, 0x160428}});
  cairo_fill(cr);
  for (int inset : {3, 9}) {
    cairo_new_path(cr);
    // The half pixel puts the line's middle inside a pixel: the outer frame, 3 wide and centred at
    // 3.5, covers exactly pixels 2 to 4.
    c.Rect(inset + 0.5, inset + 0.5, kWinnerW - 2 * inset - 1, kWinnerH - 2 * inset - 1);
    c.SetColour(inset == 3 ? kGold : kGoldDark);
    cairo_set_line_width(cr, inset == 3 ? 3 : 1.5);
    cairo_stroke(cr);
  }
  DrawGildedText(c, kSerifBold, 20, kWinnerW / 2.0, 36, "TOURNAMENT CHAMPION", true, 1.5);
  // Rays behind the game's picture.
  const double cx = kWinnerW / 2.0, cy = 96;
  for (int i = 0; i < 16; ++i) {
    // Rays start every 22.5 degrees and are 11.25 wide, so ray and gap are equal.
    const double a = i * M_PI / 8;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 110, a, a + M_PI / 16);
    cairo_close_path(cr);
    c.SetColour(kGoldLight, 0.08);
    cairo_fill(cr);
  }
  switch (game) {
    case 0:
      Card(c, cx - 22, cy, -0.18, "A", false);
      Card(c, cx + 22, cy + 2, 0.18, "K", true);
      break;
    case 1:
      Die(c, cx - 30, cy + 4, -0.3, 6);
      Die(c, cx + 30, cy - 2, 0.25, 1);
      break;
    case 2:
      Card(c, cx - 48, cy + 4, -0.3, "A", false);
      Card(c, cx - 16, cy - 2, -0.1, "A", true);
      Card(c, cx + 16, cy - 2, 0.1, "K", false);
      Card(c, cx + 48, cy + 4, 0.3, "K", true);
      break;
    case 3:
      for (int i = 0; i < 5; ++i) {
        static const char* const kRanks[] = {"10", "J", "Q", "K", "A"};
        // The fan is symmetrical about the third card: the ten stands at x 150, 8 pixels lower and
        // tilted by -0.4, the queen upright at 210, the ace at 270, 8 lower and tilted by 0.4.
        // Later cards cover earlier ones.
        Card(c, cx - 60 + 30 * i, cy + std::abs(i - 2) * 4, -0.4 + 0.2 * i, kRanks[i], true);
      }
      break;
    default: Wheel(c, cx, cy, 46); break;
  }
  DrawChip(c, 44, 214, 16, kChipRed);
  DrawChip(c, kWinnerW - 44, 214, 16, 0x1d3f9a);
  return c.ToImage();
}

ArtPicture DrawWinners() {
  ArtPicture p;
  // Cels follow DrawWinner's game numbers. Raising the count alone would only add more roulette
  // wheels, since its default case draws one.
  for (int32_t game = 0; game < kTournWinnerCels; ++game) p.Add(DrawWinner(game));
  return p;
}

const ArtEntry kTournamentArt[] = {
    ArtPictureEntry(kTournDialogPicture, "Tournament set-up dialog: bankroll field and a trophy",
                    {1, 1, kSetupW, kSetupH}, DrawSetup),
    ArtPictureEntry(kTournStatusPicture, "Tournament round panel", {1, 1, kStatusW, kStatusH}, DrawStatus),
    ArtPictureEntry(kTournWinnerPicture,
                    "Tournament winner: velvet and gilt, a picture of blackjack, craps, pai gow poker, poker, roulette",
                    {1, kTournWinnerCels, kWinnerW, kWinnerH}, DrawWinners),
};

}  // namespace

ART_CATALOGUE(tournament, kTournamentArt);
