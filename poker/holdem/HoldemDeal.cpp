// The deal of a hold'em hand: who is dealt in, the button, the shuffle, the
// books and the hole cards round by round.

#include "poker/game/HandDeal.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemStates.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstate;

void HoldemHand::EnterDealState(int32_t state) {
  PokerGame& game = Game();
  switch (state) {
    case kDealSeats:
      speed_ = View().GetPlaySpeed();
      game.ClearTable(true);
      hand_ = HoldemHandState{};
      hand_.playersInHand = DealInPlayers(game, [](int32_t seat) { Decisions().seats[seat].newHand = -1; });
      hand_.playersNotFolded = hand_.playersInHand;
      if (hand_.playersInHand < 2) {
        Go(kDealDone, 0);
        return;
      }
      game.RotateButton();
      hand_.dealRound = 0;
      FirstSeatAfterDealer(-1);
      seatsDealt_ = 0;
      Go(kDealShuffle, 0);
      return;
    case kDealShuffle:
      game.GetDeck().Shuffle();
      View().PlaySound(PokerSound::kShuffle);
      SetNextState(kDealBooks);
      return;
    case kDealBooks:
      game.GetPotManager().Init(static_cast<int16_t>(hand_.playersInHand));
      Go(kDealHoleCard, 0);
      return;
    case kDealHoleCard: {
      if (DealDownCardInTurn(game, hand_.playersInHand, seatsDealt_)) ++hand_.dealRound;
      const int32_t rounds = game.GetGameType() == kTexasHoldem ? 2 : 4;
      SetNextState(hand_.dealRound < rounds ? kDealHoleCard : kDealDone);
      return;
    }
    default:  // kDealDone: the deal is over; the play begins
      Go(kPlayStart, 0);
      return;
  }
}

// The current seat becomes the first seat after the dealer whose player is in
// the given play state (-1: dealt in at all). Answers nothing; when no seat
// qualifies the current seat stays where it is.
void HoldemHand::FirstSeatAfterDealer(int32_t wantedState) {
  PokerGame& game = Game();
  int32_t seat = game.GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const int32_t playing = game.GetPlayer(seat)->IsPlaying();
    if (wantedState < 0 ? playing != kNotPlaying : playing == wantedState) {
      game.SetCurrentSeat(seat);
      return;
    }
  }
}

}  // namespace poker
