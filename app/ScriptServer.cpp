#include "app/ScriptServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/system/StartupValues.h"

namespace {

constexpr int kStartTimeoutMs = 10'000;
constexpr const char* kListening = "listening on ";
pid_t g_server = -1;
pid_t g_bots = -1;
constexpr const char* kBotsVerb = "bots ";
constexpr const char* kSeated = " bots seated";

/// Reads the child's lines until one holds `marker` (within the deadline);
/// `rest` gets what follows the marker.
bool ReadUntil(int fd, const char* marker, std::string& rest, std::string& why) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      why = std::string("it did not say '") + marker + "' in time";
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
    const size_t at = line.find(marker);
    if (at != std::string::npos) {
      rest = line.substr(at + std::strlen(marker));
      return true;
    }
    line.clear();
  }
}

}  // namespace

/// netbot beside the program, its players at the script server's tables
/// until the server goes.
bool StartBots(const std::string& what, std::string& why) {
  if (g_server <= 0) {
    why = "no server is running";
    return false;
  }
  if (g_bots > 0) {
    why = "bots are playing already";
    return false;
  }
  const size_t space = what.find(' ', std::strlen(kBotsVerb));
  const std::string game = what.substr(std::strlen(kBotsVerb), space - std::strlen(kBotsVerb));
  const std::string count = space == std::string::npos ? "1" : what.substr(space + 1);
  const std::string& path = Startup().programPath;
  const std::string netbot = path.substr(0, path.rfind('/') + 1) + "tools/netbot";
  const std::string server = Startup().netServer;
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
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
    ::execl(netbot.c_str(), netbot.c_str(), "--server", server.c_str(), "--game", game.c_str(), "--bots",
            count.c_str(), "--rounds", "1000000", "--timeout", "900", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    why = std::strerror(errno);
    return false;
  }
  g_bots = pid;
  // The script goes on once every bot has its seat, so the seats are theirs
  // before the program asks for one. netbot's later lines go nowhere.
  std::string rest;
  const bool ok = ReadUntil(out[0], kSeated, rest, why);
  ::close(out[0]);
  if (!ok) StopScriptServer();
  return ok;
}

void StopScriptServer() {
  if (g_bots > 0) {
    ::kill(g_bots, SIGKILL);
    ::waitpid(g_bots, nullptr, 0);
    g_bots = -1;
  }
  if (g_server <= 0) return;
  ::kill(g_server, SIGKILL);
  ::waitpid(g_server, nullptr, 0);
  g_server = -1;
}

bool ScriptServer(const std::string& what, std::string& why) {
  if (what.rfind(kBotsVerb, 0) == 0) return StartBots(what, why);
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
  // "start" or "start MS": the time a seat has for a decision.
  const std::string decisionMs = what.size() > 6 ? what.substr(6) : "2000";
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
    ::execl(server.c_str(), server.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(), "--decision-ms",
            decisionMs.c_str(), static_cast<char*>(nullptr));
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
  const bool ok = ReadUntil(out[0], kListening, address, why);
  ::close(out[0]);
  if (!ok) {
    StopScriptServer();
    return false;
  }
  Startup().netServer = address;
  return true;
}
