#pragma once
// The blackjack room's scripts: the room script that runs a round state by
// state, and the dealing scripts that deal the first cards and each hit with
// the dealer's arm (or at once when animations are off or the play is fast).

#include <cstdint>

#include "framework/qorScript.h"

/// The states of a round.
enum BjState : int32_t {
  kStateOpenTable = 0,
  kStateGreeting = 1,
  kStateNextTurn = 2,
  kStateBetting = 3,
  kStateDeal = 4,
  kStateAfterDeal = 5,
  kStateOfferInsurance = 6,
  kStateResolveInsurance = 7,
  kStateBeginTurn = 8,
  kStateActionAnim = 9,
  kStateApplyAction = 10,
  kStateActionResponse = 11,
  kStateAfterAction = 12,
  kStateRevealDealer = 13,
  kStatePlayDealer = 14,
  kStateSettleSeat = 15,
  kStateRemark = 16,
  kStateEndOfRound = 17,
  kStateNextRound = 18,
};

class BjRoomScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
  void SetNextState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// The initial deal: two cards to every seat in the round and to the dealer.
class BjDealScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int16_t seat_ = 0;
};

/// One card to the current player's current sub-hand (a hit, a double's card,
/// each half of a split, the dealer's draws).
class BjHitScript : public qorScript {
 public:
  explicit BjHitScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;
};

/// The dealer reaches to the shoe: kind 1 before the first card of a deal or
/// before a hit, 0 between the cards of the deal.
class BjDealerToReadyScript : public qorScript {
 public:
  BjDealerToReadyScript(int32_t kind, qorScript* caller);
  void EnterState(int32_t state) override;

 private:
  int32_t kind_;
  int16_t frame_ = 0;
};

/// The dealer's arm carries a card to a seat and lets it go.
class BjDealToScript : public qorScript {
 public:
  /// The card's release frame at seats 0..2, and at seat 3 and the dealer.
  static constexpr int16_t kReleaseFrameFar = 6;
  static constexpr int16_t kReleaseFrameNear = 5;
  BjDealToScript(int32_t seat, bool hit, qorScript* caller);
  void EnterState(int32_t state) override;

 private:
  int16_t seat_;
  bool hit_;
  bool cut_ = false;
  int16_t frame_ = 0;
};
