/*
 * Seats four players whose purses the table reaches by pointer, places bets for a chosen seat,
 * carries one roll through to the next betting round, and replays scripted draws.
 */
#include "tests/games/craps/rules/CrapsTest_support.h"

namespace craps::test {

TestTable::TestTable(int32_t bank, int32_t humans, int32_t computerType, TableLimits limits) {
  table.SetLimits(limits);
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    purses[seat] = Purse(MakeMoney(bank, 0));
    TableSeat player;
    // Tests change a bank by assigning to purses[seat]; the table sees the new amount through this
    // pointer.
    player.wallet = &purses[seat];
    player.character = seat < humans ? kCharacterHuman : computerType;
    player.chosenBet = MakeMoney(limits.minimum, 0);
    player.riskLevel = 2;
    table.SetSeat(seat, player);
  }
  round.ResetForNewTable();
}

PlacementOutcome TestTable::Place(int32_t seat, int32_t area, int32_t dollars, bool add, bool check) {
  table.SetCurrentSeat(seat);
  return table.PlaceBet(area, add, MakeMoney(dollars, 0), check);
}

int32_t TestTable::Roll(int32_t die1, int32_t die2) {
  round.Roll(die1, die2);
  int32_t decision = round.SettleRoll();
  round.BeginBetting();
  return decision;
}

uint32_t ScriptedSource::Range(uint32_t n) {
  ranges.push_back(n);
  uint32_t v = next_ < draws_.size() ? draws_[next_++] : 0;
  // The remainder keeps a scripted value inside the range asked: 7 for a range of 5 gives 2. A
  // range of 0 answers 0 instead of dividing by it, yet still uses up a draw.
  return n == 0 ? 0 : v % n;
}

}  // namespace craps::test
