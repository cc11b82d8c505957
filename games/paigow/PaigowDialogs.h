#pragma once
// The table's one small dialog, "Continue" and "Don't ask me again": after the
// person has chosen two cards ("Low Hand Choice", Continue takes the split)
// and at the end of a round ("Next Hand", or "Tournament Over" once a
// tournament is decided; Continue starts the next round). The box turns the
// question it was shown for off. The dialog owns its button and check box.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"

class PaigowDonePlaying : public qorButton {
 public:
  void Activate() override;
};

class PaigowDoneDialog : public qorDialogBox {
 public:
  PaigowDoneDialog() : qorDialogBox(0, 0) {}
  /// 0 the low-hand question, 1 the end of a round.
  void Build(int32_t which);
  void Open();
  int32_t Which() const { return which_; }
  bool DontAskAgain() const { return dontAsk_ && dontAsk_->IsChecked(); }
  PaigowDonePlaying* GetButton() const { return button_; }
  qorCheckBox* GetCheckBox() const { return dontAsk_; }

 private:
  PaigowDonePlaying* button_ = nullptr;
  qorCheckBox* dontAsk_ = nullptr;
  int32_t which_ = 0;
};
