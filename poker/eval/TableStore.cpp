// The tables of each rule set, made once: from the values made when the program
// was built (kBuiltRankValues) for the game's four rule sets, by the evaluation steps
// for any other.

#include <memory>
#include <mutex>

#include "poker/eval/HandTables.h"

namespace poker::tables {

std::atomic<const RuleTables*> g_builtTables[HandRules::kCombinations];

const RuleTables& BuildTablesOnce(const HandRules& rules) {
  static std::unique_ptr<RuleTables> owned[HandRules::kCombinations];
  static std::mutex building;
  const int id = rules.Bits();
  std::lock_guard<std::mutex> lock(building);
  if (!owned[id]) {
    const int built = kBuiltRuleIndex[id];
    owned[id] = built >= 0 ? TablesFromValues(rules, BuiltValues(built, rules)) : BuildTables(rules);
    g_builtTables[id].store(owned[id].get(), std::memory_order_release);
  }
  return *owned[id];
}

}  // namespace poker::tables
