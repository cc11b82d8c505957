#pragma once
// The hall of fame: the fifteen names of "gne.bin" in three columns over the
// hall's picture while a fanfare loops. It blocks its caller until the player
// presses a mouse button or Esc.

#include <cstdint>

#include "framework/controls/qorDialogBox.h"

class qorText;

class HOFDialog : public qorDialogBox {
 public:
  static constexpr int32_t kNames = 15;

  HOFDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}
  ~HOFDialog() override;
  /// Reads the file and makes the fifteen texts.
  void Build();
  /// Shows the names and waits until the dialog is dismissed.
  void Show();
  int32_t HandleEvent(qorEvent* event) override;
  qorText* GetName(int32_t slot) const { return slot >= 0 && slot < kNames ? names_[slot] : nullptr; }
  int32_t IsClosed() const { return closed_; }

 private:
  qorText* names_[kNames] = {};
  int32_t closed_ = 0;
};
