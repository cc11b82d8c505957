#pragma once
// The computer players of the hold'em family at the offline table: Texas
// hold'em (two hole cards, a starting group and a win estimate against every
// two-card holding of each group), Omaha (four hole cards, exactly two of them
// with three of the board) and Omaha hi-lo (the same, with the eight-or-better
// low half). Each decision works on the seat whose turn it is and keeps that
// seat's record in Decisions() from street to street.

#include <array>
#include <cstdint>

#include "poker/players/PokerDecision.h"

namespace poker {

/// What the hold'em decisions read of the table: the seats 0..7 (null: empty),
/// the board holder (seat -1), the seat to act, the betting books and whether
/// the game is spread-limit.
struct HoldemTable {
  std::array<PokerPlayer*, 8> seats{};
  const PokerPlayer* board = nullptr;
  int32_t currentSeat = 0;
  const PotManager* pot = nullptr;
  bool spreadLimit = false;
};

/// Board cards dealt: 0 before the flop, then 3, 4 and 5.
inline constexpr int32_t kHoldemRiver = 5;

/// The action of the seat to act (Fold for a seat with no player or no books).
/// boardCards is clamped to 0..5; a Bet or Raise comes with the bet-size mode set.
int32_t DecideTexasAction(const HoldemTable& table, int32_t boardCards, int32_t playersDealt, int32_t playersLeft);
int32_t DecideOmahaAction(const HoldemTable& table, int32_t boardCards, int32_t playersDealt, int32_t playersLeft);
int32_t DecideOmahaHiLoAction(const HoldemTable& table, int32_t boardCards, int32_t playersDealt,
                              int32_t playersLeft);

/// The steps of the decisions, open to the tests and the benchmarks. Each works
/// on the seat to act's record and player.
namespace holdem {
int16_t TexasRaiseChance(const HoldemTable& table, int32_t boardCards, int16_t level);
double EstimateTexasWinChance(const HoldemTable& table, int32_t boardCards, int32_t playersDealt);
int32_t SetTexasPlanFromEstimate(const HoldemTable& table, int32_t playersLeft);
int16_t OmahaRaiseChance(const HoldemTable& table, int32_t boardCards, int16_t level, bool hiLo);
bool ChooseOmahaRaisePlan(const HoldemTable& table, int32_t playersLeft);
double EstimateOmahaWin(const HoldemTable& table, int32_t boardCards, int32_t playersDealt);
double EstimateOmahaHiLoWin(const HoldemTable& table, int32_t boardCards, int32_t playersDealt);
/// The first-round start scores of four hole cards for the player's Omaha and
/// Omaha hi-lo blocks (the hi-lo score is 2 x high + low).
int16_t OmahaStartScore(const PokerPlayer& player, const CardSet& hole);
int16_t OmahaHiLoStartScore(const PokerPlayer& player, const CardSet& hole, int16_t* highScore,
                            int16_t* lowScore);
}  // namespace holdem

}  // namespace poker
