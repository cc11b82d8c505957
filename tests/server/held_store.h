#pragma once
// A table server run inside a test over a bank store whose refills and settled
// rounds can be held at its door, and one player's connection to it: the
// frames the player is sent are taken by the test's own reader.

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/client/NetClient.h"
#include "net/proto/Frame.h"
#include "net/proto/Records.h"
#include "net/proto/Games.h"
#include "server/Server.h"
#include "server/store/BankStore.h"
#include "tests/net/client/net_support.h"

namespace nettest {

/// A store whose refills and settled rounds can be held until released.
class HeldStore final : public tabled::BankStore {
 public:
  explicit HeldStore(std::unique_ptr<tabled::BankStore> inner) : inner_(std::move(inner)) {}

  void HoldRefills(bool hold) { Set(holdRefills_, hold); }
  void HoldSettles(bool hold) { Set(holdSettles_, hold); }
  int RefillsEntered();
  int SettlesEntered();

  bool OpenAccount(const std::string& name, tabled::Account* out, bool* created, std::string* why) override {
    return inner_->OpenAccount(name, out, created, why);
  }
  bool Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) override;
  bool SettleRound(const std::string& table, int64_t round, const std::vector<tabled::Entry>& entries,
                   std::vector<int64_t>* balances, std::string* why) override;
  bool Balance(int64_t account, int64_t* cents, std::string* why) override {
    return inner_->Balance(account, cents, why);
  }
  bool Totals(tabled::StoreTotals* out, std::string* why) override { return inner_->Totals(out, why); }

 private:
  void Set(bool& flag, bool value);
  void Enter(int& count, const bool& hold);

  std::unique_ptr<tabled::BankStore> inner_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool holdRefills_ = false, holdSettles_ = false;
  int refills_ = 0, settles_ = 0;
};

/// A table server of the test's own over a held store (pace 0, a minute to
/// decide), and the connection of one player of `game` to it.
class HeldServer {
 public:
  /// Each frame the player is sent: its type and payload, and the player's seat.
  using Reader = std::function<void(uint8_t type, const uint8_t* payload, size_t length, int me)>;
  static constexpr int kWaitMs = 20'000;
  /// The bank the house fills a new account with.
  static constexpr int64_t kFillCents = 5000'00;

  HeldServer(net::GameKind game, Reader reader);
  ~HeldServer();
  HeldServer(const HeldServer&) = delete;
  HeldServer& operator=(const HeldServer&) = delete;

  HeldStore& Store() { return *store_; }
  tabled::Server& Server() { return *server_; }
  net::NetClient& Client() { return client_; }

  /// Seats the player named `user` at the lowest stake, sends the seat record
  /// of a fresh client (no bank, no bets) and reads until `asked` holds; false,
  /// with `why`, when a step was not in time or the house's fill did not come.
  template <class SeatRecord>
  bool SitUntilAsked(const char* user, int8_t version, const std::function<bool()>& asked, std::string* why) {
    if (!Seat(user)) return *why = "not seated: " + client_.StatusText(), false;
    SeatRecord seat{};
    seat.head.version = version;
    seat.head.present = 1;
    seat.head.seat = static_cast<int8_t>(client_.MyNumber());
    seat.bank = net::kNoBank;
    std::memset(seat.area, net::kEmptySlot, sizeof seat.area);
    Send(net::kMySeat, &seat, sizeof seat);
    if (!PumpUntil(asked)) return *why = "no call for bets", false;
    if (client_.BankCents() != kFillCents) return *why = "not filled", false;
    return true;
  }
  void Send(uint8_t type, const void* payload, size_t length);
  void SendPlay(int32_t subCode, int32_t value, int32_t value2);
  /// Reads the frames that come until `done` holds (false when it did not in time).
  bool PumpUntil(const std::function<bool()>& done);

  /// What reaches the table while a round's bank changes are at the store.
  enum class Meanwhile { kPlayMessage, kEarlierRefillAnswer };
  static constexpr Meanwhile kEveryMeanwhile[] = {Meanwhile::kPlayMessage, Meanwhile::kEarlierRefillAnswer};
  static const char* NameOf(Meanwhile meanwhile);
  /// Sends the play `done` that ends the player's round; while the round waits
  /// at the store's door the player changes its look (a play message, whose
  /// echo is awaited), or the store's answer to a refill asked before the
  /// round comes back after it. False, with `why`, when a step was not in time.
  bool DoneWhile(Meanwhile meanwhile, const net::PlayMessage& done, std::string* why);

 private:
  bool Seat(const char* user);
  void Take(const uint8_t* frame, size_t length);

  net::GameKind game_;
  Reader reader_;
  TempFolder folder_;
  asio::io_context io_;
  HeldStore* store_ = nullptr;
  std::unique_ptr<tabled::Server> server_;
  std::thread ioThread_;
  net::NetClient client_;
  int characterEchoes_ = 0;
};

}  // namespace nettest
