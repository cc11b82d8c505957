/*
 * Plays one computer seat's betting turn. PlaceComputerBets picks the bets: a single line bet
 * while no point is on, otherwise the steps of the character's style, filtered by random draws.
 * Each bet goes through PlaceComputerBet, which sizes it with ComputerBetAmount and hands it to
 * the table. All of it acts on the table's current seat, so that must be set first.
 */
#include "games/craps/rules/ComputerBettor.h"

#include <algorithm>

namespace craps {

// Round, table and random source are held by reference and must outlive this object; the
// tournament view is a copy taken here.
ComputerBettor::ComputerBettor(RoundState& round, RandomSource& random, TournamentView tournament)
    : round_(round), table_(round.Table()), random_(random), tournament_(tournament) {}

bool ComputerBettor::Passes(const StyleStep& step) {
  if (step.chance == StyleChance::kAlways) return true;
  uint32_t draw = random_.Range(step.range);
  switch (step.chance) {
    case StyleChance::kDrawEquals: return draw == step.value;
    case StyleChance::kDrawNotEquals: return draw != step.value;
    case StyleChance::kDrawBelow: return draw < step.value;
    default: return true;
  }
}

void ComputerBettor::PlaceComputerBets() {
  int32_t seat = table_.GetCurrentSeat();
  if (seat < 0) return;
  const TableSeat& player = table_.Seat(seat);
  round_.Turn(seat).doneBetting = true;
  // Characters above 9, such as a human's 100, play as type 9, keeping the style index in range.
  int32_t type = std::clamp(player.character, 0, kCharacterTypes - 1);
  bool wrong = type == 1 || type == 6;
  if (table_.GetPoint() == 0) {
    PlaceComputerBet(wrong ? kDontPass : kPassLine, true);
    return;
  }
  const BettingStyle& style = kPointOnStyles[type];
  for (int32_t i = 0; i < style.count; ++i) {
    const StyleStep& step = style.steps[i];
    if (!Passes(step)) continue;
    switch (step.bet) {
      case kStyleComeOdds: BetComePointOdds(); break;
      case kStyleDontComeOdds: BetDontComePointOdds(); break;
      case kStylePointBet: {
        int32_t kind = PointBetOfType5(table_.GetPoint());
        if (kind >= 0) PlaceComputerBet(kind, true);
        break;
      }
      default: PlaceComputerBet(step.bet, true); break;
    }
  }
}

void ComputerBettor::BetComePointOdds() {
  int32_t seat = table_.GetCurrentSeat();
  for (int32_t i = 0; i < 6; ++i) {
    // Both families run in the same number order, so slot 2 pairs kinds 21 and 27, both on the 6.
    if (table_.SeatHasKind(seat, kComePoint4 + i) && !table_.SeatHasKind(seat, kComeOdds4 + i)) {
      PlaceComputerBet(kComeOdds4 + i, true);
    }
  }
}

void ComputerBettor::BetDontComePointOdds() {
  int32_t seat = table_.GetCurrentSeat();
  for (int32_t i = 0; i < 6; ++i) {
    if (table_.SeatHasKind(seat, kDontComePoint4 + i) && !table_.SeatHasKind(seat, kDontComeOdds4 + i)) {
      PlaceComputerBet(kDontComeOdds4 + i, true);
    }
  }
}

void ComputerBettor::PlaceComputerBet(int32_t kind, bool takeMaxOdds) {
  int32_t seat = table_.GetCurrentSeat();
  if (seat < 0 || table_.SeatHasKind(seat, kind)) return;
  TableSeat& player = table_.Seat(seat);
  int32_t area = FirstAreaOfKind(kind);
  int32_t amount = ComputerBetAmount();
  int32_t bank = player.wallet->GetMoney().dollars;
  if ((IsBuyKind(kind) || IsLayKind(kind)) && bank < amount + BuyLayCommission(amount)) return;
  if (IsOddsKind(kind)) {
    int32_t existing = table_.StakeOf(area, seat).dollars;
    int32_t limit = table_.MaxOddsFor(area);
    // With a limit of 20 and a bank of 300 the odds are 20; with a bank of 15 the drawn amount
    // stays.
    if (takeMaxOdds && limit < bank) amount = limit;
    if (existing + amount > limit) amount = limit - existing;
  }
  // PlaceBet reads 0.00 as the chosen bet, so a zero amount must overwrite the older choice first.
  player.chosenBet = MakeMoney(amount, 0);
  table_.PlaceBet(area, true, MakeMoney(amount, 0), true);
}

int32_t ComputerBettor::ComputerBetAmount() {
  int32_t seat = table_.GetCurrentSeat();
  const TableSeat& player = table_.Seat(seat);
  int32_t minimum = table_.Limits().minimum;
  int32_t bank = player.wallet->GetMoney().dollars;
  int32_t maximum = std::min(table_.Limits().maximum, bank);
  if (bank < minimum) return 0;
  int64_t base = minimum + int64_t{minimum} * random_.Range(3);
  // Minimum 5, draws 2 and 1, risk level 3: base 15, then 15 * 3 / 2 = 22.
  int64_t amount = base * player.riskLevel / (random_.Range(5) + 1);
  if (table_.IsUnlimitedTable()) amount *= random_.Range(8) + 1;
  if (round_.IsInFinalRounds(tournament_.running, tournament_.rounds) &&
      round_.IsTrailing(seat, tournament_.bankroll)) {
    amount = std::min<int64_t>(maximum, static_cast<int64_t>(static_cast<double>(amount) * player.betMultiplier));
  }
  if (amount < minimum) amount = minimum;
  // The cap comes last, so the stake never exceeds the bank or the table maximum.
  if (amount >= maximum) amount = maximum;
  return static_cast<int32_t>(amount);
}

}  // namespace craps
