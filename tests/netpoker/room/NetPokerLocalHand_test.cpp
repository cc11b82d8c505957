// The local game of the networked table played through its room as a player
// plays it: hands from the ante to the closing remark, the person's turns by
// clicks, the draw, the showdown's payment, the money of the table kept whole
// and no card in two hands, to the end of the game and its standings.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "casino/records/PlayerRecord.h"
#include "netpoker/KIVDrawPlayScript.h"
#include "netpoker/KIVStandingsDialog.h"
#include "tests/netpoker/room/NetPokerWorld.h"

namespace {

using namespace netpoker;

constexpr int32_t kHandFrames = 20000;

class NetPokerLocalHand : public netpoker_test::NetPokerWorld {
 protected:
  static bool Shown(const qorPlane* dialog) { return dialog && !dialog->IsHidden(); }
  static int64_t TableMoney() {
    int64_t total = 0;
    for (int32_t s = 0; s < kTableSeats; ++s) {
      if (Seat(s)->GetPlayerKind() != kEmptySeat) total += Seat(s)->GetBank();
    }
    return total;
  }
  /// Banks, plus what the hand still holds, equal the table's money; no card
  /// sits in two live hands (a folded hand's cards may be dealt again).
  void CheckTable(int64_t money) {
    const qorScript* sub = TheKIVRoom()->GetScript()->GetSubScript();
    const int64_t inHand = TableMoney() + Table()->PotManager().GetUnawarded();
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

TEST_F(NetPokerLocalHand, ComputerPlayersPlayHandsAmongThemselvesWhileThePersonSitsOut) {
  KIVRoomPoker* room = EnterLocal(5, 1);
  ASSERT_NE(room, nullptr);
  const int64_t money = TableMoney();
  ASSERT_EQ(money, 5 * 5000);
  for (int32_t hand = 0; hand < 6; ++hand) {
    ASSERT_TRUE(PlayHand(room, {.sitOut = true}, money)) << "hand " << hand;
    ASSERT_EQ(TableMoney(), money) << "hand " << hand;
    EXPECT_EQ(Seat(kLocalHumanSeat)->GetBank(), 5000);
    EXPECT_EQ(room->GetScript()->GetSubScript(), nullptr);
  }
  EXPECT_EQ(Table()->GetHandsPlayed(), 6);
}

TEST_F(NetPokerLocalHand, ThePersonPlaysByClicksFromTheAnteToThePayment) {
  KIVRoomPoker* room = EnterLocal(3, 1);
  ASSERT_NE(room, nullptr);
  const int64_t money = TableMoney();
  for (const Person& p : {Person{.play = kAnswerCheckCall, .discards = 3}, Person{.play = kAnswerOpenRaise, .discards = 1},
                          Person{.play = kAnswerFold}, Person{.play = kAnswerCheckCall}}) {
    ASSERT_TRUE(PlayHand(room, p, money));
    ASSERT_EQ(TableMoney(), money);
  }
  EXPECT_EQ(Table()->GetHandsPlayed(), 4);
  Shot("netpoker_local_hand");
}

}  // namespace
