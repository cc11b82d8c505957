#pragma once
// The strategy tutorial's tip for a holding: the name, the recommendation and
// the reason of its hand type, as the tutorial panel's "Strategy" page shows them.

#include <cstdint>
#include <string>

#include "games/paigow/rules/PaigowTables.h"

namespace paigow {

/// The texts of hand type 0..72; null for any other number.
const HandTypeText* FindHandTypeText(int32_t type);

/// "Your 7-card hand value: <name>\n\nRecommendation: <advice>\nReason: <reason>";
/// empty for a type outside 0..72.
std::string StrategyTipText(int32_t type);

}  // namespace paigow
