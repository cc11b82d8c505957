// Art catalogue of the pai gow cards: the 53-card deck with its joker and the
// back, lying flat (one picture for every place) and in perspective (one
// picture per place, each card leaning the way it lies before that place and
// carrying the place's table position in its cel offset). Each picture holds
// 54 cels: suit x 13 + rank - 1 with the ace first, the joker in cel 52 and
// the back in cel 53.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "games/paigow/PaigowResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kCw = paigow::kFlatCardWidth;
constexpr int32_t kCh = paigow::kFlatCardHeight;
constexpr uint32_t kRed = 0xc8141e;
constexpr uint32_t kBlack = 0x141414;
// Indexed by rank from 0, so "10" is at 9 and the court cards are at 10 to 12.
const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Draws in the colour the caller has set. The winding rule keeps overlapping parts of a suit's
// outline solid, and the restore puts back the caller's fill rule and origin.
void Suit(cairo_t* cr, int32_t suit, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_new_path(cr);
  SuitPath(cr, suit, size);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Blank(Canvas& c) {
  cairo_t* cr = c.cr();
  // The half-pixel inset lets the one-pixel outline cover whole pixels at the card's edge instead
  // of blurring over two. The fill keeps the path so that the stroke follows the same shape.
  c.RoundedRect(0.5, 0.5, kCw - 1, kCh - 1, 3.5);
  c.SetGradient(0, 0, kCw, kCh, {{0, 0xffffff}, {1, 0xeeeae0}});
  cairo_fill_preserve(cr);
  c.SetColour(0x505050, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Corner(Canvas& c, const char* rank, int32_t suit, uint32_t ink) {
  cairo_t* cr = c.cr();
  c.SetColour(ink);
  cairo_new_path(cr);
  // The rank is centred on x = 8, above the suit: a text 12 wide starts at 2. The suit below takes
  // the same ink, and a negative suit leaves it out.
  const double w = Canvas::TextWidth(kSansBold, 10, rank);
  c.TextPath(kSansBold, 10, 8 - w / 2, 11, rank);
  cairo_fill(cr);
  if (suit >= 0) Suit(cr, suit, 8, 17, 7);
}

void Back(Canvas& c) {
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, kCw - 1, kCh - 1, 3.5);
  c.SetColour(0xf6f2e8);
  cairo_fill(cr);
  c.RoundedRect(3, 3, kCw - 6, kCh - 6, 2);
  c.SetGradient(0, 0, 0, kCh, {{0, 0x9a1424}, {1, 0x5e0a16}});
  cairo_fill(cr);
  cairo_save(cr);
  // The lattice is clipped to the inner panel; its lines would otherwise run over the pale border.
  c.RoundedRect(3, 3, kCw - 6, kCh - 6, 2);
  cairo_clip(cr);
  c.SetColour(0xe8c070, 0.45);
  cairo_set_line_width(cr, 0.8);
  // The lines start a card's height left of the card because each slants across by that much on
  // its way down; starting at 0 would leave a corner bare of one slant.
  for (int32_t k = -kCh; k < kCw + kCh; k += 5) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + kCh, kCh);
    cairo_move_to(cr, k + kCh, 0);
    cairo_line_to(cr, k, kCh);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_arc(cr, kCw / 2.0, kCh / 2.0, 8, 0, 2 * kPi);
  c.SetColour(0x5e0a16);
  cairo_fill_preserve(cr);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  c.SetColour(kGoldLight);
  Suit(cr, kSuitSpades, kCw / 2.0, kCh / 2.0, 8);
  c.RoundedRect(0.5, 0.5, kCw - 1, kCh - 1, 3.5);
  c.SetColour(0x505050, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Joker(Canvas& c) {
  cairo_t* cr = c.cr();
  Blank(c);
  // A jester's star in red, blue and gold.
  const double cx = kCw / 2.0 + 3, cy = kCh / 2.0 + 4;
  static constexpr uint32_t kPoints[5] = {0xc8141e, 0x1c4fb0, 0xd9a520, 0x16803a, 0x6a1a8a};
  for (int32_t k = 0; k < 5; ++k) {
    // The first point stands straight up, as y grows downwards, and the others follow 72 degrees
    // apart: -90, -18, 54 and so on.
    const double a = -kPi / 2 + k * 2 * kPi / 5;
    cairo_move_to(cr, cx + 4 * std::cos(a - 0.7), cy + 4 * std::sin(a - 0.7));
    cairo_line_to(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a));
    cairo_line_to(cr, cx + 4 * std::cos(a + 0.7), cy + 4 * std::sin(a + 0.7));
    cairo_close_path(cr);
    c.SetColour(kPoints[k]);
    cairo_fill(cr);
    cairo_arc(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a), 1.8, 0, 2 * kPi);
    c.SetColour(kGold);
    cairo_fill(cr);
  }
  // Drawn after the points, this disc of radius 4.5 hides their inner corners, which lie at radius
  // 4.
  cairo_arc(cr, cx, cy, 4.5, 0, 2 * kPi);
  c.SetColour(0xf6e7c0);
  cairo_fill(cr);
  // "JOKER" down the corner.
  static const char* const kLetters[5] = {"J", "O", "K", "E", "R"};
  c.SetColour(kRed);
  for (int32_t k = 0; k < 5; ++k) {
    cairo_new_path(cr);
    const double w = Canvas::TextWidth(kSansBold, 7, kLetters[k]);
    // Each letter is centred on x = 6, with baselines at 9, 16.5, 24, 31.5 and 39.
    c.TextPath(kSansBold, 7, 6 - w / 2, 9 + k * 7.5, kLetters[k]);
    cairo_fill(cr);
  }
}

void Face(Canvas& c, int32_t rank, int32_t suit) {
  cairo_t* cr = c.cr();
  const uint32_t ink = suit == kSuitDiamonds || suit == kSuitHearts ? kRed : kBlack;
  Blank(c);
  Corner(c, kRanks[rank], suit, ink);
  // Ranks 10 to 12 are the jack, queen and king; the ten is rank 9 and takes the plain layout
  // below.
  if (rank >= 10) {
    // A court card: a framed panel with the letter crowned and the suit.
    c.RoundedRect(13, 6, kCw - 18, kCh - 12, 2);
    c.SetGradient(0, 6, 0, kCh - 6, {{0, 0xfbefc8}, {1, 0xe9cf88}});
    cairo_fill_preserve(cr);
    c.SetColour(ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The panel starts at 13 and is kCw - 18 wide, so this is its middle, on which the crown,
    // letter and suit are all centred.
    const double mid = 13 + (kCw - 18) / 2.0;
    c.SetColour(kGold);
    cairo_move_to(cr, mid - 7, 17);
    cairo_line_to(cr, mid - 7, 11);
    cairo_line_to(cr, mid - 3.5, 14);
    cairo_line_to(cr, mid, 9);
    cairo_line_to(cr, mid + 3.5, 14);
    cairo_line_to(cr, mid + 7, 11);
    cairo_line_to(cr, mid + 7, 17);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDark);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    const double w = Canvas::TextWidth(kSerifBold, 18, kRanks[rank]);
    c.TextPath(kSerifBold, 18, mid - w / 2, 36, kRanks[rank]);
    c.SetColour(ink);
    cairo_fill(cr);
    Suit(cr, suit, mid, 43, 8);
    return;
  }
  c.SetColour(ink);
  // The ace has a larger suit and no second rank at the foot.
  const double big = rank == 0 ? 20 : 14;
  Suit(cr, suit, kCw / 2.0 + 4, kCh / 2.0 + 2, big);
  if (rank > 0) {
    // The pips' count, small, above and below the centre suit.
    cairo_new_path(cr);
    const double w = Canvas::TextWidth(kSansBold, 9, kRanks[rank]);
    c.TextPath(kSansBold, 9, kCw / 2.0 + 4 - w / 2, kCh - 6, kRanks[rank]);
    cairo_fill(cr);
  }
}

// The back and the joker must be tested first, since cels 52 and 53 would divide to a fifth suit.
// For the rest, cel 23 gives suit 1 and rank 10, a jack.
RgbaImage CardImage(int32_t cel) {
  Canvas c(kCw, kCh);
  if (cel == paigow::kBackCel) {
    Back(c);
  } else if (cel == paigow::kJokerCel) {
    Joker(c);
  } else {
    Face(c, cel % 13, cel / 13);
  }
  return c.ToImage();
}

ArtPicture DrawFlat() {
  ArtPicture p;
  for (int32_t cel = 0; cel < paigow::kCardCels; ++cel) p.Add(CardImage(cel));
  return p;
}

/// How the cards lie before each place: a lean (radians) and a foreshortening.
struct Lie {
  // Applied as a sideways shear, not a turn: with 0.10, a point 40 pixels down the card moves 4
  // pixels right while the top edge stays level.
  double lean;
  // Multiplies the height: at 0.92, 40 pixels become 36.8.
  double squash;
};
// Indexed by place, with the house last. The two ends mirror each other, as do the two middle
// places, and the house's cards do not lean.
constexpr Lie kLies[5] = {{0.10, 0.92}, {0.04, 0.96}, {-0.04, 0.96}, {-0.10, 0.92}, {0.0, 0.88}};
// The canvas must hold the card with its lean and its shadow, so a stronger lean or a larger flat
// card needs more room here.
constexpr int32_t kPw = 48;
constexpr int32_t kPh = 60;

RgbaImage Warped(const RgbaImage& flat, const Lie& lie) {
  Canvas c(kPw, kPh);
  cairo_t* cr = c.cr();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, flat.width, flat.height);
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int32_t stride = cairo_image_surface_get_stride(s);
  for (int32_t y = 0; y < flat.height; ++y)
    for (int32_t x = 0; x < flat.width; ++x) {
      const uint8_t* px = flat.At(x, y);
      // Cairo's ARGB32 wants colours already multiplied by alpha, in native-endian words, while
      // the flat image is straight RGBA. A red of 200 at alpha 128 is stored as 100. Rows are
      // found by the stride, which may be wider than the pixels need.
      const uint32_t a = px[3];
      *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) =
          (a << 24) | ((px[0] * a / 255) << 16) | ((px[1] * a / 255) << 8) | (px[2] * a / 255);
    }
  // Cairo must be told that the pixels were written directly, or it may paint from stale data.
  cairo_surface_mark_dirty(s);
  // A soft shadow on the felt, then the card leaning and foreshortened.
  cairo_matrix_t m;
  // A negative lean pulls the card's foot to the left, past the canvas edge. The offset moves the
  // whole card right by that same amount, so its lowest row starts at 0 again.
  cairo_matrix_init(&m, 1, 0, lie.lean, lie.squash, lie.lean < 0 ? -lie.lean * kCh : 0, 0);
  cairo_save(cr);
  cairo_translate(cr, 3, 1);
  cairo_transform(cr, &m);
  c.RoundedRect(1.5, 2, kCw, kCh, 3.5);
  c.SetColour(0x000000, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 2, 0);
  cairo_transform(cr, &m);
  // The source is set after the transform because Cairo fixes a pattern to the coordinates in
  // force at that moment; set earlier, the card would not lean with the matrix.
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
  return c.ToImage();
}

// The place is a template argument so that each place has its own function without parameters, as
// the catalogue entries below take.
template <int Seat>
ArtPicture DrawPerspective() {
  const paigow::Anchor origin = paigow::kPerspectiveOrigins[Seat];
  ArtPicture p;
  // The same origin goes with every cel, so changing the cel turns a card over without moving it.
  for (int32_t cel = 0; cel < paigow::kCardCels; ++cel) p.Add(Warped(CardImage(cel), kLies[Seat]), origin.x, origin.y);
  return p;
}

// These sizes repeat those of the canvases in CardImage and Warped and must change with them.
constexpr ArtShape kFlatShape = {1, paigow::kCardCels, kCw, kCh};
constexpr ArtShape kPerspectiveShape = {1, paigow::kCardCels, kPw, kPh};

// In the perspective entries the picture index and the template argument must name the same place,
// because the argument chooses the origin and the lean drawn into that picture.
const ArtEntry kPaigowCardsArt[] = {
    ArtPictureEntry(paigow::kFlatCardPicture, "Pai gow cards lying flat: 52 faces, the joker, the back", kFlatShape,
                    DrawFlat),
    ArtPictureEntry(paigow::kPerspectiveCardPictures[0], "Pai gow cards in perspective at place 1 (left end)",
                    kPerspectiveShape, DrawPerspective<0>),
    ArtPictureEntry(paigow::kPerspectiveCardPictures[1], "Pai gow cards in perspective at place 2",
                    kPerspectiveShape, DrawPerspective<1>),
    ArtPictureEntry(paigow::kPerspectiveCardPictures[2], "Pai gow cards in perspective at place 3",
                    kPerspectiveShape, DrawPerspective<2>),
    ArtPictureEntry(paigow::kPerspectiveCardPictures[3], "Pai gow cards in perspective at place 4 (right end)",
                    kPerspectiveShape, DrawPerspective<3>),
    ArtPictureEntry(paigow::kPerspectiveCardPictures[4], "Pai gow cards in perspective before the house",
                    kPerspectiveShape, DrawPerspective<4>),
};

}  // namespace

ART_CATALOGUE(paigow_cards, kPaigowCardsArt);
