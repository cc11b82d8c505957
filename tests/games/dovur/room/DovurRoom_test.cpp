// Room 11 played through its machine over the built data: a purchase, the
// spin decided when it starts, the bonus wheel ending on the armed
// multiplier, the jackpot's vault scene holding ten seconds, a purchase
// ending a win animation at once, the room that cannot be left from a spin
// until the machine is idle again, the hall's murmur, and another person
// sitting down only while nothing is on the machine.

#include <gtest/gtest.h>

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorSound.h"
#include "games/dovur/DovurCabinet.h"
#include "games/dovur/DovurResources.h"
#include "games/dovur/DovurRoom.h"
#include "games/dovur/rules/DovurMachine.h"
#include "platform/system/StartupValues.h"
#include "tests/casino/room/RoomWorld.h"

namespace {

const RoomTableEntry kRooms[] = {
    {kRoomDovurOdeRova, "Dovur ode Rova", BuildDovurRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class VaultRoom : public room_test::RoomWorld {
 protected:
  VaultRoom() { Game::SetRoomTable(kRooms, std::size(kRooms)); }

  void Enter(int32_t bank, int32_t denomination = 3) {
    Persons({{"Alice", bank}});
    game_->SetSpecialMachine(denomination);
    game_->RequestRoom(kRoomDovurOdeRova);
    Frame();
    ASSERT_NE(TheDovurCabinet(), nullptr);
    ASSERT_TRUE(RunToIdle());
  }
  DovurCabinet* M() { return TheDovurCabinet(); }
  dovur::Machine* R() { return M()->Rules(); }
  bool Idle() {
    DovurRoom* room = TheDovurRoom();
    qorScript* s = room ? room->GetScript() : nullptr;
    return M()->IsIdle() && s && s->GetState() == DovurRoomScript::kIdle && s->GetSubScript() == nullptr;
  }
  bool RunToIdle(int32_t limit = 3000) { return RunUntil([&] { return Idle(); }, limit) < limit; }
  /// The next outcome draw of the machine lands in [low, high).
  void NextDrawIn(uint32_t low, uint32_t high) {
    for (uint32_t seed = 1;; ++seed) {
      ApplicationRandom().Seed(seed);
      const uint32_t r = ApplicationRandom().Range(100000);
      if (r >= low && r < high) {
        ApplicationRandom().Seed(seed);
        return;
      }
    }
  }
  int64_t BankCents() { return MoneyToCents(M()->Player()->GetBank()->GetMoney()); }
  /// Frames until `done`, checking every frame that the room may not be left.
  int32_t BusyUntil(const std::function<bool()>& done, int32_t limit) {
    return RunUntil(
        [&] {
          if (done()) return true;
          EXPECT_EQ(TheDovurRoom()->CanLeaveNow(), 0);
          return false;
        },
        limit);
  }
};

TEST_F(VaultRoom, APurchaseAndASpinMoveMoneyOnlyBetweenBankAndMachine) {
  Enter(1000);
  EXPECT_EQ(TheDovurRoom()->CanLeaveNow(), 1);
  TheDovurRoom()->BuyCredits(100);
  EXPECT_EQ(R()->Credits(), 100);
  EXPECT_EQ(BankCents(), 90000);
  M()->BetMax();
  NextDrawIn(10000, 20000);  // three of symbol 1
  M()->Spin();
  EXPECT_TRUE(R()->SpinPending());
  EXPECT_EQ(TheDovurRoom()->CanLeaveNow(), 0);
  ASSERT_LT(BusyUntil([&] { return Idle(); }, 2000), 2000);
  EXPECT_EQ(R()->Credits(), 97 + 6);
  EXPECT_EQ(M()->WinReadout()->Value(), 6);
  M()->CashOut();
  EXPECT_EQ(BankCents(), 100300);
  EXPECT_EQ(Record(0)->bank.dollars, 1003) << "the bank is saved in the player's record";
}

TEST_F(VaultRoom, AnotherPersonSitsDownOnlyWhileNothingIsOnTheMachine) {
  Enter(1000);
  DovurRoom* room = TheDovurRoom();
  EXPECT_EQ(room->CanChangePlayer("Bob"), 1);
  room->BuyCredits(10);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 0) << "credits in the machine";
  M()->CashOut();
  ASSERT_TRUE(RunToIdle());
  EXPECT_EQ(R()->Credits(), 0);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 1);
  room->BuyCredits(1);
  ASSERT_TRUE(RunToIdle());
  M()->BetOne();
  ASSERT_EQ(R()->Credits(), 0);
  ASSERT_EQ(R()->CoinsBet(), 1);
  EXPECT_EQ(room->CanChangePlayer("Bob"), 0) << "a coin bet";
}

TEST_F(VaultRoom, TheBonusWheelEndsOnTheArmedMultiplier) {
  Enter(1000);
  TheDovurRoom()->BuyCredits(100);
  for (int32_t round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    M()->BetMax();
    NextDrawIn(0, 10000);
    M()->Spin();
    ASSERT_LT(BusyUntil([&] { return Idle(); }, 3000), 3000);
    const int32_t armed = R()->MultiplierIndex();
    ASSERT_GE(armed, 0);
    EXPECT_EQ(dovur::kDialMultiplier[M()->Dial()->GetCel()], armed);
    EXPECT_TRUE(M()->MultiplierSign()->IsVisible());
    EXPECT_EQ(M()->MultiplierSign()->GetCel(), armed);
  }
}

TEST_F(VaultRoom, TheJackpotVaultHoldsTenSecondsBeforeItCloses) {
  Enter(1000);
  TheDovurRoom()->BuyCredits(100);
  M()->BetMax();
  NextDrawIn(25725, 25735);  // three sevens
  M()->Spin();
  qorProp* scene = M()->WinScene();
  ASSERT_LT(BusyUntil([&] { return scene->GetView() == dovurres::kSceneJackpot; }, 2000), 2000);
  EXPECT_TRUE(M()->JackpotOverlay()->IsVisible());
  EXPECT_EQ(M()->JackpotOverlay()->GetView(), dovurres::kJackpotBanner7);
  ASSERT_LT(BusyUntil([&] { return scene->GetView() == dovurres::kSceneJackpotHold; }, 2000), 2000);
  const int32_t held = BusyUntil([&] { return scene->GetView() == dovurres::kSceneJackpotClose; }, 2000);
  EXPECT_GE(held, 599);
  EXPECT_LE(held, 602);
  ASSERT_LT(BusyUntil([&] { return Idle(); }, 2000), 2000);
  EXPECT_EQ(scene->GetView(), dovurres::kSceneIdle);
  EXPECT_FALSE(M()->JackpotOverlay()->IsVisible());
  EXPECT_EQ(R()->Credits(), 97 + 1500);
}

TEST_F(VaultRoom, APurchaseEndsAWinAnimationAtOnce) {
  Enter(1000);
  TheDovurRoom()->BuyCredits(100);
  M()->BetMax();
  NextDrawIn(24000, 25000);  // three of symbol 3: the short animation
  M()->Spin();
  qorProp* scene = M()->WinScene();
  ASSERT_LT(RunUntil([&] { return scene->GetView() == dovurres::kSceneWin; }, 2000), 2000);
  EXPECT_FALSE(Idle());
  TheDovurRoom()->BuyCredits(10);
  Frames(2);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(scene->GetView(), dovurres::kSceneIdle);
  EXPECT_EQ(R()->Credits(), 97 + 42 + 10);
}

TEST_F(VaultRoom, TheHallMurmursWhenFirstIdleThenAtMostOnceAMinute) {
  Persons({{"Alice", 1000}});
  Record(0)->backgroundAudio = 1;
  Startup().dataOnHardDisk = 0;  // background audio plays from the data volume only
  game_->SetSpecialMachine(3);
  game_->RequestRoom(kRoomDovurOdeRova);
  Frame();
  ASSERT_TRUE(RunToIdle());
  Frames(2);
  qorSound* ambient = TheDovurRoom()->GetSound(0);
  ASSERT_NE(ambient, nullptr);
  EXPECT_GE(ambient->GetPosition(), 0) << "the murmur starts as the machine first waits";
  const int32_t started = game_->GetTime();
  // It ends after its eight seconds and stays silent for the rest of the minute.
  ASSERT_LT(RunUntil([&] { return ambient->GetPosition() < 0; }, 700), 700);
  const int32_t again = RunUntil([&] { return ambient->GetPosition() >= 0; }, 4000);
  ASSERT_LT(again, 4000);
  EXPECT_GE(game_->GetTime() - started, 3600);
  EXPECT_LE(game_->GetTime() - started, 3603);
}

}  // namespace
