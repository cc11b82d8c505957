#include "games/dovur/rules/DovurMachine.h"

#include <cstdio>

#include "platform/system/Debug.h"

namespace dovur {
namespace {

/// The first index whose running sum of chance x 100,000 passes r, -1 none.
int32_t FirstUnder(const double* chances, int32_t count, int32_t r) {
  double sum = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    sum += chances[i] * 100000.0;
    if (r < sum) return i;
  }
  return -1;
}

/// The smallest k in 0..9 with (from + k) mod 10 = to.
int32_t StepsUp(int32_t from, int32_t to) {
  for (int32_t k = 0; k < kDialPositions; ++k) {
    if ((from + k) % kDialPositions == to) return k;
  }
  return 0;
}

}  // namespace

int32_t OutcomeOfDraw(int32_t r) { return FirstUnder(kOutcomeChance, kSymbolCount, r); }

int32_t MultiplierOfDraw(int32_t r) { return FirstUnder(kMultiplierChance, kMultiplierCount, r); }

int32_t PayOf(int32_t symbol, int32_t coins) {
  if (symbol < 0 || symbol >= kSymbolCount || coins < 1 || coins > kMaxCoins) return 0;
  return kPayTable[symbol][coins - 1];
}

Reels PickLosingReels(Random& random) {
  Reels reels;
  reels.symbol[0] = static_cast<int32_t>(random.Range(kSymbolCount));
  reels.symbol[1] = static_cast<int32_t>(random.Range(kSymbolCount));
  if (reels.symbol[0] == reels.symbol[1]) {
    int32_t third = static_cast<int32_t>(random.Range(kSymbolCount - 1));
    if (third >= reels.symbol[0]) ++third;
    reels.symbol[2] = third;
  } else {
    reels.symbol[2] = static_cast<int32_t>(random.Range(kSymbolCount));
  }
  return reels;
}

Reels PickOutcome(Random& random) {
  const int32_t outcome = OutcomeOfDraw(static_cast<int32_t>(random.Range(kOutcomeDraws)));
  if (outcome < 0) return PickLosingReels(random);
  Reels reels;
  for (int32_t& s : reels.symbol) s = outcome;
  return reels;
}

DialStops PickDialStops(int32_t currentCel, int32_t multiplierIndex, Random& random) {
  static constexpr int32_t kX2[] = {1, 3, 5, 8}, kX3[] = {4, 6, 9}, kX5[] = {2, 7};
  DialStops d;
  switch (multiplierIndex) {
    case 0: d.third = kX2[random.Range(4)]; break;
    case 1: d.third = kX3[random.Range(3)]; break;
    case 2: d.third = kX5[random.Range(2)]; break;
    default: d.third = 0; break;
  }
  if (currentCel < 0 || currentCel >= kDialPositions) currentCel = 0;
  const int32_t a = static_cast<int32_t>(random.Range(6)) + 1;
  d.first = (currentCel + a) % kDialPositions;
  const int32_t b = static_cast<int32_t>(random.Range(6)) + 4;
  int32_t second = (d.first + b) % kDialPositions;
  switch (StepsUp(d.third, second)) {
    case 0: second += b < 6 ? 4 : -1; break;
    case 1: second += b < 7 ? 3 : -2; break;
    case 2: second += b < 8 ? 2 : -3; break;
    case 3: second += b == 9 ? -4 : 1; break;
    default: break;
  }
  if (second < 0) second += kDialPositions;
  if (second > kDialPositions - 1) second -= kDialPositions;
  d.second = second;
  DebugPrint("Picking bonus, cel1: %hd, cel2: %hd, cel3: %hd\n", static_cast<short>(d.first),
             static_cast<short>(d.second), static_cast<short>(d.third));
  return d;
}

Machine::Machine(Wallet& bank, int32_t denomination)
    : bank_(bank), denomination_(ValidDenomination(denomination) ? denomination : kDefaultDenomination) {}

Money Machine::MoneyInMachine() const {
  return MoneyAdd(CreditsToMoneyCapped(denomination_, credits_), CreditsToMoney(denomination_, bet_));
}

bool Machine::OutOfMoney() const {
  return !CanBuyOneCredit(denomination_, bank_.GetMoney()) && credits_ == 0 && bet_ == 0;
}

int32_t Machine::BuyCredits(int32_t n) {
  const Purchase p = PlanCappedPurchase(denomination_, n, credits_, bank_.GetMoney(), kMaxCredits);
  if (p.credits <= 0) return 0;
  bank_.AddMoney(MoneySubtract(Money{}, p.cost));
  credits_ += p.credits;
  return p.credits;
}

int32_t Machine::BetFromBank(int32_t coins) {
  Money cost = CreditsToMoneyCapped(denomination_, coins);
  const Money bank = bank_.GetMoney();
  if (MoneyLess(bank, cost)) {
    coins = MoneyToCreditsCapped(denomination_, bank.dollars, bank.cents, kMaxCredits);
    cost = CreditsToMoneyCapped(denomination_, coins);
  }
  if (coins > kMaxCoins - bet_) coins = kMaxCoins - bet_;
  if (coins <= 0) return 0;
  cost = CreditsToMoneyCapped(denomination_, coins);
  bet_ += coins;
  bank_.AddMoney(MoneySubtract(Money{}, cost));
  return coins;
}

bool Machine::BetOne() {
  if (pending_ || bet_ >= kMaxCoins) return false;
  if (credits_ == 0) return BetFromBank(1) > 0;
  ++bet_;
  --credits_;
  return true;
}

bool Machine::BetMax() {
  if (pending_ || bet_ >= kMaxCoins) return false;
  const int32_t need = kMaxCoins - bet_;
  if (credits_ == 0) return BetFromBank(need) > 0;
  const int32_t take = credits_ > need ? need : credits_;
  bet_ += take;
  credits_ -= take;
  return true;
}

bool Machine::Spin(Random& random) {
  if (pending_ || bet_ <= 0) return false;
  return Spin(PickOutcome(random));
}

bool Machine::Spin(const Reels& decided) {
  if (pending_ || bet_ <= 0) return false;
  win_ = 0;
  result_ = decided;
  pending_ = true;
  return true;
}

Settlement Machine::Settle(Random& random) {
  Settlement s;
  if (!pending_) return s;
  pending_ = false;
  s.settled = true;
  s.reels = result_;
  s.coins = bet_;
  const bool armed = multiplierIndex_ >= 0;
  const int32_t armedIndex = multiplierIndex_;
  bet_ = 0;
  multiplierIndex_ = -1;
  if (!result_.ThreeAlike()) {
    win_ = 0;
    return s;
  }
  s.symbol = result_.symbol[0];
  if (s.symbol == kBonusSymbol) {
    s.bonus = true;
    multiplierIndex_ = MultiplierOfDraw(static_cast<int32_t>(random.Range(kOutcomeDraws)));
    return s;
  }
  int32_t pay = PayOf(s.symbol, s.coins);
  if (armed) {
    pay *= kMultiplier[armedIndex];
    s.multiplied = true;
    s.usedMultiplier = armedIndex;
  }
  s.pay = pay;
  win_ = pay > kMaxWin ? kMaxWin : pay;
  if (pay > 0) {
    credits_ += pay;
    if (credits_ > kMaxCredits) {
      s.cashedOut = true;
      s.cashOutWorth = CashOutAll();
    }
  }
  return s;
}

Money Machine::CashOutAll() {
  const Money worth = CashOutWorth(denomination_, credits_, bet_);
  credits_ = 0;
  bet_ = 0;
  win_ = 0;
  bank_.AddMoney(worth);
  return worth;
}

Money Machine::CashOut() {
  if (pending_) return Money{};
  return CashOutAll();
}

Money Machine::SettleBeforeLeaving(Random& random, Settlement* settled) {
  const Settlement s = Settle(random);
  if (settled != nullptr) *settled = s;
  // Two additions, the credits first: the bank caps each at its limit.
  const Money credits = CreditsToMoneyCapped(denomination_, credits_);
  const Money coins = CreditsToMoney(denomination_, bet_);
  bank_.AddMoney(credits);
  bank_.AddMoney(coins);
  ResetMeters();
  return MoneyAdd(credits, coins);
}

void Machine::ResetMeters() {
  credits_ = 0;
  bet_ = 0;
  win_ = 0;
}

}  // namespace dovur
