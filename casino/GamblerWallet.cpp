/*
 * Passes a seat's wallet calls on to the bank its gambler holds at that moment, and keeps count of
 * the money the seat has set aside at each place. All live wallets are registered in one list, so
 * HoldAside can add up the seats that share a bank before it reports the total.
 */
#include "casino/GamblerWallet.h"

#include <algorithm>
#include <vector>

#include "casino/Gambler.h"
#include "casino/CasinoRoom.h"
#include "casino/GameLink.h"
#include "casino/GamblersBank.h"

namespace {

/// Every wallet alive, so that the seats sharing a bank can be added up.
std::vector<const GamblerWallet*>& LiveWallets() {
  static std::vector<const GamblerWallet*> wallets;
  return wallets;
}

}  // namespace

GamblerWallet::GamblerWallet(Gambler* gambler) : gambler_(gambler) { LiveWallets().push_back(this); }

GamblerWallet::GamblerWallet(const GamblerWallet& other)
    : Wallet(other), gambler_(other.gambler_), heldBank_(other.heldBank_) {
  std::copy(std::begin(other.heldCents_), std::end(other.heldCents_), heldCents_);
  LiveWallets().push_back(this);
}

GamblerWallet::~GamblerWallet() {
  auto& wallets = LiveWallets();
  // The list holds plain pointers, so a wallet must leave it before it is gone.
  wallets.erase(std::remove(wallets.begin(), wallets.end(), this), wallets.end());
}

Money GamblerWallet::GetMoney() const {
  GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr;
  return bank ? bank->GetMoney() : Money{};
}

void GamblerWallet::AddMoney(Money delta) {
  if (GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr) bank->AddMoney(&delta);
}

void GamblerWallet::HoldAside(AsidePlace place, Money held, Money bankChange) {
  const auto at = static_cast<int32_t>(place);
  if (at < 0 || at >= kAsidePlaceCount) return;
  GamblersBank* bank = gambler_ ? gambler_->GetBank() : nullptr;
  if (bank != heldBank_) {
    // Another bank behind the seat: what it held went with the old one.
    for (int64_t& h : heldCents_) h = 0;
    heldBank_ = bank;
  }
  heldCents_[at] = MoneyToCents(held);
  // The seat's own amount is already recorded above, even when nothing is reported.
  if (!bank || !gambler_->IsHuman() || IsTournamentRunning()) return;
  int64_t total = 0;
  for (const GamblerWallet* w : LiveWallets()) {
    // Two seats on one bank holding 500 and 750 cents at this place are reported as 1250, while
    // bankChange is passed on unsummed.
    if (w->heldBank_ == bank) total += w->heldCents_[at];
  }
  gamelink::HoldAside(gambler_->GetName(), place, MoneyFromCents(total), bankChange);
}
