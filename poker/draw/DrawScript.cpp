#include "poker/draw/DrawScript.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/game/StrategyHints.h"
#include "poker/players/DrawDecisions.h"

namespace poker {
namespace {

int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

constexpr int32_t kTrialAnswer = -99;
constexpr int32_t kTicksPerSecond = 60;
// The play's states follow the deal's: play state n is entered as kPlay + n.
constexpr int32_t kPlay = 100;
// The low evaluation of lowball: only the ace low.
constexpr HandRules kLowballRules{0, 0, 1, 0, 0, 0, 0};

enum RecordKind { kRecordDeal, kRecordShowdown, kRecordUncontested };

bool DealtIn(const PokerPlayer& p) { return p.IsPlaying() != kNotPlaying; }
bool StillBetting(const PokerPlayer& p) { return p.IsPlaying() == kInHand; }
bool HoldsCards(const PokerPlayer& p) {
  return p.GetKind() != kEmptySeat && p.IsPlaying() != kNotPlaying && p.IsPlaying() != kFoldedPlaying;
}

HandCategory HighCategory(const PokerPlayer& p) { return p.GetHandSet().EvaluateHand(kHighRules).GetCategory(); }

}  // namespace

std::unique_ptr<PokerFamilyScript> MakeDrawScript() { return std::make_unique<DrawScript>(); }

void DrawScript::Next(int32_t state, int32_t ticks) {
  SetNextState(state);
  WakeAfter(ticks);
}

bool DrawScript::IsHigh() const { return Game().GetHighLow() == kHighWins; }

bool DrawScript::IsComputer(int32_t seat) const {
  const PokerPlayer* p = Game().GetPlayer(seat);
  return p && Game().IsPresent(seat) && p->GetKind() == kComputerPlayer;
}

void DrawScript::EnterState(int32_t state) {
  if (state < kPlay) {
    DealState(state);
  } else if (state < kPlay + 14 || state == kPlay + 3) {
    PlayState(state - kPlay);
  } else if (state < kPlay + 33) {
    DrawState(state - kPlay);
  } else {
    EndState(state - kPlay);
  }
}

void DrawScript::FirstSeatAfterDealer(bool (*wanted)(const PokerPlayer&)) {
  int32_t seat = Game().GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    if (wanted(*Game().GetPlayer(seat))) {
      Game().SetCurrentSeat(seat);
      return;
    }
  }
  Game().SetCurrentSeat(-1);
}

// --- The deal ---

void DrawScript::DealState(int32_t state) {
  PokerGame& game = Game();
  switch (state) {
    case 0: {
      game.ClearTable(true);
      hand_ = DrawHandState{};
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        PokerPlayer& p = *game.GetPlayer(seat);
        p.SetOpenedPot(0);
        p.SetBetBeforeDraw(0);
        if (!game.IsPresent(seat) || p.GetMoney() < game.GetBetUnit()) {
          p.SetPlaying(kNotPlaying);
          p.SetBettingPosition(-1);
          continue;
        }
        ResetDrawPhase(seat);
        p.SetPlaying(kInHand);
        p.SetBettingPosition(hand_.playersInHand);
        p.UpdateTournamentMood();
        p.CountHandPlayed();
        ++hand_.playersInHand;
        ++hand_.playersNotFolded;
      }
      if (hand_.playersInHand < 2) return Next(8, 0);
      game.RotateButton();
      hand_.dealRound = 0;
      FirstSeatAfterDealer(DealtIn);
      seatsDealt_ = 0;
      return Next(1, 0);
    }
    case 1:
      game.GetDeck().Shuffle();
      View().PlaySound(PokerSound::kShuffle);
      return Next(2, 0);
    case 2:
      game.GetPotManager().Init(static_cast<int16_t>(hand_.playersInHand));
      return Next(6, 0);
    case 6: {
      if (PokerPlayer* p = game.GetCurrentPlayer()) game.DealCard(*p, false);
      for (int32_t i = 0; i < kSeatCount; ++i) {
        game.NextSeat();
        if (DealtIn(*game.GetCurrentPlayer())) break;
      }
      if (++seatsDealt_ == hand_.playersInHand) {
        seatsDealt_ = 0;
        ++hand_.dealRound;
      }
      SetNextState(hand_.dealRound < 5 ? 6 : 8);  // on once the card has arrived
      return;
    }
    default:  // 8: the deal is over; the play begins
      return Next(kPlay + 0, 0);
  }
}

// --- Money and the betting actions ---

int32_t DrawScript::FixedBet() const { return hand_.bettingRound == 0 ? Game().GetEarlyBet() : Game().GetLateBet(); }

int32_t DrawScript::StackUnits() const { return Game().GetCurrentPlayer()->GetMoney() / Game().GetBetUnit(); }

void DrawScript::Pay(int32_t units) {
  MoveToPot(Game().GetCurrentSeat(), units * Game().GetBetUnit());
  Game().GetCurrentPlayer()->OnMoneyChanged();
}

void DrawScript::GoAllIn(int32_t units) {
  PokerPlayer& p = *Game().GetCurrentPlayer();
  Pay(units);
  p.ShowActionCaption(kCaptionAllIn, units * Game().GetBetUnit());
  p.SetPlaying(kAllInPlaying);
}

int32_t DrawScript::DrawCall(int32_t trial) {
  PotManager& pot = Game().GetPotManager();
  const int32_t s = hand_.stackUnits = StackUnits();
  const int32_t toCall = pot.GetAmountToCall();
  if (toCall < s) {
    hand_.actionCode = kCodeCall;
    if (trial) return kTrialAnswer;
    Pay(toCall);
    Game().GetCurrentPlayer()->ShowActionCaption(kCaptionCall, toCall * Game().GetBetUnit());
    return pot.Call();
  }
  hand_.actionCode = kCodeAllIn;
  if (trial) return kTrialAnswer;
  GoAllIn(s);
  return pot.CallAllIn(s);
}

int32_t DrawScript::DrawBet(int32_t trial) {
  PotManager& pot = Game().GetPotManager();
  const int32_t s = hand_.stackUnits = StackUnits();
  const int32_t b = FixedBet();
  if (s <= b) {
    hand_.actionCode = kCodeAllIn;
    if (trial) return kTrialAnswer;
    GoAllIn(s);
    return pot.BetAllIn(s);
  }
  hand_.actionCode = kCodeBet;
  if (trial) return kTrialAnswer;
  Pay(b);
  Game().GetCurrentPlayer()->ShowActionCaption(hand_.bettingRound == 0 ? kCaptionRaise : kCaptionOpen,
                                               b * Game().GetBetUnit());
  return pot.Bet(b);
}

int32_t DrawScript::DrawRaise(int32_t trial) {
  PotManager& pot = Game().GetPotManager();
  const int32_t s = hand_.stackUnits = StackUnits();
  const int32_t toCall = pot.GetAmountToCall();
  const int32_t b = FixedBet();
  if (toCall >= s) return DrawCall(trial);
  if (toCall + b < s) {
    hand_.actionCode = kCodeRaise;
    if (trial) return kTrialAnswer;
    Pay(toCall + b);
    Game().GetCurrentPlayer()->ShowActionCaption(kCaptionRaise, b * Game().GetBetUnit());
    return pot.Raise(b);
  }
  hand_.actionCode = kCodeAllIn;
  if (trial) return kTrialAnswer;
  GoAllIn(s);
  return pot.RaiseAllIn(s - toCall);
}

int32_t DrawScript::DrawBlindBet(int32_t amount) {
  PotManager& pot = Game().GetPotManager();
  const int32_t s = hand_.stackUnits = StackUnits();
  if (amount < s) {
    Pay(amount);
    Game().GetCurrentPlayer()->ShowActionCaption(kCaptionBlindOpen, amount * Game().GetBetUnit());
    hand_.actionCode = kCodeNothing;
    return pot.BlindBet(amount, 1);
  }
  hand_.actionCode = kCodeAllIn;
  GoAllIn(s);
  return pot.BetAllIn(s);
}

int32_t DrawScript::DrawBlindRaise() {
  PotManager& pot = Game().GetPotManager();
  const int32_t s = hand_.stackUnits = StackUnits();
  const int32_t toCall = pot.GetAmountToCall();
  const int32_t raise = Game().GetEarlyBet() - toCall;
  if (toCall < s && raise + toCall < s) {
    Pay(raise + toCall);
    Game().GetCurrentPlayer()->ShowActionCaption(kCaptionBlindRaise, raise * Game().GetBetUnit());
    hand_.actionCode = kCodeNothing;
    return pot.BlindRaise(raise, 1);
  }
  hand_.actionCode = kCodeAllIn;
  GoAllIn(s);
  return toCall < s ? pot.RaiseAllIn(s - toCall) : pot.CallAllIn(s);
}

int32_t DrawScript::DrawBetCap() {
  const int32_t left = StackUnits() - Game().GetPotManager().GetAmountToCall();
  const int32_t b = FixedBet();
  return std::max(b < left ? b : left, 0) * Game().GetBetUnit();
}

// What the draw decisions read of the table, for the seat to decide.
DrawTable DrawScript::TableFor(int32_t seat) const {
  PokerGame& game = Game();
  DrawTable table;
  for (int32_t s = 0; s < kSeatCount; ++s) table.seats[s] = game.IsPresent(s) ? game.GetPlayer(s) : nullptr;
  table.currentSeat = seat;
  table.pot = &game.GetPotManager();
  table.spreadLimit = game.GetSpreadLimit() != 0;
  table.earlyBet = game.GetEarlyBet();
  return table;
}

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
      if (firstRound && d == kBet && game.GetJacksToOpen() &&
          cards.EvaluateHand(kHighRules) < HandValue(kPair, kHandRankJack)) {
        d = kCheck;
      }
    } else {
      d = DecideLowballAction(table, firstRound, hand_.playersInHand, hand_.playersNotFolded);
      const HandCategory category = cards.EvaluateHand(kHighRules).GetCategory();
      keep = (category == kHighCard && cards.HasFewCardsAbove(9, 1)) ||
             (category == kPair && cards.HasFewCardsAbove(9, 0));
    }
    if (firstRound && d == kFold && keep) d = pot.CanCheck() ? kCheck : kCall;
    return d;
  });
  if (action == kHumanToChoose) hand_.suggestedAction = Decisions().Advice(DecisionFamily::kDraw);
  return action;
}

// --- The opponent statistics (the draw block, for both games) ---

void DrawScript::Record(int32_t subjectSeat, int32_t kind) {
  PokerGame& game = Game();
  const auto players = static_cast<int16_t>(hand_.playersInHand);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    PokerPlayer& observer = *game.GetPlayer(o);
    if (observer.GetKind() == kEmptySeat) continue;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto seat = static_cast<int16_t>(s);
      if (kind == kRecordDeal) {
        if (game.GetPlayer(s)->IsPlaying() == kInHand) observer.RecordDeal(OpponentBlock::kDraw, seat, players);
      } else if (s == subjectSeat) {
        if (kind == kRecordShowdown) {
          observer.RecordShowdown(OpponentBlock::kDraw, seat, players);
        } else {
          observer.RecordUncontestedWin(OpponentBlock::kDraw, seat, players);
        }
      }
    }
  }
}

// --- The betting rounds ---

void DrawScript::Blinds() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  FirstSeatAfterDealer(DealtIn);
  const int32_t first = game.GetCurrentPlayer()->GetBettingPosition();
  pot.StartBettingRound(static_cast<int16_t>(first), static_cast<int16_t>(hand_.playersInHand > 2 ? 4 : 3));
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
  if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
  switch (hand_.potResult) {
    case kRoundComplete: return Next(kPlay + 13, 0);
    case kOnePlayerLeft: return Next(kPlay + 36, 0);
    case kNoMoreBetting: return Next(kPlay + 12, 0);
    default:
      game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
      return Next(kPlay + 4, 0);
  }
}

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
      const int32_t r1 = R(2 * n);
      const int32_t r2 = R(2 * n);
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
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      View().HideCards(game.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      // The folded cards join the discards and stay in the hand's list.
      for (int32_t i = p.GetCardCount() - 1; i >= 0; --i) game.Discard(p.GetCard(i));
      hand_.potResult = pot.Fold();
      --hand_.playersNotFolded;
      return;
  }
  View().PlaySound(PokerSound::kChip);
}

void DrawScript::ShowHumanHand() {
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

void DrawScript::PlayState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case 0:
      if (hand_.playersInHand < 2) return Next(kPlay + 42, 0);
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
      const int32_t advice = hand_.suggestedAction;
      const int32_t button = advice == kFold                       ? kFoldButton
                             : advice == kCheck || advice == kCall ? kCheckCallButton
                             : advice == kBet || advice == kRaise  ? kRaiseOpenButton
                                                                   : kNoButton;
      OpenPlayDialog(DrawBetCap(), hand_.bettingRound == 0 ? 1 : 0, button);
      View().ShowAdvice(ComposeStrategyText(game, hand_.bettingRound,
                                            [this](int32_t seat) { return View().SeatName(seat); }));
      return Next(kPlay + 8, 0);
    }
    case 6: {
      const int32_t answer = PlayAnswer();
      const bool canCheck = pot.CanCheck() != 0;
      if (answer == kCheckCallButton) {
        hand_.chosenAction = canCheck ? kCheck : kCall;
      } else if (answer == kRaiseOpenButton) {
        hand_.chosenAction = canCheck ? kBet : kRaise;
      } else if (answer == kFoldButton) {
        hand_.chosenAction = kFold;
      } else {
        return Next(kPlay + 6, 1);  // the dialog is read again at the next step
      }
      return Next(kPlay + 10, 0);
    }
    case 8:
      ShowHumanHand();
      return Next(kPlay + 6, 0);
    case 9:
      SetNextState(kPlay + 10);
      if (!RemarkOnAction()) WakeAfter(0);
      return;
    case 10:
      CarryOutAction();
      return Next(kPlay + 11, 20);
    case 11:
      game.SetActing(false);
      return GoToPotResult();
    case 12:
      if (pot.GetReturnedBet() > 0) {
        const int32_t amount = pot.GetReturnedBet() * game.GetBetUnit();
        const int32_t seat = game.PayReturnedBet();
        if (seat >= 0) {
          game.GetPlayer(seat)->OnMoneyChanged();
          View().OnChipsToSeat(seat, amount);
        }
      }
      hand_.bettingClosed = 1;
      return Next(kPlay + 13, 4);
    default:  // 13: the end of a betting round
      game.SetActing(false);
      if (hand_.bettingRound == 0) return Next(kPlay + 14, kTicksPerSecond);
      hand_.firstAward = 1;
      return Next(kPlay + 33, kTicksPerSecond);
  }
}

// --- The draw ---

void DrawScript::ChooseDiscards(const PokerPlayer& player) {
  hand_.discardFlags.fill(0);
  if (discardOverride_ && player.GetKind() == kComputerPlayer) return discardOverride_(player, hand_.discardFlags);
  const DrawTable table = TableFor(player.GetSeat());
  if (IsHigh()) {
    ComputerDrawDiscards(table, hand_.discardFlags.data(), hand_.playersNotFolded);
  } else {
    ComputerLowballDiscards(table, hand_.discardFlags.data(), hand_.playersNotFolded);
  }
}

void DrawScript::ThrowAway(PokerPlayer& player, int32_t index) {
  const Card* card = player.GetCard(index);
  if (!card) return;
  Game().Discard(card);
  player.RemoveCard(card);
}

void DrawScript::DrawState(int32_t state) {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  PokerPlayer* p = game.GetPlayer(seat);
  switch (state) {
    case 14:
      for (int32_t s = 0; s < kSeatCount; ++s) {
        game.GetPlayer(s)->HideActionCaption();
        game.GetPlayer(s)->SetCardsDrawn(-1);
      }
      hand_.bettingRound = 1;
      FirstSeatAfterDealer(HoldsCards);
      if (game.GetCurrentSeat() < 0) return Next(kPlay + 24, 0);
      return Next(kPlay + 15, 0);
    case 15:
      hand_.cardsDealtInDraw = 0;
      if (p && HoldsCards(*p) && p->GetKind() == kHumanPlayer) {
        ChooseDiscards(*p);
        OpenDiscardDialog(kMostHumanDiscards, hand_.discardFlags, DrawAdviceText(p->GetHandSet(), game.GetHighLow()));
        return Next(kPlay + 19, 0);
      }
      if (p && HoldsCards(*p)) return Next(kPlay + 16, 0);
      if (seat == game.GetDealer()) return Next(kPlay + 24, 0);
      game.NextSeat();
      return Next(kPlay + 15, 0);
    case 16:
      ChooseDiscards(*p);
      p->SetCardsDrawn(static_cast<int32_t>(std::count(hand_.discardFlags.begin(), hand_.discardFlags.end(), 1)));
      return Next(kPlay + 17, 0);
    case 17: {
      SetNextState(kPlay + 18);
      bool spoke = false;
      if (IsHigh() && seat != game.GetDealer()) {
        const int32_t n = p->GetCardsDrawn();
        if (n == 1) spoke = Remark(seat, TalkRemark::kDrawSingle);
        if (n == 0) spoke = Remark(seat, TalkRemark::kStandPat);
        if (n >= 4) spoke = Remark(seat, TalkRemark::kDrawMany);
      }
      if (!spoke) WakeAfter(0);
      return;
    }
    case 18:
      View().HideCards(seat);
      for (int32_t i = 4; i >= 0; --i) {
        if (hand_.discardFlags[i]) ThrowAway(*p, i);
      }
      View().ShowCards(seat, false);
      return Next(kPlay + 20, 4);
    case 19: {
      if (DiscardAnswer() != kAnswerOk) return Next(kPlay + 19, 1);
      int32_t drawn = 0;
      View().HideCards(seat);
      for (int32_t button = 1; button <= kDiscardButtons; ++button) {
        if (!Discards().IsMarked(button)) continue;
        ThrowAway(*p, kDiscardButtons - button);
        ++drawn;
      }
      p->SetCardsDrawn(drawn);
      View().ShowCards(seat, true);
      return Next(kPlay + 20, 0);
    }
    case 20: {
      const int32_t drawn = p->GetCardsDrawn();
      p->ShowActionCaption(kCaptionStandPat + drawn, 0);
      if (drawn <= 0) return Next(kPlay + 21, 4);
      ++hand_.cardsDealtInDraw;
      // The deck, then the reshuffled discards; with no card left anywhere
      // the seat plays on with what it holds.
      if (!game.DealCard(*p, false)) return Next(kPlay + 21, 0);
      SetNextState(hand_.cardsDealtInDraw < drawn ? kPlay + 20 : kPlay + 21);
      return;
    }
    case 21: {
      const bool human = p->GetKind() == kHumanPlayer;
      if (human) p->SortCards();
      View().ShowCards(seat, human);
      return Next(human && p->IsPlaying() == kInHand && IsHigh() ? kPlay + 22 : kPlay + 23, 0);
    }
    case 22: {
      SetNextState(kPlay + 23);
      int32_t count = 0;
      for (int32_t s = 0; s < kSeatCount; ++s) count += IsComputer(s) && StillBetting(*game.GetPlayer(s));
      bool spoke = false;
      if (count > 0 && seat != game.GetDealer()) {
        int32_t pick = R(count);
        int32_t speaker = -1;
        for (int32_t s = 0; s < kSeatCount && speaker < 0; ++s) {
          if (IsComputer(s) && StillBetting(*game.GetPlayer(s)) && pick-- == 0) speaker = s;
        }
        const int32_t n = p->GetCardsDrawn();
        if (n == 0) spoke = Remark(speaker, TalkRemark::kHumanStandsPat);
        if (n == 1) spoke = Remark(speaker, TalkRemark::kHumanDrawsOne);
        if (n >= 4) spoke = Remark(speaker, TalkRemark::kHumanDrawsMany);
      }
      if (!spoke) WakeAfter(0);
      return;
    }
    case 23:
      if (seat == game.GetDealer()) return Next(kPlay + 24, 4);
      game.NextSeat();
      return Next(kPlay + 15, 4);
    default:  // 24: the draw is over; the second round
      return Next(kPlay + 3, 30);
  }
}

// --- Showdown, award and the end of the hand ---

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
// only), else `otherwise`.
void DrawScript::PotSizeCode(int32_t units, int32_t otherwise) {
  hand_.actionCode = otherwise;
  if (!hand_.firstAward && otherwise != kCodeUncontested) return;
  const int32_t n = hand_.playersInHand;
  const int32_t r1 = R(2 * n);
  const int32_t r2 = R(2 * n);
  if (units > (r1 + 5 + r2) * Game().GetSpreadLateMaximum()) {
    hand_.actionCode = kCodeBigPot;
    return;
  }
  const int32_t r3 = R(n / 4);
  const int32_t r4 = R(n / 4);
  if (units < (r3 + 3 + r4) * Game().GetEarlyBet()) hand_.actionCode = kCodeSmallPot;
}

void DrawScript::AwardLevel() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  hand_.winnerPosition = pot.FindPotWinner(IsHigh() ? kHighSide : kLowSide);
  if (hand_.winnerPosition == kTie) {
    bool computerSeen = false;
    for (int16_t position = pot.NextPaidSeat(); position >= 0; position = pot.NextPaidSeat()) {
      const int32_t seat = game.SeatAtPosition(position);
      if (seat < 0) continue;
      PayFromPot(seat, pot.GetWinnings(position) * game.GetBetUnit());
      game.GetPlayer(seat)->OnMoneyChanged();
      game.GetPlayer(seat)->ShowWinnerMarker();
      if (!IsComputer(seat)) {
        if (!computerSeen) hand_.actionCode = kCodeNothing;
      } else if (!computerSeen) {
        hand_.actionCode = kCodeShared;
        hand_.remarkSeat = seat;
        computerSeen = true;
      } else if (R(2) == 0) {
        hand_.remarkSeat = seat;
      }
    }
    return;
  }
  if (hand_.winnerPosition < 0) return;
  const int32_t seat = game.SeatAtPosition(hand_.winnerPosition);
  if (seat < 0) return;
  const int32_t units = pot.GetWinnings(hand_.winnerPosition);
  PayFromPot(seat, units * game.GetBetUnit());
  game.GetPlayer(seat)->OnMoneyChanged();
  game.GetPlayer(seat)->ShowWinnerMarker();
  PotSizeCode(units, kCodeWin);
  hand_.remarkSeat = seat;
}

void DrawScript::AwardUncontested() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  hand_.winnerPosition = pot.FirstUnfoldedSeat();
  const int32_t seat = game.SeatAtPosition(hand_.winnerPosition);
  if (seat < 0) return;
  game.GetPlayer(seat)->ShowWinnerMarker();
  Record(seat, kRecordUncontested);
  const int32_t units = pot.GetPot();
  PayFromPot(seat, units * game.GetBetUnit());
  game.GetPlayer(seat)->OnMoneyChanged();
  PotSizeCode(units, kCodeUncontested);
  hand_.remarkSeat = seat;
}

// The remark after the hand; false when nobody speaks.
bool DrawScript::ClosingRemark() {
  PokerGame& game = Game();
  const int32_t code = hand_.actionCode;
  const int32_t seat = hand_.remarkSeat;
  if (code == kCodeNothing || seat < 0 || !game.IsPresent(seat)) return false;
  if (code == kCodeTournamentLead) return Remark(seat, TalkRemark::kTournamentLead);
  const PokerPlayer& winner = *game.GetPlayer(seat);
  const bool strong = HighCategory(winner) >= kStraight;
  if (winner.GetKind() == kComputerPlayer) {
    const auto orStrong = [&](TalkRemark otherwise) {
      return strong && R(2) == 0 ? TalkRemark::kWinStrongHand : otherwise;
    };
    switch (code) {
      case kCodeUncontested: return Remark(seat, TalkRemark::kWinUncontested);
      case kCodeShared: return Remark(seat, TalkRemark::kShareHigh);
      case kCodeSmallPot: return Remark(seat, orStrong(TalkRemark::kWinSmallPot));
      case kCodeBigPot: return Remark(seat, orStrong(TalkRemark::kWinBigPot));
      case kCodeWin: return Remark(seat, orStrong(TalkRemark::kWinPot));
      default: return false;
    }
  }
  // The human won: A, a computer still in the hand, else B, any computer.
  const auto pickComputer = [&](bool inHandOnly) {
    int32_t count = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) count += IsComputer(s) && (!inHandOnly || StillBetting(*game.GetPlayer(s)));
    if (count == 0) return -1;
    int32_t k = R(count) + 1;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      if (IsComputer(s) && (!inHandOnly || StillBetting(*game.GetPlayer(s))) && --k == 0) return s;
    }
    return -1;
  };
  const int32_t a = pickComputer(true);
  const int32_t b = pickComputer(false);
  if (b < 0) return false;
  TalkRemark fallback = TalkRemark::kCount;
  switch (code) {
    case kCodeUncontested: return Remark(b, TalkRemark::kHumanWinsUncontested);
    case kCodeSmallPot: fallback = TalkRemark::kHumanWinsSmallPot; break;
    case kCodeBigPot: fallback = strong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsBigPot; break;
    case kCodeWin: fallback = strong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsPot; break;
    default: return false;
  }
  if (a < 0) return Remark(b, fallback);
  const HandCategory own = HighCategory(*game.GetPlayer(a));
  if (own >= kStraight && R(2) == 0) return Remark(a, TalkRemark::kLostWithStrongHand);
  if (own == kHighCard && R(2) == 0) return Remark(a, TalkRemark::kLostWithNothing);
  if (R(3) == 0) return Remark(a, TalkRemark::kLostShowdown);
  return Remark(a, fallback);
}

bool DrawScript::TournamentRemark() {
  const int32_t winner = hand_.tournamentWinnerSeat;
  bool anyComputer = false;
  for (int32_t s = 0; s < kSeatCount; ++s) anyComputer = anyComputer || IsComputer(s);
  if (!anyComputer) return false;
  if (IsComputer(winner)) return Remark(winner, TalkRemark::kTournamentWin);
  int32_t seat = R(8);
  while (!IsComputer(seat)) seat = R(8);
  return Remark(seat, TalkRemark::kTournamentLost);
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
      if (game.IsCasinoTournament()) {
        int16_t place = 0;
        int32_t money = 0;
        hand_.tournamentWinnerSeat = game.CheckTournamentOver(&place, &money);
        if (hand_.tournamentWinnerSeat >= 0) return Next(kPlay + 38, 0);
        const int32_t c = hand_.actionCode;
        if (IsComputer(hand_.remarkSeat) && (c == kCodeWin || (c >= kCodeSmallPot && c <= kCodeShared))) {
          int32_t gap = 0;
          game.GetStanding(static_cast<int16_t>(hand_.remarkSeat), &place, &gap);
          if (place == 1 && gap < 0 && R(2) == 0) hand_.actionCode = kCodeTournamentLead;
        }
      }
      SetNextState(kPlay + 39);
      if (!ClosingRemark()) WakeAfter(1);
      return;
    }
    case 38:
      SetNextState(kPlay + 39);
      if (!TournamentRemark()) WakeAfter(0);
      return;
    case 39: {
      const int32_t speed = View().GetPlaySpeed();
      return Next(kPlay + 40, speed >= 0 && speed <= 2 ? (speed + 1) * kTicksPerSecond : 3 * kTicksPerSecond);
    }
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
