// tablesim netpoker --hands N [--seed S]: the networked table's local game of
// five-card draw with every seat a computer player, hand after hand through
// the table's money rules, pot manager and computer players; prints the hands
// and showdowns, each seat's money and whether the money added up and no card
// was in two hands after every hand. A table where one player has won all the
// money starts afresh.

#include <cinttypes>
#include <cstdio>
#include <numeric>
#include <string>

#include "netpoker/sim/KIVLocalTable.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunNetPoker(const Arguments& args) {
  int64_t hands = 1000, seed = 1;
  std::string error;
  if (!args.Number("--hands", 1, kMaxRounds, &hands, &error) || !args.Number("--seed", 0, kMaxSeed, &seed, &error))
    return Refuse("netpoker", error);
  const netpoker::sim::KIVSimRun run = netpoker::sim::KIVRunComputerHands(hands, static_cast<uint32_t>(seed));
  std::printf("netpoker: 5-card draw, 8 computer players, %" PRId64 " hands, seed %" PRId64 ", %" PRId64
              " showdowns, %" PRId64 " table(s)\n",
              run.hands, seed, run.showdowns, run.tables);
  std::printf("%-6s %12s\n", "seat", "money $");
  for (size_t seat = 0; seat < run.money.size(); ++seat) std::printf("%-6zu %12" PRId64 "\n", seat, run.money[seat]);
  const int64_t total = std::accumulate(run.money.begin(), run.money.end(), int64_t{0});
  std::printf("money conserved: %s (the table holds %" PRId64 ")\n", run.conserved ? "yes" : "no", total);
  std::printf("no card twice: %s\n", run.cardsDistinct ? "yes" : "no");
  if (!run.conserved || !run.cardsDistinct) {
    std::printf("error: hand %" PRId64 " broke the table's books\n", run.firstFault + 1);
    return 1;
  }
  return 0;
}

}  // namespace tablesim
