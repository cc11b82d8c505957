// Push buttons: press and release, hover, hotkeys, auto-repeat, enabling, and
// the label over the opaque part of the cel.

#include <gtest/gtest.h>

#include "framework/controls/qorButton.h"
#include "framework/qorPlane.h"
#include "framework/qorText.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/framework/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsTest;
using controls_test::Log;
using Button = controls_test::Logged<qorButton>;

class ButtonTest : public ControlsTest {
 protected:
  // The fixture's log is a base-class member, so it exists before the button takes its address.
  // The button sits on the base plane at priority 10, and tests that need an overlap place a
  // second one above that.
  ButtonTest() { button_ = Place(new Button(&log_, "b"), 100, 100); }
  Button* button_;
};

// Runs every sequence on the same button and compares the log, the final state, the pressed flag
// and the mouse capture. Only a press and a release that both land inside activate. A release
// without a press inside leaves even the hover look off, since it takes a move, or a completed
// click, to set it.
TEST_F(ButtonTest, MouseSequences) {
  // The button covers 100..130 x 100..112 (every bound inclusive).
  struct Step {
    int32_t type, x, y, modifiers;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Log log;
    int32_t state;
  };
  constexpr int32_t L = MOD_LEFT_BUTTON, R = MOD_RIGHT_BUTTON;
  const Case cases[] = {
      {"press and release inside", {{MOUSE_DOWN, 110, 105, L}, {MOUSE_UP, 111, 106, L}}, {"b activate"},
       qorButton::kHover},
      {"release outside", {{MOUSE_DOWN, 110, 105, L}, {MOUSE_UP, 200, 200, L}}, {}, qorButton::kNormal},
      {"out and back while held",
       {{MOUSE_DOWN, 110, 105, L}, {MOUSE_MOVE, 200, 200, 0}, {MOUSE_MOVE, 120, 105, 0}, {MOUSE_UP, 120, 105, L}},
       {"b activate"},
       qorButton::kHover},
      {"right button", {{MOUSE_DOWN, 110, 105, R}, {MOUSE_UP, 110, 105, R}}, {"b alt"}, qorButton::kHover},
      {"press outside, release inside", {{MOUSE_DOWN, 90, 105, L}, {MOUSE_UP, 110, 105, L}}, {}, qorButton::kNormal},
      {"right edge and bottom edge count", {{MOUSE_DOWN, 130, 112, L}, {MOUSE_UP, 130, 112, L}}, {"b activate"},
       qorButton::kHover},
      {"pointer over", {{MOUSE_MOVE, 105, 105, 0}}, {}, qorButton::kHover},
      {"pointer over and away", {{MOUSE_MOVE, 105, 105, 0}, {MOUSE_MOVE, 10, 10, 0}}, {}, qorButton::kNormal},
  };
  for (const Case& c : cases) {
    log_.clear();
    // Each case must start from the normal look. The right-button case ends in hover, for example,
    // and the next one expects normal although none of its events is a move that could clear the
    // hover.
    button_->SetState(qorButton::kNormal);
    for (const Step& s : c.steps) Mouse(s.type, s.x, s.y, s.modifiers);
    EXPECT_EQ(log_, c.log) << c.name;
    EXPECT_EQ(button_->GetState(), c.state) << c.name;
    EXPECT_FALSE(button_->IsPressed()) << c.name;
    // The capture has to be gone after every sequence, also when the release fell outside the
    // button or no press ever reached it.
    EXPECT_EQ(BasePlane()->GetCaptureFeature(), nullptr) << c.name;
  }
}

TEST_F(ButtonTest, PressedLookAndTheMouseHeldWhilePressed) {
  Mouse(MOUSE_DOWN, 110, 105);
  EXPECT_EQ(button_->GetState(), qorButton::kPressed);
  EXPECT_EQ(button_->GetCel(), 1);
  EXPECT_EQ(BasePlane()->GetCaptureFeature(), button_);
  // The point is far outside the button, yet the move still reaches it because the press captured
  // the mouse. The look drops to cel 0 while the press stays alive, so coming back shows cel 1
  // again without a new press.
  Mouse(MOUSE_MOVE, 300, 300, 0);
  EXPECT_EQ(button_->GetCel(), 0);
  Mouse(MOUSE_MOVE, 110, 105, 0);
  EXPECT_EQ(button_->GetCel(), 1);
}

TEST_F(ButtonTest, AMoveClaimedByAControlAboveLeavesTheButtonNormal) {
  // This one covers x 110..140 at priority 20, the fixture's button 100..130 at priority 10, so x
  // 115 lies in both and the higher priority is offered the event first.
  Button* above = Place(new Button(&log_, "above"), 110, 100, 20);
  Mouse(MOUSE_MOVE, 115, 105, 0);
  EXPECT_EQ(above->GetState(), qorButton::kHover);
  EXPECT_EQ(button_->GetState(), qorButton::kNormal);
  Click(115, 105);
  EXPECT_EQ(log_, (Log{"above activate"}));
}

TEST_F(ButtonTest, Hotkeys) {
  button_->SetHotkey('Y');
  button_->SetSecondHotkey(13);
  button_->SetAltHotkey('!');
  struct Case {
    uint8_t key;
    Log log;
  };
  const Case cases[] = {{'y', {"b activate"}}, {'Y', {"b activate"}}, {13, {"b activate"}}, {'!', {"b alt"}},
                        {'n', {}},             {0, {}},             {27, {}}};
  for (const Case& c : cases) {
    log_.clear();
    const uint64_t before = Host().Milliseconds();
    // The result of Char tells whether the key was claimed, so a key that activates nothing must
    // also come back as zero.
    EXPECT_EQ(Char(c.key) != 0, !c.log.empty()) << int(c.key);
    EXPECT_EQ(log_, c.log) << int(c.key);
    if (!c.log.empty()) {
      // The virtual clock moves inside the Char call itself: by the time it returns, the pressed
      // look has been shown and taken back.
      EXPECT_EQ(Host().Milliseconds() - before, 100u) << "the pressed cel shows for 100 ms";
      EXPECT_EQ(button_->GetState(), qorButton::kNormal);
    }
  }
}

TEST_F(ButtonTest, HotkeyQuirks) {
  Button* plain = Place(new Button(&log_, "plain"), 10, 10);
  plain->SetAltHotkey('A');  // kept upper case, compared with the lower-cased key: never matches
  Char('A');
  Char('a');
  // Neither button has a main hotkey at this point, so a key code of zero must not be taken as a
  // match for one that was never set.
  Char(0);
  EXPECT_TRUE(log_.empty());
  plain->SetHotkey(0x25);  // Left arrow's code: answers the arrow and a typed '%' alike
  Char(0x25, MOD_NAVIGATION_KEY);
  Char('%');
  EXPECT_EQ(log_, (Log{"plain activate", "plain activate"}));
}

TEST_F(ButtonTest, DisabledButtonIgnoresEverythingAndEnableShowsHoverUnderThePointer) {
  button_->SetHotkey('x');
  button_->Disable();
  EXPECT_EQ(button_->GetCel(), 2);
  // The disabled button does not react to the move, but the pointer now rests over it. Enable goes
  // by where the pointer is, which is why it gives hover here and normal after the pointer has
  // moved to (10, 10).
  Mouse(MOUSE_MOVE, 110, 105, 0);
  Click(110, 105);
  Char('x');
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(button_->GetState(), qorButton::kDisabled);
  button_->Enable();
  EXPECT_EQ(button_->GetState(), qorButton::kHover);
  Mouse(MOUSE_MOVE, 10, 10, 0);
  button_->Disable();
  button_->Enable();
  EXPECT_EQ(button_->GetState(), qorButton::kNormal);
}

TEST_F(ButtonTest, DisablingOrHidingAHeldButtonLetsGoOfTheMouse) {
  Mouse(MOUSE_DOWN, 110, 105);
  // A press is recorded at two levels, the feature in its plane and the plane in its room. Both
  // must be cleared, or later mouse events would keep going to a control that can no longer answer
  // them.
  ASSERT_EQ(Room()->GetCapturePlane(), BasePlane());
  button_->Disable();
  EXPECT_EQ(BasePlane()->GetCaptureFeature(), nullptr);
  EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
  button_->Enable();
  Mouse(MOUSE_DOWN, 110, 105);
  button_->Hide();
  EXPECT_EQ(BasePlane()->GetCaptureFeature(), nullptr);
  EXPECT_FALSE(button_->IsPressed());
}

TEST_F(ButtonTest, AutoRepeatWhileHeldInside) {
  // The first number is the delay before the first repeat and the second the gap between repeats,
  // both in frames.
  button_->SetAutoRepeat(60, 6);
  struct Case {
    const char* name;
    int32_t holdFrames;
    bool wanderOut;
    int32_t activations;
  };
  // The first repeat comes 61 frames after the press (the script starts at the
  // next step), then every 6; the release inside adds one.
  const Case cases[] = {
      {"released within the first second", 50, false, 1},
      {"held 2 s", 120, false, 1 + 1 + (120 - 61) / 6},
      {"moved out after 70 frames", 120, true, 3},
  };
  for (const Case& c : cases) {
    log_.clear();
    Mouse(MOUSE_DOWN, 110, 105);
    for (int32_t i = 1; i <= c.holdFrames; ++i) {
      Frame();
      if (c.wanderOut && i == 70) {
        Mouse(MOUSE_MOVE, 300, 300, 0);
        Mouse(MOUSE_MOVE, 110, 105, 0);  // back in: repeating does not resume
      }
    }
    Mouse(MOUSE_UP, 110, 105);
    EXPECT_EQ(static_cast<int32_t>(log_.size()), c.activations) << c.name;
    // The script that drives the repeats must end with the press, or it would go on activating
    // after the release.
    EXPECT_EQ(button_->GetScript(), nullptr) << c.name;
  }
}

TEST_F(ButtonTest, LabelFillsTheOpaquePartAndFollowsTheButton) {
  Button* labelled = new Button(&log_, "l");
  labelled->SetPlane(BasePlane());
  labelled->InitLabelled(35, "OK", controls_test::kButtonView, 200, 50, 40);
  labelled->SetLabelFonts(35, 36, 51);
  labelled->Show();
  qorText* label = labelled->GetLabelText();
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(labelled->GetLabel(), "OK");
  // The label goes one priority above its button, so it is drawn over the cel, and it keeps that
  // distance when the button's priority changes: 70 gives 71 below.
  EXPECT_EQ(label->GetPriority(), 41);
  // The opaque box is columns 4..30 (the box's right is exclusive, the label one wider).
  EXPECT_EQ(labelled->GetLabelBox(), qorRECT(4, 0, 30, 12));
  // With the button at (200, 50) the left edge is 200 + 4, the right 200 + 30 + 1 and the bottom
  // 50 + 12 + 1.
  EXPECT_EQ(label->GetRect(), qorRECT(204, 50, 231, 63));
  EXPECT_EQ(label->GetJustify(), 0x30);
  EXPECT_TRUE(label->IsVisible());
  labelled->SetPosition(10, 20);
  // The 4 transparent columns stay left out after a move: 10 + 4 = 14.
  EXPECT_EQ(label->GetRect().left, 14);
  EXPECT_EQ(label->GetRect().top, 20);
  labelled->SetPriority(70);
  EXPECT_EQ(label->GetPriority(), 71);
  labelled->Hide();
  EXPECT_TRUE(label->IsHidden());
  labelled->Show();
  EXPECT_TRUE(label->IsVisible());
  // A button made without a label answers with an empty string, not null.
  EXPECT_STREQ(button_->GetLabel(), "");
}

TEST_F(ButtonTest, LabelFontFollowsTheState) {
  Button* labelled = new Button(&log_, "l");
  labelled->SetPlane(BasePlane());
  labelled->InitLabelled(35, "OK", controls_test::kButtonView, 200, 50, 40);
  labelled->SetLabelFonts(35, 36, 51);
  labelled->Show();
  qorText* label = labelled->GetLabelText();
  Mouse(MOUSE_MOVE, 210, 55, 0);
  EXPECT_EQ(label->GetFont(), 36);
  labelled->Disable();
  EXPECT_EQ(label->GetFont(), 51);
  // A font of -1 stands for the normal font. The pointer is still over the button when it is
  // enabled below, so the hover font is asked for and 32 comes back.
  labelled->SetLabelFonts(32, -1, -1);
  EXPECT_EQ(label->GetFont(), 32) << "the normal font until the next state change";
  labelled->Enable();
  EXPECT_EQ(label->GetFont(), 32);
  EXPECT_EQ(labelled->GetLabelFont(2), 32);
}

TEST_F(ButtonTest, PlaneDeletingItsCastInAnyOrderLeavesNoDanglingLabel) {
  // The label below the button in the cast goes first, then the button; and
  // the other way round. Each object goes exactly once: none is left behind
  // and none is destroyed twice (which would take the count below the start).
  for (const bool labelFirst : {true, false}) {
    // Counted anew in each pass, so that a leak in the first would not hide in the second's
    // baseline.
    const int32_t live = LiveObjects();
    // The test deletes this plane itself, which in turn must delete both members of its cast.
    qorPlane* plane = new qorPlane();
    Button* labelled = new Button(&log_, "l");
    labelled->SetPlane(plane);
    labelled->InitLabelled(35, "Go", controls_test::kButtonView, 0, 0, 5);
    qorText* label = labelled->GetLabelText();
    ASSERT_NE(label, nullptr);
    // The button has priority 5 and the cast is ordered by priority, so 1 puts the label before
    // the button and 9 puts it after.
    label->SetPriority(labelFirst ? 1 : 9);
    EXPECT_EQ(plane->GetCast().Size(), 2) << "the button and its label";
    EXPECT_GE(LiveObjects(), live + 3) << "the plane, the button and its label";
    delete plane;
    EXPECT_EQ(LiveObjects(), live) << (labelFirst ? "label first" : "button first");
  }
}

}  // namespace
