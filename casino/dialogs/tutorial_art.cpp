// Art catalogue of the tutorial panel: the folded "Tutorial" tab and the
// unfolded panel in eight heights, one for each number of tips listed, each
// with its soft shadow.

#include <cmath>

#include "casino/dialogs/TutorialArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;
using namespace tutorial;

constexpr int32_t kBodyWidth = kPanelWidth - kShadowMargin;
/// The shadow falls this far right of and below the body and fades over
/// `kShadowSoftness` pixels.
constexpr double kShadowOffset = 4;
constexpr double kShadowSoftness = 6;
/// The sunken lists: the two main topics, and the tips under the header.
constexpr int32_t kListLeft = 8;
constexpr int32_t kMainListTop = 66, kMainListBottom = 98;
constexpr int32_t kTipsListTop = 141;
constexpr int32_t kGrooveY = 123;
constexpr uint32_t kListFace = 0xe9e6ee;
constexpr int32_t kCloseBoxSize = 14;
constexpr double kChipX = 111, kChipY = 53, kChipRadius = 9;

/// A soft shadow of the body: rounded rectangles of falling opacity.
void Shadow(Canvas& c, int32_t bodyW, int32_t bodyH) {
  cairo_t* cr = c.cr();
  for (int32_t i = static_cast<int32_t>(kShadowSoftness); i >= 0; --i) {
    const double grow = i;
    const double alpha = 0.05 + 0.06 * (kShadowSoftness - i) / kShadowSoftness;
    c.SetColour(0x000000, alpha);
    c.RoundedRect(kShadowOffset - grow / 2, kShadowOffset - grow / 2, bodyW + grow, bodyH + grow, 4 + grow);
    cairo_fill(cr);
  }
}

/// A sunken list field: a lighter face with an etched frame.
void ListField(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.FillPixels(x, y, w, h, kListFace);
  c.SetGradient(0, y, 0, y + h, {{0.0, 0x000000, 0.06}, {0.3, 0x000000, 0.0}});
  c.Rect(x, y, w, h);
  cairo_fill(c.cr());
  c.Bevel(x, y, w, h, 1, kShadow, kHighlight);
}

/// A small gilt diamond, the bullet of a tip.
void Diamond(Canvas& c, double cx, double cy) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, cx, cy - 3.5);
  cairo_line_to(cr, cx + 2.5, cy);
  cairo_line_to(cr, cx, cy + 3.5);
  cairo_line_to(cr, cx - 2.5, cy);
  cairo_close_path(cr);
  c.SetGradient(cx, cy - 3.5, cx, cy + 3.5, {{0.0, kGoldLight}, {0.5, kGold}, {1.0, kGoldDark}});
  cairo_fill_preserve(cr);
  c.SetColour(kGoldDark, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

/// The face of the close box, which shows through the button's picture.
void CloseBoxFace(Canvas& c) {
  c.FillPixels(kCloseBoxX + 1, kCloseBoxY + 1, kCloseBoxSize - 2, kCloseBoxSize - 2, kFace);
  c.SetGradient(0, kCloseBoxY, 0, kCloseBoxY + kCloseBoxSize, {{0.0, 0xffffff, 0.35}, {1.0, 0x000000, 0.08}});
  c.Rect(kCloseBoxX + 1, kCloseBoxY + 1, kCloseBoxSize - 2, kCloseBoxSize - 2);
  cairo_fill(c.cr());
}

/// The body of cel `cel`, drawn into its own canvas.
void DrawBody(Canvas& body, int32_t cel) {
  DrawDialogPanel(body, true, kTitleStripHeight);
  CloseBoxFace(body);
  if (cel == 0) return;
  // A chip beside the Hint button's place.
  DrawChip(body, kChipX, kChipY, kChipRadius, kChipRed);
  ListField(body, kListLeft, kMainListTop, kBodyWidth - 2 * kListLeft, kMainListBottom - kMainListTop);
  if (cel == 1) return;
  const int32_t tips = cel - 1;
  // An etched groove above the header.
  body.FillPixels(kListLeft, kGrooveY, kBodyWidth - 2 * kListLeft, 1, kShadow);
  body.FillPixels(kListLeft, kGrooveY + 1, kBodyWidth - 2 * kListLeft, 1, kHighlight);
  ListField(body, kListLeft, kTipsListTop, kBodyWidth - 2 * kListLeft, tips * kTipRowHeight + 5);
  for (int32_t i = 0; i < tips; ++i) Diamond(body, 17.5, kTipFirstRowY + i * kTipRowHeight + 7.5);
}

RgbaImage DrawCel(int32_t cel) {
  const int32_t height = PanelCelHeight(cel);
  const int32_t bodyH = height - kShadowMargin;
  Canvas c(kPanelWidth, height);
  Shadow(c, kBodyWidth, bodyH);
  Canvas body(kBodyWidth, bodyH);
  DrawBody(body, cel);
  cairo_set_source_surface(c.cr(), cairo_get_target(body.cr()), 0, 0);
  cairo_paint(c.cr());
  return c.ToImage();
}

ArtPicture DrawPanel() {
  ArtPicture p;
  for (int32_t cel = 0; cel < kPanelCels; ++cel) p.Add(DrawCel(cel));
  return p;
}

const ArtEntry kTutorialArt[] = {
    ArtPictureEntry(kPanelPicture, "Tutorial panel: the folded tab, then unfolded with 0 to 7 tips",
                    {1, kPanelCels, 0, 0}, DrawPanel),
};

}  // namespace

ART_CATALOGUE(tutorial, kTutorialArt);
