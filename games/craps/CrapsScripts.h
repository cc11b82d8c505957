#pragma once
// The craps room's scripts and moving pieces: the room script that runs the
// table state by state, the dice script that tumbles both dice to rest, the
// stickman's sweep, and the shooter's hand that a person shakes and throws.

#include <cstdint>

#include "framework/qorProp.h"
#include "framework/qorScript.h"

/// The states of the table.
enum CrapsState : int32_t {
  CRAPS_SETUP = 0,
  CRAPS_CHOOSE_ROLLER = 1,
  CRAPS_BANTER = 2,
  CRAPS_PLACE_BETS = 3,
  CRAPS_CHOOSE_DICE = 4,
  CRAPS_DICE_OUT = 5,
  CRAPS_ROLL_DICE = 6,
  CRAPS_STICKMAN_CALL_ROLL = 7,
  CRAPS_STICKMAN_ODDS_RETURNED = 8,
  CRAPS_STICKMAN_WINNERS = 9,
  CRAPS_CHECK_BETS = 10,
  CRAPS_AFTER_PAYOUT = 11,
  CRAPS_SWEEP_LOSING_BETS = 12,
  CRAPS_END_SWEEP_LOSING_BETS = 13,
  CRAPS_SWEEP_WINNING_BETS = 14,
  CRAPS_END_SWEEP_WINNING_BETS = 15,
  CRAPS_SWEEP_COME_BETS = 16,
  CRAPS_END_SWEEP_COME_BETS = 17,
  CRAPS_FLIP_PLAQUES = 18,
  CRAPS_BEFORE_NEXT_ROUND = 19,
  CRAPS_AFTER_TOURNAMENT = 20,
  CRAPS_VELK_ROLLDONE = 21,
  CRAPS_VELK_PLAQUEFLIPSDONE = 22,
  CRAPS_VELK_CHIPSDONE = 23,
};
inline constexpr int32_t kCrapsStateCount = 24;
extern const char* const kCrapsStateNames[kCrapsStateCount];

class CrapsRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  void WakeAfter(int32_t ticks) override;
  void SetNextState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
  const char* CurrentStateName() const;
};

/// Both dice tumble from the hand (or the end rail) to rest on the rolled faces.
class RollingDiceScript : public qorScript {
 public:
  static constexpr int32_t kTicksPerCel = 3;
  void EnterState(int32_t state) override;

 private:
  int16_t cel_ = 0;
};

/// The stickman's hook draws the losing chips off; at the clearing cel the
/// lost areas empty.
class CrapsChipSweepScript : public qorScript {
 public:
  static constexpr int32_t kTicksPerCel = 5;
  void EnterState(int32_t state) override;

 private:
  int16_t cel_ = 0;
};

/// The shooter's hand: a click throws; holding the button shakes the dice by
/// the mouse's x; five idle seconds bring the instructions once.
class CrapsHand : public qorProp {
 public:
  static constexpr int32_t kWarningSeconds = 5;
  static constexpr int32_t kThrowTicksPerCel = 2;
  int32_t HandleEvent(qorEvent* event) override;
  void Show() override;
  void Hide() override;
  void Step() override;
  /// The menu's "Roll" and the key "r".
  void Roll();
  void Throw();
  bool IsThrown() const { return thrown_; }
  bool IsPressed() const { return pressed_; }
  /// The shaking cel for a mouse x (the cel stays at 180 and beyond: -1).
  static int32_t ShakeCel(int32_t x);

 private:
  int32_t countdown_ = kWarningSeconds;
  uint32_t lastSecond_ = 0;
  bool pressed_ = false;
  bool warned_ = false;
  bool thrown_ = false;
  bool throwing_ = false;
  int32_t throwTicks_ = 0;
};
