#pragma once
// The drop lists of the game options dialog (generated into
// OptionLists_tables.cpp): the Setup tab's lists 200 (rules), 206 (decks),
// 211 (double down), 217 (surrender), 220 (splitting), 233 (free odds) and
// 250 (poker variation), and the Stats tab's games list 430.

#include <cstdint>

#include "casino/menus/MenuCommands.h"
#include "framework/controls/MenuDefinition.h"

namespace setuplist {
inline constexpr int32_t kRules = 200, kDecks = 206, kDoubleDown = 211, kSurrender = 217, kSplitting = 220;
inline constexpr int32_t kFreeOdds = 233, kPokerVariation = 250;
inline constexpr int32_t kRulesFirst = 201, kRulesCustom = 205;
inline constexpr int32_t kDecksFirst = 207;
inline constexpr int32_t kDoubleFirst = 212, kDoubleAnything = 216;
inline constexpr int32_t kSurrenderLate = 218, kSurrenderNever = 219;
inline constexpr int32_t kSplitOnce = 221, kSplitThree = 222, kSplitNever = 223;
inline constexpr int32_t kOddsFirst = 234, kOddsTwo = 235;
inline constexpr int32_t kVariationFirst = 251, kVariationLast = 257;
inline constexpr int32_t kStatsGames = 430;
}  // namespace setuplist

extern const MenuDefinition kSetupDropLists[];
extern const MenuDefinition kStatsGamesList[];

/// An entry of the Stats tab's games list and the game number it stands for.
struct StatsGame {
  int32_t command;
  int32_t game;
};
inline constexpr int32_t kStatsGameCount = 10;
extern const StatsGame kStatsGames[kStatsGameCount];

/// The Players tab's lists: 300 (every room but poker) with "Real Person"
/// (321) and the ten computer characters 301..310, and 326 (poker) without it.
namespace playerlist {
inline constexpr int32_t kList = seatmenu::kOpen, kPokerList = 326;
inline constexpr int32_t kRealPerson = seatmenu::kRealPerson, kFirstCharacter = seatmenu::kFirstCharacter,
                         kLastCharacter = seatmenu::kLastCharacter;
}  // namespace playerlist
extern const MenuDefinition kPlayerDropLists[];
/// The character type of commands 301..310.
extern const int32_t kPlayerListCharacterTypes[10];
