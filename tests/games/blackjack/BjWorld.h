#pragma once
// The blackjack room's test world: the headless host, an application over the
// built data, the casino's game object with the real blackjack room, a person
// at the keyboard (or only computer players), and input sent the way the
// window procedure sends it. Shoes are stacked with the cards a case needs.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "casino/Game.h"
#include "casino/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Character.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjDialogs.h"
#include "games/blackjack/BjRoom.h"
#include "games/blackjack/BjScripts.h"
#include "games/blackjack/rules/BjRules.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/runtime/Timer.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"
#include "platform/graphics/VWindow.h"
#include "platform/runtime/Window.h"
#include "tests/support/Harness.h"

namespace bjworld {

/// The rooms of the world: the blackjack table; any other room is the empty
/// room that stands in for a room the table does not know.
inline const RoomTableEntry kBjRooms[] = {
    {kRoomBlackjack, "blackjack", &BuildBlackjackRoom},
};

/// The data folder of this build: TAVLO_DATA, else ../data beside the tests' folder.
inline std::string DataFolder() {
  if (const char* d = std::getenv("TAVLO_DATA")) return std::string(d) + "/";
  return (std::filesystem::current_path() / ".." / "data").string() + "/";
}

/// A card byte: rank 1 (ace) .. 13 (king), suit 0..3.
constexpr uint8_t C(int32_t rank, int32_t suit = 0) { return static_cast<uint8_t>(((suit + 1) << 4) | (rank - 1)); }

struct Options {
  int32_t persons = 1;          // person records (the first is "Alice")
  int32_t bank = 1000;
  bool computers = false;       // computer characters in the other seats
  bool animations = false;
  bool practice = false;         // practice mode (and so tutorial mode) on
  bool tutorial = false;         // tutorial mode on
  bool continueButton = false;
  int32_t speed = 3;
  bj::Rules rules{};
};

/// Four computer players, nobody at the keyboard, the quickest play.
inline Options ComputersOnly() {
  Options o;
  o.persons = 0;
  o.computers = true;
  o.speed = 0;
  return o;
}

class BjWorld : public ::testing::Test {
 protected:
  BjWorld() : folder_("tavlo-blackjack-") {}

  void SetUp() override {
    if (!std::filesystem::exists(DataFolder() + "quarro4.prf")) GTEST_SKIP() << "no data at " << DataFolder();
  }

  void Open(const Options& o) {
    Startup().programFolder = folder_.Path() + "/";
    Startup().dataFolder = DataFolder();
    Startup().cdDriveLetter = 0;
    Startup().dataOnHardDisk = o.animations ? 0 : 1;
    Startup().lowMemory = 0;
    harness::InstallHeadlessHost();
    host_ = static_cast<host::HeadlessHost*>(host::Host::Get());
    app_ = std::make_unique<harness::HarnessApplication>(false);
    Game::SetRoomTable(kBjRooms, std::size(kBjRooms));
    game_ = std::make_unique<Game>();
    // A table opened again on the files of one left in the middle of a round
    // hears of the bets it gave back; the world keeps what it was told.
    game_->SetNoticeReporter([this](const std::string& caption, const std::string& text) {
      notices_.push_back(caption + ": " + text);
    });
    ApplicationRandom().Seed(4242);
    for (int32_t i = 0; i < kSeatCount; ++i) {
      PlayerRecord* r = game_->GetPlayerRecord(i);
      game_->InitPlayer(i, nullptr);
      if (i < o.persons) {
        r->kind = kRecordPerson;
        std::snprintf(r->name, sizeof r->name, "%s", i == 0 ? "Alice" : "Bob");
        r->look = 1;
        r->figureType = Character::kHuman;
        r->bank = MakeMoney(o.bank, 0);
      }
    }
    PlayerRecord* me = game_->GetPlayerRecord(0);
    me->charactersOn = o.computers ? 1 : 0;
    me->animations = o.animations ? 1 : 0;
    me->speed = static_cast<uint8_t>(o.speed);
    me->attitude = 0;
    me->practiceOn[kRoomBlackjack] = o.practice ? 1 : 0;
    me->tutorialOn[kRoomBlackjack] = o.practice || o.tutorial ? 1 : 0;
    GameBlock* block = game_->GetGameBlock(kRoomBlackjack, 0);
    bj::RulesToBlock(o.rules, block->bytes);
    block->SetByte(Bj::kDealerVoiceByte, 0);
    block->SetByte(Bj::kShowTotalsByte, 1);
    block->SetByte(Bj::kShowBetAmountsByte, 1);
    block->SetByte(Bj::kCardCountByte, 0);
    block->SetByte(Bj::kContinueByte, o.continueButton ? 1 : 0);
    block->SetByte(Bj::kPerspectiveByte, 1);
    game_->SetTableStakes(5);
  }

  void TearDown() override {
    if (game_) game_.reset();
    Game::SetRoomTable(nullptr, 0);
    speechvolume::Close();
    app_.reset();
    if (host_) host::Host::Uninstall();
  }

  void Enter() {
    game_->RequestRoom(kRoomBlackjack);
    Frame();
    Frame();
  }
  Bj* B() { return TheBj(); }
  void Frame() {
    Timer::SleepUntilNextTick();
    game_->Step();
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
  }
  /// Runs frames until `done` holds; false when `limit` frames passed first.
  bool RunUntil(const std::function<bool()>& done, int32_t limit = 20000) {
    for (int32_t i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  int32_t State() { return B() && B()->Script() ? B()->Script()->GetState() : -1; }
  bool WaitingForBet() { return State() == kStateBetting && B()->CurrentPlayer() && B()->CurrentPlayer()->IsHuman(); }
  bool WaitingForAction() {
    return State() == kStateBeginTurn && B()->GetActionDialog() && B()->GetActionDialog()->IsShown();
  }
  void Click(int32_t x, int32_t y, int32_t modifiers = MOD_LEFT_BUTTON) {
    harness::SendMouse(*game_, MOUSE_DOWN, x, y, modifiers);
    Frame();
    harness::SendMouse(*game_, MOUSE_UP, x, y, modifiers);
    Frame();
  }
  /// Clicks the middle of a button of a dialog.
  void ClickButton(qorPlane* dialog, qorButton* button) {
    ASSERT_NE(button, nullptr);
    const qorRECT& r = button->GetCelRect();
    Click(dialog->GetLeft() + (r.left + r.right) / 2, dialog->GetTop() + (r.top + r.bottom) / 2);
  }
  void ClickAction(int32_t action) {
    ActionDialog* d = B()->GetActionDialog();
    ASSERT_NE(d, nullptr);
    ClickButton(d, d->GetButton(action));
  }
  /// The first $5 chip button, then the person's bet circle.
  void BetFive(int32_t seat = 1) {
    ASSERT_TRUE(RunUntil([&] { return WaitingForBet(); }));
    Click(500, 452);  // the $5 chip
    static constexpr int32_t kCircles[4][2] = {{495, 240}, {363, 310}, {203, 310}, {70, 240}};
    Click(kCircles[seat][0], kCircles[seat][1]);
  }
  void Stack(std::vector<uint8_t> cards) {
    ASSERT_TRUE(B()->GetTable().GetShoe().StackNext(cards.data(), static_cast<int32_t>(cards.size())));
  }
  Money Bank(int32_t seat) { return B()->GetPlayer(seat)->GetBank()->GetMoney(); }
  int64_t BankCents(int32_t seat) { return MoneyToCents(Bank(seat)); }
  Money SavedBank() {
    PlayerRecord r;
    char path[260] = "";
    game_->FindPlayerFile("Alice", path);
    game_->LoadPlayer(&r, path);
    return r.bank;
  }
  void Shot(const std::string& name) {
    app_->GetWindow()->FlushDirty();
    host_->SaveScreenshot((std::filesystem::current_path() / (name + ".png")).string());
  }

  harness::TempProgramFolder folder_;
  host::HeadlessHost* host_ = nullptr;
  std::vector<std::string> notices_;
  std::unique_ptr<harness::HarnessApplication> app_;
  std::unique_ptr<Game> game_;
};

}  // namespace bjworld
