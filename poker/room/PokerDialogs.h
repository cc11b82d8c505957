#pragma once
// The poker table's dialogs, each a window owning its controls: the base
// (placement on the play area, the optional OK row, the answer the scripts
// read), the deal prompt between hands, the play dialog of the human's betting
// decisions and the discard dialog of the draw. The choices they show and
// answer are the table's own (poker/game: BettingChoice, DiscardChoice); the
// dialogs draw them and pass the clicks, hot keys and menu commands on.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "poker/game/BettingChoice.h"
#include "poker/game/DrawHints.h"
#include "poker/game/PokerGame.h"

class PokerViewGroup;

/// The OK row's button.
class PokerOkButton : public qorButton {
 public:
  explicit PokerOkButton(PokerViewGroup* owner) : owner_(owner) {}
  void Activate() override;

 private:
  PokerViewGroup* owner_;
};

/// The base of the table's dialogs: non-modal, built once, shown and hidden
/// for every use.
class PokerViewGroup : public qorDialogBox {
 public:
  static constexpr int32_t kLabelFont = 35, kLabelHighlightFont = 36, kLabelDisabledFont = 51;
  static constexpr int32_t kItemPriority = 10;
  PokerViewGroup() : qorDialogBox(0, 0) {}
  /// Top-left corner at (x, y) of the 640 x 480 play area.
  void PlaceAt(int32_t x, int32_t y);
  /// Style 1 makes the OK row (Enter and space press it); 0 nothing.
  void AddButtons(int32_t style);
  /// Puts a control, text or view into the dialog at priority 10, shown or not.
  void AddItem(qorFeature* item, bool shown);
  int32_t GetAnswer() const { return answer_; }
  void SetAnswer(int32_t answer) { answer_ = answer; }
  /// OK: the answer 32700, the dialog hidden.
  virtual void OnOK();
  PokerOkButton* GetOkButton() const { return ok_; }

 private:
  PokerOkButton* ok_ = nullptr;
  int32_t answer_ = poker::kAnswerNone;
};

class PokerDealDialog;
class PokerDealButton : public qorButton {
 public:
  explicit PokerDealButton(PokerDealDialog* owner) : owner_(owner) {}
  void Activate() override;

 private:
  PokerDealDialog* owner_;
};

/// "Deal" and the table's fixed bets; the button starts the next hand through
/// the room.
class PokerDealDialog : public PokerViewGroup {
 public:
  void Build();
  /// Sets the game's betting amounts from the table minimum, writes them and shows.
  void Open(poker::PokerGame& game, int32_t minimum);
  void SetLimitsText(const char* text);
  /// What the Deal button does (the room's start of a hand).
  void SetOnDeal(std::function<void()> onDeal) { onDeal_ = std::move(onDeal); }
  void Deal();
  PokerDealButton* GetDealButton() const { return deal_; }
  qorText* GetLimitsText() const { return limits_; }

 private:
  PokerDealButton* deal_ = nullptr;
  qorText* limits_ = nullptr;
  std::function<void()> onDeal_;
};

class PokerPlayDialog;
/// One of the three betting buttons (1 check/call, 2 open/raise, 3 fold).
class PokerBettingButton : public qorButton {
 public:
  PokerBettingButton(PokerPlayDialog* owner, int32_t answer) : owner_(owner), answer_(answer) {}
  void Activate() override;
  int32_t Answer() const { return answer_; }

 private:
  PokerPlayDialog* owner_;
  int32_t answer_;
};

/// The human's betting decision.
class PokerPlayDialog : public PokerViewGroup {
 public:
  void Build();
  /// Shows the choice (already set up) with its labels, amounts and the frame
  /// round the suggested button; the title names the pot.
  void Open(poker::BettingChoice& choice, const std::string& potText);
  /// A button (or its menu command): the choice answers and the dialog hides.
  /// False when the button is disabled or nothing is open.
  bool Press(int32_t button);
  /// The hint: the highlight over the suggested button (nothing without one).
  void ShowHint();
  void Close();
  poker::BettingChoice* GetChoice() const { return choice_; }
  PokerBettingButton* GetButton(int32_t button) const;
  qorText* GetCallText() const { return callText_; }
  qorText* GetRaiseText() const { return raiseText_; }
  qorView* GetHintHighlight() const { return hint_; }
  qorView* GetSuggestionFrame() const { return frame_; }

 private:
  std::array<PokerBettingButton*, 3> buttons_{};
  qorText* callText_ = nullptr;
  qorText* raiseText_ = nullptr;
  qorView* frame_ = nullptr;
  qorView* hint_ = nullptr;
  poker::BettingChoice* choice_ = nullptr;
};

class PokerDiscardDialog;
/// Card button k (1..5): shows hand position 5 - k and toggles its mark.
class PokerCardButton : public qorButton {
 public:
  PokerCardButton(PokerDiscardDialog* owner, int32_t index) : owner_(owner), index_(index) {}
  void Activate() override;
  int32_t Index() const { return index_; }

 private:
  PokerDiscardDialog* owner_;
  int32_t index_;
};

/// The human's discards in the draw.
class PokerDiscardDialog : public PokerViewGroup {
 public:
  void Build();
  /// Shows the hand of `player` unmarked; the choice keeps the marks.
  void Open(poker::DiscardChoice& choice, const poker::PokerPlayer& player);
  /// Card button k (1..5) clicked.
  void Toggle(int32_t button);
  /// The hint: the suggested cards marked, the others held.
  void ShowHint();
  void OnOK() override;
  void SetOnOk(std::function<void()> onOk) { onOk_ = std::move(onOk); }
  /// The labels and X marks as the choice stands.
  void Refresh();
  poker::DiscardChoice* GetChoice() const { return choice_; }
  PokerCardButton* GetCardButton(int32_t button) const { return cards_[button - 1]; }
  qorText* GetLabel(int32_t button) const { return labels_[button - 1]; }
  qorView* GetMark(int32_t button) const { return marks_[button - 1]; }

 private:
  std::array<PokerCardButton*, poker::kDiscardButtons> cards_{};
  std::array<qorText*, poker::kDiscardButtons> labels_{};
  std::array<qorView*, poker::kDiscardButtons> marks_{};
  poker::DiscardChoice* choice_ = nullptr;
  std::function<void()> onOk_;
};
