#pragma once
// What one roll does to each bet kind, what each kind pays, and the stake rules
// of the free odds, the Horn and the Buy and Lay commission. Pure functions of
// the kind, the roll and the amounts; the table (BetTable) applies them.

#include <cstdint>

#include "games/craps/rules/CrapsRoll.h"

namespace craps {

/// A payout ratio numerator : denominator.
struct Payout {
  int32_t numerator = 1;
  int32_t denominator = 1;
};

/// Whether a bet of the kind is decided on this roll: Place, Don't Place, Buy
/// and Lay are off on a come-out roll unless every bet works.
bool IsWorking(int32_t kind, const CrapsRoll& roll);

/// The decision of a working bet of the kind: kResultWin, kResultLose,
/// kResultReturn (come and don't-come odds on a come-out 7 or number while the
/// odds are off) or kResultNoDecision. A kind that is not working gets
/// kResultNoDecision.
int32_t DecideRoll(int32_t kind, const CrapsRoll& roll);

/// The ratio a winning bet of the kind is paid at on this roll.
Payout PayoutForRoll(int32_t kind, const CrapsRoll& roll);

/// The part of a stake's dollars that a win settles: a quarter for the Horn
/// (only the quarter on the number rolled wins), all of it otherwise.
int32_t SettledStakeDollars(int32_t kind, int32_t stakeDollars);

/// Winnings of `stakeDollars` at `payout`: truncated, at most 1,000,000,000.
int32_t Winnings(int32_t stakeDollars, Payout payout);

/// The largest free-odds stake in dollars behind a line or point bet of `line`
/// dollars at `multiple` x odds, raised where needed so that the odds pay whole
/// dollars. `point` matters only for Pass Line and Don't Pass odds; the come
/// and don't-come odds take their number from the kind.
int32_t MaxOdds(int32_t line, int32_t point, int32_t kind, int32_t multiple);

/// The 5% commission on a Buy or Lay stake: stake / 20 rounded up to a whole
/// dollar, at least $1 for any positive stake.
int32_t BuyLayCommission(int32_t stakeDollars);

/// The Horn stake for a click: 4 x the table minimum without a chosen bet,
/// else the smallest multiple of 4 at least the chosen bet and the minimum.
int32_t HornStake(int32_t chosenDollars, int32_t tableMinimum);

}  // namespace craps
