// The chip buttons: the chosen bet built by left and right clicks within the
// table's limit and the bank, the ladder of chip values fitted to the bank,
// the arrows, the machines' coins and the "Erase Bet" hint.

#include <gtest/gtest.h>

#include "casino/bets/BetAmountControls.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

// Each test enters its room only after the fake settings and pictures are in place, because the
// controls are built on entry. A setting changed later would not be seen by buttons that already
// exist.
class ChipControlsTest : public CasinoWorldTest {
 protected:
  BetAmountControls& Controls() { return *Table().GetBetAmountControls(); }
  // The four values in button order, left to right, so one comparison checks the position of the
  // whole ladder.
  std::vector<double> Values() {
    std::vector<double> values;
    for (int32_t i = 0; i < BetAmountControls::kChipButtons; ++i) values.push_back(Controls().GetChipButton(i)->GetValue());
    return values;
  }
  /// Enters a room again so that the controls are built for it.
  void EnterCasinoRoom(int32_t room) {
    EnterRoom(room);
    // AdjustBet is static and is given only an amount, while the tests read the result from the
    // gambler in seat 0, so that seat is made the current one.
    Table().current = 0;
  }
};

// The sum of chosen bet and chip is held between zero and the smaller of table maximum and bank.
// For example 725 + 25 = 750 is more than a bank of $740.50, so the bet becomes 740.50. At video
// poker 10 + 5 = 15 is cut to a bank of 12.75 and then to whole dollars, 12.
TEST_F(ChipControlsTest, AdjustBetWithinLimitAndBank) {
  struct Case {
    const char* name;
    int32_t room;
    // Each amount is a pair of dollars and cents, so {740, 50} is $740.50.
    Money bank, chosen, delta;
    int32_t maximum;
    Money expected;
  };
  const Case cases[] = {
      {"a $1 chip on nothing", kRoomBlackjack, {500, 0}, {0, 0}, {1, 0}, 1000, {1, 0}},
      {"a right click never goes negative", kRoomBlackjack, {500, 0}, {10, 0}, {-25, 0}, 1000, {0, 0}},
      {"the table maximum", kRoomBlackjack, {5000, 0}, {990, 0}, {25, 0}, 1000, {1000, 0}},
      {"no more at the maximum", kRoomBlackjack, {5000, 0}, {1000, 0}, {1, 0}, 1000, {1000, 0}},
      {"the bank with its cents", kRoomBlackjack, {740, 50}, {725, 0}, {25, 0}, 1000, {740, 50}},
      {"video poker drops the cents", kRoomVideoPoker, {12, 75}, {10, 0}, {5, 0}, 1000, {12, 0}},
      {"slots keep the cents for coins below a dollar", kRoomSlots, {12, 75}, {10, 0}, {5, 0}, 1000, {12, 75}},
      {"a quarter", kRoomSlots, {12, 75}, {0, 0}, {0, 25}, 1000, {0, 25}},
      {"cents cut at the maximum", kRoomBlackjack, {5000, 0}, {999, 50}, {1, 0}, 1000, {1000, 0}},
  };
  for (const Case& c : cases) {
    Fake().maximum = c.maximum;
    // Denomination 2 is the quarter machine, which is why the slots rows may keep their cents.
    Fake().slotDenomination = 2;
    EnterCasinoRoom(c.room);
    Gambler& g = Seat(0, 100, "Ann", c.bank);
    // The starting bet is put in directly, so the call to AdjustBet is the only step whose limits
    // are being tested.
    g.SetBet(&c.chosen);
    CasinoChipButton::AdjustBet(&c.delta);
    EXPECT_EQ(g.GetBet(), c.expected) << c.name;
  }
}

TEST_F(ChipControlsTest, ClicksBuildTheBetAndThePile) {
  MakePicture(kChipPileView, std::vector<CelSpec>(kChipPileCels, CelSpec{20, 12, 0xc0141f}));
  for (int32_t view = kFirstChipButtonView; view <= kFirstChipButtonView + 3; ++view)
    MakePicture(view, {{40, 40, 0x1d4fb8}, {40, 40, 0x1d4fb8}, {40, 40, 0x808080}, {40, 40, 0x3d6fd8}});
  EnterCasinoRoom(kRoomBlackjack);
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(500, 0));
  Controls().Enable();
  CasinoChipButton* five = Controls().GetChipButton(1);
  ASSERT_TRUE(five->IsEnabled());
  EXPECT_DOUBLE_EQ(five->GetValue(), 5);
  // The pictures made above are 40 by 40, so 20 pixels in from the button's corner at 482, 432 is
  // its middle.
  const int32_t x = 482 + 20, y = 432 + 20;
  Mouse(MOUSE_DOWN, x, y);
  Mouse(MOUSE_UP, x, y);
  Mouse(MOUSE_DOWN, x, y);
  Mouse(MOUSE_UP, x, y);
  // Two full clicks on the $5 chip add 5 + 5. The right click further down takes one chip off
  // again, 10 - 5 = 5.
  EXPECT_EQ(g.GetBetDollars(), 10);
  EXPECT_NE(g.GetPileChip(0), nullptr) << "the pile beside the seat shows the bet";
  Mouse(MOUSE_DOWN, x, y, MOD_RIGHT_BUTTON);
  Mouse(MOUSE_UP, x, y, MOD_RIGHT_BUTTON);
  EXPECT_EQ(g.GetBetDollars(), 5);
  // Erase Bet: the bet and the pile go.
  Controls().GetClearButton()->Activate();
  EXPECT_EQ(g.GetBetDollars(), 0);
  EXPECT_EQ(g.GetPileChip(0), nullptr);
}

TEST_F(ChipControlsTest, HoldingAChipRepeats) {
  for (int32_t view = kFirstChipButtonView; view <= kFirstChipButtonView + 3; ++view)
    MakePicture(view, {{40, 40, 0x1d4fb8}, {40, 40, 0x1d4fb8}, {40, 40, 0x808080}, {40, 40, 0x3d6fd8}});
  EnterCasinoRoom(kRoomBlackjack);
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(500, 0));
  Controls().Enable();
  // The leftmost button, which shows $1 at a table, so the bet in dollars equals the number of
  // repeats.
  const int32_t x = 439 + 20, y = 436 + 20;
  Mouse(MOUSE_DOWN, x, y);
  Frames(59);
  EXPECT_EQ(g.GetBetDollars(), 0) << "nothing until the press is let go or held a second";
  // The first step completes 60 frames of holding. If a chip is added there and another on every
  // sixth frame after it, the 24 further frames give 1 + 4 = 5; the bounds of 4 and 6 leave room
  // for one either way.
  Frames(1 + 6 * 4);
  const int32_t held = g.GetBetDollars();
  EXPECT_GE(held, 4);
  EXPECT_LE(held, 6);
  Mouse(MOUSE_UP, x, y);
  // Letting go may still add a chip but must not take back what the hold has built up.
  EXPECT_GE(g.GetBetDollars(), held);
}

// A $500 bank would easily cover the $5 chip, so the zero has to come from the cap that applies at
// craps.
TEST_F(ChipControlsTest, CrapsChipsStopAtTheLargestOddsBet) {
  EnterCasinoRoom(kRoomCraps);
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(500, 0));
  const Money five = MakeMoney(5, 0);
  CasinoChipButton::AdjustBet(&five);
  EXPECT_EQ(g.GetBetDollars(), 0) << "a room without odds bets allows none";
}

TEST_F(ChipControlsTest, LadderFollowsTheBank) {
  EnterCasinoRoom(kRoomBlackjack);
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(3000, 0));
  // A table starts at 1, 5, 10, 25. Six steps move the left chip through 5, 10, 25, 50 and 100 to
  // 500.
  for (int32_t i = 0; i < 6; ++i) Controls().ShiftChipValues(1);
  EXPECT_EQ(Values(), (std::vector<double>{500, 1000, 5000, 10000})) << "no limit before the first fit";
  Controls().UpdateForGambler(&g);
  EXPECT_EQ(Controls().GetTopLimit(), 1000);
  // The bank of $3000 lies between the rungs 1000 and 5000, so the limit is 1000 and all four
  // chips slide down until the rightmost one shows it.
  EXPECT_EQ(Values(), (std::vector<double>{50, 100, 500, 1000}));
  EXPECT_FALSE(Controls().GetCycleButton(1)->IsEnabled()) << "the rightmost chip shows the limit";
  Controls().ShiftChipValues(1);
  EXPECT_EQ(Values(), (std::vector<double>{50, 100, 500, 1000})) << "a shift past the limit is refused";
  // Down to the bottom of a table's ladder: the down arrow is disabled at $1.
  for (int32_t i = 0; i < 10; ++i) Controls().ShiftChipValues(0);
  // Four of the ten shifts take the left chip from 50 through 25, 10 and 5 to 1. The other six
  // must change nothing, and the quarter is not offered at a table.
  EXPECT_EQ(Values(), (std::vector<double>{1, 5, 10, 25}));
  EXPECT_FALSE(Controls().GetCycleButton(0)->IsEnabled());
  EXPECT_TRUE(Controls().GetCycleButton(1)->IsEnabled());
  // A bank below the chosen bet clears it; a poor bank limits the chips to 50.
  g.SetBetAmount(40, 0);
  const Money poor = MakeMoney(30, 0);
  g.GetBank()->SetMoney(&poor, true, true);
  Controls().UpdateForGambler(&g);
  // A $40 bet over a $30 bank is dropped to nothing, not cut to 30 as a chip click would do.
  EXPECT_EQ(g.GetBetDollars(), 0);
  EXPECT_EQ(Controls().GetTopLimit(), 50);
}

TEST_F(ChipControlsTest, MachinesStartAtTheirCoin) {
  struct Case {
    const char* name;
    int32_t room;
    int32_t slotDenomination, videoPokerDenomination;
    std::vector<double> values;
  };
  // Codes 2, 3, 4, 6 and 8 stand for coins of $0.25, $1, $5, $25 and $100. Each kind of machine
  // follows its own setting, and the last row sets both to 8 to show that a table ignores them.
  const Case cases[] = {
      {"quarter slots", kRoomSlots, 2, 3, {0.25, 1, 5, 10}},
      {"dollar slots", kRoomSlots, 3, 3, {1, 5, 10, 25}},
      {"$5 slots", kRoomSlots, 4, 3, {5, 10, 25, 50}},
      {"$25 slots", kRoomSlots, 6, 3, {25, 50, 100, 500}},
      {"$100 video poker", kRoomVideoPoker, 3, 8, {100, 500, 1000, 5000}},
      {"a table", kRoomCraps, 8, 8, {1, 5, 10, 25}},
  };
  for (const Case& c : cases) {
    Fake().slotDenomination = c.slotDenomination;
    Fake().videoPokerDenomination = c.videoPokerDenomination;
    EnterCasinoRoom(c.room);
    EXPECT_EQ(Values(), c.values) << c.name;
  }
  // A $30 bank at quarter slots: the limit is 25 and the chips stay.
  Fake().slotDenomination = 2;
  EnterCasinoRoom(kRoomSlots);
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(30, 0));
  Controls().UpdateForGambler(&g);
  EXPECT_EQ(Values(), (std::vector<double>{0.25, 1, 5, 10}));
  EXPECT_FALSE(Controls().GetCycleButton(0)->IsEnabled());
  EXPECT_TRUE(Controls().GetCycleButton(1)->IsEnabled());
  // One step gives 1, 5, 10, 25, which puts the limit on the rightmost chip.
  Controls().ShiftChipValues(1);
  EXPECT_FALSE(Controls().GetCycleButton(1)->IsEnabled()) << "the rightmost chip shows 25";
}

TEST_F(ChipControlsTest, PicturesFollowTheLadder) {
  // From $1 at 1016 to $1000 at 1023 the views fit one number per rung, but the quarter and the
  // two largest values lie outside that run.
  const std::pair<double, int32_t> views[] = {{0.25, 1069}, {1, 1016},   {50, 1020},   {1000, 1023},
                                              {1000000, 1030}, {10000000, 1088}, {100000000, 1087}};
  for (const auto& [value, view] : views) EXPECT_EQ(ChipButtonView(value), view) << value;
  EXPECT_EQ(ChipButtonView(3), 0);
  CasinoChipButton odd(3);
  odd.SetValueIndex(1);
  EXPECT_DOUBLE_EQ(odd.GetValue(), 3) << "a value off the ladder stays";
}

TEST_F(ChipControlsTest, EraseHintWhileThePointerIsOver) {
  MakePicture(kEraseBetView, {{26, 22, 0xe8e2d6}, {26, 22, 0xe8e2d6}, {26, 22, 0x909090}, {26, 22, 0xffffff}});
  EnterCasinoRoom(kRoomBlackjack);
  ClearCurrentBetButton* erase = Controls().GetClearButton();
  Mouse(MOUSE_MOVE, 409 + 10, 454 + 10, 0);
  ASSERT_NE(erase->GetHint(), nullptr);
  EXPECT_STREQ(erase->GetHint()->GetText(), "Erase Bet");
  // The hint sits 15 pixels above the button's top edge at 454.
  EXPECT_EQ(erase->GetHint()->GetY(), 454 - 15);
  Mouse(MOUSE_MOVE, 100, 100, 0);
  EXPECT_EQ(erase->GetHint(), nullptr);
}

TEST_F(ChipControlsTest, ABankBelowZeroInTheMachineRoomsClearsTheBetOnce) {
  // The machine rooms fit the chips to the bank on every display of it, and a
  // bet the bank cannot cover is cleared, which displays the bank again: with
  // the bank below zero a bet of nothing must not be cleared over and over.
  for (int32_t room = kRoomSlots; room <= kRoomDovurOdeRova; ++room) {
    EnterCasinoRoom(room);
    // Both parts carry the sign: this is minus $20.50.
    Gambler& g = Seat(0, 100, "Ann", MakeMoney(-20, -50));
    EXPECT_EQ(g.GetBet(), Money{}) << room;
    EXPECT_EQ(g.GetBank()->GetMoney(), MakeMoney(-20, -50)) << room;
    g.SetBetAmount(5, 0);
    EXPECT_EQ(g.GetBet(), Money{}) << room << ": the bank cannot cover $5";
    const Money less = MakeMoney(-1, 0);
    g.GetBank()->SetMoney(&less, false, false);
    EXPECT_EQ(Fake().banks["Ann"], less) << room;
  }
}

}  // namespace
