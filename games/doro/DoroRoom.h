#pragma once
// Room 10, the four-reel machine: the casino room bound to it, whose script
// runs the spins (0 set-up, 1 idle, 2 spin, 3 settle) with a sub-script that
// animates the reels. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>

#include "casino/room/MachineCabinet.h"
#include "framework/qorScript.h"
#include "games/doro/DoroResources.h"

class DoroCabinet;

/// The room script: 0 set-up, 1 idle, 2 spin, 3 settle.
class DoroRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetup = 0, kIdle = 1, kSpin = 2, kSettle = 3;
  void EnterState(int32_t state) override;
  /// SetNextState, then wake at once.
  void GoTo(int32_t state);
};

/// Its ambient sound plays at most once every 45 seconds while the machine
/// waits. Leaving or quitting: a spin under way is settled first (it was
/// decided when it started), then the credits and coins bet go to the bank.
class DoroRoom : public CabinetRoom<DoroCabinet, DoroRoomScript> {
 public:
  /// The four sounds the machine plays on (the room's two, then its own).
  enum Channel : int32_t { kAmbientSound, kEffectsSound, kWinSound, kClickSound };

  DoroRoom();
  ~DoroRoom() override;
  ChipRow ChipRowPlace() const override {
    return {dorores::kChipRowLeft, dorores::kChipRowTop, dorores::kChipRowSpacing};
  }
};

/// One spin's animation: the reels speed up, the engine runs, the brakes, the
/// reels stop on the decided symbols; then the room script settles.
class DoroSpinScript : public qorScript {
 public:
  /// Ticks of the spin's steps (the engine's sound takes the place of the
  /// second with sound effects on).
  static constexpr int32_t kSpeedUpTicks = 210, kQuietCruiseTicks = 10, kBrakeTicks = 25, kStopTicks = 20,
                           kSettleTicks = 15;
  explicit DoroSpinScript(qorScript* caller) : qorScript(caller) {}
  void EnterState(int32_t state) override;
};

/// The room, null outside room 10.
DoroRoom* TheDoroRoom();
/// Builds room 10 for the room table.
qorRoom* BuildDoroRoom();
