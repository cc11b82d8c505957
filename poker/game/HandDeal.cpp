/*
 * Decides who is in a hand, numbers those players and deals their down cards one call at a time.
 * Positions are consecutive from 0 in seat order, and -1 marks a seat that is out. The dealing
 * function keeps no state of its own: the caller holds the round's counter and passes it back in.
 */
#include "poker/game/HandDeal.h"

namespace poker {

int32_t SeatPlayersWhoCanPay(PokerGame& game, const std::function<void(int32_t seat)>& start) {
  int32_t in = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PokerPlayer& p = *game.GetPlayer(seat);
    if (!game.IsPresent(seat) || p.GetMoney() < game.GetBetUnit()) {
      p.SetPlaying(kNotPlaying);
      p.SetBettingPosition(-1);
      continue;
    }
    // Runs before the playing state and position are set, so whatever the callback does to those
    // two is overwritten.
    start(seat);
    p.SetPlaying(kInHand);
    p.SetBettingPosition(in++);
  }
  return in;
}

int32_t StartPlayersInHand(PokerGame& game) {
  int32_t in = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PokerPlayer& p = *game.GetPlayer(seat);
    if (p.IsPlaying() != kInHand) {
      p.SetBettingPosition(-1);
      continue;
    }
    p.SetBettingPosition(in++);
    p.UpdateTournamentMood();
    p.CountHandPlayed();
  }
  return in;
}

int32_t DealInPlayers(PokerGame& game, const std::function<void(int32_t seat)>& start) {
  SeatPlayersWhoCanPay(game, start);
  return StartPlayersInHand(game);
}

bool DealDownCardInTurn(PokerGame& game, int32_t players, int32_t& dealtThisRound) {
  if (PokerPlayer* p = game.GetCurrentPlayer()) game.DealCard(*p, false);
  // One lap at most: if nobody else can take a card, the search ends instead of looping forever.
  for (int32_t i = 0; i < kSeatCount; ++i) {
    game.NextSeat();
    const int32_t playing = game.GetCurrentPlayer()->IsPlaying();
    if (playing == kInHand || playing == kAllInPlaying) break;
  }
  // With three players the calls answer false, false, true. The counter must be 0 before the first
  // call; the reset readies it for the next round.
  if (++dealtThisRound < players) return false;
  dealtThisRound = 0;
  return true;
}

}  // namespace poker
