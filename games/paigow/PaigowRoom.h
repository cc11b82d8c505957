#pragma once
// Room 3, the pai gow poker table: the casino room bound to the pai gow
// controller, whose script runs the rounds. Everything the casino asks of the
// current room at the pai gow table is answered here, mostly by the controller.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "casino/room/TableQuestions.h"

class Paigow;

class PaigowRoom : public CasinoRoom, public HumanBankerTable {
 public:
  PaigowRoom();
  /// Deletes the controller (its places, cards and dialog) while the room is
  /// still whole.
  ~PaigowRoom() override;

  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  int32_t CanLeaveNow() override;
  void ResetTable() override;
  void ApplyGameOptions() override;
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerAt(int32_t seat) override;
  void ResumeTurn() override;
  int32_t CanChangePlayer(const char* name) override;
  void ClearAllBets() override;
  int32_t GetMinimumBet() override;
  int32_t CanSeatBetNow(int32_t seat) override;
  void OnBetPlaced() override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t AreBetTagsShown() override;
  int32_t UsesPerspectiveCards();
  void RestartRound() override;
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
  void SettleBeforeLeaving() override;
  void ShowHint(int32_t ignored) override;
  using CasinoRoom::ShowHint;
  void RefreshAllChips() override;
  bool IsHumanBanker() override;
  int32_t GetLeaderBank() override;
  int32_t GetRoundsPlayed() override;
  void StartTournament() override;
  void ResetTournament() override;

  Paigow* GetPaigow() const { return paigow_.get(); }

 private:
  std::unique_ptr<Paigow> paigow_;
};

/// The pai gow room, null when none exists.
PaigowRoom* ThePaigowRoom();
/// Builds room 3 for the room table.
qorRoom* BuildPaigowRoom();
