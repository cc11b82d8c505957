#include "app/ScriptServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/system/StartupValues.h"

namespace {

constexpr int kStartTimeoutMs = 10'000;
constexpr const char* kListening = "listening on ";
pid_t g_server = -1;
pid_t g_bots = -1;
/// A script's table server deals foreseeable cards when this names a seed.
constexpr const char* kShuffleSeedVariable = "TAVLO_TEST_SHUFFLE_SEED";
/// ... and gives its players this many milliseconds for a decision (2,000 otherwise).
constexpr const char* kDecisionVariable = "TAVLO_TEST_DECISION_MS";
constexpr const char* kBotsPrefix = "bots:";

/// Reads the server's first line (its address) within the deadline.
bool ReadAddress(int fd, std::string& address, std::string& why) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      why = "it named no port in time";
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char c = 0;
    if (::read(fd, &c, 1) != 1) {
      why = "it ended: " + line;
      return false;
    }
    if (c != '\n') {
      line += c;
      continue;
    }
    const size_t at = line.find(kListening);
    if (at != std::string::npos) {
      address = line.substr(at + std::strlen(kListening));
      return true;
    }
    line.clear();
  }
}

}  // namespace

void StopScriptBots() {
  if (g_bots <= 0) return;
  ::kill(g_bots, SIGKILL);
  ::waitpid(g_bots, nullptr, 0);
  g_bots = -1;
}

/// "bots:GAME:N": N of netbot's players of GAME join the script's server and
/// play until it stops.
bool StartScriptBots(const std::string& what, std::string& why) {
  const size_t colon = what.rfind(':');
  const std::string game = what.substr(std::strlen(kBotsPrefix), colon - std::strlen(kBotsPrefix));
  const std::string count = what.substr(colon + 1);
  const std::string& path = Startup().programPath;
  const size_t slash = path.rfind('/');
  if (g_server <= 0 || g_bots > 0 || slash == std::string::npos) {
    why = g_server <= 0 ? "no server is running" : "bots are playing already";
    return false;
  }
  const std::string netbot = path.substr(0, slash + 1) + "tools/netbot";
  const std::string server = Startup().netServer;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execl(netbot.c_str(), netbot.c_str(), "--server", server.c_str(), "--game", game.c_str(), "--bots",
            count.c_str(), "--rounds", "1000000", "--timeout", "3600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid < 0) {
    why = std::strerror(errno);
    return false;
  }
  g_bots = pid;
  return true;
}

void StopScriptServer() {
  StopScriptBots();
  if (g_server <= 0) return;
  ::kill(g_server, SIGKILL);
  ::waitpid(g_server, nullptr, 0);
  g_server = -1;
}

bool ScriptServer(const std::string& what, std::string& why) {
  if (what.rfind(kBotsPrefix, 0) == 0) return StartScriptBots(what, why);
  if (what == "stop") {
    if (g_server <= 0) {
      why = "none is running";
      return false;
    }
    StopScriptServer();
    return true;
  }
  if (g_server > 0) {
    why = "one is running already";
    return false;
  }
  const std::string& path = Startup().programPath;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    why = "the program's folder is not known";
    return false;
  }
  const std::string server = path.substr(0, slash + 1) + "tavlo-tabled";
  char cwd[4096] = {};
  if (!::getcwd(cwd, sizeof cwd)) {
    why = "no working folder";
    return false;
  }
  const std::string db = std::string(cwd) + "/tavlo-bank.db";
  std::remove(db.c_str());
  int out[2];
  if (::pipe(out) != 0) {
    why = std::strerror(errno);
    return false;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const char* seed = std::getenv(kShuffleSeedVariable);
    const char* decision = std::getenv(kDecisionVariable);
    if (!decision || !*decision) decision = "2000";
    if (seed && *seed)
      ::execl(server.c_str(), server.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(), "--decision-ms", decision,
              "--test-shuffle-seed", seed, static_cast<char*>(nullptr));
    ::execl(server.c_str(), server.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(), "--decision-ms", decision,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    why = std::strerror(errno);
    return false;
  }
  g_server = pid;
  std::string address;
  const bool ok = ReadAddress(out[0], address, why);
  ::close(out[0]);
  if (!ok) {
    StopScriptServer();
    return false;
  }
  Startup().netServer = address;
  return true;
}
