#pragma once
// Room 9, the three-window machine: the casino room bound to it, whose
// script runs the machine (0 set-up, 1 idle, 2 empty, 3 spin, 4 settle, 5 wish
// granted, 6 wish replaced, 7 wish ended) with a sub-script for the windows'
// reveal. Everything the casino asks of the current room is answered here,
// mostly by the machine.

#include <cstdint>

#include "casino/room/MachineCabinet.h"
#include "framework/qorScript.h"
#include "games/diziz/DizizResources.h"

class DizizCabinet;

class DizizRoomScript : public qorScript {
 public:
  static constexpr int32_t kSetup = 0, kIdle = 1, kEmpty = 2, kSpin = 3, kSettle = 4, kWishGranted = 5,
                           kWishReplaced = 6, kWishEnded = 7;
  void EnterState(int32_t state) override;
  void GoTo(int32_t state, int32_t ticks = 0);
};

class DizizRoom : public CabinetRoom<DizizCabinet, DizizRoomScript> {
 public:
  /// The sounds the machine plays on (the room's two, then its own).
  enum Channel : int32_t { kAmbientSound, kEffectsSound, kClickSound };

  DizizRoom();
  ~DizizRoom() override;
  ChipRow ChipRowPlace() const override {
    return {dizizres::kChipRowLeft, dizizres::kChipRowTop, dizizres::kChipRowSpacing};
  }

  // Leaving or quitting (SettleBeforeLeaving): a spin under way is settled
  // first, then the credits and the bet go to the bank.
};

/// The reveal: the genie raises his arms, the windows show random symbols
/// top to bottom twice, then the spin's symbols, and the genie folds his arms.
class DizizSpinScript : public qorScript {
 public:
  void EnterState(int32_t state) override;

 private:
  int32_t window_ = 0;
  int32_t pass_ = 0;
};

DizizRoom* TheDizizRoom();
qorRoom* BuildDizizRoom();
