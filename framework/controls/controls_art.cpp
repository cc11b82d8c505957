// Art catalogue of the framework's controls: push buttons, check boxes and
// radio buttons, page tabs, the drop lists' buttons, the message box, scroll
// bars, the pop-up menus' arrows and check mark, and the slider.
//
// Buttons and boxes have four cels per look, in the order of the button states:
// normal, pressed, disabled, hover (pointer over). The look is the dialogs':
// light-grey bevelled faces on the face grey, a lavender tint under the pointer
// and the menu purple for marks.

#include <cmath>

#include "framework/controls/ControlResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

enum State { kNormal, kPressed, kDisabled, kHover };
constexpr State kStates[] = {kNormal, kPressed, kDisabled, kHover};

constexpr uint32_t kOutline = 0x2a2a2a;
constexpr uint32_t kLavender = 0xe9e1f6;
constexpr uint32_t kDisabledInk = 0x9a9a9a;

// --- push button ----------------------------------------------------------------

constexpr int32_t kButtonW = kButtonPictureWidth, kButtonH = kButtonPictureHeight;

/// A push button face filling the canvas; the default button (the one Enter
/// answers) has a gilt rim.
void DrawButtonFace(Canvas& c, State state, bool isDefault) {
  cairo_t* cr = c.cr();
  const int32_t cw = c.Width(), ch = c.Height();
  const double w = cw, h = ch;
  // Body and its outline.
  c.RoundedRect(0, 0, w, h, 3.5);
  c.SetColour(state == kDisabled ? 0x8e8e8e : kOutline);
  cairo_fill(cr);
  double inset = 1;
  if (isDefault) {
    c.RoundedRect(1, 1, w - 2, h - 2, 2.5);
    if (state == kDisabled)
      c.SetColour(0xb8b8b8);
    else
      c.SetGradient(0, 1, 0, h - 1, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
    cairo_fill(cr);
    inset = 2;
  }
  c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 2.5);
  switch (state) {
    case kNormal: c.SetGradient(0, inset, 0, h - inset, {{0.0, 0xfdfdfd}, {0.5, 0xe2e2e2}, {1.0, 0xc4c4c4}}); break;
    case kHover: c.SetGradient(0, inset, 0, h - inset, {{0.0, 0xffffff}, {0.5, kLavender}, {1.0, 0xcdbfe4}}); break;
    case kPressed: c.SetGradient(0, inset, 0, h - inset, {{0.0, 0xb4aac4}, {0.5, 0xd2cadf}, {1.0, 0xe4dff0}}); break;
    case kDisabled: c.SetGradient(0, inset, 0, h - inset, {{0.0, 0xeaeaea}, {1.0, 0xd6d6d6}}); break;
  }
  cairo_fill(cr);
  // Bevel: lit top and left, shaded bottom and right; reversed when pressed.
  const int32_t in = static_cast<int32_t>(inset);
  const int32_t bw = cw - 2 * in, bh = ch - 2 * in;
  if (state == kPressed) {
    c.FillPixels(in + 1, in, bw - 2, 1, 0x8a8098);
    c.FillPixels(in, in + 1, 1, bh - 2, 0x8a8098);
  } else if (state != kDisabled) {
    c.FillPixels(in + 1, in, bw - 2, 1, 0xffffff);
    c.FillPixels(in, in + 1, 1, bh - 2, 0xffffff, 0.9);
    c.FillPixels(in + 1, in + bh - 1, bw - 2, 1, 0x8c8c8c);
    c.FillPixels(in + bw - 1, in + 1, 1, bh - 2, 0x9c9c9c);
  }
}

ArtPicture DrawPushButton() {
  ArtPicture p;
  for (bool isDefault : {false, true})
    for (State s : kStates) {
      Canvas c(kButtonW, kButtonH);
      DrawButtonFace(c, s, isDefault);
      p.Add(c.ToImage());
    }
  return p;
}

// --- check boxes and radio buttons ------------------------------------------------

constexpr int32_t kBoxSize = 13;

/// The white well of a box, sunken two rings deep.
void DrawWell(Canvas& c, State state) {
  const uint32_t face = state == kDisabled || state == kPressed ? kFace : state == kHover ? 0xf6f2fc : 0xffffff;
  c.FillPixels(0, 0, kBoxSize, kBoxSize, face);
  c.Bevel(0, 0, kBoxSize, kBoxSize, 1, 0x808080, 0xffffff);
  c.Bevel(1, 1, kBoxSize - 2, kBoxSize - 2, 1, 0x303030, 0xdcdcdc);
  if (state == kHover) c.Frame(2, 2, kBoxSize - 4, kBoxSize - 4, 0xb9a6dc);
}

/// The tick of a checked box.
void DrawTick(Canvas& c, State state) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 3.2, 6.4);
  cairo_line_to(cr, 5.4, 8.8);
  cairo_line_to(cr, 9.9, 3.4);
  cairo_set_line_width(cr, 2.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  c.SetColour(state == kDisabled ? kDisabledInk : kPurple);
  cairo_stroke(cr);
}

ArtPicture DrawCheckBox() {
  ArtPicture p;
  for (bool checked : {false, true}) {
    for (State s : kStates) {
      Canvas c(kBoxSize, kBoxSize);
      DrawWell(c, s);
      if (checked) DrawTick(c, s);
      p.Add(c.ToImage());
    }
  }
  return p;
}

ArtPicture DrawRadioButton() {
  ArtPicture p;
  const double r = kBoxSize / 2.0;
  for (bool checked : {false, true}) {
    for (State s : kStates) {
      Canvas c(kBoxSize, kBoxSize);
      cairo_t* cr = c.cr();
      // Sunken ring: dark above and left, light below and right.
      c.SetGradient(1, 1, kBoxSize - 1, kBoxSize - 1, {{0.0, 0x505050}, {0.5, 0x8a8a8a}, {1.0, 0xffffff}});
      cairo_arc(cr, r, r, r, 0, 2 * M_PI);
      cairo_fill(cr);
      c.SetGradient(2, 2, kBoxSize - 2, kBoxSize - 2, {{0.0, 0x202020}, {1.0, 0xd8d8d8}});
      cairo_arc(cr, r, r, r - 1, 0, 2 * M_PI);
      cairo_fill(cr);
      const uint32_t face = s == kDisabled || s == kPressed ? kFace : s == kHover ? 0xf6f2fc : 0xffffff;
      c.SetColour(face);
      cairo_arc(cr, r, r, r - 2, 0, 2 * M_PI);
      cairo_fill(cr);
      if (s == kHover) {
        cairo_set_line_width(cr, 1);
        c.SetColour(0xb9a6dc);
        cairo_arc(cr, r, r, r - 2.5, 0, 2 * M_PI);
        cairo_stroke(cr);
      }
      if (checked) {
        if (s == kDisabled)
          c.SetColour(kDisabledInk);
        else
          c.SetRadial(r - 0.8, r - 0.8, 3.2, {{0.0, kPurpleLight}, {1.0, 0x1c0038}});
        cairo_arc(cr, r, r, 2.6, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      p.Add(c.ToImage());
    }
  }
  return p;
}

// --- page tabs ----------------------------------------------------------------------

/// Tabs stand in a row on the top edge of a dialog page, 63 pixels apart; a tab
/// is one column wider, so neighbours share an outline. Its bottom row lies on
/// the page's top edge (the page's outline is the line under it).
constexpr int32_t kTabW = 64, kTabH = 15;
/// The selected tab is a column wider on each side (its owner places it one
/// pixel left of its row place), stands two rows higher (its hot spot) and
/// reaches over the page's top edge, outline and highlight, so that it joins
/// the page.
constexpr int32_t kTabRise = 2, kPageEdge = 2;
constexpr int32_t kSelectedTabW = kTabW + 2, kSelectedTabH = kTabRise + kTabH + kPageEdge;

/// Cels of a tab picture, in the order the tabs use them: normal, disabled,
/// then hover and pressed for owners that want them; unselected then selected.
enum TabLook { kTabNormal, kTabDisabled, kTabHover, kTabPressed };
constexpr TabLook kTabLooks[] = {kTabNormal, kTabDisabled, kTabHover, kTabPressed};

/// A tab filling the canvas, open at the bottom. `joined`: the selected tab's
/// last two rows are the page's top edge, continued from its sides.
RgbaImage DrawTab(int32_t w, int32_t h, bool selected, TabLook look, bool joined) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const bool disabled = look == kTabDisabled;
  // Outline round the top corners and down the sides; the canvas cuts it off
  // at the bottom.
  c.RoundedRect(0, 0, w, h + 4, 3.5);
  c.SetColour(disabled ? 0x8e8e8e : kOutline);
  cairo_fill(cr);
  cairo_save(cr);
  c.RoundedRect(1, 1, w - 2, h + 4, 2.5);
  cairo_clip(cr);
  // The face: a selected tab fades into the page's face grey; an unselected one
  // is a shade darker, as if behind the page.
  const double faceEnd = joined ? h - kPageEdge - 3 : h;
  if (disabled) {
    c.SetGradient(0, 1, 0, h, {{0.0, 0xeeeeee}, {1.0, selected ? kFace : 0xd4d4d4}});
  } else if (selected) {
    c.SetGradient(0, 1, 0, faceEnd, {{0.0, 0xffffff}, {0.6, 0xe9e9e9}, {1.0, kFace}});
  } else if (look == kTabHover) {
    c.SetGradient(0, 1, 0, faceEnd, {{0.0, 0xffffff}, {0.5, kLavender}, {1.0, 0xcdbfe4}});
  } else if (look == kTabPressed) {
    c.SetGradient(0, 1, 0, faceEnd, {{0.0, 0xb4aac4}, {0.5, 0xd2cadf}, {1.0, 0xe4dff0}});
  } else {
    c.SetGradient(0, 1, 0, faceEnd, {{0.0, 0xf4f4f4}, {0.55, 0xdedede}, {1.0, 0xc8c8c8}});
  }
  c.Rect(0, 0, w, h);
  cairo_fill(cr);
  // The selected tab's purple band under its top outline.
  int32_t lit = 1;  // first row below the band (or the outline)
  if (selected) {
    c.Rect(0, 1, w, 1);
    c.SetColour(disabled ? 0xc4c4c4 : kPurpleLight);
    cairo_fill(cr);
    c.Rect(0, 2, w, 1);
    c.SetColour(disabled ? 0xb0b0b0 : kPurple);
    cairo_fill(cr);
    lit = 3;
  }
  cairo_restore(cr);
  if (!disabled) {
    // Bevel: lit top and left, shaded right (a pressed tab the other way round).
    const bool pressed = look == kTabPressed;
    const int32_t sideEnd = joined ? h - kPageEdge : h;
    c.FillPixels(2, lit, w - 4, 1, pressed ? 0x8a8098 : 0xffffff, selected ? 0.7 : 1.0);
    c.FillPixels(1, lit + (selected ? 0 : 1), 1, sideEnd - lit - (selected ? 0 : 1), pressed ? 0x8a8098 : 0xffffff,
                 0.9);
    if (!pressed) c.FillPixels(w - 2, lit + 1, 1, sideEnd - lit - 1, 0x9c9c9c);
  }
  if (joined) {
    // The page's top edge runs on from both sides: its outline and, under it,
    // its highlight, which turns up the tab's left side.
    const int32_t row = h - kPageEdge;
    c.FillPixels(2, row, w - 4, kPageEdge, kFace);
    c.FillPixels(w - 2, row, 1, kPageEdge, kFace);
    c.FillPixels(0, row + 1, 2, 1, disabled ? 0xf4f4f4 : 0xffffff);
    c.FillPixels(1, row, 1, 1, disabled ? kFace : 0xffffff, 0.9);
    c.FillPixels(w - 1, row + 1, 1, 1, disabled ? 0xf4f4f4 : 0xffffff);
  }
  return c.ToImage();
}

/// TEX 1004: the tabs in their row. Cels 4-7 show a selected tab at the row's
/// size, for owners that keep one picture for both looks.
ArtPicture DrawRowTab() {
  ArtPicture p;
  for (bool selected : {false, true})
    for (TabLook look : kTabLooks) p.Add(DrawTab(kTabW, kTabH, selected, look, false));
  return p;
}

/// TEX 1060: the selected tab, raised and joined to the page. It is only shown
/// on the selected tab, so cels 0-3 repeat 4-7; hover and pressed look normal
/// (a selected tab does not highlight).
ArtPicture DrawSelectedTab() {
  ArtPicture p;
  for (int32_t set = 0; set < 2; ++set) {
    for (TabLook look : kTabLooks) {
      p.Add(DrawTab(kSelectedTabW, kSelectedTabH, true, look == kTabDisabled ? kTabDisabled : kTabNormal, true), 0,
            -kTabRise);
    }
  }
  return p;
}

// --- drop buttons ---------------------------------------------------------------------

/// The pop-up buttons under which the dialogs' drop lists open: a push button
/// face with the choice on it (its label starts 5 pixels in) and a drop arrow
/// at the right end. Tall enough for the body font; with its caption 14 pixels
/// above it fits rows of drop lists 32 pixels apart.
constexpr int32_t kDropButtonH = 17;
/// TEX 1048, for the lists of 121-pixel items (the list and its frame are as
/// wide); TEX 6003 for the 91-pixel lists, wide enough for "Hard Hands Only"
/// and narrow enough that a Players tab seat's button ends inside its box.
constexpr int32_t kWideDropButtonW = 123, kDropButtonW = 88;
/// The drop arrow: 7 by 4 pixels, with 3 columns (a gap, the bevel and the
/// outline) right of it.
constexpr int32_t kDropArrowW = 7, kDropArrowH = 4, kDropArrowRight = 3;

/// A downward triangle of whole pixels with its top-left corner at (x, y).
void DropArrow(Canvas& c, int32_t x, int32_t y, uint32_t colour) {
  for (int32_t row = 0; row < kDropArrowH; ++row) c.FillPixels(x + row, y + row, kDropArrowW - 2 * row, 1, colour);
}

ArtPicture DrawDropButton(int32_t width) {
  ArtPicture p;
  for (State s : kStates) {
    Canvas c(width, kDropButtonH);
    DrawButtonFace(c, s, false);
    const int32_t x = width - kDropArrowRight - kDropArrowW, y = (kDropButtonH - kDropArrowH) / 2;
    if (s == kDisabled) {
      DropArrow(c, x + 1, y + 1, 0xffffff);
      DropArrow(c, x, y, kDisabledInk);
    } else {
      DropArrow(c, x, y, s == kHover ? kPurple : kInk);
    }
    p.Add(c.ToImage());
  }
  return p;
}
ArtPicture DrawWideDropButton() { return DrawDropButton(kWideDropButtonW); }
ArtPicture DrawNarrowDropButton() { return DrawDropButton(kDropButtonW); }

// --- message box --------------------------------------------------------------------

constexpr int32_t kMessageW = 224, kMessageH = 170;
/// Rows of the title strip and its rule; the title text is drawn in rows 4 to 23.
constexpr int32_t kTitleHeight = 25;

ArtPicture DrawMessageBox() {
  Canvas c(kMessageW, kMessageH);
  DrawDialogPanel(c, true, kTitleHeight);
  // A sunken field behind the message (its text is centred in 187 x 85 at (18, 38)).
  const int32_t x = 11, y = 33, w = kMessageW - 22, h = 95;
  c.FillPixels(x + 1, y + 1, w - 2, h - 2, 0xeeeeee);
  c.Bevel(x, y, w, h, 1, kShadow, 0xffffff);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- scroll bars --------------------------------------------------------------------

constexpr int32_t kArrowBox = 16;
enum Direction { kUp, kDown, kLeft, kRight };

/// A filled triangle pointing `direction`, centred at (cx, cy), `size` pixels from
/// base to tip.
void Triangle(Canvas& c, double cx, double cy, double size, Direction direction) {
  cairo_t* cr = c.cr();
  const double half = size, len = size;
  cairo_new_path(cr);
  switch (direction) {
    case kUp:
      cairo_move_to(cr, cx, cy - len / 2);
      cairo_line_to(cr, cx + half, cy + len / 2);
      cairo_line_to(cr, cx - half, cy + len / 2);
      break;
    case kDown:
      cairo_move_to(cr, cx, cy + len / 2);
      cairo_line_to(cr, cx - half, cy - len / 2);
      cairo_line_to(cr, cx + half, cy - len / 2);
      break;
    case kLeft:
      cairo_move_to(cr, cx - len / 2, cy);
      cairo_line_to(cr, cx + len / 2, cy - half);
      cairo_line_to(cr, cx + len / 2, cy + half);
      break;
    case kRight:
      cairo_move_to(cr, cx + len / 2, cy);
      cairo_line_to(cr, cx - len / 2, cy + half);
      cairo_line_to(cr, cx - len / 2, cy - half);
      break;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

/// The raised face of a scroll-bar part: framed in black like the bar.
void ScrollFace(Canvas& c, State state) {
  const int32_t w = c.Width(), h = c.Height();
  c.FillPixels(0, 0, w, h, 0x000000);
  const uint32_t top = state == kHover ? 0xffffff : state == kPressed ? 0xc2bad0 : 0xf4f4f4;
  const uint32_t bottom = state == kHover ? 0xd6cbe8 : state == kPressed ? 0xdcd6e6 : state == kDisabled ? 0xe0e0e0 : 0xcacaca;
  c.SetGradient(0, 1, 0, h - 1, {{0.0, top}, {1.0, bottom}});
  c.Rect(1, 1, w - 2, h - 2);
  cairo_fill(c.cr());
  if (state == kPressed) {
    c.FillPixels(1, 1, w - 2, 1, 0x8a8098);
    c.FillPixels(1, 2, 1, h - 3, 0x8a8098);
  } else {
    c.Bevel(1, 1, w - 2, h - 2, 1, 0xffffff, 0x8c8c8c);
  }
}

ArtPicture DrawScrollArrow(Direction direction) {
  ArtPicture p;
  for (State s : kStates) {
    Canvas c(kArrowBox, kArrowBox);
    ScrollFace(c, s);
    const double shift = s == kPressed ? 1 : 0;
    const double cx = kArrowBox / 2.0 + shift, cy = kArrowBox / 2.0 + shift;
    if (s == kDisabled) {
      c.SetColour(0xffffff);
      Triangle(c, cx + 1, cy + 1, 4, direction);
      c.SetColour(kDisabledInk);
    } else {
      c.SetColour(s == kHover ? kPurple : kInk);
    }
    Triangle(c, cx, cy, 4, direction);
    p.Add(c.ToImage());
  }
  return p;
}
ArtPicture DrawScrollUp() { return DrawScrollArrow(kUp); }
ArtPicture DrawScrollDown() { return DrawScrollArrow(kDown); }
ArtPicture DrawScrollLeft() { return DrawScrollArrow(kLeft); }
ArtPicture DrawScrollRight() { return DrawScrollArrow(kRight); }

/// The thumb: a raised block with three grip ridges across the direction of
/// travel.
ArtPicture DrawThumb(bool horizontal) {
  Canvas c(kArrowBox, kArrowBox);
  ScrollFace(c, kNormal);
  for (int i = -1; i <= 1; ++i) {
    const int32_t at = kArrowBox / 2 - 1 + 3 * i;
    if (horizontal) {
      c.FillPixels(at, 4, 1, kArrowBox - 8, 0x8c8c8c);
      c.FillPixels(at + 1, 4, 1, kArrowBox - 8, 0xffffff);
    } else {
      c.FillPixels(4, at, kArrowBox - 8, 1, 0x8c8c8c);
      c.FillPixels(4, at + 1, kArrowBox - 8, 1, 0xffffff);
    }
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawVerticalThumb() { return DrawThumb(false); }
ArtPicture DrawHorizontalThumb() { return DrawThumb(true); }

// --- pop-up menus -------------------------------------------------------------------

constexpr int32_t kMenuArrowW = 5, kMenuArrowH = 9;

/// The cascade arrow of a menu item with a submenu; an etched one when disabled.
ArtPicture DrawMenuArrow(uint32_t colour, bool etched) {
  Canvas c(kMenuArrowW, kMenuArrowH);
  cairo_t* cr = c.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  auto arrow = [&](double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, dx, dy);
    cairo_line_to(cr, dx + 4, dy + 4);
    cairo_line_to(cr, dx, dy + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  if (etched) {
    c.SetColour(0xffffff);
    arrow(1, 1);
  }
  c.SetColour(colour);
  arrow(0, 0);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}
ArtPicture DrawMenuArrowNormal() { return DrawMenuArrow(kInk, false); }
ArtPicture DrawMenuArrowHighlighted() { return DrawMenuArrow(0xffffff, false); }
ArtPicture DrawMenuArrowDisabled() { return DrawMenuArrow(kDisabledInk, true); }

constexpr int32_t kMarkW = 8, kMarkH = 9;

/// The check mark of a checked menu item: cels normal, pressed, disabled,
/// highlighted.
ArtPicture DrawMenuCheckMark() {
  ArtPicture p;
  for (State s : {kNormal, kPressed, kDisabled, kHover}) {
    Canvas c(kMarkW, kMarkH);
    cairo_t* cr = c.cr();
    auto tick = [&](double dx, double dy) {
      cairo_new_path(cr);
      cairo_move_to(cr, 1.0 + dx, 4.6 + dy);
      cairo_line_to(cr, 3.0 + dx, 6.8 + dy);
      cairo_line_to(cr, 6.8 + dx, 1.6 + dy);
      cairo_set_line_width(cr, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    };
    if (s == kDisabled) {
      c.SetColour(0xffffff);
      tick(0.8, 0.8);
    }
    c.SetColour(s == kDisabled ? kDisabledInk : s == kHover ? 0xffffff : kInk);
    tick(0, 0);
    p.Add(c.ToImage());
  }
  return p;
}

// --- slider -------------------------------------------------------------------------

constexpr int32_t kKnobW = 14, kKnobH = 20;
/// The longest travel the dialogs give a slider, plus the knob.
constexpr int32_t kTrackW = 172 + kKnobW, kTrackH = kKnobH;

/// The knob: a gilt lever cap with a groove down its middle.
ArtPicture DrawSliderKnob() {
  Canvas c(kKnobW, kKnobH);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, kKnobW - 1, kKnobH - 1, 3);
  c.SetGradient(0, 0, kKnobW, 0, {{0.0, kGoldLight}, {0.4, 0xf2c94c}, {0.7, kGold}, {1.0, kGoldDark}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  c.SetColour(0x3a2204);
  cairo_stroke(cr);
  c.FillPixels(kKnobW / 2 - 1, 4, 1, kKnobH - 8, kGoldDark);
  c.FillPixels(kKnobW / 2, 4, 1, kKnobH - 8, kGoldLight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The track: a sunken groove across the middle with tick marks under it; the
/// rest is transparent but still takes presses.
ArtPicture DrawSliderTrack() {
  Canvas c(kTrackW, kTrackH);
  cairo_t* cr = c.cr();
  const double top = kTrackH / 2.0 - 3;
  c.RoundedRect(1, top, kTrackW - 2, 6, 3);
  c.SetGradient(0, top, 0, top + 6, {{0.0, 0x3a3a3a}, {1.0, 0x8a8a8a}});
  cairo_fill(cr);
  c.RoundedRect(2, top + 1, kTrackW - 4, 4, 2);
  c.SetGradient(0, top + 1, 0, top + 5, {{0.0, 0x1c0038}, {1.0, kPurpleLight}});
  cairo_fill(cr);
  cairo_move_to(cr, 3, top + 6.5);
  cairo_line_to(cr, kTrackW - 3, top + 6.5);
  cairo_set_line_width(cr, 1);
  c.SetColour(0xffffff, 0.8);
  cairo_stroke(cr);
  for (int i = 0; i <= 10; ++i) {
    const int32_t x = kKnobW / 2 + (kTrackW - kKnobW) * i / 10;
    const int32_t len = i % 5 == 0 ? 3 : 2;
    c.FillPixels(x, kTrackH - len - 1, 1, len, 0x505050);
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kControlsArt[] = {
    ArtPictureEntry(kButtonPicture, "Push button of the dialogs; cels 4-7 the default button with a gilt rim",
                    {1, 8, kButtonW, kButtonH}, DrawPushButton),
    ArtPictureEntry(kCheckBoxPicture, "Check box; cels 0-3 unchecked, 4-7 checked", {1, 8, kBoxSize, kBoxSize}, DrawCheckBox),
    ArtPictureEntry(kRadioButtonPicture, "Radio button; cels 0-3 unchecked, 4-7 checked", {1, 8, kBoxSize, kBoxSize},
                    DrawRadioButton),
    ArtPictureEntry(kTabPicture, "Page tab in its row; cels 0 normal, 1 disabled, 2 hover, 3 pressed, 4-7 the same selected",
                    {1, 8, kTabW, kTabH}, DrawRowTab),
    ArtPictureEntry(kSelectedTabPicture, "Selected page tab, raised and joined to the page; cels 4 normal, 5 disabled (0-3 alike)",
                    {1, 8, kSelectedTabW, kSelectedTabH}, DrawSelectedTab),
    ArtPictureEntry(kWideDropButtonPicture, "Drop button of the wide drop lists; cels normal, pressed, disabled, hover",
                    {1, 4, kWideDropButtonW, kDropButtonH}, DrawWideDropButton),
    ArtPictureEntry(kNarrowDropButtonPicture, "Drop button of the narrow drop lists; cels normal, pressed, disabled, hover",
                    {1, 4, kDropButtonW, kDropButtonH}, DrawNarrowDropButton),
    ArtPictureEntry(kMessageBoxPicture, "Message box: dialog panel with title strip and a sunken field for the text",
                    {1, 1, kMessageW, kMessageH}, DrawMessageBox),
    ArtPictureEntry(kScrollUpPicture, "Scroll bar, up arrow", {1, 4, kArrowBox, kArrowBox}, DrawScrollUp),
    ArtPictureEntry(kScrollDownPicture, "Scroll bar, down arrow", {1, 4, kArrowBox, kArrowBox}, DrawScrollDown),
    ArtPictureEntry(kScrollVerticalThumbPicture, "Scroll bar, vertical thumb", {1, 1, kArrowBox, kArrowBox}, DrawVerticalThumb),
    ArtPictureEntry(kScrollLeftPicture, "Scroll bar, left arrow", {1, 4, kArrowBox, kArrowBox}, DrawScrollLeft),
    ArtPictureEntry(kScrollRightPicture, "Scroll bar, right arrow", {1, 4, kArrowBox, kArrowBox}, DrawScrollRight),
    ArtPictureEntry(kScrollHorizontalThumbPicture, "Scroll bar, horizontal thumb", {1, 1, kArrowBox, kArrowBox}, DrawHorizontalThumb),
    ArtPictureEntry(kMenuArrowPicture, "Menu cascade arrow", {1, 1, kMenuArrowW, kMenuArrowH}, DrawMenuArrowNormal),
    ArtPictureEntry(kMenuArrowHighlightedPicture, "Menu cascade arrow, highlighted", {1, 1, kMenuArrowW, kMenuArrowH},
                    DrawMenuArrowHighlighted),
    ArtPictureEntry(kMenuArrowDisabledPicture, "Menu cascade arrow, disabled", {1, 1, kMenuArrowW, kMenuArrowH}, DrawMenuArrowDisabled),
    ArtPictureEntry(kMenuCheckPicture, "Menu check mark; cels normal, pressed, disabled, highlighted", {1, 4, kMarkW, kMarkH},
                    DrawMenuCheckMark),
    ArtPictureEntry(kSliderKnobPicture, "Slider knob", {1, 1, kKnobW, kKnobH}, DrawSliderKnob),
    ArtPictureEntry(kSliderTrackPicture, "Slider track", {1, 1, kTrackW, kTrackH}, DrawSliderTrack),
};

}  // namespace

ART_CATALOGUE(controls, kControlsArt);
