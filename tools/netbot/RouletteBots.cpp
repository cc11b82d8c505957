// The roulette table's bots (--game roulette): a round is a spin seen.

#include <string>

#include "net/client/RouletteBot.h"
#include "tools/netbot/ClientBot.h"

namespace netbot {
namespace {

std::string Figures(const net::RouletteBot& bot) {
  return std::to_string(bot.BetsPlaced()) + " bets, " + std::to_string(bot.MirrorFaults()) + " mirror faults";
}

const NetbotKind kRoulette{"roulette", &MakeClientBot<net::RouletteBot, &Figures, &net::RouletteBot::SpinsSeen>,
                           net::GameKind::kRoulette, "Roulette $25"};

}  // namespace
}  // namespace netbot
