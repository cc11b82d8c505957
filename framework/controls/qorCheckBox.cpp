/*
 * Keeps the checked flag visible by copying one of two cel sets into the button's own cel table on
 * every look refresh. A click passes through the button's handling first, where Activate may run,
 * and the flag flips afterwards. A radio button then corrects the result, restoring a check the
 * click removed or clearing the other members found through the group's shared list. The group
 * owns that list and each radio holds a plain pointer to it, so the destructors on both sides cut
 * the link.
 */
#include "framework/controls/qorCheckBox.h"

#include "framework/qorEvent.h"
#include "framework/qorText.h"

qorCheckBox::qorCheckBox(int32_t checked) : checked_(checked) {
  labelJustify_ = kLabelJustify;
  // In a constructor this virtual call reaches this class's version, so a box created checked
  // starts with cels 4 to 7 in place of 0 to 3.
  RefreshLook();
}

// Changes this control alone: for a radio, the other members are cleared by HandleEvent or
// SelectValue, not here.
void qorCheckBox::Check() {
  checked_ = 1;
  RefreshLook();
}

void qorCheckBox::Uncheck() {
  checked_ = 0;
  RefreshLook();
}

void qorCheckBox::RefreshLook() {
  const int32_t* set = checked_ ? checkedCels_ : uncheckedCels_;
  // Overwrites cels_, so a lasting change of cels has to go through SetCheckCels.
  for (int32_t i = 0; i < 4; ++i) cels_[i] = set[i];
  qorButton::RefreshLook();
}

void qorCheckBox::SetCheckCels(int32_t u0, int32_t u1, int32_t u2, int32_t u3, int32_t c0, int32_t c1, int32_t c2,
                               int32_t c3) {
  const int32_t unchecked[4] = {u0, u1, u2, u3}, checked[4] = {c0, c1, c2, c3};
  for (int32_t i = 0; i < 4; ++i) {
    uncheckedCels_[i] = unchecked[i];
    checkedCels_[i] = checked[i];
  }
  RefreshLook();
}

void qorCheckBox::SetPosition(int32_t x, int32_t y) {
  qorButton::SetPosition(x, y);
  if (label_) label_->SetPosition(x + labelDx_, y + labelDy_);
}

void qorCheckBox::InitWithLabel(int32_t, int32_t) {
  qorProp::Init();
  if (!label_) return;
  label_->SetPriority(priority_ + 1);
  // The label offset is not applied here; it takes effect at the next SetPosition.
  label_->SetPosition(GetX(), GetY());
  label_->Init();
}

void qorCheckBox::MeasureLabel() {
  if (!label_) return;
  // Contains also counts the label, so this size decides how much of the text is clickable.
  label_->SetWidth(label_->GetRawTextWidth());
  label_->SetHeight(label_->GetLineHeight());
}

void qorCheckBox::SetLabel(const char* text) {
  qorButton::SetLabel(text);
  MeasureLabel();
}

void qorCheckBox::SetLabelFonts(int32_t normal, int32_t highlight, int32_t disabled) {
  qorButton::SetLabelFonts(normal, highlight, disabled);
  MeasureLabel();
}

// Bypasses the button's version, which would refit the label to the cel and lose its measured
// size.
void qorCheckBox::SetView(int32_t view) { qorView::SetView(view); }

int32_t qorCheckBox::Contains(int32_t x, int32_t y) {
  if (label_ && label_->Contains(x, y)) return 1;
  return qorView::Contains(x, y);
}

int32_t qorCheckBox::HandleEvent(qorEvent* event) {
  if (!enabled_ || IsHidden() || event->claimed) return qorButton::HandleEvent(event);
  // Saved first, because the button's handling of the release can change pressed_.
  const int32_t wasPressed = pressed_;
  qorButton::HandleEvent(event);
  // Activate has run already (inside the button's handling) and saw the old state.
  if (event->type == MOUSE_UP && wasPressed && (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON)) &&
      Contains(event->x, event->y)) {
    if (checked_) Uncheck();
    else Check();
  }
  return event->claimed;
}

qorRadioButton::~qorRadioButton() {
  if (groupList_) groupList_->Delete(this);
}

int32_t qorRadioButton::HandleEvent(qorEvent* event) {
  if (!enabled_ || IsHidden() || event->claimed) return qorCheckBox::HandleEvent(event);
  const int32_t was = checked_;
  qorCheckBox::HandleEvent(event);
  if (was && !checked_) {
    Check();  // a click on the checked radio leaves it checked
  } else if (!was && checked_ && groupList_) {
    // The others are cleared only after the click's Activate has run, so inside Activate
    // GetCheckedValue still reports the old choice.
    for (int32_t i = 0; i < groupList_->Size(); ++i) {
      qorRadioButton* other = groupList_->At(i);
      if (other && other != this && other->IsChecked()) {
        other->Uncheck();
        other->RefreshLook();
      }
    }
  }
  return event->claimed;
}

qorButtonGroup::~qorButtonGroup() {
  if (!members_) return;
  // The radios may outlive the group, and their destructors would otherwise reach into a freed
  // list.
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* radio = members_->At(i)) radio->SetGroupList(nullptr);
  }
  members_->RemoveAll();
}

int32_t qorButtonGroup::Add(qorRadioButton* radio) {
  if (!members_) members_ = std::make_unique<qorListOf<qorRadioButton>>();
  if (!radio || members_->Contains(radio)) return 0;
  members_->AddToEnd(radio);
  radio->SetGroupList(members_.get());
  if (plane_) radio->SetPlane(plane_);
  return 0;
}

int32_t qorButtonGroup::GetCheckedValue() const {
  if (!members_) return -1;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* radio = members_->At(i); radio && radio->IsChecked()) return radio->GetValue();
  }
  return -1;
}

void qorButtonGroup::SelectValue(int32_t value) {
  if (!members_) return;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    qorRadioButton* radio = members_->At(i);
    if (!radio) continue;
    // Unlike a click, this checks before activating, even if the radio was already checked. With
    // values 1, 2, 3 and 3 checked, selecting 2 runs Activate while 3 is still checked, and 3 is
    // cleared on the next pass. A value no member has leaves all of them unchecked.
    if (radio->GetValue() == value) {
      radio->Check();
      radio->Activate();
    } else {
      radio->Uncheck();
    }
  }
}

void qorButtonGroup::UncheckAll() {
  if (!members_) return;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* radio = members_->At(i)) radio->Uncheck();
  }
}

void qorButtonGroup::Clear() {
  if (!members_) return;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* radio = members_->At(i)) radio->SetGroupList(nullptr);
  }
  // The empty list object stays for later Add calls, and the radios keep their check states.
  members_->RemoveAll();
}

void qorButtonGroup::Show() {
  qorView::Show();
  if (!members_) return;
  for (int32_t i = 0; i < members_->Size(); ++i) {
    if (qorRadioButton* radio = members_->At(i)) radio->Show();
  }
}

void qorButtonGroup::Hide() {
  if (members_) {
    for (int32_t i = 0; i < members_->Size(); ++i) {
      if (qorRadioButton* radio = members_->At(i)) radio->Hide();
    }
  }
  qorView::Hide();
}
