// Art catalogue of internet play: the waiting panel, a house dialog panel with
// the purple strip, a felt face ringed by a gilt rule, and a stack of chips
// at each end of the strip.

#include "net/NetArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

ArtPicture DrawWaitingPanel() {
  constexpr int32_t w = kNetWaitingPanelWidth, h = kNetWaitingPanelHeight;
  Canvas c(w, h);
  DrawDialogPanel(c, true, kNetWaitingPanelStrip);
  cairo_t* cr = c.cr();
  // The face: table felt, sunken, with a gilt rule inside its edge.
  constexpr int32_t fx = 14, fy = kNetWaitingPanelStrip + 12, fw = w - 28, fh = h - kNetWaitingPanelStrip - 26;
  c.SetGradient(0, fy, 0, fy + fh, {{0, 0x246b45}, {1, 0x0f3a24}});
  c.Rect(fx, fy, fw, fh);
  cairo_fill(cr);
  c.Bevel(fx - 1, fy - 1, fw + 2, fh + 2, 1, kShadow, kHighlight);
  c.RoundedRect(fx + 4.5, fy + 4.5, fw - 9, fh - 9, 3);
  c.SetColour(kGold, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Chips stacked at the strip's two ends.
  for (int32_t side = 0; side < 2; ++side) {
    const double cx = side == 0 ? 22 : w - 22;
    DrawChip(c, cx, kNetWaitingPanelStrip / 2.0 + 1, 7, side == 0 ? kChipRed : 0x1a1a1a);
  }
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawSalon() {
  constexpr int32_t w = 640, h = 480;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  c.Rect(0, 0, w, h);
  c.SetRadial(w / 2.0, h / 2.0, 430, {{0, 0x23306a}, {0.6, 0x111a40}, {1, 0x060a1c}});
  cairo_fill(cr);
  // A diamond lattice in the velvet, faint, and a gilt rule under the title.
  cairo_set_line_width(cr, 1);
  for (int32_t k = -h; k < w + h; k += 32) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + h, h);
    cairo_move_to(cr, k + h, 0);
    cairo_line_to(cr, k, h);
  }
  c.SetColour(0x8fa2e8, 0.06);
  cairo_stroke(cr);
  house::DrawGildedText(c, kSerifBoldItalic, 40, w / 2.0, 70, "Tavlo Internet Casino", true, 2);
  c.FillPixels(150, 88, w - 300, 1, kGold, 0.8);
  c.FillPixels(190, 92, w - 380, 1, kGold, 0.5);
  // Chips along the foot of the room, clear of the menu bar's corner.
  for (int32_t k = 0; k < 5; ++k) DrawChip(c, 300 + k * 70, 440, 15, k % 2 ? kChipRed : 0x1d4fb8);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kNetArt[] = {
    ArtPictureEntry(kNetRoomPicture, "Internet salon: blue velvet lattice, gilt title, a row of chips", {1, 1, 640, 480},
                    DrawSalon),
    ArtPictureEntry(kNetWaitingPanelPicture, "Network waiting panel: purple strip, felt face with a gilt rule, chips",
                    {1, 1, kNetWaitingPanelWidth, kNetWaitingPanelHeight}, DrawWaitingPanel),
};

}  // namespace

ART_CATALOGUE(net, kNetArt);
