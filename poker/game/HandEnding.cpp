/*
 * Plays the end of a hand as a state machine that keeps no state itself: each call runs one state
 * and answers the next one with its wait. A showdown cycles through level start, shown hands and
 * payment until the pot has no level left, while an uncontested pot is paid in one state; both
 * meet at the closing state. From there a remark, a pause and the banking follow.
 */
#include "poker/game/HandEnding.h"

namespace poker {

namespace {

// The pauses between the steps of a showdown, in game steps.
constexpr int32_t kBeforePayment = 10;
constexpr int32_t kAfterShownHand = 30;
constexpr int32_t kAfterLevel = 30;
constexpr int32_t kAfterUncontested = 45;
constexpr int32_t kNextStep = 1;

HandEndStep Go(int32_t next, int32_t ticks) { return HandEndStep{next, ticks, false}; }

// A remark said and waited for, or the next step when nobody speaks.
HandEndStep Remark(HandEndFamily& family, const RemarkChoice& said, int32_t next, int32_t silent) {
  // A silent choice uses the caller's own wait. A remark the family declines to say moves on with
  // 0 ticks, because there is no speech to wait for.
  if (!said.Speaks()) return Go(next, silent);
  return family.SayClosingRemark(said.seat, said.remark) ? Go(next, kWaitForView) : Go(next, 0);
}

}  // namespace

HandEndStep RunHandEnd(PokerGame& game, HandEndFamily& family, int32_t state) {
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kEndLevelStart:
      family.MarkShowdownHand();
      family.HideCaptionsForShowdown();
      return Go(pot.StartShowdown() == 0 ? kEndClosing : kEndShowNext, 0);
    case kEndShowNext: {
      // The state returns to itself until the pot answers a negative position: three hands to show
      // mean three visits with a pause each, and a fourth that leads to the payment.
      const int16_t position = pot.NextShowdownSeat();
      if (position < 0) return Go(kEndPayLevel, kBeforePayment);
      family.ShowHand(position);
      return Go(kEndShowNext, kAfterShownHand);
    }
    case kEndPayLevel:
      family.PayShownLevel();
      return Go(kEndLevelStart, kAfterLevel);
    case kEndUncontested:
      family.PayUncontestedPot();
      return Go(kEndClosing, kAfterUncontested);
    case kEndClosing: {
      PotSettlement settlement = family.Settlement();
      // A reference into the family, because the tournament state runs in a later call with a
      // fresh settlement and reads the winner from there.
      int32_t& winner = family.TournamentWinnerSeat();
      winner = settlement.CheckTournament();
      if (winner >= 0) return Go(kEndTournament, 0);
      return Remark(family, settlement.ChooseClosingRemark(family.ClosingStrongHands()), kEndPause, kNextStep);
    }
    case kEndTournament:
      return Remark(family, family.Settlement().ChooseTournamentRemark(family.TournamentWinnerSeat()), kEndPause, 0);
    case kEndPause:
      return Go(kEndToEnd, ClosingPauseTicks(family.ClosingPlaySpeed()));
    case kEndToEnd:
      return Go(kEndHandOver, 0);
    // Any number without a case of its own also ends the hand here. The done flag tells the caller
    // to stop, so that the hand is banked once.
    default:  // kEndHandOver
      game.SetActing(false);
      game.EndHand();
      return HandEndStep{kEndHandOver, 0, true};
  }
}

}  // namespace poker
