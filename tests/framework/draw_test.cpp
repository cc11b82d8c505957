// Drawing: views put their cels into the frame through the window's render
// hook, where their dirty rectangles say, in priority order, above their
// plane's background.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/World.h"
#include "framework/qorFeature.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/VWindow.h"
#include "platform/host/headless/HeadlessHost.h"

namespace world {
namespace {

constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kGreen = 0x00ff00;

class DrawTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MakeLoops(400, {{{640, 480, 0, 0, kBlue}}});
    MakeLoops(401, {{{10, 10, 0, 0, kRed}}});
    MakeLoops(402, {{{10, 10, 0, 0, kGreen}}});
    Room()->SetPic(400);
    Frame();
  }
  qorView* MakeView(int32_t picture, int32_t x, int32_t y, int32_t priority) {
    auto* view = new qorView();
    view->InitWithView(picture, x, y, priority);
    view->Show();
    return view;
  }
  uint32_t ScreenPixel(int32_t x, int32_t y) { return Host().Screen()[static_cast<size_t>(y) * 640 + x] & 0xffffff; }
};

TEST_F(DrawTest, AViewIsDrawnAtItsPlaceAndMovingItRedrawsWhatWasUnder) {
  EXPECT_EQ(ScreenPixel(5, 5), kBlue);
  qorView* view = MakeView(401, 100, 100, 1);
  Frame();
  EXPECT_EQ(FramePixel(100, 100), kRed);
  EXPECT_EQ(FramePixel(109, 109), kRed);
  EXPECT_EQ(FramePixel(110, 105), kBlue);
  EXPECT_EQ(ScreenPixel(105, 105), kRed);  // and copied to the screen
  view->SetPosition(200, 50);
  Frame();
  EXPECT_EQ(FramePixel(105, 105), kBlue);
  EXPECT_EQ(FramePixel(205, 55), kRed);
  EXPECT_EQ(ScreenPixel(105, 105), kBlue);
  view->Hide();
  Frame();
  EXPECT_EQ(FramePixel(205, 55), kBlue);
}

TEST_F(DrawTest, AChangeQueuesTheOldAndTheNewRectangleInScreenCoordinates) {
  auto* dialog = new qorPlane(300, 200, 500, 400);
  dialog->Show();
  auto* view = new qorView();
  view->SetPlane(dialog);
  view->InitWithView(401, 10, 10, 1);
  view->Show();
  Frame();
  VWindow* window = Window();
  ASSERT_EQ(window->GetDirtyCount(), 0);
  view->SetPosition(100, 10);
  ASSERT_EQ(window->GetDirtyCount(), 2);
  EXPECT_EQ(window->GetDirtyRect(0), qorRECT(310, 210, 320, 220));
  EXPECT_EQ(window->GetDirtyRect(1), qorRECT(400, 210, 410, 220));
  Frame();
  EXPECT_EQ(FramePixel(405, 215), kRed);
  EXPECT_EQ(window->GetDirtyCount(), 0);
  // A frame in which nothing changes queues and draws nothing.
  Frame();
  EXPECT_EQ(window->GetDirtyCount(), 0);
  EXPECT_TRUE(window->GetPendingArea().IsEmpty());
}

/// Whether the rectangles hold every pixel of `r`.
bool Covered(const std::vector<host::HostRect>& rects, const qorRECT& r) {
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) {
      const bool in = std::any_of(rects.begin(), rects.end(), [&](const host::HostRect& h) {
        return x >= h.left && x < h.right && y >= h.top && y < h.bottom;
      });
      if (!in) return false;
    }
  return true;
}

int32_t Area(const std::vector<host::HostRect>& rects) {
  int32_t area = 0;
  for (const host::HostRect& r : rects) area += r.Width() * r.Height();
  return area;
}

TEST_F(DrawTest, TheScreenPresentsOnlyWhatChanged) {
  qorView* view = MakeView(401, 100, 100, 1);
  Frame();
  Host().Present();
  const int32_t shown = Host().PresentsShown();
  // A frame in which nothing changes presents nothing; nor does redrawing the
  // whole frame when its pixels come out the same.
  Frame();
  Host().Present();
  EXPECT_TRUE(Host().LastPresented().empty());
  Window()->InvalidateAll();
  Frame();
  Host().Present();
  EXPECT_TRUE(Host().LastPresented().empty());
  EXPECT_EQ(Host().PresentsShown(), shown);
  // A moved view presents its old and its new place, and not what lies between.
  view->SetPosition(400, 300);
  Frame();
  Host().Present();
  const std::vector<host::HostRect> presented = Host().LastPresented();
  EXPECT_EQ(Host().PresentsShown(), shown + 1);
  EXPECT_TRUE(Covered(presented, qorRECT(100, 100, 110, 110))) << "the old place";
  EXPECT_TRUE(Covered(presented, qorRECT(400, 300, 410, 310))) << "the new place";
  EXPECT_FALSE(Covered(presented, qorRECT(250, 200, 251, 201))) << "the space between";
  EXPECT_LE(Area(presented), 4 * 32 * 32) << "no more than the tiles around the two places";
}

TEST_F(DrawTest, HigherPrioritiesAreDrawnOnTop) {
  qorView* red = MakeView(401, 50, 50, 2);
  qorView* green = MakeView(402, 55, 55, 1);
  Frame();
  EXPECT_EQ(FramePixel(57, 57), kRed);
  green->SetPriority(3);
  Frame();
  EXPECT_EQ(FramePixel(57, 57), kGreen);
  EXPECT_EQ(FramePixel(52, 52), kRed);
  red->SetPriority(3);  // equal priorities: the most recently set goes on top
  Frame();
  EXPECT_EQ(FramePixel(57, 57), kRed);
}

TEST_F(DrawTest, OpacityBlendsAndZeroDrawsNothing) {
  qorView* view = MakeView(401, 20, 20, 1);
  view->SetOpacity(0);
  Frame();
  EXPECT_EQ(FramePixel(25, 25), kBlue);
  view->SetOpacity(128);
  Frame();
  const uint32_t blended = FramePixel(25, 25);
  EXPECT_GT(blended >> 16, 0x70u);          // some red
  EXPECT_GT(blended & 0xff, 0x70u);         // some of the blue below
  EXPECT_EQ((blended >> 8) & 0xff, 0u);
}

TEST_F(DrawTest, PlanesDrawBottomFirstAndADisposedDialogLeavesNoTrace) {
  auto* dialog = new qorPlane(100, 100, 300, 200);
  dialog->SetPic(402, 0);  // a 10 x 10 picture: the plane takes its size
  dialog->MoveTo(100, 100);
  dialog->Show();
  MakeView(401, 100, 100, 5);  // in the base plane, under the dialog
  Frame();
  EXPECT_EQ(FramePixel(105, 105), kGreen);
  dialog->Dispose();
  Frame();
  EXPECT_EQ(FramePixel(105, 105), kRed);
}

/// A member that says it paints `cover` over whole but draws nothing: where the
/// plane believes it, the frame keeps what it held before.
class CoverClaim : public qorFeature {
 public:
  qorRECT cover;
  qorRECT OpaqueCover(const qorRECT&) override { return cover; }
};

TEST_F(DrawTest, TheBackgroundIsLeftOutOnlyWhereAShownMemberPaintsOverWhole) {
  constexpr uint32_t kStale = 0xff00ff;
  struct Case {
    const char* name;
    qorRECT cover;
    bool shown;
    qorRECT dirty;
    qorRECT leftOut;  // the rest of the dirty rectangle shows the background
  };
  const Case cases[] = {
      {"a cover inside the dirty rectangle", {100, 100, 200, 150}, true, {0, 0, 640, 480}, {100, 100, 200, 150}},
      {"a cover reaching past it counts inside it", {100, 100, 200, 150}, true, {150, 120, 400, 300}, {150, 120, 200, 150}},
      {"a cover at the screen's corner", {0, 0, 30, 20}, true, {0, 0, 640, 480}, {0, 0, 30, 20}},
      {"a hidden member covers nothing", {100, 100, 200, 150}, false, {0, 0, 640, 480}, {}},
      {"a cover away from the dirty rectangle", {100, 100, 200, 150}, true, {300, 300, 350, 350}, {}},
  };
  auto* claim = new CoverClaim();
  claim->InitAt(0, 0, 1);
  for (const Case& c : cases) {
    claim->cover = c.cover;
    if (c.shown) claim->Show();
    else claim->Hide();
    Frame();
    Window()->GetFrameBuffer()->FillRect(0, 0, 639, 479, MakeColour(255, 0, 255), kBlendAlpha);
    Window()->AddDirtyRect(c.dirty);
    Window()->FlushDirty();
    int32_t wrong = 0;
    for (int32_t y = 0; y < 480; ++y)
      for (int32_t x = 0; x < 640; ++x) {
        const bool stale = !c.dirty.ContainsPoint(x, y) || c.leftOut.ContainsPoint(x, y);
        if (FramePixel(x, y) != (stale ? kStale : kBlue) && wrong++ == 0)
          ADD_FAILURE() << c.name << ": first wrong pixel at " << x << ", " << y;
      }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST_F(DrawTest, TheWaitCursorOfARoomSwitchGoesWithTheFirstFlushOfTheNewRoom) {
  RegisterPlainRoom(2);
  Game().RequestRoom(2);
  Frame();
  EXPECT_FALSE(Game().IsBusy());
  EXPECT_EQ(Host().Cursor(), host::CursorKind::Arrow);
  Game().BeginBusy();
  EXPECT_EQ(Host().Cursor(), host::CursorKind::Wait);
  Frame();  // no room was built: the busy state stays
  EXPECT_TRUE(Game().IsBusy());
}

}  // namespace
}  // namespace world
