#pragma once
// A table's tournament: its rounds, starting bankroll (also the level the
// table limits follow), blackjack decks, whether its players were confirmed,
// its winner and whether it has been settled. While it runs the seats play
// its bankroll, not their own money: a person's real bank is set aside when
// the bank loads and no result of a round is booked to it.

#include <cstdint>

#include "casino/BankStore.h"
#include "casino/money/Money.h"

class Tournament : public BankStore {
 public:
  /// The seats a table can have.
  static constexpr int32_t kMaxSeats = 8;

  /// Running: the casino's game object says so in a game room; without the
  /// game object (tools, tests) the flag kept here.
  int32_t IsRunning() const;
  /// Starts or ends the tournament state: running, the bankroll is also the
  /// level; ended, only the bankroll is kept.
  void SetRunning(bool running, const Money& bankroll);
  /// The set-up dialog's choice (a bankroll that is none of the choices
  /// becomes the first); a new choice is not settled yet.
  void Configure(int32_t rounds, int32_t bankrollDollars, int32_t decks);

  int32_t GetRounds() const { return rounds_; }
  const Money& GetBankroll() const { return bankroll_; }
  /// The bankroll choice in dollars, 0 before the first.
  int32_t GetLevel() const { return level_; }
  int32_t GetDecks() const { return decks_; }
  void SetWinner(int32_t seat) { winnerSeat_ = seat >= 0 && seat < kMaxSeats ? seat : -1; }
  int32_t GetWinner() const { return winnerSeat_; }
  int32_t ArePlayersConfirmed() const { return playersConfirmed_; }
  void SetPlayersConfirmed() { playersConfirmed_ = 1; }
  /// True once, for the call that settles it.
  bool MarkFinished();
  /// The game left its table: the tournament no longer runs.
  void Leave() { runningFlag_ = 0; }

  // The bank store of the seats while it runs.
  Money Load(const BankOwner* owner, Money* savedBank) override;
  bool Keep(const BankOwner& owner, const Money& amount, bool noStatistics) override;
  bool OffersOnLoad() const override { return false; }

 private:
  int32_t rounds_ = 0;
  Money bankroll_{};
  int32_t level_ = 0;
  int32_t decks_ = 1;
  int32_t playersConfirmed_ = 0;
  int32_t winnerSeat_ = -1;
  bool finished_ = false;
  int32_t runningFlag_ = 0;
};
