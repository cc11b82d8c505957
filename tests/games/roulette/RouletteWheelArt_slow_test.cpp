#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace roulette
