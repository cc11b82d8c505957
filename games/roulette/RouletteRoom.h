#pragma once
// Room 5, the roulette table: the casino room bound to the roulette controller,
// whose script runs the rounds. Everything the casino asks of the current room
// at the roulette table is answered here, mostly by the controller.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"

class Roulette;

class RouletteRoom : public CasinoRoom {
 public:
  RouletteRoom();
  /// Deletes the controller (its figures, chips and dialogs) while the room is
  /// still whole.
  ~RouletteRoom() override;

  void Init() override;
  int32_t HandleEvent(qorEvent* event) override;
  /// Online also the seats' done badges, every frame.
  void Step() override;
  int32_t CanLeaveNow() override;
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerAt(int32_t seat) override;
  void ResumeTurn() override;
  int32_t CanChangePlayer(const char* name) override;
  void ClearAllBets() override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  int32_t AreBetTagsShown() override;
  /// A spot's tag belongs to the whole spot, so every roulette tag hides.
  void HideBetTagsExcept(CasinoBet* keep) override;
  void RestartRound() override;
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
  void SettleBeforeLeaving() override;
  void HighlightPlayerBets(SeatedCharacter* character) override;
  void RefreshAllChips() override;
  void ApplyGameOptions() override;
  /// "Place Last Bets  Space" of the game menu.
  bool DoGameAction(int32_t command) override;
  void StartTournament() override;
  void ResetTournament() override;

  Roulette* GetRoulette() const { return roulette_.get(); }

 private:
  std::unique_ptr<Roulette> roulette_;
};

/// The roulette room, null when none exists.
RouletteRoom* TheRouletteRoom();
/// Builds room 5 for the room table.
qorRoom* BuildRouletteRoom();
