#pragma once
// A craps table for the tests: four purses, seat 0 human by default, dollars only.

#include "casino/money/Wallet.h"
#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/RandomSource.h"
#include "games/craps/rules/RoundState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace craps::test {

struct TestTable {
  BetTable table;
  RoundState round{table};
  Purse purses[kSeatCount];

  /// Seats 0..3 present with `bank` dollars each; `humans` of them human
  /// (from seat 0), the others computer characters of type `computerType`.
  explicit TestTable(int32_t bank = 1000, int32_t humans = 1, int32_t computerType = 0,
                     TableLimits limits = {5, 1000});

  int32_t Bank(int32_t seat) const { return purses[seat].GetMoney().dollars; }
  /// Places for `seat` (made current) `dollars` (0 = its chosen bet).
  PlacementOutcome Place(int32_t seat, int32_t area, int32_t dollars, bool add = true, bool check = true);
  int32_t Stake(int32_t area, int32_t seat) const { return table.StakeOf(area, seat).dollars; }
  /// Rolls the dice and settles every seat, clearing and moving the stakes.
  int32_t Roll(int32_t die1, int32_t die2);
};

/// Hands out a fixed list of draws, then zeros; counts what was asked.
class ScriptedSource : public RandomSource {
 public:
  explicit ScriptedSource(std::vector<uint32_t> draws) : draws_(std::move(draws)) {}
  uint32_t Range(uint32_t n) override;
  std::vector<uint32_t> ranges;  // the n of every draw, in order

 private:
  std::vector<uint32_t> draws_;
  size_t next_ = 0;
};

}  // namespace craps::test
