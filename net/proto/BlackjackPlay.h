#pragma once
// How the blackjack table's messages move its record. The server and every
// client apply the same steps to their copy of the table state, so they deal
// the same cards from the shoe in the same order: the deal, each action of a
// seat (a hit, a double, a split handing the split hand its second card, the
// finishing of a hand handing the next split hand its card) and the dealer's
// draws. Nothing here decides an outcome; the server's showdown does.

#include <cstdint>

#include "net/proto/Records.h"

namespace net::bjplay {

// Phases of the table state.
inline constexpr int8_t kPhaseNone = 0, kPhaseBetting = 1, kPhaseDealing = 2, kPhaseInsurance = 3,
                        kPhasePlaying = 4, kPhaseShowdown = 5;
// Play sub-codes.
inline constexpr int32_t kResetRound = 0, kRequestBet = 1, kBet = 2, kRequestDeal = 3, kRequestInsurance = 4,
                         kInsurance = 5, kRequestAction = 6, kAction = 7, kRequestShowdown = 8;
// Hand states.
inline constexpr uint8_t kInPlay = 0, kStood = 1, kPush = 2, kWin = 3, kLost = 4, kBlackjack = 5, kBust = 6,
                         kSurrendered = 7;
// Actions.
inline constexpr int32_t kNoAction = -1, kStand = 0, kHit = 1, kDouble = 2, kSplit = 3, kSurrender = 4;
inline constexpr int kDealerSeat = 4;
inline constexpr int kDealerPlaces = 15;
/// The next-card index is one byte: the last place it can name.
inline constexpr int kLastShoeIndex = 255;

/// A card byte's points: ace 1 (the totals make it 11), ten to king 10; 0 for
/// no card or a byte that names none.
int CardPoints(uint8_t cardByte);
/// The total of `places` card bytes up to the first 0: the first ace 11, later
/// aces 1, 10 off when that makes more than 21.
int Total(const uint8_t* cards, int places);
int HandTotal(const BlackjackSeatRecord& seat, int hand);
int DealerTotal(const BlackjackTableState& table);
int CardCount(const uint8_t* cards, int places);
/// Hand 0 of two cards making 21, no split hand: a natural.
bool IsNatural(const BlackjackSeatRecord& seat);
bool DealerHasNatural(const BlackjackTableState& table);
/// The stake the seat's hands and insurance hold, in cents.
int64_t StakedCents(const BlackjackSeatRecord& seat);

/// The end of a hand: no current seat, the dealer's cards gone, and in every
/// seat the hands, doubles, hand states, bet and insurance cleared, current
/// hand 0 (the banks and the shoe stay).
void ResetRound(BlackjackTableState& table);
/// The deal: two rounds, each seat flagged then the dealer taking the card at
/// the next index; hands, states and the dealer's cards cleared first.
/// False (the record unchanged) when the shoe's index cannot hold the deal.
bool Deal(BlackjackTableState& table, uint32_t seatsInHand);
/// The record's part of a seat's action on its current hand (the money is the
/// server's): false, the record unchanged, when the record cannot hold it (no
/// current hand, a split with four hands or past the index's last place).
bool ApplyAction(BlackjackTableState& table, int seat, int32_t action);
/// Some hand of a seat still waits for the dealer (stood, not bust,
/// surrendered or a natural): the dealer then draws.
bool DealerMustDraw(const BlackjackTableState& table);
/// The dealer's draws: while the total is below 17 (every 17 stands), the card
/// at the next index to the dealer's first empty place. False when the shoe's
/// index or the dealer's places run out first (the record keeps what was drawn).
bool DealerDraws(BlackjackTableState& table);

}  // namespace net::bjplay
