#pragma once
// The simulator's modes, one per game, each in its own <Game>Sim.cpp.

#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunRoulette(int argc, char** argv);

inline constexpr Mode kModes[] = {
    {"roulette", "--spins N [--seed S]", RunRoulette},
};

}  // namespace tablesim
