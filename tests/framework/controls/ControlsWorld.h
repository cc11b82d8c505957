#pragma once
// The controls' test world: the media world with a button picture, a plain
// dialog picture and the standard test font as fonts 2, 32, 35, 36, 47 and 51.

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "tests/support/World.h"

namespace controls_test {

/// The button picture: 8 cels of 30 x 12; cel i is 0x10 x (i + 1) grey, and the
/// leftmost 4 columns of every cel are transparent.
inline constexpr int32_t kButtonView = 1003;
inline constexpr int32_t kButtonWidth = 30;
inline constexpr int32_t kButtonHeight = 12;
inline constexpr int32_t kClearLeft = 4;
/// A dialog background of 240 x 170 and the message box's picture.
inline constexpr int32_t kDialogPicture = 1090;
inline constexpr int32_t kMessageBoxPicture = 1085;

/// Records what a control was told, in order.
using Log = std::vector<std::string>;

/// A control of class Base whose Activate and ActivateAlt are logged (with the
/// check state when it has one) and may run an action.
template <class Base>
class Logged : public Base {
 public:
  template <class... Args>
  Logged(Log* log, std::string name, Args... args) : Base(args...), log_(log), name_(std::move(name)) {}
  void Activate() override { Note("activate"); }
  void ActivateAlt() override { Note("alt"); }
  std::function<void()> onActivate;

 private:
  void Note(const std::string& what) {
    std::string entry = name_ + " " + what;
    if constexpr (std::is_base_of_v<qorCheckBox, Base>) entry += this->IsChecked() ? " checked" : " unchecked";
    if (log_) log_->push_back(entry);
    if (onActivate) onActivate();
  }
  Log* log_;
  std::string name_;
};

class ControlsTest : public world::WorldTest {
 protected:
  ControlsTest();

  /// A shown button of `plane` (the base plane when null) at (x, y).
  template <class T>
  T* Place(T* control, int32_t x, int32_t y, int32_t priority = 10, qorPlane* plane = nullptr) {
    control->SetPlane(plane ? plane : BasePlane());
    control->InitWithView(kButtonView, x, y, priority);
    control->Show();
    return control;
  }

  /// Mouse press and release at (x, y) with the left button.
  void Click(int32_t x, int32_t y, int32_t button = MOD_LEFT_BUTTON) {
    Mouse(MOUSE_DOWN, x, y, button);
    Mouse(MOUSE_UP, x, y, button);
  }

  Log log_;
};

}  // namespace controls_test
