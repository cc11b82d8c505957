// The group box: its etched frame in the dialog greys and its title.

#include <gtest/gtest.h>

#include "framework/controls/qorGroupBox.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorText.h"
#include "tests/framework/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsTest;

// Tests build their box through Make and then read back its three parts: the first frame
// (highlight), the second frame (shadow and face) and the title text. One test also reads the
// drawn pixels.
class GroupBoxTest : public ControlsTest {
 protected:
  /// A group box of the base plane at (50, 60), 100 x 80.
  qorGroupBox* Make(const char* title, int32_t font = -1) {
    // Init has to come after SetPosition and SetSize, because the parts take their place from the
    // box during Init; a later SetPosition alone does not reach them.
    auto* box = new qorGroupBox();
    box->SetPlane(BasePlane());
    box->SetPosition(50, 60);
    box->SetSize(100, 80);
    box->SetTitle(title);
    box->SetTitleFont(font);
    box->SetPriority(4);
    box->Init();
    box->Show();
    return box;
  }
};

TEST_F(GroupBoxTest, EtchedFrameInTheDialogGreys) {
  Make(nullptr);
  Redraw();
  // First frame: highlight outline of 99 x 79 at (50, 60); the second: shadow
  // outline one pixel right and down, filled with the face, drawn below it.
  EXPECT_EQ(FramePixel(50, 60), qorGreys::kHighlight);
  // The highlight covers x 50 to 148 (50 + 99 - 1) and y 60 to 138; the shadow covers x 51 to 149
  // and y 61 to 139. The pairs 148/149 and 138/139 therefore tell the two outlines apart.
  EXPECT_EQ(FramePixel(148, 100), qorGreys::kHighlight);
  EXPECT_EQ(FramePixel(149, 100), qorGreys::kShadow);
  EXPECT_EQ(FramePixel(100, 139), qorGreys::kShadow);
  EXPECT_EQ(FramePixel(100, 138), qorGreys::kHighlight);
  EXPECT_EQ(FramePixel(51, 100), qorGreys::kShadow) << "the shadow's left edge shows inside the highlight";
  EXPECT_EQ(FramePixel(100, 100), qorGreys::kFace);
  // x = 150 is 50 + 100, the first column past the box, so nothing may be drawn there.
  EXPECT_EQ(FramePixel(150, 100), 0u);
}

TEST_F(GroupBoxTest, PartsTakeThePrioritiesAndTheVisibility) {
  qorGroupBox* box = Make("Sound");
  // Make gives the box priority 4: the second frame keeps it, the first frame takes one more and
  // the title two more, which puts the title over both outlines.
  EXPECT_EQ(box->GetFirstFrame()->GetPriority(), 5);
  EXPECT_EQ(box->GetSecondFrame()->GetPriority(), 4);
  EXPECT_EQ(box->GetTitleText()->GetPriority(), 6);
  box->Hide();
  EXPECT_TRUE(box->GetFirstFrame()->IsHidden());
  EXPECT_TRUE(box->GetSecondFrame()->IsHidden());
  EXPECT_TRUE(box->GetTitleText()->IsHidden());
  box->Show();
  EXPECT_TRUE(box->GetTitleText()->IsVisible());
}

TEST_F(GroupBoxTest, TitleWidth) {
  struct Case {
    const char* title;
    int32_t width;
  };
  // Letters are 4 wide: "abc" 12 (+8); w - 23 = 77 pixels or more gets w - 15.
  const Case cases[] = {{"abc", 20}, {"abcdefghijklmnopqrs", 84}, {"abcdefghijklmnopqrst", 85},
                        {"abcdefghijklmnopqrstuvwxyz", 85}};
  // With w = 100, 19 letters measure 76, one short of the limit, and give 76 + 8 = 84; 20 letters
  // measure 80 and 26 measure 104, so both get 85.
  for (const Case& c : cases) {
    qorGroupBox* box = Make(c.title);
    qorText* title = box->GetTitleText();
    EXPECT_EQ(title->GetBoxWidth(), c.width) << c.title;
    EXPECT_EQ(title->GetBoxHeight(), 11) << c.title;
    // The title starts 10 pixels right of the box and 5 above it, so it lies across the top edge;
    // its face-coloured fill covers the frame line behind the letters.
    EXPECT_EQ(title->GetRect().left, 60) << c.title;
    EXPECT_EQ(title->GetRect().top, 55) << c.title;
    EXPECT_EQ(title->GetJustify(), 0x24);
    EXPECT_EQ(title->GetFillSet(), qorGreys::kFace);
  }
}

TEST_F(GroupBoxTest, TitleIsMeasuredInItsOwnFont) {
  MakeFont(60, 5060, {{'a', 9}}, 6, 14);
  qorGroupBox* box = Make("aaa", 60);
  EXPECT_EQ(box->GetTitleText()->GetFont(), 60);
  EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), 27 + 8);
  EXPECT_EQ(box->GetTitleText()->GetBoxHeight(), 15);
}

TEST_F(GroupBoxTest, WithoutATitleTheTitleTextStaysHiddenUntilTheNextShow) {
  qorGroupBox* box = Make(nullptr);
  EXPECT_TRUE(box->GetTitleText()->IsHidden());
  // SetTitle measures the text at once (4 letters x 4 + 8), but only Show decides whether the
  // title is visible.
  box->SetTitle("Late");
  EXPECT_TRUE(box->GetTitleText()->IsHidden());
  EXPECT_EQ(box->GetTitleText()->GetBoxWidth(), 16 + 8);
  box->Show();
  EXPECT_TRUE(box->GetTitleText()->IsVisible());
}

TEST_F(GroupBoxTest, MovingLeavesThePartsUntilTheNextInit) {
  qorGroupBox* box = Make("Music");
  box->SetPosition(200, 200);
  EXPECT_EQ(box->GetFirstFrame()->GetRect().left, 50);
  box->Init();
  EXPECT_EQ(box->GetFirstFrame()->GetRect().left, 200);
  EXPECT_EQ(box->GetSecondFrame()->GetRect().left, 201);
  EXPECT_EQ(box->GetTitleText()->GetRect().left, 210);
}

TEST_F(GroupBoxTest, ColoursFollowTheSetters) {
  qorGroupBox* box = Make("Sound");
  // No Init or Show follows the setters here, so they must pass the colour on to the parts
  // themselves. The face goes to two parts, which keeps the title's background equal to the box's.
  box->SetFaceColourRGB(0x102030);
  EXPECT_EQ(box->GetSecondFrame()->GetFillSet(), 0x102030u);
  EXPECT_EQ(box->GetTitleText()->GetFillSet(), 0x102030u);
  box->SetShadowColour(1, 2, 3);
  EXPECT_EQ(box->GetSecondFrame()->GetFrameSet(), 0x010203u);
  box->SetHighlightColourRGB(0x0a0b0c);
  EXPECT_EQ(box->GetFirstFrame()->GetFrameSet(), 0x0a0b0cu);
  EXPECT_FALSE(box->GetFirstFrame()->IsFillOn());
}

}  // namespace
