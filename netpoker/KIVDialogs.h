#pragma once
// The four phase dialogs through which the person plays the networked table:
// the ante question, the make-play choice (check or call, open or raise, fold),
// the bet dialog with its chip buttons and the discard dialog. Each is made
// once by the room's phase panel and shown only by its own filling-in
// operation; a closing button hides the dialog, writes the room's answer slot
// of its phase and then tells the network client (online) or wakes the hand
// script (locally).

#include <array>
#include <cstdint>
#include <functional>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

namespace netpoker {

class KIVPokerPlayer;

/// The phases, which are also the room's answer slots.
inline constexpr int16_t kPhaseMakePlay = 1, kPhaseBet = 2, kPhaseDiscard = 3, kPhaseAnte = 4;
/// Answers of the make-play, bet and ante dialogs.
inline constexpr int16_t kAnswerCheckCall = 1, kAnswerOpenRaise = 2, kAnswerFold = 3;
inline constexpr int16_t kAnswerAccepted = 30001, kAnswerCancelled = 30002;
inline constexpr int16_t kAnswerAnte = 1, kAnswerSitOut = 2;
inline constexpr int16_t kAnswerPending = -1;

/// The dialogs' sound of coming up (while a network session exists).
void PlayDialogSound();

/// A dialog button whose clicks (or keys) run the actions it is given.
class KIVDialogButton : public qorButton {
 public:
  using Action = std::function<void()>;
  explicit KIVDialogButton(Action activate, Action activateAlt = nullptr)
      : activate_(std::move(activate)), activateAlt_(std::move(activateAlt)) {}
  void Activate() override {
    if (activate_) activate_();
  }
  void ActivateAlt() override {
    if (activateAlt_) activateAlt_();
  }

 private:
  Action activate_, activateAlt_;
};

/// The base of the table's dialogs: non-modal, with the answered flag.
class KIVPokerDialogBox : public qorDialogBox {
 public:
  explicit KIVPokerDialogBox(int32_t modal = 0) : qorDialogBox(0, modal) {}
  uint32_t IsAnswered() const { return answered_; }

 protected:
  /// A button of the house's look (view 1003, fonts 35, 36, 51), hidden; the
  /// button Space also presses takes cels 4-7.
  KIVDialogButton* MakeButton(const char* label, int32_t x, int32_t y, char key, char secondKey, bool spaceButton,
                              KIVDialogButton::Action action);
  qorText* MakeText(const char* text, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h, int32_t justify);
  /// Hides the dialog, marks it answered and writes the room's slot.
  void Answer(int16_t slot, int16_t answer);
  uint32_t answered_ = 0;
};

class KIVAnteDialog : public KIVPokerDialogBox {
 public:
  void Init();
  void Open();
  KIVDialogButton* AnteButton() const { return ante_; }
  KIVDialogButton* SitOutButton() const { return sitOut_; }

 private:
  void Choose(int16_t answer);
  KIVDialogButton* ante_ = nullptr;
  KIVDialogButton* sitOut_ = nullptr;
};

class KIVMakePlayDialog : public KIVPokerDialogBox {
 public:
  void Init();
  void Setup(int32_t bank, int32_t callUnits, uint32_t raiseAllowed, uint32_t nothingToCall, int32_t raiseAmount,
             uint32_t raiseWording, uint32_t openBarred, int32_t ignored, int32_t minRaise, int32_t maxRaise);
  void HideControls();
  KIVDialogButton* CheckCallButton() const { return buttons_[0]; }
  KIVDialogButton* RaiseOpenButton() const { return buttons_[1]; }
  KIVDialogButton* FoldButton() const { return buttons_[2]; }
  /// The button of a menu command 501..503, null for any other.
  KIVDialogButton* ButtonOfCommand(int32_t command) const;
  qorText* BankText() const { return bankText_; }
  qorText* CallText() const { return callText_; }
  qorText* CallLabel() const { return callLabel_; }
  int32_t GetMinRaise() const { return minRaise_; }
  int32_t GetMaxRaise() const { return maxRaise_; }

 private:
  void Press(int16_t answer);
  std::array<KIVDialogButton*, 3> buttons_{};
  int32_t minRaise_ = 0, maxRaise_ = 0;
  qorText* bankText_ = nullptr;
  qorText* callText_ = nullptr;
  qorText* bankLabel_ = nullptr;
  qorText* callLabel_ = nullptr;
};

class KIVBetDialog;
/// A chip of the bet dialog: a click adds its value within the limits, a
/// right click takes one away.
class KIVChipButton : public qorButton {
 public:
  KIVChipButton(int32_t value, KIVBetDialog* dialog) : value_(value), dialog_(dialog) {}
  void Activate() override;
  void ActivateAlt() override;
  int32_t GetValue() const { return value_; }

 private:
  int32_t value_;
  KIVBetDialog* dialog_;
};

class KIVBetDialog : public KIVPokerDialogBox {
 public:
  static constexpr int32_t kChips = 8;
  explicit KIVBetDialog(int32_t modal = 0) : KIVPokerDialogBox(modal) {}
  void Init();
  void SetBetMode();
  void SetRaiseMode();
  void Open(int32_t available, int32_t minimum, int32_t maximum, int32_t preset);
  int32_t GetAmount() const { return amount_; }
  int32_t GetMoneyLeft() const { return moneyLeft_; }
  int32_t GetMinimum() const { return minimum_; }
  int32_t GetMaximum() const { return maximum_; }
  /// A chip of this value added within the minimum, the maximum and the money
  /// left, or taken away (the amount drops to 0 below the minimum).
  void AddChip(int32_t value);
  void RemoveChip(int32_t value);
  void Clear();
  void UpdateAmountText();
  void UpdateMoneyLeftText();
  void ShowAmountTexts();
  KIVDialogButton* OkButton() const { return ok_; }
  KIVDialogButton* CancelButton() const { return cancel_; }
  KIVDialogButton* ClearButton() const { return clear_; }
  KIVChipButton* Chip(int32_t i) const { return i >= 0 && i < kChips ? chips_[static_cast<size_t>(i)] : nullptr; }
  qorText* AmountText() const { return amountText_; }
  qorText* MoneyLeftText() const { return moneyLeftText_; }
  qorText* ModeLabel() const { return modeLabel_; }

 private:
  void Accept();
  void Cancel();
  qorText* amountText_ = nullptr;
  qorText* moneyLeftText_ = nullptr;
  qorText* modeLabel_ = nullptr;
  qorText* bankLabel_ = nullptr;
  int32_t amount_ = 0, moneyLeft_ = 0;
  KIVDialogButton* ok_ = nullptr;
  int32_t minimum_ = 0, maximum_ = 0;
  KIVDialogButton* cancel_ = nullptr;
  KIVDialogButton* clear_ = nullptr;
  std::array<KIVChipButton*, kChips> chips_{};
};

class KIVDiscardDialog : public KIVPokerDialogBox {
 public:
  static constexpr int32_t kCards = 5;
  void Init();
  /// The player's five cards as buttons, every one held (or as preselected),
  /// at most `maximum` to be marked.
  void ShowCards(const KIVPokerPlayer* player, int32_t maximum, const uint32_t* preselection);
  void HideControls();
  /// A click on card button i (0..4; button i shows hand card 4 - i).
  void Toggle(int32_t i);
  KIVDialogButton* OkButton() const { return ok_; }
  KIVDialogButton* CardButton(int32_t i) const { return i >= 0 && i < kCards ? cards_[static_cast<size_t>(i)] : nullptr; }
  qorText* Caption(int32_t i) const { return i >= 0 && i < kCards ? captions_[static_cast<size_t>(i)] : nullptr; }
  qorView* Mark(int32_t i) const { return i >= 0 && i < kCards ? marks_[static_cast<size_t>(i)] : nullptr; }
  int32_t GetMarkedCount() const { return marked_; }

 private:
  void Accept();
  KIVDialogButton* ok_ = nullptr;
  std::array<KIVDialogButton*, kCards> cards_{};
  std::array<qorText*, kCards> captions_{};
  std::array<qorView*, kCards> marks_{};
  int32_t maximum_ = 0;
  int32_t marked_ = 0;
};

}  // namespace netpoker
