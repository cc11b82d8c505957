#pragma once
// The three dialogs that move money between the house and a player: the
// out-of-money choice of a broke gambler ("Can't cover the minimum!"), the
// cashier's loan window ("Loans") and the machines' credit purchase ("Enter
// number of credits"). All three are modal planes opened by the room's
// launchers; the opening call returns at once and the buttons do the work,
// dispose the dialog and clear the room's pointer.

#include <cstdint>

#include "framework/controls/EditBox.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"

class Gambler;
class qorButtonGroup;
class qorRadioButton;
class qorText;
class qorView;

class OutOfMoneyButton : public qorButton {
 public:
  void Activate() override;
};

class OutOfMoneyDialog : public qorDialogBox {
 public:
  enum Choice : int32_t { kLoan = 0, kReset = 1, kSkip = 2 };
  static constexpr int32_t kChoices = 3;

  OutOfMoneyDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}
  ~OutOfMoneyDialog() override;
  void Build(Gambler* gambler);
  void Show();
  Gambler* GetGambler() const { return gambler_; }
  qorButtonGroup* GetGroup() const { return group_; }
  /// The radio of a choice; the loan radio is null when no loan is offered.
  qorRadioButton* GetRadio(int32_t choice) const { return choice >= 0 && choice < kChoices ? radios_[choice] : nullptr; }
  OutOfMoneyButton* GetOkButton() const { return ok_; }

 private:
  OutOfMoneyButton* ok_ = nullptr;
  qorButtonGroup* group_ = nullptr;
  qorRadioButton* radios_[kChoices] = {};
  Gambler* gambler_ = nullptr;
  qorText* heading_ = nullptr;
};

class CashierButton : public qorButton {
 public:
  enum Answer : int32_t { kAccept = 0, kCancel = 1 };
  explicit CashierButton(int32_t answer) : answer_(answer) {}
  void Activate() override;
  int32_t GetAnswer() const { return answer_; }

 private:
  int32_t answer_;
};

class CashierDialog : public qorDialogBox {
 public:
  static constexpr int32_t kNameLength = 16;

  CashierDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}
  ~CashierDialog() override;
  void Build();
  void Show();
  void AcceptLoan();
  void PayOffLoan();
  int32_t CanOffer() const { return offer_; }
  int32_t CanRepay() const { return repay_; }
  const char* GetPlayerName() const { return playerName_; }
  qorText* GetHeading() const { return heading_; }
  qorText* GetMessage() const { return message_; }
  /// 0 "I Accept" (null when neither a loan nor a repayment is possible), 1 "Cancel".
  CashierButton* GetButton(int32_t index) const { return index == 0 || index == 1 ? buttons_[index] : nullptr; }

 private:
  int32_t offer_ = 0;
  int32_t repay_ = 0;
  char playerName_[kNameLength] = {};
  qorText* heading_ = nullptr;
  qorText* message_ = nullptr;
  CashierButton* buttons_[2] = {};
};

class CreditDialogButton : public qorButton {
 public:
  enum Answer : int32_t { kOk = 0, kCancel = 1 };
  explicit CreditDialogButton(int32_t answer) : answer_(answer) {}
  void Activate() override;

 private:
  int32_t answer_;
};

/// Takes only digits and backspace; other characters are left unclaimed so
/// that Enter still reaches OK.
class CreditDialogEditBox : public EditBox {
 public:
  int32_t HandleEvent(qorEvent* event) override;
};

class CreditDialog : public qorDialogBox {
 public:
  static constexpr int32_t kMaxDigits = 9;

  CreditDialog(int32_t parent, int32_t modal) : qorDialogBox(parent, modal) {}
  ~CreditDialog() override;
  void Build();
  void Show();
  CreditDialogButton* GetButton(int32_t index) const { return index == 0 || index == 1 ? buttons_[index] : nullptr; }
  CreditDialogEditBox* GetEditBox() const { return edit_; }

  /// The count the field shows when the dialog opens (100 at start).
  static int32_t GetLastCreditCount();
  static void SetLastCreditCount(int32_t credits);

 private:
  CreditDialogButton* buttons_[2] = {};
  qorView* frame_ = nullptr;
  CreditDialogEditBox* edit_ = nullptr;
};
