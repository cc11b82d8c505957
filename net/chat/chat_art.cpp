// Art catalogue of the chat: the window's title frame, rows and input strip
// (a deep aubergine panel trimmed in gold, lit from the upper left), the seat
// balloons (glossy wine-red bubbles with a gilt rim, one cel per tail
// direction, and the poker seats' smaller one), and the gilt frame round the
// player's picture in the internet preferences.

#include <cmath>

#include "net/chat/ChatArt.h"
#include "tools/data/ArtCatalogue.h"
#include "tools/data/HouseStyle.h"

namespace {

using namespace house;

constexpr uint32_t kPanel = 0x2a1440;   // aubergine
constexpr uint32_t kBubble = 0x6a1228;  // wine

/// The window's side rails: gold, lit on the left.
void DrawRails(Canvas& c, int32_t h) {
  c.FillPixels(0, 0, 1, h, kGoldDark);
  c.FillPixels(1, 0, 1, h, kGoldLight, 0.8);
  c.FillPixels(c.Width() - 2, 0, 1, h, kGold);
  c.FillPixels(c.Width() - 1, 0, 1, h, kGoldDark);
}

ArtPicture DrawFrame() {
  constexpr int32_t w = kChatWidth, h = kChatFrameHeight;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, 0.5, w - 1, h + 8, 7);
  SetLitGradient(c, 0, 0, w, h, kPanel);
  cairo_fill_preserve(cr);
  DrawShine(c, 2);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The grip: three gilt ridges at each end, and the title between them.
  for (int32_t k = 0; k < 3; ++k) {
    c.FillPixels(12, 7 + 4 * k, 26, 1, kGoldLight, 0.55);
    c.FillPixels(w - 38, 7 + 4 * k, 26, 1, kGoldLight, 0.55);
  }
  DrawCentredText(c, kSansBold, 13, w / 2.0, 17, "Table Chat", kGoldLight, 1.5, kShadeTone);
  c.FillPixels(6, h - 2, w - 12, 1, kGoldDark, 0.9);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawRow() {
  constexpr int32_t w = kChatWidth, h = kChatRowHeight;
  Canvas c(w, h);
  c.SetGradient(0, 0, w, 0, {{0, RampOf(kPanel).lit}, {0.5, kPanel}, {1, RampOf(kPanel).shade}});
  c.Rect(0, 0, w, h);
  cairo_fill(c.cr());
  // A faint rule between the lines.
  c.FillPixels(8, h - 1, w - 16, 1, RampOf(kPanel).deep, 0.8);
  DrawRails(c, h);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

ArtPicture DrawBottom() {
  constexpr int32_t w = kChatWidth, h = kChatBottomHeight;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  c.RoundedRect(0.5, -8.5, w - 1, h + 8, 7);
  SetLitGradient(c, 0, 0, w, h, kPanel);
  cairo_fill_preserve(cr);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The input field: sunken, darker, ringed by a thin gold line.
  c.RoundedRect(6.5, 3.5, w - 13, h - 8, 3);
  c.SetGradient(0, 3, 0, h - 4, {{0, RampOf(kPanel).deep}, {1, kShadeTone}});
  cairo_fill_preserve(cr);
  c.SetColour(kGoldDark, 0.9);
  cairo_stroke(cr);
  c.FillPixels(8, 4, w - 16, 1, kShadeTone, 0.8);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

/// A bubble round the text box of `style`, its tail ending at (tipX, tipY).
RgbaImage DrawBubble(int32_t width, int32_t height, int32_t style, double tipX, double tipY) {
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  const ChatBalloonOffset& o = kChatBalloonOffsets[style];
  const double bx = o.dx - 12, by = o.dy - kChatBalloonTextRaise - 10;
  const double bw = kChatBalloonTextWidth + 24, bh = kChatBalloonTextHeight + 20;
  const double cx = bx + bw / 2, cy = by + bh / 2;
  // The tail leaves the body at two points either side of the line to the tip.
  const double ax = tipX - cx, ay = tipY - cy;
  const double len = std::sqrt(ax * ax + ay * ay);
  const double nx = -ay / len, ny = ax / len;
  const double baseX = cx + ax * 0.25, baseY = cy + ay * 0.25;
  // The body and its tail, each its own closed shape (filled one by one, so
  // that where they overlap stays filled).
  auto fillShape = [&](double dx, double dy) {
    cairo_new_path(cr);
    c.RoundedRect(bx + dx, by + dy, bw, bh, 26);
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, baseX + nx * 22 + dx, baseY + ny * 16 + dy);
    cairo_line_to(cr, tipX + dx, tipY + dy);
    cairo_line_to(cr, baseX - nx * 22 + dx, baseY - ny * 16 + dy);
    cairo_close_path(cr);
    cairo_fill(cr);
  };
  auto strokeShape = [&]() {
    cairo_new_path(cr);
    c.RoundedRect(bx, by, bw, bh, 26);
    cairo_stroke(cr);
    cairo_move_to(cr, baseX + nx * 22, baseY + ny * 16);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, baseX - nx * 22, baseY - ny * 16);
    cairo_close_path(cr);
    cairo_stroke(cr);
  };
  // Its shadow on the table below, then the gilt rim (stroked wide, so that
  // the body filled over it keeps only the outer edge), then the body, lit
  // from the upper left.
  c.SetColour(kShadeTone, kShadowAlpha);
  fillShape(kShadowDx, kShadowDy);
  c.SetColour(kGold);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  strokeShape();
  SetLitGradient(c, bx, by, bw, bh, kBubble);
  fillShape(0, 0);
  c.RoundedRect(bx, by, bw, bh, 26);
  DrawShine(c, 3);
  cairo_new_path(cr);
  // A gloss on the upper left of the body.
  cairo_save(cr);
  cairo_translate(cr, bx + bw * 0.32, by + bh * 0.24);
  cairo_scale(cr, bw * 0.26, bh * 0.12);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColour(kLampTone, 0.16);
  cairo_fill(cr);
  DrawGlint(c, bx + 18, by + 14, 2);
  return c.ToImage();
}

struct Tip {
  double x, y;
};
// Where each style's tail points: towards the speaker's seat.
constexpr Tip kTips[kChatBalloonStyles] = {{22, 146}, {3, 84}, {226, 144}, {34, 146}, {237, 80}, {40, 4}};

ArtPicture DrawBalloons() {
  ArtPicture p;
  for (int32_t style = 0; style < kChatBalloonStyles; ++style)
    p.Add(DrawBubble(kChatBalloonWidth, kChatBalloonHeight, style, kTips[style].x, kTips[style].y));
  return p;
}

ArtPicture DrawPokerBalloon() {
  ArtPicture p;
  p.Add(DrawBubble(kChatPokerBalloonWidth, kChatPokerBalloonHeight, kChatPokerBalloonStyle, 26, 127));
  return p;
}

ArtPicture DrawPictureFrame() {
  constexpr int32_t w = kPreferencesFrameWidth, h = kPreferencesFrameHeight;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Velvet behind the picture, a gilt moulding round it.
  c.Rect(5, 5, w - 10, h - 10);
  c.SetRadial(w * 0.4, h * 0.35, w * 0.8, {{0, 0x3a2a6a}, {1, 0x120c2a}});
  cairo_fill(cr);
  c.Bevel(0, 0, w, h, 2, kGoldLight, kGoldDark);
  c.Frame(2, 2, w - 4, h - 4, kGold);
  c.Bevel(3, 3, w - 6, h - 6, 2, kGoldDark, kGoldLight);
  ArtPicture p;
  p.Add(c.ToImage());
  return p;
}

const ArtEntry kChatArt[] = {
    ArtPictureEntry(kChatFramePicture, "Chat window: title frame, aubergine with a gold rim and gilt grips",
                    {1, 1, kChatWidth, kChatFrameHeight}, DrawFrame),
    ArtPictureEntry(kChatRowPicture, "Chat window: one row of lines between gold rails",
                    {1, 1, kChatWidth, kChatRowHeight}, DrawRow),
    ArtPictureEntry(kChatBottomPicture, "Chat window: the input strip, a sunken field ringed in gold",
                    {1, 1, kChatWidth, kChatBottomHeight}, DrawBottom),
    ArtPictureEntry(kChatBalloonPicture, "Seat chat balloons: wine-red bubbles with a gilt rim, one per tail direction",
                    {1, kChatBalloonStyles, kChatBalloonWidth, kChatBalloonHeight}, DrawBalloons),
    ArtPictureEntry(kChatPokerBalloonPicture, "Poker seat chat balloon: a smaller wine-red bubble",
                    {1, 1, kChatPokerBalloonWidth, kChatPokerBalloonHeight}, DrawPokerBalloon),
    ArtPictureEntry(kPreferencesFramePicture, "Internet preferences: gilt frame round the player's picture",
                    {1, 1, kPreferencesFrameWidth, kPreferencesFrameHeight}, DrawPictureFrame),
};

}  // namespace

ART_CATALOGUE(chat, kChatArt);
