#include "casino/GamblersBank.h"

#include "casino/BankObserver.h"
#include "casino/BankOwner.h"
#include "casino/BankStore.h"
#include "casino/GameLink.h"

int32_t BankCap() { return gamelink::IsInternetMode() ? kOnlineBankCap : kOfflineBankCap; }

GamblersBank::GamblersBank(BankOwner* owner) : owner_(owner) {
  const Money zero{};
  SetMoney(&zero, false, false);
}

void GamblersBank::SetMoney(const Money* amount, bool forceDisplay, bool noStatistics) {
  money_ = *amount;
  const int32_t cap = BankCap();
  if (money_.dollars >= cap) money_ = MakeMoney(cap, 0);
  if (!owner_) return;
  owner_->ReportBankChange(forceDisplay);
  const bool ownMoney = BankStoreOf(owner_).Keep(*owner_, money_, noStatistics);
  if (ownMoney && !forceDisplay && owner_->OwnerCharacter()) CheckLoanAndCredit();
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
  const char* name = owner_->OwnerName();
  if (gamelink::NeedsLoanRepayment(name)) {
    if (BankObserver* observer = CurrentBankObserver()) observer->OfferLoanRepayment(name);
  }
  if (gamelink::PromoteCreditLevel(name)) {
    if (BankObserver* observer = CurrentBankObserver()) observer->OfferCreditCard(name);
  }
  checking_ = false;
}

void GamblersBank::Load() {
  BankStore& store = BankStoreOf(owner_);
  const Money amount = store.Load(owner_, &savedBank_);
  SetMoney(&amount, true, false);
  if (owner_ && owner_->OwnerIsHuman() && store.OffersOnLoad()) CheckLoanAndCredit();
}
