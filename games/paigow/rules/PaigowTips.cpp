/*
 * Fetches a hand type's texts from the shared table by bounds-checked index and joins them into
 * one tip string for the tutorial panel.
 */
#include "games/paigow/rules/PaigowTips.h"

namespace paigow {

const HandTypeText* FindHandTypeText(int32_t type) {
  return type >= 0 && type < kHandTypeCount ? &kHandTypeTexts[type] : nullptr;
}

std::string StrategyTipText(int32_t type) {
  const HandTypeText* t = FindHandTypeText(type);
  if (t == nullptr) return {};
  return std::string("Your 7-card hand value: ") + t->name + "\n\nRecommendation: " + t->advice + "\nReason: " + t->reason;
}

}  // namespace paigow
