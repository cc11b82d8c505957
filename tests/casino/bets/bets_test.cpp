// Bets and bet areas: settling every result with cents, payouts truncated and
// capped, streaks, the chip stack, tags, placing and removing bets within the
// table limits and the bank, and what the room's hooks refuse.

#include <gtest/gtest.h>

#include <string>

#include "casino/bets/BetArea.h"
#include "casino/bets/BetArt.h"
#include "casino/bets/BetTag.h"
#include "casino/bets/CasinoBet.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "tests/casino/CasinoWorld.h"

namespace {

using casino_test::CasinoWorldTest;

constexpr int32_t kAreaPicture = 7000;
// The area covers x 200 to 299 and y 200 to 259, so the tests use the point (10, 10) as a place
// that is surely outside it.
constexpr int32_t kAreaX = 200, kAreaY = 200, kAreaW = 100, kAreaH = 60;
constexpr int32_t kChipW = 20, kChipH = 10;

// One bet area with a single bet for seat 0 is built for each test. Tests that need more seats or
// spots call CreateBets again or put a new area in area_, and Bet() follows because it looks the
// bet up on every call.
class BetTest : public CasinoWorldTest {
 protected:
  BetTest() {
    MakePicture(kAreaPicture, {{kAreaW, kAreaH, 0x0d5c2e}});
    MakePicture(kBetChipView, std::vector<CelSpec>(kBetChipCels, CelSpec{kChipW, kChipH, 0xc0141f}));
    area_ = new BetArea();
    area_->InitWithView(kAreaPicture, kAreaX, kAreaY, 1);
    area_->Show();
    area_->CreateBets(1, 1, kBetChipView, 1, 1);
    // Chips start 40 pixels in from the area's corner while ClickArea clicks 5 pixels in, so a
    // click lands on bare area and not on a chip.
    area_->SetChipPosition(kAreaX + 40, kAreaY + 40, 0, 0);
    std::string error;
    // The script holds nothing but line breaks. It has to load because LastBox() reads the text of
    // the latest message box from it.
    EXPECT_TRUE(Host().Script().Load(std::string(20, '\n'), "answers.tvs", error)) << error;
  }
  CasinoBet& Bet() { return *area_->GetBet(0, 0); }
  const std::string& LastBox() { return Host().Script().LastMessage(); }
  /// A left (or right) click on the area through the window procedure's route.
  void ClickArea(int32_t modifiers = MOD_LEFT_BUTTON) {
    Mouse(MOUSE_DOWN, kAreaX + 5, kAreaY + 5, modifiers);
    Mouse(MOUSE_UP, kAreaX + 5, kAreaY + 5, modifiers);
  }
  BetArea* area_;
};

// Settle is checked for four things at once: what the bank receives, the net, what the spot then
// shows, and the streak. A win pays stake and winnings into the bank and leaves both on the spot:
// $10 at 1 to 1 takes the bank from $100 to $120 and the spot to $20, with a net of $10.
TEST_F(BetTest, SettleEveryResult) {
  struct Case {
    const char* name;
    int32_t result;
    Money stake;
    // Dollars and cents go through the ratio separately, each losing its fraction. $5 at 3 to 2 is
    // 15 / 2 = 7 dollars, with no 50 cents added. $10.25 at 3 to 2 is 30 / 2 = 15 dollars and 75 /
    // 2 = 37 cents, so the bank gets 10.25 + 15.37 = 25.62.
    int32_t numerator, denominator;
    Money bankAfter, netAfter, spotAfter;
    int32_t streakAfter;
  };
  // The bank starts at $100 and has already paid the stake.
  const Case cases[] = {
      {"lose", kBetLose, {10, 50}, 1, 1, {100, 0}, {-10, -50}, {10, 50}, -1},
      {"push", kBetPush, {10, 50}, 1, 1, {110, 50}, {0, 0}, {10, 50}, 0},
      {"return", kBetReturn, {10, 50}, 1, 1, {110, 50}, {0, 0}, {10, 50}, 0},
      {"win even money", kBetWin, {10, 0}, 1, 1, {120, 0}, {10, 0}, {20, 0}, 1},
      {"win 3 to 2 truncates", kBetWin, {5, 0}, 3, 2, {112, 0}, {7, 0}, {12, 0}, 1},
      // The cents are paid by the ratio too.
      {"win 2 to 1 with cents", kBetWin, {10, 50}, 2, 1, {131, 50}, {21, 0}, {31, 50}, 1},
      {"win 3 to 2 with cents", kBetWin, {10, 25}, 3, 2, {125, 62}, {15, 37}, {25, 62}, 1},
      {"win 35 to 1", kBetWin, {2, 0}, 35, 1, {172, 0}, {70, 0}, {72, 0}, 1},
      {"none only records", kBetNone, {10, 0}, 1, 1, {100, 0}, {0, 0}, {10, 0}, 0},
  };
  for (const Case& c : cases) {
    Gambler& g = Seat(0, 5, "Cpu", MakeMoney(100, 0));
    // The session net adds up over settlements, so it is cleared for each row; otherwise it could
    // not equal the net of this one settlement.
    g.ClearSessionNet();
    g.ClearLastNet();
    g.SetStreak(0);
    Bet().SetPayout(c.numerator, c.denominator);
    // Setting an amount does not charge the bank. That is why the losing row still expects the
    // full $100 afterwards.
    Bet().SetAmount(&c.stake);
    Bet().Settle(c.result, false);
    EXPECT_EQ(g.GetBank()->GetMoney(), c.bankAfter) << c.name;
    Money net;
    g.GetLastNet(&net);
    EXPECT_EQ(net, c.netAfter) << c.name;
    g.GetSessionNet(&net);
    EXPECT_EQ(net, c.netAfter) << c.name;
    EXPECT_EQ(Bet().GetAmount(), c.spotAfter) << c.name;
    // The stake stays readable here after a win has raised the spot's amount to stake plus
    // winnings.
    EXPECT_EQ(Bet().GetPreviousAmount(), c.stake) << c.name;
    EXPECT_EQ(Bet().GetResult(), c.result) << c.name;
    EXPECT_EQ(g.GetStreak(), c.streakAfter) << c.name;
  }
}

// 400,000,000 at 5 to 1 would be 2,000,000,000, and the winnings stop at 1,000,000,000. The bank
// starts empty and is owed stake and winnings, 1,400,000,000 together, so its own limit cuts the
// sum a second time, while the net still records the full capped winnings.
TEST_F(BetTest, WinningsAreCappedAtABillion) {
  EXPECT_EQ(WinningsFor(MakeMoney(400000000, 0), 5, 1), MakeMoney(1000000000, 0));
  EXPECT_EQ(WinningsFor(MakeMoney(5, 0), 3, 2), MakeMoney(7, 0));
  EXPECT_EQ(WinningsFor(MakeMoney(10, 50), 2, 1), MakeMoney(21, 0));
  Gambler& g = Seat(0, 5, "Cpu", MakeMoney(0, 0));
  Bet().SetPayout(5, 1);
  Bet().SetAmountValue(400000000, 0);
  Bet().Settle(kBetWin, false);
  EXPECT_EQ(g.GetBank()->GetMoney(), MakeMoney(1000000000, 0)) << "the bank's own cap then applies";
  Money net;
  g.GetLastNet(&net);
  EXPECT_EQ(net, MakeMoney(1000000000, 0));
}

TEST_F(BetTest, Streaks) {
  Gambler& g = Seat(0, 5, "Cpu", MakeMoney(1000, 0));
  for (int32_t result : {kBetWin, kBetWin, kBetLose}) {
    Bet().SetAmountValue(5, 0);
    Bet().Settle(result, true);
  }
  // Two wins and then a loss give -1, not 1: a loss starts a new count below zero instead of
  // taking one off the winning streak. In the same way the later win gives 1 and not 0.
  EXPECT_EQ(g.GetStreak(), -1);
  for (int32_t result : {kBetPush, kBetWin}) {
    Bet().SetAmountValue(5, 0);
    Bet().Settle(result, true);
  }
  EXPECT_EQ(g.GetStreak(), 1);
  // A loss with removeChipsOnLoss takes the chips away.
  Bet().SetAmountValue(5, 0);
  // The chip must be there before the loss, or finding none afterwards would prove nothing.
  ASSERT_NE(Bet().GetChip(0), nullptr);
  Bet().Settle(kBetLose, true);
  EXPECT_EQ(Bet().GetChip(0), nullptr);
}

TEST_F(BetTest, StackOfChips) {
  Seat(0, 5, "Cpu", MakeMoney(1000, 0));
  // The stack is made from the largest chip down, 37 = 25 + 10 + 1 + 1, with the largest at the
  // bottom. Each further chip sits 4 pixels higher and one priority up, so the fourth is at y 228.
  Bet().SetAmountValue(37, 0);
  // $25, $10, $1, $1: cels by denomination, $1 at cels 0-2.
  const int32_t firstCels[] = {9, 6, 0, 0};
  for (int32_t n = 0; n < 4; ++n) {
    qorActor* chip = Bet().GetChip(n);
    ASSERT_NE(chip, nullptr) << n;
    EXPECT_EQ(chip->GetX(), kAreaX + 40);
    EXPECT_EQ(chip->GetY(), kAreaY + 40 - 4 * n);
    EXPECT_GE(chip->GetCel(), firstCels[n]);
    // Each denomination has three cels, and any of the three is accepted.
    EXPECT_LE(chip->GetCel(), firstCels[n] + 2);
    EXPECT_EQ(chip->GetPriority(), CasinoBet::kChipPriority + n);
  }
  EXPECT_EQ(Bet().GetChip(4), nullptr);
  EXPECT_EQ(Bet().GetTopChipIndex(), 3);
  EXPECT_EQ(Bet().GetBettorSeat(), 0);
  // Zero or less takes everything away and the bet belongs to nobody.
  const Money negative = MakeMoney(0, -25);
  Bet().SetAmount(&negative);
  EXPECT_EQ(Bet().GetChip(0), nullptr);
  EXPECT_EQ(Bet().GetBettorSeat(), -1);
  // Cents alone show no chip.
  Bet().SetAmountValue(0, 50);
  EXPECT_EQ(Bet().GetChip(0), nullptr);
  EXPECT_EQ(Bet().GetBettorSeat(), 0);
}

TEST_F(BetTest, HiddenBetsShowNoChips) {
  Seat(1, 5, "Cpu", MakeMoney(1000, 0));
  Table().current = 1;
  Table().SetTournament(true, MakeMoney(1000, 0));
  Table().betweenRounds = 1;
  Bet().SetAmountValue(25, 0);
  EXPECT_EQ(Bet().GetChip(0), nullptr) << "a computer's chips are hidden between tournament rounds";
  Table().betweenRounds = 0;
  // Changing the table's flags does not redraw the stack, so ShowChips is called to apply them.
  // The amount was kept while the chips were hidden.
  Bet().ShowChips();
  EXPECT_NE(Bet().GetChip(0), nullptr);
  // A person's chips are hidden only when several persons share the table.
  Seat(0, 100, "Ann", MakeMoney(1000, 0));
  Table().current = 0;
  Table().betweenRounds = 1;
  Fake().humans = 1;
  Bet().SetAmountValue(25, 0);
  EXPECT_NE(Bet().GetChip(0), nullptr);
  Fake().humans = 2;
  Bet().ShowChips();
  EXPECT_EQ(Bet().GetChip(0), nullptr);
  // The table is still between rounds with two persons seated, so only the end of the tournament
  // can bring the chips back.
  Table().SetTournament(false, Money{});
  Bet().ShowChips();
  EXPECT_NE(Bet().GetChip(0), nullptr) << "outside tournaments every bet shows";
}

TEST_F(BetTest, TagFollowsTheMouseUnlessSwitchedOff) {
  Seat(0, 5, "Cpu", MakeMoney(5000000, 0));
  Bet().SetAmountValue(1250, 0);
  // This is 5 pixels inside the bottom chip, which is 20 by 10 pixels.
  const int32_t x = kAreaX + 40 + 5, y = kAreaY + 40 + 5;
  Mouse(MOUSE_MOVE, x, y, 0);
  ASSERT_NE(Bet().GetTag(), nullptr);
  EXPECT_STREQ(Bet().GetTag()->GetText(), "$1,250");
  EXPECT_EQ(Bet().GetTag()->GetBoxWidth(), 65);
  EXPECT_EQ(Table().tagKept, &Bet()) << "the room hides every other tag";
  ASSERT_NE(Bet().GetTag()->GetShadow(), nullptr);
  EXPECT_TRUE(Bet().GetTag()->GetShadow()->IsVisible());
  // The mouse does not move here: a tag already showing takes the new amount and widens its box by
  // itself.
  Bet().SetAmountValue(1000000, 0);
  EXPECT_STREQ(Bet().GetTag()->GetText(), "$1,000,000");
  EXPECT_EQ(Bet().GetTag()->GetBoxWidth(), 85);
  Mouse(MOUSE_MOVE, 10, 10, 0);
  EXPECT_EQ(Bet().GetTag(), nullptr);
  Table().tagsShown = 0;
  Mouse(MOUSE_MOVE, x, y, 0);
  EXPECT_EQ(Bet().GetTag(), nullptr) << "tags switched off by the options";
}

TEST_F(BetTest, RouletteAndCrapsTagsNameTheirPlayers) {
  MakeStandardFont(4, 64004);
  EnterRoom(kRoomRoulette);
  area_ = new BetArea();
  area_->InitWithView(kAreaPicture, kAreaX, kAreaY, 1);
  area_->Show();
  area_->CreateBets(4, 1, kBetChipView, 35, 1);
  Seat(0, 100, "Ann", MakeMoney(500, 0));
  Seat(2, 4, "Moe", MakeMoney(500, 0));
  // The current seat is set to match the bet's seat before each amount is put down, so that every
  // bet gets the right owner.
  Table().current = 0;
  area_->GetBet(0, 0)->SetAmountValue(5, 0);
  Table().current = 2;
  area_->GetBet(2, 0)->SetAmountValue(1250, 0);
  CasinoBet* bet = area_->GetBet(2, 0);
  // The tag is asked of Moe's bet alone, yet at roulette it lists both seats' bets on the spot in
  // seat order, one line each. Two lines of 15 make the height of 30.
  bet->ShowTag(&bet->GetAmount());
  ASSERT_NE(bet->GetTag(), nullptr);
  EXPECT_STREQ(bet->GetTag()->GetText(), "Ann: $5\nMoe: $1,250\n");
  EXPECT_EQ(bet->GetTag()->GetBoxHeight(), 30) << "15 a line";
  EXPECT_EQ(bet->GetTag()->GetJustify(), qorText::kJustifyLeft | qorText::kJustifyMiddle);

  EnterRoom(kRoomCraps);
  area_ = new BetArea();
  area_->InitWithView(kAreaPicture, kAreaX, kAreaY, 1);
  area_->Show();
  area_->CreateBets(4, 1, kBetChipView, 1, 1);
  Seat(1, 4, "Moe", MakeMoney(500, 0));
  Table().current = 1;
  bet = area_->GetBet(1, 0);
  bet->SetAmountValue(25, 0);
  bet->ShowTag(&bet->GetAmount());
  ASSERT_NE(bet->GetTag(), nullptr);
  // At craps the tag is a single line without a closing line break, and its box is the text's
  // width plus 20.
  EXPECT_STREQ(bet->GetTag()->GetText(), "Moe: $25");
  EXPECT_EQ(bet->GetTag()->GetBoxWidth(), bet->GetTag()->GetRawTextWidth() + 20);
}

// One click on the area: the state before it, then the bank, spot and chosen bet expected after
// it. Spot amounts are whole dollars, and the minimum bet is $5 throughout.
struct PlaceCase {
  const char* name;
  bool online;
  bool add;
  Money bank, chosen;
  int32_t existing;
  int32_t max;
  Money bankAfter;
  int32_t spotAfter;
  // The click can change the chosen bet too. With none chosen it becomes the minimum, even if the
  // bet is then refused or there was nothing to remove. A $2 choice on an empty spot is raised to
  // $5, but 25 cents is refused and left as it was.
  Money chosenAfter;
  const char* box;  // caption's text, or "" for none
};

TEST_F(BetTest, PlaceBetWithinTheLimitsAndTheBank) {
  // The limits apply to the spot's total, not to the chip. With $95 down and a maximum of $100, a
  // $10 chip puts in only $5; $2 on top of $5 is fine, since $7 is over the minimum. Removing $10
  // from $12 would leave $2, so all $12 goes back. A chip larger than the bank is refused whole.
  const PlaceCase cases[] = {
      {"no chosen bet, bank below the minimum", false, true, {3, 0}, {0, 0}, 0, 1000, {3, 0}, 0, {5, 0},
       "The minimum bet is $5."},
      {"online the whole bank goes in", true, true, {3, 0}, {0, 0}, 0, 1000, {0, 0}, 3, {3, 0}, ""},
      {"capped at the maximum", false, true, {500, 0}, {10, 0}, 95, 100, {495, 0}, 100, {10, 0}, ""},
      {"at the maximum already", false, true, {500, 0}, {10, 0}, 100, 100, {500, 0}, 100, {10, 0},
       "You've bet the maximum amount!"},
      {"small bet raised to the minimum", false, true, {500, 0}, {2, 0}, 0, 1000, {495, 0}, 5, {5, 0}, ""},
      {"small bet added to a bet already down", false, true, {500, 0}, {2, 0}, 5, 1000, {498, 0}, 7, {2, 0}, ""},
      {"more than the bank", false, true, {20, 50}, {25, 0}, 0, 1000, {20, 50}, 0, {25, 0},
       "You don't have enough money to place this bet."},
      {"remove all below the minimum", false, false, {100, 0}, {10, 0}, 12, 1000, {112, 0}, 0, {10, 0}, ""},
      {"remove one chip", false, false, {100, 0}, {10, 0}, 25, 1000, {110, 0}, 15, {10, 0}, ""},
      {"remove from an empty spot", false, false, {100, 0}, {0, 0}, 0, 1000, {100, 0}, 0, {5, 0}, ""},
      {"a quarter adds nothing to a bet", false, true, {100, 0}, {0, 25}, 10, 1000, {100, 0}, 10, {0, 25}, ""},
      {"a quarter on an empty spot", false, true, {100, 0}, {0, 25}, 0, 1000, {100, 0}, 0, {0, 25},
       "The minimum bet is $5."},
  };
  for (const PlaceCase& c : cases) {
    Fake().online = c.online;
    Fake().maximum = c.max;
    Gambler& g = Seat(0, 100, "Ann", c.bank);
    g.SetBet(&c.chosen);
    Bet().SetAmountValue(c.existing, 0);
    Host().Script().AnswerMessageBox("", "", 0);  // forget the last box
    // The room's count runs on from row to row, so only the difference belongs to this click.
    const int32_t toldBefore = Table().betsPlaced;
    ClickArea(c.add ? MOD_LEFT_BUTTON : MOD_RIGHT_BUTTON);
    EXPECT_EQ(g.GetBank()->GetMoney(), c.bankAfter) << c.name;
    EXPECT_EQ(Bet().GetDollars(), c.spotAfter) << c.name;
    EXPECT_EQ(g.GetBet(), c.chosenAfter) << c.name;
    EXPECT_EQ(LastBox(), c.box) << c.name;
    // The room hears of every bet that was placed or taken off, even one that
    // added nothing; not of a refusal or of an empty spot.
    const bool told = std::string(c.box).empty() && (c.add || c.existing > 0);
    EXPECT_EQ(Table().betsPlaced - toldBefore, told ? 1 : 0) << c.name << ": the room is told of a person's bet";
  }
}

TEST_F(BetTest, RoomHooksRefuseAndComputersAreRefusedSilently) {
  Gambler& g = Seat(0, 100, "Ann", MakeMoney(100, 0));
  g.SetBetAmount(10, 0);
  Table().canBet = 0;
  ClickArea();
  EXPECT_EQ(Bet().GetDollars(), 0) << "the seat may not bet now";
  Table().canBet = 1;
  ClickArea();
  EXPECT_EQ(Bet().GetDollars(), 10);
  EXPECT_EQ(Table().betsPlaced, 1);
  // A release outside the area still counts when the press began inside.
  Mouse(MOUSE_DOWN, kAreaX + 5, kAreaY + 5);
  Mouse(MOUSE_UP, 10, 10);
  EXPECT_EQ(Bet().GetDollars(), 20);

  Gambler& cpu = Seat(1, 5, "Cpu", MakeMoney(3, 0));
  Table().current = 1;
  // The fixture made a bet for seat 0 only, so the area is given two seats before seat 1 can bet.
  area_->CreateBets(2, 1, kBetChipView, 1, 1);
  Host().Script().AnswerMessageBox("", "", 0);
  const Money chip = MakeMoney(25, 0);
  area_->PlaceBet(true, &chip, 0, true);
  EXPECT_EQ(LastBox(), "") << "no box for a computer";
  EXPECT_EQ(area_->GetBet(1, 0)->GetDollars(), 0);
  // The last argument switches the checks on. Without them $25 leaves a bank of $3 at -22, so a
  // caller passing false has to keep to the limits itself.
  area_->PlaceBet(true, &chip, 0, false);
  EXPECT_EQ(area_->GetBet(1, 0)->GetDollars(), 25) << "unchecked, the computer bets what it likes";
  EXPECT_EQ(cpu.GetBank()->GetDollars(), -22);
  EXPECT_EQ(Table().betsPlaced, 2) << "computers' bets are not reported";
}

TEST_F(BetTest, SeatTotalsLeaveOutDecidedBets) {
  area_->CreateBets(4, 2, kBetChipView, 1, 1);
  Seat(2, 5, "Cpu", MakeMoney(1000, 0));
  Table().current = 2;
  area_->GetBet(2, 0)->SetAmountValue(10, 0);
  area_->GetBet(2, 1)->SetAmountValue(5, 50);
  Money total;
  area_->GetSeatTotal(2, &total);
  EXPECT_EQ(total, MakeMoney(15, 50));
  area_->GetBet(2, 0)->Settle(kBetWin, false);
  area_->GetSeatTotal(2, &total);
  EXPECT_EQ(total, MakeMoney(5, 50)) << "a won spot shows stake and winnings but no longer counts";
  area_->GetBet(2, 1)->Settle(kBetPush, false);
  // The won spot no longer counts, so it is the pushed $5.50 alone that makes this true.
  EXPECT_TRUE(area_->HasBetOf(2)) << "a push still counts";
  area_->ClearSeatBets(2);
  EXPECT_FALSE(area_->HasBetOf(2));
}

}  // namespace
