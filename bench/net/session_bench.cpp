// Internet play's costs on loopback against a real table server: what an idle
// session's poll costs a frame (beside an offline frame's poll, which is none),
// and how long a start takes from the connection to a seat at the test table.

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "net/GameVELK.h"
#include "net/VELK.h"
#include "net/proto/Games.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Protocol.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "tests/net/client/net_support.h"

namespace {

constexpr double kFrameNs = 1e9 / 60;

class IdleClient : public ClientVELK {
 public:
  using ClientVELK::ClientVELK;
  int32_t IsGameActive() override { return 1; }
  int32_t IsReadyForMessages() override { return 1; }
  int16_t IsSharedTurn() override { return 0; }
  int32_t IsInPlay() override { return 1; }
  void OnPlayersKnown() override {}
  int32_t OnPlayerJoined(int32_t) override { return 0; }
  int32_t OnPlayerLeft(int32_t) override { return 0; }
  void Detach() override {}
};

/// The network library loaded and a server of its own to talk to.
struct Loopback {
  nettest::TempFolder folder;
  nettest::ServerProcess server;
  void* library = nullptr;
  NetworkEntries entries;
  uint8_t block[net::kValidationBlockSize] = {};
  int32_t first = 0, second = 0;
  bool ok = false;

  Loopback() {
    if (!host::Host::Get()) host::Host::Install(std::make_unique<host::HeadlessHost>());
    // As an end-to-end script's server runs: players have 2,000 ms for a decision.
    if (!server.Start(folder.Path() + "/tavlo-bank.db", {"--decision-ms", "2000"})) return;
    library = dlopen((nettest::BuildDir() + net::kNetworkLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    void** slots = reinterpret_cast<void**>(&entries);
    for (int i = 0; i < net::kNetworkEntryPointCount; ++i) slots[i] = dlsym(library, net::kNetworkEntryPoints[i]);
    net::ConnectTicket t;
    std::snprintf(t.user, sizeof t.user, "Bench");
    t.address[0] = 127, t.address[3] = 1;
    t.port = server.Port();
    t.game = static_cast<uint8_t>(net::GameKind::kLedger);
    net::PackTicket(t, block, &first, &second);
    ok = true;
  }
  ~Loopback() {
    if (library && entries.CloseDLL) entries.CloseDLL();
  }
  /// Connects and waits until the server has seated the player and named the table.
  bool Seat() {
    if (entries.InitializeDLL(block, first, second) != 1) return false;
    char option[256];
    for (int i = 0; i < 100'000; ++i) {
      if (entries.CheckGameConnectStatus() == 1) {
        entries.GetGameOption("game", option);
        if (option[0]) return true;
      }
      std::this_thread::yield();
    }
    return false;
  }
};

Loopback& TheLoopback() {
  static Loopback loopback;
  return loopback;
}

void BM_IdleSessionPoll(benchmark::State& state) {
  Loopback& l = TheLoopback();
  if (!l.ok || !l.Seat()) return state.SkipWithError("no table server or library");
  auto* session = new VELK(l.entries);
  host::Host* h = host::Host::Get();
  h->FollowWallClock(false);
  session->SetGame(new IdleClient(session));
  for (auto _ : state) {
    h->Sleep(VELK::kPollTicks * 17);  // the next poll is due: the library is read
    session->Poll();
  }
  // Per poll, as a share of a 60 Hz frame (time / (iterations x frame) x 100).
  state.counters["share_of_frame_pct"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kFrameNs * 1e-9 / 100.0,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  delete session;  // closes the connection; the next seat makes a new one
}
BENCHMARK(BM_IdleSessionPoll);

void BM_OfflineFramePoll(benchmark::State& state) {
  // Offline the frame step's poll hook finds no session: one pointer test.
  for (auto _ : state) {
    VELK* s = VELK::Current();
    benchmark::DoNotOptimize(s);
    if (s) s->Poll();
  }
}
BENCHMARK(BM_OfflineFramePoll);

void BM_ConnectToFirstTable(benchmark::State& state) {
  Loopback& l = TheLoopback();
  if (!l.ok) return state.SkipWithError("no table server or library");
  for (auto _ : state) {
    if (!l.Seat()) return state.SkipWithError("not seated");
    state.PauseTiming();
    l.entries.CloseDLL();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ConnectToFirstTable)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
