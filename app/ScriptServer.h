#pragma once
// A table server for an end-to-end script: tavlo-tabled from the program's
// folder, listening on 127.0.0.1 at a port of its choosing with a fresh bank
// store in the working folder. The program's internet play is pointed at it.

#include <cstdint>
#include <string>

/// "start [MS]": starts it and waits (a few seconds at most) for its port, its
/// players having MS (2,000 by default) for a decision; with the environment's
/// TAVLO_TEST_SHUFFLE_SEED its tables deal foreseeable cards;
/// "stop": kills it as a crash would; "bots N GAME": N netbot players of GAME
/// join it (the script goes on once they are seated) and play until it stops.
/// False, with the reason, when that cannot be done.
bool ScriptServer(const std::string& what, std::string& why);
/// Kills a server a script left running.
void StopScriptServer();
/// The person's bank at the online table as shown and as the server's store
/// holds it (through the session's library); false without an online table.
bool ScriptOnlineBank(int64_t& shownCents, int64_t& storedDollars, std::string& why);
