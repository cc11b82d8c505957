/*
 * Turns an amount into text for the screen. MoneyText settles the zero cases and puts the minus
 * sign ahead of the dollar sign, then has AppendMoneyText write the unsigned number into a local
 * buffer. Both take the sign from the cents when the dollars are zero.
 */
#include "casino/money/Money.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t AppendMoneyText(char* buffer, const Money* amount, bool withSign, bool withCents) {
  char* out = buffer + std::strlen(buffer);
  if (amount->dollars == 0 && amount->cents == 0) {
    std::memcpy(out, "0.00", 5);
    return 3;
  }
  const bool negative = amount->dollars < 0 || (amount->dollars == 0 && amount->cents < 0);
  if (withSign && negative) *out++ = '-';
  // Widened first, because the absolute value of INT32_MIN does not fit in 32 bits.
  int64_t rest = std::llabs(int64_t{amount->dollars});
  int32_t digits = 0;
  for (int64_t unit = 1000000000; unit >= 1; unit /= 10) {
    const int64_t digit = rest / unit;
    rest %= unit;
    // Leading zeros are skipped along with their commas, so 1234 becomes 1,234 and 0 dollars
    // writes nothing.
    if (digits == 0 && digit == 0) continue;
    // 2^31 / 10^9 is at most 2, so a digit is always 0..9 after the first.
    *out++ = static_cast<char>('0' + digit);
    ++digits;
    if (unit == 1000000000 || unit == 1000000 || unit == 1000) *out++ = ',';
  }
  if (withCents) {
    out += std::snprintf(out, 4, ".%.2d", std::abs(amount->cents) % 100);
    digits += 2;
  }
  *out = '\0';
  return digits;
}

std::string MoneyText(const Money& amount, bool withCents) {
  char digits[32] = "";
  const bool negative = amount.dollars < 0 || (amount.dollars == 0 && amount.cents < 0);
  if (amount.dollars == 0 && (amount.cents == 0 || !withCents)) return withCents ? "$0.00" : "$0";
  AppendMoneyText(digits, &amount, false, withCents);
  // Under a dollar the "0" stays before the point.
  return std::string(negative ? "-$" : "$") + (digits[0] == '.' ? "0" : "") + digits;
}
