/*
 * Builds and restyles the texts, pictures, buttons, check boxes and tabs of the house dialogs. The
 * Make functions create a feature through the caller's owner, while the Init functions set up one
 * the caller already has. Both leave it hidden, so the dialog has to show it.
 */
#include "casino/dialogs/DialogLook.h"

#include <cstring>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorTab.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

namespace dialoglook {

namespace {
constexpr int32_t kCheckLabelOffset = 20;
constexpr int32_t kLeftTop = qorText::kJustifyLeft | qorText::kJustifyTop;
constexpr int32_t kFitMargin = 2;
}  // namespace

qorText* MakeText(qorOwnedFeatures& owner, qorPlane* plane, const char* string, int32_t font, int32_t x, int32_t y,
                  int32_t priority) {
  auto* text = owner.Make<qorText>();
  text->SetPlane(plane);
  InitFittedText(text, font, string, x, y, priority);
  text->Hide();
  return text;
}

void InitFittedText(qorText* text, int32_t font, const char* string, int32_t x, int32_t y, int32_t priority) {
  text->InitWithText(font, string, qorText::kDefaultWidth, 0, x, y, priority, kLeftTop);
  // The size can be measured only once font and string are set, so the text starts at the default
  // width and is then fitted: a raw width of 50 gives a box of 52.
  text->SetWidth(text->GetRawTextWidth() + kFitMargin);
  text->SetHeight(text->GetLineHeight() + kFitMargin);
}

qorView* MakeView(qorOwnedFeatures& owner, qorPlane* plane, int32_t view, int32_t x, int32_t y, int32_t priority) {
  auto* picture = owner.Make<qorView>();
  picture->SetPlane(plane);
  picture->InitWithView(view, x, y, priority);
  picture->Hide();
  return picture;
}

void InitDialogButton(qorPlane* plane, qorButton* button, const char* label, int32_t x, int32_t y,
                      int32_t priority, bool isDefault) {
  button->SetPlane(plane);
  button->SetView(qorDialogBox::kButtonView);
  button->SetLabelFonts(qorDialogBox::kButtonFont, qorDialogBox::kButtonHighlightFont,
                        qorDialogBox::kButtonDisabledFont);
  button->SetLabel(label);
  // Only the default button is styled here; a plain one keeps the cels and hot key it came with.
  if (isDefault) SetDefaultButtonLook(button, true);
  button->InitWithLabel(0, 0);
  button->SetPosition(x, y);
  button->SetPriority(priority);
  button->Hide();
}

void SetDefaultButtonLook(qorButton* button, bool isDefault) {
  if (isDefault) {
    button->SetCels(4, 5, 6, 7);
    button->SetHotkey(kEnter);
  } else {
    button->SetDefaultCels();
    // Clears the hot key, so that a button losing the default role no longer answers Enter.
    button->SetHotkey(0);
  }
}

void InitCheckBox(qorPlane* plane, qorCheckBox* box, const char* label, int32_t x, int32_t y, int32_t priority) {
  box->SetPlane(plane);
  box->SetLabelOffset(kCheckLabelOffset, 0);
  box->SetLabelFonts(kBodyFont, kBodyFont, kDisabledBodyFont);
  box->SetLabel(label);
  box->SetView(kCheckBoxPicture);
  box->InitWithLabel(0, 0);
  box->SetPosition(x, y);
  box->SetPriority(priority);
  box->Hide();
}

void SetChecked(qorCheckBox* box, bool on) {
  if (on) box->Check();
  else box->Uncheck();
}

void ApplyTabLook(qorTab* tab, int32_t x, int32_t y) {
  const bool selected = tab->IsChecked();
  tab->SetLabelTextOffset(0, selected ? -1 : 1);
  tab->SetPriority(selected ? 3 : 1);
  tab->SetView(selected ? kSelectedTabPicture : kTabPicture);
  // The position is worked out from the caller's x, not the tab's present one, so repeated calls
  // don't make it drift: with x = 100 a selected tab sits at 99, any other at 100.
  tab->SetPosition(selected ? x - 1 : x, y);
}

void CopyName(char* out, size_t size, const char* name) {
  if (!out || size == 0) return;
  // strncpy adds no terminator when the name fills the space, hence the explicit one below. A size
  // of 20 keeps 19 characters; a null name gives an empty string.
  std::strncpy(out, name ? name : "", size - 1);
  out[size - 1] = '\0';
}

}  // namespace dialoglook
