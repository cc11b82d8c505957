// The end of a draw hand: the showdown level by level (high; or lowball with
// the ace low and straights and flushes not counted, the lowest hand
// winning), the award with the winner marker and ties paid one by one, the
// uncontested win, the closing remark, the tournament's end, the pause and the
// hand banked.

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

// The pot-size rule of the remark: a big pot or a small one (the first award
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

void DrawScript::AwardLevel() { hand_.winnerPosition = Settlement().PayLevel(IsHigh() ? kHighSide : kLowSide); }

void DrawScript::AwardUncontested() {
  hand_.winnerPosition = Settlement().PayUncontested([this](int32_t seat) { Record(seat, kRecordUncontested); });
}

// The remark after the hand; false when nobody speaks.
bool DrawScript::ClosingRemark() {
  const RemarkChoice said = Settlement().ChooseClosingRemark(kDrawStrongHands);
  return said.Speaks() && Remark(said.seat, said.remark);
}

bool DrawScript::TournamentRemark() {
  const RemarkChoice said = Settlement().ChooseTournamentRemark(hand_.tournamentWinnerSeat);
  return said.Speaks() && Remark(said.seat, said.remark);
}

void DrawScript::EndState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case 33:
      for (int32_t s = 0; s < kSeatCount; ++s) game.GetPlayer(s)->HideActionCaption();
      return Next(pot.StartShowdown() == 0 ? kPlay + 37 : kPlay + 34, 0);
    case 34: {
      MarkShowdown();
      const int16_t position = pot.NextShowdownSeat();
      if (position < 0) return Next(kPlay + 35, 10);
      ShowHand(position);
      return Next(kPlay + 34, 30);
    }
    case 35:
      AwardLevel();
      hand_.firstAward = 0;
      return Next(kPlay + 33, 30);
    case 36:
      AwardUncontested();
      return Next(kPlay + 37, 45);
    case 37: {
      hand_.tournamentWinnerSeat = Settlement().CheckTournament();
      if (hand_.tournamentWinnerSeat >= 0) return Next(kPlay + 38, 0);
      SetNextState(kPlay + 39);
      if (!ClosingRemark()) WakeAfter(1);
      return;
    }
    case 38:
      SetNextState(kPlay + 39);
      if (!TournamentRemark()) WakeAfter(0);
      return;
    case 39:
      return Next(kPlay + 40, ClosingPauseTicks(View().GetPlaySpeed()));
    case 40:
      return Next(kPlay + 42, 0);
    default:  // 42: the hand is banked
      game.SetActing(false);
      game.EndHand();
      Finish();
      return;
  }
}

}  // namespace poker
