#pragma once
// Who shoots and who bets: the offers of the dice round the seats, the betting
// and settling order, the shooter's rolls and streak, the decision of each roll
// (a new point, a natural, craps, the point made, the seven-out) and the
// tournament's turns and standings. The room script asks it what comes next;
// the dialogs and speeches around those answers are the room's.

#include <cstdint>

#include "games/craps/rules/BetTable.h"

namespace craps {

/// What the last roll decided.
enum Decision : int32_t {
  kDecisionNone = 0,
  kDecisionPointMade = 1,
  kDecisionSevenOut = 2,
  kDecisionComeOutCraps = 3,
  kDecisionComeOutNatural = 4,
};

/// What one step of offering the dice came to.
enum class DiceOffer {
  kOffersReset,  // every present seat had been offered them: the offers start again
  kAskHuman,     // the current seat is a human to be asked "%s, would you like to roll the dice?"
  kAccepted,     // the current seat shoots; betting begins
  kPassed,       // the current seat did not take them; offer them on
};

/// A seat's flags for the current roll.
struct SeatTurn {
  bool doneBetting = false;
  bool checked = false;        // settled for this roll
  bool offeredDice = false;    // offered the dice in this cycle of offers
  bool diceDialogShown = false;
};

class RoundState {
 public:
  explicit RoundState(BetTable& table);

  BetTable& Table() { return table_; }
  const BetTable& Table() const { return table_; }
  SeatTurn& Turn(int32_t seat) { return turns_[seat]; }
  const SeatTurn& Turn(int32_t seat) const { return turns_[seat]; }

  /// A new table: the first offer of the dice goes to seat 2.
  void ResetForNewTable();
  /// The next seat in turn (betting, settling or being offered the dice); -1 none.
  int32_t NextPlayerSeat() const;
  /// Moves the table's current seat to NextPlayerSeat and returns it.
  int32_t AdvanceCurrentPlayer();
  int32_t FirstHumanSeat() const;
  bool AllPlayersDoneBetting() const;
  /// Present and either covering the minimum or with a bet on the table.
  bool IsActive(int32_t seat) const;
  int32_t CountActivePlayers() const;
  /// A computer other than the two wrong bettors (types 1 and 6); a human
  /// without Don't Pass, Don't Come, Don't Place or Lay bets.
  bool IsRightBettor(int32_t seat) const;
  /// No round in progress: nobody has finished betting and the point is off.
  bool CanLeaveNow() const { return !AllPlayersDoneBetting() && table_.GetPoint() == 0; }

  // --- the shooter ---------------------------------------------------------
  void SetShooter(int32_t seat);
  int32_t GetShooterSeat() const { return shooterSeat_; }
  bool IsSameShooter() const { return shooterSeat_ == previousShooterSeat_; }
  bool IsShooterAccepted() const { return shooterAccepted_; }
  /// A computer takes the dice when offered for the first time in the cycle
  /// and it bets with the shooter.
  bool ComputerAcceptsDice(int32_t seat) const;
  /// `seat` takes the dice: it shoots and the first human bets first.
  void AcceptDice(int32_t seat);
  /// One step of choosing the shooter: the dice go to the next seat not yet
  /// offered them. A human takes them at once with `automaticRoll` or when
  /// fewer than two players are active, otherwise he is asked (AnswerOffer).
  DiceOffer OfferDice(bool automaticRoll);
  /// The asked human's answer.
  DiceOffer AnswerOffer(int32_t seat, bool yes);
  /// Every seat may be offered the dice again.
  void ResetOffers();
  /// The shooter's seat left the table (a right-betting computer keeps it).
  void SeatVacated(int32_t seat);
  int32_t GetShooterRolls() const { return shooterRolls_; }
  int32_t GetShooterStreak() const { return shooterStreak_; }
  int32_t GetLastDecision() const { return lastDecision_; }

  // --- a roll --------------------------------------------------------------
  /// Betting starts: dice 0, every seat unchecked.
  void BeginBetting();
  /// The dice come out: the table gets them and the shooter's roll count grows.
  void Roll(int32_t die1, int32_t die2);
  /// After the settlement: the point, the streak and the shooter follow the
  /// roll's decision; every seat may bet again. Returns the decision.
  int32_t ConcludeRoll();
  /// The settlement of every present seat in seat order, the clearing of the
  /// decided stakes and the move of the Come bets: the rules of one roll from
  /// the dice to the next betting turn, for callers without animations.
  int32_t SettleRoll();

  // --- tournament ----------------------------------------------------------
  int32_t GetTournamentTurns() const { return tournamentTurns_; }
  void SetTournamentTurns(int32_t turns) { tournamentTurns_ = turns; }
  /// A shooter's hand ended a tournament turn: true when that was the last
  /// (past the rounds with one player alone in the lead; a tie plays on).
  bool EndTournamentTurn(int32_t rounds);
  int32_t RichestSeat() const;
  int32_t PoorestSeat() const;
  int32_t BiggestWinnerSeat() const;
  int32_t BiggestLoserSeat() const;
  bool IsTrailing(int32_t seat, int32_t bankroll) const;
  bool IsLeading(int32_t seat, int32_t bankroll) const;
  bool IsInFinalRounds(bool tournamentRunning, int32_t rounds) const {
    return tournamentRunning && tournamentTurns_ >= rounds;
  }
  /// The highest bank is 0 or nobody else has as much.
  bool HasSingleLeader() const;
  /// The seat with the highest bank above 0 (lowest on a tie); -1 when every bank is 0.
  int32_t DecideTournamentWinner() const;
  /// Bank plus stakes below what the player needs to keep playing.
  bool IsShortOfMoney(int32_t seat, bool tournamentRunning, int32_t rounds) const;

 private:
  int32_t SeatWhere(bool highest, bool byNet) const;

  BetTable& table_;
  SeatTurn turns_[kSeatCount];
  int32_t shooterSeat_ = -1;
  int32_t previousShooterSeat_ = -1;
  bool shooterAccepted_ = false;
  int32_t shooterRolls_ = 0;
  int32_t shooterStreak_ = 0;
  int32_t lastDecision_ = kDecisionNone;
  int32_t tournamentTurns_ = 0;
};

}  // namespace craps
