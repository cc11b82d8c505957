// The poker tables' bots (--game draw|lowball|stud|holdem).

#include <string>

#include "net/client/PokerBot.h"
#include "tools/netbot/ClientBot.h"

namespace netbot {
namespace {

// Handed to MakeClientBot as a template argument, so the signature must stay one that the template
// accepts.
std::string Figures(const net::PokerBot& bot) {
  return std::to_string(bot.Raises()) + " raises, " + std::to_string(bot.AllIns()) + " all-ins, " +
         std::to_string(bot.Draws()) + " draws, " + std::to_string(bot.MirrorMismatches()) +
         " hands unlike the showdown, " + std::to_string(bot.HiddenOwnCards()) + " own cards hidden";
}

// One maker serves the four kinds below: the same net::PokerBot plays each game, and the kinds
// differ just in name, game kind and last text. A change here or in Figures reaches all four.
constexpr BotMaker kMake = &MakeClientBot<net::PokerBot, &Figures>;
const NetbotKind kDraw{"draw", kMake, net::GameKind::kDraw, "5-Card Draw $25"};
const NetbotKind kLowball{"lowball", kMake, net::GameKind::kLowball, "5-Card Draw Lowball $25"};
const NetbotKind kStud{"stud", kMake, net::GameKind::kStud, "7-Card Stud $25"};
const NetbotKind kHoldem{"holdem", kMake, net::GameKind::kHoldem, "Texas Hold'em $25"};

}  // namespace
}  // namespace netbot
