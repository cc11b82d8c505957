// The draw: in seat order from the seat after the dealer, the computers by
// their draw logic with their remarks, the human through the discard dialog,
// the replacements from the deck and then from the reshuffled discards.

#include <algorithm>

#include "poker/draw/DrawScript.h"
#include "poker/draw/DrawStates.h"
#include "poker/game/DrawHints.h"

namespace poker {

using namespace drawstate;

// --- The draw ---

void DrawScript::ChooseDiscards(const PokerPlayer& player) {
  // The flags are shared by all seats, so the choice of the seat before must be wiped first.
  hand_.discardFlags.fill(0);
  // The override is for computers only; a human's flags still come from the draw logic, as they
  // are the hint in the discard dialog.
  if (discardOverride_ && player.GetKind() == kComputerPlayer) return discardOverride_(player, hand_.discardFlags);
  const DrawTable table = TableFor(player.GetSeat());
  if (IsHigh()) {
    ComputerDrawDiscards(table, hand_.discardFlags.data(), hand_.playersNotFolded);
  } else {
    ComputerLowballDiscards(table, hand_.discardFlags.data(), hand_.playersNotFolded);
  }
}

// Unlike a fold, which leaves the cards in the hand's list, this also removes the card, making
// room for its replacement.
void DrawScript::ThrowAway(PokerPlayer& player, int32_t index) {
  const Card* card = player.GetCard(index);
  if (!card) return;
  Game().Discard(card);
  player.RemoveCard(card);
}

void DrawScript::DrawState(int32_t state) {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  PokerPlayer* p = game.GetPlayer(seat);
  switch (state) {
    case 14:
      for (int32_t s = 0; s < kSeatCount; ++s) {
        game.GetPlayer(s)->HideActionCaption();
        // -1 means not drawn yet, as 0 already means standing pat.
        game.GetPlayer(s)->SetCardsDrawn(-1);
      }
      hand_.bettingRound = 1;
      FirstSeatAfterDealer(HoldsCards);
      if (game.GetCurrentSeat() < 0) return Next(kPlay + 24, 0);
      return Next(kPlay + 15, 0);
    case 15:
      hand_.cardsDealtInDraw = 0;
      if (p && HoldsCards(*p) && p->GetKind() == kHumanPlayer) {
        ChooseDiscards(*p);
        OpenDiscardDialog(kMostHumanDiscards, hand_.discardFlags, DrawAdviceText(p->GetHandSet(), game.GetHighLow()));
        return Next(kPlay + 19, 0);
      }
      if (p && HoldsCards(*p)) return Next(kPlay + 16, 0);
      // The dealer draws last, so reaching that seat without cards ends the draw; other seats
      // without cards are passed over.
      if (seat == game.GetDealer()) return Next(kPlay + 24, 0);
      game.NextSeat();
      return Next(kPlay + 15, 0);
    case 16:
      ChooseDiscards(*p);
      // Flags must be exactly 0 or 1: this counts only ones, while state 18 throws away a card for
      // any nonzero flag.
      p->SetCardsDrawn(static_cast<int32_t>(std::count(hand_.discardFlags.begin(), hand_.discardFlags.end(), 1)));
      return Next(kPlay + 17, 0);
    case 17: {
      SetNextState(kPlay + 18);
      bool spoke = false;
      if (IsHigh() && seat != game.GetDealer()) {
        const int32_t n = p->GetCardsDrawn();
        if (n == 1) spoke = Remark(seat, TalkRemark::kDrawSingle);
        if (n == 0) spoke = Remark(seat, TalkRemark::kStandPat);
        if (n >= 4) spoke = Remark(seat, TalkRemark::kDrawMany);
      }
      if (!spoke) WakeAfter(0);
      return;
    }
    case 18:
      View().HideCards(seat);
      // From the last card down, so that a removal does not shift the cards still to be checked.
      // With flags on 1 and 3, card 3 goes first and card 1 keeps its index.
      for (int32_t i = 4; i >= 0; --i) {
        if (hand_.discardFlags[i]) ThrowAway(*p, i);
      }
      View().ShowCards(seat, false);
      return Next(kPlay + 20, 4);
    case 19: {
      // Until the dialog is confirmed, this state comes back every tick.
      if (DiscardAnswer() != kAnswerOk) return Next(kPlay + 19, 1);
      int32_t drawn = 0;
      View().HideCards(seat);
      for (int32_t button = 1; button <= kDiscardButtons; ++button) {
        if (!Discards().IsMarked(button)) continue;
        // Buttons count against the card order: button 1 is the last card, so rising buttons also
        // remove from the end.
        ThrowAway(*p, kDiscardButtons - button);
        ++drawn;
      }
      p->SetCardsDrawn(drawn);
      View().ShowCards(seat, true);
      return Next(kPlay + 20, 0);
    }
    case 20: {
      const int32_t drawn = p->GetCardsDrawn();
      // The captions for 0, 1, 2 and more cards must follow kCaptionStandPat in sequence.
      p->ShowActionCaption(kCaptionStandPat + drawn, 0);
      if (drawn <= 0) return Next(kPlay + 21, 4);
      ++hand_.cardsDealtInDraw;
      // The deck, then the reshuffled discards; with no card left anywhere
      // the seat plays on with what it holds.
      if (!game.DealCard(*p, false)) return Next(kPlay + 21, 0);
      // One card is dealt per pass: with 2 drawn, the first pass has 1 < 2 and returns to this
      // state, and the second goes on to 21. No wake is set, as the arriving card brings the next
      // step.
      SetNextState(hand_.cardsDealtInDraw < drawn ? kPlay + 20 : kPlay + 21);
      return;
    }
    case 21: {
      const bool human = p->GetKind() == kHumanPlayer;
      if (human) p->SortCards();
      View().ShowCards(seat, human);
      // Only a human still in a high game and in the hand gets a remark on the draw; others skip
      // state 22.
      return Next(human && p->IsPlaying() == kInHand && IsHigh() ? kPlay + 22 : kPlay + 23, 0);
    }
    case 22: {
      SetNextState(kPlay + 23);
      // A computer still betting remarks on the human's draw.
      const int32_t speaker = seat != game.GetDealer() ? DrawComputerSeat(game, true) : -1;
      bool spoke = false;
      if (speaker >= 0) {
        const int32_t n = p->GetCardsDrawn();
        if (n == 0) spoke = Remark(speaker, TalkRemark::kHumanStandsPat);
        if (n == 1) spoke = Remark(speaker, TalkRemark::kHumanDrawsOne);
        if (n >= 4) spoke = Remark(speaker, TalkRemark::kHumanDrawsMany);
      }
      if (!spoke) WakeAfter(0);
      return;
    }
    case 23:
      if (seat == game.GetDealer()) return Next(kPlay + 24, 4);
      game.NextSeat();
      return Next(kPlay + 15, 4);
    default:  // 24: the draw is over; the second round
      // State 3 belongs to PlayState, which opens the second round or skips it if betting is
      // closed.
      return Next(kPlay + 3, 30);
  }
}

}  // namespace poker
