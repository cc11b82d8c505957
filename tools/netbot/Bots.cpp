/*
 * Holds the list of bot kinds, filled by static NetbotKind objects as they are constructed and
 * searched by game name.
 */
#include "tools/netbot/Bots.h"

namespace netbot {
namespace {

// Function-local, so the list exists at the first registration, whichever file's statics run
// first.
std::vector<BotKindInfo>& Kinds() {
  static std::vector<BotKindInfo> kinds;
  return kinds;
}

}  // namespace

NetbotKind::NetbotKind(const char* name, BotMaker make, net::GameKind game, const char* defaultTable) {
  Kinds().push_back({name, make, game, defaultTable});
}

const BotKindInfo* FindBotKind(const std::string& name) {
  for (const auto& k : Kinds())
    if (k.name == name) return &k;
  return nullptr;
}

std::string BotKindNames() {
  std::string names;
  for (const auto& k : Kinds()) names += (names.empty() ? "" : "|") + k.name;
  return names;
}

}  // namespace netbot
