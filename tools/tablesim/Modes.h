#pragma once
// The simulator's modes, one per game, each in its own <Game>Sim.cpp.

#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunBlackjack(int argc, char** argv);
int RunCraps(int argc, char** argv);
int RunRoulette(int argc, char** argv);
int RunPaigow(int argc, char** argv);
int RunVideoPoker(int argc, char** argv);
int RunSlots(int argc, char** argv);
int RunPoker(int argc, char** argv);
int RunKeno(int argc, char** argv);
int RunDovur(int argc, char** argv);
int RunDoro(int argc, char** argv);
int RunDiziz(int argc, char** argv);

inline constexpr Mode kModes[] = {
    {"blackjack", "--rounds N [--preset NAME] [--seed S]  (Custom also takes --decks --shuffle --h17 --surrender "
                  "--splits --das --rsa --double --insurance)",
     RunBlackjack},
    {"craps", "--rolls N [--seed S] [--unit D] [--odds M] [--working]", RunCraps},
    {"roulette", "--spins N [--seed S]", RunRoulette},
    {"paigow", "--hands N [--seed S] [--banker house|player]  |  --all-holdings [--threads T]", RunPaigow},
    {"videopoker", "--type T --coins C (--hands N [--seed S] | --exact [--threads K])", RunVideoPoker},
    {"slots", "--type T --coins C (--pulls N [--seed S] | --exact)", RunSlots},
    {"poker", "--game holdem|omaha|omaha-hilo|stud|stud-hilo|draw|lowball --hands N [--seed S]", RunPoker},
    {"keno", "--games N [--seed S]  |  --exact", RunKeno},
    {"dovur", "--coins C (--pulls N [--seed S] | --exact)", RunDovur},
    {"doro", "--coins C (--pulls N [--seed S] | --exact) [--bonus-spins K]", RunDoro},
    {"diziz", "--coins C (--pulls N [--seed S] | --exact)", RunDiziz},
};

}  // namespace tablesim
