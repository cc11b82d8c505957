#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/roulette/RouletteResources.h"
#include "games/roulette/rules/RouletteWheel.h"
#include "tests/games/roulette/RouletteArt_support.h"

namespace roulette {
namespace {

using test::DrawnPicture;

// The colour of a pixel as the felt reads it: red, green or black.
PocketColour ColourAt(const RgbaImage& image, int32_t x, int32_t y) {
  const uint8_t* p = image.At(x, y);
  if (p[0] > p[1] + 30 && p[0] > p[2] + 30) return PocketColour::kRed;
  if (p[1] > p[0] + 20 && p[1] > p[2]) return PocketColour::kGreen;
  return PocketColour::kBlack;
}

// For every start the spin can draw, the ball's last cel lies in front of the
// pocket of the selected number on the head's last cel: the colour of that
// pocket's back wall, just outside the ball, is the number's colour.
TEST(RouletteWheelArtSlowTest, TheLastFrameShowsTheBallInTheDrawnPocket) {
  const ArtPicture head = DrawnPicture(kWheelPicture);
  const ArtPicture ball = DrawnPicture(kBallPicture);
  ASSERT_EQ(head.loops[0].size(), static_cast<size_t>(kSpinSteps));
  ASSERT_EQ(ball.loops[0].size(), static_cast<size_t>(kBallPositions));
  const ArtCel& last = head.loops[0][kSpinSteps - 1];
  for (int32_t start = 0; start <= kLastWheelStart; start += kBallPositionsPerPocket) {
    const int32_t pocket = PocketForWheelStart(start);
    const ArtCel& b = ball.loops[0][(start + kSpinSteps - 1) % kBallPositions];
    const double bx = b.xOffset + b.image.width / 2.0 - 0.5, by = b.yOffset + b.image.height / 2.0 - 0.5;
    const double dx = bx - kWheelCentreX, dy = by - kWheelCentreY;
    const double r = std::hypot(dx, dy);
    // The pocket's back wall lies between the ball and the number ring.
    const double wall = r + 12.5;
    const int32_t x = static_cast<int32_t>(std::lround(kWheelCentreX + dx / r * wall)) - last.xOffset;
    const int32_t y = static_cast<int32_t>(std::lround(kWheelCentreY + dy / r * wall)) - last.yOffset;
    ASSERT_TRUE(x >= 0 && y >= 0 && x < last.image.width && y < last.image.height) << "start " << start;
    EXPECT_EQ(ColourAt(last.image, x, y), ColourOf(pocket)) << "start " << start << ", pocket " << PocketName(pocket);
  }
}

// Where the zeros' green stands on the number ring of a head cel: the middle
// of its arc and the arc's length, or a negative length when no green shows.
// The two zeros face each other, so the angles (radians clockwise from the top)
// are taken twice over, which lays the two arcs on one.
struct GreenArc {
  double middle = 0;
  double length = -1;
};

GreenArc ZeroOnTheRing(const RgbaImage& head) {
  constexpr int32_t kSamples = 3600;
  constexpr double kRadius = 149.5;  // inside the number ring, below the numbers
  const double centre = head.width / 2.0;
  std::vector<double> green;
  for (int32_t i = 0; i < kSamples; ++i) {
    const double a = 2 * M_PI * i / kSamples;
    const int32_t x = static_cast<int32_t>(centre + kRadius * std::sin(a));
    const int32_t y = static_cast<int32_t>(centre - kRadius * std::cos(a));
    if (head.At(x, y)[3] > 128 && ColourAt(head, x, y) == PocketColour::kGreen) green.push_back(std::fmod(2 * a, 2 * M_PI));
  }
  if (green.empty()) return {};
  std::sort(green.begin(), green.end());
  // The arc is the circle less the widest gap between green samples.
  double gap = green.front() + 2 * M_PI - green.back(), start = green.front();
  for (size_t i = 1; i < green.size(); ++i) {
    if (green[i] - green[i - 1] > gap) {
      gap = green[i] - green[i - 1];
      start = green[i];
    }
  }
  const double length = 2 * M_PI - gap;
  return {std::fmod(start + length / 2, 2 * M_PI) / 2, length / 2};
}

// The head turns counter-clockwise from cel to cel, never faster than its
// fastest pace, the blurred fast cels included, and through the change from
// blurred to sharp cels: the zeros' green arcs move back a little each step and
// stay short (a copy turned the wrong way or about the wrong point
// would throw it elsewhere or smear it round the ring).
TEST(RouletteWheelArtSlowTest, TheZerosTurnSteadilyBackwardsThroughEveryCel) {
  const ArtPicture head = DrawnPicture(kWheelPicture);
  ASSERT_EQ(head.loops[0].size(), static_cast<size_t>(kSpinSteps));
  constexpr double kPocket = 2 * M_PI / kPocketCount;
  constexpr double kFastestStep = 8 * 2 * M_PI / kBallPositions;
  GreenArc previous;
  for (int32_t step = 0; step < kSpinSteps; ++step) {
    const GreenArc arc = ZeroOnTheRing(head.loops[0][step].image);
    ASSERT_GT(arc.length, kPocket / 4) << "cel " << step << " shows no zero";
    EXPECT_LT(arc.length, kFastestStep + 1.5 * kPocket) << "cel " << step;
    if (step > 0) {
      const double moved = std::remainder(previous.middle - arc.middle, M_PI);
      EXPECT_GT(moved, 0.0) << "cel " << step;
      EXPECT_LT(moved, kFastestStep * 1.2) << "cel " << step;
    }
    previous = arc;
  }
}

}  // namespace
}  // namespace roulette
