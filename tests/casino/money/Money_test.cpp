/*
 * Checks money sums, comparison and the two text forms. A negative amount carries its sign in both
 * dollars and cents, so an amount between -$1 and $0 shows it in the cents alone, and the sums,
 * the comparison and the texts are each tried on such a value.
 */
#include "casino/money/Money.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SumCase {
  const char* name;
  Money a, b;
  bool subtract;
  Money expected;
};

TEST(Money, SumsAndDifferencesAreNormalFormWithSignedCents) {
  const SumCase cases[] = {
      {"cents carry", {0, 75}, {0, 50}, false, {1, 25}},
      {"unnormalised operand", {20, 100}, {0, 0}, false, {21, 0}},
      {"negative below a dollar", {1, 0}, {1, 25}, true, {0, -25}},
      {"negative above a dollar", {1, 25}, {2, 50}, true, {-1, -25}},
      {"mixed signs", {-3, -10}, {5, 5}, false, {1, 95}},
      {"beyond 32 bits clamps", {2000000000, 0}, {2000000000, 0}, false, {INT32_MAX, 99}},
  };
  for (const auto& c : cases) {
    // The fields are compared one by one, so an equal sum in another form fails: $20 and 100 cents
    // must come back as {21, 0}.
    const Money got = c.subtract ? MoneySubtract(c.a, c.b) : MoneyAdd(c.a, c.b);
    EXPECT_EQ(got.dollars, c.expected.dollars) << c.name;
    EXPECT_EQ(got.cents, c.expected.cents) << c.name;
  }
  // Both amounts have zero dollars, so only the cents can decide the order.
  EXPECT_EQ(MoneyLess({0, -25}, {0, 0}), 1);
  EXPECT_EQ(MoneyLess({1, 0}, {0, 99}), 0);
}

// `digits` counts figures only, without sign, commas or point: "1,234,567.05" has 9. Zero reads
// "0.00" even when no cents are asked for.
struct TextCase {
  Money amount;
  bool withSign, withCents;
  const char* text;
  int32_t digits;
};

TEST(Money, TextFormMatchesTheCasinoStyle) {
  const TextCase cases[] = {
      {{1234567, 5}, false, true, "1,234,567.05", 9},
      {{0, 25}, false, true, ".25", 2},
      {{2000000000, 0}, false, false, "2,000,000,000", 10},
      {{0, 0}, false, false, "0.00", 3},
      {{-1, -25}, true, true, "-1.25", 3},
      {{0, -25}, true, true, "-.25", 2},
      {{-5000, 0}, false, false, "5,000", 4},
      {{-2000000000, -99}, true, true, "-2,000,000,000.99", 12},
  };
  for (const auto& c : cases) {
    // The text is appended, so the "$" already there must survive. The longest case takes 19 bytes
    // with its terminator.
    char buffer[32] = "$";
    EXPECT_EQ(AppendMoneyText(buffer, &c.amount, c.withSign, c.withCents), c.digits) << c.text;
    EXPECT_EQ(std::string(buffer), std::string("$") + c.text);
  }
}

// The one form of money the player reads: sign, dollar sign, groups, cents.
TEST(Money, MoneyTextPutsTheSignBeforeTheDollarSign) {
  struct Case {
    Money amount;
    bool withCents;
    const char* text;
  } const cases[] = {
      {{1234, 50}, true, "$1,234.50"},   {{-651, 0}, true, "-$651.00"},  {{0, 50}, true, "$0.50"},
      {{0, -50}, true, "-$0.50"},        {{0, 0}, true, "$0.00"},        {{0, 0}, false, "$0"},
      {{-5000, 0}, false, "-$5,000"},    {{0, -50}, false, "$0"},        {{-2000000000, -99}, true, "-$2,000,000,000.99"},
  };
  // Without cents the amount is cut toward zero, and -$0.50 becomes "$0" with no sign left over.
  for (const Case& c : cases) EXPECT_EQ(MoneyText(c.amount, c.withCents), c.text) << c.text;
}

}  // namespace
