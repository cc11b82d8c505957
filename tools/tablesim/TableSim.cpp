// tablesim GAME [options]: plays a game's rule code for many rounds and prints
// what was staked and returned.

#include "tools/tablesim/TableSim.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/tablesim/Modes.h"

namespace tablesim {

// Reports on stderr, which keeps the results on stdout apart, and returns the refusal code so that
// callers can return the call itself. A mode name not in kModes gets the message without a usage
// line.
int Refuse(const char* mode, const std::string& error) {
  std::fprintf(stderr, "tablesim %s: %s\n", mode, error.c_str());
  for (const Mode& m : kModes) {
    if (std::strcmp(m.name, mode) == 0) std::fprintf(stderr, "usage: tablesim %s %s\n", m.name, m.usage);
  }
  return kRefused;
}

}  // namespace tablesim

static int PrintUsage() {
  std::fprintf(stderr, "usage:\n");
  for (const tablesim::Mode& mode : tablesim::kModes) std::fprintf(stderr, "  tablesim %s %s\n", mode.name, mode.usage);
  return tablesim::kRefused;
}

int main(int argc, char** argv) {
  if (argc < 2) return PrintUsage();
  for (const tablesim::Mode& mode : tablesim::kModes) {
    if (std::strcmp(argv[1], mode.name) != 0) continue;
    tablesim::Arguments args;
    std::string error;
    // Skips the program name and the mode: "tablesim keno --games 5" leaves two arguments to read.
    // A bad option is refused before the mode runs.
    if (!args.Read(mode.options, argc - 2, argv + 2, &error)) return tablesim::Refuse(mode.name, error);
    return mode.run(args);
  }
  return PrintUsage();
}
