// The TEX authoring path: row encoding, cels with separators and trimming, the
// palette builder, pending images, BMP conversion and a PNG round trip.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "ResourceTestSupport.h"
#include "platform/resources/ByteOrder.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/PngImage.h"
#include "platform/resources/TexFormat.h"
#include "platform/resources/TexWriter.h"

namespace {

// Follows pictures from RGBA pixels into TEX data and back. Images are filled by Solid or painted
// by hand, go through TexWriter or the one-call converters, and are judged by the writer's loops
// and palette or by parsing the payload again. Runs reduces an encoded row to kinds and lengths,
// so row tests need not spell out pixel data. DrawBack and Difference measure what the reduction
// to a palette costs, and MakeBmp builds input files in memory.
struct EncodedRun {
  uint8_t kind;
  uint16_t length;
  bool operator==(const EncodedRun&) const = default;
};

/// The kinds and lengths of an encoded row's runs.
std::vector<EncodedRun> Runs(const std::vector<uint8_t>& row) {
  std::vector<EncodedRun> runs;
  // A run is a kind byte, a 16-bit length and data whose size depends on both. The walk goes on
  // only while a whole three-byte header is left, so an empty row gives no runs.
  for (size_t p = 0; p + 3 <= row.size();) {
    const EncodedRun r{row[p], LoadU16(&row[p + 1])};
    runs.push_back(r);
    p += 3 + static_cast<size_t>(TexRunDataSize(r.kind, r.length));
  }
  return runs;
}

// Ten equal opaque indices are the threshold for a fill: nine stay {2, 9}, twelve become {8, 12}.
// A fill also cuts the opaque run before it, so 1, 2, ten 7s and 3 give lengths 2, 10 and 1. In
// mode 0x10 twelve equal indices stay one run of the mode's own kind.
TEST(TexWriterTest, EncodesRowsByPixelClassAndMode) {
  struct Case {
    const char* name;
    std::vector<uint8_t> indices, alpha;
    int32_t mode;
    std::vector<EncodedRun> expected;
  } cases[] = {
      {"transparent, partial, opaque", {0, 0, 3, 4, 5}, {0, 0, 100, 255, 255}, 4, {{1, 2}, {4, 1}, {2, 2}}},
      {"ten equal make a fill", std::vector<uint8_t>(12, 7), std::vector<uint8_t>(12, 255), 4, {{8, 12}}},
      {"nine equal stay opaque", std::vector<uint8_t>(9, 7), std::vector<uint8_t>(9, 255), 4, {{2, 9}}},
      {"opaque run stops where a fill starts",
       {1, 2, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3},
       std::vector<uint8_t>(13, 255), 4, {{2, 2}, {8, 10}, {2, 1}}},
      {"fill stops at a new index", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8}, std::vector<uint8_t>(11, 255), 4,
       {{8, 10}, {2, 1}}},
      {"additive keeps one run", std::vector<uint8_t>(12, 7), std::vector<uint8_t>(12, 255), 0x10, {{0x10, 12}}},
      {"multiply with holes", {1, 0, 2}, {255, 0, 255}, 0x20, {{0x20, 1}, {1, 1}, {0x20, 1}}},
  };
  for (const Case& c : cases) {
    const auto row = EncodeTexRow(c.indices.data(), c.alpha.data(), static_cast<int32_t>(c.indices.size()), c.mode);
    EXPECT_EQ(Runs(row), c.expected) << c.name;
  }
}

// Alpha 0 still keeps the colour bytes. That matters because ApplyModeAlpha looks at colour as
// well as alpha.
RgbaImage Solid(int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  RgbaImage image(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = a;
    }
  return image;
}

// The painted block covers x 3 to 6 and y 2 to 4, so trimming leaves a 4 x 3 cel with offsets 3
// and 2.
TEST(TexWriterTest, TrimKeepsTheMarginsAsOffsets) {
  RgbaImage image = Solid(10, 8, 0, 0, 0, 0);
  for (int32_t y = 2; y < 5; ++y)
    for (int32_t x = 3; x < 7; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = 255;
      p[3] = 255;
    }
  TexWriter writer;
  ASSERT_TRUE(writer.AddCel(image, kTexModeNormal, true));
  // A blank image is accepted and keeps its place in the loop as a 0 x 0 cel, so later cels keep
  // their numbers.
  ASSERT_TRUE(writer.AddCel(Solid(5, 5, 0, 0, 0, 0), kTexModeNormal, true));
  ASSERT_TRUE(writer.AddCel(image, kTexModeNormal, false));
  const auto& cels = writer.GetLoop(0);
  ASSERT_EQ(cels.size(), 3u);
  EXPECT_EQ((std::vector<int32_t>{cels[0].width, cels[0].height, cels[0].xOffset, cels[0].yOffset}),
            (std::vector<int32_t>{4, 3, 3, 2}));
  EXPECT_EQ((std::vector<int32_t>{cels[1].width, cels[1].height, cels[1].xOffset, cels[1].yOffset}),
            (std::vector<int32_t>{0, 0, 0, 0}))
      << "an image transparent throughout";
  EXPECT_EQ((std::vector<int32_t>{cels[2].width, cels[2].height}), (std::vector<int32_t>{10, 8}));
}

TEST(TexWriterTest, RefusesRowsLongerThanTheirLengthField) {
  // Transparent and partial pixels in turn: four bytes a pixel.
  RgbaImage image = Solid(16500, 1, 90, 90, 90, 0);
  // Each pair of pixels takes 8 bytes: two 3-byte run headers and two bytes of data. The 8250
  // pairs make 66000 bytes, just past 65535, the most a 16-bit number holds.
  for (int32_t x = 1; x < image.width; x += 2) image.At(x, 0)[3] = 100;
  TraceCatcher traces;
  TexWriter writer;
  EXPECT_FALSE(writer.AddCel(image, kTexModeNormal, false));
  // A refused image leaves no half-made cel behind. The one-call converter reports the same
  // refusal as an empty payload.
  EXPECT_TRUE(writer.GetLoop(0).empty());
  EXPECT_TRUE(traces.Saw("more than a row can hold"));
  EXPECT_TRUE(ConvertImageToTex(image, kTexModeNormal).empty());
  EXPECT_FALSE(writer.AddCel(RgbaImage(kMaxCelSide + 1, 1), kTexModeNormal, false));
}

// Rows 2 and 5 alternate white and black, which makes them separators. They belong to no cel, so
// rows 0-1, 3-4 and 6 remain, with heights 2, 2 and 1.
TEST(TexWriterTest, SeparatorRowsDivideAnImageIntoCels) {
  RgbaImage image = Solid(6, 7, 200, 10, 10, 255);
  for (int32_t y : {2, 5})
    for (int32_t x = 0; x < 6; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = p[1] = p[2] = x % 2 == 0 ? 255 : 0;
    }
  TexWriter writer;
  writer.AddCel(image, kTexModeNormal, false);
  const auto& cels = writer.GetLoop(0);
  ASSERT_EQ(cels.size(), 3u);
  EXPECT_EQ(cels[0].height, 2);
  EXPECT_EQ(cels[1].height, 2);
  EXPECT_EQ(cels[2].height, 1);

  // Nearly white and black rows count only for pending images.
  for (int32_t x = 0; x < 6; ++x) image.At(x, 2)[0] = x % 2 == 0 ? 240 : 20;
  TexWriter strict;
  strict.AddCel(image, kTexModeNormal, false);
  EXPECT_EQ(strict.GetLoop(0).size(), 2u);
  TexWriter lenient;
  lenient.AddPendingImage(image, kTexModeNormal, false);
  EXPECT_EQ(lenient.GetPendingCount(), 3u);
}

// Normal mode keeps alpha, but an image with no alpha at all turns opaque if coloured and stays
// transparent if black. In the additive and multiply modes the colour decides and the given alpha
// does not count: in 0x10, black with alpha 255 ends at 0 and a colour with alpha 0 ends at 255.
TEST(TexWriterTest, ModesSetTheAlpha) {
  struct Case {
    const char* name;
    int32_t mode;
    uint8_t r, g, b, a;
    uint8_t expected;
  } cases[] = {
      {"normal keeps alpha", 4, 10, 10, 10, 77, 77},
      {"normal without any alpha is opaque", 4, 10, 10, 10, 0, 255},
      {"normal black without alpha stays transparent", 4, 0, 0, 0, 0, 0},
      {"additive black is transparent", 0x10, 0, 0, 0, 255, 0},
      {"additive colour is opaque", 0x10, 1, 0, 0, 0, 255},
      {"multiply white is transparent", 0x20, 255, 255, 255, 255, 0},
      {"multiply-add black is transparent", 0x40, 0, 0, 0, 255, 0},
      {"other modes are opaque", 2, 0, 0, 0, 0, 255},
  };
  for (const Case& c : cases) {
    RgbaImage image = Solid(2, 1, c.r, c.g, c.b, c.a);
    ApplyModeAlpha(&image, c.mode);
    EXPECT_EQ(image.At(1, 0)[3], c.expected) << c.name;
  }
}

TEST(TexWriterTest, PaletteFromFewColoursKeepsTheRest) {
  TexWriter writer;
  uint8_t before[256][3];
  std::memcpy(before, writer.GetPalette(), sizeof before);
  // The repeated 0x102030 takes one entry. The three distinct colours fill entries 0 to 2 in the
  // order first met, and the other 253 stay as they were.
  writer.BuildPalette({0x102030, 0x405060, 0x102030, 0xffffff});
  EXPECT_EQ(writer.GetPalette()[0][0], 0x10);
  EXPECT_EQ(writer.GetPalette()[1][2], 0x60);
  EXPECT_EQ(writer.GetPalette()[2][1], 0xff);
  EXPECT_EQ(std::memcmp(writer.GetPalette()[3], before[3], 253 * 3), 0);
  // Entry 37 is 001 001 01 in bits, for red, green and blue: 1/7 of 255 gives 36 twice, and 1/3 of
  // 255 gives 85.
  EXPECT_EQ(before[37][0], 36);
  EXPECT_EQ(before[37][1], 36);
  EXPECT_EQ(before[37][2], 85) << "the default cube";
}

TEST(TexWriterTest, LearnedPaletteFitsManyColours) {
  // 64 x 64 smooth gradient: 4096 colours.
  std::vector<uint32_t> colours;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      colours.push_back((static_cast<uint32_t>(x * 4) << 16) | (static_cast<uint32_t>(y * 4) << 8) | 128);
  TexWriter writer;
  writer.BuildPalette(colours);
  double total = 0;
  for (uint32_t c : colours) {
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xff), b = static_cast<int>(c & 0xff);
    const uint8_t* e = writer.GetPalette()[writer.NearestPaletteColour(r, g, b)];
    total += std::abs(r - e[0]) + std::abs(g - e[1]) + std::abs(b - e[2]);
  }
  // The limit is on the sum of the three channel errors. Sharing 4096 colours evenly gives each
  // entry 16, say a block of 4 x 4 steps. Red and green then lie 6, 2, 2 and 6 from the middle, 4
  // on average, so about 8 in sum.
  EXPECT_LT(total / colours.size(), 12.0) << "mean error over the three channels";
}

// Every opaque pixel takes the palette entry the plain search over all 256
// finds: the least sum of squared differences, the first of equal entries, with
// ties between neighbours and repeated entries. (The opaque pixels stand apart
// on one row, so no quantisation error reaches them from a neighbour.)
TEST(TexWriterTest, QuantisedPixelsTakeTheFirstNearestEntry) {
  uint8_t palette[256][3];
  uint32_t seed = 12345;
  // The fixed seed and wrapping unsigned arithmetic give the same numbers on every run, so a
  // failure can be repeated.
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 256; ++i) {
    // Entries 63, 127, 191 and 255 copy 31, 63, 95 and 127. The source has the lower number, so it
    // is already filled. Since 63 is itself a copy, the colour of 255 must be answered with 31.
    const int j = i % 64 == 63 ? i / 2 : i;  // some entries repeat earlier ones
    palette[i][0] = static_cast<uint8_t>(j < 96 ? (j % 8) * 36 : next());  // many share their red
    palette[i][1] = static_cast<uint8_t>(j < 96 ? (j / 8) * 20 : next());
    palette[i][2] = static_cast<uint8_t>(j < 96 ? 128 : next());
    if (j != i) std::memcpy(palette[i], palette[j], 3);
  }
  std::vector<std::array<int, 3>> colours;
  for (int i = 0; i < 256; ++i) {
    colours.push_back({palette[i][0], palette[i][1], palette[i][2]});
    const int k = (i * 37 + 11) % 256;  // halfway to another entry: often a tie
    // A midpoint is used only if all three sums are even, since colours are whole numbers. It is
    // then equally far from both entries, and a tie for nearest if no other entry is closer.
    if ((palette[i][0] + palette[k][0]) % 2 == 0 && (palette[i][1] + palette[k][1]) % 2 == 0 &&
        (palette[i][2] + palette[k][2]) % 2 == 0)
      colours.push_back({(palette[i][0] + palette[k][0]) / 2, (palette[i][1] + palette[k][1]) / 2,
                         (palette[i][2] + palette[k][2]) / 2});
  }
  for (int i = 0; i < 3000; ++i) colours.push_back({static_cast<int>(next() & 0xff), static_cast<int>(next() & 0xff),
                                                    static_cast<int>(next() & 0xff)});
  RgbaImage row(static_cast<int32_t>(colours.size() * 2), 1);
  for (size_t i = 0; i < colours.size(); ++i) {
    uint8_t* p = row.At(static_cast<int32_t>(2 * i), 0);
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(colours[i][c]);
    p[3] = 255;
  }
  TexWriter writer;
  // Set before AddCel, so that the pixels are matched to this table and not to the writer's
  // default one.
  writer.SetPalette(palette);
  ASSERT_TRUE(writer.AddCel(row, kTexModeNormal, false));
  const auto payload = writer.WriteTexture();
  std::vector<TexLoop> loops;
  ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  size_t ties = 0;
  for (size_t i = 0; i < colours.size(); ++i) {
    const auto [r, g, b] = colours[i];
    const uint8_t expected = NearestColour(palette, r, g, b, 255);
    // Counts the entries exactly as near as the expected one, itself included, so a value above 1
    // means a tie.
    int equals = 0;
    for (int e = 0; e < 256; ++e) {
      const int dr = palette[e][0] - r, dg = palette[e][1] - g, db = palette[e][2] - b;
      const int er = palette[expected][0] - r, eg = palette[expected][1] - g, eb = palette[expected][2] - b;
      equals += dr * dr + dg * dg + db * db == er * er + eg * eg + eb * eb;
    }
    ties += equals > 1;
    ASSERT_EQ(GetTexPixelIndex(loops[0].cels[0], static_cast<int32_t>(2 * i), 0), expected)
        << "colour " << r << "," << g << "," << b;
  }
  EXPECT_GT(ties, 50u) << "the case needs colours with several nearest entries";
}

TEST(TexWriterTest, PendingImagesShareOnePalette) {
  TexWriter writer;
  writer.AddPendingImage(Solid(4, 4, 250, 0, 0, 255), kTexModeNormal, true);
  writer.AddPendingImage(Solid(3, 2, 0, 0, 250, 255), kTexModeNormal, true);
  // The palette is learned here from both waiting images together: red takes entry 0 and blue
  // entry 1.
  EXPECT_TRUE(writer.FinishPending(kTexModeNormal, true));
  ASSERT_EQ(writer.GetLoop(0).size(), 2u);
  EXPECT_EQ(writer.GetPendingCount(), 0u);
  EXPECT_EQ(writer.GetPalette()[0][0], 250);
  EXPECT_EQ(writer.GetPalette()[1][2], 250);
  const auto payload = writer.WriteTexture();
  std::vector<TexLoop> loops;
  ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  EXPECT_EQ(loops[0].cels[1].width, 3);
  // With a palette of its own the blue cel would use index 0, so index 1 shows that the palette is
  // shared.
  EXPECT_EQ(GetTexPixelIndex(loops[0].cels[1], 1, 1), 1);
}

/// Draws cel 0 of loop 0 of a payload over black into an RGBA image.
RgbaImage DrawBack(const std::vector<uint8_t>& payload, int32_t width, int32_t height) {
  std::vector<TexLoop> loops;
  EXPECT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  uint32_t colours[256];
  TexPaletteColours(payload.data(), payload.size(), colours);
  RgbaImage out(width, height);
  const TexCel& cel = loops.at(0).cels.at(0);
  for (int32_t y = 0; y < cel.height; ++y) {
    std::vector<uint32_t> row(static_cast<size_t>(cel.width), 0);
    DecodeTexRow(row.data(), cel.rows[static_cast<size_t>(y)], 0, cel.width, colours);
    for (int32_t x = 0; x < cel.width; ++x) {
      // Trimming turned the margins into offsets, so adding them puts the cel back where the
      // source had it.
      uint8_t* p = out.At(x + cel.xOffset, y + cel.yOffset);
      const uint32_t c = PixelToRgba(row[static_cast<size_t>(x)]);
      std::memcpy(p, &c, 4);
    }
  }
  return out;
}

/// Mean and largest channel difference of two images.
std::pair<double, int> Difference(const RgbaImage& a, const RgbaImage& b) {
  double total = 0;
  int largest = 0;
  for (int32_t y = 0; y < a.height; ++y)
    for (int32_t x = 0; x < a.width; ++x)
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
        total += d;
        largest = std::max(largest, d);
      }
  return {total / (a.width * a.height * 3.0), largest};
}

TEST(TexWriterTest, PngRoundTripReproducesThePicture) {
  // A picture of many colours on an opaque background.
  RgbaImage picture(64, 48);
  for (int32_t y = 0; y < 48; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      uint8_t* p = picture.At(x, y);
      // The largest values are 252, 235 and 220, so no channel wraps. Red follows x and green
      // follows y, so all 3072 pixels differ and 256 entries cannot hold them exactly.
      p[0] = static_cast<uint8_t>(x * 4);
      p[1] = static_cast<uint8_t>(y * 5);
      p[2] = static_cast<uint8_t>((x + y) * 2);
      p[3] = 255;
    }
  const std::string path = MakeTempFolder("png") + "picture.png";
  ASSERT_TRUE(WritePngRgba(path, picture));
  RgbaImage read;
  std::string error;
  ASSERT_TRUE(ReadPngRgba(path, &read, &error)) << error;
  // The PNG step must be lossless, so that the differences measured next come from the TEX
  // conversion alone.
  ASSERT_EQ(read.pixels, picture.pixels);
  const auto [mean, largest] = Difference(picture, DrawBack(ConvertImageToTex(read, kTexModeNormal), 64, 48));
  EXPECT_LT(mean, 6.0);
  EXPECT_LT(largest, 48) << "error diffusion keeps each pixel near its colour";

  // Few colours come back exactly.
  RgbaImage flat = Solid(20, 10, 200, 100, 48, 255);
  // Ten pixels change red from 200 to 16. The two colours in the image both fit the palette, so
  // nothing is rounded.
  for (int32_t x = 10; x < 20; ++x) flat.At(x, 3)[0] = 16;
  const auto [flatMean, flatLargest] = Difference(flat, DrawBack(ConvertImageToTex(flat, kTexModeNormal), 20, 10));
  EXPECT_EQ(flatMean, 0.0);
  EXPECT_EQ(flatLargest, 0);

  // A picture drawn without any alpha is opaque, and keeps its exact colours too.
  RgbaImage noAlpha = flat;
  // The result is still compared with flat: Difference ignores alpha, and pixels left transparent
  // would come back black.
  for (size_t i = 3; i < noAlpha.pixels.size(); i += 4) noAlpha.pixels[i] = 0;
  const auto [noAlphaMean, noAlphaLargest] =
      Difference(flat, DrawBack(ConvertImageToTex(noAlpha, kTexModeNormal), 20, 10));
  EXPECT_EQ(noAlphaMean, 0.0);
  EXPECT_EQ(noAlphaLargest, 0);
}

/// A 24-bit BMP of a picture, or an 8-bit one of its alpha.
std::vector<uint8_t> MakeBmp(const RgbaImage& image, bool alpha) {
  const int32_t bpp = alpha ? 8 : 24;
  // Rows are padded to a multiple of four bytes: 7 pixels take 21 bytes, padded to 24, at 24 bits,
  // and 7, padded to 8, at 8 bits.
  const uint32_t stride = (static_cast<uint32_t>(image.width) * bpp / 8 + 3) & ~3u;
  const uint32_t table = alpha ? 1024 : 0;
  const uint32_t offset = 54 + table;
  std::vector<uint8_t> out(offset + stride * image.height, 0);
  out[0] = 'B';
  out[1] = 'M';
  StoreU32(&out[2], static_cast<uint32_t>(out.size()));
  StoreU32(&out[10], offset);
  StoreU32(&out[14], 40);
  StoreU32(&out[18], static_cast<uint32_t>(image.width));
  StoreU32(&out[22], static_cast<uint32_t>(image.height));
  StoreU16(&out[26], 1);
  StoreU16(&out[28], static_cast<uint16_t>(bpp));
  // Blue, green and red are equal in each entry, so an index stands for the grey of the same
  // value.
  for (int32_t i = 0; alpha && i < 256; ++i) out[54 + 4 * i] = out[55 + 4 * i] = out[56 + 4 * i] = static_cast<uint8_t>(i);
  for (int32_t y = 0; y < image.height; ++y) {
    // A positive height means the bottom row comes first, so y = 0 goes to the end of the file.
    uint8_t* row = &out[offset + stride * (image.height - 1 - y)];
    for (int32_t x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      if (alpha) {
        row[x] = p[3];
      } else {
        row[3 * x] = p[2];
        row[3 * x + 1] = p[1];
        row[3 * x + 2] = p[0];
      }
    }
  }
  return out;
}

TEST(TexWriterTest, ConvertsBmpWithAlpha) {
  RgbaImage image = Solid(7, 5, 0, 200, 0, 0);
  for (int32_t x = 1; x < 6; ++x) image.At(x, 2)[3] = 255;
  image.At(3, 3)[3] = 128;
  const std::string folder = MakeTempFolder("bmp");
  WriteFile(folder + "p.bmp", MakeBmp(image, false));
  WriteFile(folder + "a.bmp", MakeBmp(image, true));
  ASSERT_TRUE(ConvertBmpToTex((folder + "p.bmp").c_str(), (folder + "a.bmp").c_str(), (folder + "p.tex").c_str(),
                              kTexModeNormal));
  const auto payload = ReadFile(folder + "p.tex");
  std::vector<TexLoop> loops;
  ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  const TexCel& cel = loops[0].cels[0];
  // Alpha covers x 1 to 5 in row 2 and x 3 in row 3, so the converter trims to 5 x 2 at (1, 2).
  EXPECT_EQ((std::vector<int32_t>{cel.width, cel.height, cel.xOffset, cel.yOffset}),
            (std::vector<int32_t>{5, 2, 1, 2}));
  // Picture pixel (3, 3) less the offset (1, 2) is cel pixel (2, 1).
  EXPECT_EQ(DecodeTexPixel(cel, 2, 1).alpha, 128);
  EXPECT_EQ(DecodeTexPixel(cel, 0, 1).kind, kRunTransparent);

  // Without the alpha picture everything is opaque; a damaged BMP writes nothing.
  ASSERT_TRUE(ConvertBmpToTex((folder + "p.bmp").c_str(), nullptr, (folder + "q.tex").c_str(), kTexModeNormal));
  const auto opaque = ReadFile(folder + "q.tex");
  ASSERT_TRUE(ParseTexture(opaque.data(), opaque.size(), &loops));
  EXPECT_EQ(loops[0].cels[0].width, 7);
  auto damaged = MakeBmp(image, false);
  // Keeps the 54 header bytes and 6 of the 120 bytes of pixels, so the header promises more than
  // the file holds.
  damaged.resize(60);
  WriteFile(folder + "d.bmp", damaged);
  EXPECT_FALSE(ConvertBmpToTex((folder + "d.bmp").c_str(), nullptr, (folder + "d.tex").c_str(), kTexModeNormal));
  EXPECT_TRUE(ReadFile(folder + "d.tex").empty());
}

}  // namespace
