// Extended list boxes: the look and lay-out a record gives, titles, the
// selection colour, and selection by clicks through real mouse messages.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ListsTestSupport.h"
#include "framework/controls/qorListBoxEx.h"
#include "framework/qorDrawnRect.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"

namespace liststest {
namespace {

// Keeps the OnSelect reports in order, as the recorder for the plain list does.
class RecordingListBoxEx : public qorListBoxEx {
 public:
  void OnSelect(int32_t index) override { selects.push_back(index); }
  std::vector<int32_t> selects;
};

// Here one ListBoxExConfig record describes the list instead of a row of setters. SetUp fills in
// the pictures, the font and the position; a test changes further fields before MakeList, whose
// Init call reads them. Fields left alone show the defaults.
class ListBoxExTest : public ListsTest {
 protected:
  static constexpr int32_t kUp = 700, kDown = 701, kThumb = 702, kFrame = 703, kBar = 704;
  static constexpr int32_t kPlaneX = 60, kPlaneY = 40;

  void SetUp() override {
    ListsTest::SetUp();
    MakeCels(kUp, 4, 12, 12);
    MakeCels(kDown, 4, 12, 12);
    MakeBox(kThumb, 12, 8);
    MakeBox(kFrame, 170, 90);
    MakeBox(kBar, 150, 15);
    config_.upView = kUp;
    config_.downView = kDown;
    config_.thumbView = kThumb;
    config_.normalFont = kFont;
    config_.x = 20;
    config_.y = 30;
  }
  RecordingListBoxEx* MakeList(int32_t rows) {
    plane_ = MakePlane(kPlaneX, kPlaneY, 400, 300);
    auto* list = new RecordingListBoxEx();
    list->SetPlane(plane_);
    list->Init(&config_);
    list->Show();
    for (int32_t i = 0; i < rows; ++i) {
      auto* row = new qorListTextEx();
      list->AddRow(row);
      row->Init();
      row->SetText(("item " + std::to_string(i)).c_str());
      // Rows get their priority here, by hand; the list does not change it when its own priority
      // changes.
      row->SetPriority(9);
    }
    return list;
  }

  ListBoxExConfig config_;
  qorPlane* plane_ = nullptr;
};

TEST_F(ListBoxExTest, TheDefaultsGiveAWhiteFramedListWithTheScrollBarInside) {
  RecordingListBoxEx* list = MakeList(7);
  qorRect* back = list->GetBackgroundRect();
  ASSERT_NE(back, nullptr);
  // Size 152 x 77 is the default, as the record was given only a position. Rows start one pixel
  // in, at (21, 31), and give up 12 pixels of width to the bar at x = 160.
  EXPECT_EQ(back->GetRect(), qorRECT(20, 30, 20 + 152, 30 + 77));
  EXPECT_EQ(back->GetFillSet(), 0xffffffu);
  EXPECT_EQ(back->GetFrameSet(), 0x010101u);
  EXPECT_EQ(list->GetVisible(), 5);
  EXPECT_EQ(list->GetRowWidth(), 152 - 12);
  ListBoxScroll* scroll = list->GetScrollBar();
  EXPECT_EQ(scroll->GetX(), 20 + 152 - 12);
  EXPECT_EQ(scroll->GetY(), 30);
  EXPECT_EQ(scroll->GetHeight(), 76);
  EXPECT_EQ(scroll->IsActive(), 1);  // 7 rows, 5 fit
  EXPECT_EQ(scroll->GetPriority(), qorListBoxEx::kScrollPriority);
  EXPECT_EQ(list->GetTitle(), nullptr);
  for (int32_t k = 0; k < 5; ++k) {
    EXPECT_EQ(list->RowAt(k)->GetX(), 21);
    EXPECT_EQ(list->RowAt(k)->GetY(), 31 + 15 * k);
    EXPECT_TRUE(list->RowAt(k)->IsVisible());
  }
  EXPECT_FALSE(list->RowAt(5)->IsVisible());
}

TEST_F(ListBoxExTest, AFramePictureTakesTwoRowsOfPixelsFromTheHeight) {
  struct Case {
    int32_t frameView, framed, height, rowHeight, visible;
  } const cases[] = {
      {kFrame, 1, 76, 15, 4}, {-1, 1, 76, 15, 5}, {kFrame, 0, 76, 15, 5}, {-1, 1, 100, 20, 5}, {-1, 1, 60, 0, 4},
  };
  // config_ lives on between rounds, so each round sets all four fields anew. A frame picture
  // costs two pixels of height only when framed is set too: (76 - 2) / 15 gives 4 rows, 76 / 15
  // gives 5. Row height 0 falls back to 15, so 60 gives 4.
  for (const Case& c : cases) {
    config_.frameView = c.frameView;
    config_.framed = c.framed;
    config_.height = c.height;
    config_.rowHeight = c.rowHeight;
    RecordingListBoxEx* list = MakeList(8);
    EXPECT_EQ(list->GetVisible(), c.visible) << c.frameView << " " << c.height;
    const int32_t spacing = c.rowHeight > 0 ? c.rowHeight : 15;
    EXPECT_EQ(list->RowAt(1)->GetY() - list->RowAt(0)->GetY(), spacing);
    EXPECT_EQ(list->RowAt(0)->GetHeight(), spacing);
    // The picture depends on frameView alone: with framed at 0 it still exists, although it takes
    // no height.
    EXPECT_EQ(list->GetFramePicture() != nullptr, c.frameView != -1);
    delete plane_;
  }
}

TEST_F(ListBoxExTest, ATitleDefaultsToOneRowCentredJustAboveTheList) {
  std::strcpy(config_.title, "Players");
  RecordingListBoxEx* list = MakeList(3);
  qorText* title = list->GetTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->GetText(), "Players");
  // The title runs from y 13 to 28: one row of 15 pixels, a gap of 2, then the list at 30, with
  // the same left edge and width.
  EXPECT_EQ(title->GetRect(), qorRECT(20, 30 - 15 - 2, 20 + 152, 30 - 2));
  EXPECT_EQ(title->GetJustify(), 0x30);
  EXPECT_EQ(title->GetPriority(), qorListBoxEx::kTitlePriority);
  // Hiding the list must take along its title, bar and rows, which are objects of their own.
  list->Hide();
  EXPECT_TRUE(title->IsHidden());
  EXPECT_TRUE(list->GetScrollBar()->IsHidden());
  EXPECT_FALSE(list->RowAt(0)->IsVisible());
  list->Show();
  EXPECT_TRUE(title->IsVisible());
}

TEST_F(ListBoxExTest, SelectedRowsTakeTheRecordsColourUnlessThereIsASelectionBar) {
  config_.selectionColour = {200, 10, 20};
  RecordingListBoxEx* list = MakeList(6);
  const int32_t x = kPlaneX + 30;
  // Row 2 starts at 31 + 30 = 61 in the plane, so screen y 106 is 5 pixels into it.
  Click(x, kPlaneY + 31 + 15 * 2 + 5);
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  // The record's 200, 10, 20 are 0xc8, 0x0a and 0x14, with the first component in the highest
  // byte.
  EXPECT_EQ(list->RowAt(2)->GetFillSet(), 0xc80a14u);
  EXPECT_EQ(list->selects, (std::vector<int32_t>{2}));
  // This setter reads its number the other way round: the lowest byte of 0x030201 becomes the
  // highest of the fill, 0x010203.
  static_cast<qorListTextEx*>(list->RowAt(2))->SetSelectionColourRGB(0x030201);
  EXPECT_EQ(list->RowAt(2)->GetFillSet(), 0x010203u);  // a selected row changes at once
  delete plane_;
  config_.selectionBarView = kBar;
  list = MakeList(6);
  list->SelectIndex(1);
  // The record still holds 200, 10, 20 from above, but with a selection bar picture the row keeps
  // the default colour.
  EXPECT_EQ(list->RowAt(1)->GetFillSet(), qorListRow::kDefaultSelectionColour);
  ASSERT_NE(list->GetSelectionBar(), nullptr);
  EXPECT_TRUE(list->GetSelectionBar()->IsHidden());
}

TEST_F(ListBoxExTest, PrioritiesFollowTheListButNotTheTitleOrRows) {
  std::strcpy(config_.title, "T");
  RecordingListBoxEx* list = MakeList(2);
  list->SetPriority(20);
  // From the list's 20 the background takes 1 more, the bar 4 more and its thumb 5 more, so the
  // thumb stays above the bar.
  EXPECT_EQ(list->GetBackgroundRect()->GetPriority(), 21);
  EXPECT_EQ(list->GetScrollBar()->GetPriority(), 24);
  EXPECT_EQ(list->GetScrollBar()->GetThumb()->GetPriority(), 25);
  EXPECT_EQ(list->GetTitle()->GetPriority(), qorListBoxEx::kTitlePriority);
  EXPECT_EQ(list->RowAt(0)->GetPriority(), 9);
}

TEST_F(ListBoxExTest, EmptyListsAndRemovalsBehaveAsInThePlainList) {
  RecordingListBoxEx* list = MakeList(0);
  EXPECT_EQ(list->SelectText("x", 1), 0);
  EXPECT_TRUE(list->selects.empty());
  EXPECT_EQ(list->RowAtListIndex(0), nullptr);
  delete plane_;
  list = MakeList(6);
  list->SelectIndex(5);
  // The flag 1 ignores case, so "ITEM 5" finds "item 5". It was the last row, so the selection
  // falls back to 4, and the five rows left fit without scrolling.
  list->RemoveRowByText("ITEM 5", 1);
  EXPECT_EQ(list->GetSelectedIndex(), 4);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 0);
}

}  // namespace
}  // namespace liststest
