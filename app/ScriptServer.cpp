#include "app/ScriptServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <sstream>
#include <vector>

#include "games/roulette/Roulette.h"
#include "games/roulette/net/RouletteVELK.h"
#include "net/VELK.h"
#include "net/proto/Protocol.h"
#include "platform/system/StartupValues.h"

namespace {

constexpr int kStartTimeoutMs = 10'000;
constexpr const char* kListening = "listening on ";
pid_t g_server = -1;
pid_t g_bots = -1;
/// The bots play until the server goes; this bounds them if it never does.
constexpr const char* kBotRounds = "100000";
constexpr const char* kBotSeconds = "600";

std::string ProgramFolder() {
  const std::string& path = Startup().programPath;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Reap(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

bool StartBots(const std::string& game, const std::string& count, std::string& why) {
  if (g_server <= 0) return why = "no server is running", false;
  if (g_bots > 0) return why = "bots are playing already", false;
  // Beside the program when installed, in the build's tools folder otherwise.
  std::string netbot = ProgramFolder() + "netbot";
  if (::access(netbot.c_str(), X_OK) != 0) netbot = ProgramFolder() + "tools/netbot";
  const std::string address = Startup().netServer;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(netbot.c_str(), netbot.c_str(), "--server", address.c_str(), "--game", game.c_str(), "--bots",
            count.c_str(), "--rounds", kBotRounds, "--timeout", kBotSeconds, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid < 0) return why = std::strerror(errno), false;
  g_bots = pid;
  return true;
}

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

void StopScriptServer() {
  Reap(g_bots);
  Reap(g_server);
}

std::string ScriptProbe(const std::string& name) {
  RouletteVELK* roulette = RouletteVELK::Current();
  if (name == "roulette-betting") {
    const int32_t me = roulette ? roulette->MySeat() : -1;
    return me >= 0 && roulette->Phase() == 1 && !roulette->Table().seats[me].head.didIt ? "1" : "0";
  }
  if (name == "roulette-spins") return std::to_string(roulette ? roulette->SpinsSettled() : 0);
  if (name == "roulette-bank-agrees") {
    const std::string b = ScriptProbe("roulette-bank");
    const size_t one = b.find('/'), two = b.rfind('/');
    return one != std::string::npos && two != one && b.substr(0, one) == b.substr(one + 1, two - one - 1) &&
                   b.substr(0, one) == b.substr(two + 1)
               ? "1"
               : "0";
  }
  if (name == "roulette-bank") {
    // My bank as the table shows it, as the session keeps it and as the
    // server's store last committed it, in dollars.
    VELK* session = VELK::Current();
    Roulette* table = TheRoulette();
    const int32_t me = roulette ? roulette->MySeat() : -1;
    RoulettePlayer* player = table ? table->GetPlayer(me) : nullptr;
    if (!session || !player) return "";
    char stored[32] = {};
    const int32_t n = session->GetUserGameData(stored, sizeof stored - 1, net::kOnlineBankKey);
    return std::to_string(player->GetBankDollars()) + "/" + std::to_string(session->GetOnlineBank()) + "/" +
           (n > 0 ? std::string(stored, size_t(n)) : std::string("?"));
  }
  return "";
}

bool ScriptServer(const std::string& request, std::string& why) {
  std::istringstream words(request);
  std::string what;
  words >> what;
  std::vector<std::string> extra;
  for (std::string w; words >> w;) extra.push_back(w);
  if (what == "bots") return extra.size() == 2 ? StartBots(extra[0], extra[1], why) : (why = "bots GAME N", false);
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
  if (ProgramFolder().empty()) {
    why = "the program's folder is not known";
    return false;
  }
  const std::string server = ProgramFolder() + "tavlo-tabled";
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
    // Decisions are quick unless the script asks for more (a later option wins).
    std::vector<std::string> args = {server, "--listen", "127.0.0.1:0", "--db", db, "--decision-ms", "2000"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(server.c_str(), argv.data());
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
