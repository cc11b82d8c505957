// Sliders and their gauges: value limits, knob drags that leave the control
// and the plane, presses on the track, right presses and disabled sliders.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ListsTestSupport.h"
#include "framework/controls/qorSlider.h"

namespace liststest {
namespace {

class RecordingSlider : public qorSlider {
 public:
  using qorSlider::qorSlider;
  void OnSlide(int32_t offset, int32_t position) override { slides.emplace_back(offset, position); }
  std::vector<std::pair<int32_t, int32_t>> slides;
};

class SliderTest : public ListsTest {
 protected:
  static constexpr int32_t kKnob = 300, kTrack = 301;
  static constexpr int32_t kPlaneX = 50, kPlaneY = 50;
  static constexpr int32_t kStart = 28, kEnd = 197, kKnobY = 40, kTrackY = 45;

  void SetUp() override {
    ListsTest::SetUp();
    MakeBox(kKnob, 20, 10, 0x00ff00);
    MakeBox(kTrack, 200, 6, 0x0000ff);
  }
  RecordingSlider* MakeSlider(int32_t withGauge = 1, int32_t value = 0) {
    plane_ = MakePlane(kPlaneX, kPlaneY, 300, 100);
    auto* slider = new RecordingSlider(1);
    slider->SetPlane(plane_);
    slider->SetView(kKnob);
    slider->Init();
    slider->SetPosition(kStart, kKnobY);
    slider->SetPriority(4);
    slider->SetRange(kStart, kEnd);
    if (withGauge) slider->SetGauge(kTrack, kStart, kTrackY, 3);
    slider->SetValue(value);
    slider->Show();
    return slider;
  }
  /// Screen point of plane point (x, y).
  static int32_t SX(int32_t x) { return kPlaneX + x; }
  static int32_t SY(int32_t y) { return kPlaneY + y; }

  qorPlane* plane_ = nullptr;
};

TEST_F(SliderTest, ValuesAreKeptWithinTheTravelAndShowPlacesTheKnob) {
  RecordingSlider* slider = MakeSlider();
  const std::pair<int32_t, int32_t> cases[] = {{-5, 0}, {500, 169}, {169, 169}, {0, 0}, {100, 100}};
  for (const auto& [set, want] : cases) {
    slider->SetValue(set);
    EXPECT_EQ(slider->GetValue(), want) << set;
  }
  EXPECT_EQ(slider->GetX(), kStart);  // the knob waits for Show
  slider->Show();
  EXPECT_EQ(slider->GetX(), 128);
  EXPECT_EQ(slider->GetY(), kKnobY);
}

TEST_F(SliderTest, WithoutAGaugeShowLeavesTheKnobWhereItIs) {
  RecordingSlider* slider = MakeSlider(0);
  slider->SetValue(100);
  slider->Show();
  EXPECT_EQ(slider->GetX(), kStart);
}

TEST_F(SliderTest, ADragFollowsThePointerOutsideTheControlAndEndsAtTheReleaseAnywhere) {
  RecordingSlider* slider = MakeSlider(1, 50);
  // A plane above that claims every event it is offered, as a hovered button does.
  std::vector<std::string> above;
  qorPlane* top = MakePlane(400, 0, 240, 480);
  AddRecorder(top, &above, "greedy", 1);
  const int32_t knobX = kStart + 50;
  LeftDown(SX(knobX + 5), SY(kKnobY + 5));
  EXPECT_EQ(slider->IsDragging(), 1);
  MoveTo(600, SY(kKnobY));  // far right, over the other plane
  EXPECT_EQ(slider->GetX(), kEnd);
  MoveTo(0, 300);  // left of the plane and below it
  EXPECT_EQ(slider->GetX(), kStart);
  MoveTo(SX(100), 470);
  EXPECT_EQ(slider->GetX(), 95);
  EXPECT_EQ(slider->GetY(), kKnobY);
  EXPECT_EQ(slider->GetValue(), 50);  // only the release stores the value
  LeftUp(620, 470);
  EXPECT_EQ(slider->IsDragging(), 0);
  EXPECT_EQ(slider->GetValue(), 67);
  EXPECT_EQ(slider->slides, (std::vector<std::pair<int32_t, int32_t>>{{169, 197}, {0, 28}, {67, 95}}));
  EXPECT_TRUE(above.empty());  // the drag held the mouse
  MoveTo(SX(150), SY(kKnobY));
  EXPECT_EQ(slider->GetX(), 95);  // over: moves no longer drag
  EXPECT_FALSE(above.empty());
}

TEST_F(SliderTest, APressOnTheTrackCentresTheKnobAndDragsOn) {
  RecordingSlider* slider = MakeSlider(1, 120);
  LeftDown(SX(30), SY(kTrackY + 2));  // near the start: the knob cannot centre
  EXPECT_EQ(slider->GetValue(), 0);
  EXPECT_EQ(slider->GetX(), kStart);
  ASSERT_EQ(slider->slides.size(), 1u);
  EXPECT_EQ(slider->slides[0], std::make_pair(2, 30));
  EXPECT_EQ(slider->IsDragging(), 1);
  MoveTo(SX(80), SY(kTrackY));
  EXPECT_EQ(slider->GetX(), 28 + 50);  // grabbed 2 pixels in
  LeftUp(SX(80), 0);
  EXPECT_EQ(slider->GetValue(), 50);
  LeftDown(SX(150), SY(kTrackY + 2));  // mid-track: the knob centres on the pointer
  EXPECT_EQ(slider->GetValue(), 150 - 28 - 10);
  EXPECT_EQ(slider->GetX(), 140);
  LeftUp(SX(150), SY(kTrackY + 2));
  EXPECT_EQ(slider->GetValue(), 112);
}

TEST_F(SliderTest, RightPressesAreClaimedAndDragNothing) {
  RecordingSlider* slider = MakeSlider(1, 10);
  std::vector<std::string> under;
  AddRecorder(plane_, &under, "below");
  RightDown(SX(kStart + 15), SY(kKnobY + 5));  // knob
  RightDown(SX(150), SY(kTrackY + 2));         // track
  MoveTo(SX(200), SY(kKnobY));
  RightUp(SX(200), SY(kKnobY));
  EXPECT_EQ(slider->IsDragging(), 0);
  EXPECT_EQ(slider->GetX(), kStart + 10);
  EXPECT_EQ(slider->GetValue(), 10);
  EXPECT_TRUE(slider->slides.empty());
  // The two presses were claimed: the member below saw them claimed only.
  EXPECT_EQ(std::count(under.begin(), under.end(), "below 1 43,45"), 1);
}

TEST_F(SliderTest, ADisabledSliderIgnoresItsKnobAndTrack) {
  RecordingSlider* slider = MakeSlider(1, 10);
  slider->Disable();
  LeftDown(SX(kStart + 15), SY(kKnobY + 5));
  MoveTo(SX(150), SY(kKnobY));
  LeftUp(SX(150), SY(kKnobY));
  LeftDown(SX(150), SY(kTrackY + 2));
  LeftUp(SX(150), SY(kTrackY + 2));
  EXPECT_EQ(slider->GetValue(), 10);
  EXPECT_EQ(slider->GetX(), kStart + 10);
  EXPECT_TRUE(slider->slides.empty());
  slider->Enable();
  LeftDown(SX(150), SY(kTrackY + 2));
  EXPECT_EQ(slider->IsDragging(), 1);
}

TEST_F(SliderTest, HidingTakesTheGaugeAlongAndDeletingTheSliderDeletesIt) {
  RecordingSlider* slider = MakeSlider();
  qorSliderGauge* gauge = slider->GetGauge();
  ASSERT_NE(gauge, nullptr);
  slider->Hide();
  EXPECT_TRUE(gauge->IsHidden());
  slider->Show();
  EXPECT_TRUE(gauge->IsVisible());
  const int32_t members = plane_->GetCast().Size();
  delete slider;
  EXPECT_EQ(plane_->GetCast().Size(), members - 2);
}

}  // namespace
}  // namespace liststest
