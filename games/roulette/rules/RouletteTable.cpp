/*
 * Runs a round as repeated passes over the four seats: AdvanceTurn moves currentSeat_ through 0..3
 * and on to 4, where the pass ends and phase_ may change. The caller does the work named by the
 * step's nextState, such as a spin, a check or a sweep, before it asks for the next step. CanPlay
 * decides which seats a phase skips. Stakes live in bets_ and money in each seat's bank.
 * StartSpin, FinishSpin, CheckBets, EndCheck and the sweeps have to follow one another in that
 * order, since each uses what the earlier ones left behind.
 */
#include "games/roulette/rules/RouletteTable.h"

#include <algorithm>
#include <cstring>

namespace roulette {
namespace {

constexpr const char* kStateNames[kStateCount] = {
    "ROULETTE_SETUP",
    "ROULETTE_ADVANCE_TURN",
    "ROULETTE_BEGIN_BETTING",
    "ROULETTE_PLACE_BETS",
    "ROULETTE_NO_MORE_BETS",
    "ROULETTE_SPIN_WHEEL",
    "ROULETTE_SWEEP_WINNING_BETS",
    "ROULETTE_CHECK_BETS",
    "ROULETTE_SWEEP_BETS",
    "ROULETTE_END_SWEEP_BETS",
    "ROULETTE_END_SWEEP_WINNING_BETS",
    "ROULETTE_NEW_GAME",
    "ROULETTE_VELK_LIGHTDONE",
    "ROULETTE_VELK_LIGHTFREEZEDONE",
    "ROULETTE_VELK_PLAQUEFLIPSDONE",
    "ROULETTE_VELK_CHIPSDONE",
    "ROULETTE_AFTER_TOURNAMENT",
};

// Thresholds of the table talk's "low on money" and the tournament standing.
constexpr int32_t kLowMoneyMinimums = 10;
constexpr int32_t kLowMoneyFloor = 500;
constexpr int32_t kTournamentLowMoneyFloor = 250;
constexpr int32_t kTrailingPercent = 40;
constexpr int32_t kLeadingPercent = 20;

}  // namespace

// The block must hold at least kBytes bytes. Any nonzero byte counts as on, and going online
// overwrites the player's own three choices in place.
RouletteOptions RouletteOptions::FromGameBlock(uint8_t* block, bool online) {
  if (online) {
    block[0] = 0;
    block[1] = 1;
    block[2] = 1;
  }
  RouletteOptions o;
  o.croupierVoice = block[0] != 0;
  o.showBetAmounts = block[1] != 0;
  o.continueButton = block[2] != 0;
  return o;
}

const char* StateName(int32_t state) { return state >= 0 && state < kStateCount ? kStateNames[state] : "?"; }

RouletteTable::RouletteTable() : seats_{RouletteSeat(0), RouletteSeat(1), RouletteSeat(2), RouletteSeat(3)} {}

RouletteSeat* RouletteTable::Seat(int32_t seat) { return IsValidSeat(seat) ? &seats_[seat] : nullptr; }
const RouletteSeat* RouletteTable::Seat(int32_t seat) const { return IsValidSeat(seat) ? &seats_[seat] : nullptr; }

// A refused number leaves the current seat unchanged. ResumeTurn needs -1 to be storable: at seat
// 0 it stores -1, and the next AdvanceSeat lands on 0 again.
void RouletteTable::SetCurrentSeat(int32_t seat) {
  if (seat >= -1 && seat <= kSeatEndOfPass) currentSeat_ = seat;
}

bool RouletteTable::SetWinningNumber(int32_t pocket) {
  if (!IsValidPocket(pocket)) return false;
  winningPocket_ = pocket;
  return true;
}

void RouletteTable::ResetRound() {
  currentSeat_ = -1;
  phase_ = kPhaseBetting;
}

RouletteSeat* RouletteTable::CurrentPlayer() { return Seat(currentSeat_); }

bool RouletteTable::CanPlay(int32_t seat) const {
  const RouletteSeat* player = Seat(seat);
  if (player == nullptr || !player->IsPresent()) return false;
  // With a minimum of 5, a bank of 3 dollars bars the seat only while it has nothing on the table.
  // Later phases ignore the bank, because a player who staked everything must still be settled.
  if (phase_ == kPhaseBetting && !player->CanCoverMinimum(limits_.minimum) && !bets_.HasBetsOnTable(seat)) {
    return false;
  }
  // Nobody takes part in these two phases, so AdvanceTurn reports the four seats as skips until it
  // reaches the end of the pass.
  return phase_ != kPhaseNoMoreBets && phase_ != kPhaseSweepLosers;
}

bool RouletteTable::AnyoneCanBet() {
  if (phase_ != kPhaseBetting) return true;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const RouletteSeat& player = seats_[s];
    if (!player.IsPresent()) {
      RemoveBetsOf(s);
      continue;
    }
    // A broke human who has not asked to be skipped counts here, which lets AdvanceTurn go on to
    // that seat and report kOutOfMoney instead of idling.
    if (player.CanCoverMinimum(limits_.minimum) || bets_.HasBetsOnTable(s) || (player.IsHuman() && !player.skip)) {
      return true;
    }
  }
  return false;
}

bool RouletteTable::AdvanceSeat() {
  ++currentSeat_;
  if (currentSeat_ > kSeatEndOfPass) currentSeat_ = 0;
  return currentSeat_ == kSeatEndOfPass || CanPlay(currentSeat_);
}

void RouletteTable::NextActiveSeat(bool reset) {
  if (reset) currentSeat_ = -1;
  // Seat 4 stops the loop even when nobody can play, so it cannot run forever. A start at 4 steps
  // to 5 and wraps to 0, which begins a new pass.
  do {
    ++currentSeat_;
    if (currentSeat_ > kSeatEndOfPass) currentSeat_ = 0;
  } while (currentSeat_ != kSeatEndOfPass && !CanPlay(currentSeat_));
}

// The seat moves first, then the phase changes if the pass has ended, and nextState is chosen last
// from the new phase. The step that ends betting therefore already answers with kStateNoMoreBets.
TurnStep RouletteTable::AdvanceTurn() {
  TurnStep step;
  if (!AnyoneCanBet()) {
    // Going back before seat 0 makes the next try start a fresh pass.
    currentSeat_ = -1;
    step.kind = TurnStep::kIdle;
    step.phase = phase_;
    return step;
  }
  if (!AdvanceSeat()) {
    step.seat = currentSeat_;
    step.phase = phase_;
    // AdvanceSeat gives the same false for a seat that sits out and for one that is broke; this
    // separates them.
    step.kind = IsOutOfMoney(currentSeat_) ? TurnStep::kOutOfMoney : TurnStep::kSkipSeat;
    return step;
  }
  step.kind = TurnStep::kTurn;
  if (currentSeat_ == kSeatEndOfPass) {
    step.passEnded = true;
    switch (phase_) {
      case kPhaseBetting:
        bettingOpen_ = false;
        phase_ = kPhaseNoMoreBets;
        break;
      case kPhaseNoMoreBets:
        // The spin belongs to no seat, so this step reports seat -1.
        currentSeat_ = -1;
        phase_ = kPhaseSpin;
        break;
      case kPhaseSpin:
        phase_ = kPhaseCheckBets;
        // The check begins within this same step, so the seat must already be the first one
        // present. With seat 0 open and seat 1 taken, the step carries seat 1 together with
        // passEnded.
        NextActiveSeat(true);
        break;
      case kPhaseCheckBets: phase_ = kPhaseSweepLosers; break;
      case kPhaseSweepLosers: phase_ = kPhaseSweepWinners; break;
      case kPhaseSweepWinners: phase_ = kPhaseNewGame; break;
      default: break;
    }
  }
  step.seat = currentSeat_;
  step.phase = phase_;
  step.activeSeat = IsValidSeat(currentSeat_) ? currentSeat_ : -1;
  switch (phase_) {
    case kPhaseBetting:
      // A computer's turn leaves bettingOpen_ as it was; CanBetNow also asks for a human at the
      // current seat, so the flag alone does not permit a bet.
      if (const RouletteSeat* player = Seat(currentSeat_); player != nullptr && player->IsHuman()) {
        bettingOpen_ = true;
      } else {
        step.wait = kComputerTurnDelay;
      }
      step.nextState = kStatePlaceBets;
      break;
    case kPhaseNoMoreBets: step.nextState = kStateNoMoreBets; break;
    case kPhaseSpin: step.nextState = kStateSpinWheel; break;
    case kPhaseCheckBets: step.nextState = kStateCheckBets; break;
    case kPhaseSweepLosers: step.nextState = kStateSweepBets; break;
    case kPhaseNewGame: step.nextState = kStateNewGame; break;
    case kPhaseSweepWinners: step.nextState = kStateSweepWinningBets; break;
    default: break;
  }
  return step;
}

bool RouletteTable::IsOutOfMoney(int32_t seat) const {
  const RouletteSeat* player = Seat(seat);
  // An open seat has no money to run out of; calling it broke would leave the
  // round waiting for a dialog or a replacement that never comes.
  if (player == nullptr || !player->IsPresent()) return false;
  if (tournament_.running || phase_ != kPhaseBetting) return false;
  if (player->CanCoverMinimum(limits_.minimum) || bets_.HasBetsOnTable(seat)) return false;
  if (player->IsHuman() && player->skip) return false;
  // Type and name together identify a person. Someone playing seats 0 and 2 with chips down at
  // seat 2 is not broke at seat 0, since that stake may still pay.
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (s == seat) continue;
    const RouletteSeat& other = seats_[s];
    if (other.characterType == player->characterType && other.name == player->name &&
        MoneyToCents(bets_.AmountOnTable(s)) != 0) {
      return false;
    }
  }
  return true;
}

int32_t RouletteTable::CountActivePlayers() const {
  int32_t n = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) n += CanPlay(s);
  return n;
}

namespace {

/// The present seat with the smallest (or, with `highest`, largest) value,
/// first seat on ties; -1 when nobody is present.
template <typename Value>
int32_t PickSeat(const RouletteSeat (&seats)[kSeatCount], bool highest, Value value) {
  int32_t best = -1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (!seats[s].IsPresent()) continue;
    // The strict comparisons keep the earlier seat on a tie: with banks of 500, 300 and 300 the
    // lowest is seat 1.
    if (best < 0 || (highest ? value(seats[s]) > value(seats[best]) : value(seats[s]) < value(seats[best]))) best = s;
  }
  return best;
}

// Cents are left out, so 100.25 and 100.75 count as a tie.
int32_t BankDollars(const RouletteSeat& s) { return s.BankMoney().dollars; }
int32_t NetDollars(const RouletteSeat& s) { return s.stats.lastNet.dollars; }

}  // namespace

int32_t RouletteTable::SeatWithLowestBank() const { return PickSeat(seats_, false, BankDollars); }
int32_t RouletteTable::SeatWithHighestBank() const { return PickSeat(seats_, true, BankDollars); }
int32_t RouletteTable::SeatWithLowestNet() const { return PickSeat(seats_, false, NetDollars); }
int32_t RouletteTable::SeatWithHighestNet() const { return PickSeat(seats_, true, NetDollars); }

PlaceOutcome RouletteTable::PlaceBet(int32_t seat, int32_t spot, bool add, Money amount, bool online) {
  RouletteSeat* player = Seat(seat);
  if (player == nullptr || !IsValidSpot(spot)) return {PlaceRefusal::kInvalid, 0};
  PlaceRequest request;
  request.seat = seat;
  request.spot = spot;
  request.add = add;
  request.amount = amount;
  request.check = true;
  request.online = online;
  return bets_.PlaceBet(request, limits_, player->stats, player->Bank());
}

int32_t RouletteTable::LastHumanSeat() const {
  for (int32_t s = kSeatCount - 1; s >= 0; --s) {
    if (seats_[s].IsHuman()) return s;
  }
  return -1;
}

// With humans at seats 0 and 2, seat 0 reads "Done" and seat 2 reads "Spin".
const char* RouletteTable::BettingButtonLabel(int32_t seat) const {
  return seat == LastHumanSeat() ? "Spin" : "Done";
}

bool RouletteTable::CanBetNow(bool online) const {
  if (online) return true;
  const RouletteSeat* player = Seat(currentSeat_);
  return player != nullptr && player->IsHuman() && bettingOpen_;
}

void RouletteTable::RememberBets(int32_t seat) {
  RouletteSeat* player = Seat(seat);
  if (player == nullptr) return;
  for (int32_t s = 0; s < kSpotCount; ++s) {
    // Spots without a stake are written as 0, replacing what was remembered before, so this has to
    // run while the chips are still down. Only whole dollars are kept.
    player->lastAmounts[s] = MoneyToCents(bets_.SeatTotal(seat, s)) > 0 ? bets_.Bet(seat, s)->amount.dollars : 0;
  }
}

int32_t RouletteTable::PlaceLastBets(int32_t seat, PlaceRefusal* refusals) {
  RouletteSeat* player = Seat(seat);
  if (player == nullptr) return 0;
  int32_t placed = 0;
  for (int32_t s = 0; s < kSpotCount; ++s) {
    // A spot that is not tried also reads kNone, so the count returned is what tells how many bets
    // were placed.
    if (refusals != nullptr) refusals[s] = PlaceRefusal::kNone;
    const int32_t amount = player->lastAmounts[s];
    // CanBetNow speaks for the current seat, so the seat has to be compared with it as well.
    if (amount == 0 || seat != currentSeat_ || !CanBetNow()) continue;
    const PlaceOutcome outcome = PlaceBet(seat, s, true, MakeMoney(amount, 0));
    if (refusals != nullptr) refusals[s] = outcome.refusal;
    placed += outcome.refusal == PlaceRefusal::kNone;
  }
  return placed;
}

void RouletteTable::SettleBeforeLeaving() {
  const bool betweenRounds = phase_ == kPhaseBetting;
  for (int32_t s = 0; s < kSeatCount; ++s) TakeDownBetsOf(s, betweenRounds);
}

void RouletteTable::TakeDownBetsOf(int32_t seat, bool refund) {
  if (RouletteSeat* player = Seat(seat)) bets_.TakeDownBetsOf(seat, refund, player->Bank());
}

bool RouletteTable::IsLowOnMoney(int32_t seat) const {
  const RouletteSeat* player = Seat(seat);
  if (player == nullptr) return false;
  const int64_t m = limits_.minimum;
  const int64_t onTable = bets_.AmountOnTable(seat).dollars;
  int64_t threshold;
  if (!tournament_.running) {
    // A minimum of 5 gives 50, which the floor lifts to 500; a minimum of 100 gives 1000.
    threshold = std::max<int64_t>(kLowMoneyMinimums * m, kLowMoneyFloor);
  } else {
    // One minimum bet for each round left: at a minimum of 50 with 10 rounds and the counter at 3
    // this is 350, while at 6 it is 200 and the floor makes it 250.
    threshold = m * (tournament_.rounds - tournament_.roundCounter);
    if (threshold <= kTournamentLowMoneyFloor) threshold = kTournamentLowMoneyFloor;
  }
  return player->BankMoney().dollars + onTable < threshold;
}

bool RouletteTable::IsTrailing(int32_t seat) const {
  if (!tournament_.running || tournament_.roundCounter <= 1 || seat != SeatWithLowestBank()) return false;
  const int64_t highest = seats_[SeatWithHighestBank()].BankMoney().dollars;
  // With a bankroll of 1000 the margin is 400, so against a best bank of 1600 the lowest seat
  // trails below 1200.
  return seats_[seat].BankMoney().dollars < highest - int64_t{tournament_.bankroll} * kTrailingPercent / 100;
}

bool RouletteTable::IsLeading(int32_t seat) const {
  if (!tournament_.running || tournament_.roundCounter <= 1 || seat != SeatWithHighestBank()) return false;
  int32_t banks[kSeatCount];
  for (int32_t s = 0; s < kSeatCount; ++s) banks[s] = seats_[s].BankMoney().dollars;
  std::sort(banks, banks + kSeatCount, [](int32_t a, int32_t b) { return a > b; });
  // The seat itself holds the top bank, so banks[1] is the runner-up. With a bankroll of 1000 and
  // a runner-up at 1500, it leads above 1700.
  return seats_[seat].BankMoney().dollars > int64_t{banks[1]} + int64_t{tournament_.bankroll} * kLeadingPercent / 100;
}

bool RouletteTable::IsInFinalRounds(int32_t seat) const {
  return Seat(seat) != nullptr && tournament_.running && tournament_.rounds <= tournament_.roundCounter;
}

int32_t RouletteTable::StartSpin() {
  wheelStart_ = DrawWheelStart();
  spin_.Start(wheelStart_);
  return wheelStart_;
}

int32_t RouletteTable::FinishSpin() {
  // This uses the start that StartSpin stored, so each call needs its own StartSpin before it.
  SetWinningNumber(PocketForWheelStart(wheelStart_));
  history_.Push(winningPocket_);
  currentSeat_ = kSeatCount - 1;
  return winningPocket_;
}

Money RouletteTable::CheckBets(int32_t seat) {
  RouletteSeat* player = Seat(seat);
  if (player == nullptr) return Money{};
  // Zeroed before the loop so that the returned net covers this check alone.
  player->stats.lastNet = Money{};
  for (int32_t s = kSpotCount - 1; s >= 0; --s) {
    if (MoneyToCents(bets_.SeatTotal(seat, s)) <= 0) continue;
    if (bets_.SettleForNumber(seat, s, winningPocket_, player->stats, player->Bank()) == kResultWin) {
      bets_.ShowMarker(s);
    } else {
      bets_.MarkSwept(seat, s);
    }
  }
  return player->stats.lastNet;
}

NetPlaque RouletteTable::EndCheck(int32_t seat) {
  NetPlaque plaque;
  RouletteSeat* player = Seat(seat);
  if (player == nullptr) return plaque;
  const Money net = player->stats.lastNet;
  // Wins and losses that cancel out give a net of zero, but the chip counts show that the seat did
  // bet, so it still gets a "Net:" plaque. The counts need the settled bets, so this must run
  // before the sweeps.
  if (net.dollars == 0 && bets_.CountWinningChips(seat) == 0 && bets_.CountLosingChips(seat) == 0) return plaque;
  char amount[32] = "$";
  AppendMoneyText(amount, &net, false, true);
  plaque.shown = true;
  plaque.line2 = amount;
  plaque.line1 = net.dollars == 0 ? "Net:" : (net.dollars > 0 ? "Just Won:" : "Just Lost:");
  // Breaking even ends the streak just as a loss does. The streak stops at INT16_MAX instead of
  // wrapping to a negative number.
  if (net.dollars < 1) {
    player->winStreak = 0;
  } else if (player->winStreak < INT16_MAX) {
    ++player->winStreak;
  }
  return plaque;
}

void RouletteTable::SweepLosingBets() {
  for (int32_t s = 0; s < kSpotCount; ++s) bets_.ClearSpot(s);
}

void RouletteTable::SweepWinningBets() {
  for (int32_t s = 0; s < kSpotCount; ++s) bets_.HideMarker(s);
}

// Needs SweepWinningBets first, since a spot that still shows its marker is spared from clearing.
// AdvanceTurn has no step out of kPhaseNewGame, so the caller must use ResetRound or SetPhase to
// open betting again.
void RouletteTable::EndSweepWinningBets() {
  for (int32_t s = 0; s < kSpotCount; ++s) bets_.ClearSpot(s);
  phase_ = kPhaseNewGame;
}

}  // namespace roulette
