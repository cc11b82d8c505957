#pragma once
// Play money: whole dollars and cents kept apart; sums and differences are
// taken on the 64-bit total of cents and split back with truncation toward
// zero, so the cents carry the sign ({-1, -25} is -$1.25, {0, -25} is -$0.25).

#include <cstdint>
#include <string>

struct Money {
  int32_t dollars = 0;
  int32_t cents = 0;
};

/// The most one bet wins, in dollars: every table cuts a payout here.
inline constexpr int32_t kMaxWinDollars = 1000000000;

/// The most a seat's bank holds offline, and in internet mode, in dollars.
inline constexpr int32_t kOfflineBankCap = 1000000000;
inline constexpr int32_t kOnlineBankCap = 2000000000;

/// Stores what it is given, without normalising.
constexpr Money MakeMoney(int32_t dollars, int32_t cents) { return Money{dollars, cents}; }

/// The value in cents: dollars x 100 + cents, in 64 bits.
constexpr int64_t MoneyToCents(Money m) { return int64_t{m.dollars} * 100 + m.cents; }

/// The normal form of a total of cents. Totals beyond the 32-bit dollar range
/// are clamped to it (no bank or bet comes near; a wrapped sign would turn a
/// fortune into a debt).
constexpr Money MoneyFromCents(int64_t total) {
  int64_t dollars = total / 100;
  int64_t cents = total % 100;
  if (dollars > INT32_MAX) return Money{INT32_MAX, 99};
  if (dollars < INT32_MIN) return Money{INT32_MIN, -99};
  return Money{static_cast<int32_t>(dollars), static_cast<int32_t>(cents)};
}

constexpr Money MoneyAdd(Money a, Money b) { return MoneyFromCents(MoneyToCents(a) + MoneyToCents(b)); }
constexpr Money MoneySubtract(Money a, Money b) { return MoneyFromCents(MoneyToCents(a) - MoneyToCents(b)); }

/// out = a + b (out may be a or b).
inline void SumMoney(const Money* a, const Money* b, Money* out) { *out = MoneyAdd(*a, *b); }

/// 1 when a < b comparing the fields (dollars, then cents); both operands are
/// expected in normal form.
constexpr int32_t MoneyLess(Money a, Money b) {
  return (a.dollars < b.dollars || (a.dollars == b.dollars && a.cents < b.cents)) ? 1 : 0;
}

constexpr bool operator==(Money a, Money b) { return MoneyToCents(a) == MoneyToCents(b); }

/// Appends the amount to the text already in `buffer` (at most 17 characters
/// plus the terminator; the caller leaves room) and returns the number of
/// digits written: "0.00" for zero, a "-" when `withSign` and negative,
/// thousands separated by ",", and ".%.2d" cents when `withCents`.
int32_t AppendMoneyText(char* buffer, const Money* amount, bool withSign, bool withCents);

/// The amount as the casino shows it to the player, the one written form of
/// money on every screen: "$1,234.50", "$0.50", "-$651.00"; without cents
/// "$1,234" and "-$651" (the cents dropped).
std::string MoneyText(const Money& amount, bool withCents = true);
