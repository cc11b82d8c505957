/*
 * Checks the rectangle arithmetic and the dirty-rectangle queue that VWindow builds on it.
 * AddDirtyRect clips a rectangle to the viewport, merges it with entries it overlaps and widens
 * the pending area; FlushDirty then has the renderer draw the entries and copies the pending area
 * to the screen once. RecordingWindow acts as window and renderer in one and notes both kinds of
 * call. A window must be shown before it accepts rectangles, which the fixture sees to. The last
 * test covers the clipping of a copy's source and destination together.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/qorRect.h"
#include "platform/graphics/VWindow.h"

namespace {

std::string Str(const qorRECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

/// A window that records what it is asked to draw and copy.
class RecordingWindow : public VWindow, public FrameRenderer {
 public:
  // The window is its own renderer, so a flush comes back to RenderRect below. It is still hidden
  // here; the fixture shows it and then empties the queue.
  RecordingWindow() {
    SetViewportSize(640, 480);
    SetFrameRenderer(this);
  }
  void Blit(const qorRECT& r) override { blits.push_back(r); }
  void RenderRect(const qorRECT& r) override { rendered.push_back(r); }
  void EndBusy() override { ++endBusy; }
  // Returns a copy, so a test can go on changing the window while it holds the list.
  std::vector<qorRECT> Queue() const {
    std::vector<qorRECT> q;
    for (int i = 0; i < GetDirtyCount(); ++i) q.push_back(GetDirtyRect(i));
    return q;
  }
  std::vector<qorRECT> blits, rendered;
  int endBusy = 0;
};

class VWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Show();
    w.ClearDirty();
  }
  RecordingWindow w;
};

TEST(QorRectTest, Operations) {
  // Rectangles are half open: left and top belong to them, right and bottom do not. So x = 9 is
  // inside this one and x = 10 is not.
  const qorRECT a(0, 0, 10, 10);
  EXPECT_TRUE(a.Intersects(qorRECT(9, 9, 20, 20)));
  EXPECT_FALSE(a.Intersects(qorRECT(10, 0, 20, 10))) << "touching is not intersecting";
  EXPECT_TRUE(a.ContainsPoint(0, 9));
  EXPECT_FALSE(a.ContainsPoint(10, 5));
  EXPECT_TRUE(a.ContainsRect(qorRECT(2, 2, 10, 10)));
  EXPECT_TRUE(qorRECT(2, 2, 10, 10).IsInside(a));
  EXPECT_EQ(a.Intersection(qorRECT(5, -5, 15, 5)), qorRECT(5, 0, 10, 5));
  // An empty result comes back as the default rectangle rather than with crossed edges, so it can
  // be compared directly. Union likewise ignores an empty side and gives the default for two empty
  // ones.
  EXPECT_EQ(a.Intersection(qorRECT(20, 20, 30, 30)), qorRECT());
  EXPECT_EQ(a.Union(qorRECT(20, 5, 30, 30)), qorRECT(0, 0, 30, 30));
  EXPECT_EQ(a.Union(qorRECT()), a);
  EXPECT_EQ(qorRECT(5, 5, 5, 9).Union(qorRECT(1, 1, 1, 1)), qorRECT());
  EXPECT_EQ(a.Offset(3, -2), qorRECT(3, -2, 13, 8));

  struct Case {
    const char* name;
    qorRECT cut;
    std::vector<qorRECT> bands;
  } const cases[] = {
      {"hole in the middle", {3, 3, 6, 6}, {{0, 0, 10, 3}, {0, 3, 3, 6}, {6, 3, 10, 6}, {0, 6, 10, 10}}},
      {"covers all", {-1, -1, 11, 11}, {}},
      {"bottom right corner", {5, 5, 20, 20}, {{0, 0, 10, 5}, {0, 5, 5, 10}}},
      {"left strip", {-5, 0, 2, 10}, {{2, 0, 10, 10}}},
      {"apart", {20, 20, 30, 30}, {{0, 0, 10, 10}}},
      {"touching", {10, 0, 20, 10}, {{0, 0, 10, 10}}},
  };
  // The bands come in the order top, left, right, bottom, with top and bottom at full width. For
  // the hole they cover 30 + 9 + 12 + 40 = 91 pixels, which is 100 less the 9 cut out, so none
  // overlap.
  for (const Case& c : cases) {
    // A hole in the middle leaves four bands, so the caller's array must have room for four.
    qorRECT out[4];
    const int n = a.Subtract(c.cut, out);
    ASSERT_EQ(n, static_cast<int>(c.bands.size())) << c.name;
    for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], c.bands[i]) << c.name << " band " << i << " " << Str(out[i]);
  }
}

TEST_F(VWindowTest, OverlappingRectanglesMerge) {
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({5, 5, 20, 20});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 20, 20}}));
  w.ClearDirty();
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({10, 0, 20, 10});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 10, 10}, {10, 0, 20, 10}})) << "touching stays apart";
  w.ClearDirty();
  // The third overlaps the first two, which did not overlap each other.
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({30, 0, 40, 10});
  // It first joins {0, 0, 10, 10} to make {0, 0, 35, 10}, which now reaches the entry at x = 30
  // and takes it in as well.
  w.AddDirtyRect({5, 5, 35, 8});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 40, 10}}));
  w.ClearDirty();
  // A union that reaches an earlier entry merges with it too (the scan restarts).
  w.AddDirtyRect({0, 100, 10, 110});
  w.AddDirtyRect({50, 0, 60, 10});
  w.AddDirtyRect({55, 5, 70, 105});
  // The queue holds {0, 100, 10, 110} and {50, 0, 70, 105} here. The new one misses the first but
  // joins the second to {5, 0, 70, 105}, and only that union touches the first.
  w.AddDirtyRect({5, 50, 56, 52});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 70, 110}}));
}

TEST_F(VWindowTest, MoreThanTenCollapseToTheWholeViewport) {
  // Ten rectangles with gaps of 10 pixels, so none merge and the queue is exactly full.
  for (int i = 0; i < 10; ++i) w.AddDirtyRect({i * 20, 0, i * 20 + 10, 10});
  EXPECT_EQ(w.GetDirtyCount(), 10);
  w.AddDirtyRect({300, 300, 310, 310});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 640, 480}}));
  EXPECT_EQ(w.GetPendingArea(), qorRECT(0, 0, 310, 310)) << "the pending area stays the union of the inputs";
}

TEST_F(VWindowTest, InactiveEmptyAndOffFrameRectanglesAreDropped) {
  w.Hide();
  w.AddDirtyRect({0, 0, 10, 10});
  EXPECT_EQ(w.GetDirtyCount(), 0);
  w.Show();
  EXPECT_EQ(w.GetDirtyCount(), 0) << "showing again does not redraw by itself";
  // A rectangle refused while hidden must not widen the pending area either, or the next flush
  // would copy too much.
  EXPECT_EQ(w.GetPendingArea(), qorRECT());
  w.AddDirtyRect({5, 5, 5, 50});
  w.AddDirtyRect({10000, 10, 10100, 50});  // a feature parked off screen
  EXPECT_EQ(w.GetDirtyCount(), 0);
  // Clipped to the viewport before it is queued, so the renderer is never asked for pixels past
  // 640x480.
  w.AddDirtyRect({600, 470, 700, 500});
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{600, 470, 640, 480}}));
}

TEST_F(VWindowTest, RandomFramesKeepTheirPromises) {
  std::mt19937 rng(1234);
  // Positions from -50 to 660 put some rectangles partly or wholly off the frame, and up to 30 a
  // frame also reach the collapse to the whole viewport.
  std::uniform_int_distribution<int> pos(-50, 660), size(1, 120), count(1, 30);
  for (int frame = 0; frame < 500; ++frame) {
    w.ClearDirty();
    std::vector<qorRECT> added;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      const int x = pos(rng), y = pos(rng);
      const qorRECT r(x, y, x + size(rng), y + size(rng));
      w.AddDirtyRect(r);
      // Clipped as the window does it; what becomes empty here is skipped below.
      added.push_back(r.Intersection({0, 0, 640, 480}));
      ASSERT_LE(w.GetDirtyCount(), VWindow::kMaxDirtyRects);
    }
    const std::vector<qorRECT> q = w.Queue();
    for (const qorRECT& r : added) {
      if (r.IsEmpty()) continue;
      ASSERT_TRUE(w.GetPendingArea().ContainsRect(r)) << "frame " << frame;
      // Every pixel of every input is covered by some entry.
      for (int y = r.top; y < r.bottom; y += 7)
        for (int x = r.left; x < r.right; x += 7) {
          // Samples every seventh pixel each way from the top left corner, which keeps 500 frames
          // quick.
          bool covered = false;
          for (const qorRECT& e : q) covered |= e.ContainsPoint(x, y);
          ASSERT_TRUE(covered) << "frame " << frame << " point " << x << "," << y;
        }
    }
    // Entries must be disjoint, or a flush would draw the shared pixels twice.
    for (size_t i = 0; i < q.size(); ++i)
      for (size_t j = i + 1; j < q.size(); ++j)
        ASSERT_FALSE(q[i].Intersects(q[j])) << "entries left overlapping: " << Str(q[i]) << " " << Str(q[j]);
  }
}

TEST_F(VWindowTest, FlushDrawsInOrderThenBlitsTheUnionOnce) {
  w.AddDirtyRect({0, 0, 10, 10});
  w.AddDirtyRect({100, 100, 110, 120});
  w.FlushDirty();
  EXPECT_EQ(w.rendered, (std::vector<qorRECT>{{0, 0, 10, 10}, {100, 100, 110, 120}}));
  // One copy of the bounding rectangle, though the space between the two entries was not redrawn.
  EXPECT_EQ(w.blits, (std::vector<qorRECT>{{0, 0, 110, 120}}));
  EXPECT_EQ(w.GetDirtyCount(), 0);
  EXPECT_EQ(w.GetPendingArea(), qorRECT());
  w.FlushDirty();  // nothing pending: nothing drawn or copied
  EXPECT_EQ(w.blits.size(), 1u);

  w.AddDirtyRect({1, 1, 2, 2});
  // Draws only what was queued but copies the whole viewport. InvalidateAll, by contrast, only
  // queues and draws nothing until the next flush.
  w.RedrawAll();
  EXPECT_EQ(w.rendered.back(), qorRECT(1, 1, 2, 2));
  EXPECT_EQ(w.blits.back(), qorRECT(0, 0, 640, 480));
  w.InvalidateAll();
  EXPECT_EQ(w.Queue(), (std::vector<qorRECT>{{0, 0, 640, 480}}));
}

TEST_F(VWindowTest, TheFirstFlushAfterARoomIsBuiltEndsTheBusyState) {
  // The flag lives outside the window. The first flush that has something to draw calls EndBusy
  // and clears it, so the second flush calls nothing.
  SetRoomBuilt(1);
  EXPECT_EQ(w.endBusy, 0);
  w.AddDirtyRect({0, 0, 10, 10});
  w.FlushDirty();
  EXPECT_EQ(w.endBusy, 1);
  EXPECT_EQ(IsRoomBuilt(), 0);
  w.AddDirtyRect({0, 0, 10, 10});
  w.FlushDirty();
  EXPECT_EQ(w.endBusy, 1);
}

TEST(VWindowPlainTest, WithoutRendererNothingIsDrawn) {
  VWindow w;
  EXPECT_EQ(w.GetFrameBuffer(), nullptr);
  w.SetViewportSize(640, 480);
  ASSERT_NE(w.GetFrameBuffer(), nullptr);
  EXPECT_EQ(w.GetFrameBuffer()->GetWidth(), 640);
  EXPECT_EQ(w.GetDirtyCount(), 0) << "inactive: the redraw of the new buffer is dropped";
  w.Show();
  w.InvalidateAll();
  // With no renderer the queue is still emptied, so rectangles don't pile up.
  w.FlushDirty();
  EXPECT_EQ(w.GetDirtyCount(), 0);
  w.SetTitle("Tavlo Casino 4");
  EXPECT_STREQ(w.GetTitle(), "Tavlo Casino 4");
  w.SetTitle(nullptr);
  EXPECT_STREQ(w.GetTitle(), "");
  ASSERT_NE(w.GetPalette(), nullptr);
}

TEST(ClipBlitRectsTest, ClipsBothTogether) {
  const qorRECT frame(0, 0, 640, 480);
  struct Case {
    const char* name;
    qorRECT d, s, expectD, expectS;
    // The default bounds are a 640x480 area placed at (80, 60).
    qorRECT dBounds = {80, 60, 720, 540};
  } const cases[] = {
      {"inside", {90, 70, 100, 80}, {10, 10, 20, 20}, {90, 70, 100, 80}, {10, 10, 20, 20}},
      {"source past the right of the frame", {700, 60, 740, 70}, {620, 0, 660, 10}, {700, 60, 720, 70}, {620, 0, 640, 10}},
      {"source above the frame", {80, 50, 90, 70}, {0, -10, 10, 10}, {80, 60, 90, 70}, {0, 0, 10, 10}},
      {"destination left of its bounds", {70, 60, 90, 70}, {0, 0, 20, 10}, {80, 60, 90, 70}, {10, 0, 20, 10}},
      {"entirely outside", {800, 600, 810, 610}, {700, 500, 710, 510}, {}, {}},
      {"sizes differ", {0, 0, 10, 10}, {0, 0, 10, 11}, {}, {}},
      {"destination outside its bounds", {0, 0, 10, 10}, {0, 0, 10, 10}, {}, {}},
  };
  for (const Case& c : cases) {
    qorRECT d = c.d, s = c.s;
    // Both rectangles change in place and lose the same strip. A source of 620 to 660 loses 20 on
    // the right, so the destination 700 to 740 ends at 720. Unequal sizes or no overlap leave both
    // empty.
    ClipBlitRects(d, c.dBounds, s, frame);
    EXPECT_EQ(d, c.expectD) << c.name << " d=" << Str(d);
    EXPECT_EQ(s, c.expectS) << c.name << " s=" << Str(s);
  }
}

}  // namespace
