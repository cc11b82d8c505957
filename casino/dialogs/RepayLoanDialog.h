#pragma once
// "Loans": tells a player who did well at the tables that the casino has
// taken its loan back. "Agreed." is the only answer.

#include <cstdint>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"

class qorText;

class RepayLoanButton : public qorButton {
 public:
  void Activate() override;
};

class RepayLoanDialog : public qorDialogBox {
 public:
  static constexpr int32_t kNameLength = 16;

  RepayLoanDialog(int32_t parent, int32_t modal);
  ~RepayLoanDialog() override;

  /// Title, heading with the name, body and button.
  void Build(const char* playerName);
  /// Shows everything and blocks until the button closes it.
  void Run();
  void SetDone() { done_ = 1; }
  int32_t IsDone() const { return done_; }
  qorText* GetHeading() const { return heading_; }
  qorText* GetBody() const { return body_; }
  RepayLoanButton* GetButton() const { return button_; }

 private:
  char playerName_[kNameLength] = {};
  qorText* heading_ = nullptr;
  qorText* body_ = nullptr;
  RepayLoanButton* button_ = nullptr;
  int32_t done_ = 0;
};
