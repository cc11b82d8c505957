// Scroll boxes: thumb placement and the first item a thumb position stands
// for, paging, the base scrolling, arrows with their auto-repeat, right presses
// and inactive boxes, all through real mouse messages.

#include <gtest/gtest.h>

#include <vector>

#include "ListsTestSupport.h"
#include "framework/controls/qorScrollBox.h"

namespace liststest {
namespace {

/// A scroll box over a run of `count` items of which `visible` fit.
class RunScroll : public qorScrollBox {
 public:
  explicit RunScroll(int32_t horizontal = 0) : qorScrollBox(horizontal) {}
  int32_t GetCount() override { return count; }
  int32_t GetVisible() override { return visible; }
  void SetTop(int32_t index) override {
    tops.push_back(index);
    qorScrollBox::SetTop(index);
  }
  int32_t count = 0;
  int32_t visible = 0;
  std::vector<int32_t> tops;
};

class ScrollBoxTest : public ListsTest {
 protected:
  static constexpr int32_t kUp = 400, kDown = 401, kThumb = 402;
  static constexpr int32_t kPlaneX = 200, kPlaneY = 100, kBoxX = 20, kBoxY = 10;
  /// Arrows 16 x 16 and a thumb 16 x 10 in a box 141 high: the thumb travels
  /// from 26 to 126, a track of 100.
  static constexpr int32_t kBoxHeight = 141;

  void SetUp() override {
    ListsTest::SetUp();
    MakeCels(kUp, 4, 16, 16);
    MakeCels(kDown, 4, 16, 16);
    MakeBox(kThumb, 16, 10);
  }
  RunScroll* MakeScroll(int32_t count, int32_t visible, int32_t active = 1) {
    plane_ = MakePlane(kPlaneX, kPlaneY, 200, 300);
    auto* box = new RunScroll();
    box->count = count;
    box->visible = visible;
    box->SetPlane(plane_);
    box->SetViews(kUp, kDown, kThumb);
    box->Init();
    box->SetPriority(4);
    box->SetPosition(kBoxX, kBoxY);
    box->SetSize(16, kBoxHeight);
    if (active) box->EnableScroll();
    box->Show();
    box->tops.clear();
    return box;
  }
  int32_t ThumbY(RunScroll* box) { return box->GetThumb()->GetY(); }

  qorPlane* plane_ = nullptr;
};

TEST_F(ScrollBoxTest, LayOutPutsTheArrowsAtTheEndsAndTheThumbBetween) {
  RunScroll* box = MakeScroll(10, 5);
  EXPECT_EQ(box->GetFirstButton()->GetY(), kBoxY);
  EXPECT_EQ(box->GetSecondButton()->GetY(), kBoxY + kBoxHeight - 15);
  EXPECT_EQ(box->GetThumb()->GetMin(), kBoxY + 16);
  EXPECT_EQ(box->GetThumb()->GetMax(), kBoxY + kBoxHeight - 15 - 10);
  EXPECT_EQ(box->GetTrackLength(), 100);
  EXPECT_EQ(box->GetFirstButton()->GetPriority(), 5);
  EXPECT_EQ(box->GetThumb()->GetPriority(), 5);
}

TEST_F(ScrollBoxTest, UpdateThumbPlacesTheThumbForTheFirstItem) {
  struct Case {
    int32_t count, visible, top, offset;
  } const cases[] = {
      {5, 5, 0, 0},     // everything fits: the start
      {3, 5, 0, 0},     //
      {10, 5, 0, 0},    //
      {10, 5, 5, 100},  // the last window: the end
      {10, 5, 9, 100},  // beyond it: the end too
      {10, 5, 1, 20},   //
      {8, 5, 1, 33},    // 100 x 1 / 3 truncated
      {8, 5, 2, 66},    //
      {0, 0, -1, 0},    // no items (the base Scroll gives top -1): the start
  };
  RunScroll* box = MakeScroll(0, 0);
  const int32_t minimum = box->GetThumb()->GetMin();
  for (const Case& c : cases) {
    box->count = c.count;
    box->visible = c.visible;
    box->UpdateThumb(c.top);
    EXPECT_EQ(ThumbY(box) - minimum, c.offset) << c.count << "/" << c.visible << " top " << c.top;
    EXPECT_EQ(box->GetThumb()->GetX(), kBoxX);
  }
}

TEST_F(ScrollBoxTest, ADraggedThumbGivesTheNearestFirstItemRoundingHalfUpAndSnaps) {
  RunScroll* box = MakeScroll(8, 5);  // range 3: 33.3 pixels an item
  const int32_t grabY = kPlaneY + box->GetThumb()->GetMin() + 5;
  const int32_t x = kPlaneX + kBoxX + 8;
  LeftDown(x, grabY);
  ASSERT_TRUE(box->GetThumb()->IsDragging());
  MoveTo(x, grabY + 50);  // 1.5 items: 2
  EXPECT_EQ(box->tops.back(), 2);
  EXPECT_EQ(ThumbY(box) - box->GetThumb()->GetMin(), 66);  // snapped to item 2
  MoveTo(x, grabY + 49);                                   // 1.47 items: 1
  EXPECT_EQ(box->tops.back(), 1);
  MoveTo(600, 470);  // far outside the box and the plane
  EXPECT_EQ(box->tops.back(), 3);
  EXPECT_EQ(ThumbY(box), box->GetThumb()->GetMax());
  MoveTo(5, 0);
  EXPECT_EQ(box->tops.back(), 0);
  LeftUp(630, 5);  // the release ends the drag wherever it is
  EXPECT_FALSE(box->GetThumb()->IsDragging());
  const size_t tops = box->tops.size();
  MoveTo(x, grabY + 90);
  EXPECT_EQ(box->tops.size(), tops);
}

TEST_F(ScrollBoxTest, WithEverythingInViewADragYieldsTheFirstItem) {
  RunScroll* box = MakeScroll(4, 5);
  const int32_t grabY = kPlaneY + box->GetThumb()->GetMin() + 5;
  LeftDown(kPlaneX + kBoxX + 8, grabY);
  MoveTo(kPlaneX + kBoxX + 8, grabY + 70);
  EXPECT_EQ(box->tops.back(), 0);
  LeftUp(kPlaneX + kBoxX + 8, grabY + 70);
}

TEST_F(ScrollBoxTest, APressOnTheTrackPagesTowardsIt) {
  struct Case {
    int32_t visible, step;
  } const cases[] = {{0, 1}, {1, 1}, {2, 1}, {7, 6}};
  for (const Case& c : cases) {
    RunScroll* box = MakeScroll(40, c.visible);
    box->qorScrollBox::SetTop(20);
    box->tops.clear();
    LeftDown(kPlaneX + kBoxX + 8, kPlaneY + box->GetThumb()->GetMax() + 5);  // below the thumb
    LeftUp(kPlaneX + kBoxX + 8, kPlaneY + box->GetThumb()->GetMax() + 5);
    ASSERT_EQ(box->tops.size(), 1u) << c.visible;
    EXPECT_EQ(box->tops[0], 20 + c.step) << c.visible;
    LeftDown(kPlaneX + kBoxX + 8, kPlaneY + box->GetThumb()->GetMin() + 1);  // above it
    EXPECT_EQ(box->tops.back(), 20) << c.visible;
    LeftUp(kPlaneX + kBoxX + 8, kPlaneY + box->GetThumb()->GetMin() + 1);
    delete plane_;
  }
}

TEST_F(ScrollBoxTest, TheBaseScrollStopsAtTheLastItemAndTheStart) {
  RunScroll* box = MakeScroll(10, 5);
  box->Scroll(0, 4);
  box->Scroll(0, 20);
  box->Scroll(1, 3);
  box->Scroll(1, 30);
  EXPECT_EQ(box->tops, (std::vector<int32_t>{4, 9, 6, 0}));
  box->count = 0;
  box->Scroll(0, 1);
  EXPECT_EQ(box->GetTop(), -1);  // no items: the last item is -1
}

TEST_F(ScrollBoxTest, ArrowsScrollOneItemAndRepeatWhileHeld) {
  RunScroll* box = MakeScroll(100, 5);
  const int32_t x = kPlaneX + kBoxX + 8;
  const int32_t downY = kPlaneY + box->GetSecondButton()->GetY() + 8;
  Click(x, downY);
  EXPECT_EQ(box->tops, (std::vector<int32_t>{1}));
  box->tops.clear();
  LeftDown(x, downY);
  Frames(4);
  EXPECT_TRUE(box->tops.empty());
  Frames(2);  // 5 ticks after the press
  EXPECT_EQ(box->tops.size(), 1u);
  Frames(10);
  EXPECT_EQ(box->tops.size(), 2u);
  Frames(20);
  EXPECT_EQ(box->tops.size(), 4u);
  LeftUp(x, downY);  // the release inside activates once more
  EXPECT_EQ(box->tops.size(), 5u);
  EXPECT_EQ(box->GetTop(), 6);
  Click(x, kPlaneY + kBoxY + 8);  // the up arrow
  EXPECT_EQ(box->GetTop(), 5);
}

TEST_F(ScrollBoxTest, RightPressesOnTrackAndThumbAreClaimedAndChangeNothing) {
  RunScroll* box = MakeScroll(40, 5);
  std::vector<std::string> under;
  AddRecorder(plane_, &under, "below");
  const int32_t x = kPlaneX + kBoxX + 8;
  RightDown(x, kPlaneY + box->GetThumb()->GetMax() + 5);  // track
  RightUp(x, kPlaneY + box->GetThumb()->GetMax() + 5);
  RightDown(x, kPlaneY + box->GetThumb()->GetMin() + 5);  // thumb
  EXPECT_FALSE(box->GetThumb()->IsDragging());
  MoveTo(x, kPlaneY + 200);
  RightUp(x, kPlaneY + 200);
  EXPECT_TRUE(box->tops.empty());
  // A left drag is not ended by a right release.
  LeftDown(x, kPlaneY + box->GetThumb()->GetMin() + 5);
  RightUp(x, kPlaneY + 200);
  EXPECT_TRUE(box->GetThumb()->IsDragging());
  LeftUp(x, kPlaneY + 200);
  EXPECT_FALSE(box->GetThumb()->IsDragging());
}

TEST_F(ScrollBoxTest, AnInactiveBoxIgnoresItsTrackAndHidesItsThumb) {
  RunScroll* box = MakeScroll(40, 5, 0);
  EXPECT_EQ(box->IsActive(), 0);
  EXPECT_EQ(box->GetFillSet(), qorScrollBox::kInactiveFill);
  EXPECT_TRUE(box->GetThumb()->IsHidden());
  EXPECT_FALSE(box->GetFirstButton()->IsEnabled());
  const int32_t x = kPlaneX + kBoxX + 8;
  LeftDown(x, kPlaneY + box->GetThumb()->GetMax() + 5);
  LeftUp(x, kPlaneY + box->GetThumb()->GetMax() + 5);
  LeftDown(x, kPlaneY + box->GetThumb()->GetMin() + 5);
  MoveTo(x, kPlaneY + 200);
  LeftUp(x, kPlaneY + 200);
  Click(x, kPlaneY + box->GetSecondButton()->GetY() + 8);
  EXPECT_TRUE(box->tops.empty());
  box->EnableScroll();
  EXPECT_EQ(box->GetFillSet(), qorScrollBox::kActiveFill);
  EXPECT_TRUE(box->GetThumb()->IsVisible());
  box->Hide();
  box->DisableScroll();
  box->EnableScroll();  // a hidden bar keeps its thumb hidden
  EXPECT_TRUE(box->GetThumb()->IsHidden());
  box->Show();
  EXPECT_TRUE(box->GetThumb()->IsVisible());
}

TEST_F(ScrollBoxTest, HorizontalBoxesLayOutAlongX) {
  plane_ = MakePlane(0, 0, 400, 100);
  auto* box = new RunScroll(1);
  box->count = 10;
  box->visible = 5;
  box->SetPlane(plane_);
  box->SetViews(kUp, kDown, kThumb);
  box->Init();
  box->SetPosition(10, 20);
  box->SetSize(150, 16);
  EXPECT_EQ(box->GetSecondButton()->GetX(), 10 + 150 - 15);
  EXPECT_EQ(box->GetThumb()->GetMin(), 26);
  EXPECT_EQ(box->GetThumb()->GetMax(), 145 - 16);
  box->UpdateThumb(5);
  EXPECT_EQ(box->GetThumb()->GetX(), box->GetThumb()->GetMax());
  EXPECT_EQ(box->GetThumb()->GetY(), 20);
}

TEST_F(ScrollBoxTest, APlaneMayDeleteTheArrowsBeforeTheBox) {
  // With the box above them the arrows and thumb go first when the plane goes,
  // with the box below them the box goes first: each object goes exactly once.
  for (const int32_t priority : {9, 0}) {
    const int32_t live = LiveObjects();
    RunScroll* box = MakeScroll(10, 5);
    box->SetPriority(priority);
    ASSERT_NE(box->GetThumb(), nullptr);
    ASSERT_NE(box->GetSecondButton(), nullptr);
    EXPECT_GE(LiveObjects(), live + 5) << "the plane, the box, two arrows and the thumb";
    delete plane_;
    plane_ = nullptr;
    EXPECT_EQ(LiveObjects(), live) << "box at priority " << priority;
  }
}

}  // namespace
}  // namespace liststest
