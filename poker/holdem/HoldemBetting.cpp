// The betting rounds of a hold'em hand: the seat's betting actions, the
// computer turns and the human's through the play dialog, the blinds, the
// remarks before an action, and the flop, the turn and the river between the
// rounds.

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/game/PlayAnswer.h"
#include "poker/game/SeatBets.h"
#include "poker/holdem/HoldemHand.h"
#include "poker/holdem/HoldemSteps.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstep;

namespace {

int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

constexpr ActionTalkCodes kHoldemActionTalk{kTalkNothing, kTalkCall, kTalkBet, kTalkRaise, kTalkAllIn};
constexpr int32_t kHumanChooses = kHumanToChoose;

}  // namespace

// --- Money and the betting actions ---

int32_t HoldemHand::FixedBet() const { return HoldemIsLateRound() ? game_.GetLateBet() : game_.GetEarlyBet(); }

void HoldemHand::Pay(PokerPlayer& p, int32_t units) {
  p.SubtractMoney(units * game_.GetBetUnit());
  p.OnMoneyChanged();
  if (show_ && units > 0) show_->OnChipsToPot(p.GetSeat(), units * game_.GetBetUnit());
}

// The current seat's betting actions, on the hand's talk situation and stack.
SeatBets HoldemHand::Bets() {
  return SeatBets(game_, kHoldemActionTalk, hand_.talkSituation, hand_.stackUnits,
                  [this](PokerPlayer& p, int32_t units) { Pay(p, units); });
}

int32_t HoldemHand::HoldemCall(int32_t trial) { return Bets().Call(trial); }

int32_t HoldemHand::HoldemBet(int32_t trial, int32_t amount) {
  // Before the flop an opening bet goes over the blinds: it shows as a raise.
  return Bets().Bet(trial, amount < 1 ? FixedBet() : amount, hand_.boardCardsDealt == 0 ? kCaptionRaise : kCaptionOpen);
}

int32_t HoldemHand::HoldemRaise(int32_t trial, int32_t amount) { return Bets().Raise(trial, amount < 1 ? FixedBet() : amount); }

int32_t HoldemHand::HoldemBlindBet(int32_t amount) { return Bets().BlindBet(amount); }

int32_t HoldemHand::HoldemBlindRaise() { return Bets().BlindRaise(game_.GetEarlyBet()); }

int32_t HoldemHand::HoldemBetCap() { return Bets().RaiseCap(FixedBet()); }

int32_t HoldemHand::DecideHoldemTurn() {
  const int32_t seat = game_.GetCurrentSeat();
  PokerPlayer* player = game_.IsPresent(seat) ? game_.GetPlayer(seat) : nullptr;
  HoldemTable table;
  for (int32_t s = 0; s < kSeatCount; ++s) table.seats[s] = game_.IsPresent(s) ? game_.GetPlayer(s) : nullptr;
  table.board = &game_.GetBoardPlayer();
  table.currentSeat = seat;
  table.pot = &game_.GetPotManager();
  table.spreadLimit = game_.GetSpreadLimit() != 0;
  const SpreadLimit limit{table.spreadLimit, game_.GetSpreadMinimum(), game_.GetSpreadEarlyMaximum(),
                          game_.GetSpreadLateMaximum()};
  const int32_t type = game_.GetGameType();
  const int32_t action = DispatchTurn(DecisionFamily::kHoldem, player, limit, HoldemIsLateRound() != 0, [&] {
    const auto decide = type == kOmahaHoldem ? DecideOmahaAction : type == kOmahaHiLo ? DecideOmahaHiLoAction
                                                                                    : DecideTexasAction;
    return decide(table, hand_.boardCardsDealt, hand_.playersInHand, hand_.playersNotFolded);
  });
  if (action == kHumanChooses) hand_.humanAdvice = Decisions().Advice(DecisionFamily::kHoldem);
  return action;
}

// --- The play ---

void HoldemHand::Blinds() {
  PotManager& pot = game_.GetPotManager();
  FirstSeatAfterDealer(-1);
  const int32_t first = game_.GetCurrentPlayer()->GetBettingPosition();
  pot.StartBettingRound(static_cast<int16_t>(first), static_cast<int16_t>(hand_.playersInHand > 2 ? 4 : 3));
  if (hand_.playersInHand == 2) {
    hand_.potResult = HoldemBlindBet(game_.GetEarlyBet());
    if (show_) show_->PlayChipSound();
    return;
  }
  int32_t r = HoldemBlindBet(game_.GetBlind());
  if (show_) show_->PlayChipSound();
  // A first blind that ended the betting (it went all in against one player)
  // leaves nobody to raise the blind.
  if (r >= 0) {
    game_.SetCurrentSeat(game_.SeatAtPosition(r));
    r = HoldemBlindRaise();
    if (show_) show_->PlayChipSound();
  }
  hand_.potResult = r;
}

void HoldemHand::ShowHumanHand() {
  PokerPlayer& human = *game_.GetCurrentPlayer();
  const CardSet hole = human.GetHandSet();
  const CardSet board = game_.GetBoardPlayer().GetHandSet();
  const int32_t type = game_.GetGameType();
  human.ShowHandName(HoldemHighValue(type, hole, board).GetCategory());
  if (type == kTexasHoldem) return;
  human.MarkCards(hole.BestOmahaCards(board, kHighRules), static_cast<int16_t>(type == kOmahaHiLo ? 1 : 0));
  if (type == kOmahaHiLo) {
    const HandValue low = HoldemLowValue(hole, board);
    if (low < kNoOmahaLow) {
      human.ShowSecondHandCaption(low);
      human.MarkCards(hole.BestOmahaCards(board, kHoldemLowRules), 2);
    }
  }
}

int32_t HoldemHand::TalkBeforeAction() {
  switch (hand_.chosenAction) {
    case kFold: hand_.talkSituation = kTalkFold; break;
    case kCheck: hand_.talkSituation = kTalkCheck; break;
    case kCall: HoldemCall(1); break;
    case kBet: HoldemBet(1, 0); break;
    case kRaise: HoldemRaise(1, 0); break;
    default: hand_.talkSituation = kTalkNothing; break;
  }
  const int32_t seat = game_.GetCurrentSeat();
  if (!IsComputer(seat)) return 0;
  const bool river = hand_.boardCardsDealt >= kHoldemRiver;
  TalkRemark remark = TalkRemark::kCount;
  switch (hand_.talkSituation) {
    case kTalkFold: {
      const int32_t r1 = R(2 * hand_.playersInHand);
      const int32_t r2 = R(2 * hand_.playersInHand);
      if (game_.GetPotManager().GetPot() > (r1 + 5 + r2) * game_.GetSpreadLateMaximum()) {
        remark = TalkRemark::kFoldBigPot;
      } else {
        remark = river ? TalkRemark::kFoldLastRound : TalkRemark::kFold;
      }
      break;
    }
    case kTalkCheck: remark = TalkRemark::kCheck; break;
    case kTalkCall:
      if (river) {
        remark = TalkRemark::kCallLastRound;
      } else if (R(2) == 0) {
        remark = TalkRemark::kCall;
      } else {
        remark = hand_.boardCardsDealt == 0 ? TalkRemark::kCallEarly : TalkRemark::kCallAfterFlop;
      }
      break;
    case kTalkBet: remark = river ? TalkRemark::kBetLastRound : TalkRemark::kBet; break;
    case kTalkRaise: remark = river ? TalkRemark::kRaiseLastRound : TalkRemark::kRaise; break;
    case kTalkAllIn: remark = TalkRemark::kAllIn; break;
    default: return 0;
  }
  return Say(seat, remark) ? 1 : 0;
}

void HoldemHand::CarryOutAction() {
  PotManager& pot = game_.GetPotManager();
  PokerPlayer& p = *game_.GetCurrentPlayer();
  if (show_) {
    show_->OnAction(game_.GetCurrentSeat(), hand_.chosenAction, pot);
    show_->ShowRuleLines("", "");
  }
  p.HideHandCaption();
  p.HideSecondHandCaption();
  p.HideCardMarkers();
  switch (hand_.chosenAction) {
    case kCheck:
      hand_.potResult = pot.Check();
      p.ShowActionCaption(kCaptionCheck, 0);
      break;
    case kBet:
      hand_.potResult = HoldemBet(0, 0);
      if (show_) show_->PlayChipSound();
      break;
    case kCall:
      hand_.potResult = HoldemCall(0);
      if (show_) show_->PlayChipSound();
      break;
    case kRaise:
      hand_.potResult = HoldemRaise(0, 0);
      if (show_) show_->PlayChipSound();
      break;
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      if (show_) show_->HideCards(game_.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      hand_.potResult = pot.Fold();
      --hand_.playersNotFolded;
      break;
  }
}

HoldemStep HoldemHand::PlayState(int32_t state) {
  PotManager& pot = game_.GetPotManager();
  switch (state) {
    case kPlayStart:
      if (hand_.playersInHand < 2) {
        state_ = kFirstEndState + kEndHandOver;
        return Ticks(0);
      }
      hand_.boardCardsDealt = 0;
      Record(kRecordDeal, -1);
      state_ = kShowHuman;
      return Ticks(4);
    case kShowHuman: {
      PokerPlayer& human = *game_.GetPlayer(kHumanSeat);
      if (human.GetKind() == kHumanPlayer && human.IsPlaying() != kNotPlaying) {
        human.SortCards();
        if (show_) show_->ShowCards(kHumanSeat, true);
      }
      state_ = kBlinds;
      return Ticks(4);
    }
    case kBlinds:
      Blinds();
      // A position no seat holds would leave nobody to act: the round is over.
      if (hand_.potResult >= 0 && game_.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult >= 0) {
        game_.SetCurrentSeat(game_.SeatAtPosition(hand_.potResult));
        state_ = kAnnounce;
      } else {
        state_ = hand_.potResult == kNoMoreBetting ? kReturnBet : kOpenRound;
      }
      return Ticks(0);
    case kOpenRound: {
      if (hand_.bettingClosed) {
        state_ = kRoundEnd;
        return Ticks(30);
      }
      const int32_t before = game_.GetCurrentSeat();
      game_.SetCurrentSeat(-1);
      FirstSeatAfterDealer(kInHand);
      if (game_.GetCurrentSeat() < 0) {
        // Nobody is left able to bet: the rest of the board is dealt without betting.
        game_.SetCurrentSeat(before);
        hand_.bettingClosed = 1;
        state_ = kRoundEnd;
        return Ticks(30);
      }
      pot.StartBettingRound(static_cast<int16_t>(game_.GetCurrentPlayer()->GetBettingPosition()), 3);
      state_ = kAnnounce;
      return Ticks(0);
    }
    case kAnnounce: {
      const bool computer = IsComputer(game_.GetCurrentSeat());
      if (computer) game_.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game_.SetActing(true);
      state_ = kDecide;
      return Ticks(computer ? 5 * speed_ : 0);
    }
    case kDecide: {
      hand_.chosenAction = DecideHoldemTurn();
      PokerPlayer& p = *game_.GetCurrentPlayer();
      p.HideActionCaption();
      if (hand_.chosenAction != kHumanChooses) {
        state_ = kComputerRemark;
        return Ticks(0);
      }
      const int32_t button = SuggestedButton(hand_.humanAdvice);
      const int32_t raise = HoldemBetCap(), blindRound = hand_.boardCardsDealt == 0 ? 1 : 0;
      choice_.Setup(game_, raise, blindRound, button);
      dialogKept_ = show_ && show_->OpenPlayDialog(choice_, raise, blindRound, button);
      state_ = kHumanTurn;
      return Ticks(0);
    }
    case kWaitDialog: {
      const int32_t answer = dialogKept_ ? show_->PlayAnswer() : choice_.GetAnswer();
      const int32_t action = AnsweredAction(answer, pot.CanCheck() != 0);
      if (action == kHumanToChoose) return {HoldemWait::kHuman, 0};
      hand_.chosenAction = action;
      state_ = kCarryOut;
      return Ticks(0);
    }
    case kHumanTurn:
      ShowHumanHand();
      hints_ = MakeHoldemHints(game_.GetGameType(), game_.GetBoardPlayer().GetHandSet());
      // The rule lines hold the hints for the page; the table does not show them.
      if (show_) show_->ShowAdvice(hints_.page);
      state_ = kWaitDialog;
      return Ticks(0);
    case kComputerRemark:
      state_ = kCarryOut;
      return TalkBeforeAction() ? Cue() : Ticks(0);
    case kCarryOut:
      CarryOutAction();
      state_ = kFollowAnswer;
      return Ticks(20);
    case kFollowAnswer:
      game_.SetActing(false);
      if (hand_.potResult >= 0 && game_.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult == kRoundComplete) {
        state_ = kRoundEnd;
      } else if (hand_.potResult == kOnePlayerLeft) {
        state_ = kFirstEndState + kEndUncontested;
      } else if (hand_.potResult == kNoMoreBetting) {
        state_ = kReturnBet;
      } else {
        game_.SetCurrentSeat(game_.SeatAtPosition(hand_.potResult));
        state_ = kAnnounce;
      }
      return Ticks(0);
    case kReturnBet: {
      int32_t dollars = 0;
      const int32_t seat = ReturnUncalledBet(game_, dollars);
      if (seat >= 0 && show_) show_->OnChipsToSeat(seat, dollars);
      hand_.bettingClosed = 1;
      state_ = kRoundEnd;
      return Ticks(4);
    }
    case kRoundEnd:
      if (hand_.boardCardsDealt >= kHoldemRiver) {
        hand_.firstPotPending = 1;
        state_ = kFirstEndState + kEndLevelStart;
      } else {
        state_ = kBoardCard;
      }
      return Ticks(kTicksPerSecond);
    default:  // kBoardCard: the board's next card
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game_.GetPlayer(seat)->HideActionCaption();
      game_.DealCard(game_.GetBoardPlayer(), true);
      ++hand_.boardCardsDealt;
      if (hand_.boardCardsDealt == 3) Record(kRecordFlop, -1);
      state_ = hand_.boardCardsDealt < 3 ? kBoardCard : kOpenRound;
      return Cue();
  }
}

}  // namespace poker
