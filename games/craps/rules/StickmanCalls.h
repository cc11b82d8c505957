#pragma once
// The stickman's call after a roll: which winning bet he names. Two tables pair
// a test of the table with one of his speech groups; a random start picks among
// the entries whose test holds, table A first.

#include <cstdint>

#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/RandomSource.h"

namespace craps {

using CallTest = bool (*)(const BetTable&);

struct StickmanCall {
  CallTest test;
  int32_t group;  // the speech group he says a line of
};

inline constexpr int32_t kCallTableACount = 8;
inline constexpr int32_t kCallTableBCount = 20;
extern const StickmanCall kCallTableA[kCallTableACount];
extern const StickmanCall kCallTableB[kCallTableBCount];

/// The group of the first entry after `start` (wrapping, `start` itself last)
/// whose test holds; -1 when none does.
int32_t CallFromTable(const StickmanCall* table, int32_t count, int32_t start, const BetTable& bets);
/// The call of this roll: table A from a random start, else table B; -1 for none.
int32_t ChooseStickmanCall(const BetTable& bets, RandomSource& random);

// --- the stickman's own calls around each roll ------------------------------

/// What the stickman knows when he urges the players to bet.
struct PromptState {
  bool humanBetting = false;  // a human's betting turn with the betting dialog up
  int32_t shooterStreak = 0;
  bool sameShooter = false;
  int32_t activePlayers = 0;
  int32_t lastDecision = 0;   // Decision of RoundState
  int32_t shooterRolls = 0;
};

/// The group of his prompt to bet; -1 when he says nothing.
int32_t PromptGroup(const PromptState& state, int32_t point);
/// The group of his "dice are out" for the point (0 = off).
int32_t DiceOutGroup(int32_t point);
/// The group of his call of the roll on the table; -1 for a total outside 2..12.
int32_t RollCallGroup(const BetTable& bets);
/// Whether he speaks a line: with his voice on he talks in (8 x attitude + 1)
/// of 256 draws, always when told to; never with his voice off.
bool StickmanTalks(bool voiceOn, bool alwaysTalk, int32_t attitude, uint32_t draw256);

// The tests. They look at the table before the roll is settled: every bet of
// the roll is still on it and the point is the one before the roll.
bool PassWins(const BetTable& t);
bool DontPassWins(const BetTable& t);
bool ComeWins(const BetTable& t);
bool DontComeWins(const BetTable& t);
bool ComePointWinsOne(const BetTable& t);
bool ComePointWinsMany(const BetTable& t);
bool DontComePointWinsOne(const BetTable& t);
bool DontComePointWinsMany(const BetTable& t);
bool FieldWins(const BetTable& t);
bool HardwayWins(const BetTable& t);
bool AnyCrapsWins(const BetTable& t);
bool TwoWins(const BetTable& t);
bool ThreeWins(const BetTable& t);
bool TwelveWins(const BetTable& t);
bool AnySevenWins(const BetTable& t);
bool HornWins(const BetTable& t);
bool Big6Wins(const BetTable& t);
bool Big8Wins(const BetTable& t);
bool ElevenWins(const BetTable& t);
bool PlaceWins(const BetTable& t);
bool BuyWins(const BetTable& t);
bool DontPlaceWins(const BetTable& t);
bool LayWins(const BetTable& t);
bool HasNumberBets(const BetTable& t);
bool SevenOutWrongWins(const BetTable& t);
bool AcesPropWins(const BetTable& t);
bool AceDeucePropWins(const BetTable& t);

}  // namespace craps
