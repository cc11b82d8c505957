// What a hold'em hand shows and pays at its end (the states are the families'
// shared end, poker/game/HandEnding.h): each hand shown (Omaha: exactly two
// hole and three board cards; hi-lo: the eight-or-better low half, cards
// speak), the payout into the seats' money, a pot taken without a showdown and
// the remarks.

#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemSteps.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstep;

namespace {

// The end-of-hand talk codes, and what the closing remarks call a strong hand.
constexpr EndTalkCodes kHoldemEndTalk{kTalkNothing, kTalkPotTaken, kTalkSmallPot, kTalkBigPot, kTalkUncontested,
                                      kTalkTiedPot, kTalkScoop, kTalkSplitHalves, kTalkTournamentLead};
constexpr StrongHands kHoldemStrongHands{kFullHouse, kFlush, kFullHouse};
// Omaha hi-lo's low half: eight or better.
constexpr SplitRules kOmahaSplit{kNoOmahaLow, false};

}  // namespace

HoldemStep HoldemHand::EndState(int32_t state) {
  const HandEndStep step = RunHandEnd(game_, *this, state - kFirstEndState);
  if (step.done) {
    done_ = true;
    return {HoldemWait::kDone, 0};
  }
  state_ = kFirstEndState + step.next;
  return step.ticks == kWaitForView ? Cue() : Ticks(step.ticks);
}

void HoldemHand::HideCaptionsForShowdown() {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) game_.GetPlayer(seat)->HideActionCaption();
}

void HoldemHand::ShowHand(int16_t position) {
  const int32_t seat = game_.SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *game_.GetPlayer(seat);
  PotManager& pot = game_.GetPotManager();
  p.SortCards();
  if (show_) show_->ShowCards(seat, true);
  const CardSet hole = p.GetHandSet();
  const CardSet board = game_.GetBoardPlayer().GetHandSet();
  const int32_t type = game_.GetGameType();
  if (type == kTexasHoldem && Decisions().seats[seat].newHand == -1) {
    Decisions().seats[seat].startGroup = hole.GetCount() >= 2 ? HoldemStartingGroup(hole) : int16_t{1};
  }
  Record(kRecordShowdown, seat);
  const HandValue high = HoldemHighValue(type, hole, board);
  p.ShowHandName(high.GetCategory());
  if (type == kTexasHoldem) {
    pot.SetShownHand(position, high);
    return;
  }
  p.MarkCards(hole.BestOmahaCards(board, kHighRules), static_cast<int16_t>(type == kOmahaHiLo ? 1 : 0));
  if (type == kOmahaHoldem) {
    pot.SetShownHand(position, high);
    return;
  }
  const HandValue low = HoldemLowValue(hole, board);
  if (low < kNoOmahaLow) {
    p.ShowSecondHandCaption(low);
    p.MarkCards(hole.BestOmahaCards(board, kHoldemLowRules), 2);
  }
  pot.SetShownHands(position, high, low, 0);
}

void HoldemHand::PaySeat(int32_t position, int32_t units) {
  const int32_t seat = game_.SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *game_.GetPlayer(seat);
  p.AddMoney(units * game_.GetBetUnit());
  p.OnMoneyChanged();
  if (show_ && units > 0) show_->OnChipsToSeat(seat, units * game_.GetBetUnit());
}

// The hand's end as the families share it, on the hand's talk code and comment seat.
PotSettlement HoldemHand::Settlement() {
  return PotSettlement(game_, kHoldemEndTalk, hand_.talkSituation, hand_.commentSeat, hand_.playersInHand,
                       hand_.firstPotPending != 0, [this](int32_t position, int32_t units) { PaySeat(position, units); });
}

void HoldemHand::PayShownLevel() {
  if (game_.GetGameType() == kOmahaHiLo) {
    Settlement().PaySplitLevel(kOmahaSplit);
  } else {
    hand_.winnerPosition = Settlement().PayLevel(kHighSide);
  }
  hand_.firstPotPending = 0;
}

void HoldemHand::PayUncontestedPot() {
  hand_.winnerPosition = Settlement().PayUncontested([this](int32_t seat) { Record(kRecordUncontested, seat); });
}

StrongHands HoldemHand::ClosingStrongHands() const { return kHoldemStrongHands; }

}  // namespace poker
