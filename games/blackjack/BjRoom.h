#pragma once
// Room 0, the blackjack table: the casino room bound to the blackjack
// controller, whose script runs the rounds. Everything the casino asks of the
// current room at the blackjack table is answered here, mostly by the controller.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"

class Bj;

class BjRoom : public CasinoRoom {
 public:
  BjRoom();
  /// Deletes the controller (and with it the table's figures and dialogs)
  /// while the room is still whole.
  ~BjRoom() override;

  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  int32_t CanLeaveNow() override;
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerAt(int32_t seat) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t GetMinimumBet() override;
  void OnBetPlaced() override;
  int32_t AreBetTagsShown() override;
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
  void ResetTable() override;
  void ApplyGameOptions() override;
  int32_t UsesPerspectiveCards();
  void ShowHint(int32_t ignored) override;
  using CasinoRoom::ShowHint;
  /// Hit, Stand, Double Down, Split and Surrender of the menu bar.
  bool DoGameAction(int32_t command) override;
  /// After the set-up: every seat played, the tournament bankrolls, the
  /// options dialog's Players tab; its closing starts round 1.
  void StartTournament() override;
  void ResetTournament() override;
  int32_t GetLeaderBank() override;
  int32_t GetLeadMargin() override;
  int32_t GetRoundsPlayed() override;
  void SettleBeforeLeaving() override;
  void ResumeTurn() override;
  void ClearAllBets() override;
  void RestartRound() override;
  void RefreshAllChips() override;

  Bj* GetBj() const { return bj_.get(); }

 private:
  std::unique_ptr<Bj> bj_;
};

/// The blackjack room, null when none exists.
BjRoom* TheBjRoom();
/// Builds room 0 for the room table.
qorRoom* BuildBlackjackRoom();
