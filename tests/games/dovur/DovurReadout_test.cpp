#include <gtest/gtest.h>

#include <vector>

#include "games/dovur/DovurParts.h"

namespace {

std::vector<int32_t> Cels(int32_t value, double turned, int32_t digits) {
  std::vector<int32_t> cels(static_cast<size_t>(digits));
  ReadoutCels(value, turned, digits, cels.data());
  return cels;
}

TEST(DovurReadout, DigitsShowTheValueWithoutLeadingZeros) {
  EXPECT_EQ(Cels(0, 0, 6), (std::vector<int32_t>{0, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Cels(407, 0, 6), (std::vector<int32_t>{7, 0, 4, -1, -1, -1}));
  EXPECT_EQ(Cels(999999, 0, 6), (std::vector<int32_t>{9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(Cels(3, 0, 1), (std::vector<int32_t>{3}));
  // Half way from 407 to 408 the ones wheel shows its roll; from 409 to 410
  // the roll carries into the tens; from 99 to 100 it lights the hundreds.
  EXPECT_EQ(Cels(407, 0.6, 6), (std::vector<int32_t>{17, 0, 4, -1, -1, -1}));
  EXPECT_EQ(Cels(407, 0.3, 6), (std::vector<int32_t>{7, 0, 4, -1, -1, -1}));
  EXPECT_EQ(Cels(409, 0.5, 6), (std::vector<int32_t>{19, 10, 4, -1, -1, -1}));
  EXPECT_EQ(Cels(99, 0.5, 5), (std::vector<int32_t>{19, 19, 10, -1, -1}));
}

TEST(DovurReadout, RollingCountReachesItsTargetOnTheMillisecondClock) {
  RollingCount count;
  count.Jump(5);
  EXPECT_EQ(count.ShownAt(0), 5);
  count.RollTo(105, 1000);  // 100 steps: the longest roll, 1.2 s
  EXPECT_EQ(count.ShownAt(1000), 5);
  int32_t last = 5;
  for (uint64_t ms = 1000; ms <= 2200; ms += 17) {
    double turned = 0;
    const int32_t shown = count.ShownAt(ms, &turned);
    EXPECT_GE(shown, last);
    EXPECT_GE(turned, 0.0);
    EXPECT_LT(turned, 1.0);
    last = shown;
  }
  EXPECT_EQ(count.ShownAt(2200), 105);
  EXPECT_FALSE(count.Rolling(2200));
  // A small change ticks over in 40 ms a step; a new target mid-roll starts
  // from what is shown.
  count.RollTo(102, 3000);
  EXPECT_TRUE(count.Rolling(3050));
  EXPECT_EQ(count.ShownAt(3120), 102);
  count.RollTo(0, 4000);
  EXPECT_EQ(count.ShownAt(4600), 51);  // half of the 1.2 s down
  count.RollTo(60, 4600);
  EXPECT_EQ(count.ShownAt(4600), 51);
  EXPECT_EQ(count.ShownAt(4600 + 9 * 40), 60);
}

TEST(DovurReadout, ValuesAreClampedToTheDigits) {
  DovurNumbersReadout none(0);
  EXPECT_EQ(none.Digits(), 1);
  DovurNumbersReadout five(5);
  five.Init();
  five.SetValue(123456);
  EXPECT_EQ(five.Value(), 99999);
  five.SetValue(-5);
  EXPECT_EQ(five.Value(), 0);
}

}  // namespace
