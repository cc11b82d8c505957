// The slot machine room played through its machine as a person plays it: the
// settings that force the top prize and the broken fruit machine, every coin
// count settled through the room on every type, the progressive and broken
// fruit prizes, the vehicle, the repairman, and the bank on disk agreeing with
// the machine's meters pull after pull.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>

#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/menus/MenuCommands.h"
#include "casino/records/CasinoTables.h"
#include "casino/records/PlayerFile.h"
#include "casino/records/PlayerRecord.h"
#include "games/slots/SlotMachine.h"
#include "games/slots/SlotsResources.h"
#include "games/slots/SlotsRoom.h"
#include "games/slots/SlotsTextScroller.h"
#include "games/slots/rules/SlotsMachine.h"
#include "platform/resources/ResourceAudit.h"
#include "platform/runtime/Application.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"
#include "platform/system/Utilities.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/RoomWorld.h"
#include "tests/support/Redrawn.h"

namespace {

const RoomTableEntry kRooms[] = {
    {kRoomSlots, "Slots", BuildSlotsRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class SlotsRoomTest : public room_test::RoomWorld {
 protected:
  SlotsRoomTest() {
    Game::SetRoomTable(kRooms, std::size(kRooms));
    Setting("HitJackpot", 0);
    Setting("AlwaysBrokenFruit", 0);
  }
  ~SlotsRoomTest() override {
    Setting("HitJackpot", 0);
    Setting("AlwaysBrokenFruit", 0);
  }

  static void Setting(const char* key, int32_t value) {
    if (IniFile* ini = GetApplication() ? GetApplication()->GetSettings() : nullptr) ini->PutInt(key, value);
  }

  /// Sits Alice with the bank at a machine and runs until it waits for her.
  void Enter(int32_t type, int32_t denomination, int32_t bank, int32_t vehicle = 0) {
    Persons({{"Alice", bank}});
    // A high roller's bank is past every credit card offer.
    if (bank > kCreditThresholds[0]) Record(0)->creditLevel = kGiftCreditLevel;
    game_->SetSlotMachine(type, denomination, vehicle);
    game_->RequestRoom(kRoomSlots);
    Frame();
    ASSERT_NE(TheSlotMachine(), nullptr);
    ASSERT_TRUE(RunToReady()) << "state " << State() << " spinning " << M()->Spinning() << " busy " << M()->Busy()
                              << " wake " << TheSlotsRoom()->GetScript()->GetWakeTick() << " now " << game_->GetTime()
                              << " modal " << (TheSlotsRoom()->GetModalPlane() ? typeid(*TheSlotsRoom()->GetModalPlane()).name() : "none")
                              << " messages " << room_test::Messages().size()
                              << (room_test::Messages().empty() ? "" : room_test::Messages().back());
  }
  /// Leaves the room for the floor, so the next Enter builds a new machine.
  void Leave() {
    game_->RequestRoom(kRoomCasinoFloor);
    Frame();
  }
  SlotMachine* M() { return TheSlotMachine(); }
  slots::SlotsMachine* R() { return M()->Rules(); }
  int32_t State() {
    SlotsRoom* room = TheSlotsRoom();
    return room && room->GetScript() ? room->GetScript()->GetState() : -1;
  }
  bool RunToReady(int32_t limit = 3000) {
    return RunUntil([&] { return State() == SlotsRoomScript::kReady && !M()->Spinning() && !M()->Busy(); },
                    limit) < limit;
  }
  /// Buys credits through the room, as the credit dialog's OK does.
  void Buy(int32_t n) {
    TheSlotsRoom()->BuyCredits(n);
    ASSERT_TRUE(RunToReady());
  }
  /// One pull of `coins` coins bet one at a time, run until paid.
  void Pull(int32_t coins) {
    for (int32_t i = 0; i < coins; ++i) M()->BetOne();
    ASSERT_EQ(R()->CoinsBet(), coins);
    M()->Spin();
    ASSERT_TRUE(R()->PullPending());
    ASSERT_TRUE(RunToReady());
  }
  int64_t BankCents() { return MoneyToCents(M()->Player()->GetBank()->GetMoney()); }
  /// Alice's bank as her player file on disk holds it.
  int64_t BankCentsOnDisk() {
    char name[kFileNameSize] = "";
    game_->FindPlayerFile("Alice", name);
    PlayerRecord saved{};
    EXPECT_EQ(LoadPlayerFile(folder_.Path() + "/" + name, &saved), FileLoad::kLoaded) << name;
    return MoneyToCents(saved.bank);
  }
  int64_t WorthCents(int32_t credits) {
    return MoneyToCents(slots::CreditsToMoney(R()->Denomination(), credits));
  }
  bool Shown(const std::string& caption) {
    for (const std::string& m : room_test::Messages())
      if (m.rfind(caption + ":", 0) == 0) return true;
    return false;
  }
};

TEST_F(SlotsRoomTest, HitJackpotPaysTheTopRowAtEveryCoinCountOfEveryType) {
  Setting("HitJackpot", 1);
  for (int32_t type = 0; type < slots::kTypeCount; ++type) {
    if (type == slots::kBrokenFruitType) continue;  // reached only through the Progressive machine
    SCOPED_TRACE("type " + std::to_string(type));
    ApplicationRandom().Seed(500 + type);
    Enter(type, 3, 5000);
    ASSERT_EQ(M()->Type(), type);
    Buy(3000);
    for (int32_t coins = 1; coins <= R()->MaxCoins(); ++coins) {
      SCOPED_TRACE("coins " + std::to_string(coins));
      const int32_t before = R()->Credits();
      const int32_t jackpotDollars = game_->GetJackpot(slots::JackpotIndexOf(3));
      Pull(coins);
      const slots::Pull& pull = R()->CurrentPull();
      EXPECT_TRUE(pull.jackpotHit);
      const int32_t row = slots::IsClassic(type) ? slots::ClassicRulesOf(type).jackpotRow : 0;
      EXPECT_EQ(pull.lineResults[0], row);
      const int32_t paid = R()->Credits() - before + coins;
      EXPECT_EQ(paid, M()->LastWin()) << "the win meter shows what was paid";
      if (type == slots::kProgressiveType) {
        EXPECT_GE(paid, jackpotDollars) << "the whole progressive jackpot, whatever the coins";
      } else {
        EXPECT_EQ(paid, pull.winCredits);
        EXPECT_GE(paid, slots::RowPay(type, row, coins));
      }
      EXPECT_EQ(R()->CoinsBet(), 0);
      if (type == slots::kProgressiveType) {
        EXPECT_LT(game_->GetJackpot(slots::JackpotIndexOf(3)), 10100) << "the jackpot won starts again";
      }
    }
    Leave();
    EXPECT_EQ(BankCentsOnDisk(), MoneyToCents(Record(0)->bank));
  }
}

TEST_F(SlotsRoomTest, WithoutTheSettingPullsPayWhatTheirStopsShowAndTheDiskKeepsUp) {
  // A 5-cent machine, so the cents of the bank are part of every check.
  for (const int32_t type : {0, 7, 11, 13, 19, 22}) {
    SCOPED_TRACE("type " + std::to_string(type));
    ApplicationRandom().Seed(77 + type);
    Enter(type, 0, 500);
    if (M()->Type() != type) continue;  // the Progressive machine came up broken
    const int64_t start = BankCents();
    Buy(300);
    int64_t net = 0;
    for (int32_t pull = 0; pull < 60 && R()->Credits() >= R()->MaxCoins(); ++pull) {
      const int32_t coins = 1 + pull % R()->MaxCoins();
      const int32_t before = R()->Credits();
      Pull(coins);
      const int32_t win = R()->Credits() - before + coins;
      EXPECT_GE(win, 0);
      if (type != slots::kProgressiveType || !R()->CurrentPull().jackpotHit) {
        EXPECT_EQ(win, R()->CurrentPull().winCredits);
      }
      net += win - coins;
      ASSERT_EQ(BankCentsOnDisk(), BankCents()) << "pull " << pull;
      ASSERT_EQ(BankCents() + WorthCents(R()->Credits()), start + WorthCents(static_cast<int32_t>(net)));
    }
    M()->CashOut();
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(R()->Credits(), 0);
    EXPECT_EQ(BankCentsOnDisk(), start + WorthCents(static_cast<int32_t>(net)));
    Leave();
  }
}

TEST_F(SlotsRoomTest, AlwaysBrokenFruitTurnsTheProgressiveMachineIntoTheBrokenOne) {
  Setting("AlwaysBrokenFruit", 1);
  for (int32_t visit = 0; visit < 4; ++visit) {
    ApplicationRandom().Seed(1000 + visit);
    Enter(slots::kProgressiveType, 3, 1000, 1);
    EXPECT_EQ(M()->Type(), slots::kBrokenFruitType);
    EXPECT_EQ(game_->slotMachineType, slots::kBrokenFruitType) << "the game keeps the broken machine";
    EXPECT_GE(R()->TimesAllowed(), 30);
    EXPECT_LE(R()->TimesAllowed(), 59);
    EXPECT_FALSE(R()->HasVehiclePrize());
    Leave();
  }
  Setting("AlwaysBrokenFruit", 0);
  Enter(3, 3, 1000);
  EXPECT_EQ(M()->Type(), 3) << "other machines are never broken";
}

TEST_F(SlotsRoomTest, TheBrokenMachinesPrizeAndItsRepairman) {
  Setting("AlwaysBrokenFruit", 1);
  Enter(slots::kProgressiveType, 3, 5000);
  ASSERT_EQ(M()->Type(), slots::kBrokenFruitType);
  const int32_t allowed = R()->TimesAllowed();
  Buy(600);
  const int32_t jackpot = game_->GetJackpot(slots::JackpotIndexOf(3));
  Setting("HitJackpot", 1);
  const int32_t before = R()->Credits();
  Pull(1);
  const int32_t prize = R()->Credits() - before + 1;
  EXPECT_GE(prize, 100);
  EXPECT_LE(prize, 5099);
  EXPECT_EQ(game_->GetJackpot(slots::JackpotIndexOf(3)), jackpot) << "no jackpot is touched";
  Setting("HitJackpot", 0);
  for (int32_t pull = 2; pull <= allowed; ++pull) Pull(1);
  EXPECT_FALSE(R()->ClosedForRepair());
  EXPECT_FALSE(Shown("Time For Maintenance"));
  Pull(1);  // one past the allowance
  EXPECT_TRUE(R()->ClosedForRepair());
  EXPECT_TRUE(Shown("Time For Maintenance"));
  EXPECT_TRUE(M()->Marquee()->IsHidden()) << "the repairman switches the marquee off";
  for (const int32_t b : {SlotMachine::kBetMax, SlotMachine::kBetOne, SlotMachine::kPlayMax, SlotMachine::kSpin})
    EXPECT_FALSE(M()->ButtonEnabled(b)) << b;
  EXPECT_TRUE(M()->ButtonEnabled(SlotMachine::kCashOut));
  EXPECT_FALSE(M()->CanInsertMoney());
  const int32_t left = R()->Credits();
  const int64_t bank = BankCents();
  M()->CashOut();
  ASSERT_TRUE(RunToReady());
  EXPECT_EQ(BankCentsOnDisk(), bank + WorthCents(left));
}

TEST_F(SlotsRoomTest, TheVehicleNeedsTheMostCoinsAndIsPaidIntoTheBankAfterTheFanfare) {
  Setting("HitJackpot", 1);
  Enter(0, 3, 1000, 1);
  ASSERT_TRUE(R()->HasVehiclePrize());
  EXPECT_FALSE(M()->VehiclePicture()->IsHidden()) << "the vehicle on offer stands on the machine";
  EXPECT_EQ(M()->VehiclePicture()->GetView(), game_->GetVehiclePrize().secondView);
  Buy(100);
  // Fewer than the most coins: the pay table, in credits.
  Pull(2);
  EXPECT_EQ(R()->Credits(), 100 - 2 + slots::RowPay(0, 6, 2));
  EXPECT_FALSE(Shown("Jackpot!!"));
  const int32_t worth = game_->GetVehiclePrize().worth;
  ASSERT_GT(worth, 0);
  const int32_t credits = R()->Credits();
  const int64_t bank = BankCents();
  for (int32_t i = 0; i < 3; ++i) M()->BetOne();
  M()->Spin();
  // The win meter names the vehicle while the fanfare plays; then it is paid.
  const int32_t spun = RunUntil([&] { return !M()->Spinning(); }, 1000);
  EXPECT_TRUE(M()->Busy());
  EXPECT_EQ(R()->Credits(), credits - 3);
  EXPECT_EQ(BankCents(), bank);
  EXPECT_FALSE(M()->ButtonEnabled(SlotMachine::kSpin));
  const int32_t fanfare = RunUntil([&] { return Shown("Jackpot!!"); }, 1000);
  EXPECT_GE(fanfare, 290) << "five seconds of fanfare first, after " << spun << " frames of spinning";
  // (The bank's jump may bring the credit card offer up now; the prize is paid.)
  EXPECT_FALSE(M()->Busy());
  EXPECT_EQ(M()->VehiclePicture()->GetView(), game_->GetVehiclePrize().secondView) << "the next vehicle is offered";
  EXPECT_EQ(R()->Credits(), credits - 3);
  EXPECT_EQ(BankCentsOnDisk(), bank + int64_t{worth} * 100);
  EXPECT_EQ(R()->CoinsBet(), 0);
}

TEST_F(SlotsRoomTest, TheProgressiveMachineNeverOffersTheVehicle) {
  ApplicationRandom().Seed(4);
  Enter(slots::kProgressiveType, 3, 1000, 1);
  EXPECT_FALSE(R()->HasVehiclePrize());
  EXPECT_TRUE(M()->VehiclePicture()->IsHidden());
}

TEST_F(SlotsRoomTest, LeavingWhileTheReelsTurnPaysTheDecidedPullFirst) {
  Setting("HitJackpot", 1);
  Enter(4, 3, 1000);
  Buy(10);
  M()->BetMax();
  M()->Spin();
  Frames(3);
  ASSERT_TRUE(M()->Spinning());
  const int32_t win = R()->CurrentPull().winCredits;
  TheSlotsRoom()->SettleBeforeLeaving();
  EXPECT_EQ(BankCentsOnDisk(), (1000 - 10 + 7 + win) * 100);
  EXPECT_EQ(R()->Credits(), 0);
  EXPECT_EQ(R()->CoinsBet(), 0);
}

}  // namespace

namespace {

/// Whether a flashing light is on: shown now, or within a period of flashing.
bool Lit(const qorProp* light) { return light && (light->GetCycle() != nullptr || !light->IsHidden()); }

TEST_F(SlotsRoomTest, TheWinningRowIsMarkedOnThePayGlassAndTheBetLightsTheCoinColumn) {
  // One cherry on the middle row of a "Shoes" machine pays row 0.
  Enter(4, 3, 1000);
  Buy(600);
  M()->BetOne();
  M()->BetOne();
  EXPECT_FALSE(M()->BetIndicator()->IsHidden());
  for (int32_t pull = 0; pull < 200; ++pull) {
    M()->BetMax();
    M()->Spin();
    ASSERT_TRUE(RunToReady());
    const int32_t row = R()->CurrentPull().lineResults[0];
    if (row < 0) {
      EXPECT_FALSE(Lit(M()->LineMark(0, true)));
      continue;
    }
    ASSERT_TRUE(Lit(M()->LineMark(0, true)));
    ASSERT_TRUE(Lit(M()->LineMark(0, false)));
    // Three coins on a seven-row glass: the pay's mark after the three coin
    // columns and two coins' rows, the bottom row first.
    EXPECT_EQ(M()->LineMark(0, true)->GetCel(), 2 + 7 * 3 - row);
    EXPECT_EQ(M()->LineMark(0, false)->GetCel(), 6 - row);
    M()->BetOne();
    EXPECT_FALSE(Lit(M()->LineMark(0, true))) << "a new bet clears the last win's marks";
    return;
  }
  FAIL() << "no win in 200 pulls";
}

}  // namespace

namespace {

TEST_F(SlotsRoomTest, TheMarqueeScrollsFlashesTheJackpotHoldsItLiveAndFlashesAPrize) {
  ApplicationRandom().Seed(3);
  Enter(slots::kProgressiveType, 2, 1000);  // a 25-cent machine: the first jackpot, live until it grows $250
  ASSERT_EQ(M()->Type(), slots::kProgressiveType);
  const SlotsTextScroller* marquee = M()->Marquee();
  ASSERT_NE(marquee, nullptr);
  ASSERT_FALSE(marquee->IsHidden());
  EXPECT_STREQ(marquee->Text(), "Current Jackpot...");
  // It scrolls in from the right, 10 pixels every 8 ticks.
  const int32_t x = marquee->TextX();
  Frames(16);
  EXPECT_TRUE(x - marquee->TextX() == 10 || x - marquee->TextX() == 20) << x << " to " << marquee->TextX();
  // Out at the left, the amount flashes four times in the middle ...
  ASSERT_LT(RunUntil([&] { return marquee->SequenceStep() == 2; }, 2000), 2000);
  EXPECT_TRUE(marquee->Flashing());
  char amount[kMoneyTextSize];
  FormatMoney(game_->GetJackpot(0), amount);
  EXPECT_STREQ(marquee->Text(), amount);
  const int32_t flashing = RunUntil([&] { return marquee->SequenceStep() == 3; }, 2000);
  EXPECT_GE(flashing, 150);
  EXPECT_LE(flashing, 170);
  // ... then stays there, live, until the jackpot has grown by $250.
  const int32_t start = game_->GetJackpot(0);
  game_->GetJackpots().Set(0, start + 249);
  Frames(40);
  EXPECT_EQ(marquee->SequenceStep(), 3);
  FormatMoney(start + 249, amount);
  EXPECT_STREQ(marquee->Text(), amount) << "the amount is live";
  game_->GetJackpots().Set(0, start + 250);
  ASSERT_LT(RunUntil([&] { return marquee->SequenceStep() == 4; }, 2000), 2000);
  bool greeting = false;
  for (const char* g : SlotsTextScroller::kGreetings) greeting = greeting || std::string(marquee->Text()) == g;
  EXPECT_TRUE(greeting) << marquee->Text();
  // A jackpot won flashes its amount sixteen times, then the sequence starts again.
  Setting("HitJackpot", 1);
  const int32_t jackpot = game_->GetJackpot(0);
  Buy(10);
  Pull(1);
  const int32_t paid = R()->Credits() - 9;
  EXPECT_EQ(paid % 4, 0) << "a 25-cent machine pays the jackpot in quarters";
  EXPECT_GE(paid / 4, jackpot);
  FormatMoney(paid / 4, amount);
  EXPECT_STREQ(marquee->Text(), amount);
  EXPECT_TRUE(marquee->Flashing());
  const int32_t prize = RunUntil([&] { return marquee->SequenceStep() == 1; }, 2000);
  EXPECT_GE(prize, 600);
  EXPECT_STREQ(marquee->Text(), "Current Jackpot...");
}

// The marquee's line shows only in the crown's window: entering from the right
// and leaving at the left it passes the wall beside the cabinet, where nothing
// of it may show (with tutorial mode off no tab covers the left side).
TEST_F(SlotsRoomTest, TheMarqueeLineShowsOnlyInTheCrownsWindow) {
  ApplicationRandom().Seed(3);
  Enter(slots::kProgressiveType, 2, 1000);
  auto* marquee = const_cast<SlotsTextScroller*>(M()->Marquee());
  ASSERT_NE(marquee, nullptr);
  ASSERT_STREQ(marquee->Text(), "Current Jackpot...");
  const int32_t width = qorPlane::kScreenWidth;
  // The band of the window's rows outside the window, and the window itself.
  auto outside = [&](const std::vector<uint32_t>& screen) {
    std::vector<uint32_t> band;
    for (int32_t y = slotsres::kMarqueeTop; y < slotsres::kMarqueeBottom; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (x < slotsres::kMarqueeLeft || x >= slotsres::kMarqueeRight) band.push_back(screen[y * width + x]);
    return band;
  };
  auto inside = [&](const std::vector<uint32_t>& screen) {
    std::vector<uint32_t> window;
    for (int32_t y = slotsres::kMarqueeTop; y < slotsres::kMarqueeBottom; ++y)
      window.insert(window.end(), screen.begin() + y * width + slotsres::kMarqueeLeft, screen.begin() + y * width + slotsres::kMarqueeRight);
    return window;
  };
  struct Moment {
    const char* name;
    std::function<bool()> reached;
  };
  const Moment moments[] = {
      {"entering at the right", [&] { return marquee->TextX() < slotsres::kMarqueeRight; }},
      {"leaving at the left", [&] { return marquee->TextX() < slotsres::kMarqueeLeft - 100; }},
  };
  for (const Moment& m : moments) {
    ASSERT_LT(RunUntil(m.reached, 2000), 2000) << m.name;
    ASSERT_TRUE(marquee->TextShown()) << m.name;
    const std::vector<uint32_t> shown = test_redraw::Redrawn();
    marquee->Hide();
    const std::vector<uint32_t> hidden = test_redraw::Redrawn();
    EXPECT_TRUE(inside(shown) != inside(hidden)) << m.name << ": the line shows in the window";
    EXPECT_TRUE(outside(shown) == outside(hidden)) << m.name << ": nothing of it beside the window";
    Leave();
    ApplicationRandom().Seed(3);
    Enter(slots::kProgressiveType, 2, 1000);
    marquee = const_cast<SlotsTextScroller*>(M()->Marquee());
  }
}

TEST_F(SlotsRoomTest, TheBrokenMachinesMarqueeScrollsItsGarbledTexts) {
  Setting("AlwaysBrokenFruit", 1);
  Enter(slots::kProgressiveType, 3, 1000);
  const SlotsTextScroller* marquee = M()->Marquee();
  ASSERT_FALSE(marquee->IsHidden());
  std::set<std::string> seen;
  for (int32_t i = 0; i < 40; ++i) {
    seen.insert(marquee->Text());
    const int32_t step = marquee->SequenceStep();
    RunUntil([&] { return marquee->SequenceStep() != step; }, 3000);
  }
  bool garbled = false;
  for (const char* t : SlotsTextScroller::kBrokenTexts) garbled = garbled || seen.count(t) > 0;
  EXPECT_TRUE(garbled);
  EXPECT_EQ(seen.count("Current Jackpot..."), 0U) << "the broken machine shows no jackpot";
}

}  // namespace

namespace {

TEST_F(SlotsRoomTest, CashingOutKeepsTheCoinsBetAndAPullRightAfterItRunsWhole) {
  Enter(4, 3, 1000);
  Buy(10);
  M()->BetOne();
  M()->BetOne();
  M()->CashOut();  // the menu's Cash Out, while the coins fall into the tray
  EXPECT_EQ(BankCentsOnDisk(), (1000 - 10 + 8) * 100);
  EXPECT_EQ(R()->CoinsBet(), 2);
  EXPECT_TRUE(M()->ButtonEnabled(SlotMachine::kSpin));
  M()->Spin();
  ASSERT_TRUE(R()->PullPending());
  // Every reel stops on the decided pull before it is paid.
  ASSERT_TRUE(RunToReady());
  EXPECT_EQ(R()->Credits(), R()->CurrentPull().winCredits);
  EXPECT_EQ(R()->CoinsBet(), 0);
  EXPECT_EQ(M()->LastWin(), R()->CurrentPull().winCredits);
}

}  // namespace

namespace {

TEST_F(SlotsRoomTest, AMachineFullOfCreditsRefusesBetsAndOnlyTheButtonsSaySo) {
  Setting("HitJackpot", 1);
  Enter(0, 2, 300000);  // 999,999 quarters: $249,999.75
  Buy(slots::kMaxCreditsBought);
  Pull(1);  // the top row takes the credits past the betting limit
  ASSERT_GE(R()->Credits(), slots::kFullCredits);
  const int32_t credits = R()->Credits();
  const auto full = [] {
    int32_t n = 0;
    for (const std::string& m : room_test::Messages()) n += m.rfind("Machine Full:", 0) == 0;
    return n;
  };
  room_test::Messages().clear();
  // The game-action menu's Bet Max refuses without a word.
  EXPECT_TRUE(TheSlotsRoom()->DoGameAction(roomcommand::kSlotsBetMax));
  EXPECT_EQ(full(), 0);
  // Its Bet One and Play Max, and the Bet Max button, tell the player.
  const struct {
    const char* what;
    std::function<void()> act;
  } kRefusals[] = {
      {"menu Bet One", [&] { TheSlotsRoom()->DoGameAction(roomcommand::kSlotsBetOne); }},
      {"menu Play Max", [&] { TheSlotsRoom()->DoGameAction(roomcommand::kSlotsPlayMax); }},
      {"Bet Max button", [&] {
         const int32_t x = slotsres::kButtonXs[SlotMachine::kBetMax] + slotsres::kButtonW / 2;
         const int32_t y = slotsres::kButtonY + slotsres::kButtonH / 2;
         host_->PostMessage(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
         host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
         host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
         for (int32_t i = 0; i < 40 && !host_->Queue().Empty(); ++i) Frame();
       }},
  };
  for (const auto& r : kRefusals) {
    SCOPED_TRACE(r.what);
    room_test::Messages().clear();
    r.act();
    EXPECT_EQ(full(), 1);
    EXPECT_EQ(R()->Credits(), credits);
    EXPECT_EQ(R()->CoinsBet(), 0);
    EXPECT_TRUE(RunToReady());
  }
}

TEST_F(SlotsRoomTest, StoppedReelsBounceAndThePayWaitsForTheLastBounce) {
  Enter(4, 3, 1000);
  Buy(20);
  Record(0)->speed = 1;
  Record(0)->animations = 1;
  Startup().dataOnHardDisk = 0;  // animations are off for data on the hard disk
  ASSERT_TRUE(game_->AnimationsEnabled());
  M()->BetMax();
  M()->Spin();
  bool bounced = false;
  const int32_t bouncing = RunUntil(
      [&] {
        bounced = bounced || M()->ReelsBouncing();
        return !M()->Spinning();
      },
      500);
  EXPECT_TRUE(bounced);
  EXPECT_FALSE(M()->ReelsBouncing());
  // The last reel stops 19 ticks after the reels start, and bounces 22 more.
  EXPECT_GE(bouncing, 19 + 22);
  // Every frame of the bounces: the cells stay within the bands the bezel in
  // front of them covers, so no strip shows over the cabinet.
  const slots::MachineType& mt = slots::MachineTypeOf(M()->Type());
  const qorView* bezel = M()->FrontOverlay();
  ASSERT_NE(bezel, nullptr);
  EXPECT_TRUE(bezel->IsVisible());
  EXPECT_EQ(bezel->GetView(), slotsres::kFrontOverlayBase + M()->Type());
  int32_t reach = 0;  // the farthest a cell moved off its place
  for (int32_t pull = 0; pull < 8 && reach <= slotsres::kWindowMargin; ++pull) {
    Buy(10);
    M()->BetMax();
    M()->Spin();
    RunUntil(
        [&] {
          for (int32_t k = 0; k < 3; ++k) {
            for (int32_t row = 0; row < 3; ++row) {
              const qorView* cell = M()->Reel(k)->Cell(row);
              EXPECT_GT(bezel->GetPriority(), cell->GetPriority());
              const int32_t shift = cell->GetRect().top - (mt.reelY + row * mt.symbolSpacing);
              reach = std::max(reach, shift < 0 ? -shift : shift);
            }
          }
          return !M()->Spinning();
        },
        500);
    EXPECT_LT(reach, slotsres::kBounceAmplitude);
  }
  EXPECT_GT(reach, slotsres::kWindowMargin) << "some bounce went past the window's own margin";
  // Without animations the pay follows two ticks after the last stop.
  Startup().dataOnHardDisk = 1;
  M()->BetMax();
  M()->Spin();
  bounced = false;
  const int32_t still = RunUntil(
      [&] {
        bounced = bounced || M()->ReelsBouncing();
        return !M()->Spinning();
      },
      500);
  EXPECT_FALSE(bounced);
  EXPECT_GE(still, 19);
  EXPECT_LE(still, 19 + 6);
}

}  // namespace

namespace {

/// Every machine type finds all its pictures and sounds in the built data: the
/// face, the reels and their blur, the pay glass's lights, the jackpot banner,
/// the winner's lamps, the coin tray, the money going in (the floor's audit
/// walks only the machines the floor offers).
TEST_F(SlotsRoomTest, EveryTypeFindsAllItsPicturesAndSounds) {
  resource_audit::Enable(true);
  resource_audit::Clear();
  Setting("HitJackpot", 1);
  for (int32_t type = 0; type < slots::kTypeCount; ++type) {
    if (type == slots::kBrokenFruitType) Setting("AlwaysBrokenFruit", 1);
    Enter(type == slots::kBrokenFruitType ? slots::kProgressiveType : type, type % 3 == 0 ? 0 : 3, 1000,
          type < slots::kProgressiveType ? 1 : 0);
    Setting("AlwaysBrokenFruit", 0);
    ASSERT_EQ(M()->Type(), type);
    Buy(50);
    Pull(1);
    M()->BetMax();
    M()->Spin();
    RunToReady(1000);
    M()->CashOut();
    RunToReady(1000);
    Leave();
  }
  const std::string missing = resource_audit::Report();
  resource_audit::Enable(false);
  EXPECT_EQ(missing, "");
}

using test_redraw::Redrawn;

TEST_F(SlotsRoomTest, TheFaceKeptWithItsBackdropDrawsAsTheFaceOverTheBackdrop) {
  struct Case {
    int32_t type;
    bool marquee;  // its marquee's panel lies under the face
  };
  // A classic machine, the Progressive one, and a video machine.
  for (const Case c : {Case{4, false}, Case{11, true}, Case{20, false}}) {
    Enter(c.type, 3, 5000);
    Buy(100);
    for (int32_t i = 0; i < 3; ++i) M()->BetOne();
    M()->Spin();
    Frames(3);
    ASSERT_TRUE(M()->Spinning()) << c.type;
    // Under the Progressive machine's face its marquee turns: drawn there the
    // ordinary way, the rest of the face copied.
    if (c.marquee) { ASSERT_TRUE(M()->Marquee() && !M()->Marquee()->IsHidden()); }
    for (int32_t round = 0; round < 3; ++round) {
      SlotsFace::SetKeepPicture(true);
      // Where the face is copied whole the backdrop is not drawn first: the
      // copy alone must give every pixel there.
      const std::vector<uint32_t> kept = Redrawn(MakeColour(255, 0, 255));
      EXPECT_TRUE(M()->Face()->DrewKept()) << c.type;
      SlotsFace::SetKeepPicture(false);
      EXPECT_TRUE(Redrawn(MakeColour(0, 255, 0)) == kept) << "type " << c.type << " round " << round;
      EXPECT_FALSE(M()->Face()->DrewKept());
      Frame();
    }
    SlotsFace::SetKeepPicture(true);
    ASSERT_TRUE(RunToReady());
    Leave();
  }
}

}  // namespace
