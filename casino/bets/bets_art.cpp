// Art catalogue of the casino's money on the tables: the chips stacked on the
// felt and piled beside the seats, the chip buttons and their arrows, the
// "Erase Bet" button, the name plaque with its highlight, the net result
// plaque, the seat marker, and the sounds of chips, keys and the chat's
// canned phrases.
//
// Chips are clay casino chips: a coloured body with six white edge spots, a
// white inlay ring and the denomination printed in the centre. Seen from the
// side (stacks and piles) they are ellipses with a striped edge; seen from
// above (the buttons) they are round with the value in bold lettering.

#include <cmath>
#include <string>

#include "casino/bets/BetArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"
#include "tools/data/SoundSynth.h"

namespace {

using namespace house;

/// A chip colour scheme: body, edge spots, inlay and the value's lettering.
struct ChipLook {
  int32_t value;
  const char* label;
  uint32_t body;
  uint32_t spots;
  uint32_t inlay;
  uint32_t ink;
};

/// The chips by denomination, $1 first (the order of the cels).
constexpr ChipLook kChips[] = {
    {1, "1", 0xf2efe6, 0x2d4fa8, 0xffffff, 0x1c2f6a},
    {5, "5", 0xc0141f, 0xf6f2ea, 0xfbf6ee, 0x8a0d16},
    {10, "10", 0x1d4fb8, 0xf6f2ea, 0xfbf6ee, 0x12306e},
    {25, "25", 0x198a3c, 0xf6f2ea, 0xfbf6ee, 0x0d5424},
    {50, "50", 0xe87a12, 0x2a2a2a, 0xfbf6ee, 0x7a3a04},
    {100, "100", 0x1b1b1b, 0xf6f2ea, 0xfbf6ee, 0x111111},
    {500, "500", 0x6a2c9c, 0xf6d74a, 0xfbf6ee, 0x3e145e},
    {1000, "1K", 0xf0c419, 0x7a1020, 0xfff8dc, 0x6a4a00},
    {5000, "5K", 0x8a5a2b, 0xf6f2ea, 0xfbf6ee, 0x4a2c10},
    {10000, "10K", 0x3fb7c8, 0x1b1b1b, 0xffffff, 0x0f5a66},
    {25000, "25K", 0xe35a9c, 0xffffff, 0xfff0f6, 0x7a1e4c},
    {50000, "50K", 0x0f7a6e, 0xf6d74a, 0xfbf6ee, 0x064038},
    {100000, "100K", 0x7a0e1e, 0xf6d74a, 0xfbf6ee, 0x4a0610},
    {500000, "500K", 0x14245e, 0xe0e6f0, 0xf4f6fb, 0x0a1436},
    {1000000, "1M", 0xc9ccd2, 0x1d4fb8, 0xffffff, 0x2a2e38},
    {10000000, "10M", 0xd9a520, 0x1b1b1b, 0xfff3c4, 0x5a3c00},
    {100000000, "100M", 0x2a2a2a, 0xd9a520, 0xf6e7b0, 0x5a3c00},
};
constexpr int32_t kChipKinds = sizeof kChips / sizeof kChips[0];
static_assert(kChipKinds * kChipFaces == kBetChipCels);

const ChipLook& LookOf(int32_t value) {
  for (const ChipLook& look : kChips)
    if (look.value == value) return look;
  return kChips[0];
}

/// The value's lettering fitted into a box `w` wide and `h` high, centred at (cx, cy).
void ChipLabel(Canvas& c, const std::string& text, double cx, double cy, double w, double h, uint32_t ink,
               double yScale = 1.0) {
  double size = h * 1.25;
  double width = Canvas::TextWidth(kSansBold, size, text);
  if (width > w && width > 0) {
    size *= w / width;
    width = Canvas::TextWidth(kSansBold, size, text);
  }
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, yScale);
  cairo_new_path(cr);
  c.TextPath(kSansBold, size, -width / 2, size * 0.36, text);
  c.SetColour(ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// The top face of a chip seen from above: radius r at (cx, cy), squashed to
/// `yScale` for the side views, its edge spots turned by `turn` (radians).
void ChipFace(Canvas& c, const ChipLook& look, double cx, double cy, double r, double yScale, double turn,
              bool label) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.0, yScale);
  // Body, lit from the top left.
  c.SetRadial(-r * 0.3, -r * 0.35, r * 1.5,
              {{0.0, MixColour(look.body, 0xffffff, 0.28)}, {0.65, look.body}, {1.0, MixColour(look.body, 0, 0.35)}});
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  // Six edge spots.
  for (int i = 0; i < 6; ++i) {
    const double a0 = turn + i * M_PI / 3 - M_PI / 14, a1 = a0 + M_PI / 7;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.96, a0, a1);
    cairo_arc_negative(cr, 0, 0, r * 0.72, a1, a0);
    cairo_close_path(cr);
    c.SetColour(look.spots);
    cairo_fill(cr);
  }
  // Inlay: a ring of the body's colour, then the printed centre.
  cairo_arc(cr, 0, 0, r * 0.64, 0, 2 * M_PI);
  c.SetColour(MixColour(look.body, 0, 0.15));
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r * 0.58, 0, 2 * M_PI);
  c.SetRadial(-r * 0.1, -r * 0.15, r * 0.7, {{0.0, 0xffffff}, {1.0, look.inlay}});
  cairo_fill(cr);
  // A fine dashed ring around the inlay, as on real chips.
  cairo_set_line_width(cr, std::max(0.6, r / 20));
  const double dash[] = {r * 0.12, r * 0.09};
  cairo_set_dash(cr, dash, 2, turn * r);
  cairo_arc(cr, 0, 0, r * 0.51, 0, 2 * M_PI);
  c.SetColour(look.body, 0.9);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Crisp rim.
  cairo_set_line_width(cr, std::max(0.8, r / 14));
  cairo_arc(cr, 0, 0, r - std::max(0.4, r / 28), 0, 2 * M_PI);
  c.SetColour(MixColour(look.body, 0, 0.55));
  cairo_stroke(cr);
  cairo_restore(cr);
  if (label) ChipLabel(c, look.label, cx, cy, r * 0.92, r * 0.5 * yScale, look.ink, 1.0);
}

/// A chip seen from the side at a low angle: its striped edge `thick` pixels
/// high, then the squashed top face; the chip's bottom centre is at (cx, bottom).
void SideChip(Canvas& c, const ChipLook& look, double cx, double bottom, double r, double thick, double turn,
              bool label) {
  constexpr double kSquash = 0.46;
  cairo_t* cr = c.cr();
  const double ry = r * kSquash;
  const double topY = bottom - thick - ry;
  // The edge: a band between two half ellipses, body coloured with the spots
  // showing as white stripes.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, topY);
  cairo_line_to(cr, cx - r, topY + thick);
  cairo_save(cr);
  cairo_translate(cr, cx, topY + thick);
  cairo_scale(cr, 1.0, kSquash);
  cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + r, topY);
  cairo_close_path(cr);
  cairo_clip_preserve(cr);
  c.SetGradient(cx - r, 0, cx + r, 0,
                {{0.0, MixColour(look.body, 0, 0.45)}, {0.35, look.body}, {0.7, MixColour(look.body, 0xffffff, 0.15)},
                 {1.0, MixColour(look.body, 0, 0.5)}});
  cairo_fill(cr);
  for (int i = 0; i < 12; i += 2) {
    const double a = turn + i * M_PI / 6 + M_PI / 12;
    const double x = cx + r * std::cos(a);
    if (std::sin(a) < 0.1) continue;  // only the front half shows
    const double w = std::max(1.0, r * 0.22 * std::sin(a));
    c.SetColour(look.spots, 0.95);
    c.Rect(x - w / 2, topY, w, thick + ry);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Outline of the edge's bottom.
  cairo_save(cr);
  cairo_translate(cr, cx, topY + thick);
  cairo_scale(cr, 1.0, kSquash);
  cairo_arc(cr, 0, 0, r - 0.3, 0, M_PI);
  cairo_restore(cr);
  cairo_set_line_width(cr, 0.8);
  c.SetColour(MixColour(look.body, 0, 0.7));
  cairo_stroke(cr);
  ChipFace(c, look, cx, topY, r, kSquash, turn, false);
  // The value printed as large as the inlay allows, so that it reads on the felt.
  if (label) ChipLabel(c, look.label, cx, topY, r * 1.1, ry * 0.95, look.ink);
}

// --- chips on the felt ------------------------------------------------------------

constexpr int32_t kBetChipW = 32, kBetChipH = 21;

ArtPicture DrawBetChips() {
  ArtPicture p;
  for (const ChipLook& look : kChips) {
    for (int32_t face = 0; face < kChipFaces; ++face) {
      Canvas c(kBetChipW, kBetChipH);
      SideChip(c, look, kBetChipW / 2.0, kBetChipH - 0.5, kBetChipW / 2.0 - 0.5, 5, face * 0.35, true);
      // The stack's place is the bottom chip's bottom centre.
      p.Add(c.ToImage(), -kBetChipW / 2, -kBetChipH);
    }
  }
  return p;
}

// --- the pile beside a seat ----------------------------------------------------------

constexpr int32_t kPileChipW = 22, kPileChipH = 13;

/// The pile's cels: $1; three faces each of $5 .. $25,000; one for $50,000 to
/// $500,000; one for a million and more.
ArtPicture DrawChipPile() {
  ArtPicture p;
  auto add = [&p](const ChipLook& look, double turn) {
    Canvas c(kPileChipW, kPileChipH);
    SideChip(c, look, kPileChipW / 2.0, kPileChipH - 0.5, kPileChipW / 2.0 - 0.5, 3, turn, false);
    p.Add(c.ToImage(), -kPileChipW / 2, -kPileChipH);
  };
  add(LookOf(1), 0);
  for (int32_t value : {5, 10, 25, 50, 100, 500, 1000, 5000, 10000, 25000})
    for (int32_t face = 0; face < kChipFaces; ++face) add(LookOf(value), face * 0.35);
  add(LookOf(100000), 0.2);
  add(LookOf(10000000), 0.4);
  return p;
}

// --- chip buttons --------------------------------------------------------------------------

constexpr int32_t kButtonChip = 42;
enum ButtonState { kNormal, kPressed, kDisabled, kHover };

/// Four cels (normal, pressed, disabled, hover) of a chip seen from above.
ArtPicture ChipButton(const ChipLook& look, const char* label) {
  ArtPicture p;
  for (ButtonState state : {kNormal, kPressed, kDisabled, kHover}) {
    Canvas c(kButtonChip, kButtonChip);
    cairo_t* cr = c.cr();
    const double r = kButtonChip / 2.0 - 2;
    const double shift = state == kPressed ? 1 : 0;
    // A soft shadow under the chip (none when pressed down onto the felt).
    if (state != kPressed) {
      c.SetRadial(kButtonChip / 2.0 + 1.5, kButtonChip / 2.0 + 2, r + 2,
                  {{0.75, 0x000000, 0.45}, {1.0, 0x000000, 0.0}});
      cairo_arc(cr, kButtonChip / 2.0 + 1.5, kButtonChip / 2.0 + 2, r + 2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    ChipLook drawn = look;
    if (state == kDisabled) {
      drawn.body = MixColour(look.body, 0x8a8a8a, 0.65);
      drawn.spots = MixColour(look.spots, 0xb0b0b0, 0.6);
      drawn.ink = MixColour(look.ink, 0x8a8a8a, 0.6);
    }
    ChipFace(c, drawn, kButtonChip / 2.0 - 1 + shift, kButtonChip / 2.0 - 1 + shift, r, 1.0, 0.25, false);
    ChipLabel(c, label, kButtonChip / 2.0 - 1 + shift, kButtonChip / 2.0 - 1 + shift, r * 0.95, r * 0.55,
              drawn.ink);
    if (state == kHover) {
      cairo_set_line_width(cr, 2);
      cairo_arc(cr, kButtonChip / 2.0 - 1, kButtonChip / 2.0 - 1, r + 0.5, 0, 2 * M_PI);
      c.SetColour(kGoldLight, 0.95);
      cairo_stroke(cr);
    }
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawQuarterButton() {
  // Lettering is Latin-1: 0xA2 is the cent sign.
  constexpr ChipLook kQuarter{0, "25\xa2", 0xb8bcc4, 0x3a3f4a, 0xf4f5f8, 0x2a2e38};
  return ChipButton(kQuarter, kQuarter.label);
}

template <int32_t Value>
ArtPicture DrawChipButton() {
  const ChipLook& look = LookOf(Value);
  return ChipButton(look, look.label);
}

// --- arrows and the erase button ---------------------------------------------------------------

constexpr int32_t kArrowW = kChipArrowW, kArrowH = kChipArrowH;
constexpr int32_t kArrowX = kChipArrowX, kUpArrowY = kChipUpArrowY, kDownArrowY = kChipDownArrowY;

ArtPicture DrawArrow(bool up) {
  ArtPicture p;
  for (ButtonState state : {kNormal, kPressed, kDisabled, kHover}) {
    Canvas c(kArrowW, kArrowH);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, kArrowW - 1, kArrowH - 1, 3);
    switch (state) {
      case kNormal: c.SetGradient(0, 0, 0, kArrowH, {{0, 0x7b4bb0}, {1, kPurple}}); break;
      case kHover: c.SetGradient(0, 0, 0, kArrowH, {{0, 0x9a6ad0}, {1, kPurpleLight}}); break;
      case kPressed: c.SetGradient(0, 0, 0, kArrowH, {{0, 0x220044}, {1, 0x4a2278}}); break;
      case kDisabled: c.SetGradient(0, 0, 0, kArrowH, {{0, 0x9a9a9a}, {1, 0x707070}}); break;
    }
    cairo_fill_preserve(cr);
    c.SetColour(state == kDisabled ? 0x505050 : kGoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double cx = kArrowW / 2.0 + (state == kPressed ? 0.5 : 0), cy = kArrowH / 2.0 + (state == kPressed ? 0.5 : 0);
    const double s = up ? -1 : 1;
    cairo_move_to(cr, cx - 5, cy - 2.5 * s);
    cairo_line_to(cr, cx + 5, cy - 2.5 * s);
    cairo_line_to(cr, cx, cy + 3.5 * s);
    cairo_close_path(cr);
    c.SetColour(state == kDisabled ? 0xc8c8c8 : (state == kHover ? 0xfff6c8 : kGoldLight));
    cairo_fill(cr);
    p.Add(c.ToImage(), kArrowX, up ? kUpArrowY : kDownArrowY);
  }
  return p;
}

ArtPicture DrawDownArrow() { return DrawArrow(false); }
ArtPicture DrawUpArrow() { return DrawArrow(true); }

constexpr int32_t kEraseW = 26, kEraseH = 22;

/// The erase button: a chip with a red cross over it.
ArtPicture DrawEraseButton() {
  ArtPicture p;
  for (ButtonState state : {kNormal, kPressed, kDisabled, kHover}) {
    Canvas c(kEraseW, kEraseH);
    cairo_t* cr = c.cr();
    ChipLook look = LookOf(5);
    look.body = state == kDisabled ? 0x9a9a9a : 0xe8e2d6;
    look.spots = state == kDisabled ? 0xc0c0c0 : 0x8a8a8a;
    const double d = state == kPressed ? 1 : 0;
    ChipFace(c, look, 12 + d, 11 + d, 9.5, 1.0, 0.3, false);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 7 + d, 6 + d);
    cairo_line_to(cr, 17 + d, 16 + d);
    cairo_move_to(cr, 17 + d, 6 + d);
    cairo_line_to(cr, 7 + d, 16 + d);
    c.SetColour(state == kDisabled ? 0x6a6a6a : (state == kHover ? 0xff3040 : 0xc0141f));
    cairo_stroke(cr);
    p.Add(c.ToImage());
  }
  return p;
}

// --- plaques -------------------------------------------------------------------------------

constexpr int32_t kPlaqueW = 104, kPlaqueH = 50;
/// The plaque's brass begins this far in: the name and bank lines are centred
/// on the picture from here to its right edge, and a seat at the screen's left
/// edge hangs its plaque this far off the screen.
constexpr int32_t kPlaqueBodyX = 6;
constexpr int32_t kPlaqueBodyW = kPlaqueW - kPlaqueBodyX;

/// A brass plaque with a dark engraved field: the name plaque's look.
void PlaqueFace(Canvas& c, double x, double y, double w, double h, uint32_t field) {
  cairo_t* cr = c.cr();
  c.RoundedRect(x, y, w, h, 6);
  c.SetGradient(0, y, 0, y + h, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
  cairo_fill(cr);
  c.RoundedRect(x + 3, y + 3, w - 6, h - 6, 4);
  c.SetGradient(0, y, 0, y + h, {{0, MixColour(field, 0xffffff, 0.2)}, {1, MixColour(field, 0, 0.15)}});
  cairo_fill(cr);
  c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 6);
  c.SetColour(0x3a2404);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Two rivets.
  for (double rx : {x + 6.5, x + w - 6.5}) {
    cairo_arc(cr, rx, y + h / 2, 1.6, 0, 2 * M_PI);
    c.SetColour(kGoldDark);
    cairo_fill(cr);
  }
}

constexpr uint32_t kNameField = 0xf3ead2;
constexpr uint32_t kNetField = 0xfff7d6;

ArtPicture DrawNamePlaque() {
  ArtPicture p;
  Canvas c(kPlaqueW, kPlaqueH);
  PlaqueFace(c, kPlaqueBodyX, 0, kPlaqueBodyW, kPlaqueH, kNameField);
  p.Add(c.ToImage());
  return p;
}

/// Cel 0 is the face that carries the two lines; cels 1-7 turn the plaque over
/// its long axis, from the face edge-on and back to the name plaque.
ArtPicture DrawNetPlaque() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kNetPlaqueCels; ++cel) {
    Canvas c(kPlaqueW, kPlaqueH);
    if (cel == 0) {
      PlaqueFace(c, kPlaqueBodyX, 0, kPlaqueBodyW, kPlaqueH, kNetField);
      // A green baize band behind the result line.
      c.RoundedRect(kPlaqueBodyX + 7, 28, kPlaqueBodyW - 14, 17, 3);
      c.SetColour(kFeltLight, 0.25);
      cairo_fill(c.cr());
    } else {
      const double angle = M_PI * cel / (kNetPlaqueCels - 1);
      const double h = std::max(2.0, kPlaqueH * std::fabs(std::cos(angle)));
      PlaqueFace(c, kPlaqueBodyX, (kPlaqueH - h) / 2, kPlaqueBodyW, h, angle < M_PI / 2 ? kNetField : kNameField);
    }
    p.Add(c.ToImage());
  }
  return p;
}

constexpr int32_t kHighlightW = 174, kHighlightH = 124, kHighlightCels = 8;

/// A soft golden glow that pulses around a seat's plaque.
ArtPicture DrawPlaqueHighlight() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kHighlightCels; ++cel) {
    Canvas c(kHighlightW, kHighlightH);
    const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * cel / kHighlightCels);
    cairo_t* cr = c.cr();
    // The plaque's picture sits at (35, 55) in the glow.
    const double x = 35 + kPlaqueBodyX, y = 55;
    for (int ring = 6; ring >= 1; --ring) {
      const double grow = ring * (2.0 + pulse * 1.5);
      c.RoundedRect(x - grow, y - grow, kPlaqueBodyW + 2 * grow, kPlaqueH + 2 * grow, 8 + grow);
      c.SetColour(0xffd84a, 0.07 + 0.03 * (6 - ring) * (0.6 + 0.4 * pulse));
      cairo_fill(cr);
    }
    // Clear the plaque's own place so that its lettering stays sharp.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    c.RoundedRect(x + 1, y + 1, kPlaqueBodyW - 2, kPlaqueH - 2, 6);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    p.Add(c.ToImage());
  }
  return p;
}

constexpr int32_t kMarkerW = 26, kMarkerH = 30;

/// The seat marker: a gilt arrow pointing down at the seat whose turn it is.
ArtPicture DrawSeatMarker() {
  ArtPicture p;
  Canvas c(kMarkerW, kMarkerH);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 8, 1);
  cairo_line_to(cr, 18, 1);
  cairo_line_to(cr, 18, 15);
  cairo_line_to(cr, 25, 15);
  cairo_line_to(cr, 13, 29);
  cairo_line_to(cr, 1, 15);
  cairo_line_to(cr, 8, 15);
  cairo_close_path(cr);
  c.SetGradient(0, 0, kMarkerW, kMarkerH, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}});
  cairo_fill_preserve(cr);
  c.SetColour(0x3a2404);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  p.Add(c.ToImage(), -kMarkerW / 2, -kMarkerH);
  return p;
}

// --- sounds -------------------------------------------------------------------------------------

/// Two clay chips clacking onto a stack, with a little rattle.
PcmSound MakeChipSound() {
  SoundSynth s(22050, 0.22);
  for (double t : {0.0, 0.045, 0.07}) {
    s.Noise(t, 0.05, t == 0 ? 0.9 : 0.5, 5200, Envelope{0.0005, 0.0, 0.03});
    s.Tone(t, 0.05, 2900, 2500, t == 0 ? 0.35 : 0.2, Waveform::Sine, Envelope{0.0005, 0.0, 0.025});
    s.Tone(t, 0.04, 4700, 4300, 0.12, Waveform::Sine, Envelope{0.0005, 0.0, 0.015});
  }
  s.Normalise(0.8);
  return s.ToPcm16();
}

/// A typewriter key: the strike and the type bar's knock.
PcmSound MakeKeySound() {
  SoundSynth s(22050, 0.12);
  s.Noise(0.0, 0.02, 0.9, 7000, Envelope{0.0003, 0.0, 0.012});
  s.Tone(0.0, 0.03, 1800, 900, 0.4, Waveform::Triangle, Envelope{0.0005, 0.0, 0.02});
  s.Noise(0.035, 0.03, 0.5, 2500, Envelope{0.0005, 0.0, 0.02});
  s.Normalise(0.75);
  return s.ToPcm16();
}

constexpr ArtShape kButtonShape{1, 4, kButtonChip, kButtonChip};

const ArtEntry kBetsArt[] = {
    ArtPictureEntry(kBetChipView, "Chips stacked on the felt: three faces of each denomination, $1 first",
                    {1, kBetChipCels, kBetChipW, kBetChipH}, DrawBetChips),
    ArtPictureEntry(kChipPileView, "Chips piled beside a seat (the chosen bet)", {1, kChipPileCels, kPileChipW, kPileChipH},
                    DrawChipPile),
    ArtPictureEntry(kQuarterChipButtonView, "Chip button 25 cents", kButtonShape, DrawQuarterButton),
    ArtPictureEntry(kFirstChipButtonView + 0, "Chip button $1", kButtonShape, DrawChipButton<1>),
    ArtPictureEntry(kFirstChipButtonView + 1, "Chip button $5", kButtonShape, DrawChipButton<5>),
    ArtPictureEntry(kFirstChipButtonView + 2, "Chip button $10", kButtonShape, DrawChipButton<10>),
    ArtPictureEntry(kFirstChipButtonView + 3, "Chip button $25", kButtonShape, DrawChipButton<25>),
    ArtPictureEntry(kFirstChipButtonView + 4, "Chip button $50", kButtonShape, DrawChipButton<50>),
    ArtPictureEntry(kFirstChipButtonView + 5, "Chip button $100", kButtonShape, DrawChipButton<100>),
    ArtPictureEntry(kFirstChipButtonView + 6, "Chip button $500", kButtonShape, DrawChipButton<500>),
    ArtPictureEntry(kFirstChipButtonView + 7, "Chip button $1,000", kButtonShape, DrawChipButton<1000>),
    ArtPictureEntry(kFirstChipButtonView + 8, "Chip button $5,000", kButtonShape, DrawChipButton<5000>),
    ArtPictureEntry(kFirstChipButtonView + 9, "Chip button $10,000", kButtonShape, DrawChipButton<10000>),
    ArtPictureEntry(kFirstChipButtonView + 10, "Chip button $25,000", kButtonShape, DrawChipButton<25000>),
    ArtPictureEntry(kFirstChipButtonView + 11, "Chip button $50,000", kButtonShape, DrawChipButton<50000>),
    ArtPictureEntry(kFirstChipButtonView + 12, "Chip button $100,000", kButtonShape, DrawChipButton<100000>),
    ArtPictureEntry(kFirstChipButtonView + 13, "Chip button $500,000", kButtonShape, DrawChipButton<500000>),
    ArtPictureEntry(kFirstChipButtonView + 14, "Chip button $1,000,000", kButtonShape, DrawChipButton<1000000>),
    ArtPictureEntry(kTenMillionChipButtonView, "Chip button $10,000,000", kButtonShape, DrawChipButton<10000000>),
    ArtPictureEntry(kHundredMillionChipButtonView, "Chip button $100,000,000", kButtonShape,
                    DrawChipButton<100000000>),
    ArtPictureEntry(kChipsDownView, "Arrow: chip buttons to smaller values", {1, 4, kArrowW, kArrowH}, DrawDownArrow),
    ArtPictureEntry(kChipsUpView, "Arrow: chip buttons to larger values", {1, 4, kArrowW, kArrowH}, DrawUpArrow),
    ArtPictureEntry(kEraseBetView, "Erase Bet button: a chip crossed out", {1, 4, kEraseW, kEraseH}, DrawEraseButton),
    ArtPictureEntry(kNamePlaqueView, "Name plaque under a seat: brass with a cream field", {1, 1, kPlaqueW, kPlaqueH},
                    DrawNamePlaque),
    ArtPictureEntry(kPlaqueHighlightView, "Glow around the plaque of the seat to act", {1, kHighlightCels, kHighlightW, kHighlightH},
                    DrawPlaqueHighlight),
    ArtPictureEntry(kNetPlaqueView, "Net result plaque: its face, then the plaque turning", {1, kNetPlaqueCels, kPlaqueW, kPlaqueH},
                    DrawNetPlaque),
    ArtPictureEntry(kSeatMarkerView, "Seat marker: gilt arrow over the seat", {1, 1, kMarkerW, kMarkerH}, DrawSeatMarker),
    ArtSoundEntry(kChipSound, "Chips placed on a bet", MakeChipSound),
    ArtSoundEntry(kKeySound, "Typewriter key on the credit card", MakeKeySound),
};

}  // namespace

ART_CATALOGUE(bets, kBetsArt);
