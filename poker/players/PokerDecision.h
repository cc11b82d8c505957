#pragma once
// What passes between the table's turn dispatchers (draw, hold'em, stud) and the
// computer players' decisions: the action codes, the current AI player and the
// human's advice of each family, the spread-limit bet size that goes with a bet
// or raise, and the per-seat state the hold'em-family decisions keep between
// calls for the whole run of the program.

#include <array>
#include <cstdint>

#include "poker/players/PokerPlayer.h"
#include "poker/table/PotManager.h"

namespace poker {

enum PokerAction : int32_t { kFold = 0, kCheck = 1, kBet = 2, kCall = 3, kRaise = 4 };
/// A dispatcher's answer when the human must choose (or: no advice).
inline constexpr int32_t kHumanToChoose = 5;

enum class DecisionFamily : int16_t { kDraw, kHoldem, kStud };
inline constexpr int16_t kDecisionFamilies = 3;

/// The plan codes the hold'em family shares; a variant may add its own.
enum DecisionPlan : int16_t {
  kPlanWeak = 0,
  kPlanReview = 1,
  kPlanCallDown = 2,
  kPlanRaise1 = 3,
  kPlanRaise2 = 4,
  kPlanRaise3 = 5,
  kPlanNuts = 6,
  kPlanBluff1 = 10,
  kPlanBluff2 = 11,
  kPlanBluff3 = 12,
};

/// One seat's record of the hold'em-family decisions.
struct DecisionSeatState {
  int16_t newHand = 0;  // -1 from the deal; 0 after the first round; then the board count
  int16_t lastPlayersLeft = 0;
  int16_t plan = 0;
  int16_t handOffset = 0;
  double winEstimate = 0.0;
  std::array<int32_t, 6> beatenBy{};
  std::array<int32_t, 6> ties{};
  std::array<int32_t, 6> beats{};
  double handLuck = 0.0;
  double handLuck2 = 0.0;
  std::array<double, 8> opponentLuck{};
  double threeSuitedFactor = 0.0;
  double fourSuitedFactor = 0.0;
  std::array<int32_t, 4> nextCardCounts{};
  int16_t startGroup = 0;
  // Omaha, Omaha hi-lo: the street analysis's counts.
  std::array<int32_t, 15> classOutcomes{};
  std::array<int32_t, 4> lowOutcomes{};
  // Cincinnati, Criss Cross: the hand estimate's outputs.
  double highRating = 0.0;
  double splitRating = 0.0;
  double drawPotential = 0.0;
  // Criss Cross: the low rating of each line, which lines serve the high hand,
  // and whether the last win estimate took the both-ways value.
  double rowLowRating = 0.0;
  double columnLowRating = 0.0;
  uint32_t rowHighUsable = 0;
  uint32_t columnHighUsable = 0;
  uint32_t aimsForBoth = 0;
};

/// The decisions' program-wide state: one seat record each for seats 0..7, the
/// current AI player and the advice of each family.
struct DecisionState {
  std::array<DecisionSeatState, 8> seats{};
  std::array<PokerPlayer*, kDecisionFamilies> currentPlayer{};
  std::array<int32_t, kDecisionFamilies> advice{kHumanToChoose, kHumanToChoose, kHumanToChoose};

  PokerPlayer*& Current(DecisionFamily f) { return currentPlayer[static_cast<int16_t>(f)]; }
  int32_t& Advice(DecisionFamily f) { return advice[static_cast<int16_t>(f)]; }
};

/// The one state of the program (one table, one thread).
DecisionState& Decisions();

/// The table's spread-limit betting, as a dispatcher sizes a bet with it.
struct SpreadLimit {
  bool spreadLimit = false;
  int32_t minimum = 0;
  int32_t maxEarly = 0;
  int32_t maxLate = 0;
};

/// The turn of the player at the current seat (null: an empty seat): an empty
/// seat folds without a decision; otherwise the family's decision runs (for the
/// human it is stored as advice and 5 answered), and in a spread-limit game a Bet
/// or Raise gets its size from the player's bet-size mode.
template <typename Decide>
int32_t DispatchTurn(DecisionFamily family, PokerPlayer* player, const SpreadLimit& limit, bool lateStage,
                     Decide&& decide) {
  if (!player || player->GetKind() == kEmptySeat) return kFold;
  const int32_t action = decide();
  if (limit.spreadLimit && (action == kBet || action == kRaise)) {
    player->SetChosenBet(player->ChooseSpreadBet(limit.minimum, lateStage ? limit.maxLate : limit.maxEarly));
  }
  if (player->GetKind() == kHumanPlayer) {
    Decisions().Advice(family) = action;
    return kHumanToChoose;
  }
  return action;
}

/// The raise-plan choice shared by the hold'em family: the first of the win
/// estimate, then its bluff form, above a level's threshold (percent) plus the
/// margin sets that level's raise or bluff plan (3 first). Answers whether a plan
/// was set; otherwise the plan stays.
bool PickRaisePlan(DecisionSeatState& s, double estimate, double bluffEstimate, int16_t t3, int16_t t2, int16_t t1,
                   double margin);

/// 1 when every other seat still able to act has checked exactly once in this
/// round (the current seat skipped), else 0.
int32_t DidAllOthersCheck(const std::array<const PokerPlayer*, 8>& seats, int32_t currentSeat,
                          const PotManager& pot);

}  // namespace poker
