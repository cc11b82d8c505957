#pragma once
// Room 11, "Dovur ode Rova": the casino room around the machine, its room
// script (set-up, idle, spin, settle, the bonus dial and the win animations)
// and the two sub-scripts that turn the reels and the combination wheel.

#include <cstdint>
#include <memory>

#include "casino/room/OneGamblerRoom.h"
#include "framework/qorScript.h"

class BreakTheBank;
class qorSound;

class BankRoom : public OneGamblerRoom {
 public:
  BankRoom();
  ~BankRoom() override;

  void Init() override;
  void Step() override;
  int32_t CanLeaveNow() override;
  Gambler* GetCurrentGambler() override;
  void ResetMachineMeters(Gambler* gambler) override;
  int32_t CanChangePlayer(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  void BuyCredits(int32_t n) override;
  void RestartRound() override {}
  /// Leaving or quitting: a spin under way is settled first (it was decided
  /// when it started), then the credits and the coins bet go to the bank.
  void SettleBeforeLeaving() override;
  /// The game-action menu: Cash Out, Spin, Play Max, Bet One, Bet Max.
  bool DoGameAction(int32_t command) override;

  /// The ambient murmur of the bank hall, at most once a minute while idle.
  void PlayAmbientSound();
  void StepAmbientSound();
  void ResetAmbientTimer() { nextAmbientTick_ = 0; }
  void PlayAlarmSound(int32_t sound, int32_t loops);
  void StopAlarmSound();
  void PlayStopSound(int32_t sound);
  /// The room script to `state`, woken at once.
  void GoTo(int32_t state);

  BreakTheBank* Machine() const { return machine_.get(); }

 private:
  std::unique_ptr<BreakTheBank> machine_;
  std::unique_ptr<qorSound> alarmSound_, stopSound_;
  int32_t nextAmbientTick_ = 0;
};

class BankRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetUp = 0, kIdle = 1, kSpin = 2, kSettle = 3, kBonus = 4, kShortWin = 5, kFullWin = 6,
                           kJackpot = 7, kJackpotClose = 8;
  void EnterState(int32_t state) override;
};

class BankSpinScript : public qorScript {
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
BankRoom* TheBankRoom();
/// Builds room 11 for the room table.
qorRoom* BuildBankRoom();
