// The table picture's area table against the rules' one (both made from the same
// layout notes): every row the rules stake on has a place for its chips on the
// screen, and only an odds area lies on the spot of the bet it backs, which is
// what keeps a win from lighting one spot twice.

#include <gtest/gtest.h>

#include "games/craps/Craps.h"
#include "games/craps/CrapsResources.h"
#include "games/craps/CrapsTableLayout.h"
#include "games/craps/rules/CrapsLayout.h"

namespace craps_test {
namespace {

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;

TEST(CrapsTableLayout, EveryStakedRowHasAChipAnchorOnTheScreenAndNoOtherRowHasOne) {
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    const craps::AreaLayout& rules = craps::kAreaLayouts[a];
    const craps::AreaSpot& spot = craps::kAreaSpots[a];
    ASSERT_TRUE(rules.rows == 1 || rules.rows == craps::kSeatCount) << "area " << a;
    EXPECT_GE(spot.cel, 0) << "area " << a;
    EXPECT_LT(spot.cel, craps::kSpotCelCount) << "area " << a;
    for (int32_t row = 0; row < craps::kSeatCount; ++row) {
      const craps::ChipAnchor at = spot.anchors[row];
      if (row < rules.rows) {
        EXPECT_GT(at.x, 0) << "area " << a << " row " << row;
        EXPECT_LT(at.x, kScreenWidth) << "area " << a << " row " << row;
        EXPECT_GT(at.y, 0) << "area " << a << " row " << row;
        EXPECT_LT(at.y, kScreenHeight) << "area " << a << " row " << row;
      } else {
        EXPECT_EQ(at.x, 0) << "area " << a << " row " << row;
        EXPECT_EQ(at.y, 0) << "area " << a << " row " << row;
      }
    }
  }
}

/// The kind an odds kind backs; -1 for any other kind.
int32_t BackedKind(int32_t kind) {
  if (kind == craps::kPassLineOdds) return craps::kPassLine;
  if (kind == craps::kDontPassOdds) return craps::kDontPass;
  if (craps::IsComeOddsKind(kind)) return craps::kComePoint4 + (kind - craps::kComeOdds4);
  if (craps::IsDontComeOddsKind(kind)) return craps::kDontComePoint4 + (kind - craps::kDontComeOdds4);
  return -1;
}

TEST(CrapsTableLayout, OnlyAnOddsAreaSharesASpotAndItIsTheSpotOfTheBetItBacks) {
  int32_t shared = 0;
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    const int32_t kind = craps::kAreaLayouts[a].kind;
    const bool odds = craps::IsOddsKind(kind);
    EXPECT_EQ(Craps::SharesSpotWithPrevious(a), odds) << "area " << a << " " << craps::kKindNames[kind];
    if (!odds || a == 0) continue;
    ++shared;
    EXPECT_EQ(craps::kAreaLayouts[a - 1].kind, BackedKind(kind)) << "area " << a;
  }
  // Pass Line, both Don't Pass spots, six Come and six Don't Come points.
  EXPECT_EQ(shared, 15);
  // No two other areas share a spot either.
  for (int32_t a = 0; a < craps::kAreaCount; ++a) {
    for (int32_t b = a + 2; b < craps::kAreaCount; ++b) {
      EXPECT_NE(craps::kAreaSpots[a].cel, craps::kAreaSpots[b].cel) << "areas " << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace craps_test
