#pragma once
// The table simulator plays a game's rules for many rounds without a window.
// Each game has one mode; main() picks it by the first argument.

#include "tools/tablesim/Arguments.h"

namespace tablesim {

/// One mode: its name on the command line, a line of usage, and the entry
/// that gets the remaining arguments and returns the exit code.
struct Mode {
  const char* name;
  const char* usage;
  int (*run)(int argc, char** argv);
};

}  // namespace tablesim
