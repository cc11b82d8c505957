#pragma once
// Room 6, the slot machines: the casino room bound to one machine, whose
// script runs the pulls. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>
#include <memory>

#include "casino/room/OneGamblerRoom.h"
#include "games/slots/SlotsResources.h"

class SlotMachine;

class SlotsRoom : public OneGamblerRoom {
 public:
  SlotsRoom();
  ~SlotsRoom() override;

  void Init() override;
  ChipRow ChipRowPlace() const override {
    return {slotsres::kChipRowLeft, slotsres::kChipRowTop, slotsres::kChipRowSpacing};
  }
  Gambler* GetCurrentGambler() override;
  void ResetMachineMeters(Gambler* gambler) override;
  int32_t CanChangePlayer(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  void BuyCredits(int32_t n) override;
  void RestartRound() override;
  void OnLoanGranted() override;
  /// Leaving or quitting: a pull under way is settled first (it was decided
  /// when it started), then the credits and coins bet go to the bank.
  void SettleBeforeLeaving() override;
  /// The game-action menu: Cash Out, Spin, Play Max, Bet One, Bet Max.
  bool DoGameAction(int32_t command) override;

  SlotMachine* GetSlotMachine() const { return machine_.get(); }

 private:
  std::unique_ptr<SlotMachine> machine_;
};

/// The slot machine room, null when none exists.
SlotsRoom* TheSlotsRoom();
/// Builds room 6 for the room table.
qorRoom* BuildSlotsRoom();
