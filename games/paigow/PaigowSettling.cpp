// Comparing a place with the banker and settling its bet: with the house
// banking, the house pays a win less its commission; with a player banking,
// the banker's own bank pays every win and collects every loss, the house
// keeping its commission and playing a hand of its own against the banker.
// Every cent leaves one bank (or the table) and arrives in another, or is the
// house's: the table books the house's part so the tests can add it up.

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowInternal.h"

using namespace paigow;

void PaigowBet::Settle(int32_t result, bool removeChipsOnLoss) {
  Paigow* table = ThePaigow();
  CasinoRoom* room = casinoroom::Room();
  if (!table || !room || IsDecided()) return;
  PaigowPlayer* bettor = table->CurrentPlayer();
  PaigowPlayer* banker = table->GetPlayer(table->BankerSeat());
  if (!bettor || !banker || bettor == banker) return;
  RememberAmount();
  const Money stake = amount_;
  const int64_t stakeCents = MoneyToCents(stake);
  const auto seatResult = static_cast<SeatResult>(result);
  const PayoutRatio ratio{payoutNumerator_, payoutDenominator_};
  const bool houseBets = bettor->IsHouse();
  result_ = result;
  if (banker->IsHouse()) {
    const Money paid = SettleWithHouse(bettor->SeatWallet(), stake, seatResult, ratio);
    table->AddHouseNet(stakeCents - MoneyToCents(paid));
    const Money net = MoneySubtract(paid, stake);
    if (seatResult == kResultWon) {
      bettor->CountWin();
      bettor->AddWinnings(&net);
      bettor->ShowChipPile(&net, false);
      AddAmount(&net);
      result_ = kBetWin;
    } else if (seatResult == kResultLost) {
      bettor->CountLoss();
      bettor->AddWinnings(&net);
      if (removeChipsOnLoss) RemoveChips();
      result_ = kBetLose;
    }
    return;
  }
  // A player banks: its bank is the other side of every bet.
  GamblerWallet& bankerWallet = banker->SeatWallet();
  const int64_t bankerBefore = MoneyToCents(bankerWallet.GetMoney());
  const int64_t bettorBefore = houseBets ? 0 : MoneyToCents(bettor->SeatWallet().GetMoney());
  SettleWithPlayerBanker(houseBets ? nullptr : &bettor->SeatWallet(), bankerWallet, stake, seatResult, ratio);
  const int64_t bankerDelta = MoneyToCents(bankerWallet.GetMoney()) - bankerBefore;
  const int64_t bettorDelta = houseBets ? 0 : MoneyToCents(bettor->SeatWallet().GetMoney()) - bettorBefore;
  // The house's own stake comes from the house (it has no bank); a seat's
  // stake was on the table. Whatever neither bank received is the house's.
  const int64_t fromTable = houseBets ? 0 : stakeCents;
  table->AddHouseNet(fromTable - bankerDelta - bettorDelta);
  const Money bankerNet = MoneyFromCents(bankerDelta);
  banker->AddWinnings(&bankerNet);
  if (seatResult == kResultLost) {
    if (removeChipsOnLoss) RemoveChips();
    if (bankerDelta > 0) banker->ShowChipPile(&bankerNet, false);
    if (!houseBets) {
      bettor->CountLoss();
      const Money loss = MoneySubtract(Money{}, stake);
      bettor->AddWinnings(&loss);
    }
    result_ = kBetLose;
  } else if (seatResult == kResultWon) {
    if (!houseBets) {
      bettor->CountWin();
      const Money win = MoneyFromCents(bettorDelta - stakeCents);
      bettor->AddWinnings(&win);
      bettor->ShowChipPile(&win, false);
      AddAmount(&win);
    }
    result_ = kBetWin;
  }
}

void Paigow::CompareWithBanker() {
  PaigowPlayer* p = CurrentPlayer();
  PaigowPlayer* banker = GetPlayer(banker_);
  PaigowRoomScript* script = Script();
  if (!p || !banker || !script) return;
  const SetHand bankerHand = banker->GetHand().AsSetHand();
  const SetHand seatHand = p->GetHand().AsSetHand();
  PaigowHandValue bankerTwo, bankerFive, seatTwo, seatFive;
  PaigowAI::TwoCardValue(bankerHand.low1, bankerHand.low2, &bankerTwo);
  ai_.FiveCardValue(bankerHand.cards, bankerHand.low1, bankerHand.low2, &bankerFive);
  PaigowAI::TwoCardValue(seatHand.low1, seatHand.low2, &seatTwo);
  ai_.FiveCardValue(seatHand.cards, seatHand.low1, seatHand.low2, &seatFive);
  p->twoCardResult = PaigowAI::CompareTwoCard(bankerTwo, seatTwo) == 0 ? 1 : 0;
  p->fiveCardResult = ai_.CompareFiveCard(bankerFive, seatFive) == 0 ? 1 : 0;
  p->GetHand().ShowResultMarkers(p->twoCardResult, p->fiveCardResult);
  SettleCurrentSeat(static_cast<SeatResult>(p->GetResult()));
  script->SetNextState(kStateResultTalk);
  dealer_->Comment(2, script);
}

void Paigow::SettleCurrentSeat(SeatResult result) {
  PaigowPlayer* p = CurrentPlayer();
  PaigowBetArea* area = BetAreaOf(currentSeat_);
  if (!p || !area) return;
  p->GetHand().ArrangeSplit();
  p->ClearLastNet();
  if (PaigowBet* bet = area->Bet(); bet && bet->GetBettorSeat() == currentSeat_) bet->Settle(result, true);
}
