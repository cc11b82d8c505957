// The video poker cabinet: the machine's bezel and screen with its title, the
// bright pay table of each machine type (its lights, the coin tray and the
// coin drop are in videopoker_lights_art.cpp), the buttons of the deck, the
// HELD tags, the money slot, the wild-card marker and the joker's face (the
// other faces are the house's deck).

#include <cairo.h>

#include <cmath>
#include <string>

#include "games/videopoker/VideoPokerResources.h"
#include "games/videopoker/rules/VPMachineTypes.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace vpres;

// Colours are packed as red, green and blue bytes.
constexpr uint32_t kPayBlue = 0x0a1aa8;
constexpr uint32_t kPayBlueDeep = 0x050c5a;
constexpr uint32_t kPayYellow = 0xfff23a;
constexpr uint32_t kMeterRed = 0xff3020;

enum class Align { kLeft, kCentre, kRight };

// Text filled in `colour`, with a dark outline when `outline` > 0.
void Text(Canvas& c, const char* face, double size, double x, double baseline, const std::string& text,
          uint32_t colour, Align align, double outline = 0, uint32_t outlineColour = 0x000000) {
  // x is the left edge, middle or right edge of the text according to align: for a width of 40 and
  // x = 100 the text starts at 100, 80 or 60.
  const double w = Canvas::TextWidth(face, size, text);
  const double left = align == Align::kLeft ? x : align == Align::kCentre ? x - w / 2 : x - w;
  // Drops whatever path is left over, which would otherwise be painted together with the letters.
  cairo_new_path(c.cr());
  c.TextPath(face, size, left, baseline, text);
  // The outline is stroked first and the fill laid over its inner half, so about half the given
  // width shows: 2.5 leaves 1.25 pixels around the letters. The stroke must preserve the path, or
  // the fill would have nothing to paint.
  if (outline > 0) {
    c.SetColour(outlineColour);
    cairo_set_line_width(c.cr(), outline);
    // Round joins keep sharp letter corners from growing long spikes.
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c.cr());
  }
  c.SetColour(colour);
  cairo_fill(c.cr());
}

// --- the cabinet ----------------------------------------------------------------

// A chrome bar: light in the middle, dark at the edges.
void Chrome(Canvas& c, double x, double y, double w, double h) {
  c.SetGradient(x, y, x, y + h, {{0.0, 0x3a3a44}, {0.35, 0xe8e8f0}, {0.55, 0x9a9aa8}, {1.0, 0x24242c}});
  c.Rect(x, y, w, h);
  cairo_fill(c.cr());
}

// A meter window with its caption: dark glass in a chrome rim.
void MeterBox(Canvas& c, double x, double y, double w, const char* caption) {
  // The rim is a larger rounded box painted first; the window on top leaves 2 pixels of it showing
  // on each side.
  c.SetColour(0x9a9aa8);
  c.RoundedRect(x - 2, y - 2, w + 4, kMeterHeight + 4, 4);
  cairo_fill(c.cr());
  c.SetGradient(x, y, x, y + kMeterHeight, {{0.0, 0x100404}, {1.0, 0x2a0a0a}});
  c.RoundedRect(x, y, w, kMeterHeight, 3);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 12, x + 8, y + 15, caption, 0xffd040, Align::kLeft);
}

template <int Type>
ArtPicture DrawCabinet() {
  // The type is a template argument so that each instance is a plain function without parameters,
  // as the catalogue entries below pass it. Painting runs from back to front, so moving a step can
  // hide another.
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(Type);
  Canvas c(kScreenWidth, kCabinetHeight);
  // The cabinet's body and the lit screen.
  c.SetGradient(0, 0, 0, kCabinetHeight, {{0.0, 0x15151c}, {1.0, 0x050508}});
  c.Rect(0, 0, kScreenWidth, kCabinetHeight);
  cairo_fill(c.cr());
  c.SetGradient(0, 0, 0, 384, {{0.0, 0x081060}, {0.5, 0x0a1890}, {1.0, 0x040a40}});
  c.RoundedRect(8, 4, kScreenWidth - 16, 380, 10);
  cairo_fill(c.cr());
  // A faint scan-line sheen over the glass.
  for (int y = 6; y < 382; y += 3) c.FillPixels(10, y, kScreenWidth - 20, 1, 0xffffff, 0.025);
  // Traces the edge of the glass again; a 3 pixel line reaches 1.5 pixels to either side of it.
  c.SetColour(0xc0c0d0);
  cairo_set_line_width(c.cr(), 3);
  c.RoundedRect(8, 4, kScreenWidth - 16, 380, 10);
  cairo_stroke(c.cr());
  // Title banner and the felt under the cards.
  c.SetGradient(0, kTitleY, 0, kTitleY + kBannerHeight, {{0.0, 0x7a0010}, {1.0, 0x3a0008}});
  c.RoundedRect(kTitleX, kTitleY, kTitleWidth, kBannerHeight, 5);
  cairo_fill(c.cr());
  Text(c, house::kSerifBoldItalic, 17, kTitleX + kTitleWidth / 2.0, kTitleY + 16, mt.title, house::kGoldLight,
       Align::kCentre, 2.5, 0x2a0000);
  // The denomination badge and the message window.
  c.SetColour(0x000000, 0.5);
  // The half-transparent black set above stays current for both boxes.
  c.RoundedRect(kCoinValueX, kTitleY, kCoinValueWidth, kBannerHeight, 5);
  cairo_fill(c.cr());
  c.RoundedRect(kResultX, kTitleY, kResultWidth, kBannerHeight, 5);
  cairo_fill(c.cr());
  c.SetColour(0x000000, 0.35);
  // Four card steps plus one card width reach from the first card's left edge to the fifth's right
  // edge; the 24 adds 12 pixels on each side. The height runs from 4 pixels above kHeldY to 22
  // below kHoldButtonY.
  c.RoundedRect(kCardX0 - 12, kHeldY - 4, 5 * kCardDx - kCardDx + kCardWidth + 24, kHoldButtonY - kHeldY + 26, 8);
  cairo_fill(c.cr());
  // Meters.
  MeterBox(c, kWinMeterX, kMeterY, kMeterWidth, "WIN");
  MeterBox(c, kBetMeterX, kMeterY, 140, "COINS IN");
  MeterBox(c, kCreditMeterX, kMeterY, kMeterWidth, "CREDIT");
  // The button deck.
  Chrome(c, 0, 386, kScreenWidth, 6);
  // The deck starts at 392, directly under the 6 pixel bar drawn at 386.
  c.SetGradient(0, 392, 0, kCabinetHeight, {{0.0, 0x2c2c36}, {1.0, 0x0c0c10}});
  c.Rect(0, 392, kScreenWidth, kCabinetHeight - 392);
  cairo_fill(c.cr());
  Chrome(c, 0, kCabinetHeight - 4, kScreenWidth, 4);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- the pay table --------------------------------------------------------------

template <int Type>
ArtPicture DrawPayTable() {
  // Rows and amounts are read from the machine's own tables, so a change to a pay table shows here
  // without touching the drawing.
  const videopoker::MachineType& mt = videopoker::MachineTypeOf(Type);
  Canvas c(kPayWidth, kPayHeight);
  c.SetGradient(0, 0, 0, kPayHeight, {{0.0, kPayBlue}, {1.0, kPayBlueDeep}});
  c.RoundedRect(0, 0, kPayWidth, kPayHeight, 6);
  cairo_fill(c.cr());
  c.SetColour(kPayYellow);
  cairo_set_line_width(c.cr(), 2);
  // The box is inset by 1 because half of the 2 pixel line falls outside its path and would be cut
  // off at the canvas edge.
  c.RoundedRect(1, 1, kPayWidth - 2, kPayHeight - 2, 6);
  cairo_stroke(c.cr());
  for (int col = 0; col < 5; ++col) {
    // Columns are numbered by coins from 1, hence col + 1.
    const double x = PayColumnLeft(col + 1);
    c.FillPixels(static_cast<int32_t>(x), 4, 1, kPayHeight - 8, kPayYellow, 0.6);
  }
  for (int row = 0; row < mt.rowCount; ++row) {
    // The row count goes into the position because the types have between 9 and 11 rows.
    const double baseline = PayRowTop(mt.rowCount, row) + 11.5;
    std::string name = mt.rowNames[row];
    // toupper is undefined for negative values other than EOF, and char may be signed, so the
    // character goes through unsigned char first.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Text(c, house::kSansBold, 12, 10, baseline, name, kPayYellow, Align::kLeft, 2, 0x000030);
    for (int coins = 1; coins <= 5; ++coins) {
      // The fifth column therefore shows the fixed top prize: type 0's first row reads 250, 500,
      // 750, 1000, 5000.
      const int32_t pays = videopoker::PayoutCredits(Type, row, coins);
      const double right = PayColumnLeft(coins) + kPayColumnWidth - 10;
      Text(c, house::kSansBold, 12, right, baseline, std::to_string(pays), kPayYellow, Align::kRight, 2, 0x000030);
    }
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

// --- buttons ----------------------------------------------------------------------

struct ButtonLook {
  const char* line1;
  // An empty second line makes ButtonCel set the first one larger and centred by itself.
  const char* line2;
  uint32_t colour;
};
// The index is DrawButton's Look. Entries 0 to 5 are also the offsets from kButtonBase in the
// catalogue, while 6 is listed under kDrawButton, so reordering would put the wrong captions on
// the buttons.
constexpr ButtonLook kButtonLooks[] = {
    {"BET", "MAX", 0xd01818}, {"BET", "ONE", 0xe8b000}, {"DISCARD", "ALL", 0x2a7ad8},
    {"HOLD", "ALL", 0x2a7ad8}, {"DEAL", "", 0x18a838},   {"CASH", "OUT", 0xe8e8e8},
    {"DRAW", "", 0x18a838},
};

// One cel of a lit push button: 0 normal, 1 pressed, 2 disabled, 3 hover.
void ButtonCel(Canvas& c, int w, int h, const ButtonLook& look, int state) {
  const bool off = state == 2;
  // A pressed face and its text move down 2 pixels while the shadow stays, so the shadow showing
  // below shrinks from 4 pixels to 2 and the button looks sunk.
  const double down = state == 1 ? 2 : 0;
  c.SetColour(0x000000, 0.6);
  c.RoundedRect(2, 4, w - 4, h - 4, 7);
  cairo_fill(c.cr());
  const uint32_t base = off ? 0x4a4a50 : look.colour;
  // Scales the gloss on the upper half: its opacity is 0.25 for hover, about 0.21 for normal,
  // 0.175 for pressed and 0.075 for disabled.
  const double glow = state == 3 ? 1.0 : state == 1 ? 0.7 : off ? 0.3 : 0.85;
  c.SetGradient(0, down, 0, h - 4 + down,
                {{0.0, 0xffffff}, {0.15, base}, {0.85, base}, {1.0, 0x101010}});
  c.RoundedRect(1, 1 + down, w - 2, h - 5, 7);
  cairo_fill(c.cr());
  c.SetColour(0xffffff, 0.25 * glow);
  c.RoundedRect(5, 3 + down, w - 10, (h - 6) / 2.0, 5);
  cairo_fill(c.cr());
  // The two pale faces, Cash Out and Bet One, get dark ink. They are recognised by their exact
  // colour, so changing either value in kButtonLooks needs the same change here or its text turns
  // white.
  const uint32_t ink = off ? 0x8a8a90 : (look.colour == 0xe8e8e8 || look.colour == 0xe8b000 ? 0x1a1a1a : 0xffffff);
  // White ink gets a black edge; dark ink and the disabled grey get a white one.
  const uint32_t edge = ink == 0xffffff ? 0x000000 : 0xffffff;
  if (look.line2[0] == '\0') {
    Text(c, house::kSansBold, 15, w / 2.0, h / 2.0 + 3 + down, look.line1, ink, Align::kCentre, 1.5, edge);
  } else {
    // Shrinks a first line of more than five letters so that it fits the button; of the present
    // captions only DISCARD, with seven, is affected.
    const double size = std::string(look.line1).size() > 5 ? 11 : 13;
    Text(c, house::kSansBold, size, w / 2.0, h / 2.0 - 3 + down, look.line1, ink, Align::kCentre, 1.2, edge);
    Text(c, house::kSansBold, 13, w / 2.0, h / 2.0 + 11 + down, look.line2, ink, Align::kCentre, 1.2, edge);
  }
}

template <int Look>
ArtPicture DrawButton() {
  // Looks 4 and 6, Deal and Draw, use the wider size. This choice must agree with the shapes given
  // in the catalogue, kDealShape for these two and kButtonShape for the others.
  const bool deal = Look == 4 || Look == 6;
  const int w = deal ? kDealButtonWidth : kButtonWidth;
  ArtPicture p;
  // Cels are added in the state order of ButtonCel, and a picture's user picks them by that index.
  for (int state = 0; state < 4; ++state) {
    Canvas c(w, kButtonHeight);
    ButtonCel(c, w, kButtonHeight, kButtonLooks[Look], state);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawHoldButton() {
  ArtPicture p;
  for (int state = 0; state < 4; ++state) {
    Canvas c(kHoldButtonWidth, kHoldButtonHeight);
    const bool off = state == 2;
    // The face is 3 pixels shorter than the canvas, so a shift of 1 still fits below its top inset
    // of 1.
    const double down = state == 1 ? 1 : 0;
    const uint32_t top = off ? 0x606066U : 0xfff7b0U;
    const uint32_t middle = off ? 0x3a3a40U : 0xf0c000U;
    const uint32_t bottom = off ? 0x202024U : 0x8a5a00U;
    c.SetGradient(0, 0, 0, kHoldButtonHeight, {{0.0, top}, {0.5, middle}, {1.0, bottom}});
    c.RoundedRect(1, 1 + down, kHoldButtonWidth - 2, kHoldButtonHeight - 3, 5);
    cairo_fill(c.cr());
    // Hover is marked by a white outline here, as this button has no gloss to brighten.
    if (state == 3) {
      c.SetColour(0xffffff, 0.8);
      cairo_set_line_width(c.cr(), 1.5);
      c.RoundedRect(1.5, 1.5, kHoldButtonWidth - 3, kHoldButtonHeight - 4, 5);
      cairo_stroke(c.cr());
    }
    Text(c, house::kSansBold, 12, kHoldButtonWidth / 2.0, 14 + down, "HOLD", off ? 0x8a8a90 : 0x1a1000, Align::kCentre);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawHeldTag() {
  // The size must match the tag's shape in the catalogue, where the 18 is written out again.
  Canvas c(kCardWidth, 18);
  c.SetColour(0xd00010);
  c.RoundedRect(4, 1, kCardWidth - 8, 16, 4);
  cairo_fill(c.cr());
  c.SetColour(0xffffff);
  cairo_set_line_width(c.cr(), 1);
  // The half-pixel offset centres the 1 pixel line on whole pixels; on whole coordinates it would
  // blur across two.
  c.RoundedRect(4.5, 1.5, kCardWidth - 9, 15, 4);
  cairo_stroke(c.cr());
  Text(c, house::kSansBold, 13, kCardWidth / 2.0, 14, "HELD", kPayYellow, Align::kCentre, 1.5, 0x3a0000);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawMoneySlot() {
  ArtPicture p;
  for (int state = 0; state < 4; ++state) {
    Canvas c(kMoneySlotWidth, kMoneySlotHeight);
    Chrome(c, 0, 0, kMoneySlotWidth, kMoneySlotHeight);
    c.SetColour(state == 2 ? 0x303030 : 0x000000);
    c.RoundedRect(6, 8, kMoneySlotWidth - 12, 10, 2);
    cairo_fill(c.cr());
    // Pressed and hover share the bright lamp, and disabled is grey.
    const uint32_t lamp = state == 2 ? 0x3a3a3a : state == 3 || state == 1 ? 0x60ff60 : 0x20c020;
    c.SetRadial(kMoneySlotWidth / 2.0, 34, 8, {{0.0, 0xffffff}, {0.4, lamp}, {1.0, 0x0a300a}});
    // The fill before this emptied the path. An arc added to an open path would first be joined to
    // its last point by a straight line.
    cairo_arc(c.cr(), kMoneySlotWidth / 2.0, 34, 7, 0, 2 * M_PI);
    cairo_fill(c.cr());
    Text(c, house::kSansBold, 8, kMoneySlotWidth / 2.0, 49, "$ IN", 0x101010, Align::kCentre);
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawWildMarker() {
  // The 48 by 15 size is repeated in the catalogue entry and must change with it.
  Canvas c(48, 15);
  c.SetColour(0x8a00c0);
  c.RoundedRect(1, 1, 46, 13, 6);
  cairo_fill(c.cr());
  Text(c, house::kSansBold, 11, 24, 12, "WILD", 0xffffff, Align::kCentre, 1.2, 0x2a0040);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawJoker() {
  Canvas c(kCardWidth, kCardHeight);
  c.SetColour(0xfcfcf6);
  c.RoundedRect(0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 5);
  // The path is kept so that the same rounded edge can be stroked as the card's border.
  cairo_fill_preserve(c.cr());
  c.SetColour(0x303030);
  cairo_set_line_width(c.cr(), 1);
  cairo_stroke(c.cr());
  // A jester's cap of three points with bells, in red, purple and gold.
  const double cx = kCardWidth / 2.0;
  const uint32_t colours[3] = {0xc8102e, 0x5b2d8e, 0xd9a520};
  const double tips[3][2] = {{cx - 22, 30}, {cx, 20}, {cx + 22, 30}};
  // Each point of the cap is two curves, up from the base at y = 62 to the tip and back, closed
  // along the base. The bases are 12 wide but only 8 apart, so each later point covers 4 pixels of
  // the one before.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(c.cr(), cx - 16 + i * 8, 62);
    cairo_curve_to(c.cr(), cx - 14 + i * 10, 48, tips[i][0], tips[i][1] + 12, tips[i][0], tips[i][1]);
    cairo_curve_to(c.cr(), tips[i][0] + 6, tips[i][1] + 16, cx - 6 + i * 8, 46, cx - 4 + i * 8, 62);
    cairo_close_path(c.cr());
    c.SetColour(colours[i]);
    cairo_fill(c.cr());
    // The bell follows its own point so that it lies on top of the tip.
    c.SetRadial(tips[i][0], tips[i][1], 4, {{0.0, 0xfff6b0}, {1.0, 0xb88a10}});
    cairo_arc(c.cr(), tips[i][0], tips[i][1], 3.5, 0, 2 * M_PI);
    cairo_fill(c.cr());
  }
  // The band spans cx - 20 to cx + 20 from y = 60 to 67, which hides the base line of the points
  // at y = 62, so it has to come after them.
  c.SetGradient(0, 60, 0, 68, {{0.0, 0xfff0a8}, {1.0, 0xb88a10}});
  c.RoundedRect(cx - 20, 60, 40, 7, 3);
  cairo_fill(c.cr());
  Text(c, house::kSerifBold, 13, cx, 84, "JOKER", 0xc8102e, Align::kCentre);
  Text(c, house::kSansBold, 9, 5, 12, "J", 0xc8102e, Align::kLeft);
  Text(c, house::kSansBold, 9, kCardWidth - 5, kCardHeight - 5, "J", 0xc8102e, Align::kRight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtEntry InRoom(ArtEntry entry) { return InArchive(entry, kArtArchive); }

// Each shape ends in the width and height of a cel, with the number of cels before them: 4 for the
// buttons, one per state. They must agree with the canvases the drawing functions add.
constexpr ArtShape kCabinetShape = {1, 1, kScreenWidth, kCabinetHeight};
constexpr ArtShape kPayShape = {1, 1, kPayWidth, kPayHeight};
constexpr ArtShape kButtonShape = {1, 4, kButtonWidth, kButtonHeight};
constexpr ArtShape kDealShape = {1, 4, kDealButtonWidth, kButtonHeight};

// T is used both as a template argument and, through #T, as text in the description, so it has to
// be a literal number; a loop variable could not serve. Each use yields two entries, the cabinet
// and the pay table.
#define VP_TYPE(T)                                                                                           \
  InRoom(ArtPictureEntry(kCabinetViews[T], "Video poker cabinet, machine type " #T, kCabinetShape,          \
                         DrawCabinet<T>)),                                                                    \
      InRoom(ArtPictureEntry(kPayTableBase + T, "Video poker pay table, machine type " #T, kPayShape,        \
                             DrawPayTable<T>))

// The types are listed by hand from 0 to 10, so a type added to kTypes also needs its own VP_TYPE
// line to get a cabinet and a pay table.
const ArtEntry kVideoPokerArt[] = {
    VP_TYPE(0), VP_TYPE(1), VP_TYPE(2), VP_TYPE(3), VP_TYPE(4), VP_TYPE(5), VP_TYPE(6), VP_TYPE(7), VP_TYPE(8),
    VP_TYPE(9), VP_TYPE(10),
    InRoom(ArtPictureEntry(kButtonBase + 0, "Button: Bet Max", kButtonShape, DrawButton<0>)),
    InRoom(ArtPictureEntry(kButtonBase + 1, "Button: Bet One", kButtonShape, DrawButton<1>)),
    InRoom(ArtPictureEntry(kButtonBase + 2, "Button: Discard All", kButtonShape, DrawButton<2>)),
    InRoom(ArtPictureEntry(kButtonBase + 3, "Button: Hold All", kButtonShape, DrawButton<3>)),
    InRoom(ArtPictureEntry(kButtonBase + 4, "Button: Deal", kDealShape, DrawButton<4>)),
    InRoom(ArtPictureEntry(kButtonBase + 5, "Button: Cash Out", kButtonShape, DrawButton<5>)),
    InRoom(ArtPictureEntry(kDrawButton, "Button: Draw", kDealShape, DrawButton<6>)),
    InRoom(ArtPictureEntry(kHoldButton, "Button: Hold, under each card", {1, 4, kHoldButtonWidth, kHoldButtonHeight},
                           DrawHoldButton)),
    InRoom(ArtPictureEntry(kHeldTag, "HELD tag over a held card", {1, 1, kCardWidth, 18}, DrawHeldTag)),
    InRoom(ArtPictureEntry(kMoneySlot, "Money slot: the bill acceptor", {1, 4, kMoneySlotWidth, kMoneySlotHeight},
                           DrawMoneySlot)),
    InRoom(ArtPictureEntry(kWildMarker, "WILD marker on a wild deuce", {1, 1, 48, 15}, DrawWildMarker)),
    InRoom(ArtPictureEntry(kJokerFace, "Card face: the joker", {1, 1, kCardWidth, kCardHeight}, DrawJoker)),
};

#undef VP_TYPE

}  // namespace

ART_CATALOGUE(videopoker, kVideoPokerArt);
