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
#include "poker/holdem/HoldemStates.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {

using namespace holdemstate;

namespace {

// An n of zero or less answers 0 without drawing, so RandomRange is not asked for an empty range.
int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

constexpr ActionTalkCodes kHoldemActionTalk{kTalkNothing, kTalkCall, kTalkBet, kTalkRaise, kTalkAllIn};
constexpr int32_t kHumanChooses = kHumanToChoose;

}  // namespace

// --- Money and the betting actions ---

int32_t HoldemHand::FixedBet() const { return HoldemIsLateRound() ? Game().GetLateBet() : Game().GetEarlyBet(); }

// The bet unit turns units into money: 3 units at a unit of 5 take 15 from the player. Zero units
// still refresh the money display but send no chips to the pot.
void HoldemHand::Pay(PokerPlayer& p, int32_t units) {
  p.SubtractMoney(units * Game().GetBetUnit());
  p.OnMoneyChanged();
  if (units > 0) View().OnChipsToPot(p.GetSeat(), units * Game().GetBetUnit());
}

// The current seat's betting actions, on the hand's talk situation and stack.
SeatBets HoldemHand::Bets() {
  // Built afresh for each action. The trial calls in TalkBeforeAction rely on the talk situation
  // set through it reaching hand_. Every payment comes back through Pay, which keeps the money,
  // the display and the chips in step.
  return SeatBets(Game(), kHoldemActionTalk, hand_.talkSituation, hand_.stackUnits,
                  [this](PokerPlayer& p, int32_t units) { Pay(p, units); });
}

int32_t HoldemHand::HoldemCall(int32_t trial) { return Bets().Call(trial); }

// An amount below 1 stands for the round's fixed bet, which is how both callers in the play ask
// for it.
int32_t HoldemHand::HoldemBet(int32_t trial, int32_t amount) {
  // Before the flop an opening bet goes over the blinds: it shows as a raise.
  return Bets().Bet(trial, amount < 1 ? FixedBet() : amount, hand_.boardCardsDealt == 0 ? kCaptionRaise : kCaptionOpen);
}

int32_t HoldemHand::HoldemRaise(int32_t trial, int32_t amount) { return Bets().Raise(trial, amount < 1 ? FixedBet() : amount); }

int32_t HoldemHand::HoldemBlindBet(int32_t amount) { return Bets().BlindBet(amount); }

int32_t HoldemHand::HoldemBlindRaise() { return Bets().BlindRaise(Game().GetEarlyBet()); }

int32_t HoldemHand::HoldemBetCap() { return Bets().RaiseCap(FixedBet()); }

// Gathers what the deciders read into one table, then lets DispatchTurn choose between the human,
// a computer and an empty seat. The decision itself sits in the callback.
int32_t HoldemHand::DecideHoldemTurn() {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  PokerPlayer* player = game.IsPresent(seat) ? game.GetPlayer(seat) : nullptr;
  HoldemTable table;
  // Absent seats stay null in the table, so its index is still the seat number.
  for (int32_t s = 0; s < kSeatCount; ++s) table.seats[s] = game.IsPresent(s) ? game.GetPlayer(s) : nullptr;
  table.board = &game.GetBoardPlayer();
  table.currentSeat = seat;
  table.pot = &game.GetPotManager();
  table.spreadLimit = game.GetSpreadLimit() != 0;
  const SpreadLimit limit{table.spreadLimit, game.GetSpreadMinimum(), game.GetSpreadEarlyMaximum(),
                          game.GetSpreadLateMaximum()};
  const int32_t type = game.GetGameType();
  const int32_t action = DispatchTurn(DecisionFamily::kHoldem, player, limit, HoldemIsLateRound() != 0, [&] {
    // Whatever is not one of the two Omaha games is decided as Texas hold'em, the same fallback as
    // BlockOf.
    const auto decide = type == kOmahaHoldem ? DecideOmahaAction : type == kOmahaHiLo ? DecideOmahaHiLoAction
                                                                                    : DecideTexasAction;
    return decide(table, hand_.boardCardsDealt, hand_.playersInHand, hand_.playersNotFolded);
  });
  // Kept for the kDecide state, which turns it into the suggested button when it opens the dialog.
  if (action == kHumanChooses) hand_.humanAdvice = Decisions().Advice(DecisionFamily::kHoldem);
  return action;
}

// --- The play ---

void HoldemHand::Blinds() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  // -1 accepts any seat that was dealt in; at this point nobody has folded.
  FirstSeatAfterDealer(-1);
  const int32_t first = game.GetCurrentPlayer()->GetBettingPosition();
  // With three or more players the round starts with 4, and a blind bet and a blind raise follow.
  // With two it starts with 3, as the later rounds do.
  pot.StartBettingRound(static_cast<int16_t>(first), static_cast<int16_t>(hand_.playersInHand > 2 ? 4 : 3));
  // Heads-up there is a single blind of the full early bet and no blind raise. Its result already
  // tells who acts next.
  if (hand_.playersInHand == 2) {
    hand_.potResult = HoldemBlindBet(game.GetEarlyBet());
    View().PlaySound(PokerSound::kChip);
    return;
  }
  int32_t r = HoldemBlindBet(game.GetBlind());
  View().PlaySound(PokerSound::kChip);
  // A first blind that ended the betting (it went all in against one player)
  // leaves nobody to raise the blind.
  if (r >= 0) {
    // The result is a betting position, not a seat number. It has to be translated, because the
    // blind raise is made by the current seat.
    game.SetCurrentSeat(game.SeatAtPosition(r));
    r = HoldemBlindRaise();
    View().PlaySound(PokerSound::kChip);
  }
  hand_.potResult = r;
}

// Reads the current player, so it may run only while the human's seat is the current one.
void HoldemHand::ShowHumanHand() {
  PokerGame& game = Game();
  PokerPlayer& human = *game.GetCurrentPlayer();
  const CardSet hole = human.GetHandSet();
  const CardSet board = game.GetBoardPlayer().GetHandSet();
  const int32_t type = game.GetGameType();
  human.ShowHandName(HoldemHighValue(type, hole, board).GetCategory());
  if (type == kTexasHoldem) return;
  // The last argument tells the marks apart: 0 for the single hand of plain Omaha, 1 for the high
  // half of hi-lo and 2 for the low half.
  human.MarkCards(hole.BestOmahaCards(board, kHighRules), static_cast<int16_t>(type == kOmahaHiLo ? 1 : 0));
  if (type == kOmahaHiLo) {
    const HandValue low = HoldemLowValue(hole, board);
    // Only a value below kNoOmahaLow is a qualifying low; otherwise the second caption and its
    // marks stay away.
    if (low < kNoOmahaLow) {
      human.ShowSecondHandCaption(low);
      human.MarkCards(hole.BestOmahaCards(board, kHoldemLowRules), 2);
    }
  }
}

// Finds the talk situation before the action is paid, then picks the remark for it. Answers 1 when
// a remark was made and 0 otherwise; the caller sets its own wake-up only on 0.
int32_t HoldemHand::TalkBeforeAction() {
  PokerGame& game = Game();
  switch (hand_.chosenAction) {
    case kFold: hand_.talkSituation = kTalkFold; break;
    case kCheck: hand_.talkSituation = kTalkCheck; break;
    // Trial runs set the talk situation without moving money. They are needed because a call, bet
    // or raise can turn out to be an all-in, which has its own remark.
    case kCall: HoldemCall(1); break;
    case kBet: HoldemBet(1, 0); break;
    case kRaise: HoldemRaise(1, 0); break;
    default: hand_.talkSituation = kTalkNothing; break;
  }
  const int32_t seat = game.GetCurrentSeat();
  if (!IsComputer(seat)) return 0;
  const bool river = hand_.boardCardsDealt >= kHoldemRiver;
  TalkRemark remark = TalkRemark::kCount;
  switch (hand_.talkSituation) {
    case kTalkFold: {
      // Two separate draws move the threshold, so the same pot does not always get the same
      // remark. With four players, draws of 3 and 6 make the factor 3 + 5 + 6 = 14; at a late
      // maximum of 10 the pot must be above 140 to count as big.
      const int32_t r1 = R(2 * hand_.playersInHand);
      const int32_t r2 = R(2 * hand_.playersInHand);
      if (game.GetPotManager().GetPot() > (r1 + 5 + r2) * game.GetSpreadLateMaximum()) {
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
  return Remark(seat, remark) ? 1 : 0;
}

// Makes the chosen action for real and leaves the pot manager's answer in potResult, which
// kFollowAnswer reads next.
void HoldemHand::CarryOutAction() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  PokerPlayer& p = *game.GetCurrentPlayer();
  // Clears the rule lines, hand names and card marks that a human turn may have put up, before the
  // action's own caption appears.
  View().ShowRuleLines("", "");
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
      View().PlaySound(PokerSound::kChip);
      break;
    case kCall:
      hand_.potResult = HoldemCall(0);
      View().PlaySound(PokerSound::kChip);
      break;
    case kRaise:
      hand_.potResult = HoldemRaise(0, 0);
      View().PlaySound(PokerSound::kChip);
      break;
    // Any action outside the four above is a fold. The play state changes too, so later searches
    // for kInHand seats pass this one by.
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      View().HideCards(game.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      hand_.potResult = pot.Fold();
      --hand_.playersNotFolded;
      break;
  }
}

// Each call does one step and names the next. A turn runs from kAnnounce through kDecide, then by
// a remark or the human's dialog to kCarryOut and kFollowAnswer, which loops back to kAnnounce
// until the pot manager ends the round.
void HoldemHand::EnterPlayState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kPlayStart:
      if (hand_.playersInHand < 2) {
        Go(kHandOver, 0);
        return;
      }
      hand_.boardCardsDealt = 0;
      // Taken before anyone can fold, since Record counts only seats still in hand. The subject
      // seat is not used for this moment.
      Record(kRecordDeal, -1);
      Go(kShowHuman, 4);
      return;
    case kShowHuman: {
      PokerPlayer& human = *game.GetPlayer(kHumanSeat);
      if (human.GetKind() == kHumanPlayer && human.IsPlaying() != kNotPlaying) {
        human.SortCards();
        View().ShowCards(kHumanSeat, true);
      }
      Go(kBlinds, 4);
      return;
    }
    case kBlinds:
      Blinds();
      // A position no seat holds would leave nobody to act: the round is over.
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      // Zero or more is the betting position to act next; negative values are the outcomes of the
      // betting.
      if (hand_.potResult >= 0) {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        Go(kAnnounce, 0);
      } else {
        Go(hand_.potResult == kNoMoreBetting ? kReturnBet : kOpenRound, 0);
      }
      return;
    case kOpenRound: {
      // Once betting is closed, each later visit only passes through to the next board card or the
      // showdown.
      if (hand_.bettingClosed) {
        Go(kRoundEnd, 30);
        return;
      }
      // FirstSeatAfterDealer leaves the current seat alone when it finds nobody. Setting it to -1
      // first makes that case visible, and the saved seat is put back afterwards.
      const int32_t before = game.GetCurrentSeat();
      game.SetCurrentSeat(-1);
      FirstSeatAfterDealer(kInHand);
      if (game.GetCurrentSeat() < 0) {
        // Nobody is left able to bet: the rest of the board is dealt without betting.
        game.SetCurrentSeat(before);
        hand_.bettingClosed = 1;
        Go(kRoundEnd, 30);
        return;
      }
      pot.StartBettingRound(static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition()), 3);
      Go(kAnnounce, 0);
      return;
    }
    case kAnnounce: {
      const bool computer = IsComputer(game.GetCurrentSeat());
      if (computer) game.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game.SetActing(true);
      // The play speed stretches a computer's thinking: a speed of 4 waits 20 ticks. The human's
      // turn opens at once.
      Go(kDecide, computer ? 5 * speed_ : 0);
      return;
    }
    case kDecide: {
      hand_.chosenAction = DecideHoldemTurn();
      PokerPlayer& p = *game.GetCurrentPlayer();
      p.HideActionCaption();
      if (hand_.chosenAction != kHumanChooses) {
        Go(kComputerRemark, 0);
        return;
      }
      const int32_t button = SuggestedButton(hand_.humanAdvice);
      const int32_t raise = HoldemBetCap(), blindRound = hand_.boardCardsDealt == 0 ? 1 : 0;
      OpenPlayDialog(raise, blindRound, button);
      Go(kHumanTurn, 0);
      return;
    }
    case kWaitDialog: {
      // Whether a check is allowed now decides how the dialog's answer is read as an action.
      const int32_t action = AnsweredAction(PlayAnswer(), pot.CanCheck() != 0);
      if (action == kHumanToChoose) {
        Go(kWaitDialog, 1);  // the dialog's answer is read at every step
        return;
      }
      hand_.chosenAction = action;
      Go(kCarryOut, 0);
      return;
    }
    case kHumanTurn:
      ShowHumanHand();
      hints_ = MakeHoldemHints(game.GetGameType(), game.GetBoardPlayer().GetHandSet());
      // The rule lines hold the hints for the page; the table does not show them.
      View().ShowAdvice(hints_.page);
      Go(kWaitDialog, 0);
      return;
    case kComputerRemark:
      SetNextState(kCarryOut);
      if (!TalkBeforeAction()) WakeAfter(0);  // on once the remark is spoken
      return;
    case kCarryOut:
      CarryOutAction();
      Go(kFollowAnswer, 20);
      return;
    case kFollowAnswer:
      game.SetActing(false);
      // As after the blinds, a position without a seat must be caught here, before it could become
      // the current seat.
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult == kRoundComplete) {
        Go(kRoundEnd, 0);
      } else if (hand_.potResult == kOnePlayerLeft) {
        Go(kUncontested, 0);
      } else if (hand_.potResult == kNoMoreBetting) {
        Go(kReturnBet, 0);
      } else {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        Go(kAnnounce, 0);
      }
      return;
    // Reached when nobody can bet any more. The unmatched part of the last bet goes back to its
    // owner, and closing the betting lets the missing board cards follow without further rounds.
    case kReturnBet: {
      int32_t dollars = 0;
      const int32_t seat = ReturnUncalledBet(game, dollars);
      if (seat >= 0) View().OnChipsToSeat(seat, dollars);
      hand_.bettingClosed = 1;
      Go(kRoundEnd, 4);
      return;
    }
    case kRoundEnd:
      if (hand_.boardCardsDealt >= kHoldemRiver) {
        // Tells the settlement that the first pot level is still to be paid; PayShownLevel clears
        // it after that level.
        hand_.firstPotPending = 1;
        Go(kLevelStart, kTicksPerSecond);
      } else {
        Go(kBoardCard, kTicksPerSecond);
      }
      return;
    default:  // kBoardCard: the board's next card
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game.GetPlayer(seat)->HideActionCaption();
      game.DealCard(game.GetBoardPlayer(), true);
      ++hand_.boardCardsDealt;
      if (hand_.boardCardsDealt == 3) Record(kRecordFlop, -1);
      // After one or two cards the flop is incomplete and another card follows; after three, four
      // or five a round opens. No wake-up is set here, unlike in the states that use Go.
      SetNextState(hand_.boardCardsDealt < 3 ? kBoardCard : kOpenRound);
      return;
  }
}

}  // namespace poker
