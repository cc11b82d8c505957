#pragma once
// The roulette table's rules: four seats, the bets on the 158 spots, the phase
// machine that walks the seats once per phase, the spin's result and history,
// the settlement of a seat's bets and the sweeps, and the tournament's counters.
// The room drives it state by state and draws what it decides; tests and the
// table simulator drive it directly.

#include <cstdint>
#include <string>

#include "games/roulette/rules/RouletteBets.h"
#include "games/roulette/rules/RouletteSeat.h"
#include "games/roulette/rules/RouletteWheel.h"

namespace roulette {

/// The phases of a round (who takes part in each: RouletteTable::CanPlay).
enum Phase : int32_t {
  kPhaseBetting = 0,
  kPhaseNoMoreBets = 1,
  kPhaseSpin = 2,
  kPhaseCheckBets = 3,
  kPhaseSweepLosers = 4,
  kPhaseNewGame = 5,
  kPhaseSweepWinners = 6,
};

/// The room script's states.
enum RouletteState : int32_t {
  kStateSetup = 0,
  kStateAdvanceTurn = 1,
  kStateBeginBetting = 2,
  kStatePlaceBets = 3,
  kStateNoMoreBets = 4,
  kStateSpinWheel = 5,
  kStateSweepWinningBets = 6,
  kStateCheckBets = 7,
  kStateSweepBets = 8,
  kStateEndSweepBets = 9,
  kStateEndSweepWinningBets = 10,
  kStateNewGame = 11,
  kStateNetLightDone = 12,
  kStateNetLightFreezeDone = 13,
  kStateNetPlaqueFlipsDone = 14,
  kStateNetChipsDone = 15,
  kStateAfterTournament = 16,
};
inline constexpr int32_t kStateCount = 17;
/// The state's traced name ("ROULETTE_SETUP" ...); "?" out of range.
const char* StateName(int32_t state);

/// Seat number of the end of a pass; -1 is before its first seat.
inline constexpr int32_t kSeatEndOfPass = kSeatCount;
/// Ticks a computer player waits before its betting turn.
inline constexpr int32_t kComputerTurnDelay = 60;

/// What one ADVANCE_TURN decided.
struct TurnStep {
  enum Kind : int32_t {
    kIdle,        // nobody can play: try again next tick
    kSkipSeat,    // the seat takes no part: on to the next one
    kOutOfMoney,  // the seat is broke: the out-of-money dialog, or a new computer
    kTurn,        // the phase's work for `seat` (or the end of a pass, seat 4)
  };
  Kind kind = kIdle;
  int32_t seat = -1;
  bool passEnded = false;
  int32_t phase = kPhaseBetting;  // in force after the step
  int32_t nextState = kStateAdvanceTurn;
  int32_t wait = 0;
  /// The seat whose turn it is now (0..3), or -1 at the end of a pass.
  int32_t activeSeat = -1;
};

/// A seat's result after the check of its bets: the lines of its net plaque.
struct NetPlaque {
  bool shown = false;  // a seat that did not bet gets none
  std::string line1;   // "Just Won:", "Just Lost:" or "Net:"
  std::string line2;   // "$25.00"
};

/// What the tournament's counters hold (the room keeps the tournament itself).
struct TournamentInfo {
  bool running = false;
  int32_t rounds = 10;
  int32_t bankroll = 0;
  int32_t roundCounter = 0;
  int32_t winner = -1;
};

/// The table's three options, bytes 0..2 of the player's roulette game block.
struct RouletteOptions {
  bool croupierVoice = true;
  bool showBetAmounts = true;
  bool continueButton = true;

  static constexpr int32_t kBytes = 3;
  /// Reads the bytes; online the options are fixed (no croupier voice, amounts
  /// shown, the review dialog on) and written so into the block first.
  static RouletteOptions FromGameBlock(uint8_t* block, bool online);
};

class RouletteTable {
 public:
  RouletteTable();

  // --- the table ---------------------------------------------------------
  void SetLimits(const TableLimits& limits) { limits_ = limits; }
  const TableLimits& Limits() const { return limits_; }
  /// The table maximum is the casino's cap: stakes grow freely.
  bool IsNoLimitTable() const { return limits_.maximum == kMoneyCap; }

  /// Seat 0..3; any other number gives null.
  RouletteSeat* Seat(int32_t seat);
  const RouletteSeat* Seat(int32_t seat) const;
  BetBook& Bets() { return bets_; }
  const BetBook& Bets() const { return bets_; }
  TournamentInfo& Tournament() { return tournament_; }
  const TournamentInfo& Tournament() const { return tournament_; }
  SpinHistory& History() { return history_; }
  const SpinHistory& History() const { return history_; }

  // --- round state ---------------------------------------------------------
  int32_t GetPhase() const { return phase_; }
  void SetPhase(int32_t phase) { phase_ = phase; }
  bool IsPhase(int32_t phase) const { return phase_ == phase; }
  int32_t GetCurrentSeat() const { return currentSeat_; }
  /// Stores -1..4; anything else is refused.
  void SetCurrentSeat(int32_t seat);
  bool BettingOpen() const { return bettingOpen_; }
  void SetBettingOpen(bool open) { bettingOpen_ = open; }
  int32_t WinningNumber() const { return winningPocket_; }
  /// Sets the winning pocket; a pocket out of range is refused.
  bool SetWinningNumber(int32_t pocket);

  /// Current seat -1 and phase 0: the start of the first round at the table.
  void ResetRound();
  /// The player at the current seat (0..3), else null.
  RouletteSeat* CurrentPlayer();

  /// The seat's player takes part in the current phase.
  bool CanPlay(int32_t seat) const;
  /// Outside betting always true. In betting, the bets of open seats are removed
  /// and the result says whether someone can cover the minimum, has chips down
  /// or is a human who did not ask to be skipped.
  bool AnyoneCanBet();
  /// Moves to the next seat (past 4 back to 0); true at the end of a pass, else
  /// whether the seat's player takes part.
  bool AdvanceSeat();
  /// Advances until the end of the pass or a seat that takes part; with reset
  /// the pass starts over.
  void NextActiveSeat(bool reset);
  /// One ADVANCE_TURN: the next seat and the phase's work for it.
  TurnStep AdvanceTurn();
  /// The turn at the seat is tried again (after a dialog or a replaced player).
  void ResumeTurn() { SetCurrentSeat(currentSeat_ - 1); }
  /// Broke in the betting phase, outside a tournament: cannot cover the minimum,
  /// nothing on the table, not skipped, and no other seat of the same person has
  /// money down. A seat out of range is never out of money.
  bool IsOutOfMoney(int32_t seat) const;
  int32_t CountActivePlayers() const;

  /// Over the present players, first seat on ties; -1 with nobody present.
  int32_t SeatWithLowestBank() const;
  int32_t SeatWithHighestBank() const;
  int32_t SeatWithLowestNet() const;
  int32_t SeatWithHighestNet() const;

  // --- bets ------------------------------------------------------------------
  /// A stake added or removed by the seat (the check is always on), with the
  /// placement rules and refusals of the table.
  PlaceOutcome PlaceBet(int32_t seat, int32_t spot, bool add, Money amount = Money{}, bool online = false);
  /// The last human in the turn order (-1 with none): the one whose betting
  /// dialog spins the wheel.
  int32_t LastHumanSeat() const;
  /// The betting dialog's button for the seat offline: "Spin" for the last
  /// human, "Done" for any other.
  const char* BettingButtonLabel(int32_t seat) const;
  /// Whether the player may put chips down now: online always (the server
  /// decides); offline only a human whose betting turn it is.
  bool CanBetNow(bool online = false) const;
  /// The seat's remembered bets := its stakes now.
  void RememberBets(int32_t seat);
  /// Places the remembered bets again in spot order while the seat may bet; a
  /// refused one does not stop the others. `refusals` (optional, 158 entries)
  /// receives the refusal of each spot tried.
  int32_t PlaceLastBets(int32_t seat, PlaceRefusal* refusals = nullptr);
  /// Clears the seat's stakes everywhere (no refund).
  void RemoveBetsOf(int32_t seat) { TakeDownBetsOf(seat, false); }
  /// Clears the seat's stakes, with `refund` paying them back to its bank.
  void TakeDownBetsOf(int32_t seat, bool refund);
  /// Leaving the table: between rounds the seat's stakes come back to its bank;
  /// during a round they are lost.
  void SettleBeforeLeaving();

  /// Bank plus chips on the table below the threshold of the table talk.
  bool IsLowOnMoney(int32_t seat) const;
  /// Tournament standing (all false in the first round).
  bool IsTrailing(int32_t seat) const;
  bool IsLeading(int32_t seat) const;
  bool IsInFinalRounds(int32_t seat) const;

  // --- the spin ----------------------------------------------------------------
  /// Draws the spin's start (and so its pocket) and starts the counters.
  int32_t StartSpin();
  int32_t WheelStart() const { return wheelStart_; }
  SpinCounters& Spin() { return spin_; }
  /// The spin's end: the winning pocket from the start, the history, and the
  /// current seat 3 so that the next turn ends the spin's pass. Returns the pocket.
  int32_t FinishSpin();

  // --- settlement ----------------------------------------------------------------
  /// Settles the seat's stakes, spots 157 down to 0, against the winning pocket:
  /// winners get the marker, losers are marked swept. Returns the seat's net.
  Money CheckBets(int32_t seat);
  /// The seat's plaque after its check; moves its win streak.
  NetPlaque EndCheck(int32_t seat);
  /// The croupier's rake: every spot without a marker is cleared.
  void SweepLosingBets();
  /// The markers come off; the winners' chips go to their owners.
  void SweepWinningBets();
  /// Everything is cleared; the round moves to its last phase.
  void EndSweepWinningBets();

 private:
  TableLimits limits_;
  RouletteSeat seats_[kSeatCount];
  BetBook bets_;
  SpinHistory history_;
  SpinCounters spin_;
  TournamentInfo tournament_;
  int32_t phase_ = kPhaseBetting;
  int32_t currentSeat_ = -1;
  bool bettingOpen_ = false;
  int32_t winningPocket_ = -1;
  int32_t wheelStart_ = 0;
};

}  // namespace roulette
