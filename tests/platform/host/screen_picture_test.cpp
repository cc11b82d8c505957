// The host's screen picture: what a copy marks as changed and how the changes
// come out as rectangles; and the linear scaling of the picture into a window,
// whose parts must match a scaling of the whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"
#include "tests/platform/host/scaler_paths.h"

namespace host {

void PrintTo(const HostRect& r, std::ostream* os) {
  *os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace {

/// A 640x480 top-down frame of one colour.
struct Frame {
  explicit Frame(uint32_t colour) : pixels(640 * 480, colour) {}
  void Fill(const HostRect& r, uint32_t colour) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) pixels[static_cast<size_t>(y) * 640 + x] = colour;
  }
  FrameView View() const {
    return FrameView{reinterpret_cast<const uint8_t*>(pixels.data()), 640, 480, 640 * 4, false};
  }
  std::vector<uint32_t> pixels;
};

constexpr HostRect kAll{0, 0, 640, 480};

TEST(ScreenPicture, OnlyPixelsThatDifferAreChanged) {
  ScreenPicture screen;
  Frame frame(0x123456);
  screen.Copy(frame.View(), kAll);
  EXPECT_EQ(screen.TakeChanged(), (std::vector<HostRect>{kAll}));
  // The same pixels copied again, however large the area, change nothing.
  screen.Copy(frame.View(), kAll);
  EXPECT_FALSE(screen.Changed());
  EXPECT_TRUE(screen.TakeChanged().empty());
  // Two small changes far apart inside one large copied area stay apart.
  frame.Fill({40, 20, 50, 30}, 0xff0000);
  frame.Fill({600, 400, 610, 460}, 0x00ff00);
  screen.Copy(frame.View(), kAll);
  EXPECT_EQ(screen.TakeChanged(), (std::vector<HostRect>{{40, 20, 56, 32}, {600, 400, 616, 460}}));
  // The copy took the pixels over.
  EXPECT_EQ(screen.Pixels()[25 * 640 + 45], 0xff0000u);
  EXPECT_EQ(screen.Pixels()[410 * 640 + 605], 0x00ff00u);
}

TEST(ScreenPicture, CopiesAreClippedAndRowsMayRunBottomUp) {
  ScreenPicture screen;
  Frame frame(0);
  frame.Fill({0, 0, 640, 1}, 0xabcdef);  // the top row of a top-down frame
  FrameView bottomUp = frame.View();
  bottomUp.bottomUp = true;  // now that row is the picture's bottom row
  screen.Copy(bottomUp, {-50, -50, 900, 900});
  EXPECT_EQ(screen.Pixels()[479 * 640 + 3], 0xabcdefu);
  EXPECT_EQ(screen.Pixels()[0], 0u);
  EXPECT_EQ(screen.TakeChanged(), (std::vector<HostRect>{{0, 476, 640, 480}}));
  screen.Copy(frame.View(), {700, 10, 800, 20});  // wholly outside: nothing
  EXPECT_FALSE(screen.Changed());
}

TEST(ScreenPicture, ClearingAndMarkingAll) {
  ScreenPicture screen;
  screen.Clear();  // already black
  EXPECT_FALSE(screen.Changed());
  Frame frame(0);
  frame.Fill({100, 100, 101, 101}, 0xffffff);
  screen.Copy(frame.View(), kAll);
  screen.TakeChanged();
  screen.Clear();
  EXPECT_EQ(screen.TakeChanged(), (std::vector<HostRect>{{96, 100, 104, 104}}));
  EXPECT_EQ(screen.Pixels()[100 * 640 + 100], 0u);
  screen.MarkAll();
  EXPECT_EQ(screen.TakeChanged(), (std::vector<HostRect>{kAll}));
}

TEST(ScreenPicture, TileRowsOfTheSameSpanJoinIntoOneRectangle) {
  ScreenPicture screen;
  Frame frame(0);
  frame.Fill({64, 16, 128, 64}, 1);   // three tile rows, same columns: one rectangle
  frame.Fill({0, 200, 64, 216}, 2);   // then an L: wider tile rows below narrower ones
  frame.Fill({0, 216, 128, 232}, 2);
  screen.Copy(frame.View(), kAll);
  EXPECT_EQ(screen.TakeChanged(),
            (std::vector<HostRect>{{64, 16, 128, 64}, {0, 200, 64, 216}, {0, 216, 128, 232}}));
}

TEST(ScreenPicture, AShallowChangeAcrossTheScreenStaysShallow) {
  // A chasing marquee: its bulbs' glow changes two rows right across the
  // picture and a few bulbs down its sides. Only those rows are rescaled; a
  // tall band of unchanged rows around them would cost a wide screen dearly.
  ScreenPicture screen;
  Frame frame(0);
  screen.Copy(frame.View(), kAll);
  screen.TakeChanged();
  frame.Fill({4, 16, 636, 18}, 0xffe04a);
  frame.Fill({4, 33, 20, 38}, 0xffe04a);
  screen.Copy(frame.View(), kAll);
  const std::vector<HostRect> changed = screen.TakeChanged();
  EXPECT_EQ(changed, (std::vector<HostRect>{{0, 16, 640, 20}, {0, 32, 24, 40}}));
  int area = 0;
  for (const HostRect& r : changed) area += r.Width() * r.Height();
  EXPECT_LE(area, 640 * 4 + 24 * 8);
}

TEST(ScreenPicture, OnlyTheTilesThatDifferWithinACopiedAreaAreMarked) {
  // A copied area whose pixels differ only here and there, some of them in
  // the tiles it covers in part at its ends: each case's changed tiles alone.
  struct Case {
    const char* name;
    HostRect copied;
    std::vector<HostRect> changes;
    std::vector<HostRect> expected;
  } cases[] = {
      {"bulbs among unchanged ones", {2, 0, 638, 8}, {{6, 2, 38, 6}, {70, 2, 102, 6}},
       {{0, 0, 40, 8}, {64, 0, 104, 8}}},
      {"in the part tile at the left end", {5, 40, 300, 44}, {{6, 41, 7, 42}}, {{0, 40, 8, 44}}},
      {"in the part tile at the right end", {5, 40, 300, 44}, {{298, 43, 299, 44}}, {{296, 40, 304, 44}}},
      {"within one tile", {17, 60, 22, 61}, {{21, 60, 22, 61}}, {{16, 60, 24, 64}}},
      {"a change outside the copied area is not taken", {100, 100, 200, 200}, {{50, 50, 60, 60}}, {}},
      {"at the picture's last pixel", {0, 0, 640, 480}, {{639, 479, 640, 480}}, {{632, 476, 640, 480}}},
  };
  for (const Case& c : cases) {
    ScreenPicture screen;
    Frame frame(0x101010);
    screen.Copy(frame.View(), kAll);
    screen.TakeChanged();
    for (const HostRect& r : c.changes) frame.Fill(r, 0xffe04a);
    screen.Copy(frame.View(), c.copied);
    EXPECT_EQ(screen.TakeChanged(), c.expected) << c.name;
    // Every pixel inside the copied area was taken over, none outside it.
    for (const HostRect& r : c.changes) {
      const bool inside = r.left >= c.copied.left && r.right <= c.copied.right && r.top >= c.copied.top &&
                          r.bottom <= c.copied.bottom;
      EXPECT_EQ(screen.Pixels()[static_cast<size_t>(r.top) * 640 + r.left], inside ? 0xffe04au : 0x101010u) << c.name;
    }
  }
}

TEST(ScreenPicture, APasteMarksItsTilesUncomparedAndIsClipped) {
  struct Case {
    const char* name;
    HostRect pasted;
    std::vector<HostRect> expected;
  } cases[] = {
      {"a movie's tiles", {16, 32, 48, 64}, {{16, 32, 48, 64}}},
      {"at the bottom right edge", {624, 464, 640, 480}, {{624, 464, 640, 480}}},
      {"across the edges", {-10, 470, 700, 500}, {{0, 468, 640, 480}}},
      {"not on tile edges", {3, 5, 13, 9}, {{0, 4, 16, 12}}},
      {"outside", {640, 0, 700, 10}, {}},
  };
  for (const Case& c : cases) {
    ScreenPicture screen;
    Frame frame(0x00abcdef);
    screen.Copy(frame.View(), kAll);
    screen.TakeChanged();
    // The same pixels pasted again still count as changed: the source says so.
    screen.Paste(frame.View(), c.pasted);
    EXPECT_EQ(screen.TakeChanged(), c.expected) << c.name;
    Frame other(0x00123456);
    screen.Paste(other.View(), c.pasted);
    screen.TakeChanged();
    const int x = std::clamp(c.pasted.left, 0, 639), y = std::clamp(c.pasted.top, 0, 479);
    const bool inside = !c.expected.empty();
    EXPECT_EQ(screen.Pixels()[static_cast<size_t>(y) * 640 + x], inside ? 0x00123456u : 0x00abcdefu) << c.name;
    if (c.pasted.left > 0 && c.pasted.left < 640) {
      EXPECT_EQ(screen.Pixels()[static_cast<size_t>(y) * 640 + c.pasted.left - 1], 0x00abcdefu) << c.name << ": left of it";
    }
  }
}

TEST(ScreenPicture, ARoundChangeIsOneRectangleAndEveryChangedPixelIsInOne) {
  // A bulb's glow: its rows' runs of tiles differ in extent and make one
  // rectangle. A tall narrow change below a wide shallow one stays apart from
  // it (joining them would take in many unchanged pixels).
  ScreenPicture screen;
  Frame frame(0);
  screen.Copy(frame.View(), kAll);
  screen.TakeChanged();
  for (int y = 0; y < 17; ++y) {
    const int half = static_cast<int>(std::sqrt(64.0 - (y - 8) * (y - 8)));
    frame.Fill({100 - half, 200 + y, 101 + half, 201 + y}, 0xffffff);
  }
  frame.Fill({0, 300, 640, 304}, 0xff);
  frame.Fill({320, 304, 328, 400}, 0xff);
  screen.Copy(frame.View(), kAll);
  EXPECT_EQ(screen.TakeChanged(),
            (std::vector<HostRect>{{88, 200, 112, 220}, {0, 300, 640, 304}, {320, 304, 328, 400}}));
  // Random changes: the rectangles cover every pixel that changed.
  uint32_t seed = 99;
  const auto next = [&] { return seed = seed * 1103515245u + 12345u, static_cast<int>(seed >> 8); };
  for (int round = 0; round < 50; ++round) {
    Frame before = frame;
    for (int k = next() % 12; k >= 0; --k) {
      const int x = next() % 640, y = next() % 480;
      frame.Fill({x, y, std::min(640, x + 1 + next() % 90), std::min(480, y + 1 + next() % 40)},
                 static_cast<uint32_t>(next()));
    }
    screen.Copy(frame.View(), kAll);
    const std::vector<HostRect> changed = screen.TakeChanged();
    int uncovered = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (frame.pixels[static_cast<size_t>(y) * 640 + x] == before.pixels[static_cast<size_t>(y) * 640 + x]) continue;
        const bool covered = std::any_of(changed.begin(), changed.end(), [&](const HostRect& r) {
          return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        });
        if (!covered) ++uncovered;
      }
    ASSERT_EQ(uncovered, 0) << "round " << round;
    ASSERT_EQ(screen.PixelVector(), frame.pixels) << "round " << round;
  }
}

TEST(Letterbox, KeepsTheShapeAndCentres) {
  struct Case {
    const char* name;
    int w, h;
    HostRect expected;
  } cases[] = {
      {"exact", 640, 480, {0, 0, 640, 480}},
      {"twice", 1280, 960, {0, 0, 1280, 960}},
      {"wide screen", 1920, 1080, {240, 0, 1680, 1080}},
      {"tall", 1280, 1024, {0, 32, 1280, 992}},
      {"odd", 1001, 700, {34, 0, 967, 700}},
      {"nothing", 0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(LetterboxIn(c.w, c.h, 640, 480), c.expected) << c.name;
}

/// Scales the whole frame into a w x h buffer.
std::vector<uint32_t> ScaleAll(const PictureScaler& s, const Frame& f) {
  std::vector<uint32_t> out(static_cast<size_t>(s.Width()) * s.Height(), 0);
  s.Scale(f.pixels.data(), 640 * 4, {0, 0, s.Width(), s.Height()}, out.data(), s.Width() * 4);
  return out;
}

TEST(PictureScaler, SameSizeIsACopyAndDoubleSizeFiltersLinearly) {
  ForEachScalerPath([&] {
    Frame frame(0);
    frame.Fill({0, 0, 1, 480}, 0x000000);
    frame.Fill({1, 0, 640, 480}, 0x0000ff);  // a sharp edge between columns 0 and 1
    PictureScaler same;
    same.SetSizes(640, 480, 640, 480);
    const std::vector<uint32_t> copy = ScaleAll(same, frame);
    for (size_t i = 0; i < copy.size(); ++i) ASSERT_EQ(copy[i], frame.pixels[i] | 0xff000000u) << i;

    PictureScaler twice;
    twice.SetSizes(640, 480, 1280, 960);
    const std::vector<uint32_t> big = ScaleAll(twice, frame);
    // Window column c samples picture column (c + 0.5) / 2 - 0.5: 0 and 1 sit on
    // column 0 (clamped, a quarter past), 2 a quarter of the way to column 1.
    const auto blue = [&](int x) { return static_cast<int>(big[static_cast<size_t>(5) * 1280 + x] & 0xff); };
    EXPECT_EQ(blue(0), 0);
    EXPECT_EQ(blue(1), 63);   // 0.25 of the way from column 0 to column 1
    EXPECT_EQ(blue(2), 191);  // 0.75
    EXPECT_EQ(blue(3), 255);
    EXPECT_EQ(big[0] >> 24, 0xffu) << "the spare byte is opaque";
  });
}

/// The two picture pixels window pixel i of `scaled` samples along one side
/// of `source`, and the weight of the second in 1/256ths.
void ReferenceTap(int i, int source, int scaled, int& first, int& second, int& weight) {
  const double step = static_cast<double>(source) / scaled;
  const double at = (i + 0.5) * step - 0.5;
  first = second = std::clamp(static_cast<int>(std::floor(at)), 0, source - 1);
  weight = 0;
  if (at > 0 && at < source - 1) {
    weight = static_cast<int>(std::lround((at - first) * 256));
    second = first + 1;
    if (weight == 256) first = second, weight = 0;
  } else if (at >= source - 1) {
    first = second = source - 1;
  }
}

/// One window pixel of the scaling worked out alone, channel by channel: the
/// four picture pixels around its centre mixed across, then down, in 1/256ths.
uint32_t ReferencePixel(const Frame& f, int width, int height, int x, int y) {
  const auto tap = ReferenceTap;
  int c0, c1, wx, r0, r1, wy;
  tap(x, 640, width, c0, c1, wx);
  tap(y, 480, height, r0, r1, wy);
  const auto at = [&](int r, int c) { return f.pixels[static_cast<size_t>(r) * 640 + c]; };
  uint32_t out = 0xff000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const auto ch = [&](uint32_t p) { return static_cast<int>(p >> shift & 0xff); };
    const int up = (ch(at(r0, c0)) * (256 - wx) + ch(at(r0, c1)) * wx) >> 8;
    const int down = (ch(at(r1, c0)) * (256 - wx) + ch(at(r1, c1)) * wx) >> 8;
    out |= static_cast<uint32_t>((up * (256 - wy) + down * wy) >> 8) << shift;
  }
  return out;
}

TEST(PictureScaler, EveryChannelOfEveryPixelIsTheFiltersToTheBit) {
  ForEachScalerPath([&] {
    // Random bytes in every channel and the spare byte; sizes and parts whose
    // edges fall anywhere within a group of pixels the scaler works on together.
    Frame frame(0);
    uint32_t seed = 12345;
    for (uint32_t& p : frame.pixels) p = seed = seed * 1103515245u + 12345u;
    for (const auto& size : {std::pair{1440, 1080}, std::pair{1001, 751}, std::pair{643, 483}, std::pair{317, 238}}) {
      PictureScaler s;
      s.SetSizes(640, 480, size.first, size.second);
      for (const HostRect part : {HostRect{0, 0, size.first, size.second}, HostRect{3, 5, 10, 9},
                                  HostRect{size.first - 7, size.second - 3, size.first, size.second}}) {
        std::vector<uint32_t> out(static_cast<size_t>(s.Width()) * s.Height(), 0);
        s.Scale(frame.pixels.data(), 640 * 4, part, out.data(), s.Width() * 4);
        int wrong = 0;
        for (int y = part.top; y < part.bottom; ++y)
          for (int x = part.left; x < part.right; ++x)
            if (out[static_cast<size_t>(y) * s.Width() + x] != ReferencePixel(frame, s.Width(), s.Height(), x, y)) ++wrong;
        EXPECT_EQ(wrong, 0) << size.first << "x" << size.second << " part at " << part.left << "," << part.top;
      }
    }
  });
}

TEST(PictureScaler, EveryPathWritesWhatTheScalarOneDoesAndNothingOutsideThePart) {
  // Parts whose edges fall anywhere within the blocks of columns the fast
  // paths work on, narrow ones within one block, rows just shorter and longer
  // than those stored past the caches, into surfaces whose rows start at any
  // alignment. Each path runs into a surface of its own, compared with the
  // scalar one's around each part, and whole at the end, so that a write
  // outside a part shows too.
  Frame frame(0);
  uint32_t seed = 777;
  for (uint32_t& p : frame.pixels) p = seed = seed * 1103515245u + 12345u;
  const std::vector<ScalerPath> paths = SupportedScalerPaths();
  for (const auto& size : {std::pair{1440, 1080}, std::pair{1024, 768}, std::pair{800, 600}, std::pair{1001, 751},
                           std::pair{643, 483}, std::pair{317, 238}, std::pair{9, 7}}) {
    PictureScaler s;
    s.SetSizes(640, 480, size.first, size.second);
    const int w = s.Width(), h = s.Height();
    std::vector<HostRect> parts{{0, 0, w, h}, {w - 1, h - 1, w, h}, {0, h / 2, w, h / 2 + 3}};
    for (const int left : {0, 1, 3, 7, 8, 9, 15, 17, 40}) {
      for (const int width : {1, 3, 5, 8, 13, 24, 255, 256, 257, 300}) {
        if (left + width <= w) parts.push_back(HostRect{left, (left * 7) % h, left + width, std::min(h, (left * 7) % h + 5)});
      }
      if (left < w) parts.push_back(HostRect{w - left - 1, 0, w, std::min(h, 4)});  // at the right edge
    }
    for (const int shift : {0, 1, 4, 13}) {
      // The surface's rows `w + pad` pixels apart, its picture `shift` pixels
      // into the buffer; one buffer a path, the rows around each part
      // compared and then set back.
      const int pad = shift % 3, pitch = w + pad;
      constexpr uint32_t kUntouched = 0x5A5A5A5Au;
      std::vector<std::vector<uint32_t>> out(paths.size(), std::vector<uint32_t>(static_cast<size_t>(pitch) * h + 16, kUntouched));
      for (const HostRect& part : parts) {
        const size_t from = static_cast<size_t>(std::max(0, part.top - 1)) * pitch;
        const size_t to = std::min(out[0].size(), static_cast<size_t>(part.bottom + 1) * pitch + shift + pad);
        for (size_t k = 0; k < paths.size(); ++k) {
          ForceScalerPath(paths[k]);
          s.Scale(frame.pixels.data(), 640 * 4, part, out[k].data() + shift, pitch * 4);
          if (k == 0) continue;
          ASSERT_TRUE(std::equal(out[k].begin() + from, out[k].begin() + to, out[0].begin() + from))
              << NameOf(paths[k]) << " at " << w << "x" << h << ", part " << part.left << "," << part.top << "-"
              << part.right << "," << part.bottom << ", shift " << shift;
        }
        for (std::vector<uint32_t>& o : out) std::fill(o.begin() + from, o.begin() + to, kUntouched);
      }
      for (size_t k = 1; k < paths.size(); ++k) EXPECT_EQ(out[k], out[0]) << NameOf(paths[k]) << " wrote outside a part";
    }
  }
  ForceScalerPath(paths.back());
}

TEST(PictureScaler, TheReachIsExactlyTheWindowPixelsThatSampleAChange) {
  // A window pixel samples its nearer picture pixel, and the farther one when
  // that has any weight; the reach of a change is every window pixel that
  // samples one of its pixels, and no other.
  for (const auto& size : {std::pair{1440, 1080}, std::pair{1024, 768}, std::pair{1001, 751}, std::pair{643, 483},
                           std::pair{317, 238}}) {
    PictureScaler s;
    s.SetSizes(640, 480, size.first, size.second);
    const auto samples = [](int i, int source, int scaled, int from, int to) {
      int first, second, weight;
      ReferenceTap(i, source, scaled, first, second, weight);
      return (first >= from && first < to) || (weight > 0 && second >= from && second < to);
    };
    for (const HostRect change : {HostRect{0, 0, 640, 480}, HostRect{0, 0, 1, 1}, HostRect{639, 479, 640, 480},
                                  HostRect{300, 200, 317, 211}, HostRect{52, 52, 53, 68}, HostRect{128, 68, 512, 412}}) {
      HostRect expected{size.first, size.second, 0, 0};
      for (int x = 0; x < size.first; ++x) {
        if (!samples(x, 640, size.first, change.left, change.right)) continue;
        expected.left = std::min(expected.left, x);
        expected.right = std::max(expected.right, x + 1);
      }
      for (int y = 0; y < size.second; ++y) {
        if (!samples(y, 480, size.second, change.top, change.bottom)) continue;
        expected.top = std::min(expected.top, y);
        expected.bottom = std::max(expected.bottom, y + 1);
      }
      // A reduction skips some picture columns: a change of those alone reaches nothing.
      if (expected.left >= expected.right || expected.top >= expected.bottom) expected = HostRect{};
      EXPECT_EQ(s.Reach(change), expected) << size.first << "x" << size.second << ", change at " << change.left << ","
                                           << change.top;
    }
    EXPECT_EQ(s.Reach(HostRect{10, 10, 10, 20}), HostRect{}) << "an empty change reaches nothing";
  }
}

TEST(PictureScaler, AnyPartComesOutAsInTheWholeAndTheReachCoversAChange) {
  ForEachScalerPath([&] {
    // A busy picture, scaled to sizes that are not whole multiples too.
    Frame before(0);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        before.pixels[static_cast<size_t>(y) * 640 + x] = static_cast<uint32_t>((x * 7) ^ (y * 13)) * 0x010203u;
    const HostRect change{300, 200, 317, 211};
    Frame after = before;
    after.Fill(change, 0xffffff);
    for (const auto& size : {std::pair{1280, 960}, std::pair{1000, 750}, std::pair{500, 375}, std::pair{1440, 1080}}) {
      PictureScaler s;
      s.SetSizes(640, 480, size.first, size.second);
      const std::vector<uint32_t> old = ScaleAll(s, before), full = ScaleAll(s, after);
      // Bringing the old scaling up to date by the change's reach alone gives the new one.
      std::vector<uint32_t> patched = old;
      s.Scale(after.pixels.data(), 640 * 4, s.Reach(change), patched.data(), s.Width() * 4);
      EXPECT_EQ(patched, full) << size.first << "x" << size.second;
      const HostRect r = s.Reach(change);
      EXPECT_LT(r.Width(), s.Width() / 4) << "the reach stays near the change";
    }
  });
}

}  // namespace
}  // namespace host
