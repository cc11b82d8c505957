#include "casino/GamblersBank.h"

#include "casino/BankStore.h"
#include "casino/GameLink.h"
#include "casino/Gambler.h"
#include "framework/qorGame.h"
#include "framework/qorRoom.h"

namespace {

BankObserver* g_observer = nullptr;

}  // namespace

int32_t BankCap() { return gamelink::IsInternetMode() ? kOnlineBankCap : kOfflineBankCap; }

void InstallBankObserver(BankObserver* observer) { g_observer = observer; }

BankObserver* CurrentBankObserver() {
  if (g_observer) return g_observer;
  qorGame* game = GetGame();
  return game ? dynamic_cast<BankObserver*>(game->GetRoom()) : nullptr;
}

GamblersBank::GamblersBank(Gambler* owner) : owner_(owner) {
  const Money zero{};
  SetMoney(&zero, false, false);
}

void GamblersBank::SetMoney(const Money* amount, bool forceDisplay, bool noStatistics) {
  money_ = *amount;
  const int32_t cap = BankCap();
  if (money_.dollars >= cap) money_ = MakeMoney(cap, 0);
  if (BankObserver* observer = CurrentBankObserver()) observer->BankChanged(owner_, forceDisplay);
  if (!owner_) return;
  const bool ownMoney = BankStoreOf(owner_).Keep(*owner_, money_, noStatistics);
  if (ownMoney && !forceDisplay && owner_->GetCharacter()) CheckLoanAndCredit();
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
  const int32_t seat = owner_->GetSeat();
  if (gamelink::NeedsLoanRepayment(seat)) {
    if (BankObserver* observer = CurrentBankObserver()) observer->OfferLoanRepayment(owner_->GetName());
  }
  if (gamelink::PromoteCreditLevel(seat)) {
    if (BankObserver* observer = CurrentBankObserver()) observer->OfferCreditCard(owner_->GetName());
  }
  checking_ = false;
}

void GamblersBank::Load() {
  BankStore& store = BankStoreOf(owner_);
  const Money amount = store.Load(owner_, &savedBank_);
  SetMoney(&amount, true, false);
  if (owner_ && owner_->IsHuman() && store.OffersOnLoad()) CheckLoanAndCredit();
}
