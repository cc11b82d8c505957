/*
 * Replays bets and dice through the craps rules, with each seat's wallet pointing into purses_,
 * where Bank reads the result.
 */
#include "tests/server/craps_support.h"

namespace nettest {

CrapsReplay::CrapsReplay(craps::TableLimits limits) {
  table_.SetLimits(limits);
  table_.SetOptions(craps::TableOptions{2, false, false});
}

void CrapsReplay::Sit(int seat, int32_t bank) {
  // Sitting again replaces the balance, never adds to it.
  purses_[seat] = Purse(MakeMoney(bank, 0));
  craps::TableSeat player;
  player.wallet = &purses_[seat];
  player.character = craps::kCharacterHuman;
  table_.SetSeat(seat, player);
}

void CrapsReplay::Bet(int seat, int32_t area, int32_t change) {
  table_.SetCurrentSeat(seat);
  // The sign picks the direction: -40 takes down $40.
  table_.PlaceBet(area, change > 0, MakeMoney(change > 0 ? change : -change, 0), false);
}

void CrapsReplay::Roll(int32_t die1, int32_t die2) {
  round_.Roll(die1, die2);
  round_.SettleRoll();
}

}  // namespace nettest
