#pragma once
// Room 7, the video poker machine: the casino room bound to the machine, whose
// script runs the hands. Everything the casino asks of the current room is
// answered here, mostly by the machine.

#include <cstdint>
#include <memory>

#include "casino/room/OneGamblerRoom.h"
#include "games/videopoker/VideoPokerResources.h"

class VideoPoker;

class VPokerRoom : public OneGamblerRoom {
 public:
  VPokerRoom();
  ~VPokerRoom() override;

  void Init() override;
  ChipRow ChipRowPlace() const override {
    return {vpres::kChipRowLeft, vpres::kChipRowTop, vpres::kChipRowSpacing};
  }
  Gambler* GetCurrentGambler() override;
  void ResetMachineMeters(Gambler* gambler) override;
  int32_t CanChangePlayer(const char* name) override;
  void GetAmountOnTable(int32_t seat, Money* out) override;
  void BuyCredits(int32_t n) override;
  void RestartRound() override;
  void ResumeTurn() override;
  void OnLoanGranted() override;
  /// Leaving or quitting: a dealt hand is drawn as held and paid, then the
  /// credits go to the bank.
  void SettleBeforeLeaving() override;
  void ShowHint(int32_t seat) override;
  /// The game-action menu: Hold 1-5, Hold All, Discard All, Bet One, Bet Max,
  /// Deal, Cash Out.
  bool DoGameAction(int32_t command) override;
  void GetTutorialPosition(int32_t* x, int32_t* y) override;

  VideoPoker* GetVideoPoker() const { return machine_.get(); }

 private:
  std::unique_ptr<VideoPoker> machine_;
};

/// The video poker room, null when none exists.
VPokerRoom* TheVPokerRoom();
/// Builds room 7 for the room table.
qorRoom* BuildVideoPokerRoom();
