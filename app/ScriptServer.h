#pragma once
// A table server for an end-to-end script: tavlo-tabled from the program's
// folder, listening on 127.0.0.1 at a port of its choosing with a fresh bank
// store in the working folder. The program's internet play is pointed at it.

#include <cstdint>
#include <string>

/// "start" (then "MS", or any "--pace MS" and "--decision-ms MS"): starts it
/// and waits (a few seconds at most) for its port, its players having 2,000 ms
/// for a decision unless MS says otherwise; with the environment's
/// TAVLO_TEST_SHUFFLE_SEED its tables deal foreseeable cards; "stop": kills it
/// as a crash would, and its bots; "bots N GAME": N netbot players of GAME join
/// it (the script goes on once they are seated) and play until it stops.
/// False, with the reason, when that cannot be done.
bool ScriptServer(const std::string& what, std::string& why);
/// Kills a server a script left running, and its bots.
void StopScriptServer();
/// The person's bank at the online table as shown and as the server's store
/// holds it (through the session's library); false without an online table.
bool ScriptOnlineBank(int64_t& shownCents, int64_t& storedDollars, std::string& why);
/// The figures a script may wait for ("" for a name it does not know):
/// "roulette-betting" 1 while the online roulette table takes my bets, else 0;
/// "roulette-spins" the spins the online roulette table has shown and settled;
/// "roulette-asked" and "roulette-done" the seats asked for bets this spin and
/// those of them done;
/// "roulette-bank" my bank there as shown, as the session keeps it and as the
/// store committed it ("4950/4950/5000").
std::string ScriptProbe(const std::string& name);
