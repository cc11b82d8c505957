#pragma once
// Harnesses of the internet play tests: a table server started on 127.0.0.1
// port 0 with a fresh store, a private PostgreSQL cluster where the server is
// installed, temporary folders, and waiting for a condition with a deadline.
// All inline: the session's, the network library's and the server's test
// programs each compile it.

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// ---- what the harnesses do --------------------------------------------------

inline std::string BuildDir() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string p(path, n > 0 ? size_t(n) : 0);
  // build/tests/test_net (or build/bench/bench_net) -> build/
  p = p.substr(0, p.rfind('/'));
  return p.substr(0, p.rfind('/') + 1);
}

inline bool WaitFor(const std::function<bool()>& done, int timeoutMs, int everyMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
  }
  return true;
}

inline TempFolder::TempFolder() {
  char pattern[] = "/tmp/tavlo-net-XXXXXX";
  path_ = mkdtemp(pattern) ? pattern : "/tmp";
}

inline TempFolder::~TempFolder() {
  std::error_code ignored;
  if (path_ != "/tmp") std::filesystem::remove_all(path_, ignored);
}

inline ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

inline bool ServerProcess::Start(const std::string& db, const std::vector<std::string>& extra, std::string* why) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  const std::string program = BuildDir() + "tavlo-tabled";
  std::vector<std::string> args = {program, "--listen", "127.0.0.1:0", "--db", db};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, size_t(n));
  }
  close(out[0]);
  const size_t colon = line.rfind(':');
  if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
    if (why) *why = "the server did not start: " + line;
    Stop(SIGKILL);
    return false;
  }
  port_ = static_cast<uint16_t>(std::atoi(line.c_str() + colon + 1));
  return port_ != 0;
}

inline int ServerProcess::Stop(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

namespace detail {

/// Runs a program (as `user` when given) and waits for it; its exit code.
inline int Run(const std::vector<std::string>& args, const char* user) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<std::string> all;
    if (user) all = {"runuser", "-u", user, "--"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline const char* PgUser() { return geteuid() == 0 ? "nobody" : nullptr; }

}  // namespace detail

inline bool PgCluster::Installed() {
  return detail::Run({"sh", "-c", "command -v initdb && command -v pg_ctl"}, nullptr) == 0;
}

inline PgCluster::~PgCluster() {
  if (running_) detail::Run({"pg_ctl", "-D", folder_ + "/data", "-m", "immediate", "-w", "stop"}, detail::PgUser());
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

inline bool PgCluster::Start(std::string* why) {
  char pattern[] = "/tmp/tavlo-pg-XXXXXX";
  if (!mkdtemp(pattern)) return *why = "no temporary folder", false;
  folder_ = pattern;
  const char* user = detail::PgUser();
  if (user) {
    const passwd* pw = getpwnam(user);
    if (!pw || chown(folder_.c_str(), pw->pw_uid, pw->pw_gid) != 0) return *why = "cannot hand the folder over", false;
  }
  if (detail::Run({"initdb", "-D", folder_ + "/data", "-A", "trust", "-U", "tavlo", "--no-sync"}, user) != 0)
    return *why = "initdb failed", false;
  const std::string options = "-c listen_addresses='' -k " + folder_ + " -p 5432 -F";
  if (detail::Run({"pg_ctl", "-D", folder_ + "/data", "-o", options, "-l", folder_ + "/log", "-w", "start"}, user) != 0)
    return *why = "pg_ctl start failed", false;
  running_ = true;
  return true;
}

inline std::string PgCluster::Url() const { return "postgresql://tavlo@/postgres?host=" + folder_ + "&port=5432"; }

}  // namespace nettest
