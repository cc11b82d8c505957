#include "casino/GamblersBank.h"

#include "casino/CasinoRoom.h"
#include "casino/GameLink.h"
#include "casino/Gambler.h"

int32_t BankCap() { return gamelink::IsInternetMode() ? kOnlineBankCap : kOfflineBankCap; }

GamblersBank::GamblersBank(Gambler* owner) : owner_(owner) {
  const Money zero{};
  SetMoney(&zero, false, false);
}

void GamblersBank::SetMoney(const Money* amount, bool forceDisplay, bool noStatistics) {
  money_ = *amount;
  const int32_t cap = BankCap();
  if (money_.dollars >= cap) money_ = MakeMoney(cap, 0);
  CasinoRoom* room = GetCasinoRoom();
  if (room) room->UpdateBankDisplay(owner_, forceDisplay);
  if (!owner_) return;
  if (!owner_->IsHuman()) {
    if (!gamelink::IsInternetMode() && owner_->GetCharacter())
      gamelink::SetCharacterBank(owner_->GetCharacter(), money_);
    return;
  }
  if (IsTournamentRunning()) {
    // The real bank stays aside while the tournament bankroll is played; the
    // tournament pays its winner once, at its end. So no result of a round is
    // booked to the real bank, and no loan or credit prompt comes up.
    return;
  }
  if (gamelink::IsInternetMode()) return;
  const bool toKeno = room && room->IsKenoTicketDialogOpen();
  gamelink::SetPlayerBank(owner_->GetName(), money_, toKeno, noStatistics);
  if (!forceDisplay && owner_->GetCharacter()) CheckLoanAndCredit();
}

void GamblersBank::AddMoney(const Money* delta) {
  Money sum = MoneyAdd(money_, *delta);
  // The sum is cut to the cap of the mode: online banks go up to two billion.
  const int32_t cap = BankCap();
  if (sum.dollars >= cap) sum = MakeMoney(cap, 0);
  SetMoney(&sum, false, false);
}

void GamblersBank::CheckLoanAndCredit() {
  // Repaying the loan sets this bank again; that change asks nothing, so the
  // loan notice always comes before the credit card.
  if (checking_) return;
  checking_ = true;
  CasinoRoom* room = GetCasinoRoom();
  const int32_t seat = owner_->GetSeat();
  if (gamelink::NeedsLoanRepayment(seat) && room) room->ShowRepayLoanDialog(owner_->GetName());
  if (gamelink::PromoteCreditLevel(seat) && room) room->ShowCreditCardDialog(owner_->GetName());
  checking_ = false;
}

void GamblersBank::Load() {
  Money amount{};
  const bool human = owner_ && owner_->IsHuman();
  CasinoRoom* room = GetCasinoRoom();
  if (IsTournamentRunning() && room) {
    if (human) savedBank_ = gamelink::GetPlayerBank(owner_->GetName());
    room->GetTournamentBankroll(&amount);
  } else if (human) {
    amount = gamelink::GetPlayerBank(owner_->GetName());
  } else {
    amount = gamelink::GetComputerBankroll();
  }
  SetMoney(&amount, true, false);
  if (human && !IsTournamentRunning()) CheckLoanAndCredit();
}
