// Art catalogue of the face maker and the saved-faces dialogs: their panels,
// the lacquered picture buttons, the piece tabs, the page coins and arrows,
// the skin swatches, the choice tiles with the mannequin stands the eyes,
// brows, noses and mouths are tried on, and the gilded titles of each piece.
//
// Controls the dialogs put at (0, 0) are placed by their cels' offsets.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "players/faces/FaceMakerArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;
using faces::ArtBox;

/// The skin tones of the face parts (the stands wear them too).
constexpr uint32_t kSkins[4] = {0xf4d2b4, 0xe2ac82, 0xb87b50, 0x70462c};
// Top and bottom colours of one vertical velvet gradient, shared by the tray under the choice
// tiles and the mat of every gilt frame. Changing one of the pair alters both grounds together.
constexpr uint32_t kVelvet = 0x2a0a3a;
constexpr uint32_t kVelvetDeep = 0x14041e;
constexpr uint32_t kTileBack = 0xe9e4ee;
/// The face area every part is drawn in.
constexpr int32_t kFaceW = 100, kFaceH = 84;

// Values 0 to 3 match the order in which the four-cel loops below add their cels, so a look can be
// read as a cel number there. kChosen has no such cel: it is a style that the page coin borrows
// for its pressed cel and the piece tabs for their second one.
enum Look { kPlain = 0, kPressed = 1, kDisabled = 2, kHover = 3, kChosen = 4 };

// Fills the current path and leaves none behind, since cairo_fill clears it. A caller that also
// wants an outline has to use cairo_fill_preserve or build the path again.
void Fill(Canvas& c, uint32_t colour, double alpha = 1) {
  c.SetColour(colour, alpha);
  cairo_fill(c.cr());
}

/// Text centred on (cx, baseline).
void CentredText(Canvas& c, const char* face, double size, double cx, double baseline, const std::string& text,
                 uint32_t colour, double alpha = 1) {
  // TextPath starts at the left edge of the text, so half the measured width is taken off first. A
  // word 40 wide centred on 24 starts at 4. Measuring with another font or size than the one drawn
  // would push it off centre.
  const double w = Canvas::TextWidth(face, size, text);
  c.TextPath(face, size, cx - w / 2, baseline, text);
  Fill(c, colour, alpha);
}

// Left-aligned partner of CentredText: x is where the first letter starts, so nothing has to be
// measured.
void Text(Canvas& c, const char* face, double size, double x, double baseline, const std::string& text,
          uint32_t colour) {
  c.TextPath(face, size, x, baseline, text);
  Fill(c, colour);
}

/// A lacquered button face filling a w x h canvas: purple with a gold rim,
/// lit from the upper left; pressed sinks by a pixel.
void ButtonFace(Canvas& c, int32_t w, int32_t h, Look look, double radius = 6) {
  // Added to the origin of the face and of its highlight alike, so the whole button moves right
  // and down by one pixel while the cel keeps its size. Callers add the same amount to their label
  // or arrow to keep it fixed to the face.
  const double sink = look == kPressed ? 1 : 0;
  // The cast shadow of the raised button (gone while it is pressed in).
  if (look != kPressed) {
    // Painted before the face, which then covers all of the shadow but the part its offset leaves
    // showing.
    c.RoundedRect(1.5 + kShadowDx * 0.4, 1.5 + kShadowDy * 0.4, w - 3, h - 3, radius);
    Fill(c, kShadeTone, 0.30);
  }
  // Pressed has no colour of its own here and falls through to plain purple; the gradient two
  // lines down then takes the shade of that purple's ramp instead of the purple itself.
  const uint32_t base = look == kDisabled ? 0x8a8296 : look == kHover || look == kChosen ? kPurpleLight : kPurple;
  // The width leaves room for the sink and the rim. With w at 30 the face runs from 0.5 to 28, or
  // from 1.5 to 29 when pressed, and half of the 1.2 wide stroke still fits inside the canvas.
  c.RoundedRect(0.5 + sink, 0.5 + sink, w - 2.5, h - 2.5, radius);
  SetLitGradient(c, sink, sink, w - 2, h - 2, look == kPressed ? RampOf(base).shade : base);
  // The path is kept so that the rim is stroked along exactly the outline that was filled.
  cairo_fill_preserve(c.cr());
  c.SetColour(look == kDisabled ? 0x6a6470 : look == kChosen ? kGoldLight : kGold);
  cairo_set_line_width(c.cr(), look == kChosen ? 2 : 1.2);
  cairo_stroke(c.cr());
  // The lit upper edge of the lacquer.
  c.RoundedRect(3 + sink, 2 + sink, w - 8, (h - 4) * 0.42, radius - 2);
  c.SetGradient(0, 2 + sink, 0, 2 + sink + (h - 4) * 0.42, {{0, kLampTone}, {1, RampOf(base).lit}});
  cairo_set_source_rgba(c.cr(), 1, 0.96, 0.86, look == kDisabled ? 0.10 : 0.22);
  cairo_fill(c.cr());
}

// Pressed takes the default and stays white like plain; only hover and chosen turn gold.
uint32_t LabelColour(Look look) {
  switch (look) {
    case kDisabled: return 0xc8c2cc;
    case kHover:
    case kChosen: return kGoldLight;
    default: return 0xffffff;
  }
}

/// The four cels (normal, pressed, disabled, hover) of a labelled button at its box.
ArtPicture LabelledButton(const ArtBox& box, const char* label, bool placed) {
  ArtPicture p;
  // The order of this list is the order of the cels in the picture, so it must not be rearranged.
  // The ArrowCel and page coin loops repeat it.
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) {
    Canvas c(box.w, box.h);
    ButtonFace(c, box.w, box.h, look);
    const double sink = look == kPressed ? 1 : 0;
    // A dark copy one pixel to the right and below gives the label depth. It has to come before
    // the label itself, and a disabled button goes without it and looks flat.
    if (look != kDisabled) CentredText(c, kSansBold, 13, box.w / 2.0 + sink + 1, box.h / 2.0 + 5.5 + sink, label, 0x000000, 0.45);
    CentredText(c, kSansBold, 13, box.w / 2.0 + sink, box.h / 2.0 + 4.5 + sink, label, LabelColour(look));
    // With placed set, the cel carries the box's position in the dialog, for a control that sits
    // at (0, 0). Without it the cel starts at the control's own corner, so the dialog may put the
    // button wherever it likes.
    p.Add(c.ToImage(), placed ? box.x : 0, placed ? box.y : 0);
  }
  return p;
}

/// A triangle pointing `dx`, `dy` inside a w x h box.
void ArrowPath(cairo_t* cr, double cx, double cy, double size, int32_t direction) {
  // direction: 0 up, 1 right, 2 down, 3 left
  const double a = direction * M_PI / 2;
  // Turns a point of the upward triangle about the centre. Since y grows downward a positive angle
  // turns clockwise: for direction 1 the tip (0, -size) becomes (size, 0), which points right.
  auto pt = [&](double x, double y) {
    return std::pair<double, double>(cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a));
  };
  // The tip lies a full size from the centre and the base only 0.6 of it behind, so the triangle's
  // weight sits near the centre in all four directions.
  const auto [x0, y0] = pt(0, -size);
  const auto [x1, y1] = pt(size * 0.95, size * 0.6);
  const auto [x2, y2] = pt(-size * 0.95, size * 0.6);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
}

// Adds a single cel, so several boxes can share one picture, as the page arrows do. The box gives
// both the canvas size and the cel's offset.
void ArrowCel(ArtPicture& p, const ArtBox& box, int32_t direction, Look look) {
  Canvas c(box.w, box.h);
  ButtonFace(c, box.w, box.h, look, 5);
  const double sink = look == kPressed ? 1 : 0;
  // Measured on the shorter side so that the arrow fits whichever way it points. A 28 x 24 box
  // gives 24 * 0.26 = 6.24.
  const double size = std::min(box.w, box.h) * 0.26;
  // The face drawn by ButtonFace is centred 0.75 left of and above the canvas middle, because room
  // is left at the far edges. The half pixel taken off here brings the arrow close to that centre.
  ArrowPath(c.cr(), box.w / 2.0 - 0.5 + sink, box.h / 2.0 - 0.5 + sink, size, direction);
  SetLitGradient(c, 0, 0, box.w, box.h, look == kDisabled ? 0xa8a2ac : kGold);
  cairo_fill_preserve(c.cr());
  c.SetColour(look == kDisabled ? 0x6a6470 : kGoldDark);
  cairo_set_line_width(c.cr(), 0.8);
  cairo_stroke(c.cr());
  p.Add(c.ToImage(), box.x, box.y);
}

// One number picks the box and the turn of the arrow, so kNudgeBoxes has to be ordered up, right,
// down, left, as ArrowPath counts its directions.
ArtPicture DrawNudge(int32_t direction) {
  ArtPicture p;
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) ArrowCel(p, faces::kNudgeBoxes[direction], direction, look);
  return p;
}
// The catalogue table takes drawing functions without arguments, so each direction gets a small
// function of its own. The skin swatches and the buttons follow the same pattern.
ArtPicture DrawNudgeUp() { return DrawNudge(0); }
ArtPicture DrawNudgeRight() { return DrawNudge(1); }
ArtPicture DrawNudgeDown() { return DrawNudge(2); }
ArtPicture DrawNudgeLeft() { return DrawNudge(3); }

// Puts both arrows into one picture: cels 0 to 3 are the previous page arrow and cels 4 to 7 the
// next page arrow, each group in the order plain, pressed, disabled, hover. The next arrow in its
// pressed look is therefore cel 5.
ArtPicture DrawPageArrows() {
  ArtPicture p;
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) ArrowCel(p, faces::kPreviousPageBox, 3, look);
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) ArrowCel(p, faces::kNextPageBox, 1, look);
  return p;
}

ArtPicture DrawPageRadio() {
  ArtPicture p;
  const int32_t w = faces::kPageRadioWidth, h = faces::kPageRadioHeight;
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) {
    Canvas c(w, h);
    // The pressed cel is painted as kChosen: lighter purple with a thick bright rim, neither sunk
    // nor without its shadow. No number is lettered here, so one set of cels serves all the pages.
    const Look face = look == kPressed ? kChosen : look;
    ButtonFace(c, w, h, face, 8);
    p.Add(c.ToImage());
  }
  return p;
}

// --- the function buttons -------------------------------------------------------------

ArtPicture DrawRandom() { return LabelledButton(faces::kRandomBox, "Random", true); }
ArtPicture DrawRemove() { return LabelledButton(faces::kRemoveBox, "Remove", true); }
ArtPicture DrawNew() { return LabelledButton(faces::kNewBox, "New", true); }
ArtPicture DrawHelp() { return LabelledButton(faces::kHelpBox, "Help", true); }
ArtPicture DrawRestore() { return LabelledButton(faces::kRestoreBox, "Restore", true); }
ArtPicture DrawSave() { return LabelledButton(faces::kSaveBox, "Save", true); }
ArtPicture DrawExit() { return LabelledButton(faces::kExitBox, "Exit", true); }

// Only the size matters here, because OK and Cancel are drawn with placed off and never use the
// origin. Delete has a box with a position and is drawn as placed.
constexpr ArtBox kButtonBox = {0, 0, faces::kFaceButtonWidth, faces::kFaceButtonHeight};
ArtPicture DrawOk() { return LabelledButton(kButtonBox, "OK", false); }
ArtPicture DrawCancel() { return LabelledButton(kButtonBox, "Cancel", false); }
ArtPicture DrawDelete() { return LabelledButton(faces::kFaceDeleteBox, "Delete", true); }

// --- skin swatches --------------------------------------------------------------------

ArtPicture DrawSkin(int32_t tone) {
  // Six cels: plain, pressed and hover for a tone not chosen, then the same three for the chosen
  // one. There is no disabled cel, so a Look value is not a cel number here: hover is cel 2, and
  // for the chosen tone cel 5.
  ArtPicture p;
  const ArtBox& box = faces::kSkinBoxes[tone];
  for (bool chosen : {false, true}) {
    for (Look look : {kPlain, kPressed, kHover}) {
      Canvas c(box.w, box.h);
      cairo_t* cr = c.cr();
      // The radius leaves room for the ring. In a swatch 34 wide r is 14 and the ring reaches
      // 15.5, which stays inside the half width of 17.
      const double cx = box.w / 2.0, cy = box.h / 2.0 - 1, r = box.w / 2.0 - 3;
      DrawCastShadow(c, cx, cy, r, r * 1.1, 0.6);
      // A gilt ring, brighter when the tone is the face's, round a polished
      // disc of the skin.
      cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
      SetLitRadial(c, cx, cy, r + 2, chosen ? kGoldLight : look == kHover ? kGold : 0xb0a8b8);
      cairo_fill(cr);
      // The disc shrinks when the tone is chosen, so more of the gilt shows: the ring is 1.5 + 2.5
      // = 4 wide then, against 1.5 + 1.2 = 2.7 otherwise.
      cairo_arc(cr, cx, cy, r - (chosen ? 2.5 : 1.2), 0, 2 * M_PI);
      // Pressing moves only the centre of the light by a pixel. The disc and its ring stay where
      // they are.
      SetLitRadial(c, cx + (look == kPressed ? 1 : 0), cy + (look == kPressed ? 1 : 0), r, kSkins[tone]);
      cairo_fill(cr);
      DrawGlint(c, cx - r * 0.35, cy - r * 0.4, 2.2, 0.6);
      if (chosen) {
        // The fills above have cleared the path, so the ring's outline is laid again before it is
        // stroked.
        cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
        c.SetColour(kGoldDark);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      p.Add(c.ToImage(), box.x, box.y);
    }
  }
  return p;
}
ArtPicture DrawSkin0() { return DrawSkin(0); }
ArtPicture DrawSkin1() { return DrawSkin(1); }
ArtPicture DrawSkin2() { return DrawSkin(2); }
ArtPicture DrawSkin3() { return DrawSkin(3); }

// --- piece tabs and titles -------------------------------------------------------------

/// The word of each title offset.
constexpr const char* kPieceWords[faces::kPieceTypeTabs] = {"Torso", "Clothes", "Head", "Hair",    "Brows",
                                                             "Eyes",  "Nose",    "Mouth", "Glasses", "Beard"};

// Adds two cels for each word, plain at 2 * k and lit at 2 * k + 1, so Hair at offset 3 owns cels
// 6 and 7. The pairs follow kPieceWords and not the order of the tabs on the screen.
ArtPicture DrawPieceTabs() {
  ArtPicture p;
  for (int32_t k = 0; k < faces::kPieceTypeTabs; ++k) {
    // The words are in title order while the tabs stand in an order of their own, so
    // kTabSlotOfOffset turns the one into the other. Only the cel's offset depends on the slot.
    const int32_t x = faces::kTabLeft + faces::kTabStep * faces::kTabSlotOfOffset[k];
    for (Look look : {kPlain, kChosen}) {
      Canvas c(faces::kTabWidth, faces::kTabHeight);
      if (look == kPlain) {
        // A raised grey tab of the panel.
        c.RoundedRect(0.5, 0.5, faces::kTabWidth - 1.5, faces::kTabHeight - 1.5, 5);
        SetLitGradient(c, 0, 0, faces::kTabWidth, faces::kTabHeight, 0xd6d2dc);
        cairo_fill_preserve(c.cr());
        c.SetColour(kShadow);
        cairo_set_line_width(c.cr(), 1);
        cairo_stroke(c.cr());
        // Light first and dark second makes the edge look raised. Recess passes its two tones the
        // other way round to look sunken.
        c.Bevel(1, 1, faces::kTabWidth - 2, faces::kTabHeight - 2, 1, kHighlight, 0xb4b0ba);
        CentredText(c, kSansBold, 11.5, faces::kTabWidth / 2.0, 21, kPieceWords[k], kPurple);
      } else {
        ButtonFace(c, faces::kTabWidth, faces::kTabHeight, kChosen, 5);
        CentredText(c, kSansBold, 11.5, faces::kTabWidth / 2.0 + 1, 22, kPieceWords[k], 0x000000, 0.5);
        CentredText(c, kSansBold, 11.5, faces::kTabWidth / 2.0, 21, kPieceWords[k], kGoldLight);
      }
      p.Add(c.ToImage(), x, faces::kTabTop);
    }
  }
  return p;
}

/// The piece's name in gilt on the plaque, a shine crossing it over the cels.
template <int32_t kOffset>
ArtPicture DrawTitle() {
  // The offset is a template argument so that each title becomes a function without arguments for
  // the table. The same number picks the word and is added to kTitlePicture there, so the two must
  // stay in step.
  ArtPicture p;
  const ArtBox& box = faces::kTitleBox;
  for (int32_t cel = 0; cel < faces::kTitleCels; ++cel) {
    Canvas c(box.w, box.h);
    DrawGildedText(c, kSerifBoldItalic, 19, box.w / 2.0, box.h - 7, kPieceWords[kOffset], true, 1.2);
    // The glint runs over the letters only.
    const double t = Ease(cel / double(faces::kTitleCels - 1));
    // At t 0 the middle of the streak is at -20 and at t 1 it is at box.w + 20. Its mask reaches
    // 12 to either side, so at both ends it lies wholly off the plaque and the run can start again
    // without a jump.
    const double sx = -20 + t * (box.w + 40);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Font, size, baseline and centring have to match the gilded text drawn above. Otherwise the
    // streak would show in the shape of letters lying beside the real ones.
    c.TextPath(kSerifBoldItalic, 19, box.w / 2.0 - Canvas::TextWidth(kSerifBoldItalic, 19, kPieceWords[kOffset]) / 2,
               box.h - 7, kPieceWords[kOffset]);
    cairo_clip(cr);
    // The gradient only sets the colour of the streak. How strongly it shows comes from the mask,
    // which rises from 0 to 0.75 in the middle and falls back to 0.
    c.SetGradient(sx - 10, 0, sx + 10, box.h, {{0, 0xfff4dc}, {0.5, 0xffffff}, {1, 0xfff4dc}});
    cairo_pattern_t* mask = cairo_pattern_create_linear(sx - 12, 0, sx + 12, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0.5, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(mask, 1, 1, 1, 1, 0);
    cairo_mask(cr, mask);
    // cairo_mask has done its work by now, so the reference taken when the pattern was created is
    // released here. It would otherwise leak once per cel.
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
    p.Add(c.ToImage(), box.x, box.y);
  }
  return p;
}

// --- choice tiles, stands and the torso extras ------------------------------------------

void TileRing(Canvas& c, Look look) {
  // Pressed means the selected tile here, not a button held down, which is why it gets the thicker
  // ring and a second line inside it.
  const int32_t w = faces::kSelectorWidth, h = faces::kSelectorHeight;
  const uint32_t ring = look == kPressed ? kGold : look == kHover ? kPurpleLight : look == kDisabled ? 0xb4b0ba : 0x8a7c9a;
  c.RoundedRect(1, 1, w - 2, h - 2, 5);
  c.SetColour(ring);
  cairo_set_line_width(c.cr(), look == kPressed ? 3 : 2);
  cairo_stroke(c.cr());
  if (look == kPressed) {
    // The chosen tile glows gold inside its ring.
    c.RoundedRect(3.5, 3.5, w - 7, h - 7, 4);
    c.SetColour(kGoldLight, 0.9);
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
  }
}

/// A side of a pair tile: the side panel of one eye or brow, lettered L or R.
void PairSide(Canvas& c, bool right, Look look) {
  const int32_t w = faces::kPairSideWidth, h = faces::kSelectorHeight;
  // Coordinates are those of the whole tile, so the right side starts where the tile's width less
  // its own width ends. DrawSelector shifts the canvas to allow for this.
  const double x = right ? faces::kSelectorWidth - w : 0;
  c.RoundedRect(x + 1, 1, w - 2, h - 2, 5);
  const uint32_t base = look == kPressed ? kGold : look == kHover ? kPurpleLight : look == kDisabled ? 0xb4b0ba : 0x6a5a80;
  SetLitGradient(c, x, 0, w, h, base);
  cairo_fill_preserve(c.cr());
  c.SetColour(look == kPressed ? kGoldLight : kGoldDark);
  cairo_set_line_width(c.cr(), 1);
  cairo_stroke(c.cr());
  const uint32_t ink = look == kPressed ? kPurple : kGoldLight;
  CentredText(c, kSansBold, 13, x + w / 2.0, h / 2.0 - 2, right ? "R" : "L", ink);
  CentredText(c, kSans, 8.5, x + w / 2.0, h / 2.0 + 10, right ? "right" : "left", ink);
}

// Twelve cels in three groups of four: the ring at 0 to 3, the left side at 4 to 7 and the right
// side at 8 to 11, each in the order plain, pressed, disabled, hover.
ArtPicture DrawSelector() {
  ArtPicture p;
  for (Look look : {kPlain, kPressed, kDisabled, kHover}) {
    Canvas c(faces::kSelectorWidth, faces::kSelectorHeight);
    TileRing(c, look);
    p.Add(c.ToImage());
  }
  for (bool right : {false, true}) {
    for (Look look : {kPlain, kPressed, kDisabled, kHover}) {
      Canvas c(faces::kPairSideWidth, faces::kSelectorHeight);
      // Takes back the x that PairSide adds for the right side, so the panel lands at the left
      // edge of its narrow canvas. The cel's offset then puts it back at the right of the tile.
      cairo_translate(c.cr(), right ? -(faces::kSelectorWidth - faces::kPairSideWidth) : 0, 0);
      PairSide(c, right, look);
      p.Add(c.ToImage(), right ? faces::kSelectorWidth - faces::kPairSideWidth : 0, 0);
    }
  }
  return p;
}

/// A smooth mannequin head on its neck, in face-area coordinates (the parts'
/// eye line at 31, the chin 21 below).
void MannequinPath(cairo_t* cr) {
  // Half width, half height, jaw and chin are those of the first head shape in faces_art.cpp, so
  // eyes and brows meant for that face area fit the mannequin. The head runs from 10 at the crown
  // to about 52 at the chin.
  const double cx = 50, cy = 31, hw = 16.5, hh = 21;
  cairo_move_to(cr, cx, cy - hh);
  cairo_curve_to(cr, cx + hw * 0.75, cy - hh, cx + hw, cy - hh * 0.55, cx + hw, cy - 2);
  cairo_curve_to(cr, cx + hw, cy + 8, cx + hw * 0.72, cy + hh - 6, cx + 4.5, cy + hh - 1);
  cairo_curve_to(cr, cx + 2, cy + hh + 0.6, cx - 2, cy + hh + 0.6, cx - 4.5, cy + hh - 1);
  cairo_curve_to(cr, cx - hw * 0.72, cy + hh - 6, cx - hw, cy + 8, cx - hw, cy - 2);
  cairo_curve_to(cr, cx - hw, cy - hh * 0.55, cx - hw * 0.75, cy - hh, cx, cy - hh);
  cairo_close_path(cr);
}

/// The skin a little in the shade of the jaw: the neck and the ears.
uint32_t ShadedSkin(uint32_t skin) { return MixColour(skin, kShadeTone, 0.12); }

/// The stand's neck, in the skin's own tone.
void MannequinNeck(Canvas& c, uint32_t skin, double x, double y, double w, double h) {
  // The gradient covers just this rectangle, so necks of different sizes, 12 x 16 on the stand and
  // 14 x 20 for the torso, are each shaded from edge to edge.
  c.Rect(x, y, w, h);
  SetLitGradient(c, x, y, w, h, ShadedSkin(skin));
  cairo_fill(c.cr());
}

// Paints from back to front: neck, pedestal, glow, head, ears. The glow has to come before the
// head, whose fill covers the inner half of the line. A glowAlpha of 0 leaves it out.
void DrawMannequin(Canvas& c, uint32_t skin, double glowAlpha, uint32_t glow) {
  cairo_t* cr = c.cr();
  // The neck and a turned pedestal under it.
  MannequinNeck(c, skin, 44, 48, 12, 16);
  c.RoundedRect(34, 63, 32, 6, 3);
  SetLitGradient(c, 34, 63, 32, 6, 0x8a5a2a);
  cairo_fill(cr);
  c.RoundedRect(28, 69, 44, 9, 3);
  SetLitGradient(c, 28, 69, 44, 9, 0x6a4018);
  cairo_fill(cr);
  DrawShine(c, 1, 0.4);
  // Drops whatever path may be left, so that nothing gets stroked together with the head's glow.
  cairo_new_path(cr);
  if (glowAlpha > 0) {
    MannequinPath(cr);
    c.SetColour(glow, glowAlpha);
    // The line is centred on the outline, so of its 5 pixels only the outer 2.5 remain once the
    // head is filled.
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  MannequinPath(cr);
  SetLitRadial(c, 50, 31, 22, skin);
  cairo_fill(cr);
  // Ears so that the brows and eyes sit on a head.
  for (int32_t side : {-1, 1}) {
    cairo_save(cr);
    // A unit circle scaled to 2.6 x 5 makes the ear. The matrix is restored before the gradient is
    // set, because that box is given in face coordinates; the path keeps its shape all the same.
    cairo_translate(cr, 50 + side * 16.5, 33);
    cairo_scale(cr, 2.6, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetLitGradient(c, 50 + side * 16.5 - 3, 28, 6, 10, ShadedSkin(skin));
    cairo_fill(cr);
  }
}

ArtPicture DrawStand() {
  ArtPicture p;
  // The cel number is kind * 4 + tone, so the chosen stand in the third skin is cel 6. Kind 0 is
  // plain, kind 1 has a strong gold glow and kind 2 a weaker, lighter one.
  for (int32_t kind = 0; kind < 3; ++kind) {
    for (int32_t tone = 0; tone < 4; ++tone) {
      Canvas c(kFaceW, kFaceH);
      const double glow = kind == 1 ? 0.85 : kind == 2 ? 0.45 : 0;
      DrawMannequin(c, kSkins[tone], glow, kind == 1 ? kGold : kGoldLight);
      p.Add(c.ToImage(), 1, 1);
    }
  }
  return p;
}

// Cels 0 to 3 are the heads and 4 to 7 the necks, in the same order of skins. They are separate so
// that a torso can be drawn between the neck and the head.
ArtPicture DrawTorsoExtras() {
  ArtPicture p;
  for (uint32_t skin : kSkins) {
    // A faceless display head over the torso's collar, in the chosen skin.
    Canvas c(kFaceW, kFaceH);
    MannequinPath(c.cr());
    SetLitRadial(c, 50, 31, 22, skin);
    cairo_fill(c.cr());
    p.Add(c.ToImage(), 0, 1);
  }
  for (uint32_t skin : kSkins) {
    // Its neck, behind the collar.
    Canvas c(kFaceW, kFaceH);
    MannequinNeck(c, skin, 43, 44, 14, 20);
    p.Add(c.ToImage(), 0, 1);
  }
  return p;
}

// --- panels ---------------------------------------------------------------------------

void Recess(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour = 0xd2d0d8) {
  c.FillPixels(x, y, w, h, colour);
  c.Bevel(x, y, w, h, 1, kShadow, kHighlight);
}

/// A gilt frame with a velvet mat inside (the face lies on the mat).
void GiltFrame(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x + kShadowDx, y + kShadowDy, w, h, 5);
  Fill(c, kShadeTone, 0.3);
  c.RoundedRect(x, y, w, h, 5);
  c.SetGradient(x, y, x + w, y + h, {{0, kGoldLight}, {0.35, kGold}, {0.7, kGoldDark}, {1, kGold}});
  cairo_fill(cr);
  // The rim is 5 pixels wide. Callers pass the 100 x 84 face area grown by 6 on each side, so the
  // frame is 112 x 96 and the mat 102 x 86, which leaves one pixel of velvet round the face.
  c.Rect(x + 5, y + 5, w - 10, h - 10);
  c.SetGradient(0, y + 5, 0, y + h - 5, {{0, kVelvet}, {1, kVelvetDeep}});
  cairo_fill(cr);
  c.Frame(x + 5, y + 5, w - 10, h - 10, 0x6a4a10);
}

/// A dark plaque with a gold frame (the titles are lettered on it).
void Plaque(Canvas& c, const ArtBox& b) {
  // The same shape one pixel to the right and below serves as the shadow, so it must be painted
  // before the plaque.
  c.RoundedRect(b.x + 1, b.y + 1, b.w, b.h, 4);
  Fill(c, kShadeTone, 0.3);
  c.RoundedRect(b.x, b.y, b.w, b.h, 4);
  SetLitGradient(c, b.x, b.y, b.w, b.h, 0x1a1a1a);
  cairo_fill_preserve(c.cr());
  c.SetColour(kGold);
  cairo_set_line_width(c.cr(), 2);
  cairo_stroke(c.cr());
}

// Everything that stays still in the dialog goes into one cel, painted from the ground up. The
// buttons, rings and titles are pictures of their own laid over it, so their places here must
// agree with the same constants from the faces headers.
ArtPicture DrawFaceMakerPanel() {
  Canvas c(faces::kFaceMakerWidth, faces::kFaceMakerHeight);
  DrawDialogPanel(c, false, 0);
  c.Frame(3, 3, faces::kFaceMakerWidth - 6, faces::kFaceMakerHeight - 6, kGold);
  // The swatches' recess, lettered "Skin" under them.
  Recess(c, 4, 14, 40, 186);
  CentredText(c, kSansBold, 10, 24, 196, "Skin", kPurple);
  // The choice tiles on a velvet ground.
  c.RoundedRect(44, 14, 412, 176, 4);
  c.SetGradient(0, 14, 0, 190, {{0, kVelvet}, {1, kVelvetDeep}});
  cairo_fill(c.cr());
  for (int32_t slot = 0; slot < 8; ++slot) {
    // Four tiles to a row: slot 5 is in column 5 % 4 = 1 of the bottom row.
    const double x = faces::kSelectorLeft + faces::kSelectorStep * (slot % 4);
    const double y = slot < 4 ? faces::kSelectorTopRow : faces::kSelectorBottomRow;
    // The back is inset by 2 because the ring cel drawn over it strokes 2 pixels centred on 1,
    // which covers 0 to 2. The two therefore meet without a gap.
    c.RoundedRect(x + 2, y + 2, faces::kSelectorWidth - 4, faces::kSelectorHeight - 4, 4);
    c.SetRadial(x + 42, y + 30, 70, {{0, 0xffffff}, {0.6, kTileBack}, {1, 0xc4bccc}});
    cairo_fill(c.cr());
  }
  // The page row.
  Recess(c, 44, 187, 418, 26);
  // The face being made, in its gilt frame, with its title and the mover.
  GiltFrame(c, faces::kEditFaceX - 6, faces::kEditFaceY - 6, kFaceW + 12, kFaceH + 12);
  Plaque(c, faces::kTitleBox);
  Recess(c, 500, 142, 106, 80);
  const ArtBox& hub = faces::kNudgeHub;
  // The gold knob in the middle of the four nudge arrows is only painted on the panel. It has no
  // cels and cannot look pressed.
  cairo_arc(c.cr(), hub.x + hub.w / 2.0, hub.y + hub.h / 2.0, 9, 0, 2 * M_PI);
  SetLitRadial(c, hub.x + hub.w / 2.0, hub.y + hub.h / 2.0, 9, kGold);
  cairo_fill(c.cr());
  Text(c, kSansBold, 9, 504, 153, "Move", kPurple);
  // A groove over the tabs and one over the buttons.
  c.FillPixels(8, 219, faces::kFaceMakerWidth - 16, 1, kShadow);
  // A light line directly under a dark one reads as a groove cut into the panel.
  c.FillPixels(8, 220, faces::kFaceMakerWidth - 16, 1, kHighlight);
  c.FillPixels(8, 262, faces::kFaceMakerWidth - 16, 1, kShadow);
  c.FillPixels(8, 263, faces::kFaceMakerWidth - 16, 1, kHighlight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// Paints the panel ground as well as the strip, so it has to come before anything else on the
// canvas. The gold rule lies at the drag height, just where the strip ends.
void TitleStrip(Canvas& c, const char* title) {
  DrawDialogPanel(c, true, faces::kSaveFaceDragHeight);
  c.FillPixels(4, faces::kSaveFaceDragHeight, c.Width() - 8, 1, kGold);
  CentredText(c, kSansBold, 12, c.Width() / 2.0, 15, title, 0xffffff);
}

// Takes the position of the face itself and grows the frame round it, so callers can pass the spot
// where the preview is shown.
void PreviewFrame(Canvas& c, int32_t x, int32_t y) {
  GiltFrame(c, x - 6, y - 6, kFaceW + 12, kFaceH + 12);
}

// Both dialogs share one layout; the flag changes the wording and the list box and adds the line
// that asks for a name.
ArtPicture DrawSavedFacesPanel(bool save) {
  Canvas c(faces::kSaveFaceWidth, faces::kSaveFaceHeight);
  TitleStrip(c, save ? "Save Your Face" : "Restore a Saved Face");
  PreviewFrame(c, faces::kPreviewX, faces::kPreviewY);
  // 50 is half the width of the face area, so the caption is centred under the frame.
  CentredText(c, kSansBold, 11, faces::kPreviewX + 50, 74, save ? "Your face" : "Preview", kPurple);
  const ArtBox& list = save ? faces::kSaveListBox : faces::kRestoreListBox;
  Text(c, kSansBold, 11, list.x, list.y - 5, "Saved faces:", kInk);
  if (save) Text(c, kSansBold, 11, 203, 36, "Name your face (letters, digits, spaces):", kInk);
  c.FillPixels(8, 193, 190, 1, kShadow);
  c.FillPixels(8, 194, 190, 1, kHighlight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawRestorePanel() { return DrawSavedFacesPanel(false); }
ArtPicture DrawSavePanel() { return DrawSavedFacesPanel(true); }

// The field fills its whole canvas and carries no offset, so the dialog has to place it. The flag
// goes on to DrawSunkenField; both lists leave it on and the name box turns it off.
ArtPicture ListField(int32_t w, int32_t h, bool ledger = true) {
  Canvas c(w, h);
  DrawSunkenField(c, ledger);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawRestoreField() { return ListField(faces::kRestoreListBox.w, faces::kRestoreListBox.h); }
ArtPicture DrawSaveField() { return ListField(faces::kSaveListBox.w, faces::kSaveListBox.h); }
ArtPicture DrawNameFrame() { return ListField(faces::kNameFrameWidth, faces::kNameFrameHeight, false); }

ArtPicture DrawSaveOverPanel() {
  Canvas c(faces::kSaveOverWidth, faces::kSaveOverHeight);
  TitleStrip(c, "Replace Face");
  CentredText(c, kSansBold, 11, faces::kSaveOverWidth / 2.0, 40, "A face of this name is saved.", kInk);
  CentredText(c, kSansBold, 11, faces::kSaveOverWidth / 2.0, 56, "Replace it with yours?", kInk);
  PreviewFrame(c, faces::kSaveOverPreviewX, faces::kSaveOverPreviewY);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

using namespace faces;

// The second number in braces is the count of cels that the row's drawing function adds, such as 8
// for the page arrows, 6 for a swatch and 12 for the selector. A cel added to or taken from a
// drawing has to be counted here as well.
const ArtEntry kFaceMakerArt[] = {
    ArtPictureEntry(kFaceMakerPicture, "Face maker: panel with the velvet tray of choices and the gilt face frame",
                    {1, 1, kFaceMakerWidth, kFaceMakerHeight}, DrawFaceMakerPanel),
    ArtPictureEntry(kRandomPicture, "Face maker: Random button", {1, 4, kRandomBox.w, kRandomBox.h}, DrawRandom),
    ArtPictureEntry(kRemovePicture, "Face maker: Remove button", {1, 4, kRemoveBox.w, kRemoveBox.h}, DrawRemove),
    ArtPictureEntry(kNewPicture, "Face maker: New button", {1, 4, kNewBox.w, kNewBox.h}, DrawNew),
    ArtPictureEntry(kHelpPicture, "Face maker: Help button", {1, 4, kHelpBox.w, kHelpBox.h}, DrawHelp),
    ArtPictureEntry(kRestorePicture, "Face maker: Restore button", {1, 4, kRestoreBox.w, kRestoreBox.h}, DrawRestore),
    ArtPictureEntry(kSavePicture, "Face maker: Save button", {1, 4, kSaveBox.w, kSaveBox.h}, DrawSave),
    ArtPictureEntry(kExitPicture, "Face maker: Exit button", {1, 4, kExitBox.w, kExitBox.h}, DrawExit),
    ArtPictureEntry(kPageArrowPicture, "Face maker: previous and next page arrows", {1, 8, 0, 0}, DrawPageArrows),
    ArtPictureEntry(kPageRadioPicture, "Face maker: page number coin", {1, 4, kPageRadioWidth, kPageRadioHeight},
                    DrawPageRadio),
    ArtPictureEntry(kNudgePictures[0], "Face maker: move the piece up", {1, 4, 28, 24}, DrawNudgeUp),
    ArtPictureEntry(kNudgePictures[1], "Face maker: move the piece right", {1, 4, 28, 24}, DrawNudgeRight),
    ArtPictureEntry(kNudgePictures[2], "Face maker: move the piece down", {1, 4, 28, 24}, DrawNudgeDown),
    ArtPictureEntry(kNudgePictures[3], "Face maker: move the piece left", {1, 4, 28, 24}, DrawNudgeLeft),
    ArtPictureEntry(kSkinPictures[0], "Face maker: fair skin swatch", {1, 6, 34, 38}, DrawSkin0),
    ArtPictureEntry(kSkinPictures[1], "Face maker: light skin swatch", {1, 6, 34, 38}, DrawSkin1),
    ArtPictureEntry(kSkinPictures[2], "Face maker: brown skin swatch", {1, 6, 34, 38}, DrawSkin2),
    ArtPictureEntry(kSkinPictures[3], "Face maker: dark skin swatch", {1, 6, 34, 38}, DrawSkin3),
    ArtPictureEntry(kPieceTypePicture, "Face maker: the ten piece tabs, plain and lit",
                    {1, 2 * kPieceTypeTabs, kTabWidth, kTabHeight}, DrawPieceTabs),
    ArtPictureEntry(kTitlePicture + 0, "Face maker title: Torso", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<0>),
    ArtPictureEntry(kTitlePicture + 1, "Face maker title: Clothes", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<1>),
    ArtPictureEntry(kTitlePicture + 2, "Face maker title: Head", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<2>),
    ArtPictureEntry(kTitlePicture + 3, "Face maker title: Hair", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<3>),
    ArtPictureEntry(kTitlePicture + 4, "Face maker title: Brows", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<4>),
    ArtPictureEntry(kTitlePicture + 5, "Face maker title: Eyes", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<5>),
    ArtPictureEntry(kTitlePicture + 6, "Face maker title: Nose", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<6>),
    ArtPictureEntry(kTitlePicture + 7, "Face maker title: Mouth", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<7>),
    ArtPictureEntry(kTitlePicture + 8, "Face maker title: Glasses", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<8>),
    ArtPictureEntry(kTitlePicture + 9, "Face maker title: Beard", {1, kTitleCels, kTitleBox.w, kTitleBox.h}, DrawTitle<9>),
    ArtPictureEntry(kSelectorPicture, "Face maker: choice tile ring, and the left and right sides of a pair",
                    {1, 12, 0, 0}, DrawSelector),
    ArtPictureEntry(kStandPicture, "Face maker: mannequin stand in the four skin tones, plain, chosen, pointed at",
                    {1, 12, kFaceW, kFaceH}, DrawStand),
    ArtPictureEntry(kTorsoExtrasPicture, "Face maker: display head and neck over a torso choice, in the four skins",
                    {1, 2 * static_cast<int32_t>(std::size(kSkins)), kFaceW, kFaceH}, DrawTorsoExtras),
    ArtPictureEntry(kRestoreFacePicture, "Saved faces: restore panel", {1, 1, kSaveFaceWidth, kSaveFaceHeight},
                    DrawRestorePanel),
    ArtPictureEntry(kSaveFacePicture, "Saved faces: save panel", {1, 1, kSaveFaceWidth, kSaveFaceHeight}, DrawSavePanel),
    ArtPictureEntry(kFaceOkPicture, "Saved faces: OK button", {1, 4, kFaceButtonWidth, kFaceButtonHeight}, DrawOk),
    ArtPictureEntry(kFaceCancelPicture, "Saved faces: Cancel button", {1, 4, kFaceButtonWidth, kFaceButtonHeight},
                    DrawCancel),
    ArtPictureEntry(kFaceDeletePicture, "Saved faces: Delete button", {1, 4, kFaceButtonWidth, kFaceButtonHeight},
                    DrawDelete),
    ArtPictureEntry(kRestoreListFieldPicture, "Saved faces: list field (restore)",
                    {1, 1, kRestoreListBox.w, kRestoreListBox.h}, DrawRestoreField),
    ArtPictureEntry(kSaveListFieldPicture, "Saved faces: list field (save)", {1, 1, kSaveListBox.w, kSaveListBox.h},
                    DrawSaveField),
    ArtPictureEntry(kNameFramePicture, "Saved faces: name box frame", {1, 1, kNameFrameWidth, kNameFrameHeight},
                    DrawNameFrame),
    ArtPictureEntry(kSaveOverPicture, "Saved faces: replace question panel", {1, 1, kSaveOverWidth, kSaveOverHeight},
                    DrawSaveOverPanel),
};

}  // namespace

// The table and all the drawing functions are local to this file, so this line is what makes them
// known to the rest of the program.
ART_CATALOGUE(facemaker, kFaceMakerArt);
