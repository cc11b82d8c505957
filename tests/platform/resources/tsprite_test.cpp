// TSprite: a TEX resource parsed once and drawn straight into the frame; its
// queries, clipping, opacity, gamma and what a missing or damaged picture does.
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "platform/system/StartupValues.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TSprite.h"
#include "platform/resources/TexWriter.h"

namespace {

// Checks sprites from the file to the frame. The fixture writes SamplePicture as resource 700 and
// asks its own ResourceManager for it, so draws and queries run on a sprite that was really
// loaded. Expected colours are given as palette entries, which can be worked out from a pixel's
// place in the cel. The start-up values, the program gamma and DrawOpacity outlive a single test,
// so whatever a test changes there is put back.
constexpr uint32_t kBlack = 0;

/// Two loops: loop 0 a 4 x 3 cel of palette colours 1..12 (opaque), loop 1 one
/// cel with an alpha pixel and a fill, offsets (5, -2), and an empty cel.
std::vector<uint8_t> SamplePicture() {
  TexWriter writer;
  uint8_t palette[256][3] = {};
  // Green equals the entry number, so no two entries are alike and each pixel finds its own. Red
  // wraps after entry 25: 26 gives 260, stored as 4.
  for (int i = 0; i < 256; ++i) {
    palette[i][0] = static_cast<uint8_t>(i * 10);
    palette[i][1] = static_cast<uint8_t>(i);
    palette[i][2] = 128;
  }
  writer.SetPalette(palette);
  RgbaImage a(4, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      const int i = 1 + y * 4 + x;
      uint8_t* p = a.At(x, y);
      p[0] = palette[i][0];
      p[1] = palette[i][1];
      p[2] = palette[i][2];
      p[3] = 255;
    }
  writer.AddCel(a, kTexModeNormal, false);
  writer.AddLoop();
  RgbaImage b(16, 3);
  for (int32_t x = 0; x < 16; ++x) {
    uint8_t* p = b.At(x, 1);
    p[0] = palette[20][0];
    p[1] = palette[20][1];
    p[2] = palette[20][2];
    // Trimming leaves x 5 to 15 of row 1, an 11 x 1 cel at offset (5, 1). It holds one alpha pixel
    // and then ten equal opaque ones, just enough for a fill.
    p[3] = x == 5 ? 100 : x > 4 ? 255 : 0;
  }
  writer.AddCel(b, kTexModeNormal, true);
  writer.AddCel(RgbaImage(3, 3), kTexModeNormal, true);
  return writer.WriteTexture();
}

class TSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before any field changes, so that TearDown restores the values from before the test.
    saved_ = Startup();
    Startup().dataFolder = MakeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Startup().programFolder.clear();
    WriteFile(Startup().dataFolder + "700.TEX", SamplePicture());
    SetProgramGamma(1.0);
  }
  void TearDown() override {
    Startup() = saved_;
    // A test may leave the program gamma at 1.5, which would change the colours of sprites loaded
    // later.
    SetProgramGamma(1.0);
  }
  // Gives null if the manager returns nothing or a resource of another type.
  TSprite* Sprite(int32_t id = 700) { return dynamic_cast<TSprite*>(manager_->Get(kResTexture, id)); }

  StartupValues saved_;
  // Built with the fixture, before SetUp runs, and destroyed after TearDown, so it outlives the
  // test body.
  std::unique_ptr<ResourceManager> manager_ = std::make_unique<ResourceManager>();
};

TEST_F(TSpriteTest, ParsesLoopsCelsAndOffsets) {
  TSprite* s = Sprite();
  ASSERT_NE(s, nullptr) << "the manager makes sprites for TEX resources";
  EXPECT_EQ(s->GetLoopCount(), 2);
  EXPECT_EQ(s->GetCelCount(0), 1);
  EXPECT_EQ(s->GetCelCount(1), 2);
  EXPECT_EQ(s->GetCelWidth(0, 0), 4);
  EXPECT_EQ(s->GetCelHeight(0, 0), 3);
  EXPECT_EQ((std::vector<int32_t>{s->GetCelWidth(1, 0), s->GetCelHeight(1, 0), s->GetCelOffsetX(1, 0),
                                  s->GetCelOffsetY(1, 0)}),
            (std::vector<int32_t>{11, 1, 5, 1}));
  EXPECT_EQ(s->GetCelWidth(1, 1), 0) << "a transparent image is an empty cel";
  EXPECT_EQ(s->GetCelWidth(2, 0), 0) << "indices out of range answer 0";
  EXPECT_EQ(s->GetCelCount(-1), 0);
  EXPECT_EQ(s->GetRawColour(3), RgbToPixel(30, 3, 128));
}

TEST_F(TSpriteTest, DrawsClippedRectanglesStraightIntoTheFrame) {
  TSprite* s = Sprite();
  struct Case {
    const char* name;
    // Right and bottom are one past the end: {2, 1, 6, 4} is 4 x 3.
    qorRECT dest, source;
    // Cel pixel (x, y) has entry 1 + 4y + x. With dest starting at (-2, -1), frame pixel (0, 0)
    // shows cel pixel (2, 1), entry 7. If the rectangles differ in size nothing is drawn, as the
    // cel is not stretched.
    std::vector<std::tuple<int32_t, int32_t, int>> expected;  // x, y, palette index (0 untouched)
  } cases[] = {
      {"whole cel", {2, 1, 6, 4}, {0, 0, 4, 3}, {{2, 1, 1}, {5, 1, 4}, {2, 3, 9}, {5, 3, 12}, {6, 1, 0}}},
      {"part of the cel", {0, 0, 2, 2}, {1, 1, 3, 3}, {{0, 0, 6}, {1, 1, 11}, {2, 0, 0}}},
      {"clipped at the left and top", {-2, -1, 2, 2}, {0, 0, 4, 3}, {{0, 0, 7}, {1, 1, 12}, {2, 0, 0}}},
      {"clipped at the right", {8, 5, 12, 8}, {0, 0, 4, 3}, {{8, 5, 1}, {9, 7, 10}}},
      {"entirely outside", {20, 20, 24, 23}, {0, 0, 4, 3}, {}},
      {"sizes differ", {0, 0, 3, 3}, {0, 0, 4, 3}, {{0, 0, 0}}},
  };
  for (const Case& c : cases) {
    PixelBuffer frame(10, 8, 4);
    // Takes the last column and row, 9 and 7, where the rectangles above give one past the end.
    frame.FillRect(0, 0, 9, 7, MakeColour(0, 0, 0), kBlendAlpha);
    s->DrawCel(0, 0, &frame, c.dest, c.source);
    for (const auto& [x, y, index] : c.expected)
      EXPECT_EQ(frame.GetPixel(x, y) & 0xffffff, index ? s->GetColour(index) : kBlack)
          << c.name << " at " << x << "," << y;
  }
  // A cel of no size and a missing loop draw nothing.
  PixelBuffer frame(4, 4, 4);
  frame.FillRect(0, 0, 3, 3, MakeColour(0, 0, 0), kBlendAlpha);
  s->DrawCel(1, 1, &frame, {0, 0, 4, 4}, {0, 0, 4, 4});
  s->DrawCel(5, 0, &frame, {0, 0, 4, 3}, {0, 0, 4, 3});
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(frame.GetPixel(x, y) & 0xffffff, kBlack);
}

TEST_F(TSpriteTest, OpacityBlendsEveryPixelOfTheDraw) {
  TSprite* s = Sprite();
  PixelBuffer frame(4, 3, 4);
  frame.FillRect(0, 0, 3, 2, MakeColour(0, 0, 0), kBlendAlpha);
  // DrawCel reads this global, so it goes back to 255 right after the draw, before any check can
  // fail.
  DrawOpacity = 128;
  s->DrawCel(0, 0, &frame, {0, 0, 4, 3}, {0, 0, 4, 3});
  DrawOpacity = 255;
  // Frame pixel (2, 1) holds entry 1 + 4 + 2 = 7.
  EXPECT_EQ(frame.GetPixel(2, 1) & 0xffffff, BlendAlpha(0, s->GetColour(7), 128));
}

TEST_F(TSpriteTest, HitTestAndPixelKinds) {
  TSprite* s = Sprite();
  EXPECT_TRUE(s->HitTest(0, 0, 3, 2));
  EXPECT_FALSE(s->HitTest(0, 0, 4, 0)) << "x at the width";
  // Coordinates count from the corner of the trimmed cel, so x 0 is the alpha pixel and x 1 the
  // first of the fill.
  EXPECT_FALSE(s->HitTest(1, 0, 0, 0)) << "alpha pixels never hit";
  EXPECT_TRUE(s->HitTest(1, 0, 1, 0));
  uint32_t colour = 0;
  int32_t kind = 0;
  s->GetPixel(1, 0, 0, 0, &colour, &kind);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(colour >> 24, 100u);
  EXPECT_EQ(colour & 0xffffff, PixelToRgba(s->GetColour(20)) & 0xffffff) << "red in the low byte";
  s->GetPixel(1, 0, 3, 0, &colour, &kind);
  EXPECT_EQ(kind, 8);
  EXPECT_EQ(colour >> 24, 255u);
  // The cel is 11 wide, so x 11 is one past its end and answers like a transparent pixel.
  s->GetPixel(1, 0, 11, 0, &colour, &kind);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(colour >> 24, 0u);
}

TEST_F(TSpriteTest, GammaCorrectsTheColoursOnce) {
  TSprite* plain = Sprite();
  EXPECT_EQ(plain->GetColour(3), plain->GetRawColour(3));
  plain->ApplyGamma(1.5);
  // The low byte is blue, 128 in the raw colour: 255 * (128 / 255) ^ (1 / 1.5) is about 161.
  EXPECT_EQ(plain->GetColour(3) & 0xff, 161u) << "128 with gamma 1.5";
  EXPECT_EQ(plain->GetRawColour(3), RgbToPixel(30, 3, 128));
  // The sprite is still held, and the Release below needs it, so this purge must leave it in
  // place.
  manager_->Purge(0);
  SetProgramGamma(1.5);
  manager_->Release(plain);
  // With the hold given up, the sprite can be dropped, so that the next request loads the picture
  // again under the new program gamma.
  manager_->Purge(0);
  TSprite* bright = Sprite();
  EXPECT_EQ(bright->GetColour(3) & 0xff, 161u) << "loaded with the program's gamma before a window exists";
}

TEST_F(TSpriteTest, MissingOrDamagedPicturesDrawNothing) {
  auto picture = SamplePicture();
  picture.resize(picture.size() - 5);
  WriteFile(Startup().dataFolder + "701.TEX", picture);
  // 701 is cut five bytes short and 999 has no file. Both must still give a sprite, one without
  // loops, so callers can draw it without a check.
  for (int32_t id : {701, 999}) {
    TraceCatcher traces;
    TSprite* s = Sprite(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetLoopCount(), 0) << id;
    EXPECT_FALSE(s->HitTest(0, 0, 0, 0)) << id;
    uint32_t colour = 1;
    // Starts at 0, so the 1 expected below must have been written by GetPixel.
    int32_t kind = 0;
    s->GetPixel(0, 0, 0, 0, &colour, &kind);
    EXPECT_EQ(kind, 1) << id;
    EXPECT_EQ(colour >> 24, 0u) << id;
    PixelBuffer frame(4, 4, 4);
    // A colour other than black shows that the frame is left alone and not cleared.
    frame.FillRect(0, 0, 3, 3, MakeColour(1, 2, 3), kBlendAlpha);
    s->DrawCel(0, 0, &frame, {0, 0, 4, 3}, {0, 0, 4, 3});
    EXPECT_EQ(frame.GetPixel(1, 1), RgbToPixel(1, 2, 3)) << id;
    if (id == 701) {
      EXPECT_TRUE(traces.Saw("Damaged texture"));
    }
  }
}

TEST_F(TSpriteTest, ConvertedPictureDrawsBackWithinTheQuantisationError) {
  RgbaImage picture(40, 30);
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      uint8_t* p = picture.At(x, y);
      // Red follows x and green follows y without wrapping, so the 1200 pixels all differ and the
      // palette has to approximate them.
      p[0] = static_cast<uint8_t>(x * 6);
      p[1] = static_cast<uint8_t>(255 - y * 8);
      p[2] = static_cast<uint8_t>((x + y) * 3);
      p[3] = 255;
    }
  WriteFile(Startup().dataFolder + "702.TEX", ConvertImageToTex(picture, kTexModeNormal));
  TSprite* s = Sprite(702);
  PixelBuffer frame(40, 30, 4);
  s->DrawCel(0, 0, &frame, {0, 0, 40, 30}, {0, 0, 40, 30});
  double total = 0;
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      const uint32_t drawn = PixelToRgba(frame.GetPixel(x, y));
      // PixelToRgba puts red in the low byte, so shifting by 8 * c picks the same channel as byte
      // c of the picture.
      for (int c = 0; c < 3; ++c) total += std::abs(static_cast<int>((drawn >> (8 * c)) & 0xff) - picture.At(x, y)[c]);
    }
  EXPECT_LT(total / (40 * 30 * 3), 8.0);
}

}  // namespace
