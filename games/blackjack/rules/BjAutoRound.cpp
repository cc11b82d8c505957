/*
 * Drives a table through one round, from the reset to the settlement, and counts what happened.
 * PlayRound moves the phase along and gives each seat in the round to PlayTurn, which plays the
 * table's recommended actions until the turn is over; TallySeat then reads the outcome markers of
 * the seat's sub-hands. The tally is added to and not cleared, so one tally can gather many
 * rounds.
 */
#include "games/blackjack/rules/BjAutoRound.h"

#include <iterator>

namespace bj {

void MeteredWallet::AddMoney(Money delta) {
  const int64_t cents = MoneyToCents(delta);
  balance_ += cents;
  if (cents < 0) {
    // A stake arrives as a negative amount, so subtracting it makes the meter grow: -500 cents
    // takes 500 from the balance and adds 500 to staked_.
    staked_ -= cents;
  } else {
    returned_ += cents;
  }
}

namespace {

void PlayTurn(Table& table, int32_t seat, RoundTally* tally) {
  for (;;) {
    const TurnStart start = table.BeginTurn(seat);
    if (start == kTurnChoose) {
      int32_t action = table.RecommendedAction(seat);
      // A recommendation the table refuses is replaced by a hit, and the counters below look at
      // the action after that swap, so a refused double or split is not counted.
      if (!table.ChooseAction(seat, action)) {
        action = kActionHit;
        table.ChooseAction(seat, action);
      }
      if (action == kActionDouble) ++tally->doubles;
      if (action == kActionSplit) ++tally->splits;
    }
    if (start != kTurnAutomatic) table.ApplyAction(seat);
    if (table.AfterAction(seat) == kTurnOver) return;
  }
}

void TallySeat(const Seat& seat, RoundTally* tally) {
  const Hand& hand = seat.GetHand();
  if (hand.ListCount() == 0) return;
  // The outcome's counter by its marker, looked up: a jump by the outcome
  // would follow no pattern a predictor could learn.
  int64_t* const byMarker[] = {&tally->busts, &tally->blackjacks, &tally->losses,
                               &tally->wins,  &tally->pushes,     &tally->surrenders};
  static_assert(kMarkerBust == 0 && kMarkerBlackjack == 1 && kMarkerLose == 2 && kMarkerWin == 3 &&
                kMarkerPush == 4 && kMarkerSurrender == 5);
  for (int32_t sub = 0; sub < hand.SubHandCount(); ++sub) {
    ++tally->hands;
    const int32_t marker = hand.MarkerOf(sub);
    // A marker outside the six outcomes adds to no outcome counter, but its sub-hand has already
    // been counted in hands.
    if (marker >= 0 && marker < static_cast<int32_t>(std::size(byMarker))) ++*byMarker[marker];
  }
}

}  // namespace

void PlayRound(Table& table, const RoundPlan& plan, RoundTally* tally) {
  if (table.ResetRound()) ++tally->reshuffles;
  // Counted before the bets, so a round in which no seat gets a bet down still adds to rounds,
  // although it ends before the deal.
  ++tally->rounds;
  // Betting.
  bool anyBet = false;
  for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
    if (!table.IsInRound(seat)) continue;
    if (table.GetSeat(seat).PlaceMainBet(plan.bets[seat])) anyBet = true;
  }
  if (!anyBet) return;
  const int32_t recyclesBefore = table.GetShoe().GetReshuffleFlag() ? 1 : 0;
  table.DealInitialCards();
  // Insurance, then the dealer's look at the hole card.
  const bool natural = table.DealerHasNatural();
  if (table.OffersInsurance()) {
    table.SetPhase(kPhaseInsuranceOffers);
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
      if (!table.IsInRound(seat) || !plan.takeInsurance) continue;
      if (table.TakeInsurance(seat)) ++tally->insurances;
    }
    table.SetPhase(kPhaseInsuranceSettlement);
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
      if (table.IsInRound(seat)) table.ResolveInsurance(seat);
    }
    // Insurance has been resolved for the seats in the round by now, so a natural ends the round
    // here, without player turns or a SettleSeat call.
    if (natural) {
      table.RevealDealerHand();
      ++tally->dealerNaturals;
      for (int32_t seat = 0; seat < kPlayerSeats; ++seat) TallySeat(table.GetSeat(seat), tally);
      table.SetPhase(kPhaseRoundOver);
      return;
    }
  }
  if (natural) {
    table.SetPhase(kPhaseDealerNatural);
    table.RevealDealerHand();
    ++tally->dealerNaturals;
  } else {
    table.SetPhase(kPhasePlayersTurns);
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
      if (table.IsInRound(seat)) PlayTurn(table, seat, tally);
    }
    table.SetPhase(kPhaseDealersTurn);
    table.RevealDealerHand();
    while (table.DealerMustHit()) {
      // With no card to deal the dealer's hand cannot change, and DealerMustHit could keep the
      // loop running forever.
      if (table.DealDealerCard() == kNoCard) break;
    }
    if (table.DealerHand().IsBusted()) ++tally->dealerBusts;
  }
  table.SetPhase(kPhaseSettlement);
  for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
    if (table.IsInRound(seat)) {
      table.SettleSeat(seat);
      TallySeat(table.GetSeat(seat), tally);
    }
  }
  if (recyclesBefore == 0 && table.GetShoe().GetReshuffleFlag()) ++tally->midDealRecycles;
  table.SetPhase(kPhaseRoundOver);
}

}  // namespace bj
