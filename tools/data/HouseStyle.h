#pragma once
// The look shared by every catalogue: the interface's colours and the motifs the
// pictures are built from (bevelled panels and title bars, casino chips, gilded
// lettering), so that dialogs, controls and screens drawn by different
// catalogues match.

#include <cstdint>
#include <span>
#include <string>

#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"

namespace house {

// The framework's greys and colours (the drawn rectangles use the same values).
inline constexpr uint32_t kFace = 0xdddddd;
inline constexpr uint32_t kHighlight = 0xfbfbfb;
inline constexpr uint32_t kShadow = 0xa1a1a1;
inline constexpr uint32_t kDark = 0x505050;
inline constexpr uint32_t kMenuHighlight = 0x330066;
inline constexpr uint32_t kListSelection = 0x050582;

// The casino's own colours.
inline constexpr uint32_t kInk = 0x101010;
inline constexpr uint32_t kPurple = 0x330066;
inline constexpr uint32_t kPurpleLight = 0x5b2d8e;
inline constexpr uint32_t kGold = 0xd9a520;
inline constexpr uint32_t kGoldLight = 0xfff0a8;
inline constexpr uint32_t kGoldDark = 0x8a5a0a;
inline constexpr uint32_t kFelt = 0x0d5c2e;
inline constexpr uint32_t kFeltLight = 0x1f8a47;
inline constexpr uint32_t kBurgundy = 0x6e0e1c;
inline constexpr uint32_t kChipRed = 0xb3121f;

// Faces of the lettering (files of the Debian font packages).
inline constexpr const char* kSans = "LiberationSans-Regular.ttf";
inline constexpr const char* kSansBold = "LiberationSans-Bold.ttf";
inline constexpr const char* kSerifBold = "LiberationSerif-Bold.ttf";
inline constexpr const char* kSerifBoldItalic = "LiberationSerif-BoldItalic.ttf";
inline constexpr const char* kMonoBold = "LiberationMono-Bold.ttf";
inline constexpr const char* kDisplayMono = "DejaVuSansMono-Bold.ttf";

// ---- the one light of the casino (tools/data/ART.md) ------------------------------

/// The direction towards the light on the screen (unit length): up and to the left.
inline constexpr double kLightX = -0.45;
inline constexpr double kLightY = -0.89;
/// A cast shadow's offset at table scale (scale it with the thing's size).
inline constexpr double kShadowDx = 2;
inline constexpr double kShadowDy = 3;
inline constexpr double kShadowAlpha = 0.40;
inline constexpr double kContactAlpha = 0.55;
inline constexpr double kShineAlpha = 0.55;
inline constexpr double kGlintAlpha = 0.85;
inline constexpr double kRimAlpha = 0.25;
/// The cool near-black shadows go towards and the warm white of the lamps.
inline constexpr uint32_t kShadeTone = 0x0a0618;
inline constexpr uint32_t kLampTone = 0xfff4dc;
inline constexpr uint32_t kRimTone = 0xffe6b0;

/// The five steps every colour is painted in.
struct Ramp {
  uint32_t deep, shade, base, lit, shine;
};
/// The ramp of a colour: deep and shade towards the cool dark, lit and shine
/// towards the warm lamp light.
Ramp RampOf(uint32_t base);

/// Sets a gradient along the light over the box as the source: `lit` at its
/// top-left corner through `base` to `shade` at its bottom-right.
void SetLitGradient(Canvas& canvas, double x, double y, double w, double h, uint32_t base);
/// Sets a radial gradient for a round thing of radius r at (cx, cy): its bright
/// centre 30 % of the radius towards the light, `shade` at the far edge.
void SetLitRadial(Canvas& canvas, double cx, double cy, double r, uint32_t base);
/// A soft cast shadow of an ellipse of radii (rx, ry) at (cx, cy), moved by the
/// shadow offset times `scale`.
void DrawCastShadow(Canvas& canvas, double cx, double cy, double rx, double ry, double scale = 1.0);
/// The dark pool where a thing of width w stands on the floor at (cx, baseY).
void DrawContactShadow(Canvas& canvas, double cx, double baseY, double w, double depth);
/// The lit edge of the current path: a band of `width` in the lamp tone inside
/// the shape along the edges that face the light (the path is kept).
void DrawShine(Canvas& canvas, double width, double alpha = kShineAlpha);
/// A small specular glint of radius r at (x, y).
void DrawGlint(Canvas& canvas, double x, double y, double r, double alpha = kGlintAlpha);
/// Paints `art` (a canvas of the same size) over `canvas` with its own shadow
/// under it: the shadow offset times `lift` (how far the thing is above what it
/// shadows), in the cool dark at `alpha`.
void PaintWithShadow(Canvas& canvas, const Canvas& art, double lift, double alpha = kShadowAlpha);
/// The easing of every move: 0 at t = 0, 1 at t = 1, slow at both ends.
double Ease(double t);

/// A casino chip seen from above, centred at (cx, cy) with radius r: a rim in
/// `colour` with six white edge spots, a white inlay ring and a centre in the
/// rim colour.
void DrawChip(Canvas& canvas, double cx, double cy, double r, uint32_t colour);

/// A dialog panel filling the canvas: the face grey with a double raised bevel
/// and, when `titleBar` is set, a purple title strip across the top
/// `titleHeight` rows (the part of a dialog by which it is dragged).
void DrawDialogPanel(Canvas& canvas, bool titleBar, int32_t titleHeight);

/// A sunken white field filling the canvas (a list, an entry box): a double
/// sunken bevel with a dark inner line and, when `ledger` is set, faint lines
/// under rows of 15 pixels.
void DrawSunkenField(Canvas& canvas, bool ledger);

/// Lettering centred on `cx` at `baseline`, filled, with an outline of `edge`
/// pixels (round joins) when `edge` > 0, both at `alpha`.
void DrawCentredText(Canvas& canvas, const char* face, double size, double cx, double baseline,
                     const std::string& text, uint32_t fill, double edge = 0, uint32_t edgeColour = 0x000000,
                     double alpha = 1.0);

/// Lettering in gilt: a gold gradient fill between `top` and `top + height`, a
/// dark outline of `outline` pixels and a soft shadow; `x` is the left end of the
/// baseline, or its centre when `centred`.
void DrawGildedText(Canvas& canvas, const std::string& face, double size, double x, double baseline,
                    const std::string& text, bool centred, double outline);

// ---- a slot machine's controls (the buttons, the bill acceptor, the coin plate) ----

/// A machine's metal band round a box of corner radius r (its gold, its chrome).
using MachineFrame = void (*)(Canvas& canvas, double x, double y, double w, double h, double r);

/// The looks of a machine's button; each machine orders them in its own cels.
enum class ButtonLook { kNormal, kHover, kPressed, kDark };

/// How one cabinet draws its buttons: the band, its corner radius (the face's
/// is two less), the dark face, the face's glow when not hovered, the inks and
/// the lettering (a one-line label is larger; two lines are 12 pixels).
struct MachineButtonStyle {
  MachineFrame frame;
  double radius;
  uint32_t darkFace;
  double restingGlow;
  uint32_t ink, darkInk, edgeColour;
  const char* face;
  double oneLineSize;
  double glintX;
};

/// A button of a machine: its face colour and its label's two lines (the
/// second empty for one line).
struct MachineButton {
  uint32_t colour;
  const char* line1;
  const char* line2;
};

/// A lit button w x h in `look`: the shadow, the band (sunk 2 when pressed),
/// the face lit from behind (brighter when hovered, dark and unlit when dark)
/// and the label.
void DrawMachineButton(Canvas& canvas, double w, double h, const MachineButtonStyle& style, const MachineButton& button,
                       ButtonLook look);
/// The cels of `buttons` one after the other, each in the `looks` in order.
ArtPicture DrawMachineButtons(const MachineButtonStyle& style, int32_t w, int32_t h,
                              std::span<const MachineButton> buttons, std::span<const ButtonLook> looks);

/// The Cash Out button every machine has, gold, in its cels dark (nothing to
/// cash out), normal and pressed.
ArtPicture DrawCashOutButton(const MachineButtonStyle& style, int32_t w, int32_t h);

/// How one cabinet draws its bill acceptor: the band and its radius, the
/// plate inside, the slot's inset from the sides, the lamp under the slot
/// (dark, normal, bright) and the label under the lamp.
struct BillAcceptorStyle {
  MachineFrame frame;
  double radius;
  uint32_t inside;
  double slotInset;
  uint32_t lampDark, lampNormal, lampBright;
  const char* face;
  double size, baseline;
  const char* label;
  uint32_t ink, darkInk;
};

/// The bill acceptor w x h in its four cels: normal, pressed (the slot and
/// lamp sunk a pixel), dark, lit.
ArtPicture DrawBillAcceptor(const BillAcceptorStyle& style, int32_t w, int32_t h);

/// How one cabinet draws its coin plate: the band and its radius, the plate's
/// colour, the size and baseline of "COIN" and of the value under it.
struct CoinPlateStyle {
  MachineFrame frame;
  double radius;
  uint32_t inside;
  double coinSize, coinBaseline;
  double valueSize, valueBaseline;
};

/// The coins a machine takes, smallest first (5 cents .. $1000).
inline constexpr int32_t kCoinValueCount = 11;

/// The coin plate w x h, a cel per coin value.
ArtPicture DrawCoinPlates(const CoinPlateStyle& style, int32_t w, int32_t h);

/// How one cabinet draws the digits of its readouts on a turning drum: the
/// drum's colour, how many cels a digit takes to roll on to the next, the
/// digits' size and how far their baseline stands below the middle, their ink,
/// and whether the drum's curve has a glint across its middle.
struct RollingDigitStyle {
  uint32_t drum;
  int32_t celsPerDigit;
  double size, rise;
  uint32_t ink;
  bool glint;
};

/// The drum's cels w x h: digit d at cel d x celsPerDigit, the cels after it
/// rolling on to d + 1 (the next digit coming up from below).
ArtPicture DrawRollingDigits(const RollingDigitStyle& style, int32_t w, int32_t h, int32_t cels);

/// Suits in card order.
enum CardSuit { kSuitClubs = 0, kSuitDiamonds = 1, kSuitHearts = 2, kSuitSpades = 3 };

/// Appends the path of a suit symbol of height `s` centred at the origin (fill
/// it with the winding rule).
void SuitPath(cairo_t* cr, int suit, double s);

}  // namespace house
