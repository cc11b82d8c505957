/*
 * Runs one pai gow round as a state machine whose caller supplies the bets, the shuffled deck and
 * the timing. Control goes from StartBetting through Bet, Deal, SetHand and SetHouseHand to
 * Settle, and the phase in state_ decides which player actions are accepted. The facts of a round
 * are kept twice: seats_ and house_ hold what the rules compute with, while state_ holds the
 * record that clients receive, so a change to a bet or a hand has to reach both. state_ holds the
 * real cards, and MaskFor, DealFor and SetHandFor cover them for each recipient through MaySee.
 */
#include "server/tables/PaigowRound.h"

#include <algorithm>
#include <cstring>

namespace tabled {

using namespace paigowwire;
using paigow::CardByte;
using paigow::kHoldingSize;
using paigow::kNoCard;

namespace {

constexpr int64_t kCentsPerDollar = 100;

// Empty positions keep kNoCard, so a recipient can still tell a covered card from no card at all.
void Hide(uint8_t* bytes, int n) {
  for (int i = 0; i < n; ++i)
    if (bytes[i] != kNoCard) bytes[i] = kHiddenCard;
}

}  // namespace

PaigowRound::PaigowRound() {
  // Online tables rank the ace-to-five straight second highest.
  ai_.SetSecondHighestWheel(1);
  state_.currentPlace = -1;
  std::memset(state_.houseCards, kNoCard, sizeof state_.houseCards);
  std::memset(state_.houseTwoCard, kNoCard, sizeof state_.houseTwoCard);
  std::memset(state_.deck, kNoCard, sizeof state_.deck);
  for (auto& s : state_.seats) {
    std::memset(s.cards, kNoCard, sizeof s.cards);
    std::memset(s.twoCardHand, kNoCard, sizeof s.twoCardHand);
    // -1 means no bet has been made, which stays distinct from 0, the answer of a seat sitting
    // out.
    s.bet = -1;
  }
}

// Replacing the whole object clears bets, hands, revealed places and money in one step, so
// whatever must outlive a round has to be saved first and put back here.
void PaigowRound::StartBetting(const std::array<bool, net::kTableSeats>& playing) {
  const int8_t code = state_.tableCode;
  net::PaigowSeatRecord seatsBefore[net::kTableSeats];
  std::memcpy(seatsBefore, state_.seats, sizeof seatsBefore);
  *this = PaigowRound{};
  state_.tableCode = code;
  for (int s = 0; s < net::kTableSeats; ++s) {
    state_.seats[s].head = seatsBefore[s].head;
    state_.seats[s].bank = seatsBefore[s].bank;
    state_.seats[s].bankCents = seatsBefore[s].bankCents;
    state_.seats[s].partialBank = seatsBefore[s].partialBank;
    seats_[s].asked = playing[s];
    // Written after the head is restored, since the saved head still carries the last round's
    // gameByte.
    state_.seats[s].head.gameByte = playing[s] ? 1 : 0;
  }
  state_.phase = kPhaseBetting;
}

PaigowRound::Answer PaigowRound::Bet(int seat, int32_t amount, int32_t least, int32_t most, int64_t bankCents) {
  if (state_.phase != kPhaseBetting || seat < 0 || seat >= net::kTableSeats) return Answer::kRefused;
  Seat& s = seats_[seat];
  if (!s.asked || s.answered) return Answer::kRefused;
  // Zero skips the limits because it means sitting out. The product is taken in 64 bits so a huge
  // amount cannot overflow: a bet of 50 against 4999 cents compares 5000 with 4999 and is refused.
  if (amount != 0 && (amount < least || amount > most || int64_t{amount} * kCentsPerDollar > bankCents))
    return Answer::kRefused;
  s.answered = true;
  s.bet = amount;
  state_.seats[seat].bet = amount;
  return Answer::kAccepted;
}

void PaigowRound::Drop(int seat) {
  if (seat < 0 || seat >= net::kTableSeats) return;
  Seat& s = seats_[seat];
  s = Seat{};
  // With asked false and answered true the seat no longer holds up AllBetsIn, and Bet refuses
  // whoever sits down there next.
  s.answered = true;
  state_.seats[seat].bet = -1;
  state_.seats[seat].head.gameByte = 0;
}

bool PaigowRound::Leave(int seat) {
  if (seat < 0 || seat >= net::kTableSeats) return false;
  const bool dealt = state_.phase == kPhaseSettingHands || state_.phase == kPhaseShowdown;
  if (!dealt || !Plays(seat)) {
    Drop(seat);
    return false;
  }
  // This does nothing if the hand is already set or the showdown has begun. It must run before the
  // record is cleared below, because SetSeatHand writes the two cards into that record.
  SetByHouseWay(seat);
  seats_[seat].left = true;
  // What the others are shown of the seat: no bet and no hand, as of any
  // seat that plays none.
  net::PaigowSeatRecord& r = state_.seats[seat];
  r.bet = -1;
  r.head.gameByte = 0;
  std::memset(r.twoCardHand, kNoCard, sizeof r.twoCardHand);
  r.fiveCardWin = r.twoCardWin = 0;
  return true;
}

// Giving the silent seats a bet of 0 makes AllBetsIn true while Plays stays false for them, so
// they neither set a hand nor settle.
void PaigowRound::SitOutUnanswered() {
  for (int p = 0; p < net::kTableSeats; ++p) {
    Seat& s = seats_[p];
    if (s.asked && !s.answered) {
      s.answered = true;
      s.bet = 0;
      state_.seats[p].bet = 0;
    }
  }
}

// Also true when no seat was asked, so it does not show that anyone has staked money; AnyBet tells
// that.
bool PaigowRound::AllBetsIn() const {
  return std::none_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.asked && !s.answered; });
}

bool PaigowRound::AnyBet() const {
  for (int p = 0; p < net::kTableSeats; ++p)
    if (Plays(p)) return true;
  return false;
}

uint8_t* PaigowRound::PlaceCards(int place) {
  return place == kHouse ? state_.houseCards : state_.seats[place].cards;
}

// Inverse of the dealing order in Deal. With firstPlace_ 3, card 15 is in block 2, and (3 + 2) % 5
// gives seat 0.
int PaigowRound::PlaceOfDealt(int index) const { return (firstPlace_ + index / kHoldingSize) % kPlaces; }

void PaigowRound::Deal(const Deck& shuffled, int firstPlace) {
  // An out-of-range first place is pulled to the nearest end, so 7 deals from place 4, the house.
  firstPlace_ = std::clamp(firstPlace, 0, kPlaces - 1);
  std::memset(state_.deck, kNoCard, sizeof state_.deck);
  std::copy_n(shuffled.begin(), kDealtCards, state_.deck);
  for (int block = 0; block < kPlaces; ++block) {
    const int place = (firstPlace_ + block) % kPlaces;
    std::copy_n(state_.deck + block * kHoldingSize, kHoldingSize, PlaceCards(place));
  }
  // The record keeps the cards as dealt, while the rules work on a copy in hand order. Clearing
  // the low cards marks each hand as not yet split.
  for (int p = 0; p < net::kTableSeats; ++p) {
    paigow::ToHandOrder(state_.seats[p].cards, seats_[p].hand.cards);
    seats_[p].hand.low1 = seats_[p].hand.low2 = kNoCard;
  }
  paigow::ToHandOrder(state_.houseCards, house_.cards);
  house_.low1 = house_.low2 = kNoCard;
  state_.phase = kPhaseSettingHands;
}

void PaigowRound::SetSeatHand(int seat, CardByte first, CardByte second, bool byHouseWay) {
  Seat& s = seats_[seat];
  s.hand.low1 = first;
  s.hand.low2 = second;
  s.handSet = true;
  s.byHouseWay = byHouseWay;
  state_.seats[seat].twoCardHand[0] = first;
  state_.seats[seat].twoCardHand[1] = second;
}

PaigowRound::Answer PaigowRound::SetHand(int seat, CardByte first, CardByte second) {
  if (state_.phase != kPhaseSettingHands || seat < 0 || seat >= net::kTableSeats) return Answer::kRefused;
  Seat& s = seats_[seat];
  if (!Plays(seat) || s.handSet || first == second) return Answer::kRefused;
  const CardByte* own = s.hand.cards;
  const auto holds = [own](CardByte c) { return std::find(own, own + kHoldingSize, c) != own + kHoldingSize; };
  if (!paigow::IsCardByte(first) || !paigow::IsCardByte(second) || !holds(first) || !holds(second))
    return Answer::kRefused;
  // Both cards are known to be the seat's own by now, so a split that fails here is a rules
  // matter: the hand is set anyway and the answer is kHouseWay, not kRefused.
  if (ai_.IsLegalSplit(own, first, second)) {
    SetSeatHand(seat, first, second, false);
    return Answer::kAccepted;
  }
  CardByte w1 = kNoCard, w2 = kNoCard;
  ai_.HouseWay(own, &w1, &w2);
  SetSeatHand(seat, w1, w2, true);
  return Answer::kHouseWay;
}

bool PaigowRound::SetByHouseWay(int seat) {
  if (state_.phase != kPhaseSettingHands || seat < 0 || seat >= net::kTableSeats || !Plays(seat) ||
      seats_[seat].handSet)
    return false;
  CardByte w1 = kNoCard, w2 = kNoCard;
  ai_.HouseWay(seats_[seat].hand.cards, &w1, &w2);
  SetSeatHand(seat, w1, w2, true);
  return true;
}

void PaigowRound::SetUnsetByHouseWay() {
  for (int p = 0; p < net::kTableSeats; ++p) SetByHouseWay(p);
}

bool PaigowRound::AllHandsSet() const {
  for (int p = 0; p < net::kTableSeats; ++p)
    if (Plays(p) && !seats_[p].handSet) return false;
  return true;
}

void PaigowRound::SetHouseHand() {
  ai_.HouseWay(house_.cards, &house_.low1, &house_.low2);
  state_.houseTwoCard[0] = house_.low1;
  state_.houseTwoCard[1] = house_.low2;
  state_.currentPlace = kHouse;
  // Opens the house's cards to every recipient, while the seats' cards stay covered until
  // RevealAll or Settle.
  revealed_[kHouse] = true;
}

// Needs the house hand and every playing seat's hand to be set, as the values are computed from
// their low cards without a check.
void PaigowRound::Settle() {
  paigow::PaigowHandValue houseTwo, houseFive;
  paigow::PaigowAI::TwoCardValue(house_.low1, house_.low2, &houseTwo);
  ai_.FiveCardValue(house_.cards, house_.low1, house_.low2, &houseFive);
  for (int p = 0; p < net::kTableSeats; ++p) {
    Seat& s = seats_[p];
    net::PaigowSeatRecord& r = state_.seats[p];
    if (!Plays(p)) continue;
    paigow::PaigowHandValue two, five;
    paigow::PaigowAI::TwoCardValue(s.hand.low1, s.hand.low2, &two);
    ai_.FiveCardValue(s.hand.cards, s.hand.low1, s.hand.low2, &five);
    // A tie of a hand goes to the banker.
    s.twoWin = paigow::PaigowAI::CompareTwoCard(houseTwo, two) == 0;
    s.fiveWin = ai_.CompareFiveCard(houseFive, five) == 0;
    // The number of hands won is used directly as the result, so the values of SeatResult must
    // keep the order lost, push, won. A push matches neither branch below and leaves the money at
    // zero.
    s.result = static_cast<paigow::SeatResult>(int{s.twoWin} + int{s.fiveWin});
    const int64_t stake = int64_t{s.bet} * kCentsPerDollar;
    if (s.result == paigow::kResultWon) {
      // A stake of 100 dollars wins 95, giving netCents 9500 and commissionCents 500. Taking the
      // commission as the remainder keeps the two summing to the stake whatever the rounding.
      const int64_t win = int64_t{paigow::WinDollars(MakeMoney(s.bet, 0), paigow::kSeatRatio)} * kCentsPerDollar;
      s.netCents = win;
      s.commissionCents = stake - win;
    } else if (s.result == paigow::kResultLost) {
      s.netCents = -stake;
    }
    // The money of a departed player's seat is worked out above, but its public record stays that
    // of a seat without a hand.
    if (s.left) continue;
    r.fiveCardWin = s.fiveWin ? 1 : 0;
    r.twoCardWin = s.twoWin ? 1 : 0;
  }
  revealed_.fill(true);
  state_.currentPlace = -1;
  state_.phase = kPhaseShowdown;
}

void PaigowRound::Void() {
  for (int p = 0; p < net::kTableSeats; ++p) {
    Seat& s = seats_[p];
    if (!Plays(p)) continue;
    // One hand won and one lost: the stake goes back.
    s.result = paigow::kResultPush;
    s.fiveWin = true;
    s.twoWin = false;
    // Seats whose player left are cleared too, since this comes before the check on left.
    s.netCents = s.commissionCents = 0;
    if (s.left) continue;
    state_.seats[p].fiveCardWin = 1;
    state_.seats[p].twoCardWin = 0;
  }
}

net::PaigowTableState PaigowRound::CopyFor(int recipient) const {
  net::PaigowTableState copy = state_;
  MaskFor(recipient, copy);
  return copy;
}

void PaigowRound::MaskFor(int recipient, net::PaigowTableState& copy) const {
  if (!MaySee(recipient, kHouse)) {
    Hide(copy.houseCards, kHoldingSize);
    Hide(copy.houseTwoCard, 2);
  }
  for (int p = 0; p < net::kTableSeats; ++p) {
    if (MaySee(recipient, p)) continue;
    Hide(copy.seats[p].cards, kHoldingSize);
    Hide(copy.seats[p].twoCardHand, 2);
  }
  // The deck holds the same cards a second time in dealt order, so it must be covered card by card
  // or it would give away the hands hidden above.
  for (int i = 0; i < kDealtCards; ++i)
    if (!MaySee(recipient, PlaceOfDealt(i))) Hide(copy.deck + i, 1);
}

net::PaigowPlayMessage PaigowRound::DealFor(int recipient) const {
  net::PaigowPlayMessage m{};
  m.subCode = kDeal;
  m.value = firstPlace_;
  for (int p = 0; p < net::kTableSeats; ++p) m.seats[p] = state_.seats[p].head.present;
  std::memset(m.cards, kNoCard, sizeof m.cards);
  std::copy_n(state_.deck, kDealtCards, m.cards);
  for (int i = 0; i < kDealtCards; ++i)
    if (!MaySee(recipient, PlaceOfDealt(i))) Hide(m.cards + i, 1);
  return m;
}

net::PaigowPlayMessage PaigowRound::SetHandFor(int seat, int recipient) const {
  net::PaigowPlayMessage m{};
  m.subCode = kSetHand;
  m.seats[seat] = 1;
  const bool see = MaySee(recipient, seat);
  // Both values are covered together, so the others learn that the seat has set its hand but not
  // which cards it chose.
  m.value = see ? seats_[seat].hand.low1 : kHiddenCard;
  m.value2 = see ? seats_[seat].hand.low2 : kHiddenCard;
  return m;
}

// The two cards go out uncovered and alike for everyone, so this belongs after SetHouseHand;
// between Deal and that call both are still kNoCard.
net::PaigowPlayMessage PaigowRound::HouseHand() const {
  net::PaigowPlayMessage m{};
  m.subCode = kRequestHand;
  m.value = 1;
  std::memset(m.cards, kNoCard, sizeof m.cards);
  m.cards[0] = house_.low1;
  m.cards[1] = house_.low2;
  return m;
}

}  // namespace tabled
