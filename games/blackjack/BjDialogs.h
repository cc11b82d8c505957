#pragma once
// The blackjack table's dialogs and controls: the "Actions" dialog with its
// five buttons and hint frame, the flick pad that reads hand signals made with
// the mouse, the insurance question, the end-of-hand pause and the card count.
// Each dialog owns the controls it makes (its list goes before its plane);
// the controller keeps the dialogs.

#include <cstdint>
#include <memory>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorFeature.h"
#include "games/blackjack/BlackjackResources.h"

class qorText;
class qorView;

/// One action button; its index in the dialog is its action code.
class ActionButton : public qorButton {
 public:
  static constexpr int32_t kHintDx = bj::kHintShiftX;
  static constexpr int32_t kHintDy = bj::kHintShiftY;
  static constexpr uint8_t kHintOpacity = 100;
  explicit ActionButton(int32_t code);
  ~ActionButton() override;
  void Init() override;
  void SetPriority(int32_t priority) override;
  void SetPosition(int32_t x, int32_t y) override;
  void Activate() override;
  void ShowHighlight();
  void HideHighlight();
  int32_t GetCode() const { return code_; }
  qorView* GetHighlight() const { return highlight_.get(); }

 private:
  int16_t code_;
  /// The hint frame over the button, made with it and gone with it.
  std::unique_ptr<qorView> highlight_;
};

class ActionDialog : public qorDialogBox {
 public:
  static constexpr int32_t kButtons = 5;
  explicit ActionDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  void Build();
  /// Shows the dialog for the current player with the open actions enabled.
  void Open();
  void Close();
  int32_t HandleEvent(qorEvent* event) override;
  ActionButton* GetButton(int32_t code) const { return code >= 0 && code < kButtons ? buttons_[code] : nullptr; }

 private:
  ActionButton* buttons_[kButtons] = {};
};

/// The invisible full-screen area of the hand signals: a left drag sideways
/// stands, downwards hits; a right drag sideways splits, downwards doubles.
class FlickPad : public qorFeature {
 public:
  static constexpr int32_t kMinimumMove = 50;
  FlickPad();
  int32_t HandleEvent(qorEvent* event) override;
  void EvaluateGesture();
  /// The action a finished gesture asks for (-1 none), before the tests of
  /// what the hand allows.
  static int32_t GestureAction(int32_t mask, int32_t startX, int32_t startY, int32_t endX, int32_t endY);

 private:
  bool tracking_ = false;
  int32_t startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
  int32_t mask_ = 0;
};

class BjInsuranceButton : public qorButton {
 public:
  explicit BjInsuranceButton(int16_t code) : code_(code) {}
  void Activate() override;

 private:
  int16_t code_;
};

class BjInsuranceDialog : public qorDialogBox {
 public:
  explicit BjInsuranceDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  void Build();
  void Open();
  void ShowHint();
  bool hintShown = false;
  BjInsuranceButton* GetYes() const { return yes_; }
  BjInsuranceButton* GetNo() const { return no_; }
  qorView* GetHint() const { return hint_; }

 private:
  qorText* question_ = nullptr;
  BjInsuranceButton* yes_ = nullptr;
  BjInsuranceButton* no_ = nullptr;
  qorView* hint_ = nullptr;
};

class BjDonePlaying : public qorButton {
 public:
  void Activate() override;
};

class BjDoneDialog : public qorDialogBox {
 public:
  explicit BjDoneDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  void Build();
  void Open();
  bool DontAskAgain() const;
  BjDonePlaying* GetContinue() const { return continue_; }
  qorCheckBox* GetCheckBox() const { return dontAsk_; }

 private:
  BjDonePlaying* continue_ = nullptr;
  qorCheckBox* dontAsk_ = nullptr;
};

class BjCardCountCancelButton : public qorButton {
 public:
  void Activate() override;
};

class BjCardCountDialog : public qorDialogBox {
 public:
  static constexpr int32_t kRows = 4;
  explicit BjCardCountDialog(int32_t modal = 0) : qorDialogBox(0, modal) {}
  void Build();
  void Refresh();
  void Open();
  qorText* GetRow(int32_t i) const { return i >= 0 && i < kRows ? rows_[i] : nullptr; }
  BjCardCountCancelButton* GetClose() const { return close_; }

 private:
  qorText* rows_[kRows] = {};
  BjCardCountCancelButton* close_ = nullptr;
};

/// The four lines of the card-count dialog for a count.
void CardCountLines(int32_t running, int32_t trueCount, int32_t acesLeft, int32_t aceVerdict, char rows[4][48]);
