// The streets of a stud hand: third to seventh street card by card (the
// seventh face down but the human's), the open-pair remark on fourth street,
// the rounds opened and bet, and the human's turn through the play dialog.
// When fewer than two can still bet the streets are dealt without betting.

#include "poker/game/PlayAnswer.h"
#include "poker/game/StrategyHints.h"
#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

// Each case does one step and names the next state, then asks for a wake or leaves it to a card's
// arrival or a remark. A street runs from kNextStreet through kDealUpCard and kAfterCard, once per
// seat, to kChooseRound; betting then circles from kAnnounce to kFollowAnswer until kRoundEnd.
void StudHand::EnterPlayState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kHandStart:
      if (hand_.playersDealt < 2) {
        SetNextState(kHandOver);
        WakeAfter(0);
        return;
      }
      // The two down cards are already dealt, so the first increment in kNextStreet makes this 3.
      hand_.street = 2;
      Record(kRecordDeal, -1);
      SetNextState(kShowHuman);
      WakeAfter(0);
      return;
    case kShowHuman: {
      PokerPlayer& human = *game.GetPlayer(kHumanSeat);
      if (game.IsPresent(kHumanSeat) && human.GetKind() == kHumanPlayer && human.IsPlaying() != kNotPlaying) {
        View().ShowCards(kHumanSeat, true);
        human.MarkCards(human.GetHoleCards(), 3);
      }
      SetNextState(kNextStreet);
      WakeAfter(30);
      return;
    }
    case kBringInRound:
    case kOpenRound: {
      HideActionCaptions();
      hand_.bringInOpen = 0;
      const bool bringIn = state == kBringInRound;
      // Once set, handDecided stays 1 through the remaining streets; only a new hand's fresh
      // StudHandState clears it here in the deal.
      if (hand_.handDecided || !OpenRound(bringIn)) {
        hand_.handDecided = 1;
        SetNextState(kRoundEnd);
        WakeAfter(30);
        return;
      }
      if (!bringIn) {
        SetNextState(kAnnounce);
        WakeAfter(0);
        return;
      }
      hand_.potResult = StudBringIn();
      View().PlaySound(PokerSound::kChip);
      SetNextState(kFollowAnswer);  // the next seat, or the round's end when the bring-in ended it
      WakeAfter(0);
      return;
    }
    case kAnnounce: {
      const bool computer = IsComputer(game.GetCurrentSeat());
      if (computer) game.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game.SetActing(true);
      SetNextState(kDecide);
      WakeAfter(computer ? View().GetPlaySpeed() * 5 : 0);
      return;
    }
    case kDecide: {
      hand_.action = StudDispatchTurn();
      PokerPlayer& p = *game.GetCurrentPlayer();
      p.HideActionCaption();
      // A computer's action passes through its remark first, while the human's goes from the
      // dialog straight to kCarryOut.
      if (hand_.action != kHumanToChoose) {
        SetNextState(kComputerRemark);
        WakeAfter(0);
        return;
      }
      OpenPlayDialog(StudRaiseDisplayAmount(), hand_.street == 3 ? 1 : 0, SuggestedButton(hand_.hintAction));
      View().ShowAdvice(ComposeStrategyText(game, 0, [this](int32_t seat) { return View().SeatName(seat); }));
      SetNextState(kHumanTurn);
      WakeAfter(0);
      return;
    }
    case kHumanTurn:
      ShowHumanHand();
      SetNextState(kWaitDialog);
      WakeAfter(0);
      return;
    case kWaitDialog: {
      const int32_t action = AnsweredAction(PlayAnswer(), pot.CanCheck() != 0);
      if (action == kHumanToChoose) {
        // The state names itself again with no delay, so the dialog is polled until it gives an
        // action.
        SetNextState(kWaitDialog);
        WakeAfter(0);
        return;
      }
      hand_.action = action;
      SetNextState(kCarryOut);
      WakeAfter(0);
      return;
    }
    case kComputerRemark:
      SetNextState(kCarryOut);
      // No wake is asked for in this case, so going on to kCarryOut rests with TalkAboutAction.
      TalkAboutAction();
      return;
    case kCarryOut:
      CarryOutAction();
      SetNextState(kFollowAnswer);
      WakeAfter(20);
      return;
    case kFollowAnswer:
      game.SetActing(false);
      // A position without a seat would make SetCurrentSeat take a negative seat, so it counts as
      // the end of the round instead.
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult >= 0) {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        SetNextState(kAnnounce);
      } else if (hand_.potResult == kOnePlayerLeft) {
        SetNextState(kUncontested);
      } else if (hand_.potResult == kNoMoreBetting) {
        SetNextState(kDecided);
      } else {
        SetNextState(kRoundEnd);
      }
      WakeAfter(0);
      return;
    case kDecided:
      ReturnUncalledBet();
      hand_.handDecided = 1;
      // Going through kRoundEnd rather than to the showdown lets the missing streets still be
      // dealt, each skipping its betting because of handDecided.
      SetNextState(kRoundEnd);
      WakeAfter(4);
      return;
    case kRoundEnd:
      if (hand_.street >= 7) {
        hand_.wentToShowdown = 1;
        SetNextState(kLevelStart);
      } else {
        SetNextState(kNextStreet);
      }
      WakeAfter(kStudTicksPerSecond);
      return;
    case kNextStreet:
      hand_.pairRemarkMade = 0;
      HideActionCaptions();
      ++hand_.street;
      // kDealUpCard steps on before it deals, so starting at the dealer makes the dealer's seat
      // the last served, which kAfterCard takes as the end of the street.
      game.SetCurrentSeat(game.GetDealer());
      SetNextState(kDealUpCard);
      WakeAfter(0);
      return;
    case kDealUpCard: {
      game.NextSeat();
      const int32_t seat = game.GetCurrentSeat();
      PokerPlayer& p = *game.GetCurrentPlayer();
      // The next state must be named before DealCard, because a card on its way returns at once.
      // Seats that get no card reach the wake below, or the deal would stall.
      SetNextState(kAfterCard);
      if (game.IsPresent(seat) && (p.IsPlaying() == kInHand || p.IsPlaying() == kAllInPlaying)) {
        // The seventh card goes face down, but to the human face up as its own.
        const bool faceUp = hand_.street < 7 || p.GetKind() == kHumanPlayer;
        if (game.DealCard(p, faceUp)) return;  // the card's arrival
      }
      WakeAfter(0);
      return;
    }
    case kAfterCard: {
      const int32_t seat = game.GetCurrentSeat();
      PokerPlayer& p = *game.GetCurrentPlayer();
      const bool dealt = p.IsPlaying() == kInHand || p.IsPlaying() == kAllInPlaying;
      SetNextState(seat == game.GetDealer() ? kChooseRound : kDealUpCard);
      if (p.GetKind() == kHumanPlayer && hand_.street == 7 && dealt) {
        p.MarkCards(p.GetHoleCards(), 3);
      }
      // On fourth street a player has two up cards, so this finds a pair made by them alone. Hi-lo
      // hands get no such remark.
      if (!hand_.pairRemarkMade && hand_.street == 4 && !HiLo() && dealt && game.IsPresent(seat) &&
          p.GetUpCards().EvaluateHand(kHighRules).GetCategory() == kPair) {
        SetNextState(kPairRemark);
      }
      WakeAfter(0);
      return;
    }
    case kPairRemark: {
      hand_.pairRemarkMade = 1;
      const int32_t seat = game.GetCurrentSeat();
      // kPairRemark took the place of the state kAfterCard had chosen, so the same dealer test is
      // made again here.
      SetNextState(seat == game.GetDealer() ? kChooseRound : kDealUpCard);
      // A computer speaks about its own pair; for the human's pair a drawn computer seat speaks.
      // Say asks for the wake itself when no remark comes, but with no speaker at all it must be
      // done here.
      if (IsComputer(seat)) {
        Say(seat, TalkRemark::kOpenPair);
        return;
      }
      const int32_t speaker = DrawComputerSeat(game, true);
      if (speaker < 0) {
        WakeAfter(0);
        return;
      }
      Say(speaker, TalkRemark::kHumanOpenPair);
      return;
    }
    default:  // kChooseRound
      SetNextState(hand_.street == 3 ? kBringInRound : kOpenRound);
      WakeAfter(0);
      return;
  }
}

}  // namespace poker
