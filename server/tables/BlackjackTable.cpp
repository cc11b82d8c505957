/*
 * Runs blackjack rounds as a chain of delayed steps: bets, deal, insurance, each seat's turns, the
 * dealer's turn, the showdown, then the next round. A step asks seats for decisions, and the
 * handlers check each answer with Legal, change the shared table state, send the play to everybody
 * and schedule the next step once the answers are in. Cards come from a shoe kept in that state,
 * and MaskFor hides the places players may not see yet, so a state showing the needed cards goes
 * out before the play that uses them. Seats are tracked as bit masks.
 */
#include "server/tables/BlackjackTable.h"

#include <cstring>

#include "games/blackjack/rules/BjCard.h"
#include "games/blackjack/rules/BjHand.h"
#include "net/proto/BlackjackPlay.h"
#include "net/proto/Frame.h"
#include "server/SecureRandom.h"
#include "server/Server.h"

namespace tabled {
namespace {

namespace bp = net::bjplay;
using net::BlackjackSeatRecord;
using net::BlackjackTableState;

constexpr int kDecks = 6;
constexpr double kShufflePercent = 50.0;
// Presentation steps the table waits (times --pace).
constexpr double kStepShort = 1, kStepDeal = 2, kStepDealer = 2, kStepShowdown = 3;

/// The rules' hand of one of the record's hands (its current sub-hand).
bj::Hand RulesHand(const uint8_t* cards, int places) {
  bj::Hand hand;
  for (int i = 0; i < places && cards[i]; ++i) {
    int32_t rank, suit;
    if (!bj::DecodeCardByte(cards[i], &rank, &suit)) continue;
    bj::Card card;
    card.rank = static_cast<int8_t>(rank);
    card.suit = static_cast<int8_t>(suit);
    hand.AddCard(i, card);
  }
  return hand;
}

int HandsInUse(const BlackjackSeatRecord& s) {
  int n = 0;
  for (int h = 0; h < net::kBlackjackHands; ++h) n += s.hands[h][0] ? 1 : 0;
  return n;
}

}  // namespace

BlackjackTable::BlackjackTable(Server& server, net::GameKind game, int stake, int64_t id)
    : GameTable(server, game, stake, id, offsetof(BlackjackSeatRecord, partialBank)) {
  T().currentSeat = -1;
  Shuffle();
}

bj::Rules BlackjackTable::HouseRules() {
  bj::Rules rules = bj::TournamentRules(kDecks);
  rules.shufflePoint = kShufflePercent;
  rules.surrender = true;
  rules.resplitAces = true;
  return rules;
}

// With a shoe of 312 cards, 312 * 50 / 100 gives 156, so a round that would start at index 156 or
// later gets a new shoe first.
int BlackjackTable::ShufflePoint() { return static_cast<int>(net::kShoeCards * kShufflePercent / 100.0); }

// Builds the decks in order, then shuffles them in place. The suit is stored from 1 in the high
// four bits, so suit 0, rank 0 becomes 0x10 and no card is zero, the value that marks an empty
// place in a hand. Both indices restart, which hides the whole new shoe.
void BlackjackTable::Shuffle() {
  BlackjackTableState& t = T();
  int i = 0;
  for (int deck = 0; deck < kDecks; ++deck)
    for (int suit = 0; suit < bj::kSuits; ++suit)
      for (int rank = 0; rank < bj::kRanksPerSuit; ++rank) t.shoe[i++] = static_cast<uint8_t>(((suit + 1) << 4) | rank);
  SecureRandom::Shuffle(t.shoe, net::kShoeCards);
  t.nextCard = 0;
  shownUpTo_ = 0;
}

// Works on the outgoing state and ignores the recipient, so each player gets the same view. Once
// dealt, the hole card sits below shownUpTo_, so it has to be hidden separately.
void BlackjackTable::MaskFor(int, uint8_t* state) const {
  auto& t = *reinterpret_cast<BlackjackTableState*>(state);
  for (int i = shownUpTo_; i < net::kShoeCards; ++i) t.shoe[i] = kHiddenCard;
  if (!holeShown_ && t.dealer[0]) {
    // The hole card's place in the shoe and in the dealer's hand.
    if (holePlace_ >= 0 && holePlace_ < net::kShoeCards) t.shoe[holePlace_] = kHiddenCard;
    t.dealer[0] = kHiddenCard;
  }
}

// Stakes leave the player's money only at settlement, so until then what can still be bet is the
// money less the stakes: 10000 cents with 2500 staked leaves 7500.
int64_t BlackjackTable::FreeCents(int seat) const {
  return MoneyCents(seat) - bp::StakedCents(T().seats[seat]);
}

void BlackjackTable::ShowBank(int seat) {
  if (MoneyCents(seat) < 0) return WriteBank(seat, -100);
  WriteBank(seat, FreeCents(seat));
}

void BlackjackTable::OnBankWritten(int seat, int64_t cents) {
  T().seats[seat].bankCents = static_cast<int8_t>(cents < 0 ? -1 : cents % 100);
}

// A bet is recorded before Deal puts the seat into inHand_, so both have to be clear.
bool BlackjackTable::CanChangeMoney(int seat) const { return !(inHand_ & (1u << seat)) && T().seats[seat].bet == 0; }

void BlackjackTable::OnSeated(int) {
  // running_ marks that a chain of steps is under way; a second player sitting down must not start
  // another beside it.
  if (running_) return;
  running_ = true;
  Later(kStepShort, [this] { NewRound(); });
}

void BlackjackTable::OnBankChanged(int player) {
  GameTable::OnBankChanged(player);
  OnSeated(player);
}

void BlackjackTable::NewRound() {
  BlackjackTableState& t = T();
  bool anyone = false;
  for (int s = 0; s < Seats(); ++s) anyone |= Seated(s);
  if (!anyone) {
    running_ = false;
    return;
  }
  if (t.nextCard >= ShufflePoint()) Shuffle();
  // Read before ResetRound, because the test below needs the phase the last round left behind.
  const int8_t phase = Phase();
  bp::ResetRound(t);
  for (int s = 0; s < Seats(); ++s) {
    BlackjackSeatRecord& r = t.seats[s];
    if (phase != bp::kPhaseShowdown && phase != bp::kPhaseBetting) r.head.gameByte = 0;
    if (Seated(s)) ShowBank(s);
  }
  holeShown_ = false;
  holePlace_ = -1;
  inHand_ = 0;
  leftInHand_ = 0;
  ++round_;
  SendPlayAll(bp::kResetRound, 0, 0);
  Later(kStepShort, [this] { RequestBets(); });
}

// Asks the seats whose money covers the minimum bet and marks them in gameByte. With seats 0 and 2
// able to bet, flags is binary 101, which is 5.
void BlackjackTable::RequestBets() {
  SetPhase(bp::kPhaseBetting);
  T().currentSeat = -1;
  uint32_t flags = 0;
  for (int s = 0; s < Seats(); ++s) {
    if (Seated(s) && MoneyCents(s) >= int64_t(MinBet()) * 100) flags |= 1u << s;
    T().seats[s].head.gameByte = (flags >> s) & 1u;
  }
  if (!flags) {
    // Nobody can bet: the table waits for a player or a filled bank.
    running_ = false;
    return;
  }
  AskDecisions(flags);
  SendPlayAll(bp::kRequestBet, 0, flags);
}

// An amount of 0 is a legal answer and leaves the seat out of the deal.
bool BlackjackTable::OnBet(int seat, int32_t amount) {
  if (!Legal(Context(seat), {bp::kBet, amount, 0, {}})) return false;
  TakeAnswer(seat);
  T().seats[seat].bet = amount;
  ShowBank(seat);
  SendPlayAll(bp::kBet, amount, 1u << seat);
  if (AllAnswered()) Later(kStepShort, [this] { Deal(); });
  return true;
}

// Must run before the play message that deals, and before the cards are taken from the table's own
// shoe. The bound only rises here; callers set shownUpTo_ to the real next index afterwards.
void BlackjackTable::Reveal(int upTo, bool hole) {
  if (upTo <= shownUpTo_ && !hole) return;
  shownUpTo_ = std::max(shownUpTo_, upTo);
  if (hole) holeShown_ = true;
  SendStateEach(net::kTableState, 0, -1);
}

void BlackjackTable::Deal() {
  StopDecisions();
  BlackjackTableState& t = T();
  inHand_ = 0;
  int players = 0;
  for (int s = 0; s < Seats(); ++s) {
    if (Seated(s) && t.seats[s].bet > 0) {
      inHand_ |= 1u << s;
      ++players;
    }
  }
  if (!inHand_) return Later(kStepShort, [this] { NewRound(); });
  // The deal needs two cards for each player and two for the dealer, so three players need 8
  // places; a shoe too short for them is replaced first.
  if (int(t.nextCard) + 2 * (players + 1) > bp::kLastShoeIndex) Shuffle();
  // One card goes to each player before the dealer's first, so with nextCard 10 and three players
  // the hole card is at index 13.
  holePlace_ = t.nextCard + players;
  Reveal(t.nextCard + 2 * (players + 1), false);
  bp::Deal(t, inHand_);
  shownUpTo_ = t.nextCard;
  SetPhase(bp::kPhaseDealing);
  for (int s = 0; s < Seats(); ++s) {
    t.seats[s].head.gameByte = 0;
    firstDecision_[s] = true;
  }
  SendPlayAll(bp::kRequestDeal, 0, inHand_);
  Later(kStepDeal, [this] { AfterDeal(); });
}

void BlackjackTable::AfterDeal() {
  const BlackjackTableState& t = T();
  uint32_t flags = 0;
  for (int s = 0; s < Seats(); ++s)
    if ((inHand_ & (1u << s)) && Seated(s)) flags |= 1u << s;
  // dealer[1] is the face-up card; insurance is offered only when it counts 1, an ace.
  if (!HouseRules().insurance || bp::CardPoints(t.dealer[1]) != 1 || !flags) return AfterInsurance();
  SetPhase(bp::kPhaseInsurance);
  for (int s = 0; s < Seats(); ++s) T().seats[s].head.gameByte |= (flags >> s) & 1u;
  AskDecisions(flags);
  SendPlayAll(bp::kRequestInsurance, 0, flags);
}

bool BlackjackTable::OnInsurance(int seat, int32_t yes) {
  if (!Legal(Context(seat), {bp::kInsurance, yes, 0, {}})) return false;
  TakeAnswer(seat);
  T().seats[seat].insurance = static_cast<uint8_t>(yes);
  ShowBank(seat);
  SendPlayAll(bp::kInsurance, yes, 1u << seat);
  if (AllAnswered()) Later(kStepShort, [this] { AfterInsurance(); });
  return true;
}

void BlackjackTable::AfterInsurance() {
  StopDecisions();
  // The dealer looks at the hole card under an ace or a ten: a natural ends the round.
  if (bp::DealerHasNatural(T())) return DealerTurn();
  SetPhase(bp::kPhasePlaying);
  T().currentSeat = -1;
  NextSeat();
}

// Searches upward from the current seat, so AfterInsurance starts the search at seat 0 by setting
// -1. A seat with a negative currentHand has nothing left to play. When no seat remains, the
// dealer's turn follows.
void BlackjackTable::NextSeat() {
  for (int s = T().currentSeat + 1; s < Seats(); ++s) {
    if ((inHand_ & (1u << s)) && Seated(s) && T().seats[s].currentHand >= 0) return RequestAction(s);
  }
  DealerTurn();
}

void BlackjackTable::RequestAction(int seat) {
  if (!Seated(seat)) return NextSeat();
  SetPhase(bp::kPhasePlaying);
  T().currentSeat = static_cast<int8_t>(seat);
  T().seats[seat].head.gameByte = 1;
  AskDecisions(1u << seat);
  SendPlayAll(bp::kRequestAction, 0, 1u << seat);
}

BlackjackTable::PlayContext BlackjackTable::Context(int seat) const {
  PlayContext c;
  c.table = &T();
  c.seat = seat;
  c.asked = Asked(seat);
  c.answered = Answered(seat);
  c.moneyCents = MoneyCents(seat);
  c.minBet = MinBet();
  c.maxBet = MaxBet();
  c.firstDecision = firstDecision_[seat];
  return c;
}

// Changes nothing and reads only its arguments and the house rules, so a play can be judged before
// anything moves. The checks on seat and hand index come before the arrays they index.
bool BlackjackTable::Legal(const PlayContext& c, const net::PlayMessage& play) {
  if (!c.table || c.seat < 0 || c.seat >= net::kTableSeats || !c.asked || c.answered) return false;
  const BlackjackTableState& t = *c.table;
  const BlackjackSeatRecord& s = t.seats[c.seat];
  const int64_t free = c.moneyCents - bp::StakedCents(s);
  const int32_t v = play.value;
  switch (play.subCode) {
    case bp::kBet:
      return t.phase == bp::kPhaseBetting &&
             (v == 0 || (v >= c.minBet && v <= c.maxBet && int64_t(v) * 100 <= c.moneyCents));
    case bp::kInsurance:
      // Insurance costs half the bet: for a bet of 25 the seat needs 25 * 50 = 1250 free cents.
      return t.phase == bp::kPhaseInsurance && (v == 0 || (v == 1 && free >= int64_t(s.bet) * 50));
    case bp::kAction:
      break;
    default:
      return false;
  }
  const int h = s.currentHand;
  if (t.phase != bp::kPhasePlaying || t.currentSeat != c.seat || h < 0 || h >= net::kBlackjackHands) return false;
  const bool natural = bp::IsNatural(s);
  // A natural takes kNoAction and nothing else, and no other hand may take kNoAction.
  if (natural || v == bp::kNoAction) return natural && v == bp::kNoAction;
  const int cards = bp::CardCount(s.hands[h], net::kBlackjackHandCards);
  const bool split = HandsInUse(s) > 1;
  const bj::Rules rules = HouseRules();
  const bj::Hand hand = RulesHand(s.hands[h], net::kBlackjackHandCards);
  const int64_t another = int64_t(s.bet) * 100;
  switch (v) {
    case bp::kStand: return true;
    case bp::kHit: return bp::HandTotal(s, h) < 21;
    case bp::kDouble:
      return cards == 2 && (!split || rules.doubleAfterSplit) && hand.CanDoubleDown(rules.doubleDownRule) &&
             free >= another;
    case bp::kSplit: {
      // Tested before the split, so a limit of 3 lets a seat with three hands split into a fourth
      // and refuses one with four.
      if (cards != 2 || !hand.IsPair() || HandsInUse(s) > rules.splitLimit) return false;
      const bool aces = bp::CardPoints(s.hands[h][0]) == 1;
      if (aces && split && !rules.resplitAces) return false;
      return free >= another;
    }
    case bp::kSurrender: return rules.surrender && c.firstDecision && h == 0 && !split && cards == 2;
    default: return false;
  }
}

bool BlackjackTable::OnAction(int seat, int32_t action) {
  if (!Legal(Context(seat), {bp::kAction, action, 0, {}})) return false;
  // The trial copy gives the shoe index the action will reach, which Reveal must show before the
  // action is sent. A failed action also leaves the real table and the pending question untouched.
  BlackjackTableState trial = T();
  if (!bp::ApplyAction(trial, seat, action)) return false;
  TakeAnswer(seat);
  Reveal(trial.nextCard, false);
  bp::ApplyAction(T(), seat, action);
  shownUpTo_ = T().nextCard;
  firstDecision_[seat] = false;
  ShowBank(seat);
  SendPlayAll(bp::kAction, action, 1u << seat);
  // A negative currentHand ends the seat's turn; otherwise the same seat is asked again.
  if (T().seats[seat].currentHand < 0) Later(kStepShort, [this] { NextSeat(); });
  else Later(kStepShort, [this, seat] { RequestAction(seat); });
  return true;
}

void BlackjackTable::DealerTurn() {
  StopDecisions();
  BlackjackTableState trial = T();
  // A hand stood for a player who left is as live as any other.
  for (int s = 0; s < Seats(); ++s)
    if (leftInHand_ & (1u << s)) trial.seats[s] = left_[s];
  // Decided on the copy, because the table's own records no longer hold the hands of players who
  // left.
  const bool draws = bp::DealerMustDraw(trial);
  if (draws) bp::DealerDraws(trial);
  Reveal(trial.nextCard, true);
  if (draws) bp::DealerDraws(T());
  shownUpTo_ = T().nextCard;
  SetPhase(bp::kPhasePlaying);
  T().currentSeat = bp::kDealerSeat;
  SendPlayAll(bp::kRequestAction, 1, 0);
  Later(kStepDealer, [this] { Showdown(); });
}

// Busts and surrenders keep their state. A dealer's natural beats everything but a player's
// natural, which pushes, so a three-card 21 loses to it. Otherwise a dealer over 21 loses to each
// remaining hand, or the totals decide: 20 against 19 wins, 19 against 19 pushes.
void BlackjackTable::DecideHands(BlackjackTableState& t, uint32_t seatsInHand) {
  const bool dealerNatural = bp::DealerHasNatural(t);
  const int dealer = bp::DealerTotal(t);
  for (int s = 0; s < net::kTableSeats; ++s) {
    if (!(seatsInHand & (1u << s))) continue;
    BlackjackSeatRecord& r = t.seats[s];
    for (int h = 0; h < net::kBlackjackHands; ++h) {
      if (!r.hands[h][0]) continue;
      uint8_t& state = r.handState[h];
      if (state == bp::kBust || state == bp::kSurrendered) continue;
      if (h == 0 && bp::IsNatural(r)) {
        state = dealerNatural ? bp::kPush : bp::kBlackjack;
        continue;
      }
      const int total = bp::HandTotal(r, h);
      if (dealerNatural) state = bp::kLost;
      else if (dealer > 21 || total > dealer) state = bp::kWin;
      else if (total == dealer) state = bp::kPush;
      else state = bp::kLost;
    }
    r.currentHand = -1;
  }
}

void BlackjackTable::StandForLeaver(BlackjackSeatRecord& r) {
  for (int h = 0; h < net::kBlackjackHands; ++h) {
    if (!r.hands[h][0] || r.handState[h] != bp::kInPlay) continue;
    r.handState[h] = bp::CardCount(r.hands[h], net::kBlackjackHandCards) < 2 ? bp::kPush : bp::kStood;
  }
  r.currentHand = -1;
}

int64_t BlackjackTable::LeaverResultCents(const BlackjackTableState& table, const BlackjackSeatRecord& seat,
                                          int place) {
  BlackjackTableState t = table;
  t.seats[place] = seat;
  BlackjackSeatRecord& r = t.seats[place];
  // A hand never played is neither won nor lost.
  bool unplayed[net::kBlackjackHands] = {};
  // Noted before DecideHands, which would judge such a hand by its total; the kPush restored
  // afterwards makes it count 0 cents.
  for (int h = 0; h < net::kBlackjackHands; ++h) unplayed[h] = r.hands[h][0] && r.handState[h] == bp::kPush;
  DecideHands(t, 1u << place);
  for (int h = 0; h < net::kBlackjackHands; ++h)
    if (unplayed[h]) r.handState[h] = bp::kPush;
  return SeatResultCents(r, bp::DealerHasNatural(t));
}

// Returns the net change, so a push adds nothing. For a bet of 25, or 2500 cents, a win is 2500, a
// doubled win 5000, a blackjack 3750 and a surrender -1250. Insurance gains 2500 against a
// dealer's natural, matching the loss of one plain hand, and costs 1250 otherwise.
int64_t BlackjackTable::SeatResultCents(const BlackjackSeatRecord& r, bool dealerNatural) {
  const int64_t bet = int64_t(r.bet) * 100;
  int64_t net = 0;
  for (int h = 0; h < net::kBlackjackHands; ++h) {
    if (!r.hands[h][0]) continue;
    const int64_t stake = bet * (r.doubled[h] ? 2 : 1);
    switch (r.handState[h]) {
      case bp::kWin: net += stake; break;
      case bp::kBlackjack: net += bet * 3 / 2; break;
      case bp::kLost:
      case bp::kBust: net -= stake; break;
      case bp::kSurrendered: net -= bet / 2; break;
      default: break;
    }
  }
  if (r.insurance) net += dealerNatural ? bet : -bet / 2;
  return net;
}

void BlackjackTable::Showdown() {
  BlackjackTableState& t = T();
  DecideHands(t, inHand_);
  const bool dealerNatural = bp::DealerHasNatural(t);
  std::vector<std::pair<int, int64_t>> results;
  for (int s = 0; s < Seats(); ++s)
    if ((inHand_ & (1u << s)) && Seated(s)) results.emplace_back(s, SeatResultCents(t.seats[s], dealerNatural));
  for (int s = 0; s < Seats(); ++s)
    if (leftInHand_ & (1u << s)) results.emplace_back(s, LeaverResultCents(t, left_[s], s));
  // The rest waits for the settlement to come back; the masks stay set until then, so the stakes
  // still count as in play.
  Settle(round_, results, [this](bool) {
    SetPhase(bp::kPhaseShowdown);
    T().currentSeat = -1;
    inHand_ = 0;
    leftInHand_ = 0;
    for (int s = 0; s < Seats(); ++s) {
      // Writes the full money instead of using ShowBank, which would take off the bets still
      // standing in the records.
      if (Seated(s)) WriteBank(s, MoneyCents(s));
    }
    SendStateEach(net::kPlay, bp::kRequestShowdown, -1);
    Later(kStepShowdown, [this] { NewRound(); });
  });
}

// Answers for a seat through the same handlers as a player's message, with no bet, no insurance or
// a stand. A natural needs kNoAction, since Legal refuses a stand there.
void BlackjackTable::DefaultDecision(int seat) {
  switch (Phase()) {
    case bp::kPhaseBetting: OnBet(seat, 0); break;
    case bp::kPhaseInsurance: OnInsurance(seat, 0); break;
    case bp::kPhasePlaying:
      OnAction(seat, bp::IsNatural(T().seats[seat]) ? bp::kNoAction : bp::kStand);
      break;
    default: break;
  }
}

void BlackjackTable::OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>&) {
  // Every program answers a bet or insurance request with "nothing", asked
  // or not. A "nothing" that answers no question the seat is asked now
  // changes nothing and is no fault: from a seat not asked, or one asked
  // something else (a seat left out of the insurance, whose answer comes in
  // once the next round asks it for a bet).
  const bool decline = play.value == 0 && (play.subCode == bp::kBet || play.subCode == bp::kInsurance);
  const int8_t declined = play.subCode == bp::kBet ? bp::kPhaseBetting : bp::kPhaseInsurance;
  if (decline && (!Asked(player) || Phase() != declined)) return;
  bool ok = false;
  switch (play.subCode) {
    case bp::kBet: ok = OnBet(player, play.value); break;
    case bp::kInsurance: ok = OnInsurance(player, play.value); break;
    case bp::kAction: ok = OnAction(player, play.value); break;
    default: break;
  }
  if (!ok) RefuseTurn();
}

// Saves the stood hands in left_, then drops the seat from inHand_ and moves the round on if it
// was waiting for this player. No case is needed while cards are dealt, as AfterDeal reads inHand_
// again.
void BlackjackTable::OnSeatLeaving(int player) {
  if (inHand_ & (1u << player)) {
    // The stake stays in play: the round goes on for the seat with its hands
    // stood, and is settled at the showdown like every other.
    left_[player] = T().seats[player];
    StandForLeaver(left_[player]);
    leftInHand_ |= 1u << player;
  }
  inHand_ &= ~(1u << player);
  switch (Phase()) {
    case bp::kPhaseBetting:
      if (AllAnswered()) Later(kStepShort, [this] { Deal(); });
      break;
    case bp::kPhaseInsurance:
      if (AllAnswered()) Later(kStepShort, [this] { AfterInsurance(); });
      break;
    case bp::kPhasePlaying:
      if (T().currentSeat == player) {
        StopDecisions();
        Later(kStepShort, [this] { NextSeat(); });
      }
      break;
    default: break;
  }
}

}  // namespace tabled
