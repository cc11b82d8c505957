// Art catalogue of the gambler statistics pop-up: a small panel with the
// purple name strip of the house dialogs, a cream ledger of four ruled rows
// (labels right of a faint column rule, figures left of it) and two chips in
// the corner beside it. The credit card shown in the strip's right end is the
// Players tab's small card.

#include "casino/dialogs/GamblerStatsArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr uint32_t kLedger = 0xf6f0de;
constexpr uint32_t kLedgerRule = 0xd8ccaa;
constexpr int32_t kRowPitch = 12;
constexpr int32_t kFirstRule = 42;
constexpr int32_t kRules = 3;
/// Between the labels (right-aligned to x 65) and the figures (from x 69).
constexpr int32_t kColumnRuleX = 67;

ArtPicture DrawGamblerStats() {
  constexpr int32_t w = kGamblerStatsWidth, h = kGamblerStatsHeight;
  constexpr int32_t lx = kGamblerStatsLedgerX, ly = kGamblerStatsLedgerY;
  constexpr int32_t lw = kGamblerStatsLedgerWidth, lh = kGamblerStatsLedgerHeight;
  Canvas c(w, h);
  DrawDialogPanel(c, true, kGamblerStatsStripHeight);
  cairo_t* cr = c.cr();
  // The ledger, sunken into the face.
  c.SetGradient(0, ly, 0, ly + lh, {{0, 0xfbf8ee}, {1, kLedger}});
  c.Rect(lx, ly, lw, lh);
  cairo_fill(cr);
  c.Bevel(lx - 1, ly - 1, lw + 2, lh + 2, 1, kShadow, kHighlight);
  for (int32_t i = 0; i < kRules; ++i) c.FillPixels(lx + 3, kFirstRule + i * kRowPitch, lw - 6, 1, kLedgerRule);
  c.FillPixels(kColumnRuleX, ly + 2, 1, lh - 4, kLedgerRule, 0.8);
  // Two chips beside the ledger, one resting on the other.
  const double cx = lx + lw + (w - 3 - lx - lw) / 2.0;
  DrawChip(c, cx, ly + lh - 27, 7, 0x1a1a1a);
  DrawChip(c, cx, ly + lh - 11, 7, kChipRed);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kStatsArt[] = {
    ArtPictureEntry(kGamblerStatsPicture, "Statistics pop-up: name strip, four-row ledger and two chips",
                    {1, 1, kGamblerStatsWidth, kGamblerStatsHeight}, DrawGamblerStats),
};

}  // namespace

ART_CATALOGUE(stats, kStatsArt);
