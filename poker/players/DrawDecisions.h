#pragma once
// The computer players of the draw family at the offline table: five-card draw
// played high and five-card draw lowball. Each betting decision works from a
// win chance (the strength of the hand's class discounted opponent by opponent
// for what each has done in the hand and how much its betting is to be
// believed) and keeps a plan for the betting phase (value bet or bluff at
// three levels, strong hand, calling down); the discard choice keeps the
// class's cards, with the occasional pat or one-card bluff. Both decisions
// share one record per seat for the whole run of the program.

#include <array>
#include <cstdint>

#include "poker/players/PokerDecision.h"

namespace poker {

/// What the draw decisions read of the table: the seats 0..7 (null: empty),
/// the seat to act, the betting books, whether the game is spread-limit and
/// the first round's fixed bet in bet units. `board` is unused (the draw has
/// no board); it lets the players' tests seat a draw table like the others.
struct DrawTable {
  std::array<PokerPlayer*, 8> seats{};
  const PokerPlayer* board = nullptr;
  int32_t currentSeat = 0;
  const PotManager* pot = nullptr;
  bool spreadLimit = false;
  int32_t earlyBet = 0;
};

/// The plans of a draw seat.
enum DrawPlan : int16_t {
  kDrawPlanNeutral = 1,
  kDrawPlanCallDown = 2,
  kDrawPlanValue1 = 3,
  kDrawPlanValue2 = 4,
  kDrawPlanValue3 = 5,
  kDrawPlanMonster = 6,
  kDrawPlanStrong = 7,
  kDrawPlanBluff1 = 8,
  kDrawPlanBluff2 = 9,
  kDrawPlanBluff3 = 10,
};

/// One seat's record of the draw decisions (high and lowball share it).
struct DrawSeatState {
  int16_t roundMarker = 0;  // 0 since the deal, 1 decided before the draw, 2 after it
  double handLuck = 0.0;
  std::array<double, 8> opponentLuck{};
  int32_t drawingFlag = 0;  // the class is a draw chosen over the made hand
  int16_t handOffset = 0;
  double winEstimate = 0.0;
  int16_t lastPlayersInHand = 0;
  int16_t plan = 0;
  int16_t handClass = 0;
  int32_t patBluff = 0;
  int32_t oneCardBluff = 0;
};

/// The records of seats 0..7, zero at program start.
std::array<DrawSeatState, 8>& DrawSeats();
/// A seat dealt into a new hand (or re-anted) starts a new phase.
void ResetDrawPhase(int32_t seat);

/// The betting decision of five-card draw played high (Fold for a seat with no
/// player or no books). beforeDraw 1 in the first round; anteMultiplier 1 unless
/// a jacks-to-open pot was passed and re-anted. A Bet or Raise may come with the
/// bet-size mode set.
int32_t DecideDrawAction(const DrawTable& table, int32_t beforeDraw, int32_t dealtPlayers, int32_t activePlayers,
                         int32_t anteMultiplier);
/// The discards of the seat to act, high: flags[i] = 1 throws card i of the hand.
/// Nothing is thrown by a seat with no player or a hand of other than five cards.
void ComputerDrawDiscards(const DrawTable& table, int32_t flags[5], int32_t activePlayers);

/// The same for five-card draw lowball.
int32_t DecideLowballAction(const DrawTable& table, int32_t beforeDraw, int32_t dealtPlayers, int32_t activePlayers);
void ComputerLowballDiscards(const DrawTable& table, int32_t flags[5], int32_t activePlayers);

/// The steps of the decisions, open to the tests and the benchmarks. Each works
/// on the seat to act's record and player; players outside 2..8 count as the
/// nearest of them.
namespace draw {
void RollDrawLuck(const DrawTable& table);
void RollLowballLuck(const DrawTable& table);
void ClassifyDrawHand(const DrawTable& table, int32_t beforeDraw, int32_t players);
void ClassifyLowballHand(const DrawTable& table, int32_t beforeDraw, int32_t players);
double DrawWinChance(const DrawTable& table, int32_t beforeDraw, int32_t players);
double LowballWinChance(const DrawTable& table, int32_t beforeDraw, int32_t players, int32_t drawingMode);
int16_t DrawRaiseChance(const DrawTable& table, int32_t beforeDraw, int16_t level, int32_t activePlayers);
int16_t LowballRaiseChance(const DrawTable& table, int32_t beforeDraw, int16_t level);
/// The discard style of the high draw (0 stand pat, -1 the class's own, 1, 2).
int16_t ChooseDrawMode(const DrawTable& table, const CardSet& hand);
}  // namespace draw

}  // namespace poker
