/*
 * A text field that keeps a caret index between 0 and the text length, and a focus flag.
 * HandleEvent sorts key characters by their modifiers: navigation keys go to Navigate, text and
 * Backspace to Type. Edits are made on a copy of the text and handed to SetText, which also
 * restarts the caret. The blinking is done by a CaretScript on the caret holder, which Init
 * creates, so focus gained before that only sets the flag.
 */
#include "framework/controls/EditBox.h"

#include <string>

#include "framework/controls/qorPart.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"

namespace {
constexpr uint8_t kFirstPrintable = 32;
constexpr uint8_t kDeleteCharacter = 127;
}  // namespace

EditBox::EditBox() { SetPriority(kPriority); }

EditBox::~EditBox() { qorDeletePart(caretHolder_); }

void EditBox::Init() {
  qorText::Init();
  if (!caretHolder_) {
    caretHolder_ = new qorPart<qorProp>(&caretHolder_);
    caretHolder_->SetPlane(plane_);
    caretHolder_->SetView(kCaretHolderView);
    caretIndex_ = static_cast<int32_t>(text_.size());
    caretHolder_->Init();
    caretHolder_->SetPriority(kCaretHolderPriority);
  }
}

// Callers check the holder first, since it does not exist before Init.
void EditBox::StartBlinking() {
  EnableCaret();
  Invalidate();
  caretHolder_->SetScript(new CaretScript(this));  // attaching wakes it at once
}

void EditBox::GainFocus() {
  if (focused_) return;
  focused_ = 1;
  if (caretHolder_) StartBlinking();
}

void EditBox::LoseFocus() {
  if (!focused_) return;
  focused_ = 0;
  if (!caretHolder_) return;
  DisableCaret();
  Invalidate();
  caretHolder_->SetScript(nullptr);
}

void EditBox::Show() {
  qorText::Show();
  if (caretHolder_ && focused_) StartBlinking();
}

void EditBox::Hide() {
  qorText::Hide();
  if (!caretHolder_) return;
  caretHolder_->SetScript(nullptr);
  DisableCaret();
}

void EditBox::SetPosition(int32_t x, int32_t y) {
  qorText::SetPosition(x, y);
  RestartCaret();
}

void EditBox::SetText(const char* text) {
  qorText::SetText(text);
  RestartCaret();
}

// Without a script, as in a box without focus, nothing happens, so setting its text does not bring
// up a caret.
void EditBox::RestartCaret() {
  qorScript* script = caretHolder_ ? caretHolder_->GetScript() : nullptr;
  if (!script) return;
  script->SetNextState(0);
  script->WakeAfter(0);
  SetCaretVisible(1);
}

void EditBox::SetCaretView(int32_t view) {
  if (!caretHolder_) return;
  caretHolder_->SetView(view);
  RestartCaret();
}

bool EditBox::Navigate(uint8_t key) {
  const int32_t length = static_cast<int32_t>(text_.size());
  switch (key) {
    case kEnd:
      caretIndex_ = length;
      break;
    case kHome:
      caretIndex_ = 0;
      break;
    case kLeft:
      if (caretIndex_ > 0) --caretIndex_;
      break;
    case kRight:
      if (caretIndex_ < length) ++caretIndex_;
      break;
    case kUp:
      if (!caretUp_) RequestCaretUp();
      break;
    case kDown:
      if (!caretDown_) RequestCaretDown();
      break;
    case kDelete:
      if (caretIndex_ < length) {
        std::string edited = text_;
        edited.erase(static_cast<size_t>(caretIndex_), 1);
        // The caret index stays: with the caret at 1 in "abcd", Delete leaves "acd" and the caret
        // still at 1.
        SetText(edited.c_str());
      }
      return true;
    default:
      return false;  // Page Up, Page Down and the like: neither acted on nor typed
  }
  Invalidate();
  return true;
}

void EditBox::Type(uint8_t key) {
  const int32_t length = static_cast<int32_t>(text_.size());
  std::string edited = text_;
  if (key == kBackspace) {
    if (caretIndex_ == 0) return;
    edited.erase(static_cast<size_t>(caretIndex_ - 1), 1);
    --caretIndex_;
  } else {
    // Control characters (Ctrl with a key beyond the letters) and DEL are not
    // text: they would show as glyphs the fonts do not have, or as nothing.
    if (key < kFirstPrintable || key == kDeleteCharacter) return;
    // The lower limit wins, and the initial maxLength_ of 0 refuses typing until the owner sets
    // one. In "abc" with the caret at 2, an x gives "abxc" and caret 3.
    if (length >= kMaxTextLength || length >= maxLength_) return;
    edited.insert(static_cast<size_t>(caretIndex_), 1, static_cast<char>(key));
    ++caretIndex_;
  }
  SetText(edited.c_str());
}

int32_t EditBox::HandleEvent(qorEvent* event) {
  if (!focused_) return 0;
  if (event->type == MOUSE_DOWN) {
    if (Contains(event->x, event->y)) {
      SetCaretFromPoint(event->x - GetX(), event->y - GetY());
      Invalidate();
    }
    return event->claimed;  // the other controls see the press too
  }
  if (event->type != KEY_CHAR || event->claimed || !IsVisible()) return event->claimed;
  // An owner may have set a shorter text since the caret last moved.
  const int32_t length = static_cast<int32_t>(text_.size());
  // std::string's erase and insert throw for a position beyond the end, so the index is brought
  // back first: caret 5 in a text of 3 becomes 3.
  if (caretIndex_ > length) caretIndex_ = length;
  if (caretIndex_ < 0) caretIndex_ = 0;
  const uint8_t key = event->key;
  if (event->modifiers & MOD_NAVIGATION_KEY) {
    if (Navigate(key)) event->claimed = 1;
    return event->claimed;
  }
  // Key events from the window carry MOD_CTRL for codes up to 26, Backspace (8) included, so it
  // needs the exception. Enter stays unclaimed for the dialog's buttons.
  if ((event->modifiers & MOD_CTRL) && key != kBackspace) return event->claimed;  // Enter among them
  if (key == kEscape) return event->claimed;
  Type(key);
  event->claimed = 1;
  return event->claimed;
}
