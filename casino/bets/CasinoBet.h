#pragma once
// The money one player has on one betting spot: a stack of chips on the felt,
// an amount tag while the mouse rests on them, and the settlement of the stake
// into the player's bank and nets when the round is decided. Bets live in the
// grid of a bet area; the table games derive their own.

#include <cstdint>

#include "casino/Gambler.h"
#include "casino/money/Money.h"
#include "framework/qorFeature.h"

class BetGrid;
class BetTag;
class qorActor;

/// How a bet was decided.
enum BetResult : int32_t { kBetNone = -1, kBetLose = 0, kBetPush = 1, kBetWin = 2, kBetReturn = 3 };

/// The most one bet wins.
inline constexpr int32_t kMaxWinnings = kMaxWinDollars;

/// What a win of `amount` at numerator : denominator pays: each of dollars and
/// cents by the ratio, truncated toward zero, the dollars cut to kMaxWinnings.
Money WinningsFor(const Money& amount, int32_t numerator, int32_t denominator);

class CasinoBet : public qorFeature {
 public:
  static constexpr int32_t kChipPriority = 20;
  static constexpr int32_t kDefaultStackStepY = -4;
  /// The tag's shape and place.
  static constexpr int32_t kTagFont = 4;
  static constexpr int32_t kTagWidth = 65;
  static constexpr int32_t kWideTagWidth = 85;
  static constexpr int32_t kTagHeight = 15;
  static constexpr int32_t kTagPriority = 200;
  static constexpr int32_t kTagAbove = 15;

  explicit CasinoBet(BetGrid* area);
  /// Removes the chips, deletes the tag and leaves the area's grid.
  ~CasinoBet() override;

  int32_t HandleEvent(qorEvent* event) override;
  int32_t Contains(int32_t x, int32_t y) override;

  virtual void Clear();
  /// The new amount; zero or less takes the chips and tag away and the bet
  /// belongs to nobody, else it becomes the current gambler's with a chip sound.
  virtual void SetAmount(const Money* amount);
  virtual void AddAmount(const Money* delta);
  virtual void ShowChips();
  virtual void RemoveChips();
  virtual void ShowTag(const Money* amount);
  /// Settles the stake for the room's current gambler.
  virtual void Settle(int32_t result, bool removeChipsOnLoss);

  void SetAmountValue(int32_t dollars, int32_t cents);
  void GetAmount(Money* out) const { *out = amount_; }
  const Money& GetAmount() const { return amount_; }
  int32_t GetDollars() const { return amount_.dollars; }
  int8_t GetCents() const { return static_cast<int8_t>(amount_.cents); }
  int32_t GetBettorSeat() const { return bettorSeat_; }
  int32_t GetResult() const { return result_; }
  const Money& GetPreviousAmount() const { return previousAmount_; }
  void RememberAmount() { previousAmount_ = amount_; }
  int32_t GetTopChipIndex() const;
  qorActor* GetChip(int32_t index) const { return index >= 0 && index < kMaxStackChips ? chips_[index] : nullptr; }

  void SetChipView(int32_t view) { chipView_ = view; }
  int32_t GetChipView() const { return chipView_; }
  void SetChipPosition(int32_t x, int32_t y) {
    chipX_ = x;
    chipY_ = y;
  }
  void SetStackStep(int32_t dx, int32_t dy) {
    stackStepX_ = dx;
    stackStepY_ = dy;
  }
  void SetTagPosition(int32_t x, int32_t y) {
    tagX_ = x;
    tagY_ = y;
  }
  void SetPayout(int32_t numerator, int32_t denominator);
  double GetPayoutRatio() const { return static_cast<double>(payoutNumerator_) / payoutDenominator_; }
  void HideTag();
  BetTag* GetTag() const { return tag_; }
  BetGrid* GetArea() const { return area_; }
  /// The area is going away first.
  void ForgetArea() { area_ = nullptr; }

 protected:
  BetGrid* area_;
  qorActor* chips_[kMaxStackChips] = {};
  BetTag* tag_ = nullptr;
  int32_t chipX_ = 0;
  int32_t chipY_ = 0;
  int32_t stackStepX_ = 0;
  int32_t stackStepY_ = kDefaultStackStepY;
  int32_t tagX_ = 0;
  int32_t tagY_ = 0;
  Money amount_{};
  Money previousAmount_{};
  int32_t result_ = kBetPush;
  int32_t bettorSeat_ = -1;
  int32_t chipView_ = 0;
  int32_t payoutNumerator_ = 1;
  int32_t payoutDenominator_ = 1;
};
