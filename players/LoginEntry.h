#pragma once
// The new player's entries in the sign-in dialog: the name box, the bank box
// with its key filter, and the two starting-bankroll radios.

#include <cstdint>

#include "framework/controls/EditBox.h"
#include "framework/controls/qorCheckBox.h"

class qorText;

namespace players {

class LoginDialog;

/// The name box; typing moves the dialog between a listed player and a new one.
class LoginNameEditBox : public EditBox {
 public:
  static constexpr int32_t kMaxLength = 14;
  LoginNameEditBox(LoginDialog* dialog, qorText* label) : dialog_(dialog), label_(label) {}
  int32_t HandleEvent(qorEvent* event) override;
  /// Focus, and the label reads "Enter Name:".
  void GainFocusLabelled();
  /// No focus, and the label reads "Name:".
  void LoseFocusLabelled();

 private:
  LoginDialog* dialog_;
  qorText* label_;
};

/// The bank box: digits only, and amounts typed from left to right stay under
/// $5,000 (or, in the long entry mode, at most the largest bank the casino keeps).
class BankEditBox : public EditBox {
 public:
  static constexpr int32_t kNormalLength = 4;
  static constexpr int32_t kLongLength = 10;
  /// A value from 500 to 999 takes no further digit in normal mode.
  static constexpr int32_t kRefusedFrom = 500;
  static constexpr int32_t kRefusedTo = 999;
  explicit BankEditBox(LoginDialog* dialog) : dialog_(dialog) {}
  int32_t HandleEvent(qorEvent* event) override;
  /// Whether a key character may be typed now (Backspace always may).
  bool AcceptsKey(uint8_t key);

 private:
  LoginDialog* dialog_;
};

/// The long bank entry mode: switched by the bank box's hidden gesture, kept for
/// the rest of the run.
bool IsLongBankEntry();
void SetLongBankEntry(bool on);

/// "$5,000 (default)" (value 0) and "Other (under $5,000)" (value 1).
class BankRadioButton : public qorRadioButton {
 public:
  static constexpr int32_t kDefault = 0;
  static constexpr int32_t kOther = 1;
  BankRadioButton(LoginDialog* dialog, int32_t value) : qorRadioButton(value, 0), dialog_(dialog) {}
  void Activate() override;

 private:
  LoginDialog* dialog_;
};

/// True when an Shift+Ctrl+Alt left press inside `feature`'s box.
bool IsHiddenGesture(const qorEvent* event);

}  // namespace players
