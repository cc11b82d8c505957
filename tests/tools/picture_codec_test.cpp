// Drawn pictures to TEX payloads and back: palettes, cels, hot spots and the
// faults that must stop the build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/data/ArtCatalogue.h"
#include "tools/data/PictureCodec.h"

namespace {

// Unpacks `rgb`, written as 0xRRGGBB, into the pixel's bytes in the order red, green, blue, alpha:
// 0x123456 is stored as 0x12, 0x34, 0x56. All four bytes are overwritten, so a pixel that was
// transparent or drawn before takes the new value whole.
void Put(RgbaImage& image, int32_t x, int32_t y, uint32_t rgb, uint8_t alpha) {
  uint8_t* p = image.At(x, y);
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
  p[3] = alpha;
}

/// A small image of a few colours with transparent, partial and opaque pixels.
RgbaImage FewColours(int32_t w, int32_t h, uint32_t seed) {
  RgbaImage image(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // The pattern steps by 7 along a row, which is 2 modulo 5, so neighbours in a row never
      // share a `k`. With seed 0 the first row runs 0, 2, 4, 1, 3: transparent, green, half-clear
      // blue-grey, red, opaque blue-grey.
      const uint32_t k = (x * 7 + y * 13 + seed) % 5;
      if (k == 0) continue;  // transparent
      // Values 3 and 4 share one colour and differ in alpha alone, so a codec that told palette
      // entries apart by colour only would fail the alpha comparison.
      Put(image, x, y, k == 1 ? 0xff0000 : k == 2 ? 0x00ff00 : 0x123456, k == 4 ? 128 : 255);
    }
  return image;
}

TEST(PictureCodec, FewColoursRoundTripExactlyWithOffsets) {
  ArtPicture picture;
  picture.Add(FewColours(9, 5, 0), 3, -2);
  // Added without offsets, which must read back as 0 rather than carry over the 3, -2 of the cel
  // before.
  picture.Add(FewColours(4, 7, 1));
  picture.NewLoop();
  picture.Add(FewColours(20, 1, 2), -7, 11);
  std::vector<uint8_t> payload;
  std::string error;
  ASSERT_TRUE(EncodePicture(picture, &payload, &error)) << error;

  TexLayout layout;
  ASSERT_TRUE(ReadTexLayout(payload, &layout));
  // The counts are asserted, not merely expected, because the lines below index straight into
  // these loops and cels.
  ASSERT_EQ(layout.loops.size(), 2u);
  ASSERT_EQ(layout.loops[0].size(), 2u);
  ASSERT_EQ(layout.loops[1].size(), 1u);
  EXPECT_EQ(layout.loops[0][0].xOffset, 3);
  EXPECT_EQ(layout.loops[0][0].yOffset, -2);
  EXPECT_EQ(layout.loops[0][1].xOffset, 0);
  EXPECT_EQ(layout.loops[1][0].xOffset, -7);
  EXPECT_EQ(layout.loops[1][0].yOffset, 11);
  for (size_t l = 0; l < picture.loops.size(); ++l) {
    for (size_t c = 0; c < picture.loops[l].size(); ++c) {
      const RgbaImage& drawn = picture.loops[l][c].image;
      RgbaImage decoded;
      ASSERT_TRUE(DecodeTexCel(payload, static_cast<int32_t>(l), static_cast<int32_t>(c), &decoded));
      ASSERT_EQ(decoded.width, drawn.width);
      ASSERT_EQ(decoded.height, drawn.height);
      for (int32_t y = 0; y < drawn.height; ++y)
        for (int32_t x = 0; x < drawn.width; ++x) {
          const uint8_t* a = drawn.At(x, y);
          const uint8_t* b = decoded.At(x, y);
          ASSERT_EQ(a[3], b[3]) << l << "/" << c << " at " << x << "," << y;
          // The colour under a fully transparent pixel is not part of the round trip; only its
          // alpha has to survive.
          if (a[3] != 0) {
            ASSERT_TRUE(std::equal(a, a + 3, b)) << l << "/" << c << " at " << x << "," << y;
          }
        }
    }
  }
}

// A picture large enough to have its cels encoded on several threads: every
// cel comes back exactly, in its loop and place, with its own offsets, and a
// faulty cel among them is still named.
TEST(PictureCodec, LargePicturesKeepEveryCelInPlace) {
  constexpr int32_t kSide = 220, kLoops = 2, kCels = 24;  // over two million pixels in all
  const auto celImage = [](int32_t l, int32_t c) {
    RgbaImage image(kSide, kSide);
    for (int32_t y = 0; y < kSide; ++y)
      for (int32_t x = 0; x < kSide; ++x) {
        // Blocks 11 by 13 pixels share a value, and `c * 5 + l * 7` shifts the pattern by a
        // different amount for each of the 48 cels, so two cels swapped by the encoder would not
        // compare equal. Cel 1/17 starts at 85 + 7 = 92 in its top left corner.
        const uint32_t k = static_cast<uint32_t>(x / 11 + y / 13 * 3 + c * 5 + l * 7) % 200;
        if (k == 0) continue;
        // The product stays below 2^24 for `k` under 200, so different values of `k` always give
        // different colours, even where the low byte carries into the next.
        Put(image, x, y, 0x010305u * k, k % 3 ? 255 : 140);  // 199 colours: an exact palette
      }
    return image;
  };
  ArtPicture picture;
  for (int32_t l = 0; l < kLoops; ++l) {
    if (l > 0) picture.NewLoop();
    // The offsets identify the cel too: loop 0 has x from 0 to 23, loop 1 from -100 to -77, so cel
    // 1/17 must come back with -83, 34.
    for (int32_t c = 0; c < kCels; ++c) picture.Add(celImage(l, c), c - l * 100, 2 * c);
  }
  std::vector<uint8_t> payload;
  std::string error;
  ASSERT_TRUE(EncodePicture(picture, &payload, &error)) << error;
  TexLayout layout;
  ASSERT_TRUE(ReadTexLayout(payload, &layout));
  ASSERT_EQ(layout.loops.size(), static_cast<size_t>(kLoops));
  for (int32_t l = 0; l < kLoops; ++l) {
    ASSERT_EQ(layout.loops[l].size(), static_cast<size_t>(kCels));
    for (int32_t c = 0; c < kCels; ++c) {
      EXPECT_EQ(layout.loops[l][c].xOffset, c - l * 100);
      EXPECT_EQ(layout.loops[l][c].yOffset, 2 * c);
      RgbaImage decoded;
      ASSERT_TRUE(DecodeTexCel(payload, l, c, &decoded));
      const RgbaImage& drawn = picture.loops[l][c].image;
      ASSERT_EQ(decoded.width, kSide);
      ASSERT_EQ(decoded.height, kSide);
      // Walks the bytes four at a time; `i / 4` in the messages is the pixel's index, row by row.
      for (size_t i = 0; i < drawn.pixels.size(); i += 4) {
        ASSERT_EQ(drawn.pixels[i + 3], decoded.pixels[i + 3]) << l << "/" << c << " pixel " << i / 4;
        if (drawn.pixels[i + 3] != 0) {
          ASSERT_TRUE(std::equal(&drawn.pixels[i], &drawn.pixels[i] + 3, &decoded.pixels[i]))
              << l << "/" << c << " pixel " << i / 4;
        }
      }
    }
  }
  // A reference into the picture that has just encoded well, so the row drawn next is the only
  // change that can make the second encoding fail.
  RgbaImage& faulty = picture.loops[1][17].image;
  for (int32_t x = 0; x < kSide; ++x) Put(faulty, x, 40, x % 2 ? 0x000000 : 0xffffff, 255);
  EXPECT_FALSE(EncodePicture(picture, &payload, &error));
  EXPECT_NE(error.find("cel 1/17 has a row of alternating"), std::string::npos) << error;
}

TEST(PictureCodec, ManyColoursComeBackClose) {
  RgbaImage gradient(64, 64);
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) Put(gradient, x, y, (uint32_t(x * 4) << 16) | (uint32_t(y * 4) << 8) | 0x40, 255);
  ArtPicture picture;
  picture.Add(gradient);
  std::vector<uint8_t> payload;
  std::string error;
  ASSERT_TRUE(EncodePicture(picture, &payload, &error)) << error;
  RgbaImage decoded;
  ASSERT_TRUE(DecodeTexCel(payload, 0, 0, &decoded));
  long total = 0;
  // The bytes promote to int before the subtraction, so differences may be negative. Alpha bytes
  // are summed as well, though the divisor counts three channels: any alpha error raises the mean.
  for (size_t i = 0; i < gradient.pixels.size(); ++i) total += std::abs(gradient.pixels[i] - decoded.pixels[i]);
  EXPECT_LT(total / static_cast<double>(64 * 64 * 3), 8.0) << "mean error per channel";
}

TEST(PictureCodec, UnusablePicturesFailWithAReason) {
  struct Case {
    const char* name;
    ArtPicture picture;
    // A fragment the error text must contain, so the rest of the wording may change freely.
    const char* reason;
  };
  ArtPicture none;
  ArtPicture emptyLoop;
  emptyLoop.Add(FewColours(3, 3, 0));
  // Opens loop 1 and leaves it empty. Loop 0 holds a usable cel, so the message has to name the
  // right loop, counted from 0.
  emptyLoop.NewLoop();
  ArtPicture noSize;
  noSize.Add(RgbaImage(0, 4));
  ArtPicture separator;
  RgbaImage striped = FewColours(8, 4, 0);
  // Replaces row 2 alone with opaque white and black by turns; the other rows keep the pattern
  // that encodes well in the tests above.
  for (int32_t x = 0; x < 8; ++x) Put(striped, x, 2, x % 2 ? 0x000000 : 0xffffff, 255);
  separator.Add(striped);
  ArtPicture farOffset;
  farOffset.Add(FewColours(2, 2, 0), 40000, 0);
  const Case cases[] = {{"no cels", none, "no cels"},
                        {"empty loop", emptyLoop, "loop 1 has no cels"},
                        {"no size", noSize, "size"},
                        {"separator row", separator, "separator"},
                        {"offset", farOffset, "offset"}};
  for (const Case& c : cases) {
    std::vector<uint8_t> payload;
    // Declared inside the loop so that a message left by one case cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(EncodePicture(c.picture, &payload, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PictureCodec, ContactSheetShowsEveryCel) {
  ArtPicture picture;
  picture.Add(FewColours(10, 6, 0));
  picture.Add(FewColours(5, 9, 1));
  picture.NewLoop();
  picture.Add(FewColours(30, 2, 2));
  std::vector<uint8_t> payload;
  std::string error;
  ASSERT_TRUE(EncodePicture(picture, &payload, &error)) << error;
  RgbaImage sheet;
  ASSERT_TRUE(RenderTexSheet(payload, &sheet));
  EXPECT_GE(sheet.width, 30);
  // The taller cel of loop 0 plus the height of loop 1: the loops must not overlap vertically.
  // Both sizes are lower bounds, which leaves room for margins.
  EXPECT_GE(sheet.height, 9 + 2);
  // Three bytes are no picture, and the renderer must report that rather than draw.
  EXPECT_FALSE(RenderTexSheet({1, 2, 3}, &sheet));
}

}  // namespace
