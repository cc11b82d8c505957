// The validation library the program loads at run time: it reads who plays
// and where from the settings file in the program's folder (NetServer,
// NetUser, NetTable; a "--server HOST:PORT" in the relaunch command line names
// the server instead), resolves the server and fills the block the network
// library connects with.

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "net/proto/Games.h"
#include "net/proto/LibraryApi.h"
#include "net/proto/Protocol.h"

#define NET_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kNoInternetPlay = -1;
constexpr int kGoOn = 0;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

/// One value of an ini file's section; keys and sections match in any case.
std::string IniValue(const std::string& path, const char* section, const char* key) {
  std::ifstream in(path);
  std::string line, current;
  const std::string wantSection = Lower(section), wantKey = Lower(key);
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      current = Lower(line.substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (current == wantSection && eq != std::string::npos && Lower(Trim(line.substr(0, eq))) == wantKey)
      return Trim(line.substr(eq + 1));
  }
  return "";
}

/// The table a player asks for: the game whose longest name the text holds, at
/// the last stake it names ($25 when none).
void ParseTable(const std::string& text, uint8_t* game, uint8_t* stake) {
  size_t best = 0;
  *game = static_cast<uint8_t>(net::GameKind::kBlackjack);
  for (int g = 0; g < net::kGameCount; ++g) {
    const char* name = net::InfoOf(static_cast<net::GameKind>(g)).name;
    if (text.find(name) != std::string::npos && std::strlen(name) > best) {
      best = std::strlen(name);
      *game = static_cast<uint8_t>(g);
    }
  }
  *stake = 0;
  if (text.find("$100") != std::string::npos) *stake = 1;
  if (text.find("$500") != std::string::npos) *stake = 2;
  if (text.find("$2,500") != std::string::npos || text.find("$2500") != std::string::npos) *stake = 3;
}

uint32_t PackPatch(const std::string& text) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::sscanf(text.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
  return (std::min(a, 255u) << 24) | (std::min(b, 255u) << 16) | (std::min(c, 255u) << 8) | std::min(d, 255u);
}

}  // namespace

NET_EXPORT int ZKWValidate(const char*, uint8_t* block, int32_t* first, int32_t* second, const char* programFolder,
                           const char* relaunchCommandLine, void*) {
  if (!block || !first || !second) return kNoInternetPlay;
  std::string folder = programFolder ? programFolder : "";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string ini = folder + "quarro4.ini";
  std::string server = IniValue(ini, "Settings", net::kSettingNetServer);
  const std::string user = IniValue(ini, "Settings", net::kSettingNetUser);
  const std::string table = IniValue(ini, "Settings", net::kSettingNetTable);
  if (relaunchCommandLine) {
    const std::string line = relaunchCommandLine;
    const std::string option = std::string(net::kServerOption) + " ";
    const size_t at = line.find(option);
    if (at != std::string::npos) {
      const size_t from = at + option.size();
      server = line.substr(from, line.find(' ', from) - from);
    }
  }
  if (server.empty()) server = std::string(net::kDefaultServerHost) + ":" + std::to_string(net::kDefaultServerPort);
  if (!net::IsValidPlayerName(user.c_str(), user.size())) return kNoInternetPlay;
  std::string host;
  net::ConnectTicket ticket;
  if (!net::ParseServerAddress(server, &host, &ticket.port)) return kNoInternetPlay;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return kNoInternetPlay;
  const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  std::memcpy(ticket.address, &in->sin_addr, sizeof ticket.address);
  freeaddrinfo(found);
  std::memcpy(ticket.user, user.data(), user.size());
  ParseTable(table, &ticket.game, &ticket.stake);
  std::string patch = IniValue(folder + "pelmar.inf", "Ident", "PatchVersion");
  ticket.patch = PackPatch(patch.empty() ? "0.0.0.0" : patch);
  net::PackTicket(ticket, block, first, second);
  return kGoOn;
}
