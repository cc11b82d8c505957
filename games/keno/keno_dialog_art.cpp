// The keno tickets dialog (games/keno/KenoResources.h): its panel with the
// printed card of the 80 numbers, the number boxes, the payout icon and the pay
// table's backgrounds, the result stamps, the Special box, the results
// browser's mark, the caret and the quick play panel.

#include <cairo.h>

#include <cmath>
#include <string>

#include "casino/dialogs/DialogArt.h"
#include "games/keno/KenoResources.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/Canvas.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace kenores;

constexpr uint32_t kTicketRed = 0xc8102e, kPaper = 0xfff6e0;
constexpr int32_t kTitleStrip = 32;

ArtPicture One(const Canvas& c, int32_t x = 0, int32_t y = 0) {
  ArtPicture p;
  p.Add(c.ToImage(), x, y);
  return p;
}

void Text(Canvas& c, const char* face, double size, double x, double y, const std::string& t, uint32_t colour,
          bool centred = false) {
  const double w = centred ? Canvas::TextWidth(face, size, t) : 0;
  c.SetColour(colour);
  c.TextPath(face, size, x - w / 2, y, t);
  cairo_fill(c.cr());
}

void Field(Canvas& c, const CardField& f) {
  c.FillPixels(f.x, f.y, f.w, f.h, 0xffffff);
  c.Bevel(f.x - 1, f.y - 1, f.w + 2, f.h + 2, 1, house::kShadow, house::kHighlight);
}

/// A field's small label: its baseline kFieldLabelGap pixels over the bevel.
void FieldLabel(Canvas& c, const CardField& f, double x, const char* label) {
  Text(c, house::kSansBold, 7, x, f.y - 1 - kFieldLabelGap, label, house::kDark);
}

ArtPicture DrawDialog() {
  Canvas c(kDialogW, kDialogH);
  house::DrawDialogPanel(c, true, kTitleStrip);
  // The printed card: paper, the red rule round it and the blocks' labels.
  // Its top edge runs just under the games field and the Special box, right
  // above the first row of numbers.
  c.FillPixels(1, 102, 268, 232, kPaper);
  c.Bevel(0, 101, 270, 234, 1, house::kShadow, house::kHighlight);
  c.FillPixels(1, 102, 268, 2, kTicketRed);
  c.FillPixels(1, 331, 268, 3, kTicketRed);
  Text(c, house::kSansBold, 9, 8, 218, "GAME No.", kTicketRed);
  // The fields above the card, each label in the gap over its field: the
  // fields hug their figures so the labels stand clear of the title strip,
  // of the field above and of their own field's edge.
  FieldLabel(c, kPersonField, kPersonField.x + 2, "PLAYER");
  Field(c, kPersonField);
  FieldLabel(c, kPriceField, kPriceField.x + 2, "PRICE");
  Field(c, kPriceField);
  FieldLabel(c, kGamesField, kGamesField.x + 2, "GAMES");
  Field(c, kGamesField);
  // The cost has no field: its label on the games label's line.
  FieldLabel(c, kGamesField, kPriceField.x + 2, "COST");
  Text(c, house::kSansBold, 9, 8, 52, "SPOTS", kTicketRed);
  // The right column: the ticket's figures and the help line.
  Field(c, {304, 44, 190, 66});
  Field(c, {306, 223, 182, 76});
  return One(c);
}

/// Box n of the card: its number printed in a red square.
ArtPicture DrawNumberBoxes() {
  ArtPicture p;
  for (int32_t n = 1; n <= 80; ++n) {
    Canvas c(kCardBoxW, kCardBoxH);
    c.SetColour(kPaper);
    c.Rect(0, 0, kCardBoxW, kCardBoxH);
    cairo_fill(c.cr());
    c.SetColour(kTicketRed);
    cairo_set_line_width(c.cr(), 1);
    c.Rect(0.5, 0.5, kCardBoxW - 1, kCardBoxH - 1);
    cairo_stroke(c.cr());
    Text(c, house::kSansBold, 11, kCardBoxW / 2.0, 16, std::to_string(n), kTicketRed, true);
    p.Add(c.ToImage(), CardX(n), CardY(n));
  }
  return p;
}

/// The payout icon: a gold coin with the dollar sign, four button cels.
ArtPicture DrawPayoutIcon() {
  ArtPicture p;
  for (int32_t state = 0; state < 4; ++state) {
    Canvas c(32, 32);
    house::DrawCastShadow(c, 16, 16, 13, 13, 0.6);
    house::SetLitRadial(c, 15, 15, 14, state == 2 ? 0x909090 : house::kGold);
    cairo_arc(c.cr(), 15, 15, 14, 0, 2 * M_PI);
    cairo_fill(c.cr());
    c.SetColour(house::kGoldDark);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_arc(c.cr(), 15, 15, 11, 0, 2 * M_PI);
    cairo_stroke(c.cr());
    Text(c, house::kSerifBold, 17, 15, 21, "$", 0x402808, true);
    house::DrawGlint(c, 9, 8, 2);
    p.Add(c.ToImage());
  }
  return p;
}

template <int32_t Height>
ArtPicture DrawPayoutBackground() {
  Canvas c(kPayoutW, Height);
  house::SetLitGradient(c, 0, 0, kPayoutW, Height, 0x18243a);
  c.RoundedRect(0, 0, kPayoutW, Height, 5);
  cairo_fill(c.cr());
  c.SetColour(house::kGold);
  cairo_set_line_width(c.cr(), 2);
  c.RoundedRect(1, 1, kPayoutW - 2, Height - 2, 5);
  cairo_stroke(c.cr());
  for (int32_t y = 30; y + 15 <= Height - 4; y += 30) c.FillPixels(6, y, kPayoutW - 12, 15, 0xffffff, 0.05);
  return One(c);
}

ArtPicture DrawPayoutHeader() {
  Canvas c(kPayoutW, 30);
  c.FillPixels(6, 29, kPayoutW - 12, 1, house::kGold);
  return One(c);
}

/// The region kinds over the dialog's card: Top/Bottom, Left/Right, The Edge.
ArtPicture DrawSpecialKinds() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 3; ++cel) {
    Canvas c(270, 240);
    cairo_translate(c.cr(), 0, -98);
    for (int32_t n = 1; n <= 80; ++n) {
      const int32_t col = (n - 1) % 10, row = (n - 1) / 10;
      const bool in = cel == 0 ? n <= 40 : cel == 1 ? (col <= 4) : (row == 0 || row == 7 || col == 0 || col == 9);
      if (!in) continue;
      c.SetColour(0x1a8a3a, 0.35);
      c.Rect(CardX(n), CardY(n), kCardBoxW, kCardBoxH);
      cairo_fill(c.cr());
    }
    p.Add(c.ToImage(), 0, 98);
  }
  return p;
}

ArtPicture DrawCaret() {
  Canvas c(2, 20);
  c.FillPixels(0, 0, 2, 20, 0x101010);
  return One(c);
}

/// A rubber stamp across the card.
template <bool Won>
ArtPicture DrawStamp() {
  Canvas c(230, 100);
  cairo_translate(c.cr(), 115, 50);
  cairo_rotate(c.cr(), -0.22);
  const uint32_t ink = Won ? 0x1a8a3a : 0x8a1020;
  c.SetColour(ink, 0.75);
  cairo_set_line_width(c.cr(), 4);
  c.RoundedRect(-96, -26, 192, 52, 8);
  cairo_stroke(c.cr());
  const char* word = Won ? "WINNER" : "NO WIN";
  const double w = Canvas::TextWidth(house::kSerifBold, 34, word);
  c.SetColour(ink, 0.75);
  c.TextPath(house::kSerifBold, 34, -w / 2, 12, word);
  cairo_fill(c.cr());
  return One(c);
}

/// The Special box: four unchecked cels, then four checked.
ArtPicture DrawSpecialBox() {
  ArtPicture p;
  for (int32_t cel = 0; cel < 8; ++cel) {
    const int32_t state = cel % 4;
    // 13 high in its 14 by 14 cel: the bottom row stays clear of the card's edge.
    Canvas c(14, 14);
    c.FillPixels(0, 0, 14, 13, state == 2 ? house::kFace : 0xffffff);
    c.Bevel(0, 0, 14, 13, 2, house::kShadow, house::kHighlight);
    if (cel >= 4) {
      c.SetColour(state == 2 ? 0x808080 : 0x1a8a3a);
      cairo_set_line_width(c.cr(), 2.2);
      cairo_move_to(c.cr(), 3, 7);
      cairo_line_to(c.cr(), 6, 10.5);
      cairo_line_to(c.cr(), 11, 3.5);
      cairo_stroke(c.cr());
    }
    p.Add(c.ToImage());
  }
  return p;
}

ArtPicture DrawBrowserMark() {
  Canvas c(kCardBoxW, kCardBoxH);
  c.SetColour(0x1a4ab0, 0.85);
  cairo_set_line_width(c.cr(), 2.5);
  cairo_arc(c.cr(), kCardBoxW / 2.0, kCardBoxH / 2.0, kCardBoxW / 2.0 - 2, 0, 2 * M_PI);
  cairo_stroke(c.cr());
  return One(c);
}

ArtPicture DrawQuickPlay() {
  Canvas c(kQuickPlayW, kQuickPlayH);
  house::DrawDialogPanel(c, true, 28);
  c.FillPixels(14, 54, 147, 14, 0xffffff);
  c.Bevel(13, 53, 149, 16, 1, house::kShadow, house::kHighlight);
  return One(c);
}

const ArtEntry kKenoDialogArt[] = {
    ArtPictureEntry(kKenoTicketsPicture, "Keno tickets dialog: panel with the printed card", {1, 1, kDialogW, kDialogH},
                    DrawDialog),
    ArtPictureEntry(kNumberBoxView, "Keno tickets dialog: the card's 80 number boxes", {1, 80, kCardBoxW, kCardBoxH},
                    DrawNumberBoxes),
    ArtPictureEntry(kPayoutIconView, "Keno tickets dialog: the payout icon", {1, 4, 32, 32}, DrawPayoutIcon),
    ArtPictureEntry(kPayoutLargeView, "Keno pay table: 21 rows", {1, 1, kPayoutW, 356}, DrawPayoutBackground<356>),
    ArtPictureEntry(kPayoutMediumView, "Keno pay table: up to 9 rows", {1, 1, kPayoutW, 176},
                    DrawPayoutBackground<176>),
    ArtPictureEntry(kPayoutSmallView, "Keno pay table: up to 5 rows", {1, 1, kPayoutW, 116}, DrawPayoutBackground<116>),
    ArtPictureEntry(kPayoutHeaderView, "Keno pay table: the rule under its title", {1, 1, kPayoutW, 30}, DrawPayoutHeader),
    ArtPictureEntry(kSpecialKindView, "Keno tickets dialog: Top/Bottom, Left/Right and The Edge", {1, 3, 270, 240},
                    DrawSpecialKinds),
    ArtPictureEntry(kCaretView, "Keno tickets dialog: the games box's caret", {1, 1, 2, 20}, DrawCaret),
    ArtPictureEntry(kLostStampView, "Keno tickets dialog: the no-win stamp", {1, 1, 230, 100}, DrawStamp<false>),
    ArtPictureEntry(kWonStampView, "Keno tickets dialog: the winner stamp", {1, 1, 230, 100}, DrawStamp<true>),
    ArtPictureEntry(kSpecialBoxView, "Keno tickets dialog: the Special check box", {1, 8, 14, 14}, DrawSpecialBox),
    ArtPictureEntry(kBrowserMarkView, "Keno tickets dialog: a drawn number's ring", {1, 1, kCardBoxW, kCardBoxH},
                    DrawBrowserMark),
    ArtPictureEntry(kQuickPlayPicture, "Keno quick play: panel with the progress well",
                    {1, 1, kQuickPlayW, kQuickPlayH}, DrawQuickPlay),
};

}  // namespace

ART_CATALOGUE(keno_dialog, kKenoDialogArt);
