/*
 * Assembles a dialog from controls the caller supplies: each helper puts the control in this
 * plane, initialises it and shows it. The helpers build on one another, radio button on check box
 * on button, and edit box on text, so a change in AddButton or AddText reaches the others. The
 * title is created on the first SetTitle and deleted by the destructor; the Add helpers do not
 * record ownership of what they are given.
 */
#include "framework/controls/qorDialogBox.h"

#include "framework/controls/EditBox.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"

namespace {
// The title line, in the drag bar.
constexpr int32_t kTitleJustify = 0x11;
constexpr int32_t kTitleX = 10;
constexpr int32_t kTitleY = 4;
constexpr int32_t kTitleHeight = 20;
constexpr int32_t kTitlePriority = 3;
constexpr int32_t kTitleMargin = 20;
/// A check box's label lies this far right of the box's origin.
constexpr int32_t kCheckLabelOffset = 20;
}  // namespace

qorDialogBox::qorDialogBox(int32_t, int32_t modal) : qorPlane(modal) {}

qorDialogBox::~qorDialogBox() {
  // Runs before owned_ and the plane are destroyed; a dialog that never had a title deletes null,
  // which does nothing.
  delete title_;
  title_ = nullptr;
}

void qorDialogBox::Fill(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  qorPlane::Fill(left, top, right, bottom);
}

void qorDialogBox::Center(int16_t dx, int16_t dy) {
  // Uses the current size, so the dialog must be sized first. A 300 x 200 dialog with no offset
  // lands at (170, 120); one wider than 640 gets a negative x.
  const int32_t x = (kCentreWidth - GetWidth()) / 2 + dx;
  const int32_t y = (kCentreHeight - GetHeight()) / 2 + dy;
  qorPlane::MoveTo(x, y);
  if (title_) title_->SetWidth(GetWidth());
}

void qorDialogBox::SetTitle(const char* text, int32_t font) {
  if (!title_) {
    title_ = new qorText();
    title_->SetPlane(this);
    title_->SetJustify(kTitleJustify);
    title_->SetPosition(kTitleX, kTitleY);
    title_->SetHeight(kTitleHeight);
    title_->SetFont(font);
    title_->Init();
    title_->SetPriority(kTitlePriority);
    title_->Show();
  }
  // Set on every call, before the fitting that depends on it, so a resized dialog gets the right
  // limit: 280 for a width of 300.
  title_->SetWidth(GetWidth() - kTitleMargin);
  title_->SetTextFitted(text);
}

void qorDialogBox::AddButton(qorButton* button, int32_t view, int32_t x, int32_t y, int32_t priority,
                             const char* label, int32_t font, int32_t highlightFont, int32_t disabledFont) {
  button->SetPlane(this);
  // With -1 the label text and the other two fonts are ignored.
  if (font == -1) {
    button->InitWithView(view, x, y, priority);
  } else {
    button->InitLabelled(font, label, view, x, y, priority);
    // InitLabelled takes a single font, so the highlight and disabled fonts have to be set after
    // it.
    button->SetLabelFonts(font, highlightFont, disabledFont);
  }
  button->Show();
}

void qorDialogBox::AddCheckBox(qorCheckBox* box, int32_t view, int32_t x, int32_t y, int32_t priority,
                               const char* label, int32_t font, int32_t highlightFont, int32_t disabledFont,
                               int32_t checked, int32_t enabled) {
  // Must come before AddButton, because the offset is used when the box is positioned: a box at x
  // 50 gets its label at 70.
  box->SetLabelOffset(kCheckLabelOffset, 0);
  AddButton(box, view, x, y, priority, label, font, highlightFont, disabledFont);
  // Replaces whatever state the box was constructed with; the check box's own Check and Uncheck do
  // not run Activate.
  if (checked) box->Check();
  else box->Uncheck();
  if (enabled) box->Enable();
  else box->Disable();
}

void qorDialogBox::AddRadioButton(qorRadioButton* radio, qorButtonGroup* group, int32_t view, int32_t x, int32_t y,
                                  int32_t priority, const char* label, int32_t font, int32_t highlightFont,
                                  int32_t disabledFont, int32_t checked, int32_t enabled) {
  // Joining does not clear other members, so the caller should pass `checked` for at most one
  // radio of a group.
  if (group) group->Add(radio);
  AddCheckBox(radio, view, x, y, priority, label, font, highlightFont, disabledFont, checked, enabled);
}

void qorDialogBox::AddText(qorText* text, const char* string, int32_t font, int32_t width, int32_t height,
                           int32_t x, int32_t y, int32_t priority, int32_t justify) {
  text->SetPlane(this);
  text->InitWithText(font, string, width, height, x, y, priority, justify);
  text->Show();
}

void qorDialogBox::AddEditBox(EditBox* box, const char* string, int32_t font, int32_t width, int32_t height,
                              int32_t x, int32_t y, int32_t priority, int32_t maxLength, int32_t justify) {
  AddText(box, string, font, width, height, x, y, priority, justify);
  box->SetMaxLength(maxLength);
  box->Show();
}
