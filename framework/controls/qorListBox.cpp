/*
 * Keeps a list of text rows, of which a window of visible_ rows starting at top_ is on screen,
 * together with the selection and a scroll bar. A click or a selection key ends in SelectIndex,
 * which marks the row, moves the window if needed and then calls OnSelect. Scrolling from the bar
 * goes to SetTop, which places the rows inside the window and hides the others. A plane may delete
 * rows or the bar before the list does, so their destructors unlink them from the list. A row's
 * index repeats its place in the list, so removals and sorts renumber the rows.
 */
#include "framework/controls/qorListBox.h"

#include <cstring>

#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorView.h"

namespace {
/// The hand-made selection keys: a modifier word of exactly 0x20 with
/// character 1 (previous row) or 2 (next row).
constexpr int32_t kSelectionKeyModifiers = 0x20;
constexpr uint8_t kPreviousRowKey = 1;
constexpr uint8_t kNextRowKey = 2;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// --- rows ---

qorListRow::~qorListRow() {
  // DeleteRow and the list's destructor clear the owner first, so this call is for a row deleted
  // from elsewhere, such as by its plane.
  if (owner_) owner_->ForgetRow(this);
}

void qorListRow::StoreFonts(int32_t normal, int32_t selected) {
  normalFont_ = normal;
  selectedFont_ = selected == -1 ? normal : selected;
  SetFont(normalFont_);
}

void qorListRow::StoreSelectionColour(uint32_t rgb) {
  selectionColour_ = rgb & 0xffffff;
  if (selected_) SetBackColourValue(selectionColour_);
}

void qorListRow::Select() {
  selected_ = 1;
  SetFont(selectedFont_);
  SetBackColourValue(selectionColour_);
  // The row of a hidden list waits for the list's Show.
  if (!owner_ || owner_->IsVisible()) Show();
}

void qorListRow::Deselect() {
  selected_ = 0;
  SetFont(normalFont_);
  SetBackColour(0, 0, 0);
}

int32_t qorListRow::HandleEvent(qorEvent* event) {
  if (event->claimed) return 0;
  const int32_t inside = Contains(event->x, event->y);
  // A pressed row goes on taking events outside its area, so that a release out there still ends
  // the press.
  if (!inside && !pressed_) return 0;
  if (event->type == MOUSE_DOWN && inside) {
    if (event->modifiers & MOD_RIGHT_BUTTON) {
      event->claimed = 1;
    } else if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_) {
      pressed_ = 1;
      event->claimed = 1;
      if (!selected_ && owner_) owner_->SelectIndex(index_);
    }
  } else if (event->type == MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON) && pressed_) {
    pressed_ = 0;
    event->claimed = 1;
  }
  return event->claimed;
}

// --- the list ---

qorRowList::~qorRowList() {
  qorDeletePart(scroll_);
  if (!rows_) return;
  while (qorListRow* row = rows_->Last()) {
    rows_->RemoveAt(rows_->Size() - 1);
    // Without this the row's destructor would call ForgetRow on the list that is being taken down.
    row->SetOwner(nullptr);
    delete row;
  }
  delete rows_;
  rows_ = nullptr;
}

ListBoxScroll::~ListBoxScroll() {
  if (list_ && list_->scroll_ == this) list_->scroll_ = nullptr;
}

bool qorRowList::TextsMatch(const char* a, const char* b, int32_t ignoreCase) {
  if (!a) a = "";
  if (!b) b = "";
  if (!ignoreCase) return std::strcmp(a, b) == 0;
  for (; *a && *b; ++a, ++b) {
    if (LowerAscii(*a) != LowerAscii(*b)) return false;
  }
  // True only if both strings end together: "Cat" and "cats" agree for three letters ignoring
  // case, then the end of one meets an 's'.
  return *a == *b;
}

void qorRowList::EnsureRows() {
  if (!rows_) rows_ = new qorListOf<qorListRow>();
}

void qorRowList::ForgetRow(qorListRow* row) {
  if (!rows_ || !rows_->Contains(row)) return;
  // This takes the row out of the list without destroying it, which matters because the row's
  // destructor is already running.
  rows_->Delete(row);
  Renumber();
}

void qorRowList::Renumber() {
  for (int32_t i = 0; i < GetCount(); ++i) rows_->At(i)->SetIndex(i);
}

int32_t qorRowList::AppendRow(qorListRow* row) {
  EnsureRows();
  const int32_t index = rows_->Size();
  row->SetIndex(index);
  rows_->AddToEnd(row);
  row->SetOwner(this);
  row->SetPlane(plane_);
  // With visible_ 5 the sixth row has index 5 and is the first to overflow, which enables the bar.
  // The count uses visible_ as it stands now, so the window's size must be set before rows are
  // added.
  if (index >= visible_) {
    ++overflow_;
    if (overflow_ == 1 && scroll_) scroll_->EnableScroll();
  }
  // A row that lands in the window of a shown list shows at once, without
  // waiting for the next scroll or selection.
  if (index >= top_ && index < top_ + visible_) {
    row->SetPosition(RowsLeft(), RowsTop() + RowHeight() * (index - top_));
    if (IsVisible()) row->Show();
  }
  return index;
}

int32_t qorRowList::DeleteRow(qorListRow* row) {
  if (!row || !rows_) return -1;
  const int32_t index = row->GetIndex();
  row->Hide();
  rows_->Delete(row);
  row->SetOwner(nullptr);
  delete row;
  Renumber();
  return index;
}

void qorRowList::CountRemoval() {
  // Runs after the row has left the list. With visible_ 5 and overflow_ 1, going from six rows to
  // five brings the overflow to 0 and disables the bar; going on to four returns here.
  if (GetCount() < visible_ || overflow_ <= 0) return;
  --overflow_;
  if (overflow_ == 0 && scroll_) scroll_->DisableScroll();
}

void qorRowList::RemoveRowByIndex(int32_t index) {
  if (!rows_) return;
  qorListRow* found = nullptr;
  for (int32_t i = 0; i < GetCount() && !found; ++i) {
    if (rows_->At(i)->GetIndex() == index) found = rows_->At(i);
  }
  if (found) {
    const int32_t removed = DeleteRow(found);
    CountRemoval();
    // The selection goes to the row that moved into the gap, whether or not the removed row was
    // selected. Removing index 1 of four rows selects the new row 1; removing index 3 selects row
    // 2.
    if (GetCount() > 0) SelectIndex(removed == GetCount() ? removed - 1 : removed);
  }
  // SelectIndex leaves the window alone when the selection is in view, so the rows are laid out
  // again here to close the gap.
  SetTop(top_);
}

void qorRowList::RemoveRowByText(const char* text, int32_t ignoreCase) {
  if (!rows_) return;
  if (qorListRow* found = FindRowByText(text, ignoreCase)) {
    const int32_t removed = DeleteRow(found);
    CountRemoval();
    if (GetCount() > 0) SelectIndex(removed == GetCount() ? removed - 1 : removed);
  }
  SetTop(top_);
}

void qorRowList::RemoveAllRows() {
  if (rows_) {
    while (qorListRow* row = rows_->Last()) DeleteRow(row);
  }
  // SetTop does not change top_ while the list is empty, so it has to be reset here.
  top_ = 0;
  overflow_ = 0;
  // Nothing is left to scroll: the bar must not stay active over an empty list.
  if (scroll_) scroll_->DisableScroll();
  SetTop(0);
}

void qorRowList::SetTop(int32_t index) {
  const int32_t count = GetCount();
  if (count > 0) {
    // Ten rows with four visible and index 8 give 6, which keeps the last window full. With three
    // rows the result is -1, which becomes 0 below.
    if (index > count - visible_) index = count - visible_;
    top_ = index < 0 ? 0 : index;
    for (int32_t k = 0; k < count; ++k) {
      qorListRow* row = rows_->At(k);
      if (k >= top_ && k < top_ + visible_) {
        row->SetPosition(RowsLeft(), RowsTop() + RowHeight() * (k - top_));
        // Rows of a hidden list stay hidden until it is shown.
        if (IsVisible()) row->Show();
        else if (row->IsVisible()) row->Hide();
      } else if (row->IsVisible()) {
        row->Hide();
      }
    }
  }
  if (scroll_) scroll_->UpdateThumb(top_);
}

void qorRowList::ScrollBy(int32_t direction, int32_t n) {
  if (direction == kScrollUp) SetTop(top_ - n);
  else if (direction == kScrollDown) SetTop(top_ + n);
}

// Moves the window no further than needed: a row above it becomes its first row, a row below it
// becomes its last. With visible_ 5 and top_ 0, index 7 gives a top of 3, so rows 3 to 7 are in
// view.
void qorRowList::ScrollToSelection(int32_t index) {
  if (IsSelectionVisible()) return;
  // The window's first row is top_: the first visible row whenever the list is
  // shown, and still right while it is hidden.
  if (top_ > index) SetTop(index);
  else SetTop(index - (visible_ - 1));
}

int32_t qorRowList::SelectIndex(int32_t index) {
  if (GetCount() == 0) return 0;
  for (int32_t i = 0; i < GetCount(); ++i) {
    qorListRow* row = rows_->At(i);
    if (row->GetIndex() == index) {
      if (!row->IsSelected()) row->Select();
    } else if (row->IsSelected()) {
      row->Deselect();
    }
  }
  ScrollToSelection(index);
  // Reported last, when the marks and the window are settled, so an override can read both.
  OnSelect(index);
  return 1;
}

int32_t qorRowList::SelectText(const char* text, int32_t ignoreCase) {
  if (GetCount() == 0) return 0;
  int32_t selected = -1;
  for (int32_t i = 0; i < GetCount(); ++i) {
    qorListRow* row = rows_->At(i);
    if (TextsMatch(row->GetText(), text, ignoreCase)) {
      selected = row->GetIndex();
      if (!row->IsSelected()) row->Select();
    } else if (row->IsSelected()) {
      row->Deselect();
    }
  }
  if (selected == -1) {
    selected = 0;
    rows_->At(0)->Select();
  }
  ScrollToSelection(selected);
  OnSelect(selected);
  return 1;
}

void qorRowList::DeselectAll() {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (rows_->At(i)->IsSelected()) rows_->At(i)->Deselect();
  }
}

// The selected mark belongs to the row and moves with it, so the selected index may change here
// without a call to OnSelect.
void qorRowList::SortRows(RowCompare compare) {
  if (!rows_) return;
  rows_->Sort(compare);
  Renumber();
  SetTop(0);
}

void qorRowList::OnSelect(int32_t) {}

int32_t qorRowList::HandleEvent(qorEvent* event) {
  if (event->type != KEY_CHAR || event->modifiers != kSelectionKeyModifiers || event->claimed || !IsVisible()) {
    return event->claimed;
  }
  if (event->key != kPreviousRowKey && event->key != kNextRowKey) return event->claimed;
  // With nothing selected this is -1: the next-row key then selects row 0 and the previous-row key
  // selects nothing. At either end of the list next stays -1, and the event can still be claimed
  // below.
  const int32_t selected = GetSelectedIndex();
  int32_t next = -1;
  if (event->key == kPreviousRowKey && selected > 0) next = selected - 1;
  if (event->key == kNextRowKey && selected < GetCount() - 1) next = selected + 1;
  if (next >= 0) {
    // The new row enters the window by one row.
    if (next < top_) SetTop(top_ - 1);
    else if (next >= top_ + visible_) SetTop(top_ + 1);
    SelectIndex(next);
  }
  if (ClaimsSelectionKeys()) event->claimed = 1;
  return event->claimed;
}

// Must come after qorFeature::Show, as SetTop shows rows only while the list is visible. Without a
// selection it passes -1, which SetTop turns into 0.
void qorRowList::ShowWindow() { SetTop(IsSelectionVisible() ? top_ : GetSelectedIndex()); }

void qorRowList::HideRows() {
  for (int32_t i = 0; i < GetCount(); ++i) rows_->At(i)->Hide();
}

int32_t qorRowList::GetSelectedIndex() const {
  const qorListRow* row = GetSelectedRow();
  return row ? row->GetIndex() : -1;
}

qorListRow* qorRowList::GetSelectedRow() const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (rows_->At(i)->IsSelected()) return rows_->At(i);
  }
  return nullptr;
}

const char* qorRowList::GetSelectedText() const {
  qorListRow* row = GetSelectedRow();
  return row ? row->GetText() : "";
}

qorListRow* qorRowList::RowAt(int32_t index) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (rows_->At(i)->GetIndex() == index) return rows_->At(i);
  }
  return nullptr;
}

const char* qorRowList::TextAt(int32_t index) const {
  qorListRow* row = RowAt(index);
  return row ? row->GetText() : "";
}

qorListRow* qorRowList::FindRowByText(const char* text, int32_t ignoreCase) const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (TextsMatch(rows_->At(i)->GetText(), text, ignoreCase)) return rows_->At(i);
  }
  return nullptr;
}

int32_t qorRowList::IndexOfText(const char* text, int32_t ignoreCase) const {
  const qorListRow* row = FindRowByText(text, ignoreCase);
  return row ? row->GetIndex() : -1;
}

int32_t qorRowList::IsSelectionVisible() const {
  const int32_t selected = GetSelectedIndex();
  return selected >= 0 && selected >= top_ && selected < top_ + visible_;
}

qorListRow* qorRowList::FirstVisibleRow() const {
  for (int32_t i = 0; i < GetCount(); ++i) {
    if (rows_->At(i)->IsVisible()) return rows_->At(i);
  }
  return nullptr;
}

int32_t qorRowList::FirstVisibleIndex() const {
  const qorListRow* row = FirstVisibleRow();
  return row ? row->GetIndex() : 0;
}

// --- the list box ---

qorListBox::~qorListBox() { qorDeletePart(background_); }

// Lets a setter come before InitParts, with view 0 for each picture of the bar. An existing bar
// keeps its views, so InitParts must be called first when other views are wanted.
void qorListBox::EnsureParts() {
  if (!IsInited()) InitParts(0, 0, 0);
}

void qorListBox::InitParts(int32_t upView, int32_t downView, int32_t thumbView) {
  qorFeature::Init();
  if (!background_) {
    background_ = new qorPart<qorView>(&background_);
    background_->SetPlane(plane_);
    background_->SetPriority(kBackgroundPriority);
    background_->Init();
  }
  if (!scroll_) {
    scroll_ = new ListBoxScroll(this);
    scroll_->SetPlane(plane_);
    scroll_->SetViews(upView, downView, thumbView);
    scroll_->Init();
    scroll_->SetPriority(background_->GetPriority() + 1);
  }
  EnsureRows();
  top_ = 0;
}

void qorListBox::SetBackgroundView(int32_t view) {
  EnsureParts();
  background_->SetView(view);
  const int32_t height = background_->GetHeight();
  // A remainder under 8 pixels costs one row: height 160 gives 10 rows (remainder 10), height 155
  // gives 9 (remainder 5).
  visible_ = height / kRowSpacing - (height % kRowSpacing < 8 ? 1 : 0);
  const int32_t arrowWidth = scroll_->GetSecondButton() ? scroll_->GetSecondButton()->GetWidth() : 0;
  // The bar is placed from the background's position at this moment. A later SetBackgroundPosition
  // does not move it; SetScrollPosition does.
  scroll_->SetPosition(background_->GetX() + background_->GetWidth() - arrowWidth, background_->GetY() + 2);
  scroll_->SetSize(kScrollWidth, height - 6);
}

void qorListBox::SetBackgroundPosition(int32_t x, int32_t y) {
  EnsureParts();
  background_->SetPosition(x, y);
}

void qorListBox::SetScrollPosition(int32_t x, int32_t y) {
  if (scroll_) scroll_->SetPosition(x, y);
}

void qorListBox::SetScrollHeight(int32_t height) {
  if (!scroll_) return;
  const int32_t arrowWidth = scroll_->GetSecondButton() ? scroll_->GetSecondButton()->GetWidth() : 0;
  scroll_->SetSize(arrowWidth, height);
}

void qorListBox::SetRowWidth(int32_t width) {
  rowWidth_ = width;
  for (int32_t i = 0; i < GetCount(); ++i) rows_->At(i)->SetWidth(width);
}

void qorListBox::SetRowTextOffset(int32_t dx) {
  rowTextOffset_ = dx;
  for (int32_t i = 0; i < GetCount(); ++i) rows_->At(i)->SetTextOffset(dx, 0);
}

void qorListBox::SetRowFonts(int32_t normal, int32_t selected) {
  normalFont_ = normal;
  selectedFont_ = selected == -1 ? normal : selected;
  // The cast holds because AddRow accepts only qorListText rows. A selected font of -1 is passed
  // on as it is, since StoreFonts resolves it again.
  for (int32_t i = 0; i < GetCount(); ++i) static_cast<qorListText*>(rows_->At(i))->SetFonts(normal, selected);
}

// Rows added later get this as their normal font, while existing rows go back to their stored
// fonts at the next Select or Deselect.
void qorListBox::SetRowFont(int32_t font) {
  normalFont_ = font;
  for (int32_t i = 0; i < GetCount(); ++i) rows_->At(i)->SetFont(font);
}

// The list owns the row from here on and frees it with delete, so it must have been made with new.
int32_t qorListBox::AddRow(qorListText* row) {
  const int32_t index = AppendRow(row);
  row->SetFonts(normalFont_, selectedFont_);
  row->SetWidth(rowWidth_);
  row->SetTextOffset(rowTextOffset_, 0);
  return index;
}

void qorListBox::Show() {
  qorFeature::Show();
  if (background_) background_->Show();
  if (scroll_) scroll_->Show();
  ShowWindow();
}

void qorListBox::Hide() {
  qorFeature::Hide();
  if (background_) background_->Hide();
  if (scroll_) scroll_->Hide();
  HideRows();
}
