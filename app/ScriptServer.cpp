/*
 * Runs the table server and its computer players as child processes for a script, and compares the
 * bank on screen with the stored one. A start forks the child with its standard output on a pipe
 * and reads that pipe until a marker line says it is ready. The process ids and the server's
 * address are kept in globals shared by all the functions: the server must be started before bots
 * can join it, and stopping it stops the bots first.
 */
#include "app/ScriptServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/blackjack/net/BlackjackVELK.h"
#include "games/craps/net/CrapsVELK.h"
#include "netpoker/online/PokerVELK.h"
#include "net/VELK.h"
#include "net/proto/LibraryApi.h"
#include "platform/system/StartupValues.h"

namespace {

constexpr int kStartTimeoutMs = 10'000;
constexpr const char* kListening = "listening on ";
// Above zero exactly while a started server has not been stopped; the other functions use it as
// the test for a running server.
pid_t g_server = -1;
std::vector<pid_t> g_bots;
std::string g_address;
constexpr const char* kBotsVerb = "bots ";
/// netbot's line once every bot has its seat.
constexpr const char* kSeated = " bots seated";
/// A script's table server deals foreseeable cards when this names a seed.
constexpr const char* kShuffleSeedVariable = "TAVLO_TEST_SHUFFLE_SEED";

/// Reads the child's lines until one holds `marker` (within the deadline);
/// `rest` gets what follows the marker.
bool ReadUntil(int fd, const char* marker, std::string& rest, std::string& why) {
  std::string line;
  // One deadline covers all the lines together, so a child that keeps printing other things cannot
  // extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      why = std::string("it did not say '") + marker + "' in time";
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted wait goes back to the deadline check, which decides whether to
    // give up.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char c = 0;
    // No byte means the child has closed its output, usually by ending. That is also how a program
    // that could not be started shows up: the child exits with 127 and the pipe ends, because the
    // parent has closed its own write end. The unfinished line goes into the reason.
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

// Waiting after each kill collects the child, so no dead process entry is left behind. Clearing
// the list makes a second call harmless.
void StopBots() {
  for (pid_t bot : g_bots) {
    ::kill(bot, SIGKILL);
    ::waitpid(bot, nullptr, 0);
  }
  g_bots.clear();
}

/// Computer players of the script's server: netbot beside the program. The
/// script goes on once every bot has its seat, so a seat the script counts on
/// is taken before the program asks for one.
bool StartBots(const std::string& what, std::string& why) {
  int count = 0;
  char game[32] = {};
  // The width of 31 leaves room for the terminating null in the 32 bytes.
  if (std::sscanf(what.c_str(), "bots %d %31s", &count, game) != 2 || count < 1) {
    why = "expected bots N GAME";
    return false;
  }
  if (g_server <= 0) {
    why = "no server is running";
    return false;
  }
  const std::string& path = Startup().programPath;
  // With the program at "/opt/tavlo/tavlo-casino" this is "/opt/tavlo/tools/netbot".
  const std::string netbot = path.substr(0, path.rfind('/') + 1) + "tools/netbot";
  const std::string bots = std::to_string(count);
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
    ::execl(netbot.c_str(), netbot.c_str(), "--server", g_address.c_str(), "--game", game, "--bots", bots.c_str(),
            "--rounds", "1000000", "--timeout", "3600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    why = std::strerror(errno);
    return false;
  }
  // Noted before the wait, so StopBots can end this process even when the seats are never taken. A
  // failed fork has returned above, so -1 never gets into the list, where kill would take it to
  // mean every process.
  g_bots.push_back(pid);
  std::string rest;
  const bool ok = ReadUntil(out[0], kSeated, rest, why);
  // netbot's later lines go nowhere (it is killed with the server).
  ::close(out[0]);
  if (!ok) why = "the bots were not seated: " + why;
  return ok;
}

bool ScriptOnlineBank(int64_t& shownCents, int64_t& storedDollars, std::string& why) {
  VELK* session = VELK::Current();
  if (BlackjackVELK* client = BlackjackVELK::Current()) {
    shownCents = client->ShownBankCents();
  } else if (CrapsVELK* craps = CrapsVELK::Current()) {
    // Craps counts whole dollars, so they are widened to 64 bits and then turned into the cents
    // the other tables give.
    shownCents = int64_t(craps->ShownBank()) * 100;
  } else if (PokerVELK* poker = PokerVELK::Current()) {
    shownCents = poker->ShownBankCents();
  } else {
    why = "no online blackjack, craps or poker table";
    return false;
  }
  if (!session) {
    why = "no session";
    return false;
  }
  char text[32] = {};
  // One byte less than the zeroed buffer is offered, so the text stays terminated for atoll.
  const int32_t n = session->GetUserGameData(text, sizeof text - 1, net::kOnlineBankKey);
  if (n <= 0) {
    why = "the store gave no bank";
    return false;
  }
  storedDollars = std::atoll(text);
  return true;
}

void StopScriptServer() {
  StopBots();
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
  // An earlier run's store is deleted so that banks do not carry over. The result is ignored,
  // since there may be no such file.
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
    // With TAVLO_TEST_SHUFFLE_SEED the tables deal foreseeable cards (scripts that check cards on screen).
    const char* seed = std::getenv(kShuffleSeedVariable);
    // An empty variable counts as unset. execl returns only when it fails, so the lines after it
    // are reached only then.
    if (seed && *seed)
      ::execl(server.c_str(), server.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(), "--decision-ms",
              decisionMs.c_str(), "--test-shuffle-seed", seed, static_cast<char*>(nullptr));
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
  // Set before the wait, so that StopScriptServer below can kill and collect a server that never
  // got ready.
  g_server = pid;
  std::string address;
  const bool ok = ReadUntil(out[0], kListening, address, why);
  ::close(out[0]);
  if (!ok) {
    StopScriptServer();
    return false;
  }
  // Stored only once the server listens: the program's internet play and later bots both go to
  // this address.
  Startup().netServer = address;
  g_address = address;
  return true;
}
