// tablesim poker --game G --hands N [--seed S]: computer players of the ten
// personalities play hands of one of the table's seven games through the
// table's own scripts; prints the hands and showdowns, what each personality
// won or lost, and whether the money added up after every hand.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "poker/game/PokerSimulation.h"
#include "poker/draw/DrawFamily.h"
#include "poker/holdem/HoldemFamily.h"
#include "poker/stud/StudFamily.h"
#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunPoker(const Arguments& args) {
  int64_t hands = 1000, seed = 1;
  std::string error;
  const std::string key = args.Text("--game", "holdem");
  const int32_t game = poker::PokerGameFromKey(key);
  if (game < 0) {
    return Refuse("poker", "--game wants holdem, omaha, omaha-hilo, stud, stud-hilo, draw or lowball, not \"" + key +
                               "\"");
  }
  if (!args.Number("--hands", 1, kMaxRounds, &hands, &error) ||
      !args.Number("--seed", 0, kMaxSeed, &seed, &error)) {
    return Refuse("poker", error);
  }
  poker::InstallHoldemFamily();
  poker::InstallDrawFamily();
  poker::InstallStudFamily();
  const poker::SimulationRun run = poker::RunComputerHands(game, hands, static_cast<uint32_t>(seed));
  if (!run.dealt) {
    std::printf("poker: %s is not dealt yet: the table has no hand scripts for its family\n",
                poker::PokerGameName(game));
    return 1;
  }
  std::printf("poker: %s, %" PRId64 " hands, seed %" PRId64 ", %" PRId64 " showdowns\n", poker::PokerGameName(game),
              run.hands, seed, run.showdowns);
  std::printf("%-12s %14s\n", "personality", "won/lost $");
  int64_t total = 0;
  for (int32_t p = 0; p < poker::kPersonalities; ++p) {
    std::printf("%-12d %14" PRId64 "\n", p, run.net[p]);
    total += run.net[p];
  }
  std::printf("money conserved: %s (net of all personalities %" PRId64 ")\n", run.conserved ? "yes" : "no", total);
  if (!run.conserved) {
    std::printf("error: the seats' money did not add up after hand %" PRId64 "\n", run.firstLeak + 1);
    return 1;
  }
  return 0;
}

}  // namespace tablesim
