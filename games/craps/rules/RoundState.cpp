/*
 * Drives a craps table through offering the dice, betting, rolling and settling. No variable holds
 * the phase: NextPlayerSeat reads it from shooterAccepted_ and the dice on the table, so whatever
 * changes those two also changes what the current seat stands for. A round calls OfferDice until a
 * seat accepts, then BeginBetting, Roll and the settlement, with ConcludeRoll last because it
 * moves the point. The standings are worked out afresh from the seats on each call.
 */
#include "games/craps/rules/RoundState.h"

#include <algorithm>

namespace craps {

RoundState::RoundState(BetTable& table) : table_(table) {}

void RoundState::ResetForNewTable() {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    turns_[seat] = SeatTurn{};
    // The first two seats count as already offered, so they get their chance only after OfferDice
    // runs out of seats and clears the flags.
    turns_[seat].offeredDice = seat < 2;
  }
  table_.SetBettingOpen(false);
  table_.SetCurrentSeat(-1);
  SetShooter(-1);
  table_.SetPoint(0);
}

int32_t RoundState::NextPlayerSeat() const {
  int32_t current = table_.GetCurrentSeat();
  int32_t start = current < 0 ? 0 : current;
  auto present = [this](int32_t seat) { return table_.Seat(seat).IsPresent(); };
  // Without a shooter the search runs upwards and does not wrap; the -1 at its end tells OfferDice
  // that this cycle of offers is over.
  if (!shooterAccepted_) {
    for (int32_t seat = start; seat < kSeatCount; ++seat) {
      if (present(seat) && !turns_[seat].offeredDice) return seat;
    }
    return -1;
  }
  if (table_.GetRollTotal() != 0) {
    for (int32_t seat = start; seat < kSeatCount; ++seat) {
      if (present(seat) && !turns_[seat].checked) return seat;
    }
    return -1;
  }
  if (AllPlayersDoneBetting()) return -1;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    // Betting wraps round the table because it may start in the middle: with four seats and start
    // 2 the order is 2, 3, 0, 1.
    int32_t seat = (start + i) % kSeatCount;
    if (present(seat) && !turns_[seat].doneBetting) return seat;
  }
  return -1;
}

int32_t RoundState::AdvanceCurrentPlayer() {
  int32_t seat = NextPlayerSeat();
  table_.SetCurrentSeat(seat);
  return seat;
}

int32_t RoundState::FirstHumanSeat() const {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (table_.Seat(seat).IsHuman() && table_.Seat(seat).wallet) return seat;
  }
  return -1;
}

// Also true when no seat is present.
bool RoundState::AllPlayersDoneBetting() const {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (table_.Seat(seat).IsPresent() && !turns_[seat].doneBetting) return false;
  }
  return true;
}

bool RoundState::IsActive(int32_t seat) const {
  const TableSeat& player = table_.Seat(seat);
  if (!player.IsPresent()) return false;
  // Stakes count too, so a player who has bet his last money stays active while a bet of his
  // stands.
  return player.wallet->GetMoney().dollars >= table_.Limits().minimum || table_.SeatHasBets(seat);
}

int32_t RoundState::CountActivePlayers() const {
  int32_t count = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) count += IsActive(seat) ? 1 : 0;
  return count;
}

bool RoundState::IsRightBettor(int32_t seat) const {
  const TableSeat& player = table_.Seat(seat);
  if (!player.IsHuman()) return player.character != 1 && player.character != 6;
  if (table_.PlayerHasBetOfKind(seat, kDontPass) || table_.PlayerHasBetOfKind(seat, kDontCome)) return false;
  // The Lay and the Don't Place kinds must each stay six consecutive values, one per number.
  for (int32_t i = 0; i < 6; ++i) {
    if (table_.PlayerHasBetOfKind(seat, kLay4 + i) || table_.PlayerHasBetOfKind(seat, kDontPlace4 + i)) return false;
  }
  return true;
}

void RoundState::SetShooter(int32_t seat) {
  // Recorded even when the seat stays the same, as IsSameShooter compares the two: from shooter 2,
  // SetShooter(2) leaves 2 and 2, while SetShooter(3) leaves 2 and 3.
  previousShooterSeat_ = shooterSeat_;
  if (seat != shooterSeat_) {
    shooterSeat_ = seat;
    shooterRolls_ = 0;
    shooterStreak_ = 0;
    lastDecision_ = kDecisionNone;
    if (seat >= 0 && seat < kSeatCount) turns_[seat].diceDialogShown = false;
  }
}

bool RoundState::ComputerAcceptsDice(int32_t seat) const {
  return !turns_[seat].offeredDice && IsRightBettor(seat);
}

void RoundState::AcceptDice(int32_t seat) {
  shooterAccepted_ = true;
  // A seat already offered the dice in this cycle only confirms the acceptance; shooter, streak
  // and current seat stay as they are.
  if (!turns_[seat].offeredDice) {
    SetShooter(seat);
    table_.SetCurrentSeat(FirstHumanSeat());
  }
  turns_[seat].offeredDice = true;
}

DiceOffer RoundState::OfferDice(bool automaticRoll) {
  // Yields a seat to offer to only while no shooter is accepted; later the same call would return
  // a betting or settling seat.
  int32_t seat = AdvanceCurrentPlayer();
  if (seat < 0) {
    ResetOffers();
    return DiceOffer::kOffersReset;
  }
  bool accepts = false;
  if (table_.Seat(seat).IsHuman()) {
    if (automaticRoll) {
      accepts = true;
    } else if (!shooterAccepted_) {
      if (CountActivePlayers() >= 2) return DiceOffer::kAskHuman;
      accepts = true;
    }
  } else {
    accepts = ComputerAcceptsDice(seat);
  }
  return AnswerOffer(seat, accepts);
}

DiceOffer RoundState::AnswerOffer(int32_t seat, bool yes) {
  if (yes) {
    // Read before AcceptDice, which sets the flag.
    bool fresh = !turns_[seat].offeredDice;
    AcceptDice(seat);
    if (fresh) return DiceOffer::kAccepted;
  } else {
    lastDecision_ = kDecisionNone;
  }
  turns_[seat].offeredDice = true;
  return DiceOffer::kPassed;
}

void RoundState::ResetOffers() {
  for (SeatTurn& turn : turns_) turn.offeredDice = false;
}

void RoundState::SeatVacated(int32_t seat) {
  if (seat != shooterSeat_) return;
  const TableSeat& player = table_.Seat(seat);
  if (player.IsPresent() && !player.IsHuman() && IsRightBettor(seat)) return;
  previousShooterSeat_ = -1;
  shooterAccepted_ = false;
}

void RoundState::BeginBetting() {
  // A dice total of 0 puts NextPlayerSeat into its betting phase; Roll ends that phase.
  table_.SetDice(0, 0);
  for (SeatTurn& turn : turns_) turn.checked = false;
}

void RoundState::Roll(int32_t die1, int32_t die2) {
  table_.SetDice(die1, die2);
  ++shooterRolls_;
  if (shooterSeat_ >= 0) table_.SetCurrentSeat(shooterSeat_);
}

int32_t RoundState::ConcludeRoll() {
  // A copy holding the point from before the roll, so the SetPoint calls below cannot disturb the
  // tests.
  CrapsRoll roll = table_.GetRoll();
  for (SeatTurn& turn : turns_) turn.doneBetting = false;
  table_.SetCurrentSeat(FirstHumanSeat());
  lastDecision_ = kDecisionNone;
  if (roll.IsNewPoint()) {
    table_.SetPoint(roll.Total());
  } else if (roll.IsComeOutNatural()) {
    ++shooterStreak_;
    lastDecision_ = kDecisionComeOutNatural;
  } else if (roll.IsComeOutCraps()) {
    // The streak may go below 0: two come-out craps in a row take a new shooter to -2.
    --shooterStreak_;
    lastDecision_ = kDecisionComeOutCraps;
  } else if (roll.IsPointMade()) {
    ++shooterStreak_;
    lastDecision_ = kDecisionPointMade;
    table_.SetPoint(0);
  } else if (roll.IsSevenOut()) {
    lastDecision_ = kDecisionSevenOut;
    shooterStreak_ = 0;
    // Reopens the offers. The offeredDice flags are kept, so the search from seat 0 skips those
    // who have had their turn and the dice move on.
    shooterAccepted_ = false;
    table_.SetCurrentSeat(-1);
    table_.SetPoint(0);
  }
  return lastDecision_;
}

int32_t RoundState::SettleRoll() {
  bool anyone = false;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    if (!table_.Seat(seat).IsPresent()) continue;
    table_.SettleSeat(seat);
    turns_[seat].checked = true;
    anyone = true;
  }
  if (!anyone) {
    // With nobody seated no SettleSeat call runs, so each area is resolved here without a seat.
    for (int32_t area = kAreaCount - 1; area >= 0; --area) table_.ResolveRoll(area, -1);
  }
  table_.ClearLosingAreas();
  table_.ClearDecidedAreas();
  table_.MoveComeBets(nullptr);
  return ConcludeRoll();
}

int32_t RoundState::SeatWhere(bool highest, bool byNet) const {
  int32_t best = -1;
  int64_t bestValue = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const TableSeat& player = table_.Seat(seat);
    if (!player.IsPresent()) continue;
    int64_t value = byNet ? player.lastNet.dollars : player.wallet->GetMoney().dollars;
    // The first present seat is taken whatever its value, so negative nets compare properly;
    // strict comparison leaves ties to the lowest seat.
    if (best < 0 || (highest ? value > bestValue : value < bestValue)) {
      best = seat;
      bestValue = value;
    }
  }
  return best;
}

int32_t RoundState::RichestSeat() const { return SeatWhere(true, false); }
int32_t RoundState::PoorestSeat() const { return SeatWhere(false, false); }
int32_t RoundState::BiggestWinnerSeat() const { return SeatWhere(true, true); }
int32_t RoundState::BiggestLoserSeat() const { return SeatWhere(false, true); }

namespace {

int32_t BankDollars(const BetTable& table, int32_t seat) {
  if (seat < 0) return 0;
  const TableSeat& player = table.Seat(seat);
  // An empty seat counts as 0, which keeps the sorted array full.
  return player.wallet ? player.wallet->GetMoney().dollars : 0;
}

// The four banks, lowest first.
void SortedBanks(const BetTable& table, int32_t out[kSeatCount]) {
  for (int32_t seat = 0; seat < kSeatCount; ++seat) out[seat] = BankDollars(table, seat);
  std::sort(out, out + kSeatCount);
}

}  // namespace

bool RoundState::IsTrailing(int32_t seat, int32_t bankroll) const {
  if (tournamentTurns_ == 1 || seat != PoorestSeat()) return false;
  int32_t richest = BankDollars(table_, RichestSeat());
  // With a bankroll of 1000 and the richest at 1500 the limit is 1500 - 400 = 1100: 1099 trails,
  // 1100 does not.
  return BankDollars(table_, seat) < richest - bankroll * 40 / 100;
}

bool RoundState::IsLeading(int32_t seat, int32_t bankroll) const {
  if (tournamentTurns_ == 1 || seat != RichestSeat()) return false;
  int32_t banks[kSeatCount];
  SortedBanks(table_, banks);
  // Measured against the second highest bank: with a bankroll of 1000 and a runner-up at 1200,
  // leading takes more than 1400.
  return BankDollars(table_, seat) > banks[kSeatCount - 2] + bankroll * 20 / 100;
}

bool RoundState::EndTournamentTurn(int32_t rounds) {
  ++tournamentTurns_;
  // For 5 rounds, true is possible once the count reaches 6; on a tie the count keeps growing with
  // every further turn.
  return tournamentTurns_ > rounds && HasSingleLeader();
}

bool RoundState::HasSingleLeader() const {
  int32_t banks[kSeatCount];
  SortedBanks(table_, banks);
  // All banks at 0 count as decided, otherwise a tournament of broke players would never end;
  // DecideTournamentWinner then gives -1.
  return banks[kSeatCount - 1] == 0 || banks[kSeatCount - 2] < banks[kSeatCount - 1];
}

int32_t RoundState::DecideTournamentWinner() const {
  int32_t winner = -1;
  int32_t best = 0;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    int32_t bank = BankDollars(table_, seat);
    if (bank > best) {
      best = bank;
      winner = seat;
    }
  }
  return winner;
}

bool RoundState::IsShortOfMoney(int32_t seat, bool tournamentRunning, int32_t rounds) const {
  Money total = table_.Seat(seat).wallet ? table_.Seat(seat).wallet->GetMoney() : Money{};
  table_.GetSeatTotal(seat, &total);
  int32_t minimum = table_.Limits().minimum;
  // The need shrinks as turns pass, down to a floor of 400: minimum 50 and 10 rounds ask 450 at
  // turn 1, but 400 at turn 3, where the product is 350.
  int32_t need = tournamentRunning ? std::max(400, minimum * (rounds - tournamentTurns_))
                                   : std::max(500, 10 * minimum);
  return total.dollars < need;
}

}  // namespace craps
