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
  Gambler* GetGamblerOf(SeatedCharacter* character) override;
  Gambler* GetGamblerAt(int32_t seat) override;
  Gambler* GetGamblerByName(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t GetMinimumBet() override;
  void OnBetPlaced() override;
  int32_t AreBetTagsShown() override;
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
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
