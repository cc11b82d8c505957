// The end of a hold'em hand: the showdown level by level (Omaha: exactly two
// hole and three board cards; hi-lo: the eight-or-better low half, cards
// speak), the payout into the seats' money, a pot taken without a showdown,
// the tournament's end and the closing remark.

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
  PotManager& pot = game_.GetPotManager();
  switch (state) {
    case 23:
      showdown_ = true;
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game_.GetPlayer(seat)->HideActionCaption();
      state_ = pot.StartShowdown() == 0 ? 27 : 24;
      return Ticks(0);
    case 24: {
      const int16_t position = pot.NextShowdownSeat();
      if (position < 0) {
        state_ = 25;
        return Ticks(10);
      }
      ShowHand(position);
      return Ticks(30);
    }
    case 25:
      PayLevel();
      hand_.firstPotPending = 0;
      state_ = 23;
      return Ticks(30);
    case 26:
      PayUncontested();
      state_ = 27;
      return Ticks(45);
    case 27:
      return ClosingLine();
    case 28:
      return TournamentLine();
    case 29:
      state_ = 30;
      return Ticks(ClosingPauseTicks(speed_));
    case 30:
      state_ = 32;
      return Ticks(0);
    default:  // 32: the hand is banked
      game_.SetActing(false);
      game_.EndHand();
      done_ = true;
      return {HoldemWait::kDone, 0};
  }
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

void HoldemHand::PayLevel() {
  if (game_.GetGameType() == kOmahaHiLo) {
    Settlement().PaySplitLevel(kOmahaSplit);
  } else {
    hand_.winnerPosition = Settlement().PayLevel(kHighSide);
  }
}

void HoldemHand::PayUncontested() {
  hand_.winnerPosition = Settlement().PayUncontested([this](int32_t seat) { Record(kRecordUncontested, seat); });
}

// --- The closing remark ---

HoldemStep HoldemHand::ClosingLine() {
  PotSettlement settlement = Settlement();
  hand_.tournamentWinnerSeat = settlement.CheckTournament();
  if (hand_.tournamentWinnerSeat >= 0) {
    state_ = 28;
    return Ticks(0);
  }
  state_ = 29;
  const RemarkChoice said = settlement.ChooseClosingRemark(kHoldemStrongHands);
  if (!said.Speaks()) return Ticks(1);
  return Say(said.seat, said.remark) ? Cue() : Ticks(0);
}

HoldemStep HoldemHand::TournamentLine() {
  state_ = 29;
  const RemarkChoice said = Settlement().ChooseTournamentRemark(hand_.tournamentWinnerSeat);
  return said.Speaks() && Say(said.seat, said.remark) ? Cue() : Ticks(0);
}

}  // namespace poker
