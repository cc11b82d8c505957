// Art catalogue of the sign-in dialog: its panel, the sunken field of the
// player list, the frames of the entry boxes and the gilt frame of the picture.

#include "players/PlayerArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

/// A groove engraved into the panel: a dark line with a light one under it.
void Groove(Canvas& c, int32_t x, int32_t y, int32_t w) {
  c.FillPixels(x, y, w, 1, kShadow);
  c.FillPixels(x, y + 1, w, 1, kHighlight);
}

/// A recessed area of the panel, a shade darker than the face.
void Recess(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.FillPixels(x, y, w, h, 0xd2d2d6);
  c.Bevel(x, y, w, h, 1, kShadow, kHighlight);
}

ArtPicture DrawSignInPanel() {
  Canvas c(kSignInWidth, kSignInHeight);
  DrawDialogPanel(c, true, kSignInDragHeight);
  // A thin gilt rule under the title strip and a groove above the closing buttons.
  c.FillPixels(4, kSignInDragHeight, kSignInWidth - 8, 1, kGold);
  Groove(c, 228, 332, 184);
  // The recess of the starting bankroll, right of the card.
  Recess(c, kBankrollRecessLeft, kBankrollRecessTop, kBankrollRecessWidth, kBankrollRecessHeight);
  // A soft shadow under the credit card.
  for (int32_t i = 3; i >= 1; --i) {
    c.RoundedRect(kCardLeft + 1 + i, kCardTop + 1 + i, kCardWidth, kCardHeight, 9);
    c.SetColour(0x000000, 0.10);
    cairo_fill(c.cr());
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawListField() {
  Canvas c(kPlayerListWidth, kPlayerListHeight);
  DrawSunkenField(c, true);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawEntryFrame() {
  Canvas c(kEntryFrameWidth, kEntryFrameHeight);
  DrawSunkenField(c, false);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawPictureFrame() {
  const int32_t w = kPictureFrameWidth, h = kPictureFrameHeight;
  Canvas c(w, h);
  // A gilt moulding with a dark velvet mat; the portrait covers the mat's middle.
  c.RoundedRect(0, 0, w, h, 5);
  c.SetGradient(0, 0, w, h, {{0, kGoldLight}, {0.35, kGold}, {0.7, kGoldDark}, {1, kGold}});
  cairo_fill(c.cr());
  c.RoundedRect(0.5, 0.5, w - 1, h - 1, 5);
  c.SetColour(0x4a3004);
  cairo_set_line_width(c.cr(), 1);
  cairo_stroke(c.cr());
  c.Rect(5, 4, w - 10, h - 8);
  c.SetGradient(0, 4, 0, h - 4, {{0, 0x2a0a3a}, {1, 0x14041e}});
  cairo_fill(c.cr());
  c.Frame(5, 4, w - 10, h - 8, 0x6a4a10);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kPlayersArt[] = {
    ArtPictureEntry(kSignInPicture, "Sign-in dialog: panel with a velvet tray for the card",
                    {1, 1, kSignInWidth, kSignInHeight}, DrawSignInPanel),
    ArtPictureEntry(kSignInListPicture, "Sign-in dialog: sunken white field of the player list",
                    {1, 1, kPlayerListWidth, kPlayerListHeight}, DrawListField),
    ArtPictureEntry(kEntryFramePicture, "Sign-in dialog: frame of the name and bank boxes",
                    {1, 1, kEntryFrameWidth, kEntryFrameHeight}, DrawEntryFrame),
    ArtPictureEntry(kPictureFramePicture, "Sign-in dialog: gilt frame of the player's picture",
                    {1, 1, kPictureFrameWidth, kPictureFrameHeight}, DrawPictureFrame),
};

}  // namespace

ART_CATALOGUE(players, kPlayersArt);
