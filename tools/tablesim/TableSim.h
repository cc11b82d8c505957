#pragma once
// The table simulator plays a game's rules for many rounds without a window.
// Each game has one mode; main() picks it by the first argument and reads the
// rest against the mode's options before the mode runs.

#include <span>

#include "tools/tablesim/Arguments.h"

namespace tablesim {

/// One mode: its name on the command line, a line of usage, the options it
/// takes, and the entry that gets them read and returns the exit code.
struct Mode {
  const char* name;
  const char* usage;
  std::span<const Option> options;
  int (*run)(const Arguments& args);
};

}  // namespace tablesim
