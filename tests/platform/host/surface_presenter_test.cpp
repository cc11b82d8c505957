// The window surface brought up to date by what each frame changed comes out,
// pixel for pixel, as the whole picture scaled afresh: random changes (single
// pixels, thin lines, wide areas, copies that change nothing) over many
// presents, at full-screen sizes with and without borders and an odd one.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/host/PictureScaler.h"
#include "platform/host/ScreenPicture.h"
#include "platform/host/SurfacePresenter.h"
#include "tests/platform/host/scaler_paths.h"

namespace host {
namespace {

FrameView ViewOf(const std::vector<uint32_t>& px) {
  return FrameView{reinterpret_cast<const uint8_t*>(px.data()), 640, 480, 640 * 4, false};
}

/// The whole picture scaled into a fresh surface of w x h, borders black.
std::vector<uint32_t> Fresh(const std::vector<uint32_t>& picture, int w, int h) {
  std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0xFF000000u);
  const HostRect box = LetterboxIn(w, h, 640, 480);
  PictureScaler scaler;
  scaler.SetSizes(640, 480, box.Width(), box.Height());
  scaler.Scale(picture.data(), 640 * 4, HostRect{0, 0, box.Width(), box.Height()},
               out.data() + static_cast<size_t>(box.top) * w + box.left, w * 4);
  return out;
}

TEST(SurfacePresenter, PresentingOnlyTheChangesMatchesScalingTheWholeFrame) {
  ForEachScalerPath([&] {
    struct Size {
      int w, h;
    } sizes[] = {{1024, 768}, {1920, 1080}, {1280, 1024}, {1001, 751}};
    // A stride wider than the rows, or one of whole cache lines from the start
    // of one, as a display's shared memory is (the reaches then widened to
    // whole lines), the surface holding what was there before.
    for (const bool lines : {false, true})
    for (const Size& size : sizes) {
      std::mt19937 random(static_cast<uint32_t>(size.w * 31 + size.h));
      std::vector<uint32_t> picture(640 * 480);
      for (uint32_t& p : picture) p = random();
      ScreenPicture screen;
      SurfacePresenter presenter;
      const int pitchPixels = lines ? (size.w + 15) / 16 * 16 : size.w + 5;
      std::vector<uint32_t> buffer(static_cast<size_t>(pitchPixels) * size.h + 16, 0x12345678u);
      uint32_t* const base = lines ? reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(buffer.data()) + 63) & ~uintptr_t{63})
                                   : buffer.data();
      const auto at = [&](int x, int y) -> uint32_t& { return base[static_cast<size_t>(y) * pitchPixels + x]; };
      const HostRect box = LetterboxIn(size.w, size.h, 640, 480);
      screen.Copy(ViewOf(picture), HostRect{0, 0, 640, 480});
      presenter.Present(screen, base, size.w, size.h, pitchPixels * 4, true);
      for (int frame = 0; frame < 40; ++frame) {
        const int changes = static_cast<int>(random() % 6);
        for (int c = 0; c < changes; ++c) {
          const int kind = static_cast<int>(random() % 4);
          const int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 480);
          const int w = kind == 0 ? 1 : kind == 1 ? 1 + static_cast<int>(random() % 200) : 1 + static_cast<int>(random() % 90);
          const int h = kind == 0 ? 1 : kind == 1 ? 1 : 1 + static_cast<int>(random() % 70);
          const uint32_t colour = random();
          for (int yy = y; yy < std::min(480, y + h); ++yy)
            for (int xx = x; xx < std::min(640, x + w); ++xx)
              picture[static_cast<size_t>(yy) * 640 + xx] = kind == 3 ? random() : colour;
        }
        // The frame copies the whole picture in, most of it unchanged.
        screen.Copy(ViewOf(picture), HostRect{0, 0, 640, 480});
        const std::vector<HostRect> written =
            presenter.Present(screen, base, size.w, size.h, pitchPixels * 4, false);
        for (const HostRect& r : written) {
          ASSERT_GE(r.left, 0);
          ASSERT_GE(r.top, 0);
          ASSERT_LE(r.right, size.w);
          ASSERT_LE(r.bottom, size.h);
          if (!lines) continue;
          // Whole lines, but for the picture's own edges.
          EXPECT_TRUE(r.left % 16 == 0 || r.left == box.left) << r.left << " at " << size.w << "x" << size.h;
          EXPECT_TRUE(r.right % 16 == 0 || r.right == box.right) << r.right << " at " << size.w << "x" << size.h;
        }
        const std::vector<uint32_t> expected = Fresh(picture, size.w, size.h);
        int wrong = 0;
        for (int yy = 0; yy < size.h; ++yy)
          for (int xx = 0; xx < size.w; ++xx)
            if (at(xx, yy) != expected[static_cast<size_t>(yy) * size.w + xx]) ++wrong;
        ASSERT_EQ(wrong, 0) << size.w << "x" << size.h << (lines ? " in lines" : "") << " after frame " << frame;
        EXPECT_FALSE(screen.Changed());
      }
    }
  });
}

TEST(SurfacePresenter, NeighbouringChangesAreScaledOnceWhereTheirReachesOverlap) {
  ForEachScalerPath([&] {
    // Changes in successive rows of tiles that differ in extent (a movie's
    // picture, a shape drawn over the screen) come as rectangles of their own;
    // their reaches overlap in the surface, and no surface pixel is written
    // twice: an overlap is cut off the narrower reach, or, where neither
    // covers the other's side (a change sliding sideways), the two are joined.
    struct Case {
      const char* name;
      int left, right;  // of the change in even tile rows
      int step;         // how much wider it is in odd ones, or in each next one
      int every;        // a change in every this many tile rows
      bool stairs;      // wider in each next one
      bool slide;       // moved right by `step` in each next one, as wide
    } cases[] = {{"alternating widths", 96, 400, 64, 1, false, false},
                 {"staircase", 0, 96, 32, 1, true, false},
                 {"every other row", 200, 520, 96, 2, false, false},
                 {"sliding", 0, 64, 32, 1, false, true}};
    for (const Case& c : cases) {
      std::vector<uint32_t> picture(640 * 480, 0x00204060u);
      ScreenPicture screen;
      SurfacePresenter presenter;
      std::vector<uint32_t> surface(1920 * 1080, 0);
      screen.Copy(ViewOf(picture), HostRect{0, 0, 640, 480});
      presenter.Present(screen, surface.data(), 1920, 1080, 1920 * 4, true);
      for (int tileRow = 0; tileRow < ScreenPicture::kTilesDown; tileRow += c.every) {
        const int widenings = c.stairs ? tileRow : (tileRow / c.every) % 2;
        const int moved = c.slide ? tileRow * c.step % 576 : 0;
        const int left = c.left + moved, right = std::min(640, c.right + moved + (c.slide ? 0 : widenings * c.step));
        for (int y = tileRow * ScreenPicture::kTileHeight; y < (tileRow + 1) * ScreenPicture::kTileHeight; ++y)
          for (int x = left; x < right; ++x) picture[static_cast<size_t>(y) * 640 + x] = 0x00FFEEDDu ^ static_cast<uint32_t>(x * y);
      }
      screen.Copy(ViewOf(picture), HostRect{0, 0, 640, 480});
      const std::vector<HostRect> written = presenter.Present(screen, surface.data(), 1920, 1080, 1920 * 4, false);
      ASSERT_FALSE(written.empty()) << c.name;
      for (size_t i = 0; i < written.size(); ++i)
        for (size_t j = i + 1; j < written.size(); ++j) {
          const HostRect& a = written[i];
          const HostRect& b = written[j];
          EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
              << c.name << ": rectangles " << i << " and " << j << " overlap";
        }
      EXPECT_EQ(surface, Fresh(picture, 1920, 1080)) << c.name;
    }
  });
}

TEST(SurfacePresenter, ANewSizeRepaintsAllAndNothingChangedWritesNothing) {
  ForEachScalerPath([&] {
    std::vector<uint32_t> picture(640 * 480, 0x00336699u);
    ScreenPicture screen;
    SurfacePresenter presenter;
    std::vector<uint32_t> surface(1920 * 1080, 0xDEADBEEFu);
    screen.Copy(ViewOf(picture), HostRect{0, 0, 640, 480});
    const std::vector<HostRect> whole{HostRect{0, 0, 1920, 1080}};
    EXPECT_EQ(presenter.Present(screen, surface.data(), 1920, 1080, 1920 * 4, false), whole)
        << "the first present at a size is of everything";
    EXPECT_EQ(surface, Fresh(picture, 1920, 1080));
    EXPECT_TRUE((presenter.Box() == HostRect{240, 0, 1680, 1080}));
    EXPECT_TRUE(presenter.Present(screen, surface.data(), 1920, 1080, 1920 * 4, false).empty());
    // The same surface, now 1024 x 768: all of it again, no border left over.
    std::fill(surface.begin(), surface.end(), 0xDEADBEEFu);
    const std::vector<HostRect> again = presenter.Present(screen, surface.data(), 1024, 768, 1024 * 4, false);
    const std::vector<HostRect> smaller{HostRect{0, 0, 1024, 768}};
    EXPECT_EQ(again, smaller);
    surface.resize(1024 * 768);
    EXPECT_EQ(surface, Fresh(picture, 1024, 768));
  });
}

}  // namespace
}  // namespace host
