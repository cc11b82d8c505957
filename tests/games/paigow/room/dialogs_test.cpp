// The pai gow table's dialogs are owned by the table: the "Low Hand Choice"
// question and "Next Hand", each left up as the person leaves the table, leave
// the live-object count where it stood.

#include <gtest/gtest.h>

#include <functional>

#include "games/paigow/PaigowDialogs.h"
#include "tests/games/paigow/room/PaigowWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/LiveObjects.h"

namespace paigow_test {
namespace {

/// Alice alone at the table, both questions asked.
class PaigowDialogsTest : public PaigowWorld {
 protected:
  PaigowDialogsTest() {
    Persons({{"Alice", 100000}});
    game_->GetPlayerRecord(0)->charactersOn = 0;
  }
  PaigowRoom* Enter() {
    QuietTable();
    Option(Options::kVerifyLowByte, true);
    Option(Options::kContinueByte, true);
    return EnterPaigow();
  }
  void LeaveTheTable() {
    game_->RequestRoom(kRoomCasinoFloor);
    ASSERT_LT(RunUntil([&] { return P() == nullptr && game_->GetCurrentRoom() == kRoomCasinoFloor; }, 600), 600);
  }
  void ClickOn(qorButton* button) {
    ASSERT_TRUE(button && button->IsVisible());
    harness::ClickView(*game_, *button, [this] { Frame(); });
  }
  /// The question of `which` kind is up.
  bool DoneShown(int32_t which) {
    PaigowDoneDialog* dialog = P() ? P()->DoneDialog() : nullptr;
    return dialog && dialog->IsShown() && dialog->Which() == which;
  }
  /// Alice bets and chooses the house way's two cards: the low hand question is up.
  void ToTheLowHandQuestion() {
    ASSERT_TRUE(RunToPersonsTurn(kStateBetting));
    PersonBets(10);
    ASSERT_TRUE(RunToPersonsTurn(kStateSetHand));
    PaigowHand& hand = P()->CurrentPlayer()->GetHand();
    CardByte w1 = kNoCard, w2 = kNoCard;
    P()->AI().HouseWay(hand.Bytes(), &w1, &w2);
    for (CardByte b : {w1, w2}) {
      const auto [x, y] = PointOn(P()->Deck()->FindCard(b));
      Click(x, y);
    }
    ASSERT_TRUE(DoneShown(0));
  }
  /// The low hand question answered by a click, the round run to "Next Hand".
  void ToTheNextHand() {
    ToTheLowHandQuestion();
    if (::testing::Test::HasFatalFailure()) return;
    ClickOn(P()->DoneDialog()->GetButton());
    ASSERT_LT(RunUntil([&] { return DoneShown(1); }, 20000), 20000);
  }
};

TEST_F(PaigowDialogsTest, TheTableLeftWhileADialogIsUp) {
  const std::vector<liveobjects::Visit> visits = {
      {"the low hand question", [&] { ToTheLowHandQuestion(); }},
      {"next hand", [&] { ToTheNextHand(); }},
  };
  // A first visit fills what the table keeps from one visit to the next.
  ASSERT_NE(Enter(), nullptr);
  ToTheNextHand();
  LeaveTheTable();
  liveobjects::ExpectVisitsLeaveNothing(
      visits, [&] { ASSERT_NE(Enter(), nullptr); }, [&] { LeaveTheTable(); }, [this] { Frame(); });
}

}  // namespace
}  // namespace paigow_test
