#pragma once
// List boxes: a vertical list of one-line text rows with a vertical scroll bar
// at its right. A click on a row selects it, the list scrolls so that the
// selected row stays in view, and every selection is reported through the
// virtual OnSelect of the owner's subclass.
//
// qorRowList holds what qorListBox (fixed look, set up part by part) and
// qorListBoxEx (look from one record) share: the rows, the window of visible
// rows, selection, adding and removing. Rows are qorListRow subclasses.

#include <cstdint>

#include "framework/controls/qorScrollBox.h"
#include "framework/qorFeature.h"
#include "framework/qorList.h"
#include "framework/qorText.h"

class ListBoxScroll;
class qorRowList;
class qorView;

/// One row of a list: a text that can be selected.
class qorListRow : public qorText {
 public:
  /// Highlight of a selected row (red, green, blue).
  static constexpr uint32_t kDefaultSelectionColour = 0x050582;

  qorListRow() = default;
  /// The list forgets a row its plane deletes first.
  ~qorListRow() override;

  /// A left press selects the row (unless it is selected already); a right
  /// press on it is claimed and does nothing else.
  int32_t HandleEvent(qorEvent* event) override;

  void SetIndex(int32_t index) { index_ = index; }
  int32_t GetIndex() const { return index_; }
  void SetOwner(qorRowList* owner) { owner_ = owner; }
  qorRowList* GetOwner() const { return owner_; }
  /// Selected font and the selection colour as background; the row is shown
  /// when its list is.
  void Select();
  /// Normal font, no background.
  void Deselect();
  int32_t IsSelected() const { return selected_; }
  int32_t IsPressed() const { return pressed_; }
  int32_t GetNormalFont() const { return normalFont_; }
  int32_t GetSelectedFont() const { return selectedFont_; }
  /// 0xRRGGBB.
  uint32_t GetSelectionColour() const { return selectionColour_; }

 protected:
  /// Stores both fonts (selected -1: the normal one) and takes the normal one.
  void StoreFonts(int32_t normal, int32_t selected);
  void StoreSelectionColour(uint32_t rgb);

  int32_t normalFont_ = 0;
  int32_t selectedFont_ = 0;
  uint32_t selectionColour_ = kDefaultSelectionColour;
  qorRowList* owner_ = nullptr;
  int32_t pressed_ = 0;
  int32_t selected_ = 0;
  int32_t index_ = 0;
};

/// The row of a qorListBox.
class qorListText : public qorListRow {
 public:
  /// Stores both fonts (selected -1: the normal one) and takes the normal one.
  void SetFonts(int32_t normal, int32_t selected) { StoreFonts(normal, selected); }
};

/// The rows, the window and the selection of a list box.
class qorRowList : public qorFeature {
 public:
  /// Compares two rows for SortRows: positive swaps them.
  using RowCompare = int (*)(const qorObject* a, const qorObject* b);
  static constexpr int32_t kScrollUp = 1;
  static constexpr int32_t kScrollDown = 0;

  qorRowList() = default;
  /// Deletes the scroll bar, every row and the rows list.
  ~qorRowList() override;

  /// Hand-made selection keys (modifier word 0x20, character 1 previous row, 2
  /// next row); the window procedure makes none, so the arrow keys do not move
  /// the selection of every list of a dialog at once.
  int32_t HandleEvent(qorEvent* event) override;
  /// Called after every selection by SelectIndex and SelectText; empty here.
  virtual void OnSelect(int32_t index);

  /// The window starts at `index`, clamped; the rows in it are placed and (while
  /// the list is shown) shown, the others hidden.
  void SetTop(int32_t index);
  /// Direction 1 up, 0 down; any other does nothing.
  void ScrollBy(int32_t direction, int32_t n);
  /// Removes and deletes the first row with that index.
  void RemoveRowByIndex(int32_t index);
  /// Removes and deletes the first row with that text.
  void RemoveRowByText(const char* text, int32_t ignoreCase);
  void RemoveAllRows();
  /// Selects the row with that index (deselecting the others), scrolls it into
  /// view and reports it. An empty list selects and reports nothing (0).
  int32_t SelectIndex(int32_t index);
  /// Selects the rows with that text (the first row when none has it), scrolls
  /// and reports the last of them. An empty list selects and reports nothing (0).
  int32_t SelectText(const char* text, int32_t ignoreCase);
  /// No scrolling and no report.
  void DeselectAll();
  /// qorList::Sort with that function, the indices renumbered, back to the top.
  void SortRows(RowCompare compare);

  int32_t GetCount() const { return rows_ ? rows_->Size() : 0; }
  int32_t GetVisible() const { return visible_; }
  int32_t GetTop() const { return top_; }
  int32_t GetOverflow() const { return overflow_; }
  int32_t GetRowWidth() const { return rowWidth_; }
  /// The first selected row's index, -1 when none.
  int32_t GetSelectedIndex() const;
  qorListRow* GetSelectedRow() const;
  /// "" when none.
  const char* GetSelectedText() const;
  const char* TextAt(int32_t index) const;
  qorListRow* RowAt(int32_t index) const;
  qorListRow* FindRowByText(const char* text, int32_t ignoreCase) const;
  int32_t IndexOfText(const char* text, int32_t ignoreCase) const;
  int32_t ContainsText(const char* text, int32_t ignoreCase) const {
    return FindRowByText(text, ignoreCase) != nullptr;
  }
  /// The first selected row lies in the window.
  int32_t IsSelectionVisible() const;
  /// The first row that is not hidden (0 / null when none).
  int32_t FirstVisibleIndex() const;
  qorListRow* FirstVisibleRow() const;
  /// The i-th row of the list, null when out of range.
  qorListRow* RowAtListIndex(int32_t i) const { return rows_ ? rows_->At(i) : nullptr; }
  ListBoxScroll* GetScrollBar() const { return scroll_; }

  /// Whole-string equality, byte for byte or ignoring ASCII case.
  static bool TextsMatch(const char* a, const char* b, int32_t ignoreCase);

 protected:
  friend class qorListRow;
  friend class ListBoxScroll;
  /// Appends the row with the next index and counts the overflow; a row in the
  /// window of a shown list is placed and shown. The caller links the row to
  /// its look. Returns the index.
  int32_t AppendRow(qorListRow* row);
  /// Where row `k` of the window goes, and the distance between rows.
  virtual int32_t RowsLeft() const = 0;
  virtual int32_t RowsTop() const = 0;
  virtual int32_t RowHeight() const = 0;
  /// The selection keys are claimed (the extended list) or left unclaimed.
  virtual int32_t ClaimsSelectionKeys() const { return 0; }
  /// Shows the list's own parts, then opens the window on the selection.
  void ShowWindow();
  void HideRows();
  void EnsureRows();
  /// Takes a row out of the list, hides and deletes it; returns its index or -1.
  int32_t DeleteRow(qorListRow* row);
  void Renumber();
  /// Brings `index` into the window after a selection.
  void ScrollToSelection(int32_t index);
  /// A row deleted by its plane leaves the list.
  void ForgetRow(qorListRow* row);
  /// Counts a removal: the scroll bar goes inactive when all rows fit again.
  void CountRemoval();

  qorListOf<qorListRow>* rows_ = nullptr;
  /// Made by the subclass; deleted here.
  ListBoxScroll* scroll_ = nullptr;
  int32_t top_ = 0;
  int32_t visible_ = 0;
  int32_t overflow_ = 0;
  int32_t rowWidth_ = 0;
};

/// The scroll bar of a list box: its count, visible rows and scrolling are the
/// list's.
class ListBoxScroll : public qorScrollBox {
 public:
  explicit ListBoxScroll(qorRowList* list) : qorScrollBox(0), list_(list) {}
  /// The list forgets a scroll bar its plane deletes first.
  ~ListBoxScroll() override;
  int32_t GetCount() override { return list_ ? list_->GetCount() : 0; }
  int32_t GetVisible() override { return list_ ? list_->GetVisible() : 0; }
  void Scroll(int32_t direction, int32_t n) override {
    if (list_) list_->ScrollBy(direction, n);
  }
  void SetTop(int32_t index) override {
    if (list_) list_->SetTop(index);
  }
  /// Cleared when the list goes first.
  void ForgetList() { list_ = nullptr; }
  qorRowList* GetList() const { return list_; }

 private:
  qorRowList* list_;
};

/// The list over a background picture, rows 15 pixels apart, set up part by
/// part (see the order below).
///
/// Set-up: plane; InitParts; SetPriority; SetBackgroundView;
/// SetBackgroundPosition; SetScrollPosition; SetScrollHeight; SetRowWidth;
/// SetRowOrigin; SetRowTextOffset; Show. Then rows one by one: constructed,
/// AddRow, and initialised by the owner (Init, text, height 15, priority).
class qorListBox : public qorRowList {
 public:
  static constexpr int32_t kRowSpacing = 15;
  static constexpr int32_t kDefaultFont = 5;
  static constexpr int32_t kBackgroundPriority = 3;
  static constexpr int32_t kScrollWidth = 16;

  qorListBox() = default;
  /// Deletes the background, the scroll bar and the rows.
  ~qorListBox() override;

  /// The list, its background and scroll bar; then the window on the selection.
  void Show() override;
  void Hide() override;

  /// Joins the plane and makes the background and the scroll bar (views 0:
  /// the scroll box's default pictures).
  void InitParts(int32_t upView, int32_t downView, int32_t thumbView);
  /// The background picture; the visible rows follow from its height, and the
  /// scroll bar is placed at its right edge.
  void SetBackgroundView(int32_t view);
  void SetBackgroundPosition(int32_t x, int32_t y);
  void SetScrollPosition(int32_t x, int32_t y);
  /// The scroll bar's height (its width is its arrows').
  void SetScrollHeight(int32_t height);
  void SetRowWidth(int32_t width);
  /// The first row of the window goes here from the next SetTop.
  void SetRowOrigin(int32_t x, int32_t y) {
    rowX_ = x;
    rowY_ = y;
  }
  void SetRowTextOffset(int32_t dx);
  /// The fonts of every row (selected -1: the normal one).
  void SetRowFonts(int32_t normal, int32_t selected);
  /// Every row is drawn in `font` at once; their stored fonts stay.
  void SetRowFont(int32_t font);
  /// Appends the row and links it to the list's look; returns its index.
  int32_t AddRow(qorListText* row);

  qorView* GetBackground() const { return background_; }

 protected:
  int32_t RowsLeft() const override { return rowX_; }
  int32_t RowsTop() const override { return rowY_; }
  int32_t RowHeight() const override { return kRowSpacing; }

 private:
  void EnsureParts();

  qorView* background_ = nullptr;
  int32_t normalFont_ = kDefaultFont;
  int32_t selectedFont_ = kDefaultFont;
  int32_t rowX_ = 0;
  int32_t rowY_ = 0;
  int32_t rowTextOffset_ = 0;
};
