#pragma once
// The push button, base of every clickable control: a prop that shows one of
// four cels of its view by its state (normal, pressed, disabled, hover),
// optionally carries a text label over the opaque part of the cel, answers up
// to three key shortcuts and can repeat its action while held down.
//
// A click reaches the rest of the system only through two virtual operations,
// Activate (left button, hotkeys) and ActivateAlt (right button, alt hotkey);
// concrete buttons override them. Activate may hide or dispose its dialog or
// disable the button, but must not delete the button: the release handling
// still writes to it after Activate returns.

#include <cstdint>

#include "framework/qorProp.h"
#include "framework/qorScript.h"

class qorText;

class qorButton : public qorProp {
 public:
  enum State : int32_t { kNormal = 0, kPressed = 1, kDisabled = 2, kHover = 3 };
  static constexpr int32_t kDefaultFont = 2;
  /// Label justify flags of a new button: centred both ways.
  static constexpr int32_t kCentred = 0x30;
  /// How long a hotkey shows the pressed cel before the action.
  static constexpr uint32_t kHotkeyPressMs = 100;

  qorButton();
  /// Deletes the label.
  ~qorButton() override;

  int32_t HandleEvent(qorEvent* event) override;
  /// Own priority; the label's is one higher.
  void SetPriority(int32_t priority) override;
  /// Lets go of the mouse, stops auto-repeat, hides the button and its label.
  void Hide() override;
  void Show() override;
  /// Moves the button; the label follows.
  void SetPosition(int32_t x, int32_t y) override;

  /// Initialises the button; with a label, `width` x `height` (0 keeps the
  /// current size) and the label fitted to the opaque part of the cel.
  virtual void InitWithLabel(int32_t width, int32_t height);
  virtual void Enable();
  virtual void Disable();
  virtual void Activate() {}
  virtual void ActivateAlt() {}
  /// The first call creates the label; later ones change its text.
  virtual void SetLabel(const char* text);
  /// Normal, highlight and disabled label fonts (-1: the normal one); the label
  /// takes the normal font at once, whatever the state.
  virtual void SetLabelFonts(int32_t normal, int32_t highlight, int32_t disabled);
  /// A new view; the label is fitted again.
  virtual void SetView(int32_t view);
  /// The cel and the label font of the current state.
  virtual void RefreshLook();

  /// SetLabelFonts, SetLabel, SetView, InitWithLabel, then the view, position
  /// and priority through InitWithView.
  void InitLabelled(int32_t font, const char* text, int32_t view, int32_t x, int32_t y, int32_t priority);
  void SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover);
  void SetDefaultCels() { SetCels(0, 1, 2, 3); }
  int32_t IsEnabled() const { return enabled_; }
  int32_t IsPressed() const { return pressed_; }
  /// Hotkeys are kept lower-cased and compared with the lower-cased key.
  void SetHotkey(char key);
  void SetSecondHotkey(char key);
  /// Kept unchanged (it is still compared with the lower-cased key).
  void SetAltHotkey(char key) { altHotkey_ = static_cast<uint8_t>(key); }
  void SetState(int32_t state);
  int32_t GetState() const { return state_; }
  /// Ticks from the press to the first repeat and between later ones; -1
  /// switches auto-repeat off.
  void SetAutoRepeat(int32_t delay, int32_t interval);
  int32_t GetRepeatDelay() const { return repeatDelay_; }
  int32_t GetRepeatInterval() const { return repeatInterval_; }
  /// The label's text, or "".
  const char* GetLabel() const;
  qorText* GetLabelText() const { return label_; }
  void SetLabelJustify(int32_t flags);
  void SetLabelTextOffset(int32_t dx, int32_t dy);
  /// Opacity of the view and of the label.
  void SetOpacity(uint8_t opacity);
  int32_t GetLabelFont(int32_t which) const { return labelFonts_[which]; }
  /// The colour remap of the button's picture. 0, what every caller passes, is
  /// the picture's own colours; the casino has no other remap table.
  void SetRemap(int32_t remap) { remap_ = remap; }
  int32_t GetRemap() const { return remap_; }
  const qorRECT& GetLabelBox() const { return labelBox_; }

 protected:
  /// The label: a text that tells its button when it goes, so that a plane
  /// deleting its cast in any order never leaves the button pointing at it.
  class Label;
  friend class Label;

  /// Presses the button with the left (0) or right (1) mouse button.
  void Press(qorEvent* event, int32_t side);
  /// A hotkey: the pressed cel for a moment, then the action.
  void HotkeyActivate(qorEvent* event, bool alt);
  /// Lets go of the mouse when this button holds it.
  void ReleaseCapture();
  /// The opaque box of the current cel becomes the label box; the label is
  /// sized to it and placed on it.
  void FitLabel();
  void ApplyLabelFont();

  qorText* label_ = nullptr;
  int32_t pressed_ = 0;
  int32_t enabled_ = 1;
  uint8_t hotkey_ = 0;
  uint8_t secondHotkey_ = 0;
  uint8_t altHotkey_ = 0;
  int32_t labelJustify_ = kCentred;
  int32_t cels_[4] = {0, 1, 2, 3};
  int32_t state_ = kNormal;
  int32_t repeatDelay_ = -1;
  int32_t repeatInterval_ = -1;
  int32_t labelFonts_[3] = {kDefaultFont, kDefaultFont, kDefaultFont};
  qorRECT labelBox_{};
  int32_t labelOffsetX_ = 0;
  int32_t labelOffsetY_ = 0;
  int32_t remap_ = 0;
};

/// Auto-repeat of a held button: the first repeat one repeat delay after the
/// press, then one every repeat interval while the button stays held with the
/// pointer inside.
class qorButtonRepeatScript : public qorScript {
 public:
  /// `side` 0 repeats Activate, 1 ActivateAlt.
  explicit qorButtonRepeatScript(int32_t side) : side_(side) {}
  void EnterState(int32_t state) override;
  int32_t GetSide() const { return side_; }

 private:
  int32_t side_;
};

/// Lower case of ASCII letters; every other code unchanged.
constexpr uint8_t qorLowerKey(uint8_t key) { return key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key; }
