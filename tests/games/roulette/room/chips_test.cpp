// The chips and amount tags of the roulette layout as a player sees them: each
// seat's chip at its own place round the spot's point, one tag at a time when
// the pointer rests on a spot's chips (every seat's stake on that spot, in the
// house's shadowed label, wide enough for its text), lost chips sliding to
// their seat's place beyond the zero end, and the table's sounds heard from
// the middle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "framework/qorEvent.h"
#include "framework/qorSound.h"
#include "games/roulette/RouletteDialogs.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "tests/support/Harness.h"
#include "tests/games/roulette/room/RouletteWorld.h"

namespace roulette_test {
namespace {

using namespace roulette;

/// Where each seat's chip sits against the spot's point, and where a lost chip
/// of that seat comes to rest.
struct SeatPlace {
  int32_t seat;
  int32_t dx, dy;
  int32_t sweptX, sweptY;
};
constexpr SeatPlace kPlaces[] = {
    {0, -13, -10, 7, 130}, {1, -10, -13, 10, 127}, {2, -7, -10, 13, 130}, {3, -10, -7, 10, 133}};

class RouletteChips : public RouletteWorld {
 protected:
  /// Alice (seat 3) and Bob (seat 2) at the table, Bob's turn first.
  void SeatTwo() {
    Persons({{"Alice", 1000}, {"Bob", 1000}});
    ReviewDialog(false);
    EnterRoulette();
  }
  /// Runs to the betting turn of the person at `seat` and chooses `chip`.
  void TurnOf(int32_t seat, int32_t chip) {
    ASSERT_LT(RunUntil([&] { return State() == kStatePlaceBets && R()->GetCurrentSeat() == seat; }, 20000), 20000);
    R()->CurrentPlayer()->SetBetAmount(chip, 0);
  }
  void Finish() { R()->GetDoneDialog()->GetButton()->Activate(); }
  /// A mouse move over the table, as the window hands it over.
  void MoveTo(int32_t x, int32_t y) {
    qorEvent e;
    e.type = MOUSE_MOVE;
    e.x = x;
    e.y = y;
    TheRouletteRoom()->HandleEvent(&e);
  }
  /// The centre of the seat's chip on the spot.
  void MoveOntoChip(int32_t spot, int32_t seat) {
    const SpotPoint p = kSpotChipPoints[spot];
    MoveTo(p.x + kPlaces[seat].dx + 10, p.y + kPlaces[seat].dy + 10);
  }
  /// The tags on the table that a player can see.
  int32_t VisibleTags() {
    int32_t n = 0;
    for (int32_t spot = 0; spot < kSpotCount; ++spot)
      if (BetTag* t = R()->SpotTag(spot); t && t->IsVisible()) ++n;
    return n;
  }
};

TEST_F(RouletteChips, EachSeatsChipSitsAtItsOwnPlaceRoundTheSpot) {
  SeatTwo();
  TurnOf(2, 5);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  Finish();
  TurnOf(3, 10);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  const SpotPoint p = kSpotChipPoints[17];
  for (int32_t seat : {2, 3}) {
    qorActor* chip = R()->ChipOf(17, seat);
    ASSERT_NE(chip, nullptr) << "seat " << seat;
    EXPECT_EQ(chip->GetX(), p.x + kPlaces[seat].dx) << "seat " << seat;
    EXPECT_EQ(chip->GetY(), p.y + kPlaces[seat].dy) << "seat " << seat;
  }
}

TEST_F(RouletteChips, ATagShowsOnlyWhileThePointerRestsOnASpotsChipsAndListsEverySeat) {
  SeatTwo();
  TurnOf(2, 15);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  Finish();
  TurnOf(3, 10);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotFirstDozen, true));
  EXPECT_EQ(VisibleTags(), 0) << "no tag covers the layout until the pointer asks for one";

  MoveOntoChip(17, 3);
  BetTag* tag = R()->SpotTag(17);
  ASSERT_NE(tag, nullptr);
  ASSERT_TRUE(tag->IsVisible());
  EXPECT_EQ(VisibleTags(), 1);
  EXPECT_STREQ(tag->GetText(), "Bob: $15\nAlice: $20") << "one line per seat, in seat order, the whole stake";
  const SpotPoint p = kSpotChipPoints[17];
  EXPECT_EQ(tag->GetX(), p.x + 10);
  EXPECT_EQ(tag->GetY(), p.y - 25);
  EXPECT_EQ(tag->GetBoxHeight(), 30);
  EXPECT_GE(tag->GetBoxWidth(), tag->GetTextWidth() + 10) << "the text is never cut";
  ASSERT_NE(tag->GetShadow(), nullptr);
  EXPECT_TRUE(tag->GetShadow()->IsVisible()) << "the house's label with its shadow";

  // A stake that grows while its tag shows is read again.
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  EXPECT_STREQ(tag->GetText(), "Bob: $15\nAlice: $30");

  // Onto another spot's chip: that tag replaces the first.
  MoveOntoChip(kSpotFirstDozen, 3);
  ASSERT_NE(R()->SpotTag(kSpotFirstDozen), nullptr);
  EXPECT_TRUE(R()->SpotTag(kSpotFirstDozen)->IsVisible());
  EXPECT_STREQ(R()->SpotTag(kSpotFirstDozen)->GetText(), "Alice: $10");
  EXPECT_FALSE(tag->IsVisible());
  EXPECT_EQ(VisibleTags(), 1);

  // Off the chips: no tag.
  MoveTo(600, 20);
  EXPECT_EQ(VisibleTags(), 0);
}

TEST_F(RouletteChips, ClicksOnASpotAndOnItsOwnChipsAddAndARightClickTakesBack) {
  Persons({{"Alice", 1000}});
  ReviewDialog(false);
  EnterRoulette();
  ASSERT_TRUE(RunToPersonsTurn());
  R()->CurrentPlayer()->SetBetAmount(10, 0);
  for (int32_t spot : {17, 44, 111, kSpotFirstDozen, kSpotEven, kSpotRed, 0, 37}) {
    const SpotPoint p = kSpotChipPoints[spot];
    for (int32_t click = 1; click <= 2; ++click) {
      // The second click lands on the chip the first one put there.
      harness::SendMouse(*game_, MOUSE_DOWN, p.x, p.y, MOD_LEFT_BUTTON);
      harness::SendMouse(*game_, MOUSE_UP, p.x, p.y, 0);
      EXPECT_EQ(R()->Table().Bets().Bet(3, spot)->amount.dollars, 10 * click) << "spot " << spot << " click " << click;
    }
    harness::SendMouse(*game_, MOUSE_DOWN, p.x, p.y, MOD_RIGHT_BUTTON);
    harness::SendMouse(*game_, MOUSE_UP, p.x, p.y, 0);
    EXPECT_EQ(R()->Table().Bets().Bet(3, spot)->amount.dollars, 10) << "spot " << spot << " right click";
  }
}

TEST_F(RouletteChips, NoTagShowsWhenBetAmountsAreSwitchedOff) {
  Persons({{"Alice", 1000}});
  ReviewDialog(false);
  game_->GetGameBlock(kRoomRoulette, 0)->bytes[1] = 0;
  EnterRoulette();
  ASSERT_TRUE(RunToPersonsTurn());
  ASSERT_FALSE(R()->Options().showBetAmounts);
  R()->CurrentPlayer()->SetBetAmount(10, 0);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  MoveOntoChip(17, 3);
  EXPECT_EQ(VisibleTags(), 0);
}

TEST_F(RouletteChips, LostChipsComeToRestAtTheirSeatsPlaceBeyondTheZeroEnd) {
  SeatTwo();
  // Red and black: at least one of the two loses on every pocket.
  TurnOf(2, 10);
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotBlack, true));
  Finish();
  TurnOf(3, 10);
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotRed, true));
  ASSERT_TRUE(R()->PlaceHumanBet(kSpotBlack, true));
  Finish();
  // The seats are checked in turn; a lost chip waits beyond the zero end for the rake.
  auto lostOf = [&](int32_t seat) {
    std::vector<int32_t> lost;
    for (int32_t spot : {kSpotRed, kSpotBlack}) {
      const SpotBet* bet = R()->Table().Bets().Bet(seat, spot);
      if (bet && bet->result == kResultLose && R()->ChipOf(spot, seat)) lost.push_back(spot);
    }
    return lost;
  };
  ASSERT_LT(RunUntil([&] { return !lostOf(2).empty() && !lostOf(3).empty(); }, 20000), 20000);
  for (int32_t seat : {2, 3}) {
    for (int32_t spot : lostOf(seat)) {
      qorActor* chip = R()->ChipOf(spot, seat);
      EXPECT_EQ(chip->GetX(), kPlaces[seat].sweptX) << "seat " << seat << " spot " << spot;
      EXPECT_EQ(chip->GetY(), kPlaces[seat].sweptY) << "seat " << seat << " spot " << spot;
    }
  }
}

TEST_F(RouletteChips, TheTablesSoundsPlayFromTheMiddle) {
  Persons({{"Alice", 1000}});
  ReviewDialog(false);
  EnterRoulette();
  ASSERT_TRUE(RunToPersonsTurn());
  R()->CurrentPlayer()->SetBetAmount(10, 0);
  qorSound* effects = TheRouletteRoom()->GetSound(0);
  ASSERT_NE(effects, nullptr);
  effects->SetPan(-1);
  ASSERT_TRUE(R()->PlaceHumanBet(17, true));
  EXPECT_EQ(effects->GetNumber(), kChipSound);
  EXPECT_EQ(effects->GetPan(), -1) << "the chip keeps the effect channel's pan (the centre), not the left speaker";
}

}  // namespace
}  // namespace roulette_test
