#pragma once
// Room 1, the craps table: the casino room bound to the craps controller, whose
// script runs the rolls. Everything the casino asks of the current room at the
// craps table is answered here, mostly by the controller.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "casino/room/TableQuestions.h"

class Craps;

class CrapsRoom : public CasinoRoom, public OddsBetTable {
 public:
  CrapsRoom();
  /// Deletes the controller (and with it the table's figures and dialogs)
  /// while the room is still whole.
  ~CrapsRoom() override;

  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  /// Online every frame also updates the seats' "done" tags.
  void Step() override;
  int32_t CanLeaveNow() override;
  void ApplyGameOptions() override;
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerAt(int32_t seat) override;
  void ResumeTurn() override;
  int32_t CanChangePlayer(const char* name) override;
  void ClearAllBets() override;
  int32_t GetMaxOddsBet() override;
  void HideBetTagsExcept(CasinoBet* keep) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t AreBetTagsShown() override;
  void SeatVacated(Gambler* gambler) override;
  void RestartRound() override;
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
  void SettleBeforeLeaving() override;
  void HighlightPlayerBets(SeatedCharacter* character) override;
  void ShowHint(int32_t ignored) override;
  void RefreshAllChips() override;
  int32_t IsBetHidden(int32_t seat) override;
  void StartTournament() override;
  void ResetTournament() override;
  /// "Roll": the shooter's hand throws.
  bool DoGameAction(int32_t command) override;

  Craps* GetCraps() const { return craps_.get(); }

 private:
  std::unique_ptr<Craps> craps_;
};

/// The craps room, null when none exists.
CrapsRoom* TheCrapsRoom();
/// Builds room 1 for the room table.
qorRoom* BuildCrapsRoom();
