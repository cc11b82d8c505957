// Event routing: the focus feature, the modal plane, the capture plane, the
// plane under a press, every plane top-down for everything else; within a
// plane the capture feature, then every member by priority, claimed or not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"

namespace world {
namespace {

using Log = std::vector<std::string>;

class EventTest : public WorldTest {
 protected:
  /// A shown plane at (x, y) of the given size, without a drag bar.
  qorPlane* MakePlane(int32_t x, int32_t y, int32_t width, int32_t height, int32_t modal = 0) {
    auto* plane = new qorPlane(modal);
    plane->MoveTo(x, y);
    plane->SetSize(width, height);
    plane->SetDragHeight(-1);
    plane->Show();
    return plane;
  }
  /// A logging feature in `plane` (the base plane when null).
  RecordingFeature* MakeFeature(qorPlane* plane, const std::string& name, int32_t priority, int32_t claim = 0) {
    auto* feature = new RecordingFeature(&log_, name, claim);
    if (plane) feature->SetPlane(plane);
    feature->SetSize(10, 10);
    feature->Init();
    feature->SetPriority(priority);
    feature->Show();
    return feature;
  }
};

TEST_F(EventTest, EveryMemberSeesTheEventHighestPriorityFirstClaimedOrNot) {
  MakeFeature(nullptr, "low", 1);
  MakeFeature(nullptr, "high", 3, 1);
  MakeFeature(nullptr, "mid", 2);
  EXPECT_EQ(Mouse(MOUSE_MOVE, 5, 6), 1);
  EXPECT_EQ(log_, (Log{"high 3 5,6", "mid 3 5,6", "low 3 5,6"}));
}

TEST_F(EventTest, AmongEqualPrioritiesTheMostRecentlyPrioritisedComesFirst) {
  RecordingFeature* a = MakeFeature(nullptr, "a", 5);
  MakeFeature(nullptr, "b", 5);
  MakeFeature(nullptr, "zero1", 0);
  MakeFeature(nullptr, "zero2", 0);  // priority 0 keeps the order of arrival, last
  Key(KEY_CHAR, 'x');
  EXPECT_EQ(log_, (Log{"b 4 0,0", "a 4 0,0", "zero1 4 0,0", "zero2 4 0,0"}));
  log_.clear();
  a->SetPriority(4);
  a->SetPriority(5);
  Key(KEY_CHAR, 'x');
  EXPECT_EQ(log_, (Log{"a 4 0,0", "b 4 0,0", "zero1 4 0,0", "zero2 4 0,0"}));
}

TEST_F(EventTest, SettingTheSamePlaneAgainKeepsThePriorityOrder) {
  // Tab pages and button groups put their members in their own plane again.
  RecordingFeature* high = MakeFeature(nullptr, "high", 5);
  MakeFeature(nullptr, "low", 1);
  high->SetPlane(Room()->GetBottomPlane());
  Key(KEY_CHAR, 'x');
  EXPECT_EQ(log_, (Log{"high 4 0,0", "low 4 0,0"}));
}

TEST_F(EventTest, APressGoesOnlyToTheTopmostShownPlaneUnderItAndRaisesIt) {
  qorPlane* base = Room()->GetBottomPlane();
  qorPlane* left = MakePlane(0, 0, 200, 200);
  qorPlane* right = MakePlane(100, 100, 200, 200);
  MakeFeature(nullptr, "base", 1);
  MakeFeature(left, "left", 1);
  MakeFeature(right, "right", 1);
  Mouse(MOUSE_DOWN, 150, 150);
  EXPECT_EQ(log_, (Log{"right 1 50,50"}));
  EXPECT_EQ(Room()->GetTopPlane(), right);
  log_.clear();
  Mouse(MOUSE_DOWN, 50, 60);
  EXPECT_EQ(log_, (Log{"left 1 50,60"}));
  EXPECT_EQ(Room()->GetTopPlane(), left);  // brought to the front
  log_.clear();
  Mouse(MOUSE_DOWN, 500, 400);
  EXPECT_EQ(log_, (Log{"base 1 500,400"}));
  EXPECT_EQ(Room()->GetBottomPlane(), base);  // the bottom plane stays at the bottom
  EXPECT_EQ(Room()->GetTopPlane(), left);
}

TEST_F(EventTest, OtherEventsReachEveryPlaneTopDownRelativeToEach) {
  qorPlane* a = MakePlane(100, 50, 100, 100);
  qorPlane* b = MakePlane(300, 200, 100, 100);
  qorPlane* hidden = MakePlane(0, 0, 50, 50);
  hidden->Hide();
  MakeFeature(nullptr, "base", 1);
  MakeFeature(a, "a", 1, 1);  // claims: the others still get it
  MakeFeature(b, "b", 1);
  MakeFeature(hidden, "hidden", 1);
  Mouse(MOUSE_MOVE, 320, 210);
  EXPECT_EQ(log_, (Log{"b 3 20,10", "a 3 220,160", "base 3 320,210"}));
  // A hidden plane still keeps track of the mouse.
  EXPECT_EQ(hidden->GetMouseX(), 320);
  EXPECT_EQ(hidden->GetMouseY(), 210);
  EXPECT_EQ(a->GetMouseX(), 220);
}

TEST_F(EventTest, APressWhereNoShownPlaneLiesGoesToTheBottomPlaneEvenHidden) {
  qorPlane* base = Room()->GetBottomPlane();
  MakePlane(0, 0, 100, 100);
  MakeFeature(nullptr, "base", 1);
  base->Hide();
  EXPECT_EQ(Room()->PlaneAt(400, 400), base);
  EXPECT_EQ(Mouse(MOUSE_DOWN, 400, 400), 0);
  EXPECT_TRUE(log_.empty());  // a hidden plane ignores it
}

TEST_F(EventTest, PlaneAtCountsTheRightAndBottomEdges) {
  qorPlane* plane = MakePlane(100, 100, 50, 40);  // right 150, bottom 140 (exclusive)
  qorPlane* base = Room()->GetBottomPlane();
  EXPECT_EQ(Room()->PlaneAt(150, 140), plane);
  EXPECT_EQ(Room()->PlaneAt(100, 100), plane);
  EXPECT_EQ(Room()->PlaneAt(151, 120), base);
  EXPECT_EQ(Room()->PlaneAt(99, 120), base);
}

TEST_F(EventTest, APlanesPictureTakesThePointerOnlyWhereItIsSolid) {
  // A 40 x 20 picture whose 10 left columns are clear (a shadow, a corner).
  MakeLoops(9301, {{{40, 20, 0, 0, 0x336699, 10}}});
  qorPlane* base = Room()->GetBottomPlane();
  qorPlane* plane = MakePlane(100, 100, 40, 20);
  plane->SetPic(9301, 0);
  plane->MoveTo(100, 100);
  EXPECT_EQ(Room()->PlaneAt(115, 110), plane);
  EXPECT_EQ(Room()->PlaneAt(105, 110), base) << "the clear part lets the pointer through";
  qorPlane* bare = MakePlane(300, 100, 40, 20);
  EXPECT_EQ(Room()->PlaneAt(305, 110), bare) << "a plane without a picture takes its whole rectangle";
}

TEST_F(EventTest, AModalPlaneTakesEveryEventWhereverThePointerIs) {
  MakeFeature(nullptr, "base", 1);
  qorPlane* modal = MakePlane(200, 150, 100, 100, 1);
  MakeFeature(modal, "modal", 1);
  Mouse(MOUSE_DOWN, 10, 20);
  Mouse(MOUSE_MOVE, 600, 400);
  Key(KEY_CHAR, 13);
  // Key events carry no position.
  EXPECT_EQ(log_, (Log{"modal 1 -190,-130", "modal 3 400,250", "modal 4 0,0"}));
}

TEST_F(EventTest, TheCapturePlaneGoesFirstAndEndsRoutingWhenItClaims) {
  qorPlane* dialog = MakePlane(100, 100, 100, 100);
  RecordingFeature* holder = MakeFeature(dialog, "holder", 1);
  MakeFeature(nullptr, "base", 1);
  dialog->SetCaptureFeature(holder);
  EXPECT_EQ(Room()->GetCapturePlane(), dialog);
  // Unclaimed: the capture plane (its capture feature, then its cast), then the
  // normal routing from the plane under the point.
  Mouse(MOUSE_MOVE, 50, 50);
  EXPECT_EQ(log_, (Log{"holder 3 -50,-50", "holder 3 -50,-50", "holder 3 -50,-50", "holder 3 -50,-50",
                       "base 3 50,50"}));
  log_.clear();
  holder->onEvent = [](qorEvent* e) { e->claimed = 1; };
  Mouse(MOUSE_MOVE, 50, 50);
  EXPECT_EQ(log_, (Log{"holder 3 -50,-50", "holder 3 -50,-50"}));
  dialog->SetCaptureFeature(nullptr);
  EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
}

TEST_F(EventTest, KeyEventsGoToTheFocusFeatureAndNeverToTheRoom) {
  MakeFeature(nullptr, "base", 1);
  auto* chat = new RecordingFeature(&log_, "chat");
  chat->Init();
  Game().SetFocus(chat);
  Key(KEY_CHAR, 'a');
  Key(KEY_DOWN, 'A');
  Key(KEY_UP, 'A');
  EXPECT_EQ(log_, (Log{"chat 4 0,0", "chat 21 0,0", "chat 22 0,0"}));
  log_.clear();
  Mouse(MOUSE_MOVE, 1, 2);  // mouse events still go to the room
  EXPECT_EQ(log_, (Log{"base 3 1,2", "chat 3 1,2"}));
  delete chat;  // the game forgets a focus that is gone
  EXPECT_EQ(Game().GetFocus(), nullptr);
}

TEST_F(EventTest, APressInTheDragBarDragsTheDialogWithinTheScreen) {
  qorPlane* dialog = MakePlane(100, 100, 200, 100);
  dialog->SetDragHeight(qorPlane::kDefaultDragHeight);
  // At x beyond width - 4 no drag starts; at y equal to the bar's height one does.
  EXPECT_EQ(Mouse(MOUSE_DOWN, 100 + 197, 105), 0);
  EXPECT_FALSE(dialog->IsDragging());
  EXPECT_EQ(Mouse(MOUSE_DOWN, 110, 120), 1);
  EXPECT_TRUE(dialog->IsDragging());
  EXPECT_EQ(Room()->GetCapturePlane(), dialog);
  Mouse(MOUSE_MOVE, 160, 150);
  EXPECT_EQ(dialog->GetLeft(), 150);
  EXPECT_EQ(dialog->GetTop(), 130);
  Mouse(MOUSE_MOVE, 900, 900);  // never flush against the right or bottom edge
  EXPECT_EQ(dialog->GetLeft(), 639 - 200);
  EXPECT_EQ(dialog->GetTop(), 479 - 100);
  Mouse(MOUSE_MOVE, -500, -500);
  EXPECT_EQ(dialog->GetLeft(), 0);
  EXPECT_EQ(dialog->GetTop(), 0);
  EXPECT_EQ(Mouse(MOUSE_UP, 0, 0), 1);
  EXPECT_FALSE(dialog->IsDragging());
  EXPECT_EQ(Room()->GetCapturePlane(), nullptr);

  dialog->SetDragHeight(0);  // only the top row
  Mouse(MOUSE_DOWN, 10, 1);
  EXPECT_FALSE(dialog->IsDragging());
  Mouse(MOUSE_DOWN, 10, 0);
  EXPECT_TRUE(dialog->IsDragging());
  Mouse(MOUSE_UP, 10, 0);

  qorPlane* base = Room()->GetBottomPlane();
  Mouse(MOUSE_DOWN, 600, 5);
  Mouse(MOUSE_MOVE, 620, 50);
  EXPECT_EQ(base->GetLeft(), 0);
  EXPECT_FALSE(base->IsDragging());
}

}  // namespace
}  // namespace world
