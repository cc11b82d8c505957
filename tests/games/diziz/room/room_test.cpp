// Room 9 played headless over the built data: readouts clamping, the windows'
// fades, the pay table's lights for bets and wins, a wish granted with
// animations off, the game-action menu during a spin, leaving mid-spin
// paying the decided spin, and another person sitting down only while
// nothing is on the machine.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/room/RoomHelpers.h"
#include "games/diziz/DizizCabinet.h"
#include "games/diziz/DizizRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace {

// The casino floor comes from the test support's builder, so the Diziz room is the one built here
// by the game's own code.
const RoomTableEntry kDizizRooms[] = {
    {kRoomDizizAdizid, "Diziz Adizid", BuildDizizRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class DizizRoomTest : public room_test::RoomWorld {
 protected:
  // The room table is set in the constructor, which runs before the test body, so it is in place
  // when Enter requests the room.
  DizizRoomTest() { Game::SetRoomTable(kDizizRooms, std::size(kDizizRooms)); }

  // Seats Ann at the machine and returns once its script is idle. The denomination and her
  // settings are written before the room is requested, because the room starts up with them.
  // Denomination 3 is $1 coins and 4 is $5 coins. The result can be null if the room never came
  // up, so callers assert on it first.
  DizizCabinet* Enter(int32_t denomination = 3, int32_t bank = 1000, bool animations = true) {
    Persons({{"Ann", bank}});
    Record(0)->soundEffects = 0;
    Record(0)->animations = animations ? 1 : 0;
    game_->SetSpecialMachine(denomination);
    game_->RequestRoom(kRoomDizizAdizid);
    RunUntil([] { return TheDizizCabinet() && TheDizizCabinet()->Rules() && RoomState() == DizizRoomScript::kIdle; }, 600);
    return TheDizizCabinet();
  }
  // Gives -1 while there is no room or no script yet, so Enter can poll it from the first frame
  // on.
  static int32_t RoomState() {
    DizizRoom* room = TheDizizRoom();
    qorScript* s = room ? room->GetScript() : nullptr;
    return s ? s->GetState() : -1;
  }
  int32_t Now() const { return game_->GetTime(); }
  Money Bank() { return TheDizizCabinet()->Player()->GetBank()->GetMoney(); }
};

TEST_F(DizizRoomTest, ReadoutsClampToTheirDigits) {
  ASSERT_NE(Enter(), nullptr);
  // A value too large sticks at the highest number the digits can show instead of losing its
  // leading digits: 12 on one digit reads 9, not 2. A negative value reads 0.
  for (const auto& [digits, value, shown] : {std::tuple{1, 12, 9}, std::tuple{5, 123456, 99999}, std::tuple{9, -4, 0}}) {
    DizizCounter c(static_cast<int16_t>(digits));
    c.SetPlane(casinoroom::TablePlane());
    c.SetPosition(10, 10);
    c.Init();
    c.SetPosition(10, 10);
    c.Show();
    c.SetValue(value);
    // The timer must have stopped as well as the value reached, since the picture of the units
    // digit is checked next and has to be at rest.
    RunUntil([&] { return c.ShownValue() == shown && c.GetScript() && !c.GetScript()->HasTimer(); }, 3000);
    EXPECT_EQ(c.ShownValue(), shown) << digits << " digits given " << value;
    // Each numeral takes three cels, so a resting 9 is cel 27; digit 0 is the units.
    EXPECT_EQ(c.Digit(0)->GetCel(), (shown % 10) * 3);
  }
}

TEST_F(DizizRoomTest, AFadeInTakesSixteenStepsTwoTicksApart) {
  DizizCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  qorView* window = m->Window(0);
  auto* icon = dynamic_cast<qorProp*>(window);
  ASSERT_NE(icon, nullptr);
  icon->SetOpacity(0);
  icon->Show();
  icon->cycleSpeed = 2;
  const int32_t start = Now();
  icon->SetCycle(new DizizFadeCycle(true, nullptr));
  RunUntil([&] { return icon->GetCycle() == nullptr; }, 200);
  EXPECT_EQ(icon->GetOpacity(), 255);
  // Sixteen steps have fifteen gaps of two ticks between them, 30 in all; the upper bound leaves
  // six ticks for the frames around the fade.
  EXPECT_GE(Now() - start, 30);
  EXPECT_LE(Now() - start, 36);
  icon->SetCycle(new DizizFadeCycle(false, nullptr));
  RunUntil([&] { return icon->GetCycle() == nullptr; }, 200);
  EXPECT_EQ(icon->GetOpacity(), 0);
  // Fading out also hides the window, where opacity 0 alone would leave it shown.
  EXPECT_TRUE(icon->IsHidden());
}

TEST_F(DizizRoomTest, TheBetColumnLightsStepWithTheBet) {
  DizizCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->BuyCredits(20);
  // The light's cel is 20 plus the bet, so one to three coins give 21 to 23.
  for (const int32_t cel : {21, 22, 23}) {
    m->BetOne();
    EXPECT_EQ(m->Light(0)->GetCel(), cel);
  }
  // Cashing out takes back the bet of 3, so that the Bet Max below starts from an empty bet and
  // has all three columns to step through.
  m->CashOut();
  Frames(3);
  m->BuyCredits(20);
  Frames(3);
  m->BetMax();  // from 0: cel 21 first, then on to 23
  EXPECT_EQ(m->Light(0)->GetCel(), 21);
  RunUntil([&] { return m->Light(0)->GetCel() == 23; }, 100);
  EXPECT_EQ(m->Light(0)->GetCel(), 23);
}

TEST_F(DizizRoomTest, AWinLightsItsCellRowAndColumn) {
  DizizCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->ShowWinLights(3, 2);
  // Light 0 is shared: it stepped through cels 21 to 23 for the bet, and a win moves the same
  // light to its cell, so it cannot show both at once.
  EXPECT_EQ(m->Light(0)->GetCel(), 16);
  EXPECT_EQ(m->Light(1)->GetCel(), 2);
  EXPECT_EQ(m->Light(2)->GetCel(), 9);
  EXPECT_NE(m->Light(0)->GetCycle(), nullptr);  // blinking
}

TEST_F(DizizRoomTest, AWishWithAnimationsOffShowsAtOnceAndLastsOneSpin) {
  DizizCabinet* m = Enter(3, 1000, false);
  ASSERT_NE(m, nullptr);
  m->BuyCredits(30);
  diziz::SpinResult wish;
  wish.outcome = 7;
  wish.windows = {7, 7, 7};
  wish.wish = 3;  // x7
  m->BetMax();
  ASSERT_TRUE(m->SpinWith(wish));
  RunUntil([&] { return m->IsIdle(); }, 2000);
  EXPECT_EQ(m->Rules()->Wish(), 3);
  EXPECT_FALSE(m->Banner()->IsHidden());
  // With animations off the picture does not play through; it stands on its last cel.
  EXPECT_EQ(m->WishPicture()->GetCel(), m->WishPicture()->LastCel());
  diziz::SpinResult dinars;
  dinars.outcome = 6;
  dinars.windows = {6, 6, 6};
  m->BetMax();
  ASSERT_TRUE(m->SpinWith(dinars));
  RunUntil([&] { return m->IsIdle(); }, 2000);
  // Three dinars pay 6 for three coins, and the held wish multiplies that by 7 to 42. The spin
  // that used the wish also ends it, so the banner and picture go.
  EXPECT_EQ(m->Rules()->Win(), 6 * 7);
  EXPECT_EQ(m->Rules()->Wish(), -1);
  EXPECT_TRUE(m->Banner()->IsHidden());
  EXPECT_TRUE(m->WishPicture()->IsHidden());
  // Two bets of 3 come off the 30 credits and the 42 won is added, which makes 66.
  EXPECT_EQ(m->Rules()->Credits(), 30 - 6 + 42);
}

TEST_F(DizizRoomTest, TheMenuObeysTheButtonsWhileTheWindowsTurn) {
  DizizCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->BuyCredits(10);
  m->BetOne();
  m->Spin();
  Frames(20);
  DizizRoom* room = TheDizizRoom();
  for (const int32_t command : {roomcommand::kMachineBetMax, roomcommand::kMachineBetOne, roomcommand::kMachinePlayMax, roomcommand::kMachineCashOut, roomcommand::kMachineSpin}) {
    // True says that the command belongs to the machine, not that it did anything: the bet stays
    // at 1 and the credits at 9 because the buttons are off during the spin.
    EXPECT_TRUE(room->DoGameAction(command)) << command;
  }
  EXPECT_EQ(m->Rules()->Bet(), 1);
  EXPECT_EQ(m->Rules()->Credits(), 9);
  EXPECT_EQ(room->CanLeaveNow(), 0);
}

TEST_F(DizizRoomTest, AnotherPersonSitsDownOnlyWhileNothingIsOnTheMachine) {
  DizizCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  DizizRoom* room = TheDizizRoom();
  EXPECT_EQ(room->CanChangePlayer("Bob"), 1);
  m->BuyCredits(10);
  Frames(2);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 0) << "credits in the machine";
  EXPECT_TRUE(room->DoGameAction(roomcommand::kMachineCashOut));
  Frames(2);
  EXPECT_EQ(m->Rules()->Credits(), 0);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 1);
  m->BuyCredits(1);
  Frames(2);
  EXPECT_TRUE(room->DoGameAction(roomcommand::kMachineBetOne));
  // The last credit has moved into the bet, so the credit meter alone would call the machine
  // empty; the coin bet must keep the next person out as well.
  ASSERT_EQ(m->Rules()->Credits(), 0);
  ASSERT_EQ(m->Rules()->Bet(), 1);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 0) << "a coin bet";
  EXPECT_FALSE(room->DoGameAction(-1)) << "no button's command";
}

TEST_F(DizizRoomTest, LeavingMidSpinPaysTheDecidedSpinFirst) {
  DizizCabinet* m = Enter(4, 1000);  // $5 coins
  ASSERT_NE(m, nullptr);
  m->BuyCredits(12);
  diziz::SpinResult crowns;
  crowns.outcome = 0;
  crowns.windows = {0, 0, 0};
  m->BetMax();
  ASSERT_TRUE(m->SpinWith(crowns));
  Frames(30);
  // Leaving does not wait for the windows to stop: the spin chosen at the start is paid at once,
  // then the credits go back to the bank and the machine is idle.
  TheDizizRoom()->SettleBeforeLeaving();
  // $1,000 - $60, then 9 credits and the crowns' 1,500 back.
  EXPECT_EQ(Bank().dollars, 1000 - 60 + 5 * (9 + 1500));
  EXPECT_EQ(m->Rules()->Credits(), 0);
  EXPECT_TRUE(m->IsIdle());
}

}  // namespace
