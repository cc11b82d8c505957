#pragma once
// The computer players of the home games with a split pot and a board of their
// own: Cincinnati (four own cards, four board cards, one of them naming the suit
// that splits the pot), Criss Cross (four own cards, a row and a column of three
// that share the centre card, a hi-lo declaration) and Pass the Trash (a fixed
// random mix of actions, and the three cards passed on). Each decision works on
// the seat whose turn it is and keeps its per-seat state in Decisions().

#include <array>
#include <cstdint>

#include "poker/eval/CardCode.h"
#include "poker/players/PokerDecision.h"

namespace poker {

/// What the home-game decisions read of the table: the seats 0..7 (null: empty),
/// the board holder (seat -1), the seat to act, the betting books and, in
/// Cincinnati, the split card (its turn 1..4, its suit, high or low).
struct HomeGameTable {
  std::array<PokerPlayer*, 8> seats{};
  const PokerPlayer* board = nullptr;
  int32_t currentSeat = 0;
  const PotManager* pot = nullptr;
  int16_t splitTurn = 1;
  CardSuit splitCardSuit = kSuitSpades;
  int32_t splitCardHigh = 1;
};

/// Betting rounds: Cincinnati 0..4 (board cards turned), Criss Cross 0..5 (cross
/// cards turned).
inline constexpr int32_t kCincinnatiLastRound = 4;
inline constexpr int32_t kCrissCrossLastRound = 5;

/// Cincinnati's own plans besides the shared ones.
enum HomeGamePlan : int16_t {
  kPlanSplitLockedLast = 6,   // the split half is sure in the last round
  kPlanSplitLocked = 7,       // the split half is sure before the last round
  kPlanNearlySureLast = 8,    // the high hand is nearly sure in the last round
  kPlanNearlySure = 9,        // the high hand is nearly sure in an earlier round
};

/// Criss Cross declarations.
enum CrissCrossDeclaration : int32_t { kDeclareHigh = 1, kDeclareLow = 2, kDeclareBoth = 3 };
inline constexpr int32_t kRowLine = 0;
inline constexpr int32_t kColumnLine = 1;

// --- Cincinnati ---
/// The action of the seat to act in betting round `round` (0..4); a Bet or Raise
/// (and some calls) comes with the player's bet-size mode set.
int32_t DecideCincinnatiAction(const HomeGameTable& table, int32_t round, int32_t playersDealt,
                               int32_t playersLeft);
/// Rates the seat's hand for the round: high rating, split rating, draw potential.
void EstimateCincinnatiHand(const HomeGameTable& table, int32_t round);

// --- Criss Cross ---
int32_t DecideCrissCrossAction(const HomeGameTable& table, int32_t round, int32_t playersDealt,
                               int32_t playersLeft);
/// Rates the seat's hand for the round (0..5): which line serves the high hand,
/// the high rating, the low rating of each line, the draw potential.
void EstimateCrissCrossHand(const HomeGameTable& table, int32_t round);
/// After the last round: high, low or both, and with both the line (row 0,
/// column 1) the seat plays both halves with.
void DecideCrissCrossDeclaration(const HomeGameTable& table, int32_t* declaration, int32_t* line);

// --- Pass the Trash ---
/// A fixed random mix of actions; the arguments do not change it.
int32_t DecideTrashAction(const HomeGameTable& table, int32_t street, int32_t playersDealt,
                          int32_t playersIn);
/// The three cards a computer player passes on (null where its hand has fewer
/// than seven cards), picked by the hand analysis from the player's holding.
std::array<const Card*, 3> ChooseTrashPass(const PokerPlayer& player);

/// The steps of the decisions, open to the tests and the benchmarks.
namespace homegame {
void RollHandFactors(DecisionSeatState& s);
double EstimateCincinnatiWin(const HomeGameTable& table, int32_t round, int32_t playersDealt);
int32_t ChooseCincinnatiRaisePlan(const HomeGameTable& table, int32_t round, int32_t playersLeft);
int16_t GetCincinnatiBetPercent(const HomeGameTable& table, int32_t round, int16_t level);
double EstimateCrissCrossWin(const HomeGameTable& table, int32_t round, int32_t playersDealt);
int32_t ChooseCrissCrossRaisePlan(const HomeGameTable& table, int32_t round, int32_t playersLeft);
int16_t GetCrissCrossBetPercent(const HomeGameTable& table, int32_t round, int16_t level);

/// The opponent holdings by category of each partial-board class are
/// kCincinnatiHoldingCounts (PokerAIModules.h); classes 1..11 are also those of a
/// cross line.
inline constexpr int16_t kHoldingClasses = 27;
inline constexpr int16_t kHoldingCategories = 9;
/// The weights of an own low by its top card 5..9 under the two opponent-low
/// distributions of the cross.
extern const double kCrossLowWeightsA[5];
extern const double kCrossLowWeightsB[5];
}  // namespace homegame

}  // namespace poker
