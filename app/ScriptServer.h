#pragma once
// A table server for an end-to-end script: tavlo-tabled from the program's
// folder, listening on 127.0.0.1 at a port of its choosing with a fresh bank
// store in the working folder. The program's internet play is pointed at it.

#include <string>

/// "start": starts it and waits (a few seconds at most) for its port (with the
/// environment's TAVLO_TEST_SHUFFLE_SEED its tables deal foreseeable cards, and
/// TAVLO_TEST_DECISION_MS sets its players' time for a decision, 2,000 ms
/// otherwise);
/// "stop": kills it as a crash would; "bots:GAME:N": N netbot players of GAME
/// join it and play until it stops. False, with the reason, when that cannot
/// be done.
bool ScriptServer(const std::string& what, std::string& why);
/// Kills a server a script left running.
void StopScriptServer();
