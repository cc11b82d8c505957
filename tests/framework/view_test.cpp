// Features and views: hit tests, loops and cels, moves off screen and back,
// margins, planes changed, and what a plane's background picture does.

#include <gtest/gtest.h>

#include "tests/support/World.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"

namespace world {
namespace {

class ViewTest : public WorldTest {
 protected:
  qorView* MakeView(int32_t picture, int32_t x, int32_t y) {
    auto* view = new qorView();
    view->InitWithView(picture, x, y, 1);
    view->Show();
    return view;
  }
};

TEST_F(ViewTest, ContainsCountsTheRightAndBottomEdgesAndNeedsTheFeatureShown) {
  auto* feature = new qorFeature();
  feature->Init();
  feature->SetPosition(10, 20);
  feature->SetSize(5, 5);
  EXPECT_FALSE(feature->Contains(12, 22));  // hidden
  feature->Show();
  EXPECT_TRUE(feature->Contains(10, 20));
  EXPECT_TRUE(feature->Contains(15, 25));  // one beyond the rectangle
  EXPECT_FALSE(feature->Contains(16, 22));
  EXPECT_FALSE(feature->Contains(9, 22));
}

TEST_F(ViewTest, InitClampsLoopAndCelToThePicture) {
  MakeLoops(200, {{{4, 4, 0, 0, 0xff0000}, {6, 6, 0, 0, 0xff0000}}, {{8, 8, 0, 0, 0xff}}});
  auto* view = new qorView();
  view->SetView(200);
  view->SetLoop(7);
  view->SetCel(9);  // stored as given before Init
  EXPECT_EQ(view->GetLoop(), 7);
  EXPECT_EQ(view->GetCel(), 9);
  view->Init();
  EXPECT_EQ(view->LastLoop(), 1);
  EXPECT_EQ(view->GetLoop(), 1);
  EXPECT_EQ(view->LastCel(), 0);
  EXPECT_EQ(view->GetCel(), 0);
  view->SetLoop(0);
  EXPECT_EQ(view->LastCel(), 1);
  view->SetCel(5);
  EXPECT_EQ(view->GetCel(), 1);
  EXPECT_EQ(view->GetRect(), qorRECT(0, 0, 6, 6));
}

// A loop change keeps the cel number but may bring a cel of another size or
// offset: the rectangle must follow at once, or the view would be drawn and hit
// with the old cel's bounds.
TEST_F(ViewTest, ChangingTheLoopRefitsTheRectangleToTheNewCel) {
  MakeLoops(201, {{{4, 4, 0, 0, 0xff0000}}, {{20, 10, -3, -2, 0xff}}});
  qorView* view = MakeView(201, 50, 50);
  EXPECT_EQ(view->GetRect(), qorRECT(50, 50, 54, 54));
  view->SetLoop(1);
  EXPECT_EQ(view->GetCel(), 0);
  EXPECT_EQ(view->GetRect(), qorRECT(47, 48, 67, 58));
}

// A feature moved off screen and back returns exactly to where it was, also
// when its cel has an offset (the move goes by the view's origin).
TEST_F(ViewTest, MovingOffScreenAndBackReturnsExactlyEvenWithACelOffset) {
  MakeLoops(202, {{{10, 10, 7, -4, 0xff0000}}});
  qorView* view = MakeView(202, 100, 100);
  const qorRECT before = view->GetRect();
  EXPECT_EQ(before, qorRECT(107, 96, 117, 106));
  view->MoveOffscreen();
  EXPECT_GE(view->GetRect().left, qorFeature::kOffscreenOffset);
  view->MoveOffscreen();  // only once
  EXPECT_EQ(view->GetX(), 100 + qorFeature::kOffscreenOffset);
  view->MoveOnscreen();
  EXPECT_EQ(view->GetX(), 100);
  EXPECT_EQ(view->GetY(), 100);
  EXPECT_EQ(view->GetRect(), before);
  view->MoveOnscreen();  // already on screen: nothing
  EXPECT_EQ(view->GetRect(), before);

  // Near the left edge a negative offset puts the rectangle left of the origin;
  // the way back still finds it.
  MakeLoops(206, {{{10, 10, -8, 0, 0xff0000}}});
  qorView* edge = MakeView(206, 3, 0);
  edge->MoveOffscreen();
  edge->MoveOnscreen();
  EXPECT_EQ(edge->GetRect(), qorRECT(-5, 0, 5, 10));

  auto* plain = new qorFeature();
  plain->Init();
  plain->SetSize(3, 3);
  plain->SetPosition(20, 5);
  plain->MoveOffscreen();
  EXPECT_EQ(plain->GetRect(), qorRECT(10020, 5, 10023, 8));
  plain->MoveOnscreen();
  EXPECT_EQ(plain->GetRect(), qorRECT(20, 5, 23, 8));
}

TEST_F(ViewTest, PixelHitLooksAtTheCelAndOpacityZeroStillHits) {
  MakeLoops(203, {{{10, 4, 0, 0, 0xff0000, 4}}});  // columns 0-3 transparent
  qorView* view = MakeView(203, 0, 0);
  EXPECT_TRUE(view->Contains(1, 1));
  view->SetPixelHit(1);
  EXPECT_FALSE(view->Contains(1, 1));
  EXPECT_TRUE(view->Contains(5, 1));
  view->SetOpacity(0);
  EXPECT_TRUE(view->Contains(5, 1));

  int32_t left, top, right, bottom;
  view->GetTransparentMargins(left, top, right, bottom);
  EXPECT_EQ(left, 4);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(bottom, 0);
  qorRECT opaque;
  EXPECT_EQ(view->GetOpaqueRect(opaque), qorRECT(4, 0, 10, 4));
}

TEST_F(ViewTest, CenterPlacesTheFeatureInTheMiddleOfItsPlane) {
  auto* plane = new qorPlane(0, 0, 101, 51);
  auto* feature = new qorFeature();
  feature->SetPlane(plane);
  feature->Init();
  feature->SetSize(11, 11);
  feature->Center();
  EXPECT_EQ(feature->GetX(), 50 - 5);
  EXPECT_EQ(feature->GetY(), 25 - 5);
}

// A prop moved to another plane is stepped by that plane only, and lives as
// long as the plane it is in now.
TEST_F(ViewTest, APropMovedToAnotherPlaneIsSteppedThereOnly) {
  MakeStrip(204, 10);
  auto* first = new qorPlane(0);
  auto* second = new qorPlane(0);
  auto* prop = new qorProp();
  prop->SetPlane(first);
  prop->SetView(204);
  prop->Init();
  prop->cycleSpeed = 0;  // one cel per step: counts the steps
  prop->SetCycle(new qorForward(nullptr));
  prop->SetPlane(second);
  EXPECT_FALSE(first->GetStepList().Contains(prop));
  EXPECT_TRUE(second->GetStepList().Contains(prop));
  EXPECT_TRUE(second->GetCast().Contains(prop));
  Frames(3);
  EXPECT_EQ(prop->GetCel(), 3);
  delete first;
  EXPECT_TRUE(second->GetCast().Contains(prop));
  Frame();
  EXPECT_EQ(prop->GetCel(), 4);
  second->AddToStepList(prop);  // already there: stepped once
  Frame();
  EXPECT_EQ(prop->GetCel(), 5);
}

TEST_F(ViewTest, ABackgroundPictureSizesItsPlaneAndAnOffsetPlacesIt) {
  MakeLoops(205, {{{120, 80, 0, 0, 0x00ff00}, {200, 100, 30, 40, 0x00ff00}}});
  auto* dialog = new qorPlane(0);
  dialog->MoveTo(10, 10);
  dialog->SetPic(205, 0);
  EXPECT_EQ(dialog->GetRect(), qorRECT(10, 10, 130, 90));
  EXPECT_FALSE(dialog->GetCast().Contains(dialog->GetBackground()));
  dialog->SetPic(205, 1);
  EXPECT_EQ(dialog->GetRect(), qorRECT(30, 40, 230, 140));
  EXPECT_EQ(dialog->GetBackground()->GetCelRect(), qorRECT(0, 0, 200, 100));
  // A picture that exists nowhere leaves the plane as it was.
  dialog->SetPic(9999, 0);
  EXPECT_EQ(dialog->GetRect(), qorRECT(30, 40, 230, 140));
}

}  // namespace
}  // namespace world
