// The betting rounds of a draw hand: the seat's betting actions, the computer
// turns (the draw decisions with the family's corrections) and the human's
// through the play dialog, the blinds and the remarks on an action.

#include <algorithm>

#include "poker/draw/DrawScript.h"
#include "poker/draw/DrawStates.h"
#include "poker/game/PlayAnswer.h"
#include "poker/game/SeatBets.h"
#include "poker/game/StrategyHints.h"

namespace poker {

using namespace drawstate;

namespace {

// SeatBets reports each action in these codes and RemarkOnAction switches on them, so a code
// changed here needs its case there.
constexpr ActionTalkCodes kDrawActionTalk{kCodeNothing, kCodeCall, kCodeBet, kCodeRaise, kCodeAllIn};

}  // namespace

// --- Money and the betting actions ---

int32_t DrawScript::FixedBet() const { return hand_.bettingRound == 0 ? Game().GetEarlyBet() : Game().GetLateBet(); }

// SeatBets calls back here with an amount in bet units, which becomes money by multiplication: 3
// units at a bet unit of 5 move 15. The player is told only after the move, when the new amount
// stands.
void DrawScript::Pay(PokerPlayer& p, int32_t units) {
  MoveToPot(p.GetSeat(), units * Game().GetBetUnit());
  p.OnMoneyChanged();
}

// The current seat's betting actions, on the hand's action code and stack.
SeatBets DrawScript::Bets() {
  // A new object serves each action but works on the script's own action code, which is how
  // RemarkOnAction can read the code after a trial.
  return SeatBets(Game(), kDrawActionTalk, hand_.actionCode, hand_.stackUnits,
                  [this](PokerPlayer& p, int32_t units) { Pay(p, units); });
}

int32_t DrawScript::DrawCall(int32_t trial) { return Bets().Call(trial); }

int32_t DrawScript::DrawBet(int32_t trial) {
  // Before the draw the blinds are already in, so a bet there is captioned as a raise; after the
  // draw it is captioned as an open.
  return Bets().Bet(trial, FixedBet(), hand_.bettingRound == 0 ? kCaptionRaise : kCaptionOpen);
}

int32_t DrawScript::DrawRaise(int32_t trial) { return Bets().Raise(trial, FixedBet()); }

int32_t DrawScript::DrawBlindBet(int32_t amount) { return Bets().BlindBet(amount); }

int32_t DrawScript::DrawBlindRaise() { return Bets().BlindRaise(Game().GetEarlyBet()); }

int32_t DrawScript::DrawBetCap() { return Bets().RaiseCap(FixedBet()); }

// DispatchTurn chooses between the computer's decision, given as the lambda, and the human's turn.
// The lambda uses player without a check, so it may run only for a present seat.
int32_t DrawScript::DecideDrawTurn() {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  PokerPlayer* player = game.IsPresent(seat) ? game.GetPlayer(seat) : nullptr;
  const DrawTable table = TableFor(seat);
  const SpreadLimit limit{table.spreadLimit, game.GetSpreadMinimum(), game.GetSpreadEarlyMaximum(),
                          game.GetSpreadLateMaximum()};
  const int32_t firstRound = hand_.bettingRound == 0 ? 1 : 0;
  const int32_t action = DispatchTurn(DecisionFamily::kDraw, player, limit, firstRound == 0, [&] {
    const PotManager& pot = game.GetPotManager();
    const CardSet cards = player->GetHandSet();
    int32_t d = 0;
    bool keep = false;  // a first-round fold the hand is too promising for
    if (IsHigh()) {
      d = DecideDrawAction(table, firstRound, hand_.playersInHand, hand_.playersNotFolded, 1);
      keep = cards.MaxSuitCount() >= 4 || cards.LongestRun() >= 4;
      // With jacks to open, a first-round bet needs at least a pair of jacks. A pair of tens
      // compares lower and becomes a check, while a pair of jacks is not below the limit and keeps
      // its bet.
      if (firstRound && d == kBet && game.GetJacksToOpen() &&
          cards.EvaluateHand(kHighRules) < HandValue(kPair, kHandRankJack)) {
        d = kCheck;
      }
    } else {
      d = DecideLowballAction(table, firstRound, hand_.playersInHand, hand_.playersNotFolded);
      // The high rules serve here only to tell no pair from one pair; a paired hand must then meet
      // the tighter limit on high cards.
      const HandCategory category = cards.EvaluateHand(kHighRules).GetCategory();
      keep = (category == kHighCard && cards.HasFewCardsAbove(9, 1)) ||
             (category == kPair && cards.HasFewCardsAbove(9, 0));
    }
    // A promising hand stays in at the lowest cost: it checks where the pot allows it and calls
    // otherwise. After the draw a fold stands, since no more cards can improve the hand.
    if (firstRound && d == kFold && keep) d = pot.CanCheck() ? kCheck : kCall;
    return d;
  });
  // Kept for later steps: state 5 turns the suggestion into the button marked in the play dialog.
  if (action == kHumanToChoose) hand_.suggestedAction = Decisions().Advice(DecisionFamily::kDraw);
  return action;
}

// --- The betting rounds ---

void DrawScript::Blinds() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  FirstSeatAfterDealer(DealtIn);
  const int32_t first = game.GetCurrentPlayer()->GetBettingPosition();
  pot.StartBettingRound(static_cast<int16_t>(first), static_cast<int16_t>(hand_.playersInHand > 2 ? 4 : 3));
  // Two players post a single blind, of the full early bet. With more, the first seat posts the
  // smaller-named blind amount and the next one raises it.
  if (hand_.playersInHand == 2) {
    hand_.potResult = DrawBlindBet(game.GetEarlyBet());
    View().PlaySound(PokerSound::kChip);
    return;
  }
  int32_t r = DrawBlindBet(game.GetBlind());
  View().PlaySound(PokerSound::kChip);
  // A first blind that ended the betting (all in against one other) leaves
  // nobody to raise it.
  if (r >= 0 && game.SeatAtPosition(r) >= 0) {
    // The blind raise acts for the current seat, so the seat must first move to the position
    // answered by the first blind.
    game.SetCurrentSeat(game.SeatAtPosition(r));
    r = DrawBlindRaise();
    View().PlaySound(PokerSound::kChip);
  }
  hand_.potResult = r;
}

// After an action: the round is over, one player is left, nobody can bet any
// more, or the position that acts next.
void DrawScript::GoToPotResult() {
  PokerGame& game = Game();
  // A result of 0 or more is the betting position to act next. If no seat holds that position,
  // nobody can act and the round counts as complete.
  if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
  switch (hand_.potResult) {
    case kRoundComplete: return Next(kPlay + 13, 0);
    case kOnePlayerLeft: return Next(DrawEnd(kEndUncontested), 0);
    case kNoMoreBetting: return Next(kPlay + 12, 0);
    default:
      game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
      return Next(kPlay + 4, 0);
  }
}

// Bets, calls and raises are run as trials, which set the action code and move no money, so the
// remark comes before the action itself. The result tells state 9 whether anything was said.
bool DrawScript::RemarkOnAction() {
  switch (hand_.chosenAction) {
    case kFold: hand_.actionCode = kCodeFold; break;
    case kCheck: hand_.actionCode = kCodeCheck; break;
    case kBet: DrawBet(1); break;
    case kCall: DrawCall(1); break;
    case kRaise: DrawRaise(1); break;
    default: hand_.actionCode = kCodeNothing; break;
  }
  const int32_t seat = Game().GetCurrentSeat();
  const int32_t n = hand_.playersInHand;
  switch (hand_.actionCode) {
    case kCodeFold: {
      const int32_t r1 = DrawR(2 * n);
      const int32_t r2 = DrawR(2 * n);
      // The pot must beat a limit that varies by chance and tends to grow with the number of
      // players: with r1 = 3 and r2 = 4 it has to exceed 12 late maximums.
      const bool big = Game().GetPotManager().GetPot() > (r1 + 5 + r2) * Game().GetSpreadLateMaximum();
      return Remark(seat, big ? TalkRemark::kFoldBigPot : TalkRemark::kFold);
    }
    case kCodeCheck: return Remark(seat, TalkRemark::kCheck);
    case kCodeCall: return Remark(seat, TalkRemark::kCall);
    case kCodeBet: return Remark(seat, TalkRemark::kBet);
    case kCodeRaise: return Remark(seat, TalkRemark::kRaise);
    case kCodeAllIn: return Remark(seat, TalkRemark::kAllIn);
    default: return false;
  }
}

void DrawScript::CarryOutAction() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  PokerPlayer& p = *game.GetCurrentPlayer();
  const bool firstRound = hand_.bettingRound == 0;
  // Cleared at every first-round action and set again by a bet, call or raise, so the last action
  // decides: a player who calls and later folds ends with 0.
  if (firstRound) p.SetBetBeforeDraw(0);
  p.HideHandCaption();
  p.HideSecondHandCaption();
  View().ShowRuleLines("", "");
  switch (hand_.chosenAction) {
    case kCheck:
      hand_.potResult = pot.Check();
      p.ShowActionCaption(kCaptionCheck, 0);
      View().PlaySound(PokerSound::kCheck);
      return;
    case kBet:
      if (firstRound) p.SetBetBeforeDraw(1);
      if (firstRound && game.GetJacksToOpen()) p.SetOpenedPot(1);
      hand_.potResult = DrawBet(0);
      break;
    case kCall:
      if (firstRound) p.SetBetBeforeDraw(1);
      hand_.potResult = DrawCall(0);
      break;
    case kRaise:
      if (firstRound) p.SetBetBeforeDraw(1);
      hand_.potResult = DrawRaise(0);
      break;
    // Any action not listed above is carried out as a fold.
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      View().HideCards(game.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      // The folded cards join the discards and stay in the hand's list.
      for (int32_t i = p.GetCardCount() - 1; i >= 0; --i) game.Discard(p.GetCard(i));
      hand_.potResult = pot.Fold();
      // The computers' betting and draw decisions take this count, so it has to follow each fold.
      --hand_.playersNotFolded;
      return;
  }
  View().PlaySound(PokerSound::kChip);
}

void DrawScript::ShowHumanHand() {
  // The current seat is the human's here, because state 8 is entered only after state 5 found a
  // human to choose.
  PokerPlayer& human = *Game().GetCurrentPlayer();
  const CardSet cards = human.GetHandSet();
  if (IsHigh()) {
    human.ShowHandName(cards.EvaluateHand(kHighRules).GetCategory());
  } else {
    human.ShowHandCaption(cards.EvaluateHand(kLowballRules));
  }
  if (hand_.bettingRound == 0) {
    View().ShowRuleLines("Maximum Draw of 3 Cards", "Blind Open and Raise in First Round");
  } else {
    View().ShowRuleLines("", "");
  }
}

// States count from kPlay. A turn runs 4, 5, then 9 for a computer or 8 and 6 for the human, then
// 10 and 11, and GoToPotResult leads back to 4 or out of the round. State 3 is entered from the
// end of the draw and opens the second round.
void DrawScript::PlayState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case 0:
      if (hand_.playersInHand < 2) return Next(DrawEnd(kEndHandOver), 0);
      hand_.bettingRound = 0;
      Record(-1, kRecordDeal);
      return Next(kPlay + 1, 4);
    case 1: {
      PokerPlayer& human = *game.GetPlayer(kHumanSeat);
      if (human.GetKind() == kHumanPlayer && DealtIn(human)) {
        human.SortCards();
        View().ShowCards(kHumanSeat, true);
      }
      return Next(kPlay + 2, 4);
    }
    case 2:
      Blinds();
      return GoToPotResult();
    case 3:
      // Once betting is closed, the second round is skipped and the hand goes straight to its end.
      if (hand_.bettingClosed) return Next(kPlay + 13, 30);
      FirstSeatAfterDealer(StillBetting);
      if (game.GetCurrentSeat() < 0) {
        hand_.bettingClosed = 1;
        return Next(kPlay + 13, 30);
      }
      pot.StartBettingRound(static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition()), 3);
      return Next(kPlay + 4, 0);
    case 4: {
      const bool computer = IsComputer(game.GetCurrentSeat());
      if (computer) game.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game.SetActing(true);
      return Next(kPlay + 5, computer ? View().GetPlaySpeed() * 5 : 0);
    }
    case 5: {
      hand_.chosenAction = DecideDrawTurn();
      game.GetCurrentPlayer()->HideActionCaption();
      if (hand_.chosenAction != kHumanToChoose) return Next(kPlay + 9, 0);
      OpenPlayDialog(DrawBetCap(), hand_.bettingRound == 0 ? 1 : 0, SuggestedButton(hand_.suggestedAction));
      View().ShowAdvice(ComposeStrategyText(game, hand_.bettingRound,
                                            [this](int32_t seat) { return View().SeatName(seat); }));
      return Next(kPlay + 8, 0);
    }
    case 6: {
      const int32_t action = AnsweredAction(PlayAnswer(), pot.CanCheck() != 0);
      if (action == kHumanToChoose) return Next(kPlay + 6, 1);  // the dialog is read again at the next step
      hand_.chosenAction = action;
      return Next(kPlay + 10, 0);
    }
    case 8:
      ShowHumanHand();
      return Next(kPlay + 6, 0);
    case 9:
      SetNextState(kPlay + 10);
      // Only a silent turn sets the wake here; after a remark the next step is left to the remark.
      if (!RemarkOnAction()) WakeAfter(0);
      return;
    case 10:
      CarryOutAction();
      return Next(kPlay + 11, 20);
    case 11:
      game.SetActing(false);
      return GoToPotResult();
    case 12: {
      int32_t dollars = 0;
      const int32_t seat = ReturnUncalledBet(game, dollars);
      if (seat >= 0) View().OnChipsToSeat(seat, dollars);
      // Closed before the draw, the betting stays closed after it: the players still draw, and
      // state 3 then passes over the second round.
      hand_.bettingClosed = 1;
      return Next(kPlay + 13, 4);
    }
    default:  // 13: the end of a betting round
      game.SetActing(false);
      // The draw raises bettingRound to 1 in state 14, so this same state leads to the draw the
      // first time and to the showdown the second.
      if (hand_.bettingRound == 0) return Next(kPlay + 14, kTicksPerSecond);
      // Marks the first level to be paid; PayShownLevel clears it after that payment.
      hand_.firstAward = 1;
      return Next(DrawEnd(kEndLevelStart), kTicksPerSecond);
  }
}

}  // namespace poker
