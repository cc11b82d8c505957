// The blackjack table's bots (--game blackjack).

#include <string>

#include "net/client/BlackjackBot.h"
#include "tools/netbot/ClientBot.h"

namespace netbot {
namespace {

// MakeClientBot takes this as a template argument, and the adapter's Summary() returns its text.
std::string Figures(const net::BlackjackBot& bot) {
  return std::to_string(bot.Doubles()) + " doubles, " + std::to_string(bot.Splits()) + " splits, " +
         std::to_string(bot.Surrenders()) + " surrenders, " + std::to_string(bot.MirrorMismatches()) +
         " replays unlike the showdown, " + std::to_string(bot.CardsShownEarly()) + " cards shown early";
}

// With no third template argument, rounds come from the bot's RoundsSettled(). Constructing this
// object registers the kind, though nothing here uses its name.
const NetbotKind kBlackjack{"blackjack", &MakeClientBot<net::BlackjackBot, &Figures>, net::GameKind::kBlackjack,
                            "Blackjack $25"};

}  // namespace
}  // namespace netbot
