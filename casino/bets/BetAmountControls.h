#pragma once
// The chip buttons in the bottom right corner of every table and machine room:
// four chips that add their value to the chosen bet (left click) or take it
// off (right click), two arrows that shift the chips along a ladder of values
// so that high rollers get large chips, and an "Erase Bet" button.

#include <cstdint>

#include "casino/money/Money.h"
#include "framework/controls/qorButton.h"

class BetTag;
class Gambler;

/// The chip values the buttons step through, in dollars.
inline constexpr int32_t kChipLadderSize = 18;
inline constexpr double kChipLadder[kChipLadderSize] = {0.25,   1,     5,      10,     25,      50,
                                                        100,    500,   1000,   5000,   10000,   25000,
                                                        50000,  100000, 500000, 1000000, 10000000, 100000000};
/// The chip button picture of each rung of the ladder.
int32_t ChipButtonView(double value);
/// The rung of a value, or -1 when it is not on the ladder.
int32_t ChipLadderIndex(double value);

/// A chip button: its value in dollars (0.25 is a quarter).
class CasinoChipButton : public qorButton {
 public:
  static constexpr int32_t kRepeatDelay = 60;
  static constexpr int32_t kRepeatInterval = 6;

  explicit CasinoChipButton(double value);
  /// Adds the value to the chosen bet.
  void Activate() override;
  /// Takes the value off the chosen bet.
  void ActivateAlt() override;
  /// One rung down (0) or up (1), with the new value's picture.
  void SetValueIndex(int32_t direction);
  int32_t GetChipView() const { return ChipButtonView(value_); }
  double GetValue() const { return value_; }
  /// Changes the current gambler's chosen bet by `delta` within the table's
  /// limit and the bank.
  static void AdjustBet(const Money* delta);

 private:
  double value_;
};

/// The "Erase Bet" button, with its hint while the mouse is over it.
class ClearCurrentBetButton : public qorButton {
 public:
  static constexpr int32_t kHintFont = 37;
  static constexpr int32_t kHintWidth = 50;
  static constexpr int32_t kHintHeight = 15;
  static constexpr int32_t kHintPriority = 2000;

  ClearCurrentBetButton();
  ~ClearCurrentBetButton() override;
  int32_t HandleEvent(qorEvent* event) override;
  void Activate() override;
  BetTag* GetHint() const { return hint_; }

 private:
  BetTag* hint_ = nullptr;
};

/// An arrow that shifts the chips down (0) or up (1) the ladder.
class ChipButtonCycleButton : public qorButton {
 public:
  explicit ChipButtonCycleButton(int32_t direction);
  void Activate() override;
  int32_t GetDirection() const { return direction_; }

 private:
  int32_t direction_;
};

class BetAmountControls : public qorObject {
 public:
  static constexpr int32_t kChipButtons = 4;
  static constexpr int32_t kChipPriority = 100;
  static constexpr int32_t kArrowPriority = 50;
  static constexpr int32_t kEraseX = 409;
  static constexpr int32_t kEraseY = 454;
  /// No limit until the first gambler is fitted.
  static constexpr int32_t kNoLimit = 2147483647;

  BetAmountControls() = default;
  ~BetAmountControls() override;

  /// Makes and places the buttons; existing ones are only shown again.
  void Build();
  /// Enables the chips and the erase button and fits them to a person's bank.
  void Enable();
  void Disable();
  /// Fits the chips to the gambler's bank.
  void UpdateForGambler(Gambler* gambler);
  void UpdateCycleButtons();
  /// Every chip one rung down (0) or up (1).
  void ShiftChipValues(int32_t direction);
  /// The current person's chosen bet back to zero.
  void ClearCurrentBet();
  /// For a room where the chosen bet counts for nothing (the machines, whose
  /// coins are bet with their own buttons): every control stays disabled and
  /// greyed from now on, the chips in a row with their top at `top` from
  /// `left`, `spacing` apart (they may overlap), and the arrows beside the
  /// last, clear of the machine's controls.
  void ShowInactiveRow(int32_t left, int32_t top, int32_t spacing);
  bool IsInactive() const { return inactive_; }
  /// A chip button's disc is this wide (its picture has a shadow beyond).
  static constexpr int32_t kChipDiscWidth = 40;

  CasinoChipButton* GetChipButton(int32_t i) const { return i >= 0 && i < kChipButtons ? chipButtons_[i] : nullptr; }
  ChipButtonCycleButton* GetCycleButton(int32_t direction) const { return cycleButtons_[direction ? 1 : 0]; }
  ClearCurrentBetButton* GetClearButton() const { return clearButton_; }
  int32_t GetTopLimit() const { return topLimit_; }

 private:
  CasinoChipButton* chipButtons_[kChipButtons] = {};
  ChipButtonCycleButton* cycleButtons_[2] = {};
  ClearCurrentBetButton* clearButton_ = nullptr;
  int32_t topLimit_ = kNoLimit;
  bool inactive_ = false;
};
