#pragma once
// The local game of the networked table as the tests play it: the table's
// money and live cards checked after every frame, and the person's dialogs
// answered by clicks as soon as each comes up.

#include <gtest/gtest.h>

#include <set>

#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVStandingsDialog.h"
#include "tests/netpoker/room/NetPokerWorld.h"

namespace netpoker_test {

using namespace netpoker;

class NetPokerLocalHand : public NetPokerWorld {
 public:
  static constexpr int32_t kHandFrames = 20000;

 protected:
  static bool Shown(const qorPlane* dialog) { return dialog && !dialog->IsHidden(); }
  static int64_t TableMoney() {
    int64_t total = 0;
    for (int32_t s = 0; s < kTableSeats; ++s) {
      if (Seat(s)->GetPlayerKind() != kEmptySeat) total += Seat(s)->GetBank();
    }
    return total;
  }
  /// Banks, plus what the hand still holds or owes back uncalled, equal the
  /// table's money; no card sits in two live hands (a folded hand's cards may
  /// be dealt again).
  void CheckTable(int64_t money) {
    const qorScript* sub = TheKIVRoom()->GetScript()->GetSubScript();
    const KIVPotManager& pm = Table()->PotManager();
    const int64_t inHand = TableMoney() + pm.GetUnawarded() + pm.GetReturnedBet();
    ASSERT_EQ(inHand, money) << "money appeared or vanished, script state " << (sub ? sub->GetState() : -1);
    std::set<const KIVPokerCard*> held;
    for (int32_t s = 0; s < kTableSeats; ++s) {
      if (Seat(s)->IsPlaying() == kFolded) continue;
      for (const KIVPokerCard* c : Seat(s)->Hand()) ASSERT_TRUE(held.insert(c).second) << "a card in two hands";
    }
  }
  /// The person's answers, each made by a click as soon as its dialog is up.
  struct Person {
    bool sitOut = false;
    int16_t play = kAnswerCheckCall;
    int32_t discards = 0;  // cards marked at the draw, from the left
  };
  /// Runs frames until the ante question (or the standings) is up again,
  /// answering the person's dialogs; false when it never comes.
  bool PlayHand(KIVRoomPoker* room, const Person& person, int64_t money, bool* standings = nullptr) {
    bool anteAnswered = false;
    for (int32_t frame = 0; frame < kHandFrames; ++frame) {
      if (Table()->GetStandingsDialog() && Shown(Table()->GetStandingsDialog())) {
        if (standings) *standings = true;
        return true;
      }
      if (Shown(room->AnteDialog())) {
        if (anteAnswered) return true;
        ClickOn(room->AnteDialog(), person.sitOut ? room->AnteDialog()->SitOutButton() : room->AnteDialog()->AnteButton());
        anteAnswered = true;
        continue;
      }
      if (Shown(room->MakePlayDialog())) {
        KIVMakePlayDialog* d = room->MakePlayDialog();
        KIVDialogButton* b = person.play == kAnswerFold ? d->FoldButton()
                             : person.play == kAnswerOpenRaise && d->RaiseOpenButton()->IsEnabled() &&
                                       !d->RaiseOpenButton()->IsHidden()
                                 ? d->RaiseOpenButton()
                                 : d->CheckCallButton();
        ClickOn(d, b);
        continue;
      }
      if (Shown(room->BetDialog())) {
        KIVBetDialog* d = room->BetDialog();
        ClickOn(d, d->Chip(3));  // $100
        ClickOn(d, d->OkButton());
        continue;
      }
      if (Shown(room->DiscardDialog())) {
        KIVDiscardDialog* d = room->DiscardDialog();
        for (int32_t i = 0; i < person.discards; ++i) ClickOn(d, d->CardButton(i));
        ClickOn(d, d->OkButton());
        continue;
      }
      Frame();
      CheckTable(money);
      if (HasFailure()) return false;
    }
    return false;
  }
};

}  // namespace netpoker_test
