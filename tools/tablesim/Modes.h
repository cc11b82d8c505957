#pragma once
// The simulator's modes, one per game, each in its own <Game>Sim.cpp.

#include "tools/tablesim/TableSim.h"

int RunCraps(int argc, char** argv);

namespace tablesim {

inline constexpr Mode kModes[] = {
    {"craps", "--rolls N [--seed S] [--unit D] [--odds M] [--working]", RunCraps},
};

}  // namespace tablesim
