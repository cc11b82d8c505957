/*
 * Builds a table's Rules from one of three sources: a named preset row, the option bytes of a
 * stored block, or the fixed tournament set. The first two start from a copy of rules the caller
 * passes, so whatever a row lacks or a byte fails to supply keeps the caller's value. RulesToBlock
 * writes the same ten byte positions that RulesFromBlock reads, and the two must change together.
 */
#include "games/blackjack/rules/BjRules.h"

#include <cstring>

namespace bj {

namespace {

// The rows below are filled by position, so reordering fields here changes their meaning; adjacent
// bools would swap without a compile error.
struct PresetRow {
  const char* name;
  int32_t decks;
  int32_t doubleDownRule;
  bool surrender;
  int32_t splitLimit;
  bool doubleAfterSplit;
  bool resplitAces;
  bool insurance;
  bool dealerHitsSoft17;
};

// The rule presets of the options dialog, in index order; Custom has no row.
constexpr PresetRow kPresets[] = {
    {"Las Vegas Strip", 4, kDoubleAnything, true, kSplitThreeTimes, true, false, true, false},
    {"Downtown Vegas", 1, kDoubleAnything, false, kSplitThreeTimes, false, false, true, true},
    {"Atlantic City", 6, kDoubleAnything, false, kSplitOnce, true, false, true, false},
    {"Reno", 1, kDoubleOn10And11, false, kSplitThreeTimes, false, false, true, true},
};
constexpr const char* kCustomName = "Custom";

// Both bounds are inclusive, in percent of the shoe.
constexpr double kMinShufflePoint = 10.0;
constexpr double kMaxShufflePoint = 80.0;
constexpr double kTournamentShufflePoint = 80.0;

}  // namespace

bool IsDeckChoice(int32_t decks) {
  for (int32_t choice : kDeckChoices) {
    if (choice == decks) return true;
  }
  return false;
}

// The range test comes before the table is indexed, as kPresets has no row for Custom. The shuffle
// point is not among the row's fields, so it stays as in `base`.
Rules PresetRules(int32_t preset, const Rules& base) {
  Rules rules = base;
  if (preset < 0 || preset >= kPresetCustom) {
    rules.preset = kPresetCustom;
    return rules;
  }
  const PresetRow& row = kPresets[preset];
  rules.preset = preset;
  rules.decks = row.decks;
  rules.doubleDownRule = row.doubleDownRule;
  rules.surrender = row.surrender;
  rules.splitLimit = row.splitLimit;
  rules.doubleAfterSplit = row.doubleAfterSplit;
  rules.resplitAces = row.resplitAces;
  rules.insurance = row.insurance;
  rules.dealerHitsSoft17 = row.dealerHitsSoft17;
  return rules;
}

const char* PresetName(int32_t preset) {
  if (preset >= 0 && preset < kPresetCustom) return kPresets[preset].name;
  return preset == kPresetCustom ? kCustomName : "";
}

// Searches through PresetName, so "Custom" is found as 4 although it has no row.
int32_t FindPreset(const char* name) {
  if (name == nullptr) return -1;
  for (int32_t i = 0; i < kPresetCount; ++i) {
    if (std::strcmp(PresetName(i), name) == 0) return i;
  }
  return -1;
}

// Reads ten bytes without a length, so the caller must supply at least kRuleBytes. Byte 0 only
// labels the rules: a preset index there does not load that preset's row, and the other bytes
// still decide.
Rules RulesFromBlock(const uint8_t* block, const Rules& fallback) {
  Rules rules = fallback;
  rules.preset = block[0] < kPresetCount ? int32_t{block[0]} : int32_t{kPresetCustom};
  if (IsDeckChoice(block[1])) rules.decks = block[1];
  if (block[2] >= kMinShufflePoint && block[2] <= kMaxShufflePoint) rules.shufflePoint = block[2];
  // Flags have no invalid value: any nonzero byte counts as true, so `fallback` never shows
  // through for them.
  rules.insurance = block[3] != 0;
  rules.surrender = block[4] != 0;
  rules.dealerHitsSoft17 = block[5] != 0;
  if (block[6] == kSplitNever || block[6] == kSplitOnce || block[6] == kSplitThreeTimes) rules.splitLimit = block[6];
  rules.doubleAfterSplit = block[7] != 0;
  rules.resplitAces = block[8] != 0;
  // The byte is unsigned, so the upper bound alone covers 0..4.
  if (block[9] <= kDoubleAnything) rules.doubleDownRule = block[9];
  return rules;
}

void RulesToBlock(const Rules& rules, uint8_t* block) {
  block[0] = static_cast<uint8_t>(rules.preset);
  block[1] = static_cast<uint8_t>(rules.decks);
  // The cast drops a fraction: 72.5 is stored as 72.
  block[2] = static_cast<uint8_t>(rules.shufflePoint);
  block[3] = rules.insurance ? 1 : 0;
  block[4] = rules.surrender ? 1 : 0;
  block[5] = rules.dealerHitsSoft17 ? 1 : 0;
  block[6] = static_cast<uint8_t>(rules.splitLimit);
  block[7] = rules.doubleAfterSplit ? 1 : 0;
  block[8] = rules.resplitAces ? 1 : 0;
  block[9] = static_cast<uint8_t>(rules.doubleDownRule);
}

Rules TournamentRules(int32_t decks) {
  Rules rules;
  rules.preset = kPresetCustom;
  // An unoffered size becomes one deck, so 3 gives 1.
  rules.decks = IsDeckChoice(decks) ? decks : 1;
  rules.shufflePoint = kTournamentShufflePoint;
  rules.insurance = true;
  rules.surrender = false;
  rules.dealerHitsSoft17 = false;
  rules.splitLimit = kSplitThreeTimes;
  rules.doubleAfterSplit = true;
  rules.resplitAces = true;
  rules.doubleDownRule = kDoubleAnything;
  return rules;
}

}  // namespace bj
