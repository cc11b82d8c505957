#pragma once
// The start of a hand as the families deal it: who is dealt in, and the down
// cards one seat at a time, round by round.

#include <cstdint>
#include <functional>

#include "poker/game/PokerGame.h"

namespace poker {

/// Every seated player who can pay one bet unit is in the hand, in positions
/// by seat order from seat 0 (`start`, the family's own fresh start of the
/// seat, runs first); the others sit the hand out with no position. Answers
/// how many are in.
int32_t SeatPlayersWhoCanPay(PokerGame& game, const std::function<void(int32_t seat)>& start);
/// The players in the hand take positions anew by seat order, each updating
/// its tournament mood and counting the hand played; answers how many.
int32_t StartPlayersInHand(PokerGame& game);
/// Both: who can pay is dealt in and starts the hand.
int32_t DealInPlayers(PokerGame& game, const std::function<void(int32_t seat)>& start);

/// One card face down to the current seat, and the turn moves on to the next
/// seat still in the hand (all in too). True once each of the `players` has
/// one more card; `dealtThisRound` counts the round's cards.
bool DealDownCardInTurn(PokerGame& game, int32_t players, int32_t& dealtThisRound);

}  // namespace poker
