/*
 * Checks that a Palette starts as a fixed colour cube, corrects colours by its gamma, takes
 * colours from raw payloads or numbered resources, and builds an inverse table from colour back to
 * index. PalPayload makes the bytes that the loading tests feed in, directly or through a file in
 * a temporary folder. The program gamma, the startup values, the service pointer and the debug
 * sink are shared by the whole process, so the tests that change them put them back before they
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Services.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/graphics/Palette.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/PixelOps.h"
#include "platform/system/Debug.h"

namespace {

// Filled by Collect while it is installed as the debug sink. The inverse table test counts the
// entries to learn how often the table was really built.
std::vector<std::string> gTraces;
void Collect(const char* text) { gTraces.emplace_back(text); }

TEST(PaletteTest, DefaultColourCube) {
  Palette p;
  const PaletteEntry* c = p.GetColours();
  EXPECT_EQ(c[0].red + c[0].green + c[0].blue, 0);
  EXPECT_EQ(c[255].red, 255);
  EXPECT_EQ(c[255].green, 255);
  EXPECT_EQ(c[255].blue, 255);
  // The index packs three bits of red, three of green and two of blue: 37 is 001 001 01, so red
  // and green take level 1 (36) and blue is 1 * 85.
  EXPECT_EQ(c[37].red, 36);
  EXPECT_EQ(c[37].green, 36);
  EXPECT_EQ(c[37].blue, 85);
  const int levels[8] = {0, 36, 72, 109, 145, 182, 218, 255};
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(c[i].red, levels[i >> 5]) << i;
    ASSERT_EQ(c[i].green, levels[(i >> 2) & 7]) << i;
    ASSERT_EQ(c[i].blue, (i & 3) * 85) << i;
    ASSERT_EQ(p.GetTargetColours()[i].red, c[i].red);
  }
}

TEST(PaletteTest, GammaCorrection) {
  Palette p;
  struct Case {
    double gamma;
    uint8_t in, out;
  } const cases[] = {
      {1.5, 128, 161}, {1.5, 64, 102}, {1.5, 0, 0},    {1.5, 255, 255}, {1.0, 77, 77}, {1.0, 255, 255},
      {2.4, 255, 255}, {3.0, 255, 255}, {0.8, 128, 108}, {2.0, 1, 16},
  };
  // The result is (in / 256)^(1 / gamma) * 256, rounded: 128 at 1.5 gives 0.63 * 256 = 161, and 1
  // at 2.0 gives 1/16 * 256 = 16.
  for (const Case& c : cases) {
    p.SetGamma(c.gamma);
    uint8_t colour[3] = {c.in, c.in, c.in};
    p.GammaCorrect(colour);
    EXPECT_EQ(colour[0], c.out) << "gamma " << c.gamma << " of " << int(c.in);
    EXPECT_EQ(colour[2], c.out);
  }
  for (int g = 10; g < 25; ++g) {
    p.SetGamma(g / 10.0);
    for (int v = 0; v < 256; ++v) {
      // Three different channels show that each is corrected on its own, and that 0 and 255 stay
      // fixed at these gammas.
      uint8_t colour[3] = {static_cast<uint8_t>(v), 0, 255};
      p.GammaCorrect(colour);
      // From a gamma of about 2.1 the formula gives 256 for 255: kept at 255.
      const int expected = static_cast<int>(std::pow(v / 256.0, 10.0 / g) * 256.0 + 0.5);
      ASSERT_EQ(colour[0], expected > 255 ? 255 : expected) << "gamma " << g / 10.0 << " of " << v;
      ASSERT_EQ(colour[1], 0);
      ASSERT_EQ(colour[2], 255);
    }
  }
  // A damaged setting must not blacken every picture.
  for (double bad : {0.0, -1.5, double(NAN), double(INFINITY)}) {
    p.SetGamma(bad);
    EXPECT_EQ(p.GetGamma(), 1.0) << bad;
  }
}

TEST(PaletteTest, NewPalettesStartFromTheProgramGamma) {
  EXPECT_EQ(GetProgramGamma(), 1.0);
  SetProgramGamma(1.5);
  Palette p;
  EXPECT_EQ(p.GetGamma(), 1.5);
  // Zero is replaced by 1.0, which also leaves the process-wide gamma at its default for the tests
  // that follow.
  SetProgramGamma(0.0);
  EXPECT_EQ(GetProgramGamma(), 1.0);
}

// Builds 256 entries of four bytes behind the header. The seed shifts red and blue, so payloads
// with different seeds can be told apart; sums past 255 wrap in the cast.
std::vector<uint8_t> PalPayload(int seed) {
  std::vector<uint8_t> bytes(kPalPayloadBytes, 0xEE);  // the header is not read
  for (int i = 0; i < 256; ++i) {
    bytes[kPalHeaderBytes + 4 * i + 0] = static_cast<uint8_t>(i + seed);      // red
    bytes[kPalHeaderBytes + 4 * i + 1] = static_cast<uint8_t>(255 - i);       // green
    bytes[kPalHeaderBytes + 4 * i + 2] = static_cast<uint8_t>(i * 3 + seed);  // blue
    bytes[kPalHeaderBytes + 4 * i + 3] = static_cast<uint8_t>(7);
  }
  return bytes;
}

TEST(PaletteTest, LoadsPalPayloads) {
  Palette p;
  const std::vector<uint8_t> pal = PalPayload(1);
  const std::vector<uint8_t> original = pal;
  ASSERT_TRUE(p.LoadPaletteData(pal.data(), pal.size()));
  ASSERT_TRUE(p.LoadPaletteData(pal.data(), pal.size()));  // twice: the same colours
  EXPECT_EQ(pal, original) << "the payload is not changed";
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = p.GetColours()[i];
    ASSERT_EQ(e.red, static_cast<uint8_t>(i + 1));
    ASSERT_EQ(e.green, static_cast<uint8_t>(255 - i));
    ASSERT_EQ(e.blue, static_cast<uint8_t>(i * 3 + 1));
    ASSERT_EQ(e.spare, 7);
    ASSERT_EQ(p.GetTargetColours()[i].blue, e.blue);
  }
  // A short or missing payload changes nothing.
  const std::vector<uint8_t> other = PalPayload(9);
  // One byte too few is refused as a whole. Red of entry 0 stays 1 from seed 1, where seed 9 would
  // have made it 9.
  EXPECT_FALSE(p.LoadPaletteData(other.data(), other.size() - 1));
  EXPECT_FALSE(p.LoadPaletteData(nullptr, 5000));
  EXPECT_EQ(p.GetColours()[0].red, 1);
}

/// An application with nothing but a default resource manager.
class ResourceOnlyApplication : public VApplication {
 public:
  ResourceOnlyApplication() {
    defaultResources_ = std::make_unique<ResourceManager>();
    Services().defaultResources = defaultResources_.get();
  }
  ~ResourceOnlyApplication() override {
    // The service pointer does not own the manager, so it is cleared before the manager is
    // destroyed and never dangles.
    Services().defaultResources = nullptr;
    defaultResources_.reset();
  }
  void BeginBusy() override {}
  void EndBusy() override {}
};

TEST(PaletteTest, LoadsThePaletteResourceByNumber) {
  const std::string folder = std::filesystem::temp_directory_path() / "palette_test_XXXXXX";
  std::string dir = folder;
  // mkdtemp writes the unique name over the XXXXXX in place, so it needs a writable string. The
  // slash is added afterwards because file names are appended directly.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  dir += "/";
  const StartupValues saved = Startup();
  Startup().dataFolder = dir;
  Startup().programFolder = dir;
  const std::vector<uint8_t> pal = PalPayload(3);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the palette reads it.
  std::ofstream(dir + "1002.PAL", std::ios::binary).write(reinterpret_cast<const char*>(pal.data()), pal.size());
  {
    Palette p;
    p.LoadPalette(kMainPaletteResource);  // no application yet: nothing happens
    EXPECT_EQ(p.GetColours()[1].red, VPalette::DefaultCubeEntry(1).red);
    ResourceOnlyApplication app;
    p.LoadPalette(kMainPaletteResource);
    // Seed 3 gives entry 1 red 1 + 3 = 4 and blue 1 * 3 + 3 = 6.
    EXPECT_EQ(p.GetColours()[1].red, 4);
    EXPECT_EQ(p.GetColours()[1].blue, 6);
    p.LoadPalette(kMainPaletteResource);  // again, from the cache: the same colours
    EXPECT_EQ(p.GetColours()[1].red, 4);
    EXPECT_EQ(p.GetColours()[1].blue, 6);
    p.LoadPalette(4711);  // found nowhere: the colours stay
    EXPECT_EQ(p.GetColours()[1].red, 4);
  }
  Startup() = saved;
  std::filesystem::remove_all(dir);
}

TEST(PaletteTest, InverseTableFollowsTheColours) {
  SetDebugSink(Collect);
  gTraces.clear();
  Palette p;
  // Black everywhere but entry 200, (64, 128, 192).
  std::vector<uint8_t> pal(kPalPayloadBytes, 0);
  pal[kPalHeaderBytes + 4 * 200 + 0] = 64;
  pal[kPalHeaderBytes + 4 * 200 + 1] = 128;
  pal[kPalHeaderBytes + 4 * 200 + 2] = 192;
  p.LoadPaletteData(pal.data(), pal.size());
  EXPECT_EQ(p.IsInverseTableValid(), 0) << "not built for a screen deeper than 8 bits";
  EXPECT_TRUE(gTraces.empty());
  p.UpdateInverseTable();
  EXPECT_EQ(p.IsInverseTableValid(), 1);
  ASSERT_EQ(gTraces.size(), 1u);
  EXPECT_EQ(gTraces[0].rfind("Time to calculate inverse table: ", 0), 0u) << gTraces[0];
  EXPECT_EQ(InverseLookup(64, 128, 192), 200);
  // A colour near entry 200 finds it too, so a lookup needs no exact match. For black, which 255
  // entries share, index 0 is expected.
  EXPECT_EQ(InverseLookup(70, 130, 199), 200);
  EXPECT_EQ(InverseLookup(0, 0, 0), 0);
  p.Update();  // realising the same colours does not rebuild
  EXPECT_EQ(gTraces.size(), 1u);
  p.UpdateInverseTable();
  EXPECT_EQ(gTraces.size(), 1u);
  // Each build leaves one trace. A valid table is kept by UpdateInverseTable, so only this
  // invalidation brings the second.
  p.InvalidateInverseTable();
  p.UpdateInverseTable();
  EXPECT_EQ(gTraces.size(), 2u);
  SetDebugSink(nullptr);
}

}  // namespace
