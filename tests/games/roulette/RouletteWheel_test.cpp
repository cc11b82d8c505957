/*
 * Checks the wheel's pocket order and colours, the mapping between start positions and pockets,
 * the spin's step counting, the croupier's call numbers and the list of past results. A start
 * position selects a pocket, and the same start sets the ball's first position, which advances one
 * place per step and wraps. Most tests use fixed inputs. The spread of drawn starts is tested
 * statistically with a seeded generator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/roulette/RouletteSounds.h"
#include "games/roulette/rules/RouletteWheel.h"
#include "platform/system/Random.h"

namespace roulette {
namespace {

// The American wheel read clockwise from 0 (37 for 00).
constexpr int32_t kAmericanWheel[kPocketCount] = {0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                                  15, 3,  24, 36, 13, 1,  37, 27, 10, 25, 29, 12, 8,
                                                  19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};

class SeededTest : public ::testing::Test {
 protected:
  void SetUp() override {
    random_.Seed(12345);
    SetApplicationRandom(&random_);
  }
  // The application holds a pointer to this fixture's generator, so it is cleared before the
  // fixture is destroyed.
  void TearDown() override { SetApplicationRandom(nullptr); }
  Random random_;
};

TEST(RouletteWheelTest, OrderIsTheAmericanWheelReadTheOtherWay) {
  const int32_t zeroAt = WheelPositionOf(0);
  ASSERT_GE(zeroAt, 0);
  for (int32_t i = 0; i < kPocketCount; ++i) {
    // Stepping backwards through kWheelOrder must match the clockwise list. Adding kPocketCount
    // keeps the index from going negative: with 0 at index 0, slot 1 reads index 37, which must
    // hold 28.
    EXPECT_EQ(kWheelOrder[(zeroAt - i + kPocketCount) % kPocketCount], kAmericanWheel[i]) << "clockwise slot " << i;
  }
}

TEST(RouletteWheelTest, ColoursAlternateAndTheZerosFaceEachOther) {
  // With 38 pockets, facing each other means 19 places apart.
  EXPECT_EQ((WheelPositionOf(0) - WheelPositionOf(kDoubleZero) + kPocketCount) % kPocketCount, kPocketCount / 2);
  for (int32_t i = 0; i < kPocketCount; ++i) {
    const int32_t a = kWheelOrder[i];
    const int32_t b = kWheelOrder[(i + 1) % kPocketCount];
    // The zeros are neither red nor black, so pairs that include one are left out of the
    // alternation.
    if (a == kZero || a == kDoubleZero || b == kZero || b == kDoubleZero) continue;
    EXPECT_NE(IsRed(a), IsRed(b)) << a << " beside " << b;
  }
  // Beside each zero stand a black and ... : 0 between 2 and 28, 00 between 1 and 27.
  EXPECT_TRUE(IsBlack(28) && IsBlack(2) && IsRed(1) && IsRed(27));
}

TEST(RouletteWheelTest, EveryValidStartSelectsItsPocketAndBack) {
  int32_t seen[kPocketCount] = {};
  // The range runs three past both ends so that -3, a multiple of 3, is still refused for being
  // out of range, while 1 and 2 are refused for not being multiples.
  for (int32_t start = -3; start <= kLastWheelStart + 3; ++start) {
    const int32_t pocket = PocketForWheelStart(start);
    if (start < 0 || start > kLastWheelStart || start % 3 != 0) {
      EXPECT_EQ(pocket, -1) << start;
      continue;
    }
    ASSERT_TRUE(IsValidPocket(pocket));
    ++seen[pocket];
    EXPECT_EQ(WheelStartForPocket(pocket), start);
  }
  // A count of one everywhere shows that no two starts share a pocket and none is left out.
  for (int32_t count : seen) EXPECT_EQ(count, 1);
  EXPECT_EQ(WheelStartForPocket(38), -1);
}

TEST_F(SeededTest, DrawnStartsAreEvenlySpreadOverThe38Pockets) {
  constexpr int32_t kDraws = 380000;
  int32_t counts[kPocketCount] = {};
  for (int32_t i = 0; i < kDraws; ++i) {
    const int32_t start = DrawWheelStart();
    ASSERT_EQ(start % 3, 0);
    ASSERT_TRUE(start >= 0 && start <= kLastWheelStart);
    ++counts[PocketForWheelStart(start)];
  }
  // Chi-square sum over the pockets, each expected 10000 times. A pocket drawn 10100 times adds
  // 100 * 100 / 10000 = 1.
  double chi = 0;
  const double expected = kDraws / double{kPocketCount};
  for (int32_t c : counts) chi += (c - expected) * (c - expected) / expected;
  // 37 degrees of freedom: the 99.9% point is 69.3.
  EXPECT_LT(chi, 69.3);
}

TEST(RouletteWheelTest, SpinRunsItsStepsAndTheBallWraps) {
  SpinCounters spin;
  spin.Start(111);
  EXPECT_EQ(spin.Step(), 0);
  EXPECT_EQ(spin.BallPosition(), 111);
  int32_t steps = 0;
  bool dropHeard = false;
  while (!spin.Advance()) {
    ++steps;
    if (spin.Step() == kSpinDropStep) dropHeard = true;
    ASSERT_LT(spin.BallPosition(), kBallPositions);
  }
  // The call to Advance that finishes the spin returns true and skips the loop body, so the count
  // is one short of the full number of steps.
  EXPECT_EQ(steps + 1, kSpinSteps);
  EXPECT_TRUE(dropHeard);
  EXPECT_EQ(spin.Step(), kSpinSteps);
  EXPECT_EQ(spin.BallPosition(), (111 + kSpinSteps) % kBallPositions);
  spin.Advance();
  EXPECT_EQ(spin.Step(), kSpinSteps);  // a finished spin stays finished
  SpinCounters skipped;
  skipped.Start(3);
  skipped.RunToEnd();
  EXPECT_EQ(skipped.BallPosition(), (3 + kSpinSteps) % kBallPositions);
}

TEST(RouletteWheelTest, CroupierCallsEachNumber) {
  // Numbers 1 to 36 are spaced two groups apart from 50000, so 17 gives 50000 + 2 * 16 = 50032.
  // Both zeros share group 50072 and are told apart by the line.
  struct Case {
    int32_t pocket, group, line;
  } const cases[] = {{0, 50072, 0}, {37, 50072, 1}, {1, 50000, -1}, {36, 50070, -1}, {17, 50032, -1}};
  for (const Case& c : cases) {
    const DealerCall call = DealerCallFor(c.pocket);
    EXPECT_EQ(call.group, c.group) << c.pocket;
    EXPECT_EQ(call.line, c.line) << c.pocket;
  }
}

TEST(RouletteWheelTest, HistoryKeepsTheLast26NewestFirst) {
  SpinHistory history;
  EXPECT_EQ(history.Count(), 0);
  // One push more than the 26 entries held: 0 to 26 go in, leaving 26 at the front and 1 at the
  // back.
  for (int32_t i = 0; i < 27; ++i) EXPECT_TRUE(history.Push(i % kPocketCount));
  EXPECT_EQ(history.Count(), SpinHistory::kEntries);
  EXPECT_EQ(history.At(0), 26);
  EXPECT_EQ(history.At(25), 1);  // the first number (0) fell off
  EXPECT_EQ(history.At(26), -1);
  EXPECT_EQ(history.At(-1), -1);
  // A refused pocket must leave the list as it was, so 26 is still the newest afterwards.
  EXPECT_FALSE(history.Push(38));
  EXPECT_FALSE(history.Push(-1));
  EXPECT_EQ(history.At(0), 26);
  EXPECT_TRUE(history.Push(37));
  EXPECT_EQ(history.At(0), 37);
  // Entries set from a received table state are range-checked.
  EXPECT_FALSE(history.Set(26, 5));
  EXPECT_FALSE(history.Set(0, 40));
  // Unlike Push, Set accepts -1. It empties that entry, and Count drops from 26 to 25.
  EXPECT_TRUE(history.Set(3, -1));
  EXPECT_EQ(history.Count(), SpinHistory::kEntries - 1);
}

}  // namespace
}  // namespace roulette
