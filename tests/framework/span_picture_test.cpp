// A picture recorded from cel draws gives every pixel of the buffer what the
// draws themselves give it, byte for byte: overlapping cels of every span kind,
// at every opacity, clipped by the buffer and by a source part, and with what
// later solid spans cover left out at full opacity.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "framework/qorSpanPicture.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/DecodedCel.h"
#include "platform/resources/TexFormat.h"

namespace {

/// A cel whose rows hold spans of every kind in order of column, with gaps.
DecodedCel RandomCel(std::mt19937& random, int32_t width, int32_t height) {
  DecodedCel cel;
  cel.width = width;
  cel.height = height;
  cel.rowStart.push_back(0);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = static_cast<int32_t>(random() % 4); x < width;) {
      DecodedSpan span;
      span.x = x;
      span.count = std::min<int32_t>(1 + static_cast<int32_t>(random() % 9), width - x);
      span.kind = static_cast<DecodedSpan::Kind>(random() % 6);
      span.first = static_cast<uint32_t>(cel.colours.size());
      const int32_t colours = span.kind == DecodedSpan::kFill ? 1 : span.count;
      for (int32_t i = 0; i < colours; ++i) cel.colours.push_back(static_cast<uint32_t>(random()));
      cel.spans.push_back(span);
      x += span.count + static_cast<int32_t>(random() % 3);
    }
    cel.rowStart.push_back(static_cast<uint32_t>(cel.spans.size()));
  }
  return cel;
}

/// A buffer of pixels that differ everywhere, spare byte included.
std::unique_ptr<PixelBuffer> Backdrop(int32_t width, int32_t height) {
  auto buffer = std::make_unique<PixelBuffer>(width, height, 4);
  std::mt19937 random(7);
  for (int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(buffer->GetRow(y));
    for (int32_t x = 0; x < width; ++x) row[x] = static_cast<uint32_t>(random());
  }
  return buffer;
}

bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
  for (int32_t y = 0; y < a.GetHeight(); ++y)
    if (std::memcmp(a.GetRow(y), b.GetRow(y), static_cast<size_t>(a.GetWidth()) * 4) != 0) return false;
  return true;
}

struct Placed {
  DecodedCel cel;
  qorRECT dest;
};

TEST(SpanPictureTest, DrawsWhatItsCelsDrawOneAfterTheOther) {
  struct Case {
    const char* name;
    int opacity;
    bool dropCovered;
    qorRECT part;  // of the picture, drawn to the same place in the buffer
  };
  const Case cases[] = {
      {"full opacity", 255, false, {0, 0, 60, 40}},
      {"half opacity", 128, false, {0, 0, 60, 40}},
      {"nearly clear", 1, false, {0, 0, 60, 40}},
      {"covered spans dropped", 255, true, {0, 0, 60, 40}},
      {"a part of the picture", 255, true, {13, 7, 41, 29}},
      {"a part at half opacity", 100, false, {5, 11, 57, 23}},
  };
  for (const Case& c : cases) {
    std::mt19937 random(2024);
    std::vector<Placed> draws;
    for (int32_t i = 0; i < 12; ++i) {
      const int32_t w = 8 + static_cast<int32_t>(random() % 20), h = 4 + static_cast<int32_t>(random() % 12);
      // Some reach past the picture's edges on every side.
      const int32_t x = static_cast<int32_t>(random() % 70) - 10, y = static_cast<int32_t>(random() % 50) - 10;
      draws.push_back({RandomCel(random, w, h), qorRECT(x, y, x + w, y + h)});
    }
    qorSpanPicture picture;
    picture.Reset(60, 40);
    for (const Placed& d : draws) picture.Add(d.cel, d.dest, qorRECT(0, 0, d.cel.width, d.cel.height));
    const size_t before = picture.SpanCount();
    if (c.dropCovered) {
      picture.DropCovered();
      EXPECT_LT(picture.SpanCount(), before) << c.name << ": copies and fills cover earlier spans";
    }
    // The picture stands at (20, 30) of a buffer that clips its right side.
    auto expected = Backdrop(70, 80), drawn = Backdrop(70, 80);
    DrawOpacity = static_cast<uint8_t>(c.opacity);
    const qorRECT clip = c.part.Offset(20, 30);
    for (const Placed& d : draws) {
      // Each cel as drawn by itself: its piece inside the part, clipped alike.
      qorRECT dest = d.dest.Offset(20, 30), source(0, 0, d.cel.width, d.cel.height);
      const qorRECT kept = dest.Intersection(clip);
      if (kept.IsEmpty()) continue;
      source = qorRECT(kept.left - dest.left, kept.top - dest.top, kept.right - dest.left, kept.bottom - dest.top);
      DrawDecodedCel(d.cel, expected.get(), kept, source);
    }
    picture.Draw(drawn.get(), clip, c.part);
    DrawOpacity = 255;
    EXPECT_TRUE(SamePixels(*expected, *drawn)) << c.name;
  }
}

TEST(SpanPictureTest, ASpanInFrontOfAnotherIsAppliedAfterIt) {
  // Two blends on one pixel: the order decides the colour.
  DecodedCel under, over;
  for (DecodedCel* cel : {&under, &over}) {
    cel->width = cel->height = 1;
    cel->rowStart = {0, 1};
    cel->spans = {DecodedSpan{0, 1, DecodedSpan::kBlend, 0}};
  }
  under.colours = {0x80ff0000u};
  over.colours = {0x4000ff00u};
  auto expected = Backdrop(1, 1), drawn = Backdrop(1, 1);
  DrawDecodedCel(under, expected.get(), qorRECT(0, 0, 1, 1), qorRECT(0, 0, 1, 1));
  DrawDecodedCel(over, expected.get(), qorRECT(0, 0, 1, 1), qorRECT(0, 0, 1, 1));
  qorSpanPicture picture;
  picture.Reset(1, 1);
  picture.Add(under, qorRECT(0, 0, 1, 1), qorRECT(0, 0, 1, 1));
  picture.Add(over, qorRECT(0, 0, 1, 1), qorRECT(0, 0, 1, 1));
  picture.DropCovered();  // blends cover nothing
  EXPECT_EQ(picture.SpanCount(), 2u);
  picture.Draw(drawn.get(), qorRECT(0, 0, 1, 1), qorRECT(0, 0, 1, 1));
  EXPECT_TRUE(SamePixels(*expected, *drawn));
}

}  // namespace
