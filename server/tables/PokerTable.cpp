/*
 * Runs poker hands for the draw, lowball, stud and hold'em families as a chain of timed steps:
 * antes, deal, betting rounds with new cards or discards between them, showdown, then the next
 * hand. A step either asks a seat for a decision or queues its successor with Later, and answers,
 * defaults for silent seats and departures all push the chain on through the same action methods.
 * The table state holds the real cards, so whatever goes to a player is masked first by who owns
 * each card. Bets stay in put_, the shown pot and the position-based pot_ together, and the bank
 * store hears of them through Settle, at the showdown or when a player leaves a hand.
 */
#include "server/tables/PokerTable.h"

#include <algorithm>
#include <cstring>

#include "net/proto/Frame.h"
#include "netpoker/cards/KIVCards.h"
#include "server/SecureRandom.h"
#include "server/Server.h"

namespace tabled {
namespace pokerplay {

Family FamilyOf(net::GameKind game) {
  switch (game) {
    case net::GameKind::kLowball: return Family::kLowball;
    case net::GameKind::kStud: return Family::kStud;
    case net::GameKind::kHoldem: return Family::kHoldem;
    default: return Family::kDraw;
  }
}

// Cards each seat gets before the first betting round; Deal also uses it to work out how long the
// cards take to show.
int DealCards(Family family) { return family == Family::kStud ? 3 : family == Family::kHoldem ? 2 : 5; }
// Size of a complete hand. Hold'em counts seven because AddCards writes the five board cards into
// every live hand as well.
int HandCards(Family family) { return family == Family::kStud || family == Family::kHoldem ? 7 : 5; }

// The index is the place in the seat's cards, which Give fills in dealing order. In stud the first
// two cards and the seventh stay private; in hold'em everything after the first two is the board.
bool PublicCard(Family family, int index) {
  if (family == Family::kStud) return index >= 2 && index <= 5;
  if (family == Family::kHoldem) return index >= 2;
  return false;
}

// The stake is an index into kStakes, and amounts are whole units, not cents. An entry of 10 gives
// an ante of 2, a minimum bet of 10 and a maximum of 40; the division drops any remainder.
int32_t Ante(int stake) { return net::kStakes[stake] / 5; }
int32_t MinBet(int stake) { return net::kStakes[stake]; }
int32_t MaxBet(int stake) { return 4 * net::kStakes[stake]; }

// The amount is all that leaves the stack, the raise only the part above the call. A bet or raise
// under the minimum passes only when it takes the whole bank: with 10 to call, a minimum of 20 and
// a bank of 25, amount 25 with raise 15 is legal, amount 15 with raise 5 is not.
bool LegalBet(const BetContext& c, int8_t action, int32_t amount, int32_t raise) {
  switch (action) {
    case kCheck: return c.toCall == 0 && amount == 0;
    case kOpen:
      return c.toCall == 0 && amount >= 1 && amount <= c.bank && amount <= c.maxBet &&
             (amount >= c.minBet || amount == c.bank);
    // A short stack calls with exactly what it has: 30 to call with a bank of 12 accepts only 12.
    case kCall: return c.toCall > 0 && amount > 0 && amount == std::min(c.toCall, c.bank);
    case kRaise:
      return c.toCall > 0 && c.canRaise && c.bank > c.toCall && raise >= 1 && raise <= c.maxBet &&
             int64_t(amount) == int64_t(c.toCall) + raise && amount <= c.bank &&
             (raise >= c.minBet || amount == c.bank);
    case kFold: return true;
    default: return false;
  }
}

// The list ends at the first zero byte, so an empty list is valid and means keeping every card.
// The count is written only on success.
bool DiscardsInHand(const uint8_t hand[7], const uint8_t discards[6], int* count) {
  int n = 0;
  while (n < kMaxDiscards && discards[n]) ++n;
  for (int i = 0; i < n; ++i) {
    if (!netpoker::IsDeckCardValue(discards[i])) return false;
    // A card named twice would count as two replacements while only one card leaves the hand.
    for (int j = 0; j < i; ++j)
      if (discards[j] == discards[i]) return false;
    bool held = false;
    for (int k = 0; k < 5; ++k) held |= hand[k] == discards[i];
    if (!held) return false;
  }
  *count = n;
  return true;
}

}  // namespace pokerplay

namespace {

namespace pp = pokerplay;
using net::PokerPlayMessage;
using net::PokerSeatRecord;

// Presentation steps the table waits (times --pace).
constexpr double kStepShort = 1, kStepDeal = 3, kStepCard = 1, kStepShowdown = 4;
// What a player's program takes to show the cards: the shuffle's pause, then
// each card's sound and its flight from the dealer, one after another.
constexpr int kShowShuffleMs = 1'500, kShowCardMs = 450;
// Owners that are not seats: a card nobody holds, undealt or thrown away, and a board card that
// everyone may see.
constexpr int8_t kNoOwner = -1, kBoard = -2;
// The seat's caption states.
constexpr uint8_t kCaptionIn = 1, kCaptionSitOut = 2, kCaptionThinking = 3, kCaptionDrew = 4, kCaptionCheck = 5;

// Maps a card byte, suit 1 to 4 in the high half and rank 0 to 12 in the low half, to an index
// from 0 to 51: 0x2C gives 13 + 12 = 25. Other bytes would index outside the tables.
int Slot(uint8_t card) { return ((card >> 4) - 1) * 13 + (card & 0x0F); }

PokerPlayMessage Play(int32_t subCode, int32_t value = 0, int32_t value2 = 0) {
  PokerPlayMessage m{};
  m.subCode = subCode;
  m.value = value;
  m.value2 = value2;
  return m;
}

}  // namespace

PokerTable::PokerTable(Server& server, net::GameKind game, int stake, int64_t id)
    : GameTable(server, game, stake, id, offsetof(PokerSeatRecord, partialBank)), family_(pp::FamilyOf(game)) {
  T().seatToAct = -1;
  T().dealer = -1;
  for (int s = 0; s < Seats(); ++s) {
    R(s).lastAmount = R(s).lastRaise = -1;
    R(s).lastAction = -1;
  }
  std::fill(std::begin(owner_), std::end(owner_), kNoOwner);
}

// Bit s of seatFlags becomes seats[s], so flags of 5 mark seats 0 and 2.
std::vector<uint8_t> PokerTable::PlayBytes(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2) const {
  PokerPlayMessage m = Play(subCode, value, value2);
  for (int s = 0; s < net::kPokerSeats; ++s) m.seats[s] = (seatFlags >> s) & 1u;
  const auto* b = reinterpret_cast<const uint8_t*>(&m);
  return {b, b + sizeof m};
}

// ---- what each player may see ------------------------------------------------------

bool PokerTable::Sees(int recipient, uint8_t card) const {
  // Must come before Slot, which has no range check of its own.
  if (!netpoker::IsDeckCardValue(card)) return false;
  const int slot = Slot(card);
  if (!dealt_[slot]) return false;
  const int owner = owner_[slot];
  if (owner == kBoard || owner == recipient) return true;
  // A discarded card is still marked dealt but has no owner, so nobody sees it, not even the
  // player who threw it away.
  if (owner < 0) return false;
  const PokerSeatRecord& r = R(owner);
  // A seat that folded or left the hand never opens its cards to others, not even those that were
  // public before.
  if (r.head.present != pp::kStateInHand) return false;
  for (int i = 0; i < 7; ++i)
    if (r.cards[i] == card) return r.handShown || pp::PublicCard(family_, i);
  return false;
}

// Only the contents are hidden; every card keeps its place, so deckIndex means the same to every
// recipient.
void PokerTable::MaskDeck(int recipient, uint8_t* deck) const {
  for (int i = 0; i < pp::kDeckCards; ++i)
    if (!Sees(recipient, deck[i])) deck[i] = kHiddenCard;
}

// Edits the given state in place for one recipient, while Sees decides from the table's own live
// records.
void PokerTable::MaskFor(int recipient, uint8_t* state) const {
  auto& t = *reinterpret_cast<net::PokerTableState*>(state);
  MaskDeck(recipient, t.deck);
  for (int s = 0; s < Seats(); ++s) {
    if (s == recipient) continue;
    PokerSeatRecord& r = t.seats[s];
    // Empty slots stay zero, so others can still count a seat's cards without knowing them.
    for (uint8_t& c : r.cards)
      if (c && !Sees(recipient, c)) c = kHiddenCard;
    // The caption names the hand's value and would give away the hidden cards.
    if (!r.handShown) std::memset(r.handText, 0, sizeof r.handText);
  }
}

// Each seat argument names the one player who gets that field unmasked; -1 leaves the field as it
// is for everybody.
void PokerTable::SendPlayEach(const PokerPlayMessage& play, int handTextSeat, int discardsSeat) {
  // Only these messages carry a real deck. Bet messages use deck[0] for a flag or an action, which
  // masking would overwrite.
  const bool deck = play.subCode == pp::kRequestDeal || play.subCode == pp::kDiscard ||
                    play.subCode == pp::kRequestAddCards;
  for (int p = 0; p < Seats(); ++p) {
    if (!seats_[p].present) continue;
    PokerPlayMessage m = play;
    if (handTextSeat >= 0 && p != handTextSeat) std::memset(m.handText, 0, sizeof m.handText);
    if (discardsSeat >= 0 && p != discardsSeat)
      for (int i = 0; i < pp::kMaxDiscards; ++i)
        if (m.discards[i]) m.discards[i] = kHiddenCard;
    if (deck) MaskDeck(p, m.deck);
    SendTo(p, net::kPlay, &m, sizeof m, Captain());
  }
}

// ---- seats and money ----------------------------------------------------------------

int32_t PokerTable::SeatMoney(int seat) const {
  // Money in whole units: 1,234 cents count as 12, and a negative balance as nothing. The cap
  // keeps the sum of two such amounts within 32 bits.
  return MoneyCents(seat) < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(MoneyCents(seat) / 100, INT32_MAX / 2));
}
// MoneyCents still includes what the seat has put in during this hand, so that part is taken off
// here.
int32_t PokerTable::Stack(int seat) const { return SeatMoney(seat) - put_[seat]; }

void PokerTable::ShowBank(int seat) {
  if (MoneyCents(seat) < 0) return WriteBank(seat, -100);
  WriteBank(seat, MoneyCents(seat) - int64_t(put_[seat]) * 100);
}

// Stack and the all-in choices are worked out from the seat's money, so it must not change while
// the seat has chips in or is in the hand.
bool PokerTable::CanChangeMoney(int seat) const { return put_[seat] == 0 && !(inHand_ & (1u << seat)); }

// running_ stays set from hand to hand until NewHand finds too few players, so each arrival at a
// stopped table gives it another try.
void PokerTable::OnSeated(int player) {
  if (running_) {
    // A player seated during a hand sits it out.
    R(player).head.present = pp::kStateSitOut;
    R(player).head.gameByte = kCaptionSitOut;
    SendSeatEach(player);
    return;
  }
  running_ = true;
  Later(kStepShort, [this] { NewHand(); });
}

void PokerTable::OnBankChanged(int player) {
  GameTable::OnBankChanged(player);
  if (!running_ && Seated(player)) OnSeated(player);
}

int PokerTable::Cards(int seat) const {
  int n = 0;
  for (uint8_t c : R(seat).cards) n += c ? 1 : 0;
  return n;
}

// Takes the first empty slot, which keeps the dealing order PublicCard relies on, and records the
// owner so that Sees opens the card to that seat.
void PokerTable::Give(int seat, uint8_t card) {
  PokerSeatRecord& r = R(seat);
  for (uint8_t& c : r.cards) {
    if (c) continue;
    c = card;
    break;
  }
  dealt_[Slot(card)] = true;
  owner_[Slot(card)] = static_cast<int8_t>(seat);
}

// Must follow every change to a seat's cards, since the caption is stored and not worked out when
// it is sent.
void PokerTable::WriteHandText(int seat) {
  PokerSeatRecord& r = R(seat);
  std::memset(r.handText, 0, sizeof r.handText);
  netpoker::KIVCardSet set;
  for (uint8_t c : r.cards)
    if (c) set.Add(poker::CardCode::FromByte(c));
  if (set.GetCount() == 0) return;
  const bool low = family_ == pp::Family::kLowball;
  netpoker::KIVHandValueCaption(low ? set.EvaluateLowball() : set.EvaluateHigh(), low, r.handText,
                                sizeof r.handText);
}

// pot_ counts in positions from the dealer's left, the rest of the table in seats. If seats 0, 1
// and 3 anted and seat 1 deals, the order is 3, 0, 1, so seat 0 is position 1. Seats outside the
// hand give -1.
int PokerTable::Position(int seat) const {
  for (int p = 0; p < positions_; ++p)
    if (order_[p] == seat) return p;
  return -1;
}

// ---- the hand ---------------------------------------------------------------------------

void PokerTable::NewHand() {
  net::PokerTableState& t = T();
  const int32_t ante = pp::Ante(Stake());
  uint32_t asked = 0;
  int quota = family_ == pp::Family::kStud ? pp::kStudSeats : Seats();
  // The seats after the last dealer come first when a stud hand has no room for all.
  for (int k = 1; k <= Seats(); ++k) {
    const int s = (lastDealer_ + k + Seats()) % Seats();
    // A seat needs at least one whole unit to be asked; 99 cents leave it sitting out.
    if (Seated(s) && SeatMoney(s) > 0 && quota > 0) asked |= 1u << s, --quota;
  }
  if (std::popcount(asked) < 2) {
    running_ = false;
    return;
  }
  // Stays empty until Deal knows who anted; until then put_ alone tells whether a seat has money
  // in.
  inHand_ = 0;
  for (int s = 0; s < Seats(); ++s) {
    PokerSeatRecord& r = R(s);
    std::memset(r.cards, 0, sizeof r.cards);
    std::memset(r.handText, 0, sizeof r.handText);
    r.discardCount = r.reshuffle = 0;
    r.seatBet = 0;
    r.lastAmount = r.lastRaise = -1;
    r.lastAction = -1;
    r.winner = r.discarded = r.handShown = 0;
    put_[s] = returned_[s] = 0;
    // Asked seats count as in the hand before they answer; OnAnte turns those that decline into
    // sitting out.
    r.head.present = !Seated(s) ? pp::kStateEmpty : (asked >> s) & 1u ? pp::kStateInHand : pp::kStateSitOut;
    r.head.gameByte = r.head.present == pp::kStateSitOut ? kCaptionSitOut : 0;
    if (Seated(s)) ShowBank(s);
  }
  SetPhase(pp::kPhaseAntes);
  t.ante = ante;
  t.pot = t.betToMatch = t.roundTotal = 0;
  t.seatToAct = -1;
  t.deckIndex = 0;
  std::memset(t.deck, 0, sizeof t.deck);
  std::fill(std::begin(dealt_), std::end(dealt_), false);
  std::fill(std::begin(owner_), std::end(owner_), kNoOwner);
  PokerPlayMessage m = Play(pp::kRequestAnte, ante);
  for (int s = 0; s < Seats(); ++s) m.seats[s] = R(s).head.present;
  AskDecisions(asked);
  SendPlayEach(m, -1, -1);
}

void PokerTable::OnAnte(int seat, bool in) {
  if (Phase() != pp::kPhaseAntes || !TakeAnswer(seat)) return RefuseTurn();
  net::PokerTableState& t = T();
  PokerSeatRecord& r = R(seat);
  r.head.present = in ? pp::kStateInHand : pp::kStateSitOut;
  r.head.gameByte = in ? kCaptionIn : kCaptionSitOut;
  // A seat with no more than the ante is all in on it.
  const int32_t amount = std::min(t.ante, SeatMoney(seat));
  if (in) {
    put_[seat] = amount;
    r.seatBet = amount;
    t.pot += amount;
    // The maximum keeps the full ante to match when a short seat answers last: 5 and then 3 leaves
    // 5.
    t.betToMatch = std::max(t.betToMatch, amount);
    ShowBank(seat);
  }
  PokerPlayMessage m = Play(pp::kAnte, amount);
  m.seats[seat] = r.head.present;
  SendPlayEach(m, -1, -1);
  if (AllAnswered()) Later(kStepShort, [this] { Deal(); });
}

void PokerTable::Deal() {
  StopDecisions();
  net::PokerTableState& t = T();
  uint32_t anted = 0;
  for (int s = 0; s < Seats(); ++s)
    if (Seated(s) && R(s).head.present == pp::kStateInHand) anted |= 1u << s;
  if (std::popcount(anted) < 2) {
    // No game: the antes go back and the table starts again.
    for (int s = 0; s < Seats(); ++s) {
      // Nothing has gone to the store yet, so clearing put_ is the whole refund.
      put_[s] = 0;
      R(s).seatBet = 0;
      if (Seated(s)) ShowBank(s);
    }
    t.pot = 0;
    SetPhase(pp::kPhaseNone);
    SendStateEach(net::kTableState, 0, -1);
    return Later(kStepShort, [this] { NewHand(); });
  }
  inHand_ = anted;
  int dealer = lastDealer_;
  // Moves the deal to the next seat that anted. The loop ends because at least two bits are set
  // here.
  do dealer = (dealer + 1 + Seats()) % Seats();
  while (!(anted & (1u << dealer)));
  lastDealer_ = static_cast<int8_t>(dealer);
  t.dealer = lastDealer_;
  // The dealer comes last, since k runs the full circle back to it.
  positions_ = 0;
  for (int k = 1; k <= Seats(); ++k) {
    const int s = (dealer + k) % Seats();
    if (anted & (1u << s)) order_[positions_++] = s;
  }
  pot_.Init(static_cast<int16_t>(positions_));
  pot_.StartBlinds(t.ante, 0);
  int16_t posted = 0;
  // A seat that paid less than the ante, or its last unit on it, is posted as all in, so pot_ does
  // not wait for it to act. posted keeps the result of the last post.
  for (int p = 0; p < positions_; ++p)
    posted = put_[order_[p]] < t.ante || SeatMoney(order_[p]) == put_[order_[p]] ? pot_.PostBlindAllIn(put_[order_[p]])
                                                                                   : pot_.PostBlind();
  // If the antes alone end the betting, any part nobody could match is set aside and paid back at
  // the showdown.
  if (posted == netpoker::kBettingOver && pot_.GetReturnedBet() > 0)
    returned_[order_[pot_.GetReturnedBetSeat()]] += pot_.GetReturnedBet();

  int i = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 0; rank < 13; ++rank) t.deck[i++] = static_cast<uint8_t>((suit << 4) | rank);
  SecureRandom::Shuffle(t.deck, pp::kDeckCards);
  t.deckIndex = 0;
  muck_.clear();
  boardCards_ = 0;
  // Seat after seat, as the players' programs hand the deck out.
  for (int s = 0; s < Seats(); ++s) {
    if (!(anted & (1u << s))) continue;
    for (int k = 0; k < pp::DealCards(family_); ++k) Give(s, t.deck[t.deckIndex++]);
    WriteHandText(s);
  }
  SetPhase(pp::kPhaseDealt);
  t.seatToAct = -1;
  bettingRound_ = 0;
  PokerPlayMessage m = Play(pp::kRequestDeal, dealer);
  for (int s = 0; s < Seats(); ++s) m.seats[s] = R(s).head.present;
  std::memcpy(m.deck, t.deck, sizeof m.deck);
  SendPlayEach(m, -1, -1);
  // The time grows with the cards: four draw hands take 1,500 + 450 * 5 * 4 = 10,500 ms.
  AllowShowing(kShowShuffleMs + kShowCardMs * pp::DealCards(family_) * std::popcount(anted));
  Later(kStepDeal, [this] { StartBetting(); });
}

void PokerTable::StartBetting() {
  ++bettingRound_;
  net::PokerTableState& t = T();
  t.roundTotal = 0;
  t.seatToAct = -1;
  for (int s = 0; s < Seats(); ++s) {
    R(s).lastAmount = -1;
    R(s).discarded = 0;
    if (R(s).head.present == pp::kStateInHand) R(s).head.gameByte = 0;
  }
  SendPlayEach(Play(pp::kResetRound), -1, -1);
  // With fewer than two seats able to bet, the round is skipped and the remaining cards come
  // without bets. It has still been counted above, so the draw games reach their showdown after
  // the second.
  if (pot_.CountActive() < 2) return Later(kStepShort, [this] { NextStreet(); });
  int16_t first = 0;
  while (pot_.IsFolded(first) || pot_.IsAllIn(first)) ++first;
  pot_.StartBettingRound(first, pp::kMaxRaises);
  RequestBet(order_[first]);
}

void PokerTable::RequestBet(int seat) {
  net::PokerTableState& t = T();
  SetPhase(pp::kPhaseBetting);
  t.seatToAct = static_cast<int8_t>(seat);
  R(seat).head.gameByte = kCaptionThinking;
  AskDecisions(1u << seat);
  PokerPlayMessage m = Play(pp::kRequestBet, pp::MinBet(Stake()), pp::MaxBet(Stake()));
  m.seats[seat] = 1;
  // With nothing to call the flag is always 1; otherwise it tells whether pot_ still allows a
  // raise.
  m.deck[0] = pot_.GetAmountToCall() == 0 ? 1 : static_cast<uint8_t>(pot_.CanRaise());
  std::memcpy(m.handText, R(seat).handText, sizeof m.handText);
  SendPlayEach(m, seat, -1);
}

// Returns false before anything has changed, so the caller can refuse the message and the seat
// keeps its turn. Every check must therefore stay ahead of TakeAnswer.
bool PokerTable::OnBet(int seat, int8_t action, int32_t amount, int32_t raise) {
  net::PokerTableState& t = T();
  if (Phase() != pp::kPhaseBetting || seat != t.seatToAct || !Asked(seat) || Answered(seat)) return false;
  const int16_t position = static_cast<int16_t>(Position(seat));
  if (position != pot_.GetCurrentPosition()) return false;
  pp::BetContext c;
  c.toCall = pot_.GetAmountToCall();
  c.bank = Stack(seat);
  c.minBet = pp::MinBet(Stake());
  c.maxBet = pp::MaxBet(Stake());
  c.canRaise = pot_.CanRaise() != 0;
  if (!pp::LegalBet(c, action, amount, raise)) return false;
  TakeAnswer(seat);
  int16_t result = 0;
  int32_t put = 0;
  // A seat that spends its whole stack takes the all-in variant. Raises pass only the part above
  // the call, while put is all that leaves the stack.
  switch (action) {
    case pp::kCheck: result = pot_.Check(); break;
    case pp::kOpen: put = amount, result = amount == c.bank ? pot_.BetAllIn(amount) : pot_.Bet(amount); break;
    case pp::kCall: put = amount, result = c.bank <= c.toCall ? pot_.CallAllIn(c.bank) : pot_.Call(); break;
    case pp::kRaise: put = amount, result = amount == c.bank ? pot_.RaiseAllIn(raise) : pot_.Raise(raise); break;
    default: result = pot_.Fold(); break;
  }
  PokerSeatRecord& r = R(seat);
  r.lastAction = action;
  // LegalBet accepts a fold with any amount, so the amount sent is dropped here and put stays 0.
  r.lastAmount = action == pp::kFold ? 0 : amount;
  r.lastRaise = action == pp::kRaise ? raise : 0;
  r.head.gameByte = static_cast<uint8_t>(kCaptionCheck + action);
  // The seat keeps its bit in inHand_, so Showdown still charges what it put in.
  if (action == pp::kFold) {
    r.head.present = pp::kStateFolded;
    std::memset(r.cards, 0, sizeof r.cards);
  }
  put_[seat] += put;
  r.seatBet += put;
  t.pot += put;
  t.betToMatch = std::max(t.betToMatch, r.seatBet);
  t.roundTotal += put;
  ShowBank(seat);
  PokerPlayMessage m = Play(pp::kBet, r.lastAmount, r.lastRaise);
  m.seats[seat] = 1;
  m.deck[0] = static_cast<uint8_t>(action);
  SendPlayEach(m, -1, -1);
  AfterAction(result);
  return true;
}

// A result of zero or more is the position that acts next; negative results are codes for how the
// betting ended.
void PokerTable::AfterAction(int16_t result) {
  if (result >= 0) {
    const int seat = order_[result];
    return Later(kStepShort, [this, seat] { RequestBet(seat); });
  }
  T().seatToAct = -1;
  if (result == netpoker::kUncontested) return Later(kStepShort, [this] { Showdown(); });
  if (result == netpoker::kBettingOver && pot_.GetReturnedBet() > 0) {
    // The part of the last bet nobody could call, with what folded seats put in
    // above what the others could match, goes back to the bettor with the pot.
    returned_[order_[pot_.GetReturnedBetSeat()]] += pot_.GetReturnedBet();
  }
  Later(kStepShort, [this] { NextStreet(); });
}

void PokerTable::NextStreet() {
  if (pot_.CountUnfolded() < 2) return Showdown();
  switch (family_) {
    case pp::Family::kDraw:
    case pp::Family::kLowball:
      // Draw and lowball have two betting rounds, one on each side of the discards.
      if (bettingRound_ >= 2) return Showdown();
      nextDrawPosition_ = 0;
      return NextDrawer();
    case pp::Family::kStud:
      // Live stud hands all hold the same number of cards, so one of them stands for the rest.
      if (Cards(order_[pot_.FirstUnfoldedSeat()]) >= pp::HandCards(family_)) return Showdown();
      AddCards();
      return Later(kStepCard, [this] { StartBetting(); });
    case pp::Family::kHoldem:
      if (boardCards_ >= 5) return Showdown();
      // Adds one board card per call, so the flop comes back through NextStreet until three are
      // out; the turn and river each get their own betting round.
      AddCards();
      // The flop is three cards before its betting round.
      if (boardCards_ < 3) return Later(kStepCard, [this] { NextStreet(); });
      return Later(kStepCard, [this] { StartBetting(); });
  }
}

// Goes through the positions one at a time, passing over folded seats only, so an all-in seat
// still draws. After the last one the second betting round begins.
void PokerTable::NextDrawer() {
  while (nextDrawPosition_ < positions_ && pot_.IsFolded(static_cast<int16_t>(nextDrawPosition_)))
    ++nextDrawPosition_;
  if (nextDrawPosition_ >= positions_) {
    drawer_ = -1;
    return StartBetting();
  }
  drawer_ = order_[nextDrawPosition_];
  SetPhase(pp::kPhaseDiscarding);
  T().seatToAct = static_cast<int8_t>(drawer_);
  R(drawer_).head.gameByte = kCaptionThinking;
  AskDecisions(1u << drawer_);
  PokerPlayMessage m = Play(pp::kRequestDiscards);
  m.seats[drawer_] = 1;
  std::memcpy(m.handText, R(drawer_).handText, sizeof m.handText);
  SendPlayEach(m, drawer_, -1);
}

bool PokerTable::OnDiscards(int seat, const uint8_t discards[6]) {
  net::PokerTableState& t = T();
  int n = 0;
  if (Phase() != pp::kPhaseDiscarding || seat != drawer_ || !Asked(seat) || Answered(seat) ||
      !pp::DiscardsInHand(R(seat).cards, discards, &n))
    return false;
  TakeAnswer(seat);
  PokerSeatRecord& r = R(seat);
  bool reshuffle = false;
  // With 50 cards used, a draw of 3 would need 53 and forces a new deck.
  if (t.deckIndex + n > pp::kDeckCards) {
    // The undealt cards and the muck shuffled into a new deck; the cards in the
    // hands follow them.
    std::vector<uint8_t> fresh(t.deck + t.deckIndex, t.deck + pp::kDeckCards);
    // The seat's own discards reach the muck only further down, so it cannot draw them back.
    fresh.insert(fresh.end(), muck_.begin(), muck_.end());
    muck_.clear();
    SecureRandom::Shuffle(fresh.data(), fresh.size());
    // These cards are undealt again and must be hidden from everyone until Give hands them out.
    for (uint8_t c : fresh) dealt_[Slot(c)] = false, owner_[Slot(c)] = kNoOwner;
    std::vector<uint8_t> rest;
    // Collects the cards still out, folded hands included, before the deck is overwritten, so it
    // keeps all 52 cards with the drawable ones first.
    for (int i = 0; i < pp::kDeckCards; ++i)
      if (std::find(fresh.begin(), fresh.end(), t.deck[i]) == fresh.end()) rest.push_back(t.deck[i]);
    std::copy(fresh.begin(), fresh.end(), t.deck);
    std::copy(rest.begin(), rest.end(), t.deck + fresh.size());
    t.deckIndex = 0;
    reshuffle = true;
  }
  // Where this seat's new cards begin, taken after a possible reshuffle so that it matches the
  // deck sent below.
  const int8_t from = t.deckIndex;
  uint8_t kept[7] = {};
  int k = 0;
  for (int i = 0; i < 5; ++i) {
    const uint8_t c = r.cards[i];
    if (std::find(discards, discards + n, c) != discards + n) {
      muck_.push_back(c);
      owner_[Slot(c)] = kNoOwner;
    } else {
      kept[k++] = c;
    }
  }
  // Copies all seven bytes, so the freed slots become zero and Give can fill them.
  std::memcpy(r.cards, kept, sizeof r.cards);
  for (int i = 0; i < n; ++i) Give(seat, t.deck[t.deckIndex++]);
  r.discardCount = static_cast<uint8_t>(n);
  r.reshuffle = reshuffle;
  r.discarded = 1;
  r.head.gameByte = kCaptionDrew;
  WriteHandText(seat);
  PokerPlayMessage m = Play(pp::kDiscard, reshuffle ? 1 : 0, from);
  m.seats[seat] = 1;
  std::memcpy(m.discards, discards, size_t(n));
  std::memcpy(m.deck, t.deck, sizeof m.deck);
  SendPlayEach(m, -1, seat);
  AllowShowing(kShowCardMs * n);
  ++nextDrawPosition_;
  Later(kStepCard, [this] { NextDrawer(); });
  return true;
}

void PokerTable::AddCards() {
  net::PokerTableState& t = T();
  const int8_t from = t.deckIndex;
  if (family_ == pp::Family::kHoldem) {
    const uint8_t card = t.deck[t.deckIndex++];
    board_[boardCards_++] = card;
    // Every live hand gets a copy of the board card, so the evaluation needs only the seat's own
    // record.
    for (int s = 0; s < Seats(); ++s) {
      if (R(s).head.present != pp::kStateInHand) continue;
      Give(s, card);
    }
    dealt_[Slot(card)] = true;
    // Must follow the loop: Give names the last seat as owner, which would hide the card from
    // players outside the hand.
    owner_[Slot(card)] = kBoard;
  } else {
    for (int s = 0; s < Seats(); ++s)
      if (R(s).head.present == pp::kStateInHand) Give(s, t.deck[t.deckIndex++]);
  }
  for (int s = 0; s < Seats(); ++s)
    if (R(s).head.present == pp::kStateInHand) WriteHandText(s);
  PokerPlayMessage m = Play(pp::kRequestAddCards, t.dealer, from);
  int inHand = 0;
  for (int s = 0; s < Seats(); ++s) {
    m.seats[s] = R(s).head.present;
    inHand += R(s).head.present == pp::kStateInHand;
  }
  std::memcpy(m.deck, t.deck, sizeof m.deck);
  SendPlayEach(m, -1, -1);
  AllowShowing(kShowCardMs * inHand);
}

void PokerTable::Showdown() {
  StopDecisions();
  net::PokerTableState& t = T();
  SetPhase(pp::kPhaseShowdown);
  t.seatToAct = -1;
  int32_t won[net::kPokerSeats] = {};
  // Unmatched money goes back to its bettor whatever the hands show, and is cleared so that it is
  // paid once.
  for (int s = 0; s < Seats(); ++s) won[s] = returned_[s], returned_[s] = 0;
  if (pot_.CountUnfolded() == 1) {
    // A lone remaining player wins without a comparison, and handShown stays 0, so the hand is not
    // revealed.
    won[order_[pot_.FirstUnfoldedSeat()]] += pot_.GetPot();
  } else {
    const bool low = family_ == pp::Family::kLowball;
    netpoker::KIVHandValue value[net::kPokerSeats];
    for (int p = 0; p < positions_; ++p) {
      const int s = order_[p];
      if (pot_.IsFolded(static_cast<int16_t>(p))) continue;
      netpoker::KIVCardSet set;
      for (uint8_t c : R(s).cards)
        if (c) set.Add(poker::CardCode::FromByte(c));
      value[s] = low ? set.EvaluateLowball() : set.EvaluateHigh();
      R(s).handShown = 1;
      R(s).head.gameByte = 10;
    }
    // Each pass settles one level of the pot among the seats that can win it; the cap ends the
    // loop in any case.
    for (int levels = 0; pot_.StartShowdown() && levels < 2 * net::kPokerSeats; ++levels) {
      for (int16_t p = pot_.NextShowdownSeat(); p >= 0; p = pot_.NextShowdownSeat())
        pot_.SetShownHand(p, value[order_[p]]);
      const int16_t w = pot_.FindPotWinner(low ? 0 : 1);
      if (w >= 0) {
        won[order_[w]] += pot_.GetWinnings(w);
      } else if (w == netpoker::kTiedWinners) {
        // A tied level is shared, with pot_ naming each paid seat and its part.
        for (int16_t p = pot_.NextPaidSeat(); p >= 0; p = pot_.NextPaidSeat()) won[order_[p]] += pot_.GetWinnings(p);
      }
    }
  }
  std::vector<std::pair<int, int64_t>> results;
  for (int s = 0; s < Seats(); ++s) {
    // A player who left during the hand was already charged in OnSeatLeaving and has no bit here.
    if (!(inHand_ & (1u << s))) continue;
    R(s).winner = won[s] > 0;
    // Net result in cents: 30 put in and 90 won gives +6,000, and a loser of 30 gets -3,000.
    results.emplace_back(s, (int64_t(won[s]) - put_[s]) * 100);
  }
  // Tells OnSeatLeaving that the stakes are already being settled, so a player leaving now is not
  // charged twice.
  settling_ = true;
  Settle(++round_, results, [this](bool) {
    settling_ = false;
    for (int s = 0; s < Seats(); ++s) {
      // Cleared only once the settlement has answered; until then the seat's money stays locked.
      put_[s] = 0;
      if (Seated(s)) ShowBank(s);
    }
    inHand_ = 0;
    // The shown hands are turned over by the state just before the showdown.
    SendStateEach(net::kTableState, 0, -1);
    SendStateEach(net::kPlay, pp::kRequestShowdown, -1);
    Later(kStepShowdown, [this] { NewHand(); });
  });
}

// ---- decisions ------------------------------------------------------------------------------

void PokerTable::DefaultDecision(int seat) {
  // All zeros is an empty discard list, so a silent player keeps its cards.
  static constexpr uint8_t kStandPat[6] = {};
  switch (Phase()) {
    case pp::kPhaseAntes: return OnAnte(seat, false);
    case pp::kPhaseBetting: {
      // A silent player checks when that costs nothing and folds otherwise, so a default never
      // puts in money.
      const bool check = pot_.GetAmountToCall() == 0;
      OnBet(seat, check ? pp::kCheck : pp::kFold, 0, 0);
      return;
    }
    case pp::kPhaseDiscarding: OnDiscards(seat, kStandPat); return;
    default: return;
  }
}

void PokerTable::OnGamePlay(int player, const net::PlayMessage&, const std::vector<uint8_t>& bytes) {
  // The copy below reads a whole message, so the length must match exactly.
  if (bytes.size() != sizeof(PokerPlayMessage)) return RefuseTurn();
  PokerPlayMessage m;
  std::memcpy(&m, bytes.data(), sizeof m);
  bool taken = false;
  switch (m.subCode) {
    case pp::kAnte:
      if (Phase() == pp::kPhaseAntes && Asked(player) && !Answered(player) && (m.value == 0 || m.value == 1)) {
        OnAnte(player, m.value == 1);
        return;
      }
      break;
    // Same layout as the announcement OnBet sends: the action in deck[0], then the amount and the
    // raise.
    case pp::kBet: taken = OnBet(player, static_cast<int8_t>(m.deck[0]), m.value, m.value2); break;
    case pp::kDiscard: taken = OnDiscards(player, m.discards); break;
    default: break;
  }
  if (!taken) RefuseTurn();
}

void PokerTable::OnSeatLeaving(int player) {
  if (Phase() == pp::kPhaseAntes) {
    // Nothing is dealt yet: an ante given back leaves with the player.
    T().pot -= put_[player];
    put_[player] = 0;
    // Deal counts only seats marked in hand, so the leaver is not dealt to.
    R(player).head.present = pp::kStateSitOut;
    if (AllAnswered()) Later(kStepShort, [this] { Deal(); });
    return;
  }
  if (!(inHand_ & (1u << player)) && put_[player] == 0) return;
  if (settling_) return;  // the showdown's settlement already holds its part
  const int16_t position = static_cast<int16_t>(Position(player));
  const bool unfolded = position >= 0 && !pot_.IsFolded(position);
  if (put_[player] > 0) {
    // What the player put in stays in the pot; the store takes it now.
    Settle(++round_, {{player, -int64_t(put_[player]) * 100}}, [](bool) {});
    put_[player] = 0;
  }
  // With the loss charged above, the seat must drop out of the showdown's results.
  inHand_ &= ~(1u << player);
  if (!unfolded) return;
  R(player).head.present = pp::kStateFolded;
  // Folding on turn goes through pot_.Fold, which yields the next seat to act. Out of turn,
  // SetFolded below only marks the position and the seat being asked keeps its turn.
  if (Phase() == pp::kPhaseBetting && T().seatToAct == player && position == pot_.GetCurrentPosition()) {
    return AfterAction(pot_.Fold());
  }
  pot_.SetFolded(position);
  if (Phase() == pp::kPhaseDiscarding && drawer_ == player) {
    // Without this step the table would keep waiting for discards from a player who is gone.
    ++nextDrawPosition_;
    return Later(kStepCard, [this] { NextDrawer(); });
  }
  if (pot_.CountUnfolded() < 2 && Phase() != pp::kPhaseBetting) Later(kStepShort, [this] { Showdown(); });
}

}  // namespace tabled
