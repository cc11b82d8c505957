#pragma once
// How a computer character sizes its blackjack bet: a base that grows with the
// true count, shaped by the character's betting style with random variation,
// in whole dollars rounded down to multiples of 5. In a tournament the
// character first weighs the standings: a big leader protects its lead, a
// player behind bets to catch up, the last round brings all-or-nothing bets.

#include <cstdint>

#include "platform/system/Random.h"

namespace bj {

/// Betting styles 0..7.
inline constexpr int32_t kBettingStyles = 8;
/// The style of a computer character type 0..9 (types outside answer style 0).
int32_t BettingStyleOf(int32_t characterType);

/// What a bet is decided from, in whole dollars.
struct BetSituation {
  int32_t minimum = 5;
  int32_t maximum = 500;
  int32_t bank = 0;
  int32_t trueCount = 0;
  bool tournament = false;
  int32_t leaderBank = 0;   // the largest bank at the table
  int32_t leadMargin = 0;   // the leader's lead over the nearest solvent seat
  int32_t rounds = 0;       // the tournament's length
  int32_t played = 0;       // rounds played, counting the one about to start
};

/// The base bet: the minimum times the true count's multiple, capped at the
/// bank; in a tournament a bank below the minimum is bet whole.
int32_t BaseBet(const BetSituation& s);

/// The amount bet (0: no bet). `styleRandom` gives the style rules' draws,
/// `tableRandom` the tournament's; `progression` is the seat's bet progression
/// counter, which style 5 steps.
int32_t ComputerBetAmount(int32_t style, const BetSituation& s, Random& styleRandom, Random& tableRandom,
                          int32_t* progression);

}  // namespace bj
