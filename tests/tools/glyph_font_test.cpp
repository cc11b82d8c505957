// Bitmap fonts rendered for the texts: the FONT payload's header and glyph boxes,
// the glyph sheet behind them, and the look of outlines and shadows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/data/GlyphFont.h"
#include "tools/data/PictureCodec.h"

namespace {

struct FontCase {
  const char* name;
  int32_t outline;
  int32_t shadow;
  int32_t lineHeight;
};

class GlyphFontTest : public ::testing::TestWithParam<FontCase> {
 protected:
  FontSpec Spec() const {
    FontSpec s;
    s.glyphPicture = 64123;
    s.face = "LiberationSans-Bold.ttf";
    s.size = 12;
    s.top = 0xffffff;
    s.bottom = 0xe0e0e0;
    s.outline = GetParam().outline;
    s.outlineColour = 0x000000;
    s.shadowX = s.shadowY = GetParam().shadow;
    s.shadowColour = 0x102030;
    s.lineHeight = GetParam().lineHeight;
    return s;
  }
};

/// Whether two glyph boxes, each with its extra columns and rows, share a pixel.
bool DrawnAreasOverlap(const GlyphBox& a, const GlyphBox& b, const FontHeader& h) {
  return a.left <= b.right + h.extraWidth && b.left <= a.right + h.extraWidth && a.top <= b.bottom + h.extraHeight &&
         b.top <= a.bottom + h.extraHeight;
}

bool SameBox(const GlyphBox& a, const GlyphBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_P(GlyphFontTest, HeaderAndBoxesDescribeTheSheet) {
  FontPayloads payloads;
  std::string error;
  ASSERT_TRUE(BuildFont(Spec(), &payloads, &error)) << error;
  FontHeader h;
  ASSERT_TRUE(ReadFontPayload(payloads.font, &h));
  EXPECT_EQ(h.glyphPicture, 64123);
  // Outline and shadow hang over to the right, and so may a letter's ink, by up
  // to two columns.
  EXPECT_GE(h.extraWidth, GetParam().outline + GetParam().shadow);
  EXPECT_LE(h.extraWidth, GetParam().outline + GetParam().shadow + 2);
  EXPECT_EQ(h.extraHeight, GetParam().outline + GetParam().shadow);
  ASSERT_EQ(h.boxes.size(), 256u);
  EXPECT_EQ(payloads.font.size(), 12u + 8 * 256);
  const GlyphBox& blank = h.boxes[' '];
  const int32_t band = blank.bottom - blank.top + 1;
  if (GetParam().lineHeight > 0)
    EXPECT_EQ(h.lineHeight, GetParam().lineHeight);
  else
    EXPECT_EQ(h.lineHeight, band);

  RgbaImage sheet;
  ASSERT_TRUE(DecodeTexCel(payloads.glyphSheet, 0, 0, &sheet));
  for (int code = 0; code < 256; ++code) {
    const GlyphBox& b = h.boxes[code];
    SCOPED_TRACE("code " + std::to_string(code));
    EXPECT_EQ(b.bottom - b.top + 1, band) << "every glyph has the line's height";
    EXPECT_GE(b.right, b.left);
    EXPECT_LT(b.right + h.extraWidth, sheet.width);
    EXPECT_LT(b.bottom + h.extraHeight, sheet.height);
  }
  // Control codes, DEL and the code page's gaps draw nothing and advance like a blank.
  for (int code : {0, 9, 10, 13, 31, 0x7f, 0x81, 0x8d}) EXPECT_TRUE(SameBox(h.boxes[code], blank)) << code;
  // Distinct glyphs never share drawn pixels, so no glyph shows a piece of its neighbour.
  for (int a = 32; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      if (SameBox(h.boxes[a], h.boxes[b])) continue;
      EXPECT_FALSE(DrawnAreasOverlap(h.boxes[a], h.boxes[b], h)) << a << " and " << b;
    }
  }
  // Every printable letter has ink inside its drawn area; the blank has none.
  auto ink = [&](const GlyphBox& b) {
    int n = 0;
    for (int32_t y = b.top; y <= b.bottom + h.extraHeight; ++y)
      for (int32_t x = b.left; x <= b.right + h.extraWidth; ++x) n += sheet.At(x, y)[3] != 0;
    return n;
  };
  for (unsigned char c : std::string("AWgjy0$|")) EXPECT_GT(ink(h.boxes[c]), 0) << c;
  EXPECT_EQ(ink(blank), 0);
  // Wide letters are wider than narrow ones.
  EXPECT_GT(h.boxes['W'].right - h.boxes['W'].left, h.boxes['i'].right - h.boxes['i'].left);
}

INSTANTIATE_TEST_SUITE_P(Looks, GlyphFontTest,
                         ::testing::Values(FontCase{"Plain", 0, 0, 0}, FontCase{"Outlined", 1, 0, 0},
                                           FontCase{"Shadowed", 0, 1, 0}, FontCase{"OutlinedShadowed", 1, 1, 0},
                                           FontCase{"LineHeight", 0, 0, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Counts the mostly opaque pixels of a glyph's drawn area that are close to a
/// colour.
int CountColour(const RgbaImage& sheet, const GlyphBox& b, const FontHeader& h, uint32_t colour) {
  int n = 0;
  for (int32_t y = b.top; y <= b.bottom + h.extraHeight; ++y) {
    for (int32_t x = b.left; x <= b.right + h.extraWidth; ++x) {
      const uint8_t* p = sheet.At(x, y);
      if (p[3] >= 160 && std::abs(p[0] - int(colour >> 16 & 0xff)) < 24 && std::abs(p[1] - int(colour >> 8 & 0xff)) < 24 &&
          std::abs(p[2] - int(colour & 0xff)) < 24)
        ++n;
    }
  }
  return n;
}

TEST(GlyphFont, OutlineAndShadowSurroundTheLetters) {
  FontSpec s;
  s.glyphPicture = 64001;
  s.face = "LiberationSans-Bold.ttf";
  s.size = 14;
  s.top = s.bottom = 0xffff00;
  s.outline = 1;
  s.outlineColour = 0x0000ff;
  FontPayloads outlined;
  std::string error;
  ASSERT_TRUE(BuildFont(s, &outlined, &error)) << error;
  FontHeader h;
  RgbaImage sheet;
  ASSERT_TRUE(ReadFontPayload(outlined.font, &h));
  ASSERT_TRUE(DecodeTexCel(outlined.glyphSheet, 0, 0, &sheet));
  const GlyphBox& l = h.boxes['l'];
  EXPECT_GT(CountColour(sheet, l, h, 0xffff00), 0) << "fill";
  EXPECT_GT(CountColour(sheet, l, h, 0x0000ff), 0) << "outline";
  // The outline closes the letter on the left: the leftmost inked column is outline.
  for (int32_t x = l.left; x <= l.right; ++x) {
    bool inked = false;
    for (int32_t y = l.top; y <= l.bottom && !inked; ++y) {
      const uint8_t* p = sheet.At(x, y);
      if (p[3] > 128) {
        EXPECT_GT(p[2], p[0]) << "the first inked column is blue, not yellow";
        inked = true;
      }
    }
    if (inked) break;
  }

  s.outline = 0;
  s.shadowX = s.shadowY = 2;
  s.shadowColour = 0xff0000;
  FontPayloads shadowed;
  ASSERT_TRUE(BuildFont(s, &shadowed, &error)) << error;
  ASSERT_TRUE(ReadFontPayload(shadowed.font, &h));
  ASSERT_TRUE(DecodeTexCel(shadowed.glyphSheet, 0, 0, &sheet));
  EXPECT_GE(h.extraWidth, 2);
  EXPECT_GT(CountColour(sheet, h.boxes['l'], h, 0xff0000), 0) << "shadow";
}

TEST(GlyphFont, MissingFaceOrBadSpecFails) {
  FontSpec s;
  s.glyphPicture = 64001;
  s.face = "NoSuchFace-Regular.ttf";
  FontPayloads out;
  std::string error;
  EXPECT_FALSE(BuildFont(s, &out, &error));
  EXPECT_NE(error.find("NoSuchFace-Regular.ttf"), std::string::npos) << error;
  s.face = "LiberationSans-Regular.ttf";
  s.outline = -1;
  error.clear();
  EXPECT_FALSE(BuildFont(s, &out, &error));
  EXPECT_FALSE(error.empty());
}

TEST(GlyphFont, ShortPayloadDoesNotRead) {
  FontHeader h;
  EXPECT_FALSE(ReadFontPayload({1, 2, 3}, &h));
  std::vector<uint8_t> header = {0x10, 0, 0, 0, 0, 0, 0, 0, 12, 0, 2, 0};  // two boxes promised
  header.resize(12 + 8);                                                    // one given
  EXPECT_FALSE(ReadFontPayload(header, &h));
  header.resize(12 + 16);
  EXPECT_TRUE(ReadFontPayload(header, &h));
  EXPECT_EQ(h.boxes.size(), 2u);
}

TEST(GlyphFont, SampleAdvancesByTheBoxesAndSpacing) {
  FontSpec s;
  s.glyphPicture = 64001;
  s.face = "LiberationSans-Regular.ttf";
  s.size = 11;
  s.spacing = 2;
  s.shadowX = s.shadowY = 1;
  FontPayloads p;
  std::string error;
  ASSERT_TRUE(BuildFont(s, &p, &error)) << error;
  FontHeader h;
  ASSERT_TRUE(ReadFontPayload(p.font, &h));
  int32_t expected = 0;
  for (unsigned char c : std::string("Cancel")) expected += h.boxes[c].right - h.boxes[c].left + 1 + 2;
  const RgbaImage sample = RenderFontSample(p.font, p.glyphSheet, "Cancel", 0xffffffff);
  EXPECT_EQ(sample.width, expected + h.extraWidth);
  const RgbaImage two = RenderFontSample(p.font, p.glyphSheet, "OK\nCancel", 0xffffffff);
  EXPECT_EQ(two.height, sample.height + h.lineHeight);
}

}  // namespace
