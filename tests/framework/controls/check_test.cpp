// Check boxes, radio buttons and their groups, tabs and tab groups.

#include <gtest/gtest.h>

#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorTab.h"
#include "framework/qorText.h"
#include "tests/framework/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsTest;
using controls_test::Log;
using CheckBox = controls_test::Logged<qorCheckBox>;
using Radio = controls_test::Logged<qorRadioButton>;
using Tab = controls_test::Logged<qorTab>;

class CheckTest : public ControlsTest {
 protected:
  /// A labelled check box at (x, y): its label 20 right of the box.
  CheckBox* MakeBox(int32_t x, int32_t y, int32_t checked = 0) {
    auto* box = new CheckBox(&log_, "box", checked);
    box->SetPlane(BasePlane());
    // The offset counts from the box's left edge: a box at x 100 ends at 130 and its label starts
    // at 140.
    box->SetLabelOffset(40, 0);
    box->InitLabelled(35, "Sound", controls_test::kButtonView, x, y, 10);
    box->Show();
    return box;
  }
};

// The log entry is written inside Activate and reads the check state there, so it shows the state
// before the click while the expectations after the click see the new one. A right click toggles
// as well, but by way of ActivateAlt.
TEST_F(CheckTest, ActivateRunsBeforeTheToggleAndSeesTheOldState) {
  CheckBox* box = MakeBox(100, 100);
  EXPECT_EQ(box->GetCel(), 0);
  Click(110, 105);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(box->GetCel(), 7) << "checked, pointer over: the checked hover cel";
  Click(110, 105);
  EXPECT_FALSE(box->IsChecked());
  Click(110, 105, MOD_RIGHT_BUTTON);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(log_, (Log{"box activate unchecked", "box activate checked", "box alt unchecked"}));
}

TEST_F(CheckTest, TheLabelWorksTheBox) {
  CheckBox* box = MakeBox(100, 100);
  qorText* label = box->GetLabelText();
  ASSERT_NE(label, nullptr);
  // The label sits at the box's origin plus the offset, as wide as its text.
  EXPECT_EQ(label->GetRect(), qorRECT(140, 100, 140 + label->GetRawTextWidth(), 110));
  EXPECT_EQ(label->GetJustify(), 0x11);
  // At x 150 the point is past the box's right edge of 130, so only the label can have taken the
  // click and passed it on.
  Click(150, 104);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(log_, (Log{"box activate unchecked"}));
}

TEST_F(CheckTest, ReleaseOutsideOrHotkeyDoesNotToggle) {
  CheckBox* box = MakeBox(100, 100);
  Mouse(MOUSE_DOWN, 110, 105);
  Mouse(MOUSE_UP, 300, 300);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_TRUE(log_.empty());
  box->SetHotkey('s');
  // A hotkey runs Activate but leaves the check alone; the toggle belongs to a mouse release
  // inside.
  Char('s');
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(log_, (Log{"box activate unchecked"}));
}

TEST_F(CheckTest, CheckCels) {
  CheckBox* box = MakeBox(100, 100, 1);
  EXPECT_EQ(box->GetCel(), 4);
  // The first four cels are for the unchecked box and the last four for the checked one, each in
  // the order normal, pressed, disabled, hover. Checked and normal is thus the fifth, 6, and
  // checked and disabled the seventh, 4. The new cels show at once, without a state change.
  box->SetCheckCels(0, 1, 2, 3, 6, 5, 4, 7);
  EXPECT_EQ(box->GetCel(), 6);
  box->Disable();
  EXPECT_EQ(box->GetCel(), 4);
  box->Uncheck();
  EXPECT_EQ(box->GetCel(), 2);
}

class RadioTest : public CheckTest {
 protected:
  RadioTest() {
    for (int32_t i = 0; i < 3; ++i) {
      // The values are 10, 11 and 12, and only the first starts checked. The buttons are 20 apart
      // and 12 high, so a click at y 125 meets only the second.
      radios_[i] = new Radio(&log_, "r" + std::to_string(i), 10 + i, i == 0);
      group_.Add(radios_[i]);
      Place(radios_[i], 100, 100 + 20 * i);
    }
  }
  std::vector<int32_t> Checked() {
    std::vector<int32_t> out;
    for (Radio* r : radios_) out.push_back(r->IsChecked());
    return out;
  }
  Radio* radios_[3];
  // Add does not hand the radio buttons over: they stand on the base plane, and the group only
  // keeps track of them.
  qorButtonGroup group_;
};

TEST_F(RadioTest, CheckingOneUnchecksTheOthers) {
  EXPECT_EQ(group_.GetCheckedValue(), 10);
  Click(110, 125);
  EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(group_.GetCheckedValue(), 11);
  EXPECT_EQ(radios_[0]->GetCel(), 0) << "the unchecked look";
  EXPECT_EQ(log_, (Log{"r1 activate unchecked"}));
}

// Unlike a check box, a radio button does not toggle off, so a click cannot leave the group
// without a choice.
TEST_F(RadioTest, ClickingTheCheckedOneActivatesItAndLeavesItChecked) {
  Click(110, 105);
  EXPECT_EQ(Checked(), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(log_, (Log{"r0 activate checked"}));
}

TEST_F(RadioTest, SelectValueChecksThenActivates) {
  // The order is the reverse of a click: the button is checked first, so its Activate already logs
  // "checked".
  group_.SelectValue(12);
  EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(log_, (Log{"r2 activate checked"}));
  log_.clear();
  // A value that no member has still unchecks the current one, and nothing is activated. The group
  // then reports -1, as an empty group does.
  group_.SelectValue(99);
  EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(group_.GetCheckedValue(), -1);
  qorButtonGroup empty;
  EXPECT_EQ(empty.GetCheckedValue(), -1);
}

// Keeping a single choice is the work of the group, not of Check, so code that calls Check itself
// has to uncheck the others.
TEST_F(RadioTest, CheckCalledDirectlyDoesNotUncheckTheOthers) {
  radios_[2]->Check();
  EXPECT_EQ(Checked(), (std::vector<int32_t>{1, 0, 1}));
  group_.UncheckAll();
  EXPECT_EQ(Checked(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(RadioTest, GroupShowsAndHidesItsMembersAndForgetsDeletedOnes) {
  group_.Hide();
  for (Radio* r : radios_) EXPECT_TRUE(r->IsHidden());
  group_.Show();
  for (Radio* r : radios_) EXPECT_TRUE(r->IsVisible());
  // A deleted member takes itself off the group's list, so the later SelectValue does not touch
  // it. The pointer in radios_ is now stale, so Checked() must not be called after this.
  delete radios_[1];
  EXPECT_EQ(group_.GetMembers()->Size(), 2);
  group_.SelectValue(12);
  EXPECT_EQ(group_.GetCheckedValue(), 12);
}

class TabTest : public ControlsTest {
 protected:
  // Two rows: tabs 0 and 1 in the back row (y 40), 2 and 3 in the front row (y 52).
  TabTest() {
    // The first three are the normal, hover and selected fonts, as the tests below check them.
    group_.SetTabFonts(35, 36, 47, 32);
    const int32_t ys[4] = {40, 40, 52, 52};
    for (int32_t i = 0; i < 4; ++i) {
      tabs_[i] = new Tab(&log_, "t" + std::to_string(i), i, 100 + i, 0, 0);
      tabs_[i]->SetPlane(BasePlane());
      group_.AddTab(tabs_[i]);
      // The tabs start at x 100, 140, 180 and 220. Both rows include y 52, where one ends and the
      // other begins, so the tests press at 44 and 56 to hit one row only.
      tabs_[i]->InitLabelled(35, "Tab", controls_test::kButtonView, 100 + 40 * i, ys[i], 10);
      tabs_[i]->Show();
      pages_[i] = new qorRect();
      pages_[i]->Init();
      pages_[i]->Show();
      tabs_[i]->AddPageItem(pages_[i]);
    }
    // Every test starts with tab 2 selected. The log is emptied because selecting by value
    // activates the chosen member.
    group_.SelectValue(2);
    log_.clear();
  }
  Tab* tabs_[4];
  qorRect* pages_[4];
  qorTabGroup group_;
};

TEST_F(TabTest, SelectingShowsItsPageOnlyAndChangesTheFonts) {
  EXPECT_TRUE(pages_[2]->IsVisible());
  EXPECT_TRUE(pages_[0]->IsHidden());
  EXPECT_EQ(tabs_[2]->GetLabelText()->GetFont(), 47);
  EXPECT_EQ(tabs_[0]->GetLabelText()->GetFont(), 35);
  EXPECT_EQ(tabs_[2]->GetPriority(), qorTab::kSelectedPriority);
  // Tab 3, in the front row: it switches on the press.
  Mouse(MOUSE_DOWN, 110 + 120, 56);
  // The tab's Activate runs before it is checked, as with a clicked check box, but already on the
  // press.
  EXPECT_EQ(log_, (Log{"t3 activate unchecked"}));
  EXPECT_TRUE(tabs_[3]->IsChecked());
  EXPECT_FALSE(tabs_[2]->IsChecked());
  EXPECT_TRUE(pages_[3]->IsVisible());
  EXPECT_TRUE(pages_[2]->IsHidden());
  EXPECT_EQ(tabs_[3]->GetY(), 52) << "a front-row tab moves no row";
  Mouse(MOUSE_UP, 110 + 120, 56);
  EXPECT_EQ(log_.size(), 1u) << "the release does nothing further";
  EXPECT_TRUE(tabs_[3]->IsChecked());
}

TEST_F(TabTest, ABackRowTabBringsItsRowToTheFront) {
  // This hits tab 0 in the back row. The two rows trade places, 40 for 52, and the other tab of
  // each row moves along.
  Mouse(MOUSE_DOWN, 110, 44);
  EXPECT_TRUE(tabs_[0]->IsChecked());
  EXPECT_EQ(tabs_[0]->GetY(), 52);
  EXPECT_EQ(tabs_[1]->GetY(), 52);
  EXPECT_EQ(tabs_[2]->GetY(), 40);
  EXPECT_EQ(tabs_[3]->GetY(), 40);
  EXPECT_EQ(tabs_[0]->GetPriority(), qorTab::kSelectedPriority);
  // A tab that is not selected gets its row's y as priority, so the front row at 52 lies over the
  // back row at 40.
  EXPECT_EQ(tabs_[1]->GetPriority(), 52);
  EXPECT_EQ(tabs_[2]->GetPriority(), 40);
  EXPECT_TRUE(pages_[0]->IsVisible());
  EXPECT_TRUE(pages_[2]->IsHidden());
}

TEST_F(TabTest, ASelectedTabDoesNotHighlight) {
  Mouse(MOUSE_MOVE, 110 + 80, 56, 0);
  // The tab does enter the hover state; only its label keeps the selected font. Tab 3, not
  // selected, changes to the hover font 36.
  EXPECT_EQ(tabs_[2]->GetState(), qorButton::kHover);
  EXPECT_EQ(tabs_[2]->GetLabelText()->GetFont(), 47);
  Mouse(MOUSE_MOVE, 110 + 120, 56, 0);
  EXPECT_EQ(tabs_[3]->GetLabelText()->GetFont(), 36);
}

TEST_F(TabTest, AFeatureOnTwoPagesEndsHidden) {
  // The feature now belongs to tab 2, which loses the selection, and to tab 3, which gains it.
  // Hiding the old page wins over showing the new one, so a feature shared by two tabs disappears
  // on the switch.
  tabs_[3]->AddPageItem(pages_[2]);
  Mouse(MOUSE_DOWN, 110 + 120, 56);
  EXPECT_TRUE(pages_[2]->IsHidden());
}

}  // namespace
