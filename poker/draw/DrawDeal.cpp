// The deal of a draw hand: who is dealt in, the button, the shuffle, the books
// and five cards face down round by round.

#include "poker/draw/DrawScript.h"
#include "poker/draw/DrawStates.h"
#include "poker/game/HandDeal.h"

namespace poker {

using namespace drawstate;

// --- The deal ---

void DrawScript::DealState(int32_t state) {
  PokerGame& game = Game();
  switch (state) {
    case 0: {
      game.ClearTable(true);
      hand_ = DrawHandState{};
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        game.GetPlayer(seat)->SetOpenedPot(0);
        game.GetPlayer(seat)->SetBetBeforeDraw(0);
      }
      hand_.playersInHand = DealInPlayers(game, [](int32_t seat) { ResetDrawPhase(seat); });
      hand_.playersNotFolded = hand_.playersInHand;
      if (hand_.playersInHand < 2) return Next(8, 0);
      game.RotateButton();
      hand_.dealRound = 0;
      FirstSeatAfterDealer(DealtIn);
      seatsDealt_ = 0;
      return Next(1, 0);
    }
    case 1:
      game.GetDeck().Shuffle();
      View().PlaySound(PokerSound::kShuffle);
      return Next(2, 0);
    case 2:
      game.GetPotManager().Init(static_cast<int16_t>(hand_.playersInHand));
      return Next(6, 0);
    case 6: {
      if (DealDownCardInTurn(game, hand_.playersInHand, seatsDealt_)) ++hand_.dealRound;
      SetNextState(hand_.dealRound < 5 ? 6 : 8);  // on once the card has arrived
      return;
    }
    default:  // 8: the deal is over; the play begins
      return Next(kPlay + 0, 0);
  }
}

}  // namespace poker
