#pragma once
// Credits of a coin machine, shared by every machine on the floor: the eleven
// coin sizes (denominations), credits to money and back, what a bank can buy,
// the out-of-money test, and the two purchase rules (the slot machines refuse a
// purchase past their limits; the special machines cut it down to what the
// bank pays and the machine holds). Money moves through a Wallet elsewhere;
// these are the sums.

#include <cstdint>

#include "casino/money/Money.h"

inline constexpr int32_t kDenominationCount = 11;  // 5 cents .. $1000
/// Money worth of credits is capped here on the special machines (as is a bank).
inline constexpr int32_t kMachineMoneyCapDollars = 1000000000;
/// The most money the video poker and slot machines hold in credits.
inline constexpr int32_t kMachineMaxDollars = 100000000;

inline constexpr bool ValidDenomination(int32_t d) { return d >= 0 && d < kDenominationCount; }
/// A coin's dollars (0 for the cent coins and unknown denominations) and cents.
int32_t DollarsPerCredit(int32_t denomination);
int32_t CentsPerCredit(int32_t denomination);

/// Whole credits worth at most that money; 0 for an unknown denomination.
int32_t MoneyToCredits(int32_t denomination, int32_t dollars, int32_t cents);
/// The exact worth of the credits.
Money CreditsToMoney(int32_t denomination, int32_t credits);
/// Credits the money can buy, INT32_MAX when the count would not fit.
int32_t AffordableCredits(int32_t denomination, Money bank);
/// Whether the money buys one credit (the out-of-money test of a machine room).
bool CanBuyOneCredit(int32_t denomination, Money bank);

/// The special machines' conversions. Money to credits: for the coins up to $1
/// a bank of `limit + 1` coins' worth or more reads as `limit`; from $5 on the
/// count is not capped (callers cap). Credits to money: from $5 on the worth
/// is capped at $1,000,000,000.
int32_t MoneyToCreditsCapped(int32_t denomination, int32_t dollars, int32_t cents, int32_t limit);
Money CreditsToMoneyCapped(int32_t denomination, int32_t credits);

enum class BuyResult { kBought, kNothing, kTooManyCredits, kMachineFull };

struct Purchase {
  BuyResult result = BuyResult::kNothing;
  int32_t credits = 0;  // credits to add to the machine
  Money cost;           // to take from the bank
};

/// The slot machines' rule: `wanted` credits are cut to what the bank pays; a
/// machine holding `held` refuses ("Too Many Credits") when held plus the
/// purchase passes `maxCredits`, and ("Machine Full") when the money in it is
/// `maxDollars` or more; otherwise the purchase is cut so the money in it stays
/// at most `maxDollars`.
Purchase PlanRefusingPurchase(int32_t denomination, int32_t wanted, int32_t held, Money bank,
                              int32_t maxCredits, int32_t maxDollars);

/// The special machines' rule: a bank below the cost (MoneyLess) buys what it
/// covers, and held plus the purchase stops at `limit`. Never refuses.
Purchase PlanCappedPurchase(int32_t denomination, int32_t wanted, int32_t held, Money bank, int32_t limit);

/// The money back at cash-out for `credits` and `coinsBet` (the credits'
/// worth capped, the coins' worth as it is).
Money CashOutWorth(int32_t denomination, int32_t credits, int32_t coinsBet);
