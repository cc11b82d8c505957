#pragma once
// The simulator's modes, one per game, each in its own <Game>Sim.cpp.

#include "tools/tablesim/TableSim.h"

namespace tablesim {

inline constexpr Mode kModes[] = {
};

}  // namespace tablesim
