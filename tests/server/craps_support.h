#pragma once
// Replays a craps table's bets and rolls through the craps rules alone (their
// own whole-roll settlement), so a table's banks can be checked against what
// the rules make of the same bets and dice.

#include <array>
#include <cstdint>

#include "casino/money/Wallet.h"
#include "games/craps/rules/BetTable.h"
#include "games/craps/rules/RoundState.h"

namespace nettest {

class CrapsReplay {
 public:
  explicit CrapsReplay(craps::TableLimits limits);
  void Sit(int seat, int32_t bank);
  /// A bet the table took: `change` dollars on `area` (negative: taken down).
  void Bet(int seat, int32_t area, int32_t change);
  void Roll(int32_t die1, int32_t die2);
  int32_t Bank(int seat) const { return purses_[seat].GetMoney().dollars; }
  int32_t Point() const { return table_.GetPoint(); }

 private:
  craps::BetTable table_;
  craps::RoundState round_{table_};
  std::array<Purse, 4> purses_;
};

}  // namespace nettest
