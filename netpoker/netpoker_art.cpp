// Art catalogue of the networked poker table: the pot panel in the middle of
// the felt and the plate with this table's rules under it, the four phase dialogs' panels (the ante question, the make-play
// dialog with and without its call row, the bet dialog with its chip tray),
// the bet dialog's eight chips at rest and pressed, and the dot under a
// face-down card of a shown hand. The room, the cards, the pot chips, the
// markers and the discard dialog are the offline poker room's pictures; the
// plates behind the seats' captions are drawn here.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "netpoker/NetPokerArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;
using namespace netpoker::art;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kTitleBar = 20;
// The poker room's palette (tools/data/ART.md): the blue felt and the gold trim.
constexpr uint32_t kFeltBlue = 0x1a4a8a;
constexpr uint32_t kPanelDark = 0x141a2a;

/// A recessed strip where an amount stands.
void AmountWell(Canvas& c, double x, double y, double w, double h) {
  c.RoundedRect(x, y, w, h, 2);
  c.SetGradient(0, y, 0, y + h, {{0, 0xf4f2ec}, {1, 0xffffff}});
  cairo_fill(c.cr());
  c.Bevel(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w), static_cast<int32_t>(h), 1,
          kShadow, kHighlight);
}

/// A felt tray sunk into a dialog's face.
void FeltTray(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x, y, w, h, 4);
  const Ramp felt = RampOf(kFeltBlue);
  c.SetGradient(0, y, 0, y + h, {{0, felt.deep}, {0.35, felt.shade}, {1, felt.base}});
  cairo_fill(cr);
  c.Bevel(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w), static_cast<int32_t>(h), 1,
          kShadow, kHighlight);
}

/// A thin gold rule across a dialog, under its labels.
void GoldRule(Canvas& c, double x0, double x1, double y) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x0, y + 0.5);
  cairo_line_to(cr, x1, y + 0.5);
  c.SetGradient(x0, 0, x1, 0, {{0, kGoldDark}, {0.5, kGoldLight}, {1, kGoldDark}});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// --- the pot panel --------------------------------------------------------------------

/// A dark plaque with a gold frame, its shadow falling down and right onto
/// the felt; `draw` letters it.
template <typename Lettering>
ArtPicture DrawFeltPlaque(int32_t width, int32_t height, double radius, Lettering draw) {
  Canvas c(width, height);
  Canvas art(width, height);
  cairo_t* cr = art.cr();
  const double w = width - 4, h = height - 5;
  art.RoundedRect(1, 1, w, h, radius);
  const Ramp panel = RampOf(kPanelDark);
  art.SetGradient(0, 1, 0, 1 + h, {{0, panel.lit}, {0.45, panel.base}, {1, panel.deep}});
  cairo_fill_preserve(cr);
  art.SetGradient(0, 0, w, h, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  art.RoundedRect(4.5, 4.5, w - 7, h - 7, radius - 2);
  art.SetColour(kGoldDark, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The lamp's gleam along the top edge.
  art.RoundedRect(8, 3, w - 14, h / 6, 3);
  art.SetColour(0xfff4dc, 0.10);
  cairo_fill(cr);
  draw(art, w, h);
  PaintWithShadow(c, art, 0.6);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The plaque that the pot amount and the title stand on.
ArtPicture DrawPotPanel() {
  return DrawFeltPlaque(kPotPanelWidth, kPotPanelHeight, 7, [](Canvas&, double, double) {});
}

/// The table's rules engraved in gold on a slim plaque.
ArtPicture DrawRulesPlate() {
  return DrawFeltPlaque(kRulesPlateWidth, kRulesPlateHeight, 5, [](Canvas& art, double w, double h) {
    const std::string line = "Internet table  \xB7  Table stakes  \xB7  Cards speak";
    const double width = Canvas::TextWidth(kSans, 9, line);
    art.TextPath(kSans, 9, 1 + (w - width) / 2, 1 + h / 2 + 3, line);
    art.SetGradient(0, 1, 0, 1 + h, {{0, kGoldLight}, {1, kGold}});
    cairo_fill(art.cr());
  });
}

// --- the dialogs --------------------------------------------------------------------------

ArtPicture DrawAntePanel() {
  Canvas c(kAnteDialogWidth, kAnteDialogHeight);
  DrawDialogPanel(c, true, kTitleBar);
  GoldRule(c, 12, kAnteDialogWidth - 12, 31);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The standings: the game's lines on a parchment strip between gold rules;
/// the players' frame is the dialog's own etched box.
ArtPicture DrawStandingsPanel() {
  Canvas c(kStandingsWidth, kStandingsHeight);
  DrawDialogPanel(c, true, kTitleBar);
  c.RoundedRect(26, 31, kStandingsWidth - 52, 70, 3);
  c.SetGradient(0, 31, 0, 101, {{0, 0xf7f1e1}, {1, 0xe9dfc4}});
  cairo_fill(c.cr());
  c.Bevel(26, 31, kStandingsWidth - 52, 70, 1, kShadow, kHighlight);
  GoldRule(c, 12, kStandingsWidth - 12, 105);
  GoldRule(c, 12, kStandingsWidth - 12, 287);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The make-play dialog: the bankroll's well, and the call's when `callRow`.
ArtPicture DrawMakePlay(int32_t height, bool callRow) {
  Canvas c(kMakePlayWidth, height);
  DrawDialogPanel(c, true, kTitleBar);
  AmountWell(c, 146, 42, 84, 19);
  if (callRow) AmountWell(c, 146, 68, 84, 19);
  GoldRule(c, 12, kMakePlayWidth - 12, callRow ? 94 : 67);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawMakePlayPanel() { return DrawMakePlay(kMakePlayHeight, true); }
ArtPicture DrawMakePlayNoCallPanel() { return DrawMakePlay(kMakePlayNoCallHeight, false); }

/// The bet dialog: a felt tray for the two rows of chips, the amount's and the
/// money left's wells.
ArtPicture DrawBetPanel() {
  Canvas c(kBetDialogWidth, kBetDialogHeight);
  DrawDialogPanel(c, true, kTitleBar);
  FeltTray(c, 12, 28, 178, 98);
  AmountWell(c, 196, 60, 92, 20);
  AmountWell(c, 196, 101, 92, 20);
  GoldRule(c, 12, kBetDialogWidth - 12, 131);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the chip buttons ------------------------------------------------------------------------

/// The chip colours of the bet dialog's values, as the casino's racks show them.
constexpr uint32_t kChipColours[kChipButtonCount] = {0xe8e4da, 0xb3121f, 0x16803a, 0x1a1a1a,
                                                    0x6a1a8a, 0xd9a520, 0xc02a7a, 0x2a8a8a};
constexpr const char* kChipLabels[kChipButtonCount] = {"1", "5", "25", "100", "500", "1K", "5K", "25K"};

/// One chip lying in the tray, lit from the top left; pressed, it sinks a
/// pixel and its shadow shortens.
RgbaImage ChipButton(int32_t i, bool pressed) {
  Canvas c(kChipButtonSize, kChipButtonSize);
  const double r = kChipButtonSize / 2.0 - 3;
  const double cx = kChipButtonSize / 2.0 - 1 + (pressed ? 1 : 0);
  const double cy = kChipButtonSize / 2.0 - 1 + (pressed ? 1 : 0);
  DrawCastShadow(c, cx + (pressed ? 1 : kShadowDx), cy + (pressed ? 1.5 : kShadowDy), r, r, 1.0);
  DrawChip(c, cx, cy, r, kChipColours[i]);
  const uint32_t ink = i == 0 || i == 5 ? 0x1a1a1a : 0xffffff;
  const double size = std::string(kChipLabels[i]).size() > 2 ? 9.5 : 11;
  DrawCentredText(c, kSansBold, size, cx, cy + size * 0.36, kChipLabels[i], ink, 0.8,
                  ink == 0xffffff ? 0x000000 : 0xffffff, 0.95);
  if (!pressed) DrawGlint(c, cx - r * 0.45, cy - r * 0.55, 1.5);
  if (pressed) {
    // The press darkens the chip a little, as if it moved out of the lamp.
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * kPi);
    c.SetColour(0x0a0618, 0.18);
    cairo_fill(c.cr());
  }
  return c.ToImage();
}

ArtPicture DrawChipButtons() {
  ArtPicture p;
  for (int32_t i = 0; i < kChipButtonCount; ++i) {
    p.Add(ChipButton(i, false));
    p.Add(ChipButton(i, true));
  }
  return p;
}

// --- the caption plates ----------------------------------------------------------------------

/// The plate behind a seat's two caption lines: smoked glass edged in gold,
/// lying on the felt with its shadow; its gold tab points to the plaque.
ArtPicture DrawCaptionPlate(bool tabLeft) {
  Canvas c(kPlateWidth, kPlateHeight);
  Canvas art(kPlateWidth, kPlateHeight);
  cairo_t* cr = art.cr();
  const double w = kPlateWidth - 4, h = kPlateHeight - 5;
  art.RoundedRect(1, 1, w, h, 6);
  art.SetGradient(0, 1, 0, 1 + h, {{0, 0x1a2440}, {1, 0x0a0f1e}});
  cairo_fill_preserve(cr);
  art.SetColour(kGoldDark, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  art.RoundedRect(3.5, 3.5, w - 5, h - 5, 4);
  art.SetColour(kGoldLight, 0.25);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  const double tx = tabLeft ? 2 : w - 2;
  cairo_rectangle(cr, tx - 1.5, 9, 3, h - 16);
  art.SetGradient(0, 9, 0, h - 7, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  art.RoundedRect(6, 2.5, w - 10, 4, 2);
  art.SetColour(0xfff4dc, 0.08);
  cairo_fill(cr);
  PaintWithShadow(c, art, 0.5);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawLeftSeatPlate() { return DrawCaptionPlate(true); }
ArtPicture DrawRightSeatPlate() { return DrawCaptionPlate(false); }

// --- the down-card marker ---------------------------------------------------------------------

/// A small gold bead with its shine, set under a face-down card of a shown hand.
ArtPicture DrawDownCardMarker() {
  Canvas c(kDownCardMarkerSize, kDownCardMarkerSize);
  const double r = kDownCardMarkerSize / 2.0 - 1.5;
  const double cx = kDownCardMarkerSize / 2.0 - 0.5, cy = kDownCardMarkerSize / 2.0 - 0.5;
  cairo_arc(c.cr(), cx + 0.8, cy + 1, r, 0, 2 * kPi);
  c.SetColour(0x000000, kShadowAlpha);
  cairo_fill(c.cr());
  cairo_arc(c.cr(), cx, cy, r, 0, 2 * kPi);
  SetLitRadial(c, cx, cy, r, kGold);
  cairo_fill(c.cr());
  DrawGlint(c, cx - r * 0.35, cy - r * 0.4, 0.9);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kNetPokerArt[] = {
    ArtPictureEntry(kPotPanelPicture, "Networked poker pot panel: a dark gold-framed plaque on the felt",
                    {1, 1, kPotPanelWidth, kPotPanelHeight}, DrawPotPanel),
    ArtPictureEntry(kRulesPlatePicture, "Networked poker rules plate: the table's rules in gold on a dark plaque",
                    {1, 1, kRulesPlateWidth, kRulesPlateHeight}, DrawRulesPlate),
    ArtPictureEntry(kMakePlayPicture, "Networked poker make-play dialog with the amount to call",
                    {1, 1, kMakePlayWidth, kMakePlayHeight}, DrawMakePlayPanel),
    ArtPictureEntry(kMakePlayNoCallPicture, "Networked poker make-play dialog with nothing to call",
                    {1, 1, kMakePlayWidth, kMakePlayNoCallHeight}, DrawMakePlayNoCallPanel),
    ArtPictureEntry(kAnteDialogPicture, "Networked poker ante dialog", {1, 1, kAnteDialogWidth, kAnteDialogHeight},
                    DrawAntePanel),
    ArtPictureEntry(kStandingsPicture, "Networked poker standings of a local game's end",
                    {1, 1, kStandingsWidth, kStandingsHeight}, DrawStandingsPanel),
    ArtPictureEntry(kBetDialogPicture, "Networked poker bet dialog with its chip tray",
                    {1, 1, kBetDialogWidth, kBetDialogHeight}, DrawBetPanel),
    ArtPictureEntry(kChipButtonPicture, "Networked poker bet chips: eight values, at rest and pressed",
                    {1, 2 * kChipButtonCount, kChipButtonSize, kChipButtonSize}, DrawChipButtons),
    ArtPictureEntry(kPlateLeftSeat, "Networked poker caption plate right of the plaque",
                    {1, 1, kPlateWidth, kPlateHeight}, DrawLeftSeatPlate),
    ArtPictureEntry(kPlateRightSeat, "Networked poker caption plate left of the plaque",
                    {1, 1, kPlateWidth, kPlateHeight}, DrawRightSeatPlate),
    ArtPictureEntry(kDownCardMarkerPicture, "Networked poker marker under a face-down card",
                    {1, 1, kDownCardMarkerSize, kDownCardMarkerSize}, DrawDownCardMarker),
};

}  // namespace

ART_CATALOGUE(netpoker, kNetPokerArt);
