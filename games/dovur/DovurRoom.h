#pragma once
// Room 11, "Dovur ode Rova": the casino room around the machine, its room
// script (set-up, idle, spin, settle, the bonus dial and the win animations)
// and the two sub-scripts that turn the reels and the combination wheel.

#include <cstdint>

#include "casino/room/MachineRoom.h"
#include "framework/qorScript.h"
#include "games/dovur/DovurResources.h"

class DovurCabinet;

class DovurRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetUp = 0, kIdle = 1, kSpin = 2, kSettle = 3, kBonus = 4, kShortWin = 5, kFullWin = 6,
                           kJackpot = 7, kJackpotClose = 8;
  void EnterState(int32_t state) override;
};

/// The ambient murmur of the bank hall plays at most once a minute while idle.
/// Leaving or quitting: a spin under way is settled first (it was decided when
/// it started), then the credits and the coins bet go to the bank.
class DovurRoom : public MachineRoom<DovurCabinet, DovurRoomScript> {
 public:
  DovurRoom();
  ~DovurRoom() override;
  ChipRow ChipRowPlace() const override {
    return {dovurres::kChipRowLeft, dovurres::kChipRowTop, dovurres::kChipRowSpacing};
  }

  /// Credits bought wake the machine's idle state.
  void BuyCredits(int32_t n) override;
  /// The game-action menu: Cash Out, Spin, Play Max, Bet One, Bet Max.
  bool DoGameAction(int32_t command) override;

  void PlayAlarmSound(int32_t sound, int32_t loops);
  void StopAlarmSound();
  void PlayStopSound(int32_t sound);
  /// The room script to `state`, woken at once.
  void GoTo(int32_t state);

 protected:
  int32_t BetOnMachine() const override;
};

class DovurSpinScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

class DialSpinScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t first_ = 0, second_ = 0, third_ = 0;
};

/// Room 11, null when none exists.
DovurRoom* TheDovurRoom();
/// Builds room 11 for the room table.
qorRoom* BuildDovurRoom();
