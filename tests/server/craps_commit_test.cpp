// The craps table while a roll's bank changes are on their way to the store.
// A table server runs in the test over a store that can be held at its door:
// one player bets the Field, says "done", and before the store has committed
// the roll it sends something more (any play message) or an older answer of
// the store about its bank comes back. The bank the table then shows the
// player must be the one the store holds after the roll, never the bank from
// before it.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "games/craps/rules/CrapsLayout.h"
#include "net/client/BotSupport.h"
#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Games.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Records.h"
#include "server/Server.h"
#include "server/store/BankStore.h"
#include "server/tables/CrapsTable.h"
#include "tests/net/client/net_support.h"

namespace {

using tabled::CrapsTable;

constexpr int kWaitMs = 20'000;

/// A store whose refills and settled rounds can be held until released.
class HeldStore final : public tabled::BankStore {
 public:
  explicit HeldStore(std::unique_ptr<tabled::BankStore> inner) : inner_(std::move(inner)) {}

  void HoldRefills(bool hold) { Set(holdRefills_, hold); }
  void HoldSettles(bool hold) { Set(holdSettles_, hold); }
  int RefillsEntered() {
    std::lock_guard lock(mutex_);
    return refills_;
  }
  int SettlesEntered() {
    std::lock_guard lock(mutex_);
    return settles_;
  }

  bool OpenAccount(const std::string& name, tabled::Account* out, bool* created, std::string* why) override {
    return inner_->OpenAccount(name, out, created, why);
  }
  bool Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) override {
    Enter(refills_, holdRefills_);
    return inner_->Refill(account, cents, balance, why);
  }
  bool SettleRound(const std::string& table, int64_t round, const std::vector<tabled::Entry>& entries,
                   std::vector<int64_t>* balances, std::string* why) override {
    Enter(settles_, holdSettles_);
    return inner_->SettleRound(table, round, entries, balances, why);
  }
  bool Balance(int64_t account, int64_t* cents, std::string* why) override {
    return inner_->Balance(account, cents, why);
  }
  bool Totals(tabled::StoreTotals* out, std::string* why) override { return inner_->Totals(out, why); }

 private:
  void Set(bool& flag, bool value) {
    {
      std::lock_guard lock(mutex_);
      flag = value;
    }
    released_.notify_all();
  }
  void Enter(int& count, const bool& hold) {
    std::unique_lock lock(mutex_);
    ++count;
    released_.wait(lock, [&] { return !hold; });
  }

  std::unique_ptr<tabled::BankStore> inner_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool holdRefills_ = false, holdSettles_ = false;
  int refills_ = 0, settles_ = 0;
};

/// What the player has been sent, as the craps client reads it.
struct Seen {
  bool asked = false;
  bool fieldTaken = false;
  int characterEchoes = 0;
  bool rolled = false;
  net::CrapsTableState roll{};
  bool stateAfterRoll = false;
  net::CrapsTableState after{};
};

/// A table server of the test's own over a held store, and one craps player at it.
class HeldTable {
 public:
  HeldTable() {
    std::string why;
    auto sqlite = tabled::OpenSqliteStore(folder_.Path() + "/bank.db", &why);
    if (!sqlite) {
      ADD_FAILURE() << why;
      return;
    }
    auto held = std::make_unique<HeldStore>(std::move(sqlite));
    store_ = held.get();
    tabled::ServerOptions options;
    options.paceMs = 0;
    options.decisionMs = 60'000;
    server_ = std::make_unique<tabled::Server>(io_, options, std::move(held));
    if (!server_->Listen(&why)) ADD_FAILURE() << why;
    ioThread_ = std::thread([this] { io_.run(); });
  }
  ~HeldTable() {
    if (store_) {
      store_->HoldRefills(false);
      store_->HoldSettles(false);
    }
    client_.Close();
    // The server closes its tables, then the loop stops (their timers would keep it going).
    asio::post(io_, [this] {
      server_->Stop();
      io_.stop();
    });
    ioThread_.join();
  }

  HeldStore& Store() { return *store_; }
  tabled::Server& Server() { return *server_; }
  net::NetClient& Client() { return client_; }
  const Seen& Frames() const { return seen_; }

  void SendPlay(int32_t subCode, int32_t value, int32_t value2) {
    net::PlayMessage play{};
    play.subCode = subCode;
    play.value = value;
    play.value2 = value2;
    Send(net::kMyPlay, &play, sizeof play);
  }

  /// Takes the frames that come until `done` holds (false when it did not in time).
  bool PumpUntil(const std::function<bool(const Seen&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!done(seen_)) {
      if (std::chrono::steady_clock::now() > deadline || client_.Status() < 0) return false;
      client_.WaitForFrame(50);
      client_.TakeFrames([this](const uint8_t* frame, size_t length) { Take(frame, length); });
    }
    return true;
  }

  /// Seated at the $25 table with the house's fill, the Field bet of $25 taken.
  bool SitAndBetTheField(std::string* why) {
    net::ConnectRequest request;
    request.port = server_->Port();
    request.user = "Rolla";
    request.game = net::GameKind::kCraps;
    if (!net::SeatBot(client_, request, kWaitMs)) return *why = "not seated: " + client_.StatusText(), false;
    net::CrapsSeatRecord seat{};
    seat.head.version = 1;
    seat.head.present = 1;
    seat.head.seat = static_cast<int8_t>(client_.MyNumber());
    seat.bank = net::kNoBank;
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    Send(net::kMySeat, &seat, sizeof seat);
    if (!PumpUntil([](const Seen& s) { return s.asked; })) return *why = "no call for bets", false;
    if (client_.BankCents() != 5000'00) return *why = "not filled", false;
    SendPlay(CrapsTable::kBet, craps::kAreaField, 25);
    if (!PumpUntil([](const Seen& s) { return s.fieldTaken; })) return *why = "the Field bet was not taken", false;
    return true;
  }

 private:
  void Send(uint8_t type, const void* payload, size_t length) {
    const auto frame = net::EncodeFrame(type, payload, length, net::InfoOf(net::GameKind::kCraps).tableCodes[0]);
    client_.SendFrame(frame.data(), frame.size());
  }
  void Take(const uint8_t* frame, size_t length) {
    const uint8_t type = frame[net::kTypeOffset];
    const uint8_t* payload = frame + net::kFrameHeaderSize;
    const size_t n = length - net::kFrameHeaderSize;
    const int me = client_.MyNumber();
    if (type == net::kPlay && n == sizeof(net::PlayMessage)) {
      net::PlayMessage play;
      std::memcpy(&play, payload, sizeof play);
      const bool mine = me >= 0 && me < net::kTableSeats && play.seats[me] == 1;
      if (play.subCode == CrapsTable::kRequestBet && mine) seen_.asked = true;
      if (play.subCode == CrapsTable::kBet && mine && play.value == craps::kAreaField) seen_.fieldTaken = true;
      if (play.subCode == net::kSubCharacter && mine) ++seen_.characterEchoes;
    } else if (type == net::kPlay && n == sizeof(net::CrapsTableState)) {
      std::memcpy(&seen_.roll, payload, n);
      seen_.rolled = seen_.roll.subCode == CrapsTable::kRoll;
    } else if (type == net::kTableState && n == sizeof(net::CrapsTableState) && seen_.rolled) {
      std::memcpy(&seen_.after, payload, n);
      seen_.stateAfterRoll = true;
    }
  }

  nettest::TempFolder folder_;
  asio::io_context io_;
  HeldStore* store_ = nullptr;
  std::unique_ptr<tabled::Server> server_;
  std::thread ioThread_;
  net::NetClient client_;
  Seen seen_;
};

TEST(CrapsCommit, WhatComesWhileTheRollIsAtTheStoreLeavesTheBankTheStoreCommitted) {
  enum class Meanwhile { kPlayMessage, kEarlierRefillAnswer };
  for (const Meanwhile meanwhile : {Meanwhile::kPlayMessage, Meanwhile::kEarlierRefillAnswer}) {
    SCOPED_TRACE(meanwhile == Meanwhile::kPlayMessage ? "a play message" : "an earlier refill's answer");
    HeldTable table;
    std::string why;
    ASSERT_TRUE(table.SitAndBetTheField(&why)) << why;
    HeldStore& store = table.Store();
    if (meanwhile == Meanwhile::kPlayMessage) {
      // The roll waits at the store's door while the player changes its look.
      store.HoldSettles(true);
      table.SendPlay(CrapsTable::kBet, CrapsTable::kDoneArea, 1);
      ASSERT_TRUE(nettest::WaitFor([&] { return store.SettlesEntered() == 1; }, kWaitMs)) << "no roll";
      table.SendPlay(net::kSubCharacter, 3, 0);
      ASSERT_TRUE(table.PumpUntil([](const Seen& s) { return s.characterEchoes == 1; }));
      store.HoldSettles(false);
    } else {
      // The client confirms its account while the bet is on the table; the
      // store answers only once the roll has been handed to it.
      const int refills = store.RefillsEntered();
      store.HoldRefills(true);
      table.Client().SaveData(net::kOnlineBankKey, "4975", 4);
      ASSERT_TRUE(nettest::WaitFor([&] { return store.RefillsEntered() == refills + 1; }, kWaitMs));
      table.SendPlay(CrapsTable::kBet, CrapsTable::kDoneArea, 1);
      ASSERT_TRUE(nettest::WaitFor([&] { return table.Server().Writer().Pending() == 2; }, kWaitMs)) << "no roll";
      store.HoldRefills(false);
    }
    ASSERT_TRUE(table.PumpUntil([](const Seen& s) { return s.stateAfterRoll; })) << "no table after the roll";
    const int me = table.Client().MyNumber();
    const Seen& seen = table.Frames();
    // The Field decides every roll: the store's bank moved.
    const int64_t stored = table.Client().BankCents() / 100;
    EXPECT_NE(stored, 5000);
    EXPECT_EQ(seen.roll.seats[me].bank, stored);
    EXPECT_EQ(seen.after.seats[me].bank, stored) << "dice " << int(seen.roll.die1) << "+" << int(seen.roll.die2);
  }
}

}  // namespace
