// What a stud hand shows and pays at its end (the states are the families'
// shared end, poker/game/HandEnding.h): each hand shown, the payout (the hi-lo
// split, ties, side pots), a pot taken without a showdown and the remarks.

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

void StudHand::PayShownLevel() {
  if (HiLo()) {
    Settlement().PaySplitLevel(kStudSplit);
  } else {
    Settlement().PayLevel(kHighSide);
  }
  hand_.wentToShowdown = 0;  // side pots never make the small- or big-pot remark
}

void StudHand::PayUncontestedPot() {
  Settlement().PayUncontested([this](int32_t seat) { Record(kRecordUncontested, seat); });
}

StrongHands StudHand::ClosingStrongHands() const { return kStudStrongHands; }

void StudHand::EnterEndState(int32_t state) { EnterHandEnd(*this, kLevelStart, state); }

}  // namespace poker
