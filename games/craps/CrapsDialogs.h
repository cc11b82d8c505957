#pragma once
// The craps table's three dialogs: "Finished Betting" with its Done button,
// "Finished Reviewing" with Continue after each payout, and "Select a pair of
// dice", in which the shooter picks two of six dice before his first roll. The
// controller keeps them, each owns the controls it makes; the room script
// waits while one is up.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

class CrapsDonePlaying : public qorButton {
 public:
  void Activate() override;
};

class CrapsDoneDialog : public qorDialogBox {
 public:
  CrapsDoneDialog() : qorDialogBox(0, 0) {}
  void Build();
  void Open();
  /// Online: the roll timer reads "Roll Timer: %ld" with the seconds left.
  void SetTimerText(int32_t seconds);
  /// Online the step counts the roll timer down.
  void Step() override;
  CrapsDonePlaying* GetButton() const { return done_; }
  qorText* GetTimerText() const { return timer_; }

 private:
  CrapsDonePlaying* done_ = nullptr;
  qorText* timer_ = nullptr;
};

class CrapsContinueButton : public qorButton {
 public:
  void Activate() override;
};

class CrapsContinueDialog : public qorDialogBox {
 public:
  CrapsContinueDialog() : qorDialogBox(0, 0) {}
  void Build();
  void Open();
  bool DontAskAgain() const { return dontAsk_ && dontAsk_->IsChecked(); }
  CrapsContinueButton* GetButton() const { return continue_; }
  qorCheckBox* GetCheckBox() const { return dontAsk_; }

 private:
  CrapsContinueButton* continue_ = nullptr;
  qorCheckBox* dontAsk_ = nullptr;
};

class CrapsDiceButton : public qorButton {
 public:
  void Activate() override;
};

/// One of the six dice of the dice dialog: a click takes it.
class CrapsDialogDice : public qorView {
 public:
  int32_t HandleEvent(qorEvent* event) override;
};

class CrapsDiceDialog : public qorDialogBox {
 public:
  static constexpr int32_t kDice = 6;
  CrapsDiceDialog();
  void Build();
  void Open();
  bool DontAskAgain() const { return dontAsk_ && dontAsk_->IsChecked(); }
  CrapsDiceButton* GetButton() const { return ok_; }
  CrapsDialogDice* GetDie(int32_t i) const { return dice_[i]; }

 private:
  CrapsDiceButton* ok_ = nullptr;
  CrapsDialogDice* dice_[kDice] = {};
  qorCheckBox* dontAsk_ = nullptr;
};
