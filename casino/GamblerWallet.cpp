#include "casino/GamblerWallet.h"

#include "casino/Gambler.h"
#include "casino/GamblersBank.h"

Money GamblerWallet::GetMoney() const {
  GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr;
  return bank ? bank->GetMoney() : Money{};
}

void GamblerWallet::AddMoney(Money delta) {
  if (GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr) bank->AddMoney(&delta);
}
