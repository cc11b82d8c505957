#pragma once
// The rules side of the blackjack table: the shoe, the five seats (players 0..3
// and the dealer's hand at seat 4), the count and the advisor, with the steps a
// round is made of. The room's script calls these steps one at a time and
// animates between them; the simulator and the tests run them straight through
// (BjAutoRound.h).

#include <cstdint>
#include <memory>

#include "casino/money/Money.h"
#include "games/blackjack/rules/BjAI.h"
#include "games/blackjack/rules/BjCardCount.h"
#include "games/blackjack/rules/BjRules.h"
#include "games/blackjack/rules/BjSeat.h"
#include "games/blackjack/rules/BjShoe.h"
#include "platform/system/Random.h"

namespace bj {

/// The phases of a round.
enum Phase : int32_t {
  kPhaseBetting = 0,
  kPhaseDealing = 1,
  kPhaseDealt = 2,
  kPhaseInsuranceOffers = 3,
  kPhaseInsuranceSettlement = 4,
  kPhaseDealerNatural = 5,
  kPhasePlayersTurns = 6,
  kPhaseDealersTurn = 7,
  kPhaseSettlement = 8,
  kPhaseRoundOver = 9,
};

/// How a seat's turn on its current sub-hand begins.
enum TurnStart : int32_t {
  kTurnNatural = 0,    // a natural, paid 3:2 at once; the seat stands
  kTurnAutomatic = 1,  // nothing to decide (split aces, or 21 in a multi-deck shoe): go to AfterAction
  kTurnChoose = 2,     // the seat chooses an action
};

/// What follows an action.
enum AfterActionStep : int32_t {
  kPlayOn = 0,       // the same sub-hand decides again
  kNextSubHand = 1,  // a finished sub-hand; the next one got its card and decides
  kTurnOver = 2,     // the seat's first sub-hand is finished
};

class Table {
 public:
  /// A table with the given rules whose shoes are shuffled from `seed`.
  Table(const Rules& rules, uint32_t seed);

  const Rules& GetRules() const { return rules_; }
  /// New rules: applied at once between rounds, else at the next ResetRound.
  /// A change of the deck count builds a new shoe.
  void LoadRules(const Rules& rules);
  /// A new shoe of the rules' deck count, shuffled, the count reset.
  void RebuildShoe();

  Shoe& GetShoe() { return *shoe_; }
  const Shoe& GetShoe() const { return *shoe_; }
  CardCount& GetCount() { return count_; }
  const CardCount& GetCount() const { return count_; }
  BjAI& GetAdvisor() { return advisor_; }
  /// Seat 0..4 (4 the dealer); seat 4 for any other number.
  Seat& GetSeat(int32_t seat) { return seats_[IsSeat(seat) ? seat : kDealerSeat]; }
  const Seat& GetSeat(int32_t seat) const { return seats_[IsSeat(seat) ? seat : kDealerSeat]; }
  Hand& DealerHand() { return seats_[kDealerSeat].GetHand(); }
  const Hand& DealerHand() const { return seats_[kDealerSeat].GetHand(); }
  static bool IsSeat(int32_t seat) { return seat >= 0 && seat < kSeats; }

  void SetMinimumBet(Money minimum) { minimumBet_ = minimum; }
  Money GetMinimumBet() const { return minimumBet_; }

  Phase GetPhase() const { return phase_; }
  void SetPhase(Phase phase) { phase_ = phase; }
  int32_t CurrentSeat() const { return currentSeat_; }
  void SetCurrentSeat(int32_t seat) { currentSeat_ = IsSeat(seat) ? seat : -1; }
  /// Whether the seat takes part in the current phase.
  bool IsInRound(int32_t seat) const {
    if (seat == kDealerSeat) return true;
    if (!IsSeat(seat)) return false;
    const Seat& s = seats_[seat];
    if (!s.IsPresent()) return false;
    switch (phase_) {
      case kPhaseBetting: {
        const int64_t bank = MoneyToCents(s.Bank());
        return bank >= MoneyToCents(minimumBet_) && bank > 0;
      }
      case kPhaseDealing:
        return s.HasBet();
      case kPhaseInsuranceOffers:
      case kPhasePlayersTurns:
        return s.GetHand().ListCount() > 0;
      default:
        return true;
    }
  }

  // --- between rounds -------------------------------------------------------
  /// Starts a round: every hand emptied (its cards to the discards), stakes
  /// left on the table returned, pending rules applied, the shoe reshuffled
  /// when due (the answer: true when it was, so the room plays the shuffle), the
  /// round's starting count taken. Phase betting, no current seat.
  bool ResetRound();
  /// Every hand empty and every card of the shoe back, face down.
  void ClearTable();
  /// The whole shoe shuffled and the count reset.
  void Reshuffle();

  // --- dealing --------------------------------------------------------------
  /// The next card to a seat's hand for the first two cards: face up, except the
  /// dealer's first (the hole card) and, in a one-deck game, the computer
  /// players' cards. Returns the card's id, kNoCard when none could be had.
  int32_t DealCardToSeat(int32_t seat);
  /// The initial deal: one card to each player in the round from seat 0 up, one
  /// to the dealer, and again.
  void DealInitialCards();
  /// The next card to the current seat's current sub-hand, face up; recycles
  /// the discards when the shoe runs out. A double down's card is marked.
  int32_t DealHitCard();
  /// Turns a card face up and counts it.
  void TurnUp(int32_t id) {
    if (shoe_->IsCard(id)) ShowCard(shoe_->GetCard(id));
  }
  /// Turns every card of a seat's current sub-hand face up.
  void RevealCurrent(int32_t seat);
  /// Turns every card of a seat face up; the current sub-hand is kept.
  void RevealAll(int32_t seat);
  int32_t CardsOnTable() const;
  /// The id of the card dealt last (kNoCard before any).
  int32_t LastDealtCard() const { return lastCard_; }

  // --- insurance ------------------------------------------------------------
  bool DealerHasNatural() const { return DealerHand().IsBlackjack(); }
  /// Insurance is on and the dealer shows an ace.
  bool OffersInsurance() const { return rules_.insurance && DealerHand().UpCardIsAce(); }
  /// The seat holds cards, has a bet, has not insured and can pay for it.
  bool CanOfferInsurance(int32_t seat) const;
  bool TakeInsurance(int32_t seat);
  /// One seat's insurance settlement; with a dealer natural also its main bet.
  void ResolveInsurance(int32_t seat);

  // --- the players' turns ---------------------------------------------------
  TurnStart BeginTurn(int32_t seat);
  /// The advisor's action for the seat's current sub-hand.
  int32_t RecommendedAction(int32_t seat);
  /// Whether the action is open to the seat now.
  bool IsActionOpen(int32_t seat, int32_t action) const;
  /// The seat's decision; false (nothing changes) for an action not open now.
  bool ChooseAction(int32_t seat, int32_t action);
  /// Carries out the chosen action: the stakes of a double or a split, the split
  /// itself, the hit card, the surrender's refund.
  void ApplyAction(int32_t seat);
  /// Ends or continues the sub-hand after its action.
  AfterActionStep AfterAction(int32_t seat);

  // --- the dealer and the settlement ----------------------------------------
  /// The hole card turned up.
  void RevealDealerHand();
  /// The dealer draws by the soft-17 rule while a present player's hand is not
  /// settled.
  bool DealerMustHit() const;
  int32_t DealDealerCard();
  /// Settles every sub-hand of a seat against the dealer.
  void SettleSeat(int32_t seat);

 private:
  /// Takes the next card, recycling the discards when the shoe has run out.
  int32_t TakeCard() {
    Shoe& shoe = *shoe_;
    // With two cards or more left the card comes straight from the shoe, and
    // another is there after it: nothing to recycle either side of it.
    if (shoe.CardsLeft() < 2) [[unlikely]] return TakeCardRecycling();
    const int32_t id = shoe.DealCard();
    lastCard_ = id;
    return id;
  }
  /// TakeCard at the end of the shoe: the discards come back before the card
  /// when none is left, and right after the last one is taken.
  int32_t TakeCardRecycling();
  /// A card of the shoe face up, counted.
  void ShowCard(Card& card) {
    card.faceUp = true;
    count_.CountCard(card);
  }
  /// ShowCard of a card with its point value known.
  void ShowCard(Card& card, int32_t value) {
    card.faceUp = true;
    count_.CountCard(card, value);
  }
  /// The rest of DealCardToSeat for a card taken from the shoe: into the
  /// seat's hand, face up or down, counted when face up.
  int32_t PlaceDealtCard(int32_t seat, int32_t id);
  /// Turns every card of one sub-hand of a hand face up.
  void RevealSubHand(const Hand& hand, int32_t sub);
  void Recycle();
  void ApplyRules(const Rules& rules);
  bool SubHandDoneAfterCard(const Seat& seat) const;
  void SettleBust(Seat& seat);

  Rules rules_;
  Rules pendingRules_;
  bool rulesPending_ = false;  // LoadRules waits for the next ResetRound
  Random random_;  // seeds each new shoe
  std::unique_ptr<Shoe> shoe_;
  Seat seats_[kSeats];
  CardCount count_;
  BjAI advisor_;
  Money minimumBet_{};
  Phase phase_ = kPhaseBetting;
  int32_t currentSeat_ = -1;
  int32_t lastCard_ = kNoCard;
};

}  // namespace bj
