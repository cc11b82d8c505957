// Room 10 played headless over the built data: the rolling readouts and the
// bonus clock on their ticks, a spin's length, credits bought while idle or
// not at all, the game-action menu obeying the buttons during a spin,
// leaving mid-spin paying the spin that was decided, and another person
// sitting down only while nothing is on the machine.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/room/RoomHelpers.h"
#include "games/doro/DoroCabinet.h"
#include "games/doro/DoroRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace {

const RoomTableEntry kDoroRooms[] = {
    {kRoomDoroVezad, "Doro Vezad", BuildDoroRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class DoroRoomTest : public room_test::RoomWorld {
 protected:
  DoroRoomTest() { Game::SetRoomTable(kDoroRooms, std::size(kDoroRooms)); }

  /// Ann at the machine at a denomination, the room idle.
  DoroCabinet* Enter(int32_t denomination = 3, int32_t bank = 1000) {
    Persons({{"Ann", bank}});
    Record(0)->soundEffects = 0;
    game_->SetSpecialMachine(denomination);
    game_->RequestRoom(kRoomDoroVezad);
    RunUntil([] { return TheDoroCabinet() && TheDoroCabinet()->Rules() && RoomState() == DoroRoomScript::kIdle; },
             600);
    return TheDoroCabinet();
  }
  static int32_t RoomState() {
    DoroRoom* room = TheDoroRoom();
    qorScript* s = room ? room->GetScript() : nullptr;
    return s ? s->GetState() : -1;
  }
  int32_t Now() const { return game_->GetTime(); }
  Money Bank() { return TheDoroCabinet()->Player()->GetBank()->GetMoney(); }
  /// A readout of the room's plane, as the machine makes them.
  std::unique_ptr<DoroCounter> Counter(int16_t digits) {
    auto c = std::make_unique<DoroCounter>(digits);
    c->SetPlane(casinoroom::TablePlane());
    c->SetPosition(100, 100);
    c->Init();
    c->SetPosition(100, 100);
    c->Show();
    return c;
  }
  /// Ticks until the readout shows `value`, rolled from where it stands.
  int32_t RollTicks(DoroCounter& c, int32_t value) {
    const int32_t start = Now();
    c.SetValue(value);
    RunUntil([&] { return c.ShownValue() == value; }, 2000);
    return Now() - start;
  }
};

TEST_F(DoroRoomTest, ReadoutsClampAndRollHalfADigitEveryFiveTicks) {
  ASSERT_NE(Enter(), nullptr);
  auto nine = Counter(9);
  RollTicks(*nine, 1000000000);
  EXPECT_EQ(nine->ShownValue(), 999999999);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(nine->Digit(i)->GetCel(), 18) << i;
  RollTicks(*nine, -5);
  EXPECT_EQ(nine->ShownValue(), 0);
  auto one = Counter(1);
  RollTicks(*one, 12);
  EXPECT_EQ(one->ShownValue(), 9);
  // 0 to 10: the tens digit rolls up two half-steps; 25 down to 20: the units
  // digit rolls down ten.
  auto c = Counter(9);
  const int32_t up = RollTicks(*c, 10);
  EXPECT_GE(up, 10);
  EXPECT_LE(up, 12);
  EXPECT_EQ(c->Digit(1)->GetCel(), 2);
  RollTicks(*c, 25);
  const int32_t down = RollTicks(*c, 20);
  EXPECT_GE(down, 50);
  EXPECT_LE(down, 52);
  EXPECT_EQ(c->Digit(0)->GetCel(), 0);
  EXPECT_EQ(c->Digit(1)->GetCel(), 4);
}

TEST_F(DoroRoomTest, TheBonusClockShowsTwoOhOneAndRunsOutAfterSevenThousandTwoHundredTicks) {
  ASSERT_NE(Enter(), nullptr);
  DoroTimer timer;
  timer.SetPlane(casinoroom::TablePlane());
  timer.Init();
  const int32_t start = Now();
  timer.SetScript(new DoroTimerScript(&timer));
  EXPECT_FALSE(timer.expired);
  timer.Step();  // stepped in the frame it was started in, as the room does
  EXPECT_EQ(timer.Digit(0)->GetCel(), 2);
  EXPECT_EQ(timer.Digit(1)->GetCel(), 0);
  EXPECT_EQ(timer.Digit(2)->GetCel(), 1);
  RunUntil([&] { return timer.expired; }, 8000);
  EXPECT_TRUE(timer.expired);
  EXPECT_GE(Now() - start, 7201);
  EXPECT_LE(Now() - start, 7201 + 6);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(timer.Digit(i)->GetCel(), 0);
}

TEST_F(DoroRoomTest, ASpinTakesTwoHundredEightyTicksWithSoundEffectsOff) {
  DoroCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->BuyCredits(10);
  m->BetMax();
  const int32_t start = Now();
  m->Spin();
  EXPECT_FALSE(m->IsIdle());
  RunUntil([&] { return m->IsIdle(); }, 1000);
  EXPECT_GE(Now() - start, 280);
  EXPECT_LE(Now() - start, 284);
  EXPECT_EQ(m->Rules()->CoinsBet(), 0);
  EXPECT_EQ(m->ReelSymbols(), m->Rules()->CurrentSpin().reels);
}

TEST_F(DoroRoomTest, CreditsBoughtWhileIdleComeBackToIdleAndNoneChangeNothing) {
  DoroCabinet* m = Enter(3, 300);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->IsButtonEnabled(DoroCabinet::kCashOut));  // nothing in the machine
  m->BuyCredits(1000);                                  // $300 buys 300
  Frames(2);
  EXPECT_EQ(m->Rules()->Credits(), 300);
  EXPECT_EQ(Bank().dollars, 0);
  EXPECT_TRUE(m->IsButtonEnabled(DoroCabinet::kCashOut));
  EXPECT_FALSE(m->IsButtonEnabled(DoroCabinet::kSpin));
  m->DisableButtons();
  m->BuyCredits(0);
  Frames(2);
  EXPECT_FALSE(m->IsButtonEnabled(DoroCabinet::kBetOne));  // not re-entered
  EXPECT_EQ(m->Rules()->Credits(), 300);
}

TEST_F(DoroRoomTest, TheMenuObeysTheButtonsWhileTheReelsTurn) {
  DoroCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->BuyCredits(10);
  m->BetOne();
  m->Spin();
  Frames(20);
  DoroRoom* room = TheDoroRoom();
  for (const int32_t command : {roomcommand::kMachineBetMax, roomcommand::kMachineBetOne, roomcommand::kMachinePlayMax, roomcommand::kMachineCashOut, roomcommand::kMachineSpin}) {
    EXPECT_TRUE(room->DoGameAction(command)) << command;
  }
  EXPECT_EQ(m->Rules()->CoinsBet(), 1);
  EXPECT_EQ(m->Rules()->Credits(), 9);
  EXPECT_EQ(Bank().dollars, 990);
  EXPECT_EQ(room->CanLeaveNow(), 0);
}

TEST_F(DoroRoomTest, AnotherPersonSitsDownOnlyWhileNothingIsOnTheMachine) {
  DoroCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  DoroRoom* room = TheDoroRoom();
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
  ASSERT_EQ(m->Rules()->Credits(), 0);
  ASSERT_EQ(m->Rules()->CoinsBet(), 1);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 0) << "a coin bet";
  EXPECT_FALSE(room->DoGameAction(-1)) << "no button's command";
}

TEST_F(DoroRoomTest, LeavingMidSpinPaysTheDecidedSpinFirst) {
  DoroCabinet* m = Enter(4, 1000);  // $5 coins
  ASSERT_NE(m, nullptr);
  m->BuyCredits(12);
  m->BetMax();
  m->Spin();
  Frames(30);
  const doro::SpinResult spin = m->Rules()->CurrentSpin();
  const int32_t pay = doro::IsWin(spin.reels) && doro::WinningSymbol(spin.reels) < doro::kBonusSymbol
                          ? doro::kPayPerCoin[doro::WinningSymbol(spin.reels)] * 2
                          : 0;
  TheDoroRoom()->SettleBeforeLeaving();
  // $1,000 - $60 for the credits, then 10 credits and the spin's pay back.
  EXPECT_EQ(Bank().dollars, 1000 - 60 + 5 * (10 + pay));
  EXPECT_EQ(m->Rules()->Credits(), 0);
  EXPECT_TRUE(m->IsIdle());
}

TEST_F(DoroRoomTest, ABonusCollectsUntilItsClockRunsOutThenPays) {
  DoroCabinet* m = Enter();
  ASSERT_NE(m, nullptr);
  m->BuyCredits(50);
  auto spinOf = [](int32_t s) {
    doro::SpinResult r;
    r.outcome = s;
    r.reels = {s, s, s, s};
    return r;
  };
  auto play = [&](int32_t s) {
    m->BetOne();
    ASSERT_TRUE(m->SpinWith(spinOf(s)));
    RunUntil([&] { return m->IsIdle(); }, 1000);
  };
  play(8);
  ASSERT_TRUE(m->Rules()->BonusRunning());
  Frames(2);
  EXPECT_EQ(m->BonusTimer()->Digit(0)->GetCel(), 2);
  EXPECT_FALSE(m->BonusTimer()->expired);
  play(7);
  EXPECT_FALSE(m->CollectionIcon(0)->IsHidden());
  EXPECT_EQ(m->CollectionIcon(0)->GetCel() / 2, 6);  // the highway shield's pair of cels
  EXPECT_EQ(m->BonusMeter()->GetCel(), 3);
  play(6);
  EXPECT_FALSE(m->CollectionIcon(1)->IsHidden());
  EXPECT_EQ(m->BonusMeter()->GetCel(), 2);
  const int32_t credits = m->Rules()->Credits();
  // Idle when the clock runs out: the bonus ends and two symbols pay 50.
  RunUntil([&] { return !m->Rules()->BonusRunning(); }, 8000);
  Frames(3);
  EXPECT_TRUE(m->BonusTimer()->expired);
  EXPECT_EQ(m->Rules()->Credits(), credits + 50);
  EXPECT_EQ(m->Rules()->WinCredits(), 10 + 50);
  EXPECT_EQ(m->Rules()->CollectedCount(), 0);
  EXPECT_FALSE(m->CollectionIcon(0)->IsHidden());  // shown until the next spin
  play(2);
  EXPECT_TRUE(m->CollectionIcon(0)->IsHidden());
}

}  // namespace
