#pragma once
// The text entry field: a text that takes typed characters, shows a blinking
// caret and moves it with the cursor keys and the mouse. Subclasses that accept
// only some characters override HandleEvent, drop what they refuse and pass the
// rest on. The box's own focus flag, set and cleared by its owner, decides
// whether it reacts at all; Enter and Esc are left for the dialog's buttons.

#include <cstdint>

#include "framework/controls/ControlResources.h"
#include "framework/qorText.h"

class qorProp;

class EditBox : public qorText {
 public:
  /// Edits work on a 256-byte buffer: no text grows beyond this.
  static constexpr int32_t kMaxTextLength = 254;
  static constexpr int32_t kPriority = 1000;
  /// The caret holder: an unseen prop that only steps the blinking script.
  static constexpr int32_t kCaretHolderView = kCaretHolderPicture;
  static constexpr int32_t kCaretHolderPriority = 1001;

  // Key codes the box acts on. Typed characters carry their character codes;
  // the navigation keys carry their virtual-key codes and MOD_NAVIGATION_KEY.
  static constexpr uint8_t kBackspace = 8;
  static constexpr uint8_t kEscape = 27;
  static constexpr uint8_t kEnd = 0x23;
  static constexpr uint8_t kHome = 0x24;
  static constexpr uint8_t kLeft = 0x25;
  static constexpr uint8_t kUp = 0x26;
  static constexpr uint8_t kRight = 0x27;
  static constexpr uint8_t kDown = 0x28;
  static constexpr uint8_t kDelete = 0x2E;

  /// Focused, priority 1000, no caret holder, maximum length 0 (the owner sets it).
  EditBox();
  /// Deletes the caret holder (and its script) before the text goes.
  ~EditBox() override;

  /// Joins the plane and makes the caret holder in it; the caret goes to the end.
  void Init() override;
  /// Typing, editing and caret keys while focused; see the source.
  int32_t HandleEvent(qorEvent* event) override;
  /// Hiding stops the blinking and turns the caret off.
  void Hide() override;
  /// Showing a focused box starts the caret blinking.
  void Show() override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetText(const char* text) override;

  /// Typed characters are accepted while the text is shorter than this.
  void SetMaxLength(int32_t length) { maxLength_ = length; }
  int32_t GetMaxLength() const { return maxLength_; }
  void GainFocus();
  void LoseFocus();
  int32_t HasFocus() const { return focused_; }
  /// The caret shows at once and blinks from the next step on.
  void RestartCaret();
  void SetCaretView(int32_t view);
  qorProp* GetCaretHolder() const { return caretHolder_; }

 private:
  /// A new blinking script for the holder, woken at once.
  void StartBlinking();
  /// A navigation key's action; false for a key the box has none for.
  bool Navigate(uint8_t key);
  /// Backspace, or a typed character inserted at the caret.
  void Type(uint8_t key);

  int32_t focused_ = 1;
  qorProp* caretHolder_ = nullptr;
  int32_t maxLength_ = 0;
};
