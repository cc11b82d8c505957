// The craps layout as a player meets it through the window's mouse path: each
// box of a number column takes the bet its lettering names, once that bet is
// open, and the chip's sound comes from the middle; resting the pointer on an
// open Buy or Lay spot names it and on a stake's chips shows its amount, one
// tag at a time; the Hint blinks the spots to bet on and the odds pointer.

#include <gtest/gtest.h>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorCycle.h"
#include "framework/qorProp.h"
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

TEST_F(PointOnEight, AClickWhereAnOpenAreasChipsStandBetsOnThatArea) {
  // Every area open now, clicked where the person's chips on it stand: the
  // chips lie on the spot that takes the bet.
  // Plenty of money, with the credit card it has earned (no offer comes up).
  const Money plenty = MakeMoney(100000, 0);
  game_->GetPlayerRecord(0)->creditLevel = 3;
  c->GetCurrentPlayer()->GetBank()->SetMoney(&plenty, false, true);
  int32_t tried = 0;
  for (int32_t area = 0; area < craps::kAreaCount; ++area) {
    if (!c->Table().IsAreaOpen(area)) continue;
    const int32_t row = craps::kAreaLayouts[area].rows > 1 ? 3 : 0;
    const craps::ChipAnchor at = craps::kAreaSpots[area].anchors[row];
    const int64_t before = MoneyToCents(c->Table().StakeOf(area, 3));
    ClickAt(at.x, at.y);
    EXPECT_GT(MoneyToCents(c->Table().StakeOf(area, 3)), before) << "area " << area << " at " << at.x << "," << at.y;
    ++tried;
  }
  EXPECT_GT(tried, 40);
}

TEST_F(PointOnEight, TheChipSoundPlaysFromTheMiddle) {
  qorSound* effects = game_->GetRoom() ? static_cast<CasinoRoom*>(game_->GetRoom())->GetSound(0) : nullptr;
  ASSERT_NE(effects, nullptr);
  effects->SetPan(-1);
  c->ClickArea(62, true);
  EXPECT_EQ(effects->GetNumber(), kChipSound);
  EXPECT_EQ(effects->GetPan(), -1) << "the effect channel keeps its pan (the centre), not the left speaker";
}

/// Alice at her betting turn, as PointOnEight, with the pointer moved by hand.
class PointerOverTable : public PointOnEight {
 protected:
  void MoveTo(int32_t x, int32_t y) { harness::SendMouse(*game_, MOUSE_MOVE, x, y, 0); }
  /// The middle of the area's stack of the row.
  void MoveOntoChips(int32_t area, int32_t row) {
    qorView* chip = c->ChipsOf(area, row).at(0).get();
    MoveTo(chip->GetX() + chip->GetWidth() / 2, chip->GetY() + chip->GetHeight() / 2);
  }
};

TEST_F(PointerOverTable, AnOpenBuyOrLaySpotNamesItselfAndOnlyOneLabelShows) {
  MoveTo(kEightX, 93);
  ASSERT_NE(c->GetBuyLayTag(), nullptr);
  EXPECT_STREQ(c->GetBuyLayTag()->GetText(), "Buy bets");
  EXPECT_EQ(c->BuyLayTagArea(), 74);
  EXPECT_TRUE(c->GetBuyLayTag()->IsVisible());
  const craps::ChipAnchor buy8 = craps::kAreaSpots[74].anchors[0];
  EXPECT_EQ(c->GetBuyLayTag()->GetX(), buy8.x);
  EXPECT_EQ(c->GetBuyLayTag()->GetY(), buy8.y - 9);
  EXPECT_GE(c->GetBuyLayTag()->GetBoxWidth(), c->GetBuyLayTag()->GetTextWidth() + 5) << "the label is not cut";

  MoveTo(kEightX, 44);
  ASSERT_NE(c->GetBuyLayTag(), nullptr);
  EXPECT_STREQ(c->GetBuyLayTag()->GetText(), "Lay bets");
  EXPECT_EQ(c->BuyLayTagArea(), 80) << "the Lay 8 label replaces the Buy 8 one";

  MoveTo(kEightX, 112);
  EXPECT_EQ(c->GetBuyLayTag(), nullptr) << "off the Buy and Lay spots no label";

  // On the come-out the Buy and Lay spots take no bets, and name nothing.
  c->Table().SetPoint(0);
  c->RefreshBetAreas();
  MoveTo(kEightX, 93);
  EXPECT_EQ(c->GetBuyLayTag(), nullptr);
}

TEST_F(PointerOverTable, RestingOnAStakesChipsShowsItsAmountWithTheBettorsName) {
  c->ClickArea(craps::kAreaPassLine, true);
  c->ClickArea(craps::kAreaPassLine, true);
  MoveTo(kEightX, 93);
  ASSERT_NE(c->GetBuyLayTag(), nullptr);
  MoveOntoChips(craps::kAreaPassLine, 3);
  BetTag* tag = c->GetAmountTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->IsVisible());
  EXPECT_STREQ(tag->GetText(), "Alice: $10");
  const craps::ChipAnchor at = craps::kAreaSpots[craps::kAreaPassLine].anchors[3];
  EXPECT_EQ(tag->GetX(), at.x - 3 + 20);
  EXPECT_EQ(tag->GetY(), at.y - 15);
  EXPECT_GE(tag->GetBoxWidth(), tag->GetTextWidth() + 10) << "the amount is not cut";
  EXPECT_EQ(c->GetBuyLayTag(), nullptr) << "one tag on the table at a time";
  // The stake grows under the tag: the tag follows.
  c->ClickArea(craps::kAreaPassLine, true);
  EXPECT_STREQ(tag->GetText(), "Alice: $15");
  MoveTo(600, 20);
  EXPECT_EQ(c->GetAmountTag(), nullptr);
}

TEST_F(PointerOverTable, AWinningStakesTagTellsTheBetAndTheWin) {
  c->ClickArea(craps::kAreaField, true);
  c->Table().SetDice(1, 2);  // a field three pays even money
  c->Table().ResolveRoll(craps::kAreaField, 3);
  c->RedrawArea(craps::kAreaField);
  MoveOntoChips(craps::kAreaField, 3);
  BetTag* tag = c->GetAmountTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_STREQ(tag->GetText(), "Alice\nBet: $5\nWon: $5");
  EXPECT_EQ(tag->GetBoxHeight(), 45);
  EXPECT_GE(tag->GetBoxWidth(), tag->GetTextWidth() + 10);
}

TEST_F(PointerOverTable, NoAmountTagWhenBetAmountsAreSwitchedOff) {
  game_->GetGameBlock(kRoomCraps, 0)->SetByte(Craps::kAmountsByte, 0);
  c->ApplyOptions(true);
  ASSERT_FALSE(c->Options().showBetAmounts);
  c->ClickArea(craps::kAreaPassLine, true);
  MoveOntoChips(craps::kAreaPassLine, 3);
  EXPECT_EQ(c->GetAmountTag(), nullptr);
}

TEST_F(PointOnEight, TheHintBlinksTheSpotsAndTheOddsPointerAtThePersonsBetThenLeavesThemLit) {
  c->ClickArea(craps::kAreaPassLine, true);
  casinoroom::Room()->ShowHint(0);
  // The point is on and Alice has a Pass Line bet: Come, Don't Come and the
  // odds pointer behind her Pass Line chips.
  for (int32_t area : {craps::kAreaCome, craps::kAreaDontCome}) {
    qorProp* h = c->GetHighlight(area);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(dynamic_cast<qorFlash*>(h->GetCycle()), nullptr) << "area " << area << " blinks";
  }
  EXPECT_FALSE(c->GetHighlight(craps::kAreaPassLine)->IsVisible());
  qorProp* pointer = c->GetOddsPointer(craps::kAreaPassLineOdds);
  ASSERT_NE(pointer, nullptr);
  ASSERT_TRUE(pointer->IsVisible());
  EXPECT_NE(dynamic_cast<qorFlash*>(pointer->GetCycle()), nullptr);
  const craps::ChipAnchor at = craps::kAreaSpots[craps::kAreaPassLineOdds].anchors[3];
  EXPECT_EQ(pointer->GetX(), at.x - pointer->GetWidth() / 2);
  EXPECT_EQ(pointer->GetY(), at.y - pointer->GetHeight() / 2);
  // Four blinks, then the spots stay lit.
  ASSERT_LT(RunUntil([&] { return pointer->GetCycle() == nullptr && !c->GetHighlight(craps::kAreaCome)->GetCycle(); },
                     600),
            600);
  EXPECT_TRUE(pointer->IsVisible());
  EXPECT_TRUE(c->GetHighlight(craps::kAreaCome)->IsVisible());
  EXPECT_TRUE(c->GetHighlight(craps::kAreaDontCome)->IsVisible());
}

TEST_F(PointOnEight, WithThePointOffTheHintBlinksOnlyTheLineBets) {
  c->Table().SetPoint(0);
  c->RefreshBetAreas();
  casinoroom::Room()->ShowHint(0);
  for (int32_t area = 0; area < craps::kAreaCount; ++area) {
    const bool line = area == craps::kAreaPassLine || area == craps::kAreaDontPassHigh || area == craps::kAreaDontPassLow;
    EXPECT_EQ(c->GetHighlight(area)->IsVisible(), line) << "area " << area;
  }
  EXPECT_FALSE(c->GetOddsPointer(craps::kAreaPassLineOdds)->IsVisible());
}

}  // namespace
}  // namespace craps_test
