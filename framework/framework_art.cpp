// Art catalogue of the framework: every font the texts use (one FONT and its
// glyph sheet each), the loading picture shown while a room is built, and the
// picture of the edit box's caret holder.
//
// Glyph sheets are TEX 64000 + the font's number. Fonts that stand in for each
// other (a normal, highlighted and disabled label; a row and its selected look)
// share face and size, so that a text keeps its width when its state changes.

#include "framework/controls/ControlResources.h"
#include "framework/qorGame.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr int32_t kGlyphSheetBase = 64000;

/// A flat font.
FontSpec Plain(int32_t font, const char* face, double size, uint32_t colour) {
  FontSpec s;
  s.glyphPicture = kGlyphSheetBase + font;
  s.face = face;
  s.size = size;
  s.top = s.bottom = colour;
  return s;
}
/// A font with an outline all round.
FontSpec Outlined(int32_t font, const char* face, double size, uint32_t top, uint32_t bottom, uint32_t outline) {
  FontSpec s = Plain(font, face, size, top);
  s.bottom = bottom;
  s.outline = 1;
  s.outlineColour = outline;
  return s;
}
/// A font with a one-pixel drop shadow (a white one gives the etched look of
/// disabled labels).
FontSpec Shadowed(int32_t font, const char* face, double size, uint32_t top, uint32_t bottom, uint32_t shadow) {
  FontSpec s = Plain(font, face, size, top);
  s.bottom = bottom;
  s.shadowX = s.shadowY = 1;
  s.shadowColour = shadow;
  return s;
}
/// Narrower letters, for texts whose boxes are tight (the menus' items).
FontSpec Condensed(FontSpec s, double scale) {
  s.widthScale = scale;
  return s;
}
FontSpec WithShadow(FontSpec s) {
  s.shadowX = s.shadowY = 1;
  s.shadowColour = 0x000000;
  s.shadowAlpha = 160;
  return s;
}

constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kDisabled = 0x8c8c8c;
constexpr uint32_t kKenoTicketInk = 0x1b2a6b;
constexpr uint32_t kLabelHighlight = 0x4a1480;
/// The menus' items are a narrow bold: "Start Chat Line   [Enter]" fills the
/// 105 pixels a 115-pixel item leaves beside its text offset.
constexpr double kMenuScale = 0.8;
constexpr double kBodyScale = 0.8;

/// "Loading..." on a velvet plaque, shown centred on the black screen while the
/// next room is built.
ArtPicture DrawLoadingPicture() {
  constexpr int32_t kW = 300, kH = 90;
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  // Velvet plaque with a gilt double frame.
  canvas.RoundedRect(1, 1, kW - 2, kH - 2, 12);
  canvas.SetGradient(0, 0, 0, kH, {{0.0, 0x9a1b2e}, {0.5, kBurgundy}, {1.0, 0x3a0610}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  canvas.SetGradient(0, 0, 0, kH, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_stroke(cr);
  canvas.RoundedRect(6.5, 6.5, kW - 13, kH - 13, 8);
  cairo_set_line_width(cr, 1);
  canvas.SetColour(kGold, 0.8);
  cairo_stroke(cr);
  // A chip at each end and the lettering between them.
  DrawChip(canvas, 38, kH / 2.0, 20, kChipRed);
  DrawChip(canvas, kW - 38, kH / 2.0, 20, 0x1d3f9a);
  DrawGildedText(canvas, kSerifBoldItalic, 30, kW / 2.0, kH / 2.0 + 10, "Loading...", true, 1.2);
  ArtPicture picture;
  picture.Add(canvas.ToImage());
  return picture;
}

/// The caret holder of the edit boxes is a prop that is never shown; its picture
/// is a caret bar.
ArtPicture DrawCaretHolder() {
  Canvas canvas(2, 14);
  canvas.FillPixels(0, 0, 2, 14, kInk);
  ArtPicture picture;
  picture.Add(canvas.ToImage());
  return picture;
}

const ArtEntry kFrameworkArt[] = {
    // Dialog text: titles, labels, headings, body text and their states.
    ArtFontEntry(32, "Dialog titles: bold white on the purple title strip",
                 WithShadow(Shadowed(32, kSansBold, 13, kWhite, 0xe4dcf4, 0x12002a))),
    ArtFontEntry(35, "Button labels", Plain(35, kSansBold, 11, kInk)),
    ArtFontEntry(36, "Button labels, highlighted (pointer over or pressed)", Plain(36, kSansBold, 11, kLabelHighlight)),
    ArtFontEntry(51, "Button labels, disabled (etched grey)", Shadowed(51, kSansBold, 11, kDisabled, kDisabled, kWhite)),
    // Body text is narrowed a little: the dialogs' labels sit close together
    // (a check box's label must end before the next column's box).
    ArtFontEntry(37, "Body text, check-box and radio labels, list rows", Condensed(Plain(37, kSans, 11, kInk), kBodyScale)),
    ArtFontEntry(48, "Body text, disabled (etched grey)",
                 Condensed(Shadowed(48, kSans, 11, kDisabled, kDisabled, kWhite), kBodyScale)),
    ArtFontEntry(49, "List rows, selected (white on the selection blue)", Condensed(Plain(49, kSans, 11, kWhite), kBodyScale)),
    ArtFontEntry(50, "Drop-list items, highlighted (white on the menu purple)",
                 Condensed(Plain(50, kSans, 11, kWhite), kBodyScale)),
    ArtFontEntry(47, "Headings, message-box text and menu items", Condensed(Plain(47, kSansBold, 11, kInk), kMenuScale)),
    ArtFontEntry(58, "Menu items, highlighted (white on the menu purple)", Condensed(Plain(58, kSansBold, 11, kWhite), kMenuScale)),
    ArtFontEntry(64, "Menu items and labels, disabled (etched grey)", Condensed(Shadowed(64, kSansBold, 11, kDisabled, kDisabled, kWhite), kMenuScale)),
    ArtFontEntry(1, "Labels left empty (the face maker's piece radios)", Plain(1, kSans, 11, kInk)),
    // Texts of the tables and machines.
    ArtFontEntry(2, "Default text: white with a black outline, readable on any background",
                 Outlined(2, kSansBold, 12, kWhite, 0xe8e8e8, kBlack)),
    ArtFontEntry(3, "Default text, highlighted: gold with a black outline", Outlined(3, kSansBold, 12, 0xfff08a, 0xf0b400, kBlack)),
    ArtFontEntry(4, "Plaques, bet tags and entry fields: small dark bold", Plain(4, kSansBold, 11, kInk)),
    ArtFontEntry(5, "Hint lines over the tables and frame titles: pale gold with a black outline",
                 Outlined(5, kSansBold, 12, 0xfff7c8, 0xffe890, 0x1a1a1a)),
    ArtFontEntry(56, "Table captions, pot and game name: white with a black outline",
                 Outlined(56, kSansBold, 13, kWhite, 0xe0e0e0, kBlack)),
    ArtFontEntry(40, "Credit card lettering: embossed silver", Shadowed(40, kMonoBold, 13, 0xf8f8f8, 0xb4b4b4, 0x1a1a1a)),
    ArtFontEntry(42, "Video poker screen: golden yellow with a dark red outline",
                 Outlined(42, kSansBold, 18, 0xfff58a, 0xffc000, 0x5a0000)),
    ArtFontEntry(46, "Slot machine meters: red light-emitting digits",
                 Shadowed(46, kDisplayMono, 14, 0xff4a3a, 0xd80000, 0x3a0000)),
    ArtFontEntry(53, "Slot machine message ticker: amber", Shadowed(53, kSansBold, 14, 0xffc040, 0xff9a00, 0x301000)),
    ArtFontEntry(59, "Hall of fame names: gilt with a dark shadow", Condensed(Shadowed(59, kSerifBold, 15, kGoldLight, kGold, 0x2a1802), 0.9)),
    ArtFontEntry(60, "Tournament winner: large gilt with outline and shadow",
                 WithShadow(Outlined(60, kSerifBold, 26, kGoldLight, kGoldDark, 0x3a2204))),
    ArtFontEntry(31, "Keno pay-table rows: yellow", Shadowed(31, kSansBold, 11, 0xffe35a, 0xffd21e, kBlack)),
    // The keno ticket's own writing sits on the white card stock: a solid
    // ticket ink, not the white-and-outline face of the texts over pictures.
    ArtFontEntry(33, "Keno ticket counter and net: solid ticket ink", Plain(33, kSansBold, 16, kKenoTicketInk)),
    ArtFontEntry(43, "Keno ticket figures and marks: large ticket red", Plain(43, kSansBold, 22, 0xc8102e)),
    ArtFontEntry(44, "Keno clock and game range: green display", Shadowed(44, kSansBold, 14, 0x9dff8a, 0x4fe03a, 0x002000)),
    ArtFontEntry(45, "Keno ticket name, figures and marks: solid ticket ink", Plain(45, kSansBold, 16, kKenoTicketInk)),
    ArtFontEntry(52, "Keno range text", Outlined(52, kSansBold, 16, kWhite, 0xe8e8e8, kBlack)),
    ArtFontEntry(55, "Keno game number", Outlined(55, kSansBold, 16, kWhite, 0xe8e8e8, kBlack)),
    ArtFontEntry(61, "Horse race bet amounts", Outlined(61, kSansBold, 12, kWhite, 0xe8e8e8, kBlack)),
    ArtFontEntry(62, "Horse race odds board: tote yellow", Shadowed(62, kSansBold, 12, 0xffe04a, 0xffc400, kBlack)),
    ArtFontEntry(108, "Saved faces list rows", Plain(108, kSans, 12, kInk)),
    ArtFontEntry(110, "Saved faces list rows, selected, and page numbers: white with a dark outline",
                 Outlined(110, kSansBold, 12, kWhite, 0xe8e8e8, 0x050540)),
    // Pictures.
    ArtPictureEntry(qorGame::kLoadingPicture, "Loading picture: \"Loading...\" on a velvet plaque", {1, 1, 300, 90}, DrawLoadingPicture),
    ArtPictureEntry(kCaretHolderPicture, "Caret holder of the edit boxes (never shown): a caret bar", {1, 1, 2, 14}, DrawCaretHolder),
};

}  // namespace

ART_CATALOGUE(framework, kFrameworkArt);
