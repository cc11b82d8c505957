// Art catalogue of the casino's menu bar: the bar along the bottom of the
// table rooms and, with a cream plate for the player's name and bank, of the
// machine rooms; its five gilt-rimmed buttons (each picture spans the bar from
// its left end and shows the button at its own place, so the buttons can share
// one position); and the five small square buttons of internet mode.
//
// Buttons have three cels: normal, pressed, disabled (the pointer over a
// button shows the normal cel).

#include <cmath>
#include <string>

#include "casino/menus/MenuArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

enum State { kNormal, kPressed, kDisabled };
constexpr State kStates[] = {kNormal, kPressed, kDisabled};

constexpr uint32_t kBarTop = 0x4a1d7a;
constexpr uint32_t kBarMiddle = 0x2a0852;
constexpr uint32_t kBarBottom = 0x14022c;
constexpr uint32_t kCream = 0xfbf3dc;
constexpr uint32_t kCreamShade = 0xe6d7b0;
constexpr uint32_t kDisabledFace = 0x6c6478;
constexpr uint32_t kDisabledInk = 0xb3adbc;

// --- the bar ---------------------------------------------------------------------

/// The bar's body: a deep purple band `w` pixels long with a gilt rail along
/// its top and a faint diamond lattice, and (when asked) the casino's name in
/// gilt at its right end. Beyond `w` the picture stays clear.
void DrawBarBody(Canvas& c, double w, bool withName) {
  cairo_t* cr = c.cr();
  const double h = c.Height();
  cairo_save(cr);
  c.Rect(0, 0, w, h);
  cairo_clip(cr);
  c.Rect(0, 0, w, h);
  c.SetGradient(0, 0, 0, h, {{0.0, kBarTop}, {0.45, kBarMiddle}, {1.0, kBarBottom}});
  cairo_fill(cr);
  // The lattice: thin diagonal lines, barely lighter than the band.
  cairo_save(cr);
  cairo_set_line_width(cr, 1.0);
  c.SetColour(0xffffff, 0.05);
  for (double x = -h; x < w + h; x += 12) {
    cairo_move_to(cr, x, 3);
    cairo_line_to(cr, x + h - 3, h);
    cairo_move_to(cr, x + h - 3, 3);
    cairo_line_to(cr, x, h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // The gilt rail, then a dark groove under it.
  c.Rect(0, 0, w, 3);
  c.SetGradient(0, 0, 0, 3, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
  c.FillPixels(0, 3, static_cast<int32_t>(w), 1, 0x0a0014);
  c.FillPixels(0, c.Height() - 1, static_cast<int32_t>(w), 1, 0x07000f);
  if (withName) DrawGildedText(c, kSerifBoldItalic, 17, w - 88, h - 8, "Tavlo Casino", true, 1.0);
  cairo_restore(cr);
  if (w < c.Width()) {
    // A gilt end post where a short bar stops.
    c.Rect(w - 3, 0, 3, h);
    c.SetGradient(w - 3, 0, w, 0, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
    cairo_fill(cr);
  }
}

ArtPicture DrawTableBar() {
  Canvas c(kBarWidth, kBarHeight);
  DrawBarBody(c, kTableBarLength, false);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// The machine rooms' bar: the cream plate that holds the name and the bank.
ArtPicture DrawMachineBar() {
  Canvas c(kBarWidth, kBarHeight);
  DrawBarBody(c, kBarWidth, true);
  cairo_t* cr = c.cr();
  const double x = kNamePanelX, y = 1.5, w = kNamePanelWidth, h = kBarHeight - 3;
  c.RoundedRect(x - 1, y - 1, w + 2, h + 2, 3);
  c.SetGradient(0, y - 1, 0, y + h + 1, {{0.0, kGoldDark}, {0.5, kGold}, {1.0, kGoldLight}});
  cairo_fill(cr);
  c.RoundedRect(x + 1, y + 1, w - 2, h - 2, 2);
  c.SetGradient(0, y, 0, y + h, {{0.0, kCreamShade}, {0.25, kCream}, {1.0, kCream}});
  cairo_fill(cr);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the bar's buttons --------------------------------------------------------------

/// A gilt-rimmed plaque with its label at (x, y) of the canvas.
void DrawPlaque(Canvas& c, double x, double y, double w, double h, State state, const std::string& label) {
  cairo_t* cr = c.cr();
  const bool down = state == kPressed;
  // Rim.
  c.RoundedRect(x, y, w, h, 4);
  if (state == kDisabled)
    c.SetColour(0x8c8494);
  else
    c.SetGradient(0, y, 0, y + h, down ? std::initializer_list<ColourStop>{{0.0, kGoldDark}, {1.0, kGold}}
                                       : std::initializer_list<ColourStop>{{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill(cr);
  // Face.
  c.RoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, 3);
  switch (state) {
    case kNormal: c.SetGradient(0, y, 0, y + h, {{0.0, 0x6a35a4}, {0.5, kPurple}, {1.0, 0x1e0340}}); break;
    case kPressed: c.SetGradient(0, y, 0, y + h, {{0.0, 0x160230}, {0.6, 0x2c0c58}, {1.0, 0x4a1d7a}}); break;
    case kDisabled: c.SetGradient(0, y, 0, y + h, {{0.0, 0x8a8296}, {1.0, kDisabledFace}}); break;
  }
  cairo_fill(cr);
  // A soft shine over the upper half of a raised face.
  if (!down && state != kDisabled) {
    c.RoundedRect(x + 2.5, y + 2.5, w - 5, (h - 5) / 2, 2);
    c.SetColour(0xffffff, 0.12);
    cairo_fill(cr);
  }
  // Label.
  const double size = 12;
  const double tw = Canvas::TextWidth(kSansBold, size, label);
  const double tx = x + (w - tw) / 2 + (down ? 1 : 0);
  const double ty = y + h / 2 + 4.5 + (down ? 1 : 0);
  if (state != kDisabled && c.TextPath(kSansBold, size, tx + 1, ty + 1, label)) {
    c.SetColour(0x000000, 0.6);
    cairo_fill(cr);
  }
  if (c.TextPath(kSansBold, size, tx, ty, label)) {
    if (state == kDisabled)
      c.SetColour(kDisabledInk);
    else
      c.SetGradient(0, ty - 10, 0, ty, {{0.0, 0xffffff}, {0.6, kGoldLight}, {1.0, kGold}});
    cairo_fill(cr);
  }
}

/// The bar button at slot `i`: a picture from the bar's left end to the
/// button's right edge, transparent but for the button.
ArtPicture DrawBarButton(int32_t i) {
  const BarButtonPlace& place = kBarButtonPlaces[i];
  ArtPicture p;
  for (State s : kStates) {
    Canvas c(place.x + place.width, kBarButtonHeight);
    DrawPlaque(c, place.x, 6, place.width, kBarButtonHeight - 9, s, place.label);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawExitButton() { return DrawBarButton(0); }
ArtPicture DrawGamesButton() { return DrawBarButton(1); }
ArtPicture DrawOptionsButton() { return DrawBarButton(2); }
ArtPicture DrawActionsButton() { return DrawBarButton(3); }
ArtPicture DrawHelpButton() { return DrawBarButton(4); }

// --- the internet buttons -------------------------------------------------------------

enum class Icon { kOptions, kPreferences, kChat, kHelp, kExit };

void DrawIcon(Canvas& c, Icon icon, double o, uint32_t ink) {
  cairo_t* cr = c.cr();
  const double s = kNetButtonSize;
  const double cx = s / 2 + o, cy = s / 2 + o;
  c.SetColour(ink);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (icon) {
    case Icon::kOptions:  // three sliders
      for (int32_t k = 0; k < 3; ++k) {
        const double y = cy - 5 + 5 * k;
        cairo_move_to(cr, cx - 7, y);
        cairo_line_to(cr, cx + 7, y);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 4 + 4 * ((k * 2) % 3), y, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case Icon::kPreferences:  // a gear
      for (int32_t k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, cx + 4 * std::cos(a), cy + 4 * std::sin(a));
        cairo_line_to(cr, cx + 8 * std::cos(a), cy + 8 * std::sin(a));
      }
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, 5.5, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    case Icon::kChat:  // a speech balloon
      c.RoundedRect(cx - 8, cy - 7, 16, 11, 4);
      cairo_fill(cr);
      cairo_move_to(cr, cx - 4, cy + 3);
      cairo_line_to(cr, cx - 6, cy + 8);
      cairo_line_to(cr, cx + 1, cy + 3);
      cairo_fill(cr);
      break;
    case Icon::kHelp:
      if (c.TextPath(kSerifBold, 18, cx - 4.5, cy + 6.5, "?")) cairo_fill(cr);
      break;
    case Icon::kExit:  // an arrow out of a door
      cairo_rectangle(cr, cx - 7, cy - 7, 8, 14);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 2, cy);
      cairo_line_to(cr, cx + 8, cy);
      cairo_move_to(cr, cx + 4, cy - 4);
      cairo_line_to(cr, cx + 8, cy);
      cairo_line_to(cr, cx + 4, cy + 4);
      cairo_stroke(cr);
      break;
  }
}

ArtPicture DrawNetButton(Icon icon) {
  ArtPicture p;
  for (State s : kStates) {
    Canvas c(kNetButtonSize, kNetButtonSize);
    DrawPlaque(c, 0, 0, kNetButtonSize, kNetButtonSize, s, "");
    DrawIcon(c, icon, s == kPressed ? 1 : 0, s == kDisabled ? kDisabledInk : kGoldLight);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawNetOptions() { return DrawNetButton(Icon::kOptions); }
ArtPicture DrawNetPreferences() { return DrawNetButton(Icon::kPreferences); }
ArtPicture DrawNetChat() { return DrawNetButton(Icon::kChat); }
ArtPicture DrawNetHelp() { return DrawNetButton(Icon::kHelp); }
ArtPicture DrawNetExit() { return DrawNetButton(Icon::kExit); }

constexpr int32_t kButtonRight(int32_t i) { return kBarButtonPlaces[i].x + kBarButtonPlaces[i].width; }

const ArtEntry kMenusArt[] = {
    ArtPictureEntry(kMenuBarTablePicture, "Menu bar of the table rooms", {1, 1, kBarWidth, kBarHeight}, DrawTableBar),
    ArtPictureEntry(kMenuBarMachinePicture, "Menu bar of the machine rooms, with the name and bank plate",
                    {1, 1, kBarWidth, kBarHeight}, DrawMachineBar),
    ArtPictureEntry(kBarExitButtonPicture, "Menu bar Exit button; cels normal, pressed, disabled",
                    {1, 3, kButtonRight(0), kBarButtonHeight}, DrawExitButton),
    ArtPictureEntry(kBarGamesButtonPicture, "Menu bar Games button; cels normal, pressed, disabled",
                    {1, 3, kButtonRight(1), kBarButtonHeight}, DrawGamesButton),
    ArtPictureEntry(kBarOptionsButtonPicture, "Menu bar Options button; cels normal, pressed, disabled",
                    {1, 3, kButtonRight(2), kBarButtonHeight}, DrawOptionsButton),
    ArtPictureEntry(kBarActionsButtonPicture, "Menu bar Actions button; cels normal, pressed, disabled",
                    {1, 3, kButtonRight(3), kBarButtonHeight}, DrawActionsButton),
    ArtPictureEntry(kBarHelpButtonPicture, "Menu bar Help button; cels normal, pressed, disabled",
                    {1, 3, kButtonRight(4), kBarButtonHeight}, DrawHelpButton),
    ArtPictureEntry(kNetOptionsButtonPicture, "Internet menu bar options button", {1, 3, kNetButtonSize, kNetButtonSize},
                    DrawNetOptions),
    ArtPictureEntry(kNetPreferencesButtonPicture, "Internet menu bar preferences button",
                    {1, 3, kNetButtonSize, kNetButtonSize}, DrawNetPreferences),
    ArtPictureEntry(kNetChatButtonPicture, "Internet menu bar chat button", {1, 3, kNetButtonSize, kNetButtonSize},
                    DrawNetChat),
    ArtPictureEntry(kNetHelpButtonPicture, "Internet menu bar help button", {1, 3, kNetButtonSize, kNetButtonSize},
                    DrawNetHelp),
    ArtPictureEntry(kNetExitButtonPicture, "Internet menu bar exit button", {1, 3, kNetButtonSize, kNetButtonSize},
                    DrawNetExit),
};

}  // namespace

ART_CATALOGUE(menus, kMenusArt);
