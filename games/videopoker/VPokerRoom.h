#pragma once
// Room 7, the video poker machine: the casino room bound to the machine, whose
// script runs the hands. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>
#include "casino/room/MachineRoom.h"
#include "games/videopoker/VideoPokerResources.h"

#include "games/videopoker/VideoPoker.h"

class VPokerRoom : public MachineRoom<VideoPoker, VPokerRoomScript> {
 public:
  VPokerRoom();
  ~VPokerRoom() override;

  ChipRow ChipRowPlace() const override {
    return {vpres::kChipRowLeft, vpres::kChipRowTop, vpres::kChipRowSpacing};
  }
  void RestartRound() override;
  void ResumeTurn() override;
  void OnLoanGranted() override;
  // Leaving or quitting (SettleBeforeLeaving): a dealt hand is drawn as held
  // and paid, then the credits go to the bank.
  void ShowHint(int32_t seat) override;
  /// The game-action menu: Hold 1-5, Hold All, Discard All, Bet One, Bet Max,
  /// Deal, Cash Out.
  bool DoGameAction(int32_t command) override;
  void GetTutorialPosition(int32_t* x, int32_t* y) override;

 protected:
  int32_t BetOnMachine() const override;
};

/// The video poker room, null when none exists.
VPokerRoom* TheVPokerRoom();
/// Builds room 7 for the room table.
qorRoom* BuildVideoPokerRoom();
