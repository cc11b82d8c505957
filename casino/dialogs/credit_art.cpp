// Art catalogue of the credit-card and loan dialogs: the "Credit Extended!"
// dialog with the card of each credit level, and the "Loans" letter.

#include <cmath>
#include <string>

#include "casino/dialogs/DialogArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kTitleHeight = 20;

// --- the credit-card dialog ------------------------------------------------------

constexpr int32_t kCardDialogW = 240, kCardDialogH = 196;

ArtPicture DrawCardDialog() {
  Canvas c(kCardDialogW, kCardDialogH);
  DrawDialogPanel(c, true, kTitleHeight);
  // A sunken velvet tray the card lies in.
  c.FillPixels(8, 24, kCardDialogW - 16, 130, 0x3a1458);
  c.SetGradient(0, 24, 0, 154, {{0, 0x2a0a44, 0.0}, {1, 0x000000, 0.35}});
  c.Rect(8, 24, kCardDialogW - 16, 130);
  cairo_fill(c.cr());
  c.Bevel(7, 23, kCardDialogW - 14, 132, 1, kShadow, kHighlight);
  // A gilt seal beside the OK button.
  cairo_t* cr = c.cr();
  const double sx = kCardDialogW - 40, sy = 175;
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    cairo_line_to(cr, sx + 15 * std::cos(a), sy + 15 * std::sin(a));
    cairo_line_to(cr, sx + 12 * std::cos(a + M_PI / 16), sy + 12 * std::sin(a + M_PI / 16));
  }
  cairo_close_path(cr);
  c.SetGradient(sx - 15, sy - 15, sx + 15, sy + 15, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  cairo_arc(cr, sx, sy, 8.5, 0, 2 * M_PI);
  c.SetColour(kPurple);
  cairo_fill(cr);
  cairo_new_path(cr);
  const double w = Canvas::TextWidth(kSerifBold, 11, "$");
  c.TextPath(kSerifBold, 11, sx - w / 2, sy + 4, "$");
  c.SetColour(kGoldLight);
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// One card design per credit level: the card's colours and its name.
struct CardLook {
  uint32_t top, bottom, ink;
  const char* name;
};
constexpr CardLook kCards[kCreditCardCels] = {
    {0x3c6fd0, 0x16357a, 0xffffff, "CLASSIC"},  {0xd08a4a, 0x7a4216, 0xfff4e4, "BRONZE"},
    {0xe4e7ec, 0x8a909c, 0x1a1e28, "SILVER"},   {0xf6d56a, 0xb07c12, 0x3a2404, "GOLD"},
    {0xdfe4ea, 0x7c8796, 0x10141c, "PLATINUM"}, {0x3a3a40, 0x0a0a0c, 0xe8d48a, "BLACK"},
    {0xbfe8ff, 0x4f8fc8, 0x0a2a4a, "DIAMOND"},  {0x5b2d8e, 0x1c0636, 0xffe9a0, "HALL OF FAME"},
};
constexpr int32_t kCardW = 216, kCardH = 120, kCardX = 12, kCardY = 26;

void Lettering(Canvas& c, const char* face, double size, double x, double y, const std::string& text,
               uint32_t colour, double alpha = 1.0) {
  cairo_new_path(c.cr());
  c.TextPath(face, size, x, y, text);
  c.SetColour(colour, alpha);
  cairo_fill(c.cr());
}

ArtPicture DrawCards() {
  ArtPicture p;
  for (const CardLook& look : kCards) {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, kCardW - 1, kCardH - 1, 8);
    c.SetGradient(0, 0, kCardW, kCardH, {{0, look.top}, {0.55, MixColour(look.top, look.bottom, 0.6)}, {1, look.bottom}});
    cairo_fill_preserve(cr);
    c.SetColour(0x000000, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A sheen and a guilloche of thin arcs.
    cairo_save(cr);
    c.RoundedRect(1, 1, kCardW - 2, kCardH - 2, 7);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
      cairo_arc(cr, kCardW * 1.05, kCardH * 1.3, 60 + i * 9, M_PI, 1.5 * M_PI);
      c.SetColour(0xffffff, 0.07);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    c.SetGradient(0, 0, 0, kCardH * 0.5, {{0, 0xffffff, 0.28}, {1, 0xffffff, 0.0}});
    c.Rect(0, 0, kCardW, kCardH * 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    // The casino's name and the card's level.
    Lettering(c, kSerifBoldItalic, 15, 10, 19, "Tavlo Casino", look.ink);
    const double w = Canvas::TextWidth(kSansBold, 8, look.name);
    Lettering(c, kSansBold, 8, kCardW - 10 - w, 18, look.name, look.ink, 0.9);
    // The contact chip.
    c.RoundedRect(14, 32, 22, 17, 3);
    c.SetGradient(14, 32, 36, 49, {{0, 0xfff0a8}, {0.5, 0xd9a520}, {1, 0x9a6a10}});
    cairo_fill(cr);
    c.SetColour(0x6a4a08, 0.8);
    cairo_set_line_width(cr, 0.8);
    for (double x : {21.0, 29.0}) {
      cairo_move_to(cr, x, 32);
      cairo_line_to(cr, x, 49);
    }
    cairo_move_to(cr, 14, 40.5);
    cairo_line_to(cr, 36, 40.5);
    cairo_stroke(cr);
    // The hologram: a small iridescent oval.
    cairo_save(cr);
    cairo_translate(cr, kCardW - 30, kCardH - 22);
    cairo_scale(cr, 1.0, 0.7);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetGradient(kCardW - 43, 0, kCardW - 17, 0,
                  {{0, 0xff9ad0}, {0.3, 0xa0e0ff}, {0.6, 0xd0ffa0}, {1, 0xffe08a}});
    cairo_fill(cr);
    // "VALID THRU" in small print, under where the name is typed.
    Lettering(c, kSans, 6, kCardW - 68, 62, "VALID THRU  12/99", look.ink, 0.75);
    p.Add(c.ToImage(), kCardX, kCardY);
  }
  return p;
}

// --- the loan dialog -----------------------------------------------------------------

constexpr int32_t kLoanW = 470, kLoanH = 330;

ArtPicture DrawLoanDialog() {
  Canvas c(kLoanW, kLoanH);
  cairo_t* cr = c.cr();
  DrawDialogPanel(c, true, kTitleHeight);
  // The letter's paper on the right, where the text goes.
  c.FillPixels(190, 36, 266, 246, 0xfbf7ea);
  c.Bevel(189, 35, 268, 248, 1, kShadow, kHighlight);
  // On the left: a promissory note under a stack of chips, stamped PAID.
  cairo_save(cr);
  cairo_translate(cr, 92, 170);
  cairo_rotate(cr, -0.12);
  c.RoundedRect(-70, -50, 140, 100, 3);
  c.SetColour(0xf1ead2);
  cairo_fill_preserve(cr);
  c.SetColour(0x8a7a50);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  c.SetColour(0x5a4a30, 0.55);
  for (int i = 0; i < 6; ++i) {
    c.Rect(-58, -30 + i * 11, i == 5 ? 60 : 116, 1.2);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  c.TextPath(kSerifBold, 13, -58, -36, "I.O.U.");
  c.SetColour(0x3a2a10);
  cairo_fill(cr);
  cairo_restore(cr);
  // A red PAID stamp across the note.
  cairo_save(cr);
  cairo_translate(cr, 96, 186);
  cairo_rotate(cr, -0.35);
  c.RoundedRect(-42, -15, 84, 30, 4);
  c.SetColour(0xc0141f, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  const double w = Canvas::TextWidth(kSansBold, 20, "PAID");
  c.TextPath(kSansBold, 20, -w / 2, 7, "PAID");
  c.SetColour(0xc0141f, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  // A short stack of chips on the note's corner.
  for (int i = 0; i < 5; ++i) {
    const double y = 118 - i * 5;
    cairo_save(cr);
    cairo_translate(cr, 132, y);
    cairo_scale(cr, 1.0, 0.45);
    cairo_arc(cr, 0, 0, 20, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetColour(i % 2 ? kChipRed : 0x198a3c);
    cairo_fill(cr);
    c.Rect(112, y, 40, 3);
    c.SetColour(0x000000, 0.25);
    cairo_fill(cr);
  }
  DrawChip(c, 132, 96, 20, 0x198a3c);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the casino's other dialog backgrounds ----------------------------------------------

/// A dialog panel of that size with its title strip; the dialogs lay their
/// controls out over it.
template <int32_t W, int32_t H>
ArtPicture DrawPanel() {
  Canvas c(W, H);
  DrawDialogPanel(c, true, kTitleHeight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

constexpr int32_t kWizardW = 460, kWizardH = 340;
constexpr int32_t kNetControlsW = 440, kNetControlsH = 350;

const ArtEntry kCreditArt[] = {
    ArtPictureEntry(kWizardPicture, "Setup wizard dialog: panel", {1, 1, kWizardW, kWizardH}, DrawPanel<kWizardW, kWizardH>),
    ArtPictureEntry(kNetControlsPicture, "Internet controls dialog: panel", {1, 1, kNetControlsW, kNetControlsH},
                    DrawPanel<kNetControlsW, kNetControlsH>),
    ArtPictureEntry(kCreditCardPicture, "Credit Extended! dialog: panel with a velvet tray for the card",
                    {1, 1, kCardDialogW, kCardDialogH}, DrawCardDialog),
    ArtPictureEntry(kCreditCardView, "Credit card, one design per credit level", {1, kCreditCardCels, kCardW, kCardH},
                    DrawCards),
    ArtPictureEntry(kRepayLoanPicture, "Loans dialog: a paid note under chips and the letter's paper",
                    {1, 1, kLoanW, kLoanH}, DrawLoanDialog),
};

}  // namespace

ART_CATALOGUE(credit, kCreditArt);
