#pragma once
// The table rules of blackjack: the options of the player's blackjack block,
// the four named rule presets and the fixed rules of a tournament.

#include <cstdint>

namespace bj {

/// Action codes of a player's decision.
enum Action : int32_t {
  kActionNone = -1,
  kActionStand = 0,
  kActionHit = 1,
  kActionDouble = 2,
  kActionSplit = 3,
  kActionSurrender = 4,
};

/// Which totals a double down is allowed on.
enum DoubleDownRule : int32_t {
  kDoubleOn11 = 0,        // "11 only"
  kDoubleOn10And11 = 1,   // "10 & 11"
  kDoubleOn9To11 = 2,     // "9, 10 & 11"
  kDoubleHardOnly = 3,    // "Hard Hands Only"
  kDoubleAnything = 4,    // "Anything"
};

/// The rule presets of the options dialog, by their index in the block.
enum RulePreset : int32_t {
  kPresetLasVegasStrip = 0,
  kPresetDowntownVegas = 1,
  kPresetAtlanticCity = 2,
  kPresetReno = 3,
  kPresetCustom = 4,
};
inline constexpr int32_t kPresetCount = 5;

/// The split limits the table offers: never, one time, three times.
inline constexpr int32_t kSplitNever = 0;
inline constexpr int32_t kSplitOnce = 1;
inline constexpr int32_t kSplitThreeTimes = 3;

/// The deck counts a shoe may hold.
inline constexpr int32_t kDeckChoices[] = {1, 2, 4, 6};

/// The rules and the shoe of one table. The display options of the block
/// (dealer voice, totals, bet amounts, card count, continue button,
/// perspective cards) are the room's and are not kept here.
struct Rules {
  int32_t preset = kPresetLasVegasStrip;
  int32_t decks = 4;
  double shufflePoint = 80.0;  // percent of the shoe dealt before a reshuffle
  bool insurance = true;
  bool surrender = true;  // late surrender
  bool dealerHitsSoft17 = false;
  int32_t splitLimit = kSplitThreeTimes;
  bool doubleAfterSplit = true;
  bool resplitAces = false;
  int32_t doubleDownRule = kDoubleAnything;
};

/// The number of option bytes at the start of the blackjack block that hold rules.
inline constexpr int32_t kRuleBytes = 10;

/// The rules of a preset: the rule options of its row with `base`'s shuffle
/// point; "Custom" (and any index outside 0..3) answers `base` unchanged with
/// its preset set to Custom.
Rules PresetRules(int32_t preset, const Rules& base = Rules{});
/// The preset's name as the options dialog lists it ("Las Vegas Strip", ...);
/// "" outside 0..4.
const char* PresetName(int32_t preset);
/// The preset index of a name (case-sensitive), or -1.
int32_t FindPreset(const char* name);

/// Rules read from bytes 0..9 of a blackjack block. A deck count other than 1, 2,
/// 4 or 6, a shuffle point outside 10..80, a split limit other than 0, 1 or 3 and
/// a double-down rule outside 0..4 keep `fallback`'s value, so a damaged record
/// never builds an empty shoe or a table without a valid rule.
Rules RulesFromBlock(const uint8_t* block, const Rules& fallback = Rules{});
/// Writes the rules into bytes 0..9 of a blackjack block.
void RulesToBlock(const Rules& rules, uint8_t* block);

/// The fixed rules of a tournament, with the tournament's deck count.
Rules TournamentRules(int32_t decks);

/// Whether `decks` is one of the shoe sizes offered.
bool IsDeckChoice(int32_t decks);

}  // namespace bj
