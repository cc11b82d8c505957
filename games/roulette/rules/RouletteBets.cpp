/*
 * Stakes sit in a grid of spot by seat, and their dollars go in and out of the wallets through one
 * path. PlaceBet and Settle change the bet first and then call Move, which works out what the seat
 * still has at risk from the changed grid and hands that on with the capped sum. A settled bet
 * stays in the grid with its result code, so the totals differ in which results they count.
 * Clearing is a separate later step, held back on spots that show a marker.
 */
#include "games/roulette/rules/RouletteBets.h"

#include <algorithm>

namespace roulette {
namespace {

constexpr bool IsZero(Money m) { return m.dollars == 0 && m.cents == 0; }

/// A win or a loss: the stake no longer counts as money at risk.
constexpr bool IsDecided(int32_t result) { return result == kResultWin || result == kResultLose; }

}  // namespace

namespace {

/// `delta` as the bank can take it: a sum above the cap becomes the cap.
Money CappedChange(const Wallet& wallet, Money delta) {
  // The result is the difference from the bank, not the new bank. With the bank 10 dollars under
  // the cap, a delta of 50 comes back as 10.
  const Money bank = wallet.GetMoney();
  Money sum = MoneyAdd(bank, delta);
  if (sum.dollars >= kMoneyCap) sum = MakeMoney(kMoneyCap, 0);
  return MoneySubtract(sum, bank);
}

}  // namespace

void AddToBank(Wallet& wallet, Money delta) {
  const Money change = CappedChange(wallet, delta);
  if (MoneyToCents(change) != 0) wallet.AddMoney(change);
}

// AtRisk is read from the grid at this moment, so a caller must have written the new amount and
// result first, or the wallet is told a stale figure.
void BetBook::Move(int32_t seat, Wallet& wallet, Money delta) const {
  MoveTableMoney(wallet, AtRisk(seat), CappedChange(wallet, delta));
}

const char* RefusalCaption(PlaceRefusal refusal) {
  switch (refusal) {
    case PlaceRefusal::kMaxBet: return "Max Bet";
    case PlaceRefusal::kBankExceeded: return "Bank Exceeded";
    case PlaceRefusal::kMinBet: return "Min Bet";
    default: return "";
  }
}

const char* RefusalText(PlaceRefusal refusal) {
  switch (refusal) {
    case PlaceRefusal::kMaxBet: return "You've bet the maximum amount!";
    case PlaceRefusal::kBankExceeded: return "You don't have enough money to place this bet.";
    case PlaceRefusal::kMinBet: return "The minimum bet is $%d.";
    default: return "";
  }
}

// The grid is indexed by spot first and seat second, the reverse of the parameter order.
SpotBet* BetBook::Mutable(int32_t seat, int32_t spot) {
  return IsValidSeat(seat) && IsValidSpot(spot) ? &bets_[spot][seat] : nullptr;
}

const SpotBet* BetBook::Bet(int32_t seat, int32_t spot) const {
  return IsValidSeat(seat) && IsValidSpot(spot) ? &bets_[spot][seat] : nullptr;
}

// The whole record is reset, result included. PlaceBet leaves the result alone, so a settled bet
// has to pass through here before a new stake on it counts in AtRisk again.
void BetBook::ClearBet(SpotBet& bet) { bet = SpotBet{}; }

PlaceOutcome BetBook::PlaceBet(const PlaceRequest& request, const TableLimits& limits, SeatStats& stats,
                              Wallet& wallet) {
  SpotBet* bet = Mutable(request.seat, request.spot);
  if (bet == nullptr) return {PlaceRefusal::kInvalid, 0};
  const int32_t min = limits.minimum;
  const int32_t max = limits.maximum;
  const Money bank = wallet.GetMoney();
  const int32_t existing = bet->amount.dollars;

  Money chip = IsZero(request.amount) ? stats.chosenBet : request.amount;
  if (IsZero(chip)) {
    // No chip chosen yet: the minimum becomes the chip, and a removal takes that.
    stats.chosenBet = MakeMoney(min, 0);
    // For an add the chip stays zero here, which lets the next test recognise it and raise it to
    // the minimum.
    if (!request.add) chip.dollars = min;
  }
  // A small chip is raised only to open a bet. With a minimum of 5 and 10 already staked, a chip
  // of 1 stays 1 and the stake becomes 11.
  if (request.add && chip.dollars < min && chip.cents == 0 && bank.dollars >= min) {
    if (IsZero(chip) || existing == 0) {
      chip.dollars = min;
      stats.chosenBet = chip;
    }
  } else if (request.online && request.add && bank.dollars < min) {
    // Online, a bank below the minimum goes in with all its whole dollars; the minimum refusal
    // further down skips online requests for the same reason.
    chip.dollars = bank.dollars;
    stats.chosenBet = chip;
  }

  int32_t newAmount;
  int32_t bankChange;
  if (!request.add) {
    if (existing == 0) return {PlaceRefusal::kNothingToTake, 0};
    // A stake may not be left under the minimum. With a minimum of 5 and a stake of 12, taking 5
    // leaves 7, but taking 10 would leave 2, so all 12 come back.
    if (int64_t{existing} - chip.dollars < min) {
      newAmount = 0;
      bankChange = existing;
    } else {
      newAmount = existing - chip.dollars;
      bankChange = chip.dollars;
    }
  } else {
    if (request.check) {
      // The first refusal that fits is the one reported. The bank is compared with the full chip,
      // even where the maximum would trim it below.
      if (existing == max) return {PlaceRefusal::kMaxBet, 0};
      if (MoneyLess(bank, chip)) return {PlaceRefusal::kBankExceeded, 0};
      if (!request.online && chip.dollars < min && existing == 0) return {PlaceRefusal::kMinBet, 0};
    }
    int64_t sum = int64_t{existing} + chip.dollars;
    // An add that overshoots is trimmed, not refused: with a maximum of 1000, a stake of 990 and a
    // chip of 25, the stake becomes 1000 and the bank gives 10.
    if (request.check && sum > max) sum = max;
    sum = std::clamp<int64_t>(sum, 0, kMoneyCap);
    newAmount = static_cast<int32_t>(sum);
    bankChange = -(newAmount - existing);
  }

  bet->amount = MakeMoney(newAmount, 0);
  bet->bettorSeat = newAmount > 0 ? request.seat : -1;
  if (newAmount <= 0) bet->swept = false;
  Move(request.seat, wallet, MakeMoney(bankChange, 0));
  return {PlaceRefusal::kNone, -bankChange};
}

void BetBook::Settle(int32_t seat, int32_t spot, int32_t result, SeatStats& stats, Wallet& wallet) {
  SpotBet* bet = Mutable(seat, spot);
  if (bet == nullptr) return;
  bet->swept = false;
  // The stake is kept here before a win enlarges the amount. The result must also be set before
  // Move, so that AtRisk stops counting this bet.
  bet->previousAmount = bet->amount;
  bet->result = result;
  switch (result) {
    case kResultLose:
      // A loss after a winning run starts afresh: 3 becomes -1, while -2 becomes -3.
      stats.streak = std::min(stats.streak, 0) - 1;
      stats.lastNet = MoneySubtract(stats.lastNet, bet->amount);
      // The stake left the bank when it was placed, so nothing is paid, but the call still reports
      // the lower sum at risk.
      Move(seat, wallet, Money{});
      break;
    case kResultPush:
    case kResultReturn:
      Move(seat, wallet, bet->amount);
      break;
    case kResultWin: {
      // The product is taken in 64 bits because a large stake times its payout can pass the 32-bit
      // range before the cap applies.
      const int64_t winnings = std::min<int64_t>(int64_t{bet->amount.dollars} * PayoutOf(spot), kMoneyCap);
      const Money won = MakeMoney(static_cast<int32_t>(winnings), 0);
      // The payment has to be made before the amount grows below. A stake of 10 at a payout of 35
      // pays 360 and then lies on the table as 360.
      Move(seat, wallet, MoneyAdd(bet->amount, won));
      stats.lastNet = MoneyAdd(stats.lastNet, won);
      stats.streak = std::max(stats.streak, 0) + 1;
      bet->amount = MoneyAdd(bet->amount, won);
      break;
    }
    default:
      break;
  }
}

int32_t BetBook::SettleForNumber(int32_t seat, int32_t spot, int32_t pocket, SeatStats& stats,
                                 Wallet& wallet) {
  const int32_t result = SpotCovers(spot, pocket) ? kResultWin : kResultLose;
  Settle(seat, spot, result, stats, wallet);
  return result;
}

void BetBook::MarkSwept(int32_t seat, int32_t spot) {
  if (SpotBet* bet = Mutable(seat, spot)) bet->swept = true;
}

Money BetBook::SeatTotal(int32_t seat, int32_t spot) const {
  const SpotBet* bet = Bet(seat, spot);
  if (bet == nullptr || IsDecided(bet->result)) return Money{};
  return bet->amount;
}

bool BetBook::HasBetsOnTable(int32_t seat) const {
  for (int32_t s = 0; s < kSpotCount; ++s) {
    if (MoneyToCents(SeatTotal(seat, s)) > 0) return true;
  }
  return false;
}

Money BetBook::AmountOnTable(int32_t seat) const {
  Money total;
  for (int32_t s = 0; s < kSpotCount; ++s) total = MoneyAdd(total, SeatTotal(seat, s));
  return total;
}

Money BetBook::ChipsOnTable(int32_t seat) const {
  Money total;
  if (!IsValidSeat(seat)) return total;
  for (int32_t s = 0; s < kSpotCount; ++s) total = MoneyAdd(total, bets_[s][seat].amount);
  return total;
}

Money BetBook::AtRisk(int32_t seat) const {
  Money total;
  if (!IsValidSeat(seat)) return total;
  for (int32_t s = 0; s < kSpotCount; ++s) {
    // Pushed and returned bets are left out, unlike in SeatTotal, because Settle has already paid
    // their stakes back.
    if (bets_[s][seat].result == kResultNone) total = MoneyAdd(total, bets_[s][seat].amount);
  }
  return total;
}

void BetBook::RemoveBetsOf(int32_t seat) {
  if (!IsValidSeat(seat)) return;
  for (int32_t s = 0; s < kSpotCount; ++s) {
    // Bets settled as won or lost have a SeatTotal of zero, so they stay in the grid.
    if (MoneyToCents(SeatTotal(seat, s)) > 0) ClearBet(bets_[s][seat]);
  }
}

void BetBook::TakeDownBetsOf(int32_t seat, bool refund, Wallet& wallet) {
  if (!IsValidSeat(seat)) return;
  // The total has to be read before the bets are cleared, since it is summed from them.
  const Money total = refund ? AmountOnTable(seat) : Money{};
  RemoveBetsOf(seat);
  Move(seat, wallet, total);
}

bool BetBook::ClearSpot(int32_t spot) {
  // A marked spot keeps its chips until HideMarker is called.
  if (!IsValidSpot(spot) || markers_[spot]) return false;
  for (SpotBet& bet : bets_[spot]) ClearBet(bet);
  return true;
}

// No wallet is involved, so any stake still undecided goes without a refund.
void BetBook::ClearTable() {
  for (int32_t s = 0; s < kSpotCount; ++s) {
    markers_[s] = false;
    for (SpotBet& bet : bets_[s]) ClearBet(bet);
  }
}

void BetBook::ShowMarker(int32_t spot) {
  if (IsValidSpot(spot)) markers_[spot] = true;
}

void BetBook::HideMarker(int32_t spot) {
  if (IsValidSpot(spot)) markers_[spot] = false;
}

bool BetBook::HasMarker(int32_t spot) const { return IsValidSpot(spot) && markers_[spot]; }

bool BetBook::AnyLosingBet() const {
  for (const auto& spot : bets_) {
    for (const SpotBet& bet : spot) {
      if (bet.result == kResultLose) return true;
    }
  }
  return false;
}

int32_t BetBook::CountWinningChips(int32_t seat) const {
  if (!IsValidSeat(seat)) return 0;
  int32_t n = 0;
  // The marker decides, not the bet's result, so the count means something only once the markers
  // are set; before that, CountLosingChips takes in all the seat's chips.
  for (int32_t s = 0; s < kSpotCount; ++s) n += markers_[s] && bets_[s][seat].HasChip();
  return n;
}

int32_t BetBook::CountLosingChips(int32_t seat) const {
  if (!IsValidSeat(seat)) return 0;
  int32_t n = 0;
  for (int32_t s = 0; s < kSpotCount; ++s) n += !markers_[s] && bets_[s][seat].HasChip();
  return n;
}

}  // namespace roulette
