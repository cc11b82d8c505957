// The tables of each rule set, made once: the game's four rule sets take the
// tables made when the program was built (kBuiltRankValues, kBuiltTables), any
// other is built by the evaluation steps.

#include <memory>
#include <mutex>

#include "poker/eval/HandTables.h"

namespace poker::tables {

// Static storage starts every entry at null, which TablesFor takes as not yet built. The entries
// own nothing; BuildTablesOnce keeps the tables themselves.
std::atomic<const RuleTables*> g_builtTables[HandRules::kCombinations];

// Fills only views and pointers, so `owned` stays empty. `b` is used as an index unchecked.
std::unique_ptr<RuleTables> TablesMadeAtBuild(int b) {
  auto t = std::make_unique<RuleTables>();
  const BuiltTables& made = kBuiltTables[b];
  t->rules = kBuiltRules[b];
  for (int n = 0; n <= kMaxTableCards; ++n) {
    const uint16_t* classes = made.classes + kBuiltClassStarts[n];
    // The starts array has one entry more than there are sizes, so n + 1 is valid even for seven
    // cards.
    t->classes[n] = std::span<const uint16_t>(classes, kBuiltClassStarts[n + 1] - kBuiltClassStarts[n]);
    const uint32_t* shape = kBuiltSizeShapes[n];
    t->bySize[n] = SizeTable{kBuiltMapMultipliers[n], shape[0], shape[1], shape[2], kBuiltMapDisplacements[n],
                             classes, made.classValues};
  }
  t->classValues = std::span<const uint32_t>(made.classValues, made.valueCount);
  t->keyHandValues = std::span<const HandValue>(made.handValues, made.valueCount);
  t->keyRankNumbers = std::span<const uint16_t>(made.rankNumbers, KeySlotCount());
  t->keyRankValues = std::span<const uint32_t>(kBuiltRankValues[b], KeySlotCount());
  // Without flush numbers flushValues stays null, and LookUp then goes straight to the rank
  // tables.
  if (made.flushNumbers != nullptr) {
    t->byFlushRanks = std::span<const uint32_t>(kBuiltFlushValues[b], kFlushRankSets);
    t->keyFlushNumbers = std::span<const uint16_t>(made.flushNumbers, kFlushRankSets);
    t->flushValues = t->byFlushRanks.data();
    t->flushCards = BuiltValues(b, t->rules).flushCards;
  }
  t->PointKeys();
  return t;
}


const RuleTables& BuildTablesOnce(const HandRules& rules) {
  static std::unique_ptr<RuleTables> owned[HandRules::kCombinations];
  static std::mutex building;
  const int id = rules.Bits();
  // Held during the build, so threads racing for the same rules build once; the later one finds
  // owned[id] set.
  std::lock_guard<std::mutex> lock(building);
  if (!owned[id]) {
    const int built = kBuiltRuleIndex[id];
    owned[id] = built >= 0 ? TablesMadeAtBuild(built) : BuildTables(rules);
    // Publishing comes after the tables are complete: this release pairs with the acquire in
    // TablesFor.
    g_builtTables[id].store(owned[id].get(), std::memory_order_release);
  }
  return *owned[id];
}

}  // namespace poker::tables
