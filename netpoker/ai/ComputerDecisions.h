#pragma once
// The computer players of the networked table's local game of five-card draw
// (high hands, spread-limit betting with antes): whether a seat antes, what it
// does when it is its turn to bet before and after the draw (fold, check,
// open, call or raise, and how much), and which cards it throws away.
//
// The hand script hands a decision one picture of the table (`KIVDrawTable`):
// every seat's kind, state in the hand, betting position, cards drawn and
// opener flag; the seat to act with its cards and its computer player (the
// personality's modules, bet-size mode and what it has seen the others do);
// the pot manager of the hand, whose counts of checks, calls and raises per
// position, pot, amount to call and check/raise rights the decision reads.
// Amounts are in bet units.
//
// Each seat also keeps a record of its plan for the hand (`KIVDrawSeatState`),
// for as long as the program runs; the deal script starts every seat it deals
// in afresh with `KIVResetDrawSeat`.

#include <array>
#include <cstdint>

#include "netpoker/ai/KIVComputerPlayer.h"
#include "netpoker/cards/KIVCards.h"
#include "netpoker/pot/KIVPotManager.h"

namespace netpoker::ai {

inline constexpr int32_t kKIVTableSeats = 8;
inline constexpr int32_t kKIVDrawHandSize = 5;

/// A betting decision.
enum KIVDrawAction : int32_t {
  kKIVFold = 0,
  kKIVCheck = 1,
  kKIVBet = 2,  // open
  kKIVCall = 3,
  kKIVRaise = 4,
};

/// One seat as the decisions see it (the seat's player kind and play state
/// use the table's codes: kind 0 empty, 1 computer, 2 person; state 0 out of
/// the hand, 1 in, 2 all in, 3 folded).
struct KIVSeatView {
  int32_t kind = 0;
  int32_t playState = 0;
  int32_t bettingPosition = -1;
  int32_t discardCount = -1;  // cards thrown at this hand's draw; -1 before it
  int32_t openerFlag = 0;
};

/// What the hand script hands the decision of the seat to act.
struct KIVDrawTable {
  std::array<KIVSeatView, kKIVTableSeats> seats{};
  /// The seat to act (the game's current seat).
  int32_t currentSeat = -1;
  /// The hand's books; a decision without them folds and throws nothing.
  const KIVPotManager* pot = nullptr;
  /// The acting seat's cards as value copies, in its hand list's order
  /// (`KIVPokerPlayer::GetHandSet`); discard flag i is card i of it.
  KIVCardSet hand;
  /// The acting seat's computer player; a decision without one folds and
  /// throws nothing.
  KIVComputerPlayer* player = nullptr;
};

/// The betting limits of the game, in bet units.
struct KIVBetLimits {
  int32_t minimumBet = 1;
  int32_t maxBetBeforeDraw = 1;
  int32_t maxBetAfterDraw = 1;
};

/// A computer seat's turn: the action and, for an open or a raise, its size
/// (also stored as the player's chosen bet); 0 otherwise.
struct KIVTurnDecision {
  int32_t action = kKIVFold;
  int32_t amount = 0;
};

/// The plans of a seat's betting.
enum KIVDrawPlan : int16_t {
  kKIVPlanNone = 0,
  kKIVPlanWeighOdds = 1,
  kKIVPlanCallDown = 2,
  kKIVPlanValue1 = 3,
  kKIVPlanValue2 = 4,
  kKIVPlanValue3 = 5,
  kKIVPlanBestHand = 6,
  kKIVPlanStrongHand = 7,
  kKIVPlanBluff1 = 8,
  kKIVPlanBluff2 = 9,
  kKIVPlanBluff3 = 10,
};

/// What a seat remembers of its hand between decisions.
struct KIVDrawSeatState {
  int16_t roundMarker = 0;  // 0 no decision this hand, 1 decided before the draw, 2 after
  int16_t offset = 0;       // bluff offset of the hand
  double strength = 0.0;    // last chance of winning
  int16_t playersIn = 0;    // players in when the hand was last classed
  int16_t plan = kKIVPlanNone;
  int16_t handClass = 0;    // 0..31
  int32_t drawingClass = 0; // the class is a draw chosen over the made hand
  double luck = 0.0;        // 0.60..1.40
  std::array<double, kKIVTableSeats> opponentFactor{};  // 0.25..1.75
  int32_t patBluff = 0;
  int32_t oneCardBluff = 0;
};

/// The betting decision of the seat to act: 0 fold, 1 check, 2 open, 3 call,
/// 4 raise. `beforeDraw` 1 in the first round, 0 after the draw;
/// `playersDealt` the players dealt into the hand, `playersIn` those not
/// folded (counts outside 2..8 read as the nearest). An open or a raise leaves
/// the bet-size mode set on the player for `ChooseSpreadBet`.
int32_t KIVDecideDrawBet(const KIVDrawTable& table, int32_t beforeDraw, int32_t playersDealt, int32_t playersIn);

/// The whole computer turn: the decision and, for an open or a raise, the
/// spread-limit size between the minimum bet and the round's maximum, which is
/// also stored as the player's chosen bet.
KIVTurnDecision KIVDecideComputerTurn(const KIVDrawTable& table, const KIVBetLimits& limits, int32_t beforeDraw,
                                      int32_t playersDealt, int32_t playersIn);

/// The draw of the seat to act: flags[i] = 1 throws card i of `table.hand`.
/// Nothing is thrown when the seat has no player, no books or not five cards.
void KIVChooseDrawDiscards(const KIVDrawTable& table, int32_t flags[kKIVDrawHandSize], int32_t playersIn);

/// The deal script's fresh start of a seat dealt into a new hand.
void KIVResetDrawSeat(int32_t seat);
/// A seat's record (seat 0..7; any other reads an empty record).
const KIVDrawSeatState& KIVGetDrawSeat(int32_t seat);
/// For tests: every seat's record back to its start.
void KIVClearDrawSeats();

/// Whether the seat antes: it can pay the ante (local table: a bank of at
/// least one bet unit, in dollars).
inline bool KIVComputerAntes(int32_t bank, int32_t betUnit) { return KIVCanAffordAnte(bank, betUnit, false) != 0; }

/// The steps of the decisions, open to the tests and the benchmark. Each works
/// on the seat to act's record and player and does nothing (or answers 0)
/// without them.
namespace draw {
void DrawLuckFactors(const KIVDrawTable& table);
void ClassifyDrawHand(const KIVDrawTable& table, int32_t beforeDraw, int32_t players);
double DrawWinChance(const KIVDrawTable& table, int32_t beforeDraw, int32_t players);
int32_t ChooseRaisePlan(const KIVDrawTable& table, int32_t playersIn);
int16_t AdjustedRaiseChance(const KIVDrawTable& table, int32_t beforeDraw, int16_t level, int32_t playersIn);
int32_t AllOthersHaveOneCheck(const KIVDrawTable& table);
/// -1 the class's own draw, 0 stand pat, 1 draw one card, 2 draw two.
int16_t ChooseDrawOverride(const KIVDrawTable& table);
/// The pot odds of a call: the chance against the share of the pot the call
/// costs. Nothing to pay is never a fold (infinite); an empty pot, nothing to
/// win, always is (0).
double PotOddsRatio(double strength, int32_t toCall, int32_t pot);
/// The seat's record to set up a case (tests).
KIVDrawSeatState& MutableSeat(int32_t seat);
}  // namespace draw

}  // namespace netpoker::ai
