/*
 * Checks one seat's bets against a recommended pattern: a line bet, then odds and a Come or Don't
 * Come bet once the point is on. BuildAdvice collects the pages that fit, and
 * IsMissingRecommendedBet reduces the same pattern to a yes or no.
 */
#include "games/craps/rules/StrategyAdvice.h"

namespace craps {

AdvicePages BuildAdvice(const BetTable& table, int32_t seat, bool beforeBetting) {
  AdvicePages pages;
  auto has = [&](int32_t kind) { return table.PlayerHasBetOfKind(seat, kind); };
  bool comePoint = table.HasComePointBet(seat);
  bool dontComePoint = table.HasDontComePointBet(seat);
  if (table.GetPoint() == 0) {
    pages.betting = kAdviceB1;
    pages.strategy = kAdviceS1;
    return pages;
  }
  pages.betting = kAdviceB2;
  if (comePoint) pages.betting += kAdviceB3;
  bool lineOddsMissing = (has(kPassLine) && !has(kPassLineOdds)) || (has(kDontPass) && !has(kDontPassOdds));
  if (beforeBetting || lineOddsMissing) pages.strategy += kAdviceS2;
  // A Come or Don't Come bet that has no number yet gets neither this page nor the next.
  if (!has(kCome) && !comePoint && !has(kDontCome) && !dontComePoint) pages.strategy += kAdviceS3;
  if (comePoint || dontComePoint) pages.strategy += kAdviceS4;
  return pages;
}

int32_t FirstPointMissingOdds(const BetTable& table, int32_t seat, bool dontCome, bool ignoreOdds) {
  int32_t firstPoint = dontCome ? kDontComePoint4 : kComePoint4;
  for (int32_t i = 0; i < 6; ++i) {
    int32_t pointKind = firstPoint + i;
    // Relies on each odds kind lying six above its point kind.
    bool odds = table.PlayerHasBetOfKind(seat, pointKind + 6);
    if (table.PlayerHasBetOfKind(seat, pointKind) && (!odds || ignoreOdds)) return pointKind;
  }
  return -1;
}

bool IsMissingRecommendedBet(const BetTable& table, int32_t seat) {
  auto has = [&](int32_t kind) { return table.PlayerHasBetOfKind(seat, kind); };
  if (table.GetPoint() == 0) return !has(kPassLine) && !has(kDontPass);
  bool comeSide = has(kCome) || table.HasComePointBet(seat) || has(kDontCome) || table.HasDontComePointBet(seat);
  if (!comeSide) return true;
  if (!has(kPassLineOdds) && !has(kDontPassOdds)) return true;
  // Odds on the line are not enough: a single Come point without its own odds still counts as
  // missing.
  return FirstPointMissingOdds(table, seat, false, false) >= 0 || FirstPointMissingOdds(table, seat, true, false) >= 0;
}

}  // namespace craps
