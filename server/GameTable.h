#pragma once
// The base of the four-seat card and dice tables (blackjack, craps, roulette,
// pai gow). It keeps the table state record a game's clients mirror, the seat
// records in it (the server writes the name, the seat number, the bank and a
// capped version: nothing of a client's own record is taken but its character
// and its version), the phase and the pacing of the steps, the decision timer
// with its default answer and the standing up after three misses, the copy of
// the state made for each recipient (cards that recipient may not see are
// replaced by the hidden code), the character and partial-bank messages every
// table reads alike, and the settlement of a round through the bank store as
// one transaction, the house taking the opposite.
//
// A game derives from it and fills in the hooks: what a recipient may see,
// the default of a missed decision, its own play messages and its rounds.
// A refused play message moves nothing and is counted out of turn.

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "net/proto/Records.h"
#include "server/Table.h"

namespace tabled {

/// What a card a recipient may not see travels as: the client shows a card back.
inline constexpr uint8_t kHiddenCard = net::kHiddenCard;

class GameTable : public Table {
 public:
  /// Where the game's seat record keeps its partial-bank flag.
  GameTable(Server& server, net::GameKind game, int stake, int64_t id, size_t partialBankOffset);

 protected:
  // ---- the table state ------------------------------------------------------
  std::vector<uint8_t>& State() { return state_; }
  const std::vector<uint8_t>& State() const { return state_; }
  uint8_t* SeatRecord(int seat) { return state_.data() + seatsAt_ + size_t(seat) * seatSize_; }
  const uint8_t* SeatRecord(int seat) const { return state_.data() + seatsAt_ + size_t(seat) * seatSize_; }
  net::SeatHeader& Head(int seat) { return *reinterpret_cast<net::SeatHeader*>(SeatRecord(seat)); }
  const net::SeatHeader& Head(int seat) const { return *reinterpret_cast<const net::SeatHeader*>(SeatRecord(seat)); }
  int8_t Phase() const { return static_cast<int8_t>(state_[5]); }
  void SetPhase(int8_t phase) { state_[5] = static_cast<uint8_t>(phase); }
  int Seats() const { return seatCount_; }
  /// The seat holds a player who has told the table who sits there.
  bool Seated(int seat) const;
  /// A seat's money at the table in cents (the stored bank, or the part of it
  /// the player brought), and the minimum and maximum bet in dollars.
  int64_t MoneyCents(int seat) const { return money_[seat]; }
  int32_t MinBet() const;
  int32_t MaxBet() const;
  /// Writes the seat's bank into its record: `cents` in whole dollars (the game
  /// writes any cents field of its own in OnBankWritten).
  void WriteBank(int seat, int64_t cents);

  // ---- sending ----------------------------------------------------------------
  /// The state as `recipient` may see it: `subCode` in the first four bytes,
  /// the update marker on `markedSeat` alone (-1 none), hidden cards masked.
  std::vector<uint8_t> CopyFor(int recipient, int32_t subCode, int markedSeat) const;
  /// Sends each player at the table its own copy, as a table state ('P') or
  /// as the payload of a play message ('Q').
  void SendStateEach(uint8_t type, int32_t subCode, int markedSeat);
  /// Sends each player at the table its copy of one seat record ('R').
  void SendSeatEach(int seat, int except = -1);
  /// A play message to every player at the table (the game's layout, PlayBytes).
  void SendPlayAll(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2 = 0);
  /// The game's play message with the sub-code, the two values and one flag
  /// byte per seat; the four-seat tables' 16 bytes unless the game has its own.
  virtual std::vector<uint8_t> PlayBytes(int32_t subCode, int32_t value, uint32_t seatFlags, int32_t value2) const;

  // ---- pacing and decisions ---------------------------------------------------
  /// Runs `step` after `steps` times the presentation time (--pace), at once
  /// (posted) at pace 0. One step waits at a time; a new one replaces it.
  void Later(double steps, std::function<void()> step);
  /// Asks the flagged seats for a decision; the timer starts. On a timeout each
  /// unanswered seat gets the game's default (DefaultDecision) and a miss; the
  /// third miss in a row stands the player up.
  void AskDecisions(uint32_t seatFlags);
  /// The players' programs take about `ms` more to show what was just sent
  /// (cards flying to the hands): a decision asked before they are done gets
  /// that time on top of its own. Nothing at pace 0 (computer players).
  void AllowShowing(int ms);
  /// Takes a seat's answer: false (nothing changes) when the seat was not asked
  /// or has answered. Resets its misses.
  bool TakeAnswer(int seat);
  bool Asked(int seat) const { return asked_ & (1u << seat); }
  bool Answered(int seat) const { return answered_ & (1u << seat); }
  bool AllAnswered() const { return (asked_ & ~answered_) == 0; }
  void StopDecisions();

  // ---- money --------------------------------------------------------------------
  /// Settles a round: (seat, cents won, negative lost) for each seat that won
  /// or lost, a seat whose player left with its stake in play among them
  /// (its account's entry like any other); one store transaction, the house
  /// the opposite. Once the store has answered, every seat kept for a player
  /// who left is free again. `done` runs on the
  /// table's strand after the commit (false: the round was refused and no
  /// money moved); the seats' money and records are updated and each player is
  /// told its committed bank first.
  void Settle(int32_t round, const std::vector<std::pair<int, int64_t>>& results, std::function<void(bool)> done);

  // ---- the game's hooks ------------------------------------------------------
  /// Masks in `state` (a copy of the whole state) what `recipient` may not see.
  virtual void MaskFor(int /*recipient*/, uint8_t* /*state*/) const {}
  /// A seat missed a decision: the game answers for it (its default).
  virtual void DefaultDecision(int seat) = 0;
  /// A play message other than the character and partial-bank ones.
  virtual void OnGamePlay(int player, const net::PlayMessage& play, const std::vector<uint8_t>& bytes) = 0;
  /// A seat record was taken and sent: the game may start a round.
  virtual void OnSeated(int /*player*/) {}
  /// The seat is emptying (its record is cleared after this).
  virtual void OnSeatLeaving(int /*player*/) {}
  /// The seat's stake is in play in the round under way (asked before
  /// OnSeatLeaving): a player leaving now does not take it back; the game plays
  /// the round on for it with the default of each decision and settles it.
  virtual bool StakeInPlay(int /*seat*/) const { return false; }
  /// The seat's player left with its stake in play this round.
  bool LeftInPlay(int seat) const { return left_[seat].inPlay; }
  /// The seat's money is about to change outside a settlement (a partial bank):
  /// false refuses it (money at stake).
  virtual bool CanChangeMoney(int /*seat*/) const { return true; }
  /// The game's own part of writing a bank (a cents field).
  virtual void OnBankWritten(int /*seat*/, int64_t /*cents*/) {}
  /// Clears the game's fields of a seat's record (the seat emptied).
  virtual void ClearSeatFields(int /*seat*/) {}

  // Table's hooks, taken here.
  void OnSeatRecord(int player, const std::vector<uint8_t>& record) override;
  void OnPlay(int player, const std::vector<uint8_t>& play) override;
  void OnLeaving(int player) override;
  void OnBankChanged(int player) override;
  bool KeepsSeat(int player) const override { return player < seatCount_ && left_[player].inPlay; }

 private:
  void DecisionTimeout(uint64_t generation);
  /// The partial banks asked for while money was at stake, for each seat whose
  /// money may change now.
  void TakeWaitingPartialBanks();
  /// The store answered a settlement: the seats kept for players who left are free.
  void ReleaseLeft();

  /// A player who left with a stake in play: whose it is.
  struct Left {
    bool inPlay = false;
    int64_t account = 0;
  };

  const int seatCount_;
  const size_t seatSize_;
  const size_t seatsAt_;
  const size_t bankOffset_;
  const size_t partialOffset_;
  std::vector<uint8_t> state_;
  int64_t money_[net::kMaxPlayers] = {};
  bool partial_[net::kMaxPlayers] = {};
  /// A partial bank (dollars) waiting for the seat's money to be free, or -1.
  int32_t pendingPartial_[net::kMaxPlayers];
  Left left_[net::kMaxPlayers] = {};
  uint32_t asked_ = 0;
  uint32_t answered_ = 0;
  uint64_t decisionGeneration_ = 0;
  uint64_t paceGeneration_ = 0;
  std::chrono::steady_clock::time_point showingUntil_{};
  asio::steady_timer paceTimer_;
};

}  // namespace tabled
