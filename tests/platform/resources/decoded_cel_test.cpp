// Unpacked cels: they draw exactly what their runs draw (every run kind, clipped
// anywhere, at any opacity), and sprites keep them within one budget, the least
// recently drawn given back first.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "ResourceTestSupport.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/DecodedCel.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TSprite.h"
#include "platform/resources/TexWriter.h"
#include "platform/system/StartupValues.h"

namespace {

/// A cel whose rows are random runs of every kind of 1 to `longestRun` pixels,
/// some rows ending early or on a closing run; the row bytes live in `store`.
TexCel RandomCel(std::mt19937& random, int32_t width, int32_t height, std::vector<std::vector<uint8_t>>& store,
                 uint32_t longestRun = 9) {
  static constexpr uint8_t kKinds[] = {kRunTransparent, kRunOpaque, kRunAlpha,        kRunFill,
                                       kRunAdd,         kRunMultiply, kRunMultiplyAdd};
  TexCel cel;
  cel.width = width;
  cel.height = height;
  store.resize(static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    std::vector<uint8_t>& bytes = store[static_cast<size_t>(y)];
    bytes.clear();
    int32_t column = 0;
    const int32_t stop = random() % 5 == 0 ? static_cast<int32_t>(random() % static_cast<uint32_t>(width)) : width;
    while (column < stop) {
      const uint8_t kind = kKinds[random() % 7];
      const int32_t length = std::min<int32_t>(1 + static_cast<int32_t>(random() % longestRun), stop - column);
      bytes.push_back(kind);
      bytes.push_back(static_cast<uint8_t>(length));
      bytes.push_back(static_cast<uint8_t>(length >> 8));
      const int32_t data = TexRunDataSize(kind, static_cast<uint32_t>(length));
      for (int32_t i = 0; i < data; ++i) {
        // Alpha bytes favour the edges, 0 and 255, which unpack specially.
        const uint32_t r = random();
        const bool alphaByte = kind == kRunAlpha && i % 2 == 1;
        bytes.push_back(static_cast<uint8_t>(alphaByte && r % 3 == 0 ? 0 : alphaByte && r % 3 == 1 ? 255 : r >> 8));
      }
      column += length;
    }
    if (random() % 4 == 0) bytes.insert(bytes.end(), {kRunOpaque, 0, 0});  // a closing run
    cel.rows.push_back(TexRow{bytes.data(), static_cast<uint16_t>(bytes.size())});
  }
  return cel;
}

void FillNoise(PixelBuffer& frame, uint32_t seed) {
  std::mt19937 random(seed);
  for (int32_t y = 0; y < frame.GetHeight(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(frame.GetRow(y));
    for (int32_t x = 0; x < frame.GetWidth(); ++x) row[x] = random();  // spare bytes too
  }
}

bool SameFrames(const PixelBuffer& a, const PixelBuffer& b) {
  for (int32_t y = 0; y < a.GetHeight(); ++y)
    if (std::memcmp(a.GetRow(y), b.GetRow(y), 4 * static_cast<size_t>(a.GetWidth())) != 0) return false;
  return true;
}

/// The pixels of row y that a kCopy or a kFill span of the cel covers.
std::vector<bool> Covered(const DecodedCel& cel, int32_t y) {
  std::vector<bool> covered(static_cast<size_t>(cel.width));
  for (uint32_t i = cel.rowStart[static_cast<size_t>(y)]; i < cel.rowStart[static_cast<size_t>(y) + 1]; ++i) {
    const DecodedSpan& span = cel.spans[i];
    if (span.kind == DecodedSpan::kCopy || span.kind == DecodedSpan::kFill)
      for (int32_t x = span.x; x < span.x + span.count; ++x) covered[static_cast<size_t>(x)] = true;
  }
  return covered;
}

TEST(DecodedCelTest, DrawsWhatTheRunsDrawClippedAnywhereAtAnyOpacity) {
  struct Case {
    const char* name;
    DecodeFor use;
    int32_t widest;
    uint32_t longestRun;  // long runs: copies and fills too long to be joined, blends drawn four at a time
  };
  const Case cases[] = {
      {"short runs, for covering", DecodeFor::kCover, 40, 9},
      {"short runs, for drawing", DecodeFor::kDrawing, 40, 9},
      {"long runs, for covering", DecodeFor::kCover, 200, 90},
      {"long runs, for drawing", DecodeFor::kDrawing, 200, 90},
  };
  for (const Case& c : cases) {
    std::mt19937 random(2024);
    uint32_t colours[256];
    for (uint32_t& colour : colours) colour = random() & 0x00ffffffu;
    colours[7] |= 0x5a000000u;  // a spare byte that a copy writes too
    size_t joined = 0;
    for (int trial = 0; trial < 300; ++trial) {
      std::vector<std::vector<uint8_t>> store;
      const int32_t w = 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(c.widest));
      const int32_t h = 1 + static_cast<int32_t>(random() % 12);
      const TexCel cel = RandomCel(random, w, h, store, c.longestRun);
      const DecodedCel decoded = DecodeCel(cel, colours, c.use);
      ASSERT_EQ(decoded.rowStart.size(), static_cast<size_t>(h) + 1);
      for (const DecodedSpan& span : decoded.spans) joined += span.kind == DecodedSpan::kCopyOrBlend;
      if (c.use == DecodeFor::kCover) {
        // What covers is exactly what the runs make solid.
        for (int32_t y = 0; y < h; ++y) {
          const std::vector<bool> covered = Covered(decoded, y);
          for (int32_t x = 0; x < w; ++x)
            ASSERT_EQ(covered[static_cast<size_t>(x)], IsTexPixelSolid(cel, x, y))
                << c.name << " trial " << trial << " pixel " << x << "," << y;
        }
      }
      for (int draw = 0; draw < 6; ++draw) {
        // A source rectangle inside or across the cel, placed partly off the frame.
        const int32_t sl = static_cast<int32_t>(random() % static_cast<uint32_t>(w + 2)) - 1;
        const int32_t st = static_cast<int32_t>(random() % static_cast<uint32_t>(h + 2)) - 1;
        const int32_t sw = 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(w + 2));
        const int32_t sh = 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(h + 2));
        const int32_t dx = static_cast<int32_t>(random() % 40) - 10, dy = static_cast<int32_t>(random() % 16) - 5;
        const qorRECT source(sl, st, sl + sw, st + sh), dest(dx, dy, dx + sw, dy + sh);
        static constexpr uint8_t kOpacities[] = {255, 255, 128, 1, 0};
        const uint8_t opacity = kOpacities[random() % 5];
        PixelBuffer runs(c.widest + 8, 20, 4), unpacked(c.widest + 8, 20, 4);
        FillNoise(runs, static_cast<uint32_t>(trial * 10 + draw));
        FillNoise(unpacked, static_cast<uint32_t>(trial * 10 + draw));
        DrawOpacity = opacity;
        DrawTexCel(cel, colours, &runs, dest, source);
        DrawDecodedCel(decoded, &unpacked, dest, source);
        DrawOpacity = 255;
        ASSERT_TRUE(SameFrames(runs, unpacked)) << c.name << " trial " << trial << " draw " << draw << " opacity "
                                                << int{opacity} << " cel " << w << "x" << h;
      }
    }
    if (c.use == DecodeFor::kCover) {
      EXPECT_EQ(joined, 0u) << c.name;
    } else {
      EXPECT_GT(joined, 20u) << c.name << ": copies joined to blends";
    }
  }
}

TEST(DecodedCelTest, AnOutlineDrawnForDrawingCutAtEveryColumn) {
  // One row as a sprite's outline has it: edge blends of one pixel, short
  // copies between them, one blend of alpha 255 (which blends, and so is not
  // joined), a colour with a spare byte, a short fill, a long copy and a long
  // fill; then a fully transparent row.
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = RgbToPixel(static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 90);
  colours[3] |= 0x77000000u;
  std::vector<uint8_t> row, empty = {kRunTransparent, 120, 0};
  const auto run = [&row](uint8_t kind, int32_t length, std::initializer_list<int> data) {
    row.insert(row.end(), {kind, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)});
    for (int d : data) row.push_back(static_cast<uint8_t>(d));
  };
  const auto opaque = [&](int32_t length, int first) {
    std::initializer_list<int> none;
    run(kRunOpaque, length, none);
    for (int32_t i = 0; i < length; ++i) row.push_back(static_cast<uint8_t>(first + i));
  };
  run(kRunAlpha, 1, {10, 128});
  opaque(5, 20);
  run(kRunAlpha, 2, {11, 200, 12, 255});
  opaque(2, 2);  // colour 3 has a spare byte
  run(kRunAlpha, 1, {13, 40});
  run(kRunFill, 9, {30});
  opaque(70, 100);
  run(kRunAlpha, 1, {14, 1});
  run(kRunFill, 40, {31});
  run(kRunTransparent, 3, {});
  run(kRunAlpha, 3, {15, 90, 16, 0, 17, 91});
  TexCel cel;
  cel.width = 140;
  cel.height = 2;
  cel.rows = {TexRow{row.data(), static_cast<uint16_t>(row.size())}, TexRow{empty.data(), 3}};
  const DecodedCel decoded = DecodeCel(cel, colours, DecodeFor::kDrawing);
  ASSERT_EQ(decoded.rowStart, (std::vector<uint32_t>{0, decoded.rowStart[1], decoded.rowStart[1]}))
      << "the transparent row has no spans";
  for (int32_t left = 0; left <= cel.width; ++left)
    for (int32_t right : {left + 1, left + 4, left + 13, cel.width}) {
      for (uint8_t opacity : {255, 90}) {
        const qorRECT source(left, 0, std::min(right, cel.width), 2);
        const qorRECT dest = source.Offset(3 - left, 1);
        PixelBuffer runs(cel.width + 8, 4, 4), unpacked(cel.width + 8, 4, 4);
        FillNoise(runs, static_cast<uint32_t>(left));
        FillNoise(unpacked, static_cast<uint32_t>(left));
        DrawOpacity = opacity;
        DrawTexCel(cel, colours, &runs, dest, source);
        DrawDecodedCel(decoded, &unpacked, dest, source);
        DrawOpacity = 255;
        ASSERT_TRUE(SameFrames(runs, unpacked)) << "columns " << left << " to " << right << " opacity " << int{opacity};
      }
    }
}

TEST(DecodedCelTest, AFlattenedPileDrawsAsItsCelsDrawnOneAfterTheOther) {
  // Piles of random cels of every run kind overlapping one another and the
  // picture's edges, unpacked either way: the layers give every pixel what
  // the cels drawn in order give it, wherever the pile is drawn from.
  struct Case {
    const char* name;
    int cels;
    uint32_t longestRun;
  };
  const Case cases[] = {{"one cel", 1, 9}, {"a few cels", 4, 9}, {"a deep pile", 40, 9}, {"long runs", 12, 40}};
  for (const Case& c : cases) {
    std::mt19937 random(99);
    uint32_t colours[256];
    for (uint32_t& colour : colours) colour = random() & 0x00ffffffu;
    colours[5] |= 0x33000000u;
    std::vector<std::vector<std::vector<uint8_t>>> stores(static_cast<size_t>(c.cels));
    std::vector<DecodedCel> cels;
    std::vector<PlacedCel> draws;
    for (int i = 0; i < c.cels; ++i) {
      const int32_t w = 1 + static_cast<int32_t>(random() % 40), h = 1 + static_cast<int32_t>(random() % 20);
      const TexCel cel = RandomCel(random, w, h, stores[static_cast<size_t>(i)], c.longestRun);
      cels.push_back(DecodeCel(cel, colours, i % 2 ? DecodeFor::kDrawing : DecodeFor::kCover));
    }
    for (const DecodedCel& cel : cels) {
      const int32_t x = static_cast<int32_t>(random() % 50) - 8, y = static_cast<int32_t>(random() % 30) - 6;
      draws.push_back(PlacedCel{&cel, qorRECT(x, y, x + cel.width, y + cel.height), qorRECT(0, 0, cel.width, cel.height)});
    }
    const std::vector<DecodedCel> layers = FlattenCels(60, 36, draws);
    for (const qorRECT part : {qorRECT(0, 0, 60, 36), qorRECT(7, 3, 41, 30)}) {
      PixelBuffer expected(70, 40, 4), drawn(70, 40, 4);
      FillNoise(expected, 3);
      FillNoise(drawn, 3);
      for (const PlacedCel& d : draws) {
        // Each cel by itself, clipped to the pile and to the part drawn.
        qorRECT dest = d.dest.Intersection(part), source = d.source;
        if (dest.IsEmpty()) continue;
        source = qorRECT(dest.left - d.dest.left, dest.top - d.dest.top, dest.right - d.dest.left,
                         dest.bottom - d.dest.top);
        DrawDecodedCel(*d.cel, &expected, dest.Offset(5, 2), source);
      }
      for (const DecodedCel& layer : layers) DrawDecodedCel(layer, &drawn, part.Offset(5, 2), part);
      EXPECT_TRUE(SameFrames(expected, drawn)) << c.name << " part " << part.left << "," << part.top;
    }
    if (c.cels == 40) {
      EXPECT_GT(layers.size(), 1u) << "blends over blends need layers of their own";
    }
  }
}

/// Pictures of one loop of `cels` opaque cels of 32 x 32 noise.
std::vector<uint8_t> NoisePicture(int cels) {
  TexWriter writer;
  uint8_t palette[256][3];
  for (int i = 0; i < 256; ++i) palette[i][0] = palette[i][1] = palette[i][2] = static_cast<uint8_t>(i);
  writer.SetPalette(palette);
  std::mt19937 random(5);
  for (int c = 0; c < cels; ++c) {
    RgbaImage image(32, 32);
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 32; ++x) {
        uint8_t* p = image.At(x, y);
        p[0] = p[1] = p[2] = static_cast<uint8_t>(random());
        p[3] = x < 4 ? 0 : x < 8 ? 128 : 255;
      }
    writer.AddCel(image, kTexModeNormal, false);
  }
  return writer.WriteTexture();
}

class SpriteCelKeepingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Startup();
    Startup().dataFolder = MakeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Startup().programFolder.clear();
    WriteFile(Startup().dataFolder + "710.TEX", NoisePicture(6));
    savedBudget_ = GetDecodedCelBudget();
  }
  void TearDown() override {
    manager_.reset();
    SetDecodedCelBudget(savedBudget_);
    Startup() = saved_;
  }
  TSprite* Sprite() { return dynamic_cast<TSprite*>(manager_->Get(kResTexture, 710)); }
  /// Draws a cel into a fresh frame, which must match the cel drawn from its runs.
  void DrawAndCheck(TSprite* s, int32_t cel) {
    PixelBuffer frame(40, 40, 4), expected(40, 40, 4);
    FillNoise(frame, 1);
    FillNoise(expected, 1);
    const qorRECT dest(3, 2, 35, 34), source(0, 0, 32, 32);
    s->DrawCel(0, cel, &frame, dest, source);
    DrawTexCel(*s->GetCel(0, cel), s->GetColours(), &expected, dest, source);
    EXPECT_TRUE(SameFrames(frame, expected)) << "cel " << cel;
  }

  StartupValues saved_;
  size_t savedBudget_ = 0;
  std::unique_ptr<ResourceManager> manager_ = std::make_unique<ResourceManager>();
};

TEST_F(SpriteCelKeepingTest, KeepsACelFromItsSecondDrawAndGivesBackTheLeastRecentlyDrawn) {
  TSprite* s = Sprite();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetCelCount(0), 6);
  const size_t before = GetDecodedCelBytes();
  DrawAndCheck(s, 0);
  EXPECT_EQ(s->GetDecodedCel(0, 0), nullptr) << "a cel drawn once is not kept";
  DrawAndCheck(s, 0);
  ASSERT_NE(s->GetDecodedCel(0, 0), nullptr) << "the second draw keeps it";
  const size_t one = GetDecodedCelBytes() - before;
  EXPECT_GT(one, 28u * 32 * 4) << "the visible pixels of the cel";
  DrawAndCheck(s, 0);  // drawn from the kept cel

  // Room for three cels: keeping a fourth gives back the least recently drawn.
  SetDecodedCelBudget(before + 3 * one + one / 2);
  for (int32_t cel : {1, 2}) {
    DrawAndCheck(s, cel);
    DrawAndCheck(s, cel);
  }
  DrawAndCheck(s, 0);  // 0 is the most recently drawn again; 1 the least
  DrawAndCheck(s, 3);
  DrawAndCheck(s, 3);
  EXPECT_NE(s->GetDecodedCel(0, 0), nullptr);
  EXPECT_EQ(s->GetDecodedCel(0, 1), nullptr) << "the least recently drawn went";
  EXPECT_NE(s->GetDecodedCel(0, 2), nullptr);
  EXPECT_NE(s->GetDecodedCel(0, 3), nullptr);
  EXPECT_LE(GetDecodedCelBytes(), GetDecodedCelBudget());

  // A budget too small for any cel: cels still draw, none is kept.
  SetDecodedCelBudget(before);
  EXPECT_EQ(GetDecodedCelBytes(), before) << "lowering the budget gives back what exceeds it";
  DrawAndCheck(s, 4);
  DrawAndCheck(s, 4);
  EXPECT_EQ(s->GetDecodedCel(0, 4), nullptr);
}

TEST_F(SpriteCelKeepingTest, GammaMemoryShortageAndUnloadingGiveBackTheKeptCels) {
  TSprite* s = Sprite();
  ASSERT_NE(s, nullptr);
  const size_t before = GetDecodedCelBytes();
  DrawAndCheck(s, 0);
  DrawAndCheck(s, 0);
  ASSERT_NE(s->GetDecodedCel(0, 0), nullptr);
  s->ApplyGamma(1.6);
  EXPECT_EQ(s->GetDecodedCel(0, 0), nullptr) << "unpacked with the old colours";
  DrawAndCheck(s, 0);  // the new colours, from the runs
  DrawAndCheck(s, 0);
  DrawAndCheck(s, 0);  // the new colours, from the kept cel
  ASSERT_NE(s->GetDecodedCel(0, 0), nullptr);

  manager_->Release(s);
  manager_->Purge(0);  // memory is short
  EXPECT_EQ(GetDecodedCelBytes(), before);

  s = Sprite();
  DrawAndCheck(s, 1);
  DrawAndCheck(s, 1);
  EXPECT_GT(GetDecodedCelBytes(), before);
  manager_->Unload(s);
  EXPECT_EQ(GetDecodedCelBytes(), before) << "a sprite's kept cels go with it";
}

}  // namespace
