// What a hold'em hand shows and pays at its end (the states are the families'
// shared end, poker/game/HandEnding.h): each hand shown (Omaha: exactly two
// hole and three board cards; hi-lo: the eight-or-better low half, cards
// speak), the payout into the seats' money, a pot taken without a showdown and
// the remarks.

#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemStates.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstate;

namespace {

// The end-of-hand talk codes, and what the closing remarks call a strong hand.
constexpr EndTalkCodes kHoldemEndTalk{kTalkNothing, kTalkPotTaken, kTalkSmallPot, kTalkBigPot, kTalkUncontested,
                                      kTalkTiedPot, kTalkScoop, kTalkSplitHalves, kTalkTournamentLead};
constexpr StrongHands kHoldemStrongHands{kFullHouse, kFlush, kFullHouse};
// Omaha hi-lo's low half: eight or better.
constexpr SplitRules kOmahaSplit{kNoOmahaLow, false};

}  // namespace

void HoldemHand::EnterEndState(int32_t state) { EnterHandEnd(*this, kLevelStart, state); }

void HoldemHand::HideCaptionsForShowdown() {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) Game().GetPlayer(seat)->HideActionCaption();
}

void HoldemHand::ShowHand(int16_t position) {
  PokerGame& game = Game();
  const int32_t seat = game.SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *game.GetPlayer(seat);
  PotManager& pot = game.GetPotManager();
  p.SortCards();
  View().ShowCards(seat, true);
  const CardSet hole = p.GetHandSet();
  const CardSet board = game.GetBoardPlayer().GetHandSet();
  const int32_t type = game.GetGameType();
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
  PokerGame& game = Game();
  const int32_t seat = game.SeatAtPosition(position);
  if (seat < 0) return;
  PokerPlayer& p = *game.GetPlayer(seat);
  p.AddMoney(units * game.GetBetUnit());
  p.OnMoneyChanged();
  if (units > 0) View().OnChipsToSeat(seat, units * game.GetBetUnit());
}

// The hand's end as the families share it, on the hand's talk code and comment seat.
PotSettlement HoldemHand::Settlement() {
  return PotSettlement(Game(), kHoldemEndTalk, hand_.talkSituation, hand_.commentSeat, hand_.playersInHand,
                       hand_.firstPotPending != 0, [this](int32_t position, int32_t units) { PaySeat(position, units); });
}

void HoldemHand::PayShownLevel() {
  if (Game().GetGameType() == kOmahaHiLo) {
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
