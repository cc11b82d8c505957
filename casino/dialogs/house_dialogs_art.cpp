// Art catalogue of the house dialogs: the out-of-money and credit panels, the
// pages of the game options dialog (Controls, Setup, Players, Stats) with their
// etched group frames, the Stats tab's player list field, the Players tab's
// page switches, seat marker and small credit cards, and the hall of fame.

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "casino/dialogs/DialogArt.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kTitleHeight = 20;

ArtPicture One(const Canvas& c) {
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// An etched group frame (a dark line with a light one beside it) whose top
/// edge leaves room for a heading in its top-left corner.
void GroupFrame(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.Frame(x, y, w, h, kShadow);
  c.Frame(x + 1, y + 1, w - 2, h - 2, kHighlight);
}

/// A sunken white field.
void Field(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.FillPixels(x, y, w, h, 0xffffff);
  c.Bevel(x, y, w, h, 1, kShadow, kHighlight);
  c.Bevel(x + 1, y + 1, w - 2, h - 2, 1, kDark, kFace);
}

// --- dialog panels ----------------------------------------------------------------------

constexpr int32_t kOptionsW = 460, kOptionsH = 345;
constexpr int32_t kCashierW = 460, kCashierH = 325;
constexpr int32_t kOutOfMoneyW = 320, kOutOfMoneyH = 228;
constexpr int32_t kCreditW = 250, kCreditH = 125;

/// The game options dialog: the panel and the raised plate the pages lie on.
ArtPicture DrawOptions() {
  Canvas c(kOptionsW, kOptionsH);
  DrawDialogPanel(c, true, kTitleHeight);
  c.Bevel(10, 53, kOptionsW - 20, 252, 1, kHighlight, kDark);
  return One(c);
}

/// The cashier's window: a brass grille, a stack of chips and a gilt "CASHIER"
/// plate on the left; the letter of the offer on the right.
ArtPicture DrawCashier() {
  Canvas c(kCashierW, kCashierH);
  DrawDialogPanel(c, true, kTitleHeight);
  cairo_t* cr = c.cr();
  // The teller's window.
  c.FillPixels(14, 34, 170, 268, kBurgundy);
  c.SetGradient(14, 34, 184, 302, {{0, 0x8a1a2a}, {1, 0x3a0610}});
  c.Rect(14, 34, 170, 268);
  cairo_fill(cr);
  c.Bevel(13, 33, 172, 270, 2, kShadow, kHighlight);
  c.SetGradient(0, 60, 0, 200, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  for (int32_t i = 0; i < 8; ++i) {
    c.Rect(26 + i * 20, 70, 3, 130);
    cairo_fill(cr);
  }
  c.SetGradient(20, 196, 20, 212, {{0, kGoldLight}, {1, kGoldDark}});
  c.Rect(20, 196, 158, 14);
  cairo_fill(cr);
  DrawGildedText(c, kSerifBold, 22, 99, 58, "CASHIER", true, 1.0);
  // Chips stacked on the counter.
  static const uint32_t kChips[] = {kChipRed, 0x198a3c, 0x1a1a1a, 0x2a4fb0};
  for (int32_t s = 0; s < 3; ++s) {
    for (int32_t i = 0; i < 5 - s; ++i) DrawChip(c, 52 + s * 46, 280 - i * 6, 16, kChips[(s + i) % 4]);
  }
  // The letter's paper.
  c.FillPixels(194, 44, 256, 236, 0xfbf7ea);
  c.Bevel(193, 43, 258, 238, 1, kShadow, kHighlight);
  return One(c);
}

ArtPicture DrawOutOfMoney() {
  Canvas c(kOutOfMoneyW, kOutOfMoneyH);
  DrawDialogPanel(c, true, kTitleHeight);
  GroupFrame(c, 22, 60, kOutOfMoneyW - 44, 112);
  // An empty chip tray in the corner: polished wood with four felt-lined
  // channels, each a hollow lit from above, nothing left in them.
  cairo_t* cr = c.cr();
  DrawContactShadow(c, 272, 214, 66, 3);
  SetLitGradient(c, 240, 186, 64, 28, 0x7a3f1c);
  c.Rect(240, 186, 64, 28);
  cairo_fill(cr);
  c.Bevel(240, 186, 64, 28, 1, 0xc98a52, 0x3a1a08);
  for (int32_t i = 0; i < 4; ++i) {
    const double x = 244 + i * 15;
    c.SetGradient(x, 0, x + 12, 0, {{0, 0x06301a}, {0.35, kFelt}, {0.7, kFeltLight}, {1, 0x0a4424}});
    c.Rect(x, 190, 12, 20);
    cairo_fill(cr);
    // The channel's upper lip throws a shadow into it.
    c.FillPixels(static_cast<int32_t>(x), 190, 12, 3, 0x000000, kShadowAlpha);
  }
  return One(c);
}

ArtPicture DrawCredit() {
  Canvas c(kCreditW, kCreditH);
  DrawDialogPanel(c, true, kTitleHeight);
  DrawChip(c, 214, 100, 18, kChipRed);
  return One(c);
}

// --- the option pages -------------------------------------------------------------------

constexpr int32_t kPageW = 436, kPageH = 250;

struct Box {
  int32_t x, y, w, h;
};

/// A page: the face grey with the etched group frames; a frame's y is where
/// its heading's middle sits.
ArtPicture DrawPage(const std::vector<Box>& boxes) {
  Canvas c(kPageW, kPageH);
  c.FillPixels(0, 0, kPageW, kPageH, kFace);
  for (const Box& b : boxes) GroupFrame(c, b.x, b.y, b.w, b.h);
  return One(c);
}

ArtPicture DrawFrames(const PageFrame* frames, size_t count) {
  std::vector<Box> boxes;
  for (size_t i = 0; i < count; ++i) boxes.push_back({frames[i].x, frames[i].y, frames[i].w, frames[i].h});
  return DrawPage(boxes);
}

/// Controls: General, Characters, Casino Lighting, Help / Info.
ArtPicture DrawControlsPage() { return DrawFrames(kControlsFrames, std::size(kControlsFrames)); }
/// Blackjack rules: the rules on the left, the display options on the right.
ArtPicture DrawBlackjackPage() { return DrawFrames(kBlackjackFrames, std::size(kBlackjackFrames)); }
/// The other tables: one frame round the options.
ArtPicture DrawTablePage() { return DrawPage({{4, 4, 426, 240}}); }
/// Stats: the list's place on the left, Overall and the specific game on the right.
ArtPicture DrawStatsPage() { return DrawPage({{180, 16, 248, 82}, {180, 116, 248, 104}}); }
/// Players: four seats.
ArtPicture DrawPlayersPage() { return DrawFrames(kPlayersFrames, std::size(kPlayersFrames)); }

ArtPicture DrawPlayerList() {
  Canvas c(150, 228);
  Field(c, 0, 0, 150, 228);
  return One(c);
}

/// The poker page switches: an arrow right (on to seats 5 to 8) or left (back
/// to seats 1 to 4), in the button's normal, pressed, disabled and hover looks.
ArtPicture DrawSwap(bool right) {
  ArtPicture p;
  for (int32_t state = 0; state < 4; ++state) {
    Canvas c(30, 22);
    c.FillPixels(0, 0, 30, 22, state == 3 ? 0xeeeeee : kFace);
    if (state == 1) c.Bevel(0, 0, 30, 22, 2, kDark, kHighlight);
    else c.Bevel(0, 0, 30, 22, 2, kHighlight, kDark);
    cairo_t* cr = c.cr();
    const double dx = state == 1 ? 1 : 0;
    const double tip = right ? 21 : 9, back = right ? 10 : 20;
    cairo_move_to(cr, tip + dx, 11 + dx);
    cairo_line_to(cr, back + dx, 5 + dx);
    cairo_line_to(cr, back + dx, 17 + dx);
    cairo_close_path(cr);
    c.SetColour(state == 2 ? kShadow : kPurple);
    cairo_fill(cr);
    p.Add(c.ToImage());
  }
  return p;
}
ArtPicture DrawSwapFirst() { return DrawSwap(true); }
ArtPicture DrawSwapSecond() { return DrawSwap(false); }

/// A gold frame round the seat the player came from.
ArtPicture DrawSeatMarker() {
  Canvas c(213, 116);
  cairo_t* cr = c.cr();
  c.RoundedRect(1.5, 1.5, 210, 113, 6);
  cairo_set_line_width(cr, 3);
  c.SetGradient(0, 0, 213, 116, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_stroke(cr);
  return One(c);
}

/// A small credit card per credit level, in the colours of the big cards; it
/// sits above the bank line.
constexpr int32_t kSmallCardW = 30, kSmallCardH = 18;
ArtPicture DrawSmallCards() {
  static const uint32_t kTop[kSmallCreditCardCels] = {0x3c6fd0, 0xd08a4a, 0xe4e7ec, 0xf6d56a,
                                                       0xdfe4ea, 0x3a3a40, 0xbfe8ff, 0x5b2d8e};
  static const uint32_t kBottom[kSmallCreditCardCels] = {0x16357a, 0x7a4216, 0x8a909c, 0xb07c12,
                                                          0x7c8796, 0x0a0a0c, 0x4f8fc8, 0x1c0636};
  ArtPicture p;
  for (int32_t level = 0; level < kSmallCreditCardCels; ++level) {
    Canvas c(kSmallCardW, kSmallCardH);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, kSmallCardW - 1, kSmallCardH - 1, 2.5);
    c.SetGradient(0, 0, kSmallCardW, kSmallCardH, {{0, kTop[level]}, {1, kBottom[level]}});
    cairo_fill_preserve(cr);
    c.SetColour(0x000000, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.RoundedRect(4, 5, 6, 5, 1);
    c.SetGradient(4, 5, 10, 10, {{0, kGoldLight}, {1, kGoldDark}});
    cairo_fill(cr);
    c.FillPixels(4, 13, 20, 1, 0xffffff, 0.7);
    p.Add(c.ToImage());
  }
  return p;
}

// --- hall of fame -----------------------------------------------------------------------

constexpr int32_t kHallW = 500, kHallH = 340;
constexpr int32_t kColumnX[3] = {69, 196, 324};
constexpr int32_t kRowY[5] = {104, 146, 189, 231, 274};

/// A velvet wall with a gilt heading and fifteen brass name plates.
ArtPicture DrawHallOfFame() {
  Canvas c(kHallW, kHallH);
  DrawDialogPanel(c, true, kTitleHeight);
  cairo_t* cr = c.cr();
  c.SetRadial(kHallW / 2.0, 150, 320, {{0, kPurpleLight}, {1, 0x12021f}});
  c.Rect(8, 28, kHallW - 16, kHallH - 36);
  cairo_fill(cr);
  c.Bevel(7, 27, kHallW - 14, kHallH - 34, 2, kShadow, kHighlight);
  // The title strip names the wall; under the heading, who is on it.
  c.TextPath(kSansBold, 13, 10, 15, "Hall of Fame");
  c.SetColour(0xffffff);
  cairo_fill(cr);
  DrawGildedText(c, kSerifBoldItalic, 40, kHallW / 2.0, 72, "Hall of Fame", true, 1.5);
  const char* kWinners = "The players who won a billion dollars";
  c.TextPath(kSerifBoldItalic, 12, (kHallW - Canvas::TextWidth(kSerifBoldItalic, 12, kWinners)) / 2.0, 93, kWinners);
  c.SetColour(kGoldLight);
  cairo_fill(cr);
  for (int32_t i = 0; i < 15; ++i) {
    const double x = kColumnX[i / 5], y = kRowY[i % 5];
    c.RoundedRect(x - 3, y - 1, 108, 36, 5);
    c.SetGradient(x, y, x, y + 34, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
    cairo_fill(cr);
    c.RoundedRect(x + 1, y + 3, 100, 28, 3);
    c.SetGradient(x, y + 3, x, y + 31, {{0, 0x2a0a44}, {1, 0x12021f}});
    cairo_fill(cr);
    for (const double sx : {x + 2.0, x + 100.0}) {
      cairo_arc(cr, sx, y + 17, 1.6, 0, 2 * M_PI);
      c.SetColour(kGoldDark);
      cairo_fill(cr);
    }
  }
  // Two chips at the foot of the wall.
  DrawChip(c, 34, 312, 14, kChipRed);
  DrawChip(c, kHallW - 34, 312, 14, 0x198a3c);
  return One(c);
}

const ArtEntry kHouseDialogArt[] = {
    ArtPictureEntry(kGameOptionsPicture, "Game options dialog: panel under the tabbed pages",
                    {1, 1, kOptionsW, kOptionsH}, DrawOptions),
    ArtPictureEntry(kCashierPicture, "Cashier dialog: the teller's window and the letter's paper",
                    {1, 1, kCashierW, kCashierH}, DrawCashier),
    ArtPictureEntry(kOutOfMoneyPicture, "Out-of-money dialog: panel with the options' frame and an empty chip tray",
                    {1, 1, kOutOfMoneyW, kOutOfMoneyH}, DrawOutOfMoney),
    ArtPictureEntry(kCreditPicture, "Credit dialog: panel", {1, 1, kCreditW, kCreditH}, DrawCredit),
    ArtPictureEntry(kControlsPagePicture, "Game options, Controls page: four group frames", {1, 1, kPageW, kPageH},
                    DrawControlsPage),
    ArtPictureEntry(kBlackjackSetupPagePicture, "Game options, blackjack Setup page", {1, 1, kPageW, kPageH},
                    DrawBlackjackPage),
    ArtPictureEntry(kTableSetupPagePicture, "Game options, Setup page of the other tables", {1, 1, kPageW, kPageH},
                    DrawTablePage),
    ArtPictureEntry(kStatsPagePicture, "Game options, Stats page", {1, 1, kPageW, kPageH}, DrawStatsPage),
    ArtPictureEntry(kPlayersPagePicture, "Game options, Players page: four seats", {1, 1, kPageW, kPageH},
                    DrawPlayersPage),
    ArtPictureEntry(kPlayerListPicture, "Stats page: the player list's field", {1, 1, 150, 228}, DrawPlayerList),
    ArtPictureEntry(kSwapFirstPicture, "Players page: on to seats 5 to 8 button", {1, 4, 30, 22}, DrawSwapFirst),
    ArtPictureEntry(kSwapSecondPicture, "Players page: back to seats 1 to 4 button", {1, 4, 30, 22}, DrawSwapSecond),
    ArtPictureEntry(kSeatMarkerPicture, "Players page: gold frame of the chosen seat", {1, 1, 213, 116},
                    DrawSeatMarker),
    ArtPictureEntry(kSmallCreditCardPicture, "Players page: small credit card, one per credit level",
                    {1, kSmallCreditCardCels, kSmallCardW, kSmallCardH}, DrawSmallCards),
    ArtPictureEntry(kHallOfFamePicture, "Hall of fame: velvet wall with fifteen brass name plates",
                    {1, 1, kHallW, kHallH}, DrawHallOfFame),
};

}  // namespace

ART_CATALOGUE(house_dialogs, kHouseDialogArt);
