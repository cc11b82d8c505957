/*
 * Runs one machine through betting, holding and back to betting, with phase_ deciding which calls
 * take effect. Deal fills screen_ by position and hand_ in sorted order from a fresh shuffle; the
 * hold calls change held_, and Draw replaces the rest from the same deck, pays and returns to
 * betting. Credits, coins bet and bank live in the MachineMeters base, which this class drives
 * through its setters.
 */
#include "games/videopoker/rules/VPGame.h"

#include "games/videopoker/rules/VPMachineTypes.h"

namespace videopoker {

namespace {

/// The casino's denomination of a whole-dollar coin, $1 for any other value.
int32_t DenominationOf(int32_t coinValue) {
  // Denominations with a cents part are passed over, so only whole-dollar coins can match.
  for (int32_t d = 0; d < kDenominationCount; ++d) {
    if (CentsPerCredit(d) == 0 && DollarsPerCredit(d) == coinValue) return d;
  }
  return 3;
}

}  // namespace

// The base is built before the members, so the denomination is worked out from the argument again
// instead of from coinValue_. type_ is declared before deck_, which needs it to choose the joker.
VPGame::VPGame(int32_t machineType, int32_t coinValue, Wallet& wallet, uint32_t seed)
    : MachineMeters(wallet, DenominationOf(coinValue), kMaxCoins, MachineMeters::kMaxCredits,
                    kMachineMaxDollars / DollarsPerCredit(DenominationOf(coinValue))),
      type_(IsValidType(machineType) ? machineType : 0),
      coinValue_(DollarsPerCredit(DenominationOf(coinValue))),
      deck_(MachineTypeOf(type_).joker, seed) {
  deck_.Shuffle();
}

// Only the bank's whole dollars count; its cents cannot help to make up a coin.
bool VPGame::BankCoversCoin() const { return Bank().GetMoney().dollars >= coinValue_; }

bool VPGame::CanBet() const {
  return phase_ == Phase::kBetting && CoinsBet() < kMaxCoins && (Credits() > 0 || BankCoversCoin());
}

bool VPGame::BetOne() {
  if (!CanBet()) return false;
  MachineMeters::BetOne();
  // False can mean a refused bet as well as a coin before the fifth.
  return CoinsBet() == kMaxCoins;
}

bool VPGame::BetMax() {
  // A full bet still reports true when nothing more can be bet.
  if (!CanBet()) return CoinsBet() == kMaxCoins;
  const int32_t needed = kMaxCoins - CoinsBet();
  if (Credits() >= needed) {
    SubtractCredits(needed);
    SetBet(kMaxCoins);
    return true;
  }
  // Every credit, then whole coins from the bank.
  SetBet(CoinsBet() + Credits());
  SubtractCredits(Credits());
  BetFromBank(kMaxCoins - CoinsBet());
  return CoinsBet() == kMaxCoins;
}

Purchase VPGame::PlanPurchase(int32_t n) const {
  Purchase p;
  if (n <= 0 || IsFull()) return p;
  int64_t k = n;
  // Cuts the order first to the room left under the cap, then to what the bank can pay: with $5
  // coins and $23 in the bank, at most 4 credits. The sums are 64-bit so that a huge n cannot
  // overflow.
  if ((int64_t{Credits()} + n) * coinValue_ >= kMachineMaxDollars) k = kMachineMaxDollars / coinValue_ - Credits();
  const int64_t dollars = Bank().GetMoney().dollars;
  if (dollars < k * coinValue_) k = dollars > 0 ? dollars / coinValue_ : 0;
  if (k <= 0) return p;
  p.result = BuyResult::kBought;
  p.credits = static_cast<int32_t>(k);
  p.cost = MoneyFromCents(k * coinValue_ * 100);
  return p;
}

int32_t VPGame::CashOut() {
  const int32_t moved = Credits();
  CashOutCredits();
  return moved;
}

bool VPGame::Deal() {
  if (!CanDeal()) return false;
  hand_.Clear();
  // The only shuffle of a played hand. Draw goes on from this deck, so a replacement cannot repeat
  // a card already dealt.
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
  // Replaces the cards on the screen but leaves phase_ alone, so Draw and the hold calls stay shut
  // afterwards.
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
    // Bit i stands for the i-th card in sorted order: if that card lies at screen position 3, bit
    // 3 is set in the result.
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
    // The old card leaves the sorted hand before its replacement enters, keeping five cards with
    // one per position.
    hand_.RemovePosition(p);
    screen_[static_cast<size_t>(p)] = deck_.Deal();
    hand_.AddSorted(screen_[static_cast<size_t>(p)], p);
  }
  held_.fill(false);
  phase_ = Phase::kDrawn;
  result.row = advisor_.Evaluate(type_, hand_);
  // Coins and win are taken while the bet still stands; after SetBet(0) the payout would be worked
  // out for no coins.
  result.coins = CoinsBet();
  result.win = PayoutCredits(type_, result.row, CoinsBet());
  phase_ = Phase::kBetting;
  SetBet(0);
  // Past $100,000,000 in credits the meters cash them out.
  AddCredits(result.win);
  result.cashedOut = TakeLimitCashOut();
  return result;
}

HandResult VPGame::SettleBeforeLeaving() {
  HandResult result;
  if (phase_ == Phase::kHolding) result = Draw();
  // Coins bet on a hand not yet dealt go back with the credits, in one payment.
  const int32_t coins = CoinsBet();
  SetBet(0);
  AddCredits(coins);
  CashOutCredits();
  return result;
}

}  // namespace videopoker
