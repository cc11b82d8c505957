#pragma once
// Room 6, the slot machines: the casino room bound to one machine, whose
// script runs the pulls. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>
#include "casino/room/MachineRoom.h"
#include "games/slots/SlotsResources.h"

#include "games/slots/SlotMachine.h"

class SlotsRoom : public MachineRoom<SlotMachine, SlotsRoomScript> {
 public:
  SlotsRoom();
  ~SlotsRoom() override;

  ChipRow ChipRowPlace() const override {
    return {slotsres::kChipRowLeft, slotsres::kChipRowTop, slotsres::kChipRowSpacing};
  }
  void RestartRound() override;
  void OnLoanGranted() override;
  // Leaving or quitting (SettleBeforeLeaving): a pull under way is settled
  // first (it was decided when it started), then the credits and coins bet go
  // to the bank.
  /// The game-action menu: Cash Out, Spin, Play Max, Bet One, Bet Max.
  bool DoGameAction(int32_t command) override;

 protected:
  int32_t BetOnMachine() const override;
};

/// The slot machine room, null when none exists.
SlotsRoom* TheSlotsRoom();
/// Builds room 6 for the room table.
qorRoom* BuildSlotsRoom();
