/*
 * Plays a craps table for a fixed number of seats: players bet between rolls, and a roll settles
 * the bets and closes the betting until it is opened again. The rules' table holds the stakes and
 * works on the seats' purses through pointers, while each seat's slots mirror its stakes in the
 * form the seat record needs. Bet changes the table first and then the slot, and Roll reads the
 * results into the slots before the table clears them. OpenBetting has to come before bets are
 * taken, and the caller supplies the dice.
 */
#include "server/tables/CrapsGame.h"

#include <algorithm>

#include "games/craps/rules/RoundState.h"

namespace tabled {
namespace {

constexpr craps::TableLimits kLimits[4] = {{25, 1000}, {100, 5000}, {500, 25000}, {2500, 1000000}};
/// Online every table plays double odds, the place bets off on the come-out.
constexpr int32_t kFreeOddsMultiple = 2;
/// No bet message may name more than this many dollars either way.
constexpr int32_t kLargestAmount = 1'000'000'000;

Money Dollars(int32_t d) { return MakeMoney(d, 0); }

uint8_t SlotResultOf(int32_t rulesResult) {
  switch (rulesResult) {
    case craps::kResultWin: return kSlotWon;
    case craps::kResultLose: return kSlotLost;
    case craps::kResultReturn: return kSlotReturned;
    default: return kSlotStays;
  }
}

/// Where an undecided come or don't-come bet travels after this total; -1 none.
int32_t ComeTarget(int32_t kind, int32_t total) {
  if (kind == craps::kCome) return craps::ComePointArea(total);
  if (kind == craps::kDontCome && total != 12) return craps::DontComePointArea(total);
  return -1;
}

}  // namespace

// An index outside 0 to 3 takes the nearest row, so 7 gets the limits {2500, 1000000}.
craps::TableLimits CrapsLimitsFor(int stakeIndex) { return kLimits[std::clamp(stakeIndex, 0, 3)]; }

const char* CrapsRefusalName(CrapsRefusal refusal) {
  switch (refusal) {
    case CrapsRefusal::kNone: return "taken";
    case CrapsRefusal::kPhase: return "betting closed";
    case CrapsRefusal::kSeat: return "seat not asked";
    case CrapsRefusal::kDone: return "done betting";
    case CrapsRefusal::kArea: return "no such area";
    case CrapsRefusal::kClosed: return "area closed";
    case CrapsRefusal::kAmount: return "bad amount";
    case CrapsRefusal::kLimit: return "over the limits";
    case CrapsRefusal::kBank: return "over the bank";
    case CrapsRefusal::kSlots: return "no free slot";
  }
  return "?";
}

CrapsGame::CrapsGame(craps::TableLimits limits) {
  table_.SetLimits(limits);
  table_.SetOptions(craps::TableOptions{kFreeOddsMultiple, false, false});
}

// Bets left under the seat number are removed before the state is reset. The table is given a
// pointer to the purse, so the purse must stay at its address while the seat is taken. The first
// player to sit gets the dice.
void CrapsGame::Sit(int seat, int32_t bank) {
  if (seat < 0 || seat >= net::kTableSeats) return;
  SeatState& s = seats_[seat];
  table_.RemoveBetsOf(seat);
  s = SeatState{};
  s.present = true;
  s.purse = Purse{Dollars(bank)};
  craps::TableSeat player;
  player.wallet = &s.purse;
  player.character = craps::kCharacterHuman;
  table_.SetSeat(seat, player);
  if (shooter_ < 0) shooter_ = seat;
}

// Returns what the player takes away: the bank plus the stakes that may be withdrawn. A pass-line
// bet with a point on and the come-point kinds are forfeited. With a bank of 900, 50 on the pass
// line, a point on and 100 on a bet of another kind, the result is 1000.
int32_t CrapsGame::Stand(int seat) {
  if (!Present(seat)) return 0;
  SeatState& s = seats_[seat];
  const bool pointOn = table_.GetPoint() != 0;
  for (int32_t area = 0; area < craps::kAreaCount; ++area) {
    const Money stake = table_.StakeOf(area, seat);
    if (stake.dollars <= 0) continue;
    const int32_t kind = craps::BetTable::KindOf(area);
    const bool contract = (kind == craps::kPassLine && pointOn) || craps::IsComePointKind(kind);
    if (!contract) s.purse.AddMoney(stake);
  }
  table_.RemoveBetsOf(seat);
  const int32_t bank = s.purse.GetMoney().dollars;
  s = SeatState{};
  table_.SetSeat(seat, craps::TableSeat{});
  // The seat is already marked empty, so the dice cannot come back to the leaver.
  if (shooter_ == seat) PassDice();
  return bank;
}

void CrapsGame::SetBank(int seat, int32_t bank) {
  // Assigns into the existing purse, so the pointer given to the table stays good.
  if (Present(seat)) seats_[seat].purse = Purse{Dollars(bank)};
}

int32_t CrapsGame::Bank(int seat) const { return Present(seat) ? seats_[seat].purse.GetMoney().dollars : net::kNoBank; }

int32_t CrapsGame::OnTable(int seat) const {
  Money total;
  table_.GetSeatTotal(seat, &total);
  return total.dollars;
}

void CrapsGame::OpenBetting() {
  betting_ = true;
  table_.SetDice(0, 0);
  for (SeatState& s : seats_) {
    s.asked = s.present;
    s.done = false;
  }
}

// True too when no seat is present or asked, so an empty table holds up no roll.
bool CrapsGame::AllDone() const {
  for (const SeatState& s : seats_) {
    if (s.present && s.asked && !s.done) return false;
  }
  return true;
}

int32_t CrapsGame::NormalArea(int seat, int32_t area) const {
  // The Don't Pass bar has a half for seats 0 and 1 and one for seats 2 and 3.
  const bool low = seat < 2;
  if (area == craps::kAreaDontPassHigh || area == craps::kAreaDontPassLow)
    return low ? craps::kAreaDontPassLow : craps::kAreaDontPassHigh;
  if (area == craps::kAreaDontPassOddsHigh || area == craps::kAreaDontPassOddsLow)
    return low ? craps::kAreaDontPassOddsLow : craps::kAreaDontPassOddsHigh;
  return area;
}

// Reports the first reason that applies, without changing anything. The area is range-checked
// before it indexes the layout table, and the amount is bounded before Bet negates it, as the
// lowest 32-bit value has no positive counterpart.
CrapsRefusal CrapsGame::CheckBet(int seat, int32_t area, int32_t amount) const {
  if (!betting_) return CrapsRefusal::kPhase;
  if (!Present(seat) || !seats_[seat].asked) return CrapsRefusal::kSeat;
  if (seats_[seat].done) return CrapsRefusal::kDone;
  if (area < 0 || area >= craps::kAreaCount) return CrapsRefusal::kArea;
  if (amount == 0 || amount < -kLargestAmount || amount > kLargestAmount) return CrapsRefusal::kAmount;
  if (!table_.IsAreaOpenFor(area, seat)) return CrapsRefusal::kClosed;
  // A one-row area holds one seat's bet at a time, so another seat's stake closes it.
  if (craps::kAreaLayouts[area].rows == 1) {
    const craps::SeatBet& held = table_.Area(area).rows[0];
    if (held.stake.dollars != 0 && held.bettor != seat) return CrapsRefusal::kClosed;
  }
  const bool hasStake = table_.HasStake(area, seat);
  if (amount < 0) return hasStake ? CrapsRefusal::kNone : CrapsRefusal::kAmount;
  if (!hasStake) {
    const auto& slots = seats_[seat].slots.area;
    // Adding to a held area reuses its slot; only a new area needs an empty one.
    if (std::find(slots.begin(), slots.end(), net::kEmptySlot) == slots.end()) return CrapsRefusal::kSlots;
  }
  return CrapsRefusal::kNone;
}

CrapsRefusal CrapsGame::Bet(int seat, int32_t area, int32_t amount, CrapsBetMove* move) {
  if (Present(seat)) area = NormalArea(seat, area);
  CrapsRefusal refusal = CheckBet(seat, area, amount);
  if (refusal != CrapsRefusal::kNone) return refusal;
  table_.SetCurrentSeat(seat);
  const int32_t kind = craps::BetTable::KindOf(area);
  bool check = true;
  if (amount > 0 && craps::IsOddsKind(kind)) {
    // The free odds answer to the odds limit behind their bet, not the table's.
    const int32_t room = table_.MaxOddsFor(area) - table_.StakeOf(area, seat).dollars;
    // An odds bet over the room left is cut down, not refused: with a maximum of 100 and 60
    // already there, a bet of 75 becomes 40.
    if (room <= 0) return CrapsRefusal::kLimit;
    amount = std::min(amount, room);
    check = false;
  }
  const craps::PlacementOutcome out = table_.PlaceBet(area, amount > 0, Dollars(amount > 0 ? amount : -amount), check);
  switch (out.code) {
    case craps::Placement::kPlaced:
    case craps::Placement::kRemoved: break;
    case craps::Placement::kBankExceeded: return CrapsRefusal::kBank;
    case craps::Placement::kMaxBet:
    case craps::Placement::kMinBet: return CrapsRefusal::kLimit;
    case craps::Placement::kNothing: return CrapsRefusal::kAmount;
  }
  CrapsBetMove done;
  done.area = out.area;
  done.change = out.code == craps::Placement::kPlaced ? out.change.dollars : -out.change.dollars;
  done.commission = out.commission;
  SyncSlot(seat, out.area);
  if (move) *move = done;
  return CrapsRefusal::kNone;
}

// Copies the table's stake into the seat's slot for the area, taking an empty slot for a new area
// and freeing the slot when the stake is gone. The amount is read back from the table, so it holds
// what was really placed.
void CrapsGame::SyncSlot(int seat, int32_t area) {
  CrapsSlots& slots = seats_[seat].slots;
  const int32_t stake = table_.StakeOf(area, seat).dollars;
  auto at = std::find(slots.area.begin(), slots.area.end(), static_cast<uint8_t>(area));
  if (at == slots.area.end()) {
    if (stake <= 0) return;
    at = std::find(slots.area.begin(), slots.area.end(), net::kEmptySlot);
    if (at == slots.area.end()) return;  // CheckBet keeps a slot free for a new area
    *at = static_cast<uint8_t>(area);
  }
  const size_t i = at - slots.area.begin();
  if (stake <= 0) {
    slots.area[i] = net::kEmptySlot;
    slots.amount[i] = 0;
  } else {
    slots.amount[i] = stake;
  }
  slots.result[i] = kSlotStays;
}

CrapsRefusal CrapsGame::Done(int seat) {
  if (!betting_) return CrapsRefusal::kPhase;
  if (!Present(seat) || !seats_[seat].asked) return CrapsRefusal::kSeat;
  if (seats_[seat].done) return CrapsRefusal::kDone;
  seats_[seat].done = true;
  return CrapsRefusal::kNone;
}

// The order of steps matters. Seats are settled and the results noted while the stakes are still
// in place; then the table clears the decided bets, moves the come bets and concludes the roll.
// The point is read on both sides of that, so the outcome carries the old and the new one.
CrapsRollOutcome CrapsGame::Roll(int32_t die1, int32_t die2) {
  CrapsRollOutcome out;
  betting_ = false;
  dice_ = {die1, die2};
  ++rolls_;
  out.die1 = die1;
  out.die2 = die2;
  out.pointBefore = table_.GetPoint();
  table_.SetDice(die1, die2);
  craps::RoundState round(table_);
  for (int seat = 0; seat < net::kTableSeats; ++seat) {
    if (Present(seat)) table_.SettleSeat(seat);
  }
  const int32_t total = die1 + die2;
  // The results as the rules decided them, before the decided stakes leave.
  std::array<std::array<int32_t, net::kBetSlots>, net::kTableSeats> targets{};
  for (int seat = 0; seat < net::kTableSeats; ++seat) {
    CrapsSlots& slots = seats_[seat].slots;
    for (int i = 0; i < net::kBetSlots; ++i) {
      targets[seat][i] = -1;
      const int32_t area = slots.area[i];
      if (area == net::kEmptySlot) continue;
      const craps::SeatBet& bet = table_.Area(area).rows[craps::BetTable::RowOfSeat(area, seat)];
      slots.result[i] = SlotResultOf(bet.result);
      if (slots.result[i] == kSlotWon || slots.result[i] == kSlotReturned) {
        slots.amount[i] = bet.stake.dollars;  // what the bet pays into the bank
      } else if (slots.result[i] == kSlotStays && bet.result == craps::kResultNoDecision) {
        // An undecided come bet moves to the area of the total rolled, if it has one; a don't-come
        // bet does too, except on 12, where it stays put.
        const int32_t target = ComeTarget(craps::BetTable::KindOf(area), total);
        if (target >= 0) {
          slots.result[i] = kSlotMoves;
          targets[seat][i] = target;
        }
      }
    }
    // This copy keeps the results for the caller, as the live slots are cleaned below.
    out.slots[seat] = slots;
  }
  table_.ClearLosingAreas();
  table_.ClearDecidedAreas();
  table_.MoveComeBets(nullptr);
  const int32_t decision = round.ConcludeRoll();
  out.pointAfter = table_.GetPoint();
  out.sevenOut = decision == craps::kDecisionSevenOut;
  // The slots for the next roll: decided bets gone, come bets on their numbers.
  for (int seat = 0; seat < net::kTableSeats; ++seat) {
    CrapsSlots& slots = seats_[seat].slots;
    for (int i = 0; i < net::kBetSlots; ++i) {
      const uint8_t result = slots.result[i];
      slots.result[i] = kSlotStays;
      if (slots.area[i] == net::kEmptySlot) continue;
      if (result == kSlotMoves) slots.area[i] = static_cast<uint8_t>(targets[seat][i]);
      // Read after the slot's area is changed, so a moved come bet is looked up on its number.
      const int32_t stake = table_.StakeOf(slots.area[i], seat).dollars;
      if (result == kSlotWon || result == kSlotLost || result == kSlotReturned || stake <= 0) {
        slots.area[i] = net::kEmptySlot;
        slots.amount[i] = 0;
      } else {
        slots.amount[i] = stake;
      }
    }
    out.banks[seat] = Bank(seat);
    seats_[seat].asked = false;
    seats_[seat].done = false;
  }
  if (out.sevenOut) PassDice();
  return out;
}

// Goes to the next occupied seat upward, wrapping round. With four seats, shooter 2 and seat 3
// empty, seat 0 is tried next. The last step is the shooter's own seat, so a lone player keeps the
// dice, and -1 means nobody is present.
void CrapsGame::PassDice() {
  for (int step = 1; step <= net::kTableSeats; ++step) {
    const int next = (std::max(shooter_, 0) + step) % net::kTableSeats;
    if (seats_[next].present) {
      shooter_ = next;
      return;
    }
  }
  shooter_ = -1;
}

// Results are written as kSlotStays, because a roll's results travel in the CrapsRollOutcome and
// the live slots keep none between rolls.
void CrapsGame::FillSeat(int seat, net::CrapsSeatRecord* record) const {
  const SeatState& s = seats_[seat];
  record->bank = Bank(seat);
  record->head.doIt = s.asked ? 1 : 0;
  record->head.didIt = s.done ? 1 : 0;
  for (int i = 0; i < net::kBetSlots; ++i) {
    record->area[i] = s.slots.area[i];
    record->amount[i] = s.slots.area[i] == net::kEmptySlot ? 0 : s.slots.amount[i];
    record->result[i] = kSlotStays;
  }
}

}  // namespace tabled
