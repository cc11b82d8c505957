#pragma once
// The tutorial's coaching at the craps table: the "Betting" and "Strategy"
// pages written from the state of the game and the player's bets, and the
// check that the player has made the recommended bets before ending a turn.

#include <cstdint>
#include <string>

#include "games/craps/rules/BetTable.h"

namespace craps {

extern const char* const kAdviceB1;  // come-out: how to bet the line
extern const char* const kAdviceB2;  // point on: odds, Come and Don't Come
extern const char* const kAdviceB3;  // a Come point stands: its odds
extern const char* const kAdviceS1;
extern const char* const kAdviceS2;
extern const char* const kAdviceS3;
extern const char* const kAdviceS4;

inline constexpr const char* kBettingPageTitle = "Betting";
inline constexpr const char* kStrategyPageTitle = "Strategy";

struct AdvicePages {
  std::string betting;   // page 0
  std::string strategy;  // page 1
};

/// The two pages for `seat`; `beforeBetting` when the turn opens, false when
/// the Done button found a recommended bet missing.
AdvicePages BuildAdvice(const BetTable& table, int32_t seat, bool beforeBetting);

/// The seat lacks a bet the advice recommends now.
bool IsMissingRecommendedBet(const BetTable& table, int32_t seat);

/// The first Come point (pointKind 19..24) of the seat without odds, or the
/// first Don't Come point (31..36) with `dontCome`; -1 when every point has its
/// odds. With `ignoreOdds` any point counts. The hint flashes that point.
int32_t FirstPointMissingOdds(const BetTable& table, int32_t seat, bool dontCome, bool ignoreOdds);

}  // namespace craps
