/*
 * Runs the betting round over the table's shared record: ResetRound empties the slots, OpenBetting
 * admits the asked seats, Bet fills slots until AllDone, and Spin turns stakes into paybacks.
 * Stakes come off the bank figure in the record only, while the store's figure is kept beside it
 * until Settled or VoidSpin makes the two agree again. A stake lives both in the seat's slots and
 * in the bet book, so the two must change together. A slot's amount is a stake while betting and a
 * payback after the spin.
 */
#include "server/tables/RouletteRound.h"

#include <algorithm>
#include <cstring>

#include "games/roulette/rules/RouletteLayout.h"

namespace tabled {
namespace {

constexpr bool Empty(uint8_t area) { return area == net::kEmptySlot; }

}  // namespace

const char* RefusalName(RouletteRefusal refusal) {
  switch (refusal) {
    case RouletteRefusal::kNone: return "none";
    case RouletteRefusal::kPhase: return "not betting";
    case RouletteRefusal::kNotAsked: return "not asked";
    case RouletteRefusal::kDone: return "already done";
    case RouletteRefusal::kArea: return "no such spot";
    case RouletteRefusal::kAmount: return "no such amount";
    case RouletteRefusal::kSlots: return "no free slot";
    case RouletteRefusal::kMaxBet: return "table maximum";
    case RouletteRefusal::kMinBet: return "below the minimum";
    case RouletteRefusal::kBank: return "bank exceeded";
    case RouletteRefusal::kNothingToTake: return "nothing to take back";
  }
  // The switch has no default label, so a compiler can warn when a new refusal lacks a name; this
  // line serves values outside the enum.
  return "?";
}

RouletteRound::RouletteRound(roulette::TableLimits limits, net::RouletteTableState* state)
    : limits_(limits), state_(state ? *state : own_) {
  state_.phase = kRoulettePhaseNone;
  std::memset(state_.history, net::kEmptySlot, sizeof state_.history);
  for (int s = 0; s < net::kTableSeats; ++s) {
    net::RouletteSeatRecord& r = state_.seats[s];
    r.head.seat = static_cast<int8_t>(s);
    r.bank = net::kNoBank;
    EmptySlots(r, -1);
  }
}

// Callers pass -1 for a new round and 0 for a cleared seat; neither counts as a stake, because
// stakes are tested as above 0.
void RouletteRound::EmptySlots(net::RouletteSeatRecord& r, int32_t amount) {
  std::memset(r.area, net::kEmptySlot, sizeof r.area);
  for (int32_t& a : r.amount) a = amount;
}

// Asked for the empty marker instead of a spot, this returns the first free slot, which is how Bet
// finds room.
int RouletteRound::SlotOf(const net::RouletteSeatRecord& r, int32_t area) const {
  for (int i = 0; i < net::kBetSlots; ++i)
    if (r.area[i] == area) return i;
  return -1;
}

void RouletteRound::SetStoreBank(int seat, int32_t dollars) {
  net::RouletteSeatRecord& r = state_.seats[seat];
  storeBank_[seat] = std::max(dollars, 0);
  int64_t staked = 0;
  // Stakes count only while betting, since after the spin the amounts are paybacks. With 100 in
  // the store and 30 on the table the record shows 70.
  for (int i = 0; i < net::kBetSlots; ++i)
    if (!Empty(r.area[i]) && r.amount[i] > 0 && state_.phase == kRoulettePhaseBetting) staked += r.amount[i];
  r.bank = dollars < 0 ? net::kNoBank : static_cast<int32_t>(std::max<int64_t>(storeBank_[seat] - staked, 0));
}

void RouletteRound::ClearSeat(int seat) {
  net::RouletteSeatRecord& r = state_.seats[seat];
  r = net::RouletteSeatRecord{};
  r.head.seat = static_cast<int8_t>(seat);
  r.bank = net::kNoBank;
  EmptySlots(r, 0);
  // The book must forget the seat too, or its old bets would still be there for whoever sits down
  // next.
  book_.RemoveBetsOf(seat);
  storeBank_[seat] = 0;
}

void RouletteRound::ResetRound() {
  book_.ClearTable();
  for (int s = 0; s < net::kTableSeats; ++s) {
    net::RouletteSeatRecord& r = state_.seats[s];
    r.head.doIt = 0;
    r.head.didIt = 0;
    EmptySlots(r, -1);
    if (r.bank != net::kNoBank) r.bank = storeBank_[s];
  }
}

void RouletteRound::OpenBetting(const std::array<bool, net::kTableSeats>& asked) {
  state_.phase = kRoulettePhaseBetting;
  for (int s = 0; s < net::kTableSeats; ++s) state_.seats[s].head.doIt = asked[s] ? 1 : 0;
}

RouletteBetOutcome RouletteRound::Bet(int seat, int32_t area, int32_t amount) {
  RouletteBetOutcome out;
  out.area = area;
  if (seat < 0 || seat >= net::kTableSeats || state_.phase != kRoulettePhaseBetting)
    return out.refusal = RouletteRefusal::kPhase, out;
  net::RouletteSeatRecord& r = state_.seats[seat];
  if (!r.head.doIt) return out.refusal = RouletteRefusal::kNotAsked, out;
  if (r.head.didIt) return out.refusal = RouletteRefusal::kDone, out;
  // Done is handled before the spot check, which would refuse 255 as lying outside the layout.
  if (area == kRouletteDoneArea) {
    r.head.didIt = 1;
    out.moved = kRouletteDoneAmount;
    return out;
  }
  if (!roulette::IsValidSpot(area)) return out.refusal = RouletteRefusal::kArea, out;
  // The range check comes before the sign is dropped below, so the negation works on a bounded
  // amount.
  if (amount == 0 || amount < -roulette::kMoneyCap || amount > roulette::kMoneyCap)
    return out.refusal = RouletteRefusal::kAmount, out;
  const int slot = SlotOf(r, area);
  if (slot < 0 && amount < 0) return out.refusal = RouletteRefusal::kNothingToTake, out;
  // A spot already bet on reuses its slot, so adding to it works even when all the others are
  // taken.
  const int freeSlot = slot >= 0 ? slot : SlotOf(r, net::kEmptySlot);
  if (freeSlot < 0) return out.refusal = RouletteRefusal::kSlots, out;

  // The offline table's own placement rules decide: the stake stays inside the
  // limits and the bank, and a take-back leaves at least the minimum or nothing.
  roulette::PlaceRequest request;
  request.seat = seat;
  request.spot = area;
  request.add = amount > 0;
  request.amount = MakeMoney(amount > 0 ? amount : -amount, 0);
  request.check = true;
  roulette::SeatStats stats;
  // The purse is a scratch copy for the book to check and move money in; the seat's real figure
  // changes only after acceptance, further down.
  Purse bank(MakeMoney(std::max(r.bank, 0), 0));
  const roulette::PlaceOutcome placed = book_.PlaceBet(request, limits_, stats, bank);
  switch (placed.refusal) {
    case roulette::PlaceRefusal::kNone: break;
    case roulette::PlaceRefusal::kMaxBet: return out.refusal = RouletteRefusal::kMaxBet, out;
    case roulette::PlaceRefusal::kBankExceeded: return out.refusal = RouletteRefusal::kBank, out;
    case roulette::PlaceRefusal::kMinBet: return out.refusal = RouletteRefusal::kMinBet, out;
    case roulette::PlaceRefusal::kNothingToTake: return out.refusal = RouletteRefusal::kNothingToTake, out;
    case roulette::PlaceRefusal::kInvalid: return out.refusal = RouletteRefusal::kArea, out;
  }
  if (placed.dollarsMoved == 0) return out.refusal = RouletteRefusal::kMaxBet, out;
  // The slot takes the spot's whole stake from the book, not the amount asked for. A stake taken
  // back to 0 frees the slot for another spot.
  const int32_t stake = book_.Bet(seat, area)->amount.dollars;
  if (stake > 0) {
    r.area[freeSlot] = static_cast<uint8_t>(area);
    r.amount[freeSlot] = stake;
  } else {
    r.area[freeSlot] = net::kEmptySlot;
    r.amount[freeSlot] = 0;
  }
  // Moved dollars are signed: adding 20 to a bank of 100 leaves 80, and taking them back moves -20
  // and restores 100.
  r.bank -= placed.dollarsMoved;
  out.moved = placed.dollarsMoved;
  return out;
}

// Seats that were not asked never hold up the spin, and with nobody asked the answer is true.
bool RouletteRound::AllDone() const {
  for (const auto& r : state_.seats)
    if (r.head.doIt && !r.head.didIt) return false;
  return true;
}

int RouletteRound::CloseBetting() {
  int n = 0;
  for (auto& r : state_.seats) {
    if (r.head.doIt && !r.head.didIt) {
      r.head.didIt = 1;
      ++n;
    }
  }
  return n;
}

RouletteSettlement RouletteRound::Spin(int32_t pocket) {
  RouletteSettlement out;
  out.pocket = pocket;
  state_.phase = kRoulettePhaseSpun;
  // The history runs oldest first; once full the oldest falls off the front.
  int at = 0;
  while (at < net::kRouletteHistory && state_.history[at] != net::kEmptySlot) ++at;
  if (at == net::kRouletteHistory) {
    // Shifting by one drops the oldest entry and frees the last place for the new pocket.
    std::memmove(state_.history, state_.history + 1, net::kRouletteHistory - 1);
    at = net::kRouletteHistory - 1;
  }
  state_.history[at] = static_cast<uint8_t>(pocket);

  for (int s = 0; s < net::kTableSeats; ++s) {
    net::RouletteSeatRecord& r = state_.seats[s];
    int64_t staked = 0, returned = 0;
    for (int i = 0; i < net::kBetSlots; ++i) {
      if (Empty(r.area[i]) || r.amount[i] <= 0) continue;
      // The stake must be summed before the payback overwrites it below. A fresh purse for each
      // slot keeps one spot's payback out of the next.
      staked += r.amount[i];
      roulette::SeatStats stats;
      Purse paid;
      book_.SettleForNumber(s, r.area[i], pocket, stats, paid);
      r.amount[i] = paid.GetMoney().dollars;
      returned += r.amount[i];
    }
    out.played[s] = staked > 0;
    out.stakedDollars[s] = staked;
    // Dollars become cents here: 20 staked and 50 returned gives 3000, and 20 staked with nothing
    // returned gives -2000.
    out.deltaCents[s] = (returned - staked) * 100;
  }
  return out;
}

bool RouletteRound::HasStakes(int seat) const {
  if (state_.phase == kRoulettePhaseNone) return false;
  const net::RouletteSeatRecord& r = state_.seats[seat];
  // After the spin a losing slot holds 0 but keeps its area, so it still counts; the seat stays
  // locked until the slots are emptied.
  for (int i = 0; i < net::kBetSlots; ++i)
    if (!Empty(r.area[i]) && (r.amount[i] > 0 || state_.phase == kRoulettePhaseSpun)) return true;
  return false;
}

void RouletteRound::VoidSpin() {
  for (int s = 0; s < net::kTableSeats; ++s) {
    net::RouletteSeatRecord& r = state_.seats[s];
    for (int32_t& a : r.amount) a = 0;
    // The store's figure never had the stakes taken off, so copying it back returns them in full.
    if (r.bank != net::kNoBank) r.bank = storeBank_[s];
  }
}

void RouletteRound::Settled(int seat, int32_t dollars) {
  storeBank_[seat] = std::max(dollars, 0);
  state_.seats[seat].bank = storeBank_[seat];
}

int32_t RouletteRound::LastPocket() const {
  int32_t last = -1;
  // Entries fill from the front without gaps, so the last one before the first empty place is the
  // newest.
  for (uint8_t h : state_.history) {
    if (h == net::kEmptySlot) break;
    last = h;
  }
  return last;
}

}  // namespace tabled
