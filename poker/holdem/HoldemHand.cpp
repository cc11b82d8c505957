#include "poker/holdem/HoldemHand.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/analysis/BoardHints.h"
#include "poker/analysis/HoldemAnalysis.h"
#include "poker/analysis/OmahaAnalysis.h"
#include "poker/eval/HandEvaluator.h"
#include "poker/players/HoldemDecisions.h"

namespace poker {
namespace {

int32_t R(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

constexpr int32_t kTrialAnswer = -99;
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kHumanChooses = kHumanToChoose;

// The moments the opponent statistics are recorded.
enum RecordMoment { kRecordDeal, kRecordFlop, kRecordShowdown, kRecordUncontested };

OpponentBlock BlockOf(int32_t gameType) {
  return gameType == kOmahaHoldem ? OpponentBlock::kOmaha
         : gameType == kOmahaHiLo ? OpponentBlock::kOmahaHiLo
                                  : OpponentBlock::kTexas;
}

HoldemStep Ticks(int32_t ticks) { return {HoldemWait::kTicks, ticks}; }
HoldemStep Cue() { return {HoldemWait::kCue, 0}; }

}  // namespace

HandValue HoldemHighValue(int32_t gameType, const CardSet& hole, const CardSet& board) {
  if (gameType == kTexasHoldem) return (hole + board).EvaluateHand(kHighRules);
  return hole.EvaluateOmahaHand(board, kHighRules);
}

HandValue HoldemLowValue(const CardSet& hole, const CardSet& board) {
  return hole.EvaluateOmahaHand(board, kHoldemLowRules);
}

HoldemHints MakeHoldemHints(int32_t gameType, const CardSet& board) {
  HoldemHints h;
  const BoardHints lines = BoardHintLines(board);
  const int32_t cards = board.GetCount();
  if (gameType == kTexasHoldem) {
    h.first = lines.texasFirst;
    h.second = lines.texasSecond;
  } else {
    h.first = lines.omaha;
    if (gameType == kOmahaHoldem) {
      h.second = cards == 0 ? "Must Use Exactly 3 Cards From Board" : "";
    } else {
      const int16_t low = CountLowBoardRanks(board);
      if (low >= 3) {
        h.second = LowHintLine(board);
      } else if (cards == 0) {
        h.second = "Blind Open and Raise in First Round";
      } else if (cards == 3) {
        h.second = low == 2   ? "Low Hand Needs One More Card"
                   : low == 1 ? "Low Hand Needs Two More Cards"
                              : "Low Hand Not Possible";
      } else if (cards == 4) {
        h.second = low == 2 ? "Low Hand Needs One More Card" : "Low Hand Not Possible";
      } else {
        h.second = "Low Hand Not Possible";
      }
    }
  }
  if (h.first.empty()) {
    h.page = gameType == kTexasHoldem
                 ? "The flop has not happened yet.  You must bet based on your two held cards only.  High cards "
                   "are strong.  A high pair is very strong."
                 : "The flop has not happened yet.  Keep in mind that the hands made in Omaha Hold'em must "
                   "consist of two cards from your held cards and three cards from the table.";
  } else {
    h.page = "Based on the shared cards, you can estimate what hands the other player(s) might be holding.  "
             "Based on the current shared cards, the following can be said about all players' hands:\n\n" +
             h.first + "\n" + h.second;
  }
  return h;
}

HoldemHand::HoldemHand(PokerGame& game, HoldemTableShow* show, TableSpeaker* speaker)
    : game_(game), show_(show), speaker_(speaker) {}

HoldemStep HoldemHand::Advance() {
  if (done_) return {HoldemWait::kDone, 0};
  return dealing_ ? DealState(state_) : PlayState(state_);
}

bool HoldemHand::IsComputer(int32_t seat) const {
  const PokerPlayer* p = game_.GetPlayer(seat);
  return p && game_.IsPresent(seat) && p->GetKind() == kComputerPlayer;
}

bool HoldemHand::Say(int32_t seat, TalkRemark remark) { return SayRemark(speaker_, seat, remark); }

// --- The deal ---

HoldemStep HoldemHand::DealState(int32_t state) {
  switch (state) {
    case 0: {
      game_.ClearTable(true);
      hand_ = HoldemHandState{};
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        PokerPlayer& p = *game_.GetPlayer(seat);
        if (!game_.IsPresent(seat) || p.GetMoney() < game_.GetBetUnit()) {
          p.SetPlaying(kNotPlaying);
          p.SetBettingPosition(-1);
          continue;
        }
        Decisions().seats[seat].newHand = -1;
        p.SetPlaying(kInHand);
        p.SetBettingPosition(hand_.playersInHand);
        p.UpdateTournamentMood();
        p.CountHandPlayed();
        ++hand_.playersInHand;
        ++hand_.playersNotFolded;
      }
      if (hand_.playersInHand < 2) {
        state_ = 8;
        return Ticks(0);
      }
      game_.RotateButton();
      hand_.dealRound = 0;
      FirstSeatAfterDealer(-1);
      seatsDealt_ = 0;
      state_ = 1;
      return Ticks(0);
    }
    case 1:
      game_.GetDeck().Shuffle();
      if (show_) show_->PlayShuffleSound();
      state_ = 2;
      return Cue();
    case 2:
      game_.GetPotManager().Init(static_cast<int16_t>(hand_.playersInHand));
      state_ = 6;
      return Ticks(0);
    case 6: {
      game_.DealCard(*game_.GetCurrentPlayer(), false);
      for (int32_t i = 0; i < kSeatCount; ++i) {
        game_.NextSeat();
        if (game_.GetCurrentPlayer()->IsPlaying() != kNotPlaying) break;
      }
      if (++seatsDealt_ == hand_.playersInHand) {
        seatsDealt_ = 0;
        ++hand_.dealRound;
      }
      const int32_t rounds = game_.GetGameType() == kTexasHoldem ? 2 : 4;
      state_ = hand_.dealRound < rounds ? 6 : 8;
      return Cue();
    }
    default:  // 8: the deal is over; the play begins
      dealing_ = false;
      state_ = 0;
      return Ticks(0);
  }
}

// The current seat becomes the first seat after the dealer whose player is in
// the given play state (-1: dealt in at all). Answers nothing; when no seat
// qualifies the current seat stays where it is.
void HoldemHand::FirstSeatAfterDealer(int32_t wantedState) {
  int32_t seat = game_.GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const int32_t playing = game_.GetPlayer(seat)->IsPlaying();
    if (wantedState < 0 ? playing != kNotPlaying : playing == wantedState) {
      game_.SetCurrentSeat(seat);
      return;
    }
  }
}

// --- Money and the betting actions ---

int32_t HoldemHand::FixedBet() const { return HoldemIsLateRound() ? game_.GetLateBet() : game_.GetEarlyBet(); }

int32_t HoldemHand::StackUnits() const { return game_.GetCurrentPlayer()->GetMoney() / game_.GetBetUnit(); }

void HoldemHand::Pay(PokerPlayer& p, int32_t units) {
  p.SubtractMoney(units * game_.GetBetUnit());
  p.OnMoneyChanged();
  if (show_ && units > 0) show_->OnChipsToPot(p.GetSeat(), units * game_.GetBetUnit());
}

void HoldemHand::GoAllIn(PokerPlayer& p, int32_t units) {
  Pay(p, units);
  p.ShowActionCaption(kCaptionAllIn, units * game_.GetBetUnit());
  p.SetPlaying(kAllInPlaying);
}

// One betting action of the current seat: in a trial only the talk situation is
// set; otherwise the seat pays `units`, shows the caption (all in: the All-In
// caption and play state) and the books hear it.
template <typename Tell>
int32_t HoldemHand::Act(int32_t trial, int32_t talk, int32_t units, int32_t caption, int32_t captionUnits,
                        Tell tell) {
  hand_.talkSituation = talk;
  if (trial) return kTrialAnswer;
  PokerPlayer& p = *game_.GetCurrentPlayer();
  if (caption == kCaptionAllIn) {
    GoAllIn(p, units);
  } else {
    Pay(p, units);
    p.ShowActionCaption(caption, captionUnits * game_.GetBetUnit());
  }
  return tell(game_.GetPotManager());
}

int32_t HoldemHand::HoldemCall(int32_t trial) {
  const int32_t S = hand_.stackUnits = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  if (toCall < S) return Act(trial, kTalkCall, toCall, kCaptionCall, toCall, [](PotManager& m) { return m.Call(); });
  return Act(trial, kTalkAllIn, S, kCaptionAllIn, S, [S](PotManager& m) { return m.CallAllIn(S); });
}

int32_t HoldemHand::HoldemBet(int32_t trial, int32_t amount) {
  if (amount < 1) amount = FixedBet();
  const int32_t S = hand_.stackUnits = StackUnits();
  // Before the flop an opening bet goes over the blinds: it shows as a raise.
  const int32_t caption = hand_.boardCardsDealt == 0 ? kCaptionRaise : kCaptionOpen;
  if (amount < S) return Act(trial, kTalkBet, amount, caption, amount, [amount](PotManager& m) { return m.Bet(amount); });
  return Act(trial, kTalkAllIn, S, kCaptionAllIn, S, [S](PotManager& m) { return m.BetAllIn(S); });
}

int32_t HoldemHand::HoldemRaise(int32_t trial, int32_t amount) {
  if (amount < 1) amount = FixedBet();
  const int32_t S = hand_.stackUnits = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  if (toCall >= S) return HoldemCall(trial);
  if (toCall + amount < S) {
    return Act(trial, kTalkRaise, toCall + amount, kCaptionRaise, amount,
               [amount](PotManager& m) { return m.Raise(amount); });
  }
  return Act(trial, kTalkAllIn, S, kCaptionAllIn, S, [S, toCall](PotManager& m) { return m.RaiseAllIn(S - toCall); });
}

int32_t HoldemHand::HoldemBlindBet(int32_t amount) {
  const int32_t S = hand_.stackUnits = StackUnits();
  if (amount < S) {
    return Act(0, kTalkNothing, amount, kCaptionBlindOpen, amount,
               [amount](PotManager& m) { return m.BlindBet(amount, 1); });
  }
  return Act(0, kTalkAllIn, S, kCaptionAllIn, S, [S](PotManager& m) { return m.BetAllIn(S); });
}

int32_t HoldemHand::HoldemBlindRaise() {
  const int32_t S = hand_.stackUnits = StackUnits();
  const int32_t toCall = game_.GetPotManager().GetAmountToCall();
  const int32_t raise = game_.GetEarlyBet() - toCall;
  if (toCall < S && raise + toCall < S) {
    return Act(0, kTalkNothing, raise + toCall, kCaptionBlindRaise, raise,
               [raise](PotManager& m) { return m.BlindRaise(raise, 1); });
  }
  return Act(0, kTalkAllIn, S, kCaptionAllIn, S, [S, toCall](PotManager& m) {
    return toCall < S ? m.RaiseAllIn(S - toCall) : m.CallAllIn(S);
  });
}

int32_t HoldemHand::HoldemBetCap() {
  const int32_t left = StackUnits() - game_.GetPotManager().GetAmountToCall();
  const int32_t fixed = FixedBet();
  return std::max(fixed < left ? fixed : left, 0) * game_.GetBetUnit();
}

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

// --- The opponent statistics ---

void HoldemHand::Record(int32_t moment, int32_t subjectSeat) {
  const int32_t type = game_.GetGameType();
  const OpponentBlock block = BlockOf(type);
  const auto players = static_cast<int16_t>(hand_.playersInHand);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    if (!game_.IsPresent(o)) continue;
    PokerPlayer& observer = *game_.GetPlayer(o);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto seat = static_cast<int16_t>(s);
      if (moment == kRecordDeal || moment == kRecordFlop) {
        if (!game_.IsPresent(s) || game_.GetPlayer(s)->IsPlaying() != kInHand) continue;
      } else if (s != subjectSeat) {
        continue;
      }
      switch (moment) {
        case kRecordDeal:
          if (type == kTexasHoldem) observer.RecordTexasDeal(seat, players); else observer.RecordDeal(block, seat, players);
          break;
        case kRecordFlop:
          if (type == kTexasHoldem) observer.RecordTexasFlop(seat, players); else observer.RecordFlop(block, seat, players);
          break;
        case kRecordShowdown:
          if (type == kTexasHoldem) {
            observer.RecordTexasShowdown(seat, Decisions().seats[s].startGroup, players);
          } else {
            observer.RecordShowdown(block, seat, players);
          }
          break;
        default:
          if (type == kTexasHoldem) {
            observer.RecordTexasUncontestedWin(seat, players);
          } else {
            observer.RecordUncontestedWin(block, seat, players);
          }
          break;
      }
    }
  }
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
    case 0:
      if (hand_.playersInHand < 2) {
        state_ = 32;
        return Ticks(0);
      }
      hand_.boardCardsDealt = 0;
      Record(kRecordDeal, -1);
      state_ = 1;
      return Ticks(4);
    case 1: {
      PokerPlayer& human = *game_.GetPlayer(kHumanSeat);
      if (human.GetKind() == kHumanPlayer && human.IsPlaying() != kNotPlaying) {
        human.SortCards();
        if (show_) show_->ShowCards(kHumanSeat, true);
      }
      state_ = 2;
      return Ticks(4);
    }
    case 2:
      Blinds();
      // A position no seat holds would leave nobody to act: the round is over.
      if (hand_.potResult >= 0 && game_.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult >= 0) {
        game_.SetCurrentSeat(game_.SeatAtPosition(hand_.potResult));
        state_ = 4;
      } else {
        state_ = hand_.potResult == kNoMoreBetting ? 12 : 3;
      }
      return Ticks(0);
    case 3: {
      if (hand_.bettingClosed) {
        state_ = 13;
        return Ticks(30);
      }
      const int32_t before = game_.GetCurrentSeat();
      game_.SetCurrentSeat(-1);
      FirstSeatAfterDealer(kInHand);
      if (game_.GetCurrentSeat() < 0) {
        // Nobody is left able to bet: the rest of the board is dealt without betting.
        game_.SetCurrentSeat(before);
        hand_.bettingClosed = 1;
        state_ = 13;
        return Ticks(30);
      }
      pot.StartBettingRound(static_cast<int16_t>(game_.GetCurrentPlayer()->GetBettingPosition()), 3);
      state_ = 4;
      return Ticks(0);
    }
    case 4: {
      const bool computer = IsComputer(game_.GetCurrentSeat());
      if (computer) game_.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game_.SetActing(true);
      state_ = 5;
      return Ticks(computer ? 5 * speed_ : 0);
    }
    case 5: {
      hand_.chosenAction = DecideHoldemTurn();
      PokerPlayer& p = *game_.GetCurrentPlayer();
      p.HideActionCaption();
      if (hand_.chosenAction != kHumanChooses) {
        state_ = 9;
        return Ticks(0);
      }
      const int32_t advice = hand_.humanAdvice;
      const int32_t button = advice == kFold                       ? kFoldButton
                             : advice == kCheck || advice == kCall ? kCheckCallButton
                             : advice == kBet || advice == kRaise  ? kRaiseOpenButton
                                                                   : kNoButton;
      const int32_t raise = HoldemBetCap(), blindRound = hand_.boardCardsDealt == 0 ? 1 : 0;
      choice_.Setup(game_, raise, blindRound, button);
      dialogKept_ = show_ && show_->OpenPlayDialog(choice_, raise, blindRound, button);
      state_ = 8;
      return Ticks(0);
    }
    case 6: {
      const int32_t answer = dialogKept_ ? show_->PlayAnswer() : choice_.GetAnswer();
      const bool canCheck = pot.CanCheck() != 0;
      if (answer == kCheckCallButton) {
        hand_.chosenAction = canCheck ? kCheck : kCall;
      } else if (answer == kRaiseOpenButton) {
        hand_.chosenAction = canCheck ? kBet : kRaise;
      } else if (answer == kFoldButton) {
        hand_.chosenAction = kFold;
      } else {
        return {HoldemWait::kHuman, 0};
      }
      state_ = 10;
      return Ticks(0);
    }
    case 8:
      ShowHumanHand();
      hints_ = MakeHoldemHints(game_.GetGameType(), game_.GetBoardPlayer().GetHandSet());
      // The rule lines hold the hints for the page; the table does not show them.
      if (show_) show_->ShowAdvice(hints_.page);
      state_ = 6;
      return Ticks(0);
    case 9:
      state_ = 10;
      return TalkBeforeAction() ? Cue() : Ticks(0);
    case 10:
      CarryOutAction();
      state_ = 11;
      return Ticks(20);
    case 11:
      game_.SetActing(false);
      if (hand_.potResult >= 0 && game_.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult == kRoundComplete) {
        state_ = 13;
      } else if (hand_.potResult == kOnePlayerLeft) {
        state_ = 26;
      } else if (hand_.potResult == kNoMoreBetting) {
        state_ = 12;
      } else {
        game_.SetCurrentSeat(game_.SeatAtPosition(hand_.potResult));
        state_ = 4;
      }
      return Ticks(0);
    case 12:
      if (pot.GetReturnedBet() > 0) {
        const int32_t amount = pot.GetReturnedBet() * game_.GetBetUnit();
        const int32_t seat = game_.PayReturnedBet();
        if (seat >= 0) {
          game_.GetPlayer(seat)->OnMoneyChanged();
          if (show_) show_->OnChipsToSeat(seat, amount);
        }
      }
      hand_.bettingClosed = 1;
      state_ = 13;
      return Ticks(4);
    case 13:
      if (hand_.boardCardsDealt >= kHoldemRiver) {
        hand_.firstPotPending = 1;
        state_ = 23;
      } else {
        state_ = 14;
      }
      return Ticks(kTicksPerSecond);
    case 14:
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game_.GetPlayer(seat)->HideActionCaption();
      game_.DealCard(game_.GetBoardPlayer(), true);
      ++hand_.boardCardsDealt;
      if (hand_.boardCardsDealt == 3) Record(kRecordFlop, -1);
      state_ = hand_.boardCardsDealt < 3 ? 14 : 3;
      return Cue();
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
      return Ticks(speed_ >= 0 && speed_ <= 2 ? (speed_ + 1) * kTicksPerSecond : 3 * kTicksPerSecond);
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

// --- Showdown and payout ---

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

// The pot-size rule: a big or a small pot (first level only, unless `always`),
// else `otherwise`.
void HoldemHand::SetPotTalk(int32_t units, int32_t otherwise) {
  const bool test = hand_.firstPotPending || otherwise == kTalkUncontested;
  hand_.talkSituation = otherwise;
  if (!test) return;
  const int32_t n = hand_.playersInHand;
  const int32_t r1 = R(2 * n);
  const int32_t r2 = R(2 * n);
  if (units > (r1 + 5 + r2) * game_.GetSpreadLateMaximum()) {
    hand_.talkSituation = kTalkBigPot;
    return;
  }
  const int32_t r3 = R(n / 4);
  const int32_t r4 = R(n / 4);
  if (units < (r3 + 3 + r4) * game_.GetEarlyBet()) hand_.talkSituation = kTalkSmallPot;
}

void HoldemHand::TieTalk(int32_t seat, bool firstComputerSeen) {
  if (!IsComputer(seat)) {
    if (!firstComputerSeen) hand_.talkSituation = kTalkNothing;
    return;
  }
  if (!firstComputerSeen) {
    hand_.talkSituation = kTalkTiedPot;
    hand_.commentSeat = seat;
  } else if (R(2) == 0) {
    hand_.commentSeat = seat;
  }
}

void HoldemHand::PayLevel() {
  PotManager& pot = game_.GetPotManager();
  const auto seatOf = [&](int32_t position) { return game_.SeatAtPosition(position); };
  // Tied winners are paid one after another, lowest position first.
  const auto payTie = [&](int32_t side, bool halves, auto marker) {
    bool computerSeen = false;
    for (int16_t p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat(); p >= 0;
         p = halves ? pot.TakeHalfWinner(side) : pot.NextPaidSeat()) {
      PaySeat(p, halves ? pot.GetHalfWinnings(p, side) : pot.GetWinnings(p));
      const int32_t seat = seatOf(p);
      if (seat < 0) continue;
      marker(*game_.GetPlayer(seat));
      if (side == 1) {
        TieTalk(seat, computerSeen);
        computerSeen = computerSeen || IsComputer(seat);
      }
    }
  };
  const auto winner = [](PokerPlayer& p) { p.ShowWinnerMarker(); };
  const auto winnings = [](PokerPlayer& p) { p.ShowWinningsMarker(); };
  const auto split = [](PokerPlayer& p) { p.ShowSplitMarker(0); };
  if (game_.GetGameType() != kOmahaHiLo) {
    hand_.winnerPosition = pot.FindPotWinner(1);
    if (hand_.winnerPosition == kTie) {
      payTie(1, false, winner);
    } else if (hand_.winnerPosition >= 0) {
      const int32_t units = pot.GetWinnings(hand_.winnerPosition);
      PaySeat(hand_.winnerPosition, units);
      const int32_t seat = seatOf(hand_.winnerPosition);
      if (seat >= 0) game_.GetPlayer(seat)->ShowWinnerMarker();
      SetPotTalk(units, kTalkPotTaken);
      hand_.commentSeat = seat;
    }
    return;
  }
  pot.SplitPot(kNoOmahaLow);
  const int16_t high = pot.CountHalfWinners(1);
  const int16_t low = pot.CountHalfWinners(0);
  if (high == kTie) {
    payTie(1, true, winnings);
    if (low != kNoWinner) hand_.talkSituation = kTalkNothing;
  } else if (high >= 0) {
    const int32_t units = pot.GetHalfWinnings(high, 1);
    PaySeat(high, units);
    const int32_t seat = seatOf(high);
    if (seat >= 0) game_.GetPlayer(seat)->ShowWinningsMarker();
    if (low == kNoWinner) {
      SetPotTalk(units, kTalkPotTaken);
      hand_.commentSeat = seat;
    } else if (low == kTie) {
      hand_.talkSituation = kTalkNothing;
    } else if (low == high) {
      hand_.talkSituation = kTalkScoop;
      hand_.commentSeat = seat;
    } else {
      const int32_t lowSeat = seatOf(low);
      const bool a = IsComputer(seat), b = IsComputer(lowSeat);
      if (a && b) {
        hand_.talkSituation = kTalkSplitHalves;
        hand_.commentSeat = R(2) == 0 ? seat : lowSeat;
      } else if (a || b) {
        hand_.talkSituation = kTalkSplitHalves;
        hand_.commentSeat = a ? seat : lowSeat;
      } else {
        hand_.talkSituation = kTalkNothing;
      }
    }
  }
  if (low == kTie) {
    payTie(0, true, split);
  } else if (low >= 0) {
    PaySeat(low, pot.GetHalfWinnings(low, 0));
    const int32_t seat = seatOf(low);
    if (seat >= 0) game_.GetPlayer(seat)->ShowSplitMarker(0);
  }
}

void HoldemHand::PayUncontested() {
  PotManager& pot = game_.GetPotManager();
  hand_.winnerPosition = pot.FirstUnfoldedSeat();
  const int32_t seat = game_.SeatAtPosition(hand_.winnerPosition);
  if (seat < 0) return;
  game_.GetPlayer(seat)->ShowWinnerMarker();
  Record(kRecordUncontested, seat);
  const int32_t units = pot.GetPot();
  PaySeat(hand_.winnerPosition, units);
  SetPotTalk(units, kTalkUncontested);
  hand_.commentSeat = seat;
}

// --- The closing remark ---

HoldemStep HoldemHand::ClosingLine() {
  if (game_.IsCasinoTournament()) {
    int16_t place = 0;
    int32_t money = 0;
    hand_.tournamentWinnerSeat = game_.CheckTournamentOver(&place, &money);
    if (hand_.tournamentWinnerSeat >= 0) {
      state_ = 28;
      return Ticks(0);
    }
    const int32_t t = hand_.talkSituation;
    if (IsComputer(hand_.commentSeat) && (t == 7 || t == 9 || t == 10 || t == 11 || t == 12 || t == 13 || t == 15)) {
      int32_t gap = 0;
      game_.GetStanding(static_cast<int16_t>(hand_.commentSeat), &place, &gap);
      if (place == 1 && gap < 0 && R(2) == 0) hand_.talkSituation = kTalkTournamentLead;
    }
  }
  state_ = 29;
  const int32_t t = hand_.talkSituation;
  const int32_t seat = hand_.commentSeat;
  if (t == kTalkNothing) return Ticks(1);
  const auto spoken = [&](TalkRemark remark) { return Say(seat, remark) ? Cue() : Ticks(0); };
  if (t == kTalkTournamentLead) return spoken(TalkRemark::kTournamentLead);
  const PokerPlayer* commenter = game_.IsPresent(seat) ? game_.GetPlayer(seat) : nullptr;
  if (!commenter) return Ticks(1);
  const auto ownCategory = [](const PokerPlayer& p) { return p.GetHandSet().EvaluateHand(kHighRules).GetCategory(); };
  if (commenter->GetKind() == kComputerPlayer) {
    const auto strong = [&] { return ownCategory(*commenter) >= kFullHouse && R(2) == 0; };
    switch (t) {
      case kTalkPotTaken: return spoken(strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinPot);
      case kTalkBigPot: return spoken(strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinBigPot);
      case kTalkSmallPot: return spoken(strong() ? TalkRemark::kWinStrongHand : TalkRemark::kWinSmallPot);
      case kTalkUncontested: return spoken(TalkRemark::kWinUncontested);
      case kTalkTiedPot: return spoken(TalkRemark::kShareHigh);
      case kTalkScoop: return spoken(TalkRemark::kScoop);
      case kTalkSplitHalves: return spoken(TalkRemark::kSplitHighLow);
      default: return Ticks(1);
    }
  }
  // The human won: a computer player answers for the table.
  const auto drawComputer = [&](bool inHandOnly) {
    int32_t k = 0;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      if (IsComputer(s) && (!inHandOnly || game_.GetPlayer(s)->IsPlaying() == kInHand)) ++k;
    }
    if (k == 0) return -1;
    int32_t pick = R(k) + 1;
    for (int32_t s = 0; s < kSeatCount; ++s) {
      if (IsComputer(s) && (!inHandOnly || game_.GetPlayer(s)->IsPlaying() == kInHand) && --pick == 0) return s;
    }
    return -1;
  };
  const int32_t inHand = drawComputer(true);
  const int32_t bystander = drawComputer(false);
  if (bystander < 0) return Ticks(1);
  const auto answer = [&](TalkRemark fallback) {
    const HandCategory own = ownCategory(*game_.GetPlayer(inHand));
    if (own >= kFullHouse && R(2) == 0) return TalkRemark::kLostWithStrongHand;
    if (own == kHighCard && R(2) == 0) return TalkRemark::kLostWithNothing;
    if (R(3) == 0) return TalkRemark::kLostShowdown;
    return fallback;
  };
  const auto reply = [&](TalkRemark fallback) {
    if (inHand < 0) return Say(bystander, fallback) ? Cue() : Ticks(0);
    return Say(inHand, answer(fallback)) ? Cue() : Ticks(0);
  };
  const bool humanStrong = ownCategory(*commenter) >= kFlush;
  switch (t) {
    case kTalkPotTaken: return reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsPot);
    case kTalkBigPot: return reply(humanStrong ? TalkRemark::kHumanWinsStrongHand : TalkRemark::kHumanWinsBigPot);
    case kTalkSmallPot: return reply(TalkRemark::kHumanWinsSmallPot);
    case kTalkUncontested: return Say(bystander, TalkRemark::kHumanWinsUncontested) ? Cue() : Ticks(0);
    case kTalkScoop: return Say(inHand >= 0 ? inHand : bystander, TalkRemark::kHumanScoops) ? Cue() : Ticks(0);
    default: return Ticks(1);
  }
}

HoldemStep HoldemHand::TournamentLine() {
  state_ = 29;
  const int32_t winner = hand_.tournamentWinnerSeat;
  if (IsComputer(winner)) return Say(winner, TalkRemark::kTournamentWin) ? Cue() : Ticks(0);
  bool anyComputer = false;
  for (int32_t s = 0; s < kSeatCount; ++s) anyComputer = anyComputer || IsComputer(s);
  if (!anyComputer) return Ticks(0);
  int32_t seat = winner;
  while (!IsComputer(seat)) seat = R(8);
  return Say(seat, TalkRemark::kTournamentLost) ? Cue() : Ticks(0);
}

}  // namespace poker
