#pragma once
// The harness of the table benchmarks: a table server in this process on
// loopback (at pace 0 unless the load says otherwise; its threads as the
// benchmark's argument), 1,000 players of the game's own kind at 250 tables,
// ten seconds measured after the first rounds are under way. A player times each of its decisions from leaving it
// to the table's echo of it and adds the milliseconds to the samples.
// Reported: the echo's p50 and p99, the decisions, the rounds settled and the
// frames taken in a second, the server's cores and CPU per round, and the
// frames it refused.

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include "server/Asio.h"
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server/store/BankStore.h"

namespace tablebench {

using Clock = std::chrono::steady_clock;

inline std::string TempDir() {
  char pattern[] = "/tmp/tavlo-bench-XXXXXX";
  return mkdtemp(pattern) ? pattern : "/tmp";
}

inline double ThreadCpuSeconds(pthread_t thread) {
  clockid_t id;
  timespec ts{};
  if (pthread_getcpuclockid(thread, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// The `fraction` point of sorted samples (0 for none).
inline double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0.0;
  return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
}

/// How a load runs: the tables' presentation time (0: as fast as they can
/// go), the seconds they run before the measured stretch, and its length.
struct Load {
  int paceMs = 0;
  int settleSeconds = 2;
  int measuredSeconds = 10;
};

/// `Player(io, index, samples, lock)` with Start(endpoint), Stop() and Seated().
template <class Player>
void RunTables(benchmark::State& state, Load load) {
  const std::string dir = TempDir();
  std::string why;
  auto store = tabled::OpenBankStore(dir + "/bank.db", &why);
  asio::io_context serverIo;
  tabled::ServerOptions options;
  options.port = 0;
  options.paceMs = load.paceMs;
  tabled::Server server(serverIo, options, std::move(store));
  if (!server.Listen(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  auto work = asio::make_work_guard(serverIo);
  const int serverThreads = static_cast<int>(state.range(0));
  std::vector<std::thread> serverPool;
  for (int t = 0; t < serverThreads; ++t) serverPool.emplace_back([&] { serverIo.run(); });
  auto serverCpu = [&] {
    double sum = 0;
    for (auto& t : serverPool) sum += ThreadCpuSeconds(t.native_handle());
    return sum;
  };
  asio::io_context clientIo;
  std::vector<double> samples;
  std::mutex lock;
  std::vector<std::shared_ptr<Player>> players;
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.Port());
  constexpr int kPlayers = 1000;
  for (int i = 0; i < kPlayers; ++i) {
    players.push_back(std::make_shared<Player>(clientIo, i, samples, lock));
    players.back()->Start(endpoint);
  }
  std::vector<std::thread> clientThreads;
  for (int t = 0; t < 4; ++t) clientThreads.emplace_back([&] { clientIo.run(); });
  const auto seatDeadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < seatDeadline &&
         !std::all_of(players.begin(), players.end(), [](auto& p) { return p->Seated(); }))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::seconds(load.settleSeconds));  // the first rounds under way
  for (auto _ : state) {
    {
      std::lock_guard l(lock);
      samples.clear();
    }
    const int64_t rounds0 = server.Statistics().roundsSettled;
    const int64_t frames0 = server.Statistics().framesIn;
    const double cpu0 = serverCpu();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(load.measuredSeconds));
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = serverCpu() - cpu0;
    const int64_t rounds = server.Statistics().roundsSettled - rounds0;
    state.SetIterationTime(wall);
    std::vector<double> s;
    {
      std::lock_guard l(lock);
      s = samples;
    }
    std::sort(s.begin(), s.end());
    state.counters["echo_p50_ms"] = Percentile(s, 0.50);
    state.counters["echo_p99_ms"] = Percentile(s, 0.99);
    state.counters["decisions"] = double(s.size());
    state.counters["rounds_per_s"] = double(rounds) / wall;
    state.counters["frames_in_per_s"] = double(server.Statistics().framesIn - frames0) / wall;
    state.counters["server_cores"] = cpu / wall;
    state.counters["cpu_us_per_round"] = rounds ? cpu * 1e6 / double(rounds) : 0.0;
    state.counters["refused"] = double(server.Statistics().Refused());
  }
  for (auto& p : players) asio::post(clientIo, [p] { p->Stop(); });
  clientIo.stop();
  for (auto& t : clientThreads) t.join();
  server.Stop();
  work.reset();
  serverIo.stop();
  for (auto& t : serverPool) t.join();
  std::filesystem::remove_all(dir);
}

template <class Player>
void RunTablesAtPace0(benchmark::State& state) {
  RunTables<Player>(state, Load{});
}

}  // namespace tablebench
