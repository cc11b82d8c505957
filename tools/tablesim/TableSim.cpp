// tablesim GAME [options]: plays a game's rule code for many rounds and prints
// what was staked and returned.

#include "tools/tablesim/TableSim.h"

#include <cstdio>
#include <cstring>

#include "tools/tablesim/Modes.h"

static void PrintUsage() {
  std::fprintf(stderr, "usage:\n");
  for (const tablesim::Mode& mode : tablesim::kModes) std::fprintf(stderr, "  tablesim %s %s\n", mode.name, mode.usage);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage();
    return 2;
  }
  for (const tablesim::Mode& mode : tablesim::kModes) {
    if (std::strcmp(argv[1], mode.name) == 0) return mode.run(argc - 2, argv + 2);
  }
  PrintUsage();
  return 2;
}
