// The betting of a stud hand: the seat's bet actions (the antes, the bring-in
// and its completion, fixed-limit bets), the computer turns, the opening of a
// round, the human's hand shown for the play dialog, the remark before an
// action and the action carried out.

#include <algorithm>

#include "poker/game/SeatBets.h"
#include "poker/stud/StudHand.h"
#include "poker/stud/StudStates.h"

namespace poker {

using namespace studstate;

namespace {

// Takes a stud hand's bets from the choice of opener to the money in the pot. OpenRound sets the
// seat that starts, StudDispatchTurn obtains an action for the current seat, TalkAboutAction tries
// hand_.action out to pick a remark, and CarryOutAction performs it and keeps the pot's answer in
// hand_.potResult. Both go through the same StudBet, StudCall and StudRaise, told apart by the
// trial argument. Amounts are counted in bet units and multiplied by the game's bet unit only for
// payments and display, while hand_.bringInOpen links the bring-in to the size of later raises.
constexpr ActionTalkCodes kStudActionTalk{kStudTalkNothing, kStudTalkCall, kStudTalkBet, kStudTalkRaise, kStudTalkAllIn};

}  // namespace

// --- Money and the bet actions ---

int32_t StudHand::StreetBet() const { return StudIsLateStreet() ? Game().GetLateBet() : Game().GetEarlyBet(); }

// Refreshes hand_.bankUnits as well as returning it. Money short of a whole unit is dropped: 57
// with a bet unit of 5 gives 11.
int32_t StudHand::BankUnits() {
  hand_.bankUnits = Game().GetCurrentPlayer()->GetMoney() / Game().GetBetUnit();
  return hand_.bankUnits;
}

void StudHand::Pay(PokerPlayer& p, int32_t units) {
  MoveToPot(p.GetSeat(), units * Game().GetBetUnit());
  p.OnMoneyChanged();
}

// The current seat's bet actions, on the hand's talk code and bank.
SeatBets StudHand::Bets() {
  // Built anew for each call. The callback captures this, so the object must not outlive the hand.
  return SeatBets(Game(), kStudActionTalk, hand_.talkCode, hand_.bankUnits,
                  [this](PokerPlayer& p, int32_t units) { Pay(p, units); });
}

// Antes for the current seat. The bank is read before Pay, since paying changes the player's
// money.
int32_t StudHand::StudPostAnte() {
  const int32_t bank = BankUnits();
  const int32_t ante = Game().GetAnte();
  PokerPlayer& p = *Game().GetCurrentPlayer();
  // Strictly greater: with an ante of 5, a bank of 6 pays normally, but a bank of exactly 5 goes
  // all-in.
  if (bank > ante) {
    Pay(p, ante);
    return Game().GetPotManager().PostAnte();
  }
  Pay(p, bank);
  p.ShowActionCaption(kCaptionAllIn, bank * Game().GetBetUnit());
  p.SetPlaying(kAllInPlaying);
  return Game().GetPotManager().PostAnteAllIn(bank);
}

int32_t StudHand::StudCall(int32_t trial) { return Bets().Call(trial); }

// An amount below 1 stands for the street's fixed bet. The caption says raise up to third street
// and open afterwards.
int32_t StudHand::StudBet(int32_t trial, int32_t amount) {
  return Bets().Bet(trial, amount < 1 ? StreetBet() : amount, hand_.street <= 3 ? kCaptionRaise : kCaptionOpen);
}

int32_t StudHand::StudRaise(int32_t trial, int32_t amount) {
  // While the bring-in is open, the default raise only tops it up to the full bet: with a street
  // bet of 10 and a blind of 3 it is 7. This must be worked out before the flag is cleared below.
  if (amount < 1) amount = StreetBet() - (hand_.bringInOpen ? Game().GetBlind() : 0);
  // A raise that goes past the call completes the bring-in.
  if (!trial && BankUnits() > Game().GetPotManager().GetAmountToCall()) hand_.bringInOpen = 0;
  // Keeps the raise at one unit or more, even if the blind is as large as the street bet.
  return Bets().Raise(trial, std::max(amount, 1));
}

// The flag set here stays up through calls and folds; StudRaise lowers it.
int32_t StudHand::StudBringIn() {
  hand_.bringInOpen = 1;
  return Bets().BlindBet(Game().GetBlind());
}

// The raise as money for display, capped by what is left after calling. With a bet of 10, a bank
// of 9 and 5 to call, 4 units are shown, or 20 at a bet unit of 5; a bank below the call shows 0.
int32_t StudHand::StudRaiseDisplayAmount() {
  const int32_t bet = StreetBet() - (hand_.bringInOpen ? Game().GetBlind() : 0);
  const int32_t left = BankUnits() - Game().GetPotManager().GetAmountToCall();
  const int32_t shown = bet < left ? bet : std::max(left, 0);
  return shown * Game().GetBetUnit();
}

int32_t StudHand::StudDispatchTurn() {
  PokerGame& game = Game();
  const int32_t seat = game.GetCurrentSeat();
  // An empty seat is passed on as a null player.
  PokerPlayer* player = game.IsPresent(seat) ? game.GetPlayer(seat) : nullptr;
  const StudTable table = DecisionTable();
  const SpreadLimit limit{table.spreadLimit, game.GetSpreadMinimum(), game.GetSpreadEarlyMaximum(),
                          game.GetSpreadLateMaximum()};
  const int32_t action = DispatchTurn(DecisionFamily::kStud, player, limit, StudIsLateStreet() != 0, [&] {
    if (game.GetStructure() == kStructureFiveStud) {
      return DecideFiveStudAction(table, hand_.street, hand_.playersDealt, hand_.playersIn);
    }
    // Reached only when the game is not five-card stud; either a low side or a split rule is
    // enough to select the variant logic.
    if (table.highLow != kHighWins || table.splitRule != kStudNoSplit) {
      return DecideSevenStudVariantAction(table, hand_.street, hand_.playersDealt, hand_.playersIn, game.GetBlind());
    }
    return DecideSevenStudAction(table, hand_.street, hand_.playersDealt, hand_.playersIn, game.GetBlind());
  });
  // The advice is stored only when the choice is left to the human; otherwise hintAction keeps its
  // former value.
  if (action == kHumanToChoose) hand_.hintAction = Decisions().Advice(DecisionFamily::kStud);
  return action;
}

// --- The betting rounds ---

// Opens a betting round: on third street the lowest card showing brings in,
// later the best hand showing opens; ties go to the first seat after the
// dealer, suits never count. False when nobody in the hand can open.
bool StudHand::OpenRound(bool bringIn) {
  PokerGame& game = Game();
  HandValue best = bringIn ? kWorstLowValue : kWorstHighValue;
  hand_.openerSeat = -1;
  int32_t seat = game.GetDealer();
  for (int32_t i = 0; i < kSeatCount; ++i) {
    // Stepping before looking puts the dealer last: with the dealer at seat 2, seat 3 is examined
    // first and seat 2 at the end.
    seat = (seat + 1) % kSeatCount;
    const PokerPlayer& p = *game.GetPlayer(seat);
    // Players who went all-in on the ante are no longer kInHand and so cannot open.
    if (!game.IsPresent(seat) || p.IsPlaying() != kInHand) continue;
    // The high rules serve the bring-in too: the lowest card showing is simply the weakest high
    // hand.
    const HandValue up = p.GetUpCards().EvaluateHand(kHighRules);
    // The first eligible seat is taken whatever its cards; the strict comparisons then leave a tie
    // with the earlier seat.
    if (hand_.openerSeat < 0 || (bringIn ? up < best : up > best)) {
      best = up;
      hand_.openerSeat = seat;
    }
  }
  if (hand_.openerSeat < 0) return false;
  game.SetCurrentSeat(hand_.openerSeat);
  const auto position = static_cast<int16_t>(game.GetCurrentPlayer()->GetBettingPosition());
  // The bring-in round is granted one raise more than the later ones.
  game.GetPotManager().StartBettingRound(position, bringIn ? kStudMostRaises + 1 : kStudMostRaises);
  return true;
}

void StudHand::HideActionCaptions() {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (seat != hand_.sitOutSeat) Game().GetPlayer(seat)->HideActionCaption();
  }
}

// Works on the current seat, so the human must be the one to act when it is called.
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
    // A trial run: the remark is chosen from the talk code it leaves, which can differ from the
    // action, as with an all-in.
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
      // The bar for a big pot moves with the two StudR results: 3 and 4 with a late maximum of 10
      // require more than 120.
      if (Game().GetPotManager().GetPot() > (r1 + 5 + r2) * Game().GetSpreadLateMaximum()) {
        remark = TalkRemark::kFoldBigPot;
      } else {
        remark = last ? TalkRemark::kFoldLastRound : TalkRemark::kFold;
      }
      break;
    }
    case kStudTalkCheck: remark = TalkRemark::kCheck; break;
    case kStudTalkCall:
      // Tested first, so the low-board remark is limited to fourth street up to the one before the
      // last.
      if (last) remark = TalkRemark::kCallLastRound;
      else if (HiLo() && hand_.street >= 4 && high <= HandValue(kHighCard, kHandRankEight)) remark = TalkRemark::kCallLowBoard;
      else remark = TalkRemark::kCall;
      break;
    case kStudTalkBet: remark = last ? TalkRemark::kBetLastRound : TalkRemark::kBet; break;
    case kStudTalkRaise:
      // Order matters: strong boards are taken out before the weak and low ones. A pair of queens
      // showing counts through fifth street, but from sixth street two pair is needed, unless four
      // cards of one suit show.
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
  // kCount serves as the mark for no remark. Those turns, and the human's, wake the hand at once
  // instead of speaking.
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
    // Any action not listed above folds the seat, so an unset or new action code would end the
    // player's hand.
    default:
      p.SetPlaying(kFoldedPlaying);
      p.HideCards();
      View().HideCards(game.GetCurrentSeat());
      p.ShowActionCaption(kCaptionFold, 0);
      hand_.potResult = pot.Fold();
      // Keeps the count of players still in, which the decision functions receive, in step with
      // the fold.
      --hand_.playersIn;
      break;
  }
}

}  // namespace poker
