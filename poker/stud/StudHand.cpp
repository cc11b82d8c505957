#include "poker/stud/StudHand.h"

#include <algorithm>

#include "platform/system/Random.h"
#include "poker/game/StrategyHints.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

int32_t StudR(int32_t n) { return n > 0 ? static_cast<int32_t>(RandomRange(static_cast<uint32_t>(n))) : 0; }

void StudHand::EnterState(int32_t state) {
  if (state < kHandStart) {
    EnterDealState(state);
  } else if (state < kLevelStart) {
    EnterPlayState(state);
  } else {
    EnterEndState(state);
  }
}

bool StudHand::HiLo() const { return Game().GetHighLow() == kHighLowSplit; }

bool StudHand::IsComputer(int32_t seat) const {
  const PokerPlayer* p = Game().GetPlayer(seat);
  return p && Game().IsPresent(seat) && p->GetKind() == kComputerPlayer;
}

bool StudHand::Say(int32_t seat, TalkRemark remark) {
  if (Remark(seat, remark)) return true;
  WakeAfter(0);
  return false;
}

StudTable StudHand::DecisionTable() {
  PokerGame& game = Game();
  StudTable t;
  for (int32_t s = 0; s < kSeatCount; ++s) t.seats[s] = game.IsPresent(s) ? game.GetPlayer(s) : nullptr;
  t.currentSeat = game.GetCurrentSeat();
  t.pot = &game.GetPotManager();
  t.spreadLimit = game.GetSpreadLimit() != 0;
  t.wildRule = game.GetWildRule();
  t.splitRule = game.GetSplitRule();
  t.highLow = game.GetHighLow();
  return t;
}

// --- The deal ---

// The current seat becomes the first seat after the dealer that is in the hand
// (or all in too); it stays where it is when there is none.
void StudHand::FirstSeatAfterDealer(bool allInToo) {
  int32_t seat = Game().GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const int32_t playing = Game().GetPlayer(seat)->IsPlaying();
    if (playing == kInHand || (allInToo && playing == kAllInPlaying)) {
      Game().SetCurrentSeat(seat);
      return;
    }
  }
}

void StudHand::ReturnUncalledBet() {
  PotManager& pot = Game().GetPotManager();
  if (pot.GetReturnedBet() <= 0) return;
  const int32_t dollars = pot.GetReturnedBet() * Game().GetBetUnit();
  const int32_t seat = Game().PayReturnedBet();
  if (seat < 0) return;
  Game().GetPlayer(seat)->OnMoneyChanged();
  View().OnChipsToSeat(seat, dollars);
}

void StudHand::EnterDealState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kDealSeats: {
      game.ClearTable(true);
      hand_ = StudHandState{};
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        PokerPlayer& p = *game.GetPlayer(seat);
        if (!game.IsPresent(seat) || p.GetMoney() < game.GetBetUnit()) {
          p.SetPlaying(kNotPlaying);
          p.SetBettingPosition(-1);
          continue;
        }
        p.SetPlaying(kInHand);
        p.SetBettingPosition(hand_.playersDealt++);
      }
      ResetStudMemory(DecisionTable(), false);
      if (hand_.playersDealt < 2) {
        SetNextState(kDealDone);
        WakeAfter(0);
        return;
      }
      game.RotateButton();
      FirstSeatAfterDealer(false);
      // Seven cards each for eight players would take 56 cards: the first
      // player to the dealer's right who is not the human sits this hand out.
      for (int32_t k = 1; hand_.playersDealt == kSeatCount && k < kSeatCount; ++k) {
        const int32_t seat = (game.GetDealer() - k + kSeatCount) % kSeatCount;
        PokerPlayer& p = *game.GetPlayer(seat);
        if (p.IsPlaying() != kInHand || seat == kHumanSeat) continue;
        p.SetPlaying(kNotPlaying);
        --hand_.playersDealt;
      }
      hand_.playersDealt = 0;
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        PokerPlayer& p = *game.GetPlayer(seat);
        if (p.IsPlaying() != kInHand) {
          p.SetBettingPosition(-1);
          continue;
        }
        p.SetBettingPosition(hand_.playersDealt++);
        p.UpdateTournamentMood();
        p.CountHandPlayed();
      }
      hand_.playersIn = hand_.playersDealt;
      // The seat to the dealer's left may have been the one sitting out.
      FirstSeatAfterDealer(false);
      SetNextState(kDealShuffle);
      WakeAfter(0);
      return;
    }
    case kDealShuffle:
      game.GetDeck().Shuffle();
      View().PlaySound(PokerSound::kShuffle);
      SetNextState(kDealBooks);
      WakeAfter(0);
      return;
    case kDealBooks:
      pot.Init(static_cast<int16_t>(hand_.playersDealt));
      [[fallthrough]];
    case kDealAnteRound:
      pot.StartAnteRound(game.GetAnte(), static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition()));
      SetNextState(kDealAnte);
      WakeAfter(0);
      return;
    case kDealAnte:
      hand_.potResult = StudPostAnte();
      View().PlaySound(PokerSound::kChip);
      SetNextState(kDealAnteAnswer);
      WakeAfter(15);
      return;
    case kDealAnteAnswer:
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) >= 0) {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        SetNextState(kDealAnte);
      } else {
        FirstSeatAfterDealer(true);
        if (hand_.potResult == kNoMoreBetting) {
          ReturnUncalledBet();
          hand_.handDecided = 1;
        }
        SetNextState(kDealDownCard);
      }
      WakeAfter(0);
      return;
    case kDealDownCard: {
      game.DealCard(*game.GetCurrentPlayer(), false);
      for (int32_t i = 0; i < kSeatCount; ++i) {
        game.NextSeat();
        const int32_t playing = game.GetCurrentPlayer()->IsPlaying();
        if (playing == kInHand || playing == kAllInPlaying) break;
      }
      if (++hand_.cardsThisRound == hand_.playersDealt) {
        hand_.cardsThisRound = 0;
        ++hand_.dealRounds;
      }
      SetNextState(hand_.dealRounds < 2 ? kDealDownCard : kDealDone);
      return;  // the card's arrival
    }
    default:  // kDealDone: the play begins
      SetNextState(kHandStart);
      WakeAfter(0);
      return;
  }
}

// --- Money and the bet actions ---

int32_t StudHand::StreetBet() const { return StudIsLateStreet() ? Game().GetLateBet() : Game().GetEarlyBet(); }

int32_t StudHand::BankUnits() {
  hand_.bankUnits = Game().GetCurrentPlayer()->GetMoney() / Game().GetBetUnit();
  return hand_.bankUnits;
}

void StudHand::Pay(PokerPlayer& p, int32_t units) {
  MoveToPot(p.GetSeat(), units * Game().GetBetUnit());
  p.OnMoneyChanged();
}

// One bet action of the current seat: in a trial only the talk code is set;
// otherwise the seat pays `units`, shows the caption (all in: the All-In
// caption and play state) and the books hear it.
template <typename Tell>
int32_t StudHand::Act(int32_t trial, int32_t talk, int32_t units, int32_t caption, int32_t captionUnits, Tell tell) {
  hand_.talkCode = talk;
  if (trial) return kStudTrialAnswer;
  PokerPlayer& p = *Game().GetCurrentPlayer();
  Pay(p, units);
  p.ShowActionCaption(caption, captionUnits * Game().GetBetUnit());
  if (caption == kCaptionAllIn) p.SetPlaying(kAllInPlaying);
  return tell(Game().GetPotManager());
}

int32_t StudHand::StudPostAnte() {
  const int32_t bank = BankUnits();
  const int32_t ante = Game().GetAnte();
  PokerPlayer& p = *Game().GetCurrentPlayer();
  if (bank > ante) {
    Pay(p, ante);
    return Game().GetPotManager().PostAnte();
  }
  Pay(p, bank);
  p.ShowActionCaption(kCaptionAllIn, bank * Game().GetBetUnit());
  p.SetPlaying(kAllInPlaying);
  return Game().GetPotManager().PostAnteAllIn(bank);
}

int32_t StudHand::StudCall(int32_t trial) {
  const int32_t bank = BankUnits();
  const int32_t toCall = Game().GetPotManager().GetAmountToCall();
  if (bank > toCall) {
    return Act(trial, kStudTalkCall, toCall, kCaptionCall, toCall, [](PotManager& m) { return m.Call(); });
  }
  return Act(trial, kStudTalkAllIn, bank, kCaptionAllIn, bank, [bank](PotManager& m) { return m.CallAllIn(bank); });
}

int32_t StudHand::StudBet(int32_t trial, int32_t amount) {
  if (amount < 1) amount = StreetBet();
  const int32_t bank = BankUnits();
  const int32_t caption = hand_.street <= 3 ? kCaptionRaise : kCaptionOpen;
  if (bank > amount) {
    return Act(trial, kStudTalkBet, amount, caption, amount, [amount](PotManager& m) { return m.Bet(amount); });
  }
  return Act(trial, kStudTalkAllIn, bank, kCaptionAllIn, bank, [bank](PotManager& m) { return m.BetAllIn(bank); });
}

int32_t StudHand::StudRaise(int32_t trial, int32_t amount) {
  if (amount < 1) amount = StreetBet() - (hand_.bringInOpen ? Game().GetBlind() : 0);
  amount = std::max(amount, 1);
  const int32_t bank = BankUnits();
  const int32_t toCall = Game().GetPotManager().GetAmountToCall();
  if (bank <= toCall) return StudCall(trial);
  if (!trial) hand_.bringInOpen = 0;
  if (bank > toCall + amount) {
    return Act(trial, kStudTalkRaise, toCall + amount, kCaptionRaise, amount,
               [amount](PotManager& m) { return m.Raise(amount); });
  }
  return Act(trial, kStudTalkAllIn, bank, kCaptionAllIn, bank,
             [bank, toCall](PotManager& m) { return m.RaiseAllIn(bank - toCall); });
}

int32_t StudHand::StudBringIn() {
  hand_.bringInOpen = 1;
  const int32_t bank = BankUnits();
  const int32_t blind = Game().GetBlind();
  if (bank > blind) {
    return Act(0, kStudTalkNothing, blind, kCaptionBlindOpen, blind,
               [blind](PotManager& m) { return m.BlindBet(blind, 1); });
  }
  return Act(0, kStudTalkAllIn, bank, kCaptionAllIn, bank, [bank](PotManager& m) { return m.BetAllIn(bank); });
}

int32_t StudHand::StudRaiseDisplayAmount() {
  const int32_t bet = StreetBet() - (hand_.bringInOpen ? Game().GetBlind() : 0);
  const int32_t left = BankUnits() - Game().GetPotManager().GetAmountToCall();
  const int32_t shown = bet < left ? bet : std::max(left, 0);
  return shown * Game().GetBetUnit();
}

int32_t StudHand::StudDispatchTurn() {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  PokerPlayer* player = game.IsPresent(seat) ? game.GetPlayer(seat) : nullptr;
  const StudTable table = DecisionTable();
  const SpreadLimit limit{table.spreadLimit, game.GetSpreadMinimum(), game.GetSpreadEarlyMaximum(),
                          game.GetSpreadLateMaximum()};
  const int32_t action = DispatchTurn(DecisionFamily::kStud, player, limit, StudIsLateStreet() != 0, [&] {
    if (game.GetStructure() == kStructureFiveStud) {
      return DecideFiveStudAction(table, hand_.street, hand_.playersDealt, hand_.playersIn);
    }
    if (table.highLow != kHighWins || table.splitRule != kStudNoSplit) {
      return DecideSevenStudVariantAction(table, hand_.street, hand_.playersDealt, hand_.playersIn, game.GetBlind());
    }
    return DecideSevenStudAction(table, hand_.street, hand_.playersDealt, hand_.playersIn, game.GetBlind());
  });
  if (action == kHumanToChoose) hand_.hintAction = Decisions().Advice(DecisionFamily::kStud);
  return action;
}

// --- The opponent statistics ---

void StudHand::Record(int32_t moment, int32_t seat) {
  const OpponentBlock block = HiLo() ? OpponentBlock::kSevenStudVariant : OpponentBlock::kSevenStud;
  const auto players = static_cast<int16_t>(hand_.playersDealt);
  for (int32_t o = 0; o < kSeatCount; ++o) {
    if (!Game().IsPresent(o)) continue;
    PokerPlayer& observer = *Game().GetPlayer(o);
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const auto subject = static_cast<int16_t>(s);
      if (moment == kRecordDeal) {
        if (Game().IsPresent(s) && Game().GetPlayer(s)->IsPlaying() != kNotPlaying) {
          observer.RecordDeal(block, subject, players);
        }
      } else if (s == seat) {
        if (moment == kRecordShowdown) {
          observer.RecordShowdown(block, subject, players);
        } else {
          observer.RecordUncontestedWin(block, subject, players);
        }
      }
    }
  }
}

// --- Third to seventh street and the betting ---

// Opens a betting round: on third street the lowest card showing brings in,
// later the best hand showing opens; ties go to the first seat after the
// dealer, suits never count. False when nobody in the hand can open.
bool StudHand::OpenRound(bool bringIn) {
  PokerGame& game = Game();
  HandValue best = bringIn ? kWorstLowValue : kWorstHighValue;
  hand_.openerSeat = -1;
  int32_t seat = game.GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    seat = (seat + 1) % kSeatCount;
    const PokerPlayer& p = *game.GetPlayer(seat);
    if (!game.IsPresent(seat) || p.IsPlaying() != kInHand) continue;
    const HandValue up = p.GetUpCards().EvaluateHand(kHighRules);
    if (hand_.openerSeat < 0 || (bringIn ? up < best : up > best)) {
      best = up;
      hand_.openerSeat = seat;
    }
  }
  if (hand_.openerSeat < 0) return false;
  game.SetCurrentSeat(hand_.openerSeat);
  const auto position = static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition());
  game.GetPotManager().StartBettingRound(position, bringIn ? kStudMostRaises + 1 : kStudMostRaises);
  return true;
}

void StudHand::ShowHumanHand() {
  PokerPlayer& human = *Game().GetCurrentPlayer();
  const CardSet cards = human.GetHandSet();
  human.ShowHandName(cards.EvaluateHand(kHighRules).GetCategory());
  if (HiLo()) human.ShowSecondHandCaption(cards.EvaluateHand(kLowAceEitherRules));
  const char* first = hand_.street == 3 ? "Worst Card Showing Blind Open"
                      : hand_.street == 4 ? "High Hand Showing Opens"
                                          : "";
  const char* second = HiLo() && hand_.street <= 4 ? "5-4-3-2-A Best Low Hand" : "";
  View().ShowRuleLines(first, second);
}

void StudHand::TalkAboutAction() {
  switch (hand_.action) {
    case kFold: hand_.talkCode = kStudTalkFold; break;
    case kCheck: hand_.talkCode = kStudTalkCheck; break;
    case kBet: StudBet(1, 0); break;
    case kCall: StudCall(1); break;
    case kRaise: StudRaise(1, 0); break;
    default: hand_.talkCode = kStudTalkNothing; break;
  }
  const int32_t seat = Game().GetCurrentSeat();
  const CardSet up = Game().GetCurrentPlayer()->GetUpCards();
  const HandValue high = up.EvaluateHand(kHighRules);
  const HandValue low = up.EvaluateHand(kLowStraightsFlushesCountRules);
  const bool last = hand_.street >= 7;
  const int32_t n = hand_.playersDealt;
  TalkRemark remark = TalkRemark::kCount;
  switch (hand_.talkCode) {
    case kStudTalkFold: {
      const int32_t r1 = StudR(2 * n);
      const int32_t r2 = StudR(2 * n);
      if (Game().GetPotManager().GetPot() > (r1 + 5 + r2) * Game().GetSpreadLateMaximum()) {
        remark = TalkRemark::kFoldBigPot;
      } else {
        remark = last ? TalkRemark::kFoldLastRound : TalkRemark::kFold;
      }
      break;
    }
    case kStudTalkCheck: remark = TalkRemark::kCheck; break;
    case kStudTalkCall:
      if (last) remark = TalkRemark::kCallLastRound;
      else if (HiLo() && hand_.street >= 4 && high <= HandValue(kHighCard, kHandRankEight)) remark = TalkRemark::kCallLowBoard;
      else remark = TalkRemark::kCall;
      break;
    case kStudTalkBet: remark = last ? TalkRemark::kBetLastRound : TalkRemark::kBet; break;
    case kStudTalkRaise:
      if ((hand_.street <= 5 && high >= HandValue(kPair, kHandRankJack)) ||
          (hand_.street >= 6 && high.GetCategory() >= kTwoPair) ||
          (HiLo() && hand_.street >= 5 && high.GetCategory() == kHighCard && low.GetTopRank().value <= 7) ||
          up.MaxSuitCount() > 3) {
        remark = TalkRemark::kRaiseStrongBoard;
      } else if (!HiLo() && hand_.street >= 4 && high <= HandValue(kHighCard, kHandRankTen)) {
        remark = TalkRemark::kRaiseWeakBoard;
      } else if (HiLo() && hand_.street >= 4 && low <= HandValue(kHighCard, kHandRankEight)) {
        remark = TalkRemark::kRaiseLowBoard;
      } else {
        remark = last ? TalkRemark::kRaiseLastRound : TalkRemark::kRaise;
      }
      break;
    case kStudTalkAllIn: remark = TalkRemark::kAllIn; break;
    default: break;
  }
  if (remark == TalkRemark::kCount || !IsComputer(seat)) {
    WakeAfter(0);
    return;
  }
  Say(seat, remark);
}

void StudHand::CarryOutAction() {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  PokerPlayer& p = *game.GetCurrentPlayer();
  p.HideHandCaption();
  p.HideSecondHandCaption();
  View().ShowRuleLines("", "");
  switch (hand_.action) {
    case kCheck:
      p.ShowActionCaption(kCaptionCheck, 0);
      hand_.potResult = pot.Check();
      View().PlaySound(PokerSound::kCheck);
      break;
    case kBet:
      hand_.potResult = StudBet(0, 0);
      View().PlaySound(PokerSound::kChip);
      break;
    case kCall:
      hand_.potResult = StudCall(0);
      View().PlaySound(PokerSound::kChip);
      break;
    case kRaise:
      hand_.potResult = StudRaise(0, 0);
      View().PlaySound(PokerSound::kChip);
      break;
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      View().HideCards(game.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      hand_.potResult = pot.Fold();
      --hand_.playersIn;
      break;
  }
}

void StudHand::EnterPlayState(int32_t state) {
  PokerGame& game = Game();
  PotManager& pot = game.GetPotManager();
  switch (state) {
    case kHandStart:
      if (hand_.playersDealt < 2) {
        SetNextState(kHandOver);
        WakeAfter(0);
        return;
      }
      hand_.street = 2;
      Record(kRecordDeal, -1);
      SetNextState(kShowHuman);
      WakeAfter(0);
      return;
    case kShowHuman: {
      PokerPlayer& human = *game.GetPlayer(kHumanSeat);
      if (game.IsPresent(kHumanSeat) && human.GetKind() == kHumanPlayer && human.IsPlaying() != kNotPlaying) {
        View().ShowCards(kHumanSeat, true);
        human.MarkCards(human.GetHoleCards(), 3);
      }
      SetNextState(kNextStreet);
      WakeAfter(30);
      return;
    }
    case kBringInRound:
    case kOpenRound: {
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game.GetPlayer(seat)->HideActionCaption();
      hand_.bringInOpen = 0;
      const bool bringIn = state == kBringInRound;
      if (hand_.handDecided || !OpenRound(bringIn)) {
        hand_.handDecided = 1;
        SetNextState(kRoundEnd);
        WakeAfter(30);
        return;
      }
      if (!bringIn) {
        SetNextState(kAnnounce);
        WakeAfter(0);
        return;
      }
      hand_.potResult = StudBringIn();
      View().PlaySound(PokerSound::kChip);
      SetNextState(kFollowAnswer);  // the next seat, or the round's end when the bring-in ended it
      WakeAfter(0);
      return;
    }
    case kAnnounce: {
      const bool computer = IsComputer(game.GetCurrentSeat());
      if (computer) game.GetCurrentPlayer()->ShowActionCaption(kCaptionThinking, 0);
      game.SetActing(true);
      SetNextState(kDecide);
      WakeAfter(computer ? View().GetPlaySpeed() * 5 : 0);
      return;
    }
    case kDecide: {
      hand_.action = StudDispatchTurn();
      PokerPlayer& p = *game.GetCurrentPlayer();
      p.HideActionCaption();
      if (hand_.action != kHumanToChoose) {
        SetNextState(kComputerRemark);
        WakeAfter(0);
        return;
      }
      const int32_t hint = hand_.hintAction;
      const int32_t button = hint == kBet || hint == kRaise    ? kRaiseOpenButton
                             : hint == kCheck || hint == kCall ? kCheckCallButton
                             : hint == kFold                   ? kFoldButton
                                                               : kNoButton;
      OpenPlayDialog(StudRaiseDisplayAmount(), hand_.street == 3 ? 1 : 0, button);
      View().ShowAdvice(ComposeStrategyText(game, 0, [this](int32_t seat) { return View().SeatName(seat); }));
      SetNextState(kHumanTurn);
      WakeAfter(0);
      return;
    }
    case kHumanTurn:
      ShowHumanHand();
      SetNextState(kWaitDialog);
      WakeAfter(0);
      return;
    case kWaitDialog: {
      const int32_t answer = PlayAnswer();
      const bool canCheck = pot.CanCheck() != 0;
      if (answer == kCheckCallButton) {
        hand_.action = canCheck ? kCheck : kCall;
      } else if (answer == kRaiseOpenButton) {
        hand_.action = canCheck ? kBet : kRaise;
      } else if (answer == kFoldButton) {
        hand_.action = kFold;
      } else {
        SetNextState(kWaitDialog);
        WakeAfter(0);
        return;
      }
      SetNextState(kCarryOut);
      WakeAfter(0);
      return;
    }
    case kComputerRemark:
      SetNextState(kCarryOut);
      TalkAboutAction();
      return;
    case kCarryOut:
      CarryOutAction();
      SetNextState(kFollowAnswer);
      WakeAfter(20);
      return;
    case kFollowAnswer:
      game.SetActing(false);
      if (hand_.potResult >= 0 && game.SeatAtPosition(hand_.potResult) < 0) hand_.potResult = kRoundComplete;
      if (hand_.potResult >= 0) {
        game.SetCurrentSeat(game.SeatAtPosition(hand_.potResult));
        SetNextState(kAnnounce);
      } else if (hand_.potResult == kOnePlayerLeft) {
        SetNextState(kUncontested);
      } else if (hand_.potResult == kNoMoreBetting) {
        SetNextState(kDecided);
      } else {
        SetNextState(kRoundEnd);
      }
      WakeAfter(0);
      return;
    case kDecided:
      ReturnUncalledBet();
      hand_.handDecided = 1;
      SetNextState(kRoundEnd);
      WakeAfter(4);
      return;
    case kRoundEnd:
      if (hand_.street >= 7) {
        hand_.wentToShowdown = 1;
        SetNextState(kLevelStart);
      } else {
        SetNextState(kNextStreet);
      }
      WakeAfter(kStudTicksPerSecond);
      return;
    case kNextStreet:
      hand_.pairRemarkMade = 0;
      for (int32_t seat = 0; seat < kSeatCount; ++seat) game.GetPlayer(seat)->HideActionCaption();
      ++hand_.street;
      game.SetCurrentSeat(game.GetDealer());
      SetNextState(kDealUpCard);
      WakeAfter(0);
      return;
    case kDealUpCard: {
      game.NextSeat();
      const int32_t seat = game.GetCurrentSeat();
      PokerPlayer& p = *game.GetCurrentPlayer();
      SetNextState(kAfterCard);
      if (game.IsPresent(seat) && (p.IsPlaying() == kInHand || p.IsPlaying() == kAllInPlaying)) {
        // The seventh card goes face down, but to the human face up as its own.
        const bool faceUp = hand_.street < 7 || seat == kHumanSeat;
        if (game.DealCard(p, faceUp)) return;  // the card's arrival
      }
      WakeAfter(0);
      return;
    }
    case kAfterCard: {
      const int32_t seat = game.GetCurrentSeat();
      PokerPlayer& p = *game.GetCurrentPlayer();
      const bool dealt = p.IsPlaying() == kInHand || p.IsPlaying() == kAllInPlaying;
      SetNextState(seat == game.GetDealer() ? kChooseRound : kDealUpCard);
      if (seat == kHumanSeat && p.GetKind() == kHumanPlayer && hand_.street == 7 && dealt) {
        p.MarkCards(p.GetHoleCards(), 3);
      }
      if (!hand_.pairRemarkMade && hand_.street == 4 && !HiLo() && dealt && game.IsPresent(seat) &&
          p.GetUpCards().EvaluateHand(kHighRules).GetCategory() == kPair) {
        SetNextState(kPairRemark);
      }
      WakeAfter(0);
      return;
    }
    case kPairRemark: {
      hand_.pairRemarkMade = 1;
      const int32_t seat = game.GetCurrentSeat();
      SetNextState(seat == game.GetDealer() ? kChooseRound : kDealUpCard);
      if (IsComputer(seat)) {
        Say(seat, TalkRemark::kOpenPair);
        return;
      }
      const int32_t speaker = DrawComputer(true);
      if (speaker < 0) {
        WakeAfter(0);
        return;
      }
      Say(speaker, TalkRemark::kHumanOpenPair);
      return;
    }
    default:  // kChooseRound
      SetNextState(hand_.street == 3 ? kBringInRound : kOpenRound);
      WakeAfter(0);
      return;
  }
}

// A computer player drawn at random (among those still in the hand, or among
// all seated); -1 when there is none.
int32_t StudHand::DrawComputer(bool inHandOnly) const {
  const auto counts = [&](int32_t s) {
    return IsComputer(s) && (!inHandOnly || Game().GetPlayer(s)->IsPlaying() == kInHand);
  };
  int32_t k = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) k += counts(s) ? 1 : 0;
  if (k == 0) return -1;
  int32_t pick = StudR(k) + 1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (counts(s) && --pick == 0) return s;
  }
  return -1;
}

std::unique_ptr<PokerFamilyScript> MakeStudScript() { return std::make_unique<StudHand>(); }

}  // namespace poker
