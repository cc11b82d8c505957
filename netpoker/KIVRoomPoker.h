#pragma once
// Room 4 as the casino builds it while a network session exists: the
// networked poker table. It owns the table controller, the four phase dialogs
// and the answer slots in which those dialogs leave the person's choice; its
// room script creates the table and, without a network client, runs the local
// game from hand to hand.

#include <array>
#include <cstdint>
#include <memory>

#include "casino/CasinoRoom.h"
#include "framework/qorScript.h"
#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerGame.h"

namespace netpoker {

class KIVRoomPokerScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

class KIVRoomPoker : public CasinoRoom {
 public:
  static constexpr int32_t kAnswerSlots = 20;
  static constexpr int32_t kDiscardMarks = 5;

  KIVRoomPoker();
  ~KIVRoomPoker() override;

  void Init() override;
  void Step() override;
  int32_t CanLeaveNow() override;
  /// The casino's new-game command.
  void ResetTable() override {
    if (game_) game_->StartNewGame();
  }
  int32_t GetTableSeatCount() override { return kTableSeats; }
  /// The play menu's 501-503 press the make-play dialog's buttons.
  bool DoGameAction(int32_t command) override;

  void CreateGame();
  KIVPokerGame* Game() const { return game_.get(); }
  void ShowPhaseDialog(int16_t phase);
  void HidePhaseDialogs();
  KIVAnteDialog* AnteDialog() const { return ante_.get(); }
  KIVMakePlayDialog* MakePlayDialog() const { return makePlay_.get(); }
  KIVBetDialog* BetDialog() const { return bet_.get(); }
  KIVDiscardDialog* DiscardDialog() const { return discard_.get(); }

  int16_t GetAnswer(int32_t slot) const { return slot >= 0 && slot < kAnswerSlots ? answers_[slot] : kAnswerPending; }
  void SetAnswer(int32_t slot, int16_t answer) {
    if (slot >= 0 && slot < kAnswerSlots) answers_[slot] = answer;
  }
  uint32_t GetDiscardMark(int32_t i) const { return i >= 0 && i < kDiscardMarks ? marks_[i] : 0; }
  void SetDiscardMark(int32_t i, uint32_t mark) {
    if (i >= 0 && i < kDiscardMarks) marks_[i] = mark;
  }

  /// The room script's running sub-script (the hand script) is woken.
  void WakeHandScript();
  /// The room script goes to `state` when it is next woken.
  void SendScriptTo(int32_t state);
  /// The local deal begins as the room script's sub-script.
  void StartDealScript();
  /// The local hand begins as the room script's sub-script.
  void StartHandScript();
  /// The local game runs on the program's own clock while the room lasts;
  /// leaving the room during a session keeps to the wall clock again.
  void UseOwnClock();

 private:
  std::unique_ptr<KIVAnteDialog> ante_;
  std::unique_ptr<KIVMakePlayDialog> makePlay_;
  std::unique_ptr<KIVBetDialog> bet_;
  std::unique_ptr<KIVDiscardDialog> discard_;
  std::unique_ptr<KIVPokerGame> game_;
  std::array<int16_t, kAnswerSlots> answers_{};
  std::array<uint32_t, kDiscardMarks> marks_{};
  bool ownClock_ = false;
};

/// The networked poker room, null when none exists.
KIVRoomPoker* TheKIVRoom();
/// Builds room 4 as the networked table.
qorRoom* BuildNetPokerRoom();

}  // namespace netpoker
