/*
 * Checks how PixelBuffer lays out its rows, clips its drawing and blends colours into the pixels.
 * PixelAt and Put reach the bytes through GetRow, so expected values don't depend on the drawing
 * calls under test. SetPixel is checked first against hand-worked numbers and then serves as the
 * reference for FillRect.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/PixelBuffer.h"

namespace {

// Channels in memory order. MakeColour takes red first, so the same colour reads reversed:
// MakeColour(1, 2, 3) is stored as {3, 2, 1}.
struct Bgr {
  int b, g, r;
};

// Works only for buffers of four bytes a pixel and checks no bounds; x and y must lie inside.
Bgr PixelAt(const PixelBuffer& pb, int x, int y) {
  const uint8_t* p = pb.GetRow(y) + 4 * x;
  return {p[0], p[1], p[2]};
}

// Stores the bytes without blending, including the spare byte that SetPixel's blends are expected
// to keep.
void Put(PixelBuffer& pb, int x, int y, Bgr c, uint8_t spare = 0) {
  uint8_t* p = pb.GetRow(y) + 4 * x;
  p[0] = static_cast<uint8_t>(c.b);
  p[1] = static_cast<uint8_t>(c.g);
  p[2] = static_cast<uint8_t>(c.r);
  p[3] = spare;
}

TEST(PixelBufferTest, RowsLieBottomUp) {
  PixelBuffer frame(640, 480, 4);
  EXPECT_EQ(frame.GetStride(), 2560);
  EXPECT_EQ(frame.GetPitch(), -2560);
  // Row 0 starts 479 * 2560 bytes into the block and each lower line lies 2560 bytes earlier,
  // hence the negative pitch.
  EXPECT_EQ(frame.GetRow(0), frame.GetBits() + 479 * 2560) << "the top line is the last row of the block";
  EXPECT_EQ(frame.GetRow(479), frame.GetBits());
  EXPECT_EQ(frame.GetRow(1), frame.GetRow(0) - 2560);
  PixelBuffer odd(5, 3, 3);
  EXPECT_EQ(odd.GetStride(), 16) << "15 bytes round up to a multiple of 4";
  PixelBuffer none(0, 10, 4);
  EXPECT_EQ(none.GetWidth(), 0);
  none.FillRect(0, 0, 10, 10, MakeColour(1, 2, 3), kBlendAlpha);  // nothing to draw into
}

TEST(PixelBufferTest, SetPixelStaysInside) {
  PixelBuffer pb(4, 3, 4);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) Put(pb, x, y, {1, 2, 3}, 9);
  const uint32_t red = MakeColour(255, 0, 0);
  // One pixel beyond each edge in turn. Without the check on x, (-1, 0) would land on (3, 1), the
  // end of the line stored just before row 0.
  pb.SetPixel(4, 0, red, kBlendAlpha);
  pb.SetPixel(0, -1, red, kBlendAlpha);
  pb.SetPixel(-1, 0, red, kBlendAlpha);
  pb.SetPixel(0, 3, red, kBlendAlpha);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) ASSERT_EQ(PixelAt(pb, x, y).r, 3);
  pb.SetPixel(3, 2, red, kBlendAlpha);
  EXPECT_EQ(PixelAt(pb, 3, 2).r, 255);
  EXPECT_EQ(PixelAt(pb, 3, 2).b, 0);
  EXPECT_EQ(pb.GetPixel(3, 2), 0x00FF0000u) << "{blue, green, red, spare} in memory";
}

TEST(PixelBufferTest, BlendModes) {
  struct Case {
    const char* name;
    Bgr dst;
    uint32_t colour;
    int32_t mode;
    Bgr expected;
  } const cases[] = {
      {"alpha 128 white over black", {0, 0, 0}, MakeColour(255, 255, 255, 128), kBlendAlpha, {128, 128, 128}},
      {"alpha 128 black over white", {255, 255, 255}, MakeColour(0, 0, 0, 128), kBlendAlpha, {128, 128, 128}},
      {"alpha 0 leaves", {10, 20, 30}, MakeColour(255, 255, 255, 0), kBlendAlpha, {10, 20, 30}},
      {"alpha 255 replaces", {10, 20, 30}, MakeColour(1, 2, 3, 255), kBlendAlpha, {3, 2, 1}},
      {"alpha 64 per channel", {0, 100, 200}, MakeColour(0, 100, 200, 64), kBlendAlpha, {50, 100, 150}},
      {"add 255 saturates", {200, 200, 200}, MakeColour(100, 100, 100, 255), kBlendAdd, {255, 255, 255}},
      {"add 128", {10, 20, 30}, MakeColour(100, 50, 200, 128), kBlendAdd, {110, 45, 80}},
      {"add alpha 0", {10, 20, 30}, MakeColour(255, 255, 255, 0), kBlendAdd, {10, 20, 30}},
      {"multiply by black", {200, 200, 200}, MakeColour(0, 0, 0, 255), kBlendMultiply, {0, 0, 0}},
      {"multiply by white", {200, 100, 50}, MakeColour(255, 255, 255, 255), kBlendMultiply, {199, 99, 49}},
      {"multiply 128 by grey", {200, 200, 200}, MakeColour(128, 128, 128, 128), kBlendMultiply, {150, 150, 150}},
      {"unknown mode leaves", {10, 20, 30}, MakeColour(255, 255, 255, 255), 7, {10, 20, 30}},
      {"mode 0 leaves", {10, 20, 30}, MakeColour(255, 255, 255, 255), 0, {10, 20, 30}},
  };
  // Alpha 64 moves blue 0 a quarter of the way to 200, giving 50. Adding at 128 adds half: 10 +
  // 200 / 2 = 110. Multiplying divides by 256 and drops the fraction, so white turns 200 into 199;
  // at alpha 128, grey goes half way from 200 to 100, giving 150.
  for (const Case& c : cases) {
    PixelBuffer pb(1, 1, 4);
    Put(pb, 0, 0, c.dst, 0x5A);
    pb.SetPixel(0, 0, c.colour, c.mode);
    const Bgr got = PixelAt(pb, 0, 0);
    EXPECT_EQ(got.b, c.expected.b) << c.name;
    EXPECT_EQ(got.g, c.expected.g) << c.name;
    EXPECT_EQ(got.r, c.expected.r) << c.name;
    // An opaque alpha blend replaces the pixel, so its spare byte is left out of the check; the
    // marker 0x5A must survive the other cases.
    if (c.mode != kBlendAlpha || (c.colour >> 24) != 255) {
      EXPECT_EQ(pb.GetRow(0)[3], 0x5A) << c.name << ": blends keep the spare byte";
    }
  }
}

TEST(PixelBufferTest, LinesAndFillsAreInclusiveAndClipped) {
  // Every fill must equal SetPixel over the same inclusive pixels.
  struct Case {
    // Both corners belong to the rectangle, so {3, 3, 3, 3} is one pixel. {5, 2, 1, 7} runs
    // backwards in x and must draw nothing.
    int x1, y1, x2, y2;
  } const cases[] = {{2, 3, 5, 4}, {-5, -5, 2, 2}, {6, 6, 40, 40}, {3, 3, 3, 3}, {5, 2, 1, 7}, {-9, 0, -1, 9}};
  for (const Case& c : cases) {
    for (int32_t mode : {kBlendAlpha, kBlendAdd, kBlendMultiply}) {
      PixelBuffer fill(8, 8, 4), reference(8, 8, 4);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          Put(fill, x, y, {x * 20, y * 20, 90});
          Put(reference, x, y, {x * 20, y * 20, 90});
        }
      const uint32_t colour = MakeColour(200, 40, 90, 150);
      fill.FillRect(c.x1, c.y1, c.x2, c.y2, colour, mode);
      // The loops run past the 8x8 frame on purpose and rely on SetPixel to drop what lies
      // outside.
      for (int y = c.y1; y <= c.y2; ++y)
        for (int x = c.x1; x <= c.x2; ++x) reference.SetPixel(x, y, colour, mode);
      // Eight rows of 8 * 4 = 32 bytes, so a stray write anywhere in the block shows.
      EXPECT_EQ(std::memcmp(fill.GetBits(), reference.GetBits(), 8 * 32), 0)
          << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " mode " << mode;
    }
  }
  PixelBuffer pb(6, 6, 4);
  pb.FillRect(0, 0, 5, 5, MakeColour(0, 0, 0), kBlendAlpha);
  // The arguments are x1, x2, y here and x, y1, y2 for the vertical line; both ends are drawn.
  pb.DrawHLine(1, 4, 2, MakeColour(255, 0, 0), kBlendAlpha);
  pb.DrawVLine(5, 0, 5, MakeColour(0, 255, 0), kBlendAlpha);
  EXPECT_EQ(PixelAt(pb, 0, 2).r, 0);
  EXPECT_EQ(PixelAt(pb, 1, 2).r, 255);
  EXPECT_EQ(PixelAt(pb, 4, 2).r, 255);
  EXPECT_EQ(PixelAt(pb, 4, 3).r, 0);
  EXPECT_EQ(PixelAt(pb, 5, 0).g, 255);
  EXPECT_EQ(PixelAt(pb, 5, 5).g, 255);
}

}  // namespace
