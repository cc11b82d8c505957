/*
 * Mouse presses, label fonts, page visibility and row order meet here. A press runs through the
 * radio button's handling and is expected to end in Check, which changes the fonts, shows the page
 * items and has the group reorder its rows; Uncheck reverses the fonts and the page only. Tabs and
 * group point at each other, so tabs still listed must be alive when the group is destroyed.
 */
#include "framework/controls/qorTab.h"

#include <algorithm>

#include "framework/qorEvent.h"
#include "framework/qorText.h"

qorTab::qorTab(int32_t value, int32_t pageId, int32_t userValue, int32_t checked)
    : qorRadioButton(value, checked), pageId_(pageId), userValue_(userValue) {
  labelJustify_ = kCentred;
}

void qorTab::Init() {
  qorCheckBox::InitWithLabel(0, 0);
  if (label_) {
    label_->SetWidth(GetWidth());
    label_->SetHeight(GetHeight());
  }
  SetCheckCels(0, 0, 1, 0, 4, 4, 5, 4);
}

void qorTab::RefreshLook() {
  qorCheckBox::RefreshLook();
  // Runs after the base refresh so that this font is the one that stays.
  if (checked_ && label_ && (state_ == kPressed || state_ == kHover)) label_->SetFont(labelFonts_[0]);
}

int32_t qorTab::HandleEvent(qorEvent* event) {
  if (enabled_ && IsVisible() && !event->claimed && event->type == MOUSE_DOWN && Contains(event->x, event->y)) {
    qorRadioButton::HandleEvent(event);
    // The same event is replayed as a release, with the claim cleared so the second pass is not
    // refused. The caller gets it back as MOUSE_UP.
    event->type = MOUSE_UP;
    event->claimed = 0;
    return qorRadioButton::HandleEvent(event);
  }
  return qorRadioButton::HandleEvent(event);
}

void qorTab::Check() {
  qorCheckBox::Check();
  if (group_) SetLabelFonts(group_->GetSelectedFont(), group_->GetSelectedHighlightFont(), group_->GetSelectedFont());
  Show();
  if (pageItems_) {
    for (int32_t i = 0; i < pageItems_->Size(); ++i) {
      if (qorFeature* item = pageItems_->At(i)) item->Show();
    }
  }
  if (group_) group_->RestackRows(this);
  // Must follow RestackRows, which sets this tab's priority to its y as well.
  SetPriority(kSelectedPriority);
}

void qorTab::Uncheck() {
  qorCheckBox::Uncheck();
  if (group_) {
    SetLabelFonts(group_->GetUnselectedFont(), group_->GetUnselectedHighlightFont(), group_->GetUnselectedFont());
  }
  Show();
  if (pageItems_) {
    for (int32_t i = 0; i < pageItems_->Size(); ++i) {
      if (qorFeature* item = pageItems_->At(i)) item->Hide();
    }
  }
}

void qorTab::AddPageItem(qorFeature* feature) {
  if (!pageItems_) pageItems_ = std::make_unique<qorListOf<qorFeature>>();
  if (!feature || pageItems_->Contains(feature)) return;
  pageItems_->AddToEnd(feature);
  // A tab without a plane yet passes none on here. Visibility is left alone until the next Check
  // or Uncheck.
  if (plane_) feature->SetPlane(plane_);
}

qorTabGroup::~qorTabGroup() {
  if (!members_) return;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (auto* tab = static_cast<qorTab*>(members_->At(i))) tab->SetGroup(nullptr);
  }
}

int32_t qorTabGroup::AddTab(qorTab* tab) {
  Add(tab);
  if (tab) tab->SetGroup(this);
  return 0;
}

void qorTabGroup::SetTabFonts(int32_t unselected, int32_t unselectedHighlight, int32_t selected,
                              int32_t selectedHighlight) {
  // Only stored: labels take these fonts at their next Check or Uncheck.
  unselectedFont_ = unselected;
  unselectedHighlightFont_ = unselectedHighlight;
  selectedFont_ = selected;
  selectedHighlightFont_ = selectedHighlight;
}

void qorTabGroup::RestackRows(qorTab* selected) {
  if (!members_ || !selected) return;
  int16_t maxY = 0;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* tab = members_->At(i)) maxY = std::max<int16_t>(maxY, static_cast<int16_t>(tab->GetY()));
  }
  // Read before the loop, which moves the selected tab too. With rows at 10, 30 and 50 and the
  // selection at 10, tabs at 10 go to 50, those at 50 go to 10, and 30 stays.
  const int32_t selY = selected->GetY();
  for (int32_t i = 0; i < members_->Size(); ++i) {
    qorRadioButton* tab = members_->At(i);
    if (!tab) continue;
    if (selY != maxY) {
      const int32_t y = tab->GetY();
      if (y == selY) tab->SetPosition(tab->GetX(), maxY);
      else if (y == maxY) tab->SetPosition(tab->GetX(), selY);
    }
    tab->SetPriority(tab->GetY());
  }
}
