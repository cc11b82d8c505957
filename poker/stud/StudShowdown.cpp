// The end of a stud hand: the showdown level by level, the payout (the hi-lo
// split, ties, side pots), a pot taken without a showdown, the tournament's end
// and the closing remark.

#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

namespace {

// The end-of-hand talk codes, and what the closing remarks call a strong hand.
constexpr EndTalkCodes kStudEndTalk{kStudTalkNothing, kStudTalkPotTaken, kStudTalkSmallPot, kStudTalkBigPot,
                                    kStudTalkUncontested, kStudTalkTiedPot, kStudTalkScoop, kStudTalkSplitHalves,
                                    kStudTalkTournamentLead};
constexpr StrongHands kStudStrongHands{kFullHouse, kFlush, kFullHouse};
// Seven-card stud hi-lo: every five-card low qualifies, and a half with
// nobody in the other one talks as the whole pot.
constexpr SplitRules kStudSplit{kWorstLowValue, true};

}  // namespace

void StudHand::ShowHand(int16_t position) {
  const int32_t seat = Game().SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *Game().GetPlayer(seat);
  PotManager& pot = Game().GetPotManager();
  Record(kRecordShowdown, seat);
  const CardSet cards = p.GetHandSet();
  const HandValue high = cards.EvaluateHand(kHighRules);
  p.ShowHandName(high.GetCategory());
  if (HiLo()) {
    const HandValue low = cards.EvaluateHand(kLowAceEitherRules);
    p.ShowSecondHandCaption(low);
    pot.SetShownHands(position, high, low, 0);
  } else {
    pot.SetShownHand(position, high);
  }
  View().ShowCards(seat, true);
  p.MarkCards(p.GetHoleCards(), 3);
}

void StudHand::PaySeat(int32_t position, int32_t units) {
  const int32_t seat = Game().SeatAtPosition(position);
  if (seat < 0 || units <= 0) return;
  PayFromPot(seat, units * Game().GetBetUnit());
  Game().GetPlayer(seat)->OnMoneyChanged();
}

// The hand's end as the families share it, on the hand's talk code and seat;
// only the showdown's first level (and a pot taken without one) makes the
// small- or big-pot remark.
PotSettlement StudHand::Settlement() {
  return PotSettlement(Game(), kStudEndTalk, hand_.talkCode, hand_.talkSeat, hand_.playersDealt,
                       hand_.wentToShowdown != 0, [this](int32_t position, int32_t units) { PaySeat(position, units); });
}

void StudHand::PayLevel() {
  if (HiLo()) {
    Settlement().PaySplitLevel(kStudSplit);
  } else {
    Settlement().PayLevel(kHighSide);
  }
}

void StudHand::PayUncontested() {
  Settlement().PayUncontested([this](int32_t seat) { Record(kRecordUncontested, seat); });
}

void StudHand::ClosingRemark() {
  SetNextState(kPause);
  PotSettlement settlement = Settlement();
  hand_.tournamentWinner = settlement.CheckTournament();
  if (hand_.tournamentWinner >= 0) {
    SetNextState(kTournamentEnd);
    WakeAfter(0);
    return;
  }
  const RemarkChoice said = settlement.ChooseClosingRemark(kStudStrongHands);
  if (!said.Speaks()) {
    WakeAfter(1);
    return;
  }
  Say(said.seat, said.remark);
}

void StudHand::TournamentRemark() {
  SetNextState(kPause);
  const RemarkChoice said = Settlement().ChooseTournamentRemark(hand_.tournamentWinner);
  if (!said.Speaks()) {
    WakeAfter(0);
    return;
  }
  Say(said.seat, said.remark);
}

void StudHand::EnterEndState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kLevelStart:
      MarkShowdown();
      HideActionCaptions();
      SetNextState(pot.StartShowdown() == 0 ? kEndOfHand : kShowNext);
      WakeAfter(0);
      return;
    case kShowNext: {
      const int16_t position = pot.NextShowdownSeat();
      if (position < 0) {
        SetNextState(kPayLevel);
        WakeAfter(10);
        return;
      }
      ShowHand(position);
      SetNextState(kShowNext);
      WakeAfter(30);
      return;
    }
    case kPayLevel:
      PayLevel();
      hand_.wentToShowdown = 0;  // side pots never make the small- or big-pot remark
      SetNextState(kLevelStart);
      WakeAfter(30);
      return;
    case kUncontested:
      PayUncontested();
      SetNextState(kEndOfHand);
      WakeAfter(45);
      return;
    case kEndOfHand:
      ClosingRemark();
      return;
    case kTournamentEnd:
      TournamentRemark();
      return;
    case kPause:
      SetNextState(kToEnd);
      WakeAfter(ClosingPauseTicks(View().GetPlaySpeed()));
      return;
    case kToEnd:
      SetNextState(kHandOver);
      WakeAfter(0);
      return;
    default:  // kHandOver: the hand is banked
      game.SetActing(false);
      game.EndHand();
      Finish();
      return;
  }
}

}  // namespace poker
