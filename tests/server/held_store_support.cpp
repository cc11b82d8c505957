/*
 * Runs a table server on its own io thread over a store that can block refills and settled rounds,
 * while the test's thread drives one client against it. The test sets a hold, sends a message,
 * waits until the store's counter shows the call has arrived, and only then lets it go on. Frames
 * are read only inside PumpUntil, which passes them through Take to the test's reader.
 */
#include "tests/server/held_store.h"

#include <chrono>
#include <cstring>

#include "net/client/BotSupport.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Frame.h"

namespace nettest {

int HeldStore::RefillsEntered() {
  std::lock_guard lock(mutex_);
  return refills_;
}

int HeldStore::SettlesEntered() {
  std::lock_guard lock(mutex_);
  return settles_;
}

bool HeldStore::Refill(int64_t account, int64_t cents, int64_t* balance, std::string* why) {
  Enter(refills_, holdRefills_);
  return inner_->Refill(account, cents, balance, why);
}

bool HeldStore::SettleRound(const std::string& table, int64_t round, const std::vector<tabled::Entry>& entries,
                            std::vector<int64_t>* balances, std::string* why) {
  Enter(settles_, holdSettles_);
  return inner_->SettleRound(table, round, entries, balances, why);
}

void HeldStore::Set(bool& flag, bool value) {
  {
    std::lock_guard lock(mutex_);
    flag = value;
  }
  // The flag changes under the mutex, so a call about to wait cannot miss it; all waiters wake
  // because refills and settles share one condition.
  released_.notify_all();
}

void HeldStore::Enter(int& count, const bool& hold) {
  std::unique_lock lock(mutex_);
  // Counted before the wait, so a test can see that a call has arrived while it is still held.
  ++count;
  // The flag is a reference, read again under the lock at each wake; a release of the other kind
  // leaves this call waiting.
  released_.wait(lock, [&] { return !hold; });
}

HeldServer::HeldServer(net::GameKind game, Reader reader) : game_(game), reader_(std::move(reader)) {
  std::string why;
  auto sqlite = tabled::OpenSqliteStore(folder_.Path() + "/bank.db", &why);
  if (!sqlite) {
    ADD_FAILURE() << why;
    return;
  }
  auto held = std::make_unique<HeldStore>(std::move(sqlite));
  // The server takes ownership below; this plain pointer is valid only as long as the server
  // lives.
  store_ = held.get();
  tabled::ServerOptions options;
  options.paceMs = 0;
  options.decisionMs = 60'000;
  server_ = std::make_unique<tabled::Server>(io_, options, std::move(held));
  if (!server_->Listen(&why)) ADD_FAILURE() << why;
  ioThread_ = std::thread([this] { io_.run(); });
}

HeldServer::~HeldServer() {
  // No server means the store did not open and the io thread was never started.
  if (!server_) return;
  // A call still held at the door would wait without end, so both holds are lifted before the
  // server stops.
  store_->HoldRefills(false);
  store_->HoldSettles(false);
  client_.Close();
  // The server closes its tables, then the loop stops (their timers would keep it going).
  asio::post(io_, [this] {
    server_->Stop();
    io_.stop();
  });
  ioThread_.join();
}

bool HeldServer::Seat(const char* user) {
  net::ConnectRequest request;
  request.port = server_->Port();
  request.user = user;
  request.game = game_;
  return net::SeatBot(client_, request, kWaitMs);
}

void HeldServer::Send(uint8_t type, const void* payload, size_t length) {
  const auto frame = net::EncodeFrame(type, payload, length, net::InfoOf(game_).tableCodes[0]);
  client_.SendFrame(frame.data(), frame.size());
}

void HeldServer::SendPlay(int32_t subCode, int32_t value, int32_t value2) {
  net::PlayMessage play{};
  play.subCode = subCode;
  play.value = value;
  play.value2 = value2;
  Send(net::kMyPlay, &play, sizeof play);
}

bool HeldServer::PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline || client_.Status() < 0) return false;
    // The short wait lets the condition and the deadline be checked again even when no frame
    // comes.
    client_.WaitForFrame(50);
    client_.TakeFrames([this](const uint8_t* frame, size_t length) { Take(frame, length); });
  }
  return true;
}

void HeldServer::Take(const uint8_t* frame, size_t length) {
  const int me = client_.MyNumber();
  // Frames that come before the client has a valid seat number are dropped, as the reader needs a
  // seat.
  if (me < 0 || me >= net::kTableSeats) return;
  const uint8_t type = frame[net::kTypeOffset];
  const uint8_t* payload = frame + net::kFrameHeaderSize;
  const size_t n = length - net::kFrameHeaderSize;
  if (type == net::kPlay && n == sizeof(net::PlayMessage)) {
    net::PlayMessage play;
    std::memcpy(&play, payload, sizeof play);
    if (play.subCode == net::kSubCharacter && play.seats[me] == 1) ++characterEchoes_;
  }
  reader_(type, payload, n, me);
}

const char* HeldServer::NameOf(Meanwhile meanwhile) {
  return meanwhile == Meanwhile::kPlayMessage ? "a play message" : "an earlier refill's answer";
}

bool HeldServer::DoneWhile(Meanwhile meanwhile, const net::PlayMessage& done, std::string* why) {
  HeldStore& store = *store_;
  if (meanwhile == Meanwhile::kPlayMessage) {
    // The round waits at the store's door while the player changes its look.
    store.HoldSettles(true);
    Send(net::kMyPlay, &done, sizeof done);
    // The count runs over the store's whole life, so this expects the first round this server
    // settles.
    if (!WaitFor([&] { return store.SettlesEntered() == 1; }, kWaitMs)) return *why = "the round did not end", false;
    const int echoes = characterEchoes_;
    SendPlay(net::kSubCharacter, 3, 0);
    // The round is still held here, so the echo has to come without its settlement.
    if (!PumpUntil([&] { return characterEchoes_ == echoes + 1; })) return *why = "the look was not echoed", false;
    store.HoldSettles(false);
    return true;
  }
  // The client confirms its account while the bet is on the table; the store
  // answers only once the round has been handed to it.
  const int refills = store.RefillsEntered();
  store.HoldRefills(true);
  client_.SaveData(net::kOnlineBankKey, "4975", 4);
  if (!WaitFor([&] { return store.RefillsEntered() == refills + 1; }, kWaitMs)) return *why = "no refill", false;
  Send(net::kMyPlay, &done, sizeof done);
  // Two pending are the held refill and the round behind it; releasing sooner could let the
  // refill's answer come before the round was handed over.
  if (!WaitFor([&] { return server_->Writer().Pending() == 2; }, kWaitMs)) return *why = "the round did not end", false;
  store.HoldRefills(false);
  return true;
}

}  // namespace nettest
