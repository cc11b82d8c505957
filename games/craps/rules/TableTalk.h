#pragma once
// What the computer characters at the craps table remark on: when all bets are
// down, when a computer has just bet, when a roll has been settled and when a
// tournament ends. The choice of talker and speech situation is made here; the
// room has the talker's figure say a line of it.

#include <cstdint>

#include "games/craps/rules/RandomSource.h"
#include "games/craps/rules/RoundState.h"

namespace craps {

enum TalkOccasion : int32_t {
  kTalkBetsDown = 1,
  kTalkComputerBet = 2,
  kTalkRollSettled = 3,
  kTalkTournamentOver = 4,
};

/// A remark: who says it, the craps situation and the generic one (-1 none),
/// the chance of the generic line and how much it matters.
struct Remark {
  int32_t talker = -1;  // seat; -1 when nobody can talk
  int32_t specific = -1;
  int32_t generic = -1;
  float chance = 0.5f;
  float importance = 1.0f;

  bool IsSilent() const { return specific < 0 && generic < 0; }
};

struct TalkContext {
  bool tournamentRunning = false;
  int32_t rounds = 4;
  int32_t bankroll = 0;
  int32_t tournamentWinner = -1;  // seat
};

/// Picks the remark for the occasion (draws: the talker, then the occasion's own).
Remark ChooseRemark(const RoundState& round, int32_t occasion, RandomSource& random, const TalkContext& context);

/// A present human seat found from a random start, or -1.
int32_t RandomHumanSeat(const BetTable& table, RandomSource& random);

}  // namespace craps
