// Clicks on the craps layout as a player makes them, through the window's mouse
// path: each box of a number column takes the bet its lettering names, once
// that bet is open; the chip lands on the area clicked and its sound comes from
// the middle.

#include <gtest/gtest.h>

#include "casino/bets/BetArt.h"
#include "framework/qorEvent.h"
#include "framework/qorSound.h"
#include "games/craps/CrapsTableLayout.h"
#include "tests/support/Harness.h"
#include "tests/games/craps/room/CrapsWorld.h"

namespace craps_test {
namespace {

/// Alice alone at her betting turn with $5 chosen and the point on eight.
class PointOnEight : public CrapsWorld {
 protected:
  void SetUp() override {
    Seat(1, false);
    c = Enter();
    ASSERT_NE(c, nullptr);
    ASSERT_GT(RunUntil([&] { return c->Table().IsBettingOpen(); }, 3000), 0);
    c->GetCurrentPlayer()->SetBetAmount(5, 0);
    c->Table().SetPoint(8);
    c->RefreshBetAreas();
  }
  /// A left click at (x, y) as the window hands it over.
  void ClickAt(int32_t x, int32_t y) {
    harness::SendMouse(*game_, MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
    harness::SendMouse(*game_, MOUSE_UP, x, y, 0);
  }
  Craps* c = nullptr;
};

/// The number 8's column (the fourth of the six), at its middle.
constexpr int32_t kEightX = 274;

TEST_F(PointOnEight, EveryBoxOfTheNumberColumnTakesTheBetItsLetteringNames) {
  const struct Case {
    const char* box;
    int32_t y;
    int32_t area;
  } cases[] = {
      {"the big 8", 112, 62},        // Place 8
      {"the place payout", 133, 62}, // Place 8
      {"BUY", 93, 74},               // Buy 8
      {"LAY", 44, 80},               // Lay 8
      {"don't place", 79, 68},       // Don't Place 8
  };
  for (const Case& k : cases) {
    const Money before = c->Table().StakeOf(k.area, 3);
    ClickAt(kEightX, k.y);
    EXPECT_GT(MoneyToCents(c->Table().StakeOf(k.area, 3)), MoneyToCents(before)) << k.box;
  }
}

TEST_F(PointOnEight, TheChipSoundPlaysFromTheMiddle) {
  qorSound* effects = game_->GetRoom() ? static_cast<CasinoRoom*>(game_->GetRoom())->GetSound(0) : nullptr;
  ASSERT_NE(effects, nullptr);
  effects->SetPan(-1);
  c->ClickArea(62, true);
  EXPECT_EQ(effects->GetNumber(), kChipSound);
  EXPECT_EQ(effects->GetPan(), -1) << "the effect channel keeps its pan (the centre), not the left speaker";
}

}  // namespace
}  // namespace craps_test
