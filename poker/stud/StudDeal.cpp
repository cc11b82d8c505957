// The deal of a stud hand: who can pay one bet unit is dealt in, an eighth
// player sits out, the button, the shuffle, the antes and two down cards
// round by round.

#include "poker/game/HandDeal.h"
#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

void StudHand::EnterDealState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kDealSeats: {
      game.ClearTable(true);
      hand_ = StudHandState{};
      hand_.playersDealt = SeatPlayersWhoCanPay(game, [](int32_t) {});
      ResetStudMemory(DecisionTable(), false);
      if (hand_.playersDealt < 2) {
        SetNextState(kDealDone);
        WakeAfter(0);
        return;
      }
      game.RotateButton();
      FirstSeatAfterDealer(false);
      // Seven cards each for eight players would take 56 cards: the first
      // player to the dealer's right who is not the human sits this hand out,
      // and says so on its plate.
      for (int32_t k = 1; hand_.playersDealt == kSeatCount && k < kSeatCount; ++k) {
        const int32_t seat = (game.GetDealer() - k + kSeatCount) % kSeatCount;
        PokerPlayer& p = *game.GetPlayer(seat);
        if (p.IsPlaying() != kInHand || p.GetKind() == kHumanPlayer) continue;
        p.SetPlaying(kNotPlaying);
        p.ShowActionCaption(kCaptionSittingOut, 0);
        hand_.sitOutSeat = seat;
        --hand_.playersDealt;
      }
      hand_.playersDealt = StartPlayersInHand(game);
      hand_.playersIn = hand_.playersDealt;
      // The seat to the dealer's left may have been the one sitting out.
      FirstSeatAfterDealer(false);
      SetNextState(kDealShuffle);
      WakeAfter(0);
      return;
    }
    case kDealShuffle:
      game.GetDeck().Shuffle();
      View().PlaySound(PokerSound::kShuffle);
      SetNextState(kDealBooks);
      WakeAfter(0);
      return;
    case kDealBooks:
      pot.Init(static_cast<int16_t>(hand_.playersDealt));
      [[fallthrough]];
    case kDealAnteRound:
      pot.StartAnteRound(game.GetAnte(), static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition()));
      SetNextState(kDealAnte);
      WakeAfter(0);
      return;
    case kDealAnte:
      hand_.potResult = StudPostAnte();
      View().PlaySound(PokerSound::kChip);
      SetNextState(kDealAnteAnswer);
      WakeAfter(15);
      return;
    case kDealAnteAnswer:
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) >= 0) {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        SetNextState(kDealAnte);
      } else {
        FirstSeatAfterDealer(true);
        if (hand_.potResult == kNoMoreBetting) {
          ReturnUncalledBet();
          hand_.handDecided = 1;
        }
        SetNextState(kDealDownCard);
      }
      WakeAfter(0);
      return;
    case kDealDownCard: {
      if (DealDownCardInTurn(game, hand_.playersDealt, hand_.cardsThisRound)) ++hand_.dealRounds;
      SetNextState(hand_.dealRounds < 2 ? kDealDownCard : kDealDone);
      return;  // the card's arrival
    }
    default:  // kDealDone: the play begins
      SetNextState(kHandStart);
      WakeAfter(0);
      return;
  }
}

}  // namespace poker
