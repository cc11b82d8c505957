// The hand script's states and its betting turns: who acts, the computer
// player's decision and remark, the person's make-play and bet dialogs read
// back through the message records, and each action's money into the pot.

#include "netpoker/KIVDrawPlayScript.h"

#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/room/RoomHelpers.h"
#include "netpoker/KIVComputerTurns.h"
#include "netpoker/KIVPokerCharacter.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVRoomPoker.h"
#include "platform/system/Random.h"

namespace netpoker {

namespace {

// Pauses are in WakeAfter units; taking kSecond as one second, kShortPause is a fifteenth of a
// second and kRoundPause is half of one.
constexpr int32_t kShortPause = 4, kActionPause = 20, kRoundPause = 30, kSecond = 60;

// The game is dereferenced unchecked, so it must exist before any helper built on this is called.
// EnterState tests it before it hands a state on.
KIVPokerGame& Table() { return *TheKIVGame(); }
KIVHandCounts& Counts() { return Table().HandCounts(); }
KIVPokerPlayer* Current() { return Table().GetPlayer(Table().GetCurrentSeat()); }

int32_t PlaySpeed() {
  const Game* game = casinoroom::TheGame();
  return game ? game->GetPlaySpeed(1) : 0;
}

void Highlight(const KIVPokerPlayer* p) {
  if (KIVRoomPoker* room = TheKIVRoom()) room->HighlightTurn(p ? p->Figure() : nullptr);
}

/// A rule for the seat to act, shown on the table unless a dry run; the remark
/// kind of the action is kept for the remark.
template <typename Rule>
int16_t PlayRule(bool dryRun, Rule rule) {
  KIVPokerPlayer* p = Current();
  if (!p) return kRoundComplete;
  // The rule works on a copy of the player's money. Only KIVShowOutcome writes that copy back, so
  // a dry run leaves the player's bank and play state as they were.
  KIVSeatMoney money = KIVMoneyOf(*p);
  const KIVActionOutcome out = rule(money);
  if (!dryRun) KIVShowOutcome(*p, money, out);
  // This is stored for dry runs too, because ComputerRemark makes a dry run just to read it.
  Counts().remarkKind = out.remarkKind;
  return out.result;
}

}  // namespace

KIVSeatMoney KIVMoneyOf(const KIVPokerPlayer& player) { return {player.GetBank(), player.IsPlaying()}; }

// The bank and play state come from the copy the rule has changed, so the caller must pass that
// same copy and not a fresh one. An outcome with caption::kNone leaves the present caption alone.
void KIVShowOutcome(KIVPokerPlayer& player, const KIVSeatMoney& money, const KIVActionOutcome& outcome) {
  player.SetBank(money.bank);
  player.UpdateBankText(0);
  if (outcome.caption != caption::kNone) player.ShowActionCaption(outcome.caption, outcome.captionAmount);
  player.SetPlaying(money.playState);
  if (KIVPokerGame* game = TheKIVGame()) game->UpdatePot(outcome.paid);
}

bool KIVHoldsStraightOrBetter(const KIVPokerPlayer* player) {
  if (!player || player->Hand().size() < 5) return false;
  return player->GetHandSet().EvaluateHand(1, 1, 1, 1, 0, 0, 0).GetCategory() >= poker::kStraight;
}

// The amount is in bet units, not money. The dry-run flag is used twice: the rule receives it, and
// PlayRule skips the display because of it.
int16_t KIVPlayBet(uint32_t dryRun, int32_t amount) {
  KIVPokerGame& g = Table();
  return PlayRule(dryRun, [&](KIVSeatMoney& m) {
    return KIVRuleBet(m, g.PotManager(), g.Limits(), Counts().afterDraw != 0, dryRun != 0, amount);
  });
}

int16_t KIVPlayCall(uint32_t dryRun) {
  KIVPokerGame& g = Table();
  return PlayRule(dryRun, [&](KIVSeatMoney& m) { return KIVRuleCall(m, g.PotManager(), g.Limits(), dryRun != 0); });
}

int16_t KIVPlayRaise(uint32_t dryRun, int32_t amount) {
  KIVPokerGame& g = Table();
  return PlayRule(dryRun, [&](KIVSeatMoney& m) {
    return KIVRuleRaise(m, g.PotManager(), g.Limits(), Counts().afterDraw != 0, dryRun != 0, amount);
  });
}

// Only a computer player gets a computed decision. The person yields kActAskHuman, and a missing
// player or any other kind of seat yields a fold.
int32_t KIVDecideTurnAction() {
  KIVPokerGame& g = Table();
  KIVPokerPlayer* p = Current();
  if (!p) return kActFold;
  if (p->GetPlayerKind() == kHumanPlayer) return kActAskHuman;
  if (p->GetPlayerKind() != kComputerPlayer) return kActFold;
  const KIVHandCounts& c = Counts();
  const ai::KIVTurnDecision d = KIVComputerTurn(g, c.afterDraw == 0, c.players, c.stillIn);
  // The amount is parked on the computer player, since only the action is returned; DecideTurn
  // fetches it from there.
  if (d.action == kActBet || d.action == kActRaise) p->Computer().SetChosenBet(d.amount);
  return d.action;
}

void KIVPokerDrawPlayScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  KIVPokerGame* game = TheKIVGame();
  KIVRoomPoker* room = TheKIVRoom();
  // The state functions below use the game and the room without testing them, so this check has to
  // stay ahead of the switch.
  if (!game || !room) return;
  KIVHandCounts& c = game->HandCounts();
  switch (state) {
    case hand::kStart:
      // A hand needs two players. With fewer, the script goes straight to kEnd, with no sorting,
      // betting or closing pause.
      if (c.players < 2) {
        SetNextState(hand::kEnd);
        WakeAfter(0);
        break;
      }
      c.afterDraw = 0;
      // Every computer player notes who was dealt in.
      for (int32_t seat = 0; seat < kTableSeats; ++seat) {
        if (game->GetPlayer(seat)->GetPlayerKind() == kEmptySeat) continue;
        // The inner loop includes the noting seat itself, so with three occupied seats all dealt
        // in there are nine notes.
        for (int32_t other = 0; other < kTableSeats; ++other) {
          if (game->GetPlayer(other)->IsPlaying() == kInHand) KIVComputerNoteDeal(*game, seat, other, c.players);
        }
      }
      SetNextState(hand::kSortHands);
      WakeAfter(kShortPause);
      break;
    case hand::kSortHands:
      for (int32_t seat = 0; seat < kTableSeats; ++seat) {
        KIVPokerPlayer* p = game->GetPlayer(seat);
        if (p->GetPlayerKind() == kEmptySeat || p->IsPlaying() == kOutOfHand) continue;
        p->SortCards(0);
        if (game->IsHumanPlayer(p)) p->LayOutHand(1);
      }
      SetNextState(hand::kStartRound);
      WakeAfter(kShortPause);
      break;
    case hand::kStartRound:
    case hand::kTurn:
    case hand::kDecide:
    case hand::kHumanChose:
    case hand::kHumanAmount:
    case hand::kActionPosted:
    case hand::kComputerRemark:
    case hand::kAct:
    case hand::kAfterAction:
    case hand::kBettingOver:
    case hand::kRoundOver:
      Betting(state);
      break;
    case hand::kStartDraw:
    case hand::kDiscardPosted:
    case hand::kDrawTurn:
    case hand::kComputerDiscards:
    case hand::kDrawRemark:
    case hand::kThrowAway:
    case hand::kHumanDiscarded:
    case hand::kReplace:
    case hand::kReplaced:
    case hand::kDrawReaction:
    case hand::kNextDrawer:
    case hand::kSecondRound:
      Draw(state);
      break;
    case hand::kShowdownLevel:
    case hand::kShow:
    case hand::kPayLevel:
    case hand::kUncontested:
    case hand::kClosingRemark:
      Showdown(state);
      break;
    case hand::kEndPause:
      Highlight(nullptr);
      SetNextState(hand::kEndWait);
      WakeAfter(kSecond);
      break;
    case hand::kEndWait:
      SetNextState(hand::kEnd);
      WakeAfter(0);
      break;
    case hand::kEnd: {
      Highlight(nullptr);
      qorScript* parent = room->GetScript();
      if (!parent) return;
      // The parent is woken first, because removing the subscript destroys this object and no
      // later statement could do it.
      parent->WakeAfter(0);
      parent->SetSubScript(nullptr);  // deletes this script: nothing may follow
      return;
    }
    default:
      // States of settings this table never has: the script stays.
      break;
  }
}

void KIVPokerDrawPlayScript::Betting(int32_t state) {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  switch (state) {
    case hand::kStartRound: {
      // Once kBettingOver has set this flag, a later round is passed over without any turn and
      // goes directly to its end.
      if (c.bettingOver) {
        SetNextState(hand::kRoundOver);
        WakeAfter(kRoundPause);
        return;
      }
      // Every round opens with the first player in the hand after the dealer.
      int32_t seat = g.GetDealer();
      // The search begins one seat past the dealer and takes at most kTableSeats steps, so the
      // dealer is tried last and the loop ends even if nobody is in the hand.
      for (int32_t i = 0; i < kTableSeats; ++i) {
        seat = KIVPokerGame::NextSeat(seat);
        if (g.GetPlayer(seat)->IsPlaying() == kInHand) break;
      }
      g.SetCurrentSeat(seat);
      // The pot manager counts in betting positions, not seats. GetBettingPosition converts on the
      // way in, and SeatOfPosition converts its answers back.
      g.PotManager().StartBettingRound(static_cast<int16_t>(g.GetPlayer(seat)->GetBettingPosition()), 3);
      SetNextState(hand::kTurn);
      WakeAfter(0);
      return;
    }
    case hand::kTurn: {
      KIVPokerPlayer* p = Current();
      Highlight(p);
      const bool human = g.IsHumanPlayer(p) != 0;
      if (!human) p->ShowActionCaption(caption::kThinking, 0);
      SetNextState(hand::kDecide);
      // The person's dialog comes up without delay; a computer player's thinking caption stays for
      // the time the play speed setting gives.
      WakeAfter(human ? 0 : PlaySpeed());
      return;
    }
    case hand::kDecide:
      DecideTurn();
      return;
    case hand::kHumanChose:
      ReadHumanChoice();
      return;
    case hand::kHumanAmount:
      ReadHumanAmount();
      return;
    case hand::kActionPosted: {
      // The record has left the action and the amount on the player.
      KIVPokerPlayer* p = Current();
      c.action = p->lastAction;
      // lastAmount is money and becomes bet units here. For a check, call or fold chosenAmount
      // keeps its old value, which those actions do not use.
      if (c.action == kActBet || c.action == kActRaise) c.chosenAmount = g.Limits().Units(p->lastAmount);
      p->ClearCaptions();
      SetNextState(hand::kAct);
      WakeAfter(0);
      return;
    }
    case hand::kComputerRemark:
      // The next state is set before the remark, because ComputerRemark either wakes the script
      // itself or passes it to the talking character.
      SetNextState(hand::kAct);
      ComputerRemark();
      return;
    case hand::kAct:
      CarryOutAction();
      SetNextState(hand::kAfterAction);
      WakeAfter(kActionPause);
      return;
    case hand::kAfterAction: {
      const int16_t r = c.lastResult;
      // A result from 0 to players - 1 is the betting position to act next, so with four players 0
      // to 3 lead to another turn. Other values are tested as outcome codes.
      if (r >= 0 && r < c.players) {
        g.SetCurrentSeat(g.SeatOfPosition(r));
        SetNextState(hand::kTurn);
      } else if (r == kUncontested) {
        SetNextState(hand::kUncontested);
      } else if (r == kBettingOver) {
        SetNextState(hand::kBettingOver);
      } else {
        // The round is over (or the answer names no position of this hand).
        SetNextState(hand::kRoundOver);
      }
      WakeAfter(0);
      return;
    }
    case hand::kBettingOver: {
      KIVPotManager& pm = g.PotManager();
      if (pm.GetReturnedBet() > 0) {
        // The uncalled part of the last bet goes back to its seat.
        KIVPokerPlayer* back = g.GetPlayer(g.SeatOfPosition(pm.GetReturnedBetSeat()));
        // The returned bet is held in units and the bank in money: 3 units at a unit of 5 give
        // back 15. The seat is looked up before the amount is taken.
        back->AddToBank(pm.TakeReturnedBet() * g.Limits().SafeUnit());
        back->UpdateBankText(0);
        g.UpdatePot(0);
      }
      c.bettingOver = 1;
      SetNextState(hand::kRoundOver);
      WakeAfter(kShortPause);
      return;
    }
    case hand::kRoundOver:
      // The same state ends both rounds; afterDraw, cleared in kStart, decides between the draw
      // and the showdown.
      if (c.afterDraw) {
        c.showdownAfterDraw = 1;
        SetNextState(hand::kShowdownLevel);
      } else {
        SetNextState(hand::kStartDraw);
      }
      WakeAfter(kSecond);
      return;
    default:
      return;
  }
}

void KIVPokerDrawPlayScript::DecideTurn() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVPokerPlayer* p = Current();
  // The flag works once: it is cleared as it is read and leads straight back to the person's
  // dialog without a new decision.
  if (c.askAgain) {
    c.askAgain = 0;
    c.action = kActAskHuman;
  } else {
    c.action = KIVDecideTurnAction();
  }
  if (c.action != kActAskHuman) {
    if (c.action == kActBet || c.action == kActRaise) c.chosenAmount = p->Computer().GetChosenBet();
    // A computer player without the minimum bet checks instead of opening.
    const KIVHandLimits limits = g.Limits();
    // Only an opening bet is turned into a check. A raise by a player short of money stays a
    // raise, and the rule settles it as all in.
    if (c.action == kActBet && limits.Units(p->GetBank()) < limits.Units(limits.minimumBet)) c.action = kActCheck;
    SetNextState(hand::kComputerRemark);
    WakeAfter(0);
    return;
  }
  KIVRoomPoker* room = TheKIVRoom();
  KIVPotManager& pm = g.PotManager();
  room->ShowPhaseDialog(kPhaseMakePlay);
  const int32_t toCall = pm.GetAmountToCall();
  const bool canCheck = pm.CanCheck() != 0;
  // The value is 0 when calling would take the whole bank, otherwise -1. With a bank worth 8
  // units, 8 to call gives 0 and 7 gives -1.
  const int32_t raiseAmount = !canCheck && toCall >= g.Limits().Units(p->GetBank()) ? 0 : -1;
  // The bank is passed in money but the amount to call in bet units.
  room->MakePlayDialog()->Setup(p->GetBank(), toCall, pm.CanRaise(), pm.CanCheck(), raiseAmount, 0, 0, 0, 0, 0);
  // No WakeAfter follows on this path: the script rests until the dialog's button has written the
  // answer and wakes it. A timed wake here could read the slot before the person has chosen.
  SetNextState(hand::kHumanChose);
}

void KIVPokerDrawPlayScript::ReadHumanChoice() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVRoomPoker* room = TheKIVRoom();
  KIVPotManager& pm = g.PotManager();
  // One button serves two actions, so the pot manager is asked again which is meant: if checking
  // is allowed, the answers mean check or bet, otherwise call or raise.
  const bool canCheck = pm.CanCheck() != 0;
  const int16_t answer = room->GetAnswer(kPhaseMakePlay);
  if (answer == kAnswerOpenRaise) {
    c.action = canCheck ? kActBet : kActRaise;
    room->ShowPhaseDialog(kPhaseBet);
    KIVBetDialog* bet = room->BetDialog();
    const bool facesBet = pm.FacesBet() != 0;
    if (facesBet) bet->SetRaiseMode();
    else bet->SetBetMode();
    const int32_t unit = g.GetBetUnit();
    const int32_t bank = Current()->GetBank();
    // The cost of the call is set aside before the raise. With a bank of 100 and 3 units of 5 to
    // call, 85 is left to raise with.
    const int32_t available = facesBet ? bank - pm.GetAmountToCall() * unit : bank;
    const int32_t maximum = c.afterDraw ? g.GetMaxBetAfterDraw() : g.GetMaxBetBeforeDraw();
    // The bet dialog works in money, so the limits, held in units, are multiplied by the unit.
    bet->Open(available, g.GetMinimumBet() * unit, maximum * unit, 0);
    SetNextState(hand::kHumanAmount);
    return;
  }
  if (answer == kAnswerCheckCall) {
    c.action = canCheck ? kActCheck : kActCall;
  } else if (answer == kAnswerFold) {
    c.action = kActFold;
  } else {
    // No answer to read: ask again rather than act on a guess.
    c.askAgain = 1;
    SetNextState(hand::kDecide);
    WakeAfter(0);
    return;
  }
  // The next state is set before the message is posted, and there is no WakeAfter: the script goes
  // on in kActionPosted, which reads the action back from the player.
  SetNextState(hand::kActionPosted);
  g.PostBetMessage(KIVPokerGame::kMessageBet, c.chosenAmount, static_cast<uint8_t>(c.action));
}

void KIVPokerDrawPlayScript::ReadHumanAmount() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVRoomPoker* room = TheKIVRoom();
  // c.action still holds the bet or raise that ReadHumanChoice put there; only the amount is new.
  // It is turned from money into units, so 25 at a unit of 5 becomes 5.
  if (room->GetAnswer(kPhaseBet) == kAnswerAccepted) {
    c.chosenAmount = g.Limits().Units(room->BetDialog()->GetAmount());
    SetNextState(hand::kActionPosted);
    g.PostBetMessage(KIVPokerGame::kMessageBet, c.chosenAmount, static_cast<uint8_t>(c.action));
    return;
  }
  // Cancelled: the make-play dialog again for the same decision.
  c.askAgain = 1;
  SetNextState(hand::kDecide);
  WakeAfter(0);
}

// The remark comes before the action is carried out. For a bet, call or raise a dry run of the
// rule supplies the remark kind without moving money; a check or fold needs no rule.
void KIVPokerDrawPlayScript::ComputerRemark() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVPokerCharacter* talker = KIVCharacterOf(Current());
  int32_t kind = remark::kNone;
  switch (c.action) {
    case kActCheck: kind = remark::kCheck; break;
    case kActBet: KIVPlayBet(1, 0); kind = c.remarkKind; break;
    case kActCall: KIVPlayCall(1); kind = c.remarkKind; break;
    case kActRaise: KIVPlayRaise(1, 0); kind = c.remarkKind; break;
    case kActFold: kind = remark::kFold; break;
    default: break;
  }
  c.remarkKind = kind;
  // A player without a character has nobody to speak, so the script wakes itself; otherwise the
  // hand would stop in this state.
  if (!talker) {
    WakeAfter(0);
    return;
  }
  switch (kind) {
    case remark::kFold: {
      const KIVHandLimits limits = g.Limits();
      // The size of the pot, judged with the number of players and the limits, picks between the
      // two fold remarks.
      if (KIVIsBigPot(g.PotManager().GetPot(), c.players, limits)) talker->TalkFoldBigPot(this);
      else talker->TalkFold(this);
      break;
    }
    case remark::kCheck: talker->TalkCheck(this); break;
    case remark::kCall: talker->TalkCall(this); break;
    case remark::kBet: talker->TalkBet(this); break;
    case remark::kRaise: talker->TalkRaise(this); break;
    default: WakeAfter(0); break;
  }
}

void KIVPokerDrawPlayScript::CarryOutAction() {
  KIVPokerGame& g = Table();
  KIVHandCounts& c = Counts();
  KIVPokerPlayer* p = Current();
  switch (c.action) {
    case kActCheck: {
      // The check rule never sees this copy, so the bank is written back unchanged and the call
      // serves to show the outcome. Returning here also skips the chip sound.
      KIVSeatMoney money = KIVMoneyOf(*p);
      const KIVActionOutcome out = KIVRuleCheck(g.PotManager());
      KIVShowOutcome(*p, money, out);
      c.lastResult = out.result;
      return;
    }
    case kActBet: c.lastResult = KIVPlayBet(0, c.chosenAmount); break;
    case kActCall: c.lastResult = KIVPlayCall(0); break;
    case kActRaise: c.lastResult = KIVPlayRaise(0, c.chosenAmount); break;
    // Any action without a case above is treated as a fold, not just kActFold.
    default: {
      // A fold: the cards go face down to the muck, the hidden hand keeps them.
      p->SetPlaying(kFolded);
      p->HideCards(7);
      p->ShowActionCaption(caption::kFold, 0);
      const auto& cards = p->Hand();
      // Cards go to the muck from the last to the first; the size test skips places a short hand
      // does not fill.
      for (int32_t i = 4; i >= 0; --i) {
        if (i < static_cast<int32_t>(cards.size())) g.AddToMuck(cards[static_cast<size_t>(i)]);
      }
      --c.stillIn;
      // Fold answers like the other actions, with the next position or an outcome code, and
      // kAfterAction reads it from lastResult.
      c.lastResult = g.PotManager().Fold();
      return;
    }
  }
  // Only a bet, call or raise reaches this line; checks and folds have returned already.
  g.PlayChipSound();
}

}  // namespace netpoker
