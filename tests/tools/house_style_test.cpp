// The casino's one light (tools/data/ART.md): colour ramps that go cool into
// shadow and warm into light, gradients and glints that brighten the side
// facing the light, shadows that fall away from it, and the easing of moves.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/data/HouseStyle.h"

namespace {

double Luma(uint32_t c) { return 0.299 * ((c >> 16) & 0xff) + 0.587 * ((c >> 8) & 0xff) + 0.114 * (c & 0xff); }
int Red(uint32_t c) { return (c >> 16) & 0xff; }
int Blue(uint32_t c) { return c & 0xff; }
double Luma(const RgbaImage& img, int x, int y) {
  const uint8_t* p = img.At(x, y);
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

TEST(HouseLight, RampsRunDarkToLightCoolToWarm) {
  for (uint32_t base : {house::kFelt, house::kChipRed, 0x1a4a8au, 0x8a5a2au, 0xe8b896u, 0x808080u}) {
    const house::Ramp r = house::RampOf(base);
    SCOPED_TRACE(base);
    EXPECT_EQ(r.base, base);
    EXPECT_LT(Luma(r.deep), Luma(r.shade));
    EXPECT_LT(Luma(r.shade), Luma(r.base));
    EXPECT_LT(Luma(r.base), Luma(r.lit));
    EXPECT_LT(Luma(r.lit), Luma(r.shine));
    // A grey's shadow leans blue and its light leans red.
    if (base == 0x808080) {
      EXPECT_GT(Blue(r.shade), Red(r.shade));
      EXPECT_GT(Red(r.shine), Blue(r.shine));
    }
  }
}

TEST(HouseLight, LitSidesFaceTheLightAndShadowsFallAway) {
  // A square filled along the light: its top-left brighter than its bottom-right.
  {
    Canvas c(40, 40);
    house::SetLitGradient(c, 0, 0, 40, 40, house::kFelt);
    cairo_paint(c.cr());
    const RgbaImage img = c.ToImage();
    EXPECT_GT(Luma(img, 2, 2), Luma(img, 37, 37) + 20);
  }
  // A ball: brightest towards the light.
  {
    Canvas c(40, 40);
    house::SetLitRadial(c, 20, 20, 16, house::kChipRed);
    cairo_arc(c.cr(), 20, 20, 16, 0, 2 * M_PI);
    cairo_fill(c.cr());
    const RgbaImage img = c.ToImage();
    EXPECT_GT(Luma(img, 14, 10), Luma(img, 26, 30) + 20);
  }
  // The shine lies inside the shape on the lit edges only; outside is untouched.
  {
    Canvas c(40, 40);
    c.Rect(10, 10, 20, 20);
    c.SetColour(0x202020);
    cairo_fill_preserve(c.cr());
    house::DrawShine(c, 3);
    cairo_new_path(c.cr());
    const RgbaImage img = c.ToImage();
    EXPECT_GT(Luma(img, 11, 20), Luma(img, 20, 20) + 40);  // left edge
    EXPECT_GT(Luma(img, 20, 11), Luma(img, 20, 20) + 40);  // top edge
    EXPECT_NEAR(Luma(img, 28, 20), Luma(img, 20, 20), 2);  // right edge stays in shade
    EXPECT_NEAR(Luma(img, 20, 28), Luma(img, 20, 20), 2);  // bottom edge too
    EXPECT_EQ(img.At(8, 20)[3], 0);
    EXPECT_EQ(img.At(20, 8)[3], 0);
  }
  // A cast shadow is moved down and to the right of its caster.
  {
    Canvas c(60, 60);
    house::DrawCastShadow(c, 30, 30, 8, 8, 3);
    const RgbaImage img = c.ToImage();
    EXPECT_GT(img.At(30 + 10, 30 + 12)[3], img.At(30 - 10, 30 - 12)[3] + 40);
  }
}

TEST(HouseLight, APaintedThingCarriesItsShadowDownAndRight) {
  Canvas art(40, 40);
  art.Rect(10, 10, 10, 10);
  art.SetColour(0xffffff);
  cairo_fill(art.cr());
  Canvas c(40, 40);
  house::PaintWithShadow(c, art, 2);
  const RgbaImage img = c.ToImage();
  // The thing itself is unchanged, its shadow lies offset by the light.
  EXPECT_EQ(img.At(15, 15)[0], 255);
  EXPECT_EQ(img.At(15, 15)[3], 255);
  // The square spans 10..19; moved by (4, 6) its shadow covers 14..23, 16..25.
  EXPECT_GT(img.At(22, 24)[3], 80);
  EXPECT_LT(img.At(22, 24)[0], 40);
  EXPECT_EQ(img.At(12, 22)[3], 0);
  EXPECT_EQ(img.At(8, 8)[3], 0);  // nothing up and to the left
}

TEST(HouseMotion, EaseStartsAndEndsStillAndIsSymmetric) {
  EXPECT_DOUBLE_EQ(house::Ease(0), 0);
  EXPECT_DOUBLE_EQ(house::Ease(1), 1);
  EXPECT_DOUBLE_EQ(house::Ease(-0.5), 0);
  EXPECT_DOUBLE_EQ(house::Ease(1.5), 1);
  double last = 0;
  for (int i = 1; i <= 16; ++i) {
    const double t = i / 16.0, e = house::Ease(t);
    EXPECT_GT(e, last);
    EXPECT_NEAR(e + house::Ease(1 - t), 1, 1e-12);
    last = e;
  }
  // Slow at the ends, fast in the middle.
  EXPECT_LT(house::Ease(0.1), 0.1);
  EXPECT_GT(house::Ease(0.6) - house::Ease(0.4), 0.2 * 1.2);
}

}  // namespace

namespace {

TEST(HouseLettering, EachFontFileIsLoadedOnceHoweverManyTextsAreLettered) {
  Canvas canvas(120, 40);
  const double first = Canvas::TextWidth(house::kSansBold, 14, "Warm up");
  ASSERT_GT(first, 0) << house::kSansBold << " must be installed for the art";
  const int64_t before = Canvas::FontFileLoads();
  for (int i = 0; i < 200; ++i) {
    const std::string text = "Bet " + std::to_string(i);
    EXPECT_GT(Canvas::TextWidth(house::kSansBold, 10 + i % 7, text), 0);
    EXPECT_TRUE(canvas.TextPath(house::kSansBold, 12, 2, 30, text));
  }
  EXPECT_EQ(Canvas::FontFileLoads(), before) << "a font already loaded is loaded again for a text";
  // Sizes are set per text: the same face at twice the size is twice as wide.
  EXPECT_NEAR(Canvas::TextWidth(house::kSansBold, 28, "Warm up"), 2 * Canvas::TextWidth(house::kSansBold, 14, "Warm up"),
              1.0);
  // A second font is loaded once, and a missing one reports no width each time.
  Canvas::TextWidth(house::kSerifBold, 14, "Jackpot");
  Canvas::TextWidth(house::kSerifBold, 20, "Jackpot");
  EXPECT_EQ(Canvas::FontFileLoads(), before + 1);
  EXPECT_EQ(Canvas::TextWidth("NoSuchFont-Regular.ttf", 14, "x"), 0);
  EXPECT_FALSE(canvas.TextPath("NoSuchFont-Regular.ttf", 14, 0, 10, "x"));
}

}  // namespace
