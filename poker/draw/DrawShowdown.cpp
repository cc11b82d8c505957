// What a draw hand shows and pays at its end (the states are the families'
// shared end, poker/game/HandEnding.h): each hand shown (high; or lowball with
// the ace low and straights and flushes not counted, the lowest hand
// winning), the award with the winner marker and ties paid one by one, the
// uncontested win and the remarks.

#include "poker/draw/DrawScript.h"
#include "poker/draw/DrawStates.h"

namespace poker {

using namespace drawstate;

namespace {

// The end-of-hand talk codes (the draw games have no scoop and no split halves).
constexpr EndTalkCodes kDrawEndTalk{kCodeNothing, kCodeWin, kCodeSmallPot, kCodeBigPot, kCodeUncontested, kCodeShared,
                                    kNoTalkCode, kNoTalkCode, kCodeTournamentLead};
// Five cards without a board: a straight is already a strong hand.
constexpr StrongHands kDrawStrongHands{kStraight, kStraight, kStraight};

}  // namespace

void DrawScript::ShowHand(int16_t position) {
  PokerGame& game = Game();
  const int32_t seat = game.SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *game.GetPlayer(seat);
  p.SortCards();
  View().ShowCards(seat, true);
  const CardSet cards = p.GetHandSet();
  if (IsHigh()) {
    const HandValue high = cards.EvaluateHand(kHighRules);
    p.ShowHandName(high.GetCategory());
    game.GetPotManager().SetShownHand(position, high);
    Record(seat, kRecordShowdown);
  } else {
    const HandValue low = cards.EvaluateHand(kLowballRules);
    p.ShowHandCaption(low);
    game.GetPotManager().SetShownHand(position, low);
  }
}

// The hand's end as the families share it, on the hand's action code and
// remark seat.
PotSettlement DrawScript::Settlement() {
  return PotSettlement(Game(), kDrawEndTalk, hand_.actionCode, hand_.remarkSeat, hand_.playersInHand,
                       hand_.firstAward != 0, [this](int32_t position, int32_t units) {
                         const int32_t seat = Game().SeatAtPosition(position);
                         if (seat < 0) return;
                         PayFromPot(seat, units * Game().GetBetUnit());
                         Game().GetPlayer(seat)->OnMoneyChanged();
                       });
}

void DrawScript::PayShownLevel() {
  hand_.winnerPosition = Settlement().PayLevel(IsHigh() ? kHighSide : kLowSide);
  hand_.firstAward = 0;
}

void DrawScript::PayUncontestedPot() {
  hand_.winnerPosition = Settlement().PayUncontested([this](int32_t seat) { Record(seat, kRecordUncontested); });
}

void DrawScript::HideCaptionsForShowdown() {
  for (int32_t s = 0; s < kSeatCount; ++s) Game().GetPlayer(s)->HideActionCaption();
}

StrongHands DrawScript::ClosingStrongHands() const { return kDrawStrongHands; }

void DrawScript::EndState(int32_t state) { EnterHandEnd(*this, kPlay + kDrawFirstEndState, kPlay + state); }

}  // namespace poker
