/*
 * Converts between coin counts and money with table lookups and integer division, and plans
 * purchases without moving any money. Coins 0 to 2 are counted per dollar, the others in whole
 * dollars, and the conversions branch on that. Both planners cut the request to the bank first,
 * then to the machine's room, and fill in a cost only for a purchase that goes through.
 */
#include "casino/money/MachineCredits.h"

#include <climits>

namespace {

constexpr int32_t kDollars[kDenominationCount] = {0, 0, 0, 1, 5, 10, 25, 50, 100, 500, 1000};
constexpr int32_t kCents[kDenominationCount] = {5, 10, 25, 0, 0, 0, 0, 0, 0, 0, 0};

bool CentCoin(int32_t d) { return d >= 0 && d <= 2; }

}  // namespace

int32_t DollarsPerCredit(int32_t d) { return ValidDenomination(d) ? kDollars[d] : 0; }
int32_t CentsPerCredit(int32_t d) { return ValidDenomination(d) ? kCents[d] : 0; }

int32_t MoneyToCredits(int32_t d, int32_t dollars, int32_t cents) {
  if (!ValidDenomination(d)) return 0;
  if (CentCoin(d)) {
    const int32_t perDollar = 100 / kCents[d];
    return perDollar * dollars + cents / kCents[d];
  }
  return dollars / kDollars[d];
}

Money CreditsToMoney(int32_t d, int32_t n) {
  if (!ValidDenomination(d)) return {};
  if (CentCoin(d)) {
    const int32_t perDollar = 100 / kCents[d];
    // 47 credits of 5 cents give 47 / 20 = 2 dollars and 7 * 5 = 35 cents.
    return MakeMoney(n / perDollar, (n % perDollar) * kCents[d]);
  }
  return MoneyFromCents(int64_t{n} * kDollars[d] * 100);
}

int32_t AffordableCredits(int32_t d, Money bank) {
  // From these banks on, the count is at or near the 32-bit limit: 107374182 dollars at 20 coins
  // each is 2147483640, and 99 cents would add 19 more and overflow.
  if ((d == 0 && bank.dollars >= 107374182) || (d == 1 && bank.dollars >= 214748364) ||
      (d == 2 && bank.dollars >= 536870911)) {
    return INT32_MAX;
  }
  return MoneyToCredits(d, bank.dollars, bank.cents);
}

bool CanBuyOneCredit(int32_t d, Money bank) {
  if (!ValidDenomination(d)) return false;
  if (!CentCoin(d)) return bank.dollars >= kDollars[d];
  return bank.dollars > 0 || bank.cents >= kCents[d];
}

int32_t MoneyToCreditsCapped(int32_t d, int32_t dollars, int32_t cents, int32_t limit) {
  if (!ValidDenomination(d)) return 0;
  if (d <= 3) {
    const int32_t perDollar = CentCoin(d) ? 100 / kCents[d] : 1;
    // With a limit of 999999999 and 5-cent coins, 50000000 dollars reads as the limit; 49999999
    // dollars and 99 cents still gives exactly 999999999 below.
    if (dollars >= (int64_t{limit} + 1) / perDollar) return limit;
    return dollars * perDollar + (CentCoin(d) ? cents / kCents[d] : 0);
  }
  return dollars / kDollars[d];
}

Money CreditsToMoneyCapped(int32_t d, int32_t n) {
  if (!ValidDenomination(d)) return {};
  if (d >= 4 && int64_t{n} >= kMachineMoneyCapDollars / kDollars[d]) return MakeMoney(kMachineMoneyCapDollars, 0);
  return CreditsToMoney(d, n);
}

Purchase PlanRefusingPurchase(int32_t d, int32_t n, int32_t held, Money bank, int32_t maxCredits,
                              int32_t maxDollars) {
  Purchase p;
  if (n <= 0) return p;
  const Money inside = CreditsToMoney(d, held);
  const int32_t affordable = AffordableCredits(d, bank);
  if (affordable < n) n = affordable;
  if (int64_t{held} + n > maxCredits) {
    p.result = BuyResult::kTooManyCredits;
    return p;
  }
  if (inside.dollars >= maxDollars) {
    p.result = BuyResult::kMachineFull;
    return p;
  }
  int32_t m = n;
  const Money asked = CreditsToMoney(d, n);
  if (int64_t{inside.dollars} + asked.dollars + (inside.cents + asked.cents) / 100 >= maxDollars) {
    // Cents inside borrow a dollar from the room left: $99.75 in quarters under a $100 limit
    // leaves 0 dollars and 25 cents, one credit. Room for less than a coin gives 0 and ends as
    // kNothing.
    m = inside.cents == 0 ? MoneyToCredits(d, maxDollars - inside.dollars, 0)
                          : MoneyToCredits(d, maxDollars - inside.dollars - 1, 100 - inside.cents);
    if (m > n) m = n;
  }
  if (m <= 0) return p;
  p.result = BuyResult::kBought;
  p.credits = m;
  p.cost = CreditsToMoney(d, m);
  return p;
}

Purchase PlanCappedPurchase(int32_t d, int32_t n, int32_t held, Money bank, int32_t limit) {
  Purchase p;
  if (n <= 0 || !ValidDenomination(d)) return p;
  if (MoneyLess(bank, CreditsToMoneyCapped(d, n))) n = MoneyToCreditsCapped(d, bank.dollars, bank.cents, limit);
  // Holding 990 of 1000, a request for 50 becomes 10. The cost is worked out after this cut, so it
  // matches the final count.
  if (int64_t{held} + n > limit) n = limit - held;
  if (n <= 0) return p;
  p.result = BuyResult::kBought;
  p.credits = n;
  p.cost = CreditsToMoneyCapped(d, n);
  return p;
}

Money CashOutWorth(int32_t d, int32_t credits, int32_t coinsBet) {
  return MoneyAdd(CreditsToMoneyCapped(d, credits), CreditsToMoney(d, coinsBet));
}
