#include "games/videopoker/rules/VPGame.h"

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {

VPGame::VPGame(int32_t machineType, int32_t coinValue, Wallet& wallet, uint32_t seed)
    : type_(IsValidType(machineType) ? machineType : 0),
      coinValue_(coinValue > 0 ? coinValue : 1),
      wallet_(wallet),
      deck_(MachineTypeOf(type_).joker, seed) {
  deck_.Shuffle();
}

bool VPGame::BankCoversCoin() const { return wallet_.GetMoney().dollars >= coinValue_; }

bool VPGame::CanBet() const {
  return phase_ == Phase::kBetting && coinsBet_ < kMaxCoins && (credits_ > 0 || BankCoversCoin());
}

void VPGame::TakeFromBank(int32_t coins) { wallet_.AddMoney(MakeMoney(-coins * coinValue_, 0)); }

bool VPGame::BetOne() {
  if (!CanBet()) return false;
  ++coinsBet_;
  if (credits_ > 0) --credits_;
  else TakeFromBank(1);
  return coinsBet_ == kMaxCoins;
}

bool VPGame::BetMax() {
  if (!CanBet()) return coinsBet_ == kMaxCoins;
  const int32_t needed = kMaxCoins - coinsBet_;
  if (credits_ >= needed) {
    credits_ -= needed;
    coinsBet_ = kMaxCoins;
    return true;
  }
  coinsBet_ += credits_;
  credits_ = 0;
  const int32_t rest = kMaxCoins - coinsBet_;
  const int32_t affordable = wallet_.GetMoney().dollars / coinValue_;
  const int32_t take = affordable >= rest ? rest : (affordable > 0 ? affordable : 0);
  if (take > 0) {
    TakeFromBank(take);
    coinsBet_ += take;
  }
  return coinsBet_ == kMaxCoins;
}

int32_t VPGame::InsertCredits(int32_t n) {
  if (n <= 0 || IsFull()) return 0;
  int64_t k = n;
  if ((int64_t{credits_} + n) * coinValue_ >= kMachineMaxDollars) k = kMachineMaxDollars / coinValue_ - credits_;
  const int64_t dollars = wallet_.GetMoney().dollars;
  if (dollars < k * coinValue_) k = dollars > 0 ? dollars / coinValue_ : 0;
  if (k <= 0) return 0;
  credits_ += static_cast<int32_t>(k);
  wallet_.AddMoney(MoneyFromCents(-k * coinValue_ * 100));
  return static_cast<int32_t>(k);
}

int32_t VPGame::CashOut() {
  const int32_t moved = credits_;
  if (moved > 0) wallet_.AddMoney(MoneyFromCents(int64_t{moved} * coinValue_ * 100));
  credits_ = 0;
  return moved;
}

bool VPGame::Deal() {
  if (!CanDeal()) return false;
  hand_.Clear();
  deck_.Shuffle();
  held_.fill(false);
  for (int32_t p = 0; p < kHandSize; ++p) {
    screen_[static_cast<size_t>(p)] = deck_.Deal();
    hand_.AddSorted(screen_[static_cast<size_t>(p)], p);
  }
  phase_ = Phase::kHolding;
  advisor_.Advise(type_, hand_);
  return true;
}

int32_t VPGame::DealDemonstration() {
  if (phase_ != Phase::kBetting) return -1;
  hand_.Clear();
  deck_.Shuffle();
  held_.fill(false);
  for (int32_t p = 0; p < kHandSize; ++p) {
    screen_[static_cast<size_t>(p)] = deck_.Deal();
    hand_.AddSorted(screen_[static_cast<size_t>(p)], p);
  }
  return advisor_.Evaluate(type_, hand_);
}

bool VPGame::ToggleHold(int32_t position) {
  if (phase_ != Phase::kHolding || position < 0 || position >= kHandSize) return false;
  held_[static_cast<size_t>(position)] = !held_[static_cast<size_t>(position)];
  return true;
}

void VPGame::SetHeld(int32_t position, bool held) {
  if (phase_ == Phase::kHolding && position >= 0 && position < kHandSize) held_[static_cast<size_t>(position)] = held;
}

uint32_t VPGame::AdvisedPositions() const {
  uint32_t mask = 0;
  const uint32_t handMask = advisor_.HeldHandMask();
  for (int32_t i = 0; i < hand_.Count(); ++i) {
    if ((handMask >> i) & 1U) mask |= 1U << hand_.PositionAt(i);
  }
  return mask;
}

void VPGame::HoldAdvised() {
  if (phase_ != Phase::kHolding) return;
  const uint32_t mask = AdvisedPositions();
  for (int32_t p = 0; p < kHandSize; ++p) held_[static_cast<size_t>(p)] = ((mask >> p) & 1U) != 0;
}

bool VPGame::HoldsMatchAdvice() const {
  const uint32_t mask = AdvisedPositions();
  for (int32_t p = 0; p < kHandSize; ++p) {
    if (held_[static_cast<size_t>(p)] != (((mask >> p) & 1U) != 0)) return false;
  }
  return true;
}

HandResult VPGame::Draw() {
  HandResult result;
  if (phase_ != Phase::kHolding) return result;
  for (int32_t p = 0; p < kHandSize; ++p) {
    if (held_[static_cast<size_t>(p)]) continue;
    hand_.RemovePosition(p);
    screen_[static_cast<size_t>(p)] = deck_.Deal();
    hand_.AddSorted(screen_[static_cast<size_t>(p)], p);
  }
  held_.fill(false);
  phase_ = Phase::kDrawn;
  result.row = advisor_.Evaluate(type_, hand_);
  result.coins = coinsBet_;
  result.win = PayoutCredits(type_, result.row, coinsBet_);
  phase_ = Phase::kBetting;
  credits_ += result.win;
  coinsBet_ = 0;
  if (int64_t{credits_} * coinValue_ > kMachineMaxDollars) {
    CashOut();
    result.cashedOut = true;
  }
  return result;
}

HandResult VPGame::SettleBeforeLeaving() {
  HandResult result;
  if (phase_ == Phase::kHolding) result = Draw();
  // Coins bet on a hand not yet dealt go back with the credits.
  credits_ += coinsBet_;
  coinsBet_ = 0;
  CashOut();
  return result;
}

Money VPGame::AmountOnTable() const {
  return MoneyFromCents((int64_t{credits_} + coinsBet_) * coinValue_ * 100);
}

}  // namespace videopoker
