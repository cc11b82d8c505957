/*
 * Keeps each area's stakes by seat and moves money between them and the players' wallets. PlaceBet
 * chooses the area and amount, then PlaceOnArea applies the limits and books the bet. After the
 * dice are set, ResolveRoll records each area's result and settles one seat; the clearing,
 * counting and Come-moving methods read those recorded results, so they must run after it and
 * before the next roll. Wallets are told the seat's undecided stakes together with the bank
 * change, which is why bets are updated before the money call.
 */
#include "games/craps/rules/BetTable.h"

#include <algorithm>
#include <cstdio>

namespace craps {

namespace {

constexpr bool IsZero(Money m) { return MoneyToCents(m) == 0; }

// The area index of a family member: 35 + 2i for Come points, 47 + 2i for
// Don't Come points (their odds lie one above).
int32_t ComePointAreaOfKind(int32_t pointKind) {
  // Any kind that is not a Come point is treated as a Don't Come point, so callers must pass a
  // member of one of these two families.
  return IsComePointKind(pointKind) ? kAreaComePoint4 + 2 * (pointKind - kComePoint4)
                                    : kAreaDontComePoint4 + 2 * (pointKind - kDontComePoint4);
}

}  // namespace

const KindAreas& AreasOfKind(int32_t kind) {
  static const auto table = [] {
    // The struct lets the lambda return the whole array by value; the table is then built once, on
    // the first call.
    struct All {
      KindAreas kinds[kKindCount] = {};
    } all;
    // Areas are scanned in index order, so each kind's list is ascending and FirstAreaOfKind
    // returns its lowest area.
    for (int32_t i = 0; i < kAreaCount; ++i) {
      KindAreas& k = all.kinds[kAreaLayouts[i].kind];
      k.areas[k.count++] = static_cast<int8_t>(i);
    }
    return all;
  }();
  // An unknown kind gets a list with a count of 0, so loops over it do nothing and FirstAreaOfKind
  // gives -1.
  static const KindAreas none = {};
  return kind >= 0 && kind < kKindCount ? table.kinds[kind] : none;
}

int32_t FirstAreaOfKind(int32_t kind) {
  const KindAreas& k = AreasOfKind(kind);
  return k.count > 0 ? k.areas[0] : -1;
}

const char* PlacementCaption(Placement code) {
  switch (code) {
    case Placement::kMaxBet: return "Max Bet";
    case Placement::kBankExceeded: return "Bank Exceeded";
    case Placement::kMinBet: return "Min Bet";
    default: return nullptr;
  }
}

void PlacementText(Placement code, int32_t tableMinimum, char* out, size_t size) {
  // Even the empty text writes a terminator, so a buffer of size 0 must be left alone.
  if (size == 0) return;
  switch (code) {
    case Placement::kMaxBet: std::snprintf(out, size, "You've bet the maximum amount!"); break;
    case Placement::kBankExceeded: std::snprintf(out, size, "You don't have enough money to place this bet."); break;
    case Placement::kMinBet: std::snprintf(out, size, "The minimum bet is $%d.", tableMinimum); break;
    default: out[0] = '\0'; break;
  }
}

BetTable::BetTable() = default;

void BetTable::SetSeat(int32_t seat, const TableSeat& player) {
  // An index off the table is ignored. Only the seat's record is replaced; bets already lying
  // there stay. The wallet is held by pointer, so it must outlive its use by the table.
  if (seat >= 0 && seat < kSeatCount) seats_[seat] = player;
}

void BetTable::SetDice(int32_t die1, int32_t die2) {
  die1_ = die1;
  die2_ = die2;
}

int32_t BetTable::RowOfSeat(int32_t area, int32_t seat) {
  // A one-row area is shared by all seats, so its row may belong to someone else and callers must
  // compare the bettor. The clamp keeps the index valid but maps a seat of -1 to row 0.
  return kAreaLayouts[area].rows == 1 ? 0 : std::clamp(seat, 0, kSeatCount - 1);
}

Money BetTable::StakeOf(int32_t area, int32_t seat) const {
  if (seat < 0 || seat >= kSeatCount) return {};
  const SeatBet& bet = areas_[area].rows[RowOfSeat(area, seat)];
  // A shared bet counts only for the seat that made it. The result is not looked at, so a won or
  // lost bet still has a stake here until its area is cleared.
  if (kAreaLayouts[area].rows == 1 && bet.bettor != seat) return {};
  return bet.stake;
}

bool BetTable::HasBetOf(int32_t area, int32_t seat) const {
  if (seat < 0 || seat >= kSeatCount) return false;
  const SeatBet& bet = areas_[area].rows[RowOfSeat(area, seat)];
  // Won and lost bets no longer count, but a returned one does; AreComeOddsReturned relies on that
  // after settling.
  if (bet.bettor != seat || bet.result == kResultWin || bet.result == kResultLose) return false;
  return MoneyToCents(bet.stake) > 0;
}

bool BetTable::IsAreaOpenFor(int32_t area, int32_t seat) const {
  int32_t kind = KindOf(area);
  bool pointOn = point_ != 0;
  switch (kind) {
    // With a point on, the Pass Line opens only to a seat that has no stake there. Don't Pass
    // takes a single bet, and only before the point.
    case kPassLine: return !pointOn || !HasStake(area, seat);
    case kPassLineOdds: return pointOn && PlayerHasBetOfKind(seat, kPassLine);
    case kDontPass: return !pointOn && !HasStake(area, seat);
    case kDontPassOdds: return pointOn && PlayerHasBetOfKind(seat, kDontPass);
    case kCome:
    case kDontCome: return pointOn;
    default: break;
  }
  // This depends on the order of the kind numbers: whatever is numbered up to kHorn and was not
  // handled above is open at any time.
  if (kind <= kHorn || kind == kField) return true;
  // Point areas are closed to placing because their bets arrive through MoveComeBets.
  if (IsComePointKind(kind) || IsDontComePointKind(kind)) return false;
  if (IsComeOddsKind(kind) || IsDontComeOddsKind(kind)) {
    // Each odds kind is numbered six above its point kind. The second test keeps the area open
    // while odds still lie there without the point bet.
    return PlayerHasBetOfKind(seat, kind - 6) || PlayerHasBetOfKind(seat, kind);
  }
  return options_.allBetsWorking || pointOn;  // Place, Don't Place, Buy, Lay
}

bool BetTable::IsAreaOpen(int32_t area) const {
  if (currentSeat_ < 0 || !seats_[currentSeat_].IsHuman()) return false;
  return IsAreaOpenFor(area, currentSeat_);
}

bool BetTable::IsOpenToCurrentSeat(int32_t area) const {
  if (kAreaLayouts[area].rows != 1) return true;
  const SeatBet& bet = areas_[area].rows[0];
  // A shared area stays locked to other seats while its bettor has at least a dollar on it.
  return bet.stake.dollars == 0 || bet.bettor == currentSeat_;
}

bool BetTable::CanBetNow(int32_t area) const {
  return IsOpenToCurrentSeat(area) && currentSeat_ >= 0 && seats_[currentSeat_].IsHuman() && bettingOpen_;
}

// Reads the current seat's bet, from whichever half of the Don't Pass bar holds it. Without a line
// bet the result is 0, so the odds limit is 0 and PlaceBet places nothing.
int32_t BetTable::LineBetForOdds(int32_t area) const {
  int32_t kind = KindOf(area);
  int32_t seat = currentSeat_;
  if (kind == kPassLineOdds) return StakeOf(kAreaPassLine, seat).dollars;
  if (kind == kDontPassOdds) {
    return HasStake(kAreaDontPassHigh, seat) ? StakeOf(kAreaDontPassHigh, seat).dollars
                                             : StakeOf(kAreaDontPassLow, seat).dollars;
  }
  if (IsComeOddsKind(kind)) return StakeOf(ComePointAreaOfKind(kind - 6), seat).dollars;
  if (IsDontComeOddsKind(kind)) return StakeOf(ComePointAreaOfKind(kind - 6), seat).dollars;
  return 0;
}

int32_t BetTable::MaxOddsFor(int32_t area) const {
  return MaxOdds(LineBetForOdds(area), point_, KindOf(area), options_.freeOddsMultiple);
}

// A zero amount asks for a default: the odds limit or chosen bet for odds, HornStake for the Horn,
// otherwise the chosen bet, with Buy and Lay falling back to the table minimum. The outcome names
// the area really used, which may be the other half of the Don't Pass bar.
PlacementOutcome BetTable::PlaceBet(int32_t area, bool add, Money amount, bool check) {
  int32_t seat = currentSeat_;
  if (seat < 0 || area < 0 || area >= kAreaCount || !seats_[seat].IsPresent()) return {};
  TableSeat& player = seats_[seat];
  int32_t kind = KindOf(area);
  bool lowSeat = seat < 2;

  // The Don't Pass bar is split: seats 0 and 1 bet on the lower half.
  if (kind == kDontPass && (area == kAreaDontPassLow) != lowSeat) {
    // The redirected area always matches the seat, so this recursion goes one level deep.
    return PlaceBet(lowSeat ? kAreaDontPassLow : kAreaDontPassHigh, add, amount, true);
  }
  if (kind == kDontPassOdds && (area == kAreaDontPassOddsLow) != lowSeat) {
    return PlaceBet(lowSeat ? kAreaDontPassOddsLow : kAreaDontPassOddsHigh, add, amount, true);
  }

  // Every seat that is present must have a wallet by now; unlike Move, this line does not test for
  // null.
  int32_t bankDollars = player.wallet->GetMoney().dollars;
  // Only odds without a given amount are sized here; an explicit amount goes on to the ordinary
  // table limits.
  if (IsOddsKind(kind) && amount.dollars == 0 && add && bankDollars != 0) {
    int32_t limit = MaxOddsFor(area);
    int32_t stake = player.IsHuman() && options_.takeMaxOdds ? limit : player.chosenBet.dollars;
    int32_t existing = StakeOf(area, seat).dollars;
    if (existing == limit) return {Placement::kNothing, area, {}, 0};
    if (existing + stake > limit) {
      // Trims the bet to the room left. A $10 Pass Line bet at 2x with a point of 6 allows $25, so
      // with $20 riding a chosen $10 becomes $5.
      stake = limit - existing;
      if (stake <= 0) return {Placement::kNothing, area, {}, 0};
    }
    // A short bank shrinks the odds bet instead of having it refused.
    stake = std::min(stake, bankDollars);
    amount = MakeMoney(stake, 0);
    check = false;  // the odds limit stands in for the table limits
  }

  // There is no test of add, so a take-back without an amount removes this same Horn stake.
  if (kind == kHorn && amount.dollars == 0) {
    amount = MakeMoney(HornStake(player.chosenBet.dollars, limits_.minimum), 0);
  }

  int32_t commission = 0;
  if ((IsBuyKind(kind) || IsLayKind(kind)) && add) {
    if (amount.dollars == 0) {
      amount = player.chosenBet.dollars > 0 ? MakeMoney(player.chosenBet.dollars, 0) : MakeMoney(limits_.minimum, 0);
    }
    commission = BuyLayCommission(amount.dollars);
    // Stake and commission must both fit the bank before anything is booked: a $100 Buy needs
    // $105.
    if (amount.dollars + commission > bankDollars) return {Placement::kBankExceeded, area, {}, 0};
  }

  PlacementOutcome outcome = PlaceOnArea(area, seat, add, amount, check);
  if (commission > 0 && outcome.code == Placement::kPlaced) {
    // The commission follows the stake the table took, which the limits may
    // have capped; a refused bet pays none.
    outcome.commission = BuyLayCommission(outcome.change.dollars);
    // Kept on the bet so that Settle can count it as staked money. It is charged at placement, and
    // a take-back returns only the stake.
    BetOf(area, seat).commission += outcome.commission;
    Move(seat, MakeMoney(-outcome.commission, 0));
  }
  return outcome;
}

PlacementOutcome BetTable::PlaceOnArea(int32_t area, int32_t seat, bool add, Money amount, bool check) {
  TableSeat& player = seats_[seat];
  SeatBet& bet = BetOf(area, seat);
  if (IsZero(amount)) amount = player.chosenBet;
  Money existing = StakeOf(area, seat);
  Money bank = player.wallet->GetMoney();
  Money maximum = MakeMoney(limits_.maximum, 0);

  if (add) {
    if (MoneyToCents(amount) <= 0) return {Placement::kNothing, area, {}, 0};
    if (check) {
      if (!MoneyLess(existing, maximum)) return {Placement::kMaxBet, area, {}, 0};
      if (MoneyLess(bank, amount)) return {Placement::kBankExceeded, area, {}, 0};
      // The minimum binds only the first chips on an area; later additions may be smaller.
      if (IsZero(existing) && amount.dollars < limits_.minimum) return {Placement::kMinBet, area, {}, 0};
    }
    Money stake = MoneyAdd(existing, amount);
    if (check && MoneyLess(maximum, stake)) stake = maximum;
    Money change = MoneySubtract(stake, existing);
    // Never more than the wallet holds, whatever the caller checked.
    if (MoneyToCents(change) <= 0) return {Placement::kNothing, area, {}, 0};
    if (MoneyLess(bank, change)) return {Placement::kBankExceeded, area, {}, 0};
    // The bet must be complete, with its result reset to undecided, before Move adds up the seat's
    // undecided stakes.
    bet.stake = stake;
    bet.bettor = seat;
    bet.result = kResultNone;
    Move(seat, MakeMoney(-change.dollars, -change.cents));
    return {Placement::kPlaced, area, change, 0};
  }

  if (IsZero(existing)) return {Placement::kNothing, area, {}, 0};
  Money removed = amount;
  Money rest = MoneySubtract(existing, amount);
  // What would stay below the minimum goes back too: taking $80 from $100 at a $25 minimum returns
  // all $100. Asking for more than is there also returns just the existing stake.
  if (MoneyToCents(rest) < int64_t{limits_.minimum} * 100) removed = existing;
  bet.stake = MoneySubtract(existing, removed);
  if (IsZero(bet.stake)) {
    // Resetting the whole record also drops the bettor, which frees a shared area for other seats,
    // and the stored commission.
    bet = SeatBet{};
  }
  Move(seat, removed);
  return {Placement::kRemoved, area, removed, 0};
}

// Writes a stake directly, with no limits checked and no wallet touched; the caller answers for
// the money. An amount with neither a dollar nor a cent empties the row.
void BetTable::SetSeatBet(int32_t area, int32_t seat, Money amount) {
  SeatBet& bet = BetOf(area, seat);
  if (amount.dollars < 1 && amount.cents < 1) {
    bet = SeatBet{};
    return;
  }
  bet.stake = amount;
  bet.bettor = seat;
  bet.result = kResultNone;
}

// Decides the area for the whole table but pays only the given seat; a negative seat records the
// result and pays nobody. Settling is not repeatable: a second call for the same seat and roll
// would credit a win again.
int32_t BetTable::ResolveRoll(int32_t area, int32_t seat) {
  AreaState& state = areas_[area];
  int32_t kind = KindOf(area);
  CrapsRoll roll = GetRoll();
  // Reset before the working test, so that an area that is off doesn't keep the last roll's result
  // and get cleared for it.
  state.rollResult = kResultNoDecision;
  if (!IsWorking(kind, roll)) return kResultNoDecision;
  int32_t result = DecideRoll(kind, roll);
  state.rollResult = result;
  Payout payout = PayoutForRoll(kind, roll);
  for (SeatBet& bet : state.rows) {
    if (bet.bettor >= 0) bet.payout = payout;
  }
  if (seat < 0) return result;
  for (SeatBet& bet : state.rows) {
    if (bet.bettor == seat) {
      Settle(area, bet, seat, result);
      break;
    }
  }
  return result;
}

void BetTable::Settle(int32_t area, SeatBet& bet, int32_t seat, int32_t result) {
  TableSeat& player = seats_[seat];
  KindTally& tally = tallies_[KindOf(area)];
  int64_t staked = MoneyToCents(bet.stake) + int64_t{bet.commission} * 100;
  // Must come before Move, which leaves decided bets out of the undecided total.
  bet.result = result;
  bet.previous = bet.stake;
  if (result == kResultWin) {
    Money settled = MakeMoney(SettledStakeDollars(KindOf(area), bet.stake.dollars), bet.stake.cents);
    // Only whole dollars earn winnings; cents are handed back with the stake. A $12 Place bet on 6
    // at 7:6 wins $14 and credits $26.
    Money won = MakeMoney(Winnings(settled.dollars, bet.payout), 0);
    Money credit = MoneyAdd(settled, won);
    // The Horn's three quarters on the other numbers lose: the net says so.
    Money lost = MoneySubtract(bet.stake, settled);
    Move(seat, credit);
    player.lastNet = MoneySubtract(MoneyAdd(player.lastNet, won), lost);
    bet.previous = settled;
    // From here the stake holds the full credit and previous the part that won, so totals taken
    // before the area is cleared include the winnings.
    bet.stake = credit;
    tally.staked += staked;
    tally.returned += MoneyToCents(credit);
    ++tally.decisions;
  } else if (result == kResultReturn) {
    Move(seat, bet.stake);
    tally.staked += staked;
    tally.returned += MoneyToCents(bet.stake);
    ++tally.decisions;
  } else if (result == kResultLose) {
    player.lastNet = MoneySubtract(player.lastNet, bet.stake);
    tally.staked += staked;
    ++tally.decisions;
    // The bank doesn't change, since the stake left it at placement; the call only takes the lost
    // stake out of the undecided total.
    Move(seat, Money{});
  }
}

void BetTable::SettleSeat(int32_t seat) {
  // Settle adds to lastNet area by area, so it has to start from zero for each roll.
  seats_[seat].lastNet = {};
  for (int32_t area = kAreaCount - 1; area >= 0; --area) ResolveRoll(area, seat);
}

// Moves no money and leaves rollResult as it was until the next ResolveRoll.
void BetTable::ClearArea(int32_t area) {
  for (SeatBet& bet : areas_[area].rows) bet = SeatBet{};
}

void BetTable::ClearLosingAreas() {
  for (int32_t area = 0; area < kAreaCount; ++area) {
    if (areas_[area].rollResult == kResultLose) ClearArea(area);
  }
}

void BetTable::ClearDecidedAreas() {
  for (int32_t area = 0; area < kAreaCount; ++area) {
    int32_t r = areas_[area].rollResult;
    if (r == kResultWin || r == kResultReturn) ClearArea(area);
  }
}

// Clear the winning and losing areas before this runs. A target keeps its own rollResult, so
// clearing afterwards would also wipe the bets just moved there. No wallet is called because the
// seat's undecided total stays the same.
int32_t BetTable::MoveComeBets(ComeMove* moves) {
  int32_t count = 0;
  int32_t total = GetRollTotal();
  for (int32_t area : {static_cast<int32_t>(kAreaCome), static_cast<int32_t>(kAreaDontCome)}) {
    if (areas_[area].rollResult != kResultNoDecision) continue;
    bool come = KindOf(area) == kCome;
    if (!come && total == 12) continue;  // a Don't Come bet stays on the bar
    int32_t target = come ? ComePointArea(total) : DontComePointArea(total);
    if (target < 0) continue;
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      SeatBet& bet = areas_[area].rows[seat];
      if (bet.bettor < 0 || MoneyToCents(bet.stake) <= 0) continue;
      // The number's own stake was decided by this same roll and cleared;
      // adding keeps the money even if the caller has not cleared it yet.
      Money amount = bet.stake;
      SetSeatBet(target, seat, MoneyAdd(StakeOf(target, seat), amount));
      // The array may be null; otherwise it needs room for two moves per seat. The amount is the
      // stake moved, not the new total on the target.
      if (moves) moves[count] = ComeMove{area, target, seat, amount};
      ++count;
      bet = SeatBet{};
    }
  }
  return count;
}

bool BetTable::SeatHasKind(int32_t seat, int32_t kind) const {
  const KindAreas& k = AreasOfKind(kind);
  for (int32_t i = 0; i < k.count; ++i) {
    if (HasBetOf(k.areas[i], seat)) return true;
  }
  return false;
}

bool BetTable::IsKindOnTable(int32_t kind) const {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (SeatHasKind(seat, kind)) return true;
  }
  return false;
}

int32_t BetTable::CountSeatsWithKind(int32_t kind) const {
  int32_t count = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) count += SeatHasKind(seat, kind) ? 1 : 0;
  return count;
}

bool BetTable::SeatHasBets(int32_t seat) const {
  for (int32_t area = 0; area < kAreaCount; ++area) {
    if (HasBetOf(area, seat)) return true;
  }
  return false;
}

// Unlike SeatHasKind, this counts any stake still lying there, including one already won or lost.
bool BetTable::PlayerHasBetOfKind(int32_t seat, int32_t kind) const {
  const KindAreas& k = AreasOfKind(kind);
  for (int32_t i = 0; i < k.count; ++i) {
    if (!IsZero(StakeOf(k.areas[i], seat))) return true;
  }
  return false;
}

bool BetTable::HasComePointBet(int32_t seat) const {
  // Relies on the six point kinds being numbered in a row.
  for (int32_t kind = kComePoint4; kind < kComePoint4 + 6; ++kind) {
    if (PlayerHasBetOfKind(seat, kind)) return true;
  }
  return false;
}

bool BetTable::HasDontComePointBet(int32_t seat) const {
  for (int32_t kind = kDontComePoint4; kind < kDontComePoint4 + 6; ++kind) {
    if (PlayerHasBetOfKind(seat, kind)) return true;
  }
  return false;
}

void BetTable::GetSeatTotal(int32_t seat, Money* out) const {
  // Adds to what the caller passes in, so the total must start at zero.
  for (int32_t area = 0; area < kAreaCount; ++area) *out = MoneyAdd(*out, StakeOf(area, seat));
}

void BetTable::ClearBetsOf(int32_t seat) {
  for (int32_t area = 0; area < kAreaCount; ++area) {
    SeatBet& bet = BetOf(area, seat);
    // The bettor test protects another seat's bet on a shared area.
    if (bet.bettor == seat) bet = SeatBet{};
  }
}

void BetTable::RemoveBetsOf(int32_t seat) {
  ClearBetsOf(seat);
  // The stakes are forfeited: the bank gets nothing back, and the wallet only learns that no bets
  // are left undecided.
  Move(seat, Money{});
}

// Pays into the wallet passed in, not the one held by the seat. Decided areas should be cleared
// first, because a won stake already contains the credit that Settle paid.
Money BetTable::ReturnBetsOf(int32_t seat, Wallet& wallet) {
  Money total;
  GetSeatTotal(seat, &total);
  ClearBetsOf(seat);
  MoveTableMoney(wallet, Money{}, total);
  return total;
}

Money BetTable::UndecidedOf(int32_t seat) const {
  Money total;
  for (int32_t area = 0; area < kAreaCount; ++area) {
    const SeatBet& bet = areas_[area].rows[RowOfSeat(area, seat)];
    // A returned bet counts as decided here, since its money is already back in the bank.
    const bool decided = bet.result == kResultWin || bet.result == kResultLose || bet.result == kResultReturn;
    if (bet.bettor == seat && !decided) total = MoneyAdd(total, bet.stake);
  }
  return total;
}

void BetTable::Move(int32_t seat, Money bankChange) {
  if (Wallet* wallet = seats_[seat].wallet) MoveTableMoney(*wallet, UndecidedOf(seat), bankChange);
}

int32_t BetTable::CountWinningAreasOf(int32_t seat) const {
  int32_t count = 0;
  for (int32_t area = 0; area < kAreaCount; ++area) {
    // Counts areas, not money, and needs the stakes still in place, so ask before the areas are
    // cleared.
    count += areas_[area].rollResult == kResultWin && !IsZero(StakeOf(area, seat)) ? 1 : 0;
  }
  return count;
}

int32_t BetTable::CountLosingAreasOf(int32_t seat) const {
  int32_t count = 0;
  for (int32_t area = 0; area < kAreaCount; ++area) {
    count += areas_[area].rollResult == kResultLose && !IsZero(StakeOf(area, seat)) ? 1 : 0;
  }
  return count;
}

bool BetTable::HasChipsToSweep() const {
  for (const AreaState& state : areas_) {
    if (state.rollResult != kResultLose) continue;
    for (const SeatBet& bet : state.rows) {
      if (bet.bettor >= 0) return true;
    }
  }
  return false;
}

bool BetTable::AreComeOddsReturned() const {
  // Depends on point_ still being what it was when the dice were thrown; once a new point is
  // recorded, the answer is false.
  if (point_ != 0 || options_.allBetsWorking) return false;
  int32_t total = GetRollTotal();
  for (int32_t i = 0; i < 6; ++i) {
    bool odds = IsKindOnTable(kComeOdds4 + i) || IsKindOnTable(kDontComeOdds4 + i);
    // With odds on the 6, a come-out total of 6 or 7 gives true; an 8 does not, unless there are
    // odds on the 8 as well.
    if (odds && (total == kFamilyNumbers[i] || total == 7)) return true;
  }
  return false;
}

// The same rule as UndecidedOf, summed over every row, so a shared bet is counted once.
Money BetTable::UndecidedTotal() const {
  Money total;
  for (const AreaState& state : areas_) {
    for (const SeatBet& bet : state.rows) {
      bool decided = bet.result == kResultWin || bet.result == kResultLose || bet.result == kResultReturn;
      if (bet.bettor >= 0 && !decided) total = MoneyAdd(total, bet.stake);
    }
  }
  return total;
}

void BetTable::ClearTallies() {
  for (KindTally& tally : tallies_) tally = KindTally{};
}

}  // namespace craps
