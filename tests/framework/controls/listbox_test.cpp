// List boxes: the window of rows, selection and its reports, removals, text
// lookups, the empty list, and clicks and drags through real mouse messages.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ListsTestSupport.h"
#include "framework/controls/qorListBox.h"
#include "framework/qorView.h"

namespace liststest {
namespace {

// Logs each OnSelect report, so that a test can compare what was reported with what
// GetSelectedIndex says; the two can differ when several rows share a text.
class RecordingListBox : public qorListBox {
 public:
  void OnSelect(int32_t index) override { selects.push_back(index); }
  std::vector<int32_t> selects;
};

// Most tests take a filled list from MakeList, drive it by calls or by mouse messages, and compare
// the visible rows, the selection and the recorded reports. Positions given to the list are
// relative to its plane, while mouse positions are screen ones, so clicks add kPlaneX and kPlaneY.
class ListBoxTest : public ListsTest {
 protected:
  static constexpr int32_t kUp = 500, kDown = 501, kThumb = 502, kBackground = 503;
  static constexpr int32_t kPlaneX = 100, kPlaneY = 50;
  static constexpr int32_t kBackX = 10, kBackY = 20, kRowX = 12, kRowY = 22;

  void SetUp() override {
    ListsTest::SetUp();
    MakeCels(kUp, 4, 16, 16);
    MakeCels(kDown, 4, 16, 16);
    MakeBox(kThumb, 16, 10);
    MakeBox(kBackground, 150, 90, 0xffffff);  // 90 high: 5 rows
  }
  /// A list box set up as the dialogs set theirs up, with `rows` rows "row 0"...
  RecordingListBox* MakeList(int32_t rows) {
    plane_ = MakePlane(kPlaneX, kPlaneY, 300, 200);
    auto* list = new RecordingListBox();
    list->SetPlane(plane_);
    list->InitParts(kUp, kDown, kThumb);
    list->SetPriority(2);
    list->SetBackgroundView(kBackground);
    list->SetBackgroundPosition(kBackX, kBackY);
    // x is 10 + 150 - 16 = 144, which puts the 16-pixel bar flush with the right edge of the
    // background. Rows run from 12 to 142 and so end just before it.
    list->SetScrollPosition(kBackX + 150 - 16, kBackY + 2);
    list->SetScrollHeight(84);
    list->SetRowWidth(130);
    list->SetRowOrigin(kRowX, kRowY);
    list->SetRowTextOffset(2);
    list->Show();
    for (int32_t i = 0; i < rows; ++i) AddRow(list, ("row " + std::to_string(i)).c_str());
    // Drops whatever was reported while the list was filled, so that a test sees only its own
    // selections.
    list->selects.clear();
    return list;
  }
  static qorListText* AddRow(qorListBox* list, const char* text) {
    auto* row = new qorListText();
    // The row joins the list before it has its text and height. Its height of 15 matches the
    // spacing at which the list places rows.
    list->AddRow(row);
    row->Init();
    row->SetText(text);
    row->SetHeight(15);
    row->SetPriority(4);
    return row;
  }
  /// The indices of the rows shown, in order.
  static std::vector<int32_t> Shown(qorListBox* list) {
    std::vector<int32_t> out;
    // Walks the whole list and not just the window, so a row left visible outside the window turns
    // up as an extra index.
    for (int32_t i = 0; i < list->GetCount(); ++i) {
      if (list->RowAt(i)->IsVisible()) out.push_back(i);
    }
    return out;
  }
  /// Screen point inside row `k` of the window.
  static int32_t RowScreenY(int32_t k) { return kPlaneY + kRowY + 15 * k + 7; }

  // The plane of the latest MakeList. Deleting it takes the list, its rows and its bar along, so
  // tests that build several lists delete it between rounds.
  qorPlane* plane_ = nullptr;
};

TEST_F(ListBoxTest, TheBackgroundHeightGivesTheVisibleRows) {
  // The cases fit (height - 8) / 15 rounded down: 98 gives 90 / 15 = 6, 77 gives 69 / 15 = 4, 23
  // gives exactly 1 and 15 gives 0.
  const int32_t cases[][2] = {{90, 5}, {98, 6}, {77, 4}, {15, 0}, {23, 1}};
  for (const auto& c : cases) {
    MakeBox(600 + c[0], 100, c[0]);
    auto* list = new qorListBox();
    list->SetBackgroundView(600 + c[0]);
    EXPECT_EQ(list->GetVisible(), c[1]) << c[0];
    // This list was never given a plane that could take it along, so the test deletes it itself.
    delete list;
  }
}

TEST_F(ListBoxTest, SetTopAndSelectionMoveTheWindow) {
  struct Step {
    const char* what;
    int32_t set;  // SetTop when select is -2, else SelectIndex(select)
    int32_t select;
    int32_t wantTop;
  } const steps[] = {
      {"set top beyond the last window", 8, -2, 5},  {"set top below 0", -3, -2, 0},
      {"select the last row from the top", 0, 9, 5}, {"select above the window", 0, 2, 2},
      {"select inside the window", 0, 4, 2},         {"select none goes to the top", 0, -1, 0},
  };
  // One list serves all steps, so each step starts from the window the last one left. With 10 rows
  // and 5 visible the largest top is 5: SetTop(8) stops there, selecting 9 from top 0 moves to 5,
  // selecting 2 moves up to 2, and 4 already lies in 2 to 6.
  RecordingListBox* list = MakeList(10);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // -2 marks a SetTop step because -1 is itself a valid argument of SelectIndex, meaning no
    // selection.
    if (s.select == -2) list->SetTop(s.set);
    else list->SelectIndex(s.select);
    EXPECT_EQ(list->GetTop(), s.wantTop);
    std::vector<int32_t> window;
    for (int32_t k = s.wantTop; k < s.wantTop + 5; ++k) window.push_back(k);
    EXPECT_EQ(Shown(list), window);
    EXPECT_EQ(list->RowAt(s.wantTop)->GetY(), kRowY);
    // Rows are placed by their position in the window, not by their index: the fifth one shown
    // sits at 22 + 4 * 15 = 82 whatever the top is.
    EXPECT_EQ(list->RowAt(s.wantTop + 4)->GetY(), kRowY + 60);
    EXPECT_EQ(list->RowAt(s.wantTop)->GetX(), kRowX);
  }
  // Only the four SelectIndex steps report, the one that clears the selection included; SetTop
  // reports nothing.
  EXPECT_EQ(list->selects, (std::vector<int32_t>{9, 2, 4, -1}));
  EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(ListBoxTest, TheScrollBarIsActiveExactlyWhileRowsOverflow) {
  RecordingListBox* list = MakeList(5);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 0);
  AddRow(list, "row 5");
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 1);
  AddRow(list, "row 6");
  list->RemoveRowByIndex(99);  // no such row: nothing changes
  EXPECT_EQ(list->GetCount(), 7);
  EXPECT_EQ(list->GetOverflow(), 2);
  list->RemoveRowByIndex(0);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 1);
  list->RemoveRowByText("row 3", 0);
  EXPECT_EQ(list->GetCount(), 5);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 0);
  list->RemoveRowByIndex(0);
  // Four rows in a window of five leave the overflow at 0; it does not go negative.
  EXPECT_EQ(list->GetOverflow(), 0);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 0);
}

TEST_F(ListBoxTest, RemovingARowSelectsTheOneInItsPlace) {
  struct Case {
    const char* what;
    int32_t rows, selected, remove;
    int32_t wantSelected;
    std::vector<int32_t> wantReports;
    const char* wantText;
  } const cases[] = {
      {"the selected last row", 4, 3, 3, 2, {2}, "row 2"},
      {"a middle row", 4, 0, 1, 1, {1}, "row 2"},
      {"an unselected row before the selection", 4, 3, 0, 0, {0}, "row 1"},
      {"the only row", 1, 0, 0, -1, {}, ""},
  };
  // The selection follows the removed index, whether or not that row was selected. Removing 1 of 4
  // selects index 1, now "row 2"; removing 3 leaves no index 3, so 2 is taken. Removing the only
  // row clears the selection without a report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingListBox* list = MakeList(c.rows);
    list->SelectIndex(c.selected);
    // SelectIndex has just reported too; clearing the log leaves only what the removal reports.
    list->selects.clear();
    list->RemoveRowByIndex(c.remove);
    EXPECT_EQ(list->GetSelectedIndex(), c.wantSelected);
    EXPECT_EQ(list->selects, c.wantReports);
    EXPECT_STREQ(list->GetSelectedText(), c.wantText);
    // Rows keep their own index, so a removal has to renumber those behind the gap.
    for (int32_t i = 0; i < list->GetCount(); ++i) EXPECT_EQ(list->RowAt(i)->GetIndex(), i);
    delete plane_;
  }
}

TEST_F(ListBoxTest, AnEmptyListAnswersNothingAndSelectsNothing) {
  RecordingListBox* list = MakeList(0);
  EXPECT_EQ(list->GetSelectedIndex(), -1);
  EXPECT_STREQ(list->GetSelectedText(), "");
  EXPECT_STREQ(list->TextAt(0), "");
  EXPECT_EQ(list->RowAt(0), nullptr);
  EXPECT_EQ(list->FirstVisibleRow(), nullptr);
  // The first visible index is 0 even with no rows, so callers must test FirstVisibleRow or the
  // count before they use it.
  EXPECT_EQ(list->FirstVisibleIndex(), 0);
  EXPECT_EQ(list->SelectText("anything", 1), 0);
  EXPECT_EQ(list->SelectIndex(0), 0);
  EXPECT_TRUE(list->selects.empty());
  list->SetTop(3);
  EXPECT_EQ(list->GetTop(), 0);
  list->RemoveRowByText("x", 0);
  list->RemoveRowByIndex(0);
  list->Show();
  EXPECT_EQ(list->GetTop(), 0);
}

TEST_F(ListBoxTest, SelectTextMatchesWholeTextsWithOrWithoutCase) {
  RecordingListBox* list = MakeList(8);
  AddRow(list, "Alice");
  AddRow(list, "row 3");                       // a second "row 3", index 9
  // The call returns 1 although nothing matched, because it fell back to row 0. The result
  // therefore does not tell a match from a fallback; IndexOfText does, with -1.
  EXPECT_EQ(list->SelectText("alice", 0), 1);  // case matters: the first row instead
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  list->SelectText("ALICE", 1);
  EXPECT_EQ(list->GetSelectedIndex(), 8);
  // Row 8 lies below the window 0 to 4, which moves just far enough to make it the last one shown:
  // 8 - 4 = 4.
  EXPECT_EQ(list->GetTop(), 4);
  list->SelectText("row", 1);  // no whole-text match
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  list->SelectText("row 3", 0);
  EXPECT_EQ(list->GetSelectedIndex(), 3);  // the earlier of the two
  // Every row with the text gets selected, not only the first. GetSelectedIndex gives the first
  // selected row, while the report names index 9.
  EXPECT_TRUE(list->RowAt(9)->IsSelected());
  EXPECT_EQ(list->selects, (std::vector<int32_t>{0, 8, 0, 9}));  // reports the later
  EXPECT_EQ(list->IndexOfText("ROW 7", 1), 7);
  EXPECT_EQ(list->IndexOfText("ROW 7", 0), -1);
  EXPECT_EQ(list->ContainsText("Alice", 0), 1);
  list->DeselectAll();
  EXPECT_EQ(list->GetSelectedIndex(), -1);
  // Still four reports: DeselectAll clears the selection silently, unlike SelectIndex(-1).
  EXPECT_EQ(list->selects.size(), 4u);
}

TEST_F(ListBoxTest, ClicksOnRowsSelectThemAndRightClicksDoNothing) {
  RecordingListBox* list = MakeList(10);
  const int32_t x = kPlaneX + kRowX + 20;
  // Row 2 of the window gives screen y 50 + 22 + 30 + 7 = 109, the middle of its 15 pixels.
  Click(x, RowScreenY(2));
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  EXPECT_EQ(list->RowAt(2)->GetFillSet(), qorListRow::kDefaultSelectionColour);
  Click(x, RowScreenY(2));  // the selected row: no report
  RightDown(x, RowScreenY(3));
  RightUp(x, RowScreenY(3));
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  EXPECT_EQ(list->selects, (std::vector<int32_t>{2}));
  EXPECT_EQ(list->RowAt(2)->IsPressed(), 0);
  list->SetTop(5);
  Click(x, RowScreenY(0));  // the window's first row is row 5
  EXPECT_EQ(list->GetSelectedIndex(), 5);
  // Row 2 has scrolled out of the window by now, yet selecting row 5 must still clear its
  // selection and its fill.
  EXPECT_EQ(list->RowAt(2)->IsSelected(), 0);
  EXPECT_FALSE(list->RowAt(2)->IsFillOn());
}

TEST_F(ListBoxTest, TheThumbDragScrollsTheRowsWhereverThePointerGoes) {
  RecordingListBox* list = MakeList(10);
  qorScroller* thumb = list->GetScrollBar()->GetThumb();
  const int32_t x = kPlaneX + thumb->GetX() + 8;
  // Presses without releasing, 5 pixels down the 10-pixel thumb, so the moves that follow belong
  // to a drag.
  LeftDown(x, kPlaneY + thumb->GetY() + 5);
  MoveTo(x, 479);  // far below the list and the plane
  // The thumb stops at the end of its track, which stands for the last window: 10 rows - 5 visible
  // = 5.
  EXPECT_EQ(list->GetTop(), 5);
  EXPECT_EQ(Shown(list), (std::vector<int32_t>{5, 6, 7, 8, 9}));
  MoveTo(0, 0);
  EXPECT_EQ(list->GetTop(), 0);
  // The release comes far from the thumb and must still end the drag, or later moves would go on
  // scrolling.
  LeftUp(639, 0);
  EXPECT_FALSE(thumb->IsDragging());
  // The down arrow scrolls one row.
  qorScrollButton* down = list->GetScrollBar()->GetSecondButton();
  Click(kPlaneX + down->GetX() + 8, kPlaneY + down->GetY() + 8);
  EXPECT_EQ(list->GetTop(), 1);
}

TEST_F(ListBoxTest, AHiddenListKeepsItsRowsHiddenUntilShown) {
  RecordingListBox* list = MakeList(10);
  list->Hide();
  EXPECT_TRUE(Shown(list).empty());
  list->SelectIndex(7);
  // Row 7 lies in the window 4 to 8, so Show has no reason to move it. None of the calls made
  // while hidden may make a row visible.
  list->SetTop(4);
  AddRow(list, "row 10");
  EXPECT_TRUE(Shown(list).empty());
  EXPECT_TRUE(list->GetScrollBar()->GetThumb()->IsHidden());
  list->Show();
  EXPECT_EQ(list->GetTop(), 4);  // the selection is in the window
  EXPECT_EQ(Shown(list), (std::vector<int32_t>{4, 5, 6, 7, 8}));
  list->Hide();
  list->SelectIndex(1);
  list->Show();
  // Row 1 lies above the old window 4 to 8, so it becomes the top row and the window is 1 to 5.
  EXPECT_EQ(Shown(list), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ListBoxTest, RemovingAllRowsLeavesAnEmptyListWithAnInactiveBar) {
  RecordingListBox* list = MakeList(8);
  list->SetTop(3);
  list->RemoveAllRows();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetTop(), 0);
  EXPECT_EQ(list->GetOverflow(), 0);
  EXPECT_EQ(list->GetScrollBar()->IsActive(), 0);
  // The emptied list must still be usable: a new row gets index 0 and is shown at the top.
  AddRow(list, "again");
  list->SelectIndex(0);
  EXPECT_EQ(Shown(list), (std::vector<int32_t>{0}));
}

TEST_F(ListBoxTest, SortingRenumbersAndGoesBackToTheTop) {
  RecordingListBox* list = MakeList(0);
  for (const char* name : {"carol", "alice", "eve", "bob", "dave", "frank"}) AddRow(list, name);
  // Six rows leave an overflow of 1, so 1 is the largest top. Without this step the check for top
  // 0 after the sort would prove nothing.
  list->SetTop(1);
  // The comparison gets plain qorObject pointers and casts them unchecked, which holds only while
  // every entry is a qorListRow. It returns the sign of strcmp, negative when a goes first.
  list->SortRows([](const qorObject* a, const qorObject* b) {
    return std::strcmp(const_cast<qorListRow*>(static_cast<const qorListRow*>(a))->GetText(),
                       const_cast<qorListRow*>(static_cast<const qorListRow*>(b))->GetText());
  });
  const char* sorted[] = {"alice", "bob", "carol", "dave", "eve", "frank"};
  for (int32_t i = 0; i < 6; ++i) EXPECT_STREQ(list->TextAt(i), sorted[i]);
  EXPECT_EQ(list->GetTop(), 0);
}

TEST_F(ListBoxTest, TheDialogMayGoWithItsListInAnyOrder) {
  // Above its scroll bar and rows the list goes last, below them first; either
  // way the dialog takes every object it held with it, each exactly once.
  for (const int32_t priority : {10, 1}) {
    // Counted before MakeList creates the plane, so that after the delete the number must be back
    // at exactly this value.
    const int32_t live = LiveObjects();
    RecordingListBox* list = MakeList(7);
    // Selecting the last row scrolls the window to top 2, so the list goes away with hidden rows
    // and a selection in it.
    list->SelectIndex(6);
    list->SetPriority(priority);
    EXPECT_EQ(list->GetCount(), 7);
    EXPECT_GT(LiveObjects(), live + 7) << "the plane, the list, its rows and its bar";
    delete plane_;
    plane_ = nullptr;
    EXPECT_EQ(LiveObjects(), live) << "list at priority " << priority;
  }
}

}  // namespace
}  // namespace liststest
