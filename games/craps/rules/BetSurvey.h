#pragma once
// A long run of one player who keeps a bet of every kind on the table: each
// roll it places, through the table's own placement, every kind that is open
// and not yet riding, then the roll is settled by the table's own rules. The
// tallies give each kind's staked and returned money (the table simulator
// prints them; the tests hold them against the exact returns).

#include <cstdint>

#include "games/craps/rules/BetTable.h"

namespace craps {

struct SurveyOptions {
  int64_t rolls = 1000000;
  uint32_t seed = 1;
  /// The unit stake: $1,320 makes every payout a whole number of dollars.
  int32_t unit = 1320;
  int32_t freeOddsMultiple = 2;
  bool allBetsWorking = false;
};

struct SurveyResult {
  KindTally kinds[kKindCount];
  int64_t rolls = 0;
};

/// Plays the survey on a high-stakes table ($100 to no limit).
SurveyResult RunBetSurvey(const SurveyOptions& options);

}  // namespace craps
