#pragma once
// Harnesses of the internet play tests: a table server started on 127.0.0.1
// port 0 with a fresh store, a private PostgreSQL cluster where the server is
// installed, temporary folders, and waiting for a condition with a deadline.

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

/// The build folder (where tavlo-tabled and the libraries are made).
std::string BuildDir();

/// Waits until `done` holds, checking it every `everyMs`, at most `timeoutMs`.
bool WaitFor(const std::function<bool()>& done, int timeoutMs, int everyMs = 2);

/// Threads each playing a bot until `stop` is set; stopped and joined when it goes.
struct PlayerThreads {
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  ~PlayerThreads() { Join(); }
  /// Sets `stop` and joins them.
  void Join() {
    stop = true;
    Wait();
  }
  /// Joins them as they end on their own.
  void Wait() {
    for (auto& t : threads) t.join();
    threads.clear();
  }
};

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

/// tavlo-tabled as a child process, listening on 127.0.0.1 at the port it chose.
class ServerProcess {
 public:
  ~ServerProcess();
  /// Starts it on `db` (a file or a postgresql:// URL) and waits for its port.
  bool Start(const std::string& db, const std::vector<std::string>& extra = {}, std::string* why = nullptr);
  uint16_t Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  /// Sends the signal and waits for the process to end; its exit status.
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

/// A PostgreSQL cluster in a temporary folder, run as an unprivileged user and
/// reached through its socket in that folder only.
class PgCluster {
 public:
  static bool Installed();
  ~PgCluster();
  bool Start(std::string* why);
  /// The connection URL of its database.
  std::string Url() const;

 private:
  std::string folder_;
  bool running_ = false;
};

}  // namespace nettest
