/*
 * Keeps per-seat counters in one block per game and turns them into a smoothed win rate. An event
 * is checked once for seat and player count, then added to the cell for that count and to its
 * neighbours within 2..8. Showdowns take their own path, because they also age the cell they land
 * in. The getters read a single cell and return 0 for arguments out of range, which the rate
 * relies on.
 */
#include "poker/players/OpponentModel.h"

namespace poker {

namespace {
int16_t Index(OpponentBlock block) { return static_cast<int16_t>(block); }
}  // namespace

void OpponentModel::Reset(OpponentBlock block, int16_t seat) {
  // The 2 is merely a player count that passes the check, so only the seat is tested here.
  if (!Valid(seat, 2)) return;
  Counts& c = blocks_[Index(block)];
  c.deals[seat] = {};
  c.flops[seat] = {};
  c.uncontested[seat] = {};
  c.showdowns[seat] = {};
  if (block == OpponentBlock::kTexas) groups_[seat] = {};
}

// `field` must return a reference into the block; the callers' `-> auto&` ensures this, since a
// copy would lose the increments.
template <typename Field>
void OpponentModel::Count(OpponentBlock block, int16_t seat, int16_t players, Field field) {
  if (!Valid(seat, players)) return;
  auto& cells = field(blocks_[Index(block)])[seat];
  auto one = [&cells](int16_t n) {
    uint16_t& cell = cells[n - 2];
    // The cell is at most 12287 before the increment, so the 16-bit value cannot wrap.
    if (++cell > kCounterLimit) cell = kCounterLimit;
  };
  one(players);
  if (players > 2) one(static_cast<int16_t>(players - 1));
  if (players < 8) one(static_cast<int16_t>(players + 1));
}

void OpponentModel::RecordDeal(OpponentBlock block, int16_t seat, int16_t players) {
  Count(block, seat, players, [](Counts& c) -> auto& { return c.deals; });
}

void OpponentModel::RecordFlop(OpponentBlock block, int16_t seat, int16_t players) {
  if (block != OpponentBlock::kTexas && block != OpponentBlock::kOmaha &&
      block != OpponentBlock::kOmahaHiLo) {
    return;
  }
  Count(block, seat, players, [](Counts& c) -> auto& { return c.flops; });
}

void OpponentModel::RecordUncontestedWin(OpponentBlock block, int16_t seat, int16_t players) {
  Count(block, seat, players, [](Counts& c) -> auto& { return c.uncontested; });
}

// Does no range check itself: `k` must be 2..8 and `seat` valid, as RecordShowdown ensures.
void OpponentModel::CountShowdown(OpponentBlock block, int16_t seat, int16_t k, int16_t group) {
  Counts& c = blocks_[Index(block)];
  const int16_t i = static_cast<int16_t>(k - 2);
  const bool texas = block == OpponentBlock::kTexas;
  ++c.showdowns[seat][i];
  if (texas && group >= 1 && group <= kStartingGroups) ++groups_[seat][group - 1][i];
  // At 80 showdowns the whole cell is halved together, which roughly keeps its ratios: 80
  // showdowns and 301 deals become 40 and 150.
  if (c.showdowns[seat][i] < kShowdownHalving) return;
  c.deals[seat][i] >>= 1;
  c.flops[seat][i] >>= 1;
  c.uncontested[seat][i] >>= 1;
  c.showdowns[seat][i] >>= 1;
  if (texas) {
    for (auto& g : groups_[seat]) g[i] >>= 1;
  }
}

void OpponentModel::RecordShowdown(OpponentBlock block, int16_t seat, int16_t players, int16_t group) {
  if (!Valid(seat, players)) return;
  CountShowdown(block, seat, players, group);
  if (players > 2) CountShowdown(block, seat, static_cast<int16_t>(players - 1), group);
  if (players < 8) CountShowdown(block, seat, static_cast<int16_t>(players + 1), group);
}

uint16_t OpponentModel::Deals(OpponentBlock block, int16_t seat, int16_t players) const {
  return Valid(seat, players) ? blocks_[Index(block)].deals[seat][players - 2] : 0;
}

uint16_t OpponentModel::Flops(OpponentBlock block, int16_t seat, int16_t players) const {
  return Valid(seat, players) ? blocks_[Index(block)].flops[seat][players - 2] : 0;
}

uint16_t OpponentModel::Uncontested(OpponentBlock block, int16_t seat, int16_t players) const {
  return Valid(seat, players) ? blocks_[Index(block)].uncontested[seat][players - 2] : 0;
}

uint8_t OpponentModel::Showdowns(OpponentBlock block, int16_t seat, int16_t players) const {
  return Valid(seat, players) ? blocks_[Index(block)].showdowns[seat][players - 2] : 0;
}

uint8_t OpponentModel::TexasGroups(int16_t seat, int16_t group, int16_t players) const {
  if (!Valid(seat, players) || group < 1 || group > kStartingGroups) return 0;
  return groups_[seat][group - 1][players - 2];
}

double OpponentModel::UncontestedRate(OpponentBlock block, int16_t seat, int16_t players,
                                      int16_t priorPercent, int16_t priorWeight,
                                      bool tournament) const {
  // Avoids dividing by zero below; one player gets the prior, because Deals returns 0 for that
  // count.
  if (players < 1) return 0.0;
  const double prior = priorPercent / 100.0 / players;
  const uint16_t deals = Deals(block, seat, players);
  if (deals == 0) return prior;
  const int16_t w = tournament ? static_cast<int16_t>(priorWeight / 2) : priorWeight;
  // Halving a weight of 1 gives 0, so the raw rate is used instead of dividing by it.
  if (w <= 0) return static_cast<double>(Uncontested(block, seat, players)) / deals;
  // Equals (wins + w * prior) / (deals + w): with prior 0.25, w 20, 10 wins and 20 deals it gives
  // 0.75 / 2 = 0.375.
  return (Uncontested(block, seat, players) / static_cast<double>(w) + prior) /
         (deals / static_cast<double>(w) + 1.0);
}

}  // namespace poker
