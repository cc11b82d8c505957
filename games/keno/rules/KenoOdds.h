#pragma once
// The drawing of a keno game (20 distinct numbers of 80), every kind of ticket
// at every price it can be bought at, their exact returns from the
// hypergeometric odds and a simulation that plays them through the drawing and
// the pay table.

#include <cstdint>
#include <string>

#include "games/keno/rules/KenoTicket.h"

class Random;

namespace keno {

/// Draws the 20 distinct numbers of one game into `out`, in the order drawn.
void DrawGame(Random& random, uint8_t out[kKenoDrawn]);

/// One kind of ticket at one price: `picks` numbers (1..15 or 20) of a picked
/// ticket, or a region kind (picks 0); the Special bet; the price per game.
struct TicketPlan {
  int32_t kind;
  int32_t picks;
  bool special;
  int32_t price;
};
inline constexpr int32_t kPlanCount = kKenoNormalPicksMax * 4 + 2 + 3 * 4 + 3;
/// Every plan: 1..15 picks at their four prices, 20 picks at $5 and $10, the
/// Special bet of 4, 5 and 6 picks at $7, $14, $28 and $70, the three region
/// kinds at $5.
const TicketPlan* AllPlans();
/// "7 spots $20", "5 spots special $14", "The Edge $5" ...
std::string PlanName(const TicketPlan& plan);
/// A ticket of the plan written through the editing rules; picked numbers are
/// 1, 2, ... (every set of the same size is paid alike).
KenoTicketRecord PlanTicket(const TicketPlan& plan);

/// The exact return per dollar as a reduced fraction: the expected win of one
/// game divided by the price. Numbers fit in 128 bits.
struct ExactReturn {
  unsigned __int128 numerator;
  unsigned __int128 denominator;
  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
  /// The variance of the return per dollar of one game.
  double variance;
};
ExactReturn ExactPlanReturn(const TicketPlan& plan);
/// C(80, 20) ways to draw a game, and the ways a region of `size` numbers
/// catches exactly `catches` of them.
unsigned __int128 DrawingsWithCatches(int32_t size, int32_t catches);
unsigned __int128 AllDrawings();
std::string Int128Text(unsigned __int128 value);

/// What one plan staked and won over a simulated run.
struct PlanTotals {
  int64_t staked = 0;
  int64_t returned = 0;
};
struct SimulationRun {
  int64_t games = 0;
  PlanTotals plans[kPlanCount];
  /// Every plan's wallet ended at what it was staked and paid.
  bool moneyConserved = true;
};
/// Plays `games` games from `seed`: each game one drawing, each plan's ticket
/// bought from its own purse and its win paid into it.
SimulationRun Simulate(int64_t games, uint32_t seed);

}  // namespace keno
