// The deal of a hold'em hand: who is dealt in, the button, the shuffle, the
// books and the hole cards round by round.

#include "poker/game/HandDeal.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemSteps.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstep;

HoldemStep HoldemHand::DealState(int32_t state) {
  switch (state) {
    case kDealSeats: {
      game_.ClearTable(true);
      hand_ = HoldemHandState{};
      hand_.playersInHand = DealInPlayers(game_, [](int32_t seat) { Decisions().seats[seat].newHand = -1; });
      hand_.playersNotFolded = hand_.playersInHand;
      if (hand_.playersInHand < 2) {
        state_ = kDealDone;
        return Ticks(0);
      }
      game_.RotateButton();
      hand_.dealRound = 0;
      FirstSeatAfterDealer(-1);
      seatsDealt_ = 0;
      state_ = kDealShuffle;
      return Ticks(0);
    }
    case kDealShuffle:
      game_.GetDeck().Shuffle();
      if (show_) show_->PlayShuffleSound();
      state_ = kDealBooks;
      return Cue();
    case kDealBooks:
      game_.GetPotManager().Init(static_cast<int16_t>(hand_.playersInHand));
      state_ = kDealHoleCard;
      return Ticks(0);
    case kDealHoleCard: {
      if (DealDownCardInTurn(game_, hand_.playersInHand, seatsDealt_)) ++hand_.dealRound;
      const int32_t rounds = game_.GetGameType() == kTexasHoldem ? 2 : 4;
      state_ = hand_.dealRound < rounds ? kDealHoleCard : kDealDone;
      return Cue();
    }
    default:  // kDealDone: the deal is over; the play begins
      dealing_ = false;
      state_ = kPlayStart;
      return Ticks(0);
  }
}

// The current seat becomes the first seat after the dealer whose player is in
// the given play state (-1: dealt in at all). Answers nothing; when no seat
// qualifies the current seat stays where it is.
void HoldemHand::FirstSeatAfterDealer(int32_t wantedState) {
  int32_t seat = game_.GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const int32_t playing = game_.GetPlayer(seat)->IsPlaying();
    if (wantedState < 0 ? playing != kNotPlaying : playing == wantedState) {
      game_.SetCurrentSeat(seat);
      return;
    }
  }
}
}  // namespace poker
