#include "casino/GamblerWallet.h"

#include "casino/Gambler.h"
#include "casino/CasinoRoom.h"
#include "casino/GameLink.h"
#include "casino/GamblersBank.h"

Money GamblerWallet::GetMoney() const {
  GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr;
  return bank ? bank->GetMoney() : Money{};
}

void GamblerWallet::AddMoney(Money delta) {
  if (GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr) bank->AddMoney(&delta);
}

void GamblerWallet::HoldAside(AsidePlace place, Money held, Money bankChange) {
  if (!gambler_ || !gambler_->IsHuman() || !gambler_->GetBank() || IsTournamentRunning()) return;
  gamelink::HoldAside(gambler_->GetName(), place, held, bankChange);
}
