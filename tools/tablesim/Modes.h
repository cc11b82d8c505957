/*
 * Declares one entry per mode, lists the options each mode accepts, and ties names, usage text,
 * option lists and entries together in kModes. Control starts in main(), which looks the first
 * argument up in kModes, reads the remaining arguments against that row's options and then calls
 * the row's entry with the result. Refuse() and the general usage text walk the same table, so a
 * mode's help and its dispatch come from one row. The lists say only which options may appear;
 * ranges and forbidden combinations are left to the entries.
 */
#pragma once
// The simulator's modes, one per game, each in its own <Game>Sim.cpp.

#include "tools/tablesim/TableSim.h"

namespace tablesim {

int RunBlackjack(const Arguments& args);
int RunCraps(const Arguments& args);
int RunRoulette(const Arguments& args);
int RunPaigow(const Arguments& args);
int RunVideoPoker(const Arguments& args);
int RunSlots(const Arguments& args);
int RunPoker(const Arguments& args);
int RunKeno(const Arguments& args);
int RunDovur(const Arguments& args);
int RunDoro(const Arguments& args);
int RunDiziz(const Arguments& args);
int RunNetPoker(const Arguments& args);

inline constexpr Option kBlackjackOptions[] = {
    {"--rounds", true}, {"--preset", true}, {"--seed", true},   {"--decks", true},  {"--shuffle", true},
    {"--h17", true},    {"--surrender", true}, {"--splits", true}, {"--das", true}, {"--rsa", true},
    {"--double", true}, {"--insurance", true}};
inline constexpr Option kCrapsOptions[] = {
    {"--rolls", true}, {"--seed", true}, {"--unit", true}, {"--odds", true}, {"--working", false}};
inline constexpr Option kRouletteOptions[] = {{"--spins", true}, {"--seed", true}};
// Holds the options of both forms of the mode, sampled hands and the full sweep. The list alone
// would let them be mixed, so ReadOptions() in PaigowSim.cpp refuses the combinations.
inline constexpr Option kPaigowOptions[] = {
    {"--hands", true}, {"--seed", true}, {"--banker", true}, {"--all-holdings", false}, {"--threads", true}};
inline constexpr Option kVideoPokerOptions[] = {
    {"--type", true}, {"--coins", true}, {"--hands", true}, {"--seed", true}, {"--exact", false}, {"--threads", true}};
inline constexpr Option kSlotsOptions[] = {
    {"--type", true}, {"--coins", true}, {"--pulls", true}, {"--seed", true}, {"--exact", false}};
inline constexpr Option kPokerOptions[] = {{"--game", true}, {"--hands", true}, {"--seed", true}};
inline constexpr Option kNetPokerOptions[] = {{"--hands", true}, {"--seed", true}};
inline constexpr Option kKenoOptions[] = {{"--games", true}, {"--seed", true}, {"--exact", false}};
// Shared by dovur and diziz, so an option added here is accepted by both. An option for one
// machine alone needs its own list, as doro has for --bonus-spins.
inline constexpr Option kMachineOptions[] = {
    {"--coins", true}, {"--pulls", true}, {"--seed", true}, {"--exact", false}};
inline constexpr Option kDoroOptions[] = {
    {"--coins", true}, {"--pulls", true}, {"--seed", true}, {"--exact", false}, {"--bonus-spins", true}};

// Rows are filled by position: name, usage, options, entry. The name must equal the mode string
// the entry passes to Refuse(), or a refusal prints without its usage line. main() takes the first
// row that matches, and the usage text lists the rows in this order.
inline constexpr Mode kModes[] = {
    {"blackjack", "--rounds N [--preset NAME] [--seed S]  (Custom also takes --decks --shuffle --h17 --surrender "
                  "--splits --das --rsa --double --insurance)",
     kBlackjackOptions, RunBlackjack},
    {"craps", "--rolls N [--seed S] [--unit D] [--odds M] [--working]", kCrapsOptions, RunCraps},
    {"roulette", "--spins N [--seed S]", kRouletteOptions, RunRoulette},
    {"paigow", "--hands N [--seed S] [--banker house|player]  |  --all-holdings [--threads T]", kPaigowOptions,
     RunPaigow},
    {"videopoker", "--type T --coins C (--hands N [--seed S] | --exact [--threads K])", kVideoPokerOptions,
     RunVideoPoker},
    {"slots", "--type T --coins C (--pulls N [--seed S] | --exact)", kSlotsOptions, RunSlots},
    {"poker", "--game holdem|omaha|omaha-hilo|stud|stud-hilo|draw|lowball --hands N [--seed S]", kPokerOptions,
     RunPoker},
    {"keno", "--games N [--seed S]  |  --exact", kKenoOptions, RunKeno},
    {"dovur", "--coins C (--pulls N [--seed S] | --exact)", kMachineOptions, RunDovur},
    {"doro", "--coins C (--pulls N [--seed S] | --exact) [--bonus-spins K]", kDoroOptions, RunDoro},
    {"diziz", "--coins C (--pulls N [--seed S] | --exact)", kMachineOptions, RunDiziz},
    {"netpoker", "--hands N [--seed S]", kNetPokerOptions, RunNetPoker},
};

}  // namespace tablesim
