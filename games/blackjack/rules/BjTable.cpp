/*
 * Runs one blackjack round over the shoe, the seats and the card count: clearing the last deal,
 * dealing, insurance, the players' turns, the dealer's draws and the payouts. The caller drives it
 * step by step. A turn opens with BeginTurn, an action recorded by ChooseAction is carried out by
 * ApplyAction, and AfterAction then decides whether the sub-hand or the turn is over. These steps
 * share the current seat, which says who gets the next hit card, and the last card taken, where
 * kNoCard means that none could be dealt. Hands hold card ids only, so the shoe must not be
 * replaced while cards lie on the table.
 */
#include "games/blackjack/rules/BjTable.h"

#include <utility>

namespace bj {

namespace {
constexpr int32_t kBlackjackTotal = 21;
constexpr int32_t kNaturalNum = 3;  // a natural pays 3:2
constexpr int32_t kNaturalDen = 2;
}  // namespace

Table::Table(const Rules& rules, uint32_t seed)
    : rules_(rules), pendingRules_(rules), seats_{Seat(0), Seat(1), Seat(2), Seat(3), Seat(kDealerSeat)} {
  // Seeded before RebuildShoe, which draws the shoe's own seed from this generator.
  random_.Seed(seed);
  seats_[kDealerSeat].SetPresent(true);
  RebuildShoe();
}

void Table::ApplyRules(const Rules& rules) {
  // Compared before rules_ is overwritten. Only a new number of decks needs a new shoe; a new
  // shuffle point alone leaves the card order and the next index as they are.
  const bool newShoe = rules.decks != rules_.decks;
  rules_ = rules;
  if (newShoe || !shoe_) {
    RebuildShoe();
  } else if (shoe_->GetShufflePoint() != rules_.shufflePoint) {
    shoe_->SetShufflePoint(rules_.shufflePoint);
  }
}

void Table::LoadRules(const Rules& rules) {
  pendingRules_ = rules;
  // With cards on the table the rules wait for ResetRound, since a new shoe would give the ids in
  // the hands other cards. Of several loads that wait, the last one counts.
  if (phase_ == kPhaseBetting && CardsOnTable() == 0) {
    ApplyRules(rules);
  } else {
    rulesPending_ = true;
  }
}

void Table::RebuildShoe() {
  shoe_ = std::make_unique<Shoe>(rules_.decks, random_.Next());
  shoe_->SetShufflePoint(rules_.shufflePoint);
  count_.SetDecks(shoe_->DeckCount());
  // A new shoe comes unshuffled with its reshuffle flag set; this shuffles it and clears the flag.
  Reshuffle();
}

void Table::Reshuffle() {
  shoe_->Reshuffle();
  count_.ResetCount();
}

// Unlike ResetRound, this puts back every card of the shoe, held by a seat or not, and keeps the
// phase, the rules and the dealing position.
void Table::ClearTable() {
  for (Seat& seat : seats_) seat.ResetForRound();
  shoe_->ResetCards();
}

bool Table::ResetRound() {
  // The cards of the last deal go to the discards.
  for (Seat& seat : seats_) {
    if (seat.IsFresh()) continue;  // an empty hand and nothing else to reset
    const Hand& hand = std::as_const(seat).GetHand();
    const int16_t* ids = hand.CardIds();
    // The ids are read before ResetForRound empties the hand; afterwards nothing would tell which
    // cards to put back.
    for (int32_t i = 0, n = hand.ListCount(); i < n; ++i) shoe_->ResetCard(ids[i]);
    seat.ResetForRound();
  }
  currentSeat_ = -1;
  phase_ = kPhaseBetting;
  lastCard_ = kNoCard;
  // Done once the hands are empty and before the shuffle test, so that a new shuffle point already
  // counts for this deal.
  if (rulesPending_) {
    ApplyRules(pendingRules_);
    rulesPending_ = false;
  }
  bool shuffled = false;
  if (shoe_->NeedsShuffle()) {
    Reshuffle();
    shuffled = true;
  }
  count_.StartRound();
  return shuffled;
}

int32_t Table::CardsOnTable() const {
  int32_t n = 0;
  for (const Seat& seat : seats_) n += seat.GetHand().ListCount();
  return n;
}

// The count starts again from the cards still in the hands. A card just taken from the shoe is in
// no hand yet and so is not in this list.
void Table::Recycle() {
  if (!shoe_->ReshuffleIfExhausted()) return;
  count_.ResetCount();
  const Card* cards[Shoe::kMaxCards];
  int32_t n = 0;
  for (const Seat& seat : seats_) {
    const Hand& hand = seat.GetHand();
    for (int32_t i = 0; i < hand.ListCount() && n < Shoe::kMaxCards; ++i) cards[n++] = &shoe_->GetCard(hand.CardAt(i));
  }
  count_.RecountTable(cards, n);
}

// With one deck and 12 cards held when the last one is taken, the other 40 are shuffled and dealt
// from index 0. If no card was free then, the shoe stays empty and the first test tries again on
// the next call.
int32_t Table::TakeCardRecycling() {
  Shoe& shoe = *shoe_;
  if (shoe.CardsLeft() <= 0) [[unlikely]] Recycle();
  const int32_t id = shoe.DealCard();
  // Right after the last card is taken the discards come back into play, so
  // the next card is there at once; the card in hand is not among them.
  if (id != kNoCard && shoe.CardsLeft() <= 0) [[unlikely]] Recycle();
  lastCard_ = id;
  return id;
}

int32_t Table::DealCardToSeat(int32_t seat) {
  if (!IsSeat(seat)) return kNoCard;
  const int32_t id = TakeCard();
  if (id == kNoCard) return kNoCard;
  return PlaceDealtCard(seat, id);
}

// Expects a valid seat and an id just taken from the shoe. A card the hand refuses goes back, so
// that it does not stay marked as taken.
int32_t Table::PlaceDealtCard(int32_t seat, int32_t id) {
  Hand& hand = seats_[seat].GetHand();
  Shoe& shoe = *shoe_;
  Card& card = shoe.DealtCard(id);
  const int32_t value = shoe.DealtValue(id);
  if (!hand.AddCard(id, value, shoe.DealtHandByte(id))) {
    shoe.ResetCard(id);
    return kNoCard;
  }
  card.owner = static_cast<int8_t>(seat);
  bool faceUp = true;
  if (seat == kDealerSeat) {
    // The card is already in the hand, so a count of 1 means the dealer's first card, which stays
    // face down until RevealDealerHand.
    faceUp = hand.ListCount() != 1;
  } else if (!seats_[seat].IsHuman() && shoe.DeckCount() == 1) {
    faceUp = false;
  }
  if (faceUp) ShowCard(card, value);
  return id;
}

void Table::DealInitialCards() {
  phase_ = kPhaseDealing;
  // Dealing changes no seat's bet: who is dealt in is known before the first card.
  bool dealtIn[kPlayerSeats];
  int32_t players = 0;
  for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
    dealtIn[seat] = IsInRound(seat);
    players += dealtIn[seat] ? 1 : 0;
  }
  // With a card to spare after the deal nothing is recycled on the way: the
  // cards are taken together, so that no card waits for the one before it to
  // find its place in the list.
  const int32_t cards = 2 * (players + 1);
  int32_t ids[2 * kSeats];
  // Strictly more, because taking the very last card has to trigger a recycle. Three players and
  // the dealer need 8 cards: with 9 left they are taken together, with 8 they are dealt one by one
  // below.
  if (shoe_->CardsLeft() > cards && shoe_->DealCards(ids, cards)) {
    int32_t k = 0;
    for (int32_t round = 0; round < 2; ++round) {
      for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
        if (dealtIn[seat]) PlaceDealtCard(seat, ids[k++]);
      }
      PlaceDealtCard(kDealerSeat, ids[k++]);
    }
    lastCard_ = ids[cards - 1];
    phase_ = kPhaseDealt;
    return;
  }
  for (int32_t round = 0; round < 2; ++round) {
    for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
      if (dealtIn[seat]) DealCardToSeat(seat);
    }
    DealCardToSeat(kDealerSeat);
  }
  phase_ = kPhaseDealt;
}

// Deals to whichever seat is current, the dealer included, so currentSeat_ must be set first.
int32_t Table::DealHitCard() {
  if (!IsSeat(currentSeat_)) return kNoCard;
  Seat& seat = seats_[currentSeat_];
  const int32_t id = TakeCard();
  if (id == kNoCard) return kNoCard;
  Shoe& shoe = *shoe_;
  Card& card = shoe.DealtCard(id);
  const int32_t value = shoe.DealtValue(id);
  if (!seat.GetHand().AddCard(id, value, shoe.DealtHandByte(id))) {
    shoe.ResetCard(id);
    // AfterAction reads this as a hit without a card and ends the sub-hand.
    lastCard_ = kNoCard;
    return kNoCard;
  }
  card.owner = static_cast<int8_t>(currentSeat_);
  card.doubled = seat.GetAction() == kActionDouble;
  ShowCard(card, value);
  return id;
}

void Table::RevealCurrent(int32_t seat) {
  const Hand& hand = GetSeat(seat).GetHand();
  RevealSubHand(hand, hand.CurrentSubHand());
}

void Table::RevealSubHand(const Hand& hand, int32_t sub) {
  // Turning cards up changes neither the hand nor the shoe's size: both are
  // read once.
  const int32_t cards = hand.SubHandCardCount(sub);
  Shoe& shoe = *shoe_;
  for (int32_t k = 0; k < cards; ++k) {
    const int32_t id = hand.SubHandCard(sub, k);
    // DealtCard does no range check of its own, so the id is tested first.
    if (shoe.IsCard(id)) ShowCard(shoe.DealtCard(id), shoe.DealtValue(id));
  }
}

void Table::RevealAll(int32_t seat) {
  const Hand& hand = GetSeat(seat).GetHand();
  for (int32_t sub = 0; sub < hand.SubHandCount(); ++sub) RevealSubHand(hand, sub);
}

// The dealer's up card is not looked at here; when to offer insurance is up to the caller.
bool Table::CanOfferInsurance(int32_t seat) const {
  if (!IsSeat(seat) || seat == kDealerSeat) return false;
  const Seat& s = seats_[seat];
  return s.IsPresent() && s.HasBet() && !s.HasInsurance() && s.GetHand().ListCount() > 0 &&
         s.CanCover(s.InsuranceAmount());
}

bool Table::TakeInsurance(int32_t seat) {
  if (!CanOfferInsurance(seat)) return false;
  return seats_[seat].TakeInsurance();
}

// With a dealer natural the main bet is settled here too. On a $10 bet with $5 insurance, the
// insurance wins $10 and the main bet loses $10, so the seat breaks even.
void Table::ResolveInsurance(int32_t seat) {
  if (!IsSeat(seat) || seat == kDealerSeat) return;
  Seat& s = seats_[seat];
  const bool natural = DealerHasNatural();
  s.SettleInsurance(natural);
  if (!natural || !s.HasBet()) return;
  Hand& hand = s.GetHand();
  RevealAll(seat);
  if (hand.IsBlackjack()) {
    hand.SetOutcomeMarker(kMarkerPush);
    s.Settle(0, kResultPush);
  } else {
    hand.SetOutcomeMarker(kMarkerLose);
    s.Settle(0, kResultLose);
  }
}

bool Table::SubHandDoneAfterCard(const Seat& seat) const {
  const Hand& hand = seat.GetHand();
  // Split aces get one card each and no choice, unless that card makes a pair that may be split
  // again.
  if (hand.HasSplitAces() && !seat.CanSplit(rules_)) return true;
  return shoe_->DeckCount() > 1 && hand.BestTotal() == kBlackjackTotal;
}

TurnStart Table::BeginTurn(int32_t seat) {
  currentSeat_ = seat;
  Seat& s = GetSeat(seat);
  Hand& hand = s.GetHand();
  if (hand.IsBlackjack()) {
    s.SetAction(kActionStand);
    s.SetDecided(true);
    RevealCurrent(seat);
    hand.SetOutcomeMarker(kMarkerBlackjack);
    // The dealer's hand is not consulted, so a dealer natural must be resolved before the turns
    // begin. A $10 bet wins $15 and $25 goes back to the wallet.
    s.Settle(hand.CurrentSubHand(), kResultWin, kNaturalNum, kNaturalDen);
    return kTurnNatural;
  }
  if (SubHandDoneAfterCard(s)) {
    // AfterAction takes its hit branch, finds the same test true and finishes the sub-hand.
    // ApplyAction must be skipped here, as it would deal another card.
    s.SetAction(kActionHit);
    s.SetDecided(true);
    return kTurnAutomatic;
  }
  s.SetAction(kActionNone);
  s.SetDecided(false);
  return kTurnChoose;
}

int32_t Table::RecommendedAction(int32_t seat) {
  Seat& s = GetSeat(seat);
  const Hand& hand = s.GetHand();
  const Hand& dealer = DealerHand();
  // A sub-hand holds at most 25 cards; the advisor reads the first 21, and no
  // hand of 21 cards still has a decision to make. No card after the last.
  static_assert(Hand::kMaxSubHandCards >= BjAI::kCardBytes);
  const uint8_t* player = hand.CardBytes();
  const uint8_t* house = dealer.CardBytes();
  const int32_t cards = hand.CardCount();
  if (cards <= BjAI::kCardBytes) {
    // The hand has counted and totalled its cards already.
    advisor_.LoadCountedHand(house, dealer.ListCount(), player, cards, hand.HardTotal(),
                             hand.SoftTotal() != hand.HardTotal(), hand.ListCount(), seat == kDealerSeat,
                             hand.SubHandCount());
  } else {
    advisor_.LoadHand(house, dealer.ListCount(), player, hand.ListCount(), seat == kDealerSeat, hand.SubHandCount());
  }
  advisor_.SetRuleOptions(rules_.resplitAces, rules_.splitLimit, rules_.doubleAfterSplit, rules_.surrender);
  advisor_.SetPlayerOptions(s.CanCoverMainBet(), s.IsHuman(), hand.CanDoubleDown(rules_.doubleDownRule));
  // The latch is passed by address and keeps its value between calls until the next deal clears
  // it.
  return advisor_.Decide(s.Latch());
}

bool Table::IsActionOpen(int32_t seat, int32_t action) const {
  const Seat& s = GetSeat(seat);
  switch (action) {
    case kActionStand:
    case kActionHit:
      return true;
    case kActionDouble:
      return s.CanDouble(rules_);
    case kActionSplit:
      return s.CanSplit(rules_);
    case kActionSurrender:
      return s.CanSurrender(rules_);
    default:
      return false;
  }
}

// Only records the choice; no card or money moves until ApplyAction. A refused action leaves the
// seat unchanged.
bool Table::ChooseAction(int32_t seat, int32_t action) {
  if (!IsSeat(seat) || seat == kDealerSeat || !IsActionOpen(seat, action)) return false;
  Seat& s = seats_[seat];
  s.SetAction(action);
  s.SetDecided(true);
  return true;
}

void Table::ApplyAction(int32_t seat) {
  currentSeat_ = seat;
  Seat& s = GetSeat(seat);
  Hand& hand = s.GetHand();
  switch (s.GetAction()) {
    case kActionHit:
      DealHitCard();
      break;
    case kActionDouble:
      s.MatchMainBet(hand.CurrentSubHand());
      DealHitCard();
      break;
    case kActionSplit: {
      // Read before the split, the count is the index of the new sub-hand's spot: 1 for the first
      // split. The stake goes first, so a bank that cannot cover it leaves the hand whole.
      const int32_t spot = hand.SubHandCount();
      if (s.MatchMainBet(spot) && hand.Split()) DealHitCard();
      break;
    }
    case kActionSurrender:
      s.Surrender();
      break;
    default:
      break;
  }
}

// The stake is lost at once, so a dealer who busts later does not bring it back.
void Table::SettleBust(Seat& seat) {
  Hand& hand = seat.GetHand();
  RevealCurrent(seat.GetSeat());
  hand.SetOutcomeMarker(kMarkerBust);
  seat.Settle(hand.CurrentSubHand(), kResultLose);
}

AfterActionStep Table::AfterAction(int32_t seat) {
  currentSeat_ = seat;
  Seat& s = GetSeat(seat);
  Hand& hand = s.GetHand();
  bool finished = true;
  switch (s.GetAction()) {
    case kActionSurrender:
      hand.SetOutcomeMarker(kMarkerSurrender);
      hand.SetSurrendered();
      break;
    case kActionHit:
      if (hand.IsBusted()) {
        SettleBust(s);
      } else {
        // A hit that found no card left to deal stands.
        finished = SubHandDoneAfterCard(s) || lastCard_ == kNoCard;
      }
      break;
    case kActionDouble:
      RevealCurrent(seat);
      if (hand.IsBusted()) SettleBust(s);
      break;
    case kActionSplit:
      // A 21 right after a split ends the sub-hand even with one deck, where SubHandDoneAfterCard
      // would leave the choice open.
      finished = SubHandDoneAfterCard(s) || hand.BestTotal() == kBlackjackTotal;
      break;
    default:
      break;
  }
  if (!finished) return kPlayOn;
  hand.FinishCurrentHand();
  if (hand.IsTurnOver()) return kTurnOver;
  // Cleared before the deal, or after a double the next sub-hand's card would be marked as doubled
  // too.
  s.SetAction(kActionNone);
  s.SetDecided(false);
  DealHitCard();
  return kNextSubHand;
}

void Table::RevealDealerHand() {
  currentSeat_ = kDealerSeat;
  RevealAll(kDealerSeat);
}

// The dealer draws only while a present seat still has an unsettled hand to play against.
bool Table::DealerMustHit() const {
  if (!DealerDraws(DealerHand(), rules_.dealerHitsSoft17)) return false;
  for (int32_t seat = 0; seat < kPlayerSeats; ++seat) {
    const Seat& s = seats_[seat];
    if (s.IsPresent() && !s.GetHand().IsSettled()) return true;
  }
  return false;
}

// On kNoCard the dealer's hand has not changed and DealerMustHit answers as before, so a drawing
// loop has to stop there.
int32_t Table::DealDealerCard() {
  currentSeat_ = kDealerSeat;
  return DealHitCard();
}

void Table::SettleSeat(int32_t seat) {
  if (!IsSeat(seat) || seat == kDealerSeat) return;
  currentSeat_ = seat;
  Seat& s = seats_[seat];
  Hand& hand = s.GetHand();
  RevealAll(seat);
  const Hand& dealer = DealerHand();
  if (hand.IsBlackjack() && dealer.IsBlackjack()) {
    hand.SetOutcomeMarker(kMarkerPush);
    s.Settle(0, kResultPush);
  }
  for (int32_t sub = 0; sub < hand.SubHandCount(); ++sub) {
    hand.SetCurrentSubHand(sub);
    // Busts, naturals and surrenders were dealt with earlier. The next test passes over spots
    // already emptied, such as those lost to a dealer natural.
    if (hand.BestTotal() > kBlackjackTotal || hand.IsBlackjack() || hand.IsSurrendered()) continue;
    if (MoneyToCents(s.StakeOf(sub)) <= 0) continue;
    // Wins pay even money on the whole spot: a $10 bet doubled to $20 returns $40.
    s.Settle(sub, hand.SettleAgainstDealer(dealer));
  }
}

}  // namespace bj
