#pragma once
// Room 10, the four-reel machine: the casino room bound to it, whose script
// runs the spins (0 set-up, 1 idle, 2 spin, 3 settle) with a sub-script that
// animates the reels. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>
#include <memory>

#include "casino/room/OneGamblerRoom.h"
#include "framework/qorScript.h"

class RoadKill;
class qorSound;

class RoadKillRoom : public OneGamblerRoom {
 public:
  /// The four sounds the machine plays on.
  enum Channel : int32_t { kAmbientSound, kEffectsSound, kWinSound, kClickSound };

  RoadKillRoom();
  ~RoadKillRoom() override;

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
  /// when it started), then the credits and coins bet go to the bank.
  void SettleBeforeLeaving() override;
  /// The game-action menu: Cash Out, Spin, Play Max, Bet One, Bet Max.
  bool DoGameAction(int32_t command) override;

  /// The ambient sound, at most once every 45 seconds.
  void PlayAmbientSound();
  qorSound* Sound(int32_t which) const;
  RoadKill* Machine() const { return machine_.get(); }

 private:
  std::unique_ptr<RoadKill> machine_;
  std::unique_ptr<qorSound> winSound_, clickSound_;
  int32_t nextAmbient_ = 0;
};

/// The room script: 0 set-up, 1 idle, 2 spin, 3 settle.
class RoadKillRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetup = 0, kIdle = 1, kSpin = 2, kSettle = 3;
  void EnterState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// One spin's animation: the reels speed up, the engine runs, the brakes, the
/// reels stop on the decided symbols; then the room script settles.
class RoadKillSpinScript : public qorScript {
 public:
  /// Ticks of the spin's steps (the engine's sound takes the place of the
  /// second with sound effects on).
  static constexpr int32_t kSpeedUpTicks = 210, kQuietCruiseTicks = 10, kBrakeTicks = 25, kStopTicks = 20,
                           kSettleTicks = 15;
  explicit RoadKillSpinScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;
};

/// The room, null outside room 10.
RoadKillRoom* TheRoadKillRoom();
/// Builds room 10 for the room table.
qorRoom* BuildRoadKillRoom();
