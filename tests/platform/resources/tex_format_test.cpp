// TEX rows and pixels: the run kinds drawn into frame pixels, the blend formulas,
// pixel queries, the inverse colour table and damaged payloads.
#include <gtest/gtest.h>

#include <array>

#include "ResourceTestSupport.h"
#include "platform/resources/PixelOps.h"
#include "platform/resources/TexFormat.h"

namespace {

/// Bytes of one row built from runs.
struct RowBuilder {
  std::vector<uint8_t> bytes;
  // Writes the kind, the length with its low byte first, then the data. The length is not compared
  // with the data, so damaged runs can be built: Run(2, 4, {1, 2}) promises four pixels and
  // delivers two. Returning the builder allows chained calls.
  RowBuilder& Run(uint8_t kind, uint16_t length, std::initializer_list<uint8_t> data = {}) {
    bytes.push_back(kind);
    bytes.push_back(static_cast<uint8_t>(length));
    bytes.push_back(static_cast<uint8_t>(length >> 8));
    bytes.insert(bytes.end(), data);
    return *this;
  }
  // The row points into this builder's bytes, so the builder has to outlive it, and a further
  // Run() may move the bytes away.
  TexRow Row() const { return TexRow{bytes.data(), static_cast<uint16_t>(bytes.size())}; }
};

/// colours[i]: blue i, green 2i, red 3i (mod 256), spare 0.
std::array<uint32_t, 256> TestColours() {
  // Each channel grows at its own pace, so exchanged channels show: index 100 gives red 300 mod
  // 256 = 44, green 200 and blue 100.
  std::array<uint32_t, 256> c{};
  for (int i = 0; i < 256; ++i)
    c[static_cast<size_t>(i)] = RgbToPixel(static_cast<uint8_t>(3 * i), static_cast<uint8_t>(2 * i),
                                           static_cast<uint8_t>(i));
  return c;
}

constexpr uint32_t kBackground = 0x11223344;  // spare byte 0x11 must survive blends

struct DecodeCase {
  const char* name;
  RowBuilder row;
  // x is a column of the row, not of the destination: whatever stands in column x is drawn to the
  // first destination pixel.
  int32_t x, count;
  uint8_t opacity;
  std::vector<uint32_t> expected;  // 6 destination pixels after the draw
};

TEST(TexRowTest, DecodesEveryRunKind) {
  const auto colours = TestColours();
  const uint32_t bg = kBackground;
  // Some cases traced. "Opaque from column 4": the transparent run covers columns 0 to 2, the
  // opaque one 3 and 4, so column 4 has index 6. "Skips whole runs": the runs cover 0 to 1, 2 to 4
  // and 5 to 6, so column 6 has index 5. "Opacity scales alpha": 200 * 128 / 255 gives 100. A run
  // that promises more data than its row holds draws nothing, not even the pixels it has.
  const DecodeCase cases[] = {
      {"transparent then opaque from 0", RowBuilder().Run(1, 3).Run(2, 2, {5, 6}), 0, 5, 255,
       {bg, bg, bg, colours[5], colours[6], bg}},
      {"opaque from column 4", RowBuilder().Run(1, 3).Run(2, 2, {5, 6}), 4, 1, 255,
       {colours[6], bg, bg, bg, bg, bg}},
      {"fill from column 3", RowBuilder().Run(8, 10, {7}), 3, 4, 255,
       {colours[7], colours[7], colours[7], colours[7], bg, bg}},
      {"alpha 0 leaves, 255 nearly replaces", RowBuilder().Run(4, 2, {9, 0, 9, 255}), 0, 2, 255,
       {bg, BlendAlpha(bg, colours[9], 255), bg, bg, bg, bg}},
      {"closing run leaves the rest", RowBuilder().Run(2, 1, {1}).Run(2, 0), 0, 6, 255,
       {colours[1], bg, bg, bg, bg, bg}},
      {"row ending early leaves the rest", RowBuilder().Run(8, 2, {4}), 0, 6, 255,
       {colours[4], colours[4], bg, bg, bg, bg}},
      {"opacity blends opaque runs", RowBuilder().Run(2, 1, {8}), 0, 1, 128,
       {BlendAlpha(bg, colours[8], 128), bg, bg, bg, bg, bg}},
      {"opacity scales alpha", RowBuilder().Run(4, 1, {8, 200}), 0, 1, 128,
       {BlendAlpha(bg, colours[8], 200 * 128 / 255), bg, bg, bg, bg, bg}},
      {"additive", RowBuilder().Run(0x10, 2, {100, 50}), 0, 2, 255,
       {BlendAdd(bg, colours[100], 255), BlendAdd(bg, colours[50], 255), bg, bg, bg, bg}},
      {"multiply", RowBuilder().Run(0x20, 1, {30}), 0, 1, 200,
       {BlendMultiply(bg, colours[30], 200), bg, bg, bg, bg, bg}},
      {"multiply then add", RowBuilder().Run(0x40, 1, {30}), 0, 1, 255,
       {BlendMultiplyAdd(bg, colours[30], 255), bg, bg, bg, bg, bg}},
      {"skips whole runs before x", RowBuilder().Run(2, 2, {1, 2}).Run(8, 3, {3}).Run(2, 2, {4, 5}), 6, 1,
       255, {colours[5], bg, bg, bg, bg, bg}},
      {"unknown kind stops the row", RowBuilder().Run(2, 1, {1}).Run(3, 2, {1, 1}), 0, 3, 255,
       {colours[1], bg, bg, bg, bg, bg}},
      {"run data past the row stops it", RowBuilder().Run(2, 4, {1, 2}), 0, 4, 255,
       {bg, bg, bg, bg, bg, bg}},
  };
  for (const DecodeCase& c : cases) {
    // Always six pixels filled with the background, so a draw that goes beyond its count is
    // noticed.
    std::vector<uint32_t> dst(6, bg);
    // A global that all row drawing reads. It goes back to 255 right after the call, before the
    // check, so no later case or test inherits it.
    DrawOpacity = c.opacity;
    DecodeTexRow(dst.data(), c.row.Row(), c.x, c.count, colours.data());
    DrawOpacity = 255;
    EXPECT_EQ(dst, c.expected) << c.name;
  }
}

TEST(PixelOpsTest, BlendFormulas) {
  struct Case {
    const char* name;
    // Products are divided by 256, not 255, so full strength falls slightly short: 200 times white
    // gives 199, and adding 10 at 255 gives 10 * 255 / 256, cut to 9. PixelToRgba moves red to the
    // lowest byte and sets the top byte to 255.
    uint32_t got, expected;
  } cases[] = {
      {"alpha 128 of a colour over black rounds up", BlendAlpha(0, RgbToPixel(201, 100, 3), 128),
       RgbToPixel(101, 50, 2)},
      {"alpha 0 keeps", BlendAlpha(RgbToPixel(1, 2, 3), RgbToPixel(200, 200, 200), 0), RgbToPixel(1, 2, 3)},
      {"add saturates", BlendAdd(RgbToPixel(200, 200, 200), RgbToPixel(100, 100, 100), 255),
       RgbToPixel(255, 255, 255)},
      {"multiply by black", BlendMultiply(RgbToPixel(200, 200, 200), 0, 255), 0},
      {"multiply by white nearly keeps", BlendMultiply(RgbToPixel(200, 0, 0), RgbToPixel(255, 255, 255), 255),
       RgbToPixel(199, 0, 0)},
      {"spare byte kept", BlendAdd(0xAB000000u, RgbToPixel(10, 10, 10), 255), 0xAB000000u | RgbToPixel(9, 9, 9)},
      {"pixel to rgba", PixelToRgba(RgbToPixel(1, 2, 3)), 0xFF030201u},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(PixelOpsTest, BlendAlphaIsTheChannelFormulaForEveryValue) {
  for (int a = 0; a < 256; ++a)
    for (int d = 0; d < 256; ++d)
      for (int s = 0; s < 256; ++s) {
        // The shift rounds down for negative products too, which favours a brighter source. With d
        // 0, s 3 and a 128 it is -384 >> 8 = -2, so the result is 2; a division would give -1 and
        // the result 1.
        const int expected = d - (((d - s) * a) >> 8);
        // Red goes from d to s while blue goes from s to d, with green between fixed values, so a
        // borrow or carry that leaks from one channel into its neighbour shows. The top byte 0x5a
        // must come through unchanged.
        const uint32_t got = BlendAlpha(0x5a000000u | RgbToPixel(static_cast<uint8_t>(d), 7, static_cast<uint8_t>(s)),
                                        RgbToPixel(static_cast<uint8_t>(s), 200, static_cast<uint8_t>(d)), a);
        // Compared by hand and reported only on a mismatch: the loops make 256 * 256 * 256, about
        // 16.8 million combinations, and FAIL ends the test at the first bad one.
        if (static_cast<int>((got >> 16) & 0xff) != expected || (got >> 24) != 0x5a ||
            static_cast<int>(got & 0xff) != s - (((s - d) * a) >> 8) ||
            static_cast<int>((got >> 8) & 0xff) != 7 - (((7 - 200) * a) >> 8)) {
          FAIL() << "d " << d << " s " << s << " a " << a;
        }
      }
}

TEST(PixelOpsTest, BlendingARowBySourceAlphaIsBlendAlphaPixelByPixel) {
  // Every destination, source and alpha value in every channel, each pixel of
  // a row with an alpha of its own, so that pixels blended together in one
  // step cannot borrow each other's alpha or channels.
  std::array<uint32_t, 256> dst{}, src{}, expected{};
  for (int a = 0; a < 256; ++a)
    for (int d = 0; d < 256; ++d) {
      for (int s = 0; s < 256; ++s) {
        const auto at = static_cast<size_t>(s);
        // The spare byte differs from pixel to pixel, so one taken from a neighbour or from the
        // source is noticed.
        dst[at] = static_cast<uint32_t>((s * 13) & 0xff) << 24 |
                  RgbToPixel(static_cast<uint8_t>(d), static_cast<uint8_t>(s), static_cast<uint8_t>(255 - d));
        // The top byte is this pixel's alpha. Starting from a and rising with s, it makes
        // neighbours differ and, over the outer loop, brings each alpha together with each s.
        src[at] = static_cast<uint32_t>((a + s) & 0xff) << 24 |
                  RgbToPixel(static_cast<uint8_t>(s), static_cast<uint8_t>(d), static_cast<uint8_t>(s ^ 0x5a));
        // Worked out with the single-pixel function, and before the row call, which overwrites
        // dst.
        expected[at] = BlendAlpha(dst[at], src[at], (a + s) & 0xff);
      }
      BlendAlphaBySource(dst.data(), src.data(), 256);
      if (dst != expected) FAIL() << "destination " << d << " alpha from " << a;
    }
  // Rows of every short length from every start: what lies past the row stays.
  for (int32_t start = 0; start < 4; ++start)
    for (int32_t n = 0; n < 10; ++n) {
      // Start and length reach index 3 + 9 - 1 = 11 at most, so at least four pixels behind the
      // row are there to reveal a write that goes too far.
      std::array<uint32_t, 16> row{}, from{}, want{};
      for (size_t i = 0; i < row.size(); ++i) {
        row[i] = want[i] = 0x11000000u | RgbToPixel(static_cast<uint8_t>(9 * i), 40, 200);
        // Only the low byte of 30 * i survives the shift, so from i = 9 on the alpha starts again:
        // 270 becomes 14.
        from[i] = static_cast<uint32_t>(30 * i) << 24 | RgbToPixel(250, static_cast<uint8_t>(i), 3);
      }
      // Only the pixels inside the row change; the others keep their first value and are compared
      // as well.
      for (int32_t i = start; i < start + n; ++i)
        want[static_cast<size_t>(i)] = BlendAlpha(row[static_cast<size_t>(i)], from[static_cast<size_t>(i)],
                                                  static_cast<int>(from[static_cast<size_t>(i)] >> 24));
      BlendAlphaBySource(row.data() + start, from.data() + start, n);
      EXPECT_EQ(row, want) << "start " << start << " length " << n;
    }
}

TEST(PixelOpsTest, CopyingOrBlendingARowCopiesAlpha255AndBlendsTheRest) {
  // Every alpha of every pixel of a row, among copies of alpha 255 in every
  // position of a group of four, so that a step of four pixels that copies
  // some and blends others takes each its own way.
  std::array<uint32_t, 256> dst{}, src{}, expected{};
  for (int phase = 0; phase < 8; ++phase)
    for (int d = 0; d < 256; d += 3) {
      for (int s = 0; s < 256; ++s) {
        const auto at = static_cast<size_t>(s);
        // Every fifth pixel is a copy. Five and four share no factor, so the copies fall on each
        // position within a group of four. Phase 7 makes all pixels copies. The remainder by 255
        // keeps the other alphas at 254 or less, so none of them becomes a copy by chance.
        const uint32_t alpha = (s + phase) % 5 == 0 || phase == 7 ? 255 : static_cast<uint32_t>((s * 7 + phase) % 255);
        dst[at] = static_cast<uint32_t>((s * 13) & 0xff) << 24 |
                  RgbToPixel(static_cast<uint8_t>(d), static_cast<uint8_t>(s), static_cast<uint8_t>(255 - d));
        src[at] = alpha << 24 | RgbToPixel(static_cast<uint8_t>(s), static_cast<uint8_t>(d), static_cast<uint8_t>(s ^ 0x5a));
        // The two ways treat the spare byte differently: a copy clears it, a blend keeps the
        // destination's.
        expected[at] = alpha == 255 ? src[at] & 0x00ffffffu : BlendAlpha(dst[at], src[at], static_cast<int>(alpha));
      }
      CopyOrBlendBySource(dst.data(), src.data(), 256);
      if (dst != expected) FAIL() << "destination " << d << " phase " << phase;
    }
  // Rows of every short length from every start, all copies or mixed: what
  // lies past the row stays.
  for (bool allCopies : {true, false})
    for (int32_t start = 0; start < 4; ++start)
      for (int32_t n = 0; n < 10; ++n) {
        std::array<uint32_t, 16> row{}, from{}, want{};
        for (size_t i = 0; i < row.size(); ++i) {
          row[i] = want[i] = 0x11000000u | RgbToPixel(static_cast<uint8_t>(9 * i), 40, 200);
          // In the mixed rows the copies are pixels 0, 3, 6 and so on. 30 * i is even, so its low
          // byte is never 255 and the other pixels are always blended.
          const uint32_t alpha = allCopies || i % 3 == 0 ? 255 : static_cast<uint32_t>(30 * i);
          from[i] = alpha << 24 | RgbToPixel(250, static_cast<uint8_t>(i), 3);
        }
        for (int32_t i = start; i < start + n; ++i) {
          const uint32_t c = from[static_cast<size_t>(i)];
          uint32_t& w = want[static_cast<size_t>(i)];
          // w still holds the destination's old value when it is read on the right, as the blend
          // requires.
          w = c >> 24 == 255 ? c & 0x00ffffffu : BlendAlpha(w, c, static_cast<int>(c >> 24));
        }
        CopyOrBlendBySource(row.data() + start, from.data() + start, n);
        EXPECT_EQ(row, want) << (allCopies ? "copies" : "mixed") << " start " << start << " length " << n;
      }
}

TEST(PixelOpsTest, CopyingARowCopiesItsPixelsAndNoOthers) {
  // Lengths on both sides of every way a copy is made (a few pixels, moves
  // from both ends, a call of memcpy).
  for (int32_t start = 0; start < 4; ++start)
    for (int32_t n = 0; n < 40; ++n) {
      // The furthest index touched is 3 + 39 - 1 = 41, which leaves six pixels behind the longest
      // row.
      std::array<uint32_t, 48> row{}, from{}, want{};
      for (size_t i = 0; i < row.size(); ++i) {
        row[i] = want[i] = static_cast<uint32_t>(i) * 0x01010101u;
        // The source pixels all differ from one another, so a pixel taken from the wrong column is
        // noticed, also where moves from both ends overlap.
        from[i] = 0xa5000000u ^ static_cast<uint32_t>(i * 2654435761u);
      }
      for (int32_t i = start; i < start + n; ++i) want[static_cast<size_t>(i)] = from[static_cast<size_t>(i)];
      CopyPixels(row.data() + start, from.data() + start, n);
      EXPECT_EQ(row, want) << "start " << start << " length " << n;
    }
}

TEST(PixelOpsTest, FillingARowSetsItsPixelsAndNoOthers) {
  for (int32_t start = 0; start < 4; ++start)
    for (int32_t n = 0; n < 14; ++n) {
      std::array<uint32_t, 20> row{}, want{};
      // Every pixel starts with a value of its own, so both a pixel left out and one filled beyond
      // the row show. The furthest index filled is 3 + 13 - 1 = 15 of 20.
      for (size_t i = 0; i < row.size(); ++i) row[i] = want[i] = static_cast<uint32_t>(i) * 0x01010101u;
      for (int32_t i = start; i < start + n; ++i) want[static_cast<size_t>(i)] = 0xfe123456u;
      FillPixels(row.data() + start, n, 0xfe123456u);
      EXPECT_EQ(row, want) << "start " << start << " length " << n;
    }
}

TEST(PixelOpsTest, NearestColourKeepsToItsReach) {
  uint8_t palette[256][3] = {};
  // All entries are black except entry 1, red 200. Red 96 is 96 from black and 104 from entry 1,
  // so the answer is 0; at 101 entry 1 is nearer by 99 to 101. At 100 both are equally far and the
  // lower index is returned.
  palette[1][0] = 200;
  struct Case {
    int r, g, b;
    uint8_t expected;
  } cases[] = {{96, 0, 0, 0}, {120, 0, 0, 1}, {200, 0, 0, 1}, {0, 101, 0, 0}, {100, 0, 0, 0}, {101, 0, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(NearestColour(palette, c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
  // Nothing within reach: index 0 even though 0 is far too.
  uint8_t far[256][3];
  for (auto& e : far) e[0] = e[1] = e[2] = 255;
  EXPECT_EQ(NearestColour(far, 0, 0, 0), 0);
  // Equal sums keep the earlier entry.
  uint8_t tie[256][3] = {};
  for (auto& e : tie) e[0] = e[1] = e[2] = 250;
  // Entries 3 and 5 have red 10 and 30, each 10 away from the 20 asked for. All others are near
  // white and out of the contest.
  tie[3][0] = 10;
  tie[3][1] = tie[3][2] = 0;
  tie[5][0] = 30;
  tie[5][1] = tie[5][2] = 0;
  EXPECT_EQ(NearestColour(tie, 20, 0, 0), 3);
}

TEST(PixelOpsTest, InverseTableLooksUpTheTopFiveBits) {
  uint8_t palette[256][3] = {};
  // 248 is 31 * 8, the largest value whose low three bits are zero, so it falls exactly on the
  // last step of a five-bit channel.
  palette[7][0] = 248;
  palette[9][2] = 248;
  // Fills one table shared by the lookups below, so it has to run before them.
  BuildInverseColourTable(palette);
  EXPECT_EQ(InverseLookup(255, 0, 0), 7);
  // Only value / 8 counts: 255 and 248 both give 31, and 7 gives 0, so this and the next lookup
  // read the same cell.
  EXPECT_EQ(InverseLookup(248, 7, 7), 7);
  EXPECT_EQ(InverseLookup(0, 0, 250), 9);
  EXPECT_EQ(InverseLookup(3, 3, 3), 0);
  // Red holds the highest five of the index's fifteen bits, so full red with no green or blue
  // stands at 31 * 1024.
  EXPECT_EQ(InverseColourTable()[31 * 1024], 7);
}

/// A payload with one loop of one cel whose rows are given.
std::vector<uint8_t> TexPayload(uint16_t width, const std::vector<std::vector<uint8_t>>& rows) {
  std::vector<uint8_t> out = Bytes("tex 1001");
  // Eight bytes of signature and 256 * 3 bytes of palette make 776, where the loop count begins.
  out.resize(776, 0);
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  // One loop, then its one cel. The six words that follow are width, height, two zeros and the
  // offsets, so the rows start at byte 792.
  u16(1);
  u16(1);
  for (uint16_t v : {width, static_cast<uint16_t>(rows.size()), uint16_t{0}, uint16_t{0}, uint16_t{0xfffe},
                     uint16_t{3}})
    u16(v);
  for (const auto& r : rows) {
    // Each row is preceded by its own length in bytes, low byte first.
    u16(static_cast<uint16_t>(r.size()));
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

TEST(TexParseTest, BuildsRowTablesIntoThePayload) {
  // Must stay alive as long as loops is used, because the row tables hold pointers into it instead
  // of copies.
  const auto payload = TexPayload(5, {RowBuilder().Run(1, 3).Run(2, 2, {5, 6}).bytes, RowBuilder().Run(8, 5, {2}).bytes});
  std::vector<TexLoop> loops;
  ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  ASSERT_EQ(loops.size(), 1u);
  ASSERT_EQ(loops[0].cels.size(), 1u);
  const TexCel& cel = loops[0].cels[0];
  EXPECT_EQ(cel.width, 5);
  EXPECT_EQ(cel.height, 2);
  // Stored as 0xfffe and read as a signed 16-bit number.
  EXPECT_EQ(cel.xOffset, -2);
  EXPECT_EQ(cel.yOffset, 3);
  EXPECT_GE(cel.rows[0].runs, payload.data());
  EXPECT_LT(cel.rows[1].runs, payload.data() + payload.size()) << "rows point into the payload";
}

TEST(TexParseTest, DamagedPayloadsLeaveNoLoops) {
  // The single row is 8 bytes long: two run headers of 3 bytes and two pixels. Cutting the last 2
  // bytes leaves the stated length larger than what follows. A cut at 790 ends inside the cel's
  // header, just before its last word.
  const auto good = TexPayload(5, {RowBuilder().Run(1, 3).Run(2, 2, {5, 6}).bytes});
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
    const char* trace;
  } cases[] = {
      {"shorter than the palette", std::vector<uint8_t>(good.begin(), good.begin() + 700), "too short"},
      {"cut inside the row", std::vector<uint8_t>(good.begin(), good.end() - 2), "longer than the payload"},
      {"cut before the rows", std::vector<uint8_t>(good.begin(), good.begin() + 790), "past the end"},
      {"loop count too large", [&] {
         auto p = good;
         // Bytes 776 and 777 are the loop count, which becomes 65535 with no data to match.
         p[776] = 0xff;
         p[777] = 0xff;
         return p;
       }(), "past the end"},
      {"unknown run kind", TexPayload(5, {RowBuilder().Run(3, 5).bytes}), "Texture decompression failed!"},
      {"run past its row", TexPayload(5, {RowBuilder().Run(2, 5, {1, 2}).bytes}), "runs past its row"},
  };
  for (const Case& c : cases) {
    TraceCatcher traces;
    // Starts with three loops, so finding the vector empty proves that a failed parse clears what
    // the caller passed in.
    std::vector<TexLoop> loops(3);
    EXPECT_FALSE(ParseTexture(c.payload.data(), c.payload.size(), &loops)) << c.name;
    EXPECT_TRUE(loops.empty()) << c.name;
    EXPECT_TRUE(traces.Saw(c.trace)) << c.name;
  }
}

TEST(TexPixelTest, PixelKindsHitsAndIndices) {
  // The runs cover columns 0 to 1, 2 to 3, 4 to 5, 6 to 7, then 8, 9 and 10 with one pixel each.
  // The closing run comes at column 11 of a width of 12, so that last column has no run of its
  // own.
  const auto payload = TexPayload(
      12, {RowBuilder().Run(1, 2).Run(2, 2, {5, 6}).Run(4, 2, {7, 128, 8, 0}).Run(8, 2, {9}).Run(0x10, 1, {10})
               .Run(0x20, 1, {11}).Run(0x40, 1, {12}).Run(2, 0).bytes});
  std::vector<TexLoop> loops;
  ASSERT_TRUE(ParseTexture(payload.data(), payload.size(), &loops));
  const TexCel& cel = loops[0].cels[0];
  struct Case {
    int32_t x, y;
    // Kind 1 with index and alpha 0 is also the answer for a column behind the closing run and for
    // any position outside the cel, so callers need not check the range first.
    uint8_t kind, index, alpha;
    // Only opaque and fill runs count as solid. An alpha pixel does not, nor do the kinds 0x10 and
    // 0x20, even though their alpha reads 255.
    bool solid;
  } cases[] = {
      {0, 0, 1, 0, 0, false},     {2, 0, 2, 5, 255, true},    {3, 0, 2, 6, 255, true},
      {4, 0, 4, 7, 128, false},   {5, 0, 4, 8, 0, false},     {7, 0, 8, 9, 255, true},
      {8, 0, 0x10, 10, 255, false}, {9, 0, 0x20, 11, 255, false}, {10, 0, 0x40, 12, 0, false},
      {11, 0, 1, 0, 0, false},    {12, 0, 1, 0, 0, false},    {-1, 0, 1, 0, 0, false},
      {2, 1, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    const TexPixel px = DecodeTexPixel(cel, c.x, c.y);
    EXPECT_EQ(px.kind, c.kind) << c.x << "," << c.y;
    EXPECT_EQ(px.index, c.index) << c.x << "," << c.y;
    EXPECT_EQ(px.alpha, c.alpha) << c.x << "," << c.y;
    EXPECT_EQ(IsTexPixelSolid(cel, c.x, c.y), c.solid) << c.x << "," << c.y;
  }
  EXPECT_EQ(GetTexPixelIndex(cel, 7, 0), 9);
  // Column 4 belongs to an alpha run. DecodeTexPixel reports its index 7, but this query answers 0
  // for it, while the fill pixel above gives its real index.
  EXPECT_EQ(GetTexPixelIndex(cel, 4, 0), 0);
}

}  // namespace
