/*
 * Checks the drawn roulette art against the coordinates the game uses for it. Each test draws its
 * pictures through DrawnPicture, turns image pixels into screen positions by adding the cel's
 * offsets, and compares them with the chip points or the history board constants. A change to
 * either the art or the constants can therefore fail here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "tests/games/roulette/RouletteArt_support.h"

namespace roulette {
namespace {

using test::DrawnPicture;

TEST(RouletteArtTest, EverySpotsChipPointLiesInItsOwnClickShapeAndNoShapesOverlap) {
  const ArtPicture shapes = DrawnPicture(kSpotShapesPicture);
  ASSERT_EQ(shapes.loops.size(), 1u);
  ASSERT_EQ(shapes.loops[0].size(), static_cast<size_t>(kSpotCount));
  constexpr int32_t kW = 640, kH = 480;
  // Maps each screen pixel, at y * 640 + x, to the spot whose shape covers it, with -1 for none.
  // It must be filled from all the shapes before the chip points are looked up.
  std::vector<int32_t> owner(kW * kH, -1);
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const ArtCel& cel = shapes.loops[0][spot];
    for (int32_t y = 0; y < cel.image.height; ++y) {
      for (int32_t x = 0; x < cel.image.width; ++x) {
        // Pixels with zero alpha are not part of the shape, so the rectangles of two cels may
        // overlap without a failure.
        if (cel.image.At(x, y)[3] == 0) continue;
        const int32_t sx = cel.xOffset + x, sy = cel.yOffset + y;
        // Stops the test before a pixel off the screen could index outside the owner map.
        ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < kW && sy < kH) << "spot " << spot;
        EXPECT_EQ(owner[sy * kW + sx], -1) << "spots " << owner[sy * kW + sx] << " and " << spot << " share a pixel";
        owner[sy * kW + sx] = spot;
      }
    }
  }
  for (int32_t spot = 0; spot < kSpotCount; ++spot) {
    const SpotPoint p = kSpotChipPoints[spot];
    EXPECT_EQ(owner[p.y * kW + p.x], spot) << "spot " << spot;
  }
}

TEST(RouletteArtTest, ChipsOnTheOutsideSpotsLeaveTheirLetteringReadable) {
  // The four seats' chips on a spot cover the square 13 pixels round its point;
  // no letter of the dozens or of the lettered even-money boxes lies there.
  const ArtPicture table = DrawnPicture(kTablePicture);
  const ArtCel& cel = table.loops[0][0];
  auto isLettering = [](const uint8_t* px) {
    return px[3] > 200 && px[0] > 200 && px[1] > 200 && px[2] > 170;  // the layout's cream ink
  };
  for (int32_t spot : {kSpotFirstDozen, kSpotFirstDozen + 1, kSpotFirstDozen + 2, kSpotLow, kSpotEven, kSpotOdd,
                       kSpotHigh}) {
    const SpotPoint p = kSpotChipPoints[spot];
    int32_t ink = 0;
    // Covers 27 by 27 pixels, the point itself and 13 on each side. Subtracting the cel's offsets
    // turns screen positions back into image positions.
    for (int32_t y = p.y - 13; y <= p.y + 13; ++y)
      for (int32_t x = p.x - 13; x <= p.x + 13; ++x) ink += isLettering(cel.image.At(x - cel.xOffset, y - cel.yOffset));
    EXPECT_EQ(ink, 0) << "spot " << spot << ": chips hide its lettering";
  }
}

TEST(RouletteArtTest, HistoryNumbersLandOnTheBoard) {
  const ArtPicture numbers = DrawnPicture(kHistoryNumberPicture);
  const ArtPicture board = DrawnPicture(kHistoryBoardPicture);
  ASSERT_EQ(numbers.loops[0].size(), static_cast<size_t>(kPocketCount));
  const RgbaImage& b = board.loops[0][0].image;
  const int32_t left = kHistoryBoardX + board.loops[0][0].xOffset, top = kHistoryBoardY + board.loops[0][0].yOffset;
  for (int32_t i = 0; i < 26; ++i) {
    const ArtCel& cel = numbers.loops[0][i % kPocketCount];
    const int32_t x = kHistoryFirstX + kHistoryColumnStep * (i % kHistoryColumns) + cel.xOffset;
    const int32_t y = kHistoryRowOriginY[i / kHistoryColumns] + cel.yOffset;
    // Both corners of the tile lie on the board, and tiles do not touch the next one.
    EXPECT_GE(x, left + 1);
    EXPECT_GE(y, top + 1);
    EXPECT_LE(x + cel.image.width, left + b.width - 1);
    EXPECT_LE(y + cel.image.height, top + b.height - 1);
    // A width below the column step leaves at least one free pixel between neighbours with equal
    // offsets, while the height may fill the row step exactly.
    EXPECT_LT(cel.image.width, kHistoryColumnStep);
    EXPECT_LE(cel.image.height, kHistoryRowOriginY[1] - kHistoryRowOriginY[0]);
  }
}

}  // namespace
}  // namespace roulette
