#pragma once
// Room 8, the race track: one person bets on five horses, watches the race
// called by the announcer and is paid at the results board. The casino's
// questions to the current room are answered here, mostly by the controller.

#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"

class qorSound;

namespace horse {
class HorseGame;
}

class HorseRoom : public CasinoRoom {
 public:
  HorseRoom();
  ~HorseRoom() override;

  void Init() override;
  /// Leaving is free only while the betting screen is up.
  int32_t CanLeaveNow() override;
  void ResetTable() override;
  void ApplyGameOptions() override {}
  Gambler* GetCurrentGambler() override;
  Gambler* GetGamblerAt(int32_t seat) override;
  void ResumeTurn() override;
  int32_t CanChangePlayer(const char*) override { return 1; }
  int32_t GetMinimumBet() override;
  void OnBetPlaced() override {}
  /// Nothing lies on a table here: the bets are charged when the ticket is
  /// taken. The amount is set (to zero), whatever the caller left in it.
  void GetAmountOnTable(int32_t seat, Money* out) override;
  void RestartRound() override { ResumeTurn(); }
  int32_t IsOutOfMoney(Gambler* gambler = nullptr) override;
  /// Bets charged for a race that is left are not returned.
  void SettleBeforeLeaving() override {}
  int32_t GetTableSeatCount() override { return 1; }

  horse::HorseGame* Game() const { return game_.get(); }
  /// The race's running loop and the announcer's two channels (forced).
  qorSound* RaceLoop() const { return raceLoop_.get(); }
  qorSound* Voice(int32_t which) const { return voices_[which].get(); }

 private:
  std::unique_ptr<horse::HorseGame> game_;
  std::unique_ptr<qorSound> raceLoop_;
  std::unique_ptr<qorSound> voices_[2];
};

/// The horse racing room, null when none exists.
HorseRoom* TheHorseRoom();
/// Builds room 8 for the room table.
qorRoom* BuildHorseRoom();
