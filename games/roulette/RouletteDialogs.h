#pragma once
// The two small dialogs of the roulette table: "Finished Betting", up during a
// person's betting turn, whose button ends the turn ("Spin" for the last person
// in the turn order, "Done" for any other); and "Finished Reviewing", which holds
// the table after the check of the bets until its button is pressed. Each
// owns the controls it makes.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"

class qorText;

class RoulDonePlaying : public qorButton {
 public:
  void Activate() override;
};

class RoulDoneDialog : public qorDialogBox {
 public:
  explicit RoulDoneDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  void Build();
  /// Shows the dialog with the button's label for the current seat.
  void Open();
  /// Online: "Done" over the spin timer's countdown from `seconds`.
  void OpenOnline(int32_t seconds);
  void Close();
  /// Online, while shown: the countdown, pressing "Done" itself at 0.
  void Step() override;
  RoulDonePlaying* GetButton() const { return button_; }
  qorText* GetTimerText() const { return timer_; }

 private:
  void ShowTimer(int32_t seconds);

  RoulDonePlaying* button_ = nullptr;
  qorText* timer_ = nullptr;
};

class RoulContinueButton : public qorButton {
 public:
  void Activate() override;
};

class RoulContinueDialog : public qorDialogBox {
 public:
  explicit RoulContinueDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  ~RoulContinueDialog() override;
  void Build();
  void Open();
  RoulContinueButton* GetButton() const { return button_; }
  qorCheckBox* GetCheckBox() const { return dontAsk_; }

 private:
  RoulContinueButton* button_ = nullptr;
  qorCheckBox* dontAsk_ = nullptr;
};
