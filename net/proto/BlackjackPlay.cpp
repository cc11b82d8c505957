/*
 * Advances a blackjack table record through a round by dealing cards from its shoe and marking the
 * state of each hand. A round runs from ResetRound through Deal and one ApplyAction per decision
 * to DealerDraws, which is due when DealerMustDraw says so. The deal, the actions and the dealer
 * all draw through TakeCard, which moves the shared nextCard index. Copies of the record therefore
 * stay alike only if they get the same calls in the same order.
 */
#include "net/proto/BlackjackPlay.h"

#include <cstring>

namespace net::bjplay {
namespace {

constexpr int kRoundsInDeal = 2;

bool TakeCard(BlackjackTableState& t, uint8_t* place) {
  // At index 254 the card is dealt and the index becomes 255; from there every draw is refused, so
  // the one-byte index cannot wrap to 0.
  if (t.nextCard >= kLastShoeIndex) return false;
  *place = t.shoe[t.nextCard];
  ++t.nextCard;
  return true;
}

/// The card at the next index to the first empty place of the hand.
bool DealToHand(BlackjackTableState& t, int seat, int hand) {
  uint8_t* cards = t.seats[seat].hands[hand];
  const int n = CardCount(cards, kBlackjackHandCards);
  if (n >= kBlackjackHandCards) return false;
  return TakeCard(t, &cards[n]);
}

/// The hand is done: step down past every finished hand; the next one gets
/// its next card (a hand split off earlier, its second).
bool Finish(BlackjackTableState& t, int seat, int h) {
  // The caller must mark hand h as finished first, or the search stops on it at once and deals it
  // another card. Splits put new hands at higher indexes, so play goes downwards: when hand 1
  // stands, hand 0, left with one card by the split, gets its second. Below hand 0 the index is -1
  // and the seat's turn is over.
  BlackjackSeatRecord& s = t.seats[seat];
  while (h >= 0 && s.handState[h] != kInPlay) --h;
  s.currentHand = static_cast<int8_t>(h);
  return h < 0 || DealToHand(t, seat, h);
}

}  // namespace

int CardPoints(uint8_t b) {
  // The high four bits must be 1 to 4 and the low four 0 to 12, counted from the ace: 0x20 is an
  // ace, 0x25 a six, 0x1C a king.
  if (b == 0 || (b >> 4) < 1 || (b >> 4) > 4 || (b & 0x0F) > 12) return 0;
  const int rank = (b & 0x0F) + 1;
  return rank >= 10 ? 10 : rank;
}

int CardCount(const uint8_t* cards, int places) {
  int n = 0;
  while (n < places && cards[n]) ++n;
  return n;
}

int Total(const uint8_t* cards, int places) {
  int sum = 0;
  bool elevenAce = false;
  for (int i = 0; i < places && cards[i]; ++i) {
    const int p = CardPoints(cards[i]);
    if (p == 1 && !elevenAce) {
      sum += 11;
      elevenAce = true;
    } else {
      sum += p;
    }
  }
  // One correction is enough, since only one ace was counted as 11: ace, 5 and 10 make 26 and
  // become 16.
  if (sum > 21 && elevenAce) sum -= 10;
  return sum;
}

int HandTotal(const BlackjackSeatRecord& seat, int hand) { return Total(seat.hands[hand], kBlackjackHandCards); }
int DealerTotal(const BlackjackTableState& t) { return Total(t.dealer, kDealerPlaces); }

bool IsNatural(const BlackjackSeatRecord& s) {
  for (int h = 1; h < kBlackjackHands; ++h)
    if (s.hands[h][0]) return false;
  return CardCount(s.hands[0], kBlackjackHandCards) == 2 && HandTotal(s, 0) == 21;
}

bool DealerHasNatural(const BlackjackTableState& t) {
  return CardCount(t.dealer, kDealerPlaces) == 2 && DealerTotal(t) == 21;
}

// Counted in cents because insurance is half the bet. A bet of 25 split into two hands, one
// doubled, with insurance gives 2500 + 5000 + 1250 = 8750. Hand 0 counts even without cards, as a
// bet can stand before the deal.
int64_t StakedCents(const BlackjackSeatRecord& s) {
  int64_t cents = 0;
  for (int h = 0; h < kBlackjackHands; ++h)
    if (s.hands[h][0] || h == 0) cents += int64_t(s.bet) * 100 * (s.doubled[h] ? 2 : 1);
  if (s.insurance) cents += int64_t(s.bet) * 50;
  return cents;
}

void ResetRound(BlackjackTableState& t) {
  t.currentSeat = -1;
  std::memset(t.dealer, 0, sizeof t.dealer);
  for (BlackjackSeatRecord& s : t.seats) {
    std::memset(s.hands, 0, sizeof s.hands);
    std::memset(s.doubled, 0, sizeof s.doubled);
    std::memset(s.handState, 0, sizeof s.handState);
    s.bet = 0;
    s.currentHand = 0;
    s.insurance = 0;
  }
}

bool Deal(BlackjackTableState& t, uint32_t seatsInHand) {
  int players = 0;
  for (int s = 0; s < kTableSeats; ++s) players += (seatsInHand >> s) & 1u;
  // Testing the whole deal up front is why the TakeCard results below can be ignored. Three
  // players need 2 * 4 = 8 cards, so index 247 passes and 248 is refused with nothing changed.
  if (int(t.nextCard) + kRoundsInDeal * (players + 1) > kLastShoeIndex) return false;
  std::memset(t.dealer, 0, sizeof t.dealer);
  for (int s = 0; s < kTableSeats; ++s) {
    BlackjackSeatRecord& r = t.seats[s];
    std::memset(r.hands, 0, sizeof r.hands);
    std::memset(r.doubled, 0, sizeof r.doubled);
    std::memset(r.handState, 0, sizeof r.handState);
    // With -1, ApplyAction refuses any action from a seat left out of this deal.
    r.currentHand = (seatsInHand >> s) & 1u ? 0 : -1;
  }
  for (int round = 0; round < kRoundsInDeal; ++round) {
    for (int s = 0; s < kTableSeats; ++s)
      if ((seatsInHand >> s) & 1u) TakeCard(t, &t.seats[s].hands[0][round]);
    TakeCard(t, &t.dealer[round]);
  }
  return true;
}

bool ApplyAction(BlackjackTableState& t, int seat, int32_t action) {
  if (seat < 0 || seat >= kTableSeats) return false;
  // An action can fail after it has changed several fields, such as a double marked before the
  // shoe refuses its card, so the whole table is kept for restoring.
  const BlackjackTableState before = t;
  BlackjackSeatRecord& s = t.seats[seat];
  const int h = s.currentHand;
  if (h < 0 || h >= kBlackjackHands) return false;
  bool ok = true;
  switch (action) {
    case kStand:
      s.handState[h] = kStood;
      ok = Finish(t, seat, h);
      break;
    case kHit:
      ok = DealToHand(t, seat, h);
      // A hand that reaches exactly 21 stays in play and needs a stand to finish.
      if (ok && HandTotal(s, h) > 21) {
        s.handState[h] = kBust;
        ok = Finish(t, seat, h);
      }
      break;
    case kDouble:
      s.doubled[h] = 1;
      ok = DealToHand(t, seat, h);
      if (ok) {
        s.handState[h] = HandTotal(s, h) <= 21 ? kStood : kBust;
        ok = Finish(t, seat, h);
      }
      break;
    case kSplit: {
      int k = h + 1;
      while (k < kBlackjackHands && s.hands[k][0]) ++k;
      if (k >= kBlackjackHands || CardCount(s.hands[h], kBlackjackHandCards) != 2) {
        ok = false;
        break;
      }
      // The second card starts hand k, which is played first. Hand h keeps a single card until
      // Finish comes back down to it.
      s.hands[k][0] = s.hands[h][1];
      s.hands[h][1] = 0;
      s.currentHand = static_cast<int8_t>(k);
      ok = DealToHand(t, seat, k);
      break;
    }
    case kSurrender:
      s.handState[0] = kSurrendered;
      // Ends the turn directly, without Finish, so no further card leaves the shoe.
      s.currentHand = -1;
      break;
    case kNoAction:
      // A natural needs no decision: the seat's turn is over.
      s.handState[0] = kBlackjack;
      s.currentHand = -1;
      break;
    default:
      ok = false;
      break;
  }
  if (!ok) t = before;
  return ok;
}

bool DealerMustDraw(const BlackjackTableState& t) {
  for (const BlackjackSeatRecord& s : t.seats)
    for (int h = 0; h < kBlackjackHands; ++h)
      if (s.hands[h][0] && s.handState[h] == kStood) return true;
  return false;
}

bool DealerDraws(BlackjackTableState& t) {
  // An ace and a six total 17 here, so the dealer stops on them too.
  while (DealerTotal(t) < 17) {
    const int n = CardCount(t.dealer, kDealerPlaces);
    // The place is tested before the draw, so a full row does not use up a card from the shoe.
    if (n >= kDealerPlaces || !TakeCard(t, &t.dealer[n])) return false;
  }
  return true;
}

}  // namespace net::bjplay
