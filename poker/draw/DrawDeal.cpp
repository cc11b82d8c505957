// The deal of a draw hand: who is dealt in, the button, the shuffle, the books
// and five cards face down round by round.

#include "poker/draw/DrawScript.h"
#include "poker/draw/DrawStates.h"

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
        PokerPlayer& p = *game.GetPlayer(seat);
        p.SetOpenedPot(0);
        p.SetBetBeforeDraw(0);
        if (!game.IsPresent(seat) || p.GetMoney() < game.GetBetUnit()) {
          p.SetPlaying(kNotPlaying);
          p.SetBettingPosition(-1);
          continue;
        }
        ResetDrawPhase(seat);
        p.SetPlaying(kInHand);
        p.SetBettingPosition(hand_.playersInHand);
        p.UpdateTournamentMood();
        p.CountHandPlayed();
        ++hand_.playersInHand;
        ++hand_.playersNotFolded;
      }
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
      if (PokerPlayer* p = game.GetCurrentPlayer()) game.DealCard(*p, false);
      for (int32_t i = 0; i < kSeatCount; ++i) {
        game.NextSeat();
        if (DealtIn(*game.GetCurrentPlayer())) break;
      }
      if (++seatsDealt_ == hand_.playersInHand) {
        seatsDealt_ = 0;
        ++hand_.dealRound;
      }
      SetNextState(hand_.dealRound < 5 ? 6 : 8);  // on once the card has arrived
      return;
    }
    default:  // 8: the deal is over; the play begins
      return Next(kPlay + 0, 0);
  }
}

}  // namespace poker
